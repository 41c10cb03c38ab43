/*
 * Checks how parseSequenceName splits a picture path into a numbered sequence, and how the
 * resulting SequenceName rebuilds the names of neighbouring pictures. Each data slot fills a table
 * of rows, and the slot of the same name without the suffix runs once per row, fetching columns by
 * name, with QTEST comparing a value against the named column. names covers numbered paths through
 * pathOf, and twoDigitNames covers the alternative name from twoDigitPathOf. unnumberedNames
 * covers paths that parse with numbered false, where only the opened name itself can be rebuilt.
 */
#include "acquisition/SequenceName.h"
#include <QtTest>

using namespace vortilo;

class TstSequenceName : public QObject {
    Q_OBJECT

private slots:
    // The name of the opened picture, its number, and the names of the next
    // two pictures and of the one before.
    void names_data()
    {
        // These column names are read back by names() through QFETCH and QTEST, so renaming a
        // column here means renaming it there too.
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("afterNext");
        // The old rule: one or two digits.
        QTest::newRow("img07") << "/d/img07.bmp" << 7 << "/d/img06.bmp"
                               << "/d/img08.bmp"
                               << "/d/img09.bmp";
        // A leading zero stays in front of the number, so 9 + 1 = 10 is written img010, not img10;
        // twoDigitNames covers the img10 form.
        QTest::newRow("img09 then img010") << "/d/img09.bmp" << 9 << "/d/img08.bmp"
                                           << "/d/img010.bmp"
                                           << "/d/img011.bmp";
        QTest::newRow("img12") << "/d/img12.bmp" << 12 << "/d/img11.bmp"
                               << "/d/img13.bmp"
                               << "/d/img14.bmp";
        // Without a leading zero the digits are just the number, so img9 moves on to img10.
        QTest::newRow("img7") << "/d/img7.bmp" << 7 << "/d/img6.bmp"
                              << "/d/img8.bmp"
                              << "/d/img9.bmp";
        QTest::newRow("img9 then img10") << "/d/img9.gif" << 9 << "/d/img8.gif"
                                         << "/d/img10.gif"
                                         << "/d/img11.gif";
        // Number 0 has no picture before it: pathOf(-1) must return the empty string given in the
        // before column.
        QTest::newRow("img00") << "/d/img00.jpg" << 0 << ""
                               << "/d/img01.jpg"
                               << "/d/img02.jpg";
        // Cameras and phones: the width is kept, and grows when it must.
        QTest::newRow("IMG_0001") << "/d/IMG_0001.JPG" << 1 << "/d/IMG_0000.JPG"
                                  << "/d/IMG_0002.JPG"
                                  << "/d/IMG_0003.JPG";
        // The four-digit padding is kept across a carry: 99 + 1 is written 0100, not 100.
        QTest::newRow("IMG_0099") << "/d/IMG_0099.jpg" << 99 << "/d/IMG_0098.jpg"
                                  << "/d/IMG_0100.jpg"
                                  << "/d/IMG_0101.jpg";
        QTest::newRow("chute-0012") << "/d/chute-0012.png" << 12 << "/d/chute-0011.png"
                                    << "/d/chute-0013.png"
                                    << "/d/chute-0014.png";
        // When the number outgrows the padding width, the name simply gets longer: 9999 + 1 gives
        // p10000.
        QTest::newRow("9999 grows") << "/d/p9999.tiff" << 9999 << "/d/p9998.tiff"
                                    << "/d/p10000.tiff"
                                    << "/d/p10001.tiff";
        QTest::newRow("three digits not padded") << "/d/a123.bmp" << 123 << "/d/a122.bmp"
                                                 << "/d/a124.bmp"
                                                 << "/d/a125.bmp";
        // A carry inside three digits, 199 to 200, leaves the width at three.
        QTest::newRow("199 keeps its width") << "/d/a199.bmp" << 199 << "/d/a198.bmp"
                                             << "/d/a200.bmp"
                                             << "/d/a201.bmp";
        // Dots and digits elsewhere in the name count for nothing.
        QTest::newRow("dots in the name")
            << "/d/essai.2.chute_05.png" << 5 << "/d/essai.2.chute_04.png"
            << "/d/essai.2.chute_06.png"
            << "/d/essai.2.chute_07.png";
        // Only the digits just before the extension count, so the 1 and 0 of the folder v1.0 are
        // left alone.
        QTest::newRow("dotted folder") << "/d/v1.0/vue3.webp" << 3 << "/d/v1.0/vue2.webp"
                                       << "/d/v1.0/vue4.webp"
                                       << "/d/v1.0/vue5.webp";
        // The number may be the whole base name, with no prefix.
        QTest::newRow("number alone") << "/d/05.bmp" << 5 << "/d/04.bmp"
                                      << "/d/06.bmp"
                                      << "/d/07.bmp";
        // A bare relative file name parses the same way as a full path.
        QTest::newRow("no folder") << "img1.bmp" << 1 << "img0.bmp"
                                   << "img2.bmp"
                                   << "img3.bmp";
    }
    void names()
    {
        QFETCH(QString, opened);
        QFETCH(int, number);
        const SequenceName n = parseSequenceName(opened);
        QVERIFY(n.numbered);
        QCOMPARE(n.number, number);
        // Picture k's name gives back the opened name for the opened number.
        QCOMPARE(n.pathOf(number), opened);
        // For img00 this asks for picture -1 and expects the empty string from the before column.
        QTEST(n.pathOf(number - 1), "before");
        QTEST(n.pathOf(number + 1), "next");
        QTEST(n.pathOf(number + 2), "afterNext");
    }

