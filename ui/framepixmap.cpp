// SPDX-License-Identifier: MIT
#include "ui/framepixmap.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// The bytes of a value as QPixmap::load writes them into its cache key: low nibble first.
template <typename T> QString keyHex(T value)
{
    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[bytes[i] & 0xf]);
        text += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return text;
}

} // namespace

void cacheGroupBoxFrame()
{
    // Loading a picture by name, Qt opens every image plugin (and the JPEG library) to ask
    // whether it reads PNG before it falls back to its own reader: about a megabyte and a few
    // milliseconds at the first paint of a group box. The style finds the picture under the
    // same key in the cache instead; should the key ever differ, it loads it as before.
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(path);
    if (!info.exists())
        return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    constexpr unsigned pixmapType = 0;
    const QString key = QLatin1String("qt_pixmap") + info.absoluteFilePath() +
                        keyHex(static_cast<unsigned>(info.lastModified().toSecsSinceEpoch())) +
                        keyHex(static_cast<quint64>(info.size())) + keyHex(pixmapType);
    QPixmapCache::insert(key, QPixmap::fromImage(image));
}
