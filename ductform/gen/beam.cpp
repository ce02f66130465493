// LJD113: a rectangular duct of one size jogging over (or under) a beam and back. Plan shows the
// straight duct with the beam's edges dashed, section the duct face-on with its margin and the
// jogged part behind, elevation the jog bent along arcs whose radii follow from the duct height.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>

namespace {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;

KXEntity* At(ItemPool& items, double x, double y)
{
    return items.Keep(KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr));
}

KXEntity* CircleAt(ItemPool& items, double x, double y, double radius)
{
    // The centre serves only to build the circle and is freed right after it, also when no circle
    // came back. Just the circle goes into the pool, and it may be null, so Elevation tests its
    // eight circles before it reads their values.
    KXEntity* centre = KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr);
    KXEntity* circle = items.Keep(KXMakeCircle(centre, KXMakeLength(radius), nullptr));
    KXFreeEntity(&centre);
    return circle;
}

// The finite test is needed beside the sign test because infinity is greater than zero. NaN fails
// as well, which matters to LJD113: its comparison with the size limit is false for NaN and lets
// it through to here.
bool Positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// Each end becomes a list of one point, and the two are joined in argument order, so the first end
// given stays first in the result.
KXGroup* Connections(GroupPool& groups, ItemPool& items, double x1, double y1, double x2, double y2)
{
    KXGroup* first = groups.Keep(KXNewGroup(At(items, x1, y1)));
    KXGroup* second = groups.Keep(KXNewGroup(At(items, x2, y2)));
    KXGroup* joined = groups.JoinAll({first, second});
    if (joined != nullptr) {
        KXSetMean(joined, kMeanConnection);
        // A joined list has to be handed to the pool again: the views return what JoinAll gives
        // them straight to their caller, so the pool does not hold it by itself. Without this the
        // list would be lost when a later step gives up.
        groups.Keep(joined);
    }
    return joined;
}

// Joins the groups in order into one list stamped with the meaning; null when any is missing.
KXGroup* Part(GroupPool& groups, std::initializer_list<KXGroup*> parts, std::int32_t meaning)
{
    KXGroup* joined = groups.JoinAll(parts);
    if (joined != nullptr) {
        KXSetMean(joined, meaning);
        groups.Keep(joined);
    }
    return joined;
}

// Here w is half the duct's width, b half the beam's, g the flange margin, and x = 0 is the middle
// of the beam. With lengths 500, 300 and 700 the caller passes b = 150, x3 = -650 and x2 = 850, so
// the duct is 1500 long and lies unevenly about the origin.
KXGroup* Plan(double w, double x3, double x2, double b, double g)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return At(items, x, y); };
    // The draw style is shared state that an outline picks up when it is made. Each change must
    // therefore stand before the outline it is meant for, and moving an outline past one of them
    // changes its look.
    KXSetDrawStyle(L"R", L"M");
    // The marked point ends a stroke, so one call gives two separate lines, one at each end,
    // instead of a single zigzag through the four points. The lines reach g beyond the walls on
    // both sides.
    KXGroup* ends = groups.Keep(KXMakeOutline(L"N1", p(x3, w + g), KXMarkEntity(p(x3, -(w + g))),
                                              p(x2, w + g), p(x2, -(w + g)), nullptr));
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* joints = groups.Keep(KXMakeOutline(L"N2", p(x3 + g, w), KXMarkEntity(p(x3 + g, -w)),
                                                p(x2 - g, w), p(x2 - g, -w), nullptr));
    KXSetDrawStyle(L"R", L"M");
    KXGroup* sides = groups.Keep(
        KXMakeOutline(L"N3", p(x3, w), KXMarkEntity(p(x2, w)), p(x3, -w), p(x2, -w), nullptr));
    KXSetDrawStyle(L"D", L"N");
    KXGroup* beam = groups.Keep(
        KXMakeOutline(L"N4", p(-b, w), KXMarkEntity(p(-b, -w)), p(b, w), p(b, -w), nullptr));
    KXGroup* body = Part(groups, {ends, joints, sides, beam}, kMeanOutline);
    KXSetDrawStyle(L"R", L"IN");
    KXEntity* corner = p(x3, w);
    // The same corner item opens and closes the run, so the loop ends exactly where it began. The
    // loop follows the walls at w, not the flange lines at w + g, whose tips stay outside it.
    KXGroup* hiding = Part(
        groups, {KXMakeOutline(L"N1", corner, p(x2, w), p(x2, -w), p(x3, -w), corner, nullptr)},
        kMeanHiding);
    KXGroup* connections = Connections(groups, items, x3, 0.0, x2, 0.0);
    return groups.JoinAll({body, hiding, connections});
}

