/*
 * Tests the help table and the documentation and browser lookup. It checks the order and wording
 * of the help entries, which entries are listed and selected for a command code, and the see-also
 * families. It also checks where the documentation index and a page are found and how a browser
 * program is located. The anonymous helpers map entry lists to codes and codes to names, and touch
 * writes a small HTML file so the path lookups have a real file to find. Each path test works
 * inside a QTemporaryDir, which is removed when the slot ends.
 */
#include "help/DocumentationPath.h"
#include "help/HelpTable.h"
#include "shell/CommandCode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;

namespace {

// The list order teachers know, acquisition entries last.
const std::vector<int> kListOrder = {
    94, 54, 50, 92, 72, 27, 63, 23, 42, 26, 24, 55, 56, 52, 91, 62,  20,  95,  12,  60, 61,
    29, 13, 21, 64, 51, 98, 10, 71, 40, 11, 44, 58, 28, 90, 16, 22,  32,  73,  57,  65, 31,
    84, 53, 14, 97, 25, 70, 41, 93, 15, 43, 82, 83, 80, 81, 96, 105, 106, 100, 101, 102};
// Tracking is absent from kListOrder, so the first test finds it in the full table and removes it
// before comparing the rest.
constexpr int kTracking = 103;

// Keeps the table order, so the codes can be compared with kListOrder directly.
std::vector<int> codesOf(const std::vector<HelpEntry>& entries)
{
    std::vector<int> codes;
    for (const HelpEntry& e : entries) codes.push_back(e.code);
    return codes;
}

QStringList namesOf(const std::vector<int>& codes)
{
    QStringList names;
    // Each code passed must have an entry, since the result of helpEntry is dereferenced directly.
    for (int code : codes) names << helpEntry(code)->name;
    return names;
}

bool touch(const QString& path)
{
    QFile f(path);
    // True only if the file opens for writing and at least one byte is written; f closes the file
    // when it goes out of scope.
    return f.open(QIODevice::WriteOnly) && f.write("<html></html>") > 0;
}

}  // namespace

class TestHelpTable : public QObject {
    Q_OBJECT

private slots:
    void listOrderWithTrackingAmongAcquisitionEntries();
    void everyEntryIsNamedWrittenAndInAMenu();
    void quotedLines_data();
    void quotedLines();
    void entriesListedForTheCommandCode_data();
    void entriesListedForTheCommandCode();
    void seeAlsoIsTheRestOfTheFamily();
    void documentationIndexIsTheFirstExisting();
    void browserFromPathOrPathList();
};

void TestHelpTable::listOrderWithTrackingAmongAcquisitionEntries()
{
    std::vector<int> codes = codesOf(helpTable());
    // Tracking heads the acquisition entries, where its name sorts.
    const auto tracking = std::find(codes.begin(), codes.end(), kTracking);
    QVERIFY(tracking != codes.end());
    // kListOrder holds 57 main entries followed by 105, 106, 100, 101 and 102, so index 57 places
    // tracking first among the acquisition entries.
    QCOMPARE(tracking - codes.begin(), 57);
    codes.erase(tracking);
    QCOMPARE(codes, kListOrder);
    // 57 main entries, the five of the video and image windows and tracking.
    QCOMPARE(helpTable().size(), std::size_t(63));
}

void TestHelpTable::everyEntryIsNamedWrittenAndInAMenu()
{
    for (const HelpEntry& e : helpTable()) {
        const QByteArray what = QByteArray::number(e.code);
        // Tracking has no command info, so its name and menu are checked after the loop.
        if (e.code != kTracking) {
            const auto info = commandInfo(e.code);
            QVERIFY2(info, what);
            QCOMPARE(e.name, info->helpTitle);
        }
        QVERIFY2(!helpMenuName(e.code).isEmpty(), what);
        // One split per entry: at most nine lines, the first starting with "Permet ", and none
        // blank once trimmed.
        const QStringList lines = e.text.split(QLatin1Char('\n'));
        // One sentence of what the command does, then at most eight lines.
        QVERIFY2(lines.size() <= 9, what);
        QVERIFY2(lines.first().startsWith(QStringLiteral("Permet ")), what);
        for (const QString& line : lines) QVERIFY2(!line.trimmed().isEmpty(), what);
    }
    QCOMPARE(helpEntry(kTracking)->name, QStringLiteral("Suivi automatique"));
    QCOMPARE(helpMenuName(kTracking), QStringLiteral("Traitements"));
}

