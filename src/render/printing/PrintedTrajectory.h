#pragma once

#include "render/acquisition/TrajectoryDrawing.h"
#include <QSizeF>
#include <QString>

namespace vortilo {

class Surface;
struct Session;

// The printed sheet of the video trajectory window, in the window's drawing
// coordinates: the picture of the view, a black frame, the title (bold,
// underlined, dark red) at the top and the comment (black) at the bottom.
struct TrajectorySheet {
    QSizeF drawing;           // the window's drawing coordinates
    QString title;            // cut to 50 characters here; empty: no line
    QString comment;          // likewise
    bool wideWindow = false;  // the main window's wide layout (placement of the comment)
    // Font sizes are multiplied by this, so that the texts keep their size
    // relative to the drawing once it is spread over the page.
    double fontScale = 1;
};

// The colours of the sheet: white paper, point 1 green, point 2 blue. The
// caller puts them in the session for the time of the printing.
inline constexpr ColourNumber kSheetBackground = paletteColour(15);
inline constexpr ColourNumber kSheetPoint1 = paletteColour(2);
inline constexpr ColourNumber kSheetPoint2 = paletteColour(1);

void drawTrajectorySheet(const Session& session, const TrajectoryPicture& picture,
                         const TrajectorySheet& sheet, Surface& surface);

}  // namespace vortilo
