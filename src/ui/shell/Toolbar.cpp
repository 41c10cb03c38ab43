/*
 * Lays the tool buttons out in two columns under three group titles and sends each click back as
 * its IconId. toolbarTable gives each index's tool tip and menu item, and the constructor reads
 * only the tool tips. Each button's picture comes from toolIcon. The buttons are kept in buttons_,
 * so button, setRaised and isRaised find them by IconId.
 */
#include "ui/shell/Toolbar.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace vortilo {

const std::array<ToolbarEntry, kIconCount>& toolbarTable()
{
    // The table is built on first call. Its order must match IconId, since row i describes
    // icone(i).
    static const std::array<ToolbarEntry, kIconCount> table = {{
        {"Nouveau", MenuId::mnunouveau},
        {"Ouvrir", MenuId::mnucharge},
        {"Enregistrer", MenuId::mnusauve},
        {"Imprimer", MenuId::mnuimprime},
        {"Echelle", MenuId::mnucadre},
        {"Origine", MenuId::mnupos},
        {"Axes", MenuId::mnuaxes},
        {"Vitesse initiale", MenuId::mnuvitdefin},
        {"Ajouter force", MenuId::mnuajout},
        {"Dessin ligne", MenuId::mnulignes},
        {"Dessin rectangle", MenuId::mnurec},
        {"Dessin cercle", MenuId::mnucerclecomplet},
        {"Gomme", MenuId::mnugomme},
        {"Police", MenuId::mnupolice},
        {"Texte", MenuId::mnuecrire},
        {"Couleur", MenuId::mnucouleur},
        {"Trajectoire", MenuId::mnutrace},
        {"Redessiner", MenuId::mnuredessine},
        {"Règle", MenuId::mnudistance},
        {"Rapporteur", MenuId::MnuAngle},
        {"Outil vitesse", MenuId::mnuvite},
        {"Outil accélération", MenuId::mnuacceleration},
    }};
    return table;
}

Toolbar::Toolbar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Cadre1"));
    setFrameShape(QFrame::StyledPanel);

    struct Group {
        const char* title;
        int first, last;
    };
    // The ranges are inclusive and cover 0..21 without a gap, so every slot of buttons_ gets a
    // button.
    static constexpr Group groups[] = {{"Fichier", 0, 3}, {"Dessin", 4, 17}, {"Outils", 18, 21}};

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    const qreal ratio = devicePixelRatioF();
    int row = 0;
    for (const Group& group : groups) {
        auto* title = new QLabel(QString::fromUtf8(group.title), this);
        title->setAlignment(Qt::AlignCenter);
        // The title spans both columns of its row.
        grid->addWidget(title, row++, 0, 1, 2);
        for (int i = group.first; i <= group.last; ++i) {
            auto* button = new QToolButton(this);
            button->setObjectName(QStringLiteral("icone(%1)").arg(i));
            button->setToolTip(QString::fromUtf8(toolbarTable()[std::size_t(i)].toolTip));
            button->setIcon(toolIcon(i, ratio));
            button->setIconSize(QSize(20, 20));
            button->setAutoRaise(true);
            connect(button, &QToolButton::clicked, this,
                    [this, i] { emit clicked(static_cast<IconId>(i)); });
            const int k = i - group.first;
            // k counts within the group. For example, k 0 goes to (row, 0), k 1 to (row, 1) and k
            // 2 to (row + 1, 0).
            grid->addWidget(button, row + k / 2, k % 2);
            buttons_[std::size_t(i)] = button;
        }
        // This advances by the rows the group used, which is half its size rounded up. "Dessin"
        // (4..17, 14 buttons) takes (17 - 4 + 2) / 2 = 7 rows, and "Fichier" takes 2.
        row += (group.last - group.first + 2) / 2;
    }
    // A stretch on the row after the last group pushes all buttons to the top.
    grid->setRowStretch(row, 1);
    adjustSize();
}

QToolButton& Toolbar::button(IconId icon) const
{
    // Every IconId has a slot that the constructor filled.
    return *buttons_[static_cast<std::size_t>(icon)];
}

// "Raised" is the inverse of autoRaise. With autoRaise off, the button keeps its border all the
// time instead of only under the mouse.
void Toolbar::setRaised(IconId icon, bool raised) { button(icon).setAutoRaise(!raised); }

bool Toolbar::isRaised(IconId icon) const { return !button(icon).autoRaise(); }

}  // namespace vortilo
