// The route edit's entry with scripted picks: the refusals by what was picked and how the
// commands set the edit up, the silent ignores, the rectangular-duct choice, Shift keeping the
// equipment in place with ROOTEDIT_KIKINOMOVE, and parts turned in 3D.
#include "tarvo/routeedit/edit/route_edit_entry.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/tests/pick_then_escape.h"
#include "tarvo/routeedit/tests/route_edit_command_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Starts the route edit from scripted picks and tells apart its outcomes: a printed refusal, a
// silent ignore, or a drag that starts. An Esc is queued behind the pick, and whether it was
// consumed shows if a drag ran. The edit's choices are set in the shared state before the pick,
// and the start part recorded there is checked afterwards. The tests of the keep option also build
// the model directly, to see whether the equipment is among the moving parts. Held keys, option
// and state are put back at teardown.
class RouteEditEntryTest : public RouteEditCommandTest {
protected:
    void TearDown() override
    {
        // A Shift left held, or the keep option left on, would change which parts move in the
        // tests that follow.
        host::SetHeldModifiers({});
        tarvo::duct::DuctOptions().routeEditKeepEquipment = false;
        routeedit::ResetRouteEditState();
        RouteEditCommandTest::TearDown();
    }
    // A pick into the part (its first member), then Esc for the drag should one start.
    static void PickThenCancel(host::ObjectId part) { PushPickThenEscape(part); }
    // The Esc behind the pick is read just when a drag starts, so an empty queue means that one
    // ran and a queue still holding the Esc means the edit stopped before it.
    static bool DragRan() { return host::InputQueue::Get().IsEmpty(); }
};

TEST_F(RouteEditEntryTest, RefusalsAndSilentIgnores)
{
    struct Case {
        const char* what;
        int editChoice;
        bool flangeEdit;
        // Builds the drawing at row y and returns the part to pick.
        std::function<host::ObjectId(kxcomn_test::RouteDrawingBuilder&, double)> build;
        const wchar_t* message;  // printed; nullptr: nothing is printed
        bool dragRuns;
    };
    // Makes a builder for a part that is put in no group. The inner lambda captures by copy,
    // because it is stored in the case table and runs after this call's parameters are gone.
    const auto ungrouped = [](const wchar_t* name, int kind) {
        return [=](kxcomn_test::RouteDrawingBuilder& b, double y) {
            return b.PartAt(name, {0, y, 0}, {{0, y, 0}, {100, y, 0}}, kind);
        };
    };
    const auto pieceIn = [](const wchar_t* name, int kind, const wchar_t* shape) {
        return [=](kxcomn_test::RouteDrawingBuilder& b, double y) {
            std::vector<std::pair<std::wstring, std::wstring>> attributes;
            // S016 is written just when a shape is given; a null shape leaves the attribute off
            // the part altogether.
            if (shape != nullptr)
                attributes.emplace_back(L"S016", shape);
            const host::ObjectId piece = b.Piece(name, {0, y, 0}, {1000, y, 0}, kind, attributes);
            (void)b.Group(L"*", {piece});
            return piece;
        };
    };
    const auto symbolIn = [](int kind) {
        return [=](kxcomn_test::RouteDrawingBuilder& b, double y) {
            const host::ObjectId symbol =
                b.PartAt(L"RBV-001", {0, y, 0}, {{0, y, 0}, {100, y, 0}}, kind);
            (void)b.Group(L"*", {symbol});
            return symbol;
        };
    };
    // The rectangular edit refuses for three separate reasons: a duct of shape MARU, a route that
    // is not a duct, and a symbol where a route is wanted. The flange edit has one message for a
    // pipe and for a duct with no fitting. The last row is the counter-check: with neither choice
    // set, a pipe alone in its group goes on to the drag.
    const Case cases[] = {
        {"equipment in no group", 0, false, ungrouped(L"KK-PUMP", -1),
         L"移動する機器がｸﾞﾙｰﾌﾟに所属していません。", false},
        {"a fitting in no group", 0, false, ungrouped(L"RBV-001", -1),
         L"移動する要素がｸﾞﾙｰﾌﾟに所属していません。", false},
        {"rectangular edit, a round duct", 1, false, pieceIn(L"RT-001", 2, L"MARU"),
         L"経路の種類が角ダクトではありません。", false},
        {"rectangular edit, a pipe", 1, false, pieceIn(L"RT-001", 1, nullptr),
         L"経路の種類がダクトではありません。", false},
        {"rectangular edit, a symbol", 1, false, symbolIn(2), L"経路が選択されていません。", false},
        {"flange edit, a pipe", 0, true, pieceIn(L"RT-001", 1, nullptr),
         L"対応するフランジが見つかりません。", false},
        {"flange edit, a duct without a fitting", 0, true, pieceIn(L"RT-001", 2, nullptr),
         L"対応するフランジが見つかりません。", false},
        {"a lone pipe piece", 0, false, pieceIn(L"RT-001", 1, nullptr), nullptr, true},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one drawing, so the rows lie 10000 apart to keep a pick from meeting a
        // part of an earlier case.
        y += 10000;
        // The reset must come before the choices are set, as it would wipe them; it also clears
        // the start part recorded by the case before.
        routeedit::ResetRouteEditState();
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.editChoice = c.editChoice;
        state.flangeEdit = c.flangeEdit;
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        const host::ObjectId part = c.build(*builder, y);
        PickThenCancel(part);
        routeedit::RouteEdit_PickAndStart();
        // The refusals end in this full stop, so its absence means that none was printed, while
        // prompts without it may still appear in the transcript.
        if (c.message != nullptr)
            EXPECT_NE(Printed().find(c.message), std::wstring::npos) << Printed();
        else
            EXPECT_EQ(Printed().find(L"。"), std::wstring::npos) << Printed();
        EXPECT_EQ(DragRan(), c.dragRuns);
        // The flange edit refuses before the part is recorded as the edit's start.
        EXPECT_EQ(state.startPart, c.flangeEdit ? host::ObjectId() : part);
        // Holds for the refusals as well as for the last case, whose drag is cancelled.
        EXPECT_TRUE(tarvo::MirrorWatch());
    }
}

