// The isometric route lines on small plans: a level route between two elbows, a free end, two
// symbols at one place at different heights, a piece without its link record, and the vertical
// lines of risers without parts.
#include "AddIn/KXIsoPipe/convert/route_lines.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

namespace {

using host::ObjectId;
using host::Point3d;

// Draws isometric route lines from small plans and compares their ends and length marks with
// worked-out coordinates, to within 1e-6. The helpers place parts with the builder and enter their
// ids in the shared conversion lists. DrawRouteLines and DrawVerticalRuns take no arguments and
// work from those lists, and Lines() reads back the line blocks they enter in isoObjIds. Because
// the lists are shared by all tests, they are cleared before and after each one. Source and
// isometric symbols are paired by position, so both lists must grow together.
void ExpectAt(const Point3d& got, const Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
    EXPECT_NEAR(got.z, want.z, 1e-6);
}

class IsoRouteLines : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        kxisopipe::Conversion().Clear();
        m_builder.emplace();
    }
    void TearDown() override
    {
        // The lists hold ids from the builder's drawing, so they are emptied before that drawing
        // goes.
        kxisopipe::Conversion().Clear();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // The length marks keep the order in which the block holds them, and the tests rely on it: the
    // mark at the line's start comes first.
    struct Drawn {
        Point3d from, to;
        std::vector<Point3d> lengthMarks;
    };
    // The line and length marks of each line block made, in the drawing's coordinates.
    static std::vector<Drawn> Lines()
    {
        std::vector<Drawn> lines;
        for (ObjectId id : kxisopipe::Conversion().isoObjIds) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            // An id that does not open as a block reference is left out of the result.
            if (!reference)
                continue;
            // The members are stored in the block's own coordinates. This transform brings them to
            // where the reference stands, so the tests can compare drawing coordinates.
            const host::Matrix3d toWorld = reference->BlockTransform();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            Drawn drawn;
            for (ObjectId member : block->EntityIds()) {
                if (auto line = host::OpenForRead<host::Line>(member)) {
                    drawn.from = toWorld * line->Start();
                    drawn.to = toWorld * line->End();
                } else if (auto mark = host::OpenForRead<host::PointEntity>(member)) {
                    // The block holds other points as well; only those on the length layer are
                    // kept.
                    if (mark->Layer() == KXLENGTH_LAYER)
                        drawn.lengthMarks.push_back(toWorld * mark->Position());
                }
            }
            lines.push_back(drawn);
        }
        return lines;
    }
    // Takes the insertion point and the connection point separately, both in drawing coordinates.
    // The tests keep them 100 or so apart, so that line ends and length marks can be told from
    // each other.
    ObjectId Elbow(const Point3d& at, const Point3d& mark, const wchar_t* height)
    {
        const ObjectId id = m_builder->PartAt(L"RBL-01", at, {mark}, 1, {{L"S401", height}});
        kxisopipe::Conversion().symbolSrcIds.push_back(id);
        // A null id keeps the two lists in step while saying that this symbol has no isometric
        // counterpart.
        kxisopipe::Conversion().symbolIsoIds.push_back(ObjectId{});
        return id;
    }
    // The route always runs from x 0 to 3000 with S401 at 1000. Passing no kind leaves the piece
    // without its link record.
    ObjectId Route(std::optional<int> kind = 1)
    {
        const ObjectId id = m_builder->Piece(L"RT-001", {0, 0, 0}, {3000, 0, 0}, kind,
                                             {{L"S120", L"50"}, {L"S401", L"1000"}});
        kxisopipe::Conversion().routeIds.push_back(id);
        return id;
    }
    // S304 is the riser's change of height and S401 the level it starts from. Both are texts, so a
    // test can pass something that is not a number.
    ObjectId Riser(const wchar_t* change, const wchar_t* start)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBS-01";
        spec.at = {500, 500, 0};
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 1;
        spec.attributes = {{L"S304", change}, {L"S401", start}};
        const ObjectId id = m_builder->Place(spec);
        kxisopipe::Conversion().rbsIds.push_back(id);
        return id;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoRouteLines, ALevelRouteRunsBetweenItsElbowsAtTheRouteHeight)
{
    Elbow({-100, 0, 0}, {0, 0, 0}, L"1000");
    Elbow({3100, 0, 0}, {3000, 0, 0}, L"1000");
    Route();
    kxisopipe::DrawRouteLines();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The line runs between the elbows' connection points at x 0 and 3000, while the length marks
    // sit at their insertion points, -100 and 3100. The plan is flat; the z of 1000 comes from
    // S401.
    ExpectAt(lines[0].from, {0, 0, 1000});
    ExpectAt(lines[0].to, {3000, 0, 1000});
    ASSERT_EQ(lines[0].lengthMarks.size(), 2u);
    ExpectAt(lines[0].lengthMarks[0], {-100, 0, 1000});
    ExpectAt(lines[0].lengthMarks[1], {3100, 0, 1000});
}

