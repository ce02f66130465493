// The duct palette's buttons: the commands they send and how, the refusals in a section drawing,
// the FL rises, the counters, the captions and engine switches of the check buttons, the
// plan/section switch, the linked-section button, the fold, the riser popup and the section
// rebuild that gives up on a busy drawing.
#include "duct_palette_drawing_fixture.h"

#include "tarvo/annotation/auto_anno.h"
#include "tarvo/app/drawing_load.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/section_making.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_rollup.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"

#include "host/base/resources.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"
#include "host/ui/transcript.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/list_view.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// One command text waiting in a document, with two of its options. The defaulted equality lets a
// test compare whole lists, so order, texts and flags are checked together and a command too many
// also fails.
struct Sent {
    std::wstring text;
    bool activate;
    bool wrapUp;
    bool operator==(const Sent&) const = default;
};

// A test sets up the palette, presses a button through its command message and then looks at what
// that left behind: texts queued in a document, messages in the transcript, and fields of the
// palette and the engine. Queued commands are inspected, not waited for.
class DuctViewButtonsTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        // The tests read queued commands from doc, so it has to be the current document before a
        // button is pressed.
        ASSERT_EQ(host::DocumentManager::Get().Current(), doc);
        // Messages written during the base set-up must not count in a test.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Several tests point m_pDrag at a CDrag on their own stack, which is gone by now. The
        // pointer is cleared before the base class takes the palette down.
        Palette().m_pDrag = nullptr;
        DuctPaletteDrawingTest::TearDown();
    }
    // The command message goes straight to the palette with notification code 0, that of a button
    // click. The button's own window takes no part, so a check box does not toggle: tests set its
    // state first.
    void Click(int id)
    {
        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), 0), 0);
    }
    // What the document was sent since the last call, in order.
    static std::vector<Sent> TakeSent(host::Document& document)
    {
        std::vector<Sent> sent;
        for (const auto& pending : document.PendingStrings())
            sent.push_back({pending.text, pending.options.activate, pending.options.wrapUpInactive});
        // Emptied after reading, so the next call returns only what came later. Some tests call
        // this just to throw away earlier texts.
        document.PendingStrings().clear();
        return sent;
    }
    static std::wstring Transcript() { return host::Transcript::Get().Text(); }
    static int Occurrences(const std::wstring& text, const std::wstring& part)
    {
        int count = 0;
        // The search goes on one character after each hit, so overlapping hits count as well.
        for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    // One-item lists for D (405), FL (406) and H (410), as the user left them.
    void ShowSizes(const std::wstring& d, const std::wstring& fl, const std::wstring& h = L"300")
    {
        // Each list is left with a single, selected item. A value added by a button then shows up
        // as a second one.
        Fill(ids::kDiameterList, {d});
        Choose(ids::kDiameterList, 0);
        Fill(ids::kFLList, {fl});
        Choose(ids::kFLList, 0);
        Fill(ids::kHeightList, {h});
        Choose(ids::kHeightList, 0);
    }
};

TEST_F(DuctViewButtonsTest, EveryCommandButtonSendsItsCommandWithItsFlags)
{
    struct Case {
        int id;
        int busDuctMode;
        const wchar_t* sent;
        bool activate;
        bool wrapUp;
    };
    // In this table a command either activates the document or wraps up the inactive one, never
    // both. Button 428 appears twice because the bus duct mode changes its command. The space at
    // the end of each text is part of what is compared.
    const Case cases[] = {
        {413, 0, L"KX_MAKE_DUCT ", true, false},
        {414, 0, L"KX_DUCT_STAND ", true, false},
        {415, 0, L"KX_DUCT_DIRCHG ", false, true},
        {428, 0, L"KX_DUCT_PARTS ", false, true},
        {428, 1, L"KX_BDUCT_PARTS ", false, true},
        {422, 0, L"KX_DUCT_HIGHT ", false, true},
        {432, 0, L"KX_DUCT_VEDIT ", false, true},
        {433, 0, L"KX_DUCT_CHANGE ", false, true},
        {438, 0, L"KX_DUCT_HEIGHT ", false, true},
        {440, 0, L"KX_DUCT_RECONST ", true, false},
        {453, 0, L"KX_DUCT_SEIKIKOUPARTS ", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " bus duct " << c.busDuctMode);
        duct::DuctPaletteGlobals().busDuctMode = c.busDuctMode;
        (void)TakeSent(*doc);
        Click(c.id);
        EXPECT_EQ(TakeSent(*doc), (std::vector<Sent>{{c.sent, c.activate, c.wrapUp}}));
    }
    // The presses below are meant for the ordinary mode again.
    duct::DuctPaletteGlobals().busDuctMode = 0;
    // A busy drawing gets Escape first.
    for (const int id : {413, 415}) {
        SCOPED_TRACE(id);
        // A command frame on the document makes it look as if a command were running.
        doc->Frames().push_back({L"KX_BUSY", 1});
        Click(id);
        ASSERT_FALSE(doc->Frames().empty());
        // The running command is marked as cancelled, and the button's own command is still queued
        // once.
        EXPECT_TRUE(doc->Frames().back().cancelled);
        EXPECT_EQ(TakeSent(*doc).size(), 1u);
        // The frame has to be removed by hand, or the second button would start with two of them.
        doc->Frames().clear();
    }
    // Buttons without a command of their own send nothing.
    for (const int id : {416, 417, 418, 419, 429, 439, 450, 421, 446, 448, 452, 498}) {
        SCOPED_TRACE(id);
        Click(id);
        EXPECT_TRUE(TakeSent(*doc).empty());
    }
}