TEST_F(RouteEditEntryTest, SymbolsOfOtherGroupKindsAndOtherNamesAreIgnored)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        int kind;
    };
    // Each case has a group, so the missing-group refusal does not apply. What stops the edit is
    // the kind, 0 or 5, or a name outside those the edit handles.
    for (const Case c :
         {Case{"a symbol of an equipment group", L"RBV-001", 0},
          Case{"a symbol of kind 5", L"RBV-001", 5}, Case{"another name", L"XX-001", 1}}) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        const host::ObjectId part =
            builder->PartAt(c.name, {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, c.kind);
        (void)builder->Group(L"*", {part});
        PickThenCancel(part);
        routeedit::RouteEdit_PickAndStart();
        // The unread Esc together with the missing full stop marks a silent ignore: no drag, but
        // no refusal either.
        EXPECT_FALSE(DragRan());
        EXPECT_EQ(Printed().find(L"。"), std::wstring::npos) << Printed();
    }
}

TEST_F(RouteEditEntryTest, TheFlangeEditStartsFromTheDuctsEndFlange)
{
    struct Case {
        const char* what;
        const wchar_t* end;  // SBNM of the flanges at both ends of the duct piece
        bool pickFlange;     // the flange itself is picked, not the piece
        bool starts;
    };
    // The SBNM value decides and not the block name, which is RBF-001 in the four cases: 端部 starts
    // the edit and 中間 is refused, whether the piece or the flange is picked.
    const Case cases[] = {
        {"a duct piece between end flanges", L"端部", false, true},
        {"a duct piece between other fittings", L"中間", false, false},
        {"an end flange picked itself", L"端部", true, true},
        {"another fitting picked itself", L"中間", true, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        routeedit::ResetRouteEditState();
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.flangeEdit = true;
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        // Duct flanges (route kind 2) at both ends of the duct piece.
        const host::ObjectId first = builder->PartAt(L"RBF-001", {-50, y, 0},
                                                     {{-100, y, 0}, {0, y, 0}}, 2,
                                                     {{L"SBNM", c.end}});
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, y, 0}, {1000, y, 0}, 2);
        const host::ObjectId second = builder->PartAt(L"RBF-001", {1050, y, 0},
                                                      {{1000, y, 0}, {1100, y, 0}}, 2,
                                                      {{L"SBNM", c.end}});
        (void)builder->Group(L"*", {first, piece, second});
        // The second flange is picked, so an edit that simply took the first flange of the group
        // would be caught below.
        PickThenCancel(c.pickFlange ? second : piece);
        routeedit::RouteEdit_PickAndStart();
        const bool refused = Printed().find(L"対応するフランジが見つかりません。") != std::wstring::npos;
        EXPECT_EQ(refused, !c.starts) << Printed();
        // A refused case has no start to compare, so it ends here once the start part is seen to
        // be null.
        if (!c.starts) {
            EXPECT_TRUE(state.startPart.IsNull()) << "refused before the start is recorded";
            continue;
        }
        // With the piece picked either end may be chosen. The assertion is fatal because the
        // expected point below is taken from whichever flange it was.
        ASSERT_TRUE(state.startPart == first || state.startPart == second)
            << "the edit starts from a flange, not the piece";
        if (c.pickFlange) {
            // A flange picked itself must be the start, not the one at the other end.
            EXPECT_EQ(state.startPart, second);
            continue;
        }
        // The start point has to belong to the same flange as the start part: -50 for the first,
        // 1050 for the second.
        const host::Point3d at = state.startPart == first ? host::Point3d(-50, y, 0)
                                                          : host::Point3d(1050, y, 0);
        EXPECT_LT(state.startPoint.DistanceTo(at), 1e-9) << "from the flange's insertion point";
    }
}

