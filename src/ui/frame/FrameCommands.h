#pragma once

#include "frame/FrameMath.h"
#include "shell/Colour.h"
#include "ui/shell/MenuId.h"
#include <QObject>
#include <QPointF>
#include <memory>

class QKeyEvent;

namespace vortilo {

class MainWindow;
class CanvasInteraction;
class GestureHandler;

// The world frame commands: Echelle and the scale box, Origine and its click,
// Tracé des axes, Changement d'axes, Zoom and its drag, Taille normale,
// Modifier Origine and its click.
class FrameCommands : public QObject {
    Q_OBJECT

public:
    FrameCommands(MainWindow& window, CanvasInteraction& canvas);
    ~FrameCommands() override;

    void scaleCommand();       // mnucadre
    void originCommand();      // mnupos
    void axesCommand();        // mnuaxes
    void changeAxesCommand();  // mnuchangeaxes
    void zoomCommand();        // mnuzoom
    void normalSizeCommand();  // mnutailllenormale
    void newOriginCommand();   // mnu_nouvelle_origine

    // The gestures, as the canvas calls them.
    void originClick(QPointF at);
    void newOriginClick(QPointF at);
    void zoomDrag(QPointF at);
    void zoomRelease(QPointF at);

    // lblv "L(m)" and lblalpha "h(m)" with 0, the vector labels hidden, the
    // position scale in the box, unit "m".
    void showAreaLabels();
    // Width and height of the drawing area in metres in lblvalv, lblvalalpha.
    void showAreaSize();
    // What a scale typed in txtechelle applies to now.
    ScaleTargets scaleTargets() const;

signals:
    // A measured trajectory was just made relative to the origin placed on
    // it: the measuring tools clear their counters, the energies their
    // offset, the acquisition side tells about a downward y axis.
    void measuredTrajectoryTakenOver();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool scaleBoxKey(const QKeyEvent& key);
    void enterScale();
    void restoreScaleText();
    void takeOverMeasuredTrajectory();
    void untickTools();
    void takePendingColour(ColourNumber& target);
    // The first two places of the strip with these captions and 0.
    void showTwoLengths(const QString& first, const QString& second);
    void enable(MenuId id, bool enabled = true);
    QString shown(double value) const;

    MainWindow& window_;
    CanvasInteraction& canvas_;
    std::unique_ptr<GestureHandler> originGesture_, newOriginGesture_, zoomGesture_;
};

}  // namespace vortilo
