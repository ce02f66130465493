// The pick-up item collection: risers and their levels, the pipe-shaft mark, refrigerant sizes,
// duct shapes, valve sizes, the valve switch and the pieces with their length points.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/pickup/item_collection.h"
#include "AddIn/KXPlotImage/pickup/joins.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include "host/base/numbers.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

namespace kxplot::test {
namespace {

// Places single parts in a drawing, runs the pick-up collection over them and checks the records
// left in the shared Pickup() state. Symbol and the fixture's Piece build a part from attributes;
// Collect passes its id to CollectPickupItems and returns the first item. Items and segments are
// filled in step, so a test reads segments[0] for the geometry of the item it just got. A new
// collection replaces the records of the one before, which lets a test collect several parts in a
// row. Pits take another path, through ReadPitGeometry, and end in Pickup().pits.
class PickupItemsTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        // The upper level a riser gets when its own levels can't be used: the floor-to-floor rows
        // below expect 0 to 3000.
        Pickup().floorLevel = L"3000";
    }
    // A symbol (no length marks) placed at `at`.
    host::ObjectId Symbol(const wchar_t* name, int kind, Attributes attributes,
                          host::Point3d at = {500, 700, 0})
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = kind;
        spec.attributes = std::move(attributes);
        return m_builder.Place(spec);
    }
    // Collects the one entity; the record, or null when it was not picked up.
    const PickupItem* Collect(host::ObjectId id)
    {
        host::ObjectIdList ids = {id};
        EXPECT_EQ(CollectPickupItems(ids, m_names), 0);
        EXPECT_TRUE(ids.empty()) << "the list is taken over";
        // The two tables are parallel; a part that is refused must leave neither an item nor a
        // segment behind.
        EXPECT_EQ(Pickup().items.size(), Pickup().segments.size());
        // The pointer looks into Pickup().items, so it holds only until the next collection.
        // Finish the checks on one item before collecting another.
        return Pickup().items.empty() ? nullptr : &Pickup().items.front();
    }
    // Rows are attribute, code and display name: SC01 = 01 is shown as 給水, SC03 = PS as the
    // full-width ＰＳ. The expected names in the tests below come from these rows.
    AttributeNames m_names{{{L"SC03", L"PS", L"ＰＳ"},
                            {L"SC03", L"CL", L"天井内"},
                            {L"SC01", L"01", L"給水"},
                            {L"S040", L"SGP", L"配管用炭素鋼鋼管"}}};
};

// S401 is the level the riser starts from and S304 its signed length. From 2500, "-1000" gives
// 1500 to 2500: the lower level is always the smaller one, whichever way the riser runs. A bare
// "-" or a missing S401 drops both values and takes 0 to the floor level instead, so the 1200 of
// the last row has no effect.
TEST_F(PickupItemsTest, RiserLevelsComeFromS401AndS304OrTheFloor)
{
    // Levels are in drawing units and the length in metres: 2500 to 4000 is 1500, so 1.5. A top
    // above the 3000 floor level is kept at 4000, not cut down to it.
    struct Case {
        const char* says;
        Attributes attributes;
        double lower, upper, length;
        int capped;
    } cases[] = {
        {"+1500 on 2500 reaches 4000", {{L"S401", L"2500"}, {L"S304", L"+1500"}}, 2500, 4000, 1.5, 1},
        {"a plain length", {{L"S401", L"1000"}, {L"S304", L"1500"}}, 1000, 2500, 1.5, 0},
        {"down from its level", {{L"S401", L"2500"}, {L"S304", L"-1000"}}, 1500, 2500, 1.0, 0},
        {"a dash: floor to floor", {{L"S401", L"2500"}, {L"S304", L"-"}}, 0, 3000, 3.0, 1},
        {"no level: floor to floor", {{L"S304", L"1200"}}, 0, 3000, 3.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Attributes attributes = c.attributes;
        attributes.push_back({L"S120", L"50"});
        const PickupItem* item = Collect(Symbol(L"RBS-01", 1, attributes));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->riserMark, 1);
        EXPECT_DOUBLE_EQ(item->lowerLevel, c.lower);
        EXPECT_DOUBLE_EQ(item->upperLevel, c.upper);
        EXPECT_DOUBLE_EQ(item->lengthM, c.length);
        EXPECT_EQ(item->cappedMark, c.capped);
        EXPECT_EQ(item->typeCode, L"0");
        EXPECT_EQ(item->size1, L"50");
        EXPECT_DOUBLE_EQ(item->startX, 500.0);
        EXPECT_DOUBLE_EQ(item->startY, 700.0);
        EXPECT_EQ(Pickup().segments[0].kind, kPipeRiser);
        // The segment ends at the upper level even for the riser given as running down, so the
        // joins can rely on start below end.
        EXPECT_DOUBLE_EQ(Pickup().segments[0].end.z, c.upper);
    }
}

