/*
 * Runs the Imprimer and screen-copy commands of MainWindow. print opens the options frame and
 * starts printWait_; screenCopy starts copyWait_. Each command cancels the other's pending wait on
 * start. Keys reach the waiting one through handleWaitKey, and the end of a wait arrives at
 * printEnded or copyEnded. printNow asks chooser_ for a printer and draws the page inside
 * runSteps, so a failure reaches the user through the window's dialogs.
 */
#include "ui/printing/PrintCommands.h"

#include "printing/PrintOptions.h"
#include "render/PrinterSurface.h"
#include "render/printing/PrintedPage.h"
#include "shell/AppError.h"
#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "ui/printing/PrintOptionsFrame.h"
#include "ui/printing/PrinterChooser.h"
#include "ui/printing/ScreenCopy.h"
#include "ui/shell/MainWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPrinter>

namespace vortilo {

namespace {
// Error number thrown when printCopies reports failure.
constexpr int kPrinterError = 482;  // "Erreur d'imprimante"
}  // namespace

PrintCommands::PrintCommands(MainWindow& window, QWidget* impulseFrame)
    : QObject(&window), window_(window), impulseFrame_(impulseFrame),
      chooser_(std::make_unique<QtPrinterChooser>())
{
    frame_ = new PrintOptionsFrame(window);
    window.bind(MenuId::mnuimprime, this, &PrintCommands::print);
    window.bind(MenuId::mnucopieecran, this, &PrintCommands::screenCopy);
    window.addKeyHandler([this](QKeyEvent* event) { return keyPressed(event); });

    connect(frame_, &PrintOptionsFrame::modeClicked, this,
            [this](bool colour) { options_.colour = colour; });
    connect(frame_, &PrintOptionsFrame::copiesKey, this,
            [this](QChar typed) { options_.copies = copiesAfterKey(options_.copies, typed); });
    connect(frame_, &PrintOptionsFrame::okClicked, this, &PrintCommands::okClicked);
    connect(frame_, &PrintOptionsFrame::cancelClicked, this, &PrintCommands::cancelClicked);
    connect(&printWait_, &PrintWait::ended, this, &PrintCommands::printEnded);
    connect(&copyWait_, &PrintWait::ended, this, &PrintCommands::copyEnded);
    connect(&window, &MainWindow::sceneReset, this, [this] {
        // A scene reset during a pending print acts like Annuler.
        if (printWait_.waiting()) cancelClicked();
    });
}

PrintCommands::~PrintCommands() = default;

void PrintCommands::setPrinterChooser(std::unique_ptr<PrinterChooser> chooser)
{
    // A null chooser is ignored and the current one is kept.
    if (chooser) chooser_ = std::move(chooser);
}

QString PrintCommands::screenCopyPrompt()
{
    return QStringLiteral(
        "Impr-écran ou C : fenêtre dans le Presse-papier ; Echap pour annuler ou "
        "quitter.");
}

QString PrintCommands::screenCopyDonePrompt()
{
    return QStringLiteral("Fenêtre copiée dans le Presse-papier ; Echap pour quitter.");
}

// ---- Imprimer ----

void PrintCommands::print()
{
    window_.setCommandCode(commands::Print);
    // A screen copy still waiting gives way.
    if (copyWait_.waiting()) copyWait_.cancel();
    // Every print starts in colour, whatever the previous print used.
    options_.colour = true;
    printWait_.start();
    frame_->open();
}

void PrintCommands::okClicked()
{
    const PrintOptions shown = frame_->chosen();
    options_.colour = shown.colour;
    options_.landscape = shown.landscape;
    // The copy count comes from options_, built from typed keys, not from the frame.
    options_.copies = checkedCopies(options_.copies);
    options_.title = shown.title;
    options_.comment = shown.comment;
    frame_->hide();
    if (printWait_.waiting())
        printWait_.go();
    else
        printNow();  // the wait was left by "I": OK still prints
}

void PrintCommands::cancelClicked()
{
    frame_->hide();
    // With no wait pending, the default prompt is restored here, because printEnded will not run
    // to do it.
    if (printWait_.waiting())
        printWait_.cancel();
    else
        window_.restoreDefaultPrompt();
}

void PrintCommands::printEnded(bool go)
{
    // The wait ended without going on, so nothing is printed.
    if (!go) {
        window_.restoreDefaultPrompt();
        return;
    }
    printNow();
    // "I" leaves the frame shown: its OK and Annuler go on working.
    if (frame_->isVisible()) printWait_.start();
}

void PrintCommands::printNow()
{
    const PrintOptions o = options_;
    // A null printer means the printer choice was abandoned.
    std::unique_ptr<QPrinter> printer = chooser_->choose(&window_, {o.colour, o.landscape});
    if (!printer) {
        window_.restoreDefaultPrompt();
        return;
    }
    if (impulseFrame_) impulseFrame_->hide();
    // The wait cursor is only used when a QGuiApplication exists.
    const bool busy = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintedPage page;
    page.colour = o.colour;
    page.title = o.title;
    page.comment = o.comment;
    page.wideWindow = isWideWindow(window_.size() * 15);
    // The page follows what the print dialog finally says.
    const bool landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
    // Greyscale applies if either the frame or the printer dialog chose it.
    const bool monochrome = !o.colour || printer->colorMode() == QPrinter::GrayScale;
    const Session& session = window_.session();
    bool ok = false;
    StepPolicy policy;
    // cleanUp is how runSteps can restore the wait cursor; after a completed run it is restored
    // just below instead.
    policy.cleanUp = [busy] {
        if (busy) QGuiApplication::restoreOverrideCursor();
    };
    const bool done = runSteps(
        window_.dialogs(), {[&] {
            ok = printCopies(
                *printer, checkedCopies(o.copies), monochrome, [&](PrinterSurface& surface) {
                    surface.setCoordinates(printedPageCoordinates(surface.pixelSize(), landscape));
                    drawPrintedPage(session, page, surface);
                });
            // A false result from printCopies becomes AppError 482 for runSteps to report.
            if (!ok) throw AppError(kPrinterError);
        }},
        policy);
    if (done && busy) QGuiApplication::restoreOverrideCursor();
    // Emitted whether or not printing succeeded; ok tells which.
    emit printed(ok);
}

// ---- Copie d'écran ----

void PrintCommands::screenCopy()
{
    window_.setCommandCode(commands::Print);
    // A pending print gives way exactly as with Annuler, hiding the frame.
    if (printWait_.waiting()) cancelClicked();
    window_.setStatusPrompt(screenCopyPrompt());
    copyWait_.start();
}

void PrintCommands::copyWindowImage()
{
    copyToClipboard(window_.grab().toImage());
    window_.setStatusPrompt(screenCopyDonePrompt());
}

// Whether copied, cancelled or ended by "I", the default prompt comes back.
void PrintCommands::copyEnded(bool) { window_.restoreDefaultPrompt(); }

// ---- Keys ----

bool PrintCommands::keyPressed(QKeyEvent* event)
{
    return handleWaitKey(event->key(), event->modifiers());
}

void PrintCommands::waitKey(int key) { handleWaitKey(key, Qt::NoModifier); }

bool PrintCommands::handleWaitKey(int key, Qt::KeyboardModifiers modifiers)
{
    // A pending print takes precedence over a pending screen copy.
    PrintWait* wait = printWait_.waiting() ? &printWait_
                                           : (copyWait_.waiting() ? &copyWait_ : nullptr);
    if (!wait) return false;
    if (key == Qt::Key_Escape) {
        if (wait == &printWait_) {
            cancelClicked();
        } else {
            wait->cancel();
        }
        return true;
    }
    if (key == Qt::Key_I && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        wait->go();
        return true;
    }
    // Ctrl+C is not taken here, so it still reaches other handlers.
    if (wait == &copyWait_ &&
        (key == Qt::Key_Print || (key == Qt::Key_C && !(modifiers & Qt::ControlModifier)))) {
        copyWindowImage();
        return true;
    }
    // false lets the window pass the key on to its other handlers.
    return false;
}

}  // namespace vortilo
