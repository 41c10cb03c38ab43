/*
 * Lays out and prints the study sheet. printedPageCoordinates gives the page a canvas-unit extent
 * that keeps units square on the device. drawPrintedPage draws the frame, the title and comment
 * lines, the scene and the tool results. printCopies runs a drawing callback once per copy, as
 * separate jobs on a printer or as pages of one file.
 */
#include "render/printing/PrintedPage.h"

#include "printing/PrintOptions.h"
#include "render/PrinterSurface.h"
#include "render/analysis/ToolDrawing.h"
#include "render/scene/SceneDrawing.h"
#include "shell/Session.h"

#include <QPrinter>
#include <algorithm>

namespace vortilo {

namespace {

constexpr double kPageWidth = 12600;
constexpr double kPortraitHeight = 16000;
constexpr double kLandscapeHeight = 8000;
constexpr double kTitleDown = 140;  // from the area's top
constexpr double kCommentUp = 240;  // from the area's bottom

void printLine(Surface& surface, const Session& s, const PrintedPage& page, const QString& text,
               double y, const QFont& font, ColourNumber colour)
{
    const QString shown = printedText(text);
    // printedText shapes the text for paper; an empty result skips the line.
    if (shown.isEmpty()) return;
    const WorldFrame& f = s.frame;
    surface.setFont(font);
    // With colour off the text uses colour 0, matching the frame.
    surface.setForeColour(page.colour ? colour : 0);
    surface.setCurrentPosition(
        QPointF(printedTextLeft(f.areaLeft, f.areaRight, shown.size(), page.wideWindow), y));
    surface.print(shown);
}

}  // namespace

QRectF fittedCoordinates(QSizeF extent, QSize devicePixels)
{
    // Expanding to at least 1 x 1 pixel keeps the divisions below off zero.
    const QSize px = devicePixels.expandedTo({1, 1});
    // Example: 12600 x 16000 on a 1000 x 1000 device gives max(12.6, 16) = 16 units per pixel, so
    // the page becomes 16000 x 16000 and the width grows.
    const double unitsPerPixel =
        std::max(extent.width() / px.width(), extent.height() / px.height());
    return {0, 0, px.width() * unitsPerPixel, px.height() * unitsPerPixel};
}

QRectF printedPageCoordinates(QSize devicePixels, bool landscape)
{
    return fittedCoordinates(QSizeF(kPageWidth, landscape ? kLandscapeHeight : kPortraitHeight),
                             devicePixels);
}

QFont printedTitleFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

QFont printedCommentFont() { return QFont(QStringLiteral("Arial"), 10); }

void drawPrintedPage(const Session& s, const PrintedPage& page, Surface& surface)
{
    const WorldFrame& f = s.frame;
    // Paper is white whatever the canvas's background.
    surface.setBackColour(paletteColour(15));
    surface.box(QPointF(f.areaLeft, f.areaTop), QPointF(f.areaRight, f.areaBottom),
                page.colour ? paletteColour(1) : 0);
    printLine(surface, s, page, page.title, f.areaTop + kTitleDown, printedTitleFont(),
              paletteColour(4));
    printLine(surface, s, page, page.comment, f.areaBottom - kCommentUp, printedCommentFont(),
              paletteColour(5));
    // The scene and tool results go on after the frame and texts, so they draw over them.
    drawScene(s, surface);
    // What the measuring tools left on the canvas is part of the sheet.
    drawToolResults(s, surface);
}

bool printCopies(QPrinter& printer, int copies, bool monochrome,
                 const std::function<void(PrinterSurface&)>& drawPage)
{
    // PDF output or a named output file counts as printing to a file.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat ||
                        !printer.outputFileName().isEmpty();
    // Example: 3 copies to a printer make 3 one-page jobs; to a file, 1 job of 3 pages.
    const int jobs = toFile ? 1 : copies;
    const int pagesPerJob = toFile ? copies : 1;
    for (int job = 0; job < jobs; ++job) {
        PrinterSurface surface(&printer);
        if (!surface.isActive()) return false;
        surface.setMonochrome(monochrome);
        for (int page = 0; page < pagesPerJob; ++page) {
            // A new page is asked for only before the second and later pages; a failure returns
            // false at once.
            if (page > 0 && !surface.newPage()) return false;
            drawPage(surface);
        }
        // Each job is finished before the next surface is opened on the printer.
        surface.finish();
    }
    return true;
}

}  // namespace vortilo
