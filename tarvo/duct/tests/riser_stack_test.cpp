// The riser stack at a riser symbol: what joins it, its order by height, its height notes and
// the 3D records kept in step with it.
#include "tarvo/duct/piece/riser_stack.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Lies away from the origin, so a part with a default position does not end up in the stack by
// accident.
const host::Point3d kStackPoint{1000, 2000, 0};

// Gives every test the same symbol point and part maker. Which parts join a stack depends on the
// group, on the port positions and on flags in the engine state, so tests that need a flag or a
// drawn piece set it themselves.
class RiserStackTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Heights are written and compared as text, such as 2800 or +200, so the number of
        // decimals is pinned before any part is made.
        duct::DuctOptions().realDecimals = 0;
    }
    // A part at `at` with its level S401 and an empty rise S304, its one port at the point.
    host::ObjectId Part(const std::wstring& name, host::Point3d at, const std::wstring& level)
    {
        return Named(builder->PartAt(name, at, {at}, 2, {{L"S401", level}, {L"S304", L""}}), name);
    }
    // Symbols are told apart by the name of their block: the builder's anonymous block takes
    // the part's name.
    static host::ObjectId Named(host::ObjectId part, const std::wstring& name)
    {
        // The reference is open only within the if, so it is closed again before its block record
        // is opened for write. A failed rename is reported but the part is still returned, and the
        // test goes on.
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        EXPECT_TRUE(record && record->SetName(name) == host::Status::Ok);
        return part;
    }
    // The riser symbol, the three parts stacked at its point (3000, 2800, 3000), one part of the
    // same group elsewhere, all in one route group.
    void BuildStack()
    {
        // The symbol's own level, 2500, differs from all the levels stacked on it, so a note that
        // was not rewritten is easy to tell.
        riser = Part(L"RBS-S01", kStackPoint, L"2500");
        first3000 = Part(L"RBSLU-A01", kStackPoint, L"3000");
        middle2800 = Part(L"RBHP-B01", kStackPoint, L"2800");
        second3000 = Part(L"RBSLD-C01", kStackPoint, L"3000");
        // A member of the group but 3000 away along x, so it must stay out of the stack. Tests
        // also use it as a foreign id to preload result lists.
        elsewhere = Part(L"RBSLU-D01", {4000, 2000, 0}, L"100");
        group = builder->Group(L"RTGR00001", {riser, first3000, middle2800, second3000, elsewhere});
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        return DuctCore_GetValueAttID(id, attributeId);
    }

    // Null until BuildStack has run; tests that build their own parts leave them so.
    host::ObjectId riser, first3000, middle2800, second3000, elsewhere, group;
};

