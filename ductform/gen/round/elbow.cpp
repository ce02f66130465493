// LJD420: the round elbow of constant diameter. A bend of centre-line radius R2 through A2 (up to
// 90 degrees), a straight B at each end of the bend and further straights L1, L2. Plan (types 1,
// 2), the view along arm 1 (3, 4: arm 2 foreshortened by sin A2) and the view across arm 1 with
// the bend plane edge-on (5, 6: arm 2 foreshortened by cos A2).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/round_kit.h"
#include "ductform/model/library_state.h"

#include <cmath>

namespace {
namespace elbow {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinPresent;
using ductform::gen::TypeRelation;
using ductform::gen::round::Chained;
using ductform::gen::round::Joined;
using ductform::gen::round::Kit;
using ductform::gen::round::kRadPerDeg;

// Field order matters because both places that build an Elbow do it by position. The second row is
// derived: h is half of d1, s and c are the sine and cosine of a2, and t = r2 * tan(a2 / 2) is the
// distance from the crossing of the two arm centre lines to either end of the bend.
struct Elbow {
    double d1, l1, l2, b, r2, a2;
    double h, s, c, t;
};

// Types 1, 2: the closed body outline, built from fresh items (the outline uses up the senses).
KXGroup* PlanOutline(const Elbow& e, Kit& k, const wchar_t* name)
{
    // The origin is the crossing of the centre lines, with arm 1 along -x and arm 2 leaving in the
    // direction (c, -s). With r2 = 100 and a2 = 90, t is 100, the bend is centred on (-100, -100)
    // and runs from (-100, 0) to (0, -100).
    KXEntity* x = k.XAxis();
    KXEntity* y = k.YAxis();
    KXEntity* v1 = k.Offset(y, e.t, L"L");
    KXEntity* centre = k.Point(-e.t, -e.r2);
    // The radius at the far end of the bend. Arm 2 starts on it, so the joint and end lines of arm
    // 2 are parallels of this line, just as those of arm 1 are parallels of v1.
    KXEntity* lc = k.LineAt(centre, 90.0 - e.a2);
    KXEntity* co = k.Circle(-e.t, -e.r2, e.r2 + e.h);
    KXEntity* ci = k.Circle(-e.t, -e.r2, e.r2 - e.h);
    KXEntity* cm = k.Circle(-e.t, -e.r2, e.r2);
    KXEntity* p2 = k.Cross(lc, cm, L"A");
    // The centre line of arm 2, square to the radius through the bend's end point. Its two
    // parallels at h are the sides of arm 2.
    KXEntity* x2 = p2 != nullptr && lc != nullptr
                       ? k.Keep(KXMakeLine(p2, lc, KXMakeText(L"N")))
                       : nullptr;
    KXEntity* lt = k.Offset(x, e.h, L"A");
    KXEntity* lb = k.Offset(x, e.h, L"B");
    KXEntity* s2o = k.Offset(x2, e.h, L"R");
    KXEntity* s2i = k.Offset(x2, e.h, L"L");
    // Each end is reached in two steps, first the straight b and then l1 or l2. A zero length
    // gives a copy of the line before, so j1 and e1 may coincide.
    KXEntity* j1 = k.Offset(v1, e.b, L"L");
    KXEntity* j2 = k.Offset(lc, e.b, L"B");
    KXEntity* e1 = k.Offset(j1, e.l1, L"L");
    KXEntity* e2 = k.Offset(j2, e.l2, L"B");
    if (lt == nullptr || lb == nullptr || s2o == nullptr || s2i == nullptr || e1 == nullptr ||
        e2 == nullptr || co == nullptr || ci == nullptr)
        return nullptr;
    // The bare bend closes directly on its two end radii and is walked from arm 1 to arm 2, so the
    // outer arc runs clockwise and the inner one back counterclockwise. The first two items are
    // repeated at the end to close the run.
    if (e.b == 0.0 && e.l1 == 0.0 && e.l2 == 0.0)
        return KXMakeOutline(name, v1, lt, Kit::Arc(co, L"(CW)"), s2o, lc, s2i,
                             Kit::Arc(ci, L"(CCW)"), lb, v1, lt, nullptr);
    // This walk starts at the end of arm 2 and goes round the other way, so both arc senses are
    // the reverse of those above. Changing the order of the items means changing the senses with
    // it.
    return KXMakeOutline(name, e2, s2o, Kit::Arc(co, L"(CCW)"), lt, e1, lb, Kit::Arc(ci, L"(CW)"),
                         s2i, e2, s2o, nullptr);
}

// Builds the drawing from the body and up to two joint lines, then a second body as the hiding
// outline, and last the two connection points. The pools own every piece until JoinAll makes the
// list that is returned.
KXGroup* Plan(const Elbow& e, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    // b is left out of this test on purpose of the joints: they mark where l1 and l2 begin, so an
    // elbow with b = 10 but no l1 or l2 is drawn as one closed body without them.
    const bool closedOnly = e.l1 == 0.0 && e.l2 == 0.0;
    KXGroup* body = k.Keep(PlanOutline(e, k, closedOnly ? L"NTF1" : L"N1"));
    if (body == nullptr)
        return nullptr;
    KXGroup* n2 = nullptr;
    KXGroup* n3 = nullptr;
    if (!closedOnly) {
        // The lines are made afresh rather than shared with PlanOutline, which keeps its own items
        // local. The same formulas must be kept in both places or the joints leave the body.
        KXEntity* x = k.XAxis();
        KXEntity* y = k.YAxis();
        KXEntity* centre = k.Point(-e.t, -e.r2);
        KXEntity* lc = k.LineAt(centre, 90.0 - e.a2);
        KXEntity* p2 = k.Cross(lc, k.Circle(-e.t, -e.r2, e.r2), L"A");
        KXEntity* x2 = p2 != nullptr && lc != nullptr
                           ? k.Keep(KXMakeLine(p2, lc, KXMakeText(L"N")))
                           : nullptr;
        // Three items give one segment: the line at b beyond the bend, cut off by the two sides of
        // arm 2. N3 does the same for arm 1.
        if (e.l2 > 0.0)
            n2 = k.Keep(KXMakeOutline(L"N2", k.Offset(x2, e.h, L"R"), k.Offset(lc, e.b, L"B"),
                                      k.Offset(x2, e.h, L"L"), nullptr));
        if (e.l1 > 0.0)
            n3 = k.Keep(KXMakeOutline(L"N3", k.Offset(x, e.h, L"A"),
                                      k.Offset(k.Offset(y, e.t, L"L"), e.b, L"L"),
                                      k.Offset(x, e.h, L"B"), nullptr));
    }
    const TypeRelation finish = type == 2 ? TypeRelation::MirrorX : TypeRelation::Same;
    // n2 and n3 are null when their straight is zero, and the join takes just the parts that were
    // made.
    KXGroup* drawing = JoinPresent(groups, {body, n2, n3});
    k.Keep(drawing);
    FinishGroup(finish, drawing);
    KXSetMean(drawing, kMeanOutline);

    // The hiding outline is built anew because the first body is already part of the drawing list.
    // It has no joint lines and needs the same mirroring as the drawing.
    KXGroup* hiding = k.Keep(PlanOutline(e, k, L"NTF1"));
    if (hiding == nullptr)
        return nullptr;
    FinishGroup(finish, hiding);
    KXSetMean(hiding, kMeanHiding);

    // The points are computed and not mirrored by FinishGroup, so sy carries the mirroring for
    // type 2. With r2 = 100, a2 = 90, b = 10, l1 = 20 and l2 = 0 they are (-130, 0) and (0, -110)
    // for type 1, and (0, 110) replaces the second for type 2.
    const double run1 = e.t + e.b + e.l1;
    const double run2 = e.t + e.b + e.l2;
    const double sy = type == 2 ? 1.0 : -1.0;
    KXGroup* points = ductform::gen::JoinedConnections(groups, items, -run1, 0.0, run2 * e.c,
                                                       sy * run2 * e.s);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hiding, points});
}

