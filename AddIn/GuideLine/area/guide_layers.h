// The layers of the construction-line add-in and the layer switches its tools share. Every
// operation works on the working drawing's layer table and does nothing when the layer is absent.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace guideline {

// The outline of the specified area; the construction-line layer itself is KxComn's
// KXGUIDELINE_LAYER.
inline constexpr wchar_t kAreaLayer[] = L"_KX_作図線領域";
// Text leader lines.
inline constexpr wchar_t kLeaderLayer[] = L"_KX_引出線";

struct LayerState {
    bool frozen = false;
    bool locked = false;
};

// Sets the locked flag of the layer of exactly that name (letter case counts).
void SetLayerLock(std::wstring_view name, bool lock);
// 0 and the flags; -1 (both false) when the layer is absent.
int GetLayerState(std::wstring_view name, LayerState& state);
// Frozen (also in new viewports) and locked as given: 0; -1 when the layer is absent.
int SetLayerFrozenLocked(std::wstring_view name, bool frozen, bool locked);
// The layer's off flag, first inverted when toggle is set; false when the layer is absent.
bool ToggleLayerOff(std::wstring_view name, bool toggle);
// 1 on a locked layer, 0 not, -1 when the entity or its layer cannot be opened.
int IsEntityOnLockedLayer(host::ObjectId entity);

}  // namespace guideline
