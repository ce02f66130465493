// Redrawing one entity: counted on the document that shows it; bad modes and ids refused.
#include "host/editor/redraw.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/tests/document_fixture.h"

namespace host::testing {
namespace {

// Each test appends a line to the document's model space, calls Redraw on an id, and checks both
// the status and the document's redraw counter. The counter may start at any value, so tests read
// it first and compare the difference: one more after a redraw that succeeds, no change after
// refused modes.
class RedrawTest : public DocumentFixture {
protected:
    ObjectId AddLine()
    {
        Database& db = Doc().GetDatabase();
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(5, 5, 0)));
        return id ? *id : ObjectId();
    }
};

TEST_F(RedrawTest, EveryModeCountsOneRedrawOnTheDocument)
{
    const ObjectId line = AddLine();
    ASSERT_FALSE(line.IsNull());
    for (int mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        // Read again on each pass, so every mode has to add exactly one by itself.
        const int before = Doc().Counters().redraws;
        EXPECT_EQ(Redraw(line, mode), Status::Ok);
        EXPECT_EQ(Doc().Counters().redraws, before + 1);
    }
}

TEST_F(RedrawTest, RedrawsAnEntityTheCallerHasOpenForWrite)
{
    const ObjectId line = AddLine();
    // This stays in scope until the test ends, so the line is still open for write while Redraw
    // runs.
    auto opened = OpenForWrite<Line>(line);
    ASSERT_TRUE(opened);
    const int before = Doc().Counters().redraws;
    EXPECT_EQ(Redraw(line, 2), Status::Ok);
    EXPECT_EQ(Doc().Counters().redraws, before + 1);
}

TEST_F(RedrawTest, RefusesModesOutsideOneToFourAndCountsNothing)
{
    const ObjectId line = AddLine();
    const int before = Doc().Counters().redraws;
    // 0 and 5 are the nearest values outside the accepted range 1 to 4; -1 covers negatives.
    for (int mode : {0, 5, -1}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Redraw(line, mode), Status::InvalidInput);
    }
    EXPECT_EQ(Doc().Counters().redraws, before);
}

TEST_F(RedrawTest, PassesOnWhyTheIdCannotBeOpened)
{
    EXPECT_EQ(Redraw(ObjectId(), 1), Status::NullId);
    const ObjectId line = AddLine();
    {
        // The inner scope ends the write access before Redraw is called, which leaves the erasure
        // as the reason for the refusal.
        auto opened = OpenForWrite<Line>(line);
        ASSERT_TRUE(opened);
        ASSERT_EQ(opened->Erase(), Status::Ok);
    }
    EXPECT_EQ(Redraw(line, 1), Status::WasErased);
    Database& db = Doc().GetDatabase();
    // The layer table's id is neither null nor erased, but it names a table and not an entity.
    EXPECT_EQ(Redraw(db.LayerTableId(), 1), Status::WrongKind);
}

}  // namespace
}  // namespace host::testing
