/*
 * Connects the Trajectoire menu items, the three run buttons, Esc and window events to a RunDriver
 * it creates and owns, plus an impulse frame and a lazily built options window. Stopper pauses the
 * driver and pops up the impulse frame, Relancer resumes, Fin and Esc finish, and a scene reset
 * abandons the run. The frame is dismissed when its OK is clicked and whenever the run ends. The
 * options window is destroyed on minimising or quitting and rebuilt by the next Options command.
 */
#include "ui/simulation/RunCommands.h"

#include "simulation/RunControl.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/ImpulseFrame.h"
#include "ui/simulation/OptionsWindow.h"
#include "ui/simulation/RunDriver.h"
#include "ui/simulation/StopLimitCommands.h"

#include <QAction>
#include <QPushButton>
#include <QSlider>

namespace vortilo {

RunCommands::RunCommands(MainWindow& window, CanvasInteraction& canvas,
                         MagneticFrame& magneticFrame)
    : w_(window), driver_(new RunDriver(window, canvas, magneticFrame))
{
    // Parenting the driver to this object ties its lifetime to the commands.
    driver_->setParent(this);
    QPushButton& stopperButton = w_.runButton(RunButton::cmdstopper);
    // Sharing the stopper's parent lets placeOver use the buttons' x and y directly as the frame's
    // coordinates.
    frame_ = new ImpulseFrame(stopperButton.parentWidget());

    window.bind(MenuId::mnutrace, driver_, &RunDriver::trace);
    window.bind(MenuId::munoptionstrace, this, &RunCommands::showOptions);
    window.bind(MenuId::mnuarretx, this, [this] { askStopLimit(w_, StopAxis::X); });
    window.bind(MenuId::mnuarrety, this, [this] { askStopLimit(w_, StopAxis::Y); });
    window.bind(MenuId::mnureinit, this, [this] { reinitialiseRun(w_); });

    connect(&stopperButton, &QPushButton::clicked, this, &RunCommands::stopper);
    connect(&w_.runButton(RunButton::cmdrelancer), &QPushButton::clicked, this,
            &RunCommands::relancer);
    connect(&w_.runButton(RunButton::cmdfin), &QPushButton::clicked, this, &RunCommands::fin);
    connect(frame_, &ImpulseFrame::optionClicked, this, &RunCommands::impulseOption);
    connect(frame_, &ImpulseFrame::okClicked, frame_, &ImpulseFrame::dismiss);
    connect(driver_, &RunDriver::runEnded, frame_, &ImpulseFrame::dismiss);
    connect(&w_, &MainWindow::redrawStarted, frame_, &ImpulseFrame::hideForRedraw);

    connect(&w_, &MainWindow::escapePressed, driver_, &RunDriver::finish);
    // A reset (New, Open, Echelle, video) during a run would leave it going
    // without its buttons: it stops there.
    connect(&w_, &MainWindow::sceneReset, driver_, &RunDriver::abandonForReset);
    connect(&w_, &MainWindow::minimised, this, &RunCommands::closeOptions);
    connect(&w_, &MainWindow::quitting, this, &RunCommands::closeOptions);
}

RunCommands::~RunCommands() = default;

ImpulseFrame* RunCommands::impulseFrame() const { return frame_; }
OptionsWindow* RunCommands::optionsWindow() const { return options_; }

void RunCommands::showOptions()
{
    if (!options_) {
        options_ = new OptionsWindow(w_);
        // Connected once at creation, so a paced run takes a new interval as soon as the slider
        // moves.
        connect(options_->slider(), &QSlider::valueChanged, driver_, &RunDriver::followInterval);
    }
    options_->load();
    options_->show();
    options_->raise();
    options_->activateWindow();
}

void RunCommands::closeOptions()
{
    if (options_) {
        options_->close();
        // Deleting clears the QPointer, so optionsWindow() returns nullptr and the next
        // showOptions builds a new window.
        delete options_;
    }
}

void RunCommands::stopper()
{
    if (!driver_->isRunning()) return;
    driver_->pause();
    if (frame_)
        frame_->placeOver(w_.runButton(RunButton::cmdstopper),
                          w_.runButton(RunButton::cmdrelancer));
}

void RunCommands::relancer() { driver_->resume(); }

void RunCommands::fin()
{
    driver_->finish();
    if (frame_) frame_->dismiss();
}

void RunCommands::impulseOption(int index)
{
    // The options act only while the frame and its OK button are shown.
    if (!frame_ || frame_->isHidden() || frame_->okButton()->isHidden()) return;
    // Index 0, "Non", applies nothing; indexes 1 to 4 go through impulseFactor.
    if (index >= 1 && index <= 4) driver_->applyImpulse(impulseFactor(index));
}

}  // namespace vortilo
