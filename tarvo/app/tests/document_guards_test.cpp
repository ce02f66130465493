// The current-document guard puts the current document and the working database back on every
// way out, an exception included, and leaves a lock taken inside it released.
#include "tarvo/common/document_guards.h"

#include "tarvo_fixture.h"

#include "host/db/database.h"

#include <stdexcept>

namespace tarvo::testing {
namespace {

class DocumentGuardsTest : public TarvoTest {};

TEST_F(DocumentGuardsTest, CurrentDocumentAndWorkingDatabaseComeBackEvenAfterAnException)
{
    auto& manager = host::DocumentManager::Get();
    host::Document& home = **manager.New();
    host::Document& other = **manager.New();
    ASSERT_EQ(manager.SetCurrent(home), host::Status::Ok);
    host::SetWorkingDatabase(&home.GetDatabase());

    // The same steps run twice, once leaving the block normally and once by the exception, with
    // the same state expected after both.
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "exception" : "normal end");
        try {
            // The lock is taken before the guard is made. Destruction runs the other way round, so
            // the guard puts the home document back first and the lock on the other one is
            // released last.
            host::DocumentLock lock(other);
            ASSERT_EQ(lock.status(), host::Status::Ok);
            CurrentDocumentGuard guard;
            ASSERT_TRUE(guard.SwitchTo(other));
            EXPECT_EQ(manager.Current(), &other);
            EXPECT_EQ(host::WorkingDatabase(), &other.GetDatabase());
            if (fail)
                throw std::runtime_error("edit failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(manager.Current(), &home);
        EXPECT_EQ(host::WorkingDatabase(), &home.GetDatabase());
        EXPECT_EQ(other.CurrentLock(), host::LockMode::NotLocked);
    }
    {
        CurrentDocumentGuard guard;
        // Only the working database moves this time and the current document stays, yet the guard
        // still has to put the database back.
        guard.UseDatabaseOf(other);
        EXPECT_EQ(manager.Current(), &home);
        EXPECT_EQ(host::WorkingDatabase(), &other.GetDatabase());
    }
    EXPECT_EQ(host::WorkingDatabase(), &home.GetDatabase());
    // Leaves no working database set that belongs to a document of this test.
    host::SetWorkingDatabase(nullptr);
}

}  // namespace
}  // namespace tarvo::testing
