// KX_DIM_EDITTEXT and KX_DIM_EDITXLINE in KxDim.arx beside the real Tarvo.arx: texts moved
// together in lock and free mode, the text rule after the commit, a cancelled drag, and the
// extension-line origins put on one base line.
#include "AddIn/KxDim/edit/text_move.h"
#include "AddIn/KxDim/tests/dim_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <memory>
#include <numbers>

namespace {

using kxdim_test::DimFixture;

// Works on the current document with both modules loaded. The tests build dimensions in model
// space, queue the picks and cursor input, run the command and then read the dimensions back from
// the database.
class DimEdit : public DimFixture {
protected:
    void SetUp() override
    {
        DimFixture::SetUp();
        LoadTarvo();
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxDim")));
    }
    static host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    // A horizontal rotated dimension with its block built.
    static host::ObjectId Horizontal(double x0, double x1, double lineY)
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::ObjectId id = space
                                      ->AppendEntity(std::make_unique<host::RotatedDimension>(
                                          0.0, host::Point3d{x0, 0, 0}, host::Point3d{x1, 0, 0},
                                          host::Point3d{x0, lineY, 0}))
                                      .ValueOr(host::ObjectId{});
        // AppendEntity took over the new object, so it is opened again by id. The block is
        // computed here because the tests read the text position as their starting point.
        auto dimension = Db().OpenForWrite<host::RotatedDimension>(id);
        EXPECT_EQ(dimension->RecomputeBlock(), host::Status::Ok);
        return id;
    }
    static host::Point3d TextAt(host::ObjectId id)
    {
        return host::OpenForRead<host::RotatedDimension>(id)->TextPosition();
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // Picks by handle, so the choice does not depend on the view or on what lies under a point.
    static void Pick(host::ObjectId id) { Queue(host::PickByHandle{{id.GetHandle().ToText()}}); }
};

TEST(TextMove, LockModeMovesAcrossTheTextOnlyAndFreeModeToTheCursor)
{
    // The cursor is (1000,500) from the text. At angle 0 lock mode drops the 1000 along the text
    // and keeps the 500 across it.
    const host::Vector3d locked = kxdim::TextMoveFor({1500, 100, 0}, 0.0, {2500, 600, 0}, true);
    EXPECT_NEAR(locked.x, 0, 1e-9);
    EXPECT_NEAR(locked.y, 500, 1e-9);
    // Turned by 90 degrees, the text runs along y, so of (300,700) the 700 is dropped and the 300
    // in x remains.
    const host::Vector3d turned =
        kxdim::TextMoveFor({0, 0, 0}, std::numbers::pi / 2, {300, 700, 0}, true);
    EXPECT_NEAR(turned.x, 300, 1e-9);
    EXPECT_NEAR(turned.y, 0, 1e-9);
    const host::Vector3d free = kxdim::TextMoveFor({1500, 100, 0}, 0.0, {2500, 600, 0}, false);
    EXPECT_NEAR(free.x, 1000, 1e-9);
    EXPECT_NEAR(free.y, 500, 1e-9);
}

// The cursor goes 700 along and 300 across from the first text. Both texts must rise by 300 and
// keep their own x, which shows that one move is worked out and applied to all picked dimensions.
TEST_F(DimEdit, LockModeMovesEveryTextAcrossByOneAmount)
{
    const host::ObjectId first = Horizontal(0, 3000, 500);
    const host::ObjectId second = Horizontal(3000, 4000, 500);
    const host::Point3d a = TextAt(first);
    const host::Point3d b = TextAt(second);
    Pick(first);
    Pick(second);
    // Enter ends the selection; the cursor input after it belongs to the drag.
    Queue(host::EnterKey{});
    Queue(host::CursorMove{{a.x + 700, a.y + 300, 0}});
    Queue(host::PickAtPoint{{a.x + 700, a.y + 300, 0}, std::nullopt});
    (void)Run(L"KX_DIM_EDITTEXT");
    for (const auto& [id, start] : {std::pair{first, a}, std::pair{second, b}}) {
        const host::Point3d now = TextAt(id);
        EXPECT_NEAR(now.x, start.x, 1e-6) << Printed();
        EXPECT_NEAR(now.y, start.y + 300, 1e-6);
        // DIMTMOVE 2 lets the text stand away from the dimension line without a leader. The
        // variant is checked for its 16-bit type before std::get, which would throw on another
        // one.
        const auto rule = host::OpenForRead<host::RotatedDimension>(id)->DimVar(L"DIMTMOVE");
        ASSERT_TRUE(rule && std::holds_alternative<std::int16_t>(*rule));
        EXPECT_EQ(std::get<std::int16_t>(*rule), 2);
    }
}

TEST_F(DimEdit, FreeModeKeepsTheTextsOffsets)
{
    const host::ObjectId first = Horizontal(0, 3000, 500);
    const host::ObjectId second = Horizontal(3000, 4000, 500);
    const host::Point3d a = TextAt(first);
    const host::Point3d b = TextAt(second);
    Pick(first);
    Pick(second);
    Queue(host::EnterKey{});
    // The keyword has to come before the cursor input. Without it the command works in lock mode,
    // as the test above shows.
    Queue(host::TypedText{L"FO"});
    Queue(host::CursorMove{{a.x - 400, a.y + 900, 0}});
    Queue(host::PickAtPoint{{a.x - 400, a.y + 900, 0}, std::nullopt});
    (void)Run(L"KX_DIM_EDITTEXT");
    EXPECT_NEAR(TextAt(first).x, a.x - 400, 1e-6) << Printed();
    EXPECT_NEAR(TextAt(first).y, a.y + 900, 1e-6);
    // The first text lands on the cursor and the second follows by the same vector, so the
    // distance between the two is unchanged in x and y.
    EXPECT_NEAR(TextAt(second).x - TextAt(first).x, b.x - a.x, 1e-6);
    EXPECT_NEAR(TextAt(second).y - TextAt(first).y, b.y - a.y, 1e-6);
}

TEST_F(DimEdit, ACancelledDragLeavesTheTexts)
{
    const host::ObjectId first = Horizontal(0, 3000, 500);
    const host::Point3d a = TextAt(first);
    Pick(first);
    Queue(host::EnterKey{});
    Queue(host::CursorMove{{a.x + 700, a.y + 300, 0}});
    // Escape comes after a cursor move, so the drag has already been under way when it is
    // cancelled.
    Queue(host::EscapeKey{});
    (void)Run(L"KX_DIM_EDITTEXT");
    EXPECT_NEAR(TextAt(first).y, a.y, 1e-9);
    const auto rule = host::OpenForRead<host::RotatedDimension>(first)->DimVar(L"DIMTMOVE");
    // The rule may be absent or hold another value; what must not be found is the 2 that a
    // finished move sets.
    EXPECT_FALSE(rule && std::holds_alternative<std::int16_t>(*rule) &&
                 std::get<std::int16_t>(*rule) == 2);
}

TEST_F(DimEdit, AlignmentPutsTheOriginsOnTheBaseLineAndLeavesAlignedDimensions)
{
    const host::ObjectId rotated = Horizontal(0, 3000, 500);
    host::ObjectId aligned;
    {
        // The braces close the model space again before the command runs and needs the drawing
        // itself.
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        aligned =
            space
                ->AppendEntity(std::make_unique<host::AlignedDimension>(
                    host::Point3d{0, 0, 0}, host::Point3d{1000, 1000, 0}, host::Point3d{0, 200, 0}))
                .ValueOr(host::ObjectId{});
    }
    Pick(rotated);
    Pick(aligned);
    Queue(host::EnterKey{});
    // For a horizontal dimension the base line through the pick is y = -300. The 1234 has no
    // effect: the origins keep x = 0 and x = 3000 and move in y alone.
    Queue(host::PickAtPoint{{1234, -300, 0}, std::nullopt});
    (void)Run(L"KX_DIM_EDITXLINE");
    auto dimension = host::OpenForRead<host::RotatedDimension>(rotated);
    EXPECT_NEAR(dimension->XLine1Point().x, 0, 1e-9) << Printed();
    EXPECT_NEAR(dimension->XLine1Point().y, -300, 1e-9);
    EXPECT_NEAR(dimension->XLine2Point().x, 3000, 1e-9);
    EXPECT_NEAR(dimension->XLine2Point().y, -300, 1e-9);
    auto other = host::OpenForRead<host::AlignedDimension>(aligned);
    // The aligned dimension was picked too, yet its second origin stays at y = 1000. Its origins
    // set its direction, so putting both on one base line would change what it measures.
    EXPECT_NEAR(other->XLine2Point().y, 1000, 1e-9);
}

}  // namespace
