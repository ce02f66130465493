// A control of a dialog template placed as the add-in's dialogs give their controls: at x, y,
// w wide and h high, in dialog units.
#pragma once

#include "host/ui/dialog_template.h"

namespace kxxref {

inline host::DialogItem ItemAt(int id, const wchar_t* kind, const wchar_t* text, int x, int y,
                               int w, int h, unsigned style)
{
    return {id, kind, text, {x, y, x + w, y + h}, style};
}

}  // namespace kxxref
