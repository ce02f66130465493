// The master attribute tree walked level by level (the default tree below the system folder, the
// user tree of ﾕｰｻﾞﾏｽﾀCSV, positions beyond their lists, a level set back to no choice, no system
// folder) and the dialog over it: its lists, its OK setting the electrical flag, its -1.
#include "AddIn/3DBlockMake/master/master_tree.h"

#include "AddIn/3DBlockMake/master/master_dialog.h"
#include "AddIn/3DBlockMake/tests/block_fixture.h"

#include "host/ui/dialog.h"
#include "host/ui/input_events.h"

namespace block3d::test {
namespace {

constexpr wchar_t kNone[] = L"00指定しない";

class MasterTreeTest : public BlockMakeTest {
protected:
    // A tree five levels deep below root: 50機械設備 > 01送風機 > 01軸流 > 01小型 > 01A, and
    // 60電気設備 without a list of its own.
    void WriteTree(const fs::path& root)
    {
        const std::wstring rootName = Text(root.filename());
        WriteFile(root / P(rootName + L".odr"), L"50機械設備\r\n60電気設備\r\n");
        fs::path folder = root / P(L"50機械設備");
        WriteFile(folder / P(L"50機械設備.odr"), L"00指定しない\r\n01送風機\r\n");
        for (const wchar_t* entry : {L"01送風機", L"01軸流", L"01小型"}) {
            folder /= P(entry);
            const wchar_t* next = std::wstring(entry) == L"01送風機" ? L"01軸流"
                                  : std::wstring(entry) == L"01軸流" ? L"01小型"
                                                                     : L"01A";
            WriteFile(folder / P(std::wstring(entry) + L".odr"),
                      L"00指定しない\r\n" + std::wstring(next) + L"\r\n");
        }
    }
    fs::path DefaultRoot() const { return SystemFolder() / P(L"ブロック部品登録") / P(L"ﾏｽﾀCSV"); }
    std::wstring RootText() const { return Text(SystemFolder()) + L"\\ブロック部品登録\\ﾏｽﾀCSV"; }
};

TEST_F(MasterTreeTest, AllPositionsZeroChooseTheFirstFieldWhoseTableIsTheResult)
{
    WriteTree(DefaultRoot());
    MasterTree tree;
    ASSERT_TRUE(tree.Start({0, 0, 0, 0, 0}));
    EXPECT_EQ(tree.RootFolder(), RootText());
    EXPECT_EQ(tree.Level(1).text, L"50機械設備");
    EXPECT_EQ(tree.Level(2).entries, (host::StringList{kNone, L"01送風機"}));
    EXPECT_EQ(tree.Level(2).index, 0);
    for (int level = 3; level <= kMasterLevels; ++level)
        EXPECT_EQ(tree.Level(level).entries, host::StringList{kNone}) << level;
    EXPECT_EQ(tree.ResultFolder(), RootText() + L"\\50機械設備");
    EXPECT_EQ(tree.ResultCsv(), RootText() + L"\\50機械設備\\50機械設備.csv");
}

TEST_F(MasterTreeTest, SavedPositionsWalkDownAndOneBeyondItsListFallsBackToZero)
{
    WriteTree(DefaultRoot());
    MasterTree tree;
    ASSERT_TRUE(tree.Start({0, 1, 1, 7, 0}));
    EXPECT_EQ(tree.Level(3).text, L"01軸流");
    EXPECT_EQ(tree.Level(4).index, 0) << "7 lies beyond the two entries of level 4";
    EXPECT_EQ(tree.Level(4).text, kNone);
    EXPECT_EQ(tree.Level(5).entries, host::StringList{kNone});
    EXPECT_EQ(tree.ResultCsv(), RootText() + L"\\50機械設備\\01送風機\\01軸流\\01軸流.csv");
    EXPECT_EQ(tree.Positions(), (MasterTree::Indices{0, 1, 1, 0, 0}));
}

TEST_F(MasterTreeTest, SettingALevelBackToNoChoiceReturnsToTheLevelAboveAndResetsTheLevelsBelow)
{
    WriteTree(DefaultRoot());
    MasterTree tree;
    ASSERT_TRUE(tree.Start({0, 1, 1, 1, 0}));
    EXPECT_EQ(tree.Level(5).entries, (host::StringList{kNone, L"01A"}));
    ASSERT_TRUE(tree.Change(3, 0));
    EXPECT_EQ(tree.ResultCsv(), RootText() + L"\\50機械設備\\01送風機\\01送風機.csv");
    EXPECT_EQ(tree.Level(4).entries, host::StringList{kNone});
    EXPECT_EQ(tree.Level(5).entries, host::StringList{kNone});
    EXPECT_EQ(tree.Positions(), (MasterTree::Indices{0, 1, 0, 0, 0}));
    // Choosing the level again reads the level below it from its entry 0.
    ASSERT_TRUE(tree.Change(3, 1));
    EXPECT_EQ(tree.Level(4).entries, (host::StringList{kNone, L"01小型"}));
    EXPECT_EQ(tree.Level(5).entries, host::StringList{kNone});
    EXPECT_EQ(tree.ResultCsv(), RootText() + L"\\50機械設備\\01送風機\\01軸流\\01軸流.csv");
}

TEST_F(MasterTreeTest, AnotherFieldReadsItsOwnListAndALevelWithoutAListShowsNothing)
{
    WriteTree(DefaultRoot());
    MasterTree tree;
    ASSERT_TRUE(tree.Start({0, 1, 0, 0, 0}));
    ASSERT_TRUE(tree.Change(1, 1));
    EXPECT_EQ(tree.Level(1).text, L"60電気設備");
    EXPECT_TRUE(tree.Level(2).entries.empty());
    EXPECT_EQ(tree.Level(3).entries, host::StringList{kNone});
    EXPECT_EQ(tree.ResultCsv(), RootText() + L"\\60電気設備\\60電気設備.csv");
}

TEST_F(MasterTreeTest, TheUserTreeOfTheMainSettingsComesBeforeTheDefaultTree)
{
    const fs::path user = Folder() / P(L"ﾕｰｻﾞ") / "TREE";
    WriteFile(user / "TREE.odr", L"01User\r\n");
    WriteTree(DefaultRoot());
    // Paths in the settings are Windows paths: the root name follows the last "\".
    const std::wstring userRoot = Text(user.parent_path()) + L"\\TREE";
    WriteMainSettings(L"ﾕｰｻﾞﾏｽﾀCSV=" + userRoot + L"\r\n");
    MasterTree tree;
    ASSERT_TRUE(tree.Start({}));
    EXPECT_EQ(tree.Level(1).entries, host::StringList{L"01User"});
    EXPECT_EQ(tree.ResultCsv(), userRoot + L"\\01User\\01User.csv");
}

TEST_F(MasterTreeTest, WithoutASystemFolderNothingIsRead)
{
    WriteMainSettings(L"", false);
    MasterTree tree;
    EXPECT_FALSE(tree.Start({}));
    EXPECT_FALSE(tree.Change(1, 0));
    EXPECT_TRUE(tree.Level(1).entries.empty());
}

struct FlagCase {
    int field;
    bool electrical;
};

TEST_F(MasterTreeTest, OkSetsTheElectricalFlagFromTheChosenField)
{
    WriteTree(DefaultRoot());
    for (const FlagCase c : {FlagCase{0, false}, FlagCase{1, true}}) {
        SCOPED_TRACE(c.field);
        State().electrical = !c.electrical;
        CMstKikiAttrSelDlg dialog;
        dialog.SetLevelIndices(c.field, 0, 0, 0, 0);
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = master_dialog::kResource, .controlId = host::kIdOk});
        EXPECT_EQ(dialog.RunModal(), host::kIdOk);
        EXPECT_EQ(State().electrical, c.electrical);
        int i1 = -1, i2 = -1, i3 = -1, i4 = -1, i5 = -1;
        dialog.GetLevelIndices(i1, i2, i3, i4, i5);
        EXPECT_EQ(i1, c.field);
    }
}

TEST_F(MasterTreeTest, TheDialogEndsWithMinusOneWithoutASystemFolder)
{
    WriteMainSettings(L"", false);
    CMstKikiAttrSelDlg dialog;
    EXPECT_EQ(dialog.RunModal(), master_dialog::kNoSystemFolder);
}

}  // namespace
}  // namespace block3d::test
