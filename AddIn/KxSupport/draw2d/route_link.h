// A support's links to the route it stands on: the route's KX_LINK copied onto the symbol with
// the support's part name in fields 1 and 2, then the support's attributes.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"

#include "host/db/ids.h"

#include <string>

namespace kxsupport {

// The route's first KX_LINK text split at the table separator (the empty field after a final
// separator kept), each field followed by the separator, fields 1 and 2 replaced by partName.
std::wstring SupportLinkText(const std::wstring& routeLink, const std::wstring& separator,
                             const std::wstring& partName);

// Copies the route's link onto the target. False when the route holds no KX_LINK text; false after
// "\nKX_LINK拡張データの設定が失敗しました" when the route cannot be read or the target refuses.
bool CopyRouteLink(host::ObjectId target, host::ObjectId route);

// The link, then the attributes (WriteSupportAttributes); true only when both were written.
bool LinkToRoute(host::ObjectId symbol, host::ObjectId route, const SupportDefinition& definition,
                 const PlacementRecord& placement, int symbolDirection);

}  // namespace kxsupport