// The mark depends on both name and attribute: RBS-02 with SC03 = PS gets 2, where the RBS-01
// symbols above, without SC03, get 1. RBSL and RBST share the RBS prefix, so a test on the prefix
// alone would wrongly make them risers.
TEST_F(PickupItemsTest, APipeShaftRiserIsMarkedTwoAndRbslRbstAreNoRisers)
{
    const PickupItem* shaft =
        Collect(Symbol(L"RBS-02", 1, {{L"S401", L"0"}, {L"S304", L"3000"}, {L"SC03", L"PS"}}));
    ASSERT_NE(shaft, nullptr);
    EXPECT_EQ(shaft->riserMark, 2);
    EXPECT_EQ(shaft->sc03Name, L"ＰＳ");
    EXPECT_EQ(shaft->sc03NameAgain, L"ＰＳ");
    for (const wchar_t* name : {L"RBSL-1", L"RBST-1"}) {
        SCOPED_TRACE(testing::Message() << (name[3] == L'L' ? "RBSL" : "RBST"));
        EXPECT_EQ(Collect(Symbol(name, 1, {{L"S401", L"0"}, {L"S304", L"3000"}})), nullptr)
            << "a fitting, and fittings are off";
        // With the flag on, the same names come through as fittings: riserMark 0 and typeCode 1
        // instead of a riser's 0. The attributes change too, with SMFG = 1 added.
        Pickup().settings.pipeValveFlag = 1;
        const PickupItem* fitting =
            Collect(Symbol(name, 1, {{L"S401", L"0"}, {L"S304", L"3"}, {L"SMFG", L"1"}}));
        ASSERT_NE(fitting, nullptr);
        EXPECT_EQ(fitting->riserMark, 0);
        EXPECT_EQ(fitting->typeCode, L"1");
        // Back to off, as the next name must first be refused with the flag at 0.
        Pickup().settings.pipeValveFlag = 0;
    }
}

