// Drag-time updates of the rack preview: the bend at the straight piece a route starts on, its
// name in a section drawing, its visibility along the piece, and what its slot records.
#include "tarvo/rack/rack_drag_updates.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <memory>
#include <optional>

namespace tarvo::rack {
namespace {

// These tests call RackCore_DragBendFromPiece directly with a known start piece, without the part
// lookup of the full drag update. SetUp adopts two documents and builds the piece in the one named
// section, but the two are linked only when a test calls MakeSection. Update rebuilds the preview
// before each drag step, and the results are read from slot 0 of the drag and from RackPieceTable.
class RackDragUpdatesTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto& manager = host::DocumentManager::Get();
        section = manager.Adopt(host::Database::CreateDefault());
        plan = manager.Adopt(host::Database::CreateDefault());
        ASSERT_NE(section, nullptr);
        ASSERT_NE(plan, nullptr);
        // Two documents were just adopted, so the one to draw in is made current explicitly, along
        // with its database. The lock and the builder below are tied to the same document.
        ASSERT_EQ(manager.SetCurrent(*section), host::Status::Ok);
        host::SetWorkingDatabase(&section->GetDatabase());
        lock.emplace(*section);
        builder.emplace(section->GetDatabase());
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackRouteLevel = 2500;
        // The straight piece the route starts on, from (0,0) to (5000,0).
        piece = builder->Piece(L"RT-001", {0, 0, 0}, {5000, 0, 0}, 4);
    }
    void TearDown() override
    {
        // The preview goes while the document is still locked, then the plan registration, and the
        // builder is released before the lock on the document it draws in.
        drag.RemoveAll(1);
        CSecCtrl::Clear();
        builder.reset();
        lock.reset();
        TarvoTest::TearDown();
    }
    // Kept out of SetUp because a linked section changes both the name of the bend and when it is
    // shown; the other tests need the unlinked drawing.
    void MakeSection() { CSecCtrl::RegisterPlan({plan, {L"A"}, {section}}); }
    // The elbow preview at the piece's end, then the bend update for the drag to current.
    int Update(const host::Point3d& current)
    {
        (void)BuildRackDragPreview(0, drag, {5000, 0, 0}, {0, 0, 0}, {5000, 4000, 0}, {}, {},
                                   palette);
        // The update receives only the data, so the data has to point back to the drag that owns
        // slot 0.
        dragdata& data = drag.Data();
        data.drag = &drag;
        const host::Line line({5000, 0, 0}, current);
        return RackCore_DragBendFromPiece(data, palette, line, piece);
    }
    std::wstring SlotName() const
    {
        auto* reference = dynamic_cast<host::BlockReference*>(drag.At(0));
        if (reference == nullptr)
            return {};
        return host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->Name();
    }
    // Starts at -1, so a flag that was never written is not mistaken for hidden.
    int SlotShown() const
    {
        int flag = -1;
        (void)drag.At(0, &flag);
        return flag;
    }

    host::Document* section = nullptr;
    host::Document* plan = nullptr;
    std::optional<host::DocumentLock> lock;
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    host::ObjectId piece;
    CDrag drag;
    CCRackView palette;
};

TEST_F(RackDragUpdatesTest, BendAtTheStartPieceIsRecordedInSlotZero)
{
    ASSERT_EQ(Update({5000, 4000, 0}), 0);
    EXPECT_EQ(SlotShown(), 1);
    // RackFittingCode holds the code of the fitting just generated. The next check is needed
    // because two empty codes would also be equal.
    EXPECT_EQ(RackPieceTable[0].code, RackFittingCode);
    EXPECT_FALSE(RackPieceTable[0].code.empty());
    EXPECT_EQ(RackPieceTable[0].level, 2500.0);
    EXPECT_EQ(RackPieceTable[0].count, 1.0);
    std::wstring text;
    (void)drag.At(0, nullptr, &text);
    EXPECT_EQ(text, RackFittingTable);
}

// The drag to (8000,0) goes straight on from the piece's end at (5000,0), so there is no turn and
// the bend kind alone decides.
TEST_F(RackDragUpdatesTest, DragAlongThePieceHidesTheBendUnlessItsKindIsTwoOrMore)
{
    struct Case {
        int bendKind;
        int shown;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bendKind);
        palette.bendStyleChoice = c.bendKind;
        // Update builds a new preview first, so the flag left by the previous case is not carried
        // over.
        ASSERT_EQ(Update({8000, 0, 0}), 0);
        EXPECT_EQ(SlotShown(), c.shown);
    }
}

TEST_F(RackDragUpdatesTest, SectionBendIsNamedByItsAngle)
{
    MakeSection();
    ASSERT_EQ(CurrentRackDocumentKind(), RackDocumentKind::LinkedSection);
    // 4000 * tan(0.5°) is about 34.9, so the second point lies just left of the vertical and gives
    // 90.5 degrees, which still counts as a right angle.
    struct Case {
        const char* name;
        host::Point3d current;
        const wchar_t* prefix;
    } cases[] = {
        {"right angle", {5000, 4000, 0}, L"RBL"},
        {"90.5 degrees", {5000 - 4000 * std::tan(0.5 * 3.14159265358979 / 180.0), 4000, 0},
         L"RBL"},
        {"45 degrees", {9000, 4000, 0}, L"RB45L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Update(c.current), 0);
        EXPECT_TRUE(host::StartsWithCaseless(SlotName(), c.prefix)) << host::ToUtf8(SlotName());
        if (std::wstring(c.prefix) == L"RBL")
            EXPECT_FALSE(host::StartsWithCaseless(SlotName(), L"RB45L"));
    }
    // A drag along the piece in a section drawing hides the bend whatever its kind.
    palette.bendStyleChoice = 2;
    // The same drag with kind 2 shows the bend when the drawing is not linked, as the test above
    // expects.
    ASSERT_EQ(Update({8000, 0, 0}), 0);
    EXPECT_EQ(SlotShown(), 0);
}

TEST_F(RackDragUpdatesTest, SizeState)
{
    // Four different values, so that a swap of width and height or of the two sizes would be
    // noticed. The variables start at 0 so that a value not handed back fails as well.
    RackCore_SetSizeState(400, 150, 200, 100);
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    RackCore_GetSizeState(w1, h1, w2, h2);
    EXPECT_EQ(w1, 400);
    EXPECT_EQ(h1, 150);
    EXPECT_EQ(w2, 200);
    EXPECT_EQ(h2, 100);
}

}  // namespace
}  // namespace tarvo::rack
