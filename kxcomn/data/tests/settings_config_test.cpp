/*
 * Checks how settings are read from and written to KxConfig.ini in the system folder, and how
 * environment keys are completed from the options of a second, main file. Plain reads look at
 * KxConfig.ini alone, while KxComn_readEnvConfig turns to the main file when a known key is empty
 * or missing. File contents and warnings already given are remembered between calls, so a test
 * that replaces the file on disk has to clear both before reading again.
 */
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"
#include "settings_fixture.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/profile.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

namespace {

using kxcomn_test::SettingsFixture;
namespace fs = std::filesystem;

class SettingsConfigTest : public SettingsFixture {};

TEST_F(SettingsConfigTest, ReadConfigFormsAgreeAndIgnoreTheFileName)
{
    // Status 0 means that the key exists, even with an empty value; -1 means that the key or its
    // section is missing.
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        int status;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"機能", L"名前", 0, L"値"},
        {L"環境設定", L"配管±", 0, L"2"},
        {L"環境設定", L"実数精度桁数", 0, L""},
        {L"機能", L"無い", -1, L""},
        {L"無い", L"名前", -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.section) + L"/" + c.key));
        for (const wchar_t* fileName : {L"a.ini", L"other.ini"}) {
            std::wstring out = L"before";
            EXPECT_EQ(KxComn_readConfig(out, fileName, c.section, c.key), c.status);
            // On a miss the string form keeps the caller's text, so a default put there beforehand
            // survives.
            EXPECT_EQ(out, c.status == 0 ? std::wstring(c.value) : L"before");
            // This form returns an empty string both for an empty key and for a missing one; only
            // the status of the other forms tells them apart.
            EXPECT_EQ(KxComn_readConfig(fileName, c.section, c.key), c.value);

            std::array<wchar_t, 512> buffer{};
            // Seeded to show that the buffer form, unlike the string form, empties the caller's
            // text on a miss.
            buffer[0] = L'x';
            EXPECT_EQ(KxComn_readConfig(buffer.data(), fileName, c.section, c.key), c.status);
            EXPECT_EQ(std::wstring(buffer.data()), c.value);
        }
    }
}

// A settings file that gives nothing, or less than it holds, is said once with its path; the
// keys take their defaults.
TEST_F(SettingsConfigTest, AnUnusableSettingsFileIsSaidOnceWithItsPath)
{
    struct Case {
        const char* what;
        const char* text;  // null: no file; "/": a folder in its place
        const wchar_t* said;
        const wchar_t* value;
    };
    const Case cases[] = {
        {"missing", nullptr, L": not found; its settings take their defaults", L""},
        {"a folder", "/", L": cannot be read", L""},
        {"empty", "\r\n", L": empty; its settings take their defaults", L""},
        {"cut short", "[機能]\r\n名前=値\r\n[環",
         L": the last line has no line end; the file looks cut short", L"値"},
    };
    const std::wstring file = host::PathToText(ConfigFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a file as well as the folder that an earlier case left in its place.
        fs::remove_all(ConfigFile());
        if (c.text != nullptr && std::string(c.text) == "/")
            fs::create_directories(ConfigFile());
        else if (c.text != nullptr)
            std::ofstream(ConfigFile(), std::ios::binary) << c.text;
        // Without this the read could be answered from the previous case's contents. The warnings
        // are reset too, or a message already given for this path would stay silent, and the
        // transcript is cleared so that only this case's lines are counted.
        host::ClearFileCache();
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        // The second read would repeat the message if it were not remembered; the count below must
        // still be 1.
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_EQ(KxComn_readConfig(nullptr, L"機能", L"名前"), c.value);
        int said = 0;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"KxConfig.ini" + std::wstring(c.said)) != std::wstring::npos)
                ++said;
        EXPECT_EQ(said, 1) << "once, naming the file";
    }
    fs::remove_all(ConfigFile());
    kxcomn::ResetDataWarnings();
}

