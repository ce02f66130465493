// The current layout viewport: none in model space, the paper-space viewport numbered CVPORT in
// a layout.
#include "host/editor/layout_viewport.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/editor/tests/document_fixture.h"

namespace host {
namespace {

// Appends numbered viewports straight to paper space, then changes TILEMODE and CVPORT in turn and
// checks that CurrentViewportId follows both.
class LayoutViewportTest : public testing::DocumentFixture {
protected:
    // A failed append gives a null id, which the test checks on the last viewport before relying
    // on them.
    ObjectId AddViewport(std::int16_t number)
    {
        Database& db = DocumentManager::Get().Current()->GetDatabase();
        auto space = db.OpenForWrite<BlockRecord>(db.PaperSpaceId());
        auto viewport = std::make_unique<Viewport>(Point3d(100, 100, 0), 200, 150);
        EXPECT_EQ(viewport->SetNumber(number), Status::Ok);
        return space->AppendEntity(std::move(viewport)).ValueOr(ObjectId{});
    }
    void SetTileMode(int value)
    {
        Database& db = DocumentManager::Get().Current()->GetDatabase();
        ASSERT_EQ(db.SetHeaderVar(L"TILEMODE", CodedValue{70, static_cast<std::int16_t>(value)}),
                  Status::Ok);
    }
};

TEST_F(LayoutViewportTest, NoneInModelSpaceTheNumberedOneInALayout)
{
    const ObjectId paper = AddViewport(1);
    const ObjectId second = AddViewport(2);
    const ObjectId third = AddViewport(3);
    ASSERT_FALSE(third.IsNull());
    // All three viewports exist by now, so the null id is due to model space and not to an empty
    // layout.
    EXPECT_TRUE(CurrentViewportId().IsNull());

    SetTileMode(0);
    ASSERT_EQ(SetVarInt(L"CVPORT", 2), Status::Normal);
    EXPECT_EQ(CurrentViewportId(), second);
    ASSERT_EQ(SetVarInt(L"CVPORT", 1), Status::Normal);
    EXPECT_EQ(CurrentViewportId(), paper);
    // CVPORT accepts a number that no viewport has; the lookup then finds nothing and must not
    // fall back to another viewport.
    ASSERT_EQ(SetVarInt(L"CVPORT", 7), Status::Normal);
    EXPECT_TRUE(CurrentViewportId().IsNull());
}

}  // namespace
}  // namespace host
