// The layer-set model: layer sets name a situation, groups bundle layers with a colour and a
// plot style and belong to sets by name, layer entries put one layer into one group by name.
// The three sequences are kept in file order; records refer to each other by name only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct XrefLayerSet {
    std::wstring name;
    bool selected = false;  // set just before the sets are applied; not stored in the file
    bool operator==(const XrefLayerSet& other) const { return name == other.name; }
};

struct XrefLayerGroup {
    std::wstring setList{};  // the sets' names joined with "/"
    std::wstring name{};
    std::wstring colorName{};  // "red" ... "white" for indexes 1 to 7, else the decimal index
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::wstring plotStyleName{};  // empty: none set
    bool operator==(const XrefLayerGroup&) const = default;
};

struct XrefLayerEntry {
    std::wstring groupName;
    std::wstring layerName;
    std::int32_t displayFlag = 0;  // 1: the layer is switched on by its group
    std::int32_t deleted = 0;      // the group edit dialog's working mark; not stored
    bool operator==(const XrefLayerEntry&) const = default;
};

namespace kxxref {

struct LayerSetModel {
    std::vector<XrefLayerSet> sets;
    std::vector<XrefLayerGroup> groups;
    std::vector<XrefLayerEntry> entries;

    void Clear()
    {
        sets.clear();
        groups.clear();
        entries.clear();
    }
    bool Empty() const { return sets.empty() && groups.empty() && entries.empty(); }
    bool operator==(const LayerSetModel&) const = default;
};

}  // namespace kxxref
