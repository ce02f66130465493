// The wiring options dialog over the wiring palette of the sample wiring kinds, in this process:
// it starts from the palette's switches, OK hands back what the user left or changed, the
// command buttons end it with their codes, the cast-in button is hidden without a cast-in part,
// and a part chosen in its pop-up is stored below the standard-parts folder.
#include "tarvo/wiring/wire_option_dialog.h"

#include "kxcomn/data/settings.h"
#include "route_drawing_fixture.h"
#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = wiring::view_ids;
namespace option = wiring::wire_option;
namespace ctl = duct::controls;

// Each test runs against a live wiring palette, since the dialog takes its starting values from
// the palette's controls. Settings, sample folders and the cast-in part are all in place before
// the palette is shown. The palette pointer is only borrowed and is no longer valid once the
// palette has been reset.
class WireOptionDialogTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        CopySampleFolders({"Parts/経路/配線", "Parts/経路/配線端部", "Parts/経路部品/打込"});
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        StoreCastIn(L"\\経路部品\\打込\\BOX\\BOX.csv");
        wiring::ShowWiringPalette();
        // Lets the messages posted while the palette was being shown run out before a test touches
        // its controls.
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
    }
    void TearDown() override
    {
        // The palette goes first, while the settings file and the base fixture's folders are still
        // there.
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    void StoreCastIn(const std::wstring& stored)
    {
        // The whole file is replaced by this one section and key, so a second call in a test
        // overwrites the earlier part. The text holds Japanese names and is written in code page
        // 932.
        const auto config =
            host::Encode(L"[環境設定]\r\n打込配管=" + stored + L"\r\n", host::TextEncoding::Cp932);
        ASSERT_TRUE(config);
        WriteBytes(SystemDir() / "KxConfig.ini", *config);
    }
    static void Queue(int control, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        // Actions are queued before the dialog runs, because RunModal returns only when the dialog
        // has ended and the test could not act in between. The value depends on the verb: nothing
        // for a click, a number for a check state or a closing code, a string for text.
        host::InputQueue::Get().Push(
            host::UiAction{.controlId = control, .verb = verb, .value = std::move(value)},
            {L"test.scr", 1});
    }

    CWiringView* palette = nullptr;
};

TEST_F(WireOptionDialogTest, OkWithoutChangesHandsBackThePalettesSwitches)
{
    // The palette is set before the dialog is constructed, and to a mix of on and off, so that
    // neither all-on nor all-off defaults would pass.
    ctl::SetCheck(palette->Item(ids::kEqualConnect), true);
    palette->Item(ids::kEqualWidth).SetText(L"300");
    ctl::SetCheck(palette->Item(ids::kKeepLineType), true);
    ctl::SetCheck(palette->Item(ids::kEndMarkCheck), false);
    // The test does not choose an end part itself; it remembers whatever the palette has selected
    // and expects the same index back.
    const int endPart = ctl::Selection(palette->Item(ids::kEndPart));
    Queue(host::kIdOk, host::UiVerb::Click);
    CWireOption dialog(palette);
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.m_nEqualConnect, 1);
    EXPECT_EQ(dialog.m_strEqualWidth, L"300");
    EXPECT_EQ(dialog.m_nKeepLineType, 1);
    EXPECT_EQ(dialog.m_nEndMark, 0);
    EXPECT_EQ(dialog.m_nEndPart, endPart);
}

TEST_F(WireOptionDialogTest, OkWithChangesHandsBackTheChanges)
{
    ctl::SetCheck(palette->Item(ids::kEqualConnect), true);
    palette->Item(ids::kEqualWidth).SetText(L"300");
    // Actions are taken in the order they were queued, so the changes have to come before the
    // click on OK that ends the dialog.
    Queue(option::kEqualConnect, host::UiVerb::Check, 0);
    Queue(option::kEqualWidth, host::UiVerb::Set, std::wstring(L"450"));
    Queue(option::kKeepLineType, host::UiVerb::Check, 1);
    Queue(host::kIdOk, host::UiVerb::Click);
    CWireOption dialog(palette);
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.m_nEqualConnect, 0);
    EXPECT_EQ(dialog.m_strEqualWidth, L"450");
    EXPECT_EQ(dialog.m_nKeepLineType, 1);
    EXPECT_EQ(ctl::IsChecked(palette->Item(ids::kEqualConnect)), true)
        << "the dialog itself leaves the palette to the bar";
}

