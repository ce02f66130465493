// The stage dialog ステージ作図 as the user meets it: the beam web side enabled for C sections, the
// footing and plate sizes proposed from the column member and direction, the mid-column counts
// typed or stored, 配置's checks with their messages and focus, the level boxes beside the
// sketch's level marks, the handrail and stairs buttons opening their dialogs, and the dialog's
// picture with its sketch.
#include "AddIn/3DDeck/dialog/stage_dialog.h"

#include "AddIn/3DDeck/dialog/stage_dialog_template.h"
#include "AddIn/3DDeck/dialog/stage_sketch.h"
#include "AddIn/3DDeck/dialog/stairs_dialog_template.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/template_fit.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace sids = deck::stage_ids;
namespace fs = std::filesystem;
using deck::Stage;

// Every test starts from the same stored stage: H sections for columns and beams, 2000 x 1500, and
// level heights of 1500 and 1000. The footing and plate sizes are those that go with H-150x75x5x7,
// the first member offered. Tests change the settings before creating the dialog when they want it
// to open with something else.
class StageDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageSettings();
        deck::ResetStageCatalogues();
        deck::StageCatalogues& lists = deck::StageCatalogueLists();
        // The lists are filled directly, so no catalogue file is read. The combos follow the order
        // given here and not that of the styles below, where H-200 stands before H-150. Tests
        // select members by index and depend on this order.
        lists.hBeamNames = {L"H-150x75x5x7", L"H-200x100x5.5x8", L"H-250x125x6x9"};
        lists.channelNames = {L"C-100x50x5x7.5", L"C-125x65x6x8"};
        // H-250x125x6x9 has no style.
        steel3d::Steel3D_State().memberStyles = {L"C-125x65x6x8", L"H-200x100x5.5x8",
                                                 L"H-150x75x5x7", L"C-100x50x5x7.5"};
        deck::StageSettings& s = Stage();
        s.columnKindName = s.beamKindName = L"Ｈ形鋼";
        s.width = 2000;
        s.depth = 1500;
        s.thickness = 6;
        s.footingWidth = 175;
        s.footingDepth = 250;
        s.footingThickness = 100;
        s.plateWidth = 125;
        s.plateDepth = 200;
        s.plateThickness = 9;
        s.levelHeights = {1500, 1000, 0, 0, 0};
        // The transcript and the input queue are shared by all tests in the process. A message box
        // or an input left over would be counted or consumed by the next test.
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        deck::ResetStageSettings();
        deck::ResetStageCatalogues();
        SteelTest::TearDown();
    }
    // Sends one user action through the dialog's own handling, so its reactions run as they would
    // for a user. The value depends on the verb: nothing for a click, the item's index for Select,
    // the typed text for Set.
    static bool Act(deck::CStageDlg& dialog, int id, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        return dialog.ApplyAction(
            host::UiAction{.windowId = sids::kResource, .controlId = id, .verb = verb, .value = value});
    }
    // An empty selection is turned into a text of its own, so a comparison fails with a readable
    // value and ItemText is not asked for a negative index.
    static std::wstring Selected(const host::ComboBox& combo)
    {
        return combo.Selection() < 0 ? L"(none)" : combo.ItemText(combo.Selection());
    }
    static std::wstring TextOf(deck::CStageDlg& dialog, int id) { return dialog.Item(id).Text(); }
    static host::StringList Items(const host::ComboBox& combo)
    {
        host::StringList items;
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }
};

// Opening the dialog also writes to the settings: a stored member that is not offered is replaced
// there as well as in the combo, while an offered one such as C-125x65x6x8 is kept although it is
// not the first.
TEST_F(StageDialogTest, ItOpensWithTheStoredSteelAndOffersOnlyStyledMembers)
{
    Stage().beamKind = 1;
    Stage().beamMember = L"C-125x65x6x8";
    Stage().columnMember = L"H-250x125x6x9";  // not offered: the first member stands in
    deck::CStageDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(Items(dialog.Combo(sids::kLevels)), (host::StringList{L"1", L"2", L"3", L"4", L"5"}));
    EXPECT_EQ(Items(dialog.Combo(sids::kColumnMember)),
              (host::StringList{L"H-150x75x5x7", L"H-200x100x5.5x8"}));
    EXPECT_EQ(Selected(dialog.Combo(sids::kColumnMember)), L"H-150x75x5x7");
    EXPECT_EQ(Stage().columnMember, L"H-150x75x5x7");
    EXPECT_EQ(Selected(dialog.Combo(sids::kBeamKind)), L"Ｃ形鋼");
    EXPECT_EQ(Selected(dialog.Combo(sids::kBeamMember)), L"C-125x65x6x8");
    // Beam kind 1 is the C section, so the web side must be enabled from the start and not only
    // after the kind is changed by hand.
    EXPECT_TRUE(dialog.Item(sids::kWebOutside).IsEnabled());
    EXPECT_FALSE(dialog.Item(host::kIdOk).IsVisible()) << "the default button is hidden";
    EXPECT_EQ(TextOf(dialog, sids::kFootingWidth), L"175") << "stored sizes are not proposed over";
}