    // After img09.bmp the old rule names img010.bmp; a sequence numbered
    // with two digits has img10.bmp there instead, which is offered too.
    void twoDigitNames_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("twoDigits");
        // Under the leading-zero rule, pathOf(10) would give img010.bmp; twoDigitPathOf gives the
        // plain two-digit form instead.
        QTest::newRow("img07, picture 10") << "/d/img07.bmp" << 10 << "/d/img10.bmp";
        // For picture 9 both rules write img09.bmp, so there is no second name and the result is
        // empty.
        QTest::newRow("img07, picture 9: one name") << "/d/img07.bmp" << 9 << "";
        // img12 has no leading zero, so only one naming rule applies and no alternative is
        // offered.
        QTest::newRow("img12: one rule") << "/d/img12.bmp" << 13 << "";
        // A four-digit padded name gets no alternative either.
        QTest::newRow("IMG_0001: one rule") << "/d/IMG_0001.JPG" << 10 << "";
    }
    void twoDigitNames()
    {
        QFETCH(QString, opened);
        QFETCH(int, k);
        QTEST(parseSequenceName(opened).twoDigitPathOf(k), "twoDigits");
    }

    // Without digits before the extension the picture is a sequence of one.
    void unnumberedNames_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("letters") << "/d/photo.jpg";
        QTest::newRow("digits elsewhere") << "/d/2024-chute.png";
        QTest::newRow("no extension") << "/d/cliche";
        // A run of digits this long is not taken as a sequence number, so the picture stands
        // alone.
        QTest::newRow("too many digits for a number") << "/d/IMG_20240101123456.jpg";
    }
    void unnumberedNames()
    {
        QFETCH(QString, opened);
        const SequenceName n = parseSequenceName(opened);
        QVERIFY(!n.numbered);
        // Whatever number an unnumbered name holds, pathOf of that number returns the opened path
        // unchanged, while both neighbours are empty.
        QCOMPARE(n.pathOf(n.number), opened);
        QVERIFY(n.pathOf(n.number + 1).isEmpty());
        QVERIFY(n.pathOf(n.number - 1).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TstSequenceName)
#include "tst_sequencename.moc"