TEST_F(DuctViewButtonsTest, InASectionDrawingTheChangeCommandsAreRefused)
{
    // From here on doc is the section drawing, with a plan linked to it.
    MakeLinkedSection();
    const std::wstring refusal = LoadText(res::kNotInSectionDrawing);
    // The whole text holds line breaks and a prompt. Pinning it here lets the searches below use
    // its middle sentence alone.
    ASSERT_EQ(refusal, L"\n断面側ではこの操作は出来ません。\r\nｺﾏﾝﾄﾞ: ");
    for (const int id : {422, 432, 433}) {
        SCOPED_TRACE(id);
        host::Transcript::Get().Clear();
        Click(id);
        EXPECT_TRUE(TakeSent(*doc).empty());
        EXPECT_EQ(Occurrences(Transcript(), L"断面側ではこの操作は出来ません。"), 1);
    }
    // The arbitrary corner angle is refused there too (with "F" shown).
    Fill(ids::kViewDirectionList, {L"A", L"F"});
    // The corner button acts only while "F" is the chosen direction, so without this choice there
    // would be nothing to refuse.
    Choose(ids::kViewDirectionList, 1);
    host::Transcript::Get().Clear();
    Click(ids::kCornerButton);
    EXPECT_EQ(Occurrences(Transcript(), L"断面側ではこの操作は出来ません。"), 1);
    // Commands not refused there still go out.
    Click(415);
    EXPECT_EQ(TakeSent(*doc), (std::vector<Sent>{{L"KX_DUCT_DIRCHG ", false, true}}));
}

