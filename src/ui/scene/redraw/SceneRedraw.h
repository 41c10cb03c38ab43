#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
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
class GraphWindowView {
public:
    virtual ~GraphWindowView() = default;
    virtual bool isOpen() const = 0;
    // Redraws the window's axes and curve for its quantity.
    virtual void refresh() = 0;
    virtual Surface& graphSurface() = 0;
    // Window coordinates of trajectory point i at time t.
    virtual QPointF graphPoint(int i, double t) const = 0;
};

// The full redraw of the scene. The window has already cleared the canvas,
// placed its controls, framed the area and set the value labels; this draws
// the scene itself from the stored state, in a fixed order. With
// temporisation the stored trajectory is replayed one point per tick of the
// window's timer, and the steps after it run once the replay is over.
class SceneRedraw : public QObject {
    Q_OBJECT

public:
    explicit SceneRedraw(MainWindow& window);
    ~SceneRedraw() override;

    // The redraw installed in the window (for tests and the printer page).
    void redraw(Surface& surface);

    // The group installed in a window, or nullptr.
    static SceneRedraw* of(const MainWindow& window);

    void addGraphWindow(GraphWindowView* window);
    void removeGraphWindow(GraphWindowView* window);
    // The measuring-tool results (velocity and acceleration vectors, energy
    // bars, distance marks), drawn last.
    void setToolResults(std::function<void(Surface&)> draw) { toolResults_ = std::move(draw); }

    bool replaying() const { return replay_.active; }
    // Points already drawn by the paced replay in progress.
    int replayedPoints() const { return replay_.next - 1; }

signals:
    // The paced replay is over and the last steps have run.
    void replayFinished();

private:
    void drawSteps(Surface& surface);
    void applyPendingOrigin();
    void drawOriginCrossStep(Surface& surface);
    void drawAxesSteps(Surface& surface);
    void drawFields(Surface& surface);
    void drawForces(Surface& surface);
    void drawPendulum(Surface& surface);
    void refreshGraphs();
    int replayCount();
    void replayAll(Surface& surface, int count);
    void plotOnGraphs(int i);
    void showPoint(int i);
    void startPacedReplay(Surface& surface, int count);
    void onTimerTick();
    void finishSteps(Surface& surface);
    void cancelReplay();
    void setBusy(bool busy);

    MainWindow& w_;
    Session& s_;
    std::vector<GraphWindowView*> graphs_;
    std::unique_ptr<MarkerPainter> painter_;
    std::function<void(Surface&)> toolResults_;
    bool busy_ = false;

    struct Replay {
        bool active = false;
        Surface* surface = nullptr;
        int next = 1;
        int count = 0;
        bool startedTimer = false;
    } replay_;
};

}  // namespace vortilo
