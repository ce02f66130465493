// The right-click menu of a palette's symbol button: "設定" picks a symbol in the symbol picker
// (its "no symbol" entries なし, 無し and 無 give none), "削除" clears the button.
#pragma once

#include "host/ui/window_handle.h"

#include <string>

namespace wiremark {

struct SymbolMenuChoice {
    enum Kind { kNothing, kClear, kSet };
    Kind kind = kNothing;
    std::wstring file;  // kSet: the picked file name with extension; empty for "no symbol"
};

// Shows the menu at the cursor over owner and, for "設定", the picker in the palette's mode.
SymbolMenuChoice RunSymbolMenu(host::WindowHandle owner, bool stampPalette);

}  // namespace wiremark
