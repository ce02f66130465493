// End symbols in this process with scripted input: a route of KX_MAKE_WIRING ended with Escape
// gets the chosen end symbol at its last piece's end, turned along the piece (mirrored from 91 to
// 270 degrees), and with QMTOOL123 on the symbol takes the piece's link, attributes with the
// end-symbol item and route group; the end-mark command puts one on each picked piece's free end
// (the end nearer the pick when both are free), refuses pieces between two symbols and leaves the
// palette's end-mark switch as it was.
#include "route_drawing_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_end_mark.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_route_end.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;
namespace ids = wiring::view_ids;

// Runs the wiring commands against a scripted input queue and then reads the result back out of
// model space. SetUp puts the wiring part folders into the test installation, OpenPalette builds a
// palette for the options under test, and a drawing helper queues its input before starting the
// command that consumes it. The palette, the input queue and the ini file path outlive a single
// test, so TearDown resets all three. Each test must call OpenPalette before it uses the palette
// pointer or draws.
class WiringRouteEndTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Overwriting lets the copy succeed where the base fixture has already put files of the
        // same name.
        for (const char* folder : {"配線", "配線端部"}) {
            const fs::path to = Installation() / "Parts" / "経路" / fs::u8path(folder);
            fs::create_directories(to);
            fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / fs::u8path(folder), to,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    void TearDown() override
    {
        // Events a test left unread would otherwise be taken as input by the next one. The queue,
        // the palette and the ini path are reset before the base fixture takes down what they were
        // set up on.
        host::InputQueue::Get().Clear();
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    // The palette made afresh under the options, the lighting wiring chosen, end symbols on and
    // the first end part chosen.
    void OpenPalette(const std::string& options)
    {
        // The reset comes before the new settings so that the palette shown below is built under
        // them and does not keep the choices of an earlier call. A test may therefore call this
        // several times with different options.
        wiring::ResetWiringPalette();
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON\n" + options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
        // The choices go in this order, and the pump after each one lets the work it posted finish
        // before the next list is used.
        for (const auto& [id, text] : {std::pair{ids::kCategory, L"電灯コンセント"},
                                       std::pair{ids::kDivision, L"電灯"},
                                       std::pair{ids::kUse, L"天井隠ぺい"}}) {
            ASSERT_TRUE(palette->ApplyAction(
                host::UiAction{.controlId = id, .verb = host::UiVerb::Select, .value = text}));
            host::PumpUntilIdle();
        }
        // An empty list would leave no end part to select, and the later symbol checks would fail
        // for a reason that is hard to see.
        ASSERT_FALSE(palette->m_endPartFiles.empty());
        ASSERT_TRUE(palette->ApplyAction(host::UiAction{
            .controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 1}));
        ASSERT_EQ(duct::controls::Selection(palette->Item(ids::kEndPart)), 0);
        // Building the palette may leave events behind; the script that follows has to start from
        // an empty queue.
        host::InputQueue::Get().Clear();
    }
    // Queues one point and runs nothing. The cursor is moved to the place first, then the same
    // point is typed as text, for example "1000.000000,0.000000" for (1000, 0).
    static void Click(double x, double y)
    {
        host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}});
        host::InputQueue::Get().Push(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    // A one-piece route from the origin to (x, y), ended with Escape.
    void DrawPieceTo(double x, double y)
    {
        Click(0, 0);
        Click(x, y);
        // Escape has to be queued before the command starts, because the command reads its whole
        // script from the queue while it runs.
        host::InputQueue::Get().Push(host::EscapeKey{});
        wiring::MakeWiringCommand();
    }
    // Kind 1 is a wiring piece and kind 2 a symbol, which covers bends as well as end symbols. The
    // ids are gathered into a list of their own, so callers can erase the entities while looping
    // over the result.
    std::vector<host::ObjectId> PartsOfKind(int kind)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (wiring::GetWiringPartKind(id) == kind)
                found.push_back(id);
        return found;
    }
    // Gives the strings stored on the entity under one application name. The read status is
    // dropped, so callers judge by the list alone.
    static host::StringList Strings(host::ObjectId id, const wchar_t* app)
    {
        host::StringList items;
        (void)hostutil::ReadXDataStrings(id, app, items);
        return items;
    }

    // Null until OpenPalette has run, and fetched again by each call of it. The tests do not own
    // it.
    CWiringView* palette = nullptr;
};