TEST_F(SettingsConfigTest, WriteConfigWritesKeysAndDeletesThem)
{
    // For writing, nonzero is success and 0 is failure, the reverse of the status that reading
    // gives.
    EXPECT_NE(KxComn_writeConfig(L"機能", L"新しい", L"値2", L"ignored.ini"), 0);
    EXPECT_EQ(KxComn_readConfig(nullptr, L"機能", L"新しい"), L"値2");
    // The file stays CP932 and keeps its other keys.
    EXPECT_EQ(KxComn_readConfig(nullptr, L"機能", L"名前"), L"値");
    auto decoded = host::ReadTextFile(ConfigFile());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->encoding, host::TextEncoding::Cp932);

    // A null value deletes the one key. A null key, further down, deletes the whole section, which
    // is why the untouched 名前 is gone at the end.
    EXPECT_NE(KxComn_writeConfig(L"機能", L"新しい", nullptr, nullptr), 0);
    std::wstring out;
    EXPECT_EQ(KxComn_readConfig(out, nullptr, L"機能", L"新しい"), -1);
    EXPECT_NE(KxComn_writeConfig(L"機能", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(KxComn_readConfig(out, nullptr, L"機能", L"名前"), -1);
}

TEST_F(SettingsConfigTest, NoSystemFolderReadsNothingAndWritesNothing)
{
    SetSystemFolder(L"");
    std::wstring out = L"before";
    EXPECT_EQ(KxComn_readConfig(out, nullptr, L"機能", L"名前"), -1);
    EXPECT_EQ(out, L"before");
    EXPECT_EQ(KxComn_writeConfig(L"機能", L"名前", L"x", nullptr), 0);
    // An empty folder joined with the file name would point to the root directory, so both
    // spellings of that path are checked for a stray file.
    EXPECT_FALSE(fs::exists(fs::path("/KxConfig.ini")));
    EXPECT_FALSE(fs::exists(host::NormalizePath(L"\\KxConfig.ini")));
    EXPECT_EQ(KxComn_writeConfig(nullptr, L"名前", L"x", nullptr), 0);
}

TEST_F(SettingsConfigTest, SystemFolderWithTrailingSeparatorFindsTheSameFile)
{
    SetSystemFolder(host::PathToText(Folder()) + L"/");
    EXPECT_EQ(KxComn_readConfig(nullptr, L"機能", L"名前"), L"値");
}

TEST_F(SettingsConfigTest, EnvironmentKeysFallBackToTheOptionsOfTheMainFile)
{
    struct Case {
        const char* what;
        const wchar_t* key;
        int status;
        const wchar_t* value;
    };
    // A filled key in KxConfig.ini wins; an empty or missing one takes the option, so 実数精度桁数,
    // stored empty, gives 3. If neither has a value, a known key gives -1. Any other key gives 0
    // even when absent, and 配管+- counts as such a key because it is not exactly 配管±.
    const Case cases[] = {
        {"empty in KxConfig, option set", L"実数精度桁数", 0, L"3"},
        {"set in KxConfig wins", L"配管±", 0, L"2"},
        {"missing in KxConfig, option set", L"ボス直付", 0, L"1"},
        {"both empty", L"線種尺度設定", -1, L""},
        {"both missing", L"寸法尺度設定", -1, L""},
        {"set in KxConfig, no option", L"単線経路記号", 0, L"OFF"},
        {"quoted separator unquoted", L"属性値区切り記号", 0, L"/,ON"},
        {"other key present", L"独自キー", 0, L"独自値"},
        {"other key absent", L"無いキー", 0, L""},
        {"known keys compare exactly", L"配管+-", 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring out = L"before";
        EXPECT_EQ(KxComn_readEnvConfig(out, c.key), c.status);
        // A failed call also overwrites the output: "before" turns into an empty string, where
        // KxComn_readConfig would have kept it.
        EXPECT_EQ(out, c.value);
    }
}

TEST_F(SettingsConfigTest, AttributeSeparatorIsComposed)
{
    struct Case {
        const char* what;
        const wchar_t* stored;          // in KxConfig.ini; null: no key
        const wchar_t* exAttribute;     // option EXATTRIBUTE; null: no key
        const wchar_t* entrySeparator;  // 属性値記入/区切り記号; null: no key
        int status;
        const wchar_t* value;
    };
    // Without a stored value the result is separator, comma, switch: the default "," with ON gives
    // ",,ON", and "/" with OFF gives "/,OFF". The switch is required, the separator is not. A
    // stored value wins over both and only loses a matching pair of quotes around its separator; a
    // single quote stays as text.
    const Case cases[] = {
        {"default separator", nullptr, L"ON", nullptr, 0, L",,ON"},
        {"entry separator", nullptr, L"OFF", L"/", 0, L"/,OFF"},
        {"no switch", nullptr, nullptr, L"/", -1, L""},
        {"quoted comma", L"\",\",ON", L"OFF", nullptr, 0, L",,ON"},
        {"plain", L"/,OFF", L"ON", nullptr, 0, L"/,OFF"},
        {"no comma", L"ON", L"OFF", nullptr, 0, L"ON"},
        {"one quote only", L"\"/,ON", L"OFF", nullptr, 0, L"\"/,ON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three keys are set in each case, null taking the key away, so nothing from the case
        // before can leak into the result.
        SetConfigKey(L"環境設定", L"属性値区切り記号", c.stored);
        SetMainKey(L"ｵﾌﾟｼｮﾝ", L"EXATTRIBUTE", c.exAttribute);
        SetMainKey(L"属性値記入", L"区切り記号", c.entrySeparator);
        std::wstring out = L"before";
        EXPECT_EQ(KxComn_readEnvConfig(out, L"属性値区切り記号"), c.status);
        EXPECT_EQ(out, c.value);
    }
}

}  // namespace
