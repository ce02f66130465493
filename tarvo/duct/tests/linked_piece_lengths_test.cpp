// Lengths of straight duct pieces, and the heights and signed lengths that the plan counterparts
// of a route drawn in a linked section drawing take, over a paired plan and section drawing.
#include "kxcomn/data/attribute_data.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/piece_lengths.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The refresh routine is installed as a plain function pointer and can't capture the fixture, so
// the calls are gathered in a static list. The list outlives a single test and has to be emptied
// before each use.
std::vector<host::ObjectId>& Refreshed()
{
    static std::vector<host::ObjectId> refreshed;
    return refreshed;
}

// Stands in for the routine that refreshes a plan counterpart. A wrong mode or flag fails the test
// but the object is still recorded, so the later check of the list stays meaningful.
void RecordRefresh(host::ObjectId sectionObject, int mode, int flag)
{
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(flag, 1);
    Refreshed().push_back(sectionObject);
}

// Builds pieces, blocks and equipment with known coordinates, runs the length or height routine
// with the right document current, and reads the result back from the attributes. S304 carries the
// length and S401 the level. The section tests read them from the plan counterpart, which is
// reached through the section object's KX_PLANE link.
class PieceLengthsTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        Refreshed().clear();
        duct::SetPlaneCounterpartRefreshRoutine(&RecordRefresh);
        // Shape 1 is the rectangular route that the height correction works on; the last test sets
        // 0 for a round one. The height of 400 is the source of the 200 that the equipment tests
        // add or take off.
        duct::DuctEngine().currentShape = 1;
        duct::DuctEngine().currentHeight = 400;
    }

    static std::wstring Item(host::ObjectId id, const wchar_t* item)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, item);
    }
    static double Number(host::ObjectId id, const wchar_t* item)
    {
        return host::WtoF(Item(id, item));
    }

    // A straight piece a-b in the builder's drawing with S304 0.
    static host::ObjectId Straight(tarvo_test::DuctRouteBuilder& builder, const std::wstring& name,
                                   host::Point3d a, host::Point3d b, const std::wstring& shape,
                                   const std::wstring& level = L"2500")
    {
        // S304 starts at 0, so a piece the routines leave alone can be told from one they
        // measured.
        Attributes attributes{{L"S016", shape}, {L"S120", L"300"}, {L"S121", L"400"},
                              {L"S122", L"300"}, {L"S401", level},   {L"S304", L"0"},
                              {L"SELV", L"0"}};
        return builder.Piece(name, a, b, 2, std::move(attributes));
    }
    // A symbol block inserted at `at` with its ports.
    static host::ObjectId Symbol(tarvo_test::DuctRouteBuilder& builder, const std::wstring& name,
                                 host::Point3d at, std::vector<host::Point3d> ports)
    {
        // The insertion point and the ports are given apart because a rectangular length runs to
        // the insertion point, while a port on the piece's end is what makes the block connected.
        return builder.Fitting(name, at, ports, {L"角エルボ", L"VsNo:3"}, 400, 300, 0);
    }
    // A plan counterpart of a section object: a piece with the level given and S304 0, named by
    // the section object's KX_PLANE.
    host::ObjectId CounterpartOf(host::ObjectId sectionObject, const std::wstring& level)
    {
        // The counterpart is always 1000 long in the plan, whatever the section piece measures, so
        // an expected length of 2000 can't have come from its own geometry. The caller must
        // already hold the build locks.
        const host::ObjectId counterpart =
            Straight(*duct, L"RT-P", {0, 0, 0}, {1000, 0, 0}, L"KAKU", level);
        PointTo(sectionObject, counterpart);
        return counterpart;
    }

    // The vertical section run: blocks at (0, y1) and (0, y2) around the piece from P1 (0, y1)
    // to P2 (0, y2), their plan counterparts at levels 1000 and 3000, the piece's at ownLevel.
    struct VerticalRun {
        // The names lower and upper follow the counterpart levels, 1000 and 3000, and not the y
        // values. The tests pass y1 = 3000 and y2 = 1000, so the lower block has the greater y in
        // the section.
        host::ObjectId lower, piece, upper;
        host::ObjectId pieceCounterpart;
    };
    VerticalRun BuildVerticalRun(double y1, double y2, const std::wstring& ownLevel)
    {
        const BuildLocks locks(*this);
        VerticalRun run;
        run.lower = Symbol(*sectionDuct, L"RBL-E01", {0, y1, 0}, {{0, y1, 0}});
        run.piece = Straight(*sectionDuct, L"RT-001", {0, y1, 0}, {0, y2, 0}, L"KAKU");
        run.upper = Symbol(*sectionDuct, L"RBL-E02", {0, y2, 0}, {{0, y2, 0}});
        CounterpartOf(run.lower, L"1000");
        CounterpartOf(run.upper, L"3000");
        run.pieceCounterpart = CounterpartOf(run.piece, ownLevel);
        return run;
    }
    // A route group of its own for each call (names must differ within a drawing).
    void Group(tarvo_test::DuctRouteBuilder& builder, const host::ObjectIdList& members)
    {
        const BuildLocks locks(*this);
        // The counter belongs to the fixture object, so it goes on through the cases of one test
        // and starts again with the next. This method takes the build locks itself, and the tests
        // call it after their own lock scope has closed.
        builder.Group(L"RTGR0000" + std::to_wstring(++m_groups), members);
    }

