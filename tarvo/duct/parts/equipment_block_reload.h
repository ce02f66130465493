// The reload of an equipment part's block from its standard-parts drawing, as the line switches
// redraw a part of kind 0. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Refills an equipment part's block from the standard-parts drawing named by its attribute
// nameAttribute ("SDNM" or "SSNM") and its KX_LINK fields 3 (view) and 4 (part folder). Nothing
// changes when the setting, the fields, the name or the drawing file is missing, or when the path
// would leave the standard-parts folder.
void KDuctParts_ReloadPartBlock(host::ObjectId part, const std::wstring& nameAttribute);

// The standard-parts drawing path of an equipment part: folder, "\", field 4, the name, "-",
// field 3, ".dxf" (no separator between field 4 and the name). Empty when a piece would leave the
// folder ("..", an absolute path or a drive) or folder is empty.
std::wstring KDuctParts_EquipmentDrawingPath(const std::wstring& folder,
                                             const std::wstring& partFolder,
                                             const std::wstring& name, const std::wstring& view);
