/*
 * Checks reading of still pictures: readPicture turns a JPEG by its EXIF orientation and decodes
 * it into a size box, fittedSize scales a full size into a box, errors name the file, the open
 * filter lists suffixes, and PictureSequence walks numbered files. Every test writes its files
 * into its own QTemporaryDir. The pictures come from halves(), so the red and blue sides show
 * which way a picture came out. In sequences, a green mark of a different width on each file shows
 * which one was read.
 */
#include "media/PictureReader.h"
#include "media/PictureSequence.h"
#include "support/FileBytes.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;

namespace {

// A picture whose left half is red and right half blue.
QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The QPainter is a temporary, so it ends painting at the end of this statement, before the
    // image is returned.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return image;
}

QByteArray jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality 95 keeps compression changes small next to the margins that reddish and bluish
    // allow.
    writer.setQuality(95);
    writer.write(image);
    return bytes;
}

// An EXIF segment (APP1) holding only the orientation tag, big-endian.
QByteArray exifOrientation(quint16 orientation)
{
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2);                          // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);  // orientation, SHORT, 1
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0');  // no next directory
    const QByteArray data = QByteArray("Exif\x00\x00", 6) + tiff;
    // A JPEG segment length counts its own two bytes and the data but not the marker: 26 TIFF
    // bytes plus 6 gives 32 bytes of data, so the length is 34.
    const int length = int(data.size()) + 2;
    return QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + data;
}

// The loose thresholds leave room for JPEG colour shifts and for blur where the picture is scaled
// down.
bool reddish(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
bool bluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }

}  // namespace