// R120 replaces S120 in two cases: SBNM names the part 冷媒管, or S120 itself starts with φ. The
// first row has both attributes but neither condition, so S120 wins and R120 is ignored.
TEST_F(PickupItemsTest, PipeSizesAndNamesFollowTheRefrigerantRule)
{
    struct Case {
        const char* says;
        Attributes attributes;
        const wchar_t* size;
    } cases[] = {
        {"S120", {{L"S120", L"50"}, {L"R120", L"9.52"}}, L"50"},
        {"refrigerant", {{L"SBNM", L"冷媒管"}, {L"S120", L"50"}, {L"R120", L"9.52"}}, L"9.52"},
        {"a φ size", {{L"S120", L"φ12"}, {L"R120", L"12.7"}}, L"12.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Attributes attributes = c.attributes;
        // Shared by the rows so that the size is the only result that differs. S040 and SC01 are
        // codes here and must come back as the names in m_names.
        attributes.insert(attributes.end(), {{L"S401", L"2500"}, {L"S304", L"1000"},
                                             {L"S040", L"SGP"}, {L"SC01", L"01"}});
        const PickupItem* item =
            Collect(Piece({0, 0, 0}, {1000, 0, 0}, 1, attributes, L"RT-PIPE"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->size1, c.size);
        EXPECT_EQ(item->className, L"配管項目");
        EXPECT_EQ(item->kindName, L"配管用炭素鋼鋼管");
        EXPECT_EQ(item->constructionClass, L"給水");
        EXPECT_EQ(item->routeCode, 10);
        EXPECT_DOUBLE_EQ(item->lengthM, 1.0);
        EXPECT_DOUBLE_EQ(item->endX, 1000.0);
        EXPECT_EQ(Pickup().segments[0].kind, kPipePiece);
        // The segment keeps the size as an integer, while the item keeps the text; 9.52 therefore
        // goes through the same conversion before it is compared.
        EXPECT_EQ(Pickup().segments[0].size, host::WtoI(c.size));
    }
}

// DuctShape gives 0 for maru, 1 for kaku in upper or mixed case, and -1 for anything else. The
// first argument has priority: maru with KAKU is still 0.
TEST_F(PickupItemsTest, DuctsNeedAShapeAndRoundOnesTakeS120)
{
    EXPECT_EQ(DuctShape(L"", L""), -1);
    EXPECT_EQ(DuctShape(L"maru", L"KAKU"), 0);
    EXPECT_EQ(DuctShape(L"", L"Kaku"), 1);
    EXPECT_EQ(DuctShape(L"oval", L""), -1);
    // Size and length are present, so the missing shape is what keeps this duct out.
    EXPECT_EQ(Collect(Piece({0, 0, 0}, {1000, 0, 0}, 2, {{L"S120", L"300"}, {L"S304", L"1000"}},
                            L"RT-DUCT")),
              nullptr);
    // S121 is set on purpose: a round duct takes S120 alone, and size2 must stay empty rather than
    // pick up the 500.
    const PickupItem* round = Collect(Piece({0, 0, 0}, {1000, 0, 0}, 2,
                                            {{L"S016", L"maru"}, {L"S120", L"300"},
                                             {L"S121", L"500"}, {L"S304", L"1000"}},
                                            L"RT-DUCT"));
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->size1, L"300");
    EXPECT_EQ(round->size2, L"");
    EXPECT_EQ(round->classCode, 200);
    EXPECT_EQ(round->typeCode, L"2");
    EXPECT_EQ(Pickup().segments[0].kind, kDuctPiece);
    // A square duct takes its two sides from S121 and S122. m_names has no row for STYP, and the
    // kind name is the plain value 1.
    const PickupItem* square = Collect(Piece({0, 0, 0}, {1000, 0, 0}, 2,
                                             {{L"S041", L"KAKU"}, {L"S121", L"500"},
                                              {L"S122", L"300"}, {L"STYP", L"1"}},
                                             L"RT-DUCT"));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->size1, L"500");
    EXPECT_EQ(square->size2, L"300");
    EXPECT_EQ(square->kindName, L"1");
}

TEST_F(PickupItemsTest, AValveIsAPointItemWithItsSizesOnlyWhenValvesAreOn)
{
    // SSP1 carries up to three sizes separated by x, here 50, 40 and 200. For a valve S304 is a
    // count, giving quantity 2, and not a length as it is for a pipe.
    const Attributes valve = {{L"S401", L"2500"}, {L"S304", L"2"}, {L"SMFG", L"1"},
                              {L"SSP1", L"50x40x200"}};
    EXPECT_EQ(Collect(Symbol(L"RBV-1", 1, valve)), nullptr) << "配管弁類出力フラグ 0";
    Pickup().settings.pipeValveFlag = 1;
    const PickupItem* item = Collect(Symbol(L"RBV-1", 1, valve));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->size1, L"50");
    EXPECT_EQ(item->size2, L"40");
    EXPECT_EQ(item->size3, L"200");
    EXPECT_EQ(item->quantity, 2);
    EXPECT_EQ(item->typeCode, L"1");
    EXPECT_DOUBLE_EQ(item->level, 2500.0);
    EXPECT_EQ(Pickup().segments[0].kind, kPipePointItem);
    // The flag is still on here, so this refusal does not come from the switch.
    EXPECT_EQ(Collect(Symbol(L"RBV-1", 1, {{L"SMFG", L"0"}, {L"SSP1", L"50"}})), nullptr)
        << "SMFG not 1";
}

TEST_F(PickupItemsTest, RacewaysAndFloorDuctsAreLeftToTheWiringPickup)
{
    // Marks and size are those of a normal 1000 long piece; the name レースウエイ in the link record is
    // what sets it apart from a pipe.
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-RW";
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.linkRecord = L"1|レースウエイ|0|";
    spec.attributes = {{L"S120", L"50"}};
    EXPECT_EQ(Collect(m_builder.Place(spec)), nullptr);
}

