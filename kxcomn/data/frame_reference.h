// The drawing frame of a drawing: the reference of the frame block "KX_WAKU" in its model space,
// whose extended data carries the drawing's floor and project.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

namespace host {
class Database;
}

namespace kxcomn {

inline constexpr wchar_t kFrameBlockName[] = L"KX_WAKU";

// The first block reference of model space whose block is named KX_WAKU (in any case); null when
// there is none.
KXCOMN_API host::ObjectId FindFrameReference(const host::Database& db);

}  // namespace kxcomn
