#include "forces/ForceListEditing.h"

#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

int usedCount(const ForceList& list)
{
    return std::clamp(list.count, 0, ForceList::kMaxForces);
}

}  // namespace

int findForce(const ForceList& list, const QString& name)
{
    for (int i = usedCount(list); i >= 1; --i)
        if (list.names[static_cast<std::size_t>(i)] == name)
            return i;
    return 0;
}

bool forceListFull(const ForceList& list)
{
    return list.count >= ForceList::kMaxForces;
}

QString forceListFullMessage()
{
    return QStringLiteral("Nombre maximal de forces atteint (10) : supprimer une force "
                          "avant d'en ajouter une autre.");
}

bool refuseFullForceList(Dialogs& dialogs, const ForceList& list, const QString& title)
{
    if (!forceListFull(list)) return false;
    dialogs.message(forceListFullMessage(), title, MessageIcon::Warning);
    return true;
}

int appendForce(ForceList& list, const QString& name, int& pendingColour,
                ColourNumber& forceColour)
{
    list.count = usedCount(list) + 1;
    const auto k = static_cast<std::size_t>(list.count);
    list.names[k] = name;
    list.colours[k] = list.colours[0];
    list.fx[k] = list.fy[k] = 0;
    list.pointX[k] = list.pointY[k] = 0;
    if (pendingColour != -1) {
        list.colours[k] = static_cast<float>(pendingColour);
        forceColour = static_cast<ColourNumber>(pendingColour);
        pendingColour = -1;
    }
    return list.count;
}

namespace {

std::size_t nextFreeSlot(const ForceList& list)
{
    const int next = usedCount(list) + 1;
    return static_cast<std::size_t>(next <= ForceList::kMaxForces ? next : 0);
}

}  // namespace

ColourNumber specialForceColour(const ForceList& list)
{
    return static_cast<ColourNumber>(list.colours[nextFreeSlot(list)]);
}

void setSpecialForceColour(ForceList& list, ColourNumber colour)
{
    const std::size_t k = nextFreeSlot(list);
    if (k != 0) list.colours[k] = static_cast<float>(colour);
}

void removeForce(ForceList& list, int i)
{
    const int n = usedCount(list);
    if (i < 1 || i > n)
        return;
    for (int k = i; k < n; ++k) {
        const auto to = static_cast<std::size_t>(k);
        const auto from = to + 1;
        list.names[to] = list.names[from];
        list.colours[to] = list.colours[from];
        list.fx[to] = list.fx[from];
        list.fy[to] = list.fy[from];
        list.pointX[to] = list.pointX[from];
        list.pointY[to] = list.pointY[from];
    }
    const auto last = static_cast<std::size_t>(n);
    list.names[last].clear();
    list.fx[last] = list.fy[last] = 0;
    list.pointX[last] = list.pointY[last] = 0;
    list.count = n - 1;
}

VectorComponents rotatedComponents(VectorComponents v, double axisAngle)
{
    const double t = axisAngle * kAnglePi / 180;
    const double c = std::cos(t), s = std::sin(t);
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

void clearBalanceModes(ForceBalance& balance)
{
    balance.showSum = balance.showUnknown = balance.showTwoUnknowns = false;
}

}  // namespace vortilo
