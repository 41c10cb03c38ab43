#include "ui/printing/PrinterChooser.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace vortilo {

std::unique_ptr<QPrinter> QtPrinterChooser::choose(QWidget* parent, const PageSetup& setup)
{
    // Lines are one device pixel wide: at the screen's resolution they keep
    // the weight they have on the canvas instead of a printer's hairline.
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setColorMode(setup.colour ? QPrinter::Color : QPrinter::GrayScale);
    printer->setDocName(QStringLiteral("Vortilo"));
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer"));
    // The program prints its copies itself, one job each.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    printer->setCopyCount(1);
    return printer;
}

}  // namespace vortilo