TEST_F(RiserStackTest, SortByHeightOrdersAscendingAndKeepsTheFirstOfEqualHeightsFirst)
{
    BuildStack();
    // Has neither attributes nor ports, so no height can be read from it.
    const host::ObjectId noLevel =
        Named(builder->PartAt(L"RBSLU-E01", kStackPoint, {}, 2, {}), L"RBSLU-E01");
    struct Case {
        const char* what;
        host::ObjectIdList in;
        host::ObjectIdList expected;
    };
    // The first two rows hold the same parts in a different input order. Only the two 3000s change
    // places in the result, which shows that equal heights keep the order they came in.
    const Case cases[] = {
        {"3000, 2800, 3000",
         {first3000, middle2800, second3000},
         {middle2800, first3000, second3000}},
        {"the other 3000 first",
         {second3000, middle2800, first3000},
         {middle2800, second3000, first3000}},
        {"null and repeated ids dropped",
         {host::ObjectId{}, first3000, middle2800, first3000, host::ObjectId{}},
         {middle2800, first3000}},
        {"no level counts as 0", {first3000, noLevel}, {noLevel, first3000}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList out{elsewhere};  // emptied first
        DuctCore_SortByHeight(c.in, out);
        EXPECT_EQ(out, c.expected);
        // The twin must give the same list for every row, so a change to one of the two sorts has
        // to be made in the other as well.
        host::ObjectIdList twin{elsewhere};
        DuctCore_SortByHeightTwin(c.in, twin);
        EXPECT_EQ(twin, c.expected);
    }
}

TEST_F(RiserStackTest, CollectsThePartsAtTheSymbolInHeightOrder)
{
    BuildStack();
    host::ObjectIdList risers;
    host::ObjectIdList others;
    ASSERT_EQ(DuctCore_CollectRiserStack(group, {riser}, risers, others), 1);
    // The symbol itself is not among the others, nor is the group member standing elsewhere. The
    // rest come sorted by height, the equal 3000s in group order.
    EXPECT_EQ(others, (host::ObjectIdList{middle2800, first3000, second3000}));
    ASSERT_FALSE(risers.empty());
    EXPECT_EQ(risers.front(), riser);

    // The same stack found from any part of the group.
    host::ObjectIdList risersByPart;
    // The first call has by now added copies of the symbol to the group. The second must not take
    // those copies for stacked parts, so it has to return the same others, although it starts from
    // a member instead of the group id.
    host::ObjectIdList othersByPart;
    ASSERT_EQ(DuctCore_CollectRiserStack(elsewhere, {riser}, risersByPart, othersByPart), 1);
    EXPECT_EQ(othersByPart, others);
}

TEST_F(RiserStackTest, TheStackWritesItsHeightNotesOnTheRiserSymbolAndItsCopies)
{
    BuildStack();
    host::ObjectIdList risers;
    host::ObjectIdList others;
    // Collecting is not a mere query: this one call also writes the notes, makes the copies and
    // adds them to the group.
    ASSERT_EQ(DuctCore_CollectRiserStack(group, {riser}, risers, others), 1);
    // 2800 (a bend, kind 4, first): a drop and a rise at 2800; 3000 (kind 2 after the bend):
    // the difference 200 over the rise; the last 3000 (kind 3): a rise at 3000. Three notes from
    // one: two copies of the riser symbol join the group.
    ASSERT_EQ(risers.size(), 3u);
    EXPECT_EQ(risers[0], riser);
    struct Note {
        std::wstring rise, level;
    };
    // The middle note first stands for a plain rise at 2800. The 3000 that follows turns it into
    // the difference, 3000 - 2800 = +200, and its level stays 2800.
    const Note expected[] = {{L"-", L"2800"}, {L"+200", L"2800"}, {L"+", L"3000"}};
    // Five members from BuildStack plus two copies make 7; a copy left out of the group would show
    // here.
    int members = 0;
    ASSERT_EQ(RootComn_GetGroupSize(group, members), 0);
    EXPECT_EQ(members, 7);
    for (size_t i = 0; i < risers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Attr(risers[i], L"S304"), expected[i].rise);
        EXPECT_EQ(Attr(risers[i], L"S401"), expected[i].level);
    }
}

