#pragma once

#include "ui/shell/MenuId.h"
#include <QFrame>
#include <array>

class QToolButton;

namespace vortilo {

// The 22 images icone(0)..icone(21), in order.
enum class IconId {
    New,
    Open,
    Save,
    Print,
    Scale,
    Origin,
    Axes,
    InitialVelocity,
    AddForce,
    Line,
    Rectangle,
    Circle,
    Eraser,
    Font,
    Text,
    Colour,
    Trajectory,
    Redraw,
    Ruler,
    Protractor,
    VelocityTool,
    AccelerationTool,
};
inline constexpr int kIconCount = static_cast<int>(IconId::AccelerationTool) + 1;

// One toolbar image: its tool tip and the menu item it stands for.
struct ToolbarEntry {
    const char* toolTip;
    MenuId command;
};

// Row i describes icone(i).
const std::array<ToolbarEntry, kIconCount>& toolbarTable();

// Cadre1: the column of tool images on the left of the window, in three
// groups headed "Fichier", "Dessin" and "Outils".
class Toolbar : public QFrame {
    Q_OBJECT

public:
    explicit Toolbar(QWidget* parent = nullptr);
    QToolButton& button(IconId icon) const;
    // Raised border while a tool is on (Règle, Outil vitesse, Outil
    // accélération); flat otherwise.
    void setRaised(IconId icon, bool raised);
    bool isRaised(IconId icon) const;

signals:
    void clicked(IconId icon);

private:
    std::array<QToolButton*, kIconCount> buttons_{};
};

// The picture of image `index`, drawn for the given device pixel ratio.
QIcon toolIcon(int index, qreal devicePixelRatio);

}  // namespace vortilo
