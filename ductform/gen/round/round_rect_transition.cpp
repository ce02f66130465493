// LJD411: the round-to-rectangular transition. A round end of diameter D1 and a rectangular end
// W2 x H2, whose centre may stand off the round end's axis, joined by flat faces; the rectangular
// end has a rim and a straight collar 25 x the unit factor each (no collar under the customer
// flag). The side views (types 1, 2, 5, 6) show the faces from the side, the end views the
// transition along its axis, from the rectangular end (type 3) or from the round end (type 4).
// The main plug-in hands each pair of types its own arrangement of the stored record.
#include "ductform/gen/arms/view_builders.h"
#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace ductform::gen::round_rect {
namespace {

// A group of straight runs through worked-out points, in the current style, kept by the pool.
KXGroup* Path(ItemPool& items, GroupPool& groups, const wchar_t* name,
              std::initializer_list<ArmXy> points)
{
    ArmTrace trace(items);
    for (const ArmXy& p : points)
        trace.To(p);
    return groups.Keep(trace.Make(name));
}

// One-node point groups joined in order, meaning 4, kept by the pool.
KXGroup* Points(ItemPool& items, GroupPool& groups, std::initializer_list<ArmXy> points)
{
    std::vector<std::array<double, 2>> at;
    for (const ArmXy& p : points)
        at.push_back({p.x, p.y});
    return tee::PointGroups(at, items, groups);
}

// Types 1, 2, 5 and 6: the record reads D1, W2, H2, offset, length.
KXGroup* SideView(std::uint32_t type, const std::array<double, kMaxRecordLength>& v)
{
    const double d1 = v[0], w2 = v[1], h2 = v[2], offset = v[3], length = v[4];
    if (w2 <= 0.0 || h2 <= 0.0 || length <= 0.0 || d1 <= 0.0)
        return nullptr;
    ItemPool items;
    GroupPool groups;
    const bool plan = type <= 2;
    const bool bare = State().rvmFlag != 0;
    const double m = 25.0 * ProjectFactor();
    const double s = plan ? w2 : h2;
    const double e = offset;
    const double top = e + s / 2.0, bottom = e - s / 2.0;
    const double xR = length / 2.0, xL = -length / 2.0;
    const double xK = bare ? xR : xR - m;
    const ArmXy G{xL, 0.0}, PT{xK, top}, PB{xK, bottom}, QT{xL, d1 / 2.0}, QB{xL, -d1 / 2.0};

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = bare ? Path(items, groups, L"N1", {{xR, top}, {xR, bottom}})
                       : Path(items, groups, L"N1", {{xR, top + m}, {xR, bottom - m}});
    KXGroup* n2 = bare ? nullptr : Path(items, groups, L"N2", {{xR, top}, {xK, top}});
    KXGroup* n3 = bare ? nullptr : Path(items, groups, L"N3", {{xR, bottom}, {xK, bottom}});
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n4 = Path(items, groups, L"N4", {PT, G, PB});
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n5 = Path(items, groups, L"N5", {PB, QB, QT, PT});
    if (!bare) {
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n105 = Path(items, groups, L"N105", {PT, PB});
        n5 = groups.Keep(JoinPresent(groups, {n5, n105}));
    }
    KXSetDrawStyle(L"R", L"M");
    KXGroup* drawing = JoinMade(groups, {n1, n2, n3, n4, n5}, kMeanOutline);

    // The silhouette: the end line, the rectangle's edges to the collar line, the faces and the
    // round end's line; a face running exactly level (its corner at the round end's height)
    // adds no corner of its own.
    std::vector<ArmXy> loop{{xR, top}};
    if (PT.y != QT.y)
        loop.push_back(PT);
    loop.push_back(QT);
    loop.push_back(QB);
    if (PB.y != QB.y)
        loop.push_back(PB);
    loop.push_back({xR, bottom});
    ArmTrace trace(items);
    for (const ArmXy& p : loop)
        trace.To(p);
    trace.To(loop.front());
    KXGroup* mask = groups.Keep(trace.Make(L"N1"));
    if (drawing == nullptr || mask == nullptr)
        return nullptr;
    KXSetGroupStyle(mask, kMeanHiding, L"R", L"M");

    KXGroup* points = nullptr;
    switch (type) {
        case 1:
            points = Points(items, groups, {{xR, e}, G});
            break;
        case 2:
            points = Points(items, groups, {G, {xR, -e}});
            break;
        case 5:
            points = Points(items, groups, {G, {xR, e}});
            break;
        default:
            points = Points(items, groups, {{xR, 0.0}, {xL, e}});
            break;
    }
    if (points == nullptr)
        return nullptr;
    if (type == 2 || type == 6) {
        const TypeRelation mirror = type == 2 ? TypeRelation::MirrorX : TypeRelation::MirrorY;
        FinishGroup(mirror, drawing);
        FinishGroup(mirror, mask);
    }
    return JoinPresent(groups, {drawing, mask, points});
}

// Cuts the list before its first node whose name starts with the prefix and gives that node as
// the head of a list of its own (null when there is none).
KXGroup* SplitAt(KXGroup* list, std::wstring_view prefix)
{
    if (list == nullptr)
        return nullptr;
    KXGroup* previous = nullptr;
    for (KXGroup* node = list->head; node != nullptr; previous = node, node = node->next) {
        if (std::wstring_view(node->name).substr(0, prefix.size()) != prefix)
            continue;
        if (previous == nullptr)
            return nullptr;  // the whole list: nothing to split off
        previous->next = nullptr;
        for (KXGroup* rest = node; rest != nullptr; rest = rest->next)
            rest->head = node;
        return node;
    }
    return nullptr;
}

// Types 3 and 4: the record reads D1, W2, H2, S2, Z2. The rectangle's centre stands at (-S2, Z2)
// before type 3's mirror in the y axis.
KXGroup* EndView(std::uint32_t type, const std::array<double, kMaxRecordLength>& v)
{
    const double d1 = v[0], w2 = v[1], h2 = v[2], s2 = v[3], z2 = v[4];
    if (w2 <= 0.0 || d1 <= 0.0 || h2 <= 0.0 || std::fabs(z2) > h2 * 0.5 ||
        std::fabs(s2) > w2 * 0.5)
        return nullptr;
    GroupPool groups;
    ItemPool items;
    const auto transition = [&](KXGroup** first, KXGroup** second) {
        if (type == 3)
            KXMakeTransitionEnd2(h2, z2, w2, d1, s2, first, second);
        else
            KXMakeTransitionEnd(h2, z2, w2, d1, s2, first, second);
        groups.Keep(*first);
        groups.Keep(*second);
    };
    const auto flanged = [&](KXGroup** end, KXGroup** rim, bool moveRim) {
        KXMakeFlangedEnd(w2, h2, end, rim);
        groups.Keep(*end);
        groups.Keep(*rim);
        KXMoveGroup(1, *end, -s2, z2);
        if (moveRim)
            KXMoveGroup(1, *rim, -s2, z2);
    };

    // The drawing: the part behind dashed where the part in front covers it.
    KXGroup* end = nullptr;
    KXGroup* rim = nullptr;
    KXGroup* lines = nullptr;
    KXGroup* silhouette = nullptr;
    flanged(&end, &rim, type == 3);
    transition(&lines, &silhouette);
    KXGroup* drawing = nullptr;
    if (type == 3) {
        KXGroup* seen = groups.Keep(Clip(rim, lines, 0, nullptr));
        drawing = JoinMade(groups, {end, seen != nullptr ? seen : lines}, kMeanOutline);
    } else {
        // The end and its rim are dashed one by one, so that each keeps its name.
        KXGroup* rimLines = SplitAt(end, L"Nm2");
        groups.Keep(rimLines);
        groups.Release({end});
        ClipInPlace(end, silhouette, 0);
        groups.Keep(end);
        groups.Release({rimLines});
        ClipInPlace(rimLines, silhouette, 0);
        groups.Keep(rimLines);
        drawing = JoinMade(groups, {lines, end, rimLines}, kMeanOutline);
    }

    // The masking outline: the rim's outline and the transition's silhouette, each cut where it
    // lies inside the other (the cuts grown and shrunk by 0.02 so their shared edges part),
    // joined and chained.
    KXGroup* end2 = nullptr;
    KXGroup* rim2 = nullptr;
    KXGroup* lines2 = nullptr;
    KXGroup* silhouette2 = nullptr;
    flanged(&end2, &rim2, true);
    transition(&lines2, &silhouette2);
    KXGroup* mask = nullptr;
    if (rim2 != nullptr && silhouette2 != nullptr) {
        const KXGroup* both[] = {rim2, silhouette2};
        mask = tee::UnionBoundary(both, groups);
    }
    if (drawing == nullptr)
        return nullptr;
    if (mask != nullptr)
        KXSetGroupStyle(mask, kMeanHiding, L"R", L"M");
    if (type == 3) {
        FinishGroup(TypeRelation::MirrorY, drawing);
        FinishGroup(TypeRelation::MirrorY, mask);
    }
    KXGroup* points = Points(items, groups, {{0.0, 0.0}, {type == 3 ? s2 : -s2, z2}});
    if (points == nullptr)
        return nullptr;
    return JoinPresent(groups, {drawing, mask, points});
}

}  // namespace
}  // namespace ductform::gen::round_rect

extern "C" DUCTFORM_API std::int32_t LJD411(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    namespace g = ductform::gen;
    const g::FrameRow* row = g::FindFrameRow("LJD411");
    std::array<double, g::kMaxRecordLength> v{};
    if (row == nullptr || !g::EnterFrame(*row, type, record, result, v))
        return -1;
    try {
        KXGroup* list = type == 3 || type == 4 ? g::round_rect::EndView(type, v)
                                               : g::round_rect::SideView(type, v);
        return g::LeaveFrame(list, result);
    } catch (...) {
        *result = nullptr;
        return -1;
    }
}
