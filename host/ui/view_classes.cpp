// The registry of view makers by class name.
#include "host/ui/view_classes.h"

#include "host/ui/framework.h"

#include <map>
#include <string>

namespace host {
namespace {

// Main thread only.
std::map<std::wstring, ViewMaker, std::less<>>& Makers()
{
    static std::map<std::wstring, ViewMaker, std::less<>> makers;
    return makers;
}

}  // namespace

void RegisterViewClass(std::wstring_view name, ViewMaker make)
{
    if (make == nullptr)
        Makers().erase(std::wstring(name));
    else
        Makers()[std::wstring(name)] = make;
}

std::unique_ptr<Window> CreateViewOfClass(std::wstring_view name)
{
    const auto found = Makers().find(name);
    return found != Makers().end() ? found->second() : nullptr;
}

}  // namespace host