// Types 3, 4: arm 1 end-on as a circle, arm 2 a band towards -x (3) or +x (4).
KXGroup* AlongArmOne(const Elbow& e, std::uint32_t type, bool withPoints = true)
{
    // The circle of arm 1 is centred on the origin. Arm 2 reaches out along x by its length times
    // sin A2, and its round end shows as an ellipse d1 high and endWidth = d1 * cos A2 wide: 200
    // by 100 for d1 = 200 and A2 = 60.
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    const bool three = type == 3;
    const wchar_t* side = three ? L"L" : L"R";
    const wchar_t* sense = three ? L"(CW)" : L"(CCW)";
    const double xj = (e.t + e.b) * e.s;
    const double xe = xj + e.l2 * e.s;
    const double endWidth = e.d1 * std::sin((90.0 - e.a2) * kRadPerDeg);
    const double sign = three ? -1.0 : 1.0;

    // Nodes take the draw style current when they are made, so it is set before the first group.
    KXSetDrawStyle(L"R", L"M");
    // The band with the half circle away from it; a closed run when closed is set.
    auto band = [&](const wchar_t* name, bool closed) {
        KXEntity* x = k.XAxis();
        KXEntity* y = k.YAxis();
        KXEntity* ve = k.Offset(y, xe, side);
        KXEntity* lt = k.Offset(x, e.h, L"A");
        KXEntity* lb = k.Offset(x, e.h, L"B");
        // The arc starts at the top of the circle, so clockwise passes through +x and
        // counterclockwise through -x. That is the half turned away from the band in types 3 and 4
        // respectively.
        KXEntity* cr = Kit::Arc(k.Circle(0.0, 0.0, e.h), sense);
        // Naming lt once more after ve adds the end line of the band. Without it the run stops at
        // the two corners and leaves the end open for an ellipse.
        if (closed)
            return k.Keep(KXMakeOutline(name, ve, lt, cr, lb, ve, lt, nullptr));
        return k.Keep(KXMakeOutline(name, ve, lt, cr, lb, ve, nullptr));
    };
    // The half on the +x side, from the bottom point counterclockwise to the top one. Only type 4
    // uses it: its band has drawn the -x half, so the two make the whole circle of arm 1 visible.
    auto otherHalf = [&](const wchar_t* name) {
        KXEntity* y = k.YAxis();
        KXEntity* cr = k.Circle(0.0, 0.0, e.h);
        KXEntity* pa = k.Cross(y, cr, L"A");
        KXEntity* pb = k.Cross(y, k.Circle(0.0, 0.0, e.h), L"B");
        return k.Keep(KXMakeOutline(name, pb, Kit::Arc(cr, L"(CCW)"), pa, nullptr));
    };
    KXGroup* drawing = nullptr;
    KXGroup* hiding = nullptr;
    // At a right angle the end of arm 2 is seen edge-on and the ellipse would have no width, so a
    // straight end line takes its place.
    if (e.a2 == 90.0) {
        KXGroup* n1 = band(L"N1", true);
        KXGroup* joint = nullptr;
        if (e.l2 > 0.0) {
            KXEntity* x = k.XAxis();
            KXEntity* y = k.YAxis();
            joint = k.Keep(KXMakeOutline(L"N2", k.Offset(x, e.h, L"A"), k.Offset(y, xj, side),
                                         k.Offset(x, e.h, L"B"), nullptr));
        }
        // The name moves up to N2 when there is no joint line, so the numbering of the drawing has
        // no gap.
        KXGroup* half = three ? nullptr : otherHalf(e.l2 > 0.0 ? L"N3" : L"N2");
        if (n1 == nullptr)
            return nullptr;
        drawing = Joined(groups, {n1, joint, half}, kMeanOutline);
        hiding = band(L"N2", true);
    } else {
        // Centres of the ellipses at the start and the end of l2; they coincide when l2 is 0.
        KXEntity* qj = k.Point(sign * xj, 0.0);
        KXEntity* qe = k.Point(sign * xe, 0.0);
        KXGroup* far = nullptr;
        KXGroup* near = nullptr;
        // The ellipses are turned by 90 degrees and their angles count from the major axis, so 0
        // is the top, 0 to 180 the -x half and 180 to 360 the +x half. Equal angles give the whole
        // ellipse. Type 3 shows the end face whole, type 4 just its outer half.
        if (three && e.l2 > 0.0) {
            far = k.Ellipse(qe, e.d1, endWidth, 90.0, 0.0, 0.0, L"Nel");
            near = k.Ellipse(qj, e.d1, endWidth, 90.0, 180.0, 360.0, L"Neb");
        } else if (three) {
            near = k.Ellipse(qj, e.d1, endWidth, 90.0, 0.0, 0.0);
        } else if (e.l2 > 0.0) {
            far = k.Ellipse(qe, e.d1, endWidth, 90.0, 180.0, 360.0, L"Nel");
            near = k.Ellipse(qj, e.d1, endWidth, 90.0, 180.0, 360.0, L"Neb");
        } else {
            near = k.Ellipse(qj, e.d1, endWidth, 90.0, 180.0, 360.0, L"Neb");
        }
        KXGroup* n1 = band(L"N1", false);
        KXGroup* half = three ? nullptr : otherHalf(L"N2");
        if (n1 == nullptr || near == nullptr)
            return nullptr;
        drawing = Joined(groups, {n1, half, far, near}, kMeanOutline);

        // The hiding outline follows the open band and then the outer half of the end ellipse, -x
        // for type 3 and +x for type 4. The half is a polyline whose ends fall on the band's
        // corners at y = h and y = -h, which lets the two be chained into one run.
        KXGroup* open = band(L"N1", false);
        KXGroup* face = nullptr;
        KXMakeEllipseArcPolyline(90.0, three ? 0.0 : 180.0, three ? 180.0 : 360.0, e.h,
                                 endWidth / 2.0, e.l2 > 0.0 ? qe : qj, &face,
                                 e.l2 > 0.0 ? L"Nel" : L"Neb");
        k.Keep(face);
        if (open == nullptr || face == nullptr)
            return nullptr;
        KXGroup* parts = JoinPresent(groups, {open, face});
        k.Keep(parts);
        hiding = k.Keep(Chained(parts));
        if (hiding != nullptr)
            KXSetMean(hiding, kMeanHiding);
    }
    if (drawing == nullptr || hiding == nullptr)
        return nullptr;
    KXSetMean(hiding, kMeanHiding);
    if (!withPoints)
        return groups.JoinAll({drawing, hiding});
    // Arm 1 is seen end-on, so its point is the origin. With A2 = 90, r2 = 100, b = 10 and l2 = 20
    // the other is (-130, 0) in type 3 and (130, 0) in type 4.
    KXGroup* points =
        ductform::gen::JoinedConnections(groups, items, 0.0, 0.0, sign * xe, 0.0);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hiding, points});
}

