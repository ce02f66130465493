// The R12 (AC1009) form of records: what the format of that release knows. It has no subclass
// markers, owners, reactors or dictionaries, no object section, and carries a light-weight
// polyline as a POLYLINE with VERTEX records.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/dxf/group_writer.h"

namespace host {
class Polyline;
}

namespace host::dxf {

// Whether R12 has a record of this type (light-weight polylines are written as POLYLINE).
bool R12HasRecord(std::wstring_view type);

// Whether a group of this code is kept in an R12 record; extended data always is.
bool KeptInR12(int code);

// The values R12 keeps, in their order; a group of the format's later releases ("{" to "}" under
// code 102) is dropped whole.
void WriteR12Values(GroupWriter& out, const CodedList& values);

// The record of obj without what R12 does not know: type, handle, its fields, its extended data.
void WriteR12Record(GroupWriter& out, const DbObject& obj, std::wstring_view type,
                    int handleCode = 5);

// A light-weight polyline as POLYLINE, its VERTEX records and a SEQEND; newHandle gives the
// handles of the records the drawing keeps none for.
void WriteR12LightPolyline(GroupWriter& out, const Polyline& polyline,
                           const std::function<std::uint64_t()>& newHandle);

}  // namespace host::dxf
