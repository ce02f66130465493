// KX_SetCableDist on small drawings: which pieces connect, where routes end, the shortest and
// the first route, the lengths, the items of shared pieces, the facility of duplicated marks,
// repeated runs, the closing message and the route log.
#include "AddIn/KXSetCableInfo/routes/set_cable_dist.h"

#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"
#include "AddIn/KXSetCableInfo/tests/cable_floor_builder.h"

#include "host/ui/clock.h"
#include "host/ui/status_progress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace cableinfo_test {
namespace {

using cableinfo::CableRow;

// Builds a row whose equipment names follow from the marks: from "A" gives the name "N-A". The row
// starts without a length, so a length found after a run was set by that run.
CableRow Row(const std::wstring& no, const std::wstring& from, const std::wstring& to,
             const std::wstring& size = L"CV2sq-3C", const std::wstring& fromSub = L"",
             const std::wstring& toSub = L"")
{
    return {no, size, from, L"N-" + from, to, L"N-" + to, fromSub, toSub, false, 0.0};
}

// Each case starts from an open project and an empty drawing, fills both, runs the command and
// reads the results from the rows and from the entities' items.
class SetCableDist : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        OpenProject();
        floor = std::make_unique<CableFloorBuilder>();
    }
    void TearDown() override
    {
        floor.reset();
        CableFixture::TearDown();
    }
    // A new empty drawing in place of the case's one.
    void NewDrawing()
    {
        // The builder is dropped before the drawing it works on is closed, and a new one is made
        // once the new drawing exists. Ids taken before this call are no longer of use.
        floor.reset();
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        floor = std::make_unique<CableFloorBuilder>();
    }
    cableinfo::CableProject& Project() { return cableinfo::Session().project; }
    void Rows(std::vector<CableRow> rows) { Project().rows = std::move(rows); }
    // Uses at(), so a wrong index throws instead of reading past the rows.
    const CableRow& RowAt(std::size_t i) { return Project().rows.at(i); }
    void RunCommand()
    {
        // Boxes then shows the messages of this run and not those of earlier ones in the same
        // case.
        host::Transcript::Get().Clear();
        cableinfo::KX_SetCableDist();
    }
    std::unique_ptr<CableFloorBuilder> floor;
};

// The gap lies between A and the start of the piece; the other end meets B exactly, so the gap
// alone decides the result.
TEST_F(SetCableDist, EndsConnectWithinTwoTenthsOfAUnit)
{
    struct Case {
        double gap;
        bool routed;
    };
    // The limit itself still connects: 0.2 is routed and 0.21 is not.
    for (const Case c : {Case{0.2, true}, Case{0.21, false}, Case{0.0, true}}) {
        SCOPED_TRACE(c.gap);
        // Each gap gets a fresh drawing. In a shared one the piece of an earlier case would still
        // join A and B.
        NewDrawing();
        CableFloorBuilder& drawing = *floor;
        drawing.Equipment(L"A", {0, 0, 0});
        const host::ObjectId piece = drawing.Piece({c.gap, 0, 0}, {10, 0, 0}, 9000);
        drawing.Equipment(L"B", {10, 0, 0});
        Rows({Row(L"C1", L"A", L"B")});
        RunCommand();
        EXPECT_EQ(RowAt(0).hasLength, c.routed);
        EXPECT_EQ(Item(piece, L"CB08"), c.routed ? L"C1" : L"<none>");
    }
}

// M touches both pieces, so C1 would have a way through if equipment could be passed. It can't: C1
// gets no length, while C2, which ends at M, gets one.
TEST_F(SetCableDist, AThirdPieceOfEquipmentEndsARoute)
{
    floor->Equipment(L"A", {0, 0, 0});
    floor->Piece({0, 0, 0}, {10, 0, 0}, 10000);
    // The two pieces meet only through M.
    const host::ObjectId middle =
        floor->Equipment(L"M", std::vector<host::Point3d>{{10, 0, 0}, {11, 0, 0}});
    floor->Piece({11, 0, 0}, {20, 0, 0}, 10000);
    floor->Equipment(L"B", {20, 0, 0});
    Rows({Row(L"C1", L"A", L"B"), Row(L"C2", L"A", L"M")});
    RunCommand();
    EXPECT_FALSE(RowAt(0).hasLength);
    EXPECT_TRUE(RowAt(1).hasLength);
    // C2 alone: had C1 been led through M, its number would stand in this list too.
    EXPECT_EQ(Item(middle, L"CB08"), L"C2");
}

