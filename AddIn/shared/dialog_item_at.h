// A control of a dialog template placed as the add-ins' dialogs give their controls: at x, y,
// w wide and h high, in dialog units.
#pragma once

#include "host/ui/dialog_template.h"

#include <string>
#include <string_view>

namespace kxaddin {

inline host::DialogItem DialogItemAt(int id, std::wstring_view kind, const wchar_t* text, int x,
                                     int y, int w, int h, unsigned style)
{
    return {id, std::wstring(kind), text, {x, y, x + w, y + h}, style};
}

}  // namespace kxaddin
