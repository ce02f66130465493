// The notes drawn on their routes: the preview block, where each text sits and what the final
// placement leaves in the drawing and the pieces.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/size_drawing.h"

#include "hostutil/blocks.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

// Every test starts with its own empty preview block, into which the drawing code puts the notes
// while the cursor moves. With the last argument of AnnoPlace_DrawOnRoutes false they go there,
// with true they go to model space.
class AnnoSizeDrawingTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        AnnoPlacementTest::SetUp();
        ASSERT_EQ(AnnoPlace_NewPreviewBlock(preview, {0, 0, 0}), 0);
    }
    // Looks inside the block the preview refers to, since the texts are entities of that block and
    // not of model space. Entities other than texts are skipped.
    std::vector<host::ObjectId> PreviewTexts()
    {
        std::vector<host::ObjectId> ids;
        for (const host::ObjectId id : LiveIds(preview->ReferencedBlockId()))
            if (host::OpenForRead<host::Text>(id))
                ids.push_back(id);
        return ids;
    }
    // Owned by the test and never added to the drawing, although the block it refers to is in the
    // drawing's block table.
    std::unique_ptr<host::BlockReference> preview;
};

TEST_F(AnnoSizeDrawingTest, ThePreviewBlockIsAFreeAAAABlockOutsideTheDrawing)
{
    auto block = host::OpenForRead<host::BlockRecord>(preview->ReferencedBlockId());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name().substr(0, 4), L"AAAA");
    EXPECT_TRUE(preview->Id().IsNull()) << "the reference is not in the drawing";
    std::unique_ptr<host::BlockReference> second;
    // Made while the first block still exists, so a fixed name would collide. Two different blocks
    // show that a free name is looked for each time.
    ASSERT_EQ(AnnoPlace_NewPreviewBlock(second, {0, 0, 0}), 0);
    EXPECT_NE(second->ReferencedBlockId(), preview->ReferencedBlockId());
    // The name is copied and the block closed before the erase, so no open read access stands in
    // the way and the name is still at hand for the lookup afterwards.
    const std::wstring name = block->Name();
    block.Close();
    AnnoPlace_ErasePreviewBlock(*preview);
    EXPECT_EQ(ApiComn_FindBlock(name.c_str()), 0) << "erased once the drag is over";
}

