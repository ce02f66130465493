// The boundary record of a water viewport: the KX_WATER data on the clip boundary of a floating
// viewport on a layout, its first text the frame rotation (degrees) by which the viewport shows
// the model turned, its second the frame scale. Read by the water add-in and by the pipe route
// drawing, which snaps its drag along the viewport's axes.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>

namespace kxcomn {

inline constexpr wchar_t kWaterRecordApp[] = L"KX_WATER";

// The texts of the record on the viewport's clip boundary; empty when the viewport has no clip
// boundary or the boundary carries no record.
KXCOMN_API host::StringList WaterViewportRecord(host::ObjectId viewport);

// The rotation of the current floating viewport of the current layout, read as a number from the
// record's first text when it has more than one; nullopt elsewhere (model tab, paper space, a
// viewport without clip boundary or record).
KXCOMN_API std::optional<double> CurrentWaterViewportRotation();

}  // namespace kxcomn
