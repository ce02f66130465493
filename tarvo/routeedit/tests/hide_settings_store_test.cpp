// The hidden-line settings as the dialogs keep them: the KxConfig.ini keys they write are read back
// by the next load, the tool's [HIDE] choices, and the laying-place list rewritten whole or not at
// all.
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "tarvo/app/load_settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvo::testing {
namespace {

class HideSettingsStoreTest : public TarvoTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TarvoTest::SetUp());
        UseSettingsText("");
    }
    // Binary mode keeps line ends and encoding bytes as they are on disk. A file that cannot be
    // opened gives an empty string, so a caller comparing contents should first check that it got
    // some.
    std::string ReadFileBytes(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::wstring LayingPlacesPath() const
    {
        return JoinPath(SystemFolder(), L"配線隠線.csv");
    }
};

TEST_F(HideSettingsStoreTest, WrittenSettingsAreWhatTheNextLoadReads)
{
    HideSettings written;
    written.autoHide = true;
    written.hideEquipment = true;
    written.autoHideErase = 0;
    written.autoHideLinetype = L"HIDDEN2";
    written.hideWidth1 = 2.5;
    written.hideWidth2 = 4;
    // The five conditions and the wiring fallback share one key, with the fallback as the sixth
    // value: 1,2,3,1,0 and 1 become "1,2,3,1,0,1".
    written.hideConditions = {1, 2, 3, 1, 0};
    written.hideWiringFallback = 1;
    ASSERT_TRUE(WriteHideSettings(written));

    const fs::path config = SystemDir() / "KxConfig.ini";
    const auto decoded = host::Decode(ReadFileBytes(config));
    ASSERT_TRUE(decoded);
    const std::wstring configText = decoded->text;
    EXPECT_NE(configText.find(L"隠線幅=2.5,4"), std::wstring::npos) << host::ToUtf8(configText);
    EXPECT_NE(configText.find(L"隠線条件=1,2,3,1,0,1"), std::wstring::npos);
    EXPECT_NE(configText.find(L"自動隠線=ON"), std::wstring::npos);
    EXPECT_NE(configText.find(L"自動隠線消去=0"), std::wstring::npos);

    // The settings in memory are put back to their defaults first, so the values checked below can
    // only have come through the load.
    Settings() = PlugInSettings{};
    UseSettingsText("");
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    const HideSettings& read = HideConfig();
    EXPECT_TRUE(read.autoHide);
    EXPECT_TRUE(read.hideEquipment);
    EXPECT_EQ(read.autoHideErase, 0);
    EXPECT_EQ(read.autoHideLinetype, L"HIDDEN2");
    EXPECT_DOUBLE_EQ(read.hideWidth1, 2.5);
    EXPECT_DOUBLE_EQ(read.hideWidth2, 4.0);
    // Extended conditions are off, so the equal-height rules are not read back.
    EXPECT_EQ(read.hideConditions, (std::array<int, 5>{1, 2, 3, 0, 0}));
    // The fallback survives although the fourth and fifth values of the same key are dropped.
    EXPECT_EQ(read.hideWiringFallback, 1);
}

TEST_F(HideSettingsStoreTest, WidthsKeepFifteenDigits)
{
    // The digits are significant ones without trailing zeros: a third gets fifteen 3s, while 0.1
    // and 12 stay short.
    EXPECT_EQ(FormatHideWidths(0.1, 1.0 / 3.0), L"0.1,0.333333333333333");
    EXPECT_EQ(FormatHideWidths(0, 12), L"0,12");
}