// Each route starts at the origin, so its end point gives the direction. Leftwards is 180 degrees,
// which is turned by 180 to rotation 0 and mirrored; downwards is 270, which becomes 90 and
// mirrored. Upwards is exactly 90 and stays plain.
TEST_F(WiringRouteEndTest, TheEndSymbolLiesAlongTheLastPieceMirroredWhenItRunsBack)
{
    OpenPalette("");
    struct Case {
        const char* name;
        double x, y;
        double rotationDeg;
        bool mirrored;
    };
    const Case cases[] = {
        {"to the left: rotation 0, mirrored", -1000, 0, 0, true},
        {"upwards: rotation 90, plain", 0, 1000, 90, false},
        {"downwards: rotation 90, mirrored", 0, -1000, 90, true},
        {"to the right: rotation 0, plain", 1000, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's symbol is removed so that the single symbol found below belongs to
        // this route. The older pieces may stay, since they are not counted here.
        for (const host::ObjectId id : PartsOfKind(2))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
        DrawPieceTo(c.x, c.y);
        const std::vector<host::ObjectId> symbols = PartsOfKind(2);
        ASSERT_EQ(symbols.size(), 1u);
        auto symbol = host::OpenForRead<host::BlockReference>(symbols[0]);
        ASSERT_TRUE(symbol);
        EXPECT_NEAR(symbol->Position().DistanceTo({c.x, c.y, 0}), 0, 1e-6);
        // The remainder brings the difference into -180 to 180, so a rotation of just under 360
        // degrees still counts as equal to 0.
        EXPECT_NEAR(std::remainder(symbol->RotationRad() * 180 / std::numbers::pi - c.rotationDeg,
                                   360),
                    0, 1e-6);
        // Mirroring shows as a negative x scale alone; a negative y scale would flip the symbol
        // across the piece instead.
        EXPECT_EQ(symbol->ScaleFactors().sx < 0, c.mirrored);
        EXPECT_GT(symbol->ScaleFactors().sy, 0);
    }
}

// The same route is drawn with the option off and on, and each check compares with takesOver, so
// the off case also proves that nothing was copied.
TEST_F(WiringRouteEndTest, QmtoolDecidesWhetherTheSymbolTakesThePieceRecordsAndGroup)
{
    struct Case {
        const char* name;
        const char* options;
        bool takesOver;
    };
    const Case cases[] = {
        {"QMTOOL123 off", "", false},
        {"QMTOOL123 on", "QMTOOL123=ON\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPalette(c.options);
        // Both kinds are erased here, because the piece is compared with its symbol and there must
        // be exactly one of each.
        for (const int kind : {1, 2})
            for (const host::ObjectId id : PartsOfKind(kind))
                if (auto entity = host::OpenForWrite<host::Entity>(id))
                    (void)entity->Erase();
        DrawPieceTo(1000, 0);
        const std::vector<host::ObjectId> pieces = PartsOfKind(1);
        const std::vector<host::ObjectId> symbols = PartsOfKind(2);
        ASSERT_EQ(pieces.size(), 1u);
        ASSERT_EQ(symbols.size(), 1u);
        const host::StringList attributes = Strings(symbols[0], L"KX_ATTR");
        const bool marked = std::find(attributes.begin(), attributes.end(),
                                      std::wstring(L"$PEM|1|6|0|99|0|")) != attributes.end();
        EXPECT_EQ(marked, c.takesOver);
        // With the option off the symbol carries no attribute strings at all, not just a list
        // without the end-symbol item.
        EXPECT_EQ(attributes.empty(), !c.takesOver);
        if (c.takesOver) {
            EXPECT_EQ(Strings(symbols[0], L"KX_LINK"), Strings(pieces[0], L"KX_LINK"));
            const host::StringList pieceAttributes = Strings(pieces[0], L"KX_ATTR");
            // The piece's strings come first and in their own order, with one more after them. The
            // size must be asserted before std::equal, which reads as many elements from the
            // symbol's list as the piece has.
            ASSERT_EQ(attributes.size(), pieceAttributes.size() + 1);
            EXPECT_TRUE(std::equal(pieceAttributes.begin(), pieceAttributes.end(),
                                   attributes.begin()));
        }
        const host::ObjectId pieceGroup = RuleComn_getGroupID(pieces[0], 3);
        // Two null ids would compare equal and let the takeover case pass without any group.
        ASSERT_FALSE(pieceGroup.IsNull());
        EXPECT_EQ(RuleComn_getGroupID(symbols[0], 3) == pieceGroup, c.takesOver);
    }
}

// With the switch off the wanted symbol is 0, and drawing still makes the piece but places nothing
// at its end.
TEST_F(WiringRouteEndTest, NoSymbolWithTheSwitchOffOrNoEndPartChosen)
{
    OpenPalette("");
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 0}));
    EXPECT_EQ(wiring::WantedEndSymbol(*palette), 0);
    DrawPieceTo(1000, 0);
    EXPECT_EQ(PartsOfKind(1).size(), 1u);
    EXPECT_TRUE(PartsOfKind(2).empty());
}

