// The items a new 3D equipment block's KX_ATTR record gets: each replaces only the value of an
// item the master record already has (keeping its other fields) or is appended whole; and the
// route-connection condition and nozzle text of each connection point.
#pragma once

#include "AddIn/3DBlockMake/points/point_record.h"

#include "host/base/text.h"

#include <string>

namespace block3d {

// Sets the value of the item with that ID (the elements from 1 on; element 0 is the record's
// head); without one, appends itemIfMissing ("" appends nothing).
void SetItem(host::StringList& record, const std::wstring& id, const std::wstring& value,
             const std::wstring& itemIfMissing);

// A number as the block's items keep it: blanks trimmed, trailing zeros after a point dropped
// down to one digit ("12.500" -> "12.5", "12.000" -> "12.0").
std::wstring TrimmedNumber(const std::wstring& text);

struct ConnectionCondition {
    std::wstring item;    // "SPP<n>|<value>|1|1|99|1|1|経路接続条件<n>"
    std::wstring value;   // "P,<div>,<use>,<mat>,<D>,<z>,E", "D,...", or "Z"
    std::wstring nozzle;  // the pipe point's nozzle text; empty for other kinds
};

// The condition of connection point number n (from 1) with its record at height z in the block.
ConnectionCondition ConditionOf(int number, const PointValues& point, double z);

}  // namespace block3d
