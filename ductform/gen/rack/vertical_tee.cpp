// LJDF40: a cable-rack tee whose branch leaves the run at 90 degrees in the rack's vertical
// plane; run arms and branch each 100 units from the origin. Drawn as the side view, a plan of the
// first arm up to the branch and a plan of the whole run.
//
// Only the side view sets a draw style; the plans draw in the style the previous call left, which
// callers rely on, so it is kept (main thread only, like the style itself).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

namespace {
namespace vertical_tee {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;
using C = rk::Corner;

constexpr double kArm = 100.0;  // each arm's length from the origin, times the unit

// Types 1 and 2: the run with the branch going down, the branch's mouth drawn as a half circle.
KXGroup* SideView(double b, double u, bool mirrored)
{
    const double arm = kArm * u;
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"M");
    KXEntity* start = rk::VerticalAt(items, -arm);
    KXEntity* top = rk::HorizontalAt(items, b);
    KXEntity* bottom = rk::HorizontalAt(items, -b);
    KXEntity* axis = rk::VerticalAt(items, 0.0);
    KXEntity* mouth = rk::SensedCircle(items, 0.0, 0.0, b, L"(CW)");
    if (!start || !top || !bottom || !axis || !mouth)
        return nullptr;
    // Along the y axis to its upper junction with the circle, which is the arc's start: a piece
    // of no length that stays in the list.
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", start, top, axis, mouth, bottom, start, nullptr));
    KXGroup* n2 = groups.Keep(rk::Segment(items, L"N2", 0.0, b, arm, b));
    KXGroup* n3 = groups.Keep(rk::Segment(items, L"N3", 0.0, -b, arm, -b));
    KXGroup* n4 = groups.Keep(rk::Segment(items, L"N4", -b, -arm, -b, -b));
    KXGroup* n5 = groups.Keep(rk::Segment(items, L"N5", b, -arm, b, -b));
    KXGroup* n6 =
        groups.Keep(rk::Through(items, L"N6", C{-arm, b}, C{arm, b}, C{arm, -b}, C{b, -b},
                                C{b, -arm}, C{-b, -arm}, C{-b, -b}, C{-arm, -b}, C{-arm, b}));
    KXGroup* visible = rk::JoinUpToNull(groups, {n1, n2, n3, n4, n5});
    groups.Keep(visible);
    rk::FinishAll(mirrored ? TypeRelation::MirrorX : TypeRelation::Same, {visible, n6});
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    if (n6 != nullptr)
        KXSetMean(n6, kMeanHiding);
    KXGroup* points = groups.Keep(
        rk::ConnectionList(items, {{-arm, 0.0}, {arm, 0.0}, {0.0, mirrored ? arm : -arm}}));
    return rk::JoinUpToNull(groups, {visible, n6, points});
}

// Types 3 and 4: the first arm up to the far side of the branch, with the branch's near edge
// marked on the rails.
KXGroup* ArmPlan(double b, double c, double u, bool mirrored)
{
    const double arm = kArm * u;
    const double rail = rk::kRailWidth * u;
    ItemPool items;
    GroupPool groups;
    KXGroup* n1 = groups.Keep(rk::Segment(items, L"N1", -arm, c, b, c));
    KXGroup* n2 = groups.Keep(rk::Segment(items, L"N2", -arm, c - rail, b, c - rail));
    KXGroup* n3 = groups.Keep(rk::Segment(items, L"N3", -arm, -c, b, -c));
    KXGroup* n4 = groups.Keep(rk::Segment(items, L"N4", -arm, -c + rail, b, -c + rail));
    KXGroup* n5 = groups.Keep(rk::Segment(items, L"N5", -b, c, -b, c - rail));
    KXGroup* n6 = groups.Keep(rk::Segment(items, L"N6", -b, -c, -b, -c + rail));
    KXGroup* n7 = groups.Keep(rk::Rectangle(items, L"N7", -arm, c - rail, b, c));
    KXGroup* n8 = groups.Keep(rk::Rectangle(items, L"N8", -arm, -c, b, -c + rail));
    KXGroup* visible = rk::JoinStamped(groups, {n1, n2, n3, n4, n5, n6}, kMeanOutline);
    KXGroup* hiding = rk::JoinStamped(groups, {n7, n8}, kMeanHiding);
    KXGroup* points = groups.Keep(rk::ConnectionList(items, {{0.0, 0.0}, {0.0, 0.0}, {-arm, 0.0}}));
    rk::FinishAll(mirrored ? TypeRelation::MirrorY : TypeRelation::Same, {visible, hiding, points});
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

// Types 5 and 6: the whole run; type 5 marks the branch's edges on the rails.
KXGroup* RunPlan(double b, double c, double u, bool type6)
{
    const double arm = kArm * u;
    const double rail = rk::kRailWidth * u;
    ItemPool items;
    GroupPool groups;
    KXGroup* n1 = groups.Keep(rk::Segment(items, L"N1", -arm, c, arm, c));
    KXGroup* n2 = groups.Keep(rk::Segment(items, L"N2", -arm, c - rail, arm, c - rail));
    KXGroup* n3 = groups.Keep(rk::Segment(items, L"N3", -arm, -c, arm, -c));
    KXGroup* n4 = groups.Keep(rk::Segment(items, L"N4", -arm, -c + rail, arm, -c + rail));
    KXGroup* visible = nullptr;
    if (type6) {
        visible = rk::JoinStamped(groups, {n1, n2, n3, n4}, kMeanOutline);
    } else {
        KXGroup* n5 = groups.Keep(rk::Segment(items, L"N5", -b, c, -b, c - rail));
        KXGroup* n6 = groups.Keep(rk::Segment(items, L"N6", b, c, b, c - rail));
        KXGroup* n7 = groups.Keep(rk::Segment(items, L"N7", -b, -c, -b, -c + rail));
        KXGroup* n8 = groups.Keep(rk::Segment(items, L"N8", b, -c, b, -c + rail));
        visible = rk::JoinStamped(groups, {n1, n2, n3, n4, n5, n6, n7, n8}, kMeanOutline);
    }
    KXGroup* n9 = groups.Keep(rk::Rectangle(items, L"N9", -arm, c - rail, arm, c));
    KXGroup* na = groups.Keep(rk::Rectangle(items, L"NA", -arm, -c, arm, -c + rail));
    KXGroup* hiding = rk::JoinStamped(groups, {n9, na}, kMeanHiding);
    KXGroup* points = groups.Keep(rk::ConnectionList(items, {{0.0, 0.0}, {-arm, 0.0}, {arm, 0.0}}));
    rk::FinishAll(type6 ? TypeRelation::MirrorY : TypeRelation::Same, {visible, hiding, points});
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

std::int32_t Generate(std::uint32_t type, const double* record, KXGroup** out) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJDF40");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return -1;
    if (f[0] <= 0.0 || f[1] <= 0.0 || f[2] != 90.0)
        return -1;
    const double u = ductform::ProjectFactor();
    const double b = f[1] / 2.0;
    const double c = f[0] / 2.0;
    KXGroup* list = nullptr;
    if (type <= 2)
        list = SideView(b, u, type == 2);
    else if (type <= 4)
        list = ArmPlan(b, c, u, type == 4);
    else
        list = RunPlan(b, c, u, type == 6);
    return ductform::gen::LeaveFrame(list, out);
}

}  // namespace vertical_tee
}  // namespace

std::int32_t LJDF40(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return vertical_tee::Generate(type, record, result);
}
