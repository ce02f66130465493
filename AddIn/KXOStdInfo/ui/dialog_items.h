// The add-in's dialog rows, written as its dialogs are laid out: x, y, width and height in
// dialog units.
#pragma once

#include "host/ui/dialog_template.h"

#include <string>

namespace kxostd {

host::DialogItem Item(int id, const wchar_t* className, const wchar_t* text, int x, int y,
                      int width, int height, unsigned style = 0);
host::DialogItem GroupBox(const wchar_t* text, int x, int y, int width, int height);
host::DialogItem Label(const wchar_t* text, int x, int y, int width, int height);

}  // namespace kxostd