TEST_F(IsoRouteLines, AFreeEndRunsToTheRouteEndFartherFromThePart)
{
    Elbow({-100, 0, 0}, {0, 0, 0}, L"1000");
    Route();
    kxisopipe::DrawRouteLines();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    ExpectAt(lines[0].from, {0, 0, 1000});
    // Only the end at x 0 has a part. Of the route's two ends, 3000 is the one farther from that
    // part, so the line finishes there.
    ExpectAt(lines[0].to, {3000, 0, 1000});
}

TEST_F(IsoRouteLines, OfTwoSymbolsAtOnePlaceOnlyTheOneAtTheRouteHeightCounts)
{
    Elbow({-100, 0, 0}, {0, 0, 0}, L"2500");
    // Both symbols connect at (0, 0), but the first is at 2500 and the route at 1000. Inserting
    // this one at -99 instead of -100 lets the first length mark show which of them was used.
    Elbow({-99, 0, 0}, {0, 0, 0}, L"1000");
    Elbow({3100, 0, 0}, {3000, 0, 0}, L"1000");
    Route();
    kxisopipe::DrawRouteLines();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].lengthMarks.size(), 2u);
    ExpectAt(lines[0].lengthMarks[0], {-99, 0, 1000});
    ExpectAt(lines[0].lengthMarks[1], {3100, 0, 1000});
}