TEST_F(RouteEditEntryTest, EquipmentInTwoGroupObjectsWithoutAChoiceIsRefused)
{
    // The pump has a connection point on either side, at x = 100 and -100, and a separate group is
    // made with the piece at each. Which route should follow the pump is therefore open.
    const host::ObjectId pump =
        builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{100, 0, 0}, {-100, 0, 0}}, 0);
    const host::ObjectId a = builder->Piece(L"RT-001", {100, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId b = builder->Piece(L"RT-001", {-1000, 0, 0}, {-100, 0, 0}, 1);
    (void)builder->Group(L"*", {pump, a});
    (void)builder->Group(L"*", {pump, b});
    PickThenCancel(pump);
    routeedit::RouteEdit_PickAndStart();
    // The message carries the part's name and the number of groups, here 2, so the count is
    // checked along with the refusal.
    EXPECT_NE(Printed().find(L"移動する機器が複数のｸﾞﾙｰﾌﾟに所属しています。[KK-PUMP:2]"),
              std::wstring::npos)
        << Printed();
    EXPECT_FALSE(DragRan());
}

TEST_F(RouteEditEntryTest, PartsTurnedInThreeDimensions)
{
    // The picked part itself: refused at the pick.
    const host::ObjectId turned = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    (void)builder->Group(L"*", {turned});
    // The extended data KX_ROTATE3D with the value 1 is what marks a part as turned; the geometry
    // of the piece stays plain.
    ASSERT_EQ(hostutil::WriteXDataStrings(turned, L"KX_ROTATE3D", {L"1"}),
              hostutil::XDataWrite::Written);
    PickThenCancel(turned);
    routeedit::RouteEdit_PickAndStart();
    EXPECT_NE(Printed().find(L"3D特殊振上げ経路は選択できません。"), std::wstring::npos);
    EXPECT_FALSE(DragRan());

    // A part of the model: the edit stops before the drag.
    host::Transcript::Get().Clear();
    // The first refusal left its Esc unread. Without clearing, the second edit would take that Esc
    // as its first input and never reach the pick.
    host::InputQueue::Get().Clear();
    const host::ObjectId p = builder->Piece(L"RT-001", {50, 5000, 0}, {950, 5000, 0}, 1);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {1000, 5000, 0}, {{950, 5000, 0}, {1000, 5050, 0}}, 1);
    const host::ObjectId up = builder->Piece(L"RT-001", {1000, 5050, 0}, {1000, 6000, 0}, 1);
    (void)builder->Group(L"*", {p, elbow, up});
    // The mark is on the far piece and not on the picked one, so the check at the pick passes and
    // the turned part is found when the whole run is looked at. The message differs from the first
    // one for that reason.
    ASSERT_EQ(hostutil::WriteXDataStrings(up, L"KX_ROTATE3D", {L"1"}),
              hostutil::XDataWrite::Written);
    PickThenCancel(p);
    routeedit::RouteEdit_PickAndStart();
    EXPECT_NE(Printed().find(L"3D特殊振上げ経路が含まれます。経路編集はできません。"),
              std::wstring::npos)
        << Printed();
    EXPECT_FALSE(DragRan());
}

