// LJD141: the rectangular branch tee on a boot. A short boot of width W4 stands on the side wall
// of a straight main duct, a taper leads from it to the branch W2 x H2, and the branch ends in a
// straight part with an end collar and a flange. The plan draws only what the tee adds to the
// main duct; the section across the main duct shows the duct itself too.
#include "ductform/gen/arms/view_builders.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/detail/rectangle_hull.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace ductform::gen::tee {
namespace {

struct BootSizes {
    double W1 = 0, H1 = 0, W2 = 0, H2 = 0, Z2 = 0, W4 = 0, S4 = 0, Z4 = 0, L2 = 0, L4 = 0;
};

using Segment = std::array<double, 4>;

// The segments, in order, as one named group, each piece with its own running letter as an
// outline would letter them. A segment of no length is left out: it would draw nothing and
// cannot be chained. Null when none is left or memory is short.
KXGroup* Segments(ItemPool& items, GroupPool& groups, const wchar_t* name,
                  std::initializer_list<Segment> segments)
{
    KXGroup* first = nullptr;
    int index = 0;
    for (const Segment& s : segments) {
        if (s[0] == s[2] && s[1] == s[3])
            continue;
        KXEntity* p = NewXY(items, s[0], s[1]);
        KXEntity* q = NewXY(items, s[2], s[3]);
        if (p == nullptr || q == nullptr)
            return nullptr;
        KXGroup* piece = KXMakeOutline(name, p, q, nullptr);
        if (piece == nullptr)
            return nullptr;
        SetRunningName(*piece, name, index++);
        if (first == nullptr)
            first = groups.Keep(piece);
        else
            KXJoinGroups(first, piece);
    }
    return first;
}

// The closed polygon through the corners, back to the first.
KXGroup* Polygon(ItemPool& items, GroupPool& groups, const wchar_t* name,
                 const std::vector<std::array<double, 2>>& corners)
{
    KXGroup* first = nullptr;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        if (a == b)
            continue;  // a corner given twice (the boot as high as the main duct)
        KXGroup* side = Segments(items, groups, name, {{a[0], a[1], b[0], b[1]}});
        if (side == nullptr)
            return nullptr;
        SetRunningName(*side, name, static_cast<int>(i));
        if (first == nullptr) {
            first = side;
        } else {
            groups.Release({side});
            KXJoinGroups(first, side);
        }
    }
    return first;
}

KXGroup* PointGroup(ItemPool& items, GroupPool& groups,
                    std::initializer_list<std::array<double, 2>> points, bool oneList)
{
    KXGroup* first = nullptr;
    for (const auto& p : points) {
        KXEntity* item = NewXY(items, p[0], p[1]);
        if (item == nullptr)
            return nullptr;
        if (first == nullptr) {
            first = groups.Keep(KXNewGroup(item));
            if (first == nullptr)
                return nullptr;
        } else if (oneList) {
            KXGrpAppendEntity(first, item);
        } else {
            KXGroup* next = KXNewGroup(item);
            if (next == nullptr)
                return nullptr;
            KXJoinGroups(first, next);
        }
    }
    KXSetMean(first, kMeanConnection);
    return first;
}

