#pragma once

#include "render/scene/GraphMarker.h"
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace vortilo {

class MainWindow;
class MarkerPainter;
class Surface;
struct Session;

// A time-graph window as the redraw sees it: the graph windows register
// themselves (first graph, second graph, then téta(t)).
class GraphWindowView : public GraphPlot {
public:
    virtual bool isOpen() const = 0;
    // Redraws the window's axes and curve for its quantity.
    virtual void refresh() = 0;
};

// The full redraw of the scene. The window has already cleared the canvas,
// placed its controls, framed the area and set the value labels; this runs
// the drawing steps of the scene (render/scene/SceneDrawing.h) in a fixed
// order, with the controls and the state each step moves on. With
// temporisation the stored trajectory is replayed one point per tick of the
// replay's own timer, and the steps after it run once the replay is over.
class SceneRedraw : public QObject {
    Q_OBJECT

public:
    explicit SceneRedraw(MainWindow& window);
    ~SceneRedraw() override;

    // The redraw installed in the window (for tests and the printer page).
    void redraw(Surface& surface);

    // The open graph windows drawn again, axes and stored points, without
    // the canvas: a run draws its points on the canvas only, and the graphs
    // catch up when it ends.
    void redrawGraphs();

    void addGraphWindow(GraphWindowView* window);
    void removeGraphWindow(GraphWindowView* window);
    // The measuring-tool results (velocity and acceleration vectors, energy
    // bars, distance marks), drawn last.
    void setToolResults(std::function<void(Surface&)> draw) { toolResults_ = std::move(draw); }

    bool replaying() const { return replay_.active; }
    // Points already drawn by the paced replay in progress.
    int replayedPoints() const { return replay_.next - 1; }
    // Paces the replay, at the interval of the temporisation.
    const QTimer& replayTimer() const { return replayTimer_; }

signals:
    // The paced replay is over and the last steps have run.
    void replayFinished();

private:
    void drawSteps(Surface& surface);
    void applyPendingOrigin();
    void enableOriginCommands();
    void showFieldValues();
    void placeNextForceAtOrigin();
    void refreshGraphs();
    std::vector<GraphPlot*> openGraphs() const;
    int replayCount();
    void replayAll(Surface& surface, int count);
    void showPoint(int i);
    void plotReplayed(Surface& surface, int first, int last);
    void startPacedReplay(Surface& surface, int count);
    int replayInterval() const;
    void onReplayTick();
    void finishSteps(Surface& surface);
    void cancelReplay();
    void setBusy(bool busy);

    MainWindow& w_;
    Session& s_;
    std::vector<GraphWindowView*> graphs_;
    std::unique_ptr<MarkerPainter> painter_;
    std::function<void(Surface&)> toolResults_;
    bool busy_ = false;
    QTimer replayTimer_;

    struct Replay {
        bool active = false;
        Surface* surface = nullptr;
        int next = 1;
        int count = 0;
    } replay_;
};

}  // namespace vortilo
