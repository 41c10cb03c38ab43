#pragma once

#include "shell/Dialogs.h"
#include "shell/Settings.h"

namespace vortilo {

// The one-line settings file: $XDG_CONFIG_HOME/vortilo/Vortilo.ini
// (~/.config/vortilo/Vortilo.ini when the variable is unset, empty or not an
// absolute path).
QString settingsFolder();
QString settingsFilePath();

// Defaults of the eleven fields. The analysis programs keep their historical
// names (the launcher asks for the real path when the file is missing); the
// browser is xdg-open, which opens the page in the user's own browser.
Settings defaultSettings();

// The browser path some old files hold, replaced by the default browser.
inline constexpr const char* obsoleteBrowserPath = "c:\\windows\\mplayer.exe";

// Reads the file; a missing, short or damaged file gives the defaults. Creates
// the folder when missing. Never throws and shows nothing, except "Nom du
// fichier non valide" when the path is not a valid file name on this system.
Settings readSettings(Dialogs& dialogs);
// Writes the line (temporary file renamed over the old one, so a failed write
// leaves the previous file whole). Never throws; returns false when the file
// could not be written, which is otherwise silent.
bool writeSettings(Dialogs& dialogs, const Settings& settings);

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target, so a failed write leaves the previous file whole. False
// when anything failed, a short write (disk full, size limit) included.
bool saveFileAtomically(const QString& path, const QByteArray& bytes);

// The line as written in the file, without its CR LF end. A text holding a
// double quote or a line break cannot be stored in this format: that field is
// written with its default value.
QString settingsLine(const Settings& settings);
// The parse of the file's text (nullopt when short or damaged). Fields may be
// separated by commas or line breaks; anything after the eleventh is ignored.
std::optional<Settings> parseSettingsLine(const QString& line);

}  // namespace vortilo
