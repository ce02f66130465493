// Picks of a point or a single-line text on a wanted layer. The pick is asked again while the
// picked entity is refused: its layer (or the current layer) locked (message 124), not openable
// for write, of the other kind, or on another layer (case ignored). An empty layer name accepts
// any point or text and gives no id.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxup {

// 5100 with the id of an accepted pick; 5000, -5001 or -5002 as the pick ended.
int PickPointOnLayer(const std::wstring& prompt, const std::wstring& layer, host::ObjectId& id);
int PickTextOnLayer(const std::wstring& prompt, const std::wstring& layer, host::ObjectId& id,
                    std::wstring& text);

}  // namespace kxup
