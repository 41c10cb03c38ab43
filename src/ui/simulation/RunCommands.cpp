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

RunCommands::RunCommands(MainWindow& window) : w_(window), driver_(new RunDriver(window))
{
    driver_->setParent(this);
    QPushButton* stopperButton = w_.runButton(QStringLiteral("cmdstopper"));
    if (stopperButton)
        frame_ = new ImpulseFrame(stopperButton->parentWidget());

    const auto on = [this](const char* name, auto slot) {
        if (QAction* a = w_.action(QString::fromUtf8(name)))
            connect(a, &QAction::triggered, this, slot);
    };
    on("mnutracé", [this] { driver_->trace(); });
    on("munoptionstracé", [this] { showOptions(); });
    on("mnuarretx", [this] { askStopLimit(w_, StopAxis::X); });
    on("mnuarrety", [this] { askStopLimit(w_, StopAxis::Y); });
    on("mnureinit", [this] { reinitialiseRun(w_); });

    if (stopperButton)
        connect(stopperButton, &QPushButton::clicked, this, &RunCommands::stopper);
    if (QPushButton* b = w_.runButton(QStringLiteral("cmdrelancer")))
        connect(b, &QPushButton::clicked, this, &RunCommands::relancer);
    if (QPushButton* b = w_.runButton(QStringLiteral("cmdfin")))
        connect(b, &QPushButton::clicked, this, &RunCommands::fin);
    if (frame_) {
        connect(frame_, &ImpulseFrame::optionClicked, this, &RunCommands::impulseOption);
        connect(frame_, &ImpulseFrame::okClicked, frame_, &ImpulseFrame::dismiss);
        connect(driver_, &RunDriver::runEnded, frame_, &ImpulseFrame::dismiss);
    }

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
        delete options_;
    }
}

void RunCommands::stopper()
{
    if (!driver_->isRunning())
        return;
    driver_->pause();
    QPushButton* relancerButton = w_.runButton(QStringLiteral("cmdrelancer"));
    QPushButton* stopperButton = w_.runButton(QStringLiteral("cmdstopper"));
    if (frame_ && relancerButton && stopperButton)
        frame_->placeOver(*stopperButton, *relancerButton);
}

void RunCommands::relancer() { driver_->resume(); }

void RunCommands::fin()
{
    driver_->finish();
    if (frame_)
        frame_->dismiss();
}

void RunCommands::impulseOption(int index)
{
    // The options act only while the frame and its OK button are shown.
    if (!frame_ || frame_->isHidden() || frame_->okButton()->isHidden())
        return;
    if (index >= 1 && index <= 4)
        driver_->applyImpulse(impulseFactor(index));
}

}  // namespace vortilo