TEST_F(DuctViewButtonsTest, RightAngleRisesMoveTheFL)
{
    struct Case {
        const char* what;
        int division;  // 0 角ダクト, 1 丸ダクト
        const wchar_t* d;
        const wchar_t* fl;
        int button;
        const wchar_t* expected;
        int decimals = 0;
    };
    // For the round duct the step is 2 x 200 + 200 = 600, giving 3100 up and 1900 down from 2500.
    // From 449.5 down it is -150.5, which becomes -151 without decimals. The rectangular step is
    // 900, so 2500 rises to 3400. With two decimals 2500.25 + 600 stays 3100.25.
    const Case cases[] = {
        {"round up: 2 D + 200", 1, L"200", L"2500", 416, L"3100"},
        {"round down", 1, L"200", L"2500", 417, L"1900"},
        {"round down below zero, half away from zero", 1, L"200", L"449.5", 417, L"-151"},
        // H 300: the default elbow radius 200, so 2 (200 + 150) + 200.
        {"rectangular up", 0, L"200", L"2500", 416, L"3400"},
        {"with decimals the fraction stays", 1, L"200", L"2500.25", 416, L"3100.25", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().realDecimals = c.decimals;
        Choose(ids::kDivisionList, c.division);
        // The palette's own copy of the division is set along with the list, so the two agree when
        // the button is pressed.
        Palette().m_strDivision = c.division == 0 ? L"角ダクト" : L"丸ダクト";
        ShowSizes(c.d, c.fl);
        Click(c.button);
        EXPECT_EQ(Palette().m_strFL, c.expected);
        EXPECT_EQ(SelectedText(ids::kFLList), c.expected) << "selected in list 406, added";
        // The old height stays in the list beside the new one.
        EXPECT_EQ(Items(ids::kFLList).size(), 2u);
    }
}

TEST_F(DuctViewButtonsTest, TheFortyFiveDegreeButtonsKeepTheCentreHeight)
{
    Palette().m_strDivision = L"丸ダクト";
    ShowSizes(L"200", L"2500");
    // 418 records 1 and 419 records 2 in m_nLevelChange. The FL text itself is kept as the rise
    // height. Pressing 419 after 418 replaces the mark, it does not add to it.
    Click(418);
    EXPECT_EQ(Palette().m_nLevelChange, 1);
    EXPECT_EQ(Palette().m_strRiseHeight, L"2500");
    Click(419);
    EXPECT_EQ(Palette().m_nLevelChange, 2);
    // The route command clears the mark, so an earlier 45 degree choice does not carry over into a
    // new route.
    Click(413);
    EXPECT_EQ(Palette().m_nLevelChange, 0) << "a new route starts level";
}

TEST_F(DuctViewButtonsTest, TheShapeAndRiserCountersWrapAround)
{
    Palette().m_nShapeVariant = 0;
    // One press moves both the shape counter and the branch mode.
    Click(429);
    EXPECT_EQ(Palette().m_nShapeVariant, 1);
    EXPECT_EQ(Palette().m_nBranchMode, 1);
    // Starts at 1 because one press has already been made: 1 + 59 = 60. The branch mode is back at
    // 0 then too, so the length of its own cycle divides 60.
    for (int i = 1; i < 60; ++i)
        Click(429);
    EXPECT_EQ(Palette().m_nShapeVariant, 0) << "sixty presses return to 0";
    EXPECT_EQ(Palette().m_nBranchMode, 0);

    // Starting at 58 shows the last value and the wrap with two presses.
    Palette().m_nRiserStyle = 58;
    Click(439);
    EXPECT_EQ(Palette().m_nRiserStyle, 59);
    Click(439);
    EXPECT_EQ(Palette().m_nRiserStyle, 0) << "0 after 59";

    // A round duct in a section drawing has one shape only.
    MakeLinkedSection();
    // The shape counter is 0 here after the sixty presses, so the first press shows it staying and
    // the one for 角ダクト shows it moving to 1.
    Palette().m_strDivision = L"丸ダクト";
    Click(429);
    EXPECT_EQ(Palette().m_nShapeVariant, 0);
    Palette().m_strDivision = L"角ダクト";
    Click(429);
    EXPECT_EQ(Palette().m_nShapeVariant, 1);
}

TEST_F(DuctViewButtonsTest, CheckButtonsShowTheirStateAndSetTheEngine)
{
    // The test makes this check box itself, as a child of the palette and with the id that the
    // press and the caption check use.
    const host::WindowHandle side = host::NewWindow(
        {L"Button", L"R", host::style::kChild | host::style::kButtonAutoCheckBox, 0,
         {0, 0, 10, 10}, Palette().Handle(), duct::buttons::kElbowSideCheck, 0});
    ASSERT_FALSE(side.IsNull());
    struct Case {
        int id;
        bool checked;
        const wchar_t* caption;
    };
    // The caption L occurs twice with opposite meaning: it is the checked state of the side button
    // but the unchecked state of the angle lock.
    const Case cases[] = {
        {ids::kHopperElbowCheck, true, L"エ"},  {ids::kHopperElbowCheck, false, L"ﾎ"},
        {ids::kElbowKindCheck, true, L"異"},    {ids::kElbowKindCheck, false, L"同"},
        {duct::buttons::kElbowSideCheck, true, L"L"}, {duct::buttons::kElbowSideCheck, false, L"R"},
        {duct::buttons::kAngleLockCheck, true, L"F"}, {duct::buttons::kAngleLockCheck, false, L"L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " " << c.checked);
        ASSERT_FALSE(Control(c.id).IsNull());
        // Set before the press, as the command message does not toggle the box; the handler finds
        // the new state already there.
        SetChecked(c.id, c.checked);
        Click(c.id);
        EXPECT_EQ(Control(c.id).Text(), c.caption);
    }
    // The engine took the last state of each.
    duct::DuctEngineState& engine = duct::DuctEngine();
    SetChecked(ids::kHopperElbowCheck, true);
    Click(ids::kHopperElbowCheck);
    EXPECT_EQ(engine.checkHo, 1);
    // The engine value runs against the check: an unchecked box gives kind 1.
    SetChecked(ids::kElbowKindCheck, false);
    Click(ids::kElbowKindCheck);
    EXPECT_EQ(DuctCore_GetElbowKind(), 1) << "same-size elbows";
    SetChecked(duct::buttons::kElbowSideCheck, true);
    Click(duct::buttons::kElbowSideCheck);
    EXPECT_EQ(engine.elbowSide, 1);
    // Checking this box turns m_bAngleUnlocked on, so the member and the check go the same way.
    SetChecked(duct::buttons::kAngleLockCheck, true);
    Click(duct::buttons::kAngleLockCheck);
    EXPECT_TRUE(Palette().m_bAngleUnlocked);
}

TEST_F(DuctViewButtonsTest, EqualConnectionEnablesTheWidthList)
{
    // The edit is enabled at the start of each pass, so finding it disabled afterwards shows that
    // the press did it. It ends disabled in both passes; only the width list follows the check.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        (void)Control(duct::buttons::kEqualConnectEdit).Enable(true);
        SetChecked(ids::kEqualConnectCheck, on);
        Click(ids::kEqualConnectCheck);
        EXPECT_FALSE(Control(duct::buttons::kEqualConnectEdit).IsEnabled());
        EXPECT_EQ(Control(ids::kEqualWidthList).IsEnabled(), on);
    }
}

TEST_F(DuctViewButtonsTest, ThePlanSectionSwitchNeedsAPendingObject)
{
    // Outside a drag nothing happens.
    MakeLinkedSection();
    Click(duct::buttons::kPlanSectionButton);
    // With no drag under way the press is ignored silently, even though a plan is linked.
    EXPECT_EQ(Occurrences(Transcript(), LoadText(res::kNoLinkHere)), 0);

    CDrag drag;
    Palette().m_pDrag = &drag;
    // A drag alone is not enough: with a null pending id the press only writes the message and
    // queues no command.
    Palette().m_pendingObjectId = host::ObjectId{};
    Click(duct::buttons::kPlanSectionButton);
    EXPECT_EQ(Occurrences(Transcript(), L"この局面では連動する事が出来ません。"), 1);
    EXPECT_TRUE(TakeSent(*doc).empty());

    // Only the change of side is checked, so the test does not depend on which side the palette
    // starts from.
    const int sideBefore = duct::DuctPaletteGlobals().sectionMode;
    Palette().m_pendingObjectId = duct->Piece(L"RTM-1", {0, 0, 0}, {1000, 0, 0}, 1);
    Click(duct::buttons::kPlanSectionButton);
    EXPECT_NE(duct::DuctPaletteGlobals().sectionMode, sideBefore);
    // The press queues the two cancels and nothing else. Going on is left to the plan, which the
    // palette notes as the document it waits for.
    EXPECT_EQ(TakeSent(*doc), (std::vector<Sent>{{L"CANCELCMD ", true, false},
                                                 {L"CANCELCMD ", true, false}}));
    host::Document* plan = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(doc, plan));
    EXPECT_EQ(Palette().m_pAwaitedDocument, plan);
}

