// Construction helpers the round elbows share: the axes, offsets of lines, arc senses, named
// ellipse groups and chained outlines, each item owned by the generator's pool.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <cwchar>

namespace ductform::gen::round {

// Degrees to radians as the round elbows have always turned them.
inline constexpr double kRadPerDeg = 3.141592653589793 / 180.0;

class Kit {
public:
    Kit(ItemPool& items, GroupPool& groups) : m_items(items), m_groups(groups) {}

    KXEntity* Keep(KXEntity* item) { return m_items.Keep(item); }
    KXGroup* Keep(KXGroup* group) { return m_groups.Keep(group); }
    GroupPool& Groups() { return m_groups; }

    KXEntity* Point(double x, double y) { return NewXY(m_items, x, y); }
    KXEntity* XAxis() { return Keep(KXMakeLine(KXMakeYCoord(0.0), nullptr, nullptr)); }
    KXEntity* YAxis() { return Keep(KXMakeLine(KXMakeXCoord(0.0), nullptr, nullptr)); }
    // The line through the point at the angle (degrees).
    KXEntity* LineAt(KXEntity* point, double angleDeg)
    {
        return point != nullptr ? Keep(KXMakeLine(point, KXMakeAngle(angleDeg), nullptr)) : nullptr;
    }
    // The parallel of the line at distance d on the side's letter; the line itself (a copy) for
    // d = 0.
    KXEntity* Offset(const KXEntity* line, double d, const wchar_t* side)
    {
        if (line == nullptr)
            return nullptr;
        if (d == 0.0)
            return Keep(KXCopyEntity(line));
        return Keep(KXMakeLine(const_cast<KXEntity*>(line), KXMakeLength(d), KXMakeText(side)));
    }
    KXEntity* Circle(double x, double y, double radius)
    {
        return NewCircleAt(m_items, x, y, radius);
    }
    KXEntity* Cross(KXEntity* a, KXEntity* b, const wchar_t* side = nullptr)
    {
        if (a == nullptr || b == nullptr)
            return nullptr;
        // The letter, a third argument, is not taken over by the point.
        KXEntity* letter = side != nullptr ? Keep(KXMakeText(side)) : nullptr;
        return Keep(KXMakePoint(a, b, letter));
    }
    // The circle with an arc sense and side letter set for its next use in an outline.
    static KXEntity* Arc(KXEntity* circle, const wchar_t* options)
    {
        return circle != nullptr ? KXSetArcOptions(circle, options) : nullptr;
    }
    // A one-node ellipse group at the point with full axes a and b; named when name is given.
    KXGroup* Ellipse(const KXEntity* centre, double a, double b, double rotationDeg,
                     double startDeg, double endDeg, const wchar_t* name = nullptr)
    {
        KXGroup* group = Keep(KXNewEllipseGroup(centre, a, b, rotationDeg, startDeg, endDeg));
        if (group != nullptr && name != nullptr)
            std::wcsncpy(group->name, name, kNodeNameChars - 1);
        return group;
    }

private:
    ItemPool& m_items;
    GroupPool& m_groups;
};

// The pieces of the group chained into one run (a new list; the group stays as it was); null
// when chaining gives nothing.
inline KXGroup* Chained(const KXGroup* group)
{
    KXGroup* last = group != nullptr ? KXChainGroup(group) : nullptr;
    return last != nullptr ? last->head : nullptr;
}

// Joins the parts that were made, in order, stamps the meaning and keeps the list in the pool.
inline KXGroup* Joined(GroupPool& groups, std::initializer_list<KXGroup*> parts,
                       std::int32_t meaning)
{
    return JoinMade(groups, parts, meaning);
}

// The round elbow's view along (types 3, 4) or across (5, 6) its first arm at a right angle and
// without the straight B, drawing and hiding outline only (meanings 1 and 2); the caller owns it.
// Null for another type or when a construction fails.
KXGroup* RightElbowView(double d1, double l1, double l2, double r2, std::uint32_t type);

}  // namespace ductform::gen::round
