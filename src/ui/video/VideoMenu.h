#pragma once

#include <vector>

namespace vortilo {

// Every item of the video window's menu bar, parents and the separator
// included, in menu order.
enum class VideoMenuId {
    ouvrir,
    initialiser,
    echelle,
    origine,
    orientation,
    yhaut,
    ybas,
    nombrepoints,
    unpoint,
    deuxpoints,
    intervalle,
    parametres,
    masse,
    raideur,
    options,
    reinitialiser,
    sep_suivi,
    suiviauto,
    aligner,
    alignx,
    aligny,
    fenetre,
    trajectoire,
    commentaires,
    loupe,
    exporter,
    excel,
    regressidos,
    regressiwin,
    synchronie,
    sep_pressepapier,
    pressepapier,
    tableur,
    retour,
    premierpoint,
    secondpoint,
    fermer,
    aide,
};

inline constexpr int kVideoMenuIdCount = static_cast<int>(VideoMenuId::aide) + 1;

// One row: id, control name, caption ("-" for a separator), parent (the id
// itself for a title of the menu bar) and the state at opening.
struct VideoMenuEntry {
    enum Flag : unsigned { None = 0, Disabled = 1, Checked = 2, Hidden = 4 };
    VideoMenuId id;
    const char* name;
    const char* caption;
    VideoMenuId parent;  // == id for a title of the menu bar
    unsigned flags;
    bool isTitle() const { return parent == id; }
};

// The rows in menu order, row i holding id i; a parent comes before its items.
const std::vector<VideoMenuEntry>& videoMenuTable();
// Whether the item opens a menu of its own.
bool videoMenuHasItems(VideoMenuId id);

}  // namespace vortilo
