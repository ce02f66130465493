// Quantity line items of the take-off and the counting of outlet and exposed boxes: one item per
// box kind, filed under the group "ボックス類". Main thread only.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One line item of the take-off; heap record owned by the list that holds it.
struct StQuantityItem {
    std::intptr_t kind = 0;  // set by the take-off
    std::wstring name;       // the sort key of item lists
    std::int32_t code = 0;   // 9001 outlet box, 9002 exposed box
    std::wstring unit;
    std::array<std::array<std::wstring, 10>, 4> columns;  // block 2, column 0: the box name
    std::int32_t flag = 0;
    std::int32_t count = 1;
    double quantity = 0;
    std::wstring note;  // S315 of the first counted part
    void* owner = nullptr;
    host::ObjectId sourceRoute{};  // the route piece a wiring item was booked from
};

using QuantityItems = std::vector<std::unique_ptr<StQuantityItem>>;

// A group of items under its name.
struct QuantityGroup {
    std::wstring name;
    std::vector<StQuantityItem*> items;  // owned by the floor's box item list
};

// One floor of a report section: its groups and its box items.
struct QuantityFloor {
    std::vector<QuantityGroup> groups;
    QuantityItems boxItems;
};
struct QuantitySection {
    std::vector<QuantityFloor> floors;
};
struct QuantityReport {
    std::vector<QuantitySection> sections;
    bool trace = false;  // the take-off's trace switch: the counting prints what it read
};

// The display name of an attribute value from the take-off's tables; without those tables the
// value itself.
std::wstring GetAttributeValueName(const std::wstring& attributeId, const std::wstring& value);

// Counts one box part into the list sorted by name: a part whose S453 is empty, "-" or "－" is
// not counted; an item of the same name counts one more; otherwise a new item goes before the
// first name that sorts after it. trace prints the values read.
void AddBoxItem(QuantityItems& items, host::ObjectId part, bool trace = false);
// Files the box items under "ボックス類" (appended to that group, or a new group at the end);
// nothing when either list is empty.
void FileBoxItems(std::vector<QuantityGroup>& groups, const QuantityItems& boxItems);
// FileBoxItems for every floor of every section.
void FileBoxItemsOfReport(QuantityReport& report);
