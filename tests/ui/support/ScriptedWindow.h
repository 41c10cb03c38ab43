#pragma once

#include "shell/ScriptedDialogs.h"
#include "ui/app/CommandGroups.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/MenuTable.h"

#include <QLabel>
#include <QtTest>
#include <memory>
#include <optional>

namespace vortilo::testing {

// The item of a control name of the menu table, for tables of cases that name
// their items; a name the table does not hold stops the test program.
inline MenuId menuIdNamed(const QString& name)
{
    for (const MenuEntry& e : menuTable())
        if (QString::fromUtf8(e.name) == name) return e.id;
    qFatal("no menu item is named %s", qPrintable(name));
}

// The main window of the GUI tests: started with scripted dialogs; the test
// adds its command groups (or all of them with installAll), then shows it.
struct ScriptedWindow {
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
    std::optional<SharedPieces> sharedPieces;
    std::optional<CommandGroups> groups;

    // The pieces the groups share, made once: by the first group a test adds
    // alone, or by installAll.
    SharedPieces& pieces()
    {
        if (!sharedPieces) sharedPieces.emplace(makeSharedPieces(*window));
        return *sharedPieces;
    }
    CommandGroups& installAll()
    {
        Q_ASSERT(!sharedPieces);
        groups.emplace(installCommandGroups(*window));
        sharedPieces.emplace(groups->shared);
        return *groups;
    }

    ScriptedWindow()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window = std::make_unique<MainWindow>(std::move(scripted));
    }

    // What the strip, the scale box and the Valeurs panel show.
    QString value(StripSlot slot) const { return window->strip().valueText(slot); }
    QString caption(StripSlot slot) const { return window->strip().caption(slot).text(); }
    bool shown(StripSlot slot) const
    {
        return window->strip().caption(slot).isVisibleTo(window.get()) &&
               window->strip().value(slot).isVisibleTo(window.get());
    }
    QString unit() const { return window->scale().unit(); }
    QString valueRow(ValueRow row) const { return window->values().value(row).text(); }

    // Shows the window at a fixed size; false when it never got exposed.
    bool showAt(int width, int height)
    {
        window->resize(width, height);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
};

}  // namespace vortilo::testing
