/*
 * Defines the static menu table and two lookups on it. Each entry gives an item's MenuId, object
 * name, caption (with its & shortcut letter, or "-" for a separator), parent (kMenuBar for a
 * top-level menu), command code (kNoCode when the table sets none), flags, and the path of the
 * source file that handles it (empty for plain parents and separators). menuEntry finds an entry
 * by using the MenuId value as the vector index, so the table order and the MenuId order must
 * match. hasSubmenu derives "has sub-items" from the parent fields alone, so adding an entry whose
 * parent is an item turns that item into a menu. MainWindow's comments say that when an item is
 * triggered it first sets the entry's command code, then runs the bound handlers.
 */
#include "ui/shell/MenuTable.h"

#include "shell/CommandCode.h"
#include <algorithm>
#include <cstddef>

namespace vortilo {

namespace {
using F = MenuEntry;
// Short aliases so the flag column stays narrow. Being unsigned, they can be joined with | (for
// example Off | Full on mnuchangeaxes, or Tick | Off | Full on mnuteta) and the result can still
// be used as the flags field of an entry.
constexpr unsigned Off = F::Disabled;
// Tick marks an item that can carry a check mark. The entries also use F::None and F::Checked
// directly; of the two Version items, mnusimplifie has Tick and mnucomplete has F::Checked.
constexpr unsigned Tick = F::Checkable;
// Full marks items that belong only to the complete menu version. MainWindow::setSimplified hides
// items when switching versions. Several entries pair it with other flags, and some parents
// (mnuchamp, mnudefinforce, mnusomme) carry it themselves.
constexpr unsigned Full = F::FullVersionOnly;
}  // namespace

// The table is a function-local static. It is built on the first call (C++ makes that start-up
// safe across threads) and lives until the program ends, so every reference handed out by
// menuEntry stays valid. Each parent entry appears above its children, and nesting goes up to four
// levels, as in Forces > Définir > Force centrale > Newton. Many command codes repeat: Spreadsheet
// alone is shared by mnutableur, mnuvaleurs and every export item, Circle by three items and
// DefineForce by five. So a command code never identifies one item by itself; use the MenuId for
// that. Object names keep accents (mnusimplifié, mnutracé) that the MenuId enumerators leave out,
// so never build one from the other by text. mnuvideo is the one top-level entry that has a
// command code and no children. The ids mnutailllenormale and munoptionstrace are written this way
// and are used as they stand.
const std::vector<MenuEntry>& menuTable()
{
    // clang-format off
    static const std::vector<MenuEntry> table = {
        // Fichier
        {MenuId::mnufich, "mnufich", "&Fichier", kMenuBar, kNoCode, F::None, ""},
        {MenuId::mnunouveau, "mnunouveau", "&Nouveau", MenuId::mnufich, commands::New, F::None, "ui/shell/ShellCommands.cpp"},
        {MenuId::mnucharge, "mnucharge", "&Ouvrir", MenuId::mnufich, commands::Open, F::None, "ui/scene/files/SceneFileCommands.cpp"},
        {MenuId::mnusauve, "mnusauve", "&Enregistrer", MenuId::mnufich, commands::Save, F::None, "ui/scene/files/SceneFileCommands.cpp"},
        {MenuId::mnuimprime, "mnuimprime", "&Imprimer", MenuId::mnufich, commands::Print, F::None, "ui/printing/PrintCommands.cpp"},
        {MenuId::mnucopieecran, "mnucopieecran", "&Copie d'écran", MenuId::mnufich, commands::Print, F::None, "ui/printing/PrintCommands.cpp"},
        {MenuId::mnusep_tableur, "mnusep_tableur", "-", MenuId::mnufich, kNoCode, Full, ""},
        {MenuId::mnutableur, "mnutableur", "&Tableur", MenuId::mnufich, commands::Spreadsheet, Full, "ui/export/ExportCommands.cpp"},
        {MenuId::mnuversion, "mnuversion", "&Version", MenuId::mnufich, kNoCode, F::None, ""},
        {MenuId::mnusimplifie, "mnusimplifié", "&Simplifiée", MenuId::mnuversion, commands::Version, Tick, "ui/shell/ShellCommands.cpp"},
        {MenuId::mnucomplete, "mnucomplete", "&Complète", MenuId::mnuversion, commands::Version, F::Checked, "ui/shell/ShellCommands.cpp"},
        {MenuId::mnuapropos, "mnuapropos", "&A propos de ...", MenuId::mnufich, kNoCode, F::None, "ui/help/HelpCommands.cpp"},
        {MenuId::mnusep_quitter, "mnusep_quitter", "-", MenuId::mnufich, kNoCode, F::None, ""},
        {MenuId::mnuquitte, "mnuquitte", "&Quitter", MenuId::mnufich, commands::Quit, F::None, "ui/shell/ShellCommands.cpp"},

        // Dessin: Echelle, Couleur, Arrière-plan and Redessiner set their code themselves.
        {MenuId::mnudessin, "mnudessin", "&Dessin", kMenuBar, kNoCode, F::None, ""},
        {MenuId::mnucadre, "mnucadre", "&Echelle", MenuId::mnudessin, kNoCode, F::None, "ui/frame/FrameCommands.cpp"},
        {MenuId::mnulignes, "mnulignes", "&Ligne", MenuId::mnudessin, commands::Line, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnurec, "mnurec", "&Rectangle", MenuId::mnudessin, commands::Rectangle, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnucercle, "mnucercle", "&Cercle", MenuId::mnudessin, kNoCode, F::None, ""},
        {MenuId::mnucerclecomplet, "mnucerclecomplet", "&Cercle", MenuId::mnucercle, commands::Circle, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnuarc, "mnuarc", "&Arc", MenuId::mnucercle, commands::Circle, Full, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnuarcconnecte, "mnuarcconnecté", "Arc&Connecté", MenuId::mnucercle, commands::Circle, Full, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnucourbes, "mnucourbes", "C&ourbe", MenuId::mnudessin, commands::Curve, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnutexte, "mnutexte", "&Texte", MenuId::mnudessin, kNoCode, F::None, ""},
        {MenuId::mnuecrire, "mnuecrire", "&Ecrire", MenuId::mnutexte, commands::Text, F::None, "ui/scene/drawing/TextCommands.cpp"},
        {MenuId::mnudeplacer, "mnudéplacer", "&Déplacer", MenuId::mnutexte, commands::Text, F::None, "ui/scene/drawing/TextCommands.cpp"},
        {MenuId::mnucouleur, "mnucouleur", "Co&uleur", MenuId::mnudessin, kNoCode, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnufond, "mnufond", "A&rrière-plan", MenuId::mnudessin, kNoCode, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnupolice, "mnupolice", "&Police", MenuId::mnudessin, commands::Font, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnugomme, "mnugomme", "&Gomme", MenuId::mnudessin, commands::Eraser, F::None, "ui/scene/drawing/DrawingCommands.cpp"},
        {MenuId::mnusupprime, "mnusupprime", "&Supprimer", MenuId::mnudessin, commands::DeleteObject, F::None, "ui/scene/drawing/DeleteCommand.cpp"},
        {MenuId::mnuredessine, "mnuredessine", "Re&dessiner", MenuId::mnudessin, kNoCode, F::None, "ui/shell/ShellCommands.cpp"},

        // Initialiser
        {MenuId::mnuinitialiser, "mnuinitialiser", "&Initialiser", kMenuBar, kNoCode, F::None, ""},
        {MenuId::mnupos, "mnupos", "&Origine", MenuId::mnuinitialiser, commands::Origin, F::None, "ui/frame/FrameCommands.cpp"},
        {MenuId::mnuaxes, "mnuaxes", "&Tracé des axes", MenuId::mnuinitialiser, commands::Axes, Off, "ui/frame/FrameCommands.cpp"},
        {MenuId::mnuchangeaxes, "mnuchangeaxes", "&Changement d'axes", MenuId::mnuinitialiser, commands::ChangeAxes, Off | Full, "ui/frame/FrameCommands.cpp"},
        {MenuId::mnuvitesse, "mnuvitesse", "&Vitesse", MenuId::mnuinitialiser, kNoCode, Off, ""},
        {MenuId::mnuvitdefin, "mnuvitdefin", "&Définir", MenuId::mnuvitesse, commands::InitialVelocity, F::None, "ui/forces/VelocityCommands.cpp"},
        {MenuId::mnuvitmodif, "mnuvitmodif", "&Modifier", MenuId::mnuvitesse, kNoCode, F::None, "ui/forces/VelocityCommands.cpp"},
        {MenuId::mnuparam, "mnuparam", "&Paramètres", MenuId::mnuinitialiser, commands::Parameters, F::None, "ui/simulation/params/ParameterCommands.cpp"},

        // Forces
        {MenuId::mnuforces, "mnuforces", "F&orces", kMenuBar, kNoCode, F::None, ""},
        {MenuId::mnuajout, "mnuajout", "&Ajouter", MenuId::mnuforces, commands::AddForce, F::None, "ui/forces/ForceCommands.cpp"},
        {MenuId::mnumodif, "mnumodif", "&Modifier", MenuId::mnuforces, commands::ModifyForce, F::None, "ui/forces/ForceCommands.cpp"},
        {MenuId::mnudeplaceforce, "mnudeplaceforce", "Dé&placer", MenuId::mnuforces, commands::MoveForce, F::None, "ui/forces/ForceCommands.cpp"},
        {MenuId::mnusuppr, "mnusuppr", "&Supprimer", MenuId::mnuforces, commands::DeleteForce, F::None, "ui/forces/ForceCommands.cpp"},
        {MenuId::mnuaffichforce, "mnuaffichforce", "A&fficher", MenuId::mnuforces, commands::ShowForces, F::None, "ui/forces/ForceCommands.cpp"},
        {MenuId::mnudefinforce, "mnudefinforce", "&Définir", MenuId::mnuforces, kNoCode, Full, "ui/forces/ForceCommands.cpp"},
        {MenuId::mnufrottements, "mnufrottements", "&Frottements", MenuId::mnudefinforce, kNoCode, F::None, "ui/forces/FrictionCommands.cpp"},
        {MenuId::mnufrottfluide, "mnufrottfluide", "&Fluides", MenuId::mnufrottements, commands::DefineForce, F::None, "ui/forces/FrictionCommands.cpp"},
        {MenuId::mnufrottsolide, "mnufrottsolide", "&Solides", MenuId::mnufrottements, commands::DefineForce, F::None, "ui/forces/FrictionCommands.cpp"},
        {MenuId::mnutensionressort, "mnutensionressort", "&Tension d'un ressort", MenuId::mnudefinforce, commands::DefineForce, F::None, "ui/forces/FrictionCommands.cpp"},
        {MenuId::mnuforcecentrale, "mnuforcecentrale", "Force &centrale", MenuId::mnudefinforce, kNoCode, F::None, ""},
        {MenuId::mnunewton, "mnunewton", "&Newton", MenuId::mnuforcecentrale, commands::DefineForce, F::None, "ui/forces/CentralForceCommands.cpp"},
        {MenuId::mnucoulomb, "mnucoulomb", "&Coulomb", MenuId::mnuforcecentrale, commands::DefineForce, F::None, "ui/forces/CentralForceCommands.cpp"},
        {MenuId::mnusomme, "mnusomme", "S&omme", MenuId::mnuforces, kNoCode, Full, "ui/forces/BalanceCommands.cpp"},
        {MenuId::mnunonnulle, "mnunonnulle", "Non nulle", MenuId::mnusomme, commands::ForceSum, F::None, "ui/forces/BalanceCommands.cpp"},
        {MenuId::mnunulle, "mnunulle", "Nulle", MenuId::mnusomme, kNoCode, F::None, ""},
        {MenuId::mnu1F, "mnu1F", "1 force inconnue", MenuId::mnunulle, commands::ForceSum, F::None, "ui/forces/BalanceCommands.cpp"},
        {MenuId::mnu2F, "mnu2F", "2 forces inconnues", MenuId::mnunulle, commands::ForceSum, F::None, "ui/forces/BalanceCommands.cpp"},
        {MenuId::mnusep_pendule, "mnusep_pendule", "-", MenuId::mnuforces, kNoCode, Full, ""},
        {MenuId::mnupendule, "mnupendule", "&Pendule simple", MenuId::mnuforces, commands::Pendulum, Full, "ui/simulation/pendulum/PendulumCommands.cpp"},

        // Champ
        {MenuId::mnuchamp, "mnuchamp", "&Champ", kMenuBar, kNoCode, Full, ""},
        {MenuId::mnug, "mnug", "g", MenuId::mnuchamp, commands::FieldG, F::None, "ui/forces/FieldCommands.cpp"},
        {MenuId::mnugsinalpha, "mnugsinalpha", "g*sin(alpha)", MenuId::mnuchamp, commands::FieldGSinAlpha, F::None, "ui/forces/FieldCommands.cpp"},
        {MenuId::mnue, "mnue", "E", MenuId::mnuchamp, commands::FieldE, F::None, "ui/forces/FieldCommands.cpp"},
        {MenuId::mnub, "mnub", "B", MenuId::mnuchamp, commands::FieldB, F::None, "ui/forces/FieldCommands.cpp"},
        {MenuId::mnumodifchamp, "mnumodifchamp", "&Modifier", MenuId::mnuchamp, kNoCode, F::None, ""},
        {MenuId::mnumodifE, "mnumodifE", "E", MenuId::mnumodifchamp, commands::ModifyField, F::None, "ui/forces/FieldCommands.cpp"},
        {MenuId::mnumodifB, "mnumodifB", "B", MenuId::mnumodifchamp, commands::ModifyField, F::None, "ui/forces/FieldCommands.cpp"},
        {MenuId::mnuchampsuppr, "mnuchampsuppr", "&Supprimer", MenuId::mnuchamp, commands::DeleteField, F::None, "ui/forces/FieldCommands.cpp"},

        // Trajectoire
        {MenuId::mnutrajectoire, "mnutrajectoire", "&Trajectoire", kMenuBar, kNoCode, F::None, ""},
        {MenuId::mnutrace, "mnutracé", "&Tracé", MenuId::mnutrajectoire, commands::Trace, F::None, "ui/simulation/RunCommands.cpp"},
        {MenuId::munoptionstrace, "munoptionstracé", "&Options", MenuId::mnutrajectoire, commands::TraceOptions, F::None, "ui/simulation/RunCommands.cpp"},
        {MenuId::mnuarret, "mnuarret", "&Arrêt pour ...", MenuId::mnutrajectoire, kNoCode, Full, ""},
        {MenuId::mnuarretx, "mnuarretx", "&x", MenuId::mnuarret, commands::StopAt, F::None, "ui/simulation/RunCommands.cpp"},
        {MenuId::mnuarrety, "mnuarrety", "&y", MenuId::mnuarret, commands::StopAt, F::None, "ui/simulation/RunCommands.cpp"},
        {MenuId::mnureinit, "mnureinit", "&Réinitialiser", MenuId::mnutrajectoire, commands::ResetTrajectory, Off, "ui/simulation/RunCommands.cpp"},
        // Enabled while the store holds a measured trajectory.
        {MenuId::mnucompare, "mnucompare", "Comparer à la &mesure", MenuId::mnutrajectoire, commands::Trace, Off, "ui/simulation/CompareCommands.cpp"},

        // Fenêtres: téta(t) sets its own code (81, then 90).
        {MenuId::mnufenetres, "mnufenetres", "F&enêtres", kMenuBar, kNoCode, Off, ""},
        {MenuId::mnux, "mnux", "x(t)", MenuId::mnufenetres, commands::GraphX, Tick, "ui/analysis/graphs/GraphCommands.cpp"},
        {MenuId::mnuy, "mnuy", "y(t)", MenuId::mnufenetres, commands::GraphY, Tick, "ui/analysis/graphs/GraphCommands.cpp"},
        {MenuId::mnuvx, "mnuvx", "vx(t)", MenuId::mnufenetres, commands::GraphVx, Tick, "ui/analysis/graphs/GraphCommands.cpp"},
        {MenuId::mnuvy, "mnuvy", "vy(t)", MenuId::mnufenetres, commands::GraphVy, Tick, "ui/analysis/graphs/GraphCommands.cpp"},
        {MenuId::mnuteta, "mnutéta", "téta(t)", MenuId::mnufenetres, kNoCode, Tick | Off | Full, "ui/analysis/graphs/GraphCommands.cpp"},
        {MenuId::mnusupprfenetre, "mnusupprfenetre", "&Supprimer", MenuId::mnufenetres, commands::DeleteGraphs, F::None, "ui/analysis/graphs/GraphCommands.cpp"},

        // Outils: "Modifier Origine" sets 98 only when it is not refused.
        {MenuId::mnuoutils, "mnuoutils", "&Outils", kMenuBar, kNoCode, F::None, ""},
        {MenuId::mnuposi, "mnuposi", "&Position", MenuId::mnuoutils, commands::Position, Off, "ui/analysis/tools/ToolCommands.cpp"},
        {MenuId::mnudistance, "mnudistance", "&Distance", MenuId::mnuoutils, commands::Distance, Tick, "ui/analysis/tools/ToolCommands.cpp"},
        {MenuId::MnuAngle, "MnuAngle", "&Angle", MenuId::mnuoutils, commands::Angle, F::None, "ui/analysis/tools/ToolCommands.cpp"},
        {MenuId::mnuvite, "mnuvite", "&Vitesse", MenuId::mnuoutils, commands::VelocityTool, Tick, "ui/analysis/tools/ToolCommands.cpp"},
        {MenuId::mnuacceleration, "mnuaccélération", "Accé&lération", MenuId::mnuoutils, commands::AccelerationTool, Tick, "ui/analysis/tools/ToolCommands.cpp"},
        {MenuId::mnueffaceoutils, "mnueffaceoutils", "E&ffacer outils", MenuId::mnuoutils, kNoCode, F::None, "ui/analysis/tools/ToolCommands.cpp"},
        {MenuId::mnusep_energies, "mnusep_energies", "-", MenuId::mnuoutils, kNoCode, F::None, ""},
        {MenuId::mnuenergies, "mnuenergies", "&Energies", MenuId::mnuoutils, commands::Energies, Full, "ui/analysis/energies/EnergyCommands.cpp"},
        {MenuId::mnuenergiepoint, "mnuenergiepoint", "&Point par point", MenuId::mnuenergies, kNoCode, F::None, "ui/analysis/energies/EnergyCommands.cpp"},
        {MenuId::mnuenergiecourbe1, "mnuenergiecourbe1", "courbes à partir de la &Trajectoire", MenuId::mnuenergies, kNoCode, F::None, "ui/analysis/energies/EnergyCommands.cpp"},
        {MenuId::mnuenergiecourbe2, "mnuenergiecourbe2", "courbes sur l'axe des &X", MenuId::mnuenergies, kNoCode, F::None, "ui/analysis/energies/EnergyCommands.cpp"},
        {MenuId::mnuenergieenveloppe, "mnuenergieenveloppe", "&Enveloppes", MenuId::mnuenergies, kNoCode, F::None, "ui/analysis/energies/EnergyCommands.cpp"},
        {MenuId::mnufenetreenergie, "mnufenetreenergie", "&Fenêtre", MenuId::mnuenergies, kNoCode, F::None, "ui/analysis/graphs/EnergyWindowCommand.cpp"},
        {MenuId::mnudecalageEp, "mnudecalageEp", "&Modification Energie potentielle initiale", MenuId::mnuenergies, kNoCode, F::None, "ui/analysis/energies/EnergyCommands.cpp"},
        {MenuId::mnutableau, "mnutableau", "&Tableau", MenuId::mnuoutils, kNoCode, F::None, ""},
        {MenuId::mnuvaleurs, "mnuvaleurs", "&Afficher", MenuId::mnutableau, commands::Spreadsheet, Full, "ui/analysis/table/ValuesTableCommand.cpp"},
        {MenuId::mnuexporter, "mnuexporter", "&Exporter", MenuId::mnutableau, kNoCode, F::None, ""},
        {MenuId::mnuexcel, "mnuexcel", "&Excel", MenuId::mnuexporter, commands::Spreadsheet, F::None, "ui/export/ExportCommands.cpp"},
        {MenuId::mnuregressidos, "mnuregressidos", "Regressi pour Dos/&Généris", MenuId::mnuexporter, commands::Spreadsheet, F::None, "ui/export/ExportCommands.cpp"},
        {MenuId::mnuregressiwin, "mnuregressiwin", "&Regressi pour Windows", MenuId::mnuexporter, commands::Spreadsheet, F::None, "ui/export/ExportCommands.cpp"},
        {MenuId::mnusynchronie, "mnusynchronie", "&Synchronie", MenuId::mnuexporter, commands::Spreadsheet, F::None, "ui/export/ExportCommands.cpp"},
        {MenuId::mnusep_pressepapier, "mnusep_pressepapier", "-", MenuId::mnuexporter, kNoCode, F::None, ""},
        {MenuId::mnupressepapier, "mnupressepapier", "&Autre tableur / presse-papier", MenuId::mnuexporter, commands::Spreadsheet, F::None, "ui/export/ExportCommands.cpp"},
        {MenuId::mnusep_zoom, "mnusep_zoom", "-", MenuId::mnuoutils, kNoCode, F::None, ""},
        {MenuId::mnuzoom, "mnuzoom", "&Zoom", MenuId::mnuoutils, commands::Zoom, F::None, "ui/frame/FrameCommands.cpp"},
        {MenuId::mnutailllenormale, "mnutailllenormale", "&Taille normale", MenuId::mnuoutils, commands::NormalSize, Off, "ui/frame/FrameCommands.cpp"},
        {MenuId::mnu_nouvelle_origine, "mnu_nouvelle_origine", "&Modifier Origine", MenuId::mnuoutils, kNoCode, F::None, "ui/frame/FrameCommands.cpp"},

        // Vidéo: a command of its own, without sub-items.
        {MenuId::mnuvideo, "mnuvidéo", "&Vidéo", kMenuBar, commands::Video1, F::None,
         "ui/video/VideoCommands.cpp"},

        // ?
        {MenuId::mnuinterrogation, "mnuinterrogation", "&?", kMenuBar, kNoCode, F::None, ""},
        {MenuId::mnualgorithmes, "mnualgorithmes", "&Modèle, algorithme et simulation", MenuId::mnuinterrogation, kNoCode, F::None, "ui/help/HelpCommands.cpp"},
        {MenuId::mnusommaire, "mnusommaire", "&Documentation", MenuId::mnuinterrogation, kNoCode, F::None, "ui/help/HelpCommands.cpp"},
        {MenuId::mnuaide, "mnuaide", "&Aide contextuelle", MenuId::mnuinterrogation, kNoCode, F::None, "ui/shell/ShellCommands.cpp"},
    };
    // clang-format on
    return table;
}

// Plain indexing with no bounds or identity check. The entry at position i must be the one whose
// MenuId value is i. If an entry is inserted out of enum order, or the table has fewer entries
// than MenuId values, this silently returns the wrong entry or reads past the end. For example, if
// mnufich is the first enumerator (value 0), this returns table[0], which is the Fichier entry
// only while it stays first in the list above.
const MenuEntry& menuEntry(MenuId id) { return menuTable()[static_cast<std::size_t>(id)]; }

// Returns true when at least one entry names id as its parent. The whole table is scanned on each
// call, which is cheap at this size. For example, mnuversion gives true (mnusimplifie and
// mnucomplete point to it), while mnuvideo and mnuquitte give false. Passing kMenuBar gives true,
// because every top-level menu names it as parent. The MainWindow comments say this decides
// whether an item has a QMenu, which in turn decides whether a bound handler runs when the menu
// opens or when the item is triggered.
bool hasSubmenu(MenuId id)
{
    // Binds a reference to the static table rather than copying the vector on every query.
    const auto& table = menuTable();
    // std::any_of stops at the first child it finds, so an item's first child found in the scan
    // ends the search; a leaf item costs a scan of every entry.
    return std::any_of(table.begin(), table.end(),
                       [id](const MenuEntry& e) { return e.parent == id; });
}

}  // namespace vortilo
