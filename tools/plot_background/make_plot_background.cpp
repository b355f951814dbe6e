// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Generates the built-in plot background picture (the plot's size, 24-bit RGB PNG).
//
// Regenerate (from the repository root, after building):
//     build/tools/plot_background/make_plot_background assets
// writes assets/plot_background.png.
//
// The output is deterministic: the same fonts give the same bytes on every run. The
// generator refuses to write a picture that contains the plotter's fill boundary colour.

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <exception>

#include "background_painter.h"
#include "picture_tools.h"

namespace {

bool writeBackground(const QString& path) {
  const QImage picture = plotbg::renderBackground().convertToFormat(QImage::Format_RGB888);
  if (plotbg::containsColour(picture, plotbg::fillBoundaryColour)) {
    pictures::reportError(QStringLiteral("the picture contains the fill boundary colour"));
    return false;
  }
  return pictures::savePng(picture, path);
}

}  // namespace

int main(int argc, char** argv) {
  pictures::preferOffscreenPlatform();  // the fonts need the application, not a display
  QGuiApplication application(argc, argv);
  if (!pictures::installTranslation(argc, argv)) {
    return 1;
  }
  try {
    return writeBackground(pictures::outputPath(argc, argv, "plot_background.png")) ? 0 : 1;
  } catch (const std::exception& error) {
    pictures::reportError(QString::fromUtf8(error.what()));
    return 1;
  }
}
