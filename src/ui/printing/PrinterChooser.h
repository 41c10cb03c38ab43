#pragma once

#include <memory>

class QPrinter;
class QWidget;

namespace vortilo {

// How a page is meant to come out, proposed to the user with the printer.
struct PageSetup {
    bool colour = true;
    bool landscape = true;
};

// The choice of a printer (or of a file) before printing. The program shows
// the system's print dialog; tests print to a PDF file without a dialog.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    // The printer set up for `setup` as the user confirmed it, or nullptr
    // when they cancelled.
    virtual std::unique_ptr<QPrinter> choose(QWidget* parent, const PageSetup& setup) = 0;
};

// The system's print dialog, where "Imprimer dans un fichier" gives a PDF.
class QtPrinterChooser : public PrinterChooser {
public:
    std::unique_ptr<QPrinter> choose(QWidget* parent, const PageSetup& setup) override;
};

}  // namespace vortilo