TEST_F(RiserStackTest, EquipmentBesideTheSymbolJoinsOnlyThroughAPortAtItWithARiserFlagOn)
{
    struct Case {
        const char* what;
        host::Point3d port;
        int riserFlag2;
        bool joins;
    };
    // The equipment's insertion point is 50 off in every row, so only the port can bring it in.
    // The last row shows that 0.2 is already too far.
    const Case cases[] = {
        {"port at the symbol, flag on", kStackPoint, 1, true},
        {"port at the symbol, flags off", kStackPoint, 0, false},
        {"port 0.2 off, flag on", {kStackPoint.x + 0.2, kStackPoint.y, 0}, 1, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows draw into the same drawing, so the running number keeps the block names
        // distinct.
        const std::wstring suffix = std::to_wstring(++row);
        const host::ObjectId symbol = Part(L"RBS-S2" + suffix, kStackPoint, L"2500");
        const host::ObjectId equipment =
            Named(builder->PartAt(L"KK-FAN" + suffix, {kStackPoint.x + 50, kStackPoint.y, 0},
                                  {c.port}, 0, {{L"S401", L"2000"}}),
                  L"KK-FAN" + suffix);
        const host::ObjectId stack = builder->Group(L"*", {symbol, equipment});
        // Set in every row, because the flag is shared state and would otherwise carry over from
        // the row before.
        DuctCore_SetRiserFlag2(c.riserFlag2);
        host::ObjectIdList risers;
        host::ObjectIdList others;
        ASSERT_EQ(DuctCore_CollectRiserStack(stack, {symbol}, risers, others), 1);
        // The two checks belong together: a part that does not join must leave the list empty, not
        // just different from the equipment alone.
        EXPECT_EQ(others == host::ObjectIdList{equipment}, c.joins);
        EXPECT_EQ(others.empty(), !c.joins);
    }
}

TEST_F(RiserStackTest, TheSymbolBeingPlacedJoinsWhileRiserFlag1IsOn)
{
    const host::ObjectId symbol = Part(L"RBS-S01", kStackPoint, L"2500");
    // Stands at the symbol but is left out of the group, so it can enter the stack only through
    // the engine state.
    const host::ObjectId placing = Part(L"RBSLD-P01", kStackPoint, L"2700");
    const host::ObjectId stack = builder->Group(L"*", {symbol});
    duct::DuctEngine().stackPlacingSymbol = placing;
    // The placing symbol stays set for both passes, so the flag alone makes the difference.
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        DuctCore_SetRiserFlag1(flag);
        host::ObjectIdList risers;
        host::ObjectIdList others;
        ASSERT_EQ(DuctCore_CollectRiserStack(stack, {symbol}, risers, others), 1);
        EXPECT_EQ(others, flag != 0 ? host::ObjectIdList{placing} : host::ObjectIdList{});
    }
}