// All sizes are halves and the origin is the centre of the duct's face; z is the height of the
// jogged part's centre above it. The caller takes h2 and h from two sizes it has checked to be
// equal.
KXGroup* Section(double w2, double h2, double h, double z, double g)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return At(items, x, y); };
    // Starts at the top left corner and runs clockwise; passing the first item again closes the
    // box.
    auto box = [&](const wchar_t* name, double x, double y) {
        KXEntity* start = p(-x, y);
        return groups.Keep(
            KXMakeOutline(name, start, p(x, y), p(x, -y), p(-x, -y), start, nullptr));
    };
    KXSetDrawStyle(L"R", L"W");
    KXGroup* duct = box(L"N1", w2, h2);
    KXGroup* margin = box(L"N2", w2 + g, h2 + g);
    const double mw = w2 + g;
    const double mh = h2 + g;
    KXGroup* body = nullptr;
    KXGroup* hiding = nullptr;
    // The jog's outer edge lies at z + h and the margin's at h + g, so with equal heights the jog
    // shows beyond the margin exactly when z exceeds g. With h = 100 and g = 25, z = 60 puts the
    // edge at 160, past 125, while z = 20 leaves it at 120, behind the margin, and nothing of the
    // jog is drawn.
    if (z > g || z < -g) {
        // s = 1 raised, -1 lowered: the construction of a rise with y's sign turned.
        const double s = z > g ? 1.0 : -1.0;
        // The far edge is the one away from the duct's centre. For h = 100, z = 60 gives far = 160
        // and near = -40; z = -60 gives -160 and 40, the same picture upside down. The visible
        // part starts at s * mh because the margin covers the rest.
        const double far = z + s * h;
        const double near = z - s * h;
        KXGroup* behind = groups.Keep(
            KXMakeOutline(L"N3", p(-w2, s * mh), p(-w2, far), p(w2, far), p(w2, s * mh), nullptr));
        KXSetDrawStyle(L"D", L"N");
        KXGroup* hidden = groups.Keep(KXMakeOutline(L"N4", p(-w2, near), p(w2, near), nullptr));
        body = Part(groups, {duct, margin, behind, hidden}, kMeanOutline);
        KXSetDrawStyle(L"R", L"M");
        KXEntity* start = p(-w2, far);
        // One loop round the margin box and the part of the jog that sticks out of it. It steps in
        // from mw to w2 at s * mh, since the jog is as wide as the duct without its margin.
        hiding = Part(
            groups,
            {KXMakeOutline(L"N10", start, p(w2, far), p(w2, s * mh), p(mw, s * mh), p(mw, -s * mh),
                           p(-mw, -s * mh), p(-mw, s * mh), p(-w2, s * mh), start, nullptr)},
            kMeanHiding);
    } else {
        body = Part(groups, {duct, margin}, kMeanOutline);
        KXSetDrawStyle(L"R", L"M");
        KXEntity* start = p(-mw, mh);
        hiding =
            Part(groups,
                 {KXMakeOutline(L"N10", start, p(mw, mh), p(mw, -mh), p(-mw, -mh), start, nullptr)},
                 kMeanHiding);
    }
    // Seen face-on, both ends are at the same level and fall on one point, yet two connection
    // points are still made, as in the other views.
    KXGroup* connections = Connections(groups, items, 0.0, 0.0, 0.0, 0.0);
    return groups.JoinAll({body, hiding, connections});
}

