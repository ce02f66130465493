// The quantity line item of the take-off, shared by the report tree, the box counting and the
// wire notation bookings. Heap records owned by the item list that holds them. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct StQuantityItem;
using QuantityItems = std::vector<std::unique_ptr<StQuantityItem>>;

// The four column blocks of a line.
namespace takeoff_column {
inline constexpr std::size_t kId = 0;     // attribute id of the column
inline constexpr std::size_t kValue = 1;  // value printed in the column
inline constexpr std::size_t kType = 2;   // attribute type (lines filled for parts only)
inline constexpr std::size_t kUnit = 3;   // unit text appended to the value
inline constexpr std::size_t kCount = 10;
}  // namespace takeoff_column

// How further alike parts add to a line.
namespace takeoff_kind {
inline constexpr std::intptr_t kPlainLength = 0;
inline constexpr std::intptr_t kSlopedOrArea = 1;
inline constexpr std::intptr_t kPipe = 2;
// Wire, earth and conduit lines: the wire notation bookings add their own lengths, so an alike
// piece adds nothing through the line itself.
inline constexpr std::intptr_t kBookedByWireSpec = -1;
}  // namespace takeoff_kind

struct StQuantityItem {
    std::intptr_t kind = takeoff_kind::kPlainLength;
    std::wstring name;      // estimate name; the lines of a group sort by it
    int sortOrder = 0;      // 9999 for an estimate name missing from its definition file
    std::wstring unit;
    std::array<std::array<std::wstring, takeoff_column::kCount>, 4> columns;
    int quantityMode = 0;   // 1 the line carries a quantity, 0 a count
    int count = 1;
    double quantity = 0;    // millimetres, or a duct area in millimetres squared / 1000
    std::wstring remark;    // S315 of the first part counted on the line
    host::ObjectId owner{}; // the first part counted on the line; null for lines of no part

    // Merges the line into an alike line of items (Report_MergeIntoExisting with the line's
    // owner and mode) and returns 1; otherwise appends a copy of the line (without the type
    // block) and returns 0.
    int AddOrMerge(QuantityItems& items, int mode) const;
};
