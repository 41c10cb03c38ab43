#pragma once

#include <QString>
#include <vector>

namespace vortilo {

// One entry of the contextual help: the command's code, its name in the list
// and its text (lines joined by "\n", the first one saying what the command
// does).
struct HelpEntry {
    int code;
    QString name;
    QString text;
};

// The code the help falls back on when the command chosen last has no entry.
inline constexpr int kFallbackHelpCode = 98;  // "Modifier origine"

// Entries of the acquisition windows (video, images, tracking) have codes
// from 100 on: they are listed only when the help is opened from those
// windows, that is when the command code is above 99.
inline bool isAcquisitionHelpCode(int code) { return code > 99; }

// Every entry in list order: the main entries in the alphabetical order of
// their names, then the acquisition entries.
const std::vector<HelpEntry>& helpTable();

// The entries the help lists when it is opened on `commandCode`: the main
// ones, and the acquisition ones too when the code is an acquisition code.
std::vector<HelpEntry> helpEntriesFor(int commandCode);

// The entry of a code, nullptr when it has none.
const HelpEntry* helpEntry(int code);

// The code the help selects when opened on `commandCode`: its own entry, or
// "Modifier origine" when it has none among the listed entries.
int helpCodeFor(int commandCode);

// The menu family shown under "Menu :" ("Dessin" for 20 to 32, "Traitements"
// for the acquisition entries).
QString helpMenuName(int code);

// "Voir aussi": the other listed entries of the same family, by code.
std::vector<int> seeAlsoCodes(int code, const std::vector<HelpEntry>& listed);

}  // namespace vortilo
