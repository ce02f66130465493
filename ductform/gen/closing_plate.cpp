// D001: the closing plate and insect screen at the end of a duct. Drawn edge-on across the axis
// in plan and elevation, face-on in section; or, when the drawing switch is off, a fixed symbol of
// two short strokes for the plan views. The plate is symmetric, so even types draw as odd ones.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

namespace {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;

// Hands the point to the caller's pool, so the drawing functions do not release their points
// themselves. They test the points for null before they make the first outline from them.
KXEntity* PointAt(ItemPool& items, double x, double y)
{
    return items.Keep(KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr));
}

// A one-node group per point, joined in order; meaning 4.
KXGroup* ConnectionPoints(GroupPool& groups, const KXEntity* first, const KXEntity* second)
{
    // The order of the arguments is the order in the joined group. The face-on view passes the
    // origin twice and still gets two connection groups, one on top of the other.
    KXGroup* c1 = groups.Keep(KXNewGroup(first));
    KXGroup* c2 = groups.Keep(KXNewGroup(second));
    KXGroup* joined = groups.JoinAll({c1, c2});
    if (joined != nullptr) {
        KXSetMean(joined, kMeanConnection);
        // The joined group is not in the pool yet, so it is kept here; Finish later joins it once
        // more into the returned list.
        groups.Keep(joined);
    }
    return joined;
}

// The join made here is the one group that nobody passes to Keep: it leaves through D001's result
// pointer, while its parts stay with the pool of the drawing function. Keeping it as well would
// tie the returned list to a local object.
KXGroup* Finish(GroupPool& groups, KXGroup* visible, KXGroup* hiding, KXGroup* connections)
{
    return groups.JoinAll({visible, hiding, connections});
}

// Two parallel strokes 1 apart and 300 long, the symbol used when no sizes are drawn.
KXGroup* FixedSymbol()
{
    ItemPool items;
    GroupPool groups;
    KXEntity* upperRight = PointAt(items, 0.5, 150.0);
    KXEntity* lowerRight = PointAt(items, 0.5, -150.0);
    KXEntity* upperLeft = PointAt(items, -0.5, 150.0);
    KXEntity* lowerLeft = PointAt(items, -0.5, -150.0);
    KXEntity* rightMid = PointAt(items, 0.5, 0.0);
    KXEntity* leftMid = PointAt(items, -0.5, 0.0);
    if (!upperRight || !lowerRight || !upperLeft || !lowerLeft || !rightMid || !leftMid)
        return nullptr;

    KXSetDrawStyle(L"R", L"N");
    // The mark ends the first stroke at the lower right point, and the next pair of points starts
    // a new one. Without it the outline would run on from (0.5, -150) to (-0.5, 150). It is set
    // again before the hiding outline, which uses the same four points.
    KXMarkEntity(lowerRight);
    KXGroup* visible =
        groups.Keep(KXMakeOutline(L"N1", upperRight, lowerRight, upperLeft, lowerLeft, nullptr));
    KXSetMean(visible, kMeanOutline);
    KXSetDrawStyle(L"R", L"W");
    KXMarkEntity(lowerRight);
    KXGroup* hiding =
        groups.Keep(KXMakeOutline(L"N10", upperRight, lowerRight, upperLeft, lowerLeft, nullptr));
    KXSetMean(hiding, kMeanHiding);
    KXGroup* connections = ConnectionPoints(groups, rightMid, leftMid);
    return Finish(groups, visible, hiding, connections);
}

