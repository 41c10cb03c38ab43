#pragma once

class QImage;

namespace vortilo {

// Puts a picture of the program in the clipboard, as the print-screen key
// does on a desktop that leaves it to the program.
void copyToClipboard(const QImage& image);

}  // namespace vortilo