TEST_F(RouteEditEntryTest, ShiftWithTheKeepOptionLeavesTheEquipmentInPlace)
{
    // The pump's connection point coincides with the start of the piece at the origin, which makes
    // the pump part of the run that moves with it.
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{0, 0, 0}}, 0);
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {pump, piece});
    struct Case {
        const char* what;
        bool option, shift, equipmentMoves;
    };
    // The full table of the two switches: the pump stays when both are on, and either one alone
    // changes nothing.
    for (const Case c : {Case{"plain", false, false, true}, Case{"Shift alone", false, true, true},
                         Case{"the option alone", true, false, true},
                         Case{"the option with Shift", true, true, false}}) {
        SCOPED_TRACE(c.what);
        // Both switches have to be set before the model is built, because the build decides
        // whether the equipment stays and which parts go into the model.
        tarvo::duct::DuctOptions().routeEditKeepEquipment = c.option;
        host::SetHeldModifiers({.shift = c.shift});
        routeedit::RouteEditModel model;
        CDrag drag;
        routeedit::RouteEditMotion motion{};
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, piece, 1, drag, model, motion), 0);
        EXPECT_EQ(routeedit::RouteEditStateValue().equipmentStays, !c.equipmentMoves);
        bool moved = false;
        // The flag alone would not prove the effect; the pump must really be absent from the
        // model's parts when it is to stay, and present otherwise.
        for (const auto& part : model.parts)
            moved = moved || part->part == pump;
        EXPECT_EQ(moved, c.equipmentMoves);
        // The previews are removed before the next pass builds a new model from the same group.
        drag.RemoveAll(1);
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(RouteEditEntryTest, AScriptedShiftClickKeepsTheEquipment)
{
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{0, 0, 0}}, 0);
    kxcomn_test::PartSpec spec{.name = L"RT-001",
                               .connectMarks = {{0, 0, 0}, {1000, 0, 0}},
                               .codeLayerLines = {{L"0", {1000, 0, 0}}},
                               .linkKind = 1};
    const host::ObjectId piece = builder->Place(spec);
    (void)builder->Group(L"*", {pump, piece});
    tarvo::duct::DuctOptions().routeEditKeepEquipment = true;
    // The state is not reset between the passes, and Shift comes first on purpose: in the second
    // pass a flag left over from the first would fail the check.
    for (const bool shift : {true, false}) {
        SCOPED_TRACE(shift);
        host::InputQueue::Get().Clear();
        // Shift travels with the click itself here, not through SetHeldModifiers, so the edit has
        // to carry it from the pick to the building of the model.
        host::InputQueue::Get().Push(
            host::MouseAction{{500, 0, 0}, host::MouseButton::Left, false, {.shift = shift}});
        host::InputQueue::Get().Push(host::EscapeKey{});
        routeedit::RouteEdit_PickAndStart();
        EXPECT_TRUE(DragRan()) << Printed();
        // The click at x = 500 lies midway along the piece and away from the pump at the origin,
        // so the piece must be the edited part.
        EXPECT_EQ(routeedit::RouteEditStateValue().editedPart, piece);
        EXPECT_EQ(routeedit::RouteEditStateValue().equipmentStays, shift);
    }
}

}  // namespace
}  // namespace tarvo::testing
