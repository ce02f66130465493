// The palette's window: its fields checked and exchanged when they lose the focus, the turn,
// grip and view buttons, the level link and the colour swatch.
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "kxcomn/ui/kiki_color_button.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/text.h"
#include "host/ui/aci_match.h"
#include "host/ui/canvas.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialog_template.h"
#include "host/ui/draw_op.h"
#include "host/ui/font_object.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = equipment::kiki;
using equipment::KikiPlacement;

// Fixture that holds one palette at a time. Tests change it through Leave and Press, which send
// the dialog the same command messages its controls would send, and then read the dialog's members
// or its controls' text. Tests may also set members directly before a press, to reach a state
// without the steps that lead to it.
class KikiPaletteTest : public RouteDrawingTest {
protected:
    CKikiDlg& Open(int mode)
    {
        KikiPartRecord part;
        // The view test compares the palette's part record with this same path at its end, so the
        // two must stay equal.
        part.drawing = L"C:\\kx\\Parts\\ポンプ-01.dxf";
        // Floor mode (EL_ROUTE) gives the palette its level field.
        duct::DuctOptions().elRoute = true;
        // The reference returned below is valid only while this pointer holds the dialog, so a
        // test that resets it must call Open again for a new one.
        palette = std::make_unique<CKikiDlg>(part, nullptr, mode, 0);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(palette->CreateModeless(&host::MainFrame()));
        return *palette;
    }
    // Types text into the control and moves the focus away.
    std::wstring Leave(int id, const std::wstring& text)
    {
        // The focus isn't really moved: the dialog is sent the kill-focus notification directly.
        // The send returns after the handler has run, so the text read at the end is what the
        // check left in the field, for example "330" after "-30".
        const host::WindowHandle control = palette->Item(id);
        EXPECT_FALSE(control.IsNull()) << id;
        (void)control.SetText(text);
        (void)host::Send(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kEditKillFocus),
                         control.AsLParam());
        return control.Text();
    }
    // Only the dialog hears of the click. The button itself gets no message, so its own check
    // state isn't toggled here.
    void Press(int id)
    {
        (void)host::Send(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         palette->Item(id).AsLParam());
    }
    void TearDown() override
    {
        // The pointer is null if a test never opened a palette or has already reset it. The window
        // goes before the object that handles its messages, and the base fixture is torn down
        // last.
        if (palette)
            (void)palette->DestroyWindow();
        palette.reset();
        RouteDrawingTest::TearDown();
    }

    std::unique_ptr<CKikiDlg> palette;
};

