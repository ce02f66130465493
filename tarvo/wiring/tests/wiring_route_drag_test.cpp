// KX_MAKE_WIRING in this process with the palette and scripted drag input: a click in free space
// on a locked current layer draws nothing, a route of straight clicks bends with the palette's
// radius at each corner, a straight continuation stretches the last piece, a route from equipment
// carries its work division (E12 as E11) and rise, a route from equipment connected evenly
// along its outline keeps the pick as its even-connection reference, "U" steps back,
// Escape still groups what was drawn, a route over a corner to equipment with end symbols keeps
// the corner's bend and stops at the symbol, and the drag's option keywords act only with an arc.
#include "route_drawing_fixture.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_branch_commit.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_commit_geometry.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_patterns.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/encoding.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = wiring::view_ids;

// Tests here queue their whole input first and then call MakeWiringCommand, which reads the queue
// within the call; input pushed afterwards would wait for the next run. Results are then read back
// from model space by kind and by piece ends, and from the palette's members, since most tests
// have no return value to check. The helpers compare with fixed coordinates, so a change to the
// sample parts or the palette's default radius shows up across many tests at once.
class WiringRouteDragTest : public RouteDrawingTest {
protected:
    // The parts are copied after the base class has set up the installation folder and before the
    // palette is first made. This copy has no overwrite option, so fs::copy throws when a file is
    // already there: the installation has to be a fresh one for each test.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(wiring);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", wiring,
                 fs::copy_options::recursive);
        OpenPalette("SPA_ROUTE_DIALOG=ON\n");
    }
    // The palette made afresh under the options, the lighting wiring chosen.
    void OpenPalette(const std::string& options)
    {
        // The old palette goes first and the settings are in place before the new one is shown, so
        // the new palette is built under these options. Any palette pointer taken before this call
        // is stale afterwards, which is why the member is fetched again below.
        wiring::ResetWiringPalette();
        UseSettingsText("", options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on
        // with whatever palette holds. UseEndParts and several tests therefore check palette again
        // before they use it.
        ASSERT_NE(palette, nullptr);
        // Category, division and use are chosen from the outermost to the innermost, and the queue
        // is pumped after each, so that whatever one choice sets off has run before the next is
        // made. The same three texts come back in the KX_LINK record that the tests compare.
        for (const auto& [id, text] : {std::pair{ids::kCategory, L"電灯コンセント"},
                                       std::pair{ids::kDivision, L"電灯"},
                                       std::pair{ids::kUse, L"天井隠ぺい"}}) {
            ASSERT_TRUE(palette->ApplyAction(
                host::UiAction{.controlId = id, .verb = host::UiVerb::Select, .value = text}));
            host::PumpUntilIdle();
        }
        // Input left over here would be taken by the first command of the test as its own points.
        host::InputQueue::Get().Clear();
    }
    // The input queue and the palette are reached through static functions and so outlive the
    // fixture object; both are emptied here, or the next test would start with this one's
    // leftovers. The base class comes last, after the palette that was made under its settings is
    // gone.
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    // A click in free space is a cursor move followed by the point typed as text, so the point is
    // taken from the numbers and not from a pick. The text has six decimals: 1000 and 0 give
    // "1000.000000,0.000000". Use Pick instead where the route is to start or end on a part.
    static void Click(double x, double y)
    {
        host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}});
        host::InputQueue::Get().Push(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    // A move without a point drives the drag's preview between two clicks, as a hand-held cursor
    // would; the tests with end symbols use it so that the symbol has been shown before the next
    // point is taken.
    static void Move(double x, double y) { host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}}); }
    static void Key(const wchar_t* keyword) { host::InputQueue::Get().Push(host::TypedText{keyword}); }
    static void Escape() { host::InputQueue::Get().Push(host::EscapeKey{}); }
    // The wiring parts in model space, by kind.
    std::vector<host::ObjectId> PartsOfKind(int kind)
    {
        // Throughout these tests kind 1 is a straight piece, 2 a bend or an end symbol and 3 a
        // branch symbol. The order is that of the model space, so tests take the first element
        // only where one part of the kind will do, and otherwise search by position. Tests that
        // clear the model space between cases count on erased parts not turning up here.
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (wiring::GetWiringPartKind(id) == kind)
                found.push_back(id);
        return found;
    }
    // Which end comes first is up to the piece, so most callers compare both ways round or use
    // PieceBetween. A result other than 0 fails the test without stopping it, and the points
    // handed back then mean nothing.
    static std::pair<host::Point3d, host::Point3d> Ends(host::ObjectId piece)
    {
        host::Point3d a, b;
        EXPECT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        return {a, b};
    }
    // Takes the first arc on layer 0 in the bend's block definition and passes over arcs on other
    // layers. The radius is the definition's own: the scale of the insertion is not applied, so it
    // equals the radius in the drawing for a bend inserted at scale 1. Without such an arc the
    // answer is 0, which fails the comparison with the palette's radius.
    static double BendRadius(host::ObjectId bend)
    {
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id); arc && arc->Layer() == L"0")
                return arc->Radius();
        return 0;
    }
    // Lets one test run several cases from an empty drawing, so that each case can count parts
    // from nought. Entities that do not open for write are passed over, and block definitions are
    // left alone.
    void ClearModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
    // Unlike Click, this sends a pick at the place, which can find equipment, a piece or a bend
    // there; the cursor is moved first so that the drag has seen the place before the pick
    // arrives.
    static void Pick(double x, double y)
    {
        host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}});
        host::InputQueue::Get().Push(host::PickAtPoint{{x, y, 0}});
    }
    // A first route over two corners: its middle piece, (1000,150)-(1000,850), is joined to a
    // bend at each end.
    void DrawTwoCornerRoute()
    {
        // With the palette's radius of 150 this leaves (0,0)-(850,0), a bend at (1000,0),
        // (1000,150)-(1000,850), a bend at (1000,1000) and (1150,1000)-(2000,1000). The loose ends
        // are (0,0) and (2000,1000). Tests that add to this route count from these three pieces
        // and two bends.
        Click(0, 0);
        Click(1000, 0);
        Click(1000, 1000);
        Click(2000, 1000);
        Escape();
        wiring::MakeWiringCommand();
        ASSERT_EQ(PartsOfKind(1).size(), 3u);
        ASSERT_EQ(PartsOfKind(2).size(), 2u);
    }
    // The connection points of every wiring part other than the one given.
    std::vector<host::Point3d> ConnectPointsBesides(host::ObjectId part)
    {
        // All four kinds are gathered, equipment included, because a piece end that lies on a
        // panel's connection point has to count as met just like one at a bend.
        std::vector<host::Point3d> points;
        for (const int kind : {0, 1, 2, 3})
            for (host::ObjectId other : PartsOfKind(kind)) {
                // The part's own marks must stay out: a piece has marks at its own ends, so with
                // them no end could ever be found loose.
                if (other == part)
                    continue;
                std::vector<host::Point3d> marks;
                (void)KxComn_GetConnectPoint(other, marks, KXCONECT_LAYER.c_str(), nullptr);
                points.insert(points.end(), marks.begin(), marks.end());
            }
        return points;
    }
    // The piece ends that meet no other part's connection point within 0.5, rounded.
    std::set<std::pair<long, long>> LoosePieceEnds()
    {
        // Loose ends are rounded to whole units so that the tests can compare the set with plain
        // numbers; an end at 1599.9999 counts as 1600. Being a set, it holds two loose ends at the
        // same place once, so it tells where the route is open and not how many pieces are.
        std::set<std::pair<long, long>> loose;
        for (const host::ObjectId piece : PartsOfKind(1)) {
            const std::vector<host::Point3d> others = ConnectPointsBesides(piece);
            const auto [s, e] = Ends(piece);
            for (const host::Point3d& end : {s, e})
                if (std::none_of(others.begin(), others.end(),
                                 [&](const host::Point3d& p) { return p.DistanceTo(end) < 0.5; }))
                    loose.insert({std::lround(end.x), std::lround(end.y)});
        }
        return loose;
    }
    // Opening an entity as T gives nothing when it is of another type, so the first one that opens
    // answers the question. The tests use it to tell the two branch styles apart: an arc in the
    // definition means the one-sided branch, a hatch the black dot.
    template <class T>
    static bool DefinitionHolds(host::ObjectId reference)
    {
        // The reference is used without a check, so the caller has to pass a block reference that
        // exists; the tests assert the number of branches before they come here.
        auto insert = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (host::OpenForRead<T>(id))
                return true;
        return false;
    }
    // Whether one piece runs between the two points (either way round).
    bool HasPiece(host::Point3d a, host::Point3d b) { return !PieceBetween(a, b).IsNull(); }

    // The end parts of the sample data in the installation, the palette made afresh with end
    // symbols on and the first end part chosen.
    void UseEndParts()
    {
        // The end parts have to be in the installation before the palette is made anew, because
        // the new palette is the one whose list of end parts is checked below. Files already there
        // are overwritten, so the helper does not depend on what the installation held.
        const fs::path ends = Installation() / "Parts" / "経路" / "配線端部";
        fs::create_directories(ends);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線端部", ends,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        OpenPalette("SPA_ROUTE_DIALOG=ON\n");
        ASSERT_NE(palette, nullptr);
        ASSERT_FALSE(palette->m_endPartFiles.empty());
        ASSERT_TRUE(palette->ApplyAction(host::UiAction{
            .controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 1}));
        // Ticking the box is enough to have the first end part selected; the tests depend on this,
        // as they choose none themselves.
        ASSERT_EQ(duct::controls::Selection(palette->Item(ids::kEndPart)), 0);
    }
    // With CRANGLE on and the remembered WCRANGLE: a piece (0,0)-(1000,0), an upright piece
    // (2000,500)-(2000,1500), and a route from the first piece's free end towards the upright
    // piece, picked where the cursor's line meets it, above the first piece's line.
    // With a note, a use note at (2050,1200) in the upright piece's block before the route is
    // drawn.
    void DrawTowardsAnUprightPiece(const std::string& config, const wchar_t* note = nullptr)
    {
        // The palette is not made anew here: the right-angle options are read when the command
        // starts, as TheRightAngleConnectionFollowsCrangleUnlessWcrangleTurnedItOff shows. Both
        // files therefore have to be written before the first MakeWiringCommand.
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON\nCRANGLE=ON\n");
        WriteBytes(SystemDir() / "KxConfig.ini", config);
        Click(0, 0);
        Click(1000, 0);
        Escape();
        wiring::MakeWiringCommand();
        Click(2000, 500);
        Click(2000, 1500);
        Escape();
        wiring::MakeWiringCommand();
        // The first piece lies on y 0 between x 0 and 1000, so an end at x 2000 picks out the
        // upright piece whichever of its ends comes first.
        for (const host::ObjectId id : PartsOfKind(1))
            if (std::abs(Ends(id).first.x - 2000) < 1e-6)
                upright = id;
        // The note has to be in the old block before the route is drawn, as the laying anew
        // replaces that piece and the tests ask what became of its texts.
        if (note != nullptr)
            AddNote(upright, {2050, 1200, 0}, note);
        // From (1000,0) through the cursor at (1800,700) the line climbs 0.875 per unit, so it
        // meets x 2000 at y 875, the place picked next. The route thus points at the piece aslant,
        // and whether it arrives aslant or at right angles depends on the configuration alone.
        Pick(1000, 0);
        Move(1800, 700);
        Pick(2000, 875);
        Escape();
        wiring::MakeWiringCommand();
    }

    // The place is given in the drawing but the text is stored in the piece's block, so it goes
    // through the inverse of the insertion's transform; a transform without an inverse leaves the
    // place as it is. NotesOf applies the transform the other way, so both speak in drawing
    // coordinates, even after the piece has become a new block with an origin of its own.
    static void AddNote(host::ObjectId piece, const host::Point3d& at, const wchar_t* text)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        const host::Matrix3d toBlock =
            reference->BlockTransform().Inverse().value_or(host::Matrix3d::Identity());
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        auto note = std::make_unique<host::Text>(toBlock * at, text, 100.0);
        (void)note->SetLayer(KXANNOVARIOUS_LAYER);
        ASSERT_TRUE(block->AppendEntity(std::move(note)));
    }
    // The texts of the piece's block with their places in the drawing.
    static std::vector<std::pair<std::wstring, host::Point3d>> NotesOf(host::ObjectId piece)
    {
        // An id that does not open as a block reference gives an empty list, so a missing piece
        // shows up as a missing note rather than as a crash.
        std::vector<std::pair<std::wstring, host::Point3d>> notes;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return notes;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                notes.emplace_back(text->TextString(), reference->BlockTransform() * text->Position());
        return notes;
    }
    // The piece running between the two points (either way round); null when none does.
    host::ObjectId PieceBetween(host::Point3d a, host::Point3d b)
    {
        // Both ends have to agree to 1e-6, much tighter than the 0.5 of LoosePieceEnds, so a piece
        // that stops slightly short is not found. The first match is returned and a second piece
        // on the same place goes unnoticed, which is why the tests check the number of pieces as
        // well.
        for (const host::ObjectId piece : PartsOfKind(1)) {
            const auto [s, e] = Ends(piece);
            if ((s.DistanceTo(a) < 1e-6 && e.DistanceTo(b) < 1e-6) ||
                (s.DistanceTo(b) < 1e-6 && e.DistanceTo(a) < 1e-6))
                return piece;
        }
        return {};
    }

    // The piece laid anew in the upright piece's place holds its note "照明" once, where it stood.
    void ExpectTheNoteOnTheLaidPiece()
    {
        // The upright piece first ran from y 500 to 1500. Laid anew it reaches down to y 150,
        // where a bend of radius 150 begins whose corner is (2000,0).
        const host::ObjectId laid = PieceBetween({2000, 150, 0}, {2000, 1500, 0});
        ASSERT_FALSE(laid.IsNull());
        // Had the old piece merely been stretched, its block would still hold the note and the
        // checks below would show nothing about copying.
        EXPECT_NE(laid, upright) << "the upright piece was replaced";
        // The places are collected before they are counted, so that a note copied twice fails as
        // clearly as one that was lost.
        std::vector<host::Point3d> places;
        for (const auto& [text, at] : NotesOf(laid))
            if (text == L"照明")
                places.push_back(at);
        ASSERT_EQ(places.size(), 1u) << "the note came onto the new piece once";
        EXPECT_NEAR(places[0].x, 2050, 1e-6);
        EXPECT_NEAR(places[0].y, 1200, 1e-6);
    }

    // Points to the palette held by the wiring code and is not owned here; OpenPalette sets it
    // anew whenever it makes another palette.
    CWiringView* palette = nullptr;
    host::ObjectId upright;  // the upright piece DrawTowardsAnUprightPiece drew
};

