// The bodies of the add-in's commands that belong to no family of their own, and the hooks of
// its load and unload.
#pragma once

#include "AddIn/shared/frame_policy.h"

namespace cableinfo {

// KX_SetCableInfo: reads the settings again (so edits of KxConfig.ini take effect) and shows the
// main dialog, made at the first run.
void KX_SetCableInfo();

extern const kxaddin::AddInHooks kCableHooks;

}  // namespace cableinfo
