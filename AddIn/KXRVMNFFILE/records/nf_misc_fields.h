// Pieces the penetration, instrument, hanger-piece, support, frame and embedded-hardware records
// share: attribute reads, the element's elevation and floor code, plan directions, the ten
// exclusion-name slots and the look-up of one row of an NF table.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kxrvmnf {

using NameSlots = std::array<std::wstring, 10>;

// The attribute's value (empty when the element has none).
std::wstring AttributeOf(host::ObjectId element, const std::wstring& id);
// The plan unit vector at angleDeg: (cos, sin, 0).
host::Vector3d PlanDirection(double angleDeg);
// SELV when it is not empty, else S401 plus the run's floor-level offset.
double ElementElevation(host::ObjectId element);
// The drawing's floor code, or the code (mode 2) of SFLN when SFLN is neither empty nor "-" and
// its code is not a blank.
std::wstring ElementFloorCode(host::ObjectId element);
// Slot 1 the object name, slots 2-10 the first nine names of the comma list; false, slots
// untouched, when the list has more than nine names or one that is neither empty nor 8
// characters.
bool FillNameSlots(const std::wstring& objectName, const std::wstring& names, NameSlots& slots);

// The first row of the table below the system folder (sub-path from "\Custom\...") with at least
// minFields fields that match accepts. A row with fewer fields is skipped with a log line naming
// the file and the line. nullopt when the table cannot be read (a log line says so) or no row
// matched; tableRead, when given, tells which.
std::optional<host::StringList> FindTableRow(
    std::wstring_view subPath, std::size_t minFields,
    const std::function<bool(const host::StringList&)>& accepts, bool* tableRead = nullptr);

}  // namespace kxrvmnf
