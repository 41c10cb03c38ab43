#pragma once

#include "shell/ScriptedDialogs.h"
#include "ui/shell/MainWindow.h"

#include <QtTest>
#include <memory>

namespace vortilo::testing {

// The main window of the GUI tests: started with scripted dialogs; the test
// adds its command groups, then shows it.
struct ScriptedWindow {
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;

    ScriptedWindow()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window = std::make_unique<MainWindow>(std::move(scripted));
    }

    // Shows the window at a fixed size; false when it never got exposed.
    bool showAt(int width, int height)
    {
        window->resize(width, height);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
};

}  // namespace vortilo::testing
