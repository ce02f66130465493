// Construction helpers of the rectangular tees: construction lines at a coordinate, parallels on
// a side, crossings, tangents, copies marked as chain ends, and named outlines that refuse a
// missing item. Every item and group is owned by the generator's pools.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <cmath>

namespace ductform::gen::tee {

class TeeKit {
public:
    TeeKit(ItemPool& items, GroupPool& groups) : m_items(items), m_groups(groups) {}

    KXEntity* Keep(KXEntity* item) { return m_items.Keep(item); }
    KXGroup* Keep(KXGroup* group) { return m_groups.Keep(group); }
    GroupPool& Groups() { return m_groups; }
    ItemPool& Items() { return m_items; }

    // The construction line y = c or x = c.
    KXEntity* Y(double c) { return Keep(KXMakeLine(KXMakeYCoord(c), nullptr, nullptr)); }
    KXEntity* X(double c) { return Keep(KXMakeLine(KXMakeXCoord(c), nullptr, nullptr)); }
    KXEntity* Point(double x, double y) { return NewXY(m_items, x, y); }
    // The line through the point at the angle (degrees).
    KXEntity* At(KXEntity* p, double angleDeg)
    {
        return p != nullptr ? Keep(KXMakeLine(p, KXMakeAngle(angleDeg), nullptr)) : nullptr;
    }
    // The segment between two points.
    KXEntity* Through(KXEntity* p, KXEntity* q)
    {
        return p != nullptr && q != nullptr ? Keep(KXMakeLine(p, q, nullptr)) : nullptr;
    }
    // The parallel of the line at distance d on the side's letter ("A", "B", "R", "L").
    KXEntity* Offset(KXEntity* line, double d, const wchar_t* side)
    {
        return line != nullptr ? Keep(KXMakeLine(line, KXMakeLength(d), KXMakeText(side)))
                               : nullptr;
    }
    // The normal of the line through the point.
    KXEntity* Normal(KXEntity* p, KXEntity* line)
    {
        return p != nullptr && line != nullptr ? Keep(KXMakeLine(p, line, KXMakeText(L"N")))
                                               : nullptr;
    }
    // The crossing of two lines, or of a line and a circle on the side's letter (null: the
    // single touching point, or "A").
    KXEntity* Cross(KXEntity* a, KXEntity* b, const wchar_t* side = nullptr)
    {
        if (a == nullptr || b == nullptr)
            return nullptr;
        // The letter, as a third argument, stays the caller's to free.
        return Keep(KXMakePoint(a, b, side != nullptr ? Keep(KXMakeText(side)) : nullptr));
    }
    // The tangent from the point to the circle on the side's letter.
    KXEntity* Tangent(KXEntity* p, KXEntity* circle, const wchar_t* side)
    {
        return p != nullptr && circle != nullptr ? Keep(KXMakeLine(p, circle, KXMakeText(side)))
                                                 : nullptr;
    }
    KXEntity* Circle(KXEntity* centre, double radius)
    {
        return centre != nullptr ? Keep(KXMakeCircle(centre, KXMakeLength(radius), nullptr))
                                 : nullptr;
    }
    // The item with its arc and side options read from the text.
    KXEntity* Options(KXEntity* item, const wchar_t* text)
    {
        return item != nullptr ? KXSetArcOptions(item, text) : nullptr;
    }
    // A marked copy of the item: it ends the chain where it stands, while the item itself keeps
    // bounding the other places of the same outline.
    KXEntity* End(KXEntity* item)
    {
        return item != nullptr ? KXMarkEntity(Keep(KXCopyEntity(item))) : nullptr;
    }

    // The outline through the items, kept by the pool; null when an item is missing (the kernel
    // would stop at it and draw a shorter group than asked).
    template <class... Items>
    KXGroup* Outline(const wchar_t* name, Items... items)
    {
        if (((items == nullptr) || ...))
            return nullptr;
        return Keep(KXMakeOutline(name, static_cast<KXEntity*>(items)..., nullptr));
    }

private:
    ItemPool& m_items;
    GroupPool& m_groups;
};

// Frees the line pieces of no length from the list (where an outline joins a line to a circle
// touching it at the line's own end) and gives the list's first node; null when nothing is left.
// Such pieces draw nothing and would stand as loops of their own in a chained outline.
inline KXGroup* DropEmptyPieces(KXGroup* list) noexcept
{
    if (list == nullptr)
        return nullptr;
    KXGroup* head = list->head != nullptr ? list->head : list;
    KXGroup* kept = nullptr;
    KXGroup* last = nullptr;
    for (KXGroup* node = head; node != nullptr;) {
        KXGroup* next = node->next;
        const KXEntity* item = node->item;
        const bool empty =
            item != nullptr && item->kind == kKindLine &&
            std::hypot(item->value[3] - item->value[0], item->value[4] - item->value[1]) < 1e-7;
        if (empty) {
            node->next = nullptr;
            node->head = node;
            KXFreeGroup(&node);
        } else {
            if (kept == nullptr)
                kept = node;
            else
                last->next = node;
            last = node;
        }
        node = next;
    }
    if (last != nullptr)
        last->next = nullptr;
    for (KXGroup* node = kept; node != nullptr; node = node->next)
        node->head = kept;
    return kept;
}

}  // namespace ductform::gen::tee