// The plate edge-on: a segment across the axis of half-length h at x = 0.
KXGroup* EdgeOn(double halfLength, bool dotted, double halfThickness)
{
    ItemPool items;
    GroupPool groups;
    KXEntity* top = PointAt(items, 0.0, halfLength);
    KXEntity* bottom = PointAt(items, 0.0, -halfLength);
    // The thickness is not drawn; it just moves the two connection points off the plate's line.
    // Since D001 asks for no more than a finite number, 0 puts both points at the origin and a
    // negative value swaps them.
    KXEntity* front = PointAt(items, halfThickness, 0.0);
    KXEntity* back = PointAt(items, -halfThickness, 0.0);
    if (!top || !bottom || !front || !back)
        return nullptr;

    KXSetDrawStyle(dotted ? L"DOT" : L"R", L"N");
    KXGroup* visible = groups.Keep(KXMakeOutline(L"N1", top, bottom, nullptr));
    KXSetMean(visible, kMeanOutline);
    KXSetDrawStyle(L"R", L"W");
    // The same segment once more as a group of its own, because the hiding outline needs another
    // style and another meaning than the visible one.
    KXGroup* hiding = groups.Keep(KXMakeOutline(L"N10", top, bottom, nullptr));
    KXSetMean(hiding, kMeanHiding);
    KXGroup* connections = ConnectionPoints(groups, front, back);
    return Finish(groups, visible, hiding, connections);
}

// The plate face-on, centred on the origin: the flange contour, the duct's contour dotted
// inside it, and for an insect screen a cross hatch over the flange contour.
KXGroup* FaceOn(bool rectangular, bool screenHatch, double e, double f, double margin)
{
    ItemPool items;
    GroupPool groups;
    // e and f are half sizes, so the margin counts once per side: a width of 400 and a margin of
    // 30 give e = 200 and outerX = 230, a flange contour 460 wide. The round plate uses e and
    // outerX as radii and ignores f.
    const double outerX = e + margin;
    const double outerY = f + margin;
    KXEntity* origin = PointAt(items, 0.0, 0.0);
    if (origin == nullptr)
        return nullptr;

    KXGroup* outer = nullptr;
    KXGroup* inner = nullptr;
    KXGroup* hiding = nullptr;
    if (!rectangular) {
        // The style is set before each group below, not before each circle. That lets the one
        // flange circle serve twice, in the visible contour and in the hiding outline.
        KXEntity* flange = items.Keep(KXMakeCircle(origin, KXMakeLength(outerX), nullptr));
        KXEntity* duct = items.Keep(KXMakeCircle(origin, KXMakeLength(e), nullptr));
        if (!flange || !duct)
            return nullptr;
        KXSetDrawStyle(L"R", L"N");
        outer = groups.Keep(KXNewGroup(flange));
        KXSetDrawStyle(L"DOT", L"N");
        inner = groups.Keep(KXNewGroup(duct));
        // Back to the solid style, or the dotted one set for the duct would still be current when
        // the hatch is made.
        KXSetDrawStyle(L"R", L"N");
        KXGroup* screen = nullptr;
        if (screenHatch && outer != nullptr) {
            const double spacing = ductform::ProjectFactor() * 100.0 * 0.01;
            screen = groups.Keep(KXMakeHatch(2, spacing, 45.0, spacing, 135.0, outer, nullptr));
            // A screen that was asked for but could not be made fails the whole view, so a plate
            // is not returned without it.
            if (screen == nullptr)
                return nullptr;
        }
        KXSetDrawStyle(L"R", L"W");
        hiding = groups.Keep(KXNewGroup(flange));
        KXGroup* visible = screen != nullptr ? groups.JoinAll({outer, inner, screen})
                                             : groups.JoinAll({outer, inner});
        if (visible == nullptr)
            return nullptr;
        groups.Keep(visible);
        KXSetMean(visible, kMeanOutline);
        KXSetMean(hiding, kMeanHiding);
        KXGroup* connections = ConnectionPoints(groups, origin, origin);
        return Finish(groups, visible, hiding, connections);
    }

    // Both rectangles run clockwise from the upper right corner and are closed by naming their
    // first point again at the end.
    KXEntity* q1 = PointAt(items, outerX, outerY);
    KXEntity* q2 = PointAt(items, outerX, -outerY);
    KXEntity* q3 = PointAt(items, -outerX, -outerY);
    KXEntity* q4 = PointAt(items, -outerX, outerY);
    KXEntity* r1 = PointAt(items, e, f);
    KXEntity* r2 = PointAt(items, e, -f);
    KXEntity* r3 = PointAt(items, -e, -f);
    KXEntity* r4 = PointAt(items, -e, f);
    if (!q1 || !q2 || !q3 || !q4 || !r1 || !r2 || !r3 || !r4)
        return nullptr;
    KXSetDrawStyle(L"R", L"N");
    outer = groups.Keep(KXMakeOutline(L"N1", q1, q2, q3, q4, q1, nullptr));
    KXSetDrawStyle(L"DOT", L"N");
    inner = groups.Keep(KXMakeOutline(L"N2", r1, r2, r3, r4, r1, nullptr));
    KXSetDrawStyle(L"R", L"N");
    KXGroup* screen = nullptr;
    if (screenHatch && outer != nullptr) {
        const double spacing = ductform::ProjectFactor() * 100.0 * 0.01;
        screen = groups.Keep(KXMakeHatch(2, spacing, 45.0, spacing, 135.0, outer, nullptr));
        if (screen == nullptr)
            return nullptr;
    }
    KXSetDrawStyle(L"R", L"W");
    // The flange contour alone is enough for hiding, as the duct's contour lies within it for any
    // margin that is not negative.
    hiding = groups.Keep(KXMakeOutline(L"N10", q1, q2, q3, q4, q1, nullptr));
    KXGroup* visible =
        screen != nullptr ? groups.JoinAll({outer, inner, screen}) : groups.JoinAll({outer, inner});
    if (visible == nullptr)
        return nullptr;
    groups.Keep(visible);
    KXSetMean(visible, kMeanOutline);
    KXSetMean(hiding, kMeanHiding);
    KXGroup* connections = ConnectionPoints(groups, origin, origin);
    return Finish(groups, visible, hiding, connections);
}

}  // namespace

