// LJD121 and LJD121K: the rectangular elbow bent by up to 90 degrees, its inner corner an arc or
// sharp, its outer corner an arc or square, the arms running straight to their flanged ends.
// LJD121K draws the inner corner sharp in plan and the changes of height in its views with
// straight lines; the two differ only in the variant record below.
#include "ductform/gen/elbow/detail/two_part_view.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {
namespace bend_elbow {

using namespace ductform::gen::elbow;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;

// Where the two codes differ.
struct Variant {
    std::string_view code;
    bool throatDrawn;        // the inner arc is drawn; else the inner corner is sharp
    bool mitredViews;        // the views' bend builders are the mitred twins
    bool flagClearsLengths;  // the customer flag takes the straight lengths as 0
    bool flagClearsThroat;   // the customer flag takes the inner radius as 0
};
constexpr Variant kRounded{"LJD121", true, false, true, false};
constexpr Variant kSharp{"LJD121K", false, true, false, true};

struct Record {
    double w1, h1, w2, h2, l1, l2, r2, a2, z2, or2, f1, f2;
};

Record ReadRecord(const std::array<double, ductform::gen::kMaxRecordLength>& v, const Variant& k)
{
    Record r{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    if (ductform::State().rvmFlag != 0) {
        if (k.flagClearsLengths)
            r.l1 = r.l2 = 0.0;
        if (k.flagClearsThroat)
            r.r2 = 0.0;
        r.f1 = r.f2 = 0.0;
    }
    return r;
}

constexpr double Rad(double deg)
{
    return deg * (std::numbers::pi / 180.0);
}

// ---- plan ----

// The plan's frame: arm 1 along -x, arm 2 leaving the origin in direction u = (c, -s); n = (s, c)
// is arm 2's outer side. A point of arm 2 is written by its distance along u and across it.
struct PlanFrame {
    double s, c;
    Xy At(double along, double across) const
    {
        return {along * c + across * s, -along * s + across * c};
    }
    double Along(Xy p) const { return p.x * c - p.y * s; }
};

KXGroup* Plan(const Record& r, const Variant& k, std::uint32_t type)
{
    if (!(r.w1 > 0.0) || !(r.w2 > 0.0) || !(r.a2 > 0.0) || r.a2 > 90.0 || r.f1 > r.l1 ||
        r.f2 > r.l2 || r.r2 < 0.0 || r.or2 < 0.0)
        return nullptr;
    const bool right = r.a2 == 90.0;
    const PlanFrame p{right ? 1.0 : std::sin(Rad(r.a2)), right ? 0.0 : std::cos(Rad(r.a2))};
    const double w1 = r.w1 / 2.0, w2 = r.w2 / 2.0;
    const bool throat = r.r2 > 0.0, heel = r.or2 > 0.0;
    // A point at height y on the line at distance d across arm 2.
    auto onWall = [&](double y, double d) { return Xy{(d - p.c * y) / p.s, y}; };
    const Xy tc = onWall(-w1 - r.r2, -w2 - r.r2);  // throat centre
    const Xy hc = onWall(w1 - r.or2, w2 - r.or2);  // heel centre
    const Xy pt = onWall(-w1, -w2);                // throat corner
    const Xy heelTouch2 = {hc.x + r.or2 * p.s, hc.y + r.or2 * p.c};  // where HC meets WA2

    double v1 = 0.0, v2 = 0.0;  // V1's x, V2's distance along arm 2
    int kase = 0;
    if (right) {
        kase = throat ? (heel ? 1 : 3) : (heel ? 4 : 2);
        switch (kase) {
            case 1:
                v1 = hc.x > tc.x ? tc.x : hc.x;
                v2 = heelTouch2.y > tc.y ? p.Along(tc) : p.Along(hc);
                break;
            case 2:
                v1 = pt.x, v2 = p.Along(pt);
                break;
            case 3:
                v1 = tc.x, v2 = p.Along(tc);
                break;
            default:
                v1 = hc.x > pt.x ? pt.x : hc.x;
                v2 = hc.y > -w1 ? p.Along(pt) : p.Along(hc);
                break;
        }
    } else {
        kase = throat ? (heel ? 5 : 7) : (heel ? 8 : 6);
        switch (kase) {
            case 5:
                v1 = tc.x < hc.x ? tc.x : hc.x;
                v2 = p.Along(heelTouch2) >= p.Along(tc) ? p.Along(heelTouch2) : p.Along(tc);
                break;
            case 6:
                v1 = pt.x, v2 = p.Along(pt);
                break;
            case 7:
                v1 = tc.x, v2 = p.Along(tc);
                break;
            default:
                v1 = hc.x >= pt.x ? pt.x : hc.x;
                v2 = p.Along(heelTouch2) > p.Along(pt) ? p.Along(heelTouch2) : p.Along(pt);
                break;
        }
    }
    const double e1 = v1 - r.l1, k1 = e1 + r.f1;
    const double e2 = v2 + r.l2, k2 = e2 - r.f2;

    ItemPool items;
    GroupPool groups;
    auto outline = [&](const wchar_t* name) {
        // End of arm 1 on the outer wall, round the heel, arm 2's end, round the throat, back.
        PathRun run{Vertex({e1, w1})};
        if (heel) {
            run.push_back(ArcFrom({hc.x, w1}, hc, r.or2, true));
            run.push_back(Vertex(heelTouch2));
        } else {
            run.push_back(Vertex(onWall(w1, w2)));
        }
        run.push_back(Vertex(p.At(e2, w2)));
        run.push_back(Vertex(p.At(e2, -w2)));
        if (throat && k.throatDrawn) {
            run.push_back(ArcFrom({tc.x + r.r2 * p.s, tc.y + r.r2 * p.c}, tc, r.r2, false));
            run.push_back(Vertex({tc.x, -w1}));
        } else {
            run.push_back(Vertex(pt));
        }
        run.push_back(Vertex({e1, -w1}));
        run.push_back(Vertex({e1, w1}));
        if (kase == 6) {
            // The square-cornered mitred outline starts at the heel corner.
            run = {Vertex(onWall(w1, w2)), Vertex(p.At(e2, w2)), Vertex(p.At(e2, -w2)),
                   Vertex(pt), Vertex({e1, -w1}), Vertex({e1, w1}), Vertex(onWall(w1, w2))};
        }
        return TracePath(items, groups, name, {run});
    };

    // The parts of the end faces standing past the walls, the flange back lines, the body.
    KXSetDrawStyle(L"R", L"M");
    KXGroup* ends1 = nullptr;
    KXGroup* ends2 = nullptr;
    KXGroup* backs = nullptr;
    KXGroup* body = nullptr;
    const PathRun top1{Vertex({e1, w1}), Vertex({e1, w1 + r.f1})};
    const PathRun bottom1{Vertex({e1, -w1}), Vertex({e1, -w1 - r.f1})};
    const PathRun outer2{Vertex(p.At(e2, w2)), Vertex(p.At(e2, w2 + r.f2))};
    const PathRun inner2{Vertex(p.At(e2, -w2)), Vertex(p.At(e2, -w2 - r.f2))};
    const PathRun back1{Vertex({k1, w1}), Vertex({k1, -w1})};
    const PathRun back2In{Vertex(p.At(k2, -w2)), Vertex(p.At(k2, w2))};
    const PathRun back2Out{Vertex(p.At(k2, w2)), Vertex(p.At(k2, -w2))};
    if (kase == 5) {
        ends1 = TracePath(items, groups, L"n1",
                          {{Vertex({e1, w1 + r.f1}), Vertex({e1, -w1 - r.f1})},
                           {Vertex(p.At(e2, w2 + r.f2)), Vertex(p.At(e2, -w2 - r.f2))}});
        KXSetDrawStyle(L"R", L"IN");
        ends2 = TracePath(items, groups, L"n2", {back1, back2Out});
        KXSetDrawStyle(L"R", L"M");
        backs = outline(L"n3");
    } else {
        const bool reversedFlange = kase == 8;
        ends1 = reversedFlange
                    ? TracePath(items, groups, L"n1",
                                {{Vertex({e1, w1 + r.f1}), Vertex({e1, w1})}, bottom1})
                    : TracePath(items, groups, L"n1", {top1, bottom1});
        if (reversedFlange)
            ends2 = TracePath(items, groups, L"n2",
                              {{Vertex(p.At(e2, w2 + r.f2)), Vertex(p.At(e2, w2))}, inner2});
        else if (kase == 2 || kase == 3 || kase == 4)
            ends2 = TracePath(items, groups, L"n2", {inner2, outer2});
        else
            ends2 = TracePath(items, groups, L"n2", {outer2, inner2});
        KXSetDrawStyle(L"R", L"IN");
        backs = TracePath(items, groups, L"n3",
                          {back1, kase == 6 || kase == 8 ? back2Out : back2In});
        KXSetDrawStyle(L"R", L"M");
        body = outline(L"n4");
    }
    KXGroup* visible = groups.Keep(ductform::gen::JoinPresent(groups, {ends1, ends2, backs, body}));
    Xy p2 = p.At(e2, 0.0);
    if (type == 2)
        p2.y = -p2.y;
    return FinishPlan(
        items, groups, type, visible, [&] { return outline(L"n1"); }, {e1, 0.0},
        {p2.x + 0.0, p2.y + 0.0});
}

// ---- views ----

// The values the views' builders are called with and moved by.
struct Values {
    double zero = 0.0;
    double w1, h1, w2, h2, f1, f2, z2, negZ2;
    double r2l2, r2l1, l1w2r2;          // R2 + L2, R2 + L1, L1 + W2 + R2
    double cW2, cF2, g;                 // c W2, c F2, G
    double sW2, sF2, t, pl1, runLength;  // s W2, s F2, T, P + L1, s W2 + T - (P + L1)
    double negD, negK, armRight;         // -D, -K, -(W2/2 + R2 + L1)
    double endAt, negEndAt;              // s W2 / 2 + M, and its negative
};

using V = Values;

// The body of each view, by type, angle and heel radius. Types 4 and 6 are mirrored after the
// move; the part in front hides the other.
constexpr BodyRow<V> kBodyRows[] = {
    {3, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend,
     {&V::h2, &V::h1, &V::z2, &V::r2l2, &V::w1, &V::f2}, 6, &V::negD, &V::z2, false, Front::Body},
    {3, AngleCase::Right, HeelCase::Zero, PartBuilder::Square,
     {&V::h2, &V::h1, &V::z2, &V::r2l2, &V::w1, &V::f2}, 6, &V::negD, &V::z2, false, Front::Body},
    {3, AngleCase::Other, HeelCase::Positive, PartBuilder::Clipped,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::g, &V::w1, &V::cF2}, 8, &V::negD, &V::z2,
     false, Front::Body},
    {3, AngleCase::Other, HeelCase::NotPositive, PartBuilder::ClippedSquare,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::g, &V::w1, &V::cF2}, 8, &V::negD, &V::z2,
     false, Front::Body},
    {4, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h2, &V::h1, &V::z2, &V::r2l2, &V::w1, &V::f2}, 6, &V::negD, &V::z2, true, Front::End},
    {4, AngleCase::Right, HeelCase::Zero, PartBuilder::Square2,
     {&V::h2, &V::h1, &V::z2, &V::r2l2, &V::w1, &V::f2}, 6, &V::negD, &V::z2, true, Front::End},
    {4, AngleCase::Other, HeelCase::Positive, PartBuilder::Clipped2,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::g, &V::w1, &V::cF2}, 8, &V::negD, &V::z2,
     true, Front::End},
    {4, AngleCase::Other, HeelCase::Zero, PartBuilder::ClippedSquare2,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::g, &V::w1, &V::cF2}, 8, &V::negD, &V::z2,
     true, Front::End},
    {5, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h1, &V::h2, &V::negZ2, &V::r2l1, &V::w2, &V::f1}, 6, &V::armRight, &V::zero, false,
     Front::End},
    {5, AngleCase::Right, HeelCase::NotPositive, PartBuilder::Kink2,
     {&V::h1, &V::h2, &V::negZ2, &V::r2l1, &V::l1w2r2, &V::zero, &V::f1}, 7, &V::armRight,
     &V::zero, false, Front::End},
    {5, AngleCase::Other, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h1, &V::h2, &V::negZ2, &V::t, &V::sW2, &V::f1}, 6, &V::negK, &V::zero, false,
     Front::End},
    {5, AngleCase::Other, HeelCase::NotPositive, PartBuilder::Kink2,
     {&V::h1, &V::h2, &V::negZ2, &V::t, &V::pl1, &V::runLength, &V::f1}, 7, &V::negK, &V::zero,
     false, Front::End},
    {6, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend,
     {&V::h1, &V::h2, &V::negZ2, &V::r2l1, &V::w2, &V::f1}, 6, &V::armRight, &V::zero, true,
     Front::Body},
    {6, AngleCase::Right, HeelCase::NotPositive, PartBuilder::Kink,
     {&V::h1, &V::h2, &V::negZ2, &V::r2l1, &V::l1w2r2, &V::zero, &V::f1}, 7, &V::armRight,
     &V::zero, true, Front::Body},
    {6, AngleCase::Other, HeelCase::Positive, PartBuilder::Bend,
     {&V::h1, &V::h2, &V::negZ2, &V::t, &V::sW2, &V::f1}, 6, &V::negK, &V::zero, true,
     Front::Body},
    {6, AngleCase::Other, HeelCase::NotPositive, PartBuilder::Kink,
     {&V::h1, &V::h2, &V::negZ2, &V::t, &V::pl1, &V::runLength, &V::f1}, 7, &V::negK, &V::zero,
     true, Front::Body},
};

