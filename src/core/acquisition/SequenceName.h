#pragma once

#include <QString>

namespace vortilo {

// How the pictures of a numbered sequence are named: folder + prefix +
// number + extension.
//
// Names of one or two digits keep the old rule, so sequences named for it go
// on as before: when the first of the two characters before the extension is
// "0" or not a digit, only the last one is the number and the "0" stays in
// the prefix (img07.bmp: "img0" and 7, whose next pictures are img08, img09,
// then img010); otherwise both are (img12.bmp: "img" and 12).
//
// Longer runs of digits are the numbering of cameras and phones
// (IMG_0001.JPG, chute-0012.png): the whole run is the number and its width
// is kept, growing only when the number needs more digits (IMG_0999.JPG is
// followed by IMG_1000.JPG, IMG_9999.JPG by IMG_10000.JPG).
//
// A sequence named img01.bmp .. img20.bmp goes on from img09.bmp to
// img10.bmp when no img010.bmp is there (twoDigitPathOf).
//
// The number is the run of digits just before the extension (the text from
// the last "."), wherever other dots and digits are in the name
// (essai.2.chute_05.png). A name without such digits is a sequence of one
// picture.
struct SequenceName {
    QString folder;     // with its trailing "/", or empty
    QString prefix;     // the name before the number
    QString extension;  // from the last ".", kept as written (".JPG"), or empty
    int number = 0;     // of the picture opened
    int width = 0;      // digits of a width-keeping number; 0: as many as needed
    bool numbered = false;
    bool zeroInPrefix = false;  // the old rule kept a "0" before a one-digit number

    // The path of picture k; empty for a number outside the sequence (below
    // 0, or any other than the one opened when the name has no number).
    QString pathOf(int k) const;
    // Where the old rule puts a "0" in the prefix, the two-digit name of the
    // cameras' numbering for picture k (img10.bmp where the old rule names
    // img010.bmp): the sequence takes it when the old name is not there.
    // Empty when the two rules give the same name.
    QString twoDigitPathOf(int k) const;
};

SequenceName parseSequenceName(const QString& path);

}  // namespace vortilo
