#pragma once

#include "shell/Dialogs.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace vortilo {

// The file dialogs' logic, kept apart from the dialogs so that it can be
// checked without showing one.
namespace filefilter {

struct Entry {
    QString description;
    QStringList patterns;  // "*.avi", "*.mpg"...
};

// "description|pattern|description|pattern..." -> entries. A pattern may hold
// several globs joined by ";". A description left without a pattern matches
// every file, and so does "*.*" (a name without a dot included).
QList<Entry> parse(const QString& programFilter);

// Qt name filters ("Fichiers vidéo (*.avi *.mpg *.m1v)"): Qt reads the globs
// from the last parenthesised group, separated by spaces.
QStringList toQtNameFilters(const QList<Entry>& entries);

// The 1-based index brought into range (the first filter when out of range).
int clampIndex(int oneBased, qsizetype count);

// The extension a typed name without one receives: that of the chosen filter
// when it names exactly one ("*.rrr"), otherwise the default extension.
QString extensionFor(const QList<Entry>& entries, int oneBased, const QString& defaultExt);

// Adds ".ext" when the file name (not its folder) has no extension.
QString withExtension(const QString& path, const QString& ext);

// Fills the state after a confirmed dialog: full path, title, filter index.
// `chosenPath` is what the user confirmed; a save adds the extension, an open
// takes the existing file as it is.
void applyChoice(FileDialogState& state, const QString& chosenPath, int chosenIndex, bool saving);

}  // namespace filefilter

}  // namespace vortilo
