// LJD421: the round elbow as a bare bend with its seams. Constant diameter D, centre-line radius
// R2, angle A2 up to 90 degrees, no straights; the seams (where the bend's segments meet) are thin
// lines in the plan and half ellipses in the views, their number following from the bend's
// length and the seam factor SC.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/round_kit.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace {
namespace seamed {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinPresent;
using ductform::gen::TypeRelation;
using ductform::gen::round::Joined;
using ductform::gen::round::Kit;
using ductform::gen::round::kRadPerDeg;

// Measures of one bend, filled by LJD421 and then only read. h is half the diameter, s and c the
// sine and cosine of A2, t the distance from the crossing of the two arm axes to an end face. x is
// R2 * (1 - c), the sideways reach of the bend; a is the half width of an end face drawn as an
// ellipse.
struct Bend {
    double d, r2, a2;
    int n;
    double h, s, c, t, x, a;
    bool right;  // exactly 90 degrees
};

// The face ellipses of the views measure D by D * kCos45, and Bend::a is half of that width. With
// kSin45 it also places the mask's points halfway round such a face, so ellipse and mask have to
// keep the same ratio.
const double kCos45 = std::cos(45.0 * kRadPerDeg);
const double kSin45 = std::sin(45.0 * kRadPerDeg);

// Types 1, 2: the closed bend outline from fresh items.
KXGroup* PlanOutline(const Bend& b, Kit& k, const wchar_t* name)
{
    // The origin is where the arm axes cross, which puts the bend's centre at (-t, -R2). Both
    // circles stand there, half a diameter inside and outside the centre line.
    KXEntity* x = k.XAxis();
    KXEntity* y = k.YAxis();
    KXEntity* ci = k.Circle(-b.t, -b.r2, b.r2 - b.h);
    KXEntity* co = k.Circle(-b.t, -b.r2, b.r2 + b.h);
    if (b.right) {
        // At a right angle t equals R2, so the two end faces lie on the lines x = -R2 and y = -R2,
        // which meet in the bend's centre. The outline names its first entities again at the end
        // to close the loop.
        KXEntity* v = k.Offset(y, b.r2, L"L");
        KXEntity* lb = k.Offset(x, b.r2, L"B");
        if (v == nullptr || lb == nullptr || ci == nullptr || co == nullptr)
            return nullptr;
        return KXMakeOutline(name, Kit::Arc(v, L"/A"), Kit::Arc(co, L"/A(CW)"), Kit::Arc(lb, L"/R"),
                             Kit::Arc(ci, L"/R(CCW)"), v, co, nullptr);
    }
    // Both end faces lie on lines through the centre: one upright, the other at 90 - A2 degrees.
    // For A2 = 30 the second line rises at 60 degrees.
    KXEntity* v = k.Offset(y, b.t, L"L");
    KXEntity* lc = k.LineAt(k.Point(-b.t, -b.r2), 90.0 - b.a2);
    if (v == nullptr || lc == nullptr || ci == nullptr || co == nullptr)
        return nullptr;
    return KXMakeOutline(name, v, Kit::Arc(ci, L"/A(CW)"), lc, Kit::Arc(co, L"/R(CCW)"), v, ci,
                         nullptr);
}

// Draws types 1 and 2 in the same position and gets type 2 by mirroring in the x axis. The result
// holds the outline with its seams, a separate mask and the two connection points.
KXGroup* Plan(const Bend& b, std::uint32_t type)
{
    // The inner circle has radius R2 - D/2, which must stay above zero for the outline and the
    // seams to exist.
    if (b.r2 <= b.h)
        return nullptr;
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    KXGroup* body = k.Keep(PlanOutline(b, k, b.right ? L"N1" : L"Np"));
    if (body == nullptr)
        return nullptr;
    // Each seam is the radial piece between the inner and the outer circle on the bend's side of
    // its centre.
    KXSetDrawStyle(L"R", L"IN");
    std::vector<KXGroup*> seams;
    seams.reserve(static_cast<std::size_t>(b.n));
    for (int i = 1; i <= b.n; ++i) {
        // Counts from the upright face towards the second one: A2 = 60 and n = 3 give 70, 50 and
        // 30 degrees, the last lying on the second face. With n = 0 the loop is skipped, so
        // nothing is divided by zero.
        double angleDeg = 90.0 - i * b.a2 / b.n;
        // Counts from the other end: n = 3 gives 30, 60 and 90 degrees, so the last seam falls on
        // the face at x = -R2 instead of the one at y = -R2.
        if (b.right && type == 1)
            angleDeg = i * 90.0 / b.n;
        const double ux = std::cos(angleDeg * kRadPerDeg);
        const double uy = std::sin(angleDeg * kRadPerDeg);
        KXGroup* seam = k.Keep(KXMakeOutline(
            L"N2", k.Point(-b.t + (b.r2 - b.h) * ux, -b.r2 + (b.r2 - b.h) * uy),
            k.Point(-b.t + (b.r2 + b.h) * ux, -b.r2 + (b.r2 + b.h) * uy), nullptr));
        if (seam == nullptr)
            return nullptr;
        seams.push_back(seam);
    }
    KXSetDrawStyle(L"R", L"M");
    // The body goes in front so that it leads the joined list. After the join the pool lets go of
    // the single parts and keeps the list in their place, so that no group has two owners.
    seams.insert(seams.begin(), body);
    KXGroup* drawing = ductform::gen::JoinOwned(std::span<KXGroup* const>(seams));
    groups.Release(std::span<KXGroup* const>(seams));
    k.Keep(drawing);
    const TypeRelation finish = type == 2 ? TypeRelation::MirrorX : TypeRelation::Same;
    FinishGroup(finish, drawing);
    KXSetMean(drawing, kMeanOutline);

    // The mask needs an outline of its own, because the first one is already part of the drawing
    // and carries another meaning. It is built after the style has gone back from the thin seam
    // lines.
    KXGroup* hiding = k.Keep(PlanOutline(b, k, L"N1"));
    if (hiding == nullptr)
        return nullptr;
    FinishGroup(finish, hiding);
    KXSetMean(hiding, kMeanHiding);
    // The points do not pass through FinishGroup, so the sign does the mirroring for them. With R2
    // = 100 and A2 = 60, t is 57.74 and the second point is (28.87, -50) for type 1 and (28.87,
    // 50) for type 2.
    const double sy = type == 2 ? 1.0 : -1.0;
    KXGroup* points =
        ductform::gen::JoinedConnections(groups, items, -b.t, 0.0, b.t * b.c, sy * b.t * b.s);
    if (points == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hiding, points});
}

