/*
 * Holds the image window's whole menu as one static table, built on the first call and then
 * shared, with rows in the same order as ImageMenuId so a row is found by indexing with its id.
 * Each row names its parent: kImageMenuBar for a title on the menu bar, otherwise the id of the
 * submenu that holds it. imageMenuHasChildren scans the table for rows naming a given parent, and
 * that tells the window builder whether an item becomes a submenu or a plain action.
 */
#include "ui/images/ImageMenuTable.h"

#include <algorithm>

namespace vortilo {

namespace {
using F = ImageMenuEntry;
using I = ImageMenuId;
// These rows start disabled: Origine, Précédent, Suivant, Effacer and Aligner.
constexpr unsigned Off = F::Disabled;
// Bar equals ImageMenuId::Count, which no row uses as its id, so it can only mean the menu bar
// itself.
constexpr I Bar = kImageMenuBar;
}  // namespace

// The function-local static is built once, on the first call. Keep each row at its enum position,
// and keep every parent before its children, because builders create menus in table order. For
// example, mnu1point carries Checked (4|2), so it starts checkable and ticked, while mnu2points
// carries only Checkable.
const std::vector<ImageMenuEntry>& imageMenuTable()
{
    // clang-format off
    static const std::vector<ImageMenuEntry> table = {
        {I::mnuouvrir, "mnuouvrir", "&Ouvrir", Bar, F::None},
        {I::mnuinitialiser, "mnuinitialiser", "&Initialiser", Bar, F::None},
        {I::mnuechelle, "mnuechelle", "&Echelle", I::mnuinitialiser, F::None},
        {I::mnunombrepoints, "mnunombrepoints", "&Nombre de points", I::mnuinitialiser, F::None},
        {I::mnu1point, "mnu1point", "&1 point", I::mnunombrepoints, F::Checked},
        {I::mnu2points, "mnu2points", "&2 points", I::mnunombrepoints, F::Checkable},
        {I::mnuorientation, "mnuorientation", "&Orientation", I::mnuinitialiser, F::None},
        {I::mnuhaut, "mnuhaut", "y vers le &Haut", I::mnuorientation, F::Checked},
        {I::mnubas, "mnubas", "y vers le &Bas", I::mnuorientation, F::Checkable},
        {I::mnuorigine, "mnuorigine", "&Origine", I::mnuinitialiser, Off},
        {I::mnusep_suivi, "mnusep_suivi", "-", I::mnuinitialiser, F::None},
        {I::mnusuiviauto, "mnusuiviauto", "Suivi &automatique", I::mnuinitialiser, F::None},
        {I::mnuprecedent, "mnuprecedent", "&Précédent", Bar, Off},
        {I::mnusuivant, "mnusuivant", "&Suivant", Bar, Off},
        {I::mnueffacer, "mnueffacer", "&Effacer", Bar, Off},
        {I::mnualigner, "mnualigner", "&Aligner", Bar, Off},
        {I::mnuaxex, "mnuaxex", "Axe &x", I::mnualigner, F::None},
        {I::mnuaxey, "mnuaxey", "Axe &y", I::mnualigner, F::None},
        {I::mnuexporter, "mnuexporter", "E&xporter", Bar, F::None},
        {I::mnuexcel, "mnuexcel", "&Excel", I::mnuexporter, F::None},
        {I::mnuregressidos, "mnuregressidos", "Regressi pour DOS/&Généris", I::mnuexporter, F::None},
        {I::mnuregressiwin, "mnuregressiwin", "&Regressi pour Windows", I::mnuexporter, F::None},
        {I::mnusynchronie, "mnusynchronie", "&Synchronie", I::mnuexporter, F::None},
        {I::mnusep_pressepapier, "mnusep_pressepapier", "-", I::mnuexporter, F::None},
        {I::mnupressepapier, "mnupressepapier", "&Autre tableur / presse-papier", I::mnuexporter, F::None},
        {I::mnutableur, "mnutableur", "&Tableur", Bar, F::None},
        {I::mnuoutils, "mnuoutils", "O&utils", Bar, F::None},
        {I::mnucalculsurface, "mnucalculsurface", "&Calcul Surface", I::mnuoutils, F::None},
        {I::mnucercle, "mnucercle", "&Cercle", I::mnucalculsurface, F::None},
        {I::mnucarre, "mnucarre", "Ca&rré", I::mnucalculsurface, F::None},
        {I::mnurectangle, "mnurectangle", "&Rectangle", I::mnucalculsurface, F::None},
        {I::mnutriangle, "mnutriangle", "&Triangle", I::mnucalculsurface, F::None},
        {I::mnutrapeze, "mnutrapeze", "Tra&pèze", I::mnucalculsurface, F::None},
        {I::mnuellipse, "mnuellipse", "&Ellipse", I::mnucalculsurface, F::None},
        {I::mnuloupe, "mnuloupe", "&Loupe\tL", I::mnuoutils, F::Checkable},
        {I::mnuretour, "mnuretour", "&Retour", Bar, F::None},
        {I::mnupremierpoint, "mnupremierpoint", "&Premier point", I::mnuretour, F::None},
        {I::mnusecondpoint, "mnusecondpoint", "&Second point", I::mnuretour, F::TwoPointsOnly},
        {I::mnufermer, "mnufermer", "&Fermer", Bar, F::None},
        {I::mnuaide, "mnuaide", "&?", Bar, F::None},
    };
    // clang-format on
    return table;
}

// Works only because row i holds id i. The id must be a real item: passing Count, the bar marker,
// would index past the last row.
const ImageMenuEntry& imageMenuEntry(ImageMenuId id) { return imageMenuTable()[std::size_t(id)]; }

// Does a linear scan of the whole table on every call. For example, mnuexporter gives true because
// mnuexcel and four other rows name it as parent. mnutableur gives false, so it becomes a plain
// action on the menu bar.
bool imageMenuHasChildren(ImageMenuId id)
{
    const auto& t = imageMenuTable();
    return std::any_of(t.begin(), t.end(),
                       [id](const ImageMenuEntry& e) { return e.parent == id; });
}

}  // namespace vortilo
