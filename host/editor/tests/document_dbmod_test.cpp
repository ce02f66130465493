// PushDbmod and PopDbmod: work between them leaves DBMOD as it was, nested pairs included.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/tests/document_fixture.h"

namespace host {
namespace {

// Changes a drawing by adding lines and watches DBMOD before, between and after PushDbmod and
// PopDbmod. Each push saves the current state and each pop brings back the state of the latest
// open push, so pairs can be nested. While a pair is open, changes still show in DBMOD; only the
// pop takes them back. ClearModified gives a test its known starting value of 0.
class DbmodTest : public testing::DocumentFixture {
protected:
    void AddLine()
    {
        // Held until the method returns, so the document stays locked while the space is open for
        // writing.
        DocumentLock lock(Doc());
        ASSERT_EQ(lock.status(), Status::Ok);
        Database& db = Doc().GetDatabase();
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space);
        ASSERT_TRUE(space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    }
    static int Dbmod() { return GetVarInt(L"DBMOD"); }
};

TEST_F(DbmodTest, WorkBetweenThePairLeavesDbmodAsItWas)
{
    struct Case {
        const char* name;
        bool changedBefore;
        bool changedBetween;
    };
    const Case cases[] = {
        {"unchanged drawing, changed between: still unchanged", false, true},
        {"changed drawing, changed between: still changed", true, true},
        {"unchanged drawing, nothing between", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one drawing, and a line added for an earlier row would otherwise make
        // DBMOD start at 1.
        Doc().GetDatabase().ClearModified();
        if (c.changedBefore)
            AddLine();
        const int before = Dbmod();
        EXPECT_EQ(before, c.changedBefore ? 1 : 0);

        Doc().PushDbmod();
        if (c.changedBetween)
            AddLine();
        // The "||" binds before the "?", so 1 is expected if either change was made.
        EXPECT_EQ(Dbmod(), c.changedBefore || c.changedBetween ? 1 : 0);  // counted meanwhile
        EXPECT_EQ(Doc().PopDbmod(), Status::Ok);

        // In the first row DBMOD goes 0, 1 and back to 0; in the second it is 1 throughout.
        EXPECT_EQ(Dbmod(), before);
    }
}

TEST_F(DbmodTest, PairsNestAndAnUnmatchedPopDoesNothing)
{
    Doc().GetDatabase().ClearModified();
    // With no push open there is nothing to restore, so the pop is refused.
    EXPECT_EQ(Doc().PopDbmod(), Status::NotApplicable);

    Doc().PushDbmod();
    AddLine();
    // Saves 1, because the line above was added after the outer push saved 0. The pops therefore
    // give 1 first and then 0.
    Doc().PushDbmod();
    AddLine();
    EXPECT_EQ(Doc().PopDbmod(), Status::Ok);
    EXPECT_EQ(Dbmod(), 1);  // the inner pair restores the changed state of the outer work
    EXPECT_EQ(Doc().PopDbmod(), Status::Ok);
    EXPECT_EQ(Dbmod(), 0);
    // Both saved states are used up, so a third pop is refused like the one at the start.
    EXPECT_EQ(Doc().PopDbmod(), Status::NotApplicable);

    AddLine();  // after the pairs, changes count again
    EXPECT_EQ(Dbmod(), 1);
}

}  // namespace
}  // namespace host