TEST_F(IsoRouteLines, APieceWithoutItsLinkRecordIsSkipped)
{
    // The geometry and attributes are the same as in the other tests, so the absent link record
    // alone keeps the line from being drawn.
    Route(std::nullopt);
    kxisopipe::DrawRouteLines();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(IsoRouteLines, ARiserWithoutPartsRunsOverItsOwnSpanOrTheDefaultLevels)
{
    Riser(L"1500", L"300");
    Riser(L"+", L"300");
    kxisopipe::DrawVerticalRuns();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectAt(lines[0].from, {500, 500, 300});
    // A start of 300 and a change of 1500 end at 300 + 1500 = 1800.
    ExpectAt(lines[0].to, {500, 500, 1800});
    // A change of "+" gives no number, so the riser runs over the default levels, from -1200 to
    // 4000.
    ExpectAt(lines[1].from, {500, 500, -1200});
    ExpectAt(lines[1].to, {500, 500, 4000});
}

TEST_F(IsoRouteLines, ARiserAmongThreePartsRunsBetweenItsOuterPartsUnlessTheyAreCloserThanFive)
{
    struct Case {
        const char* what;
        const wchar_t* change;
        double heights[3];  // the isometric symbols' heights, each its S401 too
        // No value means that no line may be drawn for the case.
        std::optional<std::pair<double, double>> run;
    };
    const Case cases[] = {
        {"top part at the run's end, the middle one nearer neither end",
         L"1000",
         {1000, 1500, 2000},
         std::pair{2000.0, 1500.0}},
        {"all three within the riser's own two units: the ends lie 2 apart",
         L"2",
         {1000, 1001, 1002},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test body, so the ids of the previous case have to go, and they go
        // before the drawing they belong to is replaced.
        kxisopipe::Conversion().Clear();
        m_builder.emplace();
        kxisopipe::ConversionIds& ids = kxisopipe::Conversion();
        for (double height : c.heights) {
            const std::wstring level = std::to_wstring(static_cast<int>(height));
            // The source symbol stays at height 0 on the plan, while its isometric partner stands
            // at the real height and carries it in S401. Adding both in the same pass keeps the
            // pairs aligned.
            ids.symbolSrcIds.push_back(
                m_builder->PartAt(L"RBL-01", {500, 500, 0}, {{500, 500, 0}}, 1));
            ids.symbolIsoIds.push_back(m_builder->PartAt(
                L"RBL-01", {500, 500, height}, {{500, 500, height}}, 1, {{L"S401", level}}));
        }
        Riser(c.change, L"1000");
        kxisopipe::DrawVerticalRuns();
        const auto lines = Lines();
        if (!c.run) {
            // The outermost parts, at 1000 and 1002, are only 2 apart, less than the 5 needed for
            // a line.
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        // With parts at 1000, 1500 and 2000, the line starts at the top part and ends at the
        // middle one, at 1500.
        ExpectAt(lines[0].from, {500, 500, c.run->first});
        ExpectAt(lines[0].to, {500, 500, c.run->second});
    }
}

TEST_F(IsoRouteLines, TheLineBlockHoldsItsLineMarksAndLength)
{
    ObjectId id;
    int length = 0;
    ASSERT_TRUE(kxisopipe::MakeRouteLineBlock(
        std::make_unique<host::Line>(Point3d{100, 0, 50}, Point3d{100, 0, 1050}), {100, 0, 50},
        {100, 0, 1049.6}, id, length));
    // The line is 1000 long and the two points passed with it are 999.6 apart; rounded to a whole
    // number, both give 1000.
    EXPECT_EQ(length, 1000);
    auto reference = host::OpenForRead<host::BlockReference>(id);
    ASSERT_TRUE(reference);
    // The reference is placed at the line's start, not at the drawing's origin.
    ExpectAt(reference->Position(), {100, 0, 50});
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    EXPECT_EQ(block->EntityIds().size(), 5u);
    // Placed, the block is anonymous and keeps its "RT" name as the part name.
    wchar_t name[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(id, name), 0);
    EXPECT_TRUE(std::wstring(name).starts_with(L"RT")) << host::ToUtf8(name);
}

TEST(IsoHeights, SortingPutsTheHighestFirstAndMappingDropsIdsNotConverted)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const ObjectId low = drawing.PartAt(L"RBL-01", {0, 0, 100}, {}, 1);
    const ObjectId high = drawing.PartAt(L"RBL-02", {0, 0, 900}, {}, 1);
    const ObjectId middle = drawing.PartAt(L"RBL-03", {0, 0, 500}, {}, 1);
    host::ObjectIdList ids = {low, high, middle};
    // The heights 100, 900 and 500 must come out as 900, 500, 100.
    kxisopipe::SortByHeight(ids);
    EXPECT_EQ(ids, (host::ObjectIdList{high, middle, low}));
    kxisopipe::ConversionIds& conversion = kxisopipe::Conversion();
    conversion.Clear();
    conversion.symbolSrcIds = {low, high};
    // The first source has an isometric counterpart and the second has a null id, so both outcomes
    // of the mapping are covered.
    conversion.symbolIsoIds = {middle, ObjectId{}};
    // In the order given, high has a null counterpart and stays itself, middle is not among the
    // sources and is dropped, and low is replaced by middle. The order of the input is kept.
    EXPECT_EQ(kxisopipe::MapToIsoIds({high, middle, low}), (host::ObjectIdList{high, middle}));
    // The drawing is local to this test, so its ids must not stay behind in the shared lists.
    conversion.Clear();
    EXPECT_EQ(kxisopipe::FacingConnectPoint(low, {0, 0, 0}, {1, 0, 0}).x, 0.0)
        << "no connection points: the origin";
}

}  // namespace
