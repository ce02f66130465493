// LJD170: the rectangular cross. The main duct's width is shared between two curved branches
// leaving to either side and a straight outlet; each branch has an inner bend from the main
// duct's side and an outer bend from its divider. The plan is built in a working frame in which
// the branch whose setback decides lies on the -y side with its axis through the origin, and is
// then placed so that branch 2 always lies on -y. The views are in cross_views.cpp.
#include "ductform/gen/tee/detail/cross.h"

#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/tee_kit.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ductform::gen::tee {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The roles of a working frame: its first branch lies on -y with its axis through the origin.
struct CrossFrame {
    CrossBranch first, second;
    double S3 = 0, S4 = 0;
    bool exchanged = false;
};

// The frame with the branches' roles exchanged: every value of a branch goes with it, and the
// offsets across and along the main axis change sign.
CrossFrame Exchanged(const CrossFrame& f)
{
    CrossFrame e = f;
    std::swap(e.first, e.second);
    e.S3 = -f.S3;
    e.S4 = -f.S4;
    e.exchanged = !f.exchanged;
    return e;
}

double FirstSetback(const CrossSizes& z, const CrossBranch& b)
{
    return CrossSetback(b.inner, b.W, b.A, z.W1);
}

// Places a group or point built in a working frame: type 1 keeps a frame that was not
// exchanged and moves an exchanged one by the record's S4 and mirrors it in the x axis; type 2
// is type 1 mirrored in the x axis.
void PlaceGroup(std::uint32_t type, bool exchanged, double recordS4, KXGroup* group)
{
    if (group == nullptr)
        return;
    if (exchanged)
        KXMoveGroup(1, group, recordS4, 0.0);
    if (exchanged != (type == 2))
        FinishGroup(TypeRelation::MirrorX, group);
}

void PlacePoint(std::uint32_t type, bool exchanged, double recordS4, double& x, double& y)
{
    if (exchanged)
        x += recordS4;
    if (exchanged != (type == 2))
        FinishPoint(TypeRelation::MirrorX, x, y);
}

// The midpoint of the first element of the group; false when it is not a line.
bool FirstMidpoint(const KXGroup* group, double& x, double& y)
{
    if (group == nullptr || group->item == nullptr || group->item->kind != kKindLine)
        return false;
    const double* v = group->item->value;
    x = (v[0] + v[3]) / 2.0;
    y = (v[1] + v[4]) / 2.0;
    return true;
}

// The outer bend radius of a branch, by whether its share is at least its width.
double OuterRadius(const CrossBranch& b)
{
    const double d = (90.0 - b.A) * kDegree;
    const double half = b.A / 2.0 * kDegree;
    if (b.share >= b.W)
        return ((b.W + b.inner) / std::cos(d) - std::tan(d) * (b.inner + b.share)) / std::tan(half);
    return ((b.share + b.inner) - std::sin(d) * (b.inner + b.W)) / std::cos(d) / std::tan(half);
}

// The drawing of the plan in the working frame, with its four end faces' groups for the
// connection points. Null when a check refuses.
struct PlanDrawing {
    KXGroup* drawing = nullptr;
    KXGroup* mainEnd = nullptr;    // "N1"
    KXGroup* firstEnd = nullptr;   // "N3"
    KXGroup* outletEnd = nullptr;  // "N14"
    KXGroup* secondEnd = nullptr;  // "N7"
};

