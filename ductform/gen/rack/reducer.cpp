// LJDF10: the reducer of a cable rack, where a rack of one width continues at another, centred
// or flush with one side (the second end's centre line offset). In plan and side view the joint
// is a strip 2 units long across which the rails step from one width to the other.
//
// The reducer sets no draw style on entry: its views along the rack start wide but switch to
// dashed and plain, and its side view draws in whatever style the previous call left. Callers
// rely on that, so it is kept; like the style itself it is main-thread only.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

namespace {
namespace reducer {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;

struct Sizes {
    double w1 = 0.0;
    double h1 = 0.0;
    double w2 = 0.0;
    double offset = 0.0;  // of the second end's centre line
    double u = 1.0;
};

// Types 1 and 2: each step runs from the wider end's outer edge to the narrower end's inner rail
// line, y from A down to B on one side and from C down to D on the other.
KXGroup* Plan(const Sizes& s, bool mirrored)
{
    const double u = s.u;
    const double rail = rk::kRailWidth * u;
    const double f = s.w1 / 2.0;
    const double e = s.w2 / 2.0;
    const bool narrowing = s.w1 >= s.w2;
    const double yA = narrowing ? f : f - rail;
    const double yB = narrowing ? s.offset + e - rail : s.offset + e;
    const double yC = narrowing ? s.offset - e + rail : s.offset - e;
    const double yD = narrowing ? -f : -(f - rail);
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1 = groups.Keep(rk::Rectangle(items, L"n1", -u, yA, u, yB));
    KXGroup* n2 = groups.Keep(rk::Rectangle(items, L"n2", -u, yC, u, yD));
    KXGroup* ni = groups.Keep(rk::Rectangle(items, L"ni", -u, yA, u, yD));
    KXGroup* visible = rk::JoinUpToNull(groups, {n1, n2});
    groups.Keep(visible);
    rk::FinishAll(mirrored ? TypeRelation::MirrorX : TypeRelation::Same, {visible, ni});
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    if (ni != nullptr)
        KXSetMean(ni, kMeanHiding);
    KXGroup* points =
        groups.Keep(rk::ConnectionList(items, {{-u, 0.0}, {u, mirrored ? -s.offset : s.offset}}));
    return rk::JoinUpToNull(groups, {visible, ni, points});
}

// Types 3 and 4: both cross-sections over each other; the first end's inner rail lines and the
// second end's outer faces are the edges one of the two views sees dashed.
KXGroup* AlongView(const Sizes& s, bool type4)
{
    const double u = s.u;
    const double rail = rk::kRailWidth * u;
    const double h = s.h1 / 2.0;
    const double f = s.w1 / 2.0;
    const double left = s.offset - s.w2 / 2.0;
    const double right = s.offset + s.w2 / 2.0;
    ItemPool items;
    GroupPool groups;
    auto pairOfLines = [&](const wchar_t* name, double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4) {
        KXEntity* a = ductform::gen::NewXY(items, x1, y1);
        KXEntity* b = ductform::gen::NewXY(items, x2, y2);
        KXEntity* c = ductform::gen::NewXY(items, x3, y3);
        KXEntity* d = ductform::gen::NewXY(items, x4, y4);
        if (!a || !b || !c || !d)
            return static_cast<KXGroup*>(nullptr);
        return KXMakeOutline(name, a, KXMarkEntity(b), c, d, nullptr);
    };
    auto secondFaces = [&] {
        return groups.Keep(pairOfLines(L"n4", left, h, left, -h, right, h, right, -h));
    };
    auto firstInnerLines = [&] {
        return groups.Keep(
            pairOfLines(L"n5", -f + rail, h, -f + rail, -h, f - rail, h, f - rail, -h));
    };
    KXSetDrawStyle(L"R", L"W");
    KXGroup* n1 = groups.Keep(rk::Rectangle(items, L"n1", -f, -h, left + rail, h));
    KXGroup* n2 = groups.Keep(rk::Rectangle(items, L"n2", right - rail, -h, f, h));
    KXGroup* n3 =
        groups.Keep(pairOfLines(L"n3", left + rail, -h + 20.0 * u, right - rail, -h + 20.0 * u,
                                left + rail, -h + 10.0 * u, right - rail, -h + 10.0 * u));
    KXGroup* n4 = nullptr;
    KXGroup* n5 = nullptr;
    if (type4) {
        n5 = firstInnerLines();
        KXSetDrawStyle(L"D", L"N");
        n4 = secondFaces();
    } else {
        n4 = secondFaces();
        KXSetDrawStyle(L"D", L"N");
        n5 = firstInnerLines();
    }
    KXGroup* visible = rk::JoinUpToNull(groups, {n1, n2, n3, n4, n5});
    groups.Keep(visible);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* hiding = groups.Keep(rk::Rectangle(items, L"n1", -f, -h, f, h));
    rk::FinishAll(type4 ? TypeRelation::MirrorY : TypeRelation::Same, {visible, hiding});
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    if (hiding != nullptr)
        KXSetMean(hiding, kMeanHiding);
    KXGroup* points =
        groups.Keep(rk::ConnectionList(items, {{0.0, 0.0}, {type4 ? -s.offset : s.offset, 0.0}}));
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

// Types 5 and 6: the strip seen from the side, in the style the caller left.
KXGroup* SideView(const Sizes& s, bool type6)
{
    const double u = s.u;
    const double h = s.h1 / 2.0;
    ItemPool items;
    GroupPool groups;
    KXGroup* visible = groups.Keep(rk::Rectangle(items, L"n1", -u, -h, u, h));
    KXGroup* hiding = groups.Keep(rk::Rectangle(items, L"n1", -u, -h, u, h));
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    if (hiding != nullptr)
        KXSetMean(hiding, kMeanHiding);
    const double first = type6 ? u : -u;
    KXGroup* points = groups.Keep(rk::ConnectionList(items, {{first, 0.0}, {-first, 0.0}}));
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

std::int32_t Generate(std::uint32_t type, const double* record, KXGroup** out) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJDF10");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return -1;
    if (f[0] <= 0.0 || f[1] <= 0.0 || f[2] <= 0.0 || f[3] <= 0.0)
        return -1;
    const Sizes s{f[0], f[1], f[2], f[4], ductform::ProjectFactor()};
    KXGroup* list = nullptr;
    if (type <= 2)
        list = Plan(s, type == 2);
    else if (type <= 4)
        list = AlongView(s, type == 4);
    else
        list = SideView(s, type == 6);
    return ductform::gen::LeaveFrame(list, out);
}

}  // namespace reducer
}  // namespace

std::int32_t LJDF10(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return reducer::Generate(type, record, result);
}
