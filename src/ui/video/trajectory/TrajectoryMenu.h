#pragma once

#include "acquisition/TrajectoryView.h"
#include <array>

namespace vortilo {

// Every item of the video trajectory window's menu bar, parents and the
// separator included, in menu order (the index of its row in the table).
enum class TrajectoryMenuId {
    fichier,
    ouvrir,
    enregistrer,
    imprimer,
    copieEcran,
    effacer,
    fermer,
    rafraichir,
    affichage,
    normal,
    reduit,
    outils,
    quadrillage,
    origine,
    distance,
    visualiser,
    point1,
    point2,
    les2Points,
    relatif,
    options,
    zoomX2,
    zoomDiv2,
    sepJoindre,
    joindre,
};
inline constexpr int kTrajectoryMenuCount = int(TrajectoryMenuId::joindre) + 1;

struct TrajectoryMenuEntry {
    enum Flag : unsigned { None = 0, Checkable = 1, Checked = 2 | Checkable, Separator = 4 };
    TrajectoryMenuId id;
    const char* caption;  // UTF-8, "&" before the mnemonic
    int parent;           // index of the parent row, -1 for a title of the menu bar
    unsigned flags;
};

inline constexpr int kTrajectoryMenuBar = -1;

// The rows in menu order, row i holding id i; a parent comes before its items.
const std::array<TrajectoryMenuEntry, kTrajectoryMenuCount>& trajectoryMenuTable();
const TrajectoryMenuEntry& trajectoryMenuEntry(TrajectoryMenuId id);

// The items that come and go with the window's state: "&Visualiser" in
// two-point pointing only; "&Options" in the relative view, "&Quadrillage"
// everywhere else; "&Affichage" unless the window is maximised. Other items
// are always visible.
bool trajectoryItemVisible(TrajectoryMenuId id, TrajectoryView view, bool twoPoints,
                           bool maximised);

// The "&Visualiser" item of a view.
TrajectoryMenuId viewItem(TrajectoryView view);

}  // namespace vortilo
