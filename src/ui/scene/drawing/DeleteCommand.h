#pragma once

#include "ui/scene/drawing/BlinkingSelection.h"
#include <QObject>

namespace vortilo {

class CanvasInteraction;
class FrameCommands;
class MainWindow;

// Dessin > Supprimer: the rectangles, then the circles and arcs, the
// segments and the texts blink one after the other; the one chosen is
// removed and the later objects of its store move down.
class DeleteCommand : public QObject {
    Q_OBJECT

public:
    DeleteCommand(MainWindow& window, CanvasInteraction& canvas, FrameCommands& frame);

    void remove();  // mnusupprime

    BlinkingSelection& selection() { return selection_; }

private:
    void removeChosen(std::size_t item);

    MainWindow& window_;
    CanvasInteraction& canvas_;
    FrameCommands& frame_;
    BlinkingSelection selection_;
    // The store of each offered object, in the order offered.
    std::vector<int> kinds_;
};

}  // namespace vortilo
