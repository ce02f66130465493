// The isometric palette made on a host root of the case's own: the controls the words of key ISO
// and ISO_DIMDEC decide, the buttons' commands and what 作成 and 設定 write, the fitting scale's
// edit, the rotation step, closing during a drag, and KX_ISO_PIPE of the loaded add-in.
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"
#include "host/editor/command_line_window.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"

#include <memory>

namespace {

namespace fs = std::filesystem;
namespace ids = kxisopipe::palette;

// The characters the text command line received while a case watched it.
std::wstring g_typed;
host::WindowProc g_commandLineProc = nullptr;

host::LResult RecordTyped(host::WindowHandle window, host::MessageId id, host::WParam w,
                          host::LParam l)
{
    if (id == host::msg::kChar)
        g_typed += static_cast<wchar_t>(w);
    return g_commandLineProc(window, id, w, l);
}

class IsoPalette : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
    }
    void TearDown() override
    {
        if (m_palette && !m_palette->Handle().IsNull())
            (void)m_palette->Handle().Destroy();
        m_palette.reset();
        kxisopipe::ResetIsoState();
        FrameFixture::TearDown();
    }
    void SetOption(const std::wstring& key, const std::wstring& value) const
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", key, value));
    }
    fs::path ConfigFile() const { return Folder() / "drive-c" / "kx" / "System" / "KxConfig.ini"; }
    std::wstring Config(const wchar_t* section, const wchar_t* key) const
    {
        return host::ReadProfileString(ConfigFile(), section, key, L"<missing>");
    }
    void SetConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value) const
    {
        ASSERT_TRUE(host::WriteProfileString(ConfigFile(), section, key, value));
    }
    CViewInfDlg& Open()
    {
        m_palette = std::make_unique<CViewInfDlg>(&host::MainFrame());
        EXPECT_TRUE(m_palette->CreateModeless(&host::MainFrame()));
        return *m_palette;
    }
    host::WindowHandle Item(int id) const { return m_palette->Item(id); }
    void Notify(int id, int code) const
    {
        (void)host::Send(m_palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         Item(id).AsLParam());
    }
    void Click(int id) const { Notify(id, host::notify::kButtonClicked); }
    bool Checked(int id) const
    {
        return host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
    }
    static host::StringList Queued()
    {
        host::StringList texts;
        if (host::Document* document = host::DocumentManager::Get().Current())
            for (const auto& pending : document->PendingStrings())
                texts.push_back(pending.text);
        return texts;
    }
    static bool Sent(const std::wstring& command)
    {
        for (const std::wstring& text : Queued())
            if (text.starts_with(command + L" ") || text == command)
                return true;
        return false;
    }

    std::unique_ptr<CViewInfDlg> m_palette;
};

TEST_F(IsoPalette, WithoutTheWordsTheOptionalButtonsAreHiddenAndTheDimControlsDisabled)
{
    SetOption(L"ISO", L",AUTO,LEADER");
    CViewInfDlg& palette = Open();
    for (int id : {ids::kPartsList, ids::kStretch}) {
        EXPECT_FALSE(Item(id).IsVisible()) << id;
        EXPECT_FALSE(Item(id).IsEnabled()) << id;
    }
    EXPECT_TRUE(Item(ids::kBalloon).IsNull());
    EXPECT_TRUE(Item(ids::kAutoBalloon).IsNull());
    EXPECT_FALSE(Item(ids::kRotate).IsEnabled());
    EXPECT_FALSE(Item(ids::kDimPosChange).IsEnabled());
    EXPECT_TRUE(Checked(ids::kDimPosChange)) << "ticked, though disabled";
    EXPECT_FALSE(palette.IsDimPosChange() && Item(ids::kDimPosChange).IsEnabled());
    EXPECT_TRUE(Item(ids::kMeasured).IsNull()) << "ISO_DIMDEC is missing";
    EXPECT_FALSE(Item(ids::kTextSide).IsNull());
    for (int hidden : {ids::kScaleRadio, ids::kScaleEdit, ids::kNote})
        EXPECT_FALSE(Item(hidden).IsVisible()) << hidden;
    palette.EnableDimControls(true);
    EXPECT_TRUE(Item(ids::kRotate).IsEnabled());
    EXPECT_TRUE(palette.IsDimPosChange());
}

