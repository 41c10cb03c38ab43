#pragma once

#include <QSize>
#include <QString>

namespace vortilo {

class CanvasInteraction;
class FrameCommands;
class MainWindow;

// "A&fficher" of the forces menu: every force of the list, the friction and
// spring forces that are defined and the balance rows, in the window's grid.

// Size of the table in twips for `rows` rows (header included) and `cols`
// columns (5, or 7 when the axes are turned), from the grid's base width and
// the window's size, both in twips.
QSize forceTableSize(int rows, int cols, int baseWidthTwips, QSize windowTwips);

// The whole command: back to the normal size, every pointer mode off, the
// table filled and placed, its prompt. Nothing is shown when the list and the
// other rows are all empty.
void showForceTable(MainWindow& window, CanvasInteraction& canvas, FrameCommands& frameCommands);

// Hides the table: the commands that change the forces (here and in the
// friction, balance and central-force commands) call it first, since the
// grid is not refreshed by them.
void hideForceTable(MainWindow& window);

// The texts of the header row.
QString forceTableHeader(int col);

}  // namespace vortilo
