// The status-bar tool on the host's main frame: hidden at first and docked at the bottom when
// shown, the "ﾒﾆｭｰ" box from KxConfig.ini, the erase button by option, the click-mode caption,
// the switches reset when a drawing closes and the commands its buttons queue.
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// SetUp gives the settings a system folder under m_root, where KxConfig.ini is kept. A test writes
// its options first and then calls Start, which returns the running bar. The bar is driven by
// messages to itself or to its buttons, and the outcome is read from the bar, from KxConfig.ini or
// from the strings queued on the current document. Tests that need other options stop the bar and
// start it again.
class StatusBarTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // The folder must be there before a test writes KxConfig.ini, as opening a file stream
        // does not create folders.
        fs::create_directories(m_root / "System");
        WriteSetting(L"環境設定", L"ｼｽﾃﾑ", host::PathToText(m_root / "System").c_str());
        KxComn_SetIniFile(host::PathToText(SettingsFile()).c_str());
    }
    void TearDown() override
    {
        // The bar goes first, while its settings and the base fixture still stand. Some tests have
        // already stopped it, so a second stop must do no harm.
        kxtool::StopStatusBar();
        KxComn_SetIniFile(L"");
        ToolFixture::TearDown();
    }
    CMeStatusBar& Start(const fs::path& settings)
    {
        EXPECT_TRUE(kxtool::StartStatusBar(host::PathToText(settings)));
        // Lets messages left by the start be handled, so that tests meet a settled bar.
        host::PumpUntilIdle();
        // The reference holds until the bar is stopped; tests that restart it take a new one.
        return *kxtool::StatusBar();
    }
    CMeStatusBar& Start() { return Start(SettingsFile()); }
    fs::path ConfigFile() const { return m_root / "System" / "KxConfig.ini"; }
    // Joins the strings queued on the current document and empties the queue, so each call gives
    // what came since the last one. Tests call it once beforehand to drop what the start may have
    // left.
    std::wstring Queued()
    {
        host::Document& doc = *host::DocumentManager::Get().Current();
        std::wstring text;
        for (const auto& pending : doc.PendingStrings())
            text += pending.text;
        doc.PendingStrings().clear();
        return text;
    }
    void Press(CMeStatusBar& bar, int id)
    {
        // Control gives null for a button the bar does not have, so the id must belong to an
        // existing one.
        host::Send(bar.Control(id)->Handle(), host::msg::kUserClick);
    }
};

TEST_F(StatusBarTest, TheBarStartsHiddenAndShowsDockedAtTheBottomOfTheFrame)
{
    CMeStatusBar& bar = Start();
    EXPECT_FALSE(bar.IsShown());
    // A parameter of 1 shows the bar, 0 hides it.
    host::Send(bar.Handle(), CMeStatusBar::kShowMessage, 1);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(bar.DockedSide(), std::optional(host::DockSide::Bottom));
    EXPECT_EQ(bar.Handle().Id(), 0xE801);
    const fs::path png = m_root / "status_bar.png";
    ASSERT_EQ(host::RenderWindowToPng(host::MainWindow(), host::PathToText(png)),
              host::Status::Ok);
    EXPECT_TRUE(fs::exists(png));
    host::Send(bar.Handle(), CMeStatusBar::kShowMessage, 0);
    EXPECT_FALSE(bar.IsShown());
}

TEST_F(StatusBarTest, TheMenuBoxFollowsKxConfigAndAMissingKeyIsWrittenOn)
{
    struct Case {
        const char* why;
        const wchar_t* menu;  // null: no key
        bool checked;
    };
    const Case cases[] = {{"no key", nullptr, true}, {"ON", L"ON", true}, {"OFF", L"OFF", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(ConfigFile());
        // The file is made anew with its section alone, so the first row has no MENU key and the
        // others have just the one written below.
        std::ofstream(ConfigFile()) << "[環境設定]\n";
        if (c.menu != nullptr)
            ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"環境設定", L"MENU", c.menu));
        CMeStatusBar& bar = Start();
        EXPECT_EQ(bar.Control(2014)->GetCheck() == host::kChecked, c.checked);
        // Reads the file back after the start: a missing key has become ON, while a given ON or
        // OFF is unchanged.
        EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"環境設定", L"MENU", L""),
                  c.menu != nullptr ? c.menu : L"ON");
        // Without the stop, the next row would not get a bar started from its own file.
        kxtool::StopStatusBar();
    }
}