private:
    int m_groups = 0;
};

// The length is rounded to a whole number: 1999.6 must give 2000, where cutting off the fraction
// would give 1999. No candidate blocks are passed, so the piece's own two ends are all there is to
// measure.
TEST_F(PieceLengthsTest, RoundPieceMeasuresBetweenItsConnectionPoints)
{
    host::ObjectId piece;
    {
        const BuildLocks locks(*this);
        piece = Straight(*duct, L"RT-001", {0, 0, 0}, {1999.6, 0, 0}, L"MARU");
    }
    RunIn(*plan, [&] { DuctCore_SetPieceLength(piece, {}); });
    EXPECT_EQ(Item(piece, L"S304"), L"2000");
}

TEST_F(PieceLengthsTest, RectangularPieceMeasuresBetweenTheBlocksAtItsEnds)
{
    struct Case {
        const char* name;
        bool first, second;
        const wchar_t* expected;
    };
    // The piece runs from x = 0 to 2000 and the blocks are inserted at -200 and 2200. With both,
    // the length is 2200 - (-200) = 2400; with the first alone it is 2000 - (-200) = 2200. Blocks
    // from earlier cases are not erased within the loop, so the last case also shows that only the
    // candidates passed in count.
    const Case cases[] = {
        {"blocks at both ends", true, true, L"2400"},
        {"a block at the first end only", true, false, L"2200"},
        {"no block", false, false, L"2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId piece;
        host::ObjectIdList candidates;
        {
            const BuildLocks locks(*this);
            piece = Straight(*duct, L"RT-001", {0, 0, 0}, {2000, 0, 0}, L"KAKU");
            if (c.first)
                candidates.push_back(
                    Symbol(*duct, L"RBL-E01", {-200, 0, 0}, {{0, 0, 0}, {-200, 200, 0}}));
            if (c.second)
                candidates.push_back(
                    Symbol(*duct, L"RBL-E02", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}}));
            // A block elsewhere is not connected and does not count.
            candidates.push_back(Symbol(*duct, L"RBL-E03", {900, 900, 0}, {{1000, 700, 0}}));
        }
        RunIn(*plan, [&] { DuctCore_SetPieceLength(piece, candidates); });
        EXPECT_EQ(Item(piece, L"S304"), c.expected);
    }
}

