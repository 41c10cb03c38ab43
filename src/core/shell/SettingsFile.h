#pragma once

#include "shell/Dialogs.h"
#include "shell/Settings.h"

namespace vortilo {

// The one-line settings file: $XDG_CONFIG_HOME/vortilo/Vortilo.ini
// (~/.config/vortilo/Vortilo.ini when the variable is unset).
QString settingsFolder();
QString settingsFilePath();

Settings defaultSettings();

// Reads the file; a missing, short or damaged file gives the defaults. Creates
// the folder when missing. Never throws.
Settings readSettings(Dialogs& dialogs);
// Writes the line (temporary file renamed over the old one). Never throws.
void writeSettings(Dialogs& dialogs, const Settings& settings);

// The line as written in the file, and its parse (nullopt when damaged).
QString settingsLine(const Settings& settings);
std::optional<Settings> parseSettingsLine(const QString& line);

}  // namespace vortilo