TEST_F(IsoPalette, TheWordsShowTheirButtonsAndMballoonStacksTheBalloonRow)
{
    SetOption(L"ISO", L",AUTO,BUHIN,MBALLOON,STRETCH,LEADER,DIMEX,KK3D,VSC=Conceptual");
    Open();
    EXPECT_TRUE(Item(ids::kPartsList).IsVisible());
    EXPECT_TRUE(Item(ids::kStretch).IsVisible());
    ASSERT_FALSE(Item(ids::kBalloon).IsNull());
    ASSERT_FALSE(Item(ids::kAutoBalloon).IsNull());
    const host::RectPx create = Item(ids::kCreate).PlacedRect();
    const host::RectPx list = Item(ids::kPartsList).PlacedRect();
    const host::RectPx balloon = Item(ids::kBalloon).PlacedRect();
    EXPECT_EQ(create.left, list.left);
    EXPECT_EQ(create.bottom, list.top);
    EXPECT_EQ(balloon.top, list.bottom);
    EXPECT_EQ(balloon.left, list.left + 30);
    EXPECT_EQ(Item(ids::kAutoBalloon).Text(), L"自動");
    Click(ids::kBalloon);
    EXPECT_TRUE(Sent(L"KX_ISO_BALLOON"));
}

TEST_F(IsoPalette, TheButtonsSendTheirCommands)
{
    SetOption(L"ISO", L"BUHIN,STRETCH");
    Open();
    const std::pair<int, const wchar_t*> buttons[] = {
        {ids::kAutoDim, L"KX_ISO_AUTO_DIM"}, {ids::kSingleDim, L"KX_ISO_DIM"},
        {ids::kSign45, L"KX_ISO_45SIGN"},    {ids::kReverse, L"KX_ISO_PARTS_REVERSE"},
        {ids::kRecover, L"KX_ISO_RECOVER"},  {ids::kHide, L"KX_ISO_HIDE"},
        {ids::kPartsList, L"KX_ISO_BUHIN"},  {ids::kStretch, L"KX_ISO_STRETCH"},
        {ids::kTextSide, L"KX_ISO_DIMTAD"},
    };
    for (const auto& [id, command] : buttons) {
        Click(id);
        EXPECT_TRUE(Sent(command)) << host::ToUtf8(command);
    }
}

TEST_F(IsoPalette, CreateWithoutDimdecWritesOffAndTheScaleWithOneDecimal)
{
    SetConfig(L"ISOMETRIC", L"PARTS_SCALE", L"1.25");
    SetOption(L"ISO_DIMDEC", L"OFF,2");
    Open();
    EXPECT_EQ(Item(ids::kFittingScale).Text(), L"1.25") << "shown as stored";
    EXPECT_TRUE(Item(ids::kMeasured).IsNull());
    Click(ids::kCreate);
    EXPECT_EQ(Config(L"ISOMETRIC", L"PARTS_SCALE"), L"1.3");
    EXPECT_EQ(Config(L"ISOMETRIC", L"DIMDEC"), L"OFF");
    EXPECT_TRUE(Sent(L"KX_ISO_PIPE_GO"));
}

TEST_F(IsoPalette, DimdecOnTicksTheBoxAndChoosesTheStoredDecimals)
{
    SetOption(L"ISO_DIMDEC", L"ON,2");
    SetConfig(L"ISOMETRIC", L"DIMDEC", L"ON,3");
    CViewInfDlg& palette = Open();
    ASSERT_FALSE(Item(ids::kMeasured).IsNull());
    EXPECT_TRUE(Checked(ids::kMeasured));
    EXPECT_TRUE(Item(ids::kDecimals).IsEnabled());
    EXPECT_EQ(host::Send(Item(ids::kDecimals), host::msg::kComboGetCount), 9);
    int decimals = -1;
    EXPECT_TRUE(palette.GetMeasuredDecimals(&decimals));
    EXPECT_EQ(decimals, 3);
    (void)host::Send(Item(ids::kDecimals), host::msg::kComboSetCurSel, 5);
    Click(ids::kCreate);
    EXPECT_EQ(Config(L"ISOMETRIC", L"DIMDEC"), L"ON,5");
    (void)host::Send(Item(ids::kMeasured), host::msg::kButtonSetCheck, host::kUnchecked);
    Click(ids::kMeasured);
    EXPECT_FALSE(Item(ids::kDecimals).IsEnabled());
    EXPECT_FALSE(palette.GetMeasuredDecimals());
    Click(ids::kCreate);
    EXPECT_EQ(Config(L"ISOMETRIC", L"DIMDEC"), L"OFF,5");
}

TEST_F(IsoPalette, AStoredValueWithoutCommaChoosesTheFirstDecimals)
{
    SetOption(L"ISO_DIMDEC", L"ON");
    SetConfig(L"ISOMETRIC", L"DIMDEC", L"OFF");
    CViewInfDlg& palette = Open();
    EXPECT_FALSE(Checked(ids::kMeasured));
    EXPECT_FALSE(Item(ids::kDecimals).IsEnabled());
    EXPECT_EQ(host::Send(Item(ids::kDecimals), host::msg::kComboGetCurSel), 0);
    EXPECT_FALSE(palette.GetMeasuredDecimals());
}

