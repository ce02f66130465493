// Items put in the order a sort file lists their names. A sort file is product data a user edits:
// a name may be listed twice, or the file grown by copies of itself, and the list must still show
// each item once and cost no more than one pass over the file.
#pragma once

#include "host/base/text.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvo {

enum class NameMatch { Exact, Caseless };

// The indexes into items (keyOf gives each item's name) in the order names lists them, each
// index at most once; names that match no item, and the repeats of one listed before, are passed
// over. Of items with one name the first is taken.
template <class Item, class KeyOf>
std::vector<std::size_t> IndexesInListedOrder(const std::vector<std::wstring>& names,
                                              const std::vector<Item>& items, KeyOf keyOf,
                                              NameMatch match = NameMatch::Exact)
{
    const auto key = [match](const std::wstring& name) {
        return match == NameMatch::Caseless ? host::ToUpperWide(name) : name;
    };
    std::unordered_map<std::wstring, std::size_t> byName;
    for (std::size_t i = 0; i < items.size(); ++i)
        byName.try_emplace(key(keyOf(items[i])), i);
    std::vector<std::size_t> order;
    std::vector<bool> taken(items.size(), false);
    for (const std::wstring& name : names) {
        if (name.empty())
            continue;
        const auto found = byName.find(key(name));
        if (found == byName.end() || taken[found->second])
            continue;
        taken[found->second] = true;
        order.push_back(found->second);
    }
    return order;
}

}  // namespace tarvo
