// KXRVMAttrEdit.arx's commands that stand in, one line each, until their bodies are built: each
// names the work that builds it.
#pragma once

#include "AddIn/shared/frame_policy.h"

#include <span>

namespace kxattredit {

inline constexpr char kStandInFile[] = "AddIn/KXRVMAttrEdit/app/stand_ins.cpp";

// The rows in registration order.
std::span<const kxaddin::FrameCommand> StandInCommands();

}  // namespace kxattredit