TEST_F(WiringRouteDragTest, AClickInFreeSpaceOnALockedCurrentLayerDrawsNothing)
{
    {
        // The inner block closes the layer table and the layer before the command runs and needs
        // them itself.
        auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*layers->GetId(L"0"));
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    Click(0, 0);
    Click(1000, 0);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_TRUE(PartsOfKind(1).empty());
    // Apart from the empty drawing, the command must leave nothing behind on the palette: no ids
    // of a route that was not drawn and no pointer to a drag that has ended.
    EXPECT_TRUE(palette->m_ids.empty());
    EXPECT_EQ(palette->m_pDrag, nullptr);
}

TEST_F(WiringRouteDragTest, ACornerGetsABendOfThePalettesRadiusAndEscapeGroupsTheRoute)
{
    Click(0, 0);
    Click(1000, 0);
    Click(1000, 1000);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> bends = PartsOfKind(2);
    ASSERT_EQ(bends.size(), 1u);
    EXPECT_DOUBLE_EQ(BendRadius(bends[0]), palette->m_dRadius);
    ASSERT_EQ(PartsOfKind(1).size(), 2u);
    // A right-angled corner takes one radius off each piece: with 150, the first ends at (850,0)
    // and the second starts at (1000,150). This test works from the palette's value; the fixed
    // 150, 850 and 1150 in the other tests presuppose it.
    const double r = palette->m_dRadius;
    EXPECT_TRUE(HasPiece({0, 0, 0}, {1000 - r, 0, 0}));
    EXPECT_TRUE(HasPiece({1000, r, 0}, {1000, 1000, 0}));
    // Every part carries the wire's link and lies in the route's one group.
    const host::ObjectId group = RuleComn_getGroupID(bends[0], 3);
    ASSERT_FALSE(group.IsNull());
    for (const host::ObjectId part : {bends[0], PartsOfKind(1)[0], PartsOfKind(1)[1]}) {
        host::StringList link;
        ASSERT_EQ(hostutil::ReadXDataStrings(part, L"KX_LINK", link), hostutil::XDataRead::Found);
        // The three fields after the leading 3 are the category, division and use that OpenPalette
        // chose, so a change there has to be made in this text too.
        EXPECT_EQ(link.front(), L"3|電灯コンセント|電灯|天井隠ぺい|VVF|");
        EXPECT_EQ(RuleComn_getGroupID(part, 3), group);
    }
    // S304 is the length on a straight piece, such as 1850 for the piece from x 1150 to 3000 in
    // ARouteRunningOnIntoAPieceBecomesOnePieceWithIt; a bend adds no length.
    EXPECT_EQ(CAttributeData().GetValueAttID(bends[0], L"S304"), L"0");
}

// The third click lies on the line of the first two, so there is no corner to bend and the
// existing piece is lengthened to x 2500 instead of a second one being laid beside it.
TEST_F(WiringRouteDragTest, AStraightContinuationStretchesTheLastPiece)
{
    Click(0, 0);
    Click(1000, 0);
    Click(2500, 0);
    Escape();
    wiring::MakeWiringCommand();
    ASSERT_EQ(PartsOfKind(1).size(), 1u);
    EXPECT_TRUE(PartsOfKind(2).empty());
    EXPECT_TRUE(HasPiece({0, 0, 0}, {2500, 0, 0}));
}

TEST_F(WiringRouteDragTest, UStepsBackToTheLastPointAndTheRouteGoesOnFromThere)
{
    Click(0, 0);
    Click(1000, 0);
    Click(1000, 1000);
    // The step back takes away the upright piece and the bend at (1000,0) with it, and the route's
    // last point is that corner again. The next click goes down instead of up, so the new bend
    // turns the other way and its piece starts at y -150.
    Key(L"U");
    Click(1000, -800);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_FALSE(HasPiece({1000, 150, 0}, {1000, 1000, 0}));
    EXPECT_TRUE(HasPiece({1000, -150, 0}, {1000, -800, 0}));
    // One bend, not two: the bend of the step taken back must not stay beside the new one.
    EXPECT_EQ(PartsOfKind(2).size(), 1u);
}

