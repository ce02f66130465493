// KXJWTrans.arx's command rows, each with its body (the frame lists any row without one as a
// stand-in).
#pragma once

#include "AddIn/shared/frame_policy.h"

#include <span>

namespace kxjwtrans {

inline constexpr char kStandInFile[] = "AddIn/KXJWTrans/app/stand_ins.cpp";

// The rows in registration order.
std::span<const kxaddin::FrameCommand> StandInCommands();

}  // namespace kxjwtrans