// Builds the jog as if it rose from left to right ends at level 0, then mirrors: about the x axis
// for a negative z2, about the y axis when mirrored is set. The arcs, tangents and senses below
// therefore need just one set of cases. Any item that cannot be made ends the view with null.
KXGroup* Elevation(bool mirrored, double h, double z2, double x3, double x2, double b, double l2,
                   double l4, double g)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return At(items, x, y); };
    const double z = std::fabs(z2);
    const double m = std::min(l2, l4);
    // k is three times j in both cases, and j + k stays below the shorter run m, so the two
    // circles of a bend lie apart and a tangent can cross between them. With h = 100, m = 600
    // gives 100 and 300; m = 300 gives 74.75 and 224.25, whose sum is 299.
    const double j = m > 4.0 * h ? h : (m - 1.0) / 4.0;
    const double k = m > 4.0 * h ? 3.0 * h : 3.0 * (m - 1.0) / 4.0;

    KXSetDrawStyle(L"R", L"W");
    KXGroup* ends = groups.Keep(KXMakeOutline(L"N1", p(x3, h + g), KXMarkEntity(p(x3, -(h + g))),
                                              p(x2, h + g), p(x2, -(h + g)), nullptr));
    KXGroup* joints = nullptr;
    KXGroup* upper1 = nullptr;
    KXGroup* lower1 = nullptr;
    KXGroup* upper2 = nullptr;
    KXGroup* lower2 = nullptr;
    if (z2 != 0.0) {
        // Each circle touches the wall it rounds straight above or below its centre: c1t has its
        // lowest point at (x3, h), c2t its highest at (-b, z + h). When j = h, the pair at one
        // bend shares a centre, since h + j and -h + k are both 2h, and the duct keeps its height
        // round the bend.
        KXEntity* c1t = CircleAt(items, x3, h + j, j);
        KXEntity* c1b = CircleAt(items, x3, -h + k, k);
        KXEntity* c2t = CircleAt(items, -b, z + h - k, k);
        KXEntity* c2b = CircleAt(items, -b, z - h - j, j);
        KXEntity* c3t = CircleAt(items, b, z + h - k, k);
        KXEntity* c3b = CircleAt(items, b, z - h - j, j);
        KXEntity* c4t = CircleAt(items, x2, h + j, j);
        KXEntity* c4b = CircleAt(items, x2, -h + k, k);
        if (!c1t || !c1b || !c2t || !c2b || !c3t || !c3b || !c4t || !c4b)
            return nullptr;
        KXSetDrawStyle(L"R", L"IN");
        auto vertical = [&](double x) {
            return items.Keep(KXMakeLine(KXMakeXCoord(x), nullptr, nullptr));
        };
        // At g from the end the walls are already curving, so the joint lines cannot stop at plus
        // or minus h. They are endless verticals that the outline cuts off at the arcs.
        KXEntity* joint1 = KXSetArcOptions(vertical(x3 + g), L"/B");
        KXEntity* joint2 = KXSetArcOptions(vertical(x2 - g), L"/B");
        // The lower crossings: the letter on the second item of each junction chooses.
        KXEntity* joint1End = items.Keep(KXCopyEntity(c1b));
        KXEntity* joint2End = items.Keep(KXCopyEntity(c4b));
        if (!joint1 || !joint2 || !joint1End || !joint2End)
            return nullptr;
        KXSetArcOptions(joint1End, L"/B");
        KXSetArcOptions(joint2End, L"/B");
        // The lower ends use copies of c1b and c4b because the side letter and the mark stay on
        // the item they are set on, and the originals are still needed for the walls.
        joints = groups.Keep(KXMakeOutline(L"N2", c1t, joint1, KXMarkEntity(joint1End), c4t, joint2,
                                           joint2End, nullptr));

        // The letters for the tangent depend on which centre is higher. c2t lies above c1t when z
        // + h - k > h + j, that is when z > j + k; the lower pair gives the same condition, so one
        // test serves both walls. With radii 100 and 300, a jog of 500 takes the R and L letters
        // and one of 300 takes B and A.
        const bool upFrom1 = c2t->value[1] > c1t->value[1];
        const bool upTo2 = c3t->value[1] > c4t->value[1];
        KXEntity* t1 =
            items.Keep(KXMakeLineTan2C(c1t, c2t, upFrom1 ? L"R" : L"B", upFrom1 ? L"L" : L"A"));
        KXEntity* b1 =
            items.Keep(KXMakeLineTan2C(c1b, c2b, upFrom1 ? L"R" : L"B", upFrom1 ? L"L" : L"A"));
        KXEntity* t2 =
            items.Keep(KXMakeLineTan2C(c4t, c3t, upTo2 ? L"L" : L"B", upTo2 ? L"R" : L"A"));
        KXEntity* b2 =
            items.Keep(KXMakeLineTan2C(c4b, c3b, upTo2 ? L"L" : L"B", upTo2 ? L"R" : L"A"));
        if (!t1 || !b1 || !t2 || !b2)
            return nullptr;
        // An arc is followed between two junctions, so each half starts on a line through the
        // end of its first arc; the side letter picks that end on the circle.
        auto from = [&](KXEntity* circle, const wchar_t* side, const wchar_t* sense) {
            return KXSetArcOptions(KXSetArcOptions(circle, side), sense);
        };
        KXEntity* at3 = vertical(x3);
        KXEntity* at2 = vertical(x2);
        KXEntity* atNear = vertical(-b);
        KXEntity* atFar = vertical(b);
        if (!at3 || !at2 || !atNear || !atFar)
            return nullptr;
        KXSetDrawStyle(L"R", L"M");
        // The walls are drawn in halves that meet at x = 0. The sense follows the direction of
        // travel: going right along the bottom of a circle is counterclockwise, over its top
        // clockwise. The lower halves run leftwards, so their senses are the opposite; changing a
        // run's direction means changing its senses too.
        upper1 = groups.Keep(KXMakeOutline(L"N31", at3, from(c1t, L"/B", L"(CCW)"), t1,
                                           KXSetArcOptions(c2t, L"(CW)"), p(-b, z + h),
                                           p(0.0, z + h), nullptr));
        lower1 = groups.Keep(KXMakeOutline(L"N41", p(0.0, z - h), KXMarkEntity(p(-b, z - h)),
                                           atNear, from(c2b, L"/A", L"(CCW)"), b1,
                                           KXSetArcOptions(c1b, L"(CW)"), p(x3, -h), nullptr));
        upper2 = groups.Keep(KXMakeOutline(L"N32", p(0.0, z + h), KXMarkEntity(p(b, z + h)), atFar,
                                           from(c3t, L"/A", L"(CW)"), t2,
                                           KXSetArcOptions(c4t, L"(CCW)"), p(x2, h), nullptr));
        lower2 = groups.Keep(KXMakeOutline(L"N42", at2, from(c4b, L"/B", L"(CW)"), b2,
                                           KXSetArcOptions(c3b, L"(CCW)"), p(b, z - h),
                                           p(0.0, z - h), nullptr));
    } else {
        // Without a jog no circles are needed, and the joint lines can end at the straight walls.
        // The walls are still split at x = 0 so that the steps below find the same four lists in
        // both cases.
        KXSetDrawStyle(L"R", L"IN");
        joints = groups.Keep(KXMakeOutline(L"N2", p(x3 + g, h), KXMarkEntity(p(x3 + g, -h)),
                                           p(x2 - g, h), p(x2 - g, -h), nullptr));
        KXSetDrawStyle(L"R", L"M");
        upper1 = groups.Keep(KXMakeOutline(L"N31", p(x3, h), p(0.0, h), nullptr));
        lower1 = groups.Keep(KXMakeOutline(L"N41", p(x3, -h), p(0.0, -h), nullptr));
        upper2 = groups.Keep(KXMakeOutline(L"N32", p(0.0, h), p(x2, h), nullptr));
        lower2 = groups.Keep(KXMakeOutline(L"N42", p(0.0, -h), p(x2, -h), nullptr));
    }
    if (!ends || !joints || !upper1 || !lower1 || !upper2 || !lower2)
        return nullptr;
    KXSetDrawStyle(L"D", L"N");
    KXGroup* beam = groups.Keep(KXMakeOutline(L"N5", p(-b, z + h), KXMarkEntity(p(-b, z - h)),
                                              p(b, z + h), p(b, z - h), nullptr));
    // The hiding outline from copies, before the body's lists are joined.
    KXGroup* face1 = groups.Keep(KXMakeOutline(L"N7", p(x3, -h), p(x3, h), nullptr));
    KXGroup* face2 = groups.Keep(KXMakeOutline(L"N8", p(x2, h), p(x2, -h), nullptr));
    KXGroup* copy31 = groups.Keep(KXCopyGroup(upper1));
    KXGroup* copy41 = groups.Keep(KXCopyGroup(lower1));
    KXGroup* copy42 = groups.Keep(KXCopyGroup(lower2));
    KXGroup* copy32 = groups.Keep(KXCopyGroup(upper2));
    // Two end faces and four wall halves make up the closed contour. The flange lines, joints and
    // beam edges are left out because they are not part of the boundary.
    KXGroup* contour = groups.JoinAll({face1, copy31, copy41, face2, copy42, copy32});
    if (contour == nullptr)
        return nullptr;
    groups.Keep(contour);
    // The meaning 0 is provisional; the real one is stamped after the mirroring below.
    KXGroup* body = Part(groups, {ends, joints, upper1, lower1, upper2, lower2, beam}, 0);
    if (body == nullptr)
        return nullptr;

    KXEntity* xAxis = items.Keep(KXMakeLine(KXMakeYCoord(0.0), nullptr, nullptr));
    KXEntity* yAxis = items.Keep(KXMakeLine(KXMakeXCoord(0.0), nullptr, nullptr));
    if (!xAxis || !yAxis)
        return nullptr;
    // Body and contour must be turned together, or the hiding outline would no longer lie on the
    // walls. The end faces run from -h to h, so they land on themselves.
    if (z2 < 0.0) {
        KXMirrorGroup(body, xAxis);
        KXMirrorGroup(contour, xAxis);
    }
    KXGroup* chained = KXChainGroup(contour);
    if (chained == nullptr)
        return nullptr;
    // The chaining gives back the last node of a new list, so its head is what has to be kept and
    // returned. The unchained contour stays with the pool.
    KXGroup* hiding = groups.Keep(chained->head);
    if (mirrored) {
        KXMirrorGroup(body, yAxis);
        KXMirrorGroup(hiding, yAxis);
    }
    KXSetMean(body, kMeanOutline);
    KXSetMean(hiding, kMeanHiding);
    // The connection points are made after the mirroring and so carry the sign themselves. With x3
    // = -650 and x2 = 850 the mirrored view puts them at 650 and -850. Their height is 0 even with
    // a jog, because both ends lie at the same level.
    const double sign = mirrored ? -1.0 : 1.0;
    KXGroup* connections = Connections(groups, items, sign * x3, 0.0, sign * x2, 0.0);
    return groups.JoinAll({body, hiding, connections});
}

}  // namespace