TEST_F(WiringRouteDragTest, OptionKeywordsWithoutAnArcChangeNothing)
{
    palette->m_strBranchSymbol = L"RBM";
    // This drag holds no entities at all, so the message handler finds no arc to switch. It still
    // has to answer the message as handled, with result 1, and leave the branch style as it was;
    // TTwiceGivesBothOneSidedStylesAndHTheBlackDotWithTheArcHidden covers the same keywords with
    // an arc.
    dragdata drag;
    CDrag owner(0);
    drag.drag = &owner;
    for (const wchar_t* keyword : {L"T", L"H", L"EC1"}) {
        SCOPED_TRACE(host::ToUtf8(keyword));
        drag.optionKeyword = keyword;
        host::Message m{};
        m.id = DRAGMSG_OPTION;
        m.lParam = host::LParamFromPointer(&drag);
        host::LResult result = 0;
        ASSERT_TRUE(wiring::HandleWiringDragMessage(*palette, m, result));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(palette->m_strBranchSymbol, L"RBM");
    }
}

TEST_F(WiringRouteDragTest, TheFreeAngleIsKeptWithinOneToNinetyWhenTheCursorEntersTheDrawing)
{
    const struct {
        // Values above the range become 90 and those below it 1; -30 becomes 1 and not 30, so the
        // sign is not simply dropped. 45 and 90 show that values inside the range and on its upper
        // limit pass unchanged.
        const wchar_t* typed;
        double kept;
    } cases[] = {{L"120", 90}, {L"0", 1}, {L"-30", 1}, {L"45", 45}, {L"90", 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        palette->Item(ids::kAngle).SetText(c.typed);
        host::Message m{};
        m.id = DRAGMSG_FOCUS;
        // Starts at 1 so that the 0 expected below has to come from the handler.
        host::LResult result = 1;
        ASSERT_TRUE(wiring::HandleWiringDragMessage(*palette, m, result));
        EXPECT_EQ(result, 0);
        EXPECT_DOUBLE_EQ(palette->m_dAngle, c.kept);
        // Reads the field into the member once more. If the handler had corrected the member
        // alone, the typed 120 would come back here.
        ASSERT_TRUE(palette->TransferData(true));
        EXPECT_DOUBLE_EQ(palette->m_dAngle, c.kept) << "the field shows the kept angle";
    }
}

TEST_F(WiringRouteDragTest, ARouteFromEquipmentCarriesItsWorkDivisionWithE12AsE11)
{
    const host::ObjectId light = builder->PartAt(L"KK-L", {0, 0, 0}, {{0, 0, 0}}, 0,
                                                 {{L"S401", L"2700"}, {L"S501", L"E12"}});
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kWorkDivision, .verb = host::UiVerb::Check, .value = 1}));
    // The palette's height is 2400 and the light's S401 is 2700, so the piece has to carry a rise
    // of 2700 - 2400 = 300 in S390, checked below.
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kHeight, .verb = host::UiVerb::Set, .value = L"2400"}));
    host::InputQueue::Get().Push(host::CursorMove{{0, 0, 0}});
    host::InputQueue::Get().Push(host::PickAtPoint{{0, 0, 0}});
    Click(1000, 0);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> pieces = PartsOfKind(1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(CAttributeData().GetValueAttID(pieces[0], L"S501"), L"E11");
    EXPECT_EQ(CAttributeData().GetValueAttID(pieces[0], L"S390"), L"300");
    // The equipment the route started from stays at the head of the palette's ids, before the
    // pieces drawn from it.
    ASSERT_FALSE(palette->m_ids.empty());
    EXPECT_EQ(palette->m_ids.front(), light);
}

TEST_F(WiringRouteDragTest, ARouteStartedOnEvenlyConnectedEquipmentKeepsThePickAsItsReference)
{
    struct Case {
        const wchar_t* sevn;
        host::Point3d reference;
    };
    // The equipment stands away from the origin so that the pick (500,200) and the unset reference
    // (0,0) can be told apart. The order matters: the case without even connection comes second,
    // so it also shows that the reference of the route before is not carried over.
    const Case cases[] = {{L"1", {500, 200, 0}}, {L"0", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.sevn));
        // Equipment from the case before would stand at the same place, and the pick could find
        // either of the two.
        ClearModelSpace();
        (void)builder->PartAt(L"KK-S", {500, 200, 0}, {{500, 200, 0}}, 0,
                              {{L"S401", L"2400"}, {L"SEVN", c.sevn}});
        Pick(500, 200);
        Click(1500, 200);
        Escape();
        wiring::MakeWiringCommand();
        ASSERT_EQ(PartsOfKind(1).size(), 1u) << "the route was drawn from the equipment";
        EXPECT_LT(wiring::WiringDrag().evenConnectReference.DistanceTo(c.reference), 1e-9);
    }
}

TEST_F(WiringRouteDragTest, WithAnAngleStepTheLastCornerBeforeEquipmentMovesToMeetItSquarely)
{
    const host::ObjectId panel = builder->PartAt(L"KK-P", {2100, 1300, 0}, {{2000, 1300, 0}}, 0,
                                                 {{L"S401", L"2400"}, {L"SBAN", L"L-1"}});
    Click(0, 0);
    Click(1000, 0);
    Click(1000, 1000);
    Escape();
    wiring::MakeWiringCommand();
    ASSERT_EQ(PartsOfKind(1).size(), 2u);
    // A copy of the ids the command left: the steps below are called directly and have to know the
    // upright piece as the last part of the route in order to lengthen it.
    host::ObjectIdList route = palette->m_ids;
    // The route goes on from (1000,1000) in a drag with an angle step of 90 degrees; the cursor
    // comes over the panel off the step.
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    // With steps of 90 degrees the run to the panel has to be level. From (1000,1000) to
    // (2000,1300) it would rise by 300, so the corner is to move up the upright piece's line to
    // (1000,1300).
    owner.SetSnapAngle(90, nullptr);
    ASSERT_NE(WiringDrag_AddRubberLine({1000, 1000, 0}, {1000, 1000, 0}, drag, *palette), nullptr);
    // No first point was taken in this drag, so the handler that would be active after one is set
    // by hand.
    wiring::WiringDrag().active = &WiringDrag_NextPoint;
    drag.point = {2000, 1300, 0};
    drag.locate.ids = {panel};
    drag.locate.points = {{2000, 1300, 0}};
    // The last argument is 0 for a cursor move and 1 for an accepted point. The move lays nothing:
    // it puts the moved corner in heldCornerPoint, redraws the rubber line from there and hands
    // over to WiringDrag_AfterEquipmentEnd, which does the work on acceptance.
    ASSERT_EQ(WiringDrag_NextPoint(drag, route, *palette, 0), 0);
    EXPECT_EQ(wiring::WiringDrag().active, &WiringDrag_AfterEquipmentEnd);
    EXPECT_NEAR(wiring::WiringDrag().heldCornerPoint.DistanceTo({1000, 1300, 0}), 0, 1e-6);
    const host::Line* rubber = WiringDrag_FindRubberLine(drag);
    ASSERT_NE(rubber, nullptr);
    EXPECT_NEAR(rubber->Start().DistanceTo({1000, 1300, 0}), 0, 1e-6);
    EXPECT_NEAR(rubber->End().DistanceTo({2000, 1300, 0}), 0, 1e-6);
    EXPECT_NE(WiringDrag_FindArc(drag), nullptr);

    // The accepted point: the upright piece runs on to the corner, a bend turns it towards the
    // panel and the last piece meets the connection point straight from the left.
    drag.locate.ids.clear();
    // The accepted call gets no located part any more, so it has to finish from what the cursor
    // move stored: the held corner and the panel. The panel must still end up as the last id of
    // the route.
    drag.locate.points.clear();
    EXPECT_EQ(WiringDrag_AfterEquipmentEnd(drag, route, *palette, 1), 2);
    EXPECT_EQ(wiring::WiringDrag().active, &WiringDrag_NextPoint);
    EXPECT_TRUE(HasPiece({1000, 150, 0}, {1000, 1150, 0}));
    EXPECT_TRUE(HasPiece({1150, 1300, 0}, {2000, 1300, 0}));
    EXPECT_EQ(PartsOfKind(2).size(), 2u);
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}}));
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), panel);
}

TEST_F(WiringRouteDragTest, TheWiringCorrectionAngleMakesTheLastCornerMeetEquipmentSquarely)
{
    // The drawing aids as they come: a wiring correction angle of 45 degrees. The route's last
    // corner is clicked off the step; the cursor comes over the panel at its connection point.
    ASSERT_EQ(DrawingAidValues().angles[2], 45.0);
    const host::ObjectId panel = builder->PartAt(L"KK-P", {2100, 1300, 0}, {{2000, 1300, 0}}, 0,
                                                 {{L"S401", L"2400"}, {L"SBAN", L"L-1"}});
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 1}));
    // From the last corner (1000,1000) to the panel's point (2000,1300) the direction is about
    // 16.7 degrees, which is no multiple of 45, so the corner has to move to (1000,1300). The same
    // result is expected as in the test before, here through the command and its queue.
    Click(0, 0);
    Click(1000, 0);
    Click(1000, 1000);
    // Nothing is queued after this pick: reaching the equipment ends the route, so no Escape is
    // needed.
    Pick(2000, 1300);
    wiring::MakeWiringCommand();
    // The upright piece runs on to the corner level with the connection point, a bend turns it
    // and the last piece meets the panel straight from the left.
    EXPECT_TRUE(HasPiece({1000, 150, 0}, {1000, 1150, 0}));
    EXPECT_TRUE(HasPiece({1150, 1300, 0}, {2000, 1300, 0}));
    // Both are bends, at (1000,0) and at the moved corner (1000,1300); the last piece reaches the
    // panel's own point, with no end symbol between them.
    EXPECT_EQ(PartsOfKind(2).size(), 2u);
    ASSERT_FALSE(palette->m_ids.empty());
    EXPECT_EQ(palette->m_ids.back(), panel);
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}}));
}

