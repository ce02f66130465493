// The part-block functions' process-wide state and shared helpers.
#pragma once

#include "host/db/fwd.h"

#include <string>
#include <utility>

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

// While it lives, the part-block functions append the id of each entity they add to ids (the
// switch KxComn_addObjIDs sets); the collector before it comes back on every way out.
class ScopedObjIdCollector {
public:
    explicit ScopedObjIdCollector(host::ObjectIdList* ids)
        : m_previous(std::exchange(PartBlocks().collecting, ids))
    {
    }
    ~ScopedObjIdCollector() { PartBlocks().collecting = m_previous; }
    ScopedObjIdCollector(const ScopedObjIdCollector&) = delete;
    ScopedObjIdCollector& operator=(const ScopedObjIdCollector&) = delete;

private:
    host::ObjectIdList* m_previous;
};

// The part name recorded on a block definition (KX_ELEMENT element 0); false when none.
bool RecordedPartName(const host::DbObject& block, std::wstring& name);
// Writes KX_ELEMENT = [name] on the block definition open for write.
bool WritePartName(host::DbObject& block, const std::wstring& name);
// The active document's graphics queued, flushed and the display updated.
void RefreshGraphics();

}  // namespace kxcomn::detail
