// LJD150: the rectangular Y-branch. The inlet splits at a dividing line into two branches that
// leave to either side at their own angles; each branch's outer wall turns out of the inlet's
// side wall along an arc, its inner wall along an arc from the dividing line. The plan is traced
// through points and arcs worked out from the sizes, for the branch whose outer bend starts
// nearer the inlet (the leading one) below the axis and the other above; the placement then
// puts branch 2 below and branch 3 above.
#include "ductform/gen/tee/detail/y_branch_tee.h"

#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/elbow/detail/two_part_view.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/tee_parts.h"
#include "ductform/gen/tee/detail/tee_kit.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ductform::gen::tee {
namespace y_branch_plan {

using round::tee::ArcGroup;
using round::tee::Seg;
using round::tee::Segments;
using round::tee::Xy;

constexpr double kRad = std::numbers::pi / 180.0;

// The outer bend radius: the bend size less the flange at a square branch, else half the bend
// size less the radius on which an arc of the angle is two flanges long.
double OuterRadius(double R, double A, double m)
{
    return A == 90.0 ? R - m : R / 2.0 - 360.0 * m / (std::numbers::pi * A);
}

// The inner bend radius of a branch of width W, angle A, outer radius q and width share s: the
// circle touching the dividing line and the branch's inner side.
double InnerRadius(double W, double A, double q, double s)
{
    const double d = (90.0 - A) * kRad;
    const double t = s >= W ? (q + W) / std::cos(d) - std::tan(d) * (q + s)
                            : (s + q - std::sin(d) * (q + W)) / std::cos(d);
    return t / std::tan(A / 2.0 * kRad);
}

double JunctionOffset(double W, double A, double q, double W1)
{
    const double d = (90.0 - A) * kRad;
    return (q + W / 2.0) / std::cos(d) - std::tan(d) * (q + W1 / 2.0);
}

Xy Add(Xy a, Xy b)
{
    return {a.x + b.x, a.y + b.y};
}
Xy Scale(Xy a, double k)
{
    return {a.x * k, a.y * k};
}
double Dot(Xy a, Xy b)
{
    return a.x * b.x + a.y * b.y;
}

// One branch in the construction frame: its sides are lines of constant sigma along the unit
// normal n (pointing to +x), its end faces lines of constant tau along the branch's direction u.
struct Frame {
    Xy n, u;
    Xy At(double sigma, double tau) const { return Add(Scale(n, sigma), Scale(u, tau)); }
};

// The values of the leading (L) and trailing (T) branch.
struct Roles {
    double WL, AL, qL, rL, LL, FL, sL, jL;
    double WT, AT, qT, rT, LT, FT, sT;
    double xT;  // where the trailing branch's axis crosses the inlet axis
};

Roles RolesOf(const YBranchSizes& z)
{
    if (z.Branch3Leads())
        return {z.W3, z.A3, z.q3, z.r3, z.L3, z.F3, z.s3, z.j3,
                z.W2, z.A2, z.q2, z.r2, z.L2, z.F2, z.s2, -z.S3};
    return {z.W2, z.A2, z.q2, z.r2, z.L2, z.F2, z.s2, z.j2,
            z.W3, z.A3, z.q3, z.r3, z.L3, z.F3, z.s3, z.S3};
}

std::optional<YBranchSizes> Start(double* record, const std::array<double, kMaxRecordLength>& v)
{
    YBranchSizes z;
    z.W1 = v[0];
    z.H1 = v[1];
    z.W2 = v[2];
    z.H2 = v[3];
    z.W3 = v[4];
    z.H3 = v[5];
    z.Z2 = v[9];
    z.Z3 = v[10];
    z.A2 = v[11];
    z.A3 = v[12];
    z.R2 = v[13];
    z.R3 = v[14];
    z.S3 = v[15];
    z.customer = State().rvmFlag != 0;
    if (!z.customer) {
        z.L1 = v[16];
        z.L2 = v[17];
        z.L3 = v[18];
        z.F1 = v[19];
        z.F2 = v[20];
        z.F3 = v[21];
    }
    z.QW2 = v[22];
    z.QW3 = v[23];

    if (z.W1 <= 0.0 || z.W2 <= 0.0 || z.W3 <= 0.0 || z.H1 <= 0.0 || z.H2 <= 0.0 ||
        z.H3 <= 0.0 || z.R2 <= 0.0 || z.R3 <= 0.0)
        return std::nullopt;
    if (z.A2 <= 0.0 || z.A2 > 90.0 || z.A3 <= 0.0 || z.A3 > 90.0)
        return std::nullopt;
    if (!z.customer) {
        if (z.L1 <= 0.0 || z.L2 <= 0.0 || z.L3 <= 0.0)
            return std::nullopt;
        // A plain 25, whatever the project unit.
        if (z.F1 < 25.0 || z.F2 < 25.0 || z.F3 < 25.0)
            return std::nullopt;
    }
    // Branch 2 gives way to the larger flange, branch 3 to the smaller.
    z.q2 = OuterRadius(z.R2, z.A2, std::max(z.F1, z.F2));
    z.q3 = OuterRadius(z.R3, z.A3, std::min(z.F1, z.F3));
    if (!z.customer && (z.q2 <= 0.0 || z.q3 <= 0.0))
        return std::nullopt;

    const double area2 = z.W2 * z.H2;
    z.a3 = z.W1 - z.W1 * area2 / (area2 + z.W3 * z.H3);
    record[kYBranchAreaShareField] = z.a3;
    z.s2 = z.QW2 != 0.0 && z.QW3 != 0.0 ? z.W1 * z.QW2 / (z.QW2 + z.QW3) : z.W1 - z.a3;
    z.s3 = z.W1 - z.s2;
    z.r2 = InnerRadius(z.W2, z.A2, z.q2, z.s2);
    // Not a number (weights summing to 0) is refused with the non-positive radii.
    if (!(z.r2 > 0.0) || !std::isfinite(z.r2))
        return std::nullopt;
    record[kYBranchInnerRadius2Field] = z.r2;
    z.r3 = InnerRadius(z.W3, z.A3, z.q3, z.s3);
    if (!(z.r3 > 0.0) || !std::isfinite(z.r3))
        return std::nullopt;
    record[kYBranchInnerRadius3Field] = z.r3;
    if (z.s3 <= 0.0)
        return std::nullopt;
    z.j2 = JunctionOffset(z.W2, z.A2, z.q2, z.W1);
    z.j3 = JunctionOffset(z.W3, z.A3, z.q3, z.W1);
    return z;
}

KXGroup* Plan(std::uint32_t type, const YBranchSizes& z)
{
    if (z.F1 > z.L1 || z.F2 > z.L2 || z.F3 > z.L3 || z.s2 <= 0.0)
        return nullptr;
    const bool lead3 = z.Branch3Leads();
    if (lead3 && z.s3 >= z.W1)
        return nullptr;
    const Roles b = RolesOf(z);
    if (b.jL <= 0.0)
        return nullptr;

    GroupPool groups;
    ItemPool items;
    const double w = z.W1 / 2.0;

    // The inlet.
    const double xJ = -b.jL;
    const double xE1 = xJ - z.L1;
    const double xE1f = xE1 + z.F1;
    const double yD = -w + b.sL;

    // The leading branch, leaving towards -y.
    const Frame lead{{std::sin(b.AL * kRad), std::cos(b.AL * kRad)},
                     {std::cos(b.AL * kRad), -std::sin(b.AL * kRad)}};
    const Xy cL{xJ, -w - b.qL};
    const double oL = Dot(lead.n, cL) + b.qL;  // outer side
    const double iL = oL + b.WL;               // inner side
    const double tS = Dot(lead.u, cL);         // start line
    const double tE = tS + b.LL;               // end face
    const double tEf = tE - b.FL;              // flange's inner line
    const bool leadFirst = b.WL <= b.sL;
    const Xy leadCentre = leadFirst ? Xy{xJ, yD - b.rL} : lead.At(iL - b.rL, tS);
    const Xy leadOnD = Add(leadCentre, {0.0, b.rL});
    const Xy leadOnSide = Add(leadCentre, Scale(lead.n, b.rL));

    // The trailing branch, leaving towards +y with its axis through (xT, 0).
    const Frame trail{{std::sin(b.AT * kRad), -std::cos(b.AT * kRad)},
                      {std::cos(b.AT * kRad), std::sin(b.AT * kRad)}};
    const double oT = b.xT * trail.n.x - b.WT / 2.0;
    const double iT = oT + b.WT;
    const double yCT = w + b.qT;
    const Xy cT{(oT - b.qT + yCT * std::cos(b.AT * kRad)) / trail.n.x, yCT};
    const double tST = Dot(trail.u, cT);
    const double tET = tST + b.LT;
    const double tEfT = tET - b.FT;
    const bool trailFirst = b.sT >= b.WT;
    const Xy trailCentre = trailFirst ? Xy{cT.x, yD + b.rT} : trail.At(iT - b.rT, tST);
    const Xy trailOnD = Add(trailCentre, {0.0, -b.rT});
    const Xy trailOnSide = Add(trailCentre, Scale(trail.n, b.rT));

    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1a = groups.Keep(Segments(L"n1a", {Seg{{xE1, w + z.F1}, {xE1, -w - z.F1}},
                                                 Seg{{xE1, w}, {xJ, w}}}));
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n101 = groups.Keep(Segments(L"N101", {Seg{{xE1f, w}, {xE1f, -w}}}));
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1b =
        groups.Keep(Segments(L"n1b", {Seg{{xE1, -w}, {xJ, -w}}, Seg{{xE1f, yD}, {xJ, yD}}}));
    KXGroup* n2 = groups.Keep(ArcGroup(L"n2", cL.x, cL.y, b.qL, 90.0, -b.AL));
    KXGroup* n3 = groups.Keep(Segments(
        L"n3", {Seg{lead.At(oL - b.FL, tE), lead.At(iL + b.FL, tE)},
                Seg{lead.At(oL, tE), lead.At(oL, tS)}, Seg{lead.At(iL, tE), lead.At(iL, tS)}}));
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n103 = groups.Keep(Segments(L"N103", {Seg{lead.At(oL, tEf), lead.At(iL, tEf)}}));
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n4 = nullptr;
    if (leadFirst) {
        n4 = groups.Keep(ArcGroup(L"n4", leadCentre.x, leadCentre.y, b.rL, 90.0, -b.AL));
        KXJoinGroups(n4, Segments(L"n4", {Seg{leadOnSide, lead.At(iL, tS)}}));
    } else {
        n4 = groups.Keep(Segments(L"n4", {Seg{{xJ, yD}, leadOnD}}));
        KXJoinGroups(n4, ArcGroup(L"n4", leadCentre.x, leadCentre.y, b.rL, 90.0, -b.AL));
    }
    KXGroup* n5 = groups.Keep(Segments(L"n5", {Seg{{xJ, w}, {cT.x, w}}}));
    KXJoinGroups(n5, ArcGroup(L"n5", cT.x, cT.y, b.qT, 270.0, b.AT));
    KXGroup* n6 = groups.Keep(Segments(L"n6", {Seg{{xJ, yD}, trailOnD}}));
    KXJoinGroups(n6, ArcGroup(L"n6", trailCentre.x, trailCentre.y, b.rT, 270.0, b.AT));
    if (trailFirst)
        KXJoinGroups(n6, Segments(L"n6", {Seg{trailOnSide, trail.At(iT, tST)}}));
    KXGroup* n7 = groups.Keep(Segments(
        L"n7", {Seg{trail.At(oT - b.FT, tET), trail.At(iT + b.FT, tET)},
                Seg{trail.At(oT, tET), trail.At(oT, tST)}, Seg{trail.At(iT, tET), trail.At(iT, tST)}}));
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n107 = groups.Keep(Segments(L"N107", {Seg{trail.At(oT, tEfT), trail.At(iT, tEfT)}}));
    KXSetDrawStyle(L"R", L"M");
    if (n1a == nullptr || n101 == nullptr || n1b == nullptr || n2 == nullptr || n3 == nullptr ||
        n103 == nullptr || n4 == nullptr || n5 == nullptr || n6 == nullptr || n7 == nullptr ||
        n107 == nullptr)
        return nullptr;
    KXGroup* drawing =
        JoinMade(groups, {n1a, n101, n1b, n2, n3, n103, n4, n5, n6, n7, n107}, kMeanOutline);

    // The masking outline: the walls without flanges, the inner bends without the dividing
    // line, and the piece of it between the two inner bends where they meet it apart.
    KXGroup* m1 = groups.Keep(Segments(
        L"n1", {Seg{{xE1, w}, {xE1, -w}}, Seg{{xE1, w}, {xJ, w}}, Seg{{xE1, -w}, {xJ, -w}}}));
    KXGroup* m2 = groups.Keep(ArcGroup(L"n2", cL.x, cL.y, b.qL, 90.0, -b.AL));
    KXGroup* m3 = groups.Keep(Segments(
        L"n3", {Seg{lead.At(oL, tE), lead.At(iL, tE)}, Seg{lead.At(oL, tE), lead.At(oL, tS)},
                Seg{lead.At(iL, tE), lead.At(iL, tS)}}));
    KXGroup* m4 = groups.Keep(ArcGroup(L"nr4", leadCentre.x, leadCentre.y, b.rL, 90.0, -b.AL));
    if (leadFirst)
        KXJoinGroups(m4, Segments(L"nr4", {Seg{leadOnSide, lead.At(iL, tS)}}));
    KXGroup* m5 = groups.Keep(Segments(L"n5", {Seg{{xJ, w}, {cT.x, w}}}));
    KXJoinGroups(m5, ArcGroup(L"n5", cT.x, cT.y, b.qT, 270.0, b.AT));
    KXGroup* m6 = groups.Keep(ArcGroup(L"nr6", trailCentre.x, trailCentre.y, b.rT, 270.0, b.AT));
    if (trailFirst)
        KXJoinGroups(m6, Segments(L"nr6", {Seg{trailOnSide, trail.At(iT, tST)}}));
    KXGroup* m7 = groups.Keep(Segments(
        L"n7", {Seg{trail.At(oT, tET), trail.At(iT, tET)}, Seg{trail.At(oT, tET), trail.At(oT, tST)},
                Seg{trail.At(iT, tET), trail.At(iT, tST)}}));
    // The two bends meet the dividing line at one point when their touching points agree within
    // a millionth of a unit.
    KXGroup* nwk = nullptr;
    if (std::fabs(leadOnD.x - trailOnD.x) > 1e-6 * ProjectFactor())
        nwk = groups.Keep(Segments(L"nwk", {Seg{{leadOnD.x, yD}, {trailOnD.x, yD}}}));
    if (m1 == nullptr || m2 == nullptr || m3 == nullptr || m4 == nullptr || m5 == nullptr ||
        m6 == nullptr || m7 == nullptr)
        return nullptr;
    KXGroup* pieces = groups.Keep(
        DropEmptyPieces(JoinPresent(groups, {m1, m2, m3, m4, m5, m6, m7, nwk})));
    bool closed = false;
    KXGroup* mask = groups.Keep(elbow::ChainPieces(pieces, closed));
    if (drawing == nullptr || mask == nullptr)
        return nullptr;
    KXSetMean(mask, kMeanHiding);

    // Connection points: the inlet's end centre, then branch 2's and branch 3's.
    Xy inlet{xE1, 0.0};
    Xy leadEnd = lead.At(0.0, tE);
    Xy trailEnd = trail.At(b.xT * trail.n.x, tET);
    Xy end2 = lead3 ? trailEnd : leadEnd;
    Xy end3 = lead3 ? leadEnd : trailEnd;

    // Placement: the frame of a leading branch 3 is moved onto branch 3's crossing and mirrored,
    // which puts branch 2 below again; type 2 is type 1 mirrored in the x axis.
    const bool moved = lead3;
    const bool mirrored = lead3 != (type == 2);
    for (KXGroup* g : {drawing, mask}) {
        if (moved)
            KXMoveGroup(1, g, z.S3, 0.0);
        if (mirrored)
            FinishGroup(TypeRelation::MirrorX, g);
    }
    for (Xy* p : {&inlet, &end2, &end3}) {
        if (moved)
            p->x += z.S3;
        if (mirrored)
            FinishPoint(TypeRelation::MirrorX, p->x, p->y);
    }
    const std::array<std::array<double, 2>, 3> points{
        {{inlet.x, inlet.y}, {end2.x, end2.y}, {end3.x, end3.y}}};
    KXGroup* connections = PointGroups(points, items, groups);
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {drawing, mask, connections});
}

}  // namespace y_branch_plan

