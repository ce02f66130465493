// The part-block functions' process-wide state and shared helpers.
#pragma once

#include "host/db/fwd.h"

#include <string>

namespace kxcomn::detail {

struct PartBlockState {
    host::Database* workDatabase = nullptr;
    bool openErased = false;
    double toleranceAboveOne = 0.1;
    double tolerance = 0.1;
    double globalScale = 1.0;
    host::ObjectIdList* collecting = nullptr;
};

PartBlockState& PartBlocks();

// The part name recorded on a block definition (KX_ELEMENT element 0); false when none.
bool RecordedPartName(const host::DbObject& block, std::wstring& name);
// Writes KX_ELEMENT = [name] on the block definition open for write.
bool WritePartName(host::DbObject& block, const std::wstring& name);
// The active document's graphics queued, flushed and the display updated.
void RefreshGraphics();

}  // namespace kxcomn::detail
