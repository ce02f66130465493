// LMDP001, LMDP001S, LMDP001SS: a damper fitted into a straight duct with its actuator box on one
// side. The rectangular pair draws the duct, a flange at each end, the damper frame and the box;
// the smaller-box variant adds the shaft (a circle and centre lines). The circular damper draws
// the round duct, the box and the blade circle.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>

namespace {
namespace damper {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinMade;
using ductform::gen::JoinPresent;
using ductform::gen::NewAxis;
using ductform::gen::NewCircleAt;
using ductform::gen::NewXY;

// The sizes of a rectangular damper, with the flanges already 0 under the customer variant.
struct Rect {
    // w1, h1 and l2 are full sizes that each view halves for itself. l2 runs along the axis; w1
    // lies across it in plan and h1 in elevation. f1 belongs to the end at -l2 / 2 and f2 to the
    // end at +l2 / 2.
    double w1, h1, l2, f1, f2;
};

// Mirrors the body and the hiding outline of an even view, in y = 0 (plan) or x = 0.
void MirrorView(ItemPool& items, bool horizontalAxis, KXGroup* body, KXGroup* hiding)
{
    // The groups are changed in place, so this has to run before they are joined into the returned
    // list. The connection points are made separately and keep their places; in plan they lie on
    // the mirror axis anyway.
    const KXEntity* axis = NewAxis(items, horizontalAxis);
    if (axis == nullptr)
        return;
    if (body != nullptr)
        KXMirrorGroup(body, axis);
    if (hiding != nullptr)
        KXMirrorGroup(hiding, axis);
}

KXGroup* RectPlan(const Rect& d, bool small, bool mirrored)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    // A marked point ends a stroke and the next point begins another, so one outline can hold
    // several separate lines.
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    const double x = d.l2 / 2.0;
    const double a = d.w1 / 2.0;
    const double f1 = d.f1;
    const double f2 = d.f2;
    // How far the box stands out from the duct's side. Its extent along the axis is 150 in both
    // variants, from -75 to 75.
    const double box = small ? 75.0 : 150.0;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* shaft = small ? groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, f1))) : nullptr;
    // Three strokes: the two long sides of the duct, each ended by a mark, and the box as three
    // sides standing on y = a. The lines across the duct's ends come with N2 and N3.
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", p(x, a), mark(-x, a), p(-x, -a), mark(x, -a), p(-75.0, a),
                                  p(-75.0, a + box), p(75.0, a + box), p(75.0, a), nullptr));
    KXGroup* n2 = nullptr;
    KXGroup* n102 = nullptr;
    KXGroup* n3 = nullptr;
    KXGroup* n103 = nullptr;
    if (small) {
        // First the outer line of the flange, which overhangs the duct by f2 on both sides, then
        // the inner line across the duct. The inner line stands back by f1, as N102 does in the
        // other variant.
        n2 = groups.Keep(KXMakeOutline(L"N2", p(x, a + f2), mark(x, -(a + f2)), p(x - f1, a),
                                       p(x - f1, -a), nullptr));
        n3 = groups.Keep(KXMakeOutline(L"N3", p(-x, a + f1), mark(-x, -(a + f1)), p(-x + f1, a),
                                       p(-x + f1, -a), nullptr));
        KXSetDrawStyle(L"D", L"N");
    } else {
        n2 = groups.Keep(KXMakeOutline(L"N2", p(x, a + f2), p(x, -(a + f2)), nullptr));
        KXSetDrawStyle(L"R", L"IN");
        // The inner line at end 2 stands back by the end-1 flange, as the drawing has it.
        n102 = groups.Keep(KXMakeOutline(L"N102", p(x - f1, a), p(x - f1, -a), nullptr));
        KXSetDrawStyle(L"R", L"M");
        n3 = groups.Keep(KXMakeOutline(L"N3", p(-x, a + f1), p(-x, -(a + f1)), nullptr));
        KXSetDrawStyle(L"R", L"IN");
        n103 = groups.Keep(KXMakeOutline(L"N103", p(-x + f1, a), p(-x + f1, -a), nullptr));
    }
    // No style is set for the frame here. It takes the last one from the branch above, D for the
    // smaller box and R with IN otherwise, so a change there changes the frame too. With l2 = 400,
    // w1 = 600 and f1 = 30 its corner is at 200 - 60 = 140 and 300 - 30 = 270. Flanges of 0 put it
    // on the duct's edges.
    const double fx = x - 2.0 * f1;
    const double fy = a - f1;
    KXEntity* frameStart = p(fx, fy);
    KXGroup* n4 = groups.Keep(
        KXMakeOutline(L"N4", frameStart, p(-fx, fy), p(-fx, -fy), p(fx, -fy), frameStart, nullptr));
    KXGroup* n5 = nullptr;
    if (small) {
        KXSetDrawStyle(L"1D", L"N");
        // The centre line has to run past the box: with w1 = 600 it goes from 630 down to -480,
        // while the box ends at 375.
        n5 = groups.Keep(
            KXMakeOutline(L"N5", p(0.0, 0.8 * d.w1 + 150.0), p(0.0, -0.8 * d.w1), nullptr));
    }
    // One list serves both variants; the groups that a variant does not draw are still null in it.
    KXGroup* body = JoinMade(groups, {shaft, n1, n2, n102, n3, n103, n4, n5}, kMeanOutline);

    KXSetDrawStyle(L"R", small ? L"W" : L"M");
    KXEntity* start = p(x, a);
    // One closed contour round duct and box together, without the flange overhang.
    KXGroup* hiding =
        JoinMade(groups,
                 {KXMakeOutline(L"N1", start, p(x, -a), p(-x, -a), p(-x, a), p(-75.0, a),
                                p(-75.0, a + box), p(75.0, a + box), p(75.0, a), start, nullptr)},
                 kMeanHiding);
    if (mirrored)
        MirrorView(items, true, body, hiding);
    KXGroup* connections = JoinedConnections(groups, items, -x, 0.0, x, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

KXGroup* RectSection(const Rect& d, bool small, bool mirrored)
{
    ItemPool items;
    GroupPool groups;
    // The box, and the hiding outline with it, stands on the -x side when mirrored.
    const double s = mirrored ? -1.0 : 1.0;
    // p leaves the side alone and q applies it. The duct, flange and frame are symmetric about x =
    // 0, so just the box and the hiding outline go through q, and no MirrorView is needed.
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto q = [&](double x, double y) { return NewXY(items, s * x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    auto closed = [&](const wchar_t* name, double hx, double hy) {
        KXEntity* start = p(hx, hy);
        return groups.Keep(
            KXMakeOutline(name, start, p(-hx, hy), p(-hx, -hy), p(hx, -hy), start, nullptr));
    };
    const double factor = ductform::ProjectFactor();
    // A section shows a single flange: f1 in type 3, f2 in type 4.
    const double f = mirrored ? d.f2 : d.f1;
    const double w = d.w1 / 2.0;
    const double h = d.h1 / 2.0;
    // With w1 = 600, h1 = 400 and f = 30 the frame reaches 300 + 30 - 40 = 290 to each side and
    // 160 up and down. The blade lines then lie at 160 - 320 / 3 = 53.3 and at -53.3, so each band
    // is 106.7 high.
    const double ix = w + f - 0.1 * d.h1;
    const double iy = 0.4 * d.h1;
    // The two blade lines divide the frame's height into three equal bands.
    const double ib = 0.4 * d.h1 - (d.h1 - 0.2 * d.h1) / 3.0;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = closed(L"N1", w, h);
    KXGroup* n2 = closed(L"N2", w + f, h + f);
    KXSetDrawStyle(small ? L"D" : L"R", small ? L"N" : L"IN");
    // The fifth point returns to the first corner and carries the mark that ends the frame; the
    // two blade lines follow as strokes of their own.
    KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", p(ix, iy), p(-ix, iy), p(-ix, -iy), p(ix, -iy),
                                            mark(ix, iy), p(ix, ib), mark(-ix, ib), p(ix, -ib),
                                            p(-ix, -ib), nullptr));
    KXSetDrawStyle(L"R", L"N");
    const wchar_t* boxName = mirrored ? L"N10" : L"N4";
    const double reach = w + (small ? 75.0 : 150.0);
    KXGroup* box = nullptr;
    if (small) {
        // The box starts at the flange's outer edge and is left open there. The mark on its last
        // point keeps it apart from the two diagonals across the duct that follow.
        box = groups.Keep(KXMakeOutline(boxName, q(w + f, 75.0), q(reach, 75.0), q(reach, -75.0),
                                        KXMarkEntity(q(w + f, -75.0)), p(w, h), mark(-w, -h),
                                        p(-w, h), p(w, -h), nullptr));
    } else {
        box = groups.Keep(KXMakeOutline(boxName, q(w + f, 75.0), q(reach, 75.0), q(reach, -75.0),
                                        q(w + f, -75.0), nullptr));
    }
    KXGroup* body = JoinMade(groups, {n1, n2, n3, box}, kMeanOutline);

    // The hiding outline's box keeps its full reach and scales its height with the factor.
    KXSetDrawStyle(L"R", L"M");
    // The reach is 150 for the smaller box too, whose drawn reach is 75.
    const double bx = w + 150.0;
    const double by = 75.0 * factor;
    KXEntity* start = q(w + f, h + f);
    // Here the contour follows the flange's outer edge, unlike the plan and the elevation, where
    // it follows the duct's sides.
    KXGroup* hiding =
        JoinMade(groups,
                 {KXMakeOutline(L"N1", start, q(w + f, by), q(bx, by), q(bx, -by), q(w + f, -by),
                                q(w + f, -(h + f)), q(-(w + f), -(h + f)), q(-(w + f), h + f),
                                start, nullptr)},
                 kMeanHiding);
    KXGroup* connections = JoinedConnections(groups, items, 0.0, 0.0, 0.0, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

KXGroup* RectElevation(const Rect& d, bool small, bool mirrored)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    const double x = d.l2 / 2.0;
    const double b = d.h1 / 2.0;
    const double f1 = d.f1;
    const double f2 = d.f2;
    const double in2 = x - f2;   // the inner face of the end-2 flange
    const double in1 = -x + f1;  // the inner face of the end-1 flange

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = nullptr;
    KXGroup* n102 = nullptr;
    KXGroup* n103 = nullptr;
    if (small) {
        // The duct is a closed rectangle between the inner faces, ended by the mark on its
        // repeated first corner. The outer lines of the two flanges follow, each with its own
        // overhang.
        n1 = groups.Keep(KXMakeOutline(L"N1", p(in2, b), p(in1, b), p(in1, -b), p(in2, -b),
                                       mark(in2, b), p(x, b + f2), mark(x, -(b + f2)),
                                       p(-x, b + f1), p(-x, -(b + f1)), nullptr));
    } else {
        // Here the duct gives just its two long sides, each ended by a mark. The lines at the
        // inner faces are left to N102 and N103, because they take the IN style.
        n1 = groups.Keep(KXMakeOutline(L"N1", p(in2, b), mark(in1, b), p(in1, -b), mark(in2, -b),
                                       p(x, b + f2), mark(x, -(b + f2)), p(-x, b + f1),
                                       p(-x, -(b + f1)), nullptr));
        KXSetDrawStyle(L"R", L"IN");
        n102 = groups.Keep(KXMakeOutline(L"N102", p(in1, b), p(in1, -b), nullptr));
        n103 = groups.Keep(KXMakeOutline(L"N103", p(in2, -b), p(in2, b), nullptr));
        KXSetDrawStyle(L"R", L"M");
    }
    // Four short strokes that carry the duct's long sides on from the inner faces to the ends, two
    // at y = b and two at y = -b.
    KXGroup* n2 =
        groups.Keep(KXMakeOutline(L"N2", p(in2, b), mark(x, b), p(in1, b), mark(-x, b), p(in2, -b),
                                  mark(x, -b), p(in1, -b), p(-x, -b), nullptr));
    KXSetDrawStyle(small ? L"D" : L"R", L"N");
    // Each end of the frame stands back by twice its own flange, while the plan uses f1 for both.
    // With l2 = 400, h1 = 300, f1 = 30 and f2 = 40 the frame runs from -140 to 120 and reaches 110
    // above and below the axis.
    const double fx2 = x - 2.0 * f2;
    const double fx1 = -x + 2.0 * f1;
    const double fy = b - f2;
    KXEntity* frameStart = p(fx2, fy);
    KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", frameStart, p(fx1, fy), p(fx1, -fy), p(fx2, -fy),
                                            frameStart, nullptr));
    KXGroup* n4 = nullptr;
    if (small) {
        KXSetDrawStyle(L"1D", L"N");
        n4 = groups.Keep(KXMakeOutline(L"N4", p(0.0, 0.8 * d.h1), p(0.0, -0.8 * d.h1), nullptr));
    }
    // The actuator box seen face-on, dashed on the far side.
    KXSetDrawStyle(mirrored ? L"R" : L"D", small ? L"M" : L"IN");
    // This is half the height, whatever the name says: the box is 200 or 150 high in all.
    const double boxHeight = small ? 100.0 : 75.0;
    KXEntity* boxStart = p(75.0, boxHeight);
    KXGroup* n5 =
        groups.Keep(KXMakeOutline(L"N5", boxStart, p(-75.0, boxHeight), p(-75.0, -boxHeight),
                                  p(75.0, -boxHeight), boxStart, nullptr));
    KXGroup* body = JoinMade(groups, {n1, n102, n103, n2, n3, n4, n5}, kMeanOutline);

    KXSetDrawStyle(small ? L"1D" : L"R", L"N");
    KXEntity* start = p(x, b);
    KXGroup* hiding = JoinMade(
        groups, {KXMakeOutline(L"N1", start, p(-x, b), p(-x, -b), p(x, -b), start, nullptr)},
        kMeanHiding);
    // The box and the hiding rectangle are symmetric about x = 0, so the mirroring shows in the
    // flanges and the frame, where end 1 moves to the +x side.
    if (mirrored)
        MirrorView(items, false, body, hiding);
    // The first point is the one at +x, whereas the plan starts at -x. Mirroring does not change
    // this order.
    KXGroup* connections = JoinedConnections(groups, items, x, 0.0, -x, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

// Reads and checks a rectangular damper's record; false when a size fails its check.
bool ReadRect(const double* record, bool flangesRead, Rect& d)
{
    namespace gen = ductform::gen;
    // Entries 2 and 3 have to pass as well, though no view draws them.
    for (int i = 0; i < 4; ++i) {
        if (!gen::IsSize(record[i]))
            return false;
    }
    d.w1 = record[0];
    d.h1 = record[1];
    d.l2 = record[4];
    if (!std::isfinite(d.l2) || !(d.l2 > 0.0))
        return false;
    d.f1 = flangesRead ? record[5] : 0.0;
    d.f2 = flangesRead ? record[6] : 0.0;
    // The flange check has to be skipped here, since it would refuse the 0 just set. Entries 5 and
    // 6 are not read at all in this case.
    if (!flangesRead)
        return true;
    // Staying below half the length keeps each inner face on its own side of the middle: with l2 =
    // 200 a flange of 99 passes and one of 100 fails.
    const auto flange = [&](double f) { return std::isfinite(f) && f > 0.0 && f < d.l2 / 2.0; };
    return flange(d.f1) && flange(d.f2);
}

std::int32_t DrawRect(std::uint32_t type, const double* record, KXGroup** result, bool small)
{
    // This comes before the checks, so a refused call changes the current style too.
    KXSetDrawStyle(L"R", L"M");
    if (result == nullptr || record == nullptr)
        return -1;
    Rect d{};
    // The smaller-box variant reads its flanges whatever the flag says; its plan also needs f1 as
    // the radius of the shaft circle.
    const bool flangesRead = small || ductform::State().rvmFlag == 0;
    if (!ReadRect(record, flangesRead, d)) {
        *result = nullptr;
        return -1;
    }
    // A wrong type returns without writing to result, while a refused record sets it to null. The
    // return value reports the failure in both cases.
    if (type < 1 || type > 6)
        return -1;
    const bool mirrored = type % 2 == 0;
    KXGroup* list = type <= 2   ? RectPlan(d, small, mirrored)
                    : type <= 4 ? RectSection(d, small, mirrored)
                                : RectElevation(d, small, mirrored);
    *result = list;
    return list != nullptr ? 0 : -1;
}

KXGroup* RoundPlan(double r, double x, bool mirrored)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double px, double py) { return NewXY(items, px, py); };
    // The factor scales the box but not the duct. With d1 = 400 the box spans -75 to 75 and
    // reaches y = 350 at factor 1; at factor 2 it spans -150 to 150 and reaches 500.
    const double factor = ductform::ProjectFactor();
    const double bx = 75.0 * factor;
    const double top = r + 150.0 * factor;

    KXSetDrawStyle(L"R", L"W");
    KXEntity* start = p(-x, r);
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", start, p(-x, -r), p(x, -r), p(x, r), start, nullptr));
    // Left open at y = r, where the duct's own side closes the box.
    KXGroup* n2 =
        groups.Keep(KXMakeOutline(L"N2", p(-bx, r), p(-bx, top), p(bx, top), p(bx, r), nullptr));
    KXSetDrawStyle(L"D", L"N");
    KXGroup* blade = groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, r - 25.0)));
    KXGroup* body = JoinMade(groups, {n1, n2, blade}, kMeanOutline);

    KXSetDrawStyle(L"R", L"M");
    KXEntity* hidingStart = p(-x, r);
    // The contour goes round the duct and then climbs over the box, so both hide as one area.
    KXGroup* hiding =
        JoinMade(groups,
                 {KXMakeOutline(L"N1", hidingStart, p(-x, -r), p(x, -r), p(x, r), p(bx, r),
                                p(bx, top), p(-bx, top), p(-bx, r), hidingStart, nullptr)},
                 kMeanHiding);
    if (mirrored)
        MirrorView(items, true, body, hiding);
    KXGroup* connections = JoinedConnections(groups, items, -x, 0.0, x, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

// The outline of duct and box in section: with the box lower than the duct, the contour from
// the box round the far side of the circle; otherwise the box's three sides.
KXGroup* RoundSectionContour(ItemPool& items, const wchar_t* name, double r, double c,
                             bool boxLower, bool hiding)
{
    auto p = [&](double px, double py) { return NewXY(items, px, py); };
    const double bx = r + 150.0;
    KXEntity* circle = NewCircleAt(items, 0.0, 0.0, r);
    if (circle == nullptr)
        return nullptr;
    // With d1 = 400 and factor 1, r is 200 and c is 125, so cx = sqrt(40000 - 15625), about 156.
    // The max keeps a negative number from getting under the root.
    if (boxLower) {
        // The crossings of y = ±c with the circle on the box's side, joined counter-clockwise
        // over the top and the far side.
        const double cx = std::sqrt(std::max(0.0, r * r - c * c));
        // The circle named between two points stands for the arc that joins them, and this option
        // picks the way round, so it is set before the outline is made. Clockwise would give the
        // short arc on the box's side.
        KXSetArcOptions(circle, L"(CCW)");
        KXEntity* start = p(bx, c);
        return KXMakeOutline(name, start, p(cx, c), circle, p(cx, -c), p(bx, -c), start, nullptr);
    }
    // The box is as high as the duct here, so its sides leave the circle at the top and bottom
    // points. The visible outline can omit the arc, because RoundSection draws the full circle
    // itself; the hiding outline needs it to be a closed area.
    if (!hiding)
        return KXMakeOutline(name, p(0.0, r), p(bx, r), p(bx, -r), p(0.0, -r), nullptr);
    KXSetArcOptions(circle, L"(CCW)");
    KXEntity* start = p(bx, r);
    return KXMakeOutline(name, start, p(0.0, r), circle, p(0.0, -r), p(bx, -r), start, nullptr);
}

KXGroup* RoundSection(double d1, double r, bool mirrored)
{
    ItemPool items;
    GroupPool groups;
    const double factor = ductform::ProjectFactor();
    // The box is 250 times the factor high, but no higher than the duct. At factor 1 a diameter of
    // 400 gives c = 125 and a lower box; a diameter of 200 gives c = 100, which is r, and the box
    // is not lower. Exactly 250 counts as not lower too.
    const double c = std::min(d1, 250.0 * factor) / 2.0;
    const bool boxLower = d1 > 250.0 * factor;

    KXSetDrawStyle(L"R", L"W");
    KXGroup* duct = groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, r)));
    // RoundSectionContour does not pool the group it returns, so it is kept here. The hiding
    // contour comes from a second call, with a circle and points of its own.
    KXGroup* n2 = groups.Keep(RoundSectionContour(items, L"N2", r, c, boxLower, false));
    KXSetDrawStyle(L"D", L"N");
    KXGroup* blade = groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, r - 25.0 * factor)));
    KXGroup* n4 = groups.Keep(
        KXMakeOutline(L"N4", NewXY(items, -(r - 25.0), 0.0), NewXY(items, r - 25.0, 0.0), nullptr));
    KXGroup* body = JoinMade(groups, {duct, n2, blade, n4}, kMeanOutline);

    KXSetDrawStyle(L"R", L"M");
    KXGroup* hiding =
        JoinMade(groups, {RoundSectionContour(items, L"N1", r, c, boxLower, true)}, kMeanHiding);
    // Moves the box from the +x side to the -x side; the circles are centred on the axis and look
    // the same.
    if (mirrored)
        MirrorView(items, false, body, hiding);
    KXGroup* connections = JoinedConnections(groups, items, 0.0, 0.0, 0.0, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

KXGroup* RoundElevation(double d1, double r, double x, bool farSide)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double px, double py) { return NewXY(items, px, py); };
    const double factor = ductform::ProjectFactor();
    // The same limit as in RoundSection, so that the box has one height in both views: at factor 1
    // a diameter of 200 gives 100 and one of 400 gives 125.
    const double c = std::min(d1, 250.0 * factor) / 2.0;
    const double bx = 75.0 * factor;

    KXSetDrawStyle(L"R", L"W");
    KXEntity* start = p(-x, r);
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", start, p(-x, -r), p(x, -r), p(x, r), start, nullptr));
    KXSetDrawStyle(L"D", L"N");
    KXGroup* blade = groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, r - 25.0 * factor)));
    // Types 5 and 6 differ in this style alone. Every shape in the view is symmetric about x = 0,
    // so nothing is mirrored.
    KXSetDrawStyle(farSide ? L"R" : L"D", farSide ? L"W" : L"N");
    KXEntity* boxStart = p(-bx, c);
    KXGroup* n3 = groups.Keep(
        KXMakeOutline(L"N3", boxStart, p(-bx, -c), p(bx, -c), p(bx, c), boxStart, nullptr));
    KXGroup* body = JoinMade(groups, {n1, blade, n3}, kMeanOutline);

    KXSetDrawStyle(L"R", L"M");
    KXEntity* hidingStart = p(-x, r);
    KXGroup* hiding = JoinMade(
        groups,
        {KXMakeOutline(L"N1", hidingStart, p(-x, -r), p(x, -r), p(x, r), hidingStart, nullptr)},
        kMeanHiding);
    KXGroup* connections = JoinedConnections(groups, items, -x, 0.0, x, 0.0);
    return JoinPresent(groups, {body, hiding, connections});
}

}  // namespace damper
}  // namespace