TEST_F(DuctViewButtonsTest, TheLinkedSectionButtonRebuildsOrCutsDuringADrag)
{
    MakeLinkedSection();
    host::Document* plan = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(doc, plan));
    // MakeLinkedSection leaves doc as the section drawing, so the plan has to be made current for
    // the press to count as one in the plan.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    // A reference to the shared palette state: the assignments below set the state the button will
    // find.
    auto& state = duct::DuctPaletteGlobals().linkedSectionState;

    // During a drag in the plan: the drawing command ends and the section is cut afterwards.
    CDrag drag;
    Palette().m_pDrag = &drag;
    // Pairs of the state before and after a press: 0 goes to 1, 1 goes to 2, and 2 stays.
    const int stateSteps[][2] = {{0, 1}, {1, 2}, {2, 2}};
    for (const auto& step : stateSteps) {
        state = step[0];
        Click(duct::buttons::kLinkedSectionButton);
        EXPECT_EQ(state, step[1]);
        // The cutting command is stored, not queued. It must wait until the two cancels have ended
        // the drawing command.
        EXPECT_EQ(Palette().m_strPendingCommand, L"KX_DUCT_CURSEC");
        EXPECT_EQ(TakeSent(*plan).size(), 2u) << "CANCELCMD twice";
    }

    // Outside a drag the plan with its section has it rebuilt.
    Palette().m_pDrag = nullptr;
    state = 0;
    // One null id is enough to show that the press empties the list.
    Palette().m_routePieceIds.push_back(host::ObjectId{});
    Click(duct::buttons::kLinkedSectionButton);
    EXPECT_EQ(TakeSent(*plan), (std::vector<Sent>{{L"KX_DUCT_CONST ", false, true}}));
    EXPECT_TRUE(Palette().m_routePieceIds.empty());
    // The command stored by the presses during the drag is dropped as well, so the section is not
    // cut on top of the rebuild.
    EXPECT_TRUE(Palette().m_strPendingCommand.empty());
    EXPECT_EQ(state, 1);
}

TEST_F(DuctViewButtonsTest, TheFoldButtonOpensAndFoldsTheLinkedSectionRow)
{
    Palette().m_nFoldHeight = -1;  // folded, as after initialisation
    const host::WindowHandle fold = Control(duct::buttons::kFoldButton);
    // Measured before the press, because both window heights below are counted from this edge.
    const int separatorBottom = Control(duct::buttons::kRowSeparator).PlacedRect().bottom;
    Click(duct::buttons::kFoldButton);
    EXPECT_GT(Palette().m_nFoldHeight, 0);
    EXPECT_EQ(fold.Text(), L"↑");
    // No option row: the row's controls at their template columns on row 67 of the dialog
    // units, the window 57 units below 451; the axis check out of sight below it.
    const host::SizePx base = host::DialogBaseUnits(Palette().Template());
    // Turns a single point into pixels by passing a rectangle without extent. The result depends
    // on the base units of the palette's own template, so no pixel values are written into the
    // test.
    const auto pixels = [&](int xDlu, int yDlu) {
        const host::RectPx px = host::DialogUnitsToPixels({xDlu, yDlu, xDlu, yDlu}, base);
        return host::PointPx{px.left, px.top};
    };
    const int windowHeight = separatorBottom + pixels(0, 57).y;
    EXPECT_EQ(Palette().Handle().PlacedRect().Height(), windowHeight);
    const host::RectPx generate = Control(duct::buttons::kLinkedSectionButton).PlacedRect();
    EXPECT_EQ((host::PointPx{generate.left, generate.top}), pixels(5, 67));
    const host::RectPx rebuild = Control(duct::buttons::kSectionRebuildButton).PlacedRect();
    EXPECT_EQ((host::PointPx{rebuild.left, rebuild.top}), pixels(279, 68));
    // The axis check is not hidden; it lies below the window's lower edge.
    EXPECT_GE(Control(duct::buttons::kAxisCheck).PlacedRect().top, windowHeight);

    // Folded again: 50 pixels below 451, or up to separator 373, hidden, from release 2009 on.
    const host::WindowHandle separator = Control(duct::buttons::kFoldSeparator);
    // The settings are shared, so the file name is kept here and put back after the loop.
    const std::wstring settingsFile = Settings().settingsFile;
    for (const bool laterRelease : {false, true}) {
        SCOPED_TRACE(laterRelease);
        // Only the name is read: the release year from its tenth character.
        Settings().settingsFile = laterRelease ? L"QZMEAEEEE2017.ini" : L"QZMEAEEEE2008.ini";
        // A positive fold height stands for the open row, so each pass starts open and its press
        // folds.
        Palette().m_nFoldHeight = 1;
        Click(duct::buttons::kFoldButton);
        EXPECT_LT(Palette().m_nFoldHeight, 0);
        EXPECT_EQ(fold.Text(), L"↓");
        // In the 2008 pass the height is the edge measured above plus 50. In the 2017 pass the
        // window ends where the separator begins.
        EXPECT_EQ(Palette().Handle().PlacedRect().Height(),
                  laterRelease ? separator.PlacedRect().top : separatorBottom + 50);
        EXPECT_EQ((separator.Style() & host::style::kVisible) != 0, !laterRelease);
    }
    Settings().settingsFile = settingsFile;
}

TEST_F(DuctViewButtonsTest, TheRiserPopupFolderFollowsDivisionAndConnectShape)
{
    // The connect shape list is added by the test at run time, and Choose below works on its
    // index, counted from 0.
    AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape3", L"Shape4"});
    struct Case {
        const wchar_t* division;
        int shape;
        const wchar_t* folder;
    };
    // Shapes 1 and 2 lead to the same folder, and shape 2 does so for the round duct too. For
    // shape 0 the division decides. A division that is neither of the two gives an empty folder,
    // even with a shape chosen.
    const Case cases[] = {
        {L"角ダクト", 2, L"\\立管接続\\ダクト\\角二又\\"},
        {L"角ダクト", 1, L"\\立管接続\\ダクト\\角二又\\"},
        {L"角ダクト", 0, L"\\立管接続\\ダクト\\角直付\\"},
        {L"丸ダクト", 0, L"\\立管接続\\ダクト\\丸\\"},
        {L"丸ダクト", 2, L"\\立管接続\\ダクト\\角二又\\"},
        {L"スパイラル", 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << host::ToUtf8(c.division) << " " << c.shape);
        Palette().m_strDivision = c.division;
        Choose(ids::kConnectShapeList, c.shape);
        EXPECT_EQ(Palette().RiserPopupFolder(), c.folder);
    }
}