TEST_F(KikiPaletteTest, FieldsAreCheckedAndStoredWhenTheyLoseTheFocus)
{
    // One palette serves all the cases, so their order matters: each leaves its value behind for
    // the next and for the member checks after the loop.
    CKikiDlg& p = Open(0);
    struct Case {
        const char* name;
        int id;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    // Angles wrap into one turn: -30 + 360 = 330 and 450 - 360 = 90. Counts and scales out of
    // range aren't clamped to the nearest limit but fall back to 1, so 1000 gives 1 and not the
    // largest count allowed.
    const Case cases[] = {
        {"an angle of -30 is kept in one turn", ids::kAngleEdit, L"-30", L"330"},
        {"the picked angle too", ids::kPickedAngleEdit, L"450", L"90"},
        {"a text that is no number gives 0", ids::kAngleEdit, L"abc", L"0"},
        {"a count of 0 becomes 1", ids::kCountFrontEdit, L"0", L"1"},
        {"a count of 1000 becomes 1", ids::kCountDepthEdit, L"1000", L"1"},
        {"a count in range stays", ids::kCountDepthEdit, L"12", L"12"},
        {"a scale of 0 becomes 1", ids::kScaleEdit, L"0", L"1"},
        {"a scale of -2 becomes 1", ids::kScaleEdit, L"-2", L"1"},
        {"a scale of 100000 becomes 1", ids::kScaleEdit, L"100000", L"1"},
        {"a scale in range stays", ids::kScaleEdit, L"2.5", L"2.5"},
        {"a pitch stays as typed", ids::kPitchFrontEdit, L"600", L"600"},
        {"a height of minus zero shows 0", ids::kHeightEdit, L"-0", L"0"},
        {"a height", ids::kHeightEdit, L"2500", L"2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Leave(c.id, c.typed), c.shown);
    }
    // The members hold the last value each field accepted: the scale is 2.5 although 100000 came
    // before it, and the depth count is 12 although 1000 had set it to 1.
    EXPECT_DOUBLE_EQ(p.m_scale, 2.5);
    EXPECT_EQ(p.m_countFront, 1);
    EXPECT_EQ(p.m_countDepth, 12);
    EXPECT_DOUBLE_EQ(p.m_pitchFront, 600);
    EXPECT_DOUBLE_EQ(p.m_height, 2500);
    EXPECT_DOUBLE_EQ(p.m_pickedAngle, 90);
    (void)Leave(ids::kAngleEdit, L"-30");
    // The angle is entered again because the "abc" case had left it at 0.
    EXPECT_DOUBLE_EQ(p.m_angle, 330);
}

TEST_F(KikiPaletteTest, ARejectedScaleIsRememberedAsTheOneTheFieldShows)
{
    CKikiDlg& p = Open(1);
    // Set before the field is left, because the scale is remembered per line mode as well as per
    // mode group: with 1 here the text goes to the second entry of its row.
    p.m_doubleLine = 1;
    (void)Leave(ids::kScaleEdit, L"100000");
    // What is remembered is the corrected text "1", not the typed "100000".
    EXPECT_EQ(KikiPlacement().rememberedScales[0][1], L"1");
    (void)Leave(ids::kScaleEdit, L"2");
    EXPECT_EQ(KikiPlacement().rememberedScales[0][1], L"2");
    EXPECT_TRUE(KikiPlacement().rememberedScales[1][1].empty()) << "modes 2 and 6 keep theirs";
}

TEST_F(KikiPaletteTest, WithoutAProjectTheHeightLeavesTheLevelField)
{
    CKikiDlg& p = Open(0);
    const host::WindowHandle level = p.Item(ids::kElEdit);
    ASSERT_FALSE(level.IsNull());
    EXPECT_FALSE(level.IsEnabled()) << "no project: the level field is off";
    (void)level.SetText(L"123");
    // With the lock off, the lock can't be the reason why the level keeps its text. The "123" is a
    // marker that any write to the field would replace.
    p.m_elLock = false;
    (void)Leave(ids::kHeightEdit, L"500");
    EXPECT_EQ(level.Text(), L"123");
    EXPECT_DOUBLE_EQ(p.m_height, 500);
}

TEST_F(KikiPaletteTest, SwitchButtonsArePushLikeChecksAndRunTimeControlsUseTheGuiFont)
{
    CKikiDlg& p = Open(0);
    for (const int id :
         {ids::kDoubleLineCheck, ids::kPreferButton, ids::kKeepButton, ids::kReverseButton}) {
        SCOPED_TRACE(id);
        const host::WindowHandle button = p.Item(id);
        ASSERT_FALSE(button.IsNull());
        // Push-like is a single style bit, but the button type is a number within the masked bits,
        // so it has to be masked and compared as a whole.
        EXPECT_NE(button.Style() & host::style::kButtonPushLike, 0u);
        EXPECT_EQ(button.Style() & host::style::kButtonTypeMask,
                  host::style::kButtonAutoCheckBox);
    }
    for (const int id : {ids::kElEdit, ids::kFloorCombo, ids::kReverseButton}) {
        SCOPED_TRACE(id);
        // Controls created at run time don't receive the template's font by themselves; it has to
        // be set on each one.
        EXPECT_EQ(host::WindowFont(p.Item(id)), host::DefaultGuiFont());
    }
    // Template controls keep the template's font.
    EXPECT_NE(host::WindowFont(p.Item(ids::kHeightEdit)), host::DefaultGuiFont());
}

TEST_F(KikiPaletteTest, PictureButtonsShowTheirOwnPictures)
{
    CKikiDlg& p = Open(0);
    // Holds copies of the pictures seen so far, so each new one is compared with all before it and
    // every pair is covered.
    std::vector<host::Bitmap> seen;
    for (const int id : {ids::kPickAngleButton, ids::kDoubleLineCheck, ids::kTurnLeftButton,
                         ids::kTurnRightButton}) {
        SCOPED_TRACE(id);
        const host::WindowHandle button = p.Item(id);
        ASSERT_FALSE(button.IsNull());
        EXPECT_NE(button.Style() & host::style::kButtonIcon, 0u);
        const auto icon = static_cast<host::IconHandle>(
            host::Send(button, host::msg::kButtonGetImage));
        const host::Bitmap* image = host::IconImage(icon);
        ASSERT_NE(image, nullptr);
        // Counts the pixels that aren't fully transparent. An icon that exists but is blank would
        // pass the null check, and fails here.
        int ink = 0;
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x)
                ink += image->At(x, y).a != 0 ? 1 : 0;
        EXPECT_GT(ink, 10);
        for (const host::Bitmap& other : seen)
            EXPECT_FALSE(other == *image) << "each button has a picture of its own";
        seen.push_back(*image);
    }
    // A second opening reuses the pictures rather than making more.
    const std::size_t icons = host::LiveIconCount();
    (void)palette->DestroyWindow();
    // The first palette must be gone before the second opens. The count was taken while the first
    // was alive, so an equal count means that the second opening added no icons.
    palette.reset();
    (void)Open(0);
    EXPECT_EQ(host::LiveIconCount(), icons);
}

TEST_F(KikiPaletteTest, ThePlugInsResetLeavesNoPictureAlive)
{
    // Pictures may be left from an earlier test in the same process. Without this reset they would
    // already be in the starting count, and the expected rise of four would not appear.
    ResetKikiPalette();
    const std::size_t before = host::LiveIconCount();
    (void)Open(0);
    (void)palette->DestroyWindow();
    palette.reset();
    EXPECT_EQ(host::LiveIconCount(), before + 4) << "the four pictures are kept for the next opening";
    ResetKikiPalette();
    EXPECT_EQ(host::LiveIconCount(), before);
}

TEST_F(KikiPaletteTest, TurnButtonsCollectQuarterTurns)
{
    CKikiDlg& p = Open(0);
    // Left adds 90 and right takes 90 away, wrapped into one turn: 270 + 90 = 360 becomes 0, then
    // 0 - 90 becomes 270.
    p.m_turnAngle = 270;
    Press(ids::kTurnLeftButton);
    EXPECT_DOUBLE_EQ(p.m_turnAngle, 0);
    Press(ids::kTurnRightButton);
    EXPECT_DOUBLE_EQ(p.m_turnAngle, 270);
    // With a base entity set, the step doubles: 270 + 180 = 450, which wraps to 90.
    p.m_baseEntity = host::ObjectId::FromBits(0x100000051);
    Press(ids::kTurnLeftButton);
    EXPECT_DOUBLE_EQ(p.m_turnAngle, 90) << "a base entity turns by 180";
}

TEST_F(KikiPaletteTest, TheGripButtonStepsWithoutAPreviewAndAsksTheDialogWithOne)
{
    CKikiDlg& p = Open(0);
    Press(ids::kGripButton);
    Press(ids::kGripButton);
    EXPECT_EQ(p.m_gripNo, 2);
    // The preview list decides the path: while it is empty a press moves to the next grip, and
    // once it has an entry the press asks the dialog. A dialog that returns no choice must leave
    // the grip number alone.
    KikiPlacement().previewList = {L"H 0 0 10 10\r\n"};
    Press(ids::kGripButton);
    EXPECT_EQ(p.m_gripNo, 2) << "the dialog chose nothing";
}

TEST_F(KikiPaletteTest, TheViewButtonStaysWhenNoOtherViewIsDrawn)
{
    CKikiDlg& p = Open(0);
    p.m_view = 1;
    // An odd starting angle, so that a turn applied without a change of view would show.
    p.m_turnAngle = 30;
    Press(ids::kViewButton);
    EXPECT_EQ(p.m_view, 1) << "no view table";
    // The table is indexed by the current view: entry 1 holds 2, so view 1 leads to view 2. As
    // that drawing can't be found, the view, the turn, the previous view and the part's drawing
    // must all stay as they were.
    p.m_viewNext = {0, 2, 1};
    p.m_viewTurn = {0, 90, 0};
    Press(ids::kViewButton);
    EXPECT_EQ(p.m_view, 1) << "the view-2 drawing is missing";
    EXPECT_DOUBLE_EQ(p.m_turnAngle, 30);
    EXPECT_EQ(p.m_prevView, 1);
    EXPECT_EQ(p.m_partRecord.drawing, L"C:\\kx\\Parts\\ポンプ-01.dxf");
}

TEST_F(KikiPaletteTest, ColoursConvertBetweenIndexAndRgb)
{
    CKikiDlg& p = Open(0);
    // These are AutoCAD colour indexes, where 1 is red and 5 is blue.
    EXPECT_EQ(ColourIndexToRgb(L"1"), (host::Rgb{255, 0, 0}));
    std::wstring text;
    EXPECT_EQ(RgbToColourIndex({0, 0, 255}, &text), 5);
    EXPECT_EQ(text, L"5");
    // The index string is both input and output. "3" wins over the red passed with it, while
    // "256", which means by layer, is resolved from the RGB value and overwritten with "1".
    std::wstring index = L"3";
    EXPECT_EQ(p.ResolveLayerColor({255, 0, 0}, index), 3) << "an index below 256 stays";
    index = L"256";
    EXPECT_EQ(p.ResolveLayerColor({255, 0, 0}, index), 1);
    EXPECT_EQ(index, L"1");
    // A folder without a layer-table row leaves the part black: colour "0".
    EXPECT_EQ(p.m_colourIndex, L"0");
    // The numeric index is found from the black RGB value, so it is the nearest palette colour and
    // need not match the stored text "0".
    EXPECT_EQ(p.GetColorIndex(), host::NearestColorIndex({0, 0, 0}));
}

TEST_F(KikiPaletteTest, TheSwatchIsPaintedInItsColourWithAnInverseFocusMark)
{
    struct Case {
        // The mark is the inverse of the face, channel by channel: 255 gives 0 and 0 gives 255, so
        // it stays visible on either.
        host::Rgb colour, mark;
        unsigned state;
    };
    const Case cases[] = {
        {{255, 255, 255}, {0, 0, 0}, host::kOwnerDrawFocus},
        {{0, 0, 0}, {255, 255, 255}, host::kOwnerDrawFocus},
        {{0, 0, 0}, {255, 255, 255}, host::kOwnerDrawFocus | host::kOwnerDrawDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // No window is created. The button paints from the draw record alone, onto a canvas that
        // records each operation.
        CKikiColorButton button;
        button.SetColor(c.colour);
        host::Canvas canvas(20, 14);
        host::DrawItemRecord record;
        record.controlType = host::kOwnerDrawButton;
        record.action = host::kOwnerDrawEntire;
        record.state = c.state;
        record.canvas = &canvas;
        record.rect = {0, 0, 20, 14};
        host::Message m{{}, host::msg::kDrawItem, 0, reinterpret_cast<host::LParam>(&record)};
        host::LResult result = 0;
        ASSERT_TRUE(button.OnReflected(m, result));
        const auto& ops = canvas.Recording();
        ASSERT_FALSE(ops.empty());
        // Relies on the painting order: the face is drawn first and the focus mark last. Anything
        // drawn after the mark would break the check on the last operation.
        EXPECT_EQ(ops.front().brush.color, c.colour) << "the face, disabled or not";
        EXPECT_EQ(ops.back().pen.color, c.mark) << "the dotted focus mark";
    }
}

TEST_F(KikiPaletteTest, TheOperationListOffersTheSixMethods)
{
    CKikiDlg& p = Open(0);
    EXPECT_EQ(p.m_operationIndex, 0);
    // The argument is a position in the list, not the operation code: position 1 is 接触, whose code
    // is 2.
    p.SetPlacementMethod(1);
    EXPECT_EQ(KikiPlacement().rememberedMethod, L"接触");
    EXPECT_EQ(p.m_operation, 2);
    EXPECT_TRUE(p.Item(ids::kOffsetEdit).IsVisible()) << "接触 shows the offset";
    EXPECT_FALSE(p.Item(ids::kCountDepthEdit).IsVisible());
    // A position outside the list falls back to the first entry, 単独.
    p.SetPlacementMethod(9);
    EXPECT_EQ(KikiPlacement().rememberedMethod, L"単独");
    EXPECT_EQ(p.m_operationIndex, 0);
}

// Scripts and add-ins find the labels of the arrangement by their ids; the operation chosen in
// the list decides which of them show and what the frontage label reads.
TEST_F(KikiPaletteTest, TheLabelsAnswerToTheirOwnIdsAsTheOperationChanges)
{
    CKikiDlg& p = Open(0);
    struct Label {
        int id;
        const wchar_t* text;
        // Checked separately, since a hidden label may still be enabled, as 2004 is under 接触.
        bool shown, enabled;
    };
    struct Case {
        const wchar_t* operation;
        std::vector<Label> labels;
    };
    // The ids are written as plain numbers, so renumbering a label fails here. 単独 comes last
    // because the palette opens with it; by then, choosing it is a real change. Under 接触 label
    // 2002 stays visible but reads as blanks.
    const Case cases[] = {
        {L"接触",
         {{2001, L"ｵﾌｾｯﾄ", true, true}, {2002, L"    ", true, true}, {2003, L"台数", true, true},
          {2004, L"奥行", false, true}, {2005, L"ﾋﾟｯﾁ", true, true}}},
        {L"一括",
         {{2001, L"ｵﾌｾｯﾄ", false, true}, {2002, L"間口", true, true}, {2003, L"台数", true, true},
          {2004, L"奥行", true, true}, {2005, L"ﾋﾟｯﾁ", true, true}}},
        {L"単独",
         {{2001, L"ｵﾌｾｯﾄ", false, true}, {2002, L"間口", true, false},
          {2003, L"台数", true, false}, {2004, L"奥行", true, false},
          {2005, L"ﾋﾟｯﾁ", true, false}}},
    };
    const host::WindowHandle list = p.Item(ids::kOperationList);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.operation));
        // Selecting an entry from code doesn't make a combo box notify its parent, so the
        // selection change is sent by hand afterwards.
        duct::controls::Select(list, duct::controls::FindExact(list, c.operation));
        (void)host::Send(p.Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kOperationList, host::notify::kComboSelChange),
                         list.AsLParam());
        for (const Label& label : c.labels) {
            SCOPED_TRACE(label.id);
            const host::WindowHandle control = p.Item(label.id);
            ASSERT_FALSE(control.IsNull());
            EXPECT_EQ(control.Text(), label.text);
            EXPECT_EQ(control.IsVisible(), label.shown);
            EXPECT_EQ(control.IsEnabled(), label.enabled);
        }
        // The angle and scale labels keep ids of their own, whatever the operation.
        EXPECT_EQ(p.Item(ids::kAngleLabel).Text(), L"角度");
        EXPECT_EQ(p.Item(ids::kScaleLabel).Text(), L"倍率");
    }
    // No two controls of the palette share an id.
    std::vector<int> seen;
    for (const host::DialogItem& item : p.Template().items) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), item.id), 0) << item.id;
        seen.push_back(item.id);
    }
    // These controls are created at run time and aren't in the template, so their ids are checked
    // against the template's separately.
    for (const int id : {ids::kElEdit, ids::kFloorCombo, ids::kReverseButton})
        EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << id;
}

