#pragma once

#include <QObject>
#include <memory>

namespace vortilo {

class CanvasInteraction;
class FrameCommands;
class MainWindow;
class ToolCommands;
class ValuesTable;
class ValuesTableModel;

// "Tableau > Afficher": the points of the trajectory in a table over the top
// right of the canvas. It shares its place with the force table: showing one
// puts the other away.
class ValuesTableCommand : public QObject {
    Q_OBJECT

public:
    ValuesTableCommand(MainWindow& window, CanvasInteraction& canvas, ToolCommands& tools,
                       FrameCommands& frame);
    ~ValuesTableCommand() override;

    void show();  // mnuvaleurs

    ValuesTable& table() const { return *table_; }
    const ValuesTableModel* model() const { return model_.get(); }

signals:
    // "I" or Esc typed on the table: the print and screen-copy waits read
    // them from here.
    void printWaitKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void removed();

    MainWindow& window_;
    CanvasInteraction& canvas_;
    ToolCommands& tools_;
    FrameCommands& frame_;
    ValuesTable* table_ = nullptr;  // owned by the client area
    std::unique_ptr<ValuesTableModel> model_;
    bool firstDisplay_ = true;
};

}  // namespace vortilo
