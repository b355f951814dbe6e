/*
 * Gives a picture generator its output path, a PNG writer that prints why a write failed, and an
 * offscreen default for Qt.
 */
#include "picture_file.h"

#include <QDir>
#include <QImageWriter>

#include <cstdio>

namespace pictures {

QString outputPath(int argc, char** argv, const QString& fileName)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
    // Only joins the names: a missing folder is not created here.
    return QDir(folder).filePath(fileName);
}

bool savePng(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    if (writer.write(image)) {
        return true;
    }
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

void preferOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace pictures
