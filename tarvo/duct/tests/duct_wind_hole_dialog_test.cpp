// The air-outlet fitting dialog: the palette's duct shown, the fields of the division, the face
// starting at the side, the clean-up of each edit when it loses the focus, the values after OK,
// and a picture of the dialog.
#include "tarvo/duct/palette/duct_wind_hole_dialog.h"

#include "duct_palette_drawing_fixture.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace hole605 = duct::wind_hole;

// Gives the palette a complete duct to show. The second row is chosen in both lists, so a dialog
// that simply took the first row would fail the label checks.
class WindHoleDialogTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        Fill(ids::kTypeList, {L"亜鉛鉄板", L"ステンレス"});
        Choose(ids::kTypeList, 1);
        Fill(ids::kMaterialList, {L"低速アングル", L"共板"});
        Choose(ids::kMaterialList, 1);
        Palette().m_strUse = L"排気";
        Palette().m_strDivision = L"角ダクト";
        Palette().m_strSizeW = L"500";
        Palette().m_strSizeH = L"250";
        // Width, height and diameter are all set, although a division shows only some of them, so
        // the tests can see which ones the dialog picks.
        Palette().m_strSizeD = L"200";
    }
    void TearDown() override
    {
        // Actions that a test queued but did not use up are dropped here, so they cannot act on a
        // dialog of a later test.
        host::InputQueue::Get().Clear();
        DuctPaletteDrawingTest::TearDown();
    }
    static host::UiAction Typed(int id, const std::wstring& text)
    {
        return {.controlId = id, .verb = host::UiVerb::Set, .value = text};
    }
};

// Opens the dialog modeless with the values DoModal stores, as it opens.
struct OpenedWindHole {
    // The values are stored before the window is created, because the dialog fills its edits from
    // them as it opens.
    CDuctWindHoleDlg dialog;
    OpenedWindHole(double offset, double joint, double rotation)
    {
        dialog.m_offset = offset;
        dialog.m_jointAngleDeg = joint;
        dialog.m_rotationDeg = rotation;
        dialog.m_face = 2;  // left from an earlier run
        // A non-fatal check, since the fatal assertions of GoogleTest return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(dialog.CreateModeless());
    }
    // Ends the dialog even when a fatal assertion leaves the test early.
    ~OpenedWindHole() { dialog.End(host::kIdCancel); }
    std::wstring Text(int id) const { return dialog.Item(id).Text(); }
    // A field counts as shown only when it is both visible and enabled.
    bool Shown(int id) const { return dialog.Item(id).IsVisible() && dialog.Item(id).IsEnabled(); }
};