TEST_F(IsoPalette, TheFittingScaleBecomesItsNumberOrOneOnFocusLoss)
{
    CViewInfDlg& palette = Open();
    EXPECT_EQ(Item(ids::kFittingScale).Text(), L"0.8") << "no PARTS_SCALE";
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"0", L"1"}, {L"-1", L"1"}, {L"x", L"1"}, {L"2.50", L"2.5"}, {L"1.25", L"1.25"}};
    for (const auto& [typed, shown] : cases) {
        (void)Item(ids::kFittingScale).SetText(typed);
        Notify(ids::kFittingScale, host::notify::kEditKillFocus);
        EXPECT_EQ(Item(ids::kFittingScale).Text(), shown) << host::ToUtf8(typed);
    }
    EXPECT_DOUBLE_EQ(palette.GetFittingScale(), 1.25);
}

TEST_F(IsoPalette, RotatePressedFourTimesComesBackToZero)
{
    CViewInfDlg& palette = Open();
    palette.EnableDimControls(true);
    for (double expected : {90.0, 180.0, 270.0, 0.0}) {
        Click(ids::kRotate);
        EXPECT_DOUBLE_EQ(palette.Rotation(), expected);
    }
}

TEST_F(IsoPalette, SettingsMarksTheIsometricDimensionsThenSendsTheDimensionSettings)
{
    Open();
    Click(ids::kDimConfig);
    EXPECT_EQ(Config(L"寸法線", L"アイソメ寸法"), L"1");
    EXPECT_TRUE(Sent(L"KX_DIM_CONFIG"));
}

TEST_F(IsoPalette, TheViewComboHoldsFourIconsWithTheFirstChosen)
{
    CViewInfDlg& palette = Open();
    const host::WindowHandle combo = Item(ids::kViewCombo);
    EXPECT_EQ(host::Send(combo, host::msg::kComboGetCount), 4);
    EXPECT_EQ(palette.GetViewDir(), 0);
    (void)host::Send(combo, host::msg::kComboSetCurSel, 2);
    EXPECT_EQ(palette.GetViewDir(), 2);
    EXPECT_EQ(host::Send(combo, host::msg::kComboGetItemHeight, 0), 34);
}

TEST_F(IsoPalette, ClosingHidesThePaletteAndCancelsARunningDrag)
{
    CViewInfDlg& palette = Open();
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    g_typed.clear();
    g_commandLineProc = line.ReplaceProcedure(&RecordTyped);
    palette.OnDismiss();
    EXPECT_FALSE(palette.Handle().IsVisible());
    EXPECT_FALSE(palette.Handle().IsNull()) << "hidden, not destroyed";
    EXPECT_EQ(g_typed, L"") << "no drag runs";
    (void)host::Send(palette.Handle(), ids::kShowAgain);
    EXPECT_TRUE(palette.Handle().IsVisible());
    kxisopipe::Iso().dragRunning = true;
    palette.OnDismiss();
    EXPECT_EQ(g_typed, L"\x1b");
    (void)line.ReplaceProcedure(g_commandLineProc);
}

TEST_F(IsoPalette, InitialisationMakesTheDimensionTextStyle)
{
    SetConfig(L"寸法線", L"文字縦横比", L"0.7");
    Open();
    host::Database* db = host::WorkingDatabase();
    ASSERT_NE(db, nullptr);
    auto table = db->OpenForRead<host::TextStyleTable>(db->TextStyleTableId());
    ASSERT_TRUE(table);
    auto id = table->GetId(L"DimStyle");
    ASSERT_TRUE(id);
    auto style = db->OpenForRead<host::TextStyleRecord>(id.ValueOr(host::ObjectId{}));
    ASSERT_TRUE(style);
    EXPECT_DOUBLE_EQ(style->WidthFactor(), 0.7);
    EXPECT_EQ(style->FileName(), L"simplex.shx");
}

TEST_F(IsoPalette, KxIsoPipeOfTheLoadedAddInOpensThePaletteOnceAndTheUnloadTakesItAway)
{
    LoadTarvo();
    ASSERT_TRUE(LoadAddIn(AddInModule("KXIsoPipe")));
    (void)Run(L"KX_ISO_PIPE");
    auto count = [] {
        int found = 0;
        for (host::Dialog* dialog : host::ModelessDialogs())
            found += dialog->Template().caption == L"配管ｱｲｿﾒ図" ? 1 : 0;
        return found;
    };
    EXPECT_EQ(count(), 1);
    (void)Run(L"KX_ISO_PIPE");
    EXPECT_EQ(count(), 1) << "shown again, not made twice";
    ASSERT_EQ(host::UnloadPlugIn(L"KXIsoPipe.arx"), host::Status::Ok);
    EXPECT_EQ(count(), 0);
}

}  // namespace
