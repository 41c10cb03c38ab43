/*
 * Keeps the force list, whose entries are numbered from 1. It finds a name by scanning from the
 * top, appends into the slot just after the last force (taking over a pending colour), and removes
 * an entry by moving the entries above it down by one. forceListFull guards appending, and it also
 * guards the prepared-entry colour that the friction and spring vectors use, because with ten
 * forces there is no free entry. The helpers at the end turn components into rotated axes and
 * switch every balance display flag off.
 */
#include "forces/ForceListEditing.h"

#include <cmath>

namespace vortilo {

int findForce(const ForceList& list, const QString& name)
{
    // Scanning downwards from count makes the last match win, and 0 is free to mean "not found"
    // because indexes start at 1. For example, with names F1, P, F1 the result is 3.
    for (int i = list.count; i >= 1; --i)
        if (list.at(i).name == name) return i;
    return 0;
}

QString lastForceName(const ForceList& list)
{
    // at(count) is the last force. An empty list gives an empty QString, so the prompt proposes
    // nothing.
    return list.count > 0 ? list.at(list.count).name : QString();
}

bool forceListFull(const ForceList& list) { return list.count >= ForceList::kMaxForces; }

QString forceListFullMessage()
{
    return QStringLiteral(
        "Nombre maximal de forces atteint (10) : supprimer une force "
        "avant d'en ajouter une autre.");
}

bool refuseFullForceList(Dialogs& dialogs, const ForceList& list, const QString& title)
{
    // On a list that is not full, nothing is shown and false lets the command go on.
    if (!forceListFull(list)) return false;
    dialogs.message(forceListFullMessage(), title, MessageIcon::Warning);
    return true;
}

int appendForce(ForceList& list, const QString& name, int& pendingColour, ColourNumber& forceColour)
{
    // count is raised before at(count) so that it addresses the new slot. Nothing here checks the
    // capacity, so the caller must have tested forceListFull first.
    ++list.count;
    ForceEntry& entry = list.at(list.count);
    // Resetting the slot clears whatever it held before, such as the colour-only entry removeForce
    // leaves behind, before its fields are set.
    entry = ForceEntry{};
    entry.name = name;
    entry.colour = list.nextColour;
    // -1 means no pending colour. For example, pendingColour 4 gives entry.colour 4.0 and
    // forceColour 4, then pendingColour goes back to -1, so the next append takes list.nextColour
    // again.
    if (pendingColour != -1) {
        entry.colour = static_cast<float>(pendingColour);
        forceColour = static_cast<ColourNumber>(pendingColour);
        pendingColour = -1;
    }
    return list.count;
}

ColourNumber specialForceColour(const ForceList& list)
{
    // A full list has no prepared entry, so list.nextColour stands in for it.
    return static_cast<ColourNumber>(forceListFull(list) ? list.nextColour
                                                         : list.prepared().colour);
}

void setSpecialForceColour(ForceList& list, ColourNumber colour)
{
    // On a full list the colour is not stored anywhere.
    if (!forceListFull(list)) list.prepared().colour = static_cast<float>(colour);
}

void removeForce(ForceList& list, int i)
{
    const int n = list.count;
    // An out-of-range index is ignored, including the 0 that findForce returns for an unknown
    // name.
    if (i < 1 || i > n) return;
    // Each entry above i moves down one place. For example, with count 4 and i 2: entry 2 takes
    // entry 3, entry 3 takes entry 4, and entry 4 is freed.
    for (int k = i; k < n; ++k) list.at(k) = list.at(k + 1);
    // The freed entry keeps its colour: it becomes the prepared entry, whose
    // colour the friction and spring vectors take.
    ForceEntry& freed = list.at(n);
    const float colour = freed.colour;
    // The reset wipes the name and components left in the last slot, which now copy the entry
    // below it. Only the colour is put back.
    freed = ForceEntry{};
    freed.colour = colour;
    list.count = n - 1;
}

VectorComponents rotatedComponents(VectorComponents v, double axisAngle)
{
    // The conversion uses kAnglePi, like every other typed angle.
    const double t = axisAngle * kAnglePi / 180;
    const double c = std::cos(t), s = std::sin(t);
    // x' = x cos t + y sin t and y' = y cos t - x sin t give the components along axes turned
    // counter-clockwise. For example, v = (1, 0) with 90 degrees gives about (0, -1).
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

void clearBalanceModes(ForceBalance& balance)
{
    // All three balance rows of the force table are switched off together.
    balance.showSum = balance.showUnknown = balance.showTwoUnknowns = false;
}

}  // namespace vortilo
