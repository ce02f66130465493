// LJDF21/LJDF2B and LJDF22/LJDF2C: the outside and the inside vertical elbow of a cable rack, a
// 90-degree bend from the horizontal into the vertical. The second code of each pair is the
// rung-representation twin the main plug-in stores with the part; it draws exactly what the first
// draws. The side view is the same for both elbows; the plans differ only in where the two cross
// lines stand.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

namespace {
namespace vertical_elbow {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;

enum class Elbow { Outside, Inside };

constexpr double kBendRadius = 400.0;  // inner bend radius, times the unit
constexpr double kArmReach = 550.0;    // each arm's straight end from the other arm's far face

struct Sizes {
    double b = 0.0;  // half the first end's height
    double c = 0.0;  // half the rack width
    double m = 0.0;  // half the rack height
    double h = 0.0;  // the rack height, which widens the outer arc
    double u = 1.0;
};

// Types 1 and 2: the rails bending about C with their hiding outline. The outer arc touches the
// rail faces only when both heights are equal; otherwise it is traced to the crossing the
// library's outline takes.
KXGroup* SideView(const Sizes& s, bool mirrored)
{
    const double u = s.u;
    const double cx = -(kBendRadius * u + s.m);
    const double cy = -(kBendRadius * u + s.b);
    const double outerRadius = kBendRadius * u + s.h;
    const double innerRadius = kBendRadius * u;
    ItemPool items;
    GroupPool groups;
    struct {
        KXEntity* start;  // the horizontal arm's end line
        KXEntity* top;    // its upper and lower faces
        KXEntity* bottom;
        KXEntity* outerFace;  // the vertical arm's outer and inner faces
        KXEntity* innerFace;
        KXEntity* end;  // the vertical arm's end line
    } const l{rk::VerticalAt(items, -(kArmReach * u + s.m)),
              rk::HorizontalAt(items, s.b),
              rk::HorizontalAt(items, -s.b),
              rk::VerticalAt(items, s.m),
              rk::VerticalAt(items, -s.m),
              rk::HorizontalAt(items, -(kArmReach * u + s.b))};
    if (!l.start || !l.top || !l.bottom || !l.outerFace || !l.innerFace || !l.end)
        return nullptr;
    // Where a higher second end makes the outer arc cross the upper face twice, the rail turns
    // into the arc at the crossing with the larger x. The letter says so outright: on a
    // horizontal line the two crossings' y values may differ by rounding, which the default
    // choice (larger y first) would otherwise follow.
    KXSetDrawStyle(L"R", L"W");
    KXEntity* outer = rk::SensedCircle(items, cx, cy, outerRadius, L"/R(CW)");
    KXEntity* inner = rk::SensedCircle(items, cx, cy, innerRadius, L"(CW)");
    if (outer == nullptr || inner == nullptr)
        return nullptr;
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", l.start, l.top, outer, l.outerFace, l.end, nullptr));
    KXGroup* n2 =
        groups.Keep(KXMakeOutline(L"N2", l.start, l.bottom, inner, l.innerFace, l.end, nullptr));
    KXGroup* visible = rk::JoinUpToNull(groups, {n1, n2});
    groups.Keep(visible);
    // Tracing took the circles' senses: the hiding outline gets fresh ones.
    KXSetDrawStyle(L"R", L"M");
    KXEntity* outer2 = rk::SensedCircle(items, cx, cy, outerRadius, L"/R(CW)");
    KXEntity* inner2 = rk::SensedCircle(items, cx, cy, innerRadius, L"(CCW)");
    if (outer2 == nullptr || inner2 == nullptr)
        return nullptr;
    KXGroup* hiding =
        groups.Keep(KXMakeOutline(L"N10", l.start, l.top, outer2, l.outerFace, l.end, l.innerFace,
                                  inner2, l.bottom, l.start, l.top, nullptr));
    const TypeRelation finish = mirrored ? TypeRelation::MirrorX : TypeRelation::Same;
    rk::FinishAll(finish, {visible, hiding});
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    if (hiding != nullptr)
        KXSetMean(hiding, kMeanHiding);
    const double reach = kArmReach * u + s.b;
    KXGroup* points = groups.Keep(rk::ConnectionList(
        items, {{-(kArmReach * u + s.m), 0.0}, {0.0, mirrored ? reach : -reach}}));
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

// Types 3-6: the rack in plan up to the vertical arm's outer face, with the two cross lines and
// the arm's edge marks on the rails.
KXGroup* Plan(const Sizes& s, Elbow elbow, std::uint32_t type)
{
    const double u = s.u;
    const bool firstPair = type == 3 || type == 4;
    const double half = firstPair ? s.b : s.m;
    const double x0 = -(kArmReach * u + half);
    const double c = s.c;
    const double rail = rk::kRailWidth * u;
    double x3 = -half + 10.0 * u;
    double x4 = -half + 20.0 * u;
    if (elbow == Elbow::Inside) {
        x3 = firstPair ? half - 20.0 * u : -half - 20.0 * u;
        x4 = firstPair ? half - 10.0 * u : -half - 10.0 * u;
    }
    const bool dashedMarks = type == 3 || type == 6;
    ItemPool items;
    GroupPool groups;
    using C = rk::Corner;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1 = groups.Keep(
        rk::Through(items, L"N1", C{x0, c}, C{half, c}, C{half, c - rail}, C{x0, c - rail}));
    KXGroup* n2 = groups.Keep(
        rk::Through(items, L"N2", C{x0, -c}, C{half, -c}, C{half, -c + rail}, C{x0, -c + rail}));
    KXGroup* n3 = groups.Keep(rk::Segment(items, L"N3", x3, c - rail, x3, -c + rail));
    KXGroup* n4 = groups.Keep(rk::Segment(items, L"N4", x4, c - rail, x4, -c + rail));
    if (dashedMarks)
        KXSetDrawStyle(L"D", L"N");
    KXGroup* n5 = groups.Keep(rk::Segment(items, L"N5", -half, c, -half, c - rail));
    KXGroup* n6 = groups.Keep(rk::Segment(items, L"N6", -half, -c + rail, -half, -c));
    KXGroup* visible = rk::JoinUpToNull(groups, {n1, n2, n3, n4, n5, n6});
    groups.Keep(visible);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* hiding = groups.Keep(
        rk::Through(items, L"N10", C{x0, c}, C{half, c}, C{half, -c}, C{x0, -c}, C{x0, c}));
    const bool mirrored = type == 4 || type == 6;
    rk::FinishAll(mirrored ? TypeRelation::MirrorY : TypeRelation::Same, {visible, hiding});
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    if (hiding != nullptr)
        KXSetMean(hiding, kMeanHiding);
    KXGroup* points =
        groups.Keep(rk::ConnectionList(items, {{0.0, 0.0}, {mirrored ? -x0 : x0, 0.0}}));
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

std::int32_t Generate(const char* code, Elbow elbow, std::uint32_t type, const double* record,
                      KXGroup** out) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow(code);
    KXSetDrawStyle(L"R", L"M");
    // The size check comes first and clears the pointer; a type not drawn leaves it alone.
    if (!row.Accepts(type)) {
        if (record != nullptr && out != nullptr) {
            for (int i = 0; i < row.recordLength; ++i) {
                if (row.Guards(i) && record[i] > ductform::gen::SizeLimit())
                    *out = nullptr;
            }
        }
        return -1;
    }
    if (out != nullptr)
        *out = nullptr;
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return -1;
    const Sizes s{f[1] / 2.0, f[2] / 2.0, f[3] / 2.0, f[3], ductform::ProjectFactor()};
    KXGroup* list = type <= 2 ? SideView(s, type == 2) : Plan(s, elbow, type);
    return ductform::gen::LeaveFrame(list, out);
}

}  // namespace vertical_elbow
}  // namespace

std::int32_t LJDF21(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return vertical_elbow::Generate("LJDF21", vertical_elbow::Elbow::Outside, type, record, result);
}

std::int32_t LJDF2B(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return vertical_elbow::Generate("LJDF2B", vertical_elbow::Elbow::Outside, type, record, result);
}

std::int32_t LJDF22(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return vertical_elbow::Generate("LJDF22", vertical_elbow::Elbow::Inside, type, record, result);
}

std::int32_t LJDF2C(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return vertical_elbow::Generate("LJDF2C", vertical_elbow::Elbow::Inside, type, record, result);
}