bool DrawPlan(const CrossSizes& z, const CrossFrame& w, double a, TeeKit& t, PlanDrawing& out)
{
    const double f = ProjectFactor();
    const CrossBranch& b2 = w.first;
    const CrossBranch& b4 = w.second;
    const double half = z.W1 / 2.0;
    const double faceX = -a;
    const double outletX = faceX + z.L3 - z.LL1;

    KXEntity* x1 = t.X(faceX);
    KXEntity* t1 = t.Y(half);
    KXEntity* b1 = t.Y(-half);
    KXEntity* d2 = t.Y(-half + b2.share);
    KXEntity* d4 = t.Y(-half + b2.share + (z.W1 - b2.share - b4.share));
    KXEntity* c2 = t.Point(faceX, -half - b2.inner);
    KXEntity* cw2 = t.Circle(c2, b2.inner);
    KXEntity* a2l = t.At(c2, 90.0 - b2.A);
    KXEntity* s2i = t.Offset(t.Normal(c2, a2l), b2.inner, L"R");
    KXEntity* s2o = t.Offset(s2i, b2.W, L"R");
    KXEntity* e2 = t.Offset(a2l, b2.arm, L"B");
    KXEntity* e2f = t.Offset(e2, b2.flange, L"A");
    KXEntity* s2if = t.Offset(s2i, b2.flange, L"L");
    KXEntity* s2of = t.Offset(s2o, b2.flange, L"R");
    KXEntity* p4l = t.At(t.Point(w.S4, 0.0), b4.A);
    KXEntity* s4l = t.Offset(p4l, b4.W / 2.0, L"L");
    KXEntity* s4r = t.Offset(p4l, b4.W / 2.0, L"R");
    KXEntity* c4 = t.Cross(t.Offset(t1, b4.inner, L"A"), t.Offset(s4l, b4.inner, L"L"));
    KXEntity* cw4 = t.Circle(c4, b4.inner);
    KXEntity* v4 = t.At(c4, 90.0);
    KXEntity* a4l = t.At(c4, b4.A - 90.0);
    KXEntity* e4 = t.Offset(a4l, b4.arm, L"A");
    KXEntity* e4f = t.Offset(e4, b4.flange, L"B");
    KXEntity* s4lf = t.Offset(s4l, b4.flange, L"L");
    KXEntity* s4rf = t.Offset(s4r, b4.flange, L"R");
    KXEntity* e1 = t.X(faceX - z.LL1);
    KXEntity* e1f = t.X(faceX - z.LL1 + z.F1);
    KXEntity* t1f = t.Y(half + z.F1);
    KXEntity* b1f = t.Y(-half - z.F1);
    KXEntity* t3 = t.Y(w.S3 + z.W3 / 2.0);
    KXEntity* b3 = t.Y(w.S3 - z.W3 / 2.0);
    KXEntity* t3r = t.Y(w.S3 + z.W3 / 2.0 + 25.0 * f);
    KXEntity* b3r = t.Y(w.S3 - z.W3 / 2.0 - 25.0 * f);
    KXEntity* e3 = t.X(outletX);
    KXEntity* e3f = t.X(outletX - z.F3);
    KXEntity* e3a = t.X(outletX - z.LL3);
    KXEntity* e3x = t.X(faceX + z.L3 - 25.0 * f);
    KXEntity* p808 = t.Cross(t3, e3a);
    KXEntity* p816 = t.Cross(b3, e3a);
    KXEntity* p824 = t.Cross(x1, d4);
    KXEntity* p832 = t.Cross(x1, d2);
    if (cw2 == nullptr || s2o == nullptr || cw4 == nullptr || a4l == nullptr || p808 == nullptr ||
        p816 == nullptr || p824 == nullptr || p832 == nullptr)
        return false;

    // The outer bends: a circle touching the divider and the branch's outer side, or, for a
    // share narrower than the branch, the outer side and the branch's start face.
    const double r2 = OuterRadius(b2);
    const double r4 = OuterRadius(b4);
    if (!(r2 > 0.0) || !(r4 > 0.0) || !std::isfinite(r2) || !std::isfinite(r4))
        return false;
    const bool wide2 = b2.share >= b2.W;
    const bool wide4 = b4.share >= b4.W;
    KXEntity* c2o =
        wide2 ? t.Cross(t.Offset(d2, r2, L"B"), x1) : t.Cross(t.Offset(s2o, r2, L"L"), a2l);
    KXEntity* c4o =
        wide4 ? t.Cross(t.Offset(d4, r4, L"A"), v4) : t.Cross(t.Offset(s4r, r4, L"L"), a4l);
    KXEntity* co2 = t.Circle(c2o, r2);
    KXEntity* co4 = t.Circle(c4o, r4);
    if (co2 == nullptr || co4 == nullptr)
        return false;

    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1 = t.Outline(L"N1", t1f, e1, t.End(b1f), e1, t1, t.End(x1), e1, b1, x1);
    KXGroup* n2 = t.Outline(L"N2", x1, t.Options(cw2, L"(CW)"), a2l);
    KXGroup* n3 = t.Outline(L"N3", s2if, e2, t.End(s2of), e2, s2i, t.End(a2l), e2, s2o, a2l);
    KXGroup* n4 = wide2
                      ? t.Outline(L"N4", e1f, d2, t.End(x1), x1, t.Options(co2, L"(CW)"), s2o, a2l)
                      : t.Outline(L"N4", e1f, d2, t.Options(co2, L"(CW)"), a2l);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n9 = t.Outline(L"N9", s2o, e2f, s2i);
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n5 = t.Outline(L"N5", x1, t1, t.Options(cw4, L"(CCW)"), t.Options(s4l, L"/B"), e4);
    KXGroup* n6 =
        wide4 ? t.Outline(L"N6", e1f, d4, t.Options(co4, L"(CCW)"), t.Options(s4r, L"/R"), e4)
              : t.Outline(L"N6", e1f, d4, t.Options(co4, L"(CCW)"), t.Options(a4l, L"/R"), s4r, e4);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n10 = t.Outline(L"N10", s4l, e4f, s4r);
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n7 = t.Outline(L"N7", s4lf, e4, s4rf);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n8 = t.Outline(L"N8", t1, e1f, b1);
    KXSetDrawStyle(L"R", L"M");

    // Where the outlet's lower and upper walls leave the outer bends.
    KXEntity* q2 = wide2 ? t.Cross(s2o, co2, L"A") : t.Cross(a2l, co2, L"R");
    KXEntity* q4 = wide4 ? t.Cross(s4r, co4, L"R") : t.Cross(a4l, co4, L"R");
    if (q2 == nullptr || q4 == nullptr)
        return false;
    const bool lowerBelow = p816->value[1] < p832->value[1];
    const bool upperAbove = p808->value[1] > p824->value[1];
    KXEntity* k2 = nullptr;
    if (lowerBelow) {
        const double y = p816->value[1];
        k2 = y > q2->value[1] ? t.Cross(b3, co2, L"R") : (y < q2->value[1] ? t.Cross(b3, s2o) : q2);
    }
    KXEntity* k4 = nullptr;
    if (upperAbove) {
        const double y = p808->value[1];
        k4 = y < q4->value[1] ? t.Cross(t3, co4, L"R") : (y > q4->value[1] ? t.Cross(t3, s4r) : q4);
    }
    if ((lowerBelow && k2 == nullptr) || (upperAbove && k4 == nullptr))
        return false;

    KXEntity* lowerRef = t.Cross(e3x, b3);
    KXEntity* upperRef = t.Cross(e3x, t3);
    if (lowerRef == nullptr || upperRef == nullptr || c2o->value[0] > lowerRef->value[0])
        return false;
    KXEntity* d2AtCentre = t.Cross(d2, t.X(c2o->value[0]));
    if (d2AtCentre == nullptr)
        return false;
    KXEntity* j2 =
        d2AtCentre->value[1] > lowerRef->value[1] ? t.Cross(lowerRef, co2, L"A") : d2AtCentre;
    if ((lowerBelow && k2->value[0] > p816->value[0]) ||
        (upperAbove && k4->value[0] > p808->value[0]))
        return false;
    if (c4o->value[0] > upperRef->value[0])
        return false;
    KXEntity* d4AtCentre = t.Cross(d4, t.X(c4o->value[0]));
    if (d4AtCentre == nullptr)
        return false;
    KXEntity* j4 =
        upperRef->value[1] > d4AtCentre->value[1] ? t.Cross(upperRef, co4, L"B") : d4AtCentre;
    if (j2 == nullptr || j4 == nullptr)
        return false;

    KXGroup* n11 = t.Outline(L"N11", j2, b3, t.End(e3a));
    KXGroup* n1100 = t.Outline(L"N1100", e3a, b3, t.End(e3f), e3f, t3, t.End(e3a), e3a, t3, j4);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n1101 = t.Outline(L"N1101", b3, e3f, t3);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n12 = t.Outline(L"N12", e3f, t3, e3);
    KXGroup* n13 = t.Outline(L"N13", e3f, b3, e3);
    KXGroup* n14 = t.Outline(L"N14", t3r, e3, b3r);
    if (n1 == nullptr || n3 == nullptr || n7 == nullptr || n14 == nullptr)
        return false;

    // The outlet's end face stays for the connection point under the customer flag, undrawn.
    const bool bare = State().rvmFlag != 0;
    out.drawing = JoinMade(t.Groups(),
                           {n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11, n1100, n1101, n12, n13,
                            bare ? nullptr : n14},
                           kMeanOutline);
    out.mainEnd = n1;
    out.firstEnd = n3;
    out.outletEnd = n14;
    out.secondEnd = n7;
    return out.drawing != nullptr;
}

