// The twin of a side note: the copy on KXPRIMARY_LAYER that an addition writes beside every note
// of an equipment whose definition holds that layer. Individual change and deletion treat the
// pair together.
#pragma once
#include "host/db/ids.h"

namespace kxnotemodify {

// True when the block definition holds at least one entity on KXPRIMARY_LAYER (letter case
// ignored); false for a definition that cannot be opened.
bool HasRecoverLayer(host::ObjectId blockRecord);

// The text on KXPRIMARY_LAYER in the definition, other than the note, whose position and
// alignment point equal the note's exactly; for a note on that layer itself (a pick that took
// the twin), the text on another layer there. Null when none or when the note is no text.
host::ObjectId FindRecoverTwin(host::ObjectId blockRecord, host::ObjectId note);

}  // namespace kxnotemodify