extern "C" DUCTFORM_API std::int32_t D001(std::uint32_t type, const double* record,
                                          KXGroup** result) noexcept
{
    // The result is cleared before the other checks, so every later failure leaves a null list
    // beside the -1.
    if (result == nullptr)
        return -1;
    *result = nullptr;
    if (record == nullptr || type < 1 || type > 6)
        return -1;

    namespace gen = ductform::gen;
    KXGroup* list = nullptr;
    if (!gen::IsSwitch(record[0], 1)) {
        // With the switch off nothing past the first entry of the record is read, and types 3 to 6
        // fail.
        if (type != 1 && type != 2)
            return -1;
        list = FixedSymbol();
    } else {
        const bool rectangular = gen::IsSwitch(record[1], 1);
        if (!rectangular && !gen::IsSwitch(record[1], 0))
            return -1;
        // Any whole number is accepted. The edge-on views draw every kind but 0 dotted, while the
        // face-on views hatch kind 1 alone, so a kind of 2 is dotted in plan but has no hatch in
        // section.
        const std::optional<std::int64_t> kind = gen::WholeNumber(record[2]);
        const double width = record[3];
        const double height = record[4];
        const double margin = record[5];
        const double halfThickness = record[6];
        // The plate takes any positive size (no upper limit); the margin and the thickness only
        // place lines, but every coordinate must still be a plain number.
        const auto positive = [](double value) { return std::isfinite(value) && value > 0.0; };
        // The sums are tested as well as their terms, because two finite numbers can add up to
        // infinity. The height has to be positive just for a rectangle, yet a round plate still
        // needs a finite one.
        if (!kind || !positive(width) || (rectangular && !positive(height)) ||
            !std::isfinite(width / 2.0 + margin) || !std::isfinite(height / 2.0 + margin) ||
            !std::isfinite(halfThickness))
            return -1;
        const double e = width / 2.0;
        const double f = height / 2.0;
        if (type == 3 || type == 4) {
            list = FaceOn(rectangular, *kind == 1, e, f, margin);
        } else {
            const bool elevation = type == 5 || type == 6;
            // A rectangle shows its height in elevation; the other cases go by the width. With
            // width 500, height 300 and margin 30, type 5 gives 150 + 30 = 180 and type 1 gives
            // 250 + 30 = 280.
            const double halfLength = (elevation && rectangular) ? f + margin : e + margin;
            list = EdgeOn(halfLength, *kind != 0, halfThickness);
        }
    }
    if (list == nullptr)
        return -1;
    *result = list;
    return 0;
}
