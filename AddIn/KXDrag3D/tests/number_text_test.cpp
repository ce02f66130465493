// Number texts: rounded to REALACCURACY decimals (3 when the key is missing or empty), then
// written as the records write numbers.
#include "AddIn/KXDrag3D/option/number_text.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Checks how NumberText rounds by the REALACCURACY setting or by a given precision, and how
// RecordNumber writes a value. SettingsWith writes a small settings file for each case and returns
// its path, which NumberText is given along with kSettingsPrecision. Each case has its own file
// name, so none reads the accuracy of another.
std::wstring SettingsWith(const std::string& name, const char* accuracyLine)
{
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "number_text";
    fs::create_directories(folder);
    const fs::path path = folder / (name + ".ini");
    std::ofstream(path, std::ios::binary) << "[ｵﾌﾟｼｮﾝ]\r\n" << accuracyLine << "OTHER=1\r\n";
    return host::FromUtf8(path.string());
}

TEST(NumberText, RoundsToTheSettingsAccuracyAndDropsTrailingZeros)
{
    struct Case {
        const char* name;
        const char* line;
        double value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"empty", "REALACCURACY=\r\n", 1.23456, L"1.235"},
        {"missing", "", 1.23456, L"1.235"},
        {"zero", "REALACCURACY=0\r\n", 1.23456, L"1"},
        {"two", "REALACCURACY=2\r\n", 2.0, L"2"},
        {"five", "REALACCURACY=5\r\n", -0.1234567, L"-0.12346"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring settings = SettingsWith(c.name, c.line);
        // With two decimals 2.0 comes out as "2", so neither zeros nor a bare decimal point may
        // remain.
        EXPECT_EQ(kxdrag3d::NumberText(c.value, kxdrag3d::kSettingsPrecision, settings), c.text);
    }
    EXPECT_EQ(kxdrag3d::NumberText(1.23456, 1, SettingsWith("given", "REALACCURACY=4\r\n")),
              L"1.2")
        << "a given precision wins over the setting";
}

TEST(NumberText, RecordNumbersKeepFifteenDigits)
{
    // In binary floating point 0.1 + 0.2 is 0.30000000000000004; fifteen digits cut that tail off.
    EXPECT_EQ(kxdrag3d::RecordNumber(0.1 + 0.2), L"0.3");
    EXPECT_EQ(kxdrag3d::RecordNumber(1.0 / 3.0), L"0.333333333333333");
    EXPECT_EQ(kxdrag3d::RecordNumber(-2500.0), L"-2500");
}

}  // namespace