TEST_F(DuctViewButtonsTest, TheRiserPopupListsThePartsOfItsFolder)
{
    AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape3", L"Shape4"});
    // Shape index 2 with 角ダクト selects the folder 角二又, which is filled below.
    Choose(ids::kConnectShapeList, 2);
    Palette().m_strDivision = L"角ダクト";
    const fs::path folder = SystemDir() / "立管接続" / "ダクト" / "角二又";
    fs::create_directories(folder);
    // B is written before A, and a text file is added, so the list has something to sort and
    // something to leave out.
    WriteBytes(folder / "二又B.dxf", "0\nEOF\n");
    WriteBytes(folder / "二又A.kxf", "x");
    WriteBytes(folder / "readme.txt", "x");
    const host::WindowHandle popup = host::NewWindow(
        {L"ListView", L"", host::style::kChild | host::style::kListViewList, 0, {0, 0, 120, 80},
         Palette().Handle(), ids::kPopupList, 0});
    ASSERT_FALSE(popup.IsNull());
    // The palette set's auto-rollup, as its host reaches it: kept and switched off while the popup
    // is open.
    static int rollupState = 1;
    duct::PaletteRollupAccess& rollup = duct::DuctView_RollupAccess();
    // The access functions are shared, so the original pair is copied and put back right after the
    // press, before any check can end the test early.
    const duct::PaletteRollupAccess kept = rollup;
    rollup.get = [](CDuctView&) { return rollupState; };
    rollup.set = [](CDuctView&, int state) { rollupState = state; };
    // Differs from rollupState, so the 1 found afterwards must have been read through get. The 0
    // in rollupState must then have come through set.
    Palette().m_savedAutoRollup = 0;
    Click(ids::kLevelFittingButton);
    rollup = kept;
    EXPECT_EQ(Palette().m_savedAutoRollup, 1);
    EXPECT_EQ(rollupState, 0);
    host::ListView list;
    ASSERT_TRUE(list.Bind(popup));
    std::vector<std::wstring> shown;
    for (int i = 0; i < list.Count(); ++i)
        shown.push_back(list.ItemText(i));
    list.Unbind();
    // Names come sorted and without their extension; dxf and kxf files are listed, the txt file is
    // not.
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"二又A", L"二又B"}));
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_EQ(popup.PlacedRect().top, Control(ids::kLevelFittingButton).PlacedRect().bottom)
        << "under the button";

    // A combination without a folder shows nothing.
    (void)popup.Show(host::ShowCommand::Hide);
    // Hidden by hand just before, so a popup that is still invisible after the press shows that
    // nothing opened it.
    Palette().m_strDivision = L"スパイラル";
    Choose(ids::kConnectShapeList, 0);
    Click(ids::kLevelFittingButton);
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(DuctViewButtonsTest, TheSectionRebuildGivesUpOnADrawingThatStaysBusy)
{
    MakeLinkedSection();
    host::Document* plan = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(doc, plan));
    // A command that never ends keeps the section drawing busy.
    doc->Frames().push_back({L"KX_BUSY", 1});
    // This press is handled at once and already finds the drawing busy, so the counter stands at 1
    // before a posted message has run.
    Click(duct::buttons::kSectionRebuildButton);
    // The press posts itself again three times, then gives up.
    std::vector<int> retries{Palette().m_nRebuildRetries};
    // Runs posted messages one at a time and notes the counter only when it changes. The guard
    // ends the loop after 100 messages, so a press that kept posting itself could not hang the
    // test.
    for (int guard = 0; guard < 100 && host::PumpOne(); ++guard)
        if (Palette().m_nRebuildRetries != retries.back())
            retries.push_back(Palette().m_nRebuildRetries);
    // The counter goes back to 0 on giving up, so a later press has its full number of tries
    // again.
    EXPECT_EQ(retries, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(Occurrences(Transcript(), L"断面再構築を中止しました。"), 1);
    EXPECT_TRUE(TakeSent(*doc).empty());
    EXPECT_TRUE(TakeSent(*plan).empty());
    EXPECT_EQ(Palette().m_nRebuildRetries, 0);

    // Once quiescent, a press rebuilds from the plan.
    doc->Frames().clear();
    host::Transcript::Get().Clear();
    Click(duct::buttons::kSectionRebuildButton);
    // Work the press has posted must be done before the results are read.
    host::PumpUntilIdle();
    // The rebuild runs in the plan, so the press also makes the plan current before its command is
    // queued there.
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(TakeSent(*plan), (std::vector<Sent>{{L"KX_DUCT_RECONST ", true, false}}));
    EXPECT_EQ(Occurrences(Transcript(), L"断面再構築を中止しました。"), 0);
}