// The false selects the box that stands out 150 and lets rvmFlag decide whether the flanges are
// read.
extern "C" DUCTFORM_API std::int32_t LMDP001(std::uint32_t type, const double* record,
                                             KXGroup** result) noexcept
{
    return damper::DrawRect(type, record, result, false);
}

// The true selects the box that stands out 75 in plan and section, adds the shaft's lines and has
// the flanges read in every case.
extern "C" DUCTFORM_API std::int32_t LMDP001S(std::uint32_t type, const double* record,
                                              KXGroup** result) noexcept
{
    return damper::DrawRect(type, record, result, true);
}

// The record holds just a diameter and a length, so the checks are made here and not in DrawRect.
// A diameter equal to SizeLimit() still passes.
extern "C" DUCTFORM_API std::int32_t LMDP001SS(std::uint32_t type, const double* record,
                                               KXGroup** result) noexcept
{
    KXSetDrawStyle(L"R", L"M");
    if (result == nullptr || record == nullptr)
        return -1;
    const double d1 = record[0];
    const double l2 = record[1];
    // Only the diameter has a bound; a negative diameter or length still draws. Both must be
    // plain numbers to place lines.
    if (!std::isfinite(d1) || !std::isfinite(l2) || d1 > ductform::gen::SizeLimit()) {
        *result = nullptr;
        return -1;
    }
    // The type is checked after the sizes, in the same order as in DrawRect, and a wrong one
    // leaves result unwritten.
    if (type < 1 || type > 6)
        return -1;
    const double r = d1 / 2.0;
    const double x = l2 / 2.0;
    // The section and the elevation get d1 beside r, because they compare the full diameter with
    // the scaled height of the box.
    KXGroup* list = type <= 2   ? damper::RoundPlan(r, x, type == 2)
                    : type <= 4 ? damper::RoundSection(d1, r, type == 4)
                                : damper::RoundElevation(d1, r, x, type == 6);
    *result = list;
    return list != nullptr ? 0 : -1;
}
