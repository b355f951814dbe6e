#include "picture_tools.h"

#include <QDir>
#include <QFontInfo>
#include <QImageWriter>

#include <cstdio>

namespace pictures {

QString outputPath(int argc, char** argv, const QString& fileName)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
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

bool isInstalled(const QFont& font)
{
    const QString resolved = QFontInfo(font).family();
    if (resolved == font.family()) {
        return true;
    }
    std::fprintf(stderr, "font \"%s\" is not installed (resolved to \"%s\")\n",
                 qPrintable(font.family()), qPrintable(resolved));
    return false;
}

}  // namespace pictures