// Types 1 and 2 give the plan, 3 and 4 the section, 5 and 6 the elevation, with 6 mirrored left to
// right. The meaning of the record from position 4 on depends on the type. Returns 0 with the list
// in *result, which the caller then owns, or -1.
extern "C" DUCTFORM_API std::int32_t LJD113(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    if (result == nullptr || record == nullptr || type < 1 || type > 6)
        return -1;
    namespace gen = ductform::gen;
    const double w1 = record[0];
    const double h1 = record[1];
    const double w2 = record[2];
    const double h2 = record[3];
    // A size over the limit clears *result, while the other rejected inputs leave it as it was. A
    // caller should therefore go by the return value and not by the pointer.
    for (double size : {w1, h1, w2, h2}) {
        if (size > gen::SizeLimit()) {
            *result = nullptr;
            return -1;
        }
    }
    // The duct comes back to its own size after the beam, so both ends must match exactly, with no
    // tolerance.
    if (!Positive(w1) || !Positive(h1) || !Positive(w2) || !Positive(h2) || w1 != w2 || h1 != h2)
        return -1;
    KXSetDrawStyle(L"R", L"M");
    const double g = 25.0 * ductform::ProjectFactor();
    KXGroup* list = nullptr;
    if (type <= 2) {
        const double l2 = record[4];
        const double l3 = record[5];
        const double l4 = record[6];
        if (!Positive(l2) || !Positive(l3) || !Positive(l4))
            return -1;
        const double b = l3 / 2.0;
        list = Plan(w1 / 2.0, -(b + l2), b + l4, b, g);
    } else if (type <= 4) {
        // Z2 has no range; it must still be a plain number to place lines.
        if (!std::isfinite(record[4]))
            return -1;
        list = Section(w2 / 2.0, h2 / 2.0, h1 / 2.0, record[4], g);
    } else {
        // In the elevation the jog height comes first and pushes the three lengths one position
        // further than in the plan. The height may be zero or negative; the lengths must be
        // positive because they place the circles and the beam.
        const double z2 = record[4];
        const double l2 = record[5];
        const double l3 = record[6];
        const double l4 = record[7];
        if (!std::isfinite(z2) || !Positive(l2) || !Positive(l3) || !Positive(l4))
            return -1;
        const double b = l3 / 2.0;
        list = Elevation(type == 6, h1 / 2.0, z2, -(b + l2), b + l4, b, l2, l4, g);
    }
    *result = list;
    // A view that could not be built has put null into *result by now, so here pointer and return
    // code agree.
    return list != nullptr ? 0 : -1;
}
