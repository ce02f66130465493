// The object tables of a database reading a large file are made resident ahead of their use, and
// a table that grows past its room is followed no more.
#include "host/db/detail/tables_ahead.h"

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace host {
namespace {

bool PageResident(const void* at)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    void* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(at) & ~(page - 1));
    return ::mincore(start, 1, &resident) == 0 && (resident & 1) != 0;
}

// Until the page holding at is resident, or a generous while has passed (a stalled thread fails
// the test rather than hanging it).
bool BecomesResident(const void* at)
{
    for (int i = 0; i < 100000 && !PageResident(at); ++i)
        ::usleep(100);
    return PageResident(at);
}

TEST(TablesAhead, MakesTheObjectTableResidentAheadOfItsUseAndKeepsEveryObject)
{
    constexpr std::size_t kReserved = 1u << 20;  // 8 MB of object table
    Database db = Database::CreateEmpty();
    db.Reserve(kReserved);
    detail::DatabaseImpl& impl = db.Internals();
    const auto* table = impl.slots.data();
    {
        detail::TablesAhead ahead(impl, detail::TablesAhead::kLeadBytes);
        for (int i = 0; i < 40000; ++i)
            ASSERT_TRUE(db.AddObject(std::make_unique<Line>(Point3d(i, 0, 0), Point3d(0, i, 0))));
        ahead.Tell();
        // Ahead of the last slot in use by less than the lead: resident before it is written.
        EXPECT_TRUE(BecomesResident(table + impl.slots.size() + 4096));
        EXPECT_EQ(impl.slots.data(), table);  // reserved: never moved
    }
    for (std::size_t i = impl.slots.size() - 40000; i < impl.slots.size(); ++i)
        ASSERT_NE(impl.slots[i], nullptr);
}

TEST(TablesAhead, StopsFollowingATableThatGrewElsewhere)
{
    Database db = Database::CreateEmpty();
    db.Reserve(1024);  // less than a page of some tables: those are not followed at all
    detail::DatabaseImpl& impl = db.Internals();
    detail::TablesAhead ahead(impl, detail::TablesAhead::kLeadBytes);
    for (int i = 0; i < 20000; ++i)
        ASSERT_TRUE(db.AddObject(std::make_unique<Line>()));
    ahead.Tell();  // the tables moved: nothing is made resident at the old places
    ahead.Tell();
    EXPECT_EQ(impl.slots.size(), impl.slotChangedAt.size());
}

}  // namespace
}  // namespace host