// Each case opens a new dialog, acts on it and then checks both the controls and the settings. The
// two differ on purpose: kinds, members, direction, level count and mid-column counts are stored
// at once, while sizes and the deck switch wait for 配置.
TEST_F(StageDialogTest, EachControlStepReachesTheSettingsAsTheUserActs)
{
    struct Case {
        const char* what;
        std::function<void(deck::CStageDlg&)> act;
        std::function<void(deck::CStageDlg&)> check;
    };
    const Case cases[] = {
        {"a C beam enables 外側 and 内側",
         [](deck::CStageDlg& d) { Act(d, sids::kBeamKind, host::UiVerb::Select, 1); },
         [](deck::CStageDlg& d) {
             EXPECT_TRUE(d.Item(sids::kWebOutside).IsEnabled());
             EXPECT_TRUE(d.Item(sids::kWebInside).IsEnabled());
             EXPECT_EQ(Stage().beamKindName, L"Ｃ形鋼");
             // Changing the kind refills the member list and takes its first entry, so the stored
             // member must not remain an H name.
             EXPECT_EQ(Stage().beamMember, L"C-100x50x5x7.5");
         }},
        {"an H beam disables them",
         [](deck::CStageDlg& d) {
             // The dialog opens with an H beam, so the C section is chosen first; otherwise the
             // buttons would be off already and the way back to H would not be tested.
             Act(d, sids::kBeamKind, host::UiVerb::Select, 1);
             Act(d, sids::kBeamKind, host::UiVerb::Select, 0);
         },
         [](deck::CStageDlg& d) {
             EXPECT_FALSE(d.Item(sids::kWebOutside).IsEnabled());
             EXPECT_FALSE(d.Item(sids::kWebInside).IsEnabled());
             EXPECT_EQ(Stage().beamMember, L"H-150x75x5x7");
         }},
        {"H 200 x 100, direction 1: footing 200 x 300, plate 150 x 250",
         [](deck::CStageDlg& d) { Act(d, sids::kColumnMember, host::UiVerb::Select, 1); },
         [](deck::CStageDlg& d) {
             // The footing is the section plus 100 each way and the plate the section plus 50.
             // With H 200 and B 100 in direction 1, the width follows B: 100 + 100 = 200 and 100 +
             // 50 = 150. The depth follows H: 200 + 100 = 300 and 200 + 50 = 250.
             EXPECT_EQ(TextOf(d, sids::kFootingWidth), L"200");
             EXPECT_EQ(TextOf(d, sids::kFootingDepth), L"300");
             EXPECT_EQ(TextOf(d, sids::kPlateWidth), L"150");
             EXPECT_EQ(TextOf(d, sids::kPlateDepth), L"250");
             EXPECT_EQ(TextOf(d, sids::kFootingThickness), L"100") << "thicknesses stay";
             EXPECT_EQ(Stage().columnMember, L"H-200x100x5.5x8");
             EXPECT_EQ(Stage().footingWidth, 175) << "sizes reach the settings on 配置 only";
         }},
        {"direction 2 swaps them",
         [](deck::CStageDlg& d) {
             Act(d, sids::kColumnMember, host::UiVerb::Select, 1);
             Act(d, sids::kDirection2, host::UiVerb::Click);
         },
         [](deck::CStageDlg& d) {
             // In direction 2 the width follows H and the depth follows B, so 200 x 300 becomes
             // 300 x 200. The proposal is made again when the direction changes, without the
             // member being chosen anew.
             EXPECT_EQ(TextOf(d, sids::kFootingWidth), L"300");
             EXPECT_EQ(TextOf(d, sids::kFootingDepth), L"200");
             EXPECT_EQ(TextOf(d, sids::kPlateWidth), L"250");
             EXPECT_EQ(TextOf(d, sids::kPlateDepth), L"150");
             EXPECT_EQ(Stage().columnDirection, 2);
         }},
        {"a C column with direction 2 takes the H column's direction 1 sizes",
         [](deck::CStageDlg& d) {
             // The direction is set before the kind and member, so the sizes checked are those
             // proposed by the last step with direction 2 already in force.
             Act(d, sids::kDirection2, host::UiVerb::Click);
             Act(d, sids::kColumnKind, host::UiVerb::Select, 1);
             Act(d, sids::kColumnMember, host::UiVerb::Select, 1);
         },
         [](deck::CStageDlg& d) {
             EXPECT_EQ(Stage().columnKindName, L"Ｃ形鋼");
             // For C-125x65x6x8 the width is 65 + 100 = 165 and the depth 125 + 100 = 225. The C
             // section in direction 2 thus has B along the width, where an H section has it in
             // direction 1.
             EXPECT_EQ(TextOf(d, sids::kFootingWidth), L"165");
             EXPECT_EQ(TextOf(d, sids::kFootingDepth), L"225");
         }},
        {"typing 7 adds and stores it",
         [](deck::CStageDlg& d) { Act(d, sids::kWidthMidColumns, host::UiVerb::Set, L"7"); },
         [](deck::CStageDlg& d) {
             EXPECT_EQ(Selected(d.Combo(sids::kWidthMidColumns)), L"7");
             // The list starts with six items and 7 is not among them, so typing it adds a
             // seventh.
             EXPECT_EQ(d.Combo(sids::kWidthMidColumns).Count(), 7);
             EXPECT_EQ(Stage().widthMidColumns, 7);
             EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
         }},
        {"typing x warns and stores 0",
         [](deck::CStageDlg& d) {
             // The count is set to 3 after the dialog was created, so the 0 found later must have
             // been written by the refused input and is not just the starting value.
             Stage().depthMidColumns = 3;
             Act(d, sids::kDepthMidColumns, host::UiVerb::Set, L"x");
         },
         [](deck::CStageDlg& d) {
             EXPECT_EQ(Selected(d.Combo(sids::kDepthMidColumns)), L"0");
             EXPECT_EQ(Stage().depthMidColumns, 0);
             const auto& boxes = host::Transcript::Get().MessageBoxes();
             ASSERT_EQ(boxes.size(), 1u);
             EXPECT_EQ(boxes[0].text, L"数値を正しく入力して下さい。　");
             EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
         }},
        {"a typed 15 is stored as it is",
         [](deck::CStageDlg& d) { Act(d, sids::kWidthMidColumns, host::UiVerb::Set, L"15"); },
         [](deck::CStageDlg&) { EXPECT_EQ(Stage().widthMidColumns, 15); }},
        {"choosing 3 levels shows three height boxes beside their marks",
         [](deck::CStageDlg& d) { Act(d, sids::kLevels, host::UiVerb::Select, 2); },
         [](deck::CStageDlg& d) {
             // levelIndex counts from 0 while the sketch takes the number of levels, so item 2 is
             // three levels.
             EXPECT_EQ(Stage().levelIndex, 2);
             EXPECT_EQ(d.Sketch().levels, 3);
             // Expected top edges of the height boxes, level 1 first. A smaller value is higher up
             // in the dialog, so the boxes climb with the levels. -1 marks a box that must be
             // hidden and whose position is not checked.
             const int tops[5] = {364, 260, 162, -1, -1};
             for (std::size_t level = 0; level < 5; ++level) {
                 SCOPED_TRACE(level);
                 const host::WindowHandle box = d.Item(sids::kLevelHeights[level]);
                 EXPECT_EQ(box.IsVisible(), tops[level] >= 0);
                 if (tops[level] >= 0) {
                     // The boxes are moved at run time to stand beside the marks of the sketch.
                     // The top depends on the chosen number of levels, while the left edge is the
                     // same for all.
                     EXPECT_EQ(box.PlacedRect().top, tops[level]);
                     EXPECT_EQ(box.PlacedRect().left, deck::kStageLevelBoxLeft);
                 }
             }
         }},
        {"unticking the deck disables its thickness",
         [](deck::CStageDlg& d) { Act(d, sids::kDrawDeck, host::UiVerb::Click); },
         [](deck::CStageDlg& d) {
             // The label is disabled together with its box, so both have to be checked.
             EXPECT_FALSE(d.Item(sids::kThickness).IsEnabled());
             EXPECT_FALSE(d.Item(sids::kThicknessLabel).IsEnabled());
             EXPECT_EQ(Stage().drawDeck, 1) << "the switch reaches the settings on 配置 only";
         }},
        {"a letter typed into a size warns",
         [](deck::CStageDlg& d) { Act(d, sids::kPlateThickness, host::UiVerb::Set, L"9a"); },
         [](deck::CStageDlg& d) {
             const auto& boxes = host::Transcript::Get().MessageBoxes();
             ASSERT_EQ(boxes.size(), 1u);
             EXPECT_EQ(boxes[0].text, L"数値を正しく入力して下さい。　");
             // The focus goes back to the box with the bad text, so the user can correct it at
             // once.
             EXPECT_EQ(host::FocusedWindow(), d.Item(sids::kPlateThickness));
         }},
        {"手摺作図 and 階段作図 open their dialogs, whose cancel leaves the stage dialog open",
         [](deck::CStageDlg& d) {
             // Nothing is queued for the two dialogs, so each runs out of input and ends as
             // cancelled before the next line goes on.
             Act(d, sids::kHandrail, host::UiVerb::Click);
             Act(d, sids::kStairs, host::UiVerb::Click);
         },
         [](deck::CStageDlg& d) {
             const std::wstring said = host::Transcript::Get().Text();
             EXPECT_EQ(said.find(L"is not available yet"), std::wstring::npos);
             EXPECT_TRUE(d.Handle().Exists());
             // A cancelled dialog must not leave a request behind, or the stage dialog's caller
             // would start a flow the user did not ask for.
             EXPECT_EQ(d.FollowOn(), deck::StageFollowOn::none);
         }},
        {"階段作図 accepted in the stairs dialog closes the stage dialog for the stairs flow",
         [](deck::CStageDlg& d) {
             // The stairs dialog checks its values before it accepts. Each of them gets a usable
             // number, so that its 配置 goes through without a message.
             deck::StageSettings& s = Stage();
             for (deck::StageGridValue* value :
                  {&s.stairWidth, &s.stairLength, &s.landingLength, &s.riserHeight,
                   &s.treadThickness, &s.stairRailHeight, &s.stairMidRailHeight, &s.stairRailPosts})
                 value->text = L"2";
             // The answer is queued before the click, because the stairs dialog runs and takes its
             // input while the click is being handled. Its resource id directs the action to that
             // dialog and not to the stage dialog.
             host::InputQueue::Get().Push(host::UiAction{.windowId = deck::stairs_ids::kResource,
                                                         .controlId = deck::stairs_ids::kPlace});
             Act(d, sids::kStairs, host::UiVerb::Click);
         },
         [](deck::CStageDlg& d) {
             EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
             EXPECT_EQ(d.FollowOn(), deck::StageFollowOn::stairs);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs the fixture's preparation again for each case, since a case changes settings,
        // messages and queued input that the next one must not see.
        SetUp();
        {
            // The inner block ends the dialog's life before TearDown resets the settings and lists
            // it works with.
            deck::CStageDlg dialog;
            ASSERT_TRUE(dialog.CreateModeless());
            c.act(dialog);
            c.check(dialog);
        }
        TearDown();
    }
    // The last round has already torn the fixture down, so it is set up once more to give the
    // framework's own TearDown a matching start.
    SetUp();
}

// A stored count outside the list is either added as an item or set to 0, and in the second case
// the setting itself is changed when the dialog opens.
TEST_F(StageDialogTest, StoredMidColumnCountsShowAsItemsOrAsZero)
{
    struct Case {
        int stored;
        const wchar_t* shown;
        int after;
        int items;
    };
    // 3 is one of the six standing items. 8 and 10 are not and become a seventh. 12 and -1 are out
    // of range, so the list stays at six, 0 is selected and the stored value is overwritten with
    // 0.
    const Case cases[] = {{3, L"3", 3, 6}, {8, L"8", 8, 7}, {10, L"10", 10, 7},
                          {12, L"0", 0, 6}, {-1, L"0", 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Stage().widthMidColumns = c.stored;
        deck::CStageDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(Selected(dialog.Combo(sids::kWidthMidColumns)), c.shown);
        EXPECT_EQ(dialog.Combo(sids::kWidthMidColumns).Count(), c.items);
        EXPECT_EQ(Stage().widthMidColumns, c.after);
    }
}

// One field at a time is spoiled and 配置 clicked. A refusal must show exactly one message, put the
// focus on that field and leave the dialog open; an accepted value must close it and be stored.
TEST_F(StageDialogTest, PlaceChecksTheSizesInOrderAndClosesOnlyWhenAllPass)
{
    struct Case {
        const char* what;
        int field;
        const wchar_t* text;
        const wchar_t* message;  // null: the dialog closes with OK
        int focus;
    };
    // The stage width is refused at 0.4 and taken at 0.5, so the limit is not simply above 0. The
    // height of level 1 must be given, but 0 is a valid entry for level 2, and a deck may have a
    // thickness of 0.
    const Case cases[] = {
        {"width 0.4", sids::kWidth, L"0.4", L"ステージ幅を正しく入力して下さい。　", sids::kWidth},
        {"depth 0", sids::kDepth, L"0", L"ステージ奥行を正しく入力して下さい。　", sids::kDepth},
        {"footing width", sids::kFootingWidth, L"0.2", L"基礎幅を正しく入力して下さい。　",
         sids::kFootingWidth},
        {"footing depth", sids::kFootingDepth, L"0", L"基礎奥行を正しく入力して下さい。　",
         sids::kFootingDepth},
        {"footing thickness", sids::kFootingThickness, L"0",
         L"基礎厚を正しく入力して下さい。　", sids::kFootingThickness},
        {"plate width", sids::kPlateWidth, L"0", L"プレート幅を正しく入力して下さい。　",
         sids::kPlateWidth},
        {"plate depth", sids::kPlateDepth, L"0", L"プレート奥行を正しく入力して下さい。　",
         sids::kPlateDepth},
        {"plate thickness", sids::kPlateThickness, L"0.1",
         L"プレート厚を正しく入力して下さい。　", sids::kPlateThickness},
        {"level 1 at 0", sids::kLevelHeights[0], L"0",
         L"１段目のステージ高さを正しく入力して下さい。　", sids::kLevelHeights[0]},
        {"level 2 at 0 is taken", sids::kLevelHeights[1], L"0", nullptr, 0},
        {"a deck thickness of 0 is taken", sids::kThickness, L"0", nullptr, 0},
        {"width 0.5 is taken", sids::kWidth, L"0.5", nullptr, 0},
    };
    // Two levels are chosen, so the height box of level 2 is in use and its 0 is accepted as a
    // value, not passed over as a hidden box.
    Stage().levelIndex = 1;
    const deck::StageSettings start = Stage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage() = start;  // values stored before a refusal stay: each case starts afresh
        host::Transcript::Get().Clear();
        deck::CStageDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        // The text is put into the control directly, which leaves the click on 配置 as the only user
        // action of the case.
        ASSERT_TRUE(dialog.Item(c.field).SetText(c.text));
        Act(dialog, sids::kPlace, host::UiVerb::Click);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_FALSE(dialog.Handle().Exists()) << "closed with OK";
            // The spoiled field must be stored as typed, 0 here, while in the other accepted cases
            // the box still gives back the 1000 it was opened with. The width below is checked in
            // the same way with 0.5 and 2000.
            EXPECT_EQ(Stage().levelHeights[1], c.field == sids::kLevelHeights[1] ? 0 : 1000);
            EXPECT_EQ(Stage().width, c.field == sids::kWidth ? 0.5 : 2000);
        } else {
            // Stops the case if there is not exactly one box, because the lines below read the
            // first one.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
            EXPECT_EQ(host::FocusedWindow(), dialog.Item(c.focus));
            EXPECT_TRUE(dialog.Handle().Exists());
        }
    }
}

// Follows the values that are stored only on acceptance: the web side, the deck switch and the
// section sizes read from the member names.
TEST_F(StageDialogTest, PlaceStoresTheSwitchesAndTheSectionSizes)
{
    // The web side can be chosen for a C beam only, so the kind is stored before the dialog opens
    // to have the button enabled.
    Stage().beamKind = 1;
    Stage().beamMember = L"C-125x65x6x8";
    deck::CStageDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    Act(dialog, sids::kWebInside, host::UiVerb::Click);
    Act(dialog, sids::kDrawDeck, host::UiVerb::Click);
    Act(dialog, sids::kPlace, host::UiVerb::Click);
    EXPECT_FALSE(dialog.Handle().Exists());
    EXPECT_EQ(Stage().beamWebSide, 2);
    // The deck switch starts at 1, so a single click turns it off.
    EXPECT_EQ(Stage().drawDeck, 0);
    EXPECT_EQ(Stage().beamSectionH, 125);
    EXPECT_EQ(Stage().beamSectionB, 65);
    // No column member is chosen in this test, so 150 and 75 come from H-150x75x5x7, the first one
    // offered.
    EXPECT_EQ(Stage().columnSectionH, 150);
    EXPECT_EQ(Stage().columnSectionB, 75);
}

TEST_F(StageDialogTest, EnterNeitherChecksNorCloses)
{
    Stage().width = 0;  // a check would say so
    // 0x0D is the virtual key code of Enter. It is queued beforehand because RunModal returns only
    // after the dialog has ended.
    host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x0D});
    deck::CStageDlg dialog;
    // Had Enter reached the hidden default button, the result would be OK or a message about the
    // width of 0. A cancel without a message shows that neither happened.
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel) << "open until the inputs ran out";
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(StageDialogTest, TheSketchDrawsOneBeamPairPerLevelAndThePictureIsWritten)
{
    // Draws the sketch for each allowed number of levels onto a canvas of its own, so the
    // recording holds the lines of that one sketch.
    for (int levels = 1; levels <= 5; ++levels) {
        SCOPED_TRACE(levels);
        host::Canvas canvas(520, 350);
        deck::DrawStageSketch(canvas, levels, {0, 0, 0});
        const std::array<int, 5> marks = deck::StageLevelMarks(levels);
        std::vector<int> beamYs;
        // Beam lines are recognised by their ends at x 84 and 251. Changing the sketch's
        // horizontal layout means changing these two numbers as well, or no line is found and the
        // comparison fails.
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Line && op.points.size() == 2 &&
                op.points[0].x == 84 && op.points[1].x == 251)
                beamYs.push_back(op.points[0].y);
        // The array has five places whatever the number of levels, so only the first ones are
        // compared. The order counts too: the lines must be drawn in the order of the marks.
        EXPECT_EQ(beamYs, std::vector<int>(marks.begin(), marks.begin() + levels));
    }
    Stage().levelIndex = 2;
    deck::CStageDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const fs::path picture = Folder() / "stage-dialog.png";
    // Only the success of the rendering and the presence of the file are checked here, not the
    // look of the picture.
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), Text(picture)), host::Status::Ok);
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace

