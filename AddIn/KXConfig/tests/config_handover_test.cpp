// The settings hand-over at load, read in recording receivers: always twelve items, a boss value
// without a comma, an option "OFF" still read, the plus/minus mode alone without the full
// settings tool; which dialog _KX_Config opens; the height-sign dialog's OK. Then the real
// Tarvo.arx and KXTA.arx take the hand-over of the full dialog.
#include "AddIn/KXConfig/app/config_settings.h"
#include "AddIn/KXConfig/app/height_sign_dialog.h"
#include "AddIn/KXConfig/tests/config_fixture.h"

#include "host/ui/dialog.h"

namespace {

using host::UiAction;
using host::UiVerb;
using Lines = std::vector<std::wstring>;

class ConfigHandOver : public kxconfig_test::ConfigFixture {
protected:
    void LoadConfig()
    {
        auto loaded = LoadAddIn(kxaddin_test::AddInModule("KXConfig"));
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
};

TEST_F(ConfigHandOver, TheFullToolHandsOverTwelveItemsFromTheOfferedSettings)
{
    LoadRecorders();
    Option(L"CONFIGURATION_TOOL", L"ON");
    Option(L"PLUSMINUS", L"ON");
    Option(L"直付", L"ON");
    Option(L"SINGLEIZE_MARK", L"OFF");  // not empty: still read and handed over
    Option(L"EXATTRIBUTE", L"ON");
    Option(L"REALACCURACY", L"2");
    Option(L"REALACCURACY_ANNO", L"1");
    Option(L"LTSCALE", L"ON");
    Store(L"環境設定", L"配管±", L"ON");
    Store(L"環境設定", L"ボス直付", L"50");  // no comma: switch "0", size empty
    Store(L"環境設定", L"複線→単線時経路記号", L"ON");
    Store(L"環境設定", L"属性値区切り記号", L"\"/\",ON");
    Store(L"環境設定", L"実数精度桁数", L"3");
    Store(L"環境設定", L"取付高注記精度桁数", L"2");
    Store(L"環境設定", L"線種尺度設定", L"OFF");
    LoadConfig();
    EXPECT_EQ(Heard(), (Lines{L"config(12)|1|0||1|||1|/|3|2|0|", L"accuracy|2"}));
}

TEST_F(ConfigHandOver, WithNothingOfferedTheListStillHasTwelveEmptyItems)
{
    LoadRecorders();
    Option(L"CONFIGURATION_TOOL", L"ON");
    LoadConfig();
    EXPECT_EQ(Heard(), (Lines{L"config(12)||||||||||||", L"accuracy|"}));
}

TEST_F(ConfigHandOver, WithoutTheFullToolOnlyThePlusMinusModeIsHandedOver)
{
    struct Case {
        const wchar_t* tool;
        const wchar_t* plusMinus;
        const wchar_t* stored;
        Lines heard;
    };
    const Case cases[] = {
        {L"on", L"ON", L"ON", {L"plusminus|1"}},  // "on" is not "ON"
        {L"", L"ON", L"OFF", {L"plusminus|0"}},
        {L"", L"on", L"ON", {}},
    };
    LoadRecorders();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.tool) + "/" + host::ToUtf8(c.plusMinus));
        Option(L"CONFIGURATION_TOOL", c.tool);
        Option(L"PLUSMINUS", c.plusMinus);
        Store(L"環境設定", L"配管±", c.stored);
        const std::size_t before = Heard().size();
        LoadConfig();
        const Lines all = Heard();
        EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), c.heard);
        ASSERT_EQ(host::UnloadPlugIn(L"KXConfig.arx"), host::Status::Ok);
    }
}

TEST_F(ConfigHandOver, TheCommandOpensTheDialogTheOptionsAllow)
{
    struct Case {
        const wchar_t* tool;
        const wchar_t* plusMinus;
        int dialog;  // template id; 0 none
    };
    const Case cases[] = {
        {L"ON", L"", 201}, {L"on", L"ON", 200}, {L"OFF", L"OFF", 0}, {L"", L"on", 0}};
    LoadRecorders();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.tool) + "/" + host::ToUtf8(c.plusMinus));
        Option(L"CONFIGURATION_TOOL", c.tool);
        Option(L"PLUSMINUS", c.plusMinus);
        LoadConfig();
        int shown = 0;
        host::SetModalDialogWaitHook([&shown](host::Dialog& dialog) { shown = dialog.Template().id; });
        (void)Run(L"KX_Config");
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(shown, c.dialog);
        ASSERT_EQ(host::UnloadPlugIn(L"KXConfig.arx"), host::Status::Ok);
    }
}

TEST_F(ConfigHandOver, TheHeightSignDialogWritesAndHandsOverOnOkOnly)
{
    LoadRecorders();
    Option(L"PLUSMINUS", L"ON");
    Store(L"環境設定", L"配管±", L"OFF");
    LoadConfig();
    const std::size_t before = Heard().size();
    namespace ids = kxconfig::height_sign_ids;
    // Cancel: nothing written.
    host::InputQueue::Get().Push(UiAction{.windowId = ids::kResource, .controlId = ids::kReverse,
                                          .verb = UiVerb::Check, .value = 1});
    (void)Run(L"KX_Config");
    EXPECT_EQ(Stored(L"環境設定", L"配管±"), L"OFF");
    // OK: "ON" written and 1 handed over.
    for (const UiAction& action :
         {UiAction{.windowId = ids::kResource, .controlId = ids::kReverse, .verb = UiVerb::Check,
                   .value = 1},
          UiAction{.windowId = ids::kResource, .controlId = host::kIdOk, .verb = UiVerb::Click}})
        host::InputQueue::Get().Push(action);
    (void)Run(L"KX_Config");
    EXPECT_EQ(Stored(L"環境設定", L"配管±"), L"ON");
    const Lines all = Heard();
    EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), Lines{L"plusminus|1"});
    // The box starts from the stored value.
    kxconfig::CConfigDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(host::Send(dialog.Item(ids::kReverse), 0x00F0, 0, 0), 1);
}

TEST_F(ConfigHandOver, TheRealMainPlugInAndInterferenceAddInTakeTheConfirmedSettings)
{
    LoadTarvo();
    auto kxta = host::LoadPlugIn(KX_KXTA_MODULE_PATH);
    ASSERT_TRUE(kxta) << host::ToUtf8(kxta.error().message);
    Option(L"CONFIGURATION_TOOL", L"ON");
    Option(L"PLUSMINUS", L"ON");
    Option(L"REALACCURACY_ANNO", L"1");
    LoadConfig();
    host::InputQueue::Get().Push(UiAction{.windowId = 201, .controlId = 210, .verb = UiVerb::Check,
                                          .value = 1});
    host::InputQueue::Get().Push(UiAction{.windowId = 201, .controlId = 208, .verb = UiVerb::Select,
                                          .value = 3});
    host::InputQueue::Get().Push(
        UiAction{.windowId = 201, .controlId = host::kIdOk, .verb = UiVerb::Click});
    (void)Run(L"KX_Config");
    EXPECT_EQ(Stored(L"環境設定", L"配管±"), L"ON");
    EXPECT_EQ(Stored(L"環境設定", L"取付高注記精度桁数"), L"3");
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "every action was taken";
    ASSERT_EQ(host::UnloadPlugIn(L"KXConfig.arx"), host::Status::Ok);
}

}  // namespace
