// Construction lines of the rack bends' plans and views, each owned by the generator's item pool,
// and the outlines traced through them. A view is drawn from vertical and horizontal lines only,
// so its chains are written as runs of x and y values.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ductform::gen::rack {

// The vertical construction line x = x; null when memory is short.
inline KXEntity* XLine(ItemPool& items, double x)
{
    return items.Keep(KXMakeLine(KXMakeXCoord(x), nullptr, nullptr));
}

// The horizontal construction line y = y; null when memory is short.
inline KXEntity* YLine(ItemPool& items, double y)
{
    return items.Keep(KXMakeLine(KXMakeYCoord(y), nullptr, nullptr));
}

// The construction line through (x, y) at angleDeg; null when memory is short.
inline KXEntity* LineAt(ItemPool& items, double x, double y, double angleDeg)
{
    KXEntity* through = KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr);
    KXEntity* line = through != nullptr
                         ? items.Keep(KXMakeLine(through, KXMakeAngle(angleDeg), nullptr))
                         : nullptr;
    KXFreeEntity(&through);
    return line;
}

// The item with the outline options set ("/A", "(CW)" ...); null passes through.
inline KXEntity* With(KXEntity* item, const wchar_t* options)
{
    return item != nullptr ? KXSetArcOptions(item, options) : nullptr;
}

// The outline traced through the items in order, named name + "A", "B", ...; null when an item
// is missing (the outline would otherwise stop short at it) or when nothing can be traced.
inline KXGroup* Trace(const wchar_t* name, std::initializer_list<KXEntity*> chain)
{
    for (const KXEntity* item : chain) {
        if (item == nullptr)
            return nullptr;
    }
    return KXMakeOutlineList(name, chain);
}

// One line of a view's chain: the vertical x = at or the horizontal y = at.
struct AxisLine {
    bool vertical = true;
    double at = 0.0;
};
inline AxisLine AtX(double x)
{
    return {true, x};
}
inline AxisLine AtY(double y)
{
    return {false, y};
}

// The outline traced through the vertical and horizontal lines in order (at most 14), named
// name + "A", "B", ...; null when memory is short or the chain is too long.
KXGroup* TraceAxes(ItemPool& items, const wchar_t* name, std::initializer_list<AxisLine> chain);

// How a view draws a group: in front ("R"/"W"), hidden ("D"/"N"), or in the style the caller
// left.
enum class Look { Front, Hidden, AsLeft };

// The groups of one view, traced in order in their looks and kept by the pool until joined.
class ViewGroups {
public:
    ViewGroups(ItemPool& items, GroupPool& groups) : m_items(items), m_groups(groups) {}
    // Sets the look, then traces the chain and appends it.
    void Add(const wchar_t* name, Look look, std::initializer_list<AxisLine> chain);
    // The groups joined in order with the meaning stamped, kept by the pool; null when any
    // could not be made.
    KXGroup* Joined(std::int32_t meaning);

private:
    ItemPool& m_items;
    GroupPool& m_groups;
    std::vector<KXGroup*> m_made;
    bool m_complete = true;
};

}  // namespace ductform::gen::rack
