#pragma once

#include <cstddef>
#include <vector>

namespace vortilo {

// Every item of the image window's menu bar, in menu order.
enum class ImageMenuId {
    mnuouvrir,
    mnuinitialiser,
    mnuechelle,
    mnunombrepoints,
    mnu1point,
    mnu2points,
    mnuorientation,
    mnuhaut,
    mnubas,
    mnuorigine,
    mnusep_suivi,
    mnusuiviauto,
    mnuprecedent,
    mnusuivant,
    mnueffacer,
    mnualigner,
    mnuaxex,
    mnuaxey,
    mnuexporter,
    mnuexcel,
    mnuregressidos,
    mnuregressiwin,
    mnusynchronie,
    mnusep_pressepapier,
    mnupressepapier,
    mnutableur,
    mnuoutils,
    mnucalculsurface,
    mnucercle,
    mnucarre,
    mnurectangle,
    mnutriangle,
    mnutrapeze,
    mnuellipse,
    mnuloupe,
    mnuretour,
    mnupremierpoint,
    mnusecondpoint,
    mnufermer,
    mnuaide,
    Count
};
inline constexpr std::size_t kImageMenuCount = std::size_t(ImageMenuId::Count);

// One row: id, control name, caption ("&" before the mnemonic, "-" for a
// separator), parent (Count for a title of the menu bar) and state when the
// window opens.
struct ImageMenuEntry {
    enum Flag : unsigned {
        None = 0,
        Disabled = 1,
        Checkable = 2,
        Checked = 4 | Checkable,
        TwoPointsOnly = 8,  // shown only while "&2 points" is ticked
    };
    ImageMenuId id;
    const char* name;
    const char* caption;
    ImageMenuId parent;
    unsigned flags;
};

inline constexpr ImageMenuId kImageMenuBar = ImageMenuId::Count;

// The rows in menu order, row i holding id i; a parent before its children.
const std::vector<ImageMenuEntry>& imageMenuTable();
const ImageMenuEntry& imageMenuEntry(ImageMenuId id);
bool imageMenuHasChildren(ImageMenuId id);

}  // namespace vortilo
