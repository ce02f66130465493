// The height pick-up of the step stool's placement: the user picks a structural element and its
// height becomes the placement height. A picked structural member gives its location's z, a piece
// of a steel block (a block reference carrying KX_STEEL, such as a stool placed before) the
// block's insertion z, and a solid outside any block its top.
#pragma once

#include "AddIn/Steel3D/drag/height_pick.h"

#include "host/db/ids.h"

#include <vector>

namespace step {

inline constexpr wchar_t kStoolHeightPrompt[] = L"\n高さを設定する躯体要素を選択";

// Asks until a pick gives a height (Read), the user cancels (Cancelled), the pick gives no object
// (NoId) or an AEC object without member data was picked (Unopened: the message is on the
// command line). Misses and objects that give no height are asked again.
HeightPick PickStoolHeight(double& height);
// The height of one pick by the rules above; NoId when it gives none and must be asked again.
// containers: the block references holding the entity, innermost first.
HeightPick StoolHeightOfPick(host::ObjectId entity, const std::vector<host::ObjectId>& containers,
                             double& height);

}  // namespace step
