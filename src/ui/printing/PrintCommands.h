#pragma once

#include "printing/PrintOptions.h"
#include "ui/printing/PrintWait.h"
#include <QObject>
#include <QPointer>
#include <memory>

class QKeyEvent;
class QWidget;

namespace vortilo {

class MainWindow;
class PrintOptionsFrame;
class PrinterChooser;

// "&Imprimer" and "&Copie d'écran" of the main window. Both wait for the
// user without blocking the window: "I" prints at once with the values of
// the last OK, Esc ends the wait.
class PrintCommands : public QObject {
    Q_OBJECT

public:
    // impulseFrame: put away while printing (it would not be printed anyway,
    // but the hourglass must not sit over a live frame).
    explicit PrintCommands(MainWindow& window, QWidget* impulseFrame = nullptr);
    ~PrintCommands() override;

    void print();       // mnuimprime
    void screenCopy();  // mnucopieecran

    // "I" or Esc typed where the window does not see it (the values table).
    void waitKey(int key);

    // Tests print to a file with their own chooser.
    void setPrinterChooser(std::unique_ptr<PrinterChooser> chooser);

    PrintOptionsFrame& frame() const { return *frame_; }
    const PrintWait& printWait() const { return printWait_; }
    const PrintWait& copyWait() const { return copyWait_; }
    // What "I" would print now.
    const PrintOptions& options() const { return options_; }

    // Names the keys the screen copy handles; the desktop usually keeps the
    // print-screen key for itself.
    static QString screenCopyPrompt();
    static QString screenCopyDonePrompt();

signals:
    // After each printing (for the tests and the status).
    void printed(bool ok);

private:
    bool keyPressed(QKeyEvent* event);
    bool handleWaitKey(int key, Qt::KeyboardModifiers modifiers);
    void okClicked();
    void cancelClicked();
    void printEnded(bool go);
    void copyEnded(bool go);
    void printNow();
    void copyWindowImage();

    MainWindow& window_;
    QPointer<QWidget> impulseFrame_;
    PrintOptionsFrame* frame_ = nullptr;  // owned by the client area
    std::unique_ptr<PrinterChooser> chooser_;
    PrintWait printWait_;
    PrintWait copyWait_;
    // Mode and copies follow the frame as they change; orientation, title and
    // comment are taken at OK (no title or comment before the first OK).
    PrintOptions options_;
};

}  // namespace vortilo