// The setback the plan's masking outline decides on: with the bend radii reduced once more by
// the flanges, the first branch's, or the second's (from its own crossing) when the second's
// lies further out, as the drawing decides.
double SilhouetteSetback(const CrossSizes& z, const CrossFrame& w)
{
    CrossBranch first = w.first;
    CrossBranch second = w.second;
    first.inner = CrossInnerRadius(first.inner, first.A, std::max(z.F1, first.flange));
    second.inner = CrossInnerRadius(second.inner, second.A, std::min(z.F1, second.flange));
    const double firstSetback = FirstSetback(z, first);
    const double secondSetback = FirstSetback(z, second);
    return firstSetback < secondSetback - w.S4 ? secondSetback : firstSetback;
}

// The masking outline of the plan, in the drawing's working frame: one closed outline around the
// main duct, the second branch, the outlet and the first branch, with the drawing's own bends,
// setback and end faces (the flanges' rims stand past it). Null when an item cannot be made.
KXGroup* PlanSilhouette(const CrossSizes& z, const CrossFrame& w, double a, TeeKit& t)
{
    const CrossBranch& b2 = w.first;
    const CrossBranch& b4 = w.second;
    const double half = z.W1 / 2.0;
    KXEntity* t1 = t.Y(half);
    KXEntity* b1 = t.Y(-half);
    KXEntity* c2 = t.Point(-a, -half - b2.inner);
    KXEntity* cw2 = t.Circle(c2, b2.inner);
    KXEntity* a2l = t.At(c2, 90.0 - b2.A);
    KXEntity* s2o = t.Offset(t.Offset(t.Normal(c2, a2l), b2.inner, L"R"), b2.W, L"R");
    KXEntity* p4l = t.At(t.Point(w.S4, 0.0), b4.A);
    KXEntity* s4l = t.Offset(p4l, b4.W / 2.0, L"L");
    KXEntity* s4r = t.Offset(p4l, b4.W / 2.0, L"R");
    KXEntity* c4 = t.Cross(t.Offset(t1, b4.inner, L"A"), t.Offset(s4l, b4.inner, L"L"));
    KXEntity* cw4 = t.Circle(c4, b4.inner);
    KXEntity* a4l = t.At(c4, b4.A - 90.0);
    KXEntity* t3 = t.Y(w.S3 + z.W3 / 2.0);
    KXEntity* b3 = t.Y(w.S3 - z.W3 / 2.0);
    KXEntity* x1e = t.X(-(a + z.LL1));
    KXEntity* e3e = t.X(-(a + z.LL1) + z.L3);
    KXEntity* e4 = t.Offset(a4l, b4.arm, L"A");
    KXEntity* e2 = t.Offset(a2l, b2.arm, L"B");
    KXEntity* g4 = t.Through(t.Cross(e4, s4r), t.Cross(e3e, t3));
    KXEntity* g2 = t.Through(t.Cross(e3e, b3), t.Cross(e2, s2o));
    KXSetDrawStyle(L"R", L"M");
    return t.Outline(L"N7", x1e, t1, t.Options(cw4, L"/B(CCW)"), s4l, e4, s4r, g4, e3e, g2, e2,
                     t.Options(cw2, L"/A(CCW)"), t.Options(b1, L"/L"), x1e, t1);
}

}  // namespace

