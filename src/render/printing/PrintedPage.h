#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPrinter;

namespace vortilo {

class PrinterSurface;
class Surface;
struct Session;

// The study sheet of "&Imprimer": the drawing area's frame, the title near
// its top, the comment near its bottom, and the scene as the canvas draws it.
struct PrintedPage {
    bool colour = true;
    QString title;            // cut to 50 characters here; empty: no line
    QString comment;          // likewise
    bool wideWindow = false;  // the main window's wide layout (placement of the texts)
};

// The page in canvas units: 12600 x 16000 in portrait, 12600 x 8000 in
// landscape, grown along one side so that a unit is as long across as down
// the page and circles stay round.
QRectF printedPageCoordinates(QSize devicePixels, bool landscape);
// Any extent whose top-left corner is (0, 0), fitted on the page the same way.
QRectF fittedCoordinates(QSizeF extent, QSize devicePixels);

QFont printedTitleFont();
QFont printedCommentFont();

// Draws the page. In black and white every stroke is black: the caller puts
// the surface in monochrome mode, the texts and the frame are drawn in black
// here.
void drawPrintedPage(const Session& session, const PrintedPage& page, Surface& surface);

// Prints `copies` copies of a page drawn by `drawPage`, which gets a surface
// with the printer's whole page in its coordinates, to be set by it. On a
// printer each copy is a print job of its own; in a file, where a second job
// would overwrite the first, the copies are pages of one document. False
// when the printer or the file could not be started.
bool printCopies(QPrinter& printer, int copies, bool monochrome,
                 const std::function<void(PrinterSurface&)>& drawPage);

}  // namespace vortilo
