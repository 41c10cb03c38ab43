#pragma once

#include "shell/Colour.h"
#include "ui/scene/canvas/PointerMode.h"
#include "ui/scene/drawing/DrawingGestures.h"
#include <QObject>
#include <optional>

namespace vortilo {

class CanvasInteraction;
class FrameCommands;
class MainWindow;

// The drawing commands of the Dessin menu that arm a gesture or pick a
// colour or a font: Ligne, Rectangle, Cercle, Arc, Arc Connecté, Courbe,
// Gomme, Couleur, Arrière-plan and Police. The texts and the deletion have
// their own groups.
class DrawingCommands : public QObject {
    Q_OBJECT

public:
    DrawingCommands(MainWindow& window, CanvasInteraction& canvas, FrameCommands& frame);

    void line();          // mnulignes, toolbar "Dessin ligne"
    void rectangle();     // mnurec, toolbar "Dessin rectangle"
    void circle();        // mnucerclecomplet, toolbar "Dessin cercle"
    void arc();           // mnuarc
    void connectedArc();  // mnuarcconnecté
    void curve();         // mnucourbes
    void eraser();        // mnugomme, toolbar "Gomme"
    void colour();        // mnucouleur, toolbar "Couleur"
    void background();    // mnufond
    void font();          // mnupolice, toolbar "Police"

    FreehandGesture& freehand() { return freehand_; }

private:
    // Arms one drawing mode alone; a text typed and not yet placed keeps
    // waiting for its click.
    void armDrawing(PointerFlag flag);
    void untickTools();
    void showLengthScale();
    // Cercle and both arcs: false when the store is full.
    bool startCircle(int kind);
    void arcWithAngles(int kind);
    enum class AngleAnswer { Value, Empty, Restart };
    AngleAnswer askAngle(const QString& prompt, const QString& defaultText, double& degrees);
    // The shared colour dialog; false when cancelled.
    std::optional<ColourNumber> pickColour();
    void paintFrames(ColourNumber colour);

    MainWindow& window_;
    CanvasInteraction& canvas_;
    FrameCommands& frame_;
    SegmentGesture segment_;
    RectangleGesture rectangle_;
    CircleGesture circle_;
    FreehandGesture freehand_;
    // The colour dialog opens on the colour it gave last.
    ColourNumber dialogColour_ = 0;
};

}  // namespace vortilo
