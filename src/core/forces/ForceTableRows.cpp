/*
 * Builds the body of the force table from the session in a fixed order: the entries of the force
 * list, then the fluid, solid and spring forces that have a non-zero component, then the balance
 * rows whose flags are on. Each row's magnitude comes from hypot. The angle comes from angleOf,
 * except for X1 and X2, which show the typed directions. The balance rows are computed from
 * forceSum of the force list every time the table is built.
 */
#include "forces/ForceTableRows.h"

#include "forces/BalanceSolver.h"
#include "shell/Session.h"
#include <cmath>
#include <tuple>

namespace vortilo {

namespace {

ForceTableRow row(const QString& name, VectorComponents v, double angle)
{
    // The magnitude is the Euclidean length of the components. The angle is taken as given, not
    // recomputed.
    return {name, std::hypot(v.x, v.y), angle, v};
}

ForceTableRow row(const QString& name, VectorComponents v)
{
    // The angle comes from the components. A zero vector gets -90 from angleOf.
    return row(name, v, angleOf(v.x, v.y));
}

}  // namespace

std::vector<ForceTableRow> forceTableRows(const Session& session)
{
    std::vector<ForceTableRow> rows;
    const ForceList& list = session.forceList;
    // One row is added per entry that entries() yields, in list order.
    for (const ForceEntry& f : list.entries()) rows.push_back(row(f.name, {f.fx, f.fy}));

    const SpecialForces& sp = session.specialForces;
    // The three special forces are taken in the fixed order fluid, solid, spring. A force with
    // both components exactly 0 counts as undefined and gets no row.
    for (const auto& [name, x, y] : {std::tuple{sp.fluidName, sp.fluidX, sp.fluidY},
                                     std::tuple{sp.solidName, sp.solidX, sp.solidY},
                                     std::tuple{sp.springName, sp.springX, sp.springY}})
        if (x != 0 || y != 0) rows.push_back(row(name, {x, y}));

    const ForceBalance& b = session.balance;
    // The sum is taken from the force list alone, not from the special-force fields read just
    // above.
    const VectorComponents s = forceSum(list);
    if (b.showSum) rows.push_back(row(QStringLiteral("S"), s));
    // X is the opposite of the sum, the single force that would balance the list.
    if (b.showUnknown) rows.push_back(row(QStringLiteral("X"), {-s.x, -s.y}));
    if (b.showTwoUnknowns) {
        // When solveTwoUnknowns gives no result, X1 and X2 still appear, with zero components,
        // magnitude 0 and the typed directions as their angles.
        const auto x = solveTwoUnknowns(s, b.direction1, b.direction2);
        rows.push_back(row(QStringLiteral("X1"), x ? x->first : VectorComponents{}, b.direction1));
        rows.push_back(row(QStringLiteral("X2"), x ? x->second : VectorComponents{}, b.direction2));
    }
    return rows;
}

}  // namespace vortilo
