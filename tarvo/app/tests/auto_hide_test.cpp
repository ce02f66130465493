// The automatic hidden-line decision on small drawings of crossing parts: height priority, the
// crossing-angle modes, equipment, wiring symbols and laying places, joints at equal levels, the
// exclusion lists, and the companions that find overlapping parts and redo them.
#include "tarvo/common/hide/auto_hide.h"

#include "hide_fixture.h"

#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/routines/plugin_lists.h"

#include "host/db/coded_value.h"

namespace tarvo::testing {
namespace {

// Link texts that set the kind of a part by their first field: 1 for pipe and 2 for duct here, 3
// for wire and 0 for equipment further down. In wires the third field holds the laying place.
constexpr const wchar_t* kPipe = L"1|0|0|0|01|0";
constexpr const wchar_t* kDuct = L"2|0|0|0|01|0";

// Draws pairs of parts that cross in plan and checks which one is cut. The pieces are all drawn at
// z = 0, so the height that decides comes from the level text and not from the geometry.
class AutoHideTest : public HideDrawingTest {
protected:
    // The switch is turned on after the base setup, so nothing done there can leave it off; with
    // it off the decision returns 0 and cuts nothing.
    void SetUp() override
    {
        HideDrawingTest::SetUp();
        Settings().autoHide = true;
    }
    // A horizontal piece from (0, 0) to (1000, 0) and a vertical one through (500, 0).
    host::ObjectId Horizontal(const wchar_t* level, const wchar_t* link = kPipe,
                              const wchar_t* pmsk = L"1")
    {
        return Piece({0, 0, 0}, {1000, 0, 0}, level, pmsk, link);
    }
    // Crosses the horizontal piece at (500, 0), halfway along it, so a cut leaves a stretch on
    // both sides of the gap.
    host::ObjectId Vertical(const wchar_t* level, const wchar_t* link = kPipe)
    {
        return Piece({500, -500, 0}, {500, 500, 0}, level, L"1", link);
    }
};

// Which piece is cut depends on the levels or the angles and not on which piece the decision runs
// for: the first two cases swap that piece and get the same result.
TEST_F(AutoHideTest, TheLowerPieceIsCutUnderTheHigherOneByTheRules)
{
    struct Case {
        const char* what;
        const wchar_t* horizontalLevel;
        const wchar_t* verticalLevel;
        bool fromHorizontal;  // the decision runs for the horizontal piece, else the vertical one
        // Spares partners lower than the part being decided. The part itself can still be cut by a
        // higher partner, as the fourth case shows.
        bool keepLower;
        int pipeMode;  // the pipe value of 隠線条件
        bool horizontalCut, verticalCut;
    };
    // 2500.4 and 2500.9 would round to 2500 and 2501, so their counting as equal rules out a
    // comparison of rounded levels. In the mode 2 and mode 1 cases the piece that is cut is the
    // higher one, at 2800, which shows that the angle replaces the height there.
    const Case cases[] = {
        {"the 2500 piece goes under the 2800 one", L"2500", L"2800", true, false, 0, true, false},
        {"the same pair decided from the upper piece", L"2500", L"2800", false, false, 0, true,
         false},
        {"keep-lower stops the upper piece from cutting", L"2500", L"2800", false, true, 0, false,
         false},
        {"keep-lower does not protect the part itself", L"2800", L"2500", false, true, 0, false,
         true},
        {"2500.4 and 2500.9 are the same level", L"2500.4", L"2500.9", true, false, 0, false,
         false},
        {"mode 2 hides the piece nearer to horizontal", L"2800", L"2500", true, false, 2, true,
         false},
        {"mode 1 hides the piece nearer to vertical", L"2500", L"2800", true, false, 1, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().hideConditions[0] = c.pipeMode;
        const host::ObjectId horizontal = Horizontal(c.horizontalLevel);
        const host::ObjectId vertical = Vertical(c.verticalLevel);
        const host::ObjectId part = c.fromHorizontal ? horizontal : vertical;
        // An explicit list confines the decision to this pair, whatever earlier passes left at the
        // same place in the drawing. It names the deciding part as well, which must not count as
        // its own partner.
        const host::ObjectIdList candidates{horizontal, vertical};
        EXPECT_EQ(KxceComn_AutoHideEntity(part, nullptr, c.keepLower, nullptr, nullptr, -1,
                                          &candidates),
                  0);
        EXPECT_EQ(IsCut(horizontal), c.horizontalCut);
        EXPECT_EQ(IsCut(vertical), c.verticalCut);
    }
}

// Checks the result of one cut in full: the partner reported, the recovery lines that keep the
// uncut extent, and the three stretches the body is split into.
TEST_F(AutoHideTest, TheCutKeepsTheScaledGapAndWritesItsRecords)
{
    KxComn_SetScale(2.0);
    // With 0 the covered stretch stays in the drawing as a separate dotted piece. The tests below
    // that leave this value alone expect a plain gap there instead.
    Settings().autoHideErase = 0;
    const host::ObjectId lower = Horizontal(L"2500");
    const host::ObjectId upper = Vertical(L"2800");
    host::ObjectIdList paired;
    // Found by the box selection over the part's extents.
    ASSERT_EQ(KxceComn_AutoHideEntity(lower, nullptr, false, nullptr, &paired), 0);
    EXPECT_EQ(paired, host::ObjectIdList{upper});

    const auto lines = Lines(lower);
    // Two recovery lines keep the full run from 0 to 1000, and exactly one of them carries the
    // primary record. Code that restores the piece has to tell them apart by that record, as their
    // extents are the same.
    ExpectRanges(On(lines, L"_KX_RECOVER"), {{0, 1000}, {0, 1000}});
    int primaries = 0;
    for (const HideMember& m : On(lines, L"_KX_RECOVER"))
        primaries += m.primary && *m.primary == host::StringList{L"_KX_細線"};
    EXPECT_EQ(primaries, 1);
    // The gap is 50 × 2 on each side of the cover line; the piece under it stays as hidden.
    const auto body = On(lines, L"PIPE");
    ExpectRanges(body, {{0, 400}, {400, 600}, {600, 1000}});
    for (const HideMember& m : body) {
        // Picks the stretch from 400 to 600 with 1 unit of slack for rounding. Only this stretch
        // may carry the hide text; the visible ends at 0 to 400 and 600 to 1000 must have none.
        const bool hidden = m.start.x > 399 && m.end.x < 601;
        EXPECT_EQ(m.hideText.has_value(), hidden);
        if (hidden) {
            EXPECT_EQ(*m.hideText, host::StringList{L"HIDE-DOTX1"});
            EXPECT_EQ(m.linetype, L"HIDE-DOTX1");
            EXPECT_EQ(m.weight, host::LineWeight::W000);
        }
    }
    EXPECT_FALSE(IsCut(upper));
}

// An exempt part is not an error: the call returns 0 and leaves the piece in one stretch from 0 to
// 1000.
TEST_F(AutoHideTest, NothingChangesWhileTheSwitchIsOffOrThePartIsExempt)
{
    struct Case {
        const char* what;
        bool switchOn;
        const wchar_t* pmsk;
        bool lockLayer;
        int result;
    };
    const Case cases[] = {
        {"switch off", false, L"1", false, 0},
        {"PMSK 0", true, L"0", false, 0},
        {"locked layer", true, L"1", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().autoHide = c.switchOn;
        const host::ObjectId lower = Horizontal(L"2500", kPipe, c.pmsk);
        const host::ObjectId upper = Vertical(L"2800");
        const host::ObjectId pipeLayer = *host::FindOrAddLayer(Db(), L"PIPE");
        if (c.lockLayer) {
            // Locked only after both pieces are drawn, and unlocked before the checks, so that the
            // lock is in force for the two decisions alone.
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(pipeLayer)->SetLocked(true),
                      host::Status::Ok);
        }
        // Run from both sides, because the lower piece must stay whole both as the partner of the
        // upper one and as the part being decided.
        EXPECT_EQ(KxceComn_AutoHideEntity(upper), c.result);
        EXPECT_EQ(KxceComn_AutoHideEntity(lower), c.result);
        if (c.lockLayer) {
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(pipeLayer)->SetLocked(false),
                      host::Status::Ok);
        }
        EXPECT_FALSE(IsCut(lower));
        ExpectRanges(On(Lines(lower), L"PIPE"), {{0, 1000}});
    }
}

// Tries the exclusion list from both sides and then the global set-aside list. The same paired
// list goes through all three calls, so finding it empty afterwards covers each of them.
TEST_F(AutoHideTest, ExcludedAndSetAsidePartsAreNeverPaired)
{
    const host::ObjectId lower = Horizontal(L"2500");
    const host::ObjectId upper = Vertical(L"2800");
    const host::ObjectIdList excluded{upper};
    host::ObjectIdList paired;
    EXPECT_EQ(KxceComn_AutoHideEntity(lower, nullptr, false, &excluded, &paired), 0);
    const host::ObjectIdList excludedLower{lower};
    EXPECT_EQ(KxceComn_AutoHideEntity(upper, nullptr, false, &excludedLower, &paired), 0);
    gblSetAsideParts = {upper};
    EXPECT_EQ(KxceComn_AutoHideEntity(lower, nullptr, false, nullptr, &paired), 0);
    EXPECT_FALSE(IsCut(lower));
    EXPECT_TRUE(paired.empty());
    // The list is global and would go on blocking the pair. The last call repeats the decision
    // without it and does cut, which proves that the lists, and not the drawing, kept the piece
    // whole before.
    gblSetAsideParts.clear();
    EXPECT_EQ(KxceComn_AutoHideEntity(lower, nullptr, false, nullptr, &paired), 0);
    EXPECT_TRUE(IsCut(lower));
}

// The equipment is at 1500 and the route at 2500, so by height the route would stay whole. With
// the switch on it is cut all the same, from 300 to 700, which is 200 to each side of the
// equipment at x = 500.
TEST_F(AutoHideTest, EquipmentCoversEveryRoutePartWithTheEquipmentSwitch)
{
    for (const bool equipmentSwitch : {false, true}) {
        SCOPED_TRACE(equipmentSwitch ? "機器 ON" : "機器 off");
        Settings().hideEquipment = equipmentSwitch;
        // The route runs 1000 above the equipment and passes it by.
        const host::ObjectId route = Horizontal(L"2500");
        const host::ObjectId equipment =
            Equipment(L"KK-E", L"0|0|0|0|01|0", {500, 0, 0}, L"1500");
        const host::ObjectIdList candidates{equipment};
        EXPECT_EQ(KxceComn_AutoHideEntity(route, nullptr, false, nullptr, nullptr, -1,
                                          &candidates),
                  0);
        // Passing it by: the second outline and the single-line gap.
        if (equipmentSwitch)
            ExpectRanges(On(Lines(route), L"PIPE"), {{0, 300}, {700, 1000}});
        else
            ExpectRanges(On(Lines(route), L"PIPE"), {{0, 1000}});
    }
}

// Wire and symbol share level 2500, so height cannot decide. The joined case uses $PAW 0, the
// value that leads to a cut in the last case, so the joint alone is what protects the wire there.
TEST_F(AutoHideTest, AWiringSymbolCutsTheWireByItsJointAndItsPassThroughFlag)
{
    constexpr const wchar_t* kWire = L"3|0|A|0|01|0";
    struct Case {
        const char* what;
        host::Point3d at;  // the symbol's insertion point; its points run across the wire
        const wchar_t* passThrough;  // $PAW
        std::vector<std::pair<double, double>> kept;
    };
    const Case cases[] = {
        // Joined to the wire's end at the same level: never cut.
        {"joined", {1000, 50, 0}, L"0", {{0, 1000}}},
        // Not joined, a point on the wire's line, passing the wire through: whole.
        {"not joined, $PAW 1", {500, 50, 0}, L"1", {{0, 1000}}},
        // Not joined and not passing it through: cut with the single-line gap.
        {"not joined, $PAW 0", {500, 50, 0}, L"0", {{0, 350}, {650, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId wire = Horizontal(L"2500", kWire);
        HidePartSpec symbol;
        symbol.name = L"RBX1";
        symbol.at = c.at;
        symbol.centre = {c.at.x, 0, 0};
        // Half the width the symbol covers. With the single-line gap of 50 the wire is opened 150
        // to each side of x = 500, which gives 350 and 650.
        symbol.hideHalf = 100;
        // The first point lies on the wire's line: at x = 1000 it meets the wire's end and makes a
        // joint, at x = 500 it only touches the middle of the wire.
        symbol.connects = {{c.at.x, 0, 0}, {c.at.x, 100, 0}};
        symbol.link = kWire;
        symbol.attributes = {{L"S401", L"2500"}, {L"$PAW", c.passThrough}};
        const host::ObjectIdList candidates{Part(symbol)};
        EXPECT_EQ(KxceComn_AutoHideEntity(wire, nullptr, false, nullptr, nullptr, -1,
                                          &candidates),
                  0);
        ExpectRanges(On(Lines(wire), L"PIPE"), c.kept);
    }
}

// A place earlier in the table covers a later one. When the table cannot rank the two, because a
// place is not listed or both are the same, the crossing angle decides by the sixth value.
TEST_F(AutoHideTest, LayingPlacesOrderWiresAndTheSixthValueDecidesTheRest)
{
    // Index 2 is the wire entry, as index 0 is the pipe entry above. Value 3 makes the table of
    // laying places decide instead of the levels.
    Settings().hideConditions[2] = 3;
    Settings().wiringHideTable = {L"A", L"B"};
    struct Case {
        const char* what;
        const wchar_t* horizontalPlace;
        const wchar_t* verticalPlace;
        int fallback;  // sixth value of 隠線条件
        bool horizontalCut, verticalCut;
    };
    // In the first case the horizontal wire at 2800 is cut by the one at 2500, because B comes
    // after A in the table. The lower-case "a" still finds the entry A, so places are compared
    // without regard to case.
    const Case cases[] = {
        // The horizontal wire, laid at B, is the higher one.
        {"A covers B whatever the levels", L"B", L"a", 0, true, false},
        {"an unlisted place, sixth value 0: nearer to vertical hidden", L"A", L"C", 0, false,
         true},
        {"an unlisted place, sixth value 1: nearer to horizontal hidden", L"A", L"C", 1, true,
         false},
        {"the same place goes by the sixth value", L"B", L"B", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().hideWiringFallback = c.fallback;
        // The link text is a temporary that lives until the end of the whole statement, so the
        // pointer from c_str() is valid during the call but must not be kept after it.
        const host::ObjectId horizontal =
            Horizontal(L"2800", (std::wstring(L"3|0|") + c.horizontalPlace + L"|0|01|0").c_str());
        const host::ObjectId vertical =
            Vertical(L"2500", (std::wstring(L"3|0|") + c.verticalPlace + L"|0|01|0").c_str());
        const host::ObjectIdList candidates{vertical};
        EXPECT_EQ(KxceComn_AutoHideEntity(horizontal, nullptr, false, nullptr, nullptr, -1,
                                          &candidates),
                  0);
        EXPECT_EQ(IsCut(horizontal), c.horizontalCut);
        EXPECT_EQ(IsCut(vertical), c.verticalCut);
    }
}

// The main duct stays whole in all three cases; only the branch can be cut. With the rules on,
// what separates a tee from a crossing is whether the branch ends at the main duct or runs through
// it, here a start at y = 0 against y = -500.
TEST_F(AutoHideTest, DuctsAtOneLevelMeetingAtATeeAreNotCut)
{
    struct Case {
        const char* what;
        bool equalHeightRules;
        host::Point3d verticalStart;
        bool verticalCut;
    };
    const Case cases[] = {
        // The crossing lies at the vertical duct's end, within its gap: a tee.
        {"tee", true, {500, 0, 0}, false},
        {"a real crossing at the same level", true, {500, -500, 0}, true},
        {"without the equal-height rules the height decides", false, {500, -500, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With this off, equal levels mean that neither duct is higher, so nothing is cut even at
        // a real crossing.
        Settings().hideAction = c.equalHeightRules;
        const host::ObjectId main = Horizontal(L"2500", kDuct);
        const host::ObjectId branch = Piece(c.verticalStart, {500, 500, 0}, L"2500", L"1", kDuct);
        const host::ObjectIdList candidates{branch};
        EXPECT_EQ(KxceComn_AutoHideEntity(main, nullptr, false, nullptr, nullptr, -1,
                                          &candidates),
                  0);
        EXPECT_FALSE(IsCut(main));
        EXPECT_EQ(IsCut(branch), c.verticalCut);
    }
}

// Only the horizontal piece crosses the part, so it alone is selected. The pieces at x = 300, 800
// and 3000 run parallel to the part and are left out.
TEST_F(AutoHideTest, OverlappingPartsAreRedoneWithoutThePartItself)
{
    const host::ObjectId part = Vertical(L"2800");
    const host::ObjectId crossed = Horizontal(L"2500");
    const host::ObjectId parallel = Piece({300, -500, 0}, {300, 500, 0}, L"2500");
    const host::ObjectId far = Piece({3000, -500, 0}, {3000, 500, 0}, L"2500");
    // Not selected itself, since it does not touch the part, but it must be in the drawing: at
    // 2900 it covers the horizontal piece when that one is redone. The variable is not read
    // afterwards, hence the attribute.
    [[maybe_unused]] const host::ObjectId other = Piece({800, -500, 0}, {800, 500, 0}, L"2900");

    host::ObjectIdList overlapping;
    EXPECT_EQ(KxceComn_SelectOverlapping(part, overlapping), 0);
    EXPECT_EQ(overlapping, host::ObjectIdList{crossed});

    // Decides the crossed piece again with the part left out, so no gap appears at x = 500
    // although the part is higher. The piece at 2900 opens 50 to each side of x = 800. The one at
    // x = 300 has the same level, 2500, and opens nothing.
    KxceComn_RehideRoutes(part);
    // Cut under the other vertical piece only.
    ExpectRanges(On(Lines(crossed), L"PIPE"), {{0, 750}, {850, 1000}});
    EXPECT_FALSE(IsCut(parallel));
    EXPECT_FALSE(IsCut(far));
}

// A joint needs both a shared end point and an equal level, and the return value tells which is
// lacking: -2 when the ends do not meet, -1 when they meet but the levels differ. Here 2500 and
// 2500.5 differ, while the hide decision takes 2500.4 and 2500.9 as equal.
TEST_F(AutoHideTest, LevelJointsAndNameLookUps)
{
    const host::ObjectId a = Horizontal(L"2500");
    const host::ObjectId joined = Piece({1000, 0, 0}, {1000, 800, 0}, L"2500");
    const host::ObjectId apart = Piece({2000, 0, 0}, {2000, 800, 0}, L"2500");
    const host::ObjectId higher = Piece({1000, 0, 0}, {1000, 800, 0}, L"2500.5");
    EXPECT_EQ(KxceComn_CheckLevelJoint(a, joined, 1), 0);
    EXPECT_EQ(KxceComn_CheckLevelJoint(a, apart, 1), -2);
    EXPECT_EQ(KxceComn_CheckLevelJoint(a, higher, 1), -1);

    const std::vector<std::wstring> places{L"A", L"b", L"C"};
    // Returns the zero-based position, so 0 is a valid find and only -1 means absent. The last
    // argument makes the search ignore case; without it "B" does not find "b".
    EXPECT_EQ(KxceComn_FindString(places, L"B", true), 1);
    EXPECT_EQ(KxceComn_FindString(places, L"B", false), -1);
    EXPECT_EQ(KxceComn_FindString(places, L"c", true), 2);
    EXPECT_EQ(KxceComn_FindString(places, L"D", true), -1);
}

// Every piece is at level 2500, so the plan height cannot decide and the outcome rests on the
// stored origin points alone.
TEST_F(AutoHideTest, InSectionDrawingsTheDepthAlongTheViewDecides)
{
    // Stores the points of a part as a flat list of x, y pairs under KX_PORIGIN. It has to run
    // before the decision, which reads the depth from there and not from the drawn lines.
    auto origin = [](host::ObjectId id, std::vector<double> reals) {
        host::CodedList values;
        for (const double r : reals)
            values.push_back({1040, r});
        EXPECT_EQ(hostutil::WriteXDataValues(id, L"KX_PORIGIN", values),
                  hostutil::XDataWrite::Written);
    };
    struct Case {
        const char* what;
        const wchar_t* view;
        double otherY;
        bool partCut, otherCut;
    };
    // The part has depth 100. Under "A" the other part's smaller y, 300, lies behind it and the
    // other part is cut. Under "C" the larger y, 300.25, is in front and the part is cut. A depth
    // of 100.5 is only 0.5 away, so neither covers the other.
    const Case cases[] = {
        // "A" looks along y: the smaller depth is in front.
        {"A: the part in front covers", L"A", 300, false, true},
        {"C: the other is in front", L"C", 300, true, false},
        {"depths within 1 are equal", L"A", 100.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = Horizontal(L"2500");
        const host::ObjectId other = Vertical(L"2500");
        origin(part, {0, 100});
        // Two points: "A" takes the one with the smaller y, "C" the larger.
        origin(other, {500, c.otherY, 500, c.otherY + 0.25});
        EXPECT_EQ(KxceComn_HideUnderPart(part, c.view, Db()), 0);
        EXPECT_EQ(IsCut(part), c.partCut);
        EXPECT_EQ(IsCut(other), c.otherCut);
    }
    // Without stored points there is no depth to compare, and the call reports this as -1 instead
    // of falling back to the level.
    const host::ObjectId plain = Horizontal(L"2500");
    EXPECT_EQ(KxceComn_HideUnderPart(plain, L"A", Db()), -1) << "no origin data";
}

}  // namespace
}  // namespace tarvo::testing