TEST_F(WiringRouteDragTest, WithoutAnAngleStepTheRouteRunsStraightToTheEquipment)
{
    // A wiring correction angle of 0 (the drawing aids' first choice) gives the drag no step.
    DrawingAidValues().angles[2] = 0.0;
    const host::ObjectId panel = builder->PartAt(L"KK-P", {2100, 1300, 0}, {{2000, 1300, 0}}, 0,
                                                 {{L"S401", L"2400"}, {L"SBAN", L"L-1"}});
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 1}));
    Click(0, 0);
    Click(1000, 0);
    Click(1000, 1000);
    Pick(2000, 1300);
    wiring::MakeWiringCommand();
    // No step: the last corner stays where it was clicked and nothing is re-laid.
    EXPECT_FALSE(HasPiece({1000, 150, 0}, {1000, 1150, 0}));
    EXPECT_FALSE(HasPiece({1150, 1300, 0}, {2000, 1300, 0}));
    // The squared route has three pieces as well, so this number alone would not tell the two
    // apart; the two pieces ruled out above do. The last run now slants from the corner at
    // (1000,1000) to the panel.
    EXPECT_EQ(PartsOfKind(1).size(), 3u);
    ASSERT_FALSE(palette->m_ids.empty());
    EXPECT_EQ(palette->m_ids.back(), panel);
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}}));
}

TEST_F(WiringRouteDragTest, TheEndSymbolFollowsTheCursorTurnedOverFrom91To270Degrees)
{
    UseEndParts();
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    ASSERT_NE(WiringDrag_AddRubberLine({0, 0, 0}, {0, 0, 0}, drag, *palette), nullptr);
    wiring::WiringDrag().active = &WiringDrag_NextPoint;
    const double f = wiring::WiringDrag().displayFactor;
    // Directions in degrees; whole degrees 91 to 270 turn the symbol over.
    const struct {
        // The directions lie a little beside the whole degrees at both limits: 90.2 still counts
        // as 90 and 91.3 as 91, 270.2 as 270 and 271.3 as 271. A comparison of the plain angle
        // with 90 would turn the symbol over at 90.2 and fail here.
        double directionDeg;
        bool mirrored;
    } cases[] = {{0, false},   {90.2, false}, {91.3, true},  {180, true},
                 {270.2, true}, {271.3, false}, {315, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directionDeg);
        const double a = c.directionDeg * std::numbers::pi / 180;
        const host::Point3d cursor(1000 * std::cos(a), 1000 * std::sin(a), 0);
        // A symbol turned over is mirrored along its own x axis and turned half a circle further.
        // The two together leave it pointing along the route and flip it across the route: at 180
        // degrees it gets a rotation of 360, the same as none, and an x scale of -f.
        const double rotationDeg = c.mirrored ? c.directionDeg + 180 : c.directionDeg;
        drag.point = cursor;
        ASSERT_EQ(WiringDrag_NextPoint(drag, palette->m_ids, *palette, 0), 0);
        const auto at = std::find_if(drag.entityTexts.begin(), drag.entityTexts.end(),
                                     [](const std::wstring& t) { return t.starts_with(L"EM "); });
        ASSERT_NE(at, drag.entityTexts.end());
        // The drag keeps its entities and their texts in two lists of the same order, so the place
        // of the text that starts with "EM " is also the place of the symbol.
        const auto* symbol = dynamic_cast<const host::BlockReference*>(
            drag.entities[static_cast<std::size_t>(at - drag.entityTexts.begin())]);
        ASSERT_NE(symbol, nullptr);
        EXPECT_NEAR(symbol->Position().DistanceTo(cursor), 0, 1e-9);
        // The remainder brings the difference into -180 to 180, so rotations a full turn apart,
        // such as 0 and 360, count as equal.
        EXPECT_NEAR(std::remainder(symbol->RotationRad() * 180 / std::numbers::pi - rotationDeg, 360),
                    0, 1e-6);
        EXPECT_DOUBLE_EQ(symbol->ScaleFactors().sx, c.mirrored ? -f : f);
        EXPECT_DOUBLE_EQ(symbol->ScaleFactors().sy, f);
    }
    // Seven cursor positions, one symbol: the preview has to be moved or replaced, not added to
    // with each move.
    EXPECT_EQ(std::count_if(drag.entityTexts.begin(), drag.entityTexts.end(),
                            [](const std::wstring& t) { return t.starts_with(L"EM "); }),
              1);
}

TEST_F(WiringRouteDragTest, WithEndSymbolsARouteStopsShortOfTheEquipmentAndOnlyTheSymbolIsBuilt)
{
    UseEndParts();
    const host::ObjectId panel = builder->PartAt(L"KK-P", {2100, 0, 0}, {{2000, 0, 0}}, 0,
                                                 {{L"S401", L"2400"}, {L"SBAN", L"L-1"}});
    Click(0, 0);
    Move(600, 0);
    Click(1000, 0);
    Move(1500, 0);
    Pick(2000, 0);
    wiring::MakeWiringCommand();
    // The free click left no end symbol; the panel got one at its connection point, the wire
    // runs on to the symbol and not to the panel.
    const std::vector<host::ObjectId> symbols = PartsOfKind(2);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_NEAR(RuleComn_getInsertPos(symbols[0]).DistanceTo({2000, 0, 0}), 0, 1e-6);
    const std::vector<host::ObjectId> pieces = PartsOfKind(1);
    // The click at (1000,0) lies on the line to the panel, so both runs make a single piece, which
    // stops before the symbol.
    ASSERT_EQ(pieces.size(), 1u);
    const auto [start, end] = Ends(pieces[0]);
    EXPECT_NEAR(start.DistanceTo({0, 0, 0}), 0, 1e-6);
    // On its own this would also pass for a wire that ends in mid-air; only together with the
    // loose ends below, where the end near the panel is missing, does it say that the wire meets
    // the symbol.
    EXPECT_GT(end.DistanceTo({2000, 0, 0}), 0.5);
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}}))
        << "the wire ends at a connection point of the end symbol";
    ASSERT_GE(palette->m_ids.size(), 2u);
    EXPECT_EQ(palette->m_ids.back(), panel);
    // The ids end with the symbol and then the panel, so code that takes the last id as the
    // route's end gets the equipment and not the symbol in front of it.
    EXPECT_EQ(palette->m_ids[palette->m_ids.size() - 2], symbols[0]);
}

TEST_F(WiringRouteDragTest, WithEndSymbolsARouteOverACornerToEquipmentKeepsTheCornersBend)
{
    UseEndParts();
    (void)builder->PartAt(L"KK-P", {2100, 1000, 0}, {{2000, 1000, 0}}, 0,
                          {{L"S401", L"2400"}, {L"SBAN", L"L-1"}});
    Click(0, 0);
    Move(500, 0);
    Click(1000, 0);
    Move(1000, 500);
    Click(1000, 1000);
    Move(1500, 1000);
    Pick(2000, 1000);
    wiring::MakeWiringCommand();
    // Two corners, each a bend; the run from the second one ends at the symbol, short of the
    // panel.
    const std::vector<host::ObjectId> symbols = PartsOfKind(2);
    // An end symbol counts as kind 2 just like a bend, so it is picked out by its position at the
    // panel's connection point, and the other two are checked as bends.
    ASSERT_EQ(symbols.size(), 3u) << "two bends and the end symbol";
    const auto symbol = std::find_if(symbols.begin(), symbols.end(), [](host::ObjectId id) {
        return RuleComn_getInsertPos(id).DistanceTo({2000, 1000, 0}) < 1e-6;
    });
    ASSERT_NE(symbol, symbols.end());
    for (const host::ObjectId id : symbols)
        if (id != *symbol)
            EXPECT_NEAR(BendRadius(id), palette->m_dRadius, 1e-6);
    const std::vector<host::ObjectId> pieces = PartsOfKind(1);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}}))
        << "every other piece end meets a bend or the end symbol";
    host::StringList link;
    EXPECT_NE(hostutil::ReadXDataStrings(*symbol, L"KX_LINK", link), hostutil::XDataRead::Found)
        << "without QMTOOL123 the symbol takes no records";
    EXPECT_TRUE(RuleComn_getGroupID(*symbol, 3).IsNull()) << "and stays out of the route group";
}

TEST_F(WiringRouteDragTest, TTwiceGivesBothOneSidedStylesAndHTheBlackDotWithTheArcHidden)
{
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    // Five shown lines for the black dot and one hidden arc, the state of a drag that begins with
    // the black dot. The entities are handed over to the drag and must not be deleted here.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(owner.Append(new host::Line({0, 0, 0}, {1, 0, 0}), L"Tees1", 1), 1);
    ASSERT_EQ(owner.Append(new host::Arc(), L"RBT", 0), 1);
    palette->m_strBranchSymbol = L"RBM";
    const auto option = [&](const wchar_t* keyword) {
        drag.optionKeyword = keyword;
        host::Message m{};
        m.id = DRAGMSG_OPTION;
        m.lParam = host::LParamFromPointer(&drag);
        host::LResult result = 0;
        EXPECT_TRUE(wiring::HandleWiringDragMessage(*palette, m, result));
        EXPECT_EQ(result, 1);
    };
    // One flag per entity in the order they were appended: the five lines, then the arc. T shows
    // the arc and hides the lines, a second T changes the side while the arc stays shown, and H
    // goes back to the lines and the black dot.
    const std::vector<unsigned> arcShown{0, 0, 0, 0, 0, 1};
    const std::vector<unsigned> arcHidden{1, 1, 1, 1, 1, 0};
    option(L"T");
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTL");
    EXPECT_EQ(drag.entityEnabled, arcShown);
    option(L"T");
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTR");
    option(L"H");
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBM");
    EXPECT_EQ(drag.entityEnabled, arcHidden);
}