TEST_F(RiserStackTest, TheRoutePieceJustDrawnJoinsWhenItsLinePassesTheSymbol)
{
    const host::ObjectId symbol = Part(L"RBS-S01", kStackPoint, L"2500");
    // The extra part keeps the others filled even when the piece does not join, so front() below
    // has something to read.
    const host::ObjectId stack =
        builder->Group(L"*", {symbol, Part(L"RBSLU-A01", kStackPoint, L"3000")});
    struct Case {
        const char* what;
        const wchar_t* name;
        double offsetY;
        int joins;
        bool expected;
    };
    // An offset of 0.05 still passes the symbol and 0.2 does not, so the tolerance lies between
    // them. In the last row the line fits but the name is not that of a route piece.
    const Case cases[] = {
        {"through the point", L"RT-D01", 0.0, 1, true}, {"RTM piece", L"RTM-D01", 0.05, 1, true},
        {"switch off", L"RT-D01", 0.0, 0, false},       {"0.2 beside", L"RT-D01", 0.2, 1, false},
        {"no route piece", L"RBH-D01", 0.0, 1, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring name = c.name + std::to_wstring(++row);
        // The piece ends at x = 500 while the symbol is at x = 1000, so it is the line carried on
        // beyond the piece that has to pass the point. Its level of 1000 sorts it before the part
        // at 3000, which is why the check looks at the front.
        const host::ObjectId piece = Named(builder->Piece(name, {0, kStackPoint.y + c.offsetY, 0},
                                                          {500, kStackPoint.y + c.offsetY, 0}, 2,
                                                          {{L"S401", L"1000"}, {L"S122", L"300"}}),
                                           name);
        // The piece is not in the group; the engine state offers it, and stackPieceJoins switches
        // that on or off.
        duct::DuctEngine().stackDrawnPiece = piece;
        duct::DuctEngine().stackPieceJoins = c.joins;
        host::ObjectIdList risers;
        host::ObjectIdList others;
        ASSERT_EQ(DuctCore_CollectRiserStack(stack, {symbol}, risers, others), 1);
        ASSERT_FALSE(others.empty());
        EXPECT_EQ(others.front() == piece, c.expected);
    }
}

TEST_F(RiserStackTest, OnlyARiserSymbolFirstStartsAStack)
{
    BuildStack();
    // Preloaded with a foreign id: a refused call returns 0 and must leave both lists as they
    // were, not emptied.
    const host::ObjectIdList untouched{elsewhere};
    struct Case {
        const char* what;
        host::ObjectIdList ids;
    };
    // Two rows hold a valid symbol in second place, which does not help, since only the first id
    // is looked at.
    const Case cases[] = {
        {"no ids", {}},
        {"null first", {host::ObjectId{}, riser}},
        {"no riser symbol first", {first3000, riser}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList risers = untouched;
        host::ObjectIdList others = untouched;
        EXPECT_EQ(DuctCore_CollectRiserStack(group, c.ids, risers, others), 0);
        EXPECT_EQ(risers, untouched);
        EXPECT_EQ(others, untouched);
    }
}

TEST_F(RiserStackTest, ExtendConnect3DLengthensThePairFromItsFirstPoint)
{
    struct Case {
        const char* what;
        host::StringList list;
        double length;
        host::StringList expected;
    };
    // The six strings are two points, x, y, z each. The first stays and the second moves away from
    // it along their direction, here 100 + 50 = 150. Coincident points give no direction, so the
    // list must come back unchanged, as must an empty one.
    const Case cases[] = {
        {"along x by 50",
         {L"0", L"0", L"0", L"100", L"0", L"0"},
         50,
         {L"0", L"0", L"0", L"150", L"0", L"0"}},
        {"length 0",
         {L"0", L"0", L"0", L"100", L"0", L"0"},
         0,
         {L"0", L"0", L"0", L"100", L"0", L"0"}},
        {"empty list", {}, 50, {}},
        {"points coincide",
         {L"5", L"5", L"5", L"5", L"5", L"5"},
         50,
         {L"5", L"5", L"5", L"5", L"5", L"5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The function changes its list in place, so it works on a copy and the row stays intact.
        host::StringList list = c.list;
        DuctCore_ExtendConnect3D(c.length, list);
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(RiserStackTest, ClearRiser3DRecordsEmptiesAllThreeOnRiserSymbolsCarryingAny)
{
    // The assertion inside the lambda leaves only the lambda. A failed write is reported, and the
    // test still runs on.
    auto write = [](host::ObjectId id, const wchar_t* app) {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, {L"1", L"2", L"3"}),
                  hostutil::XDataWrite::Written);
    };
    // Carries one of the three records, which must be enough to have the symbol processed.
    const host::ObjectId onlyZDir = Part(L"RBST-T01", kStackPoint, L"2500");
    write(onlyZDir, L"KX_ZDIR3D");
    const host::ObjectId allThree = Part(L"RBST-T02", kStackPoint, L"2500");
    for (const wchar_t* app : {L"KX_ROTATE3D", L"KX_CONNECT3D", L"KX_ZDIR3D"})
        write(allThree, app);
    const host::ObjectId bare = Part(L"RBST-T03", kStackPoint, L"2500");
    // An RBS part, not an RBST one: the name decides, so its record must outlive the call although
    // it is in the same list.
    const host::ObjectId otherPart = Part(L"RBS-S01", kStackPoint, L"2500");
    write(otherPart, L"KX_ROTATE3D");

    DuctCore_ClearRiser3DRecords({onlyZDir, allThree, bare, otherPart});

    for (host::ObjectId id : {onlyZDir, allThree, bare}) {
        for (const wchar_t* app : {L"KX_ROTATE3D", L"KX_CONNECT3D", L"KX_ZDIR3D"}) {
            EXPECT_FALSE(hostutil::HasXData(id, app));
        }
        EXPECT_EQ(Attr(id, L"S401"), L"2500");  // the part's own records stay
    }
    EXPECT_TRUE(hostutil::HasXData(otherPart, L"KX_ROTATE3D"));
}

}  // namespace
}  // namespace tarvo::testing
