// Forward declarations of the windowing types, for headers that only name them.
#pragma once

#include <cstdint>

namespace host {

class WindowHandle;
class Window;
struct Message;
struct NotifyHeader;
struct WindowClass;
struct WindowSpec;
class InputQueue;
class Transcript;
class Clock;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using MessageId = unsigned;
using WindowProc = LResult (*)(WindowHandle, MessageId, WParam, LParam);

}  // namespace host
