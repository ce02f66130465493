// LJD461: a short round branch collar standing on the side face of a rectangular main duct. Only
// the collar is drawn, in plan (types 1/2), along the main duct (3/4, its height offset Z2
// visible) and along the collar's axis (5/6, end-on as a circle). The main plug-in hands each
// pair a record of its own (see the frame row).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/segment_run.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace {
namespace branch {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
using ductform::gen::round::PointList;
using ductform::gen::round::SegmentRun;

// Below this collar length the hiding outline gets a tab reaching this far below the side face.
// Both are drawing units that the project unit factor leaves as they are.
constexpr double kTabDepth = 42.0;

// The plan: the side face at y = -w, the collar running towards -y to the reach R = w + L2.
KXGroup* Plan(double w1, double d2, double l2, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double w = w1 / 2.0;
    const double r = d2 / 2.0;
    const double e = d2 / 8.0;  // the main run's connection points, either side of the axis
    const double k = d2 / 8.0 + 0.1;  // half width of the hiding tab
    const double reach = w + l2;
    auto one = [&](const wchar_t* name, double x1, double y1, double x2, double y2) {
        SegmentRun run(groups, name);
        run.Line(x1, y1, x2, y2);
        return run.Group();
    };
    KXGroup* visible = ductform::gen::JoinMade(
        groups,
        {one(L"n2", -r, -w, r, -w), one(L"n3", -r, -reach, r, -reach),
         one(L"n4", -r, -w, -r, -reach), one(L"n5", r, -w, r, -reach)},
        kMeanOutline);

    std::vector<std::pair<double, double>> corners{{-r, -w}, {-r, -reach}};
    if (l2 < kTabDepth) {
        const double tab = -(w + kTabDepth);
        corners.insert(corners.end(), {{-k, -reach}, {-k, tab}, {k, tab}, {k, -reach}});
    }
    corners.insert(corners.end(), {{r, -reach}, {r, -w}, {-r, -w}});
    std::vector<KXGroup*> sides;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        // "n1" to "n8" (at most eight sides).
        const wchar_t name[] = {L'n', static_cast<wchar_t>(L'1' + i), L'\0'};
        sides.push_back(one(name, corners[i].first, corners[i].second,
                            corners[i + 1].first, corners[i + 1].second));
    }
    KXGroup* hidden = ductform::gen::JoinOwned(std::span<KXGroup* const>(sides));
    groups.Release(std::span<KXGroup* const>(sides));
    groups.Keep(hidden);
    KXSetMean(hidden, kMeanHiding);

    if (type == 2) {
        FinishGroup(TypeRelation::MirrorX, visible);
        FinishGroup(TypeRelation::MirrorX, hidden);
    }
    KXGroup* points =
        PointList(groups, items, {{-e, 0.0}, {0.0, type == 2 ? reach : -reach}, {e, 0.0}});
    return ductform::gen::JoinPresent(groups, {visible, hidden, points});
}

// The view along the main duct: the side face at x = -w, the collar centred on y = Z2.
KXGroup* AlongMain(double w1, double d2, double z2, double l2, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double w = w1 / 2.0;
    const double r = d2 / 2.0;
    const double reach = w + l2;
    auto collar = [&](std::int32_t meaning) {
        SegmentRun run(groups, L"n1");
        run.Polyline({{-w, z2 + r}, {-reach, z2 + r}, {-reach, z2 - r}, {-w, z2 - r}, {-w, z2 + r}});
        KXSetMean(run.Group(), meaning);
        return run.Group();
    };
    KXGroup* visible = collar(kMeanOutline);
    KXGroup* hidden = collar(kMeanHiding);
    if (type == 4) {
        FinishGroup(TypeRelation::MirrorY, visible);
        FinishGroup(TypeRelation::MirrorY, hidden);
    }
    KXGroup* points =
        PointList(groups, items, {{0.0, 0.0}, {type == 4 ? reach : -reach, z2}, {0.0, 0.0}});
    return ductform::gen::JoinPresent(groups, {visible, hidden, points});
}

// The view along the collar: its end-on circle about (0, Z2); type 6 sees it from behind, dashed.
KXGroup* AlongCollar(double d2, double z2, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    const double r = d2 / 2.0;
    const double e = d2 / 8.0;
    KXEntity* circle = ductform::gen::NewCircleAt(items, 0.0, z2, r);
    if (type == 6)
        KXSetDrawStyle(L"D", nullptr);
    KXGroup* visible = groups.Keep(KXNewGroup(circle));
    KXSetDrawStyle(L"R", nullptr);
    KXSetMean(visible, kMeanOutline);
    KXGroup* hidden = groups.Keep(KXNewGroup(circle));
    KXSetMean(hidden, kMeanHiding);
    const double first = type == 6 ? e : -e;
    KXGroup* points = PointList(groups, items, {{first, 0.0}, {0.0, z2}, {-first, 0.0}});
    return ductform::gen::JoinPresent(groups, {visible, hidden, points});
}

// The collar stays on the side face: its half height plus its offset within the duct's.
bool FitsTheSideFace(double h1, double d2, double z2)
{
    return !(h1 / 2.0 < d2 / 2.0 + std::fabs(z2));
}

std::int32_t Draw(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    // The frame sets "R"/"M" on entry and only the dashed circle of type 6 changes it, back at
    // once: whatever the outcome, the style is "R"/"M" on return.
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD461");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    const double limit = ductform::gen::SizeLimit();
    KXGroup* list = nullptr;
    if (type <= 2) {
        const double w1 = f[0], d2 = f[1], l2 = f[2];
        if (w1 <= 0.0 || d2 <= 0.0 || l2 <= 0.0)
            return -1;
        list = Plan(w1, d2, l2, type);
    } else if (type <= 4) {
        const double w1 = f[0], h1 = f[1], d2 = f[2], z2 = f[3], w3 = f[4], h3 = f[5], l2 = f[6];
        if (d2 > limit || w3 > limit || h3 > limit)
            return -1;
        if (w1 <= 0.0 || h1 <= 0.0 || d2 <= 0.0 || l2 <= 0.0 || w3 <= 0.0 || h3 <= 0.0)
            return -1;
        // The far end's sizes draw nothing here, yet must be the first end's.
        if (w1 != w3 || h1 != h3 || !FitsTheSideFace(h1, d2, z2))
            return -1;
        list = AlongMain(w1, d2, z2, l2, type);
    } else {
        const double h1 = f[0], d2 = f[1], z2 = f[2], h3 = f[3];
        if (h3 > limit || h1 <= 0.0 || d2 <= 0.0 || h1 != h3 || !FitsTheSideFace(h1, d2, z2))
            return -1;
        list = AlongCollar(d2, z2, type);
    }
    return ductform::gen::LeaveFrame(list, result);
}

}  // namespace branch
}  // namespace

std::int32_t LJD461(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return branch::Draw(type, record, result);
}