double CrossInnerRadius(double radius, double angleDeg, double reduction)
{
    if (angleDeg == 90.0)
        return radius - reduction;
    const double turns = 360.0 / angleDeg;
    return 0.5 * turns * (2.0 * std::numbers::pi * radius / turns - 2.0 * reduction) /
           std::numbers::pi;
}

double CrossSetback(double inner, double branchWidth, double angleDeg, double mainWidth)
{
    const double d = (90.0 - angleDeg) * kDegree;
    return (inner + branchWidth / 2.0) / std::cos(d) - std::tan(d) * (inner + mainWidth / 2.0);
}

std::optional<CrossSizes> StartCross(double* record, const std::array<double, kMaxRecordLength>& v)
{
    CrossSizes z;
    z.W1 = v[0];
    z.H1 = v[1];
    z.b2.W = v[2];
    z.b2.H = v[3];
    z.W3 = v[4];
    z.H3 = v[5];
    z.b4.W = v[6];
    z.b4.H = v[7];
    z.b2.A = v[10];
    z.b4.A = v[11];
    z.S3 = v[12];
    z.S4 = v[13];
    z.b2.R = v[14];
    z.b4.R = v[15];
    z.b2.Z = v[16];
    z.Z3 = v[17];
    z.b4.Z = v[18];
    z.L3 = v[19];
    // The customer variant has no arms and no flanges.
    if (State().rvmFlag == 0) {
        z.LL1 = v[20];
        z.b2.arm = v[21];
        z.LL3 = v[22];
        z.b4.arm = v[23];
        z.F1 = v[24];
        z.b2.flange = v[25];
        z.F3 = v[26];
        z.b4.flange = v[27];
    }

    for (double size :
         {z.W1, z.H1, z.b2.W, z.b2.H, z.W3, z.H3, z.b4.W, z.b4.H, z.b2.R, z.b4.R, z.L3}) {
        if (!(size > 0.0))
            return std::nullopt;
    }
    if (!(z.b2.A > 0.0 && z.b2.A <= 90.0) || !(z.b4.A > 0.0 && z.b4.A <= 90.0))
        return std::nullopt;
    // Branch 2's inner radius gives up the larger of the two flanges, branch 4's the smaller.
    z.b2.inner = CrossInnerRadius(z.b2.R, z.b2.A, std::max(z.F1, z.b2.flange));
    z.b4.inner = CrossInnerRadius(z.b4.R, z.b4.A, std::min(z.F1, z.b4.flange));
    if (!(z.b2.inner > 0.0) || !(z.b4.inner > 0.0))
        return std::nullopt;

    // Computed shares go by the ends' areas and are written back; given ones stay as they are.
    const double areas = z.H3 * z.W3 + z.b2.H * z.b2.W + z.b4.H * z.b4.W;
    if (v[kCrossShare2Field] == kComputeShare)
        record[kCrossShare2Field] = z.b2.H * z.b2.W / areas * z.W1;
    if (v[kCrossShare4Field] == kComputeShare)
        record[kCrossShare4Field] = z.b4.H * z.b4.W / areas * z.W1;
    z.b2.share = record[kCrossShare2Field];
    z.b4.share = record[kCrossShare4Field];
    if (!(z.b2.share > 0.0) || !(z.b4.share > 0.0))
        return std::nullopt;

    z.a2 = CrossSetback(z.b2.inner, z.b2.W, z.b2.A, z.W1);
    z.a4 = CrossSetback(z.b4.inner, z.b4.W, z.b4.A, z.W1);
    z.a = z.a2 < z.a4 - z.S4 ? z.a4 - z.S4 : z.a2;
    return z;
}

