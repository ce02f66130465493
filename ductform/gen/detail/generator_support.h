// What every generator shares: the size checks, reading switch positions, and owners for the
// items and groups a generator makes, so that every failure path frees what it made.
#pragma once

#include "ductform/kernel/construction_items.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace ductform::gen {

// The largest size a generator accepts, in drawing units at full size.
inline double SizeLimit() noexcept
{
    return ProjectFactor() * 100000.0;
}

// A size that must be greater than 0 and within the limit.
inline bool IsSize(double value) noexcept
{
    return std::isfinite(value) && value > 0.0 && value <= SizeLimit();
}

// A size that may also be 0.
inline bool IsSizeOrZero(double value) noexcept
{
    return std::isfinite(value) && value >= 0.0 && value <= SizeLimit();
}

// A switch position read as a whole number, the fraction dropped; none for a value that is not
// finite or does not fit.
inline std::optional<std::int64_t> WholeNumber(double value) noexcept
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e15)
        return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(value));
}

inline bool IsSwitch(double value, std::int64_t expected) noexcept
{
    const std::optional<std::int64_t> whole = WholeNumber(value);
    return whole && *whole == expected;
}

// Owns the items a generator constructs; frees them all when it goes out of scope. Keep()
// passes the item through, so a null item (memory short, or an impossible construction) is
// seen by the caller's check.
class ItemPool {
public:
    ItemPool() = default;
    ItemPool(const ItemPool&) = delete;
    ItemPool& operator=(const ItemPool&) = delete;
    ~ItemPool()
    {
        for (KXEntity*& item : m_items)
            KXFreeEntity(&item);
    }
    KXEntity* Keep(KXEntity* item)
    {
        if (item != nullptr)
            m_items.push_back(item);
        return item;
    }

private:
    std::vector<KXEntity*> m_items;
};

// Owns the separate group lists of a generator until they are joined into the result.
class GroupPool {
public:
    GroupPool() = default;
    GroupPool(const GroupPool&) = delete;
    GroupPool& operator=(const GroupPool&) = delete;
    ~GroupPool()
    {
        for (KXGroup*& group : m_groups)
            KXFreeGroupAll(&group);
    }
    KXGroup* Keep(KXGroup* group)
    {
        if (group != nullptr)
            m_groups.push_back(group);
        return group;
    }
    // Joins the groups, in order, into one list that the caller owns; null (all still owned and
    // freed here) when any is null.
    KXGroup* JoinAll(std::initializer_list<KXGroup*> groups) noexcept
    {
        for (KXGroup* group : groups) {
            if (group == nullptr)
                return nullptr;
        }
        KXGroup* first = *groups.begin();
        for (auto it = groups.begin() + 1; it != groups.end(); ++it)
            KXJoinGroups(first, *it);
        std::erase_if(m_groups, [&](KXGroup* kept) {
            return std::find(groups.begin(), groups.end(), kept) != groups.end();
        });
        return first->head;
    }

    // Gives up ownership of the groups (they were joined into a list owned elsewhere).
    void Release(std::initializer_list<KXGroup*> groups) noexcept
    {
        std::erase_if(m_groups, [&](KXGroup* kept) {
            return std::find(groups.begin(), groups.end(), kept) != groups.end();
        });
    }
    // The same for many groups at once, in n log n.
    void Release(std::span<KXGroup* const> groups)
    {
        std::vector<KXGroup*> sorted(groups.begin(), groups.end());
        std::sort(sorted.begin(), sorted.end());
        std::erase_if(m_groups, [&](KXGroup* kept) {
            return std::binary_search(sorted.begin(), sorted.end(), kept);
        });
    }

private:
    std::vector<KXGroup*> m_groups;
};

// A point item at (x, y), owned by the pool; null when memory is short.
inline KXEntity* NewXY(ItemPool& items, double x, double y)
{
    return items.Keep(KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr));
}

// A circle item centred at (x, y), owned by the pool; null when memory is short.
inline KXEntity* NewCircleAt(ItemPool& items, double x, double y, double radius)
{
    KXEntity* centre = KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr);
    KXEntity* circle = items.Keep(KXMakeCircle(centre, KXMakeLength(radius), nullptr));
    KXFreeEntity(&centre);
    return circle;
}

// The construction line y = 0 or x = 0, owned by the pool, for mirroring a view.
inline KXEntity* NewAxis(ItemPool& items, bool horizontal)
{
    return items.Keep(
        KXMakeLine(horizontal ? KXMakeYCoord(0.0) : KXMakeXCoord(0.0), nullptr, nullptr));
}

// Joins the groups that were made, in order, skipping missing ones, into one list that the
// caller owns (the pool lets go of the parts); null when none was made.
inline KXGroup* JoinPresent(GroupPool& groups, std::initializer_list<KXGroup*> parts)
{
    KXGroup* first = nullptr;
    for (KXGroup* part : parts) {
        if (part == nullptr)
            continue;
        if (first == nullptr)
            first = part;
        else
            KXJoinGroups(first, part);
    }
    groups.Release(parts);
    return first != nullptr ? first->head : nullptr;
}

// JoinPresent, with the meaning stamped on the joined list, which the pool keeps.
inline KXGroup* JoinMade(GroupPool& groups, std::initializer_list<KXGroup*> parts,
                         std::int32_t meaning)
{
    KXGroup* joined = groups.Keep(JoinPresent(groups, parts));
    if (joined != nullptr)
        KXSetMean(joined, meaning);
    return joined;
}

// Two one-node point groups, joined in connection order; meaning 4, kept by the pool. Null when
// either point could not be made.
inline KXGroup* JoinedConnections(GroupPool& groups, ItemPool& items, double x1, double y1,
                                  double x2, double y2)
{
    KXGroup* first = groups.Keep(KXNewGroup(NewXY(items, x1, y1)));
    KXGroup* second = groups.Keep(KXNewGroup(NewXY(items, x2, y2)));
    if (first == nullptr || second == nullptr)
        return nullptr;
    return JoinMade(groups, {first, second}, ductform::kMeanConnection);
}

}  // namespace ductform::gen
