// The rack palette's height: the text shown in the level list, the height handed to the palette,
// the slope-drawing state and the objects erased by handle text.
#include "tarvo/rack/rack_palette_height.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_handle_erase.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_slope_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <utility>
#include <vector>

namespace tarvo::rack {
namespace {

// The commands the palette window received: (message, wParam).
std::vector<std::pair<host::MessageId, host::WParam>>& Received()
{
    // One list serves the window procedure and the tests. It outlives a single test, so SetUp
    // empties it.
    static std::vector<std::pair<host::MessageId, host::WParam>> received;
    return received;
}

// Notes only command messages and hands every message on to the default procedure, so the probe
// window otherwise behaves normally. The lParam is not kept, so the tests can compare just the
// message and its wParam.
host::LResult RecordingProcedure(host::WindowHandle window, host::MessageId id, host::WParam wParam,
                                 host::LParam lParam)
{
    if (id == host::msg::kCommand)
        Received().emplace_back(id, wParam);
    return host::DefaultProcedure(window, id, wParam, lParam);
}

class RackPaletteHeightTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        Received().clear();
    }
    void TearDown() override
    {
        // The ini path is process-wide and would carry over into later tests, so it is set back to
        // empty here, whether or not the test changed it.
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }
    static std::wstring Shown(const CCRackView& palette)
    {
        // Reads the selected row rather than currentHeightText, so a test can tell the list and
        // the stored text apart.
        const host::ComboBox& list = palette.LevelList();
        return list.ItemText(list.Selection());
    }
};

struct PrecisionCase {
    double height;
    const wchar_t* shown;
};

// The palette shows each height with the precision of KxConfig.ini.
void ExpectShownAtPrecision(const std::string& config, int digits,
                            std::initializer_list<PrecisionCase> cases)
{
    // The ini file has to be named before the digits are read or a height is formatted. Callers
    // write KxConfig.ini before they call this helper.
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    EXPECT_EQ(RackRealDigits(), digits) << config;
    for (const PrecisionCase& c : cases) {
        SCOPED_TRACE(c.height);
        // A new palette for each height keeps entries added for one case from being found and
        // selected in the next.
        CCRackView palette;
        SetRackHeightValue(palette, c.height, 1);
        // The same text must turn up in three places: the stored text, the selected list row and
        // the text the getter returns.
        EXPECT_EQ(palette.currentHeightText, c.shown);
        const host::ComboBox& list = palette.LevelList();
        EXPECT_EQ(list.ItemText(list.Selection()), c.shown);
        EXPECT_EQ(GetRackPaletteHeightText(palette), c.shown);
    }
}

TEST_F(RackPaletteHeightTest, WithoutDecimalsHeightsAreCutToWholeNumbers)
{
    UseSettingsText("");
    tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n実数精度桁数=0\n");
    // The negative case tells cutting from rounding down: -10.7 becomes -10, toward zero, where a
    // floor would give -11. Likewise 2999.9 becomes 2999 and not 3000.
    ExpectShownAtPrecision("実数精度桁数=0", 0, {{2999.9, L"2999"}, {-10.7, L"-10"}});
}

TEST_F(RackPaletteHeightTest, WithoutTheSettingHeightsAreWholeNumbers)
{
    UseSettingsText("");
    tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n");
    // The section is there but the key is not; the digit count then falls to 0 and the height is
    // cut just as with an explicit 0.
    ExpectShownAtPrecision("no setting", 0, {{2999.9, L"2999"}});
}

TEST_F(RackPaletteHeightTest, WithEightDecimalsHeightsKeepTheirDecimals)
{
    UseSettingsText("");
    tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n実数精度桁数=8\n");
    // Eight digits are an upper limit and not a fixed width: 2500.0 is shown as 2500, with no
    // trailing zeros or decimal point.
    ExpectShownAtPrecision("実数精度桁数=8", 8, {{2999.9, L"2999.9"}, {2500.0, L"2500"}});
}