void TestHelpTable::quotedLines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // The expected text keeps its trailing space, so the split must not trim lines.
    QTest::newRow("10 (trailing blank kept)")
        << 10 << 0 << "Permet de réinitialiser pour étudier un nouveau mouvement. ";
    QTest::newRow("44") << 44 << 0
                        << "Permet de modifier les paramètres utilisés par le logiciel pour les "
                           "calculs. Cinq paramètres sont proposés :";
    QTest::newRow("58") << 58 << 0
                        << "Permet d'étudier les différents paramètres qui régissent le "
                           "mouvement du pendule simple.";
    QTest::newRow("58 next") << 58 << 1
                             << "Il faut d'abord indiquer la longueur du fil (entre 0,2 et 1,2 m), "
                                "puis l'angle entre le fil et la verticale (entre 2 et 40 °).";
    QTest::newRow("70") << 70 << 0
                        << "Permet de tracer les positions successives du centre d'inertie du "
                           "mobile, compte-tenu de la vitesse initiale, des champs et forces "
                           "préalablement définis.";
    QTest::newRow("71 modes") << 71 << 1
                              << "Huit modes de tracé sont proposés : croix rapprochées, points "
                                 "rapprochés, continu, carrés rapprochés, croix espacées, carrés "
                                 "espacés, grandes croix, pavés espacés.";
    QTest::newRow("71 spaced") << 71 << 2
                               << "Pour les motifs espacés, sur 10 points calculés, 1 seul est "
                                  "représenté à l'écran.";
    QTest::newRow("96") << 96 << 0 << "Permet d'agrandir une partie de la zone de travail.";
    QTest::newRow("98") << 98 << 0
                        << "Permet de modifier la position de l'origine du repère, sans affecter "
                           "la position initiale du projectile.";
}

void TestHelpTable::quotedLines()
{
    QFETCH(int, code);
    QFETCH(int, line);
    QFETCH(QString, text);
    const HelpEntry* entry = helpEntry(code);
    QVERIFY(entry);
    const QStringList lines = entry->text.split(QLatin1Char('\n'));
    // Stops the test before indexing if the entry has fewer lines.
    QVERIFY(line < lines.size());
    QCOMPARE(lines[line], text);
}