TEST_F(StatusBarTest, AnOldHostHasNoMenuAndTheEraseButtonNeedsItsOption)
{
    const fs::path old = m_root / "QZMEAEEEE2008.ini";
    std::ofstream(old) << "[ｵﾌﾟｼｮﾝ]\nBLOCK_IN_ERASE=ON\n";
    CMeStatusBar& bar = Start(old);
    // The box with the id 2014, present after a plain Start, is missing with this settings file,
    // and box 3000 stands at left 5.
    EXPECT_EQ(bar.Control(2014), nullptr);
    EXPECT_EQ(bar.Control(3000)->Handle().PlacedRect().left, 5);
    EXPECT_NE(bar.Control(2013), nullptr);
    kxtool::StopStatusBar();
    EXPECT_EQ(Start().Control(2013), nullptr) << "no BLOCK_IN_ERASE";
}

TEST_F(StatusBarTest, TheClickModeCaptionFollowsAClickButNotASetCheck)
{
    CMeStatusBar& bar = Start();
    CMacButton& box = *bar.Control(3000);
    // Setting the mode checks the box but leaves the caption alone, so the two may differ until
    // the next click.
    bar.SetClickMode(1);
    EXPECT_EQ(bar.ClickMode(), 1);
    EXPECT_EQ(box.Handle().Text(), L"ﾀﾞﾌﾞﾙｸﾘｯｸ有効") << "set, not clicked: caption kept";
    // Back to 0, so that the press below turns the mode on and the caption changes with it.
    bar.SetClickMode(0);
    Press(bar, 3000);
    EXPECT_EQ(bar.ClickMode(), 1);
    EXPECT_EQ(box.Handle().Text(), L"ｼﾝｸﾞﾙｸﾘｯｸ有効");
    Press(bar, 3000);
    EXPECT_EQ(box.Handle().Text(), L"ﾀﾞﾌﾞﾙｸﾘｯｸ有効");
}

TEST_F(StatusBarTest, AMenuCommandTogglesASwitchAndAClosingDrawingUnchecksBoth)
{
    CMeStatusBar& bar = Start();
    // A command sent to the bar with the id of a switch works like a click on it: 2009 turns the
    // tips on, 3000 the click mode.
    host::Send(bar.Handle(), host::msg::kCommand, 2009);
    host::Send(bar.Handle(), host::msg::kCommand, 3000);
    EXPECT_TRUE(bar.DynamicTips());
    EXPECT_EQ(bar.ClickMode(), 1);
    kxtool::ResetStatusBarSwitches();
    EXPECT_FALSE(bar.DynamicTips());
    EXPECT_EQ(bar.ClickMode(), 0);
}

TEST_F(StatusBarTest, EachButtonQueuesItsCommand)
{
    CMeStatusBar& bar = Start();
    struct Case {
        int id;
        const wchar_t* queued;
    };
    // The two rows for 2014 depend on their order. With no MENU key the box starts checked, so the
    // first press queues the OFF command and the second the ON command.
    const Case cases[] = {
        {2006, L"TOOL_ATTR_EDIT "},    {2007, L"TOOL_PLACE_ATT "},  {2008, L"TOOL_QUICK_SELECT "},
        {2010, L"KX_PLOT_GUIDELINE "}, {2011, L"KX_LUMP_MOVE "},    {2012, L"TOOL_KK_ROTATE "},
        {2014, L"KX_MANAGER_OFF "},    {2014, L"KX_MANAGER_ON "},
    };
    (void)Queued();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Press(bar, c.id);
        EXPECT_EQ(Queued(), c.queued);
    }
}

