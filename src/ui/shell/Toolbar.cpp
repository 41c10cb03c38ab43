#include "ui/shell/Toolbar.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace vortilo {

const std::array<ToolbarEntry, 22>& toolbarTable()
{
    static const std::array<ToolbarEntry, 22> table = {{
        {"Nouveau", "mnunouveau"},
        {"Ouvrir", "mnucharge"},
        {"Enregistrer", "mnusauve"},
        {"Imprimer", "mnuimprime"},
        {"Echelle", "mnucadre"},
        {"Origine", "mnupos"},
        {"Axes", "mnuaxes"},
        {"Vitesse initiale", "mnuvitdefin"},
        {"Ajouter force", "mnuajout"},
        {"Dessin ligne", "mnulignes"},
        {"Dessin rectangle", "mnurec"},
        {"Dessin cercle", "mnucerclecomplet"},
        {"Gomme", "mnugomme"},
        {"Police", "mnupolice"},
        {"Texte", "mnuecrire"},
        {"Couleur", "mnucouleur"},
        {"Trajectoire", "mnutracé"},
        {"Redessiner", "mnuredessine"},
        {"Règle", "mnudistance"},
        {"Rapporteur", "MnuAngle"},
        {"Outil vitesse", "mnuvite"},
        {"Outil accélération", "mnuaccélération"},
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
    static constexpr Group groups[] = {{"Fichier", 0, 3}, {"Dessin", 4, 17}, {"Outils", 18, 21}};

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    const qreal ratio = devicePixelRatioF();
    int row = 0;
    for (const Group& group : groups) {
        auto* title = new QLabel(QString::fromUtf8(group.title), this);
        title->setAlignment(Qt::AlignCenter);
        grid->addWidget(title, row++, 0, 1, 2);
        for (int i = group.first; i <= group.last; ++i) {
            auto* button = new QToolButton(this);
            button->setObjectName(QStringLiteral("icone(%1)").arg(i));
            button->setToolTip(QString::fromUtf8(toolbarTable()[i].toolTip));
            button->setIcon(toolIcon(i, ratio));
            button->setIconSize(QSize(20, 20));
            button->setAutoRaise(true);
            connect(button, &QToolButton::clicked, this, [this, i] { emit clicked(i); });
            const int k = i - group.first;
            grid->addWidget(button, row + k / 2, k % 2);
            buttons_[i] = button;
        }
        row += (group.last - group.first + 2) / 2;
    }
    grid->setRowStretch(row, 1);
    adjustSize();
}

QToolButton* Toolbar::button(int index) const
{
    return index >= 0 && index < kCount ? buttons_[index] : nullptr;
}

void Toolbar::setRaised(int index, bool raised)
{
    if (QToolButton* b = button(index)) b->setAutoRaise(!raised);
}

bool Toolbar::isRaised(int index) const
{
    const QToolButton* b = button(index);
    return b && !b->autoRaise();
}

}  // namespace vortilo
