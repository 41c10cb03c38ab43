#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vortilo {

// The number of the command chosen last. Its tens digit is the menu family;
// the contextual help opens on its entry.
namespace commands {
inline constexpr int New = 10;
inline constexpr int Open = 11;
inline constexpr int Save = 12;
inline constexpr int Print = 13;
inline constexpr int Spreadsheet = 14;
inline constexpr int Version = 15;
inline constexpr int Quit = 16;
inline constexpr int Scale = 20;
inline constexpr int Line = 21;
inline constexpr int Rectangle = 22;
inline constexpr int Circle = 23;
inline constexpr int Curve = 24;
inline constexpr int Text = 25;
inline constexpr int Colour = 26;
inline constexpr int Background = 27;
inline constexpr int Font = 28;
inline constexpr int Eraser = 29;
inline constexpr int DeleteObject = 31;
inline constexpr int Redraw = 32;
inline constexpr int Origin = 40;
inline constexpr int Axes = 41;
inline constexpr int ChangeAxes = 42;
inline constexpr int InitialVelocity = 43;
inline constexpr int Parameters = 44;
inline constexpr int AddForce = 50;
inline constexpr int ModifyForce = 51;
inline constexpr int MoveForce = 52;
inline constexpr int DeleteForce = 53;
inline constexpr int ShowForces = 54;
inline constexpr int DefineForce = 55;
inline constexpr int DefineForce2 = 56;
inline constexpr int ForceSum = 57;
inline constexpr int Pendulum = 58;
inline constexpr int FieldG = 60;
inline constexpr int FieldGSinAlpha = 61;
inline constexpr int FieldE = 62;
inline constexpr int FieldB = 63;
inline constexpr int ModifyField = 64;
inline constexpr int DeleteField = 65;
inline constexpr int Trace = 70;
inline constexpr int TraceOptions = 71;
inline constexpr int StopAt = 72;
inline constexpr int ResetTrajectory = 73;
inline constexpr int GraphX = 80;
inline constexpr int GraphY = 81;
inline constexpr int GraphVx = 82;
inline constexpr int GraphVy = 83;
inline constexpr int DeleteGraphs = 84;
inline constexpr int Position = 90;
inline constexpr int Distance = 91;
inline constexpr int Angle = 92;
inline constexpr int VelocityTool = 93;
inline constexpr int AccelerationTool = 94;
inline constexpr int Energies = 95;
inline constexpr int Zoom = 96;
inline constexpr int NormalSize = 97;
inline constexpr int ModifyOrigin = 98;
inline constexpr int Video1 = 100;
inline constexpr int Video2 = 101;
inline constexpr int Video3 = 102;
inline constexpr int Tracking = 103;  // "Suivi automatique" of the video and image windows
inline constexpr int Images1 = 105;
inline constexpr int Images2 = 106;
}  // namespace commands

// One row of the command table: the value, the title of its help entry and
// the name of its menu family.
struct CommandInfo {
    int value;
    QString helpTitle;
    QString family;
};

// Every command value, in increasing order.
const std::vector<CommandInfo>& commandTable();
// The row of a value, nullopt for a value that names no command.
std::optional<CommandInfo> commandInfo(int value);
// Tens digit of the value (10 for the acquisition commands 100..106).
int commandFamily(int value);
// "Fichier", "Dessin" ... for a family number 1..10; empty otherwise.
QString familyName(int family);

}  // namespace vortilo
