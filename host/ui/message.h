// Messages and how they travel: Send calls the window's procedure now and returns its answer;
// Post queues the message for the pump (pump.h). Also the word-packing helpers the message
// parameters use.
#pragma once

#include <concepts>
#include <cstdint>

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

namespace host {

// A message as the queue holds it: time is the host clock's tick count when posted, pos the
// cursor position (screen pixels) at that time.
struct Message {
    WindowHandle window{};
    MessageId id = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    std::uint32_t timeMs = 0;
    PointPx pos{};
};

// kNotify's lParam points at one of these (or at a larger record that starts with it).
struct NotifyHeader {
    WindowHandle from{};
    std::uintptr_t id = 0;
    int code = 0;
};

// Two 16-bit halves packed into a parameter; the high half of an LParam is sign-extended so that
// negative coordinates survive.
constexpr WParam MakeWParam(unsigned low, unsigned high)
{
    return static_cast<WParam>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr LParam MakeLParam(int low, int high)
{
    return static_cast<LParam>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(low & 0xFFFF) |
                                  (static_cast<std::uint32_t>(high & 0xFFFF) << 16)));
}
constexpr unsigned LowWord(std::integral auto v)
{
    return static_cast<unsigned>(static_cast<std::uintptr_t>(v) & 0xFFFFu);
}
constexpr unsigned HighWord(std::integral auto v)
{
    return static_cast<unsigned>((static_cast<std::uintptr_t>(v) >> 16) & 0xFFFFu);
}
// The signed halves of a point packed with MakeLParam.
constexpr PointPx PointFromLParam(LParam v)
{
    return {static_cast<std::int16_t>(LowWord(v)), static_cast<std::int16_t>(HighWord(v))};
}

// A pointer carried in a message parameter: the sender packs it with LParamFromPointer or
// WParamFromPointer, the receiver reads it back with PointerFromParam<T>, naming the type it
// expects (const T for read-only records). Null travels as 0.
template <class T>
LParam LParamFromPointer(T* pointer)
{
    return reinterpret_cast<LParam>(pointer);
}
template <class T>
WParam WParamFromPointer(T* pointer)
{
    return reinterpret_cast<WParam>(pointer);
}
template <class T>
T* PointerFromParam(std::integral auto param)
{
    return reinterpret_cast<T*>(param);
}

// Calls the window's procedure and returns its answer; 0 for a null or dead window.
HOST_API LResult Send(WindowHandle window, MessageId id, WParam wParam = 0, LParam lParam = 0);
// Queues the message for the pump. False for a dead window. A null window queues a message for
// the pump's hooks only (it is never dispatched).
HOST_API bool Post(WindowHandle window, MessageId id, WParam wParam = 0, LParam lParam = 0);
// Calls proc (0 when null); how a subclass procedure passes a message on.
HOST_API LResult CallProcedure(WindowProc proc, WindowHandle window, MessageId id, WParam wParam,
                               LParam lParam);

// What a window does with a message nobody handled:
//   set text stores lParam's text (null: empty) and answers 1; get text copies at most wParam - 1
//   characters and a terminator into lParam and answers the count; get text length;
//   close destroys the window; paint validates it; erase background answers 1 when the class has
//   a background; activate(1) takes the focus unless it is already inside the window; cancel
//   mode ends this window's mouse capture; a child passes context menu and mouse wheel on to its
//   parent. Everything else answers 0.
HOST_API LResult DefaultProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

}  // namespace host