TEST_F(StatusBarTest, AttributeEditGoesToTheMainPlugInForPickedProgramBlocks)
{
    host::Document& doc = *host::DocumentManager::Get().Current();
    host::Database& db = doc.GetDatabase();
    host::ObjectId part;
    {
        // The lock covers the changes to the drawing and is released at the end of the block,
        // before the bar is started.
        host::DocumentLock lock(doc);
        // Extended data is kept under registered application names, so both names are registered
        // before SetXData uses them.
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(db, app);
        const host::ObjectId block = *host::OpenForWrite<host::BlockTable>(db.BlockTableId())
                                          ->Add(std::make_unique<host::BlockRecord>(L"KK1"));
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
        // Code 1001 opens the section of an application, and the 1000 string after it belongs to
        // that section.
        ASSERT_EQ(reference->SetXData({{1001, std::wstring(L"KX_LINK")},
                                       {1000, std::wstring(L"0|1|")},
                                       {1001, std::wstring(L"KX_ATTR")},
                                       {1000, std::wstring(L"1|KK1|1|")}}),
                  host::Status::Ok);
        part = *host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId())
                    ->AppendEntity(std::move(reference));
    }
    // The option is needed for button 2013, which the last press relies on.
    const fs::path withErase = m_root / "System" / "QZMEAEEEE2017.ini";
    std::ofstream(withErase) << "[ｵﾌﾟｼｮﾝ]\nBLOCK_IN_ERASE=ON\n";
    CMeStatusBar& bar = Start(withErase);
    (void)Queued();
    // With the marked block picked, button 2006 queues KX_ATTR_EDIT; once the pick is emptied, the
    // same button queues TOOL_ATTR_EDIT.
    doc.SetPickFirst({part});
    Press(bar, 2006);
    EXPECT_EQ(Queued(), L"KX_ATTR_EDIT ");
    doc.SetPickFirst({});
    Press(bar, 2006);
    EXPECT_EQ(Queued(), L"TOOL_ATTR_EDIT ");
    Press(bar, 2013);
    EXPECT_EQ(Queued(), L"KX_BLOCKIN_ERASE ");
}

TEST_F(StatusBarTest, TheConstructionLineButtonSendsTheVariantsCommandWhileItsModuleIsLoaded)
{
    // The bar starts before the module is loaded, so the button must look for the module at each
    // press and not once at the start.
    CMeStatusBar& bar = Start();
    auto variant = host::LoadModule(KX_GUIDELINEO_PATH);
    ASSERT_TRUE(variant) << host::ToUtf8(variant.error().message);
    (void)Queued();
    Press(bar, 2010);
    EXPECT_EQ(Queued(), L"KX_PLOT_GUIDELINEO ");
    (void)host::UnloadModule(*variant);
    Press(bar, 2010);
    EXPECT_EQ(Queued(), L"KX_PLOT_GUIDELINE ");
}

TEST_F(StatusBarTest, ARightClickAsksForTheMainPlugInsMenuOnlyWithItsOption)
{
    using CallsFn = int (*)();
    LoadStub(KX_MAIN_STUB_PATH);
    // The stub counts how often its menu was asked for.
    const auto calls = host::FindExportAs<CallsFn>(m_stub, "MainStubMenuCtrlCalls");
    ASSERT_NE(calls, nullptr);
    struct Case {
        const wchar_t* menu;  // null: no key
        int asked;
    };
    // The row without a key has to come first: later rows write the key and nothing removes it.
    const Case cases[] = {{nullptr, 0}, {L"OPEN", 1}, {L"CLOSE", 1}, {L"NONE", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu != nullptr ? host::ToUtf8(c.menu) : "no key");
        if (c.menu != nullptr)
            WriteSetting(L"ｵﾌﾟｼｮﾝ", L"ﾒﾆｭｰ", c.menu);
        CMeStatusBar& bar = Start();
        // The count keeps running over the rows, so each row compares the difference: 1 for OPEN
        // and CLOSE, 0 for NONE and for no key.
        const int before = calls();
        host::Send(bar.Handle(), host::msg::kRightButtonUp, 0, host::MakeLParam(300, 10));
        EXPECT_EQ(calls() - before, c.asked);
        kxtool::StopStatusBar();
    }
}

}  // namespace
