/*
 * Stores the help texts as static UTF-8 rows and builds from them, once, a table of HelpEntry
 * values in list order: the main-window rows, then the tracking row, then the video and image
 * rows. Every lookup reads that one table. helpEntriesFor leaves out acquisition codes unless the
 * asking command is one. helpEntry finds a row by code, helpCodeFor falls back to
 * kFallbackHelpCode for codes without text, and seeAlsoCodes gathers the other listed codes of the
 * same command family. The references and pointers handed out point into the static table.
 */
#include "help/HelpTable.h"

#include "shell/CommandCode.h"
#include <algorithm>
#include <iterator>

namespace vortilo {

namespace {

// A row is kept as plain C strings so that the large text tables can be constant data. entryOf
// turns each row into a HelpEntry.
struct Row {
    // The code is the command code the row documents. helpEntry returns the first row with a code,
    // so a repeated code would hide every later row with it.
    int code;
    // The name is the label shown in the help list; its position in the arrays, not the name, sets
    // the list order.
    const char* name;
    // Each "\n" separates two lines of the text as stored. Both strings are decoded as UTF-8 when
    // the table is built.
    const char* text;  // lines separated by "\n"
};

// clang-format off

// The entries of the main window, in list order (alphabetical, as teachers
// have always found them).
const Row kMainRows[] = {
    {94, "Accélération",
     "Permet de représenter le vecteur accélération du mobile en un point de la trajectoire.\n"
     "Choisir Outils > Accélération, ou l'icône « Outil accélération », qui reste enfoncée tant que l'outil est actif.\n"
     "Click gauche près d'un point de la trajectoire : le vecteur accélération de ce point est tracé et ses coordonnées s'affichent en haut de la fenêtre.\n"
     "Répéter en d'autres points pour comparer les vecteurs.\n"
     "Outils > Effacer outils retire les vecteurs tracés."},
    {54, "Afficher",
     "Permet d'afficher dans un tableau toutes les forces définies, avec leur valeur, leur direction et leurs coordonnées.\n"
     "Le tableau comprend aussi les forces de frottement, la tension du ressort, les forces centrales et les résultats de Forces > Somme.\n"
     "Click droit sur le tableau pour l'effacer ; touche Maj enfoncée, on peut le déplacer à la souris."},
    {50, "Ajouter",
     "Permet d'appliquer au mobile une force constante, représentée par un vecteur.\n"
     "Indiquer d'abord le nom de la force (F1, P, T...).\n"
     "Click gauche pour positionner l'origine du vecteur force, puis étirer le vecteur avec la souris sans relâcher le bouton : la valeur de la force et son angle s'affichent en haut de la fenêtre.\n"
     "L'échelle des forces se lit et se modifie dans la case d'échelle, en haut à droite, avant de tracer le vecteur.\n"
     "Dix forces au plus peuvent être définies ; elles s'ajoutent pendant tout le tracé de la trajectoire."},
    {92, "Angle",
     "Permet de mesurer la direction d'un segment par rapport à l'axe Ox.\n"
     "Click gauche pour sélectionner le 1er point, puis tirer sans relâcher jusqu'au 2ème point : l'angle s'affiche en degrés pendant le déplacement.\n"
     "Outils > Effacer outils retire les tracés de mesure."},
    {72, "Arrêt pour...",
     "Permet d'arrêter automatiquement le tracé lorsque le mobile atteint une abscisse x ou une ordonnée y choisie.\n"
     "Choisir x ou y, puis indiquer la valeur limite en mètres, mesurée à partir de l'origine.\n"
     "Une valeur positive arrête le tracé quand la coordonnée dépasse la limite ; une valeur nulle ou négative, quand elle passe en dessous.\n"
     "Le tracé se met alors en pause : « Relancer » pour continuer, « Fin » pour terminer.\n"
     "Définir la limite juste avant le tracé : tout nouveau dessin ramène les limites aux bords de la zone de travail."},
    {27, "Arrière-plan",
     "Permet de changer la couleur du fond de la zone de travail.\n"
     "Choisir la couleur dans la boîte de dialogue : toute la scène est redessinée sur le nouveau fond."},
    {63, "B",
     "Permet de placer le mobile dans un champ magnétique uniforme B, perpendiculaire au plan de la figure.\n"
     "Un petit cadre permet de régler B : +/- pour augmenter ou diminuer B ; *10 ou /10 pour multiplier ou diviser le pas par 10 ; < ou > pour changer le sens de B.\n"
     "Le champ est représenté par un cercle marqué d'un point (B sort du plan) ou d'une croix (B entre dans le plan).\n"
     "Le mobile doit porter une charge q (Initialiser > Paramètres) et avoir une vitesse initiale."},
    {23, "Cercle",
     "Permet de dessiner un cercle ou un arc de cercle.\n"
     "Cercle : click gauche pour sélectionner le centre du cercle, puis étirer le cercle avec la souris ; le centre et le rayon s'affichent en mètres.\n"
     "Arc : indiquer l'angle du premier sommet puis celui du deuxième sommet (entre 0 et 360°), puis tracer comme un cercle ; l'arc est parcouru dans le sens inverse des aiguilles d'une montre.\n"
     "Arc connecté : comme Arc, les deux rayons extrêmes étant tracés aussi."},
    {42, "Changement d'axes",
     "Permet de tracer un second repère Ox'y', tourné d'un angle choisi par rapport au repère Oxy.\n"
     "Indiquer l'angle Ox-Ox' en degrés, entre -180° et +180°.\n"
     "Les coordonnées des vecteurs vitesse et force sont ensuite données aussi dans le nouveau repère.\n"
     "La commande est disponible une fois les axes tracés."},
    {26, "Couleur",
     "Permet de choisir la couleur du prochain objet dessiné.\n"
     "Choisir la couleur dans la boîte de dialogue ; elle s'applique au prochain segment, rectangle, cercle, courbe ou texte, ainsi qu'au prochain cadre, axe ou vecteur tracé.\n"
     "Les objets déjà dessinés gardent leur couleur."},
    {24, "Courbe",
     "Permet de dessiner une courbe à main levée.\n"
     "Click gauche pour dessiner point par point la courbe avec la souris : garder le bouton enfoncé en déplaçant le pointeur.\n"
     "La courbe n'est pas conservée : elle disparaît au prochain redessin complet et n'est pas enregistrée avec la scène."},
    {55, "Définir (1/2)",
     "Permet de définir une force dont la valeur dépend du mouvement : frottements ou tension d'un ressort.\n"
     "Frottements fluides : force opposée à la vitesse et proportionnelle à sa valeur (f = -k.v).\n"
     "Frottements solides : force de valeur constante, opposée à la vitesse.\n"
     "Tension d'un ressort : force qui rappelle le mobile vers un point d'équilibre, proportionnelle à l'allongement du ressort.\n"
     "Indiquer le nom de la force puis ses constantes.\n"
     "La force est représentée à l'origine, là où part le mobile : définir la vitesse initiale avant les frottements.\n"
     "Voir aussi Définir (2/2) pour les forces centrales."},
    {56, "Définir (2/2)",
     "Permet de définir une force centrale : attraction d'un astre (Newton) ou force électrique d'une charge fixe (Coulomb).\n"
     "Newton : indiquer le rayon et la masse de l'astre, puis la position de son centre.\n"
     "Coulomb : indiquer la charge centrale, puis la position du centre ; la charge q du mobile se règle dans Initialiser > Paramètres.\n"
     "Le centre est marqué sur la zone de travail, et la force au départ du mouvement est ajoutée à la liste des forces (Fg ou Fe).\n"
     "Le tracé s'arrête lorsque le mobile atteint la surface de l'astre."},
    {52, "Déplacer",
     "Permet de déplacer le point d'application d'une force déjà définie.\n"
     "Indiquer le nom de la force à déplacer, puis click gauche à la nouvelle position du point d'application.\n"
     "La valeur et la direction de la force ne changent pas."},
    {91, "Distance",
     "Permet de mesurer la distance entre deux points de la zone de travail.\n"
     "Choisir Outils > Distance ou l'icône « Règle », qui reste enfoncée tant que l'outil est actif.\n"
     "Click gauche pour sélectionner le 1er point, puis tirer sans relâcher jusqu'au 2ème point : la distance s'affiche en mètres pendant le déplacement.\n"
     "Outils > Effacer outils retire les tracés de mesure."},
    {62, "E",
     "Permet de placer le mobile dans un champ électrique uniforme E.\n"
     "Click gauche pour positionner l'origine du vecteur champ, puis l'étirer avec la souris : sa valeur en V/m et sa direction s'affichent.\n"
     "L'échelle du champ se lit et se modifie dans la case d'échelle, en haut à droite.\n"
     "Le mobile doit porter une charge q (Initialiser > Paramètres)."},
    {20, "Echelle",
     "Permet de choisir l'échelle des longueurs de la zone de travail.\n"
     "Si une scène est déjà construite, le logiciel demande s'il faut la réinitialiser.\n"
     "Indiquer ensuite dans la case d'échelle, en haut à droite, le nombre de mètres représentés par 1 cm, puis valider par Entrée.\n"
     "La longueur L et la hauteur h de la zone de travail s'affichent alors en mètres.\n"
     "Choisir l'échelle avant de placer l'origine et de tracer les vecteurs."},
    {95, "Energies",
     "Permet de représenter les énergies cinétique, potentielle et mécanique du mobile le long de la trajectoire.\n"
     "Point par point : click gauche sur un point de la trajectoire ; Ctrl ou Ctrl-Alt puis click gauche pour plusieurs points.\n"
     "Courbes à partir de la trajectoire, ou sur l'axe des X : barres tracées en chaque point.\n"
     "Enveloppes : petits traits aux niveaux d'énergie.\n"
     "Fenêtre : diagramme des énergies en fonction du numéro du point, dans une fenêtre séparée.\n"
     "Modification Energie potentielle initiale : ajoute une même constante à toutes les énergies potentielles (choix de la référence).\n"
     "L'énergie potentielle n'est définie que pour les champs et forces qui en dérivent."},
    {12, "Enregistrer",
     "Permet d'enregistrer la scène dans un fichier.\n"
     "Un fichier .dat contient la scène : échelles, origine, vitesse initiale, forces, champs, dessins et paramètres.\n"
     "Un fichier .tra contient en plus la trajectoire calculée.\n"
     "Choisir le dossier et le nom du fichier dans la boîte de dialogue ; le nom apparaît dans la barre d'état."},
    {60, "g",
     "Permet de placer le mobile dans le champ de pesanteur uniforme g, vertical et dirigé vers le bas.\n"
     "La valeur de g se modifie dans Initialiser > Paramètres (onglet g).\n"
     "Le champ est représenté par une flèche verticale."},
    {61, "g*sin(alpha)",
     "Permet d'étudier le mouvement sur un plan incliné sans frottements : le champ g est remplacé par sa composante g.sin(alpha) le long du plan.\n"
     "Indiquer la valeur de l'angle alpha du plan incliné, en degrés.\n"
     "Le champ est représenté par une flèche verticale."},
    {29, "Gomme",
     "Permet d'effacer une partie du dessin.\n"
     "Click gauche puis déplacer le pointeur sur la zone à effacer.\n"
     "La gomme n'agit que sur l'image : les objets enregistrés réapparaissent au prochain redessin ; pour supprimer un objet, utiliser Dessin > Supprimer."},
    {13, "Imprimer",
     "Permet d'imprimer la scène de la zone de travail.\n"
     "Le cadre « Paramètres de l'impression » propose : couleur ou noir et blanc, portrait ou paysage, le nombre de copies (1 à 9), un titre et un commentaire.\n"
     "OK lance l'impression, Annuler l'abandonne.\n"
     "Copie d'écran : le logiciel attend que l'écran soit copié dans le presse-papier (touche Impr. écran) ; Echap pour terminer."},
    {21, "Ligne",
     "Permet de dessiner un segment.\n"
     "Click gauche pour sélectionner une extrémité du segment puis l'étirer à la souris : sa longueur et son angle s'affichent pendant le tracé.\n"
     "Le segment est enregistré avec la scène."},
    {64, "Modifier (champ)",
     "Permet de modifier le champ électrique E ou le champ magnétique B déjà définis.\n"
     "Choisir E ou B : un cadre affiche les coordonnées du champ, qu'il suffit de corriger puis de valider.\n"
     "Le champ est ensuite redessiné avec ses nouvelles valeurs."},
    {51, "Modifier (force)",
     "Permet de modifier la valeur ou la direction d'une force déjà définie.\n"
     "Indiquer le nom de la force à modifier : un cadre affiche ses coordonnées (ou sa valeur et son angle), qu'il suffit de corriger puis de valider.\n"
     "La force est ensuite redessinée avec ses nouvelles valeurs."},
    {98, "Modifier origine",
     "Permet de modifier la position de l'origine du repère, sans affecter la position initiale du projectile.\n"
     "Click gauche pour indiquer la position de l'origine : les positions affichées sont ensuite mesurées à partir de ce point.\n"
     "La commande n'est pas disponible avec une force centrale ou un ressort."},
    {10, "Nouveau",
     "Permet de réinitialiser pour étudier un nouveau mouvement. \n"
     "La scène est effacée : origine, vitesse initiale, forces, champs, dessins et trajectoire.\n"
     "Le cadre « Paramètres dt,m,N,ech » propose des valeurs adaptées à quelques situations : Projectile, Electron, Satellite, ou les valeurs par défaut ; « Inchangés » garde les valeurs actuelles.\n"
     "Valider par OK, puis placer l'origine (Initialiser > Origine)."},
    {71, "Options",
     "Permet de choisir la représentation des points de la trajectoire et le rythme du tracé.\n"
     "Huit modes de tracé sont proposés : croix rapprochées, points rapprochés, continu, carrés rapprochés, croix espacées, carrés espacés, grandes croix, pavés espacés.\n"
     "Pour les motifs espacés, sur 10 points calculés, 1 seul est représenté à l'écran.\n"
     "Temporisation : cocher la case puis régler le curseur pour ralentir le tracé (de 1 à 1000 ms entre deux points)."},
    {40, "Origine",
     "Permet de placer l'origine du repère, qui est aussi la position initiale du mobile.\n"
     "Click gauche pour positionner l'origine sur la zone de travail.\n"
     "Une fois l'origine placée, on peut tracer les axes et définir la vitesse initiale."},
    {11, "Ouvrir",
     "Permet d'ouvrir une scène enregistrée, une vidéo ou une image.\n"
     "Un fichier .dat ou .tra redonne la scène enregistrée (avec sa trajectoire pour un fichier .tra).\n"
     "Une vidéo (.avi, .mpg...) ouvre la fenêtre de traitement vidéo ; une image d'une suite numérotée ouvre la fenêtre de traitement d'images."},
    {44, "Paramètres",
     "Permet de modifier les paramètres utilisés par le logiciel pour les calculs. Cinq paramètres sont proposés :\n"
     "dt : l'intervalle de temps entre deux points calculés, en s ;\n"
     "m : la masse du mobile, en kg ;\n"
     "q : la charge du mobile, en C ;\n"
     "g : l'intensité de la pesanteur, en N/kg ;\n"
     "N : le nombre maximal de points calculés.\n"
     "Taper la valeur dans l'onglet choisi puis valider par OK ou Entrée ; la barre d'espace passe à l'onglet suivant.\n"
     "Les valeurs restent affichées dans le cadre « Valeurs »."},
    {58, "Pendule simple",
     "Permet d'étudier les différents paramètres qui régissent le mouvement du pendule simple.\n"
     "Il faut d'abord indiquer la longueur du fil (entre 0,2 et 1,2 m), puis l'angle entre le fil et la verticale (entre 2 et 40 °).\n"
     "Le logiciel place lui-même l'origine, l'échelle, le support, le fil et l'angle.\n"
     "Trajectoire > Tracé lance le mouvement ; Fenêtres > téta(t) montre ensuite l'angle en fonction du temps."},
    {28, "Police",
     "Permet de choisir la police, la taille, le style et la couleur des textes.\n"
     "Le choix s'applique aux textes écrits ensuite."},
    {90, "Position",
     "Permet de lire les coordonnées d'un point de la zone de travail.\n"
     "Les coordonnées x et y du pointeur, mesurées à partir de l'origine, s'affichent en mètres pendant qu'on le déplace.\n"
     "Click gauche pour quitter l'option pointeur."},
    {16, "Quitter",
     "Permet de quitter le logiciel.\n"
     "Les chemins des programmes, le navigateur, la documentation et les couleurs sont conservés pour la prochaine utilisation.\n"
     "Penser à enregistrer la scène avant de quitter."},
    {22, "Rectangle",
     "Permet de dessiner un rectangle.\n"
     "Click gauche pour sélectionner le coin gauche du rectangle puis l'étirer à la souris : sa longueur et sa hauteur s'affichent pendant le tracé."},
    {32, "Redessiner",
     "Permet de redessiner toute la scène à partir des objets enregistrés.\n"
     "Les coups de gomme et les courbes à main levée disparaissent."},
    {73, "Réinitialiser",
     "Permet d'effacer la trajectoire calculée sans modifier la scène.\n"
     "L'origine, la vitesse initiale, les forces, les champs et les dessins sont conservés : on peut les modifier puis relancer le tracé."},
    {57, "Somme",
     "Permet de construire la somme vectorielle des forces définies.\n"
     "Non nulle : trace la somme S des forces.\n"
     "Nulle > 1 force inconnue : trace la force X qui équilibre les autres (X = -S).\n"
     "Nulle > 2 forces inconnues : indiquer les directions (angles avec Ox) des deux forces inconnues ; le logiciel trace les deux forces qui équilibrent les autres.\n"
     "Les résultats s'ajoutent au tableau de Forces > Afficher."},
    {65, "Supprimer (champ)",
     "Permet de supprimer tous les champs définis (g, g*sin(alpha), E et B).\n"
     "Les forces définies sont conservées."},
    {31, "Supprimer (contrôle)",
     "Permet de supprimer un objet dessiné : segment, rectangle, cercle, arc ou texte.\n"
     "Les objets clignotent l'un après l'autre : Entrée ou click gauche pour effacer celui qui clignote ; Tab ou click droit pour passer au suivant ; Echap pour annuler."},
    {84, "Supprimer (fenêtre)",
     "Permet de fermer toutes les fenêtres de graphiques ouvertes.\n"
     "Les graphiques peuvent être rouverts depuis le menu Fenêtres."},
    {53, "Supprimer (force)",
     "Permet de supprimer une force définie.\n"
     "Indiquer le nom de la force à supprimer ; la scène est redessinée sans elle."},
    {14, "Tableur",
     "Permet de transmettre les valeurs de la trajectoire à un logiciel d'analyse.\n"
     "Outils > Tableau > Afficher montre les valeurs dans un tableau ; Outils > Tableau > Exporter les écrit dans un fichier pour Excel, Regressi, Généris ou Synchronie, ou dans le presse-papier.\n"
     "Fichier > Tableur ouvre la fenêtre qui lance Généris, Regressi, Synchronie ou Excel avec le dernier fichier exporté.\n"
     "Le menu Chemin de cette fenêtre indique où chaque logiciel est installé."},
    {97, "Taille normale",
     "Permet de revenir à la taille normale de la zone de travail après un zoom."},
    {25, "Texte",
     "Permet d'écrire un texte sur la zone de travail ou de déplacer un texte déjà écrit.\n"
     "Ecrire : taper le texte à afficher, puis clicker à la position souhaitée.\n"
     "Déplacer : les textes clignotent l'un après l'autre (Entrée ou click gauche pour choisir, Tab ou click droit pour passer au suivant) ; déplacer ensuite à la souris le texte qui clignote, puis click droit pour sortir.\n"
     "La police se choisit avec Dessin > Police."},
    {70, "Tracé (trajectoire)",
     "Permet de tracer les positions successives du centre d'inertie du mobile, compte-tenu de la vitesse initiale, des champs et forces préalablement définis.\n"
     "La position, la vitesse et la date de chaque point s'affichent pendant le tracé.\n"
     "« Stopper » met le tracé en pause et propose une impulsion (poussée ou freinage) ; « Relancer » le reprend ; « Fin » le termine ; Echap l'arrête aussi.\n"
     "Le tracé s'arrête de lui-même au bout de N points, au bord de la zone de travail, quand le mobile s'immobilise ou quand il atteint l'astre central."},
    {41, "Tracé axes",
     "Permet de tracer les axes Ox et Oy à partir de l'origine.\n"
     "L'axe Ox est orienté vers la droite et l'axe Oy vers le haut.\n"
     "Les axes tracés, la commande Changement d'axes devient disponible."},
    {93, "Vitesse (affichage)",
     "Permet de représenter le vecteur vitesse du mobile en un point de la trajectoire.\n"
     "Choisir Outils > Vitesse, ou l'icône « Outil vitesse », qui reste enfoncée tant que l'outil est actif.\n"
     "Click gauche près d'un point de la trajectoire : le vecteur vitesse de ce point est tracé et ses coordonnées s'affichent en haut de la fenêtre.\n"
     "Outils > Effacer outils retire les vecteurs tracés."},
    {15, "Version",
     "Permet de choisir entre la version complète et la version simplifiée du logiciel.\n"
     "La version simplifiée cache les commandes les plus avancées (champs, frottements, forces centrales, pendule, énergies...) et affiche les valeurs avec deux décimales.\n"
     "La version complète est choisie au démarrage."},
    {43, "Vitesse (initiale)",
     "Permet de définir la vitesse initiale du mobile, représentée par un vecteur partant de l'origine.\n"
     "Définir : click gauche pour positionner l'origine du vecteur vitesse, puis étirer le vecteur avec la souris ; sa valeur et son angle s'affichent pendant le tracé.\n"
     "Modifier : un cadre affiche les coordonnées de la vitesse, qu'il suffit de corriger puis de valider.\n"
     "L'échelle des vitesses se lit et se modifie dans la case d'échelle, en haut à droite.\n"
     "La commande est disponible une fois l'origine placée."},
    {82, "vx(t)",
     "Permet de représenter la coordonnée vx de la vitesse en fonction du temps, dans une fenêtre de graphique.\n"
     "Les points sont tracés avec le même motif que la trajectoire ; les échelles s'adaptent aux valeurs.\n"
     "Deux graphiques au plus sont affichés en même temps."},
    {83, "vy(t)",
     "Permet de représenter la coordonnée vy de la vitesse en fonction du temps, dans une fenêtre de graphique.\n"
     "Les points sont tracés avec le même motif que la trajectoire ; les échelles s'adaptent aux valeurs.\n"
     "Deux graphiques au plus sont affichés en même temps."},
    {80, "x(t)",
     "Permet de représenter l'abscisse x du mobile en fonction du temps, dans une fenêtre de graphique.\n"
     "Les points sont tracés avec le même motif que la trajectoire ; les échelles s'adaptent aux valeurs.\n"
     "Deux graphiques au plus sont affichés en même temps."},
    {81, "y(t)",
     "Permet de représenter l'ordonnée y du mobile en fonction du temps, dans une fenêtre de graphique.\n"
     "Les points sont tracés avec le même motif que la trajectoire ; les échelles s'adaptent aux valeurs.\n"
     "Deux graphiques au plus sont affichés en même temps.\n"
     "Pour le pendule simple, téta(t) montre l'angle du fil en fonction du temps ; un pointeur permet d'y lire dates, durées et angles."},
    {96, "Zoom",
     "Permet d'agrandir une partie de la zone de travail.\n"
     "Click gauche pour sélectionner le coin gauche de la zone à agrandir puis l'étirer à la souris : sa longueur et sa hauteur s'affichent en mètres.\n"
     "Au relâchement, la zone choisie occupe toute la zone de travail.\n"
     "Outils > Taille normale revient à la vue complète."},
};

// Automatic tracking in the video and image windows. Its name comes before
// "Traitement..." in the list, so it heads the acquisition entries.
const Row kTrackingRow = {
    103, "Suivi automatique",
    "Permet de laisser le logiciel suivre lui-même l'objet pointé, d'image en image.\n"
    "Après avoir choisi l'échelle et pointé l'objet sur l'image 0, choisir Initialiser > Suivi automatique.\n"
    "Le logiciel retrouve l'objet sur chaque image suivante et l'y pointe ; on voit le suivi se faire image par image.\n"
    "Echap arrête le suivi.\n"
    "Pour corriger une position, revenir sur l'image et clicker sur la bonne position.\n"
    "Le suivi s'arrête avec un message lorsque l'objet ne ressemble plus assez à celui de l'image précédente (objet masqué, flou ou sorti du champ) : pointer alors les images suivantes à la main, ou relancer le suivi."};

// The entries of the video and image windows, in list order.
const Row kAcquisitionRows[] = {
    {105, "Traitement d'images (1/2)",
     "Permet de mesurer les positions successives d'un objet sur une suite d'images numérotées (chronophotographie).\n"
     "Fichier > Ouvrir de la fenêtre principale, avec une des images de la suite, ouvre la fenêtre de traitement d'images.\n"
     "Initialiser > Echelle : click gauche sur une extrémité d'un objet de longueur connue, tirer jusqu'à l'autre extrémité, puis indiquer sa longueur en mètres.\n"
     "Initialiser > Nombre de points : un ou deux points pointés sur chaque image ; Orientation : axe y vers le haut ou vers le bas.\n"
     "Avant le pointage, un glisser sur l'image mesure une longueur (règle), que reprend Outils > Calcul Surface.\n"
     "Initialiser > Origine, puis click gauche sur l'objet dans la première image : ce point est l'origine ; chaque click suivant pointe l'objet et affiche l'image suivante.\n"
     "Précédent et Suivant parcourent les images ; Effacer efface les points et revient à la première image."},
    {106, "Traitement d'images (2/2)",
     "Permet d'exploiter les positions mesurées sur les images.\n"
     "Aligner : place les points sur l'axe x ou sur l'axe y.\n"
     "Exporter : écrit les positions pour Excel, Regressi, Généris, Synchronie ou dans le presse-papier ; Tableur lance le logiciel d'analyse.\n"
     "Outils > Calcul Surface : aire d'un cercle, carré, rectangle, triangle, trapèze ou ellipse, à partir des longueurs mesurées à la règle.\n"
     "Retour : transmet la trajectoire du premier ou du second point à la fenêtre principale, où les outils, graphiques, énergies et tableaux s'appliquent."},
    {100, "Traitement vidéo (1/3)",
     "Permet de mesurer les positions successives d'un objet filmé, image par image.\n"
     "Le menu Vidéo de la fenêtre principale ouvre une vidéo (.avi, .mpg...) dans la fenêtre de traitement vidéo ; Ouvrir en ouvre une autre.\n"
     "Les boutons de la fenêtre font avancer ou reculer la vidéo d'une image ; le numéro de l'image peut aussi être tapé.\n"
     "Initialiser > Echelle : click gauche sur une extrémité d'un objet de longueur connue, tirer sans relâcher jusqu'à l'autre extrémité, puis indiquer sa longueur en mètres.\n"
     "Voir la suite dans Traitement vidéo (2/3)."},
    {101, "Traitement vidéo (2/3)",
     "Permet de préparer et de faire le pointage des positions sur la vidéo.\n"
     "Initialiser > Origine : click gauche pour indiquer la position de l'origine.\n"
     "Orientation : axe y vers le haut ou vers le bas ; Nombre de points : un ou deux points par image.\n"
     "Intervalle de temps : durée entre deux images du fichier ; Options : nombre d'images du film sautées entre deux pointages.\n"
     "Click gauche sur l'objet pour pointer sa position : la vidéo passe à l'image suivante ; la fenêtre Trajectoire montre les points déjà pointés.\n"
     "Réinitialiser reprend le pointage depuis le début."},
    {102, "Traitement vidéo (3/3)",
     "Permet d'exploiter les positions mesurées sur la vidéo.\n"
     "Aligner : place les points sur l'axe x ou sur l'axe y.\n"
     "Fenêtre > Trajectoire : dessin des positions, avec grille, distance, impression et enregistrement dans un fichier .vid ; Commentaires ouvre un fichier de notes.\n"
     "Exporter : écrit les positions pour Excel, Regressi, Généris, Synchronie ou dans le presse-papier ; Tableur lance le logiciel d'analyse.\n"
     "Retour : transmet la trajectoire du premier ou du second point à la fenêtre principale, où les outils, graphiques, énergies et tableaux s'appliquent."},
};

// clang-format on

HelpEntry entryOf(const Row& row)
{
    // The code is copied as it is. Name and text are decoded from UTF-8, so the accented letters
    // come out right.
    return {row.code, QString::fromUtf8(row.name), QString::fromUtf8(row.text)};
}

// The order of the pushes is the list order seen by helpEntriesFor, which keeps it. The tracking
// row goes between the two arrays so that it heads the acquisition entries.
std::vector<HelpEntry> buildTable()
{
    std::vector<HelpEntry> table;
    // Main-window rows are taken in array order.
    for (const Row& row : kMainRows) table.push_back(entryOf(row));
    // There is a single tracking row, placed after every main-window row.
    table.push_back(entryOf(kTrackingRow));
    // The video and image rows close the table.
    for (const Row& row : kAcquisitionRows) table.push_back(entryOf(row));
    return table;
}

}  // namespace

const std::vector<HelpEntry>& helpTable()
{
    // The function-local static is built on the first call only, and its initialisation is
    // thread-safe in C++11. Later calls get the same vector, so references and pointers into it
    // stay valid until the program ends.
    static const std::vector<HelpEntry> table = buildTable();
    return table;
}

std::vector<HelpEntry> helpEntriesFor(int commandCode)
{
    // The choice is made once from the asking command. If that code counts as acquisition, every
    // row is listed; otherwise rows whose codes count as acquisition are left out.
    const bool withAcquisition = isAcquisitionHelpCode(commandCode);
    std::vector<HelpEntry> listed;
    // The entries are copied in table order, so the caller gets its own vector in the order
    // buildTable set.
    for (const HelpEntry& e : helpTable())
        if (withAcquisition || !isAcquisitionHelpCode(e.code)) listed.push_back(e);
    return listed;
}

const HelpEntry* helpEntry(int code)
{
    const auto& table = helpTable();
    // A linear search is enough for a table of this size. The first matching code wins.
    auto it = std::find_if(table.begin(), table.end(),
                           [code](const HelpEntry& e) { return e.code == code; });
    // The result is a pointer into the static table, or nullptr for a code that has no row.
    return it == table.end() ? nullptr : &*it;
}

int helpCodeFor(int commandCode)
{
    // A command without help text is sent to kFallbackHelpCode. For example, a code that no row
    // uses gives kFallbackHelpCode, and a code with a row gives itself.
    return helpEntry(commandCode) ? commandCode : kFallbackHelpCode;
}

// The menu name comes from the command's family, not from the table, so it exists even for a code
// without a row.
QString helpMenuName(int code) { return familyName(commandFamily(code)); }

std::vector<int> seeAlsoCodes(int code, const std::vector<HelpEntry>& listed)
{
    // The family is computed once for the current code and then compared with each listed entry's
    // family.
    const int family = commandFamily(code);
    std::vector<int> codes;
    // The search covers only the entries passed in, so a sibling that helpEntriesFor left out is
    // never proposed. The code itself is skipped.
    for (const HelpEntry& e : listed)
        if (e.code != code && commandFamily(e.code) == family) codes.push_back(e.code);
    // Sorting by numeric code replaces list order. For example, listed siblings 57 then 50 come
    // back as 50, 57.
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace vortilo
