#pragma once

#include "forces/ForceList.h"
#include "forces/VectorGeometry.h"
#include "shell/Colour.h"
#include "shell/Dialogs.h"
#include <QString>

namespace vortilo {

struct Session;

// Adding, finding and removing entries of the force list. The commands that
// draw or erase them are the window's business.

// Index (1..count) of the force of that name, the last one when several
// match; 0 when none does.
int findForce(const ForceList& list, const QString& name);
// The name the commands that ask for a force propose: the last one's, empty
// with no force.
QString lastForceName(const ForceList& list);

// True when the list already holds its ten forces: no command may append an
// entry (a permanent force, or the temporary entry of the friction, spring
// and central-force commands).
bool forceListFull(const ForceList& list);
// The message shown instead of appending to a full list.
QString forceListFullMessage();
// Shows that message (warning, the command's title) and returns true when
// the list is full; the command then stops.
bool refuseFullForceList(Dialogs& dialogs, const ForceList& list, const QString& title);

// Appends an entry named `name` in the colour of the next force and returns
// its index. A pending colour (-1: none) is taken by the entry and becomes
// the force colour; it is then cleared. The list must not be full.
int appendForce(ForceList& list, const QString& name, int& pendingColour,
                ColourNumber& forceColour);

// The friction and spring vectors are drawn in the colour of the next free
// entry (the slot their command used for them); with a full list, in the
// colour of the next force.
ColourNumber specialForceColour(const ForceList& list);
void setSpecialForceColour(ForceList& list, ColourNumber colour);

// Removes entry i (1..count): the entries above move down by one.
void removeForce(ForceList& list, int i);

// Components of force i; the application point in canvas units.
inline VectorComponents forceComponents(const ForceList& list, int i)
{
    const ForceEntry& f = list.at(i);
    return {f.fx, f.fy};
}

// The components along axes turned by `axisAngle` degrees (x', y').
VectorComponents rotatedComponents(VectorComponents v, double axisAngle);

// Every balance mode off (each force command clears them).
void clearBalanceModes(ForceBalance& balance);

}  // namespace vortilo
