/*
 * Checks how the settings library reads the main settings file: the line weights, single values by
 * section and key, and the system folder. SettingsFixture has already loaded a fresh copy when a
 * test body starts. The weights are globals filled by KxComn_SetIniFile, so tests that edit those
 * keys load the file again. KxComn_GetEnv is given the file name at each call and sees an edited
 * key without a reload.
 */
#include "kxcomn/data/settings.h"

#include "settings_fixture.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kxcomn_test::SettingsFixture;

class SettingsTest : public SettingsFixture {};

TEST_F(SettingsTest, SetIniFileKeepsTheNameAndReadsTheLineWeights)
{
    EXPECT_EQ(KXCE_INIFILE, MainFileText());
    EXPECT_EQ(gblComn_lineWeight, host::LineWeight::W030);
    EXPECT_EQ(gblComn_ductLineWeight, host::LineWeight::W030);
    EXPECT_EQ(gblComn_kikiLineWeight, host::LineWeight::W035);
    EXPECT_EQ(gblComn_SlenderLineWeight, host::LineWeight::W009);
}

TEST_F(SettingsTest, MissingWeightsReadAsZero)
{
    struct Case {
        const char* what;
        const wchar_t* key;
        const wchar_t* value;  // null deletes the key
    };
    const Case cases[] = {
        {"route key missing", L"経路線幅", nullptr},
        {"route key not a number", L"経路線幅", L"thick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case edits only the route width. The route and duct weights both drop to zero while
        // the kiki weight stays W035, so the first two come from this one key.
        SetMainKey(L"環境設定", c.key, c.value);
        KxComn_SetIniFile(MainFileText().c_str());
        EXPECT_EQ(gblComn_lineWeight, host::LineWeight::W000);
        EXPECT_EQ(gblComn_ductLineWeight, host::LineWeight::W000);
        EXPECT_EQ(gblComn_kikiLineWeight, host::LineWeight::W035);
    }

    // Loading a file that does not exist resets the weights, so none survive from the file loaded
    // before.
    KxComn_SetIniFile(host::PathToText(Folder() / "missing.ini").c_str());
    EXPECT_EQ(gblComn_kikiLineWeight, host::LineWeight::W000);
    EXPECT_EQ(gblComn_SlenderLineWeight, host::LineWeight::W000);
}

TEST_F(SettingsTest, GetEnvTellsMissingKeysAndTheWordErrorApart)
{
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        int status;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"ｵﾌﾟｼｮﾝ", L"REALACCURACY", 0, L"3"}, {L"環境設定", L"区切り記号", 0, L"|"},
        {L"ｵﾌﾟｼｮﾝ", L"LTSCALE", 0, L""},  // present and empty
        {L"検査", L"大文字", -1, L""},    // "ERROR" reads as missing
        {L"検査", L"混在", -1, L""},      // "Error" too
        {L"検査", L"本当の値", 0, L"errors"},  {L"ｵﾌﾟｼｮﾝ", L"NOSUCHKEY", -1, L""},
        {L"無い", L"REALACCURACY", -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.section) + L"/" + c.key));
        // The marker text shows whether the call wrote to its output. It must survive status -1
        // and be replaced on status 0, even by an empty value.
        std::wstring out = L"before";
        EXPECT_EQ(KxComn_GetEnv(out, KXCE_INIFILE.c_str(), c.section, c.key), c.status);
        EXPECT_EQ(out, c.status == 0 ? std::wstring(c.value) : L"before");
        // The form that returns the value has no status, so a missing key and an empty one both
        // give an empty string.
        EXPECT_EQ(KxComn_GetEnv(KXCE_INIFILE.c_str(), c.section, c.key), c.value);
    }
    std::wstring out = L"before";
    EXPECT_EQ(KxComn_GetEnv(out, nullptr, L"ｵﾌﾟｼｮﾝ", L"REALACCURACY"), -1);
    EXPECT_EQ(KxComn_GetEnv(out, KXCE_INIFILE.c_str(), nullptr, L"REALACCURACY"), -1);
    EXPECT_EQ(out, L"before");
}

TEST_F(SettingsTest, GetEnvCutsLongValuesTo511Characters)
{
    SetMainKey(L"検査", L"長い", std::wstring(600, L'あ').c_str());
    // A value of 600 characters comes back as its first 511. The limit counts characters, not
    // bytes.
    EXPECT_EQ(KxComn_GetEnv(KXCE_INIFILE.c_str(), L"検査", L"長い"), std::wstring(511, L'あ'));
}

TEST_F(SettingsTest, SystemPathIsTheSystemKeyOfTheMainFile)
{
    std::wstring out;
    EXPECT_TRUE(KxComn_GetSystemPath(out));
    EXPECT_EQ(out, host::PathToText(Folder()));

    // An empty folder counts as failure here. Unlike KxComn_GetEnv, which leaves its output alone
    // on failure, this call clears it.
    SetSystemFolder(L"");
    EXPECT_FALSE(KxComn_GetSystemPath(out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