// The division decides between width with height and diameter alone. Fields of the other shape are
// hidden and also stay empty, even though the palette has values for them.
TEST_F(WindHoleDialogTest, ItShowsThePalettesDuctAndTheFieldsOfItsDivision)
{
    struct Case {
        const char* what;
        const wchar_t* division;
        std::vector<int> shown;
        std::vector<int> hidden;
    };
    const Case cases[] = {
        {"rectangular: W and H",
         L"角ダクト",
         {hole605::kWidthLabel, hole605::kHeightLabel, hole605::kWidthEdit, hole605::kHeightEdit},
         {hole605::kDiameterLabel, hole605::kDiameterEdit}},
        {"round: D only",
         L"丸ダクト",
         {hole605::kDiameterLabel, hole605::kDiameterEdit},
         {hole605::kWidthLabel, hole605::kHeightLabel, hole605::kWidthEdit, hole605::kHeightEdit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_strDivision = c.division;
        // None of these numbers is shown just as given, apart from the 45: the offset 12.6 is
        // rounded to 13, not cut to 12, and the rotation becomes -90 + 360 = 270.
        OpenedWindHole opened(12.6, 45, -90);
        for (const int id : c.shown)
            EXPECT_TRUE(opened.Shown(id)) << id;
        for (const int id : c.hidden)
            EXPECT_FALSE(opened.dialog.Item(id).IsVisible()) << id;
        EXPECT_EQ(opened.Text(hole605::kUseLabel), L"排気");
        EXPECT_EQ(opened.Text(hole605::kDivisionLabel), c.division);
        EXPECT_EQ(opened.Text(hole605::kTypeLabel), L"ステンレス");
        EXPECT_EQ(opened.Text(hole605::kMaterialLabel), L"共板");
        EXPECT_FALSE(opened.dialog.Item(hole605::kSystemLabel).IsVisible()) << "RVM only";
        EXPECT_EQ(opened.Text(hole605::kWidthEdit),
                  std::wstring(c.division) == L"丸ダクト" ? L"" : L"500");
        EXPECT_EQ(opened.Text(hole605::kDiameterEdit),
                  std::wstring(c.division) == L"丸ダクト" ? L"200" : L"");
        // Decimals setting 0: whole numbers; the rotation brought into one turn.
        EXPECT_EQ(opened.Text(hole605::kOffsetEdit), L"13");
        EXPECT_EQ(opened.Text(hole605::kJointAngleEdit), L"45");
        EXPECT_EQ(opened.Text(hole605::kRotationEdit), L"270");
        EXPECT_EQ(opened.dialog.m_face, 0) << "the face starts at the side";
        // The member and the radio buttons are checked separately, as either could be reset
        // without the other; the member held 2 before the dialog opened.
        EXPECT_EQ(host::Send(opened.dialog.Item(hole605::kSideRadio), host::msg::kButtonGetCheck),
                  host::kChecked);
        EXPECT_NE(host::Send(opened.dialog.Item(hole605::kTopRadio), host::msg::kButtonGetCheck),
                  host::kChecked);
    }
}

// Joint angles are held between 1 and 90, rotations are brought into one turn (450 - 360 = 90),
// and lengths follow the decimals setting without trailing zeros, so 650.0 shows as 650.
TEST_F(WindHoleDialogTest, EachEditIsCleanedUpWhenItLosesTheFocus)
{
    duct::DuctOptions().realDecimals = 3;
    struct Case {
        const char* what;
        int id;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {"joint angle 0 becomes 1", hole605::kJointAngleEdit, L"0", L"1"},
        {"a negative joint angle becomes 1", hole605::kJointAngleEdit, L"-30", L"1"},
        {"joint angle 120 becomes 90", hole605::kJointAngleEdit, L"120", L"90"},
        {"joint angle rounded to three decimals", hole605::kJointAngleEdit, L"30.12345", L"30.123"},
        {"rotation -90 shows 270", hole605::kRotationEdit, L"-90", L"270"},
        {"rotation 450 shows 90", hole605::kRotationEdit, L"450", L"90"},
        {"offset by the decimals setting", hole605::kOffsetEdit, L"12.34567", L"12.346"},
        {"width by the decimals setting", hole605::kWidthEdit, L"650.0", L"650"},
    };
    // One dialog serves all rows, so the last row for each field decides the values checked after
    // the loop. Reordering the joint angle rows, for example, would change the expected 30.123.
    OpenedWindHole opened(0, 90, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Set action enters the text and also ends the edit, so the clean-up has already run
        // when the text is read back.
        ASSERT_TRUE(opened.dialog.ApplyAction(Typed(c.id, c.typed)));
        EXPECT_EQ(opened.Text(c.id), c.shown);
    }
    const duct::DuctWindHoleValues values = opened.dialog.Values();
    EXPECT_DOUBLE_EQ(values.jointAngleDeg, 30.123);
    EXPECT_DOUBLE_EQ(values.rotationDeg, 90);
    EXPECT_DOUBLE_EQ(values.offset, 12.346);
    EXPECT_DOUBLE_EQ(values.w, 650);
    EXPECT_DOUBLE_EQ(values.h, 250) << "H as the palette gave it";
}

// The whole run is queued beforehand, because DoModal does not return until the dialog is closed.
// The click on OK therefore has to be the last action.
TEST_F(WindHoleDialogTest, OkHandsBackTheFaceAndTheValues)
{
    // The action is taken by value: the elements of an initializer list are const, and the caption
    // still has to be filled in.
    for (host::UiAction action :
         {Typed(hole605::kJointAngleEdit, L"120"),
          host::UiAction{.controlId = hole605::kTopRadio, .verb = host::UiVerb::Click},
          host::UiAction{.controlId = host::kIdOk, .verb = host::UiVerb::Click}}) {
        action.windowCaption = L"ダクト制気口継手配置";
        host::InputQueue::Get().Push(std::move(action));
    }
    CDuctWindHoleDlg dialog;
    // The arguments are offset, joint angle and rotation. The queued 120 replaces the 45 and is
    // limited to 90, while offset and rotation come back as passed in.
    ASSERT_EQ(dialog.DoModal(100, 45, 30), host::kIdOk);
    const duct::DuctWindHoleValues values = dialog.Values();
    // The top face is 1; the side, where the dialog starts, is 0.
    EXPECT_EQ(values.face, 1);
    EXPECT_DOUBLE_EQ(values.jointAngleDeg, 90);
    EXPECT_DOUBLE_EQ(values.offset, 100);
    EXPECT_DOUBLE_EQ(values.rotationDeg, 30);
    EXPECT_DOUBLE_EQ(values.w, 500);
    EXPECT_DOUBLE_EQ(values.h, 250);
    // The diameter is handed back from the palette although a rectangular duct does not show its
    // field.
    EXPECT_DOUBLE_EQ(values.d, 200);
}

TEST_F(WindHoleDialogTest, WithoutThePaletteTheTemplateTextsStay)
{
    // With no palette to read from, the dialog must still open, and its labels keep the texts they
    // were created with.
    duct::SetDuctPalette(nullptr);
    CDuctWindHoleDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.Item(hole605::kUseLabel).Text(), L"給気ダクト");
    EXPECT_EQ(dialog.Item(hole605::kDivisionLabel).Text(), L"角丸ダクト");
    EXPECT_EQ(dialog.m_face, 0);
    // This dialog is not wrapped in the helper that ends it on destruction, so it is ended by
    // hand.
    dialog.End(host::kIdCancel);
}

TEST_F(WindHoleDialogTest, APictureOfTheDialogIsRendered)
{
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_dialogs";
    fs::create_directories(out);
    OpenedWindHole opened(0, 90, 0);
    const fs::path picture = out / "duct_wind_hole.png";
    // Fatal, because asking for the size of a picture that was not written would throw.
    ASSERT_EQ(host::RenderWindowToPng(opened.dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    // Only checks that something was written; the look of the dialog is not compared with
    // anything.
    EXPECT_GT(fs::file_size(picture), 0u);
}

}  // namespace
}  // namespace tarvo::testing
