// The link records a database command writes on equipment blocks, kept as they were before the
// command so that a run rolled back in the database also leaves the blocks as they were.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxplant {

class BlockRecordsBackup {
public:
    // Keeps the block's records of the applications unless this block is kept already; call it
    // before the first write of a run on the block.
    void Keep(host::ObjectId block, const std::vector<std::wstring>& apps);
    // Writes every kept record back (a record the block did not have is removed again). False
    // when a block refused a write; the others are restored all the same.
    bool Restore() const;

private:
    struct Kept {
        host::ObjectId block;
        std::wstring app;
        host::StringList texts;
    };
    std::vector<Kept> m_kept;
};

}  // namespace kxplant
