// The wiring height of a wiring type from the drawing's project file and floor: section
// WIRE-<type + 1, three digits>, key BASE: 自階 the section's HEIGHT, 天井 its HEIGHT-2 plus the
// floor's ceiling height, 上階 its HEIGHT-3 plus the floor's storey level (an empty HEIGHT-2 or
// HEIGHT-3 reads HEIGHT). The project and floor come from the main plug-in (KXAddinGetProject,
// KXAddinGetFloor, KXAddinGetProjectHeight, bound by name); the project store from KxConfig.ini
// [ﾌﾟﾛｼﾞｪｸﾄ管理] 保管場所. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace wiremark {

inline constexpr int kLastHeightWiringType = 7;

// The floor's heights from the project file: ELEV (storey level) and HEIGHT (ceiling).
struct FloorHeights {
    int storeyLevel = 0;
    int ceilingHeight = 0;
};

// The height for the type from the project file, the floor's heights given; none when the type
// is outside 0 to 7, the file or its section has no BASE, or the height key is missing.
std::optional<int> WiringHeightFrom(const std::wstring& projectFile, int wiringType,
                                    const FloorHeights& floor);

// The same for the working drawing: none also when the project file or the floor is missing.
std::optional<int> GetWiringHeight(int wiringType);

// For a straight piece: the sum of |height - S401| over the parts of its route group joined to
// it; none when none is joined.
std::optional<int> SumHeightDifference(host::ObjectId piece, int height);

}  // namespace wiremark