// The long chain measures 10000 + 30000 + 10000, which is 50 m, and the direct piece 30000, which
// is 30 m. The order of drawing and the length favour different chains, so the two settings must
// give different results.
TEST_F(SetCableDist, ShortestTakesTheShorterChainAndFirstFoundTheFirstNeighbour)
{
    // Each chain has a connection point of its own on both pieces of equipment.
    const host::ObjectId a =
        floor->Equipment(L"A", std::vector<host::Point3d>{{0, 0, 0}, {0, -1, 0}});
    // The long chain comes first in the drawing, so it is the first neighbour of A.
    const host::ObjectId up = floor->Piece({0, 0, 0}, {0, 10, 0}, 10000);
    const host::ObjectId across = floor->Piece({0, 10, 0}, {30, 10, 0}, 30000);
    const host::ObjectId down = floor->Piece({30, 10, 0}, {30, 0, 0}, 10000);
    const host::ObjectId direct = floor->Piece({0, -1, 0}, {30, -1, 0}, 30000);
    const host::ObjectId b =
        floor->Equipment(L"B", std::vector<host::Point3d>{{30, 0, 0}, {30, -1, 0}});
    struct Case {
        const wchar_t* setting;
        double lengthM;
        bool viaDirect;
    };
    for (const Case c : {Case{L"ON", 30.0, true}, Case{L"off", 50.0, false}}) {
        SCOPED_TRACE(host::ToUtf8(c.setting));
        cableinfo::Session().settings.shortestRoute = std::wstring(c.setting) != L"off";
        Rows({Row(L"C1", L"A", L"B")});
        RunCommand();
        EXPECT_DOUBLE_EQ(RowAt(0).length, c.lengthM);
        EXPECT_EQ(Item(direct, L"CB08"), c.viaDirect ? L"C1" : L"<none>");
        for (host::ObjectId piece : {up, across, down})
            EXPECT_EQ(Item(piece, L"CB08"), c.viaDirect ? L"<none>" : L"C1");
        EXPECT_EQ(Item(a, L"CB08"), L"C1");
        EXPECT_EQ(Item(b, L"CB08"), L"C1");
    }
}

// The first case adds A's 0.5, the 0.3 between the levels 100 and 400, the RTM piece's 2.0 and B's
// 0.05, in total 2.85 m. The second has 0 for A but counts the riser's 0.7, which makes 3.05 m.
TEST_F(SetCableDist, LengthsCountEquipmentInMetresPiecesByNameAndLevelsAtTheEnds)
{
    struct Case {
        const char* name;
        const wchar_t* fromS225;
        const wchar_t* riserName;
        double lengthM;
    };
    // A (S401 100) - riser (S401 400, S304 700) - RTM piece (S304 2000) - B (S225 0, S401 50)
    const Case cases[] = {
        {"equipment's S225 in metres, riser not counted", L"0.5", L"RBS-1", 0.5 + 0.3 + 2.0 + 0.05},
        {"a riser named RT counts its S304", L"0", L"RT-R", 0.3 + 0.7 + 2.0 + 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDrawing();
        CableFloorBuilder& drawing = *floor;
        // The units differ within one entity: S225 is given in metres, so 0.5 counts as 0.5 m,
        // while S401 counts in thousandths, so 400 less 100 is 0.3 m.
        drawing.Equipment(L"A", {0, 0, 0}, L"B棟", L"", {{L"S225", c.fromS225}, {L"S401", L"100"}});
        drawing.Piece({0, 0, 0}, {1, 0, 0}, 700, c.riserName, {{L"S401", L"400"}});
        drawing.Piece({1, 0, 0}, {3, 0, 0}, 2000, L"RTM-1");
        drawing.Equipment(L"B", {3, 0, 0}, L"B棟", L"", {{L"S225", L"0"}, {L"S401", L"50"}});
        Rows({Row(L"C1", L"A", L"B")});
        RunCommand();
        ASSERT_TRUE(RowAt(0).hasLength);
        // Sums of such decimal fractions are not exact in binary, so a small tolerance replaces an
        // equality.
        EXPECT_NEAR(RowAt(0).length, c.lengthM, 1e-9);
    }
}

// C1 comes from A and C2 from D; they meet at (10, 0) and share the last piece and B. Both
// entities must list both cables.
TEST_F(SetCableDist, CablesSharingAPieceAreListedInOrderWithEmptyEntriesKept)
{
    floor->Equipment(L"A", {0, 0, 0}, L"B棟", L"1");
    floor->Equipment(L"D", {0, 5, 0});
    floor->Piece({0, 0, 0}, {10, 0, 0}, 10000);
    floor->Piece({0, 5, 0}, {10, 0, 0}, 11000);
    const host::ObjectId shared = floor->Piece({10, 0, 0}, {20, 0, 0}, 10000);
    const host::ObjectId b = floor->Equipment(L"B", {20, 0, 0}, L"B棟", L"7");
    Rows({Row(L"C1", L"A", L"B", L"CV2sq-3C", L"1", L"7"),
          Row(L"C2", L"D", L"B", L"VVF2.0-2C", L"", L"7")});
    RunCommand();
    // Position k in each list belongs to the same cable. C2 has no From sub-number, yet CB09 is
    // "1," and not "1": without the empty entry the lists would no longer line up.
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"CB03", L"CV2sq-3C,VVF2.0-2C"},
        {L"CB04", L"A,D"},
        {L"CB05", L"N-A,N-D"},
        {L"CB06", L"B,B"},
        {L"CB07", L"N-B,N-B"},
        {L"CB08", L"C1,C2"},
        {L"CB09", L"1,"},
        {L"CB10", L"7,7"},
    };
    for (const auto& [id, value] : expected) {
        SCOPED_TRACE(host::ToUtf8(id));
        EXPECT_EQ(Item(shared, id), value);
        EXPECT_EQ(Item(b, id), value);
    }
    // A second run gives the same items, not doubled ones.
    RunCommand();
    // The items are built afresh by each run. Appending to the old ones would give "C1,C2,C1,C2"
    // here.
    EXPECT_EQ(Item(shared, L"CB08"), L"C1,C2");
    EXPECT_EQ(Item(shared, L"CB09"), L"1,");
}

