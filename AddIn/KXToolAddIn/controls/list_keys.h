// The virtual-key codes the add-in's list control and its cell editors answer.
#pragma once

#include "host/ui/message.h"

namespace kxtool::list_key {
constexpr host::WParam kTab = 0x09;
constexpr host::WParam kEnter = 0x0D;
constexpr host::WParam kEscape = 0x1B;
constexpr host::WParam kUp = 0x26;
constexpr host::WParam kDown = 0x28;
}  // namespace kxtool::list_key
