#include "AddIn/KXUserParts/app/path_names.h"

namespace kxup {

std::wstring StripExtension(std::wstring_view name)
{
    const std::size_t dot = name.rfind(L'.');
    return std::wstring(dot == std::wstring_view::npos ? name : name.substr(0, dot));
}

std::wstring StripFolder(std::wstring_view path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return std::wstring(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
}

}  // namespace kxup
