// A user's typed value as the text a control takes in: a number is written out in decimal.
#pragma once

#include "host/ui/controls.h"

#include <string>
#include <variant>

namespace host::detail {

inline std::wstring UserValueText(const UserValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        return std::to_wstring(*number);
    return std::get<std::wstring>(value);
}

}  // namespace host::detail
