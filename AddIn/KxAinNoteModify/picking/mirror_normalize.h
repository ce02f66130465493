// Rebuilding the definition of a mirrored equipment reference so that its notes can be edited in
// readable form: the definition then holds the mirrored and turned geometry with texts reading
// left to right, and the reference shows it with positive scale factors and no rotation, at the
// same place and with the same look. Every reference of that definition shows the rebuilt one.
#pragma once
#include "host/db/ids.h"

namespace kxnotemodify {

enum class MirrorNormalizing { Rebuilt = 0, Unmirrored = 1, NotOpened = -1 };

// A reference whose X scale factor is 0 or more, or no reference at all, is left as it is. A
// factor like -2 is applied once: the definition takes the mirroring and the signs, the
// reference keeps the magnitudes.
MirrorNormalizing NormalizeMirroredEquipment(host::ObjectId equipment);

}  // namespace kxnotemodify