// Types 1 and 2, built as type 2 (branch towards +y); type 1 is its mirror in the x axis.
KXGroup* Plan(std::uint32_t type, const BootSizes& z)
{
    const double f = ProjectFactor();
    if (z.W1 / 2.0 <= 0.0 || z.W2 / 2.0 <= 0.0 || z.W4 / 2.0 <= 0.0 || z.L2 <= 50.0 * f ||
        z.L4 < 25.0 * f || z.H2 > z.H1 || std::fabs(z.S4) > z.W4 / 2.0)
        return nullptr;
    ItemPool items;
    GroupPool groups;
    const bool bare = State().rvmFlag != 0;
    const double m = 25.0 * f;
    const double F = z.W1 / 2.0;
    const double xr = z.S4 + z.W4 / 2.0;
    const double xl = z.S4 - z.W4 / 2.0;
    const double b = z.W2 / 2.0;
    const double end = F + z.L2;
    const double straight = F + z.L2 - z.L4;

    KXGroup* drawing = nullptr;
    KXGroup* mask = nullptr;
    KXSetDrawStyle(L"R", L"M");
    if (bare) {
        KXGroup* n2 = Segments(items, groups, L"N2", {{xr, F, xl, F}});
        KXGroup* n4 = Segments(items, groups, L"N4", {{b, end, -b, end}});
        KXGroup* n7 = Segments(items, groups, L"N7", {{xr, F, b, end}});
        KXGroup* n8 = Segments(items, groups, L"N8", {{xl, F, -b, end}});
        drawing = JoinMade(groups, {n2, n4, n7, n8}, kMeanOutline);
        mask = Polygon(items, groups, L"Np", {{xr, F}, {b, end}, {-b, end}, {xl, F}});
    } else {
        KXGroup* n2 = Segments(items, groups, L"N2",
                               {{xr, F, xr, F + m}, {xl, F + m, xl, F}, {xl, F, xr, F}});
        KXGroup* n3 = Segments(items, groups, L"N3", {{b, end, b, end - m}, {-b, end - m, -b, end}});
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n102 = Segments(items, groups, L"N102", {{xr, F + m, xl, F + m}});
        KXGroup* n103 = Segments(items, groups, L"N103", {{b, end - m, -b, end - m}});
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n4 = Segments(items, groups, L"N4", {{b + m, end, -b - m, end}});
        // A straight part exactly as long as the end collar has no length of its own.
        const bool collarOnly = z.L4 == 25.0 * f;
        KXGroup* n5 = collarOnly ? nullptr
                                 : Segments(items, groups, L"N5", {{b, straight, b, end - m}});
        KXGroup* n6 = collarOnly ? nullptr
                                 : Segments(items, groups, L"N6", {{-b, straight, -b, end - m}});
        KXGroup* n7 = Segments(items, groups, L"N7", {{xr, F + m, b, straight}});
        KXGroup* n8 = Segments(items, groups, L"N8", {{xl, F + m, -b, straight}});
        drawing = JoinMade(groups, {n2, n102, n3, n103, n4, n5, n6, n7, n8}, kMeanOutline);
        mask = Polygon(items, groups, L"Np",
                       {{xr, F}, {xr, F + m}, {b, straight}, {b, end}, {-b, end},
                        {-b, straight}, {xl, F + m}, {xl, F}});
    }
    if (drawing == nullptr || mask == nullptr)
        return nullptr;
    KXSetGroupStyle(mask, kMeanHiding, L"R", L"M");
    KXGroup* points = PointGroup(items, groups, {{-z.W2 / 8.0, 0.0}, {0.0, end}, {z.W2 / 8.0, 0.0}},
                                 true);
    if (points == nullptr)
        return nullptr;
    KXGroup* list = JoinPresent(groups, {drawing, mask, points});
    if (type == 1)
        FinishGroup(TypeRelation::MirrorX, list);
    return list;
}

// Types 3 and 4, built as type 3 (branch towards -x); type 4 is its mirror in the y axis.
KXGroup* Section(std::uint32_t type, const BootSizes& z)
{
    const double f = ProjectFactor();
    if (z.W1 / 2.0 <= 0.0 || z.H1 / 2.0 <= 0.0 || z.H2 / 2.0 <= 0.0 || z.L2 <= 50.0 * f ||
        z.L4 < 25.0 * f || z.L4 > z.L2 - 25.0 * f ||
        z.H2 / 2.0 + std::fabs(z.Z4) > z.H1 / 2.0)
        return nullptr;
    ItemPool items;
    GroupPool groups;
    const bool bare = State().rvmFlag != 0;
    const bool collarOnly = z.L4 == 25.0 * f;
    const double m = bare ? 0.0 : 25.0 * f;
    const double l4 = bare ? 0.0 : z.L4;
    const double a = -z.W1 / 2.0;
    const double c = a - m;
    const double e = a - z.L2;
    const double s = e + l4;
    const double k = e + m;
    const double top = z.Z2 + z.H2 / 2.0;
    const double bottom = z.Z2 - z.H2 / 2.0;
    const double bootTop = z.Z4 + z.H2 / 2.0;
    const double bootBottom = z.Z4 - z.H2 / 2.0;
    const double w = z.W1 / 2.0;
    const double hh = z.H1 / 2.0;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = Polygon(items, groups, L"N1", {{w, hh}, {w, -hh}, {-w, -hh}, {-w, hh}});
    KXGroup* n2 = Segments(items, groups, L"N2",
                           {{a, bootTop, c, bootTop}, {c, bootTop, c, bootBottom},
                            {c, bootBottom, a, bootBottom}});
    KXGroup* n3 = Segments(items, groups, L"N3", {{e, top, k, top}, {k, bottom, e, bottom}});
    KXGroup* n103 = nullptr;
    if (!bare) {
        KXSetDrawStyle(L"R", L"IN");
        n103 = Segments(items, groups, L"N103", {{k, top, k, bottom}});
        KXSetDrawStyle(L"R", L"M");
    }
    KXGroup* n4 = bare ? Segments(items, groups, L"N4", {{e, top, e, bottom}})
                       : Segments(items, groups, L"N4", {{e, top + m, e, bottom - m}});
    KXGroup* n5 = collarOnly ? nullptr : Segments(items, groups, L"N5", {{k, top, s, top}});
    KXGroup* n6 = collarOnly ? nullptr : Segments(items, groups, L"N6", {{k, bottom, s, bottom}});
    KXGroup* n7 = Segments(items, groups, L"N7", {{c, bootTop, s, top}});
    KXGroup* n8 = Segments(items, groups, L"N8", {{c, bootBottom, s, bottom}});
    KXGroup* drawing = JoinMade(groups, {n1, n2, n3, n103, n4, n5, n6, n7, n8}, kMeanOutline);
    KXGroup* mask = Polygon(items, groups, L"N10",
                            {{w, hh}, {w, -hh}, {a, -hh}, {a, bootBottom}, {c, bootBottom},
                             {s, bottom}, {e, bottom}, {e, top}, {s, top}, {c, bootTop},
                             {a, bootTop}, {a, hh}});
    if (drawing == nullptr || mask == nullptr)
        return nullptr;
    KXSetGroupStyle(mask, kMeanHiding, L"R", L"M");
    KXGroup* points = PointGroup(items, groups, {{0.0, 0.0}, {e, z.Z2}, {0.0, 0.0}}, false);
    if (points == nullptr)
        return nullptr;
    KXGroup* list = JoinPresent(groups, {drawing, mask, points});
    if (type == 4)
        FinishGroup(TypeRelation::MirrorY, list);
    return list;
}

