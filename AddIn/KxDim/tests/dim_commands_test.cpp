// KxDim.arx loaded beside the real Tarvo.arx: the menu dialog and the settings dialog run as the
// user runs them, with the settings file read back, and the load's reactor taken back at unload.
#include "AddIn/KxDim/app/menu_dialog.h"
#include "AddIn/KxDim/settings/dim_setting_dialog.h"
#include "AddIn/KxDim/tests/dim_fixture.h"

#include "host/editor/document.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

namespace {

using kxdim_test::DimFixture;
namespace fs = std::filesystem;

// Starts each test with Tarvo loaded first and KxDim after it. Input goes into the queue, or is
// pushed by a hook while a dialog waits, and the result is read back from the settings file.
class DimCommands : public DimFixture {
protected:
    void SetUp() override
    {
        DimFixture::SetUp();
        LoadTarvo();
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxDim")));
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // Addresses one control of the settings dialog by the dialog's resource id. The value fits the
    // verb: text for Set, a number for Select and Check, nothing for Click.
    static host::UiAction OnSettings(int control, host::UiVerb verb,
                                     std::variant<std::monostate, int, std::wstring> value = {})
    {
        return host::UiAction{.windowId = kxdim::setting_ids::kResource,
                              .controlId = control,
                              .verb = verb,
                              .value = std::move(value)};
    }
};

TEST_F(DimCommands, ConfigCancelledOnAnEmptySectionWritesTheDialogDefaults)
{
    ASSERT_TRUE(Store(L"アイソメ寸法", L"1"));
    // Actions are queued before Run, since the command does not return until its dialog has been
    // closed.
    Queue(OnSettings(host::kIdCancel, host::UiVerb::Click));
    (void)Run(L"KX_DIM_CONFIG");
    // These values come from ConfigDefaults, written back because the read met a missing key,
    // before the dialog was shown; Cancel does not undo that. The 2.0 is stored as "2".
    EXPECT_EQ(Stored(L"文字高さ"), L"2");
    EXPECT_EQ(Stored(L"矢印タイプ"), L"1");
    EXPECT_EQ(Stored(L"文字方向"), L"0");
    EXPECT_EQ(Stored(L"寸法線色"), L"256");
    EXPECT_EQ(Stored(L"アイソメ寸法"), L"1") << "the settings command leaves the isometric key";
    // The thirteen dimension settings and the isometric key stored above make 14.
    EXPECT_EQ(host::ReadProfileKeys(ConfigFile(), L"寸法線").size(), 14u);
}

TEST_F(DimCommands, ConfigOkWritesTheEditedValuesAndKeepsByLayer)
{
    Queue(OnSettings(kxdim::setting_ids::kTextHeight, host::UiVerb::Set, std::wstring(L"2.5")));
    Queue(OnSettings(kxdim::setting_ids::kWidthFactor, host::UiVerb::Set, std::wstring(L"0.75")));
    Queue(OnSettings(kxdim::setting_ids::kArrowType, host::UiVerb::Select, 11));
    Queue(OnSettings(kxdim::setting_ids::kTextPlacement, host::UiVerb::Select, 4));
    Queue(OnSettings(kxdim::setting_ids::kFixedExtension, host::UiVerb::Check, 1));
    Queue(OnSettings(host::kIdOk, host::UiVerb::Click));
    (void)Run(L"KX_DIM_CONFIG");
    EXPECT_EQ(Stored(L"文字高さ"), L"2.5");
    // The entered 0.75 is stored with one decimal, hence "0.8"; the text height has no such
    // rounding and keeps 2.5.
    EXPECT_EQ(Stored(L"文字縦横比"), L"0.8");
    EXPECT_EQ(Stored(L"矢印タイプ"), L"11");
    EXPECT_EQ(Stored(L"文字方向"), L"4");
    EXPECT_EQ(Stored(L"補助線固定"), L"1");
    // No colour was touched, so 256 must survive the way into the colour lists and back out on OK.
    for (const wchar_t* key : {L"寸法線色", L"寸法補助線色", L"寸法文字色"})
        EXPECT_EQ(Stored(key), L"256") << host::ToUtf8(key);
}

TEST_F(DimCommands, ConfigShowsTheStoredColoursAndTakesAChosenOne)
{
    ASSERT_TRUE(Store(L"寸法線色", L"256"));
    const std::wstring picture = host::PathToText(Folder() / "settings.png");
    // The hook runs while the dialog waits, so it can look at live controls, which queued actions
    // cannot do. It ends by queuing the OK that closes the dialog.
    host::SetModalDialogWaitHook([&picture](host::Dialog& dialog) {
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), picture), host::Status::Ok);
        // The cast gives null when the control's window is not a ColorComboBox, which the
        // ASSERT_NE lines catch before the pointers are used.
        auto* combo = dynamic_cast<host::ColorComboBox*>(
            host::Window::FromHandle(dialog.Item(kxdim::setting_ids::kLineColor)));
        auto* text = dynamic_cast<host::ColorComboBox*>(
            host::Window::FromHandle(dialog.Item(kxdim::setting_ids::kTextColor)));
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(combo->SelectedColorIndex(), host::kColorIndexByLayer);
        EXPECT_TRUE(text->SelectColorIndex(3));
        host::InputQueue::Get().Push(host::UiAction{.windowId = kxdim::setting_ids::kResource,
                                                    .controlId = host::kIdOk,
                                                    .verb = host::UiVerb::Click});
    });
    (void)Run(L"KX_DIM_CONFIG");
    // The hook holds a reference to the local picture, so it must be gone before this test
    // returns.
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(Stored(L"寸法線色"), L"256");
    EXPECT_EQ(Stored(L"寸法文字色"), L"3");
}

