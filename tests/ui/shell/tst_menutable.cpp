/*
 * Checks the menu table three ways: against itself, against a scripted window built from it, and
 * against the sources under ui. One test requires row i to have id i, unique names and each parent
 * listed before its children. Another matches every row to its window action, caption, submenu and
 * parent menu. A third scans every ui .cpp for bind(MenuId::x calls and matches them to each row's
 * handlerFile both ways. The last test matches each toolbar icon's tool tip to its row and
 * requires that its command open no submenu.
 */
#include "ui/support/ScriptedWindow.h"

#include "ui/shell/MenuTable.h"
#include "ui/shell/Toolbar.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QtTest>
#include <map>

using namespace vortilo;

namespace {

// The root comes from the VORTILO_SOURCE_DIR macro given at build time, and every path below is
// relative to it.
QString sourceDir() { return QStringLiteral(VORTILO_SOURCE_DIR); }

QString readSource(const QString& relative)
{
    QFile file(sourceDir() + QLatin1Char('/') + relative);
    // A file that cannot be opened reads as an empty string, so it adds no bindings instead of
    // failing the test.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// An id as the code spells it: the control name without its accents.
QString spelling(const MenuEntry& e)
{
    QString name = QString::fromUtf8(e.name);
    // Only é is folded, so a name with any other accented letter would not match a bind call.
    name.replace(QChar(u'é'), QLatin1Char('e'));
    return name;
}

// Every "bind(MenuId::x" of the window layer, with the file it stands in.
std::multimap<QString, QString> bindings()
{
    std::multimap<QString, QString> found;
    // Spaces are allowed after the parenthesis, and the identifier after MenuId:: is captured:
    // "bind( MenuId::mnuparam, ..." gives the key mnuparam.
    const QRegularExpression bind(QStringLiteral(R"(\bbind\(\s*MenuId::(\w+))"));
    // All subdirectories of ui are walked, but only .cpp files, so a bind in a header is not seen.
    QDirIterator it(sourceDir() + QStringLiteral("/ui"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Paths are kept relative to the source root so they compare with handlerFile as plain
        // strings, and the multimap keeps one entry per call, so an id bound twice yields two
        // entries.
        const QString relative = QDir(sourceDir()).relativeFilePath(path);
        auto matches = bind.globalMatch(readSource(relative));
        while (matches.hasNext()) found.emplace(matches.next().captured(1), relative);
    }
    return found;
}

}  // namespace

class TestMenuTable : public QObject {
    Q_OBJECT

private slots:
    void everyIdHasItsOwnRow();
    void everyIdResolvesInTheWindow();
    void handlerFileBindsTheItem();
    void toolbarImagesStandForItems();
};

// Row i must hold id i and the table must have exactly kMenuIdCount rows, so indexing the table by
// id finds the right row.
void TestMenuTable::everyIdHasItsOwnRow()
{
    const auto& table = menuTable();
    QCOMPARE(int(table.size()), kMenuIdCount);
    QSet<QString> names;
    for (int i = 0; i < kMenuIdCount; ++i) {
        const MenuEntry& e = table[std::size_t(i)];
        QCOMPARE(int(e.id), i);
        QVERIFY2(!names.contains(QString::fromUtf8(e.name)), e.name);
        names.insert(QString::fromUtf8(e.name));
        // A parent stands before its children.
        if (e.parent != kMenuBar) QVERIFY2(int(e.parent) < i, e.name);
    }
}

void TestMenuTable::everyIdResolvesInTheWindow()
{
    testing::ScriptedWindow f;
    for (const MenuEntry& e : menuTable()) {
        const QAction& action = f.window->action(e.id);
        QCOMPARE(action.objectName(), QString::fromUtf8(e.name));
        // A caption of "-" is not compared with the action text.
        if (QString::fromUtf8(e.caption) != QLatin1String("-"))
            QCOMPARE(action.text(), QString::fromUtf8(e.caption));
        // For an item with a submenu, the submenu's own menuAction must be this very action
        // object.
        if (hasSubmenu(e.id)) QCOMPARE(f.window->menu(e.id).menuAction(), &action);
        // Rows whose parent is kMenuBar are not checked for containment, while every other action
        // must be listed in its parent's menu.
        if (e.parent != kMenuBar)
            QVERIFY2(f.window->menu(e.parent).actions().contains(const_cast<QAction*>(&action)),
                     e.name);
    }
}

void TestMenuTable::handlerFileBindsTheItem()
{
    // "Where is the code of this menu item" is the table's last column: the
    // file it names binds the item, and no other file does.
    const auto bound = bindings();
    // An empty scan, as from a wrong source directory, would let every unbound row pass, so it
    // fails here first.
    QVERIFY(!bound.empty());
    for (const MenuEntry& e : menuTable()) {
        const QString id = spelling(e);
        // equal_range yields every file that binds this id, and first == last means none does.
        const auto [first, last] = bound.equal_range(id);
        const QString handler = QString::fromUtf8(e.handlerFile);
        if (handler.isEmpty()) {
            QVERIFY2(first == last, qPrintable(id + QStringLiteral(" is bound but names no file")));
            continue;
        }
        QVERIFY2(first != last, qPrintable(id + QStringLiteral(" is not bound in ") + handler));
        // Every binding must sit in the named file, so a second file binding the same id fails
        // here.
        for (auto it = first; it != last; ++it)
            QVERIFY2(it->second == handler,
                     qPrintable(id + QStringLiteral(" is bound in ") + it->second));
    }
    // This is the reverse check: each bound id must match the spelling of some row, so a bind of a
    // misspelled id fails.
    for (const auto& binding : bound) {
        const QString& id = binding.first;
        const auto& table = menuTable();
        const bool known = std::any_of(table.begin(), table.end(),
                                       [&](const MenuEntry& e) { return spelling(e) == id; });
        QVERIFY2(known, qPrintable(id));
    }
}

void TestMenuTable::toolbarImagesStandForItems()
{
    testing::ScriptedWindow f;
    // Icon i is read with toolbarTable row i, so both must list the icons in the same order.
    for (int i = 0; i < kIconCount; ++i) {
        const ToolbarEntry& e = toolbarTable()[std::size_t(i)];
        QCOMPARE(f.window->icon(static_cast<IconId>(i)).toolTip(), QString::fromUtf8(e.toolTip));
        // The command behind an icon must be an item without a submenu.
        QVERIFY2(!hasSubmenu(e.command), menuEntry(e.command).name);
    }
}

QTEST_MAIN(TestMenuTable)
#include "tst_menutable.moc"
