// Settings look-up, export look-up by name and text to number.
#include "hostutil/files.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path FreshFilesFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder =
        fs::path(KX_TEST_OUTPUT_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A small settings file in the test's folder, as UTF-8 text.
std::wstring WriteIni(const char* text)
{
    const auto path = FreshFilesFolder() / "settings.ini";
    std::ofstream(path, std::ios::binary) << text;
    return host::FromUtf8(path.string());
}

constexpr const char* kIni =
    "[Main]\n"
    "Count=12abc\n"
    "Ratio= 1.5\n"
    "Offset=-7\n"
    "Name=hello world\n"
    "Empty=\n"
    "Marker=Error\n";

TEST(ApiComnGetEnv, ReadsEachTypeFromItsText)
{
    const std::wstring ini = WriteIni(kIni);
    struct Case {
        const wchar_t* key;
        int type;
        double expected;
    };
    const Case numbers[] = {
        {L"Count", hostutil::kGetEnvInt, 12},   // stops at the first non-digit
        {L"COUNT", hostutil::kGetEnvLong, 12},  // key names compare caselessly
        {L"Offset", hostutil::kGetEnvLong, -7},
        {L"Ratio", hostutil::kGetEnvDouble, 1.5},  // the blank after "=" is trimmed or skipped
        {L"Ratio", hostutil::kGetEnvInt, 1},
        {L"Name", hostutil::kGetEnvDouble, 0},  // no number: 0
        {L"Empty", hostutil::kGetEnvInt, 0},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(host::ToUtf8(c.key) + " type " + std::to_string(c.type));
        if (c.type == hostutil::kGetEnvDouble) {
            double value = -99;
            ASSERT_EQ(ApiComn_GetEnv(&value, c.type, ini.c_str(), L"Main", c.key, 0), 0);
            EXPECT_DOUBLE_EQ(value, c.expected);
        } else {
            std::int32_t value = -99;
            ASSERT_EQ(ApiComn_GetEnv(&value, c.type, ini.c_str(), L"main", c.key, 0), 0);
            EXPECT_EQ(value, static_cast<std::int32_t>(c.expected));
        }
    }
    wchar_t text[32] = L"untouched";
    ASSERT_EQ(ApiComn_GetEnv(text, 1, ini.c_str(), L"Main", L"Name", 32), 0);
    EXPECT_STREQ(text, L"hello world");
}

TEST(ApiComnGetEnv, TellsAMissingKeyFromAPresentOne)
{
    const std::wstring ini = WriteIni(kIni);
    const std::wstring missingFile = ini + L".missing";
    struct Case {
        const wchar_t* file;
        const wchar_t* section;
        const wchar_t* key;
        int result;
        const wchar_t* value;
    };
    const Case cases[] = {
        {ini.c_str(), L"Main", L"Marker", 0, L"Error"},  // a value, even one reading "error"
        {ini.c_str(), L"Main", L"Empty", 0, L""},
        {ini.c_str(), L"Main", L"Nothing", -1, L"untouched"},
        {ini.c_str(), L"Other", L"Name", -1, L"untouched"},
        {missingFile.c_str(), L"Main", L"Name", -1, L"untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.section) + "/" + host::ToUtf8(c.key));
        wchar_t text[32] = L"untouched";
        EXPECT_EQ(ApiComn_GetEnv(text, 0, c.file, c.section, c.key, 32), c.result);
        EXPECT_STREQ(text, c.value);
        EXPECT_EQ(hostutil::ReadEnvText(c.file, c.section, c.key).has_value(), c.result == 0);
    }
    std::int32_t number = 5;
    EXPECT_EQ(ApiComn_GetEnv(&number, hostutil::kGetEnvInt, ini.c_str(), L"Main", L"Nothing", 0),
              -1);
    EXPECT_EQ(number, 5);
}

TEST(ApiComnGetEnv, TextNeverGoesPastTheCallersCapacity)
{
    const std::wstring ini = WriteIni(kIni);
    wchar_t text[8] = L"0123456";
    ASSERT_EQ(ApiComn_GetEnv(text, 1, ini.c_str(), L"Main", L"Name", 4), 0);
    EXPECT_STREQ(text, L"hel");
    EXPECT_EQ(text[4], L'4');  // past the capacity nothing changed

    wcscpy(text, L"same");
    EXPECT_EQ(ApiComn_GetEnv(text, 1, ini.c_str(), L"Main", L"Name", 0), -1);
    EXPECT_STREQ(text, L"same");
}

TEST(ApiComnGetEnv, LongValuesAreCutAsTheProfileCallCutsThem)
{
    const std::string longValue(600, 'x');
    const std::wstring ini = WriteIni(("[S]\nK=" + longValue + "\n").c_str());
    std::wstring text(1024, L'#');
    ASSERT_EQ(ApiComn_GetEnv(text.data(), 1, ini.c_str(), L"S", L"K", text.size()), 0);
    EXPECT_EQ(std::wstring(text.c_str()), std::wstring(511, L'x'));
}

TEST(ApiComnGetEnv, NullArgumentsFail)
{
    const std::wstring ini = WriteIni(kIni);
    wchar_t text[8] = L"";
    EXPECT_EQ(ApiComn_GetEnv(nullptr, 1, ini.c_str(), L"Main", L"Name", 8), -1);
    EXPECT_EQ(ApiComn_GetEnv(text, 1, nullptr, L"Main", L"Name", 8), -1);
    EXPECT_EQ(ApiComn_GetEnv(text, 1, ini.c_str(), nullptr, L"Name", 8), -1);
    EXPECT_EQ(ApiComn_GetEnv(text, 1, ini.c_str(), L"Main", nullptr, 8), -1);
}

TEST(ApiComnGetProcAdrs, FindsAnExportOfAModuleTakenByFileName)
{
    const host::ModuleHandle library = host::FindLoadedModule(L"HostUtil.dll");
    ASSERT_TRUE(library);
    using AtofFn = double (*)(const wchar_t*);
    auto* found = reinterpret_cast<AtofFn>(ApiComn_GetProcAdrs(library, L"ApiComn_atof"));
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found(L"2.25"), 2.25);

    EXPECT_EQ(ApiComn_GetProcAdrs(library, L"ApiComn_NoSuchExport"), nullptr);
    EXPECT_EQ(ApiComn_GetProcAdrs(library, nullptr), nullptr);
    EXPECT_EQ(ApiComn_GetProcAdrs(host::ModuleHandle{}, L"ApiComn_atof"), nullptr);
}

TEST(ApiComnAtof, ReadsTheNumberTheTextStartsWith)
{
    struct Case {
        const wchar_t* text;
        double expected;
    };
    const Case cases[] = {
        {L"1.5", 1.5}, {L"  -2.25mm", -2.25}, {L"1e3", 1000}, {L".5", 0.5},
        {L"", 0},      {L"abc", 0},           {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? host::ToUtf8(c.text) : "null");
        EXPECT_DOUBLE_EQ(ApiComn_atof(c.text), c.expected);
    }
}

}  // namespace
