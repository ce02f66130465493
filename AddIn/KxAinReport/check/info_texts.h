// The information texts of one entity written into the drawing: its lines placed beside a route
// piece, a symbol (with a leader) or an equipment part, the switch line by its position setting,
// and one text per wire of a wiring route, all on the check layers.
#pragma once

#include "AddIn/KxAinReport/check/info_lines.h"

#include "host/db/ids.h"

namespace kxreport {

inline constexpr wchar_t kSwitchLayer[] = L"_kx_sw";

// 0; -1 when the entity got no texts (no shape, kind, material row or circle for its
// placement, or no text maker in the main plug-in).
int WriteInfoTexts(host::ObjectId entity, int mode, const InfoRun& run);

// The ETAT value of the entity: its ETAT attribute as an integer, 3 counting as 0.
int EtatValueOf(host::ObjectId entity);

}  // namespace kxreport
