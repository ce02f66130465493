// The window class table: registration, look-up and removal.
#include "host/ui/windows.h"

#include "host/ui/detail/window_registry.h"

namespace host {

bool RegisterWindowClass(const WindowClass& windowClass)
{
    if (windowClass.name.empty() || windowClass.proc == nullptr)
        return false;
    auto& classes = detail::WindowRegistry::Get().Classes();
    return classes.emplace(windowClass.name, detail::RegisteredClass{windowClass, false}).second;
}

bool UnregisterWindowClass(std::wstring_view name)
{
    auto& registry = detail::WindowRegistry::Get();
    auto& classes = registry.Classes();
    auto it = classes.find(std::wstring(name));
    if (it == classes.end() || it->second.builtIn || registry.CountOfClass(name) > 0)
        return false;
    classes.erase(it);
    return true;
}

std::optional<WindowClass> FindWindowClass(std::wstring_view name)
{
    auto& classes = detail::WindowRegistry::Get().Classes();
    auto it = classes.find(std::wstring(name));
    if (it == classes.end())
        return std::nullopt;
    return it->second.windowClass;
}

}  // namespace host