// Types 5, 6: the bend plane edge-on; arm 1 a band towards -x (5) or +x (6), arm 2's end face
// seen as an ellipse (a circle at 90 degrees).
KXGroup* AcrossArmOne(const Elbow& e, std::uint32_t type, bool withPoints = true)
{
    // Built with the centre of arm 2's end face at the origin. xj is the distance along x from
    // there to the joint before l1: r2 * s across the bend, (b + l2) * c along the foreshortened
    // arm 2, and b along arm 1.
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    const bool five = type == 5;
    const wchar_t* side = five ? L"L" : L"R";
    const double sign = five ? -1.0 : 1.0;
    const double xj = e.r2 * e.s + (e.b + e.l2) * e.c + e.b;
    const double xe = xj + e.l1;
    const double faceWidth = e.d1 * e.s;
    const double d = e.t * e.c;

    KXSetDrawStyle(L"R", L"M");
    auto joint = [&](const wchar_t* name) -> KXGroup* {
        if (e.l1 <= 0.0)
            return nullptr;
        KXEntity* x = k.XAxis();
        return k.Keep(KXMakeOutline(name, k.Offset(x, e.h, L"A"), k.Offset(k.YAxis(), xj, side),
                                    k.Offset(x, e.h, L"B"), nullptr));
    };
    KXGroup* drawing = nullptr;
    KXGroup* hiding = nullptr;
    double firstX = sign * xe;
    double secondX = 0.0;
    if (e.a2 == 90.0) {
        // The arc runs from the bottom to the top on the side away from the band: through +x in
        // type 5, through -x in type 6.
        auto closedBand = [&](const wchar_t* name) {
            KXEntity* x = k.XAxis();
            KXEntity* lt = k.Offset(x, e.h, L"A");
            KXEntity* lb = k.Offset(x, e.h, L"B");
            KXEntity* ve = k.Offset(k.YAxis(), xe, side);
            KXEntity* cr = Kit::Arc(k.Circle(0.0, 0.0, e.h), five ? L"(CCW)" : L"(CW)");
            return k.Keep(KXMakeOutline(name, lt, ve, lb, cr, lt, ve, nullptr));
        };
        KXGroup* n1 = closedBand(L"N1");
        KXGroup* half = nullptr;
        // The other half of the circle, lying over the band. Type 5 shows the end face of arm 2
        // whole, type 6 does not.
        if (five) {
            KXEntity* y = k.YAxis();
            KXEntity* cr = k.Circle(0.0, 0.0, e.h);
            KXEntity* pa = k.Cross(y, cr, L"A");
            KXEntity* pb = k.Cross(y, k.Circle(0.0, 0.0, e.h), L"B");
            half = k.Keep(KXMakeOutline(L"N2", pa, Kit::Arc(cr, L"(CCW)"), pb, nullptr));
        }
        KXGroup* n3 = joint(five ? L"N3" : L"N2");
        if (n1 == nullptr)
            return nullptr;
        drawing = Joined(groups, {n1, half, n3}, kMeanOutline);
        hiding = closedBand(L"N1");
    } else {
        // The line where l2 begins on arm 2, l2 * c from the end face towards arm 1. With l2 = 0
        // it is the y axis, and qw falls on the origin.
        KXEntity* w = e.l2 == 0.0 ? k.YAxis() : k.Offset(k.YAxis(), e.l2 * e.c, side);
        KXEntity* qw = k.Cross(w, k.XAxis());
        KXEntity* origin = k.Point(0.0, 0.0);
        KXGroup* face = nullptr;
        KXGroup* back = nullptr;
        // As in the view along arm 1, 0 to 180 is the -x half. Type 5 shows the end face whole and
        // the -x half at the joint; type 6 shows the -x half of both.
        if (five && e.l2 > 0.0) {
            face = k.Ellipse(origin, e.d1, faceWidth, 90.0, 0.0, 360.0, L"Nel");
            back = k.Ellipse(qw, e.d1, faceWidth, 90.0, 0.0, 180.0, L"Neb");
        } else if (five) {
            back = k.Ellipse(qw, e.d1, faceWidth, 90.0, 0.0, 360.0);
        } else if (e.l2 > 0.0) {
            face = k.Ellipse(origin, e.d1, faceWidth, 90.0, 0.0, 180.0, L"Nel");
            back = k.Ellipse(qw, e.d1, faceWidth, 90.0, 0.0, 180.0, L"Neb");
        } else {
            back = k.Ellipse(qw, e.d1, faceWidth, 90.0, 0.0, 180.0, L"Neb");
        }
        auto open = [&](const wchar_t* name) {
            KXEntity* x = k.XAxis();
            KXEntity* y = k.YAxis();
            return k.Keep(KXMakeOutline(name, y, k.Offset(x, e.h, L"A"), k.Offset(y, xe, side),
                                        k.Offset(x, e.h, L"B"), y, nullptr));
        };
        KXGroup* n1 = open(L"N1");
        KXGroup* n2 = joint(L"N2");
        if (n1 == nullptr || back == nullptr)
            return nullptr;
        drawing = Joined(groups, {n1, n2, face, back}, kMeanOutline);

        // The hiding outline takes the half of the end face that lies outside the band, +x for
        // type 5 and -x for type 6.
        KXGroup* outline = open(L"N1");
        KXGroup* polyline = nullptr;
        KXMakeEllipseArcPolyline(90.0, five ? 180.0 : 0.0, five ? 360.0 : 180.0, e.h,
                                 faceWidth / 2.0, e.l2 > 0.0 ? origin : qw, &polyline,
                                 e.l2 > 0.0 ? L"Nel" : L"Neb");
        k.Keep(polyline);
        if (outline == nullptr || polyline == nullptr)
            return nullptr;
        KXGroup* parts = k.Keep(JoinPresent(groups, {outline, polyline}));
        // With no straights at all the band and the face do not meet end to end; they stay two
        // parts of the outline.
        hiding = e.l1 == 0.0 && e.l2 == 0.0 ? parts : k.Keep(Chained(parts));
        // Drawing, hiding outline and both points must move by the same amount. With r2 = 100, A2
        // = 60 and no straights, type 5 is built from -86.6 to 0 and moves by 28.9, so its points
        // end at -57.7 and 28.9. At a right angle c is 0 and there is nothing to move.
        const double shift = five ? d : -d;
        KXMoveGroup(1, drawing, shift, 0.0);
        if (hiding != nullptr)
            KXMoveGroup(1, hiding, shift, 0.0);
        firstX += shift;
        secondX += shift;
    }
    if (drawing == nullptr || hiding == nullptr)
        return nullptr;
    KXSetMean(hiding, kMeanHiding);
    if (!withPoints)
        return groups.JoinAll({drawing, hiding});
    KXGroup* points = ductform::gen::JoinedConnections(groups, items, firstX, 0.0, secondX, 0.0);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hiding, points});
}

}  // namespace elbow
}  // namespace