void TestHelpTable::entriesListedForTheCommandCode_data()
{
    QTest::addColumn<int>("commandCode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    // Main codes list the 57 main entries, and acquisition codes list all 63. A code without an
    // entry, such as 30, 0 or 104, selects entry 98.
    QTest::newRow("Echelle") << 20 << 57 << 20;
    QTest::newRow("Couleur, help entry only") << 26 << 57 << 26;
    QTest::newRow("start-up") << 10 << 57 << 10;
    QTest::newRow("no command 30") << 30 << 57 << 98;
    QTest::newRow("no command 0") << 0 << 57 << 98;
    QTest::newRow("video window") << 100 << 63 << 100;
    QTest::newRow("image window") << 105 << 63 << 105;
    QTest::newRow("tracking") << 103 << 63 << 103;
    QTest::newRow("acquisition code without entry") << 104 << 63 << 98;
}

void TestHelpTable::entriesListedForTheCommandCode()
{
    QFETCH(int, commandCode);
    QFETCH(int, count);
    QFETCH(int, selected);
    const std::vector<HelpEntry> listed = helpEntriesFor(commandCode);
    QCOMPARE(int(listed.size()), count);
    // The acquisition entries are the last ones, or none.
    const bool withAcquisition = count > 57;
    for (std::size_t i = 0; i < listed.size(); ++i)
        QCOMPARE(isAcquisitionHelpCode(listed[i].code), withAcquisition && i >= 57);
    QCOMPARE(helpCodeFor(commandCode), selected);
}

void TestHelpTable::seeAlsoIsTheRestOfTheFamily()
{
    // seeAlsoCodes takes a code and the list it is read from; entry 20's family gives nine names.
    const auto main = helpEntriesFor(20);
    QCOMPARE(namesOf(seeAlsoCodes(20, main)),
             QStringList({"Ligne", "Rectangle", "Cercle", "Courbe", "Texte", "Couleur",
                          "Arrière-plan", "Police", "Gomme"}));
    QCOMPARE(helpMenuName(20), QStringLiteral("Dessin"));
    // 31 and 32 are a family of their own, under the same menu.
    QCOMPARE(namesOf(seeAlsoCodes(31, main)), QStringList({"Redessiner"}));
    QCOMPARE(helpMenuName(32), QStringLiteral("Dessin"));
    QCOMPARE(namesOf(seeAlsoCodes(58, main)),
             QStringList({"Ajouter", "Modifier (force)", "Déplacer", "Supprimer (force)",
                          "Afficher", "Définir (1/2)", "Définir (2/2)", "Somme"}));
    // In the acquisition list, 100's family comes out in ascending code order, with tracking 103
    // among them, not in list order.
    QCOMPARE(seeAlsoCodes(100, helpEntriesFor(100)), std::vector<int>({101, 102, 103, 105, 106}));
}

void TestHelpTable::documentationIndexIsTheFirstExisting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString configured = dir.filePath(QStringLiteral("choisi.html"));
    const QString installed = dir.filePath(QStringLiteral("share/index.html"));
    const QString source = dir.filePath(QStringLiteral("docs.html"));
    const QStringList fallbacks = {installed, source};

    // With nothing on disk the result is empty. As source, installed and configured appear in
    // turn, each one takes precedence over those before it. The configured path wins over both
    // fallbacks, and installed wins over source.
    QCOMPARE(findDocumentationIndex(configured, fallbacks), QString());
    QVERIFY(touch(source));
    QCOMPARE(findDocumentationIndex(configured, fallbacks), source);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("share")));
    QVERIFY(touch(installed));
    QCOMPARE(findDocumentationIndex(configured, fallbacks), installed);
    QVERIFY(touch(configured));
    QCOMPARE(findDocumentationIndex(configured, fallbacks), configured);
    // A folder is not a page.
    QCOMPARE(findDocumentationIndex(dir.path(), {}), QString());

    // Installed beside the program, whatever the prefix.
    const QStringList defaults = defaultDocumentationIndexes(QStringLiteral("/opt/vortilo/bin"));
    // The first default sits under share/doc/vortilo/html one level above the given bin folder.
    QCOMPARE(defaults.first(), QStringLiteral("/opt/vortilo/share/doc/vortilo/html/index.html"));
    QVERIFY(defaults.last().endsWith(QStringLiteral("/docs/index.html")));
    // The page is looked up in the index's own folder, so questions.html lands beside
    // share/index.html.
    QCOMPARE(documentationPage(installed, QStringLiteral("questions.html")),
             dir.filePath(QStringLiteral("share/questions.html")));
}

void TestHelpTable::browserFromPathOrPathList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString browser = dir.filePath(QStringLiteral("navigateur"));
    QVERIFY(touch(browser));
    // An existing path is returned as given; an absent path and an empty string both give an empty
    // result.
    QCOMPARE(findBrowserProgram(browser), browser);
    QCOMPARE(findBrowserProgram(dir.filePath(QStringLiteral("absent"))), QString());
    QCOMPARE(findBrowserProgram(QString()), QString());
    // A bare name is looked for on PATH.
    QVERIFY(findBrowserProgram(QStringLiteral("sh")).endsWith(QStringLiteral("/sh")));
    QCOMPARE(findBrowserProgram(QStringLiteral("pas-un-navigateur-vortilo")), QString());
}

// Runs the slots without a GUI application, and the .moc include supplies the meta-object code for
// this file's class.
QTEST_GUILESS_MAIN(TestHelpTable)
#include "tst_helptable.moc"