TEST_F(RackPaletteHeightTest, OnlyAnEqualEntryIsSelectedElseTheTextIsAdded)
{
    CCRackView palette;
    palette.LevelList().AddString(L"100");
    palette.LevelList().AddString(L"2500");
    // The list holds 100 and 2500, so 10 matches no whole entry. It is added as a third row,
    // selected and stored as the current text.
    SelectRackHeightText(L"10", palette);
    EXPECT_EQ(Shown(palette), L"10") << "100 only begins with the text";
    EXPECT_EQ(palette.LevelList().Count(), 3);
    EXPECT_EQ(palette.currentHeightText, L"10");

    RackCore_SetLevelText(L"2500", palette);
    EXPECT_EQ(Shown(palette), L"2500");
    EXPECT_EQ(palette.LevelList().Count(), 3) << "an equal entry is not added again";
}

TEST_F(RackPaletteHeightTest, AHeightHandedToThePaletteSelectsItAndNotifiesTheWindow)
{
    UseSettingsText("");
    tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n実数精度桁数=0\n");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    (void)host::RegisterWindowClass({.name = L"RackPaletteProbe", .proc = &RecordingProcedure});
    // The notifications go to the palette's window, so a real window with the recording procedure
    // is needed to see them.
    const host::WindowHandle window = host::NewWindow({.className = L"RackPaletteProbe"});
    ASSERT_TRUE(window.Exists());
    CCRackView palette;
    palette.window = window;
    palette.LevelList().AddString(L"2500");
    // Selecting 2500 first makes the next call a repeat: at zero decimals 2500.0 formats to the
    // text already shown.
    SelectRackHeightText(L"2500", palette);

    ApplyRackHeightToPalette(2500.0, palette);
    EXPECT_TRUE(Received().empty()) << "the height already shown sends nothing";

    RackCore_SetLevelNumber(3000.0, palette);
    EXPECT_EQ(palette.currentHeightText, L"3000");
    EXPECT_EQ(Shown(palette), L"3000");
    // A changed height sends exactly two commands, in this order. Both wParam values share the low
    // word 0x025D and differ in the high word, 1 and then 4.
    const std::vector<std::pair<host::MessageId, host::WParam>> expected = {
        {host::msg::kCommand, 0x1025D}, {host::msg::kCommand, 0x4025D}};
    EXPECT_EQ(Received(), expected);
    (void)window.Destroy();
}

TEST_F(RackPaletteHeightTest, TheSlopeStateIsKeptUntilReset)
{
    // Starting from -1 shows that the getter writes both outputs, even when the stored values are
    // zero.
    int mode = -1, step = -1;
    GetRackSlopeState(mode, step);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(step, 0);
    SetRackSlopeMode(2);
    SetRackSlopeStep(1);
    GetRackSlopeState(mode, step);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(step, 1);
    SetRackSlopeState(1, 2);
    // The variables are read directly here, to show that the combined setter and the getter work
    // on the same shared state.
    EXPECT_EQ(RackSlopeMode, 1);
    EXPECT_EQ(RackSlopeStep, 2);
    ResetRackFittingState();
    GetRackSlopeState(mode, step);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(step, 0);
}

TEST_F(RackPaletteHeightTest, OnlyHandlesOfTheWorkingDrawingAreErased)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId first = builder.Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 4);
    const host::ObjectId second = builder.Piece(L"RT-002", {100, 0, 0}, {200, 0, 0}, 4);
    const host::ObjectId kept = builder.Piece(L"RT-003", {200, 0, 0}, {300, 0, 0}, 4);
    // Two live handles are mixed with unreadable text, a handle that matches no object, an empty
    // text and a repeat. None of these stops the run, and the repeat is not counted again, so the
    // result is 2.
    const host::StringList handles = {
        first.GetHandle().ToText(), L"not a handle", L"FFFFFF", L"", second.GetHandle().ToText(),
        second.GetHandle().ToText()};
    EXPECT_EQ(EraseObjectsByHandles(handles), 2);
    for (const auto& [id, erased] :
         {std::pair{first, true}, std::pair{second, true}, std::pair{kept, false}}) {
        // The second argument lets an erased object be opened, which is needed to ask it whether
        // it is erased.
        auto object = host::OpenForRead<host::DbObject>(id, true);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->IsErased(), erased);
    }
}

}  // namespace
}  // namespace tarvo::rack