namespace ductform::gen::round {

// Fills in by hand what LJD420 derives, with b = 0 and the exact right-angle values s = 1, c = 0,
// t = r2. It expects sizes already within the ranges LJD420 checks.
KXGroup* RightElbowView(double d1, double l1, double l2, double r2, std::uint32_t type)
{
    const elbow::Elbow e{d1, l1, l2, 0.0, r2, 90.0, d1 / 2.0, 1.0, 0.0, r2};
    if (type == 3 || type == 4)
        return elbow::AlongArmOne(e, type, false);
    if (type == 5 || type == 6)
        return elbow::AcrossArmOne(e, type, false);
    return nullptr;
}

}  // namespace ductform::gen::round

std::int32_t LJD420(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD420");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    // The last three values stay 0 until the checks have passed, because t is only meaningful for
    // an angle in range.
    elbow::Elbow e{f[0], f[2], f[3], f[4], f[5], f[6], f[0] / 2.0, 0.0, 0.0, 0.0};
    // h must stay below r2, or the inner circle of the bend, r2 - h, would have no radius: d1 =
    // 200 needs r2 above 100. An angle of at most 90 keeps t no larger than r2.
    if (e.d1 <= 0.0 || e.r2 <= 0.0 || e.a2 <= 0.0 || e.a2 > 90.0 || e.h >= e.r2 || e.l1 < 0.0 ||
        e.l2 < 0.0 || e.b < 0.0)
        return -1;
    e.s = std::sin(e.a2 * ductform::gen::round::kRadPerDeg);
    e.c = std::cos(e.a2 * ductform::gen::round::kRadPerDeg);
    e.t = e.r2 * std::tan(e.a2 / 2.0 * ductform::gen::round::kRadPerDeg);
    if (e.a2 == 90.0) {
        // The right angle exactly: the bend ends on the axes, not a rounding error beside them.
        e.s = 1.0;
        e.c = 0.0;
        e.t = e.r2;
    }
    KXGroup* list = nullptr;
    if (type <= 2)
        list = elbow::Plan(e, type);
    else if (type <= 4)
        list = elbow::AlongArmOne(e, type);
    else
        list = elbow::AcrossArmOne(e, type);
    // The list is null when a construction failed in one of the views, and that case goes through
    // LeaveFrame too.
    return ductform::gen::LeaveFrame(list, result);
}