class TstPictureReader : public QObject {
    Q_OBJECT

private slots:
    // A 40 x 20 picture tagged "turned 90 degrees clockwise" reads 20 x 40,
    // its left half on top, at its size or decoded smaller.
    void exifOrientationIsApplied_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("shown");
        // The 320 x 160 file, once turned, is 160 x 320. A 400 x 400 box never enlarges it. A 100
        // x 100 box scales it by 100/320 to 50 x 100.
        QTest::newRow("own size") << QSize(400, 400) << QSize(160, 320);
        QTest::newRow("decoded smaller") << QSize(100, 100) << QSize(50, 100);
    }
    void exifOrientationIsApplied()
    {
        QFETCH(QSize, box);
        QTemporaryDir dir;
        const QString path = dir.filePath("IMG_0001.jpg");
        QByteArray bytes = jpegBytes(halves({320, 160}));
        // Offset 2 puts the segment right after the JPEG start-of-image marker, ahead of the
        // picture data.
        bytes.insert(2, exifOrientation(6));
        QVERIFY(testing::writeFileBytes(path, bytes));
        const PictureRead r = readPicture(path, box);
        QVERIFY2(r.ok(), qPrintable(r.error));
        // fullSize is the turned size whatever the box, while shown depends on the box.
        QCOMPARE(r.fullSize, QSize(160, 320));
        QTEST(r.shown.size(), "shown");
        // Sampled in the middle column, an eighth from the top and from the bottom: the red left
        // half must now be on top.
        QVERIFY(reddish(r.shown.pixel(r.shown.width() / 2, r.shown.height() / 8)));
        QVERIFY(bluish(r.shown.pixel(r.shown.width() / 2, r.shown.height() * 7 / 8)));
    }

    void fittedSizes_data()
    {
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        // 4000 x 3000 into 1000 x 1000 scales by min(1000/4000, 1000/3000) = 0.25, giving 1000 x
        // 750. 3000 x 4000 into 1200 x 600 scales by min(0.4, 0.15) = 0.15, giving 450 x 600.
        QTest::newRow("phone photo") << QSize(4000, 3000) << QSize(1000, 1000) << QSize(1000, 750);
        QTest::newRow("tall in wide") << QSize(3000, 4000) << QSize(1200, 600) << QSize(450, 600);
        QTest::newRow("never enlarged") << QSize(320, 240) << QSize(1000, 800) << QSize(320, 240);
        // An invalid box leaves the full size unchanged.
        QTest::newRow("no room yet") << QSize(320, 240) << QSize() << QSize(320, 240);
    }
    void fittedSizes()
    {
        QFETCH(QSize, full);
        QFETCH(QSize, box);
        QTEST(fittedSize(full, box), "fitted");
    }

    void missingAndDamaged()
    {
        QTemporaryDir dir;
        // Nothing is created under this name. missing tells an absent file from one that cannot be
        // read, and the message gives only the file name, not its folder.
        const PictureRead missing = readPicture(dir.filePath("img01.bmp"), {100, 100});
        QVERIFY(missing.missing);
        QCOMPARE(missing.error, QString("L'image « img01.bmp » est introuvable."));
        const QString damaged = dir.filePath("img02.jpg");
        QByteArray cut = jpegBytes(halves({64, 64}));
        // Twenty bytes leave a file that exists but cannot be decoded, so missing must stay false.
        cut.truncate(20);
        QVERIFY(testing::writeFileBytes(damaged, cut));
        const PictureRead bad = readPicture(damaged, {100, 100});
        QVERIFY(!bad.ok() && !bad.missing);
        QVERIFY(bad.error.contains("img02.jpg"));
    }

    // The old kinds first, then those Qt can read.
    void openFilter()
    {
        const QString filter = pictureOpenFilter();
        QVERIFY(filter.startsWith("Fichiers images (*.bmp;*.gif;*.jpg;*.dib"));
        QVERIFY(filter.contains("*.png"));
        QVERIFY(pictureSuffixes().contains("jpeg"));
    }

    // The picture read ahead is the one a direct read gives; going back
    // takes a kept one; a gap is told from the end.
    void sequenceReadsAhead()
    {
        QTemporaryDir dir;
        // Number 4 is left out so that the sequence has a gap.
        for (int i : {1, 2, 3, 5}) {
            QImage image = halves({300, 200});
            // The green strip is 10 * i pixels wide, so a comparison catches a picture taken from
            // the wrong file.
            QPainter(&image).fillRect(0, 0, 10 * i, 10, Qt::green);
            QVERIFY(image.save(dir.filePath(QString("chute-%1.png").arg(i, 4, 10, QChar('0')))));
        }
        PictureSequence seq(parseSequenceName(dir.filePath("chute-0001.png")), {150, 150});
        QVERIFY(seq.show(1).ok());
        // 300 x 200 fitted into 150 x 150 scales by 0.5 to 150 x 100.
        QCOMPARE(seq.currentPicture().size(), QSize(150, 100));
        QVERIFY(seq.seek(2));
        const QImage direct = readPicture(dir.filePath("chute-0002.png"), {150, 150}).shown;
        // The picture seek returns must equal a direct read with the same box, whether it was read
        // ahead or not.
        QCOMPARE(seq.currentPicture(), direct);
        QCOMPARE(seq.currentFrame(), 2);
        QCOMPARE(seq.frameCount(), 4);
        QVERIFY(!seq.exists(4));
        // existsAfter looks past the gap at 4 and finds 5; nothing follows 5.
        QVERIFY(seq.existsAfter(4));
        QVERIFY(!seq.existsAfter(5));
        QVERIFY(seq.prepare(4).missing);
        // prepare reports on a frame without moving the current one.
        QCOMPARE(seq.currentFrame(), 2);
    }

    // chute08 .. chute11 named with two digits: after chute09 comes chute10
    // (the old rule's chute010 is not there).
    void twoDigitSequenceGoesPastNine()
    {
        QTemporaryDir dir;
        for (int i = 8; i <= 11; ++i)
            QVERIFY(halves({40, 30}).save(
                dir.filePath(QString("chute%1.bmp").arg(i, 2, 10, QChar('0')))));
        PictureSequence seq(parseSequenceName(dir.filePath("chute08.bmp")), {40, 30});
        QVERIFY(seq.exists(10));
        // The path keeps the two-digit width of the first file's number.
        QCOMPARE(seq.pathFor(10), dir.filePath("chute10.bmp"));
        QVERIFY(seq.show(11).ok());
        QCOMPARE(seq.frameCount(), 12);
        QVERIFY(!seq.existsAfter(11));
    }
};

QTEST_MAIN(TstPictureReader)
#include "tst_picturereader.moc"