namespace {

// Works on the template alone, without creating a dialog, so it needs neither the fixture nor any
// stage settings.
TEST(StageDialogTemplate, EveryTextShowsWhole)
{
    const host::DialogTemplate t = deck::StageDialogTemplate();
    // The contents of the combos are filled in at run time and are not part of the template, so
    // sample entries are given for the fit check. A longer member name or kind should be added
    // here to have its width checked.
    const std::vector<host::ListSample> lists = {
        {sids::kLevels, {L"1", L"5"}},
        {sids::kColumnKind, {L"Ｈ形鋼", L"Ｃ形鋼"}},
        {sids::kBeamKind, {L"Ｈ形鋼", L"Ｃ形鋼"}},
        {sids::kColumnMember, {L"H-200x100x5.5x8", L"C-100x50x5x7.5"}},
        {sids::kBeamMember, {L"H-200x100x5.5x8", L"C-100x50x5x7.5"}},
        {sids::kWidthMidColumns, {L"0", L"10"}},
        {sids::kDepthMidColumns, {L"0", L"10"}},
    };
    const auto problems = host::FindTemplateFitProblems(t, lists);
    // The failure message lists each text that does not fit, so the control can be found without
    // opening the dialog.
    EXPECT_TRUE(problems.empty()) << host::ToUtf8(host::DescribeFitProblems(t, problems));
}

}  // namespace