TEST_F(WiringRouteDragTest, ShiftClickOnAOneSidedBranchFlipsItWithoutTakingThePoint)
{
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    // The arc has to be shown and the style one-sided for Shift to have something to flip; the
    // line is the rubber line the step looks for.
    ASSERT_EQ(owner.Append(new host::Arc(), L"RBT", 1), 1);
    ASSERT_EQ(owner.Append(new host::Line({0, 0, 0}, {0, 0, 0}), L"RT", 1), 1);
    palette->m_strBranchSymbol = L"RBTL";
    host::ObjectIdList route;
    host::SetHeldModifiers({.shift = true});
    drag.point = {1000, 0, 0};
    // The accepting call answers 0, as a mere cursor move does, so the drag goes on from the same
    // point. The second call flips the style back, so the key toggles between the two sides.
    EXPECT_EQ(WiringDrag_NextPoint(drag, route, *palette, 1), 0);
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTR");
    EXPECT_EQ(WiringDrag_NextPoint(drag, route, *palette, 1), 0);
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTL");
    // The held keys are kept outside the fixture and would count as held in later tests. Nothing
    // between pressing and releasing can leave the test early, as those checks are EXPECTs.
    host::SetHeldModifiers({});
    EXPECT_TRUE(route.empty());
    EXPECT_TRUE(PartsOfKind(1).empty()) << "the point was not taken";
    EXPECT_EQ(drag.entities.size(), 2u);
}

TEST_F(WiringRouteDragTest, TheRightAngleConnectionFollowsCrangleUnlessWcrangleTurnedItOff)
{
    const struct {
        const char* what;
        const char* option;
        const char* config;
        // -1 stands for on and 0 for off. CRANGLE has to be on in the first place; WCRANGLE can
        // then turn the connection off but cannot turn it on by itself, and without a WCRANGLE
        // entry CRANGLE decides.
        int angleLock;
    } cases[] = {
        {"CRANGLE on", "CRANGLE=ON", "", -1},
        {"CRANGLE on, WCRANGLE off", "CRANGLE=ON", "[ROUTE]\nWCRANGLE=OFF\n", 0},
        {"CRANGLE on, WCRANGLE on", "CRANGLE=ON", "[ROUTE]\nWCRANGLE=ON\n", -1},
        {"CRANGLE off, WCRANGLE on", "CRANGLE=OFF", "[ROUTE]\nWCRANGLE=ON\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", std::string("SPA_ROUTE_DIALOG=ON\n") + c.option + "\n");
        WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        // The route is given up before its first point: starting the command is enough for it to
        // read both settings into the palette.
        Escape();
        wiring::MakeWiringCommand();
        EXPECT_EQ(palette->m_bAngleLock, c.angleLock);
    }
}


TEST_F(WiringRouteDragTest, WithTheRightAngleConnectionAPieceMetAtRightAnglesIsReLaidToTheRoute)
{
    // Instead of the slanting line to (2000,875), the corner goes to (2000,0), where the first
    // piece's line crosses the upright's. With the radius of 150 the first piece then ends at x
    // 1850 and the upright one, which began at y 500, is drawn down to y 150.
    DrawTowardsAnUprightPiece("");
    EXPECT_TRUE(HasPiece({2000, 150, 0}, {2000, 1500, 0}))
        << "the upright piece reaches down to a bend on the first piece's line";
    EXPECT_TRUE(HasPiece({0, 0, 0}, {1850, 0, 0})) << "the first piece runs straight on to the bend";
    // Still two: the route runs in line with the first piece and so lengthens it, adding no piece
    // of its own.
    EXPECT_EQ(PartsOfKind(1).size(), 2u);
    EXPECT_EQ(PartsOfKind(2).size(), 1u);
}

TEST_F(WiringRouteDragTest, AReLaidPieceReachesTheRouteWhileRouteSignsAreKept)
{
    // The section and key are Japanese, so the text is written in code page 932 and not in the
    // source file's encoding. Encoding can fail, hence the check before the result is used.
    const auto config = host::Encode(L"[環境設定]\r\n経路記号強制保持=ON\r\n", host::TextEncoding::Cp932);
    ASSERT_TRUE(config);
    DrawTowardsAnUprightPiece(*config);
    // Keeping the route signs must not hold the upright piece at its old length; the geometry has
    // to be the same as without the setting.
    EXPECT_TRUE(HasPiece({2000, 150, 0}, {2000, 1500, 0}));
    EXPECT_TRUE(HasPiece({0, 0, 0}, {1850, 0, 0}));
}

TEST_F(WiringRouteDragTest, AReLaidPieceReplacedAtTheBendKeepsTheNoteOfItsBlock)
{
    DrawTowardsAnUprightPiece("", L"照明");
    ExpectTheNoteOnTheLaidPiece();
}

TEST_F(WiringRouteDragTest, AReLaidPieceReplacedAtTheBendKeepsItsNoteWhileRouteSignsAreKept)
{
    const auto config = host::Encode(L"[環境設定]\r\n経路記号強制保持=ON\r\n", host::TextEncoding::Cp932);
    ASSERT_TRUE(config);
    DrawTowardsAnUprightPiece(*config, L"照明");
    ExpectTheNoteOnTheLaidPiece();
}

TEST_F(WiringRouteDragTest, WithWcrangleOffTheRouteMeetsTheUprightPieceWhereItPointsTo)
{
    DrawTowardsAnUprightPiece("[ROUTE]\nWCRANGLE=OFF\n");
    // The route follows the slanting line to (2000,875) as a third piece of its own, so the first
    // piece is neither lengthened nor replaced and still ends at x 1000.
    EXPECT_TRUE(HasPiece({0, 0, 0}, {1000, 0, 0})) << "the first piece keeps its length";
    EXPECT_FALSE(HasPiece({2000, 150, 0}, {2000, 1500, 0}));
    EXPECT_EQ(PartsOfKind(1).size(), 3u);
    EXPECT_EQ(PartsOfKind(2).size(), 1u);
}

// A route started on a joined piece leaves it in the style the drag began with: the one-sided
// arc only with the palette's R-branch switch in use (",FL") and ticked, else the black dot.
TEST_F(WiringRouteDragTest, ARouteStartedOnAJoinedPieceLeavesItInTheDragsBranchStyle)
{
    const struct {
        const char* what;
        const char* options;
        bool oneSided;
    } cases[] = {
        {"no R-branch switch: the black dot", "SPA_ROUTE_DIALOG=ON\n", false},
        {"the switch shown but not in use: the black dot",
         "SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON\n", false},
        {"the switch in use and ticked: the one-sided arc",
         "SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON,FL\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModelSpace();
        // The R-branch box and its state come from the options when the palette is made, so each
        // case needs a palette of its own; new settings alone would not do.
        OpenPalette(c.options);
        DrawTwoCornerRoute();
        Pick(1000, 500);
        Click(1600, 500);
        Escape();
        wiring::MakeWiringCommand();
        const std::vector<host::ObjectId> branches = PartsOfKind(3);
        ASSERT_EQ(branches.size(), 1u);
        EXPECT_EQ(DefinitionHolds<host::Arc>(branches[0]), c.oneSided);
        EXPECT_EQ(DefinitionHolds<host::Hatch>(branches[0]), !c.oneSided);
        // The middle piece is cut on both sides of the branch and the new piece leaves it.
        EXPECT_EQ(PartsOfKind(1).size(), 5u);
        const std::set<std::pair<long, long>> loose{{0, 0}, {2000, 1000}, {1600, 500}};
        EXPECT_EQ(LoosePieceEnds(), loose);
        host::StringList link;
        ASSERT_EQ(hostutil::ReadXDataStrings(branches[0], L"KX_LINK", link),
                  hostutil::XDataRead::Found);
        EXPECT_EQ(link.front(), L"3|電灯コンセント|電灯|天井隠ぺい|VVF|");
        // The group of the branch is compared with that of one piece, which shows that the branch
        // joined the route's group rather than starting another.
        EXPECT_EQ(RuleComn_getGroupID(branches[0], 3), RuleComn_getGroupID(PartsOfKind(1)[0], 3));
    }
}

TEST_F(WiringRouteDragTest, ARouteStartedOnAJoinedBendLeavesItByAJunctionInTheBend)
{
    DrawTwoCornerRoute();
    const std::vector<host::ObjectId> bends = PartsOfKind(2);
    // The first bend, (850,0) to (1000,150) about (850,150), picked on its arc.
    host::ObjectId first;
    // A bend is inserted at the corner of its two pieces and not at the arc's centre, so the first
    // bend is found at (1000,0).
    for (const host::ObjectId bend : bends)
        if (RuleComn_getInsertPos(bend).DistanceTo({1000, 0, 0}) < 1)
            first = bend;
    ASSERT_FALSE(first.IsNull());
    std::vector<host::Point3d> before;
    host::ObjectId id = first;
    ASSERT_EQ(KxComn_GetConnectPoint(id, before, KXCONECT_LAYER.c_str(), nullptr), 0);
    // The arc has its centre at (850,150) and radius 150. Its middle lies at 45 degrees: 850 +
    // 106.07 = 956.07 and 150 - 106.07 = 43.93. A pick at the corner (1000,0) would lie off the
    // arc.
    Pick(956.07, 43.93);
    Move(1500, -600);
    Click(1500, -600);
    Escape();
    wiring::MakeWiringCommand();
    // The bend holds the junction now and counts as a branch symbol.
    EXPECT_EQ(wiring::GetWiringPartKind(first), 3);
    EXPECT_EQ(PartsOfKind(2).size(), 1u);
    EXPECT_EQ(PartsOfKind(1).size(), 4u);
    std::vector<host::Point3d> after;
    id = first;
    ASSERT_EQ(KxComn_GetConnectPoint(id, after, KXCONECT_LAYER.c_str(), nullptr), 0);
    EXPECT_GT(after.size(), before.size());
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}, {2000, 1000}, {1500, -600}}));
    const host::ObjectId group = RuleComn_getGroupID(first, 3);
    for (const host::ObjectId piece : PartsOfKind(1))
        EXPECT_EQ(RuleComn_getGroupID(piece, 3), group);
}

