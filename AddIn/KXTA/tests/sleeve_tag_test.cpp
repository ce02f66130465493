// The sleeve tag: its text by shape, S011 and level (decimals only for a level that is not
// whole), its frame with round or square ends, its size at the drawing scale, its place across
// the route read left to right, and its link to the sleeve.
#include "AddIn/KXTA/sleeves/sleeve_tag.h"

#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/tests/sleeve_reading.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Sets only what the tag text is built from. Every other field, the angle included, keeps what
// SleeveRecord starts with, so a test that needs a rotation sets it on its own copy.
kxta::SleeveRecord Sleeve(int type, double x, double y, const wchar_t* use, const wchar_t* s011,
                          double level)
{
    kxta::SleeveRecord sleeve;
    sleeve.sleeveType = type;
    sleeve.sizeX = x;
    sleeve.sizeY = y;
    sleeve.usageSymbol = use;
    sleeve.s011 = s011;
    sleeve.bottomLevel = level;
    return sleeve;
}

TEST(KxtaSleeveTagTextTest, TextByShapeS011LevelAndDecimals)
{
    struct Case {
        kxta::SleeveRecord sleeve;
        int writeLevel, decimals;
        const wchar_t* text;
    };
    // Types 1 and 3 write one size, types 2 and 4 write both as 450x250 and put 下ﾊﾞ before the
    // level. An empty S011 drops its hyphen too. The level is written for writeLevel 1 only: both
    // 0 and 2 leave it out along with its two spaces. A half rounds up, so 2800.5 at 0 decimals
    // must read 2801, where a half-to-even format would give 2800. A level that is whole once
    // written loses its decimals: 2800.05 at 1 gives 2800, not 2800.0.
    const Case cases[] = {
        {Sleeve(1, 100, 100, L"P", L"SA", 2800), 1, 0, L"100P-SA  2800"},
        {Sleeve(1, 100, 100, L"P", L"SA", 2800.5), 1, 1, L"100P-SA  2800.5"},
        {Sleeve(1, 100, 100, L"P", L"SA", 2800.05), 1, 1, L"100P-SA  2800"},
        {Sleeve(3, 100, 100, L"P", L"SA", 2800.5), 1, 0, L"100P-SA  2801"},
        {Sleeve(3, 125, 125, L"M", L"", 2400.25), 1, 2, L"125M  2400.25"},
        {Sleeve(1, 100, 100, L"P", L"", -350.5), 1, 1, L"100P  -350.5"},
        {Sleeve(2, 450, 250, L"M", L"", 962.5), 0, 1, L"450x250M"},
        {Sleeve(4, 450, 250, L"M", L"SA", 962.5), 0, 0, L"450x250M-SA"},
        {Sleeve(2, 450, 250, L"M", L"", 962.5), 1, 1, L"450x250M  下ﾊﾞ962.5"},
        {Sleeve(4, 450, 250, L"E", L"動力", 1000), 1, 2, L"450x250E-動力  下ﾊﾞ1000"},
        {Sleeve(1, 150, 150, L"P", L"SA", 2800), 2, 0, L"150P-SA"},
    };
    for (const Case& c : cases) {
        // All rows share one expectation, so the trace carries the wanted text to show which row
        // failed.
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(kxta::FormatSleeveTagText(c.sleeve, c.writeLevel, c.decimals), c.text);
    }
}

class KxtaSleeveTagTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        TaMainPlugInFixture::SetUp();
        // The sizes expected below rest on this scale: a text height of 2.0 becomes 200 and half
        // the scale is 50.
        KxComn_SetScale(100);  // the drawing at 1/100
    }
    // Only the two ends matter to these tests, since they give the route its direction.
    static kxta::RoutePieceInfo Piece(host::Point3d start, host::Point3d end)
    {
        kxta::RoutePieceInfo piece;
        piece.start = start;
        piece.end = end;
        return piece;
    }
    // Keeps overwriting the result while walking model space, so with several tags the last in
    // entity order wins. A test that makes more than one must read each back before making the
    // next. Without a tag the id stays null.
    host::ObjectId LastTag()
    {
        host::ObjectId last;
        auto space = host::OpenForRead<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity && entity->Layer() == L"_KX_SleeveTag")
                last = id;
        }
        return last;
    }
    // The tag's link needs nothing but an entity with a handle, so a plain line takes the sleeve's
    // place. A failed append gives a null id.
    host::ObjectId AnyEntity()
    {
        host::DocumentLock lock(Doc());
        auto space = host::OpenForWrite<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId());
        auto id = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        return id ? *id : host::ObjectId{};
    }
};

