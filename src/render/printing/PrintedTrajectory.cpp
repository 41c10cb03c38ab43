/*
 * Prints the video trajectory window as a sheet. The trajectory picture is redrawn on the sheet's
 * background, then a black frame inset from the drawing's edges, then the title and comment,
 * centred by an estimate from their character counts.
 */
#include "render/printing/PrintedTrajectory.h"

#include "printing/PrintOptions.h"
#include "render/Surface.h"

#include <QFont>
#include <algorithm>

namespace vortilo {

namespace {

// The window's texts were placed from its outer height; the drawing lacks the
// caption and the menu bar.
constexpr double kFrameBottom = 25;
constexpr double kCommentUp = 225;

QFont sheetFont(double scale, bool title)
{
    QFont font(QStringLiteral("Arial"));
    // Title 9 points, comment 8, times the sheet's font scale, never below 1 point.
    font.setPointSizeF(std::max(1.0, (title ? 9 : 8) * scale));
    font.setBold(title);
    font.setUnderline(title);
    return font;
}

}  // namespace

void drawTrajectorySheet(const Session& session, const TrajectoryPicture& picture,
                         const TrajectorySheet& sheet, Surface& surface)
{
    // A copy takes the sheet background, so the caller's picture is left as it was.
    TrajectoryPicture onPaper = picture;
    onPaper.background = kSheetBackground;
    surface.setBackColour(kSheetBackground);
    drawTrajectoryPicture(session, onPaper, surface);
    const double w = sheet.drawing.width();
    const double h = sheet.drawing.height();
    surface.box(QPointF(10, 10), QPointF(w - 20, h - kFrameBottom), 0);

    const QString title = printedText(sheet.title);
    if (!title.isEmpty()) {
        surface.setFont(sheetFont(sheet.fontScale, true));
        surface.setForeColour(paletteColour(4));
        // Each character is counted as w/50 wide. Example: w = 10000 and a 20-character title
        // start at 5000 - 2000 = 3000.
        surface.setCurrentPosition(QPointF(w / 2 - w * double(title.size()) / 100, 50));
        surface.print(title);
    }
    const QString comment = printedText(sheet.comment);
    if (!comment.isEmpty()) {
        // In the wide layout a comment character is counted as 2w/150 wide instead of 2w/100, so
        // the comment starts nearer the centre.
        const double share = sheet.wideWindow ? 150 : 100;
        surface.setFont(sheetFont(sheet.fontScale, false));
        surface.setForeColour(0);
        surface.setCurrentPosition(
            QPointF(w / 2 - double(comment.size()) * w / share, h - kCommentUp));
        surface.print(comment);
    }
}

}  // namespace vortilo
