/*
 * Draws the acquisition axes sign as six fixed lines in user units: a 300-unit horizontal arm and
 * a 300-unit vertical arm from one corner, each with a two-stroke arrow head. The public calls
 * draw it in palette colour 12, one of them after first drawing the other orientation's sign in
 * the background colour.
 */
#include "render/acquisition/AxesSign.h"

#include "render/Surface.h"

namespace vortilo {

namespace {

// Both axes from one corner, with their arrow heads.
void drawSign(Surface& s, bool yAxisDown, ColourNumber colour)
{
    // Y down puts the corner at (100, 100) with the vertical arm pointing down to 400; otherwise
    // the corner is at (100, 400) with the arm pointing up to 100.
    if (yAxisDown) {
        s.line({100, 100}, {400, 100}, colour);
        s.line({400, 100}, {350, 70}, colour);
        s.line({400, 100}, {350, 130}, colour);
        s.line({100, 100}, {100, 400}, colour);
        s.line({100, 400}, {70, 350}, colour);
        s.line({100, 400}, {130, 350}, colour);
    } else {
        s.line({100, 400}, {400, 400}, colour);
        s.line({400, 400}, {350, 370}, colour);
        s.line({400, 400}, {350, 430}, colour);
        s.line({100, 400}, {100, 100}, colour);
        s.line({100, 100}, {70, 150}, colour);
        s.line({100, 100}, {130, 150}, colour);
    }
}

}  // namespace

void drawAcquisitionAxesSign(Surface& surface, bool yAxisDown, ColourNumber background)
{
    // Both orientations share the vertical stroke x = 100 from 100 to 400, so erasing must come
    // first; the other order would leave that arm in the background colour.
    drawSign(surface, !yAxisDown, background);
    drawSign(surface, yAxisDown, paletteColour(12));
}

void drawAxesSignOver(Surface& surface, bool yAxisDown)
{
    drawSign(surface, yAxisDown, paletteColour(12));
}

}  // namespace vortilo
