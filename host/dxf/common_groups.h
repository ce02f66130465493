// Gathers the common groups of a record into the section that holds them. Some writers put an
// entity's layer, colour or linetype after the entity's own subclass marker, or a table record's
// fields after another marker than its own; readers take them wherever they stand, and so must we.
#pragma once

#include <string_view>

#include "host/db/coded_value.h"

namespace host::dxf {

// Moves the common entity groups (IsCommonEntityCode) that stand outside the "AcDbEntity" section
// into it, the first of each code the section lacks; later repeats stay where they are. Adds the
// marker when the record has others but not that one. Fields without any marker are left alone:
// every section of such a record reads them all. Allocates only to add the marker.
void GatherCommonEntityGroups(CodedList& fields);

// Moves every group of a table record that stands outside its own class's section (before the
// first marker or after "AcDbSymbolTableRecord") into it, adding the marker when it is missing.
// Fields without any marker are left alone.
void GatherTableRecordGroups(CodedList& fields, std::wstring_view recordMarker);

}  // namespace host::dxf