TEST_F(WiringRouteDragTest, LeavingABendInLineWithOneOfItsPiecesShowsTheStraightRunNotTheArc)
{
    const fs::path system = fs::path(KX_SOURCE_ROOT) / "data" / "System";
    // The pattern table and its drawings are put in place before the rows are read below; the
    // fixture itself installs no patterns.
    fs::copy_file(system / "WPattern.csv", SystemDir() / "WPattern.csv");
    fs::copy(system / "WPattern", SystemDir() / "WPattern", fs::copy_options::recursive);
    DrawTwoCornerRoute();
    palette->m_patternRows = wiring::ReadWiringPatternRows();
    // The first bend, at (1000,0), joins (0,0)-(850,0) and (1000,150)-(1000,850).
    host::ObjectId first;
    for (const host::ObjectId bend : PartsOfKind(2))
        if (RuleComn_getInsertPos(bend).DistanceTo({1000, 0, 0}) < 1)
            first = bend;
    ASSERT_FALSE(first.IsNull());
    const struct {
        // The three cursors share one bend. (1500,0) continues the level piece and (1000,-700) the
        // upright one, so the wire runs straight through the bend and a line is shown; (1500,-600)
        // continues neither and needs the arc.
        const char* what;
        host::Point3d cursor;
        bool arcShown;
        bool lineShown;
    } cases[] = {
        {"in line with the level piece", {1500, 0, 0}, false, true},
        {"in line with the upright piece", {1000, -700, 0}, false, true},
        {"off both pieces", {1500, -600, 0}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDrag owner(0);
        dragdata& drag = owner.Data();
        drag.drag = &owner;
        // The rubber line has to be in the drag before the first point is taken. It is looked up
        // again afterwards instead of being kept, as that step may change the drag's entities.
        ASSERT_NE(WiringDrag_AddRubberLine({}, {}, drag, *palette), nullptr);
        host::ObjectIdList route;
        drag.point = {956.07, 43.93, 0};
        drag.locate.ids = {first};
        drag.locate.points = {drag.point};
        ASSERT_EQ(WiringDrag_FirstPoint(drag, route, *palette, 1), 0);
        ASSERT_EQ(route, (host::ObjectIdList{first}));
        // A chosen pattern: a straight run through the bend or a slanting exit leaves it hidden.
        ASSERT_TRUE(LoadWiringPattern(drag, 0, *palette));
        host::Line* rubber = WiringDrag_FindRubberLine(drag);
        ASSERT_NE(rubber, nullptr);
        drag.point = c.cursor;
        (void)rubber->SetEnd(c.cursor);
        // The fit works from both the cursor and the rubber line's end, so both are set to the
        // same point before the call; in a real drag the cursor move does this.
        WiringDrag_FitCornerArc(drag, route, *palette, *rubber);
        int arcIndex = -1;
        ASSERT_NE(WiringDrag_FindArc(drag, &arcIndex), nullptr);
        int arcShown = 0, lineShown = 0;
        std::wstring arcText;
        (void)owner.At(arcIndex, &arcShown, &arcText);
        ASSERT_TRUE(arcText.starts_with(L"RB2")) << "the bend's junction arc";
        // The junction's line is the entity directly before its arc, so the arc cannot be the
        // first one.
        ASSERT_GT(arcIndex, 0);
        const auto* line = dynamic_cast<const host::Line*>(owner.At(arcIndex - 1, &lineShown));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(arcShown != 0, c.arcShown);
        EXPECT_EQ(lineShown != 0, c.lineShown);
        // Walks all entities because the pattern has no fixed place in the list; it has to be
        // hidden in all three cases, even where the arc is shown.
        for (int i = 0; i < owner.Length(); ++i) {
            int enabled = 0;
            std::wstring entityText;
            (void)owner.At(i, &enabled, &entityText);
            if (entityText == L"pattern")
                EXPECT_EQ(enabled, 0) << "the pattern";
        }
        if (!c.lineShown)
            continue;
        // The junction line runs from the piece's end at the bend to the bend's position.
        const host::Point3d pieceEnd = c.cursor.x > 1000 ? host::Point3d(850, 0, 0)
                                                         : host::Point3d(1000, 150, 0);
        EXPECT_NEAR(line->Start().DistanceTo(pieceEnd), 0, 0.5);
        EXPECT_NEAR(line->End().DistanceTo(RuleComn_getInsertPos(first)), 0, 0.5);
    }
}

TEST_F(WiringRouteDragTest, LeavingABranchSymbolTheJunctionArcTurnsOffItsMainRun)
{
    OpenPalette("SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON,FL\n");
    ASSERT_NE(palette, nullptr);
    // The option makes the box available and ticked; it is unticked here so that the branch drawn
    // first is a black dot and not a one-sided arc.
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kRBranch, .verb = host::UiVerb::Check, .value = 0}));
    host::PumpUntilIdle();
    DrawTwoCornerRoute();
    // A black-dot branch off the middle piece at (1000,500) towards (1600,500): the symbol joins
    // the two halves of the upright main run and the level branch piece at its three points.
    Pick(1000, 500);
    Click(1600, 500);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> branches = PartsOfKind(3);
    ASSERT_EQ(branches.size(), 1u);
    const host::Point3d position = RuleComn_getInsertPos(branches[0]);
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    ASSERT_NE(WiringDrag_AddRubberLine({}, {}, drag, *palette), nullptr);
    host::ObjectIdList route;
    drag.point = position;
    drag.locate.ids = {branches[0]};
    drag.locate.points = {position};
    ASSERT_EQ(WiringDrag_FirstPoint(drag, route, *palette, 1), 0);
    ASSERT_EQ(route, (host::ObjectIdList{branches[0]}));
    host::Line* rubber = WiringDrag_FindRubberLine(drag);
    ASSERT_NE(rubber, nullptr);
    // The cursor nearer the branch piece's far end than any end of the main run.
    drag.point = {1500, 300, 0};
    (void)rubber->SetEnd(drag.point);
    // The cursor at (1500,300) is about 224 from the branch piece's far end (1600,500) but about
    // 522 from the nearest end of the main run, (1000,150). If the nearest piece were taken, the
    // arc would turn off the branch piece; it has to turn off the main run all the same.
    WiringDrag_FitCornerArc(drag, route, *palette, *rubber);
    int index = -1;
    const host::Arc* arc = WiringDrag_FindArc(drag, &index);
    ASSERT_NE(arc, nullptr);
    int shown = 0;
    (void)owner.At(index, &shown);
    ASSERT_NE(shown, 0);
    // The arc touches the upright main run (x = 1000), not the level branch piece.
    EXPECT_NEAR(std::abs(arc->Center().x - 1000), arc->Radius(), 0.5);
    // An arc that touched the level piece at the branch's height would have its centre exactly one
    // radius above or below it; the difference has to be clearly more than rounding.
    EXPECT_GT(std::abs(std::abs(arc->Center().y - position.y) - arc->Radius()), 1);
}

