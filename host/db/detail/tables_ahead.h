// A database's object table, its change stamps and its handle array made resident by threads of
// their own a little ahead of their use while a large file is read into it. Reserved up front for
// every record the file could hold, they grow into fresh memory whose first write to each page is
// a fault on the reading thread: a tenth of the faults a large read still takes.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "host/export.h"

namespace host::detail {

class DatabaseImpl;
class ResidentAhead;

class HOST_API TablesAhead {
public:
    // For the tables as db has reserved them now, each made resident up to leadBytes (at most
    // kLeadBytes) ahead of its use; a table the system gives no thread faults in as before.
    TablesAhead(const DatabaseImpl& db, std::size_t leadBytes);
    // Stops the threads; the tables keep what was made resident.
    ~TablesAhead();
    TablesAhead(const TablesAhead&) = delete;
    TablesAhead& operator=(const TablesAhead&) = delete;

    // Tells each thread how far its table is in use now. A table moved elsewhere (grown past its
    // room) is followed no more.
    void Tell();

    // Where a table starts, and how many of its bytes are in use and reserved.
    struct Use {
        const std::byte* begin;
        std::size_t usedBytes;
        std::size_t reservedBytes;
    };

    // The most lead kept ahead of each table's use; what is made resident ahead stays so.
    static constexpr std::size_t kLeadBytes = 1u << 20;

private:
    struct Table {
        const std::byte* begin = nullptr;
        std::unique_ptr<ResidentAhead> ahead;
    };
    std::array<Use, 3> UseNow() const;

    const DatabaseImpl& m_db;
    std::array<Table, 3> m_tables;
};

}  // namespace host::detail
