// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The table of trials, in a window of its own beside the main window: each row the numbers at
// one temperature and the two constants that come out the same at every temperature.

#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "calc/trials.h"

namespace ui {

class TrialsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TrialsWindow(QWidget* owner);

  // Adds the trial at `temperature`, its numbers with the decimal separator `separator`, and
  // shows the window.
  void record(std::int32_t temperature, const std::string& separator);
  const std::vector<calc::Trial>& trials() const { return trials_; }
  // The table's column titles, translated.
  static QStringList columnTitles();
  QTableWidget* table() const { return table_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* clearButton() const { return clear_; }

 private:
  void clear();

  std::vector<calc::Trial> trials_;
  QTableWidget* table_;
  QPushButton* save_;
  QPushButton* clear_;
};

}  // namespace ui
