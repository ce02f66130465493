// A block definition renamed for a scope, as the double-click editing of a 3D view block does
// while the messages are pumped: the definition gets its own name back on every path out of the
// scope, exceptions included. Build it after the document lock it needs, so that the name is
// given back while the lock is still held. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace tarvo {

class ScopedBlockRename {
public:
    ScopedBlockRename() = default;
    ~ScopedBlockRename();
    ScopedBlockRename(const ScopedBlockRename&) = delete;
    ScopedBlockRename& operator=(const ScopedBlockRename&) = delete;

    // Renames the block definition (newName "*U" gives it the next anonymous name) and keeps its
    // old name; false, holding nothing, when the definition cannot be opened or renamed. A name
    // held from before is given back first.
    bool Rename(host::ObjectId block, std::wstring_view newName);
    // Gives the kept name back now; true when it was given back or nothing was held.
    bool Restore();

    bool Holds() const { return !m_block.IsNull(); }
    host::ObjectId Block() const { return m_block; }
    const std::wstring& SavedName() const { return m_savedName; }

private:
    host::ObjectId m_block;
    std::wstring m_savedName;
};

}  // namespace tarvo