TEST_F(PickupItemsTest, APieceWhoseLengthPointsLieOnItsEndsOrFarBesideIsPassedOver)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-PIPE";
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.linkKind = 1;
    spec.attributes = {{L"S120", L"50"}, {L"S304", L"1000"}};
    // Points 0.2 apart count as one, which leaves the piece without a usable length.
    spec.lengthMarks = {{0, 0, 0}, {0, 0.2, 0}};  // coincide
    EXPECT_EQ(Collect(m_builder.Place(spec)), nullptr);
    spec.lengthMarks = {{0, 300, 0}, {2000, 300, 0}};  // beside, and longer than S-E: kept
    const PickupItem* kept = Collect(m_builder.Place(spec));
    ASSERT_NE(kept, nullptr);
    // The start comes from the length marks at y = 300, not from the connect marks at y = 0.
    EXPECT_DOUBLE_EQ(kept->startY, 300.0);
    spec.lengthMarks = {{0, 6000, 0}, {2000, 6000, 0}};  // beside, over 5000 from its root end
    EXPECT_EQ(Collect(m_builder.Place(spec)), nullptr);
}

TEST_F(PickupItemsTest, APitIsReadFromItsHiddenLinesOrItsOneCircle)
{
    // Builds a pit at (1000, 2000) with its outline in block coordinates on the hidden layer. Line
    // i lies at y = -300 + 600 i, so two lines make the lower and upper sides of a 600 square.
    const auto pit = [&](int lines, int circles) {
        const host::ObjectId id = Symbol(L"KK-MASU", 0, {{L"SBNM", L"汚水桝"}}, {1000, 2000, 0});
        for (int i = 0; i < lines; ++i)
            AddToBlock(id,
                       std::make_unique<host::Line>(host::Point3d(-300, -300 + i * 600.0, 0),
                                                    host::Point3d(300, -300 + i * 600.0, 0)),
                       KXHIDE_LAYER);
        for (int i = 0; i < circles; ++i)
            AddToBlock(id,
                       std::make_unique<host::Circle>(host::Point3d(0, 0, 0),
                                                      host::Vector3d(0, 0, 1), 250.0),
                       KXHIDE_LAYER);
        return id;
    };
    // Only lines alone (shape 1) or exactly one circle (shape 2) can be read; other mixes give -1
    // and shape 0. A line adds two outline points and a circle its centre, so a line and a circle
    // give 3 even though the pit is refused.
    struct Case {
        const char* says;
        int lines, circles;
        int result, shape;
        std::size_t outlinePoints;
    } cases[] = {
        {"two lines", 2, 0, 0, 1, 4},
        {"one circle", 0, 1, 0, 2, 1},
        {"two circles", 0, 2, -1, 0, 2},
        {"a line and a circle", 1, 1, -1, 0, 3},
        {"nothing hidden", 0, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const host::ObjectId id = pit(c.lines, c.circles);
        std::vector<host::Point3d> connect, outline;
        // A start value that no row expects, so the check on shape also proves that it is written
        // on failure.
        int shape = -5;
        double radius = 0;
        EXPECT_EQ(ReadPitGeometry(id, connect, outline, shape, radius), c.result);
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(outline.size(), c.outlinePoints);
        // The connect point is read even when the outline is refused.
        ASSERT_EQ(connect.size(), 1u);
        EXPECT_DOUBLE_EQ(connect[0].x, 1000.0) << "in world coordinates";
        if (c.circles == 1 && c.lines == 0) {
            EXPECT_DOUBLE_EQ(radius, 250.0);
            EXPECT_DOUBLE_EQ(outline[0].y, 2000.0);
        }
        // The second point of the first line is x = 300 in the block, and 1000 + 300 = 1300 in the
        // drawing.
        if (c.lines == 2)
            EXPECT_DOUBLE_EQ(outline[1].x, 1300.0);
        // The collection keeps the readable ones as pit records, never as items.
        host::ObjectIdList ids = {id};
        EXPECT_EQ(CollectPickupItems(ids, m_names), 0);
        EXPECT_TRUE(Pickup().items.empty());
        EXPECT_EQ(Pickup().pits.size(), c.result == 0 ? 1u : 0u);
    }
    std::vector<host::Point3d> connect, outline;
    int shape = 0;
    double radius = 0;
    // A null id is reported as -1, like an outline that can't be read.
    EXPECT_EQ(ReadPitGeometry(host::ObjectId(), connect, outline, shape, radius), -1);
}

}  // namespace
}  // namespace kxplot::test
