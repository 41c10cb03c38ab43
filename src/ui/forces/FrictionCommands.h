#pragma once

#include "forces/VectorGeometry.h"
#include "shell/Colour.h"
#include <QObject>
#include <QString>
#include <optional>

namespace vortilo {

class MainWindow;
class FrictionFrame;

// "&Frottements" ("&Fluides", "&Solides") and "&Tension d'un ressort" of
// "F&orces" > "&Définir". The friction commands run in two halves: the first
// asks for the name and shows the friction frame; its "OK" finishes the
// command with the coefficient chosen there. Nothing is kept in the force list
// while the frame waits, so whatever runs meanwhile sees the list unchanged.
class FrictionCommands : public QObject {
    Q_OBJECT

public:
    explicit FrictionCommands(MainWindow& window);

    void fluid();   // mnufrottfluide
    void solid();   // mnufrottsolide
    void spring();  // mnutensionressort

    // The friction frame.
    void sliderChanged(int position);  // HScrollfrotte Change and Scroll
    void coefficientEntered();         // Enter in Txth
    void confirmFriction();            // Cmdokfrotte

    FrictionFrame& frictionFrame() const { return *frame_; }
    // True while a friction command waits for the frame's "OK".
    bool waiting() const { return pending_.has_value(); }
    // The answer the frame holds (what "OK" will apply).
    QString pendingAnswer() const { return answer_; }

private:
    enum class Kind { Fluid, Solid };
    struct Pending {
        Kind kind;
        QString name;
    };

    bool available(Kind kind) const;
    void beginFriction(Kind kind);
    void finishFriction(const Pending& pending);
    void abandonFriction();
    bool acceptEntry(const QString& text);
    void refreshFrictionItems();
    void showForceScale();
    void drawAtOrigin(VectorComponents f, const QString& name, ColourNumber colour);
    void eraseAtOrigin(VectorComponents f, const QString& name);
    void redrawOriginMark();

    MainWindow& window_;
    FrictionFrame* frame_;
    std::optional<Pending> pending_;
    QString answer_;
};

}  // namespace vortilo
