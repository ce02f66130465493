// The custom-object module's rooms as the illumination add-in reaches them: the add-in frame's
// routines, and the proxy table named by the bar's main settings file.
#pragma once

#include "AddIn/shared/custom_object_api.h"

#include <optional>
#include <vector>

namespace gentani {

using kxaddin::BindRowKind;
using kxaddin::BoundRoomKind;
using kxaddin::CustomObjectModule;
using kxaddin::kCustomObjectModule;
using kxaddin::kRoomObjectKind;
using kxaddin::ModuleAppendAttributes;
using kxaddin::ModuleCeilingLevel;
using kxaddin::ModuleHasRoomName;
using kxaddin::ModuleIsInsideCurve;
using kxaddin::ModuleReviewNestedPick;
using kxaddin::ModuleRoomName;
using kxaddin::ModuleRoomOutline;
using kxaddin::ProxyKindRow;
using kxaddin::ResetCustomObjectModule;
using kxaddin::RowSaysRoom;
using kxaddin::SelectRowModule;

// The proxy table's path from the keys "ｼｽﾃﾑ" and "ﾌﾟﾛｷｼ" of section "環境設定" of the main
// settings file; empty when either key is missing or empty.
std::wstring ProxyTablePath();
// The GKD rows of that table; nullopt when it cannot be read.
std::optional<std::vector<ProxyKindRow>> ReadProxyKindRows();

}  // namespace gentani
