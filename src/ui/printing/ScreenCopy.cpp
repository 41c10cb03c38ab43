/*
 * Puts the given image on the system clipboard; nothing is done when no clipboard is returned.
 */
#include "ui/printing/ScreenCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace vortilo {

void copyToClipboard(const QImage& image)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image);
}

}  // namespace vortilo
