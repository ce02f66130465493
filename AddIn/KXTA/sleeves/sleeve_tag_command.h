// KX_TA_TAGCOM and kx_ta_tag: the user tags existing sleeves one after another, dragging each
// tag into place; the tag carries a copy of its sleeve's KX_ATTR.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

// The command body: picks sleeves until the user cancels; tags already placed stay. 0.
int TagSleeves(const KXTagParam& tags);

// kPickNormal with a sleeve; kPickCancel for Esc or a missed pick. A pick of something that is
// no sleeve says so and asks again.
int PickSleeve(host::ObjectId& id);

// The tag's text: the sleeve tag's text with the level written without decimals.
std::wstring SleeveCommandTagText(const SleeveRecord& sleeve, const KXTagParam& tags);

// Builds the tag, lets the user drag it into place and gives it the sleeve's KX_ATTR; false
// when the block table cannot be opened for writing.
bool MakeTagForSleeve(const SleeveRecord& sleeve, const KXTagParam& tags, host::ObjectId sleeveId);

}  // namespace kxta
