/*
 * Builds the command table once from a static list of values and help titles. Each row gets its
 * family name from the tens digit of its value. commandInfo finds a row by binary search, which
 * relies on the list being in increasing value order. A value that is not listed, such as 30 or
 * 99, gives nullopt.
 */
#include "shell/CommandCode.h"

#include <algorithm>

namespace vortilo {

namespace {

std::vector<CommandInfo> buildTable()
{
    struct Row {
        int value;
        const char* title;
    };
    // Help titles as the help window lists them.
    static constexpr Row rows[] = {
        {10, "Nouveau"},
        {11, "Ouvrir"},
        {12, "Enregistrer"},
        {13, "Imprimer"},
        {14, "Tableur"},
        {15, "Version"},
        {16, "Quitter"},
        {20, "Echelle"},
        {21, "Ligne"},
        {22, "Rectangle"},
        {23, "Cercle"},
        {24, "Courbe"},
        {25, "Texte"},
        {26, "Couleur"},
        {27, "Arrière-plan"},
        {28, "Police"},
        {29, "Gomme"},
        {31, "Supprimer (contrôle)"},
        {32, "Redessiner"},
        {40, "Origine"},
        {41, "Tracé axes"},
        {42, "Changement d'axes"},
        {43, "Vitesse (initiale)"},
        {44, "Paramètres"},
        {50, "Ajouter"},
        {51, "Modifier (force)"},
        {52, "Déplacer"},
        {53, "Supprimer (force)"},
        {54, "Afficher"},
        {55, "Définir (1/2)"},
        {56, "Définir (2/2)"},
        {57, "Somme"},
        {58, "Pendule simple"},
        {60, "g"},
        {61, "g*sin(alpha)"},
        {62, "E"},
        {63, "B"},
        {64, "Modifier (champ)"},
        {65, "Supprimer (champ)"},
        {70, "Tracé (trajectoire)"},
        {71, "Options"},
        {72, "Arrêt pour..."},
        {73, "Réinitialiser"},
        {80, "x(t)"},
        {81, "y(t)"},
        {82, "vx(t)"},
        {83, "vy(t)"},
        {84, "Supprimer (fenêtre)"},
        {90, "Position"},
        {91, "Distance"},
        {92, "Angle"},
        {93, "Vitesse (affichage)"},
        {94, "Accélération"},
        {95, "Energies"},
        {96, "Zoom"},
        {97, "Taille normale"},
        {98, "Modifier origine"},
        {100, "Traitement vidéo (1/3)"},
        {101, "Traitement vidéo (2/3)"},
        {102, "Traitement vidéo (3/3)"},
        {105, "Traitement d'images (1/2)"},
        {106, "Traitement d'images (2/2)"},
    };
    std::vector<CommandInfo> table;
    table.reserve(std::size(rows));
    for (const Row& row : rows)
        table.push_back(
            {row.value, QString::fromUtf8(row.title), familyName(commandFamily(row.value))});
    return table;
}

}  // namespace

const std::vector<CommandInfo>& commandTable()
{
    // The table is built on the first call; a function-local static is initialised once even with
    // concurrent callers, and every later call returns the same vector.
    static const std::vector<CommandInfo> table = buildTable();
    return table;
}

std::optional<CommandInfo> commandInfo(int value)
{
    const auto& table = commandTable();
    // lower_bound finds the first row whose value is not below the one asked for. For 35 that is
    // the row for 40, which does not match, so the result is nullopt.
    auto it = std::lower_bound(table.begin(), table.end(), value,
                               [](const CommandInfo& info, int v) { return info.value < v; });
    if (it == table.end() || it->value != value) return std::nullopt;
    return *it;
}

// This is integer division: 23 gives 2 and 106 gives 10. A negative value rounds toward zero, so
// -5 gives 0.
int commandFamily(int value) { return value / 10; }

QString familyName(int family)
{
    // Families 2 and 3 are both the Dessin menu.
    static const char* const names[] = {
        "",      "Fichier",     "Dessin",   "Dessin", "Initialiser", "Forces",
        "Champ", "Trajectoire", "Fenêtres", "Outils", "Traitements"};
    // Index 0 is an empty placeholder. Family 0 and anything outside 1..10 return an empty string
    // before the array is indexed.
    if (family < 1 || family > 10) return {};
    return QString::fromUtf8(names[family]);
}

}  // namespace vortilo
