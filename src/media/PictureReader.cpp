/*
 * Reads one picture for the image window, decoded at the size that fits a box, and lists the file
 * kinds the window opens. readPicture first asks the reader for the stored size, so it can request
 * a scaled decode. When that size is unknown, it decodes whole and scales afterwards.
 * pictureOpenFilter builds its patterns from pictureSuffixes.
 */
#include "media/PictureReader.h"

#include <QFileInfo>
#include <QImageReader>

namespace vortilo {

// Bounding box by full keeps the result at most full's size; expandedTo keeps a very thin picture
// from scaling to zero. Example: full 4000×3000 in box 1000×1000 gives 1000×750.
QSize fittedSize(QSize full, QSize box)
{
    // An empty full gives an invalid size, and an empty box leaves full unchanged.
    if (full.isEmpty()) return {};
    if (box.isEmpty()) return full;
    return full.scaled(box.boundedTo(full), Qt::KeepAspectRatio).expandedTo({1, 1});
}

PictureRead readPicture(const QString& path, QSize box)
{
    PictureRead r;
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile()) {
        r.missing = true;
        r.error = QStringLiteral("L'image « %1 » est introuvable.").arg(name);
        return r;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize stored = reader.size();
    // The stored size is before turning, so a quarter turn swaps width and height: stored
    // 4000×3000 gives fullSize 3000×4000.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (stored.isValid()) {
        r.fullSize = turned ? stored.transposed() : stored;
        const QSize shown = fittedSize(r.fullSize, box);
        // The decoder scales before the picture is turned.
        if (shown != r.fullSize) reader.setScaledSize(turned ? shown.transposed() : shown);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        r.error = QStringLiteral(
                      "L'image « %1 » ne peut pas être lue : fichier endommagé ou "
                      "format non reconnu.")
                      .arg(name);
        return r;
    }
    if (!stored.isValid()) {
        // A reader that cannot tell the size before decoding: scale after.
        r.fullSize = image.size();
        const QSize shown = fittedSize(r.fullSize, box);
        if (shown != image.size())
            image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    r.shown = std::move(image);
    return r;
}

QStringList pictureSuffixes()
{
    QStringList suffixes = {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpg"),
                            QStringLiteral("dib")};
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const char* extra : {"jpeg", "png", "tif", "tiff", "webp"})
        if (formats.contains(QByteArray(extra))) suffixes << QString::fromLatin1(extra);
    return suffixes;
}

QString pictureOpenFilter()
{
    QString patterns;
    for (const QString& s : pictureSuffixes())
        patterns += (patterns.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("*.") +
                    s;
    // The pattern list appears twice: once in the description, once after the "|" separator.
    return QStringLiteral("Fichiers images (%1)|%1").arg(patterns);
}

}  // namespace vortilo