// A boot edge of the type-5 view as its cut pieces: an edge inside the branch end's extent is
// dashed and turns solid where the branch's opening shows it; any other edge is solid and
// dashed where the flange covers it. Kept by the pool; null when nothing is left.
KXGroup* BootEdge(ItemPool& items, GroupPool& groups, const wchar_t* name, const Segment& edge,
                  bool hidden, const KXGroup* opening, const KXGroup* flange)
{
    KXSetDrawStyle(hidden ? L"D" : L"R", L"M");
    KXGroup* whole = Segments(items, groups, name, {edge});
    KXSetDrawStyle(L"R", L"M");
    if (whole == nullptr)
        return nullptr;
    KXGroup* cut = nullptr;
    int count = 0;
    if (hidden)
        KXCLPC(0.0, 2, 0, 0, opening, whole, &cut, &count);
    else
        KXCLPC(0.0, 0, 0, 0, flange, whole, &cut, &count);
    return groups.Keep(cut);
}

// The outline of an end view (the boot offset as the view places it): the branch end's flange,
// which the builder grows only without the customer flag, together with the taper's
// silhouette, which runs round the branch end and the boot. Kept by the pool; null when the
// pieces do not close.
KXGroup* EndViewMask(ItemPool& items, GroupPool& groups, const BootSizes& z)
{
    const double margin = State().rvmFlag != 0 ? 0.0 : 25.0 * ProjectFactor();
    const CentredRect end{0.0, z.Z2, z.W2, z.H2};
    const CentredRect boot{z.S4, z.Z4, z.W4, z.H2};
    const CentredRect flange{0.0, z.Z2, z.W2 + 2.0 * margin, z.H2 + 2.0 * margin};
    std::vector<std::array<double, 2>> rim;
    for (RectCorner c : {kTopRight, kTopLeft, kBottomLeft, kBottomRight})
        rim.push_back({CornerOf(flange, c).x, CornerOf(flange, c).y});
    std::vector<std::array<double, 2>> hull;
    for (const PlanePoint& p : TwoRectangleHull(end, boot))
        hull.push_back({p.x, p.y});
    const std::array<const KXGroup*, 2> outlines{Polygon(items, groups, L"NTF2", rim),
                                                 Polygon(items, groups, L"NTF2", hull)};
    return UnionBoundary(outlines, groups);
}

