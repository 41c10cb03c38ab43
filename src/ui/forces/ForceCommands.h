#pragma once

#include "forces/ForceList.h"
#include "forces/VectorGeometry.h"
#include "ui/scene/canvas/GestureHandler.h"
#include <QObject>
#include <optional>

namespace vortilo {

class CanvasInteraction;
class FrameCommands;
class MainWindow;
class ModifyFrame;

// The force vectors of the "F&orces" menu: "&Ajouter" (a name, then a drag on
// the canvas), "&Modifier" (in Frmmodif), "Dé&placer" (the next left release
// on the canvas), "&Supprimer", "A&fficher" (the force table) and the opening
// of "&Définir".
class ForceCommands : public QObject {
    Q_OBJECT

public:
    // The force table goes back to the normal size through the frame commands.
    ForceCommands(MainWindow& window, CanvasInteraction& canvas, ModifyFrame& modifyFrame,
                  FrameCommands& frameCommands);

    void add();             // mnuajout, toolbar "Ajouter force"
    void modify();          // mnumodif
    void move();            // mnudeplaceforce
    void remove();          // mnusuppr
    void showTable();       // mnuaffichforce
    void openDefineMenu();  // mnudefinforce opens
    // The force case of the shared OK button.
    void acceptModification();

    int selectedForce() const { return selected_; }

    // "&Ajouter": the press gives the application point, the drag stretches
    // the vector, the release adds it.
    class AddGesture : public GestureHandler {
    public:
        explicit AddGesture(ForceCommands& owner) : owner_(owner) {}
        void move(CanvasInteraction& canvas, GestureEvent& event) override;
        void release(CanvasInteraction& canvas, GestureEvent& event) override;
        QString prompt(const PointerMode& modes) const override;

    private:
        ForceCommands& owner_;
    };

    // "Dé&placer": the release gives the new application point.
    class MoveGesture : public GestureHandler {
    public:
        explicit MoveGesture(ForceCommands& owner) : owner_(owner) {}
        void release(CanvasInteraction& canvas, GestureEvent& event) override;
        QString prompt(const PointerMode& modes) const override;

    private:
        ForceCommands& owner_;
    };

private:
    // Asks which force; 0 when the answer is empty, cancelled or unknown
    // (the last with "Nom de force inconnu").
    int askForce(const QString& prompt, const QString& title);
    void showForceLabels(VectorComponents v, double angle);
    void openFrame(int i);
    void eraseForce(int i);
    void drawForce(int i);
    void dropUnfinishedEntry();
    bool askWeightQuestion(const std::optional<QString>& question, const QString& title);
    void dropLastForce();
    void recomputeBaseAcceleration();
    void finishRelease(QPointF anchor, QPointF at);

    MainWindow& window_;
    CanvasInteraction& canvas_;
    ModifyFrame& modifyFrame_;
    FrameCommands& frameCommands_;
    AddGesture addGesture_;
    MoveGesture moveGesture_;
    int selected_ = 0;           // selectedForce
    double forceMagnitude_ = 0;  // N
    // The entry made by "&Ajouter" until its gesture ends; 0 otherwise.
    int unfinished_ = 0;
};

}  // namespace vortilo