TEST_F(DuctViewButtonsTest, TheCornerAngleComesFromTheReferenceLineAndTheViewSide)
{
    Fill(ids::kViewDirectionList, {L"A", L"F"});
    host::ObjectId line;  // 90 degrees
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // The write-open model space goes out of scope with this block, before the button looks at
        // the line.
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{0, 1000, 0}));
    }
    struct Case {
        const char* what;
        bool pick;
        const wchar_t* viewPoint;
        const wchar_t* shown;
    };
    // The line points up, at 90 degrees. A view point at 500,0 lies to its right and keeps 90; one
    // at -500,0 lies to its left and gives 90 + 180 = 270. In the cancelled case nothing is queued
    // for the prompts and the angle is 0.
    const Case cases[] = {
        {"cancelled", false, nullptr, L"0.0"},
        // C2 (0,d) in the line's direction, C1 (0,-d) opposite: C1 right of C2 -> view point
        // keeps the angle, left of it turns the section round.
        {"looked at from the right", true, L"500,0", L"90.0"},
        {"looked at from the left", true, L"-500,0", L"270.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(ids::kViewDirectionList, 1);
        if (c.pick) {
            // The order follows the prompts: first the line, then the view point.
            host::InputQueue::Get().Push(host::PickByHandle{{line.GetHandle().ToText()}});
            host::InputQueue::Get().Push(host::TypedText{c.viewPoint});
        }
        Click(ids::kCornerButton);
        EXPECT_EQ(Control(ids::kCornerAngleEdit).Text(), c.shown);
        EXPECT_FALSE(Control(duct::buttons::kAxisCheck).IsEnabled());
    }
    // The engine keeps the angle of the last case.
    EXPECT_DOUBLE_EQ(duct::DuctEngine().baseAngleDeg, 270.0);
    // Another direction than "F": nothing.
    Choose(ids::kViewDirectionList, 0);
    // A text the button would not write by itself, so leaving it alone can be told from writing
    // 0.0.
    Control(ids::kCornerAngleEdit).SetText(L"12.0");
    Click(ids::kCornerButton);
    EXPECT_EQ(Control(ids::kCornerAngleEdit).Text(), L"12.0");
}

TEST_F(DuctViewButtonsTest, TheLineButtonSetsTheCurrentLineWeight)
{
    // Different weights and linetypes for single and double, so a mix-up of the two pairs would
    // show.
    Palette().m_strSingleLineWeight = L"13";
    Palette().m_strDoubleLineWeight = L"35";
    Palette().m_strSingleLinetype = L"BYLAYER";
    Palette().m_strDoubleLinetype = L"CONTINUOUS";
    // Double comes twice, so the switch is seen going both ways.
    for (const bool doubleLine : {true, false, true}) {
        SCOPED_TRACE(doubleLine);
        SetChecked(ids::kSingleDoubleCheck, doubleLine);
        Click(ids::kSingleDoubleCheck);
        EXPECT_EQ(host::GetVarInt(L"CELWEIGHT"), doubleLine ? 35 : 13);
        // Linetype names are compared without regard to case.
        EXPECT_EQ(host::CompareCaseless(host::GetVarString(L"CELTYPE"),
                                        doubleLine ? L"CONTINUOUS" : L"BYLAYER"),
                  0);
    }
}

TEST_F(DuctViewButtonsTest, AVerticalDuctInASectionDrawingFollowsInThePlan)
{
    MakeLinkedSection();
    host::Document* plan = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(doc, plan));
    const int sideBefore = duct::DuctPaletteGlobals().sectionMode;
    Palette().m_bStandPending = 0;
    // The vertical duct belongs in the plan. From the section drawing the press only cancels,
    // changes side and sets m_bStandPending, which stays as the note that the vertical duct is
    // still to be done.
    Click(duct::buttons::kStandButton);
    EXPECT_EQ(TakeSent(*doc), (std::vector<Sent>{{L"CANCELCMD ", true, false},
                                                 {L"CANCELCMD ", true, false}}))
        << "no KX_DUCT_STAND in the section drawing";
    EXPECT_NE(duct::DuctPaletteGlobals().sectionMode, sideBefore);
    EXPECT_EQ(Palette().m_pAwaitedDocument, plan);
    EXPECT_EQ(Palette().m_bStandPending, 1);
    // Division and use are locked while the vertical duct is pending.
    EXPECT_FALSE(Control(ids::kDivisionList).IsEnabled());
    EXPECT_FALSE(Control(ids::kUseList).IsEnabled());
}

TEST_F(DuctViewButtonsTest, TheLinkedSectionButtonMakesTheSectionDocumentOfAPlan)
{
    auto& manager = host::DocumentManager::Get();
    Fill(ids::kViewDirectionList, {L"↑", L"↓"});
    // Index 1 is ↓, which the record below holds as direction code C.
    Choose(ids::kViewDirectionList, 1);
    SetText(duct::buttons::kSectionSpacingEdit, L"1500");
    auto& state = duct::DuctPaletteGlobals().linkedSectionState;
    // Without the template nor the DXF of its name the host would open in its place.
    fs::rename(SystemDir() / "Kxce.dxf", SystemDir() / "Kxce.dxf.away");
    // The pass without a template runs first; the second puts the DXF back under its name and also
    // copies it as the template.
    for (const bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate);
        if (withTemplate) {
            fs::rename(SystemDir() / "Kxce.dxf.away", SystemDir() / "Kxce.dxf");
            fs::copy_file(SystemDir() / "Kxce.dxf", SystemDir() / "Kxce.dwt");
        }
        ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
        // The section records are shared by all documents, so what the previous pass left must go
        // before the next press.
        CSecCtrl::Clear();
        state = 0;
        // The command a press during a drag would have stored. Both passes must take it from the
        // palette; only the one with a template hands it on to CSecCtrl.
        Palette().m_strPendingCommand = L"KX_DUCT_CURSEC";
        const std::size_t documents = manager.All().size();
        Click(duct::buttons::kLinkedSectionButton);
        EXPECT_TRUE(Palette().m_strPendingCommand.empty());
        EXPECT_EQ(state, 1);
        if (!withTemplate) {
            EXPECT_EQ(manager.All().size(), documents) << "no template, no section drawing";
            EXPECT_EQ(CSecCtrl::PendingFlag(), 0) << "and no request left for the next drawing";
            // A failed attempt must not leave doc marked as a plan.
            EXPECT_EQ(CSecCtrl::GetDocumentRole(doc), CSecCtrl::kNoSectionRole);
            continue;
        }
        ASSERT_EQ(manager.All().size(), documents + 1);
        // The plan keeps its request for the section drawing's set-up.
        EXPECT_EQ(CSecCtrl::PendingFlag(), 1);
        EXPECT_EQ(CSecCtrl::PendingPlanDocument(), doc);
        EXPECT_EQ(CSecCtrl::GetPendingCommand(), L"KX_DUCT_CURSEC");
        // The new drawing is taken from the end of the document list.
        host::Document* section = manager.All().back();
        EXPECT_EQ(CSecCtrl::GetDocumentRole(section), CSecCtrl::kSectionDrawingRole);
        SecPlanRecord record;
        ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, section), 2);
        EXPECT_EQ(record.plan, doc);
        EXPECT_EQ(record.Section(0).code, L"C") << "the direction code of ↓";
        // The height is the text 1500 of the spacing edit, read as a number.
        EXPECT_DOUBLE_EQ(record.Section(0).height, 1500.0);
        ASSERT_FALSE(section->PendingStrings().empty());
        EXPECT_EQ(section->PendingStrings().front().text, L"_KX_MAIN_AWAKU ");
    }
    // The second pass leaves its request standing, and it must not reach the next drawing that is
    // opened.
    CSecCtrl::Clear();
}

