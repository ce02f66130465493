// The add-in interface's distance-display font and its menu hand-over, which the main dialog bar
// does not take.
#pragma once

#include <vector>

namespace host {
struct FontSpec;
}
struct KXMenuParam;

extern "C" {
// The plug-in's font record for distance display (the drawing aids' display font); add-ins hand
// it to the drag's distance display. The address stays the plug-in's and the same for the
// process; the record is brought up to date at each call.
[[gnu::visibility("default")]] host::FontSpec* KXAddinGetFont() noexcept;
// Takes an add-in's menu records and group name and does nothing with them: the bar's menu is
// built from its own folders.
[[gnu::visibility("default")]] void KXAddinAddMenu(const std::vector<KXMenuParam>* items,
                                                   const wchar_t* group) noexcept;
}
