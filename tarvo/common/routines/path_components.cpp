// The one check of names that become part of a path.
#include "tarvo/common/routines/path_components.h"

namespace tarvo {

bool IsSafePathComponent(std::wstring_view component)
{
    return component.find_first_of(L"\\/:") == std::wstring_view::npos &&
           component.find(L"..") == std::wstring_view::npos;
}

}  // namespace tarvo
