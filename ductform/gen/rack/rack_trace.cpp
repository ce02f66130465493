// The tracing helpers of the cable-rack bends, reducer and tee.
#include "ductform/gen/rack/rack_trace.h"

#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"

namespace ductform::gen::rack {

// Makes construction items and outlines for the rack bends, reducer and tee, then joins, stamps,
// mirrors and turns the resulting group lists. Ownership moves with the joins: lists that have
// been joined are released from the GroupPool, and a result stays outside it unless the function
// keeps it again, as JoinStamped does. CloseView and CloseTwoPointView come last for a view,
// because they merge the visible lines, the outline and the connection points into one list.
KXEntity* HorizontalAt(ItemPool& items, double y) noexcept
{
    return items.Keep(KXMakeLine(KXMakeYCoord(y), nullptr, nullptr));
}

KXEntity* VerticalAt(ItemPool& items, double x) noexcept
{
    return items.Keep(KXMakeLine(KXMakeXCoord(x), nullptr, nullptr));
}

KXEntity* SensedCircle(ItemPool& items, double x, double y, double radius,
                       const wchar_t* sense) noexcept
{
    KXEntity* circle = NewCircleAt(items, x, y, radius);
    return circle != nullptr ? KXSetArcOptions(circle, sense) : nullptr;
}

KXGroup* Rectangle(ItemPool& items, const wchar_t* name, double x0, double y0, double x1,
                   double y1) noexcept
{
    // Five corners give four pieces. With x0 < x1 and y0 < y1 the trace runs counter-clockwise;
    // swapping one pair of bounds reverses it.
    return Through(items, name, Corner{x0, y0}, Corner{x1, y0}, Corner{x1, y1}, Corner{x0, y1},
                   Corner{x0, y0});
}

KXGroup* JoinUpToNull(GroupPool& groups, std::initializer_list<KXGroup*> parts) noexcept
{
    KXGroup* first = parts.size() > 0 ? *parts.begin() : nullptr;
    if (first == nullptr)
        return nullptr;
    // For the parts a, b, null, c, only a and b are joined and released; c is never reached and
    // stays in the pool.
    for (auto it = parts.begin() + 1; it != parts.end() && *it != nullptr; ++it) {
        KXJoinGroups(first, *it);
        groups.Release({*it});
    }
    groups.Release({first});
    return first->head;
}

KXGroup* JoinStamped(GroupPool& groups, std::initializer_list<KXGroup*> parts,
                     std::int32_t meaning) noexcept
{
    // JoinUpToNull has let go of the joined list, so it is kept again here under a single entry.
    KXGroup* joined = groups.Keep(JoinUpToNull(groups, parts));
    if (joined != nullptr)
        KXSetMean(joined, meaning);
    return joined;
}

KXGroup* ConnectionList(ItemPool& items, std::initializer_list<Corner> points) noexcept
{
    KXGroup* list = nullptr;
    for (const Corner& c : points) {
        KXGroup* one = KXNewGroup(NewXY(items, c.x, c.y));
        if (one == nullptr) {
            // The nodes joined so far are in no pool, so a failure part way must free them.
            KXFreeGroupAll(&list);
            return nullptr;
        }
        list = list == nullptr ? one : KXJoinGroups(list, one);
    }
    if (list != nullptr)
        KXSetMean(list, kMeanConnection);
    return list != nullptr ? list->head : nullptr;
}

KXGroup* CloseView(ItemPool& items, GroupPool& groups, KXGroup* visible, KXGroup* outline,
                   std::initializer_list<Corner> points,
                   std::optional<TypeRelation> mirror) noexcept
{
    if (visible == nullptr || outline == nullptr)
        return nullptr;
    // The stamp is set while the outline is still a list of its own, before it is joined to the
    // visible lines.
    KXSetMean(outline, kMeanHiding);
    if (mirror)
        FinishAll(*mirror, {visible, outline});
    KXGroup* connections = groups.Keep(ConnectionList(items, points));
    return groups.JoinAll({visible, outline, connections});
}

KXGroup* CloseTwoPointView(ItemPool& items, GroupPool& groups, KXGroup* visible, KXGroup* outline,
                           std::array<double, 4> points,
                           std::optional<TypeRelation> mirror) noexcept
{
    if (visible == nullptr || outline == nullptr)
        return nullptr;
    if (mirror) {
        FinishAll(*mirror, {visible, outline});
        // points holds x1, y1, x2, y2, so only the second point is passed on. It must be mirrored
        // before the connections are made from it below, and as the array is a copy, the caller's
        // values stay as they were.
        FinishPoint(*mirror, points[2], points[3]);
    }
    KXSetMean(outline, kMeanHiding);
    KXGroup* connections =
        JoinedConnections(groups, items, points[0], points[1], points[2], points[3]);
    return groups.JoinAll({visible, outline, connections});
}

void FinishAll(TypeRelation relation, std::initializer_list<KXGroup*> lists) noexcept
{
    for (KXGroup* list : lists)
        FinishGroup(relation, list);
}

void TurnAll(double angleDeg, std::initializer_list<KXGroup*> lists) noexcept
{
    KXEntity* origin = KXMakePoint(KXMakeLength(0.0), KXMakeLength(0.0), nullptr);
    // Without an origin no list is turned, so the lists keep their common orientation.
    if (origin == nullptr)
        return;
    for (KXGroup* list : lists) {
        if (list != nullptr)
            KXRotateGroup(1, list, origin, angleDeg);
    }
    // The origin serves every list in the loop and is not in a pool, so it is freed only after the
    // last turn.
    KXFreeEntity(&origin);
}

}  // namespace ductform::gen::rack
