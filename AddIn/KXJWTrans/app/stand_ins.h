// KXJWTrans.arx's command rows: the built ones with their bodies, the ones that stand in, one line
// each, until their bodies are built, naming the work that builds them.
#pragma once

#include "AddIn/shared/frame_policy.h"

#include <span>

namespace kxjwtrans {

inline constexpr char kStandInFile[] = "AddIn/KXJWTrans/app/stand_ins.cpp";

// The rows in registration order.
std::span<const kxaddin::FrameCommand> StandInCommands();

}  // namespace kxjwtrans
