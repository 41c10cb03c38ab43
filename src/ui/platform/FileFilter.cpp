/*
 * Turns the program's filter string ("description|globs|description|globs...") into entries and
 * then into what the Qt file dialog needs, and writes the user's choice back into a
 * FileDialogState. parse feeds toQtNameFilters for showing the list, and extensionFor and
 * withExtension for saving. applyChoice parses state.filter again, so its 1-based index only lines
 * up when the dialog was given the list built from that same string.
 */
#include "ui/platform/FileFilter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace vortilo::filefilter {

QList<Entry> parse(const QString& programFilter)
{
    QList<Entry> entries;
    // A blank or whitespace-only filter gives no entries; applyChoice then keeps state.filterIndex
    // as it was.
    if (programFilter.trimmed().isEmpty()) return entries;
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    // Parts are read in pairs. Example: "Vidéo|*.avi;*.mpg|Tout|*.*" gives {"Vidéo",
    // ["*.avi","*.mpg"]} and {"Tout", ["*"]}. A last description with no part after it gets "*".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        Entry e;
        e.description = parts[i].trimmed();
        if (i + 1 < parts.size()) {
            // SkipEmptyParts and the trimmed test both drop empty globs, so "*.avi; ;" yields only
            // "*.avi".
            for (const QString& glob : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!glob.trimmed().isEmpty())
                    e.patterns << (glob.trimmed() == QLatin1String("*.*") ? QStringLiteral("*")
                                                                          : glob.trimmed());
        }
        // Every entry ends up with at least one pattern, so the joins below are never empty.
        if (e.patterns.isEmpty()) e.patterns << QStringLiteral("*");
        entries << e;
    }
    return entries;
}

QStringList toQtNameFilters(const QList<Entry>& entries)
{
    // The description usually ends with its own pattern list in brackets;
    // that group is replaced by Qt's form rather than shown twice.
    static const QRegularExpression trailingGroup(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filters;
    for (const Entry& e : entries) {
        QString description = e.description;
        // Example: "Vidéo (*.avi;*.mpg)" loses its group and becomes "Vidéo (*.avi *.mpg)".
        description.remove(trailingGroup);
        // A description made only of a bracketed group is empty once that group is removed, so the
        // patterns stand in for it.
        if (description.isEmpty()) description = e.patterns.join(QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + e.patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

int clampIndex(int oneBased, qsizetype count)
{
    // Both 0 and count+1 fall back to 1. With count 0 the result is still 1, so callers handle an
    // empty list before indexing.
    return oneBased >= 1 && oneBased <= count ? oneBased : 1;
}

QString extensionFor(const QList<Entry>& entries, int oneBased, const QString& defaultExt)
{
    // Only a lone "*.ext" with no wildcard or dot after the first dot matches. "*.rrr" gives
    // "rrr", while "*", "*.a?" and "*.tar.gz" fall through to the default.
    static const QRegularExpression single(QStringLiteral("^\\*\\.([^*?\\[\\].]+)$"));
    if (oneBased >= 1 && oneBased <= entries.size()) {
        const QStringList& patterns = entries[oneBased - 1].patterns;
        if (patterns.size() == 1) {
            const auto m = single.match(patterns.first());
            if (m.hasMatch()) return m.captured(1);
        }
    }
    // Leading dots are stripped, so a default of ".txt" or "..txt" gives "txt".
    QString ext = defaultExt.trimmed();
    while (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    return ext;
}

QString withExtension(const QString& path, const QString& ext)
{
    if (ext.isEmpty() || path.isEmpty()) return path;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) return path;
    // "name." counts as a name without extension: the dot is not doubled.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 does not count, so ".profile" becomes ".profile.avi". "film.mpg" is kept
    // as it is, "film." becomes "film.avi" and "film" becomes "film.avi".
    if (dot > 0 && dot < name.size() - 1) return path;
    if (dot == name.size() - 1) return path + ext;
    return path + QLatin1Char('.') + ext;
}

void applyChoice(FileDialogState& state, const QString& chosenPath, int chosenIndex, bool saving)
{
    const QList<Entry> entries = parse(state.filter);
    // With no entries there is no list to clamp against, so the index already in the state is
    // kept.
    const int index = entries.isEmpty() ? state.filterIndex
                                        : clampIndex(chosenIndex, entries.size());
    const QString named =
        saving ? withExtension(chosenPath, extensionFor(entries, index, state.defaultExt))
               : chosenPath;
    // A relative path is resolved against the current directory, and cleanPath folds "." and ".."
    // parts.
    const QString full = QDir::cleanPath(QFileInfo(named).absoluteFilePath());
    state.fileName = full;
    state.fileTitle = QFileInfo(full).fileName();
    state.filterIndex = index;
}

}  // namespace vortilo::filefilter
