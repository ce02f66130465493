// The string-table texts the suite's shared window pieces show (the grid's menu among them). The
// string table belongs to the plug-in that shows them: it hands its loader over at load, and until
// it does (or after a reset) every text is the fallback the caller gives. Main thread only.
#pragma once

#include "kxcomn/export.h"

#include <string>

namespace kxcomn {

// A plain function: the registry outlives the plug-in that fills it, so it holds nothing the
// plug-in's unloading would have to destroy.
using UiTextLoader = std::wstring (*)(unsigned id);

// The plug-in's loader; null withdraws it (the plug-in does so when it is unloaded).
KXCOMN_API void SetUiTextLoader(UiTextLoader loader);
// The text with the id from the plug-in's table; fallback when no loader is set or the table has
// no such text.
KXCOMN_API std::wstring UiText(unsigned id, const wchar_t* fallback);

}  // namespace kxcomn
