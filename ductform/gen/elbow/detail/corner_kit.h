// Construction helpers of the square-cornered elbows: lines at a coordinate, points, lines
// through two points, parallels, crossings, named outlines that refuse a missing item, and the
// body hatch, which leaves itself out for a spacing no drawing can use. Every item and group is
// owned by the generator's pools.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <cmath>

namespace ductform::gen::elbow {

class CornerKit {
public:
    CornerKit(ItemPool& items, GroupPool& groups) : m_items(items), m_groups(groups) {}

    KXEntity* Keep(KXEntity* item) { return m_items.Keep(item); }
    KXGroup* Keep(KXGroup* group) { return m_groups.Keep(group); }
    GroupPool& Groups() { return m_groups; }
    ItemPool& Items() { return m_items; }

    // The construction line y = c (the x axis moved by |c| to the side that puts it there).
    KXEntity* Y(double c) { return Keep(KXMakeLine(KXMakeYCoord(c), nullptr, nullptr)); }
    // The construction line x = c.
    KXEntity* X(double c) { return Keep(KXMakeLine(KXMakeXCoord(c), nullptr, nullptr)); }
    KXEntity* Point(double x, double y) { return NewXY(m_items, x, y); }
    // The line through two points; null when either is missing.
    KXEntity* Through(KXEntity* p, KXEntity* q)
    {
        return p != nullptr && q != nullptr ? Keep(KXMakeLine(p, q, nullptr)) : nullptr;
    }
    // The line through the point at the angle (degrees).
    KXEntity* At(KXEntity* p, double angleDeg)
    {
        return p != nullptr ? Keep(KXMakeLine(p, KXMakeAngle(angleDeg), nullptr)) : nullptr;
    }
    // The parallel of the line through the point.
    KXEntity* ParallelThrough(KXEntity* p, KXEntity* line)
    {
        return p != nullptr && line != nullptr ? Keep(KXMakeLine(p, line, nullptr)) : nullptr;
    }
    // The parallel of the line at distance d on the side's letter ("A", "B", "R", "L").
    KXEntity* Offset(KXEntity* line, double d, const wchar_t* side)
    {
        if (line == nullptr)
            return nullptr;
        return Keep(KXMakeLine(line, KXMakeLength(d), KXMakeText(side)));
    }
    KXEntity* Cross(KXEntity* a, KXEntity* b)
    {
        return a != nullptr && b != nullptr ? Keep(KXMakePoint(a, b, nullptr)) : nullptr;
    }

    // The outline through the items (KXMakeOutline), kept by the pool. Null when an item is
    // missing: the kernel would stop at it and draw a shorter group than asked.
    template <class... Items>
    KXGroup* Outline(const wchar_t* name, Items... items)
    {
        if (((items == nullptr) || ...))
            return nullptr;
        return Keep(KXMakeOutline(name, static_cast<KXEntity*>(items)..., nullptr));
    }

    // One family of lines at 45 degrees over the boundary with its islands, after the hatch
    // style. None when the spacing is not a positive finite length: a hatch of spacing 0 or
    // below never ends in the drawing, so the fitting is drawn without it.
    template <class... Islands>
    KXGroup* Hatch(double spacing, const KXGroup* boundary, Islands... islands)
    {
        if (!(std::isfinite(spacing) && spacing > 0.0) || boundary == nullptr)
            return nullptr;
        KXSetDrawStyle(L"R", L"1N");
        return Keep(KXMakeHatch(1, spacing, 45.0, -1.0, -1.0, boundary,
                                static_cast<const KXGroup*>(islands)..., nullptr));
    }

private:
    ItemPool& m_items;
    GroupPool& m_groups;
};

}  // namespace ductform::gen::elbow