// Both facilities hold a complete chain from an A to a B, so the geometry can't decide which pair
// is meant; the project's facility has to.
TEST_F(SetCableDist, ADuplicatedMarkIsTakenFromTheCurrentFacilityOrSkipped)
{
    const host::ObjectId here = floor->Equipment(L"A", {0, 0, 0}, L"B棟");
    const host::ObjectId there = floor->Equipment(L"A", {0, 20, 0}, L"C棟");
    floor->Piece({0, 0, 0}, {10, 0, 0}, 10000);
    floor->Piece({0, 20, 0}, {10, 20, 0}, 10000);
    floor->Equipment(L"B", {10, 0, 0}, L"B棟");
    floor->Equipment(L"B", {10, 20, 0}, L"C棟");
    Rows({Row(L"C1", L"A", L"B")});
    RunCommand();
    EXPECT_EQ(Item(here, L"CB08"), L"C1");
    EXPECT_EQ(Item(there, L"CB08"), L"<none>");
    // Neither A lies in D棟, so the mark can't be settled and the row is skipped. The C1 that the
    // run before wrote on the first A must be gone as well.
    Project().facility = L"D棟";
    RunCommand();
    EXPECT_FALSE(Item(here, L"CB08") == L"C1");
    EXPECT_EQ(Item(there, L"CB08"), L"<none>");
}

// No rows at all, and a row whose marks are not in the drawing, both end with the normal closing
// message 134 and with the progress display taken down.
TEST_F(SetCableDist, EndsWithItsMessageWhateverItFound)
{
    for (bool withRows : {false, true}) {
        SCOPED_TRACE(withRows);
        Rows(withRows ? std::vector<CableRow>{Row(L"C1", L"X", L"Y")} : std::vector<CableRow>{});
        RunCommand();
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(134)});
        EXPECT_FALSE(host::StatusProgress().IsShown());
    }
    // The closing message depends on this flag in the session. The row left by the loop still goes
    // through the run, but silently.
    cableinfo::Session().mainDialogOpen = false;  // without the main dialog: nothing
    RunCommand();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SetCableDist, WritesTheRouteLogNewestOnTop)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The log stamps its entries with the calendar time, so a fixed clock and a fixed time zone
    // are needed to compare the text as a whole.
    host::SetVirtualCalendarTime(1767225600);  // 2026-01-01 00:00:00 UTC
    cableinfo::Session().settings.outLog = true;
    floor->Equipment(L"A", {0, 0, 0}, L"B棟", L"", {{L"S225", L"0.5"}});
    floor->Piece({0, 0, 0}, {12, 34, 0}, 1500);
    floor->Equipment(L"B", {12, 34, 0});
    // Z is connected to nothing. Its row still gets a log entry, but one without the numbered
    // route lines.
    floor->Equipment(L"Z", {90, 90, 0});
    Rows({Row(L"C1", L"A", L"B"), Row(L"C2", L"A", L"Z")});
    const fs::path log = RootFolder() / "log.csv";
    // Earlier content has to survive below the new entries, so a log that is merely appended to or
    // overwritten would fail.
    WriteBytes(log, "old line\n");
    RunCommand();
    // C2 runs after C1 and so stands above it. In C1's lines the second figure is the running
    // total: A's S225 of 0.5 m gives 500, the piece adds 1500 to make 2000, and B adds 0.
    const std::string expected =
        "***** 2026/01/01 00:00:00  \n"
        "From機器：ATo機器：Z  0.0分       0.0秒累積:  0.0分関数呼び出し回数：4回\n"
        "\n"
        "***** 2026/01/01 00:00:00  \n"
        "From機器：ATo機器：B  0.0分       0.0秒累積:  0.0分関数呼び出し回数：2回\n"
        "No.00 KIKI    500 /    500 【00】(    0,     0) \n"
        "No.01 WIRE   1500 /   2000 【00】(    0,     0) 【01】(   12,    34) \n"
        "No.02 KIKI      0 /   2000 【00】(   12,    34) \n"
        "\n"
        "old line\n";
    EXPECT_EQ(Text(log), expected);
    auto decoded = host::ReadTextFile(log);
    ASSERT_TRUE(decoded);
    // The comparison above works on the decoded text, so the encoding of the file needs this check
    // of its own.
    EXPECT_EQ(decoded->encoding, host::TextEncoding::Cp932);
}

}  // namespace
}  // namespace cableinfo_test
