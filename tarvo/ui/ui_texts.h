// The plug-in's string-table texts as the window pieces of this folder read them. The string
// table belongs to the shell, which sits far above; it hands its loader over at load, and until it
// does (or after a reset) every text is the fallback the caller gives. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace tarvo::ui {

using UiTextLoader = std::function<std::wstring(unsigned id)>;

// The shell's loader; an empty function withdraws it.
void SetUiTextLoader(UiTextLoader loader);
// The text with the id from the shell's table; fallback when no loader is set or the table has
// no such text.
std::wstring UiText(unsigned id, const wchar_t* fallback);

}  // namespace tarvo::ui