TEST_F(WireOptionDialogTest, EachCommandButtonEndsTheDialogWithItsCode)
{
    // Two of these buttons, standard wiring and cast-in riser, are not shown with these settings,
    // as the next test checks. A queued click still reaches them and ends the dialog with 101 and
    // 108.
    const struct {
        int control;
        int code;
    } cases[] = {{option::kBranchDirection, 103}, {option::kReplace, 104},
                 {option::kRadiusEdit, 105},      {option::kEndMarks, 106},
                 {option::kCastIn, 107},          {option::kStandardWiring, 101},
                 {option::kArcWiring, 102},       {option::kCastInRiser, 108}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Queue(c.control, host::UiVerb::Click);
        // A new dialog for each button, as each click ends the one it is sent to.
        CWireOption dialog(palette);
        EXPECT_EQ(dialog.RunModal(), c.code);
    }
    // Closing carries its own result code, which RunModal returns unchanged.
    Queue(0, host::UiVerb::Close, host::kIdCancel);
    CWireOption dialog(palette);
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
}

TEST_F(WireOptionDialogTest, TheCastInButtonShowsOnlyWithACastInPart)
{
    {
        // The inner scope destroys this dialog before the setting changes, so the second one is
        // built from the new value.
        CWireOption dialog(palette);
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_TRUE(dialog.Item(option::kCastIn).IsVisible());
        EXPECT_FALSE(dialog.Item(option::kStandardWiring).IsVisible());
        EXPECT_FALSE(dialog.Item(option::kCastInRiser).IsVisible());
        dialog.End(host::kIdCancel);
    }
    // The setting is not empty here: it names an ini file outside the parts folder instead of a
    // part's table. A check for an empty value alone would leave the button visible.
    StoreCastIn(L"\\..\\System\\KxConfig.ini");
    CWireOption dialog(palette);
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_FALSE(dialog.Item(option::kCastIn).IsVisible());
    dialog.End(host::kIdCancel);
}

TEST_F(WireOptionDialogTest, APartChosenInThePopUpIsStoredBelowThePartsFolder)
{
    // The sample folder offers one part, BOX. A copied drawing and a table of its own make PIT the
    // second, so the pop-up has a real choice.
    const fs::path folder = Installation() / fs::u8path("Parts/経路部品/打込/BOX");
    fs::copy_file(folder / "BOX-01.dxf", folder / "PIT-01.dxf");
    WriteBytes(folder / "PIT.csv", "PIT|\x91\xc5\x8d\x9e|SSNM|PIT|0|0|1|1|\n");
    CWireOption dialog(palette);
    ASSERT_TRUE(dialog.CreateModeless());
    ASSERT_TRUE(dialog.OpenCastInParts());
    ASSERT_EQ(dialog.PopupPaths().size(), 2u);
    // The position is looked up by name, so the test does not depend on the order in which the
    // folder is listed.
    int pit = -1;
    for (std::size_t i = 0; i < dialog.PopupPaths().size(); ++i)
        if (dialog.PopupPaths()[i].find(L"PIT") != std::wstring::npos)
            pit = static_cast<int>(i);
    // Stops here if PIT is not listed, before -1 is cast to unsigned. The message carries the
    // position in the pop-up's list in its low word and the control the list belongs to in its
    // high word.
    ASSERT_GE(pit, 0);
    (void)host::Send(dialog.Handle(), ids::kPartChosen,
                     host::MakeWParam(static_cast<unsigned>(pit), option::kCastIn));
    // What is stored is the path of the part's table, with the standard-parts folder cut off and a
    // leading backslash kept.
    EXPECT_EQ(ReadKey(ConfigFile(), L"環境設定", L"打込配管").value_or(L""),
              L"\\経路部品\\打込\\BOX\\PIT.csv");
    (void)host::Send(dialog.Handle(), ids::kPartChosen,
                     host::MakeWParam(static_cast<unsigned>(pit), ids::kRiser));
    EXPECT_EQ(ReadKey(ConfigFile(), L"環境設定", L"打込配管").value_or(L""),
              L"\\経路部品\\打込\\BOX\\PIT.csv")
        << "a choice of another list is not the cast-in part";
    dialog.End(host::kIdCancel);
}

