// The drawing's project and floor as its frame block "KX_WAKU" records them, and the floor table
// of the project file ("<store>\<project>.prj", sections KIKI-001 upward).
#pragma once

#include "host/base/text.h"

#include <string>

namespace block3d {

// Reads the working drawing's frame block into the module state: floor := element 0 of its
// KX_FLOOR record (when there is one), project := element 0 of its KX_PROJECT record (empty when
// there is none). -1, both left as they were, when the drawing has no frame block; else 0.
int RefreshProject();

// Empties both lists, then fills them from the project file of the project text (only the text
// before its first "|" names the file) while both FLOOR and ELEV of KIKI-001, KIKI-002, ... are
// set. Nothing is read for an empty project, without a store folder (key 保管場所 of section
// ﾌﾟﾛｼﾞｪｸﾄ管理 of KxConfig.ini in the system folder), or when the file's PROJECT NAME is empty.
void ReadFloorList(const std::wstring& project, host::StringList& names, host::StringList& heights);

}  // namespace block3d
