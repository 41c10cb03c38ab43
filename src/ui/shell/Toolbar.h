#pragma once

#include <QFrame>
#include <array>

class QToolButton;

namespace vortilo {

// One toolbar image: its tool tip and the menu item it triggers.
struct ToolbarEntry {
    const char* toolTip;
    const char* command;
};

// The 22 images icone(0)..icone(21), in order.
const std::array<ToolbarEntry, 22>& toolbarTable();

// Cadre1: the column of tool images on the left of the window, in three
// groups headed "Fichier", "Dessin" and "Outils".
class Toolbar : public QFrame {
    Q_OBJECT

public:
    static constexpr int kCount = 22;
    explicit Toolbar(QWidget* parent = nullptr);
    QToolButton* button(int index) const;
    // Raised border while a tool is on (images 18, 20, 21); flat otherwise.
    void setRaised(int index, bool raised);
    bool isRaised(int index) const;

signals:
    // Image `index` was clicked.
    void clicked(int index);

private:
    std::array<QToolButton*, kCount> buttons_{};
};

// The picture of image `index`, drawn for the given device pixel ratio.
QIcon toolIcon(int index, qreal devicePixelRatio);

}  // namespace vortilo
