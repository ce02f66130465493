// The alike index: a list's lines by the shape of their first part's entries, and within a shape
// by a hash of the values as they compare.
//
// Why the hash finds every alike line. A line's first part O is alike to a part P when both have
// the same number of entries (O at least one) and, for each entry of O that is not a quantity
// attribute, every entry of P with its id compares equal to it by O's type. So the line's shape
// is the entry count and the sorted (id, type) pairs of O's compared entries; only shapes of P's
// entry count are looked at. For each element (id, type, value) of the shape, when P holds the id
// its first entry with it compares equal by that type: by type 4 the leading integers are equal,
// by 6 the reals (0 and -0 alike), by any other the texts; so the element's value hash, taken as
// that type compares, is the same on both sides. Elements whose id P lacks put no condition on P
// and are left out on both sides: each shape keeps one projection per set of ids its parts lack.
// Hence alike implies the same key; the key only narrows, the alike rule decides, and the first
// alike line of each bucket (lines kept in list order) with the least position over the shapes
// is the first alike line of the list. Lines without a readable, non-empty first part are never
// alike and are indexed by position only.
#include "tarvo/ui/takeoff/alike_index.h"

#include "tarvo/ui/takeoff/report_tree.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tarvo {
namespace {

using AlikeShape = std::vector<std::pair<std::wstring, int>>;  // (id, type) of the compared entries

// A value as its type compares it.
std::size_t AlikeValueHash(const std::wstring& value, int type)
{
    if (type == 4)
        return std::hash<int>{}(host::WtoI(value));
    if (type == 6) {
        const double real = host::WtoF(value);
        return std::hash<double>{}(real == 0 ? 0.0 : real);
    }
    return std::hash<std::wstring>{}(value);
}

std::size_t AlikeCombine(std::size_t seed, std::size_t hash)
{
    return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

struct AlikeMember {
    std::size_t position;  // in the order the list was indexed: its list order
    StQuantityItem* line;
    std::vector<std::size_t> valueHashes;  // one per element of the shape
};

// The members keyed by the elements whose id the parts looked up with it hold.
struct AlikeProjection {
    std::vector<bool> dropped;  // per element: the parts lack its id
    std::unordered_map<std::size_t, std::vector<std::size_t>> members;  // key: member indices
};

struct AlikeShapeLines {
    std::size_t entryCount = 0;
    AlikeShape shape;
    std::vector<AlikeMember> members;
    std::vector<AlikeProjection> projections;
};

struct AlikeListIndex {
    std::unordered_set<const StQuantityItem*> seen;
    std::size_t nextPosition = 0;
    std::vector<AlikeShapeLines> shapes;
};

std::size_t AlikeKeyOf(const std::vector<std::size_t>& hashes, const std::vector<bool>& dropped)
{
    std::size_t key = 0;
    for (std::size_t i = 0; i < hashes.size(); ++i)
        if (!dropped[i])
            key = AlikeCombine(key, hashes[i]);
    return key;
}

// Every list's index while the run keeps its reads; main thread only.
std::unordered_map<const QuantityItems*, AlikeListIndex>& AlikeIndexes()
{
    static std::unordered_map<const QuantityItems*, AlikeListIndex> indexes;
    return indexes;
}

void AddAlikeLine(AlikeListIndex& index, StQuantityItem* line, const TakeOffAlikeRule& rule)
{
    index.seen.insert(line);
    const std::size_t position = index.nextPosition++;
    if (line->owner.IsNull())
        return;
    const TakeOffEntries* entries = rule.ownerEntries(line->owner);
    if (entries == nullptr || entries->empty())
        return;
    std::vector<const TakeOffAttrEntry*> compared;
    for (const TakeOffAttrEntry& entry : *entries)
        if (!Report_IsQuantityAttribute(entry.id))
            compared.push_back(&entry);
    std::stable_sort(compared.begin(), compared.end(), [](const auto* a, const auto* b) {
        return std::tie(a->id, a->type) < std::tie(b->id, b->type);
    });
    AlikeShape shape;
    AlikeMember member{position, line, {}};
    for (const TakeOffAttrEntry* entry : compared) {
        shape.emplace_back(entry->id, entry->type);
        member.valueHashes.push_back(AlikeValueHash(entry->value, entry->type));
    }
    auto found =
        std::find_if(index.shapes.begin(), index.shapes.end(), [&](const AlikeShapeLines& s) {
            return s.entryCount == entries->size() && s.shape == shape;
        });
    if (found == index.shapes.end()) {
        found = index.shapes.insert(index.shapes.end(), AlikeShapeLines{});
        found->entryCount = entries->size();
        found->shape = std::move(shape);
    }
    for (AlikeProjection& projection : found->projections)
        projection.members[AlikeKeyOf(member.valueHashes, projection.dropped)].push_back(
            found->members.size());
    found->members.push_back(std::move(member));
}

// Indexes the lines added since the last call. A line put in before lines already indexed (or a
// list grown shorter) indexes the list again, so positions keep the list order.
AlikeListIndex& SyncedAlikeIndex(QuantityItems& items, const TakeOffAlikeRule& rule)
{
    AlikeListIndex& index = AlikeIndexes()[&items];
    std::size_t first = items.size();
    if (index.seen.size() <= items.size())
        while (first > 0 && !index.seen.contains(items[first - 1].get()))
            --first;
    for (std::size_t i = first; i < items.size(); ++i)
        AddAlikeLine(index, items[i].get(), rule);
    if (index.seen.size() != items.size()) {
        index = {};
        for (const auto& line : items)
            AddAlikeLine(index, line.get(), rule);
    }
    return index;
}

AlikeProjection& AlikeProjectionFor(AlikeShapeLines& lines, std::vector<bool> dropped)
{
    for (AlikeProjection& projection : lines.projections)
        if (projection.dropped == dropped)
            return projection;
    AlikeProjection& projection = lines.projections.emplace_back();
    projection.dropped = std::move(dropped);
    for (std::size_t i = 0; i < lines.members.size(); ++i)
        projection.members[AlikeKeyOf(lines.members[i].valueHashes, projection.dropped)].push_back(
            i);
    return projection;
}

}  // namespace

StQuantityItem* TakeOffFirstAlikeLine(QuantityItems& items, const TakeOffEntries& part,
                                      const TakeOffAlikeRule& rule)
{
    if (part.empty())
        return nullptr;  // a first part is never empty, and the counts must be equal
    AlikeListIndex& index = SyncedAlikeIndex(items, rule);
    std::unordered_map<std::wstring, const std::wstring*> firstValues;
    for (const TakeOffAttrEntry& entry : part)
        firstValues.try_emplace(entry.id, &entry.value);
    StQuantityItem* best = nullptr;
    std::size_t bestPosition = std::numeric_limits<std::size_t>::max();
    for (AlikeShapeLines& lines : index.shapes) {
        if (lines.entryCount != part.size())
            continue;
        std::vector<bool> dropped(lines.shape.size());
        std::size_t key = 0;
        for (std::size_t i = 0; i < lines.shape.size(); ++i) {
            const auto value = firstValues.find(lines.shape[i].first);
            dropped[i] = value == firstValues.end();
            if (!dropped[i])
                key = AlikeCombine(key, AlikeValueHash(*value->second, lines.shape[i].second));
        }
        const AlikeProjection& projection = AlikeProjectionFor(lines, std::move(dropped));
        const auto bucket = projection.members.find(key);
        if (bucket == projection.members.end())
            continue;
        for (const std::size_t at : bucket->second) {
            const AlikeMember& member = lines.members[at];
            if (member.position >= bestPosition)
                break;
            const TakeOffEntries* owner = rule.ownerEntries(member.line->owner);
            if (owner != nullptr && rule.alike(*owner, part)) {
                best = member.line;
                bestPosition = member.position;
                break;
            }
        }
    }
    return best;
}

void TakeOffForgetAlikeIndex(const QuantityItems& items)
{
    AlikeIndexes().erase(&items);
}

void TakeOffForgetAlikeIndexes()
{
    AlikeIndexes().clear();
}

}  // namespace tarvo
