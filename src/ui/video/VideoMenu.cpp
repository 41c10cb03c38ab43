/*
 * Holds the video window's menu bar as one table, built once on first use, and answers whether an
 * entry opens a submenu by scanning that table. Each row gives an id, a control name, a caption, a
 * parent and the starting flags; a title of the menu bar is its own parent, and a separator has
 * the caption "-".
 */
#include "ui/video/VideoMenu.h"

#include <algorithm>

namespace vortilo {

const std::vector<VideoMenuEntry>& videoMenuTable()
{
    using M = VideoMenuId;
    using F = VideoMenuEntry;
    // A function-local static: built on the first call, with initialisation made thread-safe by
    // the language, and the same reference is returned on every call. The rows follow the enum
    // order, so row i holds id i. Submenus nest two deep: y vers le Haut belongs to Orientation,
    // which belongs to Initialiser. At opening, Aligner is disabled, Second point is hidden, and y
    // vers le Haut and 1 point are checked.
    static const std::vector<VideoMenuEntry> table = {
        {M::ouvrir, "mnuouvrir", "&Ouvrir", M::ouvrir, F::None},
        {M::initialiser, "mnuinitialiser", "&Initialiser", M::initialiser, F::None},
        {M::echelle, "mnuechelle", "&Echelle", M::initialiser, F::None},
        {M::origine, "mnuorigine", "&Origine", M::initialiser, F::None},
        {M::orientation, "mnuorientation", "&Orientation", M::initialiser, F::None},
        {M::yhaut, "mnuyhaut", "y vers le &Haut", M::orientation, F::Checked},
        {M::ybas, "mnuybas", "y vers le &Bas", M::orientation, F::None},
        {M::nombrepoints, "mnunombrepoints", "&Nombre de points", M::initialiser, F::None},
        {M::unpoint, "mnu1point", "&1 point", M::nombrepoints, F::Checked},
        {M::deuxpoints, "mnu2points", "&2 points", M::nombrepoints, F::None},
        {M::intervalle, "mnuintervalle", "&Intervalle de temps", M::initialiser, F::None},
        {M::parametres, "mnuparametres", "&Paramètres", M::initialiser, F::None},
        {M::masse, "mnumasse", "&m", M::parametres, F::None},
        {M::raideur, "mnuraideur", "&k", M::parametres, F::None},
        {M::options, "mnuoptions", "&Options", M::initialiser, F::None},
        {M::reinitialiser, "mnureinitialiser", "&Réinitialiser", M::initialiser, F::None},
        {M::sep_suivi, "mnusep_suivi", "-", M::initialiser, F::None},
        {M::suiviauto, "mnusuiviauto", "Suivi &automatique", M::initialiser, F::None},
        {M::aligner, "mnualigner", "&Aligner", M::aligner, F::Disabled},
        {M::alignx, "mnualignx", "Axe &x", M::aligner, F::None},
        {M::aligny, "mnualigny", "Axe &y", M::aligner, F::None},
        {M::fenetre, "mnufenetre", "&Fenêtre", M::fenetre, F::None},
        {M::trajectoire, "mnutrajectoire", "&Trajectoire", M::fenetre, F::None},
        {M::commentaires, "mnucommentaires", "&Commentaires", M::fenetre, F::None},
        {M::loupe, "mnuloupe", "&Loupe\tL", M::fenetre, F::None},
        {M::exporter, "mnuexporter", "E&xporter", M::exporter, F::None},
        {M::excel, "mnuexcel", "&Excel", M::exporter, F::None},
        {M::regressidos, "mnuregressidos", "Regressi pour DOS/&Généris", M::exporter, F::None},
        {M::regressiwin, "mnuregressiwin", "&Regressi pour Windows", M::exporter, F::None},
        {M::synchronie, "mnusynchronie", "&Synchronie", M::exporter, F::None},
        {M::sep_pressepapier, "mnusep_pressepapier", "-", M::exporter, F::None},
        {M::pressepapier, "mnupressepapier", "&Autre tableur / presse-papier", M::exporter,
         F::None},
        {M::tableur, "mnutableur", "&Tableur", M::tableur, F::None},
        {M::retour, "mnuretour", "&Retour", M::retour, F::None},
        {M::premierpoint, "mnupremierpoint", "&Premier point", M::retour, F::None},
        {M::secondpoint, "mnusecondpoint", "&Second point", M::retour, F::Hidden},
        {M::fermer, "mnufermer", "&Fermer", M::fermer, F::None},
        {M::aide, "mnuaide", "&?", M::aide, F::None},
    };
    return table;
}

bool videoMenuHasItems(VideoMenuId id)
{
    const auto& t = videoMenuTable();
    // A title names itself as its parent, so its own row is left out. For initialiser the result
    // is true, because echelle names it; for tableur it is false, because only its own row names
    // it. For an item such as masse it is false, because no row names masse as its parent.
    return std::any_of(t.begin(), t.end(),
                       [id](const VideoMenuEntry& e) { return e.parent == id && e.id != id; });
}

}  // namespace vortilo
