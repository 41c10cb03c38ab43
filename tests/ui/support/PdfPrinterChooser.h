#pragma once

#include "ui/printing/PrinterChooser.h"

#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

namespace vortilo::testing {

// Prints to numbered PDF files without a dialog: the n-th printing goes to
// `folder`/page-n.pdf. It keeps what it was asked.
class PdfPrinterChooser : public PrinterChooser {
public:
    struct Record {
        std::vector<PageSetup> setups;
        std::vector<QString> files;
        bool cancel = false;  // answer the next choices as a cancelled dialog
    };

    PdfPrinterChooser(QString folder, std::shared_ptr<Record> record)
        : folder_(std::move(folder)), record_(std::move(record))
    {}

    std::unique_ptr<QPrinter> choose(QWidget*, const PageSetup& setup) override
    {
        record_->setups.push_back(setup);
        if (record_->cancel) return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        const QString file = folder_ +
                             QStringLiteral("/page-%1.pdf").arg(record_->files.size() + 1);
        printer->setOutputFileName(file);
        printer->setPageOrientation(setup.landscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
        record_->files.push_back(file);
        return printer;
    }

private:
    QString folder_;
    std::shared_ptr<Record> record_;
};

}  // namespace vortilo::testing
