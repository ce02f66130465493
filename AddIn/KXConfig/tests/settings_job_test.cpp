// The settings job's steps (examples/settings.scr) run through the command as the script runs
// them, with the recording receivers: the decimals and the separator changed on the first page,
// the second page looked at, 設定 answered with OK. What the job's check reads in KxConfig.ini is
// stored, and Tarvo.arx and KXTA.arx receive the new values.
#include "AddIn/KXConfig/tests/config_fixture.h"

namespace {

using host::UiAction;
using host::UiVerb;

class SettingsJob : public kxconfig_test::ConfigFixture {};

TEST_F(SettingsJob, TheConfirmedSettingsAreStoredAndHandedOver)
{
    LoadRecorders();
    for (const auto& [key, text] : {std::pair{L"CONFIGURATION_TOOL", L"ON"}, {L"PLUSMINUS", L"ON"},
                                    {L"EXATTRIBUTE", L"ON"}, {L"REALACCURACY", L"2"},
                                    {L"REALACCURACY_ANNO", L"0"}})
        Option(key, text);
    Store(L"環境設定", L"属性値区切り記号", L"\"/\",ON");
    auto loaded = LoadAddIn(kxaddin_test::AddInModule("KXConfig"));
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    const std::vector<std::wstring> atLoad = Heard();
    const host::InputEvent steps[] = {
        UiAction{.windowCaption = L"環境設定", .controlId = 207, .verb = UiVerb::Select,
                 .value = std::wstring(L"3")},
        UiAction{.windowCaption = L"環境設定", .controlId = 209, .verb = UiVerb::Set,
                 .value = std::wstring(L"-")},
        UiAction{.windowCaption = L"環境設定", .controlId = 201, .verb = UiVerb::Select, .value = 1},
        UiAction{.windowCaption = L"環境設定", .controlId = host::kIdOk, .verb = UiVerb::Click},
        host::MessageBoxAnswer{host::kIdOk},
    };
    for (const host::InputEvent& step : steps)
        host::InputQueue::Get().Push(step);
    (void)Run(L"KX_Config");
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "every step was taken";
    EXPECT_EQ(Stored(L"環境設定", L"実数精度桁数"), L"3");
    EXPECT_EQ(Stored(L"環境設定", L"属性値区切り記号"), L"\"-\",ON");
    // Tarvo.arx's lines, then KXTA.arx's: the load's list, the mode refresh and the confirmed
    // list; the load's decimals and the confirmed ones.
    const std::vector<std::wstring> all = Heard();
    ASSERT_EQ(all.size(), atLoad.size() + 3);
    EXPECT_EQ(all[1], L"keitou");
    std::vector<std::wstring> items;
    for (std::size_t start = 0, bar = 0; bar != std::wstring::npos; start = bar + 1) {
        bar = all[2].find(L'|', start);
        items.push_back(all[2].substr(start, bar == std::wstring::npos ? bar : bar - start));
    }
    ASSERT_EQ(items.size(), 13u) << host::ToUtf8(all[2]);
    EXPECT_EQ(items[0], L"config(12)");
    EXPECT_EQ(items[1 + 6], L"1") << "the separator switched on";
    EXPECT_EQ(items[1 + 7], L"-");
    EXPECT_EQ(items[1 + 8], L"3");
    EXPECT_EQ(all.back(), L"accuracy|0");
}

}  // namespace
