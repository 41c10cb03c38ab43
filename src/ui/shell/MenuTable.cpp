#include "ui/shell/MenuTable.h"

namespace vortilo {

namespace {
using F = MenuEntry;
constexpr unsigned Off = F::Disabled;
constexpr unsigned Tick = F::Checkable;
constexpr unsigned Full = F::FullVersionOnly;
}  // namespace

const std::vector<MenuEntry>& menuTable()
{
    static const std::vector<MenuEntry> table = {
        // Fichier
        {"mnufich", "&Fichier", "", 0, F::None},
        {"mnunouveau", "&Nouveau", "mnufich", 10, F::None},
        {"mnucharge", "&Ouvrir", "mnufich", 11, F::None},
        {"mnusauve", "&Enregistrer", "mnufich", 12, F::None},
        {"mnuimprime", "&Imprimer", "mnufich", 13, F::None},
        {"mnucopieecran", "&Copie d'écran", "mnufich", 13, F::None},
        {"mnusep_tableur", "-", "mnufich", 0, Full},
        {"mnutableur", "&Tableur", "mnufich", 14, Full},
        {"mnuversion", "&Version", "mnufich", 0, F::None},
        {"mnusimplifié", "&Simplifiée", "mnuversion", 15, Tick},
        {"mnucomplete", "&Complète", "mnuversion", 15, F::Checked},
        {"mnuapropos", "&A propos de ...", "mnufich", 0, F::None},
        {"mnusep_quitter", "-", "mnufich", 0, F::None},
        {"mnuquitte", "&Quitter", "mnufich", 16, F::None},

        // Dessin: Echelle, Couleur, Arrière-plan and Redessiner set their code themselves.
        {"mnudessin", "&Dessin", "", 0, F::None},
        {"mnucadre", "&Echelle", "mnudessin", 0, F::None},
        {"mnulignes", "&Ligne", "mnudessin", 21, F::None},
        {"mnurec", "&Rectangle", "mnudessin", 22, F::None},
        {"mnucercle", "&Cercle", "mnudessin", 0, F::None},
        {"mnucerclecomplet", "&Cercle", "mnucercle", 23, F::None},
        {"mnuarc", "&Arc", "mnucercle", 23, Full},
        {"mnuarcconnecté", "Arc&Connecté", "mnucercle", 23, Full},
        {"mnucourbes", "C&ourbe", "mnudessin", 24, F::None},
        {"mnutexte", "&Texte", "mnudessin", 0, F::None},
        {"mnuecrire", "&Ecrire", "mnutexte", 25, F::None},
        {"mnudéplacer", "&Déplacer", "mnutexte", 25, F::None},
        {"mnucouleur", "Co&uleur", "mnudessin", 0, F::None},
        {"mnufond", "A&rrière-plan", "mnudessin", 0, F::None},
        {"mnupolice", "&Police", "mnudessin", 28, F::None},
        {"mnugomme", "&Gomme", "mnudessin", 29, F::None},
        {"mnusupprime", "&Supprimer", "mnudessin", 31, F::None},
        {"mnuredessine", "Re&dessiner", "mnudessin", 0, F::None},

        // Initialiser
        {"mnuinitialiser", "&Initialiser", "", 0, F::None},
        {"mnupos", "&Origine", "mnuinitialiser", 40, F::None},
        {"mnuaxes", "&Tracé des axes", "mnuinitialiser", 41, Off},
        {"mnuchangeaxes", "&Changement d'axes", "mnuinitialiser", 42, Off | Full},
        {"mnuvitesse", "&Vitesse", "mnuinitialiser", 0, Off},
        {"mnuvitdefin", "&Définir", "mnuvitesse", 43, F::None},
        {"mnuvitmodif", "&Modifier", "mnuvitesse", 0, F::None},
        {"mnuparam", "&Paramètres", "mnuinitialiser", 44, F::None},

        // Forces
        {"mnuforces", "F&orces", "", 0, F::None},
        {"mnuajout", "&Ajouter", "mnuforces", 50, F::None},
        {"mnumodif", "&Modifier", "mnuforces", 51, F::None},
        {"mnudeplaceforce", "Dé&placer", "mnuforces", 52, F::None},
        {"mnusuppr", "&Supprimer", "mnuforces", 53, F::None},
        {"mnuaffichforce", "A&fficher", "mnuforces", 54, F::None},
        {"mnudefinforce", "&Définir", "mnuforces", 0, Full},
        {"mnufrottements", "&Frottements", "mnudefinforce", 0, F::None},
        {"mnufrottfluide", "&Fluides", "mnufrottements", 55, F::None},
        {"mnufrottsolide", "&Solides", "mnufrottements", 55, F::None},
        {"mnutensionressort", "&Tension d'un ressort", "mnudefinforce", 55, F::None},
        {"mnuforcecentrale", "Force &centrale", "mnudefinforce", 0, F::None},
        {"mnunewton", "&Newton", "mnuforcecentrale", 55, F::None},
        {"mnucoulomb", "&Coulomb", "mnuforcecentrale", 55, F::None},
        {"mnusomme", "S&omme", "mnuforces", 0, Full},
        {"mnunonnulle", "Non nulle", "mnusomme", 57, F::None},
        {"mnunulle", "Nulle", "mnusomme", 0, F::None},
        {"mnu1F", "1 force inconnue", "mnunulle", 57, F::None},
        {"mnu2F", "2 forces inconnues", "mnunulle", 57, F::None},
        {"mnusep_pendule", "-", "mnuforces", 0, Full},
        {"mnupendule", "&Pendule simple", "mnuforces", 58, Full},

        // Champ
        {"mnuchamp", "&Champ", "", 0, Full},
        {"mnug", "g", "mnuchamp", 60, F::None},
        {"mnugsinalpha", "g*sin(alpha)", "mnuchamp", 61, F::None},
        {"mnue", "E", "mnuchamp", 62, F::None},
        {"mnub", "B", "mnuchamp", 63, F::None},
        {"mnumodifchamp", "&Modifier", "mnuchamp", 0, F::None},
        {"mnumodifE", "E", "mnumodifchamp", 64, F::None},
        {"mnumodifB", "B", "mnumodifchamp", 64, F::None},
        {"mnuchampsuppr", "&Supprimer", "mnuchamp", 65, F::None},

        // Trajectoire
        {"mnutrajectoire", "&Trajectoire", "", 0, F::None},
        {"mnutracé", "&Tracé", "mnutrajectoire", 70, F::None},
        {"munoptionstracé", "&Options", "mnutrajectoire", 71, F::None},
        {"mnuarret", "&Arrêt pour ...", "mnutrajectoire", 0, Full},
        {"mnuarretx", "&x", "mnuarret", 72, F::None},
        {"mnuarrety", "&y", "mnuarret", 72, F::None},
        {"mnureinit", "&Réinitialiser", "mnutrajectoire", 73, Off},

        // Fenêtres: téta(t) sets its own code (81, then 90).
        {"mnufenetres", "F&enêtres", "", 0, Off},
        {"mnux", "x(t)", "mnufenetres", 80, Tick},
        {"mnuy", "y(t)", "mnufenetres", 81, Tick},
        {"mnuvx", "vx(t)", "mnufenetres", 82, Tick},
        {"mnuvy", "vy(t)", "mnufenetres", 83, Tick},
        {"mnutéta", "téta(t)", "mnufenetres", 0, Tick | Off | Full},
        {"mnusupprfenetre", "&Supprimer", "mnufenetres", 84, F::None},

        // Outils: "Modifier Origine" sets 98 only when it is not refused.
        {"mnuoutils", "&Outils", "", 0, F::None},
        {"mnuposi", "&Position", "mnuoutils", 90, Off},
        {"mnudistance", "&Distance", "mnuoutils", 91, Tick},
        {"MnuAngle", "&Angle", "mnuoutils", 92, F::None},
        {"mnuvite", "&Vitesse", "mnuoutils", 93, Tick},
        {"mnuaccélération", "Accé&lération", "mnuoutils", 94, Tick},
        {"mnueffaceoutils", "E&ffacer outils", "mnuoutils", 0, F::None},
        {"mnusep_energies", "-", "mnuoutils", 0, F::None},
        {"mnuenergies", "&Energies", "mnuoutils", 95, Full},
        {"mnuenergiepoint", "&Point par point", "mnuenergies", 0, F::None},
        {"mnuenergiecourbe1", "courbes à partir de la &Trajectoire", "mnuenergies", 0, F::None},
        {"mnuenergiecourbe2", "courbes sur l'axe des &X", "mnuenergies", 0, F::None},
        {"mnuenergieenveloppe", "&Enveloppes", "mnuenergies", 0, F::None},
        {"mnufenetreenergie", "&Fenêtre", "mnuenergies", 0, F::None},
        {"mnudecalageEp", "&Modification Energie potentielle initiale", "mnuenergies", 0, F::None},
        {"mnutableau", "&Tableau", "mnuoutils", 0, F::None},
        {"mnuvaleurs", "&Afficher", "mnutableau", 14, Full},
        {"mnuexporter", "&Exporter", "mnutableau", 0, F::None},
        {"mnuexcel", "&Excel", "mnuexporter", 14, F::None},
        {"mnuregressidos", "Regressi pour Dos/&Généris", "mnuexporter", 14, F::None},
        {"mnuregressiwin", "&Regressi pour Windows", "mnuexporter", 14, F::None},
        {"mnusynchronie", "&Synchronie", "mnuexporter", 14, F::None},
        {"mnusep_pressepapier", "-", "mnuexporter", 0, F::None},
        {"mnupressepapier", "&Autre tableur / presse-papier", "mnuexporter", 14, F::None},
        {"mnusep_zoom", "-", "mnuoutils", 0, F::None},
        {"mnuzoom", "&Zoom", "mnuoutils", 96, F::None},
        {"mnutailllenormale", "&Taille normale", "mnuoutils", 97, Off},
        {"mnu_nouvelle_origine", "&Modifier Origine", "mnuoutils", 0, F::None},

        // Vidéo: a command of its own, without sub-items.
        {"mnuvidéo", "&Vidéo", "", 100, F::None},

        // ?
        {"mnuinterrogation", "&?", "", 0, F::None},
        {"mnualgorithmes", "&Modèle, algorithme et simulation", "mnuinterrogation", 0, F::None},
        {"mnusommaire", "&Documentation", "mnuinterrogation", 0, F::None},
        {"mnuaide", "&Aide contextuelle", "mnuinterrogation", 0, F::None},
    };
    return table;
}

}  // namespace vortilo
