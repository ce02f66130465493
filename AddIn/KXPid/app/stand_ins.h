// KXPid.arx's commands that stand in, one line each, until their bodies are built: each names the
// work that builds it.
#pragma once

#include "AddIn/shared/frame_policy.h"

#include <span>

namespace kxpid {

inline constexpr char kStandInFile[] = "AddIn/KXPid/app/stand_ins.cpp";

// The rows in registration order.
std::span<const kxaddin::FrameCommand> StandInCommands();
// The parts other than commands that stand in.
std::span<const kxaddin::FrameStandIn> StandInParts();

}  // namespace kxpid
