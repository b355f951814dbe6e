// Generator of the built-in plot background picture (2250 × 484, 24-bit RGB PNG).
//
// Regenerate the shipped picture from the repository root after a build:
//
//     build/tools/plot_background/plot_background_generator assets/plot_background.png
//
// The output is deterministic: the same fonts give the same bytes on every run. The
// generator refuses to write a picture that contains the plotter's fill boundary colour.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>

#include "background_painter.h"

namespace {

int writeBackground(const char* path) {
  const QImage picture = plotbg::renderBackground().convertToFormat(QImage::Format_RGB888);
  if (plotbg::containsColour(picture, plotbg::fillBoundaryColour)) {
    std::fprintf(stderr, "error: the picture contains the fill boundary colour (255, 255, 0)\n");
    return 1;
  }
  if (!picture.save(QString::fromLocal8Bit(path), "PNG")) {
    std::fprintf(stderr, "error: cannot write %s\n", path);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts need the application, not a display
  QGuiApplication app(argc, argv);
  try {
    return writeBackground(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
