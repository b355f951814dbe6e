#pragma once
// The application object: an error that escapes an event handler is shown in an error box
// captioned with the application's title, and the event loop goes on with the next event.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

class Application : public QApplication {
  Q_OBJECT

 public:
  // Shows one error message to the user.
  using ErrorReporter = std::function<void(const QString& message)>;

  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Replaces the error box (tests record the messages instead).
  void setErrorReporter(ErrorReporter reporter);

  // Shows the message through the current reporter; usable where no event is being
  // delivered, such as the window's construction.
  static void reportError(const QString& message);

  // What the error box says about an error, in the user's language where the error is one
  // of the program's own.
  static QString messageFor(const std::exception& error);

 private:
  ErrorReporter reporter_;
};
