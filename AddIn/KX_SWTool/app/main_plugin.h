// The route-attribute tool's four calls of Tarvo.arx, each bound by name at the call (the module
// is never loaded from here). A missing module or export skips the call; the answers say so.
#pragma once

#include "host/db/ids.h"

#include <string>

// The main settings file's value, cleared first; 1 when the export was called, else 0.
int SWTool_GetConfigData(const wchar_t* section, const wchar_t* key, std::wstring& value);
// The entity's attribute value, cleared first; 0 when the entity does not open or the export is
// missing, else 1 (the value empty when the entity lacks the attribute).
int SWTool_GetAttData(host::ObjectId entity, const wchar_t* attributeId, std::wstring& value);
// The pieces joined to the entity, in the main plug-in's order; 0 or 1 as above.
int SWTool_GetLinkRoot(host::ObjectId entity, host::ObjectIdList& joined);
// The kind number of the entity's link record (-1 without one); 0 when the entity does not open,
// -1 when the export is missing.
int SWTool_GetRootKind(host::ObjectId entity);
