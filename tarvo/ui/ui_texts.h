// The plug-in's string-table texts as the window pieces of this folder read them. The loader's
// registry is KxComn's, which the shared grid reads too; the shell hands its loader over at load.
#pragma once

#include "kxcomn/ui/ui_texts.h"

namespace tarvo::ui {

using kxcomn::SetUiTextLoader;
using kxcomn::UiText;
using kxcomn::UiTextLoader;

}  // namespace tarvo::ui
