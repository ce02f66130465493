// Wire-count texts of wiring pieces: stroke groups by the reference stroke, empty conduits,
// circles, raceways and floor ducts, the wanted flag and the reference end.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/wiring/wire_count_text.h"

#include "host/base/text.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"

namespace kxplot::test {

// Builds wiring pieces as blocks, draws marks into them and compares the text that
// MakeWireCountText derives with the expected one. The fixture's Stroke adds a line in block
// coordinates, so its place on the route depends on where the piece starts. Most tests first set
// the wanted flag in the shared LegendState, because without it marks give no text. The last test
// covers the angle folding by itself.
void WiringFixture::Stroke(host::ObjectId piece, host::Point3d from, host::Point3d to)
{
    AddToBlock(piece, std::make_unique<host::Line>(from, to));
}

namespace {

class WireCountTextTest : public WiringFixture {
protected:
    // Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
    // returns a value.
    std::wstring TextOf(host::ObjectId piece, host::Point3d a, host::Point3d b)
    {
        std::wstring text, linetype;
        bool empty = false;
        EXPECT_EQ(MakeWireCountText(piece, a, b, text, linetype, empty), 0);
        return text;
    }
    // Three strokes slanted the same way at the x positions given (block coordinates) and one
    // upright stroke.
    void ThreeAndOne(host::ObjectId piece, double firstParallelX, double otherX)
    {
        // The strokes stand 50 apart and lean 20 to the right over a rise of 40. Their middles lie
        // on the route, so x is where they cross it.
        for (int i = 0; i < 3; ++i) {
            const double x = firstParallelX + 50.0 * i;
            Stroke(piece, {x - 10, -20, 0}, {x + 10, 20, 0});
        }
        Stroke(piece, {otherX, -20, 0}, {otherX, 20, 0});
    }
};

TEST_F(WireCountTextTest, ThreeParallelStrokesAndOneOtherCountByTheReferenceStroke)
{
    LegendState().wireCountTextsWanted = true;
    // The stroke nearest the reference end sets the group that is counted first, the rest follow
    // as E. With the slanted ones at 400 to 500 and the upright one at 600 that is 3 and 1,
    // written "3E" without the 1; with the upright one at 300 it is 1 and 3, "1-3E".
    struct Case {
        const char* says;
        double parallelX, otherX;
        const wchar_t* text;
    } cases[] = {
        {"a parallel stroke meets the route first", 400, 600, L"3E"},
        {"the other stroke meets the route first", 400, 300, L"1-3E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // A new piece for each case, so the strokes of the case before are not counted again.
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
        ThreeAndOne(piece, c.parallelX, c.otherX);
        EXPECT_EQ(TextOf(piece, {0, 0, 0}, {1000, 0, 0}), c.text);
    }
}

TEST_F(WireCountTextTest, APieceDrawnRightToLeftMeasuresFromItsEnd)
{
    LegendState().wireCountTextsWanted = true;
    // Drawn from (1000, 0) to (0, 0): the other stroke (world x 400) is nearest the end, the
    // parallel strokes (world x 700 to 800) nearest the start.
    const host::ObjectId piece = Piece({1000, 0, 0}, {0, 0, 0});
    // Block x is added to the start at 1000: -300 gives 700 and -600 gives 400. Measured from the
    // start, the slanted strokes would come first and the text would be "3E".
    ThreeAndOne(piece, -300, -600);
    EXPECT_EQ(TextOf(piece, {1000, 0, 0}, {0, 0, 0}), L"1-3E");
}

TEST_F(WireCountTextTest, MarksOtherThanStrokes)
{
    LegendState().wireCountTextsWanted = true;
    const host::ObjectId opposite = Piece({0, 0, 0}, {1000, 0, 0});
    Stroke(opposite, {400, -20, 0}, {400, 20, 0});
    // Drawn downwards, so its direction is half a turn from the first one. Were the two told
    // apart, the text would name a second group instead of "2".
    Stroke(opposite, {450, 20, 0}, {450, -20, 0});
    EXPECT_EQ(TextOf(opposite, {0, 0, 0}, {1000, 0, 0}), L"2") << "0 and 180 degrees: one group";

    const host::ObjectId conduit = Piece({0, 100, 0}, {1000, 100, 0});
    Stroke(conduit, {400, -20, 0}, {400, 20, 0});
    Stroke(conduit, {450, -20, 0}, {450, 20, 0});
    // One arc turns the piece into an empty conduit; the two strokes drawn above no longer show in
    // the text.
    AddToBlock(conduit, std::make_unique<host::Arc>(host::Point3d(500, 0, 0), host::Vector3d(0, 0, 1), 10.0, 0.0, 3.0));
    EXPECT_EQ(TextOf(conduit, {0, 100, 0}, {1000, 100, 0}), L"空配管");
    AddToBlock(conduit, std::make_unique<host::Text>(host::Point3d(500, 30, 0), L"CD", 2.5));
    EXPECT_EQ(TextOf(conduit, {0, 100, 0}, {1000, 100, 0}), L"空配管-CD");

    const host::ObjectId circle = Piece({0, 200, 0}, {1000, 200, 0});
    // A circle gives "maru" without any stroke, and the text in the block follows after a hyphen.
    AddToBlock(circle, std::make_unique<host::Circle>(host::Point3d(500, 0, 0), host::Vector3d(0, 0, 1), 10.0));
    AddToBlock(circle, std::make_unique<host::Text>(host::Point3d(500, 30, 0), L"IV", 2.5));
    EXPECT_EQ(TextOf(circle, {0, 200, 0}, {1000, 200, 0}), L"maru-IV");

    // The line sits on layer "0" instead of the layer Stroke draws on. The call still returns 0,
    // with an empty text.
    const host::ObjectId elsewhere = Piece({0, 300, 0}, {1000, 300, 0});
    AddToBlock(elsewhere, std::make_unique<host::Line>(host::Point3d(400, -20, 0),
                                                       host::Point3d(400, 20, 0)),
               L"0");
    EXPECT_EQ(TextOf(elsewhere, {0, 300, 0}, {1000, 300, 0}), L"") << "only the wire-size layer";
}

TEST_F(WireCountTextTest, RacewaysAndFloorDuctsGetTheirPrefix)
{
    LegendState().wireCountTextsWanted = true;
    // Two spellings of the raceway name, with a small and a full-size kana, lead to the same
    // prefix.
    struct Case {
        const wchar_t* name;
        const wchar_t* text;
    } cases[] = {{L"レースウェイ", L"R-2"}, {L"レースウエイ", L"R-2"}, {L"フロアダクト", L"F-2"}};
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId piece =
            Piece({0, y, 0}, {1000, y, 0}, 1, {{L"SBNM", c.name}, {L"S401", L"0"}});
        Stroke(piece, {400, -20, 0}, {400, 20, 0});
        Stroke(piece, {450, -20, 0}, {450, 20, 0});
        EXPECT_EQ(TextOf(piece, {0, y, 0}, {1000, y, 0}), c.text);
        y += 100;
    }
}

TEST_F(WireCountTextTest, WithoutTheWantedFlagOnlyEmptyConduitDataGivesAText)
{
    // The flag is not set in this test, so it relies on the flag being off at the start. The
    // strokes below would read as "2" if it were on.
    const host::ObjectId plain = Piece({0, 0, 0}, {1000, 0, 0});
    Stroke(plain, {400, -20, 0}, {400, 20, 0});
    std::wstring text, linetype = L"kept";
    bool empty = true;
    EXPECT_EQ(MakeWireCountText(plain, {0, 0, 0}, {1000, 0, 0}, text, linetype, empty), -1);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(linetype, L"kept") << "the line type is left as it was";

    const host::ObjectId conduit = Piece({0, 100, 0}, {1000, 100, 0});
    // The first value of the record becomes the text; the second does not appear in it.
    Record(conduit, L"KX_WIREJOSU", {L"空配管", L"1.0"});
    EXPECT_EQ(MakeWireCountText(conduit, {0, 100, 0}, {1000, 100, 0}, text, linetype, empty), 0);
    EXPECT_EQ(text, L"空配管");
    EXPECT_TRUE(empty) << "no mark read: the data's text stands";
}

TEST_F(WireCountTextTest, LinetypesMapToTheirWireKind)
{
    LegendState().wireCountTextsWanted = true;
    // A pair holds the wire kind handed back, then the line type it is found by.
    LegendState().wiringLinetypes = {{L"IV", L"WIRE_IV"}};
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
    {
        auto entity = host::OpenForWrite<host::Entity>(piece);
        (void)entity->SetLinetype(L"CONTINUOUS");
    }
    std::wstring text, linetype;
    bool empty = false;
    // The piece carries no marks at all, yet the call succeeds and reports the line type.
    ASSERT_EQ(MakeWireCountText(piece, {0, 0, 0}, {1000, 0, 0}, text, linetype, empty), 0);
    EXPECT_EQ(host::CompareCaseless(linetype, L"CONTINUOUS"), 0) << "not in the table: its own";
    // The entry is in lower case while the entity has CONTINUOUS, so the match has to ignore case
    // for "A" to come back.
    LegendState().wiringLinetypes.push_back({L"A", L"continuous"});
    ASSERT_EQ(MakeWireCountText(piece, {0, 0, 0}, {1000, 0, 0}, text, linetype, empty), 0);
    EXPECT_EQ(linetype, L"A");
}

TEST(NormaliseAngle, FoldsIntoOneTurn)
{
    // Values within a small distance of a full turn become 0: 360.005 does not stay 0.005 and
    // -0.004 does not become 359.996.
    struct Case {
        double in, out;
    } cases[] = {{370, 10}, {-90, 270}, {360.005, 0}, {-0.004, 0}, {180, 180}};
    for (const Case& c : cases) {
        double angle = c.in;
        EXPECT_EQ(NormaliseAngle(&angle), 0);
        EXPECT_NEAR(angle, c.out, 1e-9) << c.in;
    }
    // A null pointer is reported by the return value 1 instead of being dereferenced.
    EXPECT_EQ(NormaliseAngle(nullptr), 1);
}

}  // namespace
}  // namespace kxplot::test
