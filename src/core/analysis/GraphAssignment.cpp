/*
 * Keeps the two general graph windows and the ticked state of x(t), y(t), vx(t) and vy(t)
 * consistent. chooseGraph toggles a quantity into or out of a window, graphWindowClosed and
 * dropGraph free windows, and clearGraphs resets everything. All of them edit the caller's
 * GraphAssignment in place through its window(w) and shown accessors. The text functions read one
 * table indexed by the quantity's value.
 */
#include "analysis/GraphAssignment.h"

#include <array>

namespace vortilo {

namespace {

struct QuantityTexts {
    const char* caption;
    const char* axisName;
};

// Indexed by GraphQuantity's value, so the first entry, for None, gives empty texts.
constexpr std::array<QuantityTexts, kGraphQuantities + 1> kTexts{{
    {"", ""},
    {"x(t)", "x(m)"},
    {"y(t)", "y(m)"},
    {"vx(t)", "vx(m/s)"},
    {"vy(t)", "vy(m/s)"},
}};

const QuantityTexts& texts(GraphQuantity q) { return kTexts[std::size_t(q)]; }

}  // namespace

GraphChoice chooseGraph(GraphAssignment& g, GraphQuantity q)
{
    if (q == GraphQuantity::None) return {};
    if (g.isShown(q)) {
        g.setShown(q, false);
        GraphChoice removed{GraphChoice::Outcome::Removed, 0};
        // Window 2 is visited first, so when both windows held the quantity both are freed and
        // window 1 is the one reported.
        for (int w : {2, 1}) {
            if (g.window(w) != q) continue;
            g.window(w) = GraphQuantity::None;
            removed.window = w;
        }
        return removed;
    }
    // After a new scene a window may still hold the quantity: showing it
    // twice would only waste the other window.
    int target = 0;
    for (int w : {1, 2})
        if (!target && g.window(w) == q) target = w;
    for (int w : {1, 2})
        if (!target && g.window(w) == GraphQuantity::None) target = w;
    // Both windows hold other quantities: the default result is NoWindow with window 0, and
    // nothing is changed.
    if (!target) return {};
    g.window(target) = q;
    g.setShown(q, true);
    return {GraphChoice::Outcome::Assigned, target};
}

void clearGraphs(GraphAssignment& g)
{
    g.window1 = g.window2 = GraphQuantity::None;
    g.shownFlags = {};
    g.tetaShown = false;
}

GraphQuantity graphWindowClosed(GraphAssignment& g, int window)
{
    const GraphQuantity q = g.window(window);
    g.window(window) = GraphQuantity::None;
    // The other window may show the same quantity (kept from an earlier scene).
    if (g.window(window == 1 ? 2 : 1) != q) g.setShown(q, false);
    return q;
}

void dropGraph(GraphAssignment& g, GraphQuantity q)
{
    if (q == GraphQuantity::None) return;
    for (int w : {1, 2})
        if (g.window(w) == q) g.window(w) = GraphQuantity::None;
    g.setShown(q, false);
}

QString graphCaption(GraphQuantity q) { return QString::fromLatin1(texts(q).caption); }
QString graphAxisName(GraphQuantity q) { return QString::fromLatin1(texts(q).axisName); }
QString graphLabel(GraphQuantity q) { return graphAxisName(q) + QStringLiteral(" :"); }

QString graphImpossibleMessage(GraphQuantity q)
{
    return QStringLiteral("Tracé de %1 impossible").arg(graphCaption(q));
}

}  // namespace vortilo
