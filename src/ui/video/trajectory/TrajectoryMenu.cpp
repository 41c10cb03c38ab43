/*
 * Describes the trajectory window's menu bar as one constant table in which row i holds
 * TrajectoryMenuId i and each item names its parent row or the bar. Lookups index the table
 * directly by id. Two helpers decide which items show for the window's state and which Visualiser
 * item belongs to a view.
 */
#include "ui/video/trajectory/TrajectoryMenu.h"

namespace vortilo {

namespace {

using M = TrajectoryMenuId;
using E = TrajectoryMenuEntry;
constexpr int kBar = kTrajectoryMenuBar;
// A row's index is its id's value, which holds only while kTable keeps enum order.
constexpr int row(M id) { return int(id); }

// Titles come before their items. Checked also sets the Checkable bit, so Réduit and Les 2 points
// start checked.
constexpr std::array<TrajectoryMenuEntry, kTrajectoryMenuCount> kTable{{
    {M::fichier, "&Fichier", kBar, E::None},
    {M::ouvrir, "&Ouvrir", row(M::fichier), E::None},
    {M::enregistrer, "&Enregistrer", row(M::fichier), E::None},
    {M::imprimer, "&Imprimer", row(M::fichier), E::None},
    {M::copieEcran, "&Copie d'écran", row(M::fichier), E::None},
    {M::effacer, "Effacer &Trajectoire", row(M::fichier), E::None},
    {M::fermer, "&Fermer fenêtre", row(M::fichier), E::None},
    {M::rafraichir, "&Rafraîchir", kBar, E::None},
    {M::affichage, "&Affichage", kBar, E::None},
    {M::normal, "&Normal", row(M::affichage), E::Checkable},
    {M::reduit, "&Réduit", row(M::affichage), E::Checked},
    {M::outils, "&Outils", kBar, E::None},
    {M::quadrillage, "&Quadrillage", row(M::outils), E::Checkable},
    {M::origine, "&Origine", row(M::outils), E::Checkable},
    {M::distance, "&Distance", row(M::outils), E::Checkable},
    {M::visualiser, "&Visualiser", kBar, E::None},
    {M::point1, "Point n°&1", row(M::visualiser), E::Checkable},
    {M::point2, "Point n°&2", row(M::visualiser), E::Checkable},
    {M::les2Points, "&Les 2 points", row(M::visualiser), E::Checked},
    {M::relatif, "&Point 2/Point 1", row(M::visualiser), E::Checkable},
    {M::options, "&Options", kBar, E::None},
    {M::zoomX2, "&zoomX2", row(M::options), E::None},
    {M::zoomDiv2, "z&oom/2", row(M::options), E::None},
    {M::sepJoindre, "-", row(M::options), E::Separator},
    {M::joindre, "&Joindre les points", row(M::options), E::None},
}};

}  // namespace

const std::array<TrajectoryMenuEntry, kTrajectoryMenuCount>& trajectoryMenuTable()
{
    return kTable;
}

const TrajectoryMenuEntry& trajectoryMenuEntry(TrajectoryMenuId id)
{
    // This relies on row i holding id i, so no search is needed.
    return kTable[std::size_t(id)];
}

bool trajectoryItemVisible(TrajectoryMenuId id, TrajectoryView view, bool twoPoints, bool maximised)
{
    // Options and Quadrillage both depend on this one test, so exactly one of the two shows.
    const bool relative = effectiveView(view, twoPoints) == TrajectoryView::Relative;
    switch (id) {
    case M::visualiser: return twoPoints;
    case M::options: return relative;
    case M::quadrillage: return !relative;
    case M::affichage: return !maximised;
    // Items under a hidden title still report visible here.
    default: return true;
    }
}

TrajectoryMenuId viewItem(TrajectoryView view)
{
    switch (view) {
    case TrajectoryView::Point1: return M::point1;
    case TrajectoryView::Point2: return M::point2;
    // BothPoints, and any value outside the enum, reach the return below.
    case TrajectoryView::BothPoints: break;
    case TrajectoryView::Relative: return M::relatif;
    }
    return M::les2Points;
}

}  // namespace vortilo
