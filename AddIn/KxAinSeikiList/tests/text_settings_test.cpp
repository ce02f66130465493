// The tables' text height and width factor in KxConfig.ini: the defaults for a missing file, key
// or a value of 0 or less, and the stored numbers without trailing zeros.
#include "AddIn/KxAinSeikiList/palette/text_settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using seikilist::ReadTextSettings;
using seikilist::TrimmedNumberText;

// A folder of its own for the running test, named by suite and test. It is emptied first so that a
// file from an earlier run can't be read as this run's result. Call it only inside a test, as
// there is no current test info elsewhere.
fs::path CaseFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(TrimmedNumberText, KeepsOneDigitAfterThePoint)
{
    struct Case {
        double value;
        const wchar_t* text;
    };
    // Whole numbers keep a single zero after the point, while 0.125 keeps all its digits.
    const Case cases[] = {{1.5, L"1.5"},     {2, L"2.0"},   {0, L"0.0"},
                          {0.125, L"0.125"}, {-3, L"-3.0"}, {10, L"10.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TrimmedNumberText(c.value), c.text);
    }
}

TEST(TextSettings, MissingOrNotPositiveValuesGiveTheDefaults)
{
    const fs::path file = CaseFolder() / "KxConfig.ini";
    const std::wstring path = host::PathToText(file);
    // The folder has just been emptied, so the file doesn't exist until the first write below.
    EXPECT_DOUBLE_EQ(ReadTextSettings(path).height, 1.5) << "no file";
    EXPECT_DOUBLE_EQ(ReadTextSettings(L"").widthFactor, 0.8) << "no file name";
    // Zero for the height and a negative number for the factor cover both sides of the limit.
    ASSERT_TRUE(host::WriteProfileString(file, L"制気口ﾘｽﾄ", L"文字高さ", L"0"));
    ASSERT_TRUE(host::WriteProfileString(file, L"制気口ﾘｽﾄ", L"文字縦横比", L"-1"));
    EXPECT_DOUBLE_EQ(ReadTextSettings(path).height, 1.5);
    EXPECT_DOUBLE_EQ(ReadTextSettings(path).widthFactor, 0.8);
    ASSERT_TRUE(seikilist::WriteTextSettings(path, {3, 0.75}));
    // The write replaces the refused values under the same keys, and the whole number 3 is stored
    // as "3.0".
    EXPECT_EQ(host::ReadProfileString(file, L"制気口ﾘｽﾄ", L"文字高さ", L""), L"3.0");
    EXPECT_EQ(host::ReadProfileString(file, L"制気口ﾘｽﾄ", L"文字縦横比", L""), L"0.75");
    EXPECT_DOUBLE_EQ(ReadTextSettings(path).height, 3);
    EXPECT_FALSE(seikilist::WriteTextSettings(L"", {3, 0.75})) << "nowhere to write";
}

}  // namespace