TEST_F(DuctViewButtonsTest, TheAutomaticAnnotationButtonOpensTheDuctNoteSettingsAlone)
{
    // The two visibility flags start with the opposite of what is expected, so the test fails if
    // the hook never runs.
    struct Seen {
        std::wstring caption;
        int heightPx = 0;
        bool pipeShown = true, ductShown = false;
        int rackTop = 0, clientHeight = 0;
        int ductTop = 0, okTop = 0;
        bool ownResources = false, overMainWindow = false;
    } seen;
    // The hook runs while the modal dialog waits, the one moment when its controls can be
    // measured. It must end the dialog itself, or the press below would not return.
    host::SetModalDialogWaitHook([&seen](host::Dialog& dialog) {
        seen.caption = dialog.Template().caption;
        seen.heightPx = dialog.Handle().PlacedRect().Height();
        seen.pipeShown = dialog.Item(auto_anno::ids::kPipeBox).IsVisible();
        seen.ductShown = dialog.Item(auto_anno::ids::kDuctBox).IsVisible();
        seen.rackTop = dialog.Item(auto_anno::ids::kRackBox).PlacedRect().top;
        seen.clientHeight = dialog.Handle().ClientRect().Height();
        seen.ductTop = dialog.Item(auto_anno::ids::kDuctBox).PlacedRect().top;
        seen.okTop = dialog.Item(host::kIdOk).PlacedRect().top;
        // Read inside the hook, because the resource module is switched only while the dialog is
        // up.
        seen.ownResources = host::CurrentResourceModule() == ResourceModule();
        seen.overMainWindow = dialog.Handle().Owner() == host::MainFrame().Handle() ||
                              dialog.Handle().Parent() == host::MainFrame().Handle();
        dialog.End(host::kIdCancel);
    });
    const host::ModuleHandle before = host::CurrentResourceModule();
    Click(duct::buttons::kAutoAnnotationButton);
    // Removed directly after the press, since the hook refers to a local variable of this test.
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(seen.caption, L"注記詳細");
    EXPECT_EQ(seen.heightPx, 160);
    EXPECT_FALSE(seen.pipeShown);
    EXPECT_TRUE(seen.ductShown);
    // The cable rack group is not hidden; it begins at or below the lower edge of the client area.
    EXPECT_GE(seen.rackTop, seen.clientHeight) << "the cable racks fall outside the lowered dialog";
    EXPECT_EQ(seen.ductTop, 2) << "the duct group at the top";
    EXPECT_EQ(seen.okTop, 100);
    EXPECT_TRUE(seen.ownResources);
    EXPECT_TRUE(seen.overMainWindow);
    EXPECT_EQ(host::CurrentResourceModule(), before) << "the resources restored";
    EXPECT_TRUE(TakeSent(*doc).empty());
    EXPECT_EQ(Transcript().find(L"このバージョンでは使用できません"), std::wstring::npos);
}

