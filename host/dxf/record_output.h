// Writes one database object as a DXF record: type, handle, reactors, extension dictionary,
// owner, the class's fields and the extended data.
#pragma once

#include <string_view>

#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/dxf/group_writer.h"
#include "host/export.h"

namespace host::dxf {

// One coded value as groups: points as x, y and z; ids as their handle ("0" for none).
HOST_API void WriteValue(GroupWriter& out, const CodedValue& value);
HOST_API void WriteValues(GroupWriter& out, const CodedList& values);

// The whole record of obj with the record type given (its class's DXF name unless opaque).
// fields: the object's own fields when given (a writer that adds to them), else its
// AppendDxfFields; groups, already written, go after the first groupsAfter given fields.
HOST_API void WriteObjectRecord(GroupWriter& out, const DbObject& obj, std::wstring_view type,
                                int handleCode = 5, const CodedList* fields = nullptr,
                                std::size_t groupsAfter = 0, std::string_view groups = {});

}  // namespace host::dxf
