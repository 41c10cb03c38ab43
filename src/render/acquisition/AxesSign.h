#pragma once

#include "shell/Colour.h"

namespace vortilo {

class Surface;

// The small red axes sign in the top-left corner of the acquisition
// pictures, in twips of the picture: the other orientation's sign is first
// drawn in the background colour, so switching orientation needs no clear.
void drawAcquisitionAxesSign(Surface& surface, bool yAxisDown, ColourNumber background);
// The sign alone, over a picture painted again at every change.
void drawAxesSignOver(Surface& surface, bool yAxisDown);

}  // namespace vortilo