std::optional<YBranchSizes> StartYBranch(double* record,
                                         const std::array<double, kMaxRecordLength>& fields)
{
    return y_branch_plan::Start(record, fields);
}

KXGroup* YBranchPlan(std::uint32_t type, const YBranchSizes& z)
{
    return y_branch_plan::Plan(type, z);
}

namespace {

std::int32_t DrawYBranch(std::uint32_t type, const double* record, KXGroup** out) noexcept
{
    const FrameRow* row = FindFrameRow("LJD150");
    std::array<double, kMaxRecordLength> fields{};
    if (row == nullptr || !EnterFrame(*row, type, record, out, fields))
        return -1;
    try {
        // The area share and the inner radii are written back into the caller's record.
        double* writable = const_cast<double*>(record);
        const std::optional<YBranchSizes> z = StartYBranch(writable, fields);
        if (!z)
            return -1;
        KXGroup* list = type <= 2 ? YBranchPlan(type, *z) : YBranchView(type, *z);
        return LeaveFrame(list, out);
    } catch (...) {
        *out = nullptr;
        return -1;
    }
}

}  // namespace
}  // namespace ductform::gen::tee

extern "C" DUCTFORM_API std::int32_t LJD150(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return ductform::gen::tee::DrawYBranch(type, record, result);
}