TEST_F(WiringRouteDragTest, AfterABranchSymbolThePatternLiesAtTheBranchBaseOnlyAtRightAngles)
{
    const fs::path system = fs::path(KX_SOURCE_ROOT) / "data" / "System";
    fs::copy_file(system / "WPattern.csv", SystemDir() / "WPattern.csv");
    fs::copy(system / "WPattern", SystemDir() / "WPattern", fs::copy_options::recursive);
    OpenPalette("SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON,FL\n");
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kRBranch, .verb = host::UiVerb::Check, .value = 0}));
    host::PumpUntilIdle();
    DrawTwoCornerRoute();
    Pick(1000, 500);
    Click(1600, 500);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> branches = PartsOfKind(3);
    ASSERT_EQ(branches.size(), 1u);
    const host::Point3d position = RuleComn_getInsertPos(branches[0]);
    palette->m_patternRows = wiring::ReadWiringPatternRows();
    // The main run is upright at x 1000 and the branch lies at y 500. A cursor at (1500,500)
    // leaves it level and the pattern fits; at (1500,300) the route slants and the pattern is
    // hidden.
    const struct {
        const char* what;
        host::Point3d cursor;
        bool shown;
    } cases[] = {
        {"level, at right angles to the upright main run", {1500, 500, 0}, true},
        {"off the right angle", {1500, 300, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDrag owner(0);
        dragdata& drag = owner.Data();
        drag.drag = &owner;
        ASSERT_NE(WiringDrag_AddRubberLine({}, {}, drag, *palette), nullptr);
        host::ObjectIdList route;
        drag.point = position;
        drag.locate.ids = {branches[0]};
        drag.locate.points = {position};
        ASSERT_EQ(WiringDrag_FirstPoint(drag, route, *palette, 1), 0);
        ASSERT_TRUE(LoadWiringPattern(drag, 0, *palette));
        host::Line* rubber = WiringDrag_FindRubberLine(drag);
        ASSERT_NE(rubber, nullptr);
        drag.point = c.cursor;
        (void)rubber->SetEnd(drag.point);
        WiringDrag_FitCornerArc(drag, route, *palette, *rubber);
        std::optional<host::Point3d> base;
        // Starts at -1, which would read as shown; the check that a pattern was found comes first,
        // so the value is used only after the loop has set it.
        int patternShown = -1;
        const host::BlockReference* pattern = nullptr;
        for (int i = 0; i < owner.Length(); ++i) {
            int enabled = 0;
            std::wstring text;
            host::Entity* entity = owner.At(i, &enabled, &text);
            // The entity with this text marks the base of the branch, the point the pattern has to
            // be placed on; its place comes from the fit and not from the cursor.
            if (text == L"Tees0")
                base = dynamic_cast<host::PointEntity*>(entity)->Position();
            if (text == L"pattern") {
                pattern = dynamic_cast<host::BlockReference*>(entity);
                patternShown = enabled;
            }
        }
        ASSERT_TRUE(base.has_value()) << "the junction's branch base";
        ASSERT_NE(pattern, nullptr);
        EXPECT_EQ(patternShown != 0, c.shown);
        if (c.shown)
            EXPECT_NEAR(pattern->Position().DistanceTo(*base), 0, 1e-6);
    }
}

TEST_F(WiringRouteDragTest, LeavingAJoinedPieceThePatternLiesAtTheBranchBaseAtRightAngles)
{
    const fs::path system = fs::path(KX_SOURCE_ROOT) / "data" / "System";
    fs::copy_file(system / "WPattern.csv", SystemDir() / "WPattern.csv");
    fs::copy(system / "WPattern", SystemDir() / "WPattern", fs::copy_options::recursive);
    // The one-sided branch the pattern goes with: the R-branch switch in use and ticked.
    OpenPalette("SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON,FL\n");
    DrawTwoCornerRoute();
    palette->m_patternRows = wiring::ReadWiringPatternRows();
    host::ObjectId middle;
    // The middle piece is the one with both ends at x 1000; one end would not do as a test in a
    // route that also turns there.
    for (const host::ObjectId piece : PartsOfKind(1)) {
        const auto [s, e] = Ends(piece);
        if (std::abs(s.x - 1000) < 1e-6 && std::abs(e.x - 1000) < 1e-6)
            middle = piece;
    }
    ASSERT_FALSE(middle.IsNull());
    const struct {
        const char* what;
        host::Point3d cursor;
        bool shown;
    } cases[] = {
        {"level, at right angles to the piece", {1600, 500, 0}, true},
        {"slanting", {1600, 900, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case a drag of its own begun with the black dot, which the branch's option
        // keyword turns into the one-sided branch to the left.
        palette->m_strBranchSymbol = L"RBM";
        CDrag owner(0);
        dragdata& drag = owner.Data();
        drag.drag = &owner;
        ASSERT_NE(WiringDrag_AddRubberLine({}, {}, drag, *palette), nullptr);
        host::ObjectIdList route;
        drag.point = {1000, 500, 0};
        drag.locate.ids = {middle};
        drag.locate.points = {drag.point};
        ASSERT_EQ(WiringDrag_FirstPoint(drag, route, *palette, 1), 0);
        // The piece itself is the start of the route and is still whole: picking it cuts nothing
        // until a point is accepted.
        ASSERT_EQ(route, (host::ObjectIdList{middle}));
        ASSERT_TRUE(LoadWiringPattern(drag, 0, *palette));
        host::Line* rubber = WiringDrag_FindRubberLine(drag);
        ASSERT_NE(rubber, nullptr);
        drag.point = c.cursor;
        (void)rubber->SetEnd(c.cursor);
        WiringDrag_FitCornerArc(drag, route, *palette, *rubber);
        std::optional<host::Point3d> base;
        int patternShown = -1;
        const host::BlockReference* pattern = nullptr;
        for (int i = 0; i < owner.Length(); ++i) {
            int enabled = 0;
            std::wstring text;
            host::Entity* entity = owner.At(i, &enabled, &text);
            if (text == L"Tees0")
                base = dynamic_cast<host::PointEntity*>(entity)->Position();
            if (text == L"pattern") {
                pattern = dynamic_cast<host::BlockReference*>(entity);
                patternShown = enabled;
            }
        }
        ASSERT_TRUE(base.has_value()) << "the branch base";
        ASSERT_NE(pattern, nullptr);
        EXPECT_EQ(patternShown != 0, c.shown);
        if (c.shown)
            EXPECT_NEAR(pattern->Position().DistanceTo(*base), 0, 1e-6);
    }
}

TEST_F(WiringRouteDragTest, TheCornerOffersThePatternGroupOfWhatTheRouteLeaves)
{
    const host::ObjectId piece =
        builder->PartAt(L"RT-A", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 3);
    const host::ObjectId bend = builder->PartAt(L"RB-A", {0, 0, 0}, {{0, 0, 0}}, 3);
    const host::ObjectId branch = builder->PartAt(L"RBT-A", {0, 0, 0}, {{0, 0, 0}}, 3);
    const host::ObjectId light = builder->PartAt(L"KK-A", {0, 0, 0}, {{0, 0, 0}}, 0);
    // Group 0 goes with a left one-sided branch off a piece and with a bend, group 1 with a branch
    // symbol. Where a piece is left to the right or by a black dot there is no group, and the
    // chosen pattern is dropped too; with equipment there is no group either, but the choice is
    // kept.
    const struct {
        const char* what;
        host::ObjectId last;
        const wchar_t* style;
        int group;
        int pattern;
    } cases[] = {
        {"a piece, left one-sided branch", piece, L"RBTL", 0, 4},
        {"a piece, right one-sided branch", piece, L"RBTR", -1, -1},
        {"a piece, black dot", piece, L"RBM", -1, -1},
        {"a bend symbol", bend, L"RBM", 0, 4},
        {"a branch symbol", branch, L"RBM", 1, 4},
        {"equipment", light, L"RBM", -1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDrag owner(0);
        dragdata& drag = owner.Data();
        drag.drag = &owner;
        ASSERT_NE(WiringDrag_AddCornerArcPreview(drag, *palette), nullptr);
        host::Line* rubber = WiringDrag_AddRubberLine({1000, 0, 0}, {1000, 0, 0}, drag, *palette);
        ASSERT_NE(rubber, nullptr);
        drag.point = {1000, 800, 0};
        (void)rubber->SetEnd(drag.point);
        palette->m_strBranchSymbol = c.style;
        // 7 is none of the groups expected, so a fit that left the group alone would fail in every
        // case. The pattern starts at 4, which tells a choice that was kept from one that was
        // reset to -1.
        palette->m_nPatternGroup = 7;
        palette->m_nPattern = 4;
        WiringDrag_FitCornerArc(drag, {c.last}, *palette, *rubber);
        EXPECT_EQ(palette->m_nPatternGroup, c.group);
        EXPECT_EQ(palette->m_nPattern, c.pattern);
    }
}

TEST_F(WiringRouteDragTest, TheRouteStartPieceIsTheOneHandedOverUntilTheNextRouteStarts)
{
    DrawTwoCornerRoute();
    const host::ObjectId piece = PartsOfKind(1).front();
    // Sets the start piece by hand, as another part of the program may do, so that the route in
    // free space has something to clear.
    SetRouteStartPiece(piece);
    EXPECT_EQ(wiring::WiringDrag().routeStartPiece, piece);
    // A route started in free space has no start piece; one started on a piece has that piece.
    Click(5000, 5000);
    Click(6000, 5000);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_TRUE(wiring::WiringDrag().routeStartPiece.IsNull());
    // The middle piece has to be found before the branch is drawn, since drawing it cuts the
    // piece. The route at y 5000 does not interfere, as none of its ends lies at x 1000.
    host::ObjectId middle;
    for (const host::ObjectId id : PartsOfKind(1))
        if (const auto [s, e] = Ends(id); std::abs(s.x - 1000) < 1e-6 && std::abs(e.x - 1000) < 1e-6)
            middle = id;
    ASSERT_FALSE(middle.IsNull());
    Pick(1000, 500);
    Click(1600, 500);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_EQ(wiring::WiringDrag().routeStartPiece, middle) << "the piece picked, since cut";
}

TEST_F(WiringRouteDragTest, WithTheRBranchBoxOffABranchGetsTheBlackDotBlock)
{
    OpenPalette("SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON,FL\n");
    ASSERT_NE(palette, nullptr);
    // The box has to exist before it can be unticked; without it the black dot would come from the
    // missing option and the test would say nothing about the box.
    ASSERT_EQ(palette->m_bHasRBranch, 1);
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kRBranch, .verb = host::UiVerb::Check, .value = 0}));
    host::PumpUntilIdle();
    DrawTwoCornerRoute();
    Pick(1000, 500);
    Click(1600, 500);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> branches = PartsOfKind(3);
    ASSERT_EQ(branches.size(), 1u);
    EXPECT_TRUE(DefinitionHolds<host::Hatch>(branches[0]));
    EXPECT_EQ(PartsOfKind(1).size(), 5u);
    const std::set<std::pair<long, long>> loose{{0, 0}, {2000, 1000}, {1600, 500}};
    EXPECT_EQ(LoosePieceEnds(), loose);
}

TEST_F(WiringRouteDragTest, ARouteEndingOnAJoinedPieceBranchesIntoItByTheRBranchBox)
{
    // A route that ends on a piece needs just the box, ON without ",FL", for the one-sided arc. A
    // route that starts on a piece needs ",FL" as well, as
    // ARouteStartedOnAJoinedPieceLeavesItInTheDragsBranchStyle shows; keep the two rules apart
    // when changing either.
    const struct {
        const char* what;
        const char* options;
        bool oneSided;
    } cases[] = {
        {"no R-branch box: the black dot", "SPA_ROUTE_DIALOG=ON\n", false},
        {"R-branch box on: the one-sided arc", "SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModelSpace();
        OpenPalette(c.options);
        DrawTwoCornerRoute();
        Click(1600, 500);
        Pick(1000, 500);
        Escape();
        wiring::MakeWiringCommand();
        const std::vector<host::ObjectId> branches = PartsOfKind(3);
        ASSERT_EQ(branches.size(), 1u);
        EXPECT_EQ(DefinitionHolds<host::Hatch>(branches[0]), !c.oneSided);
        EXPECT_EQ(DefinitionHolds<host::Arc>(branches[0]), c.oneSided);
        // The middle piece is cut in two by the branch, which makes four, and the new route is the
        // fifth.
        EXPECT_EQ(PartsOfKind(1).size(), 5u);
        const std::set<std::pair<long, long>> loose{{0, 0}, {2000, 1000}, {1600, 500}};
        EXPECT_EQ(LoosePieceEnds(), loose);
    }
}

TEST_F(WiringRouteDragTest, ARouteEndingOnAPieceWithAFreeEndBendsIntoIt)
{
    DrawTwoCornerRoute();
    Click(1500, 1600);
    // The pick is on the last piece, (1150,1000)-(2000,1000), whose right end is free. The stretch
    // beyond x 1500 is dropped and a bend joins the rest to the route, so this gives a third bend
    // where a piece joined at both ends, like the middle one, would get a branch symbol.
    Pick(1500, 1000);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_TRUE(PartsOfKind(3).empty());
    ASSERT_EQ(PartsOfKind(2).size(), 3u);
    EXPECT_EQ(PartsOfKind(1).size(), 4u);
    // The last piece now ends at the new bend; its old free end is gone.
    const std::set<std::pair<long, long>> loose{{0, 0}, {1500, 1600}};
    EXPECT_EQ(LoosePieceEnds(), loose);
}

TEST_F(WiringRouteDragTest, ARouteRunningOnIntoAPieceBecomesOnePieceWithIt)
{
    DrawTwoCornerRoute();
    const host::ObjectId firstGroup = RuleComn_getGroupID(PartsOfKind(1)[0], 3);
    // From the right towards the last piece, picked on its side: the route meets its free end.
    Click(3000, 1000);
    // The route comes along the piece's own line, so it joins it at (2000,1000) and not at the
    // place picked; the stretch from 1800 to 2000 is not laid twice.
    Pick(1800, 1000);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> pieces = PartsOfKind(1);
    // As many as before the second route, since the last piece and the new run are now one.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_TRUE(HasPiece({1150, 1000, 0}, {3000, 1000, 0}));
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}, {3000, 1000}}));
    for (const host::ObjectId piece : pieces) {
        const auto [s, e] = Ends(piece);
        // Picks out the joined run by its height. Its length attribute has to be brought up to
        // date too: 3000 - 1150 = 1850, where the piece alone was 850 long.
        if (std::abs(s.y - 1000) < 1e-6 && std::abs(e.y - 1000) < 1e-6)
            EXPECT_EQ(CAttributeData().GetValueAttID(piece, L"S304"), L"1850");
    }
    const host::ObjectId group = RuleComn_getGroupID(pieces[0], 3);
    ASSERT_FALSE(group.IsNull());
    EXPECT_FALSE(firstGroup.IsNull());
    for (const int kind : {1, 2})
        for (const host::ObjectId part : PartsOfKind(kind))
            EXPECT_EQ(RuleComn_getGroupID(part, 3), group) << "one route group";
}