TEST_F(KxtaSleeveTagTest, RoundTagAtTheDrawingScaleAcrossTheRoute)
{
    const host::ObjectId sleeveId = AnyEntity();
    const kxta::SleeveRecord sleeve = Sleeve(1, 100, 100, L"P", L"SA", 2800);
    // The 1 has the level written, and 2.0 is the text height on paper.
    kxta::KXTagParam tags{1, 2.0};
    ASSERT_TRUE(kxta::CreateSleeveTag({1000, 0, 0}, sleeve, tags, Piece({0, 0, 0}, {3000, 0, 0}),
                                      300, sleeveId));
    const host::ObjectId tag = LastTag();
    const kxta_test::BlockContents block = kxta_test::ContentsOf(tag);
    ASSERT_EQ(block.texts.size(), 1u);
    EXPECT_EQ(block.texts[0], L"100P-SA  2800");
    EXPECT_DOUBLE_EQ(block.textHeights[0], 200) << "2.0 at 1/100";
    ASSERT_EQ(block.polylinePoints.size(), 1u);
    const auto& frame = block.polylinePoints[0];
    ASSERT_EQ(frame.size(), 4u);
    // The width is read back instead of being fixed, so the expectations below hold for whatever
    // width the text takes.
    const double w = frame[1].x;
    EXPECT_GT(w, 0);
    EXPECT_DOUBLE_EQ(frame[2].y, 300) << "frame 1.5 times the text";
    // A bulge belongs to the side that starts at its vertex, and 1 means a half circle. Vertices 1
    // and 3 start the two short sides, so only the ends are round and the long sides stay
    // straight.
    EXPECT_EQ(block.polylineBulges[0], (std::vector<double>{0, 1, 0, 1})) << "round ends";
    // The block's origin is the middle of the frame, (w / 2, 150), so the position checked below
    // is where the tag's centre lands.
    EXPECT_DOUBLE_EQ(block.origin.x, w / 2);
    EXPECT_DOUBLE_EQ(block.origin.y, 150);
    // Across the route: half the scale (50) + half the frame (150); along: half the frame
    // width + the offset.
    EXPECT_NEAR(block.position.y, 50 + 150, 1e-9);
    EXPECT_NEAR(block.position.x, 1000 + w / 2 + 300, 1e-9);
    EXPECT_EQ(block.layer, L"_KX_SleeveTag");
    const host::StringList link = kxta_test::KxAttrOf(tag);
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0], L"$P01|" + sleeveId.GetHandle().ToText() + L"|1|0|99|0|");
}

TEST_F(KxtaSleeveTagTest, PlacedAsLeftToRightWhateverTheRouteDirection)
{
    const kxta::SleeveRecord sleeve = Sleeve(2, 450, 250, L"M", L"", 962.5);
    kxta::KXTagParam tags{0, 2.5};
    const host::ObjectId sleeveId = AnyEntity();
    struct Case {
        host::Point3d start, end;
    };
    std::vector<kxta_test::BlockContents> placed;
    // The same route is drawn both ways. Were the direction not evened out, the second tag would
    // land on the other side, with y negative.
    for (const Case& c : {Case{{0, 0, 0}, {3000, 0, 0}}, Case{{3000, 0, 0}, {0, 0, 0}}}) {
        kxta::SleeveRecord turned = sleeve;
        // Both tags get the same angle, which leaves the route's direction as the only difference.
        turned.angle = 0.0;
        ASSERT_TRUE(
            kxta::CreateSleeveTag({1500, 0, 0}, turned, tags, Piece(c.start, c.end), 0, sleeveId));
        placed.push_back(kxta_test::ContentsOf(LastTag()));
    }
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].texts, std::vector<std::wstring>{L"450x250M"});
    EXPECT_EQ(placed[0].polylineBulges[0], (std::vector<double>{0, 0, 0, 0})) << "plain frame";
    EXPECT_NEAR(placed[0].position.x, placed[1].position.x, 1e-9);
    EXPECT_NEAR(placed[0].position.y, placed[1].position.y, 1e-9);
    EXPECT_GT(placed[0].position.y, 0) << "on the left of the route read left to right";

    // The rotation is the record's angle, not the route's.
    kxta::SleeveRecord angled = sleeve;
    angled.angle = 0.75;
    // The reversed route points at half a turn, yet the tag must still come out at 0.75.
    ASSERT_TRUE(kxta::CreateSleeveTag({1500, 0, 0}, angled, tags, Piece({3000, 0, 0}, {0, 0, 0}), 0,
                                      sleeveId));
    EXPECT_DOUBLE_EQ(kxta_test::ContentsOf(LastTag()).rotation, 0.75);
}

TEST_F(KxtaSleeveTagTest, LevelDecimalsComeFromTheAddIn)
{
    // CreateSleeveTag takes no decimals argument, so the count reaches the text through the module
    // state. With 0 here the level would read 2801.
    kxta::ModuleState().realDecimals = 1;
    ASSERT_TRUE(kxta::CreateSleeveTag({0, 0, 0}, Sleeve(1, 100, 100, L"P", L"", 2800.5), {1, 2.0},
                                      Piece({0, 0, 0}, {0, 1000, 0}), 0, AnyEntity()));
    EXPECT_EQ(kxta_test::ContentsOf(LastTag()).texts, std::vector<std::wstring>{L"100P  2800.5"});
}

TEST_F(KxtaSleeveTagTest, AnUnopenableSleeveLeavesTheHandleEmpty)
{
    // A null sleeve id does not stop the tag. Only the handle field is left blank, and its
    // separators stay so the later fields keep their places.
    ASSERT_TRUE(kxta::CreateSleeveTag({0, 0, 0}, Sleeve(1, 100, 100, L"P", L"", 0), {0, 2.0},
                                      Piece({0, 0, 0}, {1000, 0, 0}), 0, host::ObjectId{}));
    EXPECT_EQ(kxta_test::KxAttrOf(LastTag()), host::StringList{L"$P01||1|0|99|0|"});
}

}  // namespace
