/*
 * Builds a fixed-width window showing nine French paragraphs about the simulation's model, each in
 * its own word-wrapped plain-text label, with the first three in bold and a Fermer button at the
 * bottom right. The static paragraph() reads the same table the constructor uses, so paragraph(i)
 * and the text of paragraphLabel(i) always match.
 */
#include "ui/help/ModelWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortilo {

namespace {

// clang-format off
const char* const kParagraphs[ModelWindow::kParagraphCount] = {
    "Modèle utilisé : Deuxième loi de Newton (théorème du centre d'inertie).",
    "Limites d'étude : Mouvement du centre d'inertie du solide  (mouvement d'ensemble du solide) dans le cadre de trajectoires planes.",
    "Algorithme utilisé pour résoudre les systèmes d'équations différentielles : Runge-Kutta d'ordre 4 (RK4).",
    "Mise en équations : à partir de la masse du mobile, de sa charge et des forces et champs définis par l'utilisateur, le logiciel écrit la deuxième loi de Newton, m.a = somme des forces, projetée sur les axes Ox et Oy. Il obtient ainsi un système de deux équations différentielles du second ordre en x(t) et y(t).",
    "Résolution : partant de la position initiale (l'origine du repère) et de la vitesse initiale, le logiciel résout ce système pas à pas, à intervalles de temps dt réguliers : il calcule à chaque pas la nouvelle position et la nouvelle vitesse du mobile, et représente aussitôt le point obtenu.",
    "Limites de la simulation : la simulation montre les conséquences d'un modèle choisi par l'utilisateur ; elle ne démontre pas une loi physique et ne remplace pas l'expérience. En classe, elle sert à prévoir un mouvement, à comparer des situations, à tester l'influence d'un paramètre et à confronter le modèle aux mesures faites sur une vidéo ou des images ; ses résultats ne valent que ce que valent les forces introduites.",
    "Remarque importante : Vortilo ne contient aucune situation préprogrammée : chaque mouvement résulte uniquement des conditions initiales, des forces et des champs définis par l'utilisateur, auxquels le logiciel applique la deuxième loi de Newton.",
    "Le pas de calcul dt doit être choisi avec soin : trop grand, il fausse les résultats ; trop petit, il allonge inutilement le tracé. Par exemple, la trajectoire d'un satellite calculée avec un pas trop grand ne se referme pas : il faut alors diminuer dt (Initialiser > Paramètres) et recommencer le tracé.",
    "Les valeurs sont affichées avec 2 ou 3 chiffres significatifs, mais tous les calculs sont effectués en double précision.",
};
// clang-format on

}  // namespace

// The index is not checked, so callers must keep it within 0 to kParagraphCount - 1. The literals
// are decoded as UTF-8 because they hold accented characters.
QString ModelWindow::paragraph(int index) { return QString::fromUtf8(kParagraphs[index]); }

// The window has a parent but opens as its own top-level window. Only a title bar and a close
// button are shown because CustomizeWindowHint drops the other default buttons.
ModelWindow::ModelWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("vortiloalgorithme"));
    setWindowTitle(QStringLiteral("Modèle, algorithme et simulation"));
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < kParagraphCount; ++i) {
        auto* label = new QLabel(paragraph(i), this);
        // The object names run from Label1_0 to Label1_8, in paragraph order.
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setWordWrap(true);
        // Plain text stops any character in a paragraph from being read as rich-text markup.
        label->setTextFormat(Qt::PlainText);
        // labels_ keeps the order of kParagraphs, which is what paragraphLabel(i) relies on.
        labels_[std::size_t(i)] = label;
        layout->addWidget(label);
    }
    // The first three state the model; they stand out from the comments.
    for (int i = 0; i < 3; ++i) {
        // Copying the label's own font and setting only bold keeps its family and size.
        QFont bold = labels_[std::size_t(i)]->font();
        bold.setBold(true);
        labels_[std::size_t(i)]->setFont(bold);
    }
    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    // The stretch pushes the button row to the bottom when the window is taller than the text. The
    // stretch inside the row pushes the button to the right.
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Only the width is fixed, so the wrapped paragraphs decide the height.
    setFixedWidth(620);
}

}  // namespace vortilo
