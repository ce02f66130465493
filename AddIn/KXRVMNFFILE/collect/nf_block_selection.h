// The one block selection every NF collector starts from: all block references of the drawing
// that carry extended data of one application, in handle order.
#pragma once

#include "host/db/ids.h"

#include <vector>

namespace kxrvmnf {

enum class NfBlockApp { Link = 0, Steel = 1, Attributes = 2 };

// The application name of the filter: "KX_LINK", "KX_STEEL", "KX_ATTR".
const wchar_t* NfBlockAppName(NfBlockApp app);

}  // namespace kxrvmnf

// Selects every "INSERT" of the drawing with extended data of the application (host selection
// mode "A") and keeps the block references, ordered by handle. Returns false when at least one
// block reference was found; true when the selection fails, is empty or holds none. The host's
// selection set is freed before returning.
bool NfSelectBlocks(kxrvmnf::NfBlockApp app, std::vector<host::ObjectId>& ids);