// The part has a single port, so there is no distance to measure and the 77 it came with must
// survive.
TEST_F(PieceLengthsTest, PieceWithoutTwoConnectionPointsKeepsItsLength)
{
    host::ObjectId part;
    {
        const BuildLocks locks(*this);
        part = duct->PartAt(L"RBS-009", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S304", L"77"}});
    }
    RunIn(*plan, [&] { DuctCore_SetPieceLength(part, {}); });
    EXPECT_EQ(Item(part, L"S304"), L"77");
}

TEST_F(PieceLengthsTest, VerticalSectionPieceGetsTheSignOfItsRise)
{
    struct Case {
        const wchar_t* ownLevel;
        double expected;
    };
    // P1 at height 1000, P2 at 3000, the piece 2000 long.
    const Case cases[] = {{L"3000", -2000}, {L"1000", 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "counterpart at " << c.ownLevel);
        // The check below expects exactly one refreshed object, so entries from the previous case
        // must go.
        Refreshed().clear();
        const VerticalRun run = BuildVerticalRun(3000, 1000, c.ownLevel);
        Group(*sectionDuct, {run.lower, run.piece, run.upper});
        RunIn(*section, [&] { DuctCore_FixSectionHeights({run.lower, run.piece, run.upper}); });
        EXPECT_DOUBLE_EQ(Number(run.pieceCounterpart, L"S304"), c.expected);
        EXPECT_EQ(Item(run.piece, L"S304"), L"0") << "the section piece itself is not changed";
        EXPECT_EQ(Refreshed(), std::vector<host::ObjectId>{run.piece});
    }
}

TEST_F(PieceLengthsTest, PieceBeforeFinalEquipmentTakesHalfTheDuctHeight)
{
    struct Case {
        const wchar_t* ownLevel;
        double expected;
    };
    // Half the duct height, 400 / 2 = 200, is added to the signed length and not to its size:
    // -2000 + 200 = -1800, and 2000 + 200 = 2200.
    const Case cases[] = {{L"3000", -1800}, {L"1000", 2200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "counterpart at " << c.ownLevel);
        // P1 above P2 in the section: the piece points up (90).
        const VerticalRun run = BuildVerticalRun(3000, 1000, c.ownLevel);
        host::ObjectId equipment;
        {
            const BuildLocks locks(*this);
            equipment = sectionDuct->Equipment(L"KK-FAN01", {0, 500, 0}, {{0, 800, 0}});
        }
        Group(*sectionDuct, {run.lower, run.piece, run.upper, equipment});
        // The equipment takes the place of the upper block as the last object of the route, though
        // that block is still in the group.
        RunIn(*section, [&] { DuctCore_FixSectionHeights({run.lower, run.piece, equipment}); });
        EXPECT_DOUBLE_EQ(Number(run.pieceCounterpart, L"S304"), c.expected);
    }
}

TEST_F(PieceLengthsTest, PieceAfterFirstEquipmentIsLoweredByHalfTheDuctHeight)
{
    host::ObjectId equipment, piece, elbow, counterpart;
    {
        const BuildLocks locks(*this);
        equipment = sectionDuct->Equipment(L"KK-FAN01", {-500, 0, 0}, {{0, 0, 0}});
        piece = Straight(*sectionDuct, L"RT-001", {0, 0, 0}, {2000, 0, 0}, L"KAKU", L"2500");
        elbow = Symbol(*sectionDuct, L"RBL-E01", {2000, 0, 0}, {{2000, 0, 0}});
        counterpart = CounterpartOf(piece, L"2500");
    }
    Group(*sectionDuct, {equipment, piece, elbow});
    RunIn(*section, [&] { DuctCore_FixSectionHeights({equipment, piece, elbow}); });
    // The level drops by half the duct height: 2500 - 400 / 2 = 2300. The piece is horizontal in
    // the section, so it gets neither a signed length nor a refresh.
    EXPECT_DOUBLE_EQ(Number(counterpart, L"S401"), 2300);
    EXPECT_EQ(Item(counterpart, L"S304"), L"0") << "a level piece keeps its plan length";
    EXPECT_TRUE(Refreshed().empty());
}

TEST_F(PieceLengthsTest, NothingChangesOutsideARectangularSectionRoute)
{
    struct Case {
        const char* name;
        bool inPlan;
        int shape;
    };
    // Each case breaks one condition only: the first keeps the rectangular shape but works in the
    // plan, the second stays in the section with a round shape.
    const Case cases[] = {
        {"plan drawing", true, 1},
        {"round route", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Refreshed().clear();
        duct::DuctEngine().currentShape = c.shape;
        tarvo_test::DuctRouteBuilder& builder = c.inPlan ? *duct : *sectionDuct;
        host::ObjectId lower, piece, upper, counterpart;
        {
            const BuildLocks locks(*this);
            lower = Symbol(builder, L"RBL-E01", {0, 3000, 0}, {{0, 3000, 0}});
            piece = Straight(builder, L"RT-001", {0, 3000, 0}, {0, 1000, 0}, L"KAKU");
            upper = Symbol(builder, L"RBL-E02", {0, 1000, 0}, {{0, 1000, 0}});
            // The piece has the geometry and counterpart level that give -2000 in the sign test,
            // but here the blocks get no counterparts. S304 must stay 0 and S401 must stay 3000.
            counterpart = CounterpartOf(piece, L"3000");
        }
        Group(builder, {lower, piece, upper});
        RunIn(c.inPlan ? *plan : *section,
              [&] { DuctCore_FixSectionHeights({lower, piece, upper}); });
        EXPECT_EQ(Item(counterpart, L"S304"), L"0");
        EXPECT_EQ(Item(counterpart, L"S401"), L"3000");
        EXPECT_EQ(Item(piece, L"S304"), L"0");
        EXPECT_TRUE(Refreshed().empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