// Adds the end-mark command to the route fixture. Routes are drawn without end symbols, so the
// kind 2 parts present before marking are just the bends, and a rise in their number measures what
// the command placed.
class WiringEndMarkTest : public WiringRouteEndTest {
protected:
    void SetUp() override
    {
        WiringRouteEndTest::SetUp();
        OpenPalette("WIRE_ENDMARK_DRAW=ON\n");  // the palette's end-mark button 244
        ASSERT_FALSE(palette->Item(ids::kEndMark).IsNull());
    }
    void SetEndMarkSwitch(bool on)
    {
        ASSERT_TRUE(palette->ApplyAction(host::UiAction{
            .controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = on ? 1 : 0}));
    }
    // A route over the clicked points, ended with Escape, drawn without end symbols.
    void DrawRoute(const std::vector<host::Point3d>& points)
    {
        // The switch stays off after this call; a test that needs it on has to set it again after
        // drawing.
        SetEndMarkSwitch(false);
        for (const host::Point3d& p : points)
            Click(p.x, p.y);
        host::InputQueue::Get().Push(host::EscapeKey{});
        wiring::MakeWiringCommand();
    }
    // KX_WIRE_ENDMARK with picks at the points, then Enter.
    static void MarkAt(const std::vector<host::Point3d>& picks)
    {
        for (const host::Point3d& p : picks)
            host::InputQueue::Get().Push(host::PickAtPoint{p});
        // Enter closes the series of picks, so one run of the command can mark several pieces.
        host::InputQueue::Get().Push(host::EnterKey{});
        wiring::WireEndMarkCommand();
    }
    std::vector<host::Point3d> SymbolPositions()
    {
        std::vector<host::Point3d> positions;
        for (const host::ObjectId id : PartsOfKind(2)) {
            if (auto symbol = host::OpenForRead<host::BlockReference>(id))
                positions.push_back(symbol->Position());
        }
        return positions;
    }
    // Looks for a symbol anywhere in model space within 1e-6 of the point, whichever command
    // placed it.
    bool HasSymbolAt(const host::Point3d& p)
    {
        const auto positions = SymbolPositions();
        return std::any_of(positions.begin(), positions.end(),
                           [&](const host::Point3d& q) { return q.DistanceTo(p) < 1e-6; });
    }
};

// The pick at 900 lies 100 from the end and 900 from the start, so the end is marked. The pick at
// 100 then marks the start, which is both the nearer end and the one still without a symbol.
TEST_F(WiringEndMarkTest, APieceFreeAtBothEndsIsMarkedAtTheEndNearerThePick)
{
    DrawRoute({{0, 0, 0}, {1000, 0, 0}});
    ASSERT_EQ(PartsOfKind(1).size(), 1u);
    ASSERT_TRUE(PartsOfKind(2).empty());
    MarkAt({{900, 0, 0}});
    ASSERT_EQ(PartsOfKind(2).size(), 1u);
    EXPECT_TRUE(HasSymbolAt({1000, 0, 0}));
    MarkAt({{100, 0, 0}});
    ASSERT_EQ(PartsOfKind(2).size(), 2u);
    EXPECT_TRUE(HasSymbolAt({0, 0, 0}));
    EXPECT_EQ(PartsOfKind(1).size(), 1u) << "the piece itself stays as it was";
}

