// The two blocks of a beam-through range in the current drawing: the range block (four lines and
// an ANSI31 hatch on layer "_KX_梁有効範囲") and the level-text block (TOP / CNT / BTM on layer
// "_KX_BEAM_THROUGH", linked to the range by its KX_ATTR), both anonymous blocks inserted where
// the beam is; and the look-up of earlier ones inside a beam.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>

namespace kxta {

inline constexpr wchar_t kBeamThroughLayer[] = L"_KX_BEAM_THROUGH";
inline constexpr wchar_t kRangeHatchPattern[] = L"ANSI31";
inline constexpr double kRangeHatchScaleFactor = 0.25;

// Empties ids, then adds every model-space block reference that is not erased, lies on layer
// "_KX_梁有効範囲" or "_KX_BEAM_THROUGH" (exact names) and whose insertion point is inside the
// quadrilateral p1-p2-p3-p4 or on its edge.
void KxTa_FindBeamThroughBlocks(const host::Point3d& p1, const host::Point3d& p2,
                                const host::Point3d& p3, const host::Point3d& p4,
                                host::ObjectIdList& ids);
// Draws the range block of the beam; block is its reference (null when it could not be made).
void KxTa_DrawBeamRange(const BeamInfo& beam, host::ObjectId& block);
// Draws the level-text block of the beam linked to the range block; true when all three texts
// were made.
bool KxTa_DrawBeamLevelTexts(const BeamInfo& beam, double textHeight, host::ObjectId rangeBlock);
// Moves the entities into a new anonymous block and inserts it at the point on the layer; ids
// is emptied in every case. Message 112 when model space cannot be opened.
bool KxTa_MakeAnonymousBlock(host::ObjectIdList& ids, host::ObjectId& block,
                             const host::Point3d& insertion, std::wstring_view layer);

// The allowance of the beam's material from section "チェック" of the settings file; 200 when
// the key is missing or empty.
double BeamThroughAllowance(const BeamInfo& beam);

}  // namespace kxta