// One seam of the views: a half ellipse of diameters D and width at (cx, 0).
struct ViewSeam {
    // Rotation and range together pick the half that is drawn: 270 with 0 to 180 covers the same
    // half as 90 with 180 to 360, while 90 with 0 to 180 gives the opposite one.
    double cx, width, rotationDeg, startDeg, endDeg;
};

// Each branch collects body parts, seam data, a mask and two points as x, y pairs; the shared tail
// checks the parts, draws the seams and joins everything. Seams wait as plain numbers because they
// need a different line style from the body.
KXGroup* View(const Bend& b, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    Kit k(items, groups);
    KXEntity* x = k.XAxis();
    KXEntity* y = k.YAxis();
    const double h = b.h;
    auto lt = [&] { return k.Offset(x, h, L"A"); };
    auto lb = [&] { return k.Offset(x, h, L"B"); };
    auto cr = [&](const wchar_t* sense) {
        KXEntity* circle = k.Circle(0.0, 0.0, h);
        return sense != nullptr ? Kit::Arc(circle, sense) : circle;
    };
    auto p = [&](double px, double py) { return k.Point(px, py); };
    // The far half of an end face at x = at (towards +x when outward is 1), as five points.
    auto faceTip = [&](double at, double outward) {
        // For D = 100 and outward 1 the offsets from the face are (0, 50), (25, 35.36), (35.36,
        // 0), (25, -35.36) and (0, -50), running from top to bottom.
        return std::array<KXEntity*, 5>{p(at, h), p(at + outward * b.a * kCos45, h * kSin45),
                                        p(at + outward * b.a, 0.0),
                                        p(at + outward * b.a * kCos45, -h * kSin45), p(at, -h)};
    };

    std::vector<KXGroup*> body;
    std::vector<ViewSeam> seams;
    KXGroup* hiding = nullptr;
    std::array<double, 4> points{};
    KXSetDrawStyle(L"R", L"W");
    const double tc = b.t * b.c;
    if (type == 3 && b.right) {
        KXEntity* v = k.Offset(y, b.r2, L"L");
        body.push_back(k.Keep(KXMakeOutline(L"NTF1", v, lt(), cr(L"(CW)"), lb(), v, lt(), nullptr)));
        // Seams widen towards the origin: with R2 = 150, D = 100 and n = 3 they stand at x = -100,
        // -50 and 0 with widths 50, 86.6 and 100. The last is a half circle on the end-on arm.
        for (int i = 1; i <= b.n; ++i)
            seams.push_back({-b.r2 + i * b.r2 / b.n,
                             b.d * std::cos((90.0 - i * 90.0 / b.n) * kRadPerDeg), 270.0, 0.0,
                             180.0});
        KXSetDrawStyle(L"R", L"M");
        hiding = k.Keep(KXMakeOutline(L"N10", v, lt(), cr(L"(CW)"), lb(), v, lt(), nullptr));
        points = {0.0, 0.0, -b.r2, 0.0};
    } else if (type == 3) {
        KXEntity* v = k.Offset(y, b.x, L"L");
        body.push_back(k.Keep(KXMakeOutline(L"N1", v, lt(), cr(L"(CW)"), lb(), v, nullptr)));
        body.push_back(k.Ellipse(p(-b.x, 0.0), b.d, b.d * kCos45, 90.0, 0.0, 0.0));
        // Widths run from just above the face ellipse's D * cos 45 up to the full D at the origin,
        // so the seams carry on evenly from the face at -x.
        for (int i = 1; i <= b.n; ++i)
            seams.push_back({-b.x + i * b.x / b.n,
                             b.d * std::cos((45.0 - 45.0 * i / b.n) * kRadPerDeg), 270.0, 0.0,
                             180.0});
        KXSetDrawStyle(L"R", L"M");
        const auto tip = faceTip(-b.x, -1.0);
        KXEntity* start = p(-b.x, h);
        hiding = k.Keep(KXMakeOutline(L"N10", tip[0], tip[1], tip[2], tip[3], tip[4], p(0.0, -h),
                                      cr(L"(CCW)"), p(0.0, h), start, nullptr));
        points = {0.0, 0.0, -b.x, 0.0};
    } else if (type == 4 && b.right) {
        KXEntity* v = k.Offset(y, b.r2, L"R");
        body.push_back(k.Keep(KXNewGroup(cr(nullptr))));
        body.push_back(k.Keep(KXMakeOutline(L"N5", y, lt(), v, lb(), y, nullptr)));
        // Stops at n - 1 because the cosine for i = n is that of 90 degrees and would give an
        // ellipse without width. For D = 100 and n = 3 the seams are 86.6 wide at x = 13.4 and 50
        // wide at x = 50.
        for (int i = 1; i <= b.n - 1; ++i) {
            const double cosine = std::cos(i * 90.0 / b.n * kRadPerDeg);
            seams.push_back({b.d * (1.0 - cosine), b.d * cosine, 90.0, 180.0, 360.0});
        }
        KXSetDrawStyle(L"R", L"M");
        hiding = k.Keep(KXMakeOutline(L"N10", lt(), v, lb(), cr(L"(CW)"), lt(), v, nullptr));
        points = {0.0, 0.0, b.r2, 0.0};
    } else if (type == 4) {
        KXEntity* v = k.Offset(y, b.x, L"R");
        body.push_back(k.Keep(KXNewGroup(cr(nullptr))));
        body.push_back(k.Ellipse(p(b.x, 0.0), b.d, b.d * kCos45, 90.0, 180.0, 360.0));
        body.push_back(k.Keep(KXMakeOutline(L"N3", y, lt(), v, nullptr)));
        body.push_back(k.Keep(KXMakeOutline(L"N4", y, lb(), v, nullptr)));
        // Here the last angle is 45 degrees, so the width never reaches zero and the loop can run
        // up to n.
        for (int i = 1; i <= b.n; ++i) {
            const double cosine = std::cos(45.0 * i / b.n * kRadPerDeg);
            seams.push_back({b.d * (1.0 - cosine), b.d * cosine, 90.0, 180.0, 360.0});
        }
        KXSetDrawStyle(L"R", L"M");
        const auto tip = faceTip(b.x, 1.0);
        KXEntity* start = p(0.0, h);
        hiding = k.Keep(KXMakeOutline(L"N10", start, tip[0], tip[1], tip[2], tip[3], tip[4],
                                      p(0.0, -h), cr(L"(CW)"), p(0.0, h), nullptr));
        points = {0.0, 0.0, b.x, 0.0};
    } else if (b.right) {
        // Types 5 and 6 at a right angle: arm 2 end-on at the origin, the bend a band to -x;
        // type 6 is drawn so and mirrored in the y axis below.
        KXEntity* v = k.Offset(y, b.r2, L"L");
        if (type == 5) {
            body.push_back(k.Keep(KXNewGroup(cr(nullptr))));
            body.push_back(k.Keep(KXMakeOutline(L"N4", y, lt(), v, lb(), y, nullptr)));
        } else {
            body.push_back(
                k.Keep(KXMakeOutline(L"N1", v, lt(), cr(L"(CW)"), lb(), v, lt(), nullptr)));
        }
        for (int i = 1; i <= b.n - 1; ++i) {
            const double cosine = std::cos(i * 90.0 / b.n * kRadPerDeg);
            if (type == 5)
                seams.push_back({-b.d * (1.0 - cosine), b.d * cosine, 90.0, 0.0, 180.0});
            else
                seams.push_back({-i * b.r2 / b.n, b.d * cosine, 90.0, 180.0, 360.0});
        }
        KXSetDrawStyle(L"R", L"M");
        hiding = type == 5 ? k.Keep(KXMakeOutline(L"N10", lt(), v, lb(), cr(L"(CCW)"), lt(), v,
                                                  nullptr))
                           : k.Keep(KXMakeOutline(L"N1", v, lt(), cr(L"(CW)"), lb(), v, lt(),
                                                  nullptr));
        // Type 6 gets its points as they lie after the mirror, since only the drawing and the mask
        // are mirrored below; hence b.r2 is positive although the band was drawn towards -x.
        points = type == 5 ? std::array<double, 4>{-b.r2, 0.0, 0.0, 0.0}
                           : std::array<double, 4>{b.r2, 0.0, 0.0, 0.0};
    } else {
        KXEntity* v1 = k.Offset(y, tc, L"R");
        // t * c - R2 * s equals -t, so this line is the face at x = -t that the mask and the first
        // point of type 5 use. For R2 = 100 and A2 = 60: 28.87 - 86.6 = -57.74.
        KXEntity* v2 = k.Offset(v1, b.r2 * b.s, L"L");
        const bool five = type == 5;
        body.push_back(k.Keep(KXMakeOutline(five ? L"N1" : L"N2", v1, lt(), v2, lb(), v1, nullptr)));
        body.push_back(k.Ellipse(p(tc, 0.0), b.d, b.d * kCos45, 90.0, five ? 0.0 : 180.0,
                                 five ? 0.0 : 360.0));
        for (int i = 1; i <= b.n - 1; ++i) {
            // The cosine of 90 - i * A2 / n grows with i from the upright face onwards, so seams
            // near x = -t are narrow and later ones wider and further towards +x.
            const double cosine = std::cos((90.0 - i * b.a2 / b.n) * kRadPerDeg);
            seams.push_back({-b.t + b.d * cosine, b.d * cosine, 90.0, five ? 0.0 : 180.0,
                             five ? 180.0 : 360.0});
        }
        KXSetDrawStyle(L"R", L"M");
        const auto tip = faceTip(tc, 1.0);
        KXEntity* start = p(-b.t, h);
        hiding = k.Keep(KXMakeOutline(five ? L"N10" : L"N1", start, tip[0], tip[1], tip[2], tip[3],
                                      tip[4], p(-b.t, -h), start, nullptr));
        points = five ? std::array<double, 4>{-b.t, 0.0, tc, 0.0}
                      : std::array<double, 4>{b.t, 0.0, -tc, 0.0};
    }
    for (KXGroup* part : body) {
        if (part == nullptr)
            return nullptr;
    }
    if (hiding == nullptr)
        return nullptr;
    KXSetDrawStyle(L"R", L"IN");
    for (const ViewSeam& seam : seams) {
        KXGroup* ring = k.Keep(KXNewEllipseGroup(p(seam.cx, 0.0), b.d, seam.width,
                                                 seam.rotationDeg, seam.startDeg, seam.endDeg));
        if (ring == nullptr) {
            // The style is shared state outside this function, so it is put back before leaving
            // early as well.
            KXSetDrawStyle(L"R", L"M");
            return nullptr;
        }
        body.push_back(ring);
    }
    KXSetDrawStyle(L"R", L"M");
    KXGroup* drawing = ductform::gen::JoinOwned(std::span<KXGroup* const>(body));
    groups.Release(std::span<KXGroup* const>(body));
    k.Keep(drawing);
    if (type == 6) {
        FinishGroup(TypeRelation::MirrorY, drawing);
        FinishGroup(TypeRelation::MirrorY, hiding);
    }
    KXSetMean(drawing, kMeanOutline);
    KXSetMean(hiding, kMeanHiding);
    KXGroup* connections = ductform::gen::JoinedConnections(groups, items, points[0], points[1],
                                                            points[2], points[3]);
    if (connections == nullptr)
        return nullptr;
    return groups.JoinAll({drawing, hiding, connections});
}

}  // namespace seamed
}  // namespace