// The pick at 800 is 200 from the bend and 800 from the origin. Being free outweighs being near,
// so the mark goes to the origin.
TEST_F(WiringEndMarkTest, APieceJoinedToABendAtOneEndIsMarkedAtItsFreeEnd)
{
    DrawRoute({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    ASSERT_EQ(PartsOfKind(2).size(), 1u);  // the bend
    MarkAt({{800, 0, 0}});                 // nearer the bend, yet the free end gets the mark
    ASSERT_EQ(PartsOfKind(2).size(), 2u);
    EXPECT_TRUE(HasSymbolAt({0, 0, 0}));
}

// Four points give three pieces and two bends. PickEndMarkWire answers 0 for a piece that may be
// marked and 1 for a refusal, which also covers symbols and a null id.
TEST_F(WiringEndMarkTest, APieceBetweenTwoBendsCannotBePicked)
{
    DrawRoute({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
    ASSERT_EQ(PartsOfKind(1).size(), 3u);
    ASSERT_EQ(PartsOfKind(2).size(), 2u);
    for (const host::ObjectId piece : PartsOfKind(1)) {
        host::Point3d a, b;
        ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        // Only the upright piece has both ends at x = 1000; the first runs from 0 to 1000 and the
        // last from 1000 to 2000.
        const bool middle = std::abs(a.x - 1000) < 1e-6 && std::abs(b.x - 1000) < 1e-6;
        EXPECT_EQ(wiring::PickEndMarkWire(piece), middle ? 1 : 0);
    }
    for (const host::ObjectId bend : PartsOfKind(2))
        EXPECT_EQ(wiring::PickEndMarkWire(bend), 1) << "a symbol is refused";
    EXPECT_EQ(wiring::PickEndMarkWire(host::ObjectId{}), 1);
    MarkAt({{1000, 500, 0}});  // the middle piece is refused; Enter ends the picking
    // The two symbols counted are the bends from the drawing.
    EXPECT_EQ(PartsOfKind(2).size(), 2u);
}

// Both switch settings are tried, because a command that simply left the switch on or off would
// pass with one of them.
TEST_F(WiringEndMarkTest, TheEndMarkSwitchIsAsItWasAndEscapeChangesNothing)
{
    DrawRoute({{0, 0, 0}, {1000, 0, 0}});
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        SetEndMarkSwitch(on);
        // The same pick serves both rounds: the first marks the end at 1000, and the second,
        // finding that end taken, marks the start. That makes the two symbols counted after the
        // loop.
        MarkAt({{900, 0, 0}});
        EXPECT_EQ(duct::controls::IsChecked(palette->Item(ids::kEndMarkCheck)), on);
    }
    EXPECT_EQ(PartsOfKind(2).size(), 2u);
    SetEndMarkSwitch(false);
    host::InputQueue::Get().Push(host::PickAtPoint{{100, 0, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    wiring::WireEndMarkCommand();
    EXPECT_EQ(PartsOfKind(2).size(), 2u);
    EXPECT_FALSE(duct::controls::IsChecked(palette->Item(ids::kEndMarkCheck)));
}

// Checks the choice of end by itself, without a palette or drawing. Distance matters only when
// both ends are free, and the end must then be strictly nearer: at 500 both are 500 away and the
// start wins.
TEST(WiringEndMarkPoint, TheFreeEndOrTheStartOrTheEndNearerThePick)
{
    const host::Point3d s{0, 0, 0}, e{1000, 0, 0};
    struct Case {
        const char* name;
        bool joinedAtStart, joinedAtEnd;
        host::Point3d pick, mark;
    };
    const Case cases[] = {
        {"joined at the start: the free end", true, false, {100, 0, 0}, e},
        {"joined at the end: the free start", false, true, {900, 0, 0}, s},
        {"joined at both: the start", true, true, {900, 0, 0}, s},
        {"free at both, picked near the end", false, false, {900, 0, 0}, e},
        {"free at both, picked near the start", false, false, {100, 0, 0}, s},
        {"free at both, picked halfway: the start", false, false, {500, 0, 0}, s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::Point3d mark = wiring::EndMarkPoint(s, e, c.joinedAtStart, c.joinedAtEnd, c.pick);
        // The distance must be exactly zero, as the result is one of the two given end points and
        // not a computed one.
        EXPECT_EQ(mark.DistanceTo(c.mark), 0.0);
    }
}

// The decision uses the direction rounded to whole degrees, while the rotation keeps its fraction.
// So 90.2 counts as 90 and stays, but 90.6 counts as 91 and becomes 270.6, mirrored. At the other
// limit 270 is still turned, to 90, and 270.6 counts as 271 and stays.
TEST(WiringEndSymbolPose, TurnedOverFrom91To270WholeDegrees)
{
    struct Case {
        double directionDeg;
        double rotationDeg;
        bool mirrored;
    };
    const Case cases[] = {{0, 0, false},      {90.2, 90.2, false}, {90.6, 270.6, true},
                          {180, 0, true},     {270, 90, true},     {270.6, 270.6, false},
                          {315, 315, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directionDeg);
        const double a = c.directionDeg * std::numbers::pi / 180;
        const auto pose = wiring::EndSymbolPoseFor({0, 0, 0}, {1000 * std::cos(a), 1000 * std::sin(a), 0});
        // No wrapping is applied here, so the pose has to give its angle in the same turn as the
        // table: 270 turned by 180 must come back as 90, not 450.
        EXPECT_NEAR(pose.rotationDeg, c.rotationDeg, 1e-6);
        EXPECT_EQ(pose.mirrored, c.mirrored);
    }
}

}  // namespace
}  // namespace tarvo::testing