TEST_F(WiringRouteDragTest, ASymbolPlacedRightAfterASymbolTakesItsPlaceAndKeepsItsPieces)
{
    Click(0, 0);
    Click(1000, 0);
    Escape();
    wiring::MakeWiringCommand();
    ASSERT_EQ(PartsOfKind(1).size(), 1u);
    const host::ObjectId piece = PartsOfKind(1)[0];
    const host::ObjectId group = RuleComn_getGroupID(piece, 3);
    ASSERT_FALSE(group.IsNull());
    const host::ObjectId symbol =
        builder->PartAt(L"RB-S", {1000, 0, 0}, {{1000, 0, 0}, {1000, 400, 0}}, 3);
    {
        auto members = host::OpenForWrite<host::Group>(group);
        ASSERT_EQ(members->Append(symbol), host::Status::Ok);
    }
    // The new symbol: a pattern turned a quarter and doubled, its arm 300 long in the drawing.
    kxcomn_test::PartSpec spec;
    // The arm's mark lies at (150,0) in the block. Doubled it is at (300,0), turned a quarter at
    // (0,300), and inserted at (1000,0) it comes to (1000,300), the place expected below.
    spec.name = L"RBT-P";
    spec.connectMarks = {{0, 0, 0}, {150, 0, 0}};
    spec.at = {1000, 0, 0};
    spec.rotationDeg = 90;
    const host::ObjectId placed = builder->Place(spec);
    std::unique_ptr<host::BlockReference> pattern;
    {
        // The drag needs a reference that is not in the drawing, so the placed one is copied and
        // then erased; left in place it would be counted as a part of the route with loose points
        // of its own.
        auto reference = host::OpenForWrite<host::BlockReference>(placed);
        pattern.reset(static_cast<host::BlockReference*>(reference->Clone().release()));
        ASSERT_EQ(reference->Erase(), host::Status::Ok);
    }
    ASSERT_EQ(pattern->SetScaleFactors(host::Scale3d(2, 2, 2)), host::Status::Ok);
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    ASSERT_EQ(owner.Append(pattern.release(), L"pattern", 1), 1);
    // No command started this drag, so state from an earlier one is cleared before the commit
    // reads it.
    wiring::ResetWiringDragState();
    // The symbol is the last part of the route, and that makes the commit put the pattern in its
    // place instead of after it; the route keeps its two entries, the second now the new symbol.
    host::ObjectIdList route{piece, symbol};
    ASSERT_EQ(CommitWiringDrag(drag, route, *palette), 0);

    EXPECT_TRUE(symbol.IsErased());
    ASSERT_EQ(route.size(), 2u);
    const host::ObjectId made = route.back();
    EXPECT_EQ(wiring::GetWiringPartKind(made), 3);
    EXPECT_EQ(wiring::GetWiringPartKind(route.front()), 1);
    EXPECT_TRUE(HasPiece({0, 0, 0}, {1000, 0, 0})) << "the piece still reaches the new symbol";
    EXPECT_EQ(LoosePieceEnds(), (std::set<std::pair<long, long>>{{0, 0}}));
    {
        auto reference = host::OpenForRead<host::BlockReference>(made);
        // Turn and scale have gone into the new block's contents: the insertion itself is plain,
        // yet the arm still reaches (1000,300). Code that reads the block without the insertion's
        // transform thus gets true lengths.
        EXPECT_DOUBLE_EQ(reference->RotationRad(), 0);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sy, 1);
    }
    std::vector<host::Point3d> marks;
    host::ObjectId id = made;
    ASSERT_EQ(KxComn_GetConnectPoint(id, marks, KXCONECT_LAYER.c_str(), nullptr), 0);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1].x, 1000, 1e-6);
    EXPECT_NEAR(marks[1].y, 300, 1e-6);
    host::StringList link;
    ASSERT_EQ(hostutil::ReadXDataStrings(made, L"KX_LINK", link), hostutil::XDataRead::Found);
    EXPECT_EQ(link.front(), L"3|電灯コンセント|電灯|天井隠ぺい|VVF|");
    EXPECT_EQ(RuleComn_getGroupID(made, 3), group);
}

TEST_F(WiringRouteDragTest, AJunctionMarkAddsOnlyNewConnectionPointsToTheBranchBlock)
{
    // The block starts with three points, in its own coordinates (0,0), (-100,0) and (100,0), the
    // branch's place and a level run through it. None of them lies above or below.
    const host::ObjectId branch = builder->PartAt(
        L"RBT-J", {500, 500, 0}, {{500, 500, 0}, {400, 500, 0}, {600, 500, 0}}, 3);
    const host::Line up({500, 500, 0}, {500, 650, 0});
    ASSERT_EQ(AddJunctionToBranchBlock(branch, up), 0);
    // The way down lies in line with the block's position and the new point: no point of its own.
    const host::Line down({500, 500, 0}, {500, 350, 0});
    ASSERT_EQ(AddJunctionToBranchBlock(branch, down), 0);
    const auto local = wiring::GetBlockConnectPointsLocal(branch, KXCONECT_LAYER);
    ASSERT_TRUE(local);
    // The line up adds (0,150) as the fourth point. The line down ends at (0,-150), straight
    // opposite, and adds none, though its line is drawn as well, which makes the two lines counted
    // below.
    ASSERT_EQ(local->size(), 4u);
    EXPECT_NEAR(local->back().x, 0, 1e-9);
    EXPECT_NEAR(local->back().y, 150, 1e-9);
    auto insert = host::OpenForRead<host::BlockReference>(branch);
    auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId());
    int lines = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id)) {
            ++lines;
            // Colour 0 is the by-block colour, so together with the linetype the marks take on the
            // look of the inserted branch symbol and follow it when it changes.
            EXPECT_EQ(line->ColorIndex(), 0);
            EXPECT_EQ(line->Linetype(), L"ByBlock");
        }
    EXPECT_EQ(lines, 2);
    host::StringList element;
    ASSERT_EQ(hostutil::ReadXDataStrings(insert->BlockRecordId(), L"KX_ELEMENT", element),
              hostutil::XDataRead::Found);
    EXPECT_EQ(element.front(), wiring::kBranchElement);
    // A null id is refused with -1 and not taken as a branch with nothing to add, which would
    // answer 0.
    EXPECT_EQ(AddJunctionToBranchBlock(host::ObjectId(), up), -1);
}

}  // namespace
}  // namespace tarvo::testing