// The record reads D1, D2, A2, R2, SC. Two equal diameters are required, compared exactly, and any
// refused value returns -1 before anything is drawn.
std::int32_t LJD421(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD421");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    const double d1 = f[0];
    const double d2 = f[1];
    const double a2 = f[2];
    const double r2 = f[3];
    const double sc = f[4];
    if (a2 <= 0.0 || a2 > 90.0 || d1 <= 0.0 || d2 <= 0.0 || r2 <= 0.0 || d1 != d2)
        return -1;
    // The seam count had no bound of its own: a long bend with a large factor asked for any
    // number of seams, and past the int range the conversion was undefined.
    const std::optional<int> n =
        ductform::gen::CountFromDouble(2.0 * 3.141592653589793 * r2 * a2 / 180.0 * sc);
    // The count divides angles and bounds loops later, so the call ends here without one. R2 =
    // 100, A2 = 90 and SC = 0.02 put 6.28 into the conversion.
    if (!n)
        return -1;
    // The values are given by position in the order of Bend's fields; the five zeros stand for s,
    // c, t, x and a, which are set next.
    seamed::Bend b{d1, r2, a2, *n, d1 / 2.0, 0, 0, 0, 0, 0, a2 == 90.0};
    const double rad = ductform::gen::round::kRadPerDeg;
    // A right angle takes exact values, because the cosine computed from 90 degrees in radians is
    // a tiny number rather than zero. That makes t and x exactly R2, as the right-angle branches
    // expect. c has to be set before x.
    b.s = b.right ? 1.0 : std::sin(a2 * rad);
    b.c = b.right ? 0.0 : std::cos(a2 * rad);
    b.t = b.right ? r2 : r2 * std::tan(a2 / 2.0 * rad);
    b.x = r2 * (1.0 - b.c);
    b.a = d1 * std::cos(45.0 * rad) / 2.0;
    KXGroup* list = type <= 2 ? seamed::Plan(b, type) : seamed::View(b, type);
    // Whatever the outcome, the style is the one the bend started with.
    KXSetDrawStyle(L"R", L"M");
    return ductform::gen::LeaveFrame(list, result);
}
