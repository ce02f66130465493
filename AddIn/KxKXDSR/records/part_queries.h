// The main plug-in's answers about parts that the load data needs: a part's link kind, one of its
// attribute values and the parts linked to it. The add-in asks Tarvo.arx through its exports; the
// tests answer from their own drawings.
#pragma once

#include "host/db/ids.h"

#include <functional>
#include <optional>
#include <string>

namespace kxdsr {

struct PartQueries {
    // KXAddinGetRootKind; nullopt when the export is missing.
    std::function<std::optional<int>(host::ObjectId)> rootKind;
    // KXAddinGetAttData; false when the export is missing.
    std::function<bool(host::ObjectId, const wchar_t*, std::wstring&)> attData;
    // KXAddinGetLinkRoot with mode 0; false when the query cannot be made.
    std::function<bool(host::ObjectId, host::ObjectIdList&)> linked;
};

PartQueries MainPlugInQueries();

// -1 when the object cannot be opened or has no KX_ATTR record, or the kind cannot be asked;
// else the main plug-in's root kind (0 equipment, other values route pieces).
int LinkKind(const PartQueries& queries, host::ObjectId object);

}  // namespace kxdsr
