// KXToolAddIn.arx's commands, all in group TOOLADDIN: the table the frame registers at load, and
// the part drawing gallery's three, registered only when DXFDRAW is on.
#pragma once

#include "AddIn/shared/frame_policy.h"

#include <span>

namespace kxtool {

inline constexpr wchar_t kCommandGroup[] = L"TOOLADDIN";

// The rows from TOOL_QUICK_SELECT to KX_TOLL_TIP_OFF, in registration order.
std::span<const kxaddin::FrameCommand> ToolCommands();

// TOOL_DxfDraw, TOOL_DxfPitch and TOOL_DxfContinue; false when the host refuses one (those
// before it stay, and go with the group at unload).
bool RegisterGalleryCommands();

}  // namespace kxtool
