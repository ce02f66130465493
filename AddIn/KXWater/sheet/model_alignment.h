// Kx_Water_Setting: the background of model space moved so that the alignment point lies at the
// origin, turned and scaled by the frame scale, with what was done added up in the frame record;
// then the frame layer frozen and the scale layers made and shown for the frame's scale.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace host {
class Database;
}

namespace kxwater {

inline constexpr wchar_t kFrameLayer[] = L"_KX_WAKU";

// An entity of the background: no KX_LINK data and a layer not beginning "_KX_" in any case.
bool IsBackgroundEntity(host::ObjectId entity);

// The alignment in the current drawing with the module's values.
void Water_AlignModelSpace();

void CommandWaterSetting();

}  // namespace kxwater
