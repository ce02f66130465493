// Module cursor resources and the set-cursor message.
#include "host/ui/module_cursors.h"

#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <map>
#include <utility>

namespace host {

namespace {

// Registered cursors and their shape numbers; main thread only.
struct CursorRegistry {
    // The module is part of the key, so two modules can use the same id for different cursors.
    std::map<std::pair<std::uintptr_t, unsigned>, int> shapes;
    // Shape numbers of module cursors start above every platform cursor id.
    int nextShape = 0x10000;
};

CursorRegistry& Cursors()
{
    // Built on the first call, so it is ready even for a module that registers during static
    // initialisation.
    static CursorRegistry registry;
    return registry;
}

std::uintptr_t KeyOf(ModuleHandle module)
{
    return reinterpret_cast<std::uintptr_t>(module.m_impl);
}

}  // namespace

bool RegisterModuleCursor(ModuleHandle module, unsigned id)
{
    if (!module)
        return false;
    CursorRegistry& registry = Cursors();
    // try_emplace leaves an existing entry alone, and the counter moves only on a real insertion:
    // the first two cursors get 65536 and 65537, and registering the first again uses up no
    // number.
    if (registry.shapes.try_emplace({KeyOf(module), id}, registry.nextShape).second)
        ++registry.nextShape;
    return true;
}

int LoadModuleCursor(ModuleHandle module, unsigned id)
{
    if (!module)
        return 0;
    const auto& shapes = Cursors().shapes;
    const auto found = shapes.find({KeyOf(module), id});
    // 0 can mean "none" because registered numbers start at 0x10000.
    return found == shapes.end() ? 0 : found->second;
}

LResult SendSetCursor(WindowHandle window, MessageId mouseMessage)
{
    if (!window.Exists())
        return 0;
    const LResult answer =
        Send(window, msg::kSetCursor, window.Value(),
             MakeLParam(static_cast<int>(kHitClient), static_cast<int>(mouseMessage)));
    // A nonzero answer means the window dealt with the cursor itself, so the class cursor must not
    // replace it.
    if (answer == 0) {
        const auto windowClass = FindWindowClass(window.ClassName());
        SetCursorShape(windowClass && windowClass->cursor != 0 ? windowClass->cursor
                                                               : kCursorArrow);
    }
    return answer;
}

}  // namespace host