// Types 5 and 6: the branch end seen along the branch with the transition down to the boot;
// type 6 from the main duct's side, the boot offset mirrored.
KXGroup* EndView(std::uint32_t type, const BootSizes& given)
{
    BootSizes z = given;
    if (z.H1 / 2.0 <= 0.0 || z.W2 / 2.0 <= 0.0 || z.H2 / 2.0 <= 0.0 || z.W4 / 2.0 <= 0.0 ||
        std::fabs(z.S4) > z.W4 / 2.0 || z.H2 / 2.0 + std::fabs(z.Z4) > z.H1 / 2.0)
        return nullptr;
    ItemPool items;
    GroupPool groups;
    const double f = ProjectFactor();
    const double m = 25.0 * f;
    const double callerS4 = z.S4;
    if (type == 6)
        z.S4 = -z.S4;
    const double b = z.W2 / 2.0;
    const double xr = z.S4 + z.W4 / 2.0;
    const double xl = z.S4 - z.W4 / 2.0;
    const double bootTop = z.Z4 + z.H2 / 2.0;
    const double bootBottom = z.Z4 - z.H2 / 2.0;
    const double top = z.Z2 + z.H2 / 2.0;
    const double bottom = z.Z2 - z.H2 / 2.0;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* view = nullptr;
    KXGroup* unused = nullptr;
    if (type == 5)
        KXMakeOffsetEnd(z.H2, z.H2, z.Z2 - z.Z4, 0.0, z.W4, z.W2, -callerS4, &view, &unused);
    else
        KXMakeOffsetEndClipped(z.H2, z.H2, z.Z2 - z.Z4, 0.0, z.W4, z.W2, callerS4, &view,
                               &unused);
    KXFreeGroupAll(&unused);
    groups.Keep(view);
    KXMoveGroup(1, view, 0.0, z.Z2);
    KXSetDrawStyle(L"R", L"M");

    KXGroup* drawing = nullptr;
    KXGroup* mask = nullptr;
    std::vector<std::array<double, 2>> points;
    if (type == 5) {
        KXGroup* opening = Polygon(items, groups, L"N21", {{-b, top}, {b, top}, {b, bottom},
                                                           {-b, bottom}});
        KXGroup* flange = Polygon(items, groups, L"N22",
                                  {{-b - m, top + m}, {b + m, top + m}, {b + m, bottom - m},
                                   {-b - m, bottom - m}});
        if (opening == nullptr || flange == nullptr)
            return nullptr;
        KXGroup* naa = BootEdge(items, groups, L"Naa", {xl, bootTop, xr, bootTop},
                                top > bootTop, opening, flange);
        KXGroup* nbb = BootEdge(items, groups, L"Nbb", {xr, bootTop, xr, bootBottom}, b > xr,
                                opening, flange);
        KXGroup* ncc = BootEdge(items, groups, L"Ncc", {xr, bootBottom, xl, bootBottom},
                                bottom < bootBottom, opening, flange);
        KXGroup* ndd = BootEdge(items, groups, L"Ndd", {xl, bootTop, xl, bootBottom}, xl > -b,
                                opening, flange);
        drawing = JoinMade(groups, {view, naa, nbb, ncc, ndd}, kMeanOutline);
        mask = EndViewMask(items, groups, z);
        points = {{-z.W2 / 8.0, 0.0}, {0.0, z.Z2}, {z.W2 / 8.0, 0.0}};
    } else {
        const double band = std::max(z.W4 / 2.0 + std::fabs(z.S4), b + m);
        const double hh = z.H1 / 2.0;
        KXGroup* duct = Polygon(items, groups, L"Nmm", {{-band, hh}, {band, hh}, {band, -hh},
                                                        {-band, -hh}});
        if (duct == nullptr || view == nullptr)
            return nullptr;
        // The branch is seen through the main duct: what lies in its band is hidden.
        KXGroup* seen = nullptr;
        int count = 0;
        KXCLPC(0.0, 0, 0, 1, duct, view, &seen, &count);
        groups.Keep(seen);
        KXSetDrawStyle(L"D", L"M");
        KXGroup* n2 = Polygon(items, groups, L"N2", {{xl, bootTop}, {xr, bootTop},
                                                     {xr, bootBottom}, {xl, bootBottom}});
        KXSetDrawStyle(L"R", L"M");
        // The ticks of the main duct's reference points.
        KXGroup* n6 = Segments(items, groups, L"N6", {{z.W2 / 8.0, 0.5 * f, z.W2 / 8.0, -0.5 * f}});
        KXGroup* n7 = Segments(items, groups, L"N7",
                               {{-z.W2 / 8.0, 0.5 * f, -z.W2 / 8.0, -0.5 * f}});
        drawing = JoinMade(groups, {seen != nullptr ? seen : view, n2, n6, n7}, kMeanOutline);
        mask = EndViewMask(items, groups, z);
        points = {{z.W2 / 8.0, 0.0}, {0.0, z.Z2}, {-z.W2 / 8.0, 0.0}};
    }
    if (drawing == nullptr || mask == nullptr)
        return nullptr;
    KXSetGroupStyle(mask, kMeanHiding, L"R", L"M");
    KXGroup* connections = PointGroup(items, groups, {points[0], points[1], points[2]}, false);
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {drawing, mask, connections});
}

}  // namespace
}  // namespace ductform::gen::tee

extern "C" DUCTFORM_API std::int32_t LJD141(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    namespace g = ductform::gen;
    const g::FrameRow* row = g::FindFrameRow("LJD141");
    std::array<double, g::kMaxRecordLength> v{};
    if (row == nullptr || !g::EnterFrame(*row, type, record, result, v))
        return -1;
    const g::tee::BootSizes z{v[0], v[1], v[2], v[3], v[4], v[7], v[9], v[10], v[11], v[12]};
    try {
        KXGroup* list = type <= 2   ? g::tee::Plan(type, z)
                         : type <= 4 ? g::tee::Section(type, z)
                                     : g::tee::EndView(type, z);
        return g::LeaveFrame(list, result);
    } catch (...) {
        *result = nullptr;
        return -1;
    }
}