TEST_F(WireOptionDialogTest, ThePlugInRegistersTheDialogForTheBar)
{
    // The bar does not name the dialog class; it finds a runner by the type of the values it wants
    // back, so nothing is found until this registration has run.
    wiring::InstallWireOptionDialog();
    const bar::OptionDialogRunner<bar::WireOptionValues>* runner =
        bar::FindOptionDialog<bar::WireOptionValues>();
    ASSERT_NE(runner, nullptr);
    palette->Item(ids::kEqualWidth).SetText(L"275");
    Queue(host::kIdOk, host::UiVerb::Click);
    bar::WireOptionValues values;
    // The runner returns the dialog's end code and fills the values: the equal width set on the
    // palette comes out as text269.
    EXPECT_EQ((*runner)(0, values), host::kIdOk);
    EXPECT_EQ(values.text269, L"275");
    Queue(option::kRadiusEdit, host::UiVerb::Click);
    EXPECT_EQ((*runner)(0, values), 105);
}

TEST_F(WireOptionDialogTest, EveryControlLiesInsideTheClientAreaClearOfTheOthersWithItsTextWhole)
{
    CWireOption dialog(palette);
    ASSERT_TRUE(dialog.CreateModeless());
    const host::WindowHandle window = dialog.Handle();
    // The client area is moved to screen coordinates, because the controls' rectangles are read in
    // those.
    const host::RectPx client =
        host::MakeRectPx(window.ToScreen({0, 0}), window.ClientRect().Size());
    int shown = 0;
    bool endPartShown = false;
    for (const host::WindowHandle control : window.Children()) {
        if (!control.IsVisible())
            continue;
        ++shown;
        endPartShown = endPartShown || control.Id() == option::kEndPart;
        const host::RectPx at = control.ScreenRect();
        // Right and bottom may equal the client's own edges, so a control flush with the border
        // passes.
        EXPECT_TRUE(at.left >= client.left && at.top >= client.top && at.right <= client.right &&
                    at.bottom <= client.bottom)
            << "control " << control.Id() << " at " << at.left - client.left << ","
            << at.top - client.top << "-" << at.right - client.left << "," << at.bottom - client.top
            << " in " << client.Width() << "x" << client.Height();
    }
    // No shown control covers another (the frame encloses them, it covers none).
    std::vector<host::WindowHandle> covered;
    for (const host::WindowHandle control : window.Children())
        if (control.IsVisible() && control.Id() != option::kFrame)
            covered.push_back(control);
    // Starting at i + 1 compares each pair once. The comparisons are strict, so controls that
    // merely touch do not overlap: with a.right and b.left both 100, b.left < a.right is false.
    for (std::size_t i = 0; i < covered.size(); ++i)
        for (std::size_t j = i + 1; j < covered.size(); ++j) {
            const host::RectPx a = covered[i].ScreenRect();
            const host::RectPx b = covered[j].ScreenRect();
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                         b.top < a.bottom)
                << "controls " << covered[i].Id() << " and " << covered[j].Id() << " overlap";
        }
    EXPECT_TRUE(endPartShown) << "the end-part list is among the shown controls";
    // 1 + 5 + 3 + 1 + 1 = 11. It is a lower limit; the end-part list is checked by itself above.
    EXPECT_GE(shown, 11) << "the frame, five command buttons, three switches, the width and OK";
    for (const host::ControlFitProblem& problem : host::FindControlFitProblems(window))
        ADD_FAILURE() << "control " << problem.controlId << " [" << host::ToUtf8(problem.text)
                      << "] " << host::ToUtf8(problem.why);
}

TEST_F(WireOptionDialogTest, WithoutAPaletteTheDialogOpensWithItsDefaults)
{
    // From here on the member pointer must not be used. TearDown resets the palette a second time,
    // so a reset with no palette has to work too.
    wiring::ResetWiringPalette();
    ASSERT_EQ(wiring::WiringPalette(), nullptr);
    wiring::InstallWireOptionDialog();
    Queue(host::kIdOk, host::UiVerb::Click);
    // The starting values are all different from the defaults expected below, so the checks pass
    // only if the runner overwrites them.
    bar::WireOptionValues values{1, 1, L"900", 3, 1};
    EXPECT_EQ((*bar::FindOptionDialog<bar::WireOptionValues>())(0, values), host::kIdOk);
    EXPECT_EQ(values.check289, 0);
    EXPECT_EQ(values.check339, 0);
    EXPECT_EQ(values.text269, L"");
    EXPECT_EQ(values.check999, 0);
}

}  // namespace
}  // namespace tarvo::testing
