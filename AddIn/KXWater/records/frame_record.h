// The KX_WATER records: the frame record on the drawing frame block (scale text, apply-scale flag,
// accumulated rotation and offset, "|"-separated in one text) and the scale class its scale
// selects among the six scale layers.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace kxwater {

inline constexpr wchar_t kWaterApp[] = L"KX_WATER";

// The scale classes of the scale layers: each has a plain and a fine-line layer.
enum class ScaleClass { OneToOne, OneTo200, OneTo500 };

// Exactly 200 (as a number, so "200.0" too) and 500 select their class; anything else 1/1.
ScaleClass ScaleClassOf(const std::wstring& scaleText);

// The frame scale text, field 1 of the frame record's first element; false when the entity has
// no KX_WATER text.
bool ReadFrameScale(host::ObjectId frame, std::wstring& scaleText);

}  // namespace kxwater