TEST_F(KikiPaletteTest, TheLinetypeComboOffersThePalettesLinetypesAsSamples)
{
    // The settings and the linetype table must be in place before Open, because the combo is
    // already filled when it returns.
    UseSettingsText("");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    WriteBytes(SystemDir() / "KikiLineTable.lin",
               ";; test\r\n*DASH(02),Dash short\r\nA,3,-1.5\r\n*LOST,no pattern\r\n;x\r\n"
               "*DOT(01),Dot\r\nA,0,-1.5\r\n");
    CKikiDlg& p = Open(0);
    const host::WindowHandle combo = p.Item(ids::kLinetypeCombo);
    // CONTINUOUS plus the two entries that have a pattern line. LOST has none and is left out, and
    // lines starting with a semicolon are comments, so DASH(02) is at 1 and DOT(01) at 2.
    EXPECT_EQ(duct::controls::Count(combo), 3);
    EXPECT_EQ(duct::controls::ItemText(combo, 1), L"DASH(02)");
    EXPECT_EQ(p.m_linetype, L"CONTINUOUS");
    duct::controls::Select(combo, 2);
    (void)host::Send(p.Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kLinetypeCombo, host::notify::kComboSelChange),
                     combo.AsLParam());
    EXPECT_EQ(p.m_linetype, L"DOT(01)");

    host::Canvas canvas(80, 16);
    host::DrawItemRecord record;
    record.controlType = host::kOwnerDrawComboBox;
    record.controlId = ids::kLinetypeCombo;
    // Item 1 is DASH(02), asked for while DOT(01) is selected: the sample follows the item in the
    // record, not the selection.
    record.itemId = 1;
    record.canvas = &canvas;
    record.rect = {0, 0, 80, 16};
    // A result of 1 tells the sender that the dialog has drawn the item.
    EXPECT_EQ(host::Send(p.Handle(), host::msg::kDrawItem, ids::kLinetypeCombo,
                         reinterpret_cast<host::LParam>(&record)),
              1);
    // Counts line operations only, so a background fill doesn't matter. The pattern is a dash of 3
    // and a gap of 1.5, and must repeat across the 80 wide item; a single solid line would fail.
    std::size_t dashes = 0;
    for (const host::DrawOp& op : canvas.Recording())
        dashes += op.kind == host::DrawOpKind::Line ? 1 : 0;
    EXPECT_GE(dashes, 3u) << "the dashes of DASH(02)";
    // Takes back the settings path given above, so that it doesn't carry over into later tests.
    // The checks in this test are all non-fatal, so a failed one doesn't skip this line.
    KxComn_SetIniFile(L"");
}

}  // namespace
}  // namespace tarvo::testing
