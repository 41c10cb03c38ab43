#pragma once

#include "export/ExportTable.h"
#include "shell/Dialogs.h"
#include <QString>
#include <QStringList>
#include <functional>

class QClipboard;

namespace vortilo {

// The export as every window runs it: the save dialog, the replace question,
// then the file written whole or not at all.
struct FileExportRequest {
    FileDialogState& dialog;  // the window's export dialog
    QString previousTitle;    // gives the proposed name
    int& exportKind;          // the format asked; the dialog's filter choice comes back
    bool decimalComma = true;
    // The window's rows for the format finally chosen.
    std::function<ExportTable(ExportFormat)> rows;
    // The open videos and pictures: a target that is one of them is refused.
    QStringList openInputs;
};

// The path written, or empty when the dialog was cancelled, the answer to
// the replace question was No, or the write was abandoned after its error
// message (reportError: retry writes again, the previous file stays whole).
QString exportToFile(Dialogs& dialogs, const FileExportRequest& request);

// Clears the clipboard, then sets its text.
void copyToClipboard(QClipboard& clipboard, const QString& text);

}  // namespace vortilo
