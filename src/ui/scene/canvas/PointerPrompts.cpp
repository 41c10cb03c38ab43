/*
 * Maps each PointerPrompt to its status-bar text through a table indexed by the enumerator's
 * value, so the table and the enum must keep the same order and the same length, 22 entries each.
 * Any value outside the table gets the first text, the idle prompt.
 */
#include "ui/scene/canvas/PointerPrompts.h"

#include <iterator>

namespace vortilo {

namespace {

// In the order of PointerPrompt. Texts as the program has always shown them,
// spelling included.
const char* const kPrompts[] = {
    "Click gauche pour sélectionner une option",
    "Click gauche pour sélectionner une extrémité du segment puis l'étirer à la souris",
    "Click gauche pour sélectionner le coin gauche du rectangle puis l'étirer à la souris",
    "Click gauche pour sélectionner le centre du cercle, puis étirer le cercle avec la souris",
    "Click gauche pour dessiner point par point la courbe avec la souris",
    "Click gauche puis déplacer le pointeur sur la zone à effacer",
    "Clicker à la position souhaitée",
    "Entrée(click gauche)pour sélectionner;Tab(click droit)pour passer au suivant;Echap pour "
    "annuler",
    "Déplacer à la souris le texte qui clignote ; click droit pour sortir. ",
    "Entrée ou click gauche pour effacer;Tab ou click droit pour passer au suivant;Echap pour "
    "annuler",
    "Click gauche pour positionner l'origine",
    "Click gauche pour indiquer la position de l'origine",
    "Click gauche pour sélectionner le coin gauche de la zone à agrandir puis l'étirer à la "
    "souris",
    "Click gauche pour positionner l'origine du vecteur vitesse, puis étirer le vecteur avec la "
    "souris",
    "Click gauche pour positionner l'origine du vecteur force, puis étirer le vecteur avec la "
    "souris",
    "Click gauche pour indiquer l'origine du vecteur force. ",
    "Click gauche pour quitter l'option pointeur",
    "Click gauche pour sélectioner le 1er point, puis tirer sans relâcher jusqu'au 2ème point",
    "Click gauche pour sélectioner le point où représenter le vecteur vitesse",
    "Click gauche pour sélectioner le point où représenter le vecteur accélération",
    "Click gauche pour sélectionner un point ; Ctrl ou Ctrl-Alt puis click gauche pour plusieurs "
    "points",
    "Indiquer le nouveau rapport d'échelle",
};

}  // namespace

QString pointerPrompt(PointerPrompt which)
{
    // A negative enumerator value becomes a very large size here, so the single upper-bound test
    // below catches it too: -1 becomes the largest size_t and falls back to entry 0.
    const auto i = static_cast<std::size_t>(which);
    if (i >= std::size(kPrompts)) return QString::fromUtf8(kPrompts[0]);
    // The literals contain accented letters and are read as UTF-8, so the source file has to stay
    // UTF-8 encoded.
    return QString::fromUtf8(kPrompts[i]);
}

}  // namespace vortilo
