// SW_SETATTRENT: gives the attribute chosen in the 属性設定 dialog its value on the entities the
// user picks, a stretch of route between two picked pieces or single program blocks. Only items
// the KX_ATTR record already carries are changed; none is added.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxswtool {

void SetAttrEnt_Command();

// Replaces the value of every KX_ATTR item of the entity whose ID is code (trimmed first) and
// writes the record back when one changed; true when it did. An entity that does not open, or
// carries no such item, is left as it was.
bool SetAttributeValue(host::ObjectId entity, std::wstring_view code, const std::wstring& value);

// The name of the route group holding the entity (the last one among its groups); empty when none.
std::wstring RouteGroupName(host::ObjectId entity);

}  // namespace kxswtool