TEST_F(DimCommands, ANumberThatIsNoNumberKeepsTheDialogOpen)
{
    Queue(OnSettings(kxdim::setting_ids::kTextHeight, host::UiVerb::Set, std::wstring(L"abc")));
    Queue(OnSettings(host::kIdOk, host::UiVerb::Click));
    // The OK with "abc" brings up a message box, and its answer has to stand in the queue between
    // that OK and the Cancel that finally closes the dialog.
    Queue(host::MessageBoxAnswer{host::kIdOk});
    Queue(OnSettings(host::kIdCancel, host::UiVerb::Click));
    (void)Run(L"KX_DIM_CONFIG");
    EXPECT_EQ(Stored(L"文字高さ"), L"2") << "cancelled after the message";
    EXPECT_FALSE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(DimCommands, TheMenuResetsTheIsometricKeyAndSendsTheChosenCommand)
{
    struct Case {
        const char* what;
        int button;  // 0: the dialog is cancelled
        const wchar_t* sent;
    };
    const Case cases[] = {
        {"cancelled", 0, nullptr},
        {"作図", kxdim::menu_ids::kMake, L"KX_DIM_MAKE"},
        {"環境設定", kxdim::menu_ids::kSettings, L"KX_DIM_CONFIG"},
    };
    host::Document& doc = *host::DocumentManager::Get().Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key is set to 1 again in each round, so the 0 read afterwards shows that this run
        // reset it, the cancelled one included.
        ASSERT_TRUE(Store(L"アイソメ寸法", L"1"));
        // Strings left from the round before would otherwise be counted as sent by this one.
        doc.PendingStrings().clear();
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (c.button != 0)
                EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                                  host::PathToText(Folder() / "menu.png")),
                          host::Status::Ok);
            host::InputQueue::Get().Push(
                host::UiAction{.windowId = kxdim::menu_ids::kResource,
                               .controlId = c.button == 0 ? host::kIdCancel : c.button,
                               .verb = host::UiVerb::Click});
            // The hook removes itself as its last step, so it acts for one wait and does not
            // answer another dialog with the menu's ids.
            host::SetModalDialogWaitHook({});
        });
        (void)Run(L"KX_DIM_DIALOG");
        EXPECT_EQ(Stored(L"アイソメ寸法"), L"0");
        std::wstring sent;
        for (const auto& pending : doc.PendingStrings())
            sent += pending.text;
        // Cancel must leave nothing pending. For the buttons the command name is searched for
        // within the text, which may hold more than the name.
        if (c.sent == nullptr)
            EXPECT_EQ(sent, L"");
        else
            EXPECT_NE(sent.find(c.sent), std::wstring::npos) << host::ToUtf8(sent);
    }
}

TEST(DimMenu, EachResultSendsItsCommand)
{
    // The numbers are the menu dialog's results; one without a command, such as Cancel, gives null
    // and not an empty string.
    EXPECT_STREQ(kxdim::CommandOfMenuResult(101), L"KX_DIM_MAKE");
    EXPECT_STREQ(kxdim::CommandOfMenuResult(102), L"KX_DIM_EDITXLINE");
    EXPECT_STREQ(kxdim::CommandOfMenuResult(103), L"KX_DIM_EDITTEXT");
    EXPECT_STREQ(kxdim::CommandOfMenuResult(104), L"KX_DIM_CONFIG");
    EXPECT_EQ(kxdim::CommandOfMenuResult(host::kIdCancel), nullptr);
}

}  // namespace