TEST_F(AnnoSizeDrawingTest, ATextSitsScaleTimesGapAboveTheCursorsFootBaselineCentred)
{
    const host::ObjectId pipe = Pipe(0, L"100");
    ASSERT_EQ(AnnoPlace_TakePick(pipe, false), AnnoPick::Added);
    AnnoPlace_State().items[0].suffix = L"A";
    struct Case {
        const char* name;
        host::Point3d cursor;
        host::Point3d at;
    };
    // The cursor is projected onto the piece, and the text goes 50 above that foot: gap 0.5 at
    // scale 100. The side of the cursor does not matter, as y = -800 still gives +50. Beyond an
    // end the foot stops at the end point, so x = 7000 gives 6000 and x = -200 gives 0.
    const Case cases[] = {
        {"above the piece", {1000, 300, 0}, {1000, 50, 0}},
        {"below it", {2500, -800, 0}, {2500, 50, 0}},
        {"beyond its end: the nearer end point", {7000, 10, 0}, {6000, 50, 0}},
        {"before its start", {-200, 10, 0}, {0, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnnoPlace_DrawOnRoutes(*preview, c.cursor, false);
        const std::vector<host::ObjectId> texts = PreviewTexts();
        // The cases share one preview, so from the second case on this also proves that the text
        // of the previous move is gone.
        ASSERT_EQ(texts.size(), 1u) << "each move replaces the preview";
        auto text = host::OpenForRead<host::Text>(texts[0]);
        EXPECT_EQ(text->TextString(), L"100A");
        EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
        EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Base);
        EXPECT_LT(text->AlignmentPoint().DistanceTo(c.at), 1e-9);
        // Text size 2.0 at scale 100 gives 200 drawing units.
        EXPECT_DOUBLE_EQ(text->Height(), 200.0);
        EXPECT_DOUBLE_EQ(text->RotationRad(), 0.0);
        EXPECT_EQ(text->Layer(), L"_KX_経路サイズ");
    }
}

TEST_F(AnnoSizeDrawingTest, ARectangularDoubleLineDuctGetsItsTextOnTheAxis)
{
    const host::ObjectId duct = Piece(L"RTM-DUCT", {0, 0, 0}, {6000, 0, 0}, 2,
                                      {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"}});
    ASSERT_EQ(AnnoPlace_TakePick(duct, false), AnnoPick::Added);
    // The cursor is 900 off the axis, yet the text lands on the axis at (1500, 0). No gap is added
    // here, and the text is centred vertically as well, so it sits between the duct's two lines.
    AnnoPlace_DrawOnRoutes(*preview, {1500, 900, 0}, false);
    const std::vector<host::ObjectId> texts = PreviewTexts();
    ASSERT_EQ(texts.size(), 1u);
    auto text = host::OpenForRead<host::Text>(texts[0]);
    EXPECT_EQ(text->TextString(), L"300X200");
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
    EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Middle);
    EXPECT_LT(text->AlignmentPoint().DistanceTo({1500, 0, 0}), 1e-9);
}

TEST_F(AnnoSizeDrawingTest, ADoubleLinePipeGetsItsTextBesideItsOuterDiameter)
{
    // The outer diameter is not stored in the piece. It is looked up in the table of the material
    // in S040, in the row for the size in S120, so the table has to exist before anything is
    // drawn.
    fs::create_directories(SystemDir() / "材質");
    WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "100|SGP|114.3|4.5|0|SGP100|V100|4B\n");
    const host::ObjectId pipe = builder->Piece(L"RTM-PIPE", {0, 0, 0}, {0, 6000, 0}, 1,
                                               {{L"S120", L"100"}, {L"S040", L"SGP"}});
    ASSERT_EQ(AnnoPlace_TakePick(pipe, false), AnnoPick::Added);
    AnnoPlace_DrawOnRoutes(*preview, {400, 1000, 0}, false);
    const std::vector<host::ObjectId> texts = PreviewTexts();
    ASSERT_EQ(texts.size(), 1u);
    auto text = host::OpenForRead<host::Text>(texts[0]);
    // Along a vertical piece the text reads upward; w = r + scale × gap lies to its left.
    EXPECT_NEAR(text->RotationRad(), std::numbers::pi / 2.0, 1e-12);
    // Half of 114.3 is 57.15, and the gap adds 50, so the text lies 107.15 from the axis. The x is
    // negative although the cursor is on the right at x = 400: upward text has its upper side to
    // the left. The y of 1000 is the cursor's foot on the piece.
    EXPECT_LT(text->AlignmentPoint().DistanceTo({-(57.15 + 50.0), 1000, 0}), 1e-6);
}

TEST_F(AnnoSizeDrawingTest, TheFinalPlacementGoesToModelSpaceAndWritesEveryItemBack)
{
    const host::ObjectId pipes[] = {Pipe(0, L"100"), Pipe(600, L"125"), Pipe(1200, L"150")};
    for (const host::ObjectId pipe : pipes)
        ASSERT_EQ(AnnoPlace_TakePick(pipe, false), AnnoPick::Added);
    // Changes one item after the pick, so the test can tell values taken from the items from
    // values read again from the pieces.
    AnnoPlace_State().items[0].pipeDiameter = 125;
    const std::size_t before = LiveIds(ModelSpace()).size();
    // One point places all notes: the cursor is projected onto each of the three pipes separately.
    // The final call also writes the items back into their pieces.
    AnnoPlace_DrawOnRoutes(*preview, {3000, 100, 0}, true);
    // Exactly three new entities, so neither the preview reference nor a helper entity is left in
    // model space.
    EXPECT_EQ(LiveIds(ModelSpace()).size(), before + 3);
    EXPECT_EQ(TextsIn(ModelSpace()), (std::vector<std::wstring>{L"125", L"125", L"150"}));
    EXPECT_TRUE(PreviewTexts().empty());
    // The changed value reaches the pipe's record, while the untouched third pipe keeps its 150.
    EXPECT_EQ(AttributeOf(pipes[0], L"S120"), L"125");
    EXPECT_EQ(AttributeOf(pipes[2], L"S120"), L"150");
}

TEST_F(AnnoSizeDrawingTest, ElevationTextsGoOnTheHeightLayer)
{
    // The target has to be set in addition to the elevation flag of the pick, because the flag
    // shapes the item and the target belongs to the placement that draws it.
    AnnoPlace_State().target = kAnnoElevationTarget;
    ASSERT_EQ(AnnoPlace_TakePick(Pipe(0, L"100", L"0"), true), AnnoPick::Added);
    AnnoPlace_DrawOnRoutes(*preview, {3000, 100, 0}, false);
    const std::vector<host::ObjectId> texts = PreviewTexts();
    ASSERT_EQ(texts.size(), 1u);
    auto text = host::OpenForRead<host::Text>(texts[0]);
    EXPECT_EQ(text->TextString(), L"FL±0");
    EXPECT_EQ(text->Layer(), L"_KX_高さ");
}

}  // namespace
}  // namespace tarvo::testing
