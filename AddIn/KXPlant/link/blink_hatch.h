// The blinking mark: one hatch over an equipment in model space of the working drawing, along the
// outline its block draws on the hidden-line layers, or over its extents rectangle.
#pragma once

#include "host/db/ids.h"

#include <optional>

namespace kxplant {

inline constexpr wchar_t kBlinkLayer[] = L"_KX_STBBLINK";

// The hatch's id; nullopt, with nothing left in the drawing, when the target cannot be read or
// the hatch cannot be added. The pattern scale comes from the pitch and the drawing scale.
std::optional<host::ObjectId> MakeBlinkHatch(host::ObjectId target, int colorIndex, double pitch);

}  // namespace kxplant
