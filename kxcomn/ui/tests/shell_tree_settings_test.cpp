// A folder chosen in the shell tree becomes the process's current folder; the main settings'
// installation-relative folders still name the folders of the installation afterwards, read
// from the start folder.
#include "kxcomn/ui/tests/shell_tree_fixture.h"

#include "kxcomn/data/tables.h"

#include "host/base/current_folder.h"

namespace kxcomn::test {
namespace {

namespace fs = std::filesystem;

class ShellTreeSettingsTest : public ShellTreeTestBase {
protected:
    void SetUp() override
    {
        ShellTreeTestBase::SetUp();
        // The installation the process started in holds the root "data", as a shipped one does.
        m_savedStart = host::StartFolder();
        install = root / "install";
        fs::create_directories(install / "data" / "System");
        std::ofstream(install / "data" / "System" / "pitch.csv", std::ios::binary)
            << "600|900\r\n1200\r\n";
        host::SetStartFolder(install);
        const fs::path ini = root / "Kxce.ini";
        std::ofstream(ini, std::ios::binary)
            << host::ToUtf8(L"[環境設定]\r\nｼｽﾃﾑ=data\\System\r\n経路線幅=30\r\n");
        KXCE_INIFILE = host::PathToText(ini);
    }
    void TearDown() override
    {
        host::SetStartFolder(m_savedStart);
        ShellTreeTestBase::TearDown();
    }

    fs::path install;

private:
    fs::path m_savedStart;
};

TEST_F(ShellTreeSettingsTest, ARelativeSettingsFolderAndItsTableAreReadAfterAFolderIsChosen)
{
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    const host::TreeItem pipes = Find({L"Parts", L"Pipes"});
    ASSERT_NE(pipes, 0u);
    ClickItem(pipes);
    ASSERT_EQ(tree.GetCurrentTreePath(), L"Parts\\Pipes");
    // Choosing the folder still makes it current, as the tree's callers expect.
    EXPECT_EQ(host::CurrentFolder(), L"D:\\Lib\\Parts\\Pipes");

    const std::wstring system = KxComn_GetEnv(KXCE_INIFILE.c_str(), L"環境設定", L"ｼｽﾃﾑ");
    EXPECT_EQ(system, L"data\\System") << "the value as written";
    const auto rows = ReadTable(system + L"\\pitch.csv", 0, ColumnSelection(), L'|');
    ASSERT_TRUE(rows.HasValue()) << host::ToUtf8(rows.error().message);
    EXPECT_EQ(*rows, (std::vector<host::StringList>{{L"600", L"900"}, {L"1200"}}));
    EXPECT_EQ(KxComn_GetEnv(KXCE_INIFILE.c_str(), L"環境設定", L"経路線幅"), L"30")
        << "a plain value is as written";
}

}  // namespace
}  // namespace kxcomn::test
