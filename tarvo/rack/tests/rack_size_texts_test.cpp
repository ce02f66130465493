// The size and level texts inside a rack piece's block: laid out beside its centre line when
// they fit, dropped when they do not, removed again; and the connection points a part counts.
#include "tarvo/rack/rack_size_texts.h"
#include "tarvo/rack/rack_route_queries.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <numbers>
#include <vector>

namespace tarvo::rack {
namespace {

// Puts size and level texts into a rack piece's block, then reads them back as plain records to
// check wording, layer, anchor, turn and alignment. The switches and the spacing come from the
// shared annotation settings, which the fixture turns on and some tests change before the next
// call. The line is given in block coordinates, except in the call by id, which takes it from the
// piece itself. The last test stands apart and counts the distinct connection points of a part.
struct BlockText {
    std::wstring text;
    std::wstring layer;
    host::Point3d position;
    double rotation = 0.0;
    host::TextHorzMode mode = host::TextHorzMode::Left;
};

class RackSizeTextsTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        // Both switches go on after the base set-up, so a test that wants a single text has to
        // turn the other one off itself.
        TarvoTest::SetUp();
        AutoAnnoNoteSettings& rack = AutoAnno_Settings().rack;
        rack.sizeEntry = true;
        rack.heightEntry = true;
    }
    // Gives the texts in the block's entity order, which the tests rely on: size first, level
    // second when both are on. The alignment point is read because it is the anchor for
    // right-aligned and centred texts. A piece that is no block reference gives an empty list.
    std::vector<BlockText> TextsOf(host::ObjectId piece)
    {
        std::vector<BlockText> texts;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return texts;
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // Opening an entity of another type as a text gives null, so the piece's lines and points
        // drop out here.
        for (const host::ObjectId id : record->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back({text->TextString(), text->Layer(), text->AlignmentPoint(),
                                 text->RotationRad(), text->HorizontalMode()});
        return texts;
    }

    kxcomn_test::RouteDrawingBuilder builder;
};

TEST_F(RackSizeTextsTest, TextsThatFitGoBesideTheLine)
{
    const host::ObjectId piece = builder.Piece(L"RTM-01", {0, 0, 0}, {2000, 0, 0}, 4);
    ASSERT_TRUE(AddRackSizeTexts(piece, {{0, 0, 0}, {2000, 0, 0}}, 300, 100, 2500));
    const std::vector<BlockText> texts = TextsOf(piece);
    ASSERT_EQ(texts.size(), 2u);
    // Both texts share one anchor, the size ending there and the level starting there. The
    // trailing space here and the leading space of the level text keep them apart.
    EXPECT_EQ(texts[0].text, L"300X100 ");
    EXPECT_EQ(texts[0].layer, KXANNOSIZE_LAYER);
    EXPECT_EQ(texts[0].mode, host::TextHorzMode::Right);
    EXPECT_EQ(texts[1].text, L" FL+2500");
    EXPECT_EQ(texts[1].layer, KXANNOFL_LAYER);
    EXPECT_EQ(texts[1].mode, host::TextHorzMode::Left);
    // Half-way along, moved off the line by the spacing and half the width.
    const double offset = AutoAnno_Settings().rack.routeDistance + 150.0;
    EXPECT_NEAR(texts[0].position.x, 1000.0, 1e-9);
    EXPECT_NEAR(texts[0].position.y, offset, 1e-9);
    // Removal has to take out both texts, so that a later call can lay them out anew without
    // doubling them.
    EXPECT_TRUE(RemoveRackSizeTexts(piece));
    EXPECT_TRUE(TextsOf(piece).empty());
}

// Beside the middle of the line wherever in the block it starts, and turned to read upwards or
// rightwards whichever way the line was drawn.
TEST_F(RackSizeTextsTest, TheTextsStandBesideTheLinesMiddleReadingUpOrRight)
{
    const double offset = AutoAnno_Settings().rack.routeDistance + 150.0;
    struct Case {
        const char* name;
        host::Point3d from, to;
        host::Point3d at;
        double rotationDeg;
    };
    // The middle of 500 to 2500 is 1500 in both directions of drawing. A horizontal line has its
    // texts above it; a vertical one has them at negative x, the upper side of a text turned by 90
    // degrees.
    const Case cases[] = {
        {"rightwards from x 500", {500, 0, 0}, {2500, 0, 0}, {1500, offset, 0}, 0},
        {"leftwards to x 500", {2500, 0, 0}, {500, 0, 0}, {1500, offset, 0}, 0},
        {"upwards from y 500", {0, 500, 0}, {0, 2500, 0}, {-offset, 1500, 0}, 90},
        {"downwards to y 500", {0, 2500, 0}, {0, 500, 0}, {-offset, 1500, 0}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The piece runs from 0 to 3000 along x in each case, so place and rotation can only come
        // from the line handed in.
        const host::ObjectId piece = builder.Piece(L"RTM-01", {0, 0, 0}, {3000, 0, 0}, 4);
        ASSERT_TRUE(AddRackSizeTexts(piece, {c.from, c.to}, 300, 100, 2500));
        const std::vector<BlockText> texts = TextsOf(piece);
        ASSERT_EQ(texts.size(), 2u);
        for (const BlockText& text : texts) {
            SCOPED_TRACE(host::ToUtf8(text.text));
            // The size and the level text are held to the same point; only their alignment sets
            // them side by side.
            EXPECT_NEAR(text.position.DistanceTo(c.at), 0.0, 1e-9);
            EXPECT_NEAR(text.rotation * 180.0 / std::numbers::pi, c.rotationDeg, 1e-9);
        }
    }
}

TEST_F(RackSizeTextsTest, APieceShorterThanItsTextsGetsNoneAndStillReportsThem)
{
    const host::ObjectId piece = builder.Piece(L"RTM-01", {0, 0, 0}, {20, 0, 0}, 4);
    EXPECT_TRUE(AddRackSizeTexts(piece, {{0, 0, 0}, {20, 0, 0}}, 300, 100, 2500));
    EXPECT_TRUE(TextsOf(piece).empty());
}

TEST_F(RackSizeTextsTest, TheSwitchesChooseTheTextsAndTheirAlignment)
{
    AutoAnnoNoteSettings& rack = AutoAnno_Settings().rack;
    const host::ObjectId piece = builder.Piece(L"RTM-01", {0, 0, 0}, {2000, 0, 0}, 4);
    // With the size off, the level text stands alone: it is centred on the anchor and loses the
    // leading space that would part it from the size.
    rack.sizeEntry = false;
    ASSERT_TRUE(AddRackSizeTexts(piece, {{2000, 0, 0}, {0, 0, 0}}, 300, 100, 0));
    std::vector<BlockText> texts = TextsOf(piece);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"FL±0") << "a level of 0 carries the plus-minus sign";
    EXPECT_EQ(texts[0].mode, host::TextHorzMode::Center);
    EXPECT_NEAR(texts[0].rotation, 0.0, 1e-12) << "a line drawn backwards reads forwards";
    rack.heightEntry = false;
    // With both switches off there is nothing to write, and the result is false, unlike the true
    // for a line that is too short.
    EXPECT_FALSE(AddRackSizeTexts(piece, {{0, 0, 0}, {2000, 0, 0}}, 300, 100, 0));
    // One switch is on again, so the false below can only come from the null id.
    rack.sizeEntry = true;
    EXPECT_FALSE(AddRackSizeTexts(host::ObjectId{}, {{0, 0, 0}, {2000, 0, 0}}, 300, 100, 0))
        << "no block reference";
}

// The piece runs from x 5000 to 7000 at y 300 and its block starts at the first point. The middle,
// 6000 in the drawing, is therefore 1000 in the block, and the 300 drops out of y. The offset is
// the spacing plus half of the width 400.
TEST_F(RackSizeTextsTest, ByIdTheLinePointsAreTakenIntoTheBlock)
{
    const host::ObjectId piece = builder.Piece(L"RTM-01", {5000, 300, 0}, {7000, 300, 0}, 4);
    ASSERT_TRUE(AddRackSizeTextsById(piece, 400, 100, -300));
    const std::vector<BlockText> texts = TextsOf(piece);
    ASSERT_EQ(texts.size(), 2u);
    // A negative level brings its own sign, so neither a plus nor the plus-minus sign is put in
    // front.
    EXPECT_EQ(texts[1].text, L" FL-300");
    EXPECT_NEAR(texts[0].position.x, 1000.0, 1e-6) << "block coordinates";
    EXPECT_NEAR(texts[0].position.y, AutoAnno_Settings().rack.routeDistance + 200.0, 1e-6);
}

TEST_F(RackSizeTextsTest, ConnectionPointsCountedWithCloseOnesAsOne)
{
    const host::ObjectId straight = builder.Piece(L"RTM-01", {0, 0, 0}, {1000, 0, 0}, 4);
    const host::ObjectId tee =
        builder.PartAt(L"RBT01", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}}, 4);
    // Two connection points at the same place count as one, so the count can be lower than the
    // number of point entities in the block.
    const host::ObjectId folded = builder.PartAt(L"RBS01", {0, 0, 0}, {{0, 0, 0}, {0, 0, 0}}, 4);
    EXPECT_EQ(CountConnectPoints(straight), 2);
    EXPECT_EQ(CountConnectPoints(tee), 3);
    EXPECT_EQ(CountConnectPoints(folded), 1);
    EXPECT_EQ(CountConnectPoints(host::ObjectId{}), 0);
}

}  // namespace
}  // namespace tarvo::rack