TEST_F(HideSettingsStoreTest, TheOlderFormWritesTheEqualHeightConditionsOnlyWhenExtended)
{
    HideSettings settings;
    settings.hideConditions = {1, 2, 3, 1, 1};
    settings.hideWiringFallback = 1;
    // hideAction decides the length here: off, the list stops after three values; on, the two
    // equal-height values follow. The fallback is left out both times, although it is 1.
    settings.hideAction = false;
    EXPECT_EQ(FormatOlderHideConditions(settings), L"1,2,3");
    settings.hideAction = true;
    EXPECT_EQ(FormatOlderHideConditions(settings), L"1,2,3,1,1");
    // Written as given; the six-value form stays the other writer's.
    ASSERT_TRUE(WriteHideSettings(settings, FormatOlderHideConditions(settings)));
    const auto decoded = host::Decode(ReadFileBytes(SystemDir() / "KxConfig.ini"));
    ASSERT_TRUE(decoded);
    const std::wstring written = L"隠線条件=1,2,3,1,1";
    const std::size_t at = decoded->text.find(written);
    ASSERT_NE(at, std::wstring::npos) << host::ToUtf8(decoded->text);
    // The search alone would also match the start of a six-value entry such as "1,2,3,1,1,1", so
    // the next character must not be a comma. At the very end of the text substr gives an empty
    // string, which passes too.
    EXPECT_NE(decoded->text.substr(at + written.size(), 1), L",") << "five values, not six";
}

TEST_F(HideSettingsStoreTest, ToolChoicesAreMissingUntilWritten)
{
    // A missing key reads as nullopt, which keeps "never written" apart from a stored "0". Writing
    // two of the choices must leave the third missing.
    EXPECT_EQ(ReadHideChoice(kHideMarkChoice), std::nullopt);
    ASSERT_TRUE(WriteHideChoice(kHideMarkChoice, L"3"));
    ASSERT_TRUE(WriteHideChoice(kHideAreaChoice, L"0"));
    EXPECT_EQ(ReadHideChoice(kHideMarkChoice), std::optional<std::wstring>(L"3"));
    EXPECT_EQ(ReadHideChoice(kHideAreaChoice), std::optional<std::wstring>(L"0"));
    EXPECT_EQ(ReadHideChoice(kHideSelectChoice), std::nullopt);
}

TEST_F(HideSettingsStoreTest, LayingPlacesAreRewrittenInOrderAndReadBack)
{
    // The folder is scanned anew on each call, and the names go into a set because directory
    // iteration has no fixed order.
    auto folderFiles = [this] {
        std::set<fs::path> files;
        for (const auto& entry : fs::directory_iterator(SystemDir()))
            files.insert(entry.path().filename());
        return files;
    };
    const std::set<fs::path> before = folderFiles();
    // The third name holds a space and must come back as one field, not two.
    const std::vector<std::wstring> places{L"床下", L"天井内", L"屋外 ピット"};
    ASSERT_EQ(WriteLayingPlaces(places), std::nullopt);
    EXPECT_EQ(ReadAllFields(LayingPlacesPath()), places);
    // The folder holds the same files as before: the temporary file was renamed over the list.
    EXPECT_EQ(folderFiles(), before);
}

TEST_F(HideSettingsStoreTest, NamesTheReaderWouldMisreadAreRefusedAndTheListStays)
{
    // The list must have contents beforehand, or the comparison after each refusal would prove
    // nothing.
    const std::string before = ReadFileBytes(SystemDir() / "配線隠線.csv");
    ASSERT_FALSE(before.empty());
    struct Case {
        const wchar_t* name;
        const wchar_t* said;
    };
    const Case cases[] = {
        {L"天井|床", L"\"|\""},
        {L"天井\n床", L"line break"},
        {L"天井\r", L"line break"},
        {L"#天井", L"\"#\""},
        {L"END", L"\"END\""},
        {L"", L"needs a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // The bad name comes after a good one, so a writer that checked names only while writing
        // would already have changed the file, and the byte comparison below would show it.
        const auto problem = WriteLayingPlaces({L"床下", c.name});
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find(c.said), std::wstring::npos) << host::ToUtf8(*problem);
        EXPECT_EQ(ReadFileBytes(SystemDir() / "配線隠線.csv"), before);
    }
    // Names that only hold those texts inside are kept.
    EXPECT_EQ(LayingPlaceNameProblem(L"天井#1"), std::nullopt);
    // The END rule applies to the whole name, so a longer name that merely starts with it is
    // accepted.
    EXPECT_EQ(LayingPlaceNameProblem(L"ENDS"), std::nullopt);
}

}  // namespace
}  // namespace tarvo::testing
