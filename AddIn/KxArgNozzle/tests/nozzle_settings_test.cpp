// The nozzle add-in's settings from a main settings file of the case's own: folders ending in
// "\", the initial row count (1 when NZL_ROW_NUM is empty, 0 for "0"), and without a system
// folder no rows and the last-values file under its bare name.
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Each test has its own folder, which serves as the host root and holds its main.ini, so settings
// written by one test cannot reach another.
class NozzleSettingsRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // Keys left in main.ini by an earlier run would otherwise still be there for the tests
        // that rely on a key being absent.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        host::SetHostRoot(m_folder);
        m_main = host::PathToText(m_folder / "main.ini");
    }
    // The host root is state of the whole process, so it is reset before the next test.
    void TearDown() override { host::ResetProcessState(); }
    void Set(const wchar_t* key, std::optional<std::wstring_view> value) const
    {
        ASSERT_TRUE(host::WriteProfileString(m_main, L"環境設定", key, value));
    }
    fs::path m_folder;
    std::wstring m_main;
};

TEST_F(NozzleSettingsRead, FoldersEndInABackslashAndTheFilesLieInTheSystemFolder)
{
    // This folder lacks the closing backslash and gains one; the next already has it and must not
    // get a second.
    Set(L"経路部品索引", L"C:\\kx\\Parts\\経路");
    Set(L"ノズル部品索引", L"配管\\ノズル\\");
    Set(L"ｼｽﾃﾑ", L"C:\\kx\\System");
    Set(L"標準部品", L"C:\\kx\\Parts");
    Set(L"NZL_ROW_NUM", L"3rows");
    fs::create_directories(m_folder / "drive-c" / "kx" / "System");
    ASSERT_TRUE(host::WriteProfileString(L"C:\\kx\\System\\KxConfig.ini", L"環境設定", L"経路画層",
                                         L"C:\\kx\\System\\経路画層.lay"));
    const kxnozzle::NozzleSettings s = kxnozzle::ReadNozzleSettings(m_main);
    EXPECT_EQ(s.routePartsIndex, L"C:\\kx\\Parts\\経路\\");
    EXPECT_EQ(s.nozzlePartsIndex, L"配管\\ノズル\\");
    // Unlike the parts folders, the spec folder has no closing backslash.
    EXPECT_EQ(s.specFolder, L"C:\\kx\\System\\スペック");
    EXPECT_EQ(s.initialRows, 3) << "the leading whole number";
    EXPECT_EQ(s.lastValuesFile, L"C:\\kx\\System\\ノズル前回値.dat");
    EXPECT_EQ(s.standardParts, L"C:\\kx\\Parts\\");
    EXPECT_EQ(s.routeLayerFile, L"C:\\kx\\System\\経路画層.lay");
    EXPECT_EQ(s.bSizeFile, L"C:\\kx\\System\\Ｂサイズ.csv");
}

TEST_F(NozzleSettingsRead, TheInitialRowCountFollowsNzlRowNum)
{
    struct Case {
        std::optional<std::wstring_view> value;
        int rows;
    };
    // Only a missing or empty value gives the default of 1; text without a leading number, such as
    // "x", reads as 0.
    const Case cases[] = {{std::nullopt, 1}, {L"", 1}, {L"0", 0}, {L"5", 5}, {L"x", 0}};
    // Needed for every case: without a system folder the count is 0 whatever NZL_ROW_NUM says.
    Set(L"ｼｽﾃﾑ", L"C:\\kx\\System");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? host::ToUtf8(*c.value) : "missing");
        Set(L"NZL_ROW_NUM", c.value);
        EXPECT_EQ(kxnozzle::ReadNozzleSettings(m_main).initialRows, c.rows);
    }
}

TEST_F(NozzleSettingsRead, WithoutASystemFolderThereAreNoRowsAndBareFileNames)
{
    // A count is set on purpose, so the 0 below can come only from the missing system folder.
    Set(L"NZL_ROW_NUM", L"4");
    const kxnozzle::NozzleSettings s = kxnozzle::ReadNozzleSettings(m_main);
    EXPECT_EQ(s.initialRows, 0);
    EXPECT_EQ(s.specFolder, L"");
    EXPECT_EQ(s.lastValuesFile, L"ノズル前回値.dat");
    EXPECT_EQ(s.bSizeFile, L"Ｂサイズ.csv");
    EXPECT_EQ(kxnozzle::ReadNozzleSettings(L"").lastValuesFile, L"") << "no settings file at all";
}

}  // namespace
