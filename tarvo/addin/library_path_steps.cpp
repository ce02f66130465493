#include "tarvo/addin/library_path_steps.h"

#include "tarvo/common/routines/path_components.h"

namespace tarvo::addin {

bool IsFolderSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool StepsAreSafeNames(std::wstring_view relative)
{
    if (relative.empty())
        return false;
    std::size_t at = 0;
    while (at <= relative.size()) {
        std::size_t end = at;
        while (end < relative.size() && !IsFolderSeparator(relative[end]))
            ++end;
        const std::wstring_view name = relative.substr(at, end - at);
        if (name.empty() || !tarvo::IsSafePathComponent(name))
            return false;
        at = end + 1;
    }
    return true;
}

}  // namespace tarvo::addin
