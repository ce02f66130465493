// Drawing helpers the round tees share: named runs of segments from coordinates, circle arcs
// between two points, ellipse halves by the side of the centre they keep, clipping against a
// closed outline and the one-node point groups of the connection list. Every group is new and
// owned by the caller (null when memory is short); nodes take the current draw style.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/frame.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>

namespace ductform::gen::round::tee {

inline constexpr double kC = std::numbers::sqrt2 / 2.0;
inline constexpr double kRadPerDeg = std::numbers::pi / 180.0;

struct Xy {
    double x = 0.0;
    double y = 0.0;
};

struct Seg {
    Xy from;
    Xy to;
};

// The segments as one group, its nodes named name + "A", "B", ... in order.
inline KXGroup* Segments(const wchar_t* name, std::span<const Seg> segs) noexcept
{
    KXGroup* last = nullptr;
    int index = 0;
    for (const Seg& s : segs) {
        KXEntity line{};
        line.kind = kKindLine;
        line.value[0] = s.from.x;
        line.value[1] = s.from.y;
        line.value[3] = s.to.x;
        line.value[4] = s.to.y;
        KXGroup* node = AppendAfterLast(last, line);
        if (node == nullptr) {
            KXGroup* head = last != nullptr ? last->head : nullptr;
            KXFreeGroupAll(&head);
            return nullptr;
        }
        SetRunningName(*node, name, index++);
        last = node;
    }
    return last != nullptr ? last->head : nullptr;
}

inline KXGroup* Segments(const wchar_t* name, std::initializer_list<Seg> segs) noexcept
{
    return Segments(name, std::span<const Seg>(segs.begin(), segs.size()));
}

// The path through the points, one segment between each neighbouring pair.
inline KXGroup* Path(const wchar_t* name, std::initializer_list<Xy> points) noexcept
{
    std::array<Seg, 24> segs{};
    std::size_t n = 0;
    for (auto it = points.begin(); it + 1 < points.end() && n < segs.size(); ++it)
        segs[n++] = Seg{*it, *(it + 1)};
    return Segments(name, std::span<const Seg>(segs.data(), n));
}

// An arc of the circle about (cx, cy) from the angle startDeg, sweeping sweepDeg (negative:
// clockwise), as a one-node group named name + "A" when a name is given.
inline KXGroup* ArcGroup(const wchar_t* name, double cx, double cy, double radius, double startDeg,
                         double sweepDeg) noexcept
{
    KXEntity arc{};
    arc.kind = kKindArc;
    arc.value[0] = cx;
    arc.value[1] = cy;
    arc.value[3] = radius;
    arc.value[4] = std::fmod(startDeg + 720.0, 360.0);
    arc.value[5] = sweepDeg;
    KXGroup* group = KXNewGroup(&arc);
    if (group != nullptr && name != nullptr)
        SetRunningName(*group, name, 0);
    return group;
}

inline KXGroup* CircleGroup(double cx, double cy, double radius) noexcept
{
    KXEntity circle{};
    circle.kind = kKindCircle;
    circle.value[0] = cx;
    circle.value[1] = cy;
    circle.value[3] = radius;
    return KXNewGroup(&circle);
}

inline KXGroup* PointGroup(double x, double y) noexcept
{
    KXEntity point{};
    point.kind = kKindPoint;
    point.value[0] = x;
    point.value[1] = y;
    return KXNewGroup(&point);
}

// Which part of an ellipse is drawn: all of it, or the half whose x is not below (PlusX) or not
// above (MinusX) the centre's.
enum class Half { Full, PlusX, MinusX };

// An unnamed one-node ellipse group about (cx, cy) with the semi-axes ax along x and ay along y.
inline KXGroup* EllipseGroup(double cx, double cy, double ax, double ay, Half half) noexcept
{
    KXEntity centre{};
    centre.kind = kKindPoint;
    centre.value[0] = cx;
    centre.value[1] = cy;
    // The major axis carries the rotation and the parameter angles count from it.
    const bool alongX = ax >= ay;
    double start = 0.0;
    double end = 0.0;
    if (half == Half::PlusX) {
        start = alongX ? 270.0 : 180.0;
        end = alongX ? 90.0 : 360.0;
    } else if (half == Half::MinusX) {
        start = alongX ? 90.0 : 0.0;
        end = alongX ? 270.0 : 180.0;
    }
    return alongX ? KXNewEllipseGroup(&centre, 2.0 * ax, 2.0 * ay, 0.0, start, end)
                  : KXNewEllipseGroup(&centre, 2.0 * ay, 2.0 * ax, 90.0, start, end);
}

// The 20-segment polyline of the elliptic arc about (cx, cy) (semi-axes ax along x, ay along y)
// from startDeg to endDeg, every node named name + "A".
inline KXGroup* EllipsePolyline(const wchar_t* name, double cx, double cy, double ax, double ay,
                                double startDeg, double endDeg) noexcept
{
    KXEntity centre{};
    centre.kind = kKindPoint;
    centre.value[0] = cx;
    centre.value[1] = cy;
    KXGroup* polyline = nullptr;
    KXMakeEllipseArcPolyline(0.0, startDeg, endDeg, ax, ay, &centre, &polyline, name);
    return polyline;
}

// The pieces of target that the outline leaves: rule 1 drops what lies inside, rule 0 dashes it
// (boundary 1: what lies on the outline counts as inside). A new list; null when nothing is left.
inline KXGroup* Clipped(const KXGroup* outline, const KXGroup* target, int rule,
                        int boundary = 0) noexcept
{
    if (outline == nullptr || target == nullptr)
        return nullptr;
    KXGroup* out = nullptr;
    (void)KXCLPC(0.0, rule, 0, boundary, outline, target, &out, nullptr);
    return out != nullptr ? out->head : nullptr;
}

// The pieces chained end to end into a new list; null when chaining gives nothing.
inline KXGroup* ChainedCopy(const KXGroup* group) noexcept
{
    KXGroup* last = group != nullptr ? KXChainGroup(group) : nullptr;
    return last != nullptr ? last->head : nullptr;
}

// Turns the group about the origin by the angle (degrees).
inline void Turn(KXGroup* group, double angleDeg) noexcept
{
    if (group == nullptr || angleDeg == 0.0)
        return;
    KXEntity origin{};
    origin.kind = kKindPoint;
    KXRotateGroup(1, group, &origin, angleDeg);
}

// The point turned about the origin by a multiple of 90 degrees, exactly.
inline Xy TurnedPoint(Xy p, double angleDeg) noexcept
{
    if (angleDeg == 90.0)
        return {-p.y, p.x};
    if (angleDeg == -90.0)
        return {p.y, -p.x};
    if (angleDeg == 180.0)
        return {-p.x, -p.y};
    return p;
}

// The parts made, joined in order into a list the pool keeps, stamped with the meaning and, when
// given, the line type and width class; null when no part was made.
inline KXGroup* Stamped(GroupPool& groups, std::initializer_list<KXGroup*> parts,
                        std::int32_t meaning, const wchar_t* lineType = nullptr,
                        const wchar_t* width = nullptr) noexcept
{
    KXGroup* joined = groups.Keep(JoinPresent(groups, parts));
    if (joined == nullptr)
        return nullptr;
    if (lineType != nullptr)
        KXSetLineType(joined, lineType);
    if (width != nullptr)
        KXSetLineWidth(joined, width);
    KXSetMean(joined, meaning);
    return joined;
}

// The connection list: one one-node point group per point, joined in order, meaning 4.
inline KXGroup* ConnectionList(std::initializer_list<Xy> points) noexcept
{
    KXGroup* list = nullptr;
    for (const Xy& p : points) {
        KXGroup* one = PointGroup(p.x, p.y);
        if (one == nullptr) {
            KXFreeGroupAll(&list);
            return nullptr;
        }
        list = list == nullptr ? one : KXJoinGroups(list, one);
    }
    if (list != nullptr)
        KXSetMean(list, kMeanConnection);
    return list;
}

}  // namespace ductform::gen::round::tee