// The end seen face-on: arm 1's at the origin (types 3, 4), arm 2's on its centre line (5, 6),
// narrowed by the bend angle below 90 degrees.
constexpr EndRow<V> kEndRows[] = {
    {3, AngleCase::Right, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {3, AngleCase::Other, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {4, AngleCase::Right, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {4, AngleCase::Other, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {5, AngleCase::Right, PartBuilder::EndLines, {&V::w2, &V::h2, &V::f2}, 3, &V::zero, &V::z2},
    {5, AngleCase::Other, PartBuilder::EndFace, {&V::sW2, &V::h2, &V::f2, &V::sF2}, 4, &V::endAt,
     &V::z2},
    {6, AngleCase::Right, PartBuilder::EndLines, {&V::w2, &V::h2, &V::f2}, 3, &V::zero, &V::z2},
    {6, AngleCase::Other, PartBuilder::EndFace, {&V::sW2, &V::h2, &V::f2, &V::sF2}, 4,
     &V::negEndAt, &V::z2},
};

std::optional<TwoPartView> View(Record r, const Variant& k, std::uint32_t type)
{
    const bool sides = type >= 5;
    if (!(r.w1 > 0.0) || !(r.w2 > 0.0))
        return std::nullopt;
    if (sides && (!(r.h1 > 0.0) || !(r.h2 > 0.0)))
        return std::nullopt;
    if (!(r.a2 > 0.0) || r.a2 > 90.0 || r.r2 < 0.0)
        return std::nullopt;
    const bool right = r.a2 == 90.0;
    const double s = std::sin(Rad(r.a2)), c = std::cos(Rad(r.a2));
    const double b = Rad(90.0 - r.a2);
    // K is taken with the record's inner radius, before it is derived from the outer one.
    const double kk =
        (r.w2 / 2.0 + r.r2) / std::cos(b) - std::tan(b) * (r.w1 / 2.0 + r.r2) + r.l1;
    if (sides && !(kk > 0.0))
        return std::nullopt;
    if (r.r2 == 0.0) {
        const double compared = type == 3 ? r.w1 : r.w2;
        const double taken = type == 5 ? r.w2 : r.w1;
        if (r.or2 >= compared)
            r.r2 = r.or2 - taken;
    }
    Values v{};
    v.w1 = r.w1, v.h1 = r.h1, v.w2 = r.w2, v.h2 = r.h2, v.f1 = r.f1, v.f2 = r.f2;
    v.z2 = r.z2, v.negZ2 = -r.z2;
    v.r2l2 = r.r2 + r.l2, v.r2l1 = r.r2 + r.l1, v.l1w2r2 = r.l1 + r.w2 + r.r2;
    v.cW2 = c * r.w2, v.cF2 = c * r.f2;
    v.g = s * r.l2 + r.r2 * (1.0 - c) - c * r.w2;
    const double dGeneral = r.w1 / 2.0 - c * r.w2 / 2.0 + s * r.l2 + r.r2 * (1.0 - c);
    const double d = right ? r.w1 / 2.0 + r.r2 + r.l2 : dGeneral;
    v.negD = -d;
    v.sW2 = s * r.w2, v.sF2 = s * r.f2;
    v.t = s * r.r2 + r.l1 + c * r.l2;
    // The heel corner's distance from the vertical through the throat corner, in plan.
    const double pp = std::fabs((r.w2 - c * r.w1) / s);
    v.pl1 = pp + r.l1;
    v.runLength = v.sW2 + v.t - v.pl1;
    v.negK = -kk;
    v.armRight = -(r.w2 / 2.0 + r.r2 + r.l1);
    v.endAt = s * r.w2 / 2.0 + (v.t - kk);
    v.negEndAt = -v.endAt;

    const BodyRow<V>* bodyRow = FindBodyRow<V>(kBodyRows, type, right, r.or2);
    const EndRow<V>* endRow = FindEndRow<V>(kEndRows, type, right);
    // A heel radius below 0 at 90 degrees, or in type 4 below it, has no body to draw.
    std::optional<TwoPartView> made = ViewOfRows<V>(bodyRow, endRow, v);
    if (!made)
        return std::nullopt;
    TwoPartView& view = *made;
    if (k.mitredViews)
        view.body.builder = Mitred(view.body.builder);
    switch (type) {
        case 3:
            view.first = {0.0, 0.0}, view.second = {-d, r.z2};
            break;
        case 4:
            view.first = {0.0, 0.0}, view.second = {dGeneral, r.z2};
            break;
        case 5:
            view.first = right ? Xy{v.armRight, 0.0} : Xy{-kk, 0.0};
            view.second = right ? Xy{0.0, r.z2} : Xy{v.endAt, r.z2};
            break;
        default:
            view.first = right ? Xy{-v.armRight, 0.0} : Xy{kk, 0.0};
            view.second = right ? Xy{0.0, r.z2} : Xy{-v.endAt, r.z2};
            break;
    }
    return made;
}

// The frame's steps for the variant's code and the record read. False when refused.
bool Enter(const Variant& k, std::uint32_t type, const double* record, KXGroup** out, Record& r)
{
    static const ductform::gen::FrameRow* const rounded =
        ductform::gen::FindFrameRow(kRounded.code);
    static const ductform::gen::FrameRow* const sharp = ductform::gen::FindFrameRow(kSharp.code);
    const ductform::gen::FrameRow* row = &k == &kRounded ? rounded : sharp;
    std::array<double, ductform::gen::kMaxRecordLength> v{};
    if (row == nullptr || !ductform::gen::EnterFrame(*row, type, record, out, v))
        return false;
    r = ReadRecord(v, k);
    return true;
}

std::int32_t Draw(const Variant& k, std::uint32_t type, const double* record,
                  KXGroup** result) noexcept
{
    return DrawTwoPartElbow<Record>(
        type, result, [&](KXGroup** out, Record& r) { return Enter(k, type, record, out, r); },
        [&](const Record& r) { return Plan(r, k, type); },
        [&](const Record& r) { return View(r, k, type); });
}

}  // namespace bend_elbow
}  // namespace

bool ductform::gen::elbow::PlanBendElbowView(bool sharp, std::uint32_t type, const double* record,
                                             TwoPartView& view)
{
    const bend_elbow::Variant& k = sharp ? bend_elbow::kSharp : bend_elbow::kRounded;
    return PlanTwoPartElbowView<bend_elbow::Record>(
        type, view,
        [&](KXGroup** out, bend_elbow::Record& r) {
            return bend_elbow::Enter(k, type, record, out, r);
        },
        [&](const bend_elbow::Record& r) { return bend_elbow::View(r, k, type); });
}

std::int32_t LJD121(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return bend_elbow::Draw(bend_elbow::kRounded, type, record, result);
}

std::int32_t LJD121K(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return bend_elbow::Draw(bend_elbow::kSharp, type, record, result);
}
