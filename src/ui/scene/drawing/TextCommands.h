#pragma once

#include "ui/scene/drawing/BlinkingSelection.h"
#include "ui/scene/drawing/DrawingGestures.h"
#include "ui/scene/drawing/TextFollow.h"
#include <QObject>

namespace vortilo {

class CanvasInteraction;
class MainWindow;

// Texte > Ecrire (a text typed, then placed by a click) and Texte > Déplacer
// (a text chosen by the blinking selection, then following the pointer).
class TextCommands : public QObject {
    Q_OBJECT

public:
    TextCommands(MainWindow& window, CanvasInteraction& canvas);

    void write();  // mnuecrire, toolbar "Texte"
    void move();   // mnudéplacer

    BlinkingSelection& selection() { return selection_; }
    TextFollow& follow() { return follow_; }

private:
    void followText(int index);
    void endMove();

    MainWindow& window_;
    CanvasInteraction& canvas_;
    TextPlacement placement_;
    BlinkingSelection selection_;
    TextFollow follow_;
};

}  // namespace vortilo
