// Extended data written as a chain of texts, one attribute read from a KX_ATTR record already
// read, and the 3D model reference of a piece.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace host {
class DbObject;
}

namespace kxifc {

// Registers the application and sets the object's extended data of it to 1001 app, then one
// 1000 per text in order. The object must be open for write. Returns 0.
int SetXDataStrings(host::DbObject& object, const std::wstring& app, const host::StringList& texts);

// The value of the attribute ID in a KX_ATTR record ("ID|value" items); empty when the item is
// missing or has no value field.
std::wstring AttrValueFromArray(const host::StringList& record, const std::wstring& attributeId);

// The only direct reference of the block "_KX_3D" + the piece's handle; 0 with out set, -1 for a
// missing block or not exactly one reference.
int FindModelReference(host::ObjectId piece, host::ObjectId& out);

}  // namespace kxifc
