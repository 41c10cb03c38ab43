#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vortilo {

// A picture read for the image window.
struct PictureRead {
    QImage shown;    // decoded at the size it is shown
    QSize fullSize;  // pixels at its own size, orientation applied
    QString error;   // French, empty when the picture was read
    bool missing = false;
    bool ok() const { return error.isEmpty(); }
};

// The largest size of full's proportions inside box, never above full.
QSize fittedSize(QSize full, QSize box);

// Reads a picture with Qt's image readers, turned as its EXIF orientation
// says, decoded straight at the size that fits box (the JPEG decoder then
// scales down cheaply; a 4000-pixel photo is never decoded whole to be shown
// at 1000).
PictureRead readPicture(const QString& path, QSize box);

// The extensions the window opens: ".bmp", ".gif", ".jpg", ".dib", then
// ".jpeg", ".png", ".tif", ".tiff", ".webp" when a reader is installed.
QStringList pictureSuffixes();
// The open dialog's filter: "Fichiers images (*.bmp;*.gif;*.jpg;*.dib)" with
// the other kinds that can be read added after the four old ones.
QString pictureOpenFilter();

}  // namespace vortilo
