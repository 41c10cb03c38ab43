#pragma once

#include <QString>
#include <QStringList>

namespace vortilo {

// The places the documentation index is looked for when the settings file
// names none that exists: the installed layout beside the program
// (<bin>/../share/doc/vortilo/html/index.html, relative so that any install
// prefix works), then the source tree's docs/ for a run from the build tree.
QStringList defaultDocumentationIndexes(const QString& applicationDir);

// The first existing file of `configured` then `fallbacks`; empty when none
// exists.
QString findDocumentationIndex(const QString& configured, const QStringList& fallbacks);

// The browser program to start: `configured` itself when it is an existing
// file, else the program of that name found on PATH; empty when neither.
QString findBrowserProgram(const QString& configured);

// A page beside the documentation index (installation.html, questions.html).
QString documentationPage(const QString& index, const QString& page);

}  // namespace vortilo