bool CrossFlangesFitArms(const CrossSizes& z)
{
    if (State().rvmFlag != 0)
        return true;
    for (const auto& [flange, arm] :
         {std::pair{z.F1, z.LL1}, std::pair{z.b2.flange, z.b2.arm}, std::pair{z.F3, z.LL3},
          std::pair{z.b4.flange, z.b4.arm}}) {
        if (!(flange > 0.0) || flange > arm)
            return false;
    }
    return true;
}

KXGroup* CrossPlan(std::uint32_t type, const CrossSizes& z)
{
    if (!CrossFlangesFitArms(z))
        return nullptr;
    if (z.b2.share + z.b4.share >= z.W1)
        return nullptr;

    CrossFrame w{z.b2, z.b4, z.S3, z.S4, false};
    double a = z.a2;
    if (z.a2 < z.a4 - z.S4) {
        w = Exchanged(w);
        a = z.a4;
    }
    if (!(a > 0.0))
        return nullptr;

    ItemPool items;
    GroupPool groups;
    TeeKit t(items, groups);
    PlanDrawing plan;
    if (!DrawPlan(z, w, a, t, plan))
        return nullptr;
    std::array<std::array<double, 2>, 4> points{};
    const KXGroup* ends[] = {plan.mainEnd, plan.firstEnd, plan.outletEnd, plan.secondEnd};
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!FirstMidpoint(ends[i], points[i][0], points[i][1]))
            return nullptr;
        PlacePoint(type, w.exchanged, z.S4, points[i][0], points[i][1]);
    }
    PlaceGroup(type, w.exchanged, z.S4, plan.drawing);

    // The silhouette's own setback, with the radii reduced by the flanges, must be positive
    // even where the drawing could be built.
    if (!(SilhouetteSetback(z, w) > 0.0))
        return nullptr;
    KXGroup* silhouette = PlanSilhouette(z, w, a, t);
    if (silhouette == nullptr)
        return nullptr;
    KXSetMean(silhouette, kMeanHiding);
    PlaceGroup(type, w.exchanged, z.S4, silhouette);

    KXGroup* connections = PointGroups(points, items, groups);
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {plan.drawing, silhouette, connections});
}

namespace {

std::int32_t DrawCross(std::uint32_t type, const double* record, KXGroup** out) noexcept
{
    const FrameRow* row = FindFrameRow("LJD170");
    std::array<double, kMaxRecordLength> fields{};
    if (row == nullptr || !EnterFrame(*row, type, record, out, fields))
        return -1;
    try {
        // Computed shares are written back into the caller's record.
        double* writable = const_cast<double*>(record);
        KXSetDrawStyle(L"R", L"M");
        const std::optional<CrossSizes> z = StartCross(writable, fields);
        if (!z)
            return -1;
        KXGroup* list = type <= 2 ? CrossPlan(type, *z) : CrossView(type, *z);
        return LeaveFrame(list, out);
    } catch (...) {
        *out = nullptr;
        return -1;
    }
}

}  // namespace
}  // namespace ductform::gen::tee

extern "C" DUCTFORM_API std::int32_t LJD170(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return ductform::gen::tee::DrawCross(type, record, result);
}
