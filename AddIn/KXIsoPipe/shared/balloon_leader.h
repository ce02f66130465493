// The leader of an isometric balloon: a multileader from the part to the balloon whose content
// is the balloon's block, drawn by layer, its arrow sized by key 矢印 of section バルーン of
// KXISO.ini times the drawing's scale.
#pragma once

#include "host/db/entities/mleader.h"
#include "host/db/ids.h"

#include <memory>

namespace kxisopipe {

// A new multileader, not in any drawing: one leader line from first to second in plan, both
// ends at the first point's height; the text attachments middle of the bottom line, no dogleg.
std::unique_ptr<host::MLeader> MakeBalloonLeader(const host::Point3d& first,
                                                 const host::Point3d& second,
                                                 host::ObjectId balloonBlock);

// The arrow size of the settings, unscaled; 0 when the key is missing or no number.
double BalloonArrowSetting();

}  // namespace kxisopipe