TEST_F(DuctViewButtonsTest, TheDetailsButtonEditsTheDetailFactorInTheDetailsDialog)
{
    struct Case {
        const char* what;
        double factor;
        // Queued in this order before the press; a case with a refusal needs two rounds of text
        // and OK.
        std::vector<host::UiAction> answers;
        double kept;
    };
    const auto set = [](const wchar_t* text) {
        // 437 is the control the factor is typed into.
        return host::UiAction{.windowCaption = L"詳細設定", .controlId = 437,
                              .verb = host::UiVerb::Set, .value = std::wstring(text)};
    };
    const host::UiAction ok{.windowCaption = L"詳細設定", .controlId = host::kIdOk,
                            .verb = host::UiVerb::Click};
    const host::UiAction cancel{.windowCaption = L"詳細設定", .controlId = host::kIdCancel,
                                .verb = host::UiVerb::Click};
    // 20000 lies above the limit, so its OK leaves the dialog open and the next two answers, 250
    // and OK, go to the same dialog.
    const Case cases[] = {
        {"OK takes the typed factor", 1.0, {set(L"2.5"), ok}, 2.5},
        {"a refused factor keeps the dialog for a good one", 3.0,
         {set(L"20000"), ok, set(L"250"), ok}, 250.0},
        {"Cancel keeps the factor", 3.0, {set(L"7"), cancel}, 3.0},
        {"a factor of 0 is offered as 1", 0.0, {ok}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctPaletteGlobals().detailFactor = c.factor;
        for (const host::UiAction& answer : c.answers)
            host::InputQueue::Get().Push(answer);
        Click(duct::buttons::kDetailsButton);
        // An empty queue shows that each answer was used. Had the refused factor closed the
        // dialog, the second round would still be waiting.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_DOUBLE_EQ(duct::DuctPaletteGlobals().detailFactor, c.kept);
        EXPECT_TRUE(TakeSent(*doc).empty());
    }
    // The transcript is not cleared between the cases, so this one search covers them all.
    EXPECT_EQ(Transcript().find(L"このバージョンでは使用できません。"), std::wstring::npos);
}

TEST_F(DuctViewButtonsTest, ATrapezoidDuctTakesTheConfiguredElbowCode)
{
    duct::DuctOptionSwitches& options = duct::DuctOptions();
    // The configured code is held in elbowCodeSecond, while elbowCode is the one in use and starts
    // empty. Checking the box copies the first into the second; unchecking clears elbowCode and
    // leaves the configured code for the next time.
    options.elbowCodeSecond = L"LJD12T";
    options.elbowCode.clear();
    SetChecked(duct::buttons::kTrapezoidCheck, true);
    Click(duct::buttons::kTrapezoidCheck);
    EXPECT_EQ(Control(duct::buttons::kTrapezoidCheck).Text(), L"台");
    EXPECT_TRUE(options.trapezoidInUse);
    EXPECT_EQ(options.elbowCode, L"LJD12T");
    SetChecked(duct::buttons::kTrapezoidCheck, false);
    Click(duct::buttons::kTrapezoidCheck);
    EXPECT_EQ(Control(duct::buttons::kTrapezoidCheck).Text(), L"肘");
    EXPECT_FALSE(options.trapezoidInUse);
    EXPECT_TRUE(options.elbowCode.empty());
}

TEST_F(DuctViewButtonsTest, ANewRouteStartsWithoutTheOldRouteAttributes)
{
    // Old rows are put in first, so that finding the list empty afterwards says something about
    // the press.
    duct::RouteStartAttrRows() = {L"1|RTM-1|1|", L"S100|old|"};
    duct::DuctOptions().rvmVariant = true;
    (void)Control(duct::buttons::kAttributeChangeButton).Enable(false);
    // The route attribute files of the last route go.
    const fs::path attrFolder = SystemDir() / "経路属性";
    fs::create_directories(attrFolder);
    WriteBytes(attrFolder / "RootAttr.dat", "old");
    WriteBytes(attrFolder / "Pane.dat", "old");
    // The file is named by the program's own path here, while the test writes and looks for it
    // below SystemDir(); both must lead to the same folder.
    duct::DuctPaletteGlobals().routeAttrPanePath = L"C:\\kx\\System\\経路属性\\Pane.dat";
    Click(duct::buttons::kRouteButton);
    EXPECT_FALSE(fs::exists(attrFolder / "RootAttr.dat"));
    EXPECT_FALSE(fs::exists(attrFolder / "Pane.dat"));
    EXPECT_TRUE(Control(duct::buttons::kAttributeChangeButton).IsEnabled());
    // Without a size table the fresh route-start list is empty.
    EXPECT_TRUE(duct::RouteStartAttrRows().empty());
    MakeLinkedSection();
    // The same button in the section drawing: the attribute button, enabled by the press above,
    // has to end up disabled.
    Click(duct::buttons::kRouteButton);
    EXPECT_FALSE(Control(duct::buttons::kAttributeChangeButton).IsEnabled())
        << "not in a section drawing";
    // Switched back, as the option is shared.
    duct::DuctOptions().rvmVariant = false;
}

TEST_F(DuctViewButtonsTest, TheHeightButtonDuringADragRaisesTheDragsHeightKeyword)
{
    CDrag drag;
    Palette().m_pDrag = &drag;
    Click(duct::buttons::kHeightChoiceButton);
    // The keyword the drag's height prompt takes, not the height command.
    EXPECT_EQ(TakeSent(*doc), (std::vector<Sent>{{L"F ", false, true}}));
}

TEST_F(DuctViewButtonsTest, SizeAdviceWithoutAnAnswerLeavesTheSizes)
{
    duct::DuctEngine().advisedS100Text = L"old";
    ShowSizes(L"200", L"2500");
    Palette().m_strSizeD = L"200";
    // Filled with x so that it can be seen that the call clears all five texts even when it
    // returns -1.
    std::wstring w = L"x", h = L"x", d = L"x", s100 = L"x", s117 = L"x";
    EXPECT_EQ(Palette().RequestSizeAdvice(w, h, d, s100, s117), -1);
    EXPECT_TRUE(w.empty() && h.empty() && d.empty() && s100.empty() && s117.empty());
    Click(duct::buttons::kSizeAdviceButton);
    // The old advice is overwritten with the empty answer, whereas the palette's own size is left
    // alone: an empty text must not replace the chosen 200 or be added to the list.
    EXPECT_TRUE(duct::DuctEngine().advisedS100Text.empty()) << "the engine takes the empty texts";
    EXPECT_EQ(Palette().m_strSizeD, L"200");
    EXPECT_EQ(Items(ids::kDiameterList), std::vector<std::wstring>{L"200"});
}

}  // namespace
}  // namespace tarvo::testing
