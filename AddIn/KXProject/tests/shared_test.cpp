// The dialogs' shared routines: the project listings (standard and RVM), the tree removal and
// what it refuses, row deletion and its selection, the row search with the RVM column mapping,
// the sorted number lists and the colour indices.
#include "AddIn/KXProject/ui/shared.h"

#include "AddIn/KXProject/tests/project_fixture.h"

#include "host/ui/combo_box.h"

namespace {

namespace fs = std::filesystem;

using namespace kxproject;
using kxproject_test::ProjectFixture;
using kxproject_test::WriteBytes;

class SharedTest : public ProjectFixture {
protected:
    static host::StringList Column0(const host::ListView& list)
    {
        host::StringList texts;
        for (int row = 0; row < list.Count(); ++row)
            texts.push_back(list.ItemText(row, 0));
        return texts;
    }
    static std::vector<int> Selected(const CComboListCtrl& list)
    {
        std::vector<int> rows;
        (void)list.GetSelected(rows);
        return rows;
    }
    void Select(CComboListCtrl& list, std::initializer_list<int> rows)
    {
        (void)list.SetItemState(-1, 0, host::kListStateSelected);
        for (int row : rows)
            (void)list.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    }
    std::size_t Boxes() const { return host::Transcript::Get().MessageBoxes().size(); }
};

TEST_F(SharedTest, TheStoreListsItsProjectsAndNeitherTheTemporaryFileNorAnEmptyName)
{
    WriteBytes(Store() / "_$temp$_.prj", "[PROJECT]\n");
    WriteBytes(Store() / ".prj", "[PROJECT]\n");
    WriteBytes(Store() / "note.txt", "");
    CComboListCtrl& list = List(1);
    EXPECT_EQ(PrjDlg_ListProjects(StoreText(), list), 2);
    EXPECT_EQ(Column0(list), (host::StringList{L"P1", L"TOWER"}));
    EXPECT_EQ(Boxes(), 0u);
    for (const std::wstring& folder :
         {std::wstring(L"C:\\kx\\System\\Custom"), std::wstring(L"C:\\kx\\none")}) {
        host::Transcript::Get().Clear();
        EXPECT_EQ(PrjDlg_ListProjects(folder, list), 0);
        EXPECT_EQ(list.Count(), 0);
        ASSERT_EQ(Boxes(), 1u);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().front().text, L"プロジェクトはありません");
    }
}

TEST_F(SharedTest, TheRvmListingNamesEachFolderOncePerProjectFileAtAnyDepth)
{
    const fs::path custom = System() / "Custom";
    WriteBytes(custom / "A" / "RVM.prj", "");
    WriteBytes(custom / "A" / "old.prj.bak", "");
    WriteBytes(custom / "A" / "B" / "RVM.prj", "");
    WriteBytes(custom / ".hidden" / "RVM.prj", "");
    CComboListCtrl& list = List(1);
    (void)list.AddItem(0, 0, L"stale");
    EXPECT_EQ(PrjDlg_ListProjectFolders(L"C:\\kx\\System\\Custom", list, -1), 3);
    // A lists its subfolder first, then itself once per name holding ".prj", in name order.
    EXPECT_EQ(Column0(list), (host::StringList{L"B", L"A", L"A"}));
    EXPECT_EQ(PrjDlg_ListProjectFolders(L"C:\\kx\\nowhere", list, 0), 0);
    EXPECT_EQ(Boxes(), 1u);
}

TEST_F(SharedTest, TheTreeRemovalEmptiesAFolderAndStopsAtAFileItMayNotDelete)
{
    const fs::path project = System() / "Custom" / "R1";
    WriteBytes(project / "RVM.prj", "x");
    WriteBytes(project / "sub" / "deep" / "a.txt", "x");
    EXPECT_EQ(PrjDlg_DeleteTree(L"C:\\kx\\System\\Custom\\R1"), 0);
    EXPECT_TRUE(fs::exists(project));
    EXPECT_TRUE(fs::is_empty(project));
    WriteBytes(project / "locked.txt", "x");
    fs::permissions(project / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(PrjDlg_DeleteTree(L"C:\\kx\\System\\Custom\\R1"), host::syserr::kAccessDenied);
    EXPECT_TRUE(fs::exists(project / "locked.txt"));
    fs::permissions(project / "locked.txt", fs::perms::owner_all);
}

TEST_F(SharedTest, TheTreeRemovalRefusesTheStoresTheRootsAndAnEmptyPath)
{
    for (const wchar_t* folder : {L"", L"C:\\kx\\System\\プロジェクト", L"C:\\kx\\System\\Custom",
                                  L"C:\\kx\\System\\Custom\\", L"C:\\kx\\System", L"C:\\kx", L"/",
                                  L"C:\\..\\..", L"/tmp"}) {
        SCOPED_TRACE(host::ToUtf8(folder));
        EXPECT_EQ(PrjDlg_DeleteTree(folder), host::syserr::kAccessDenied);
    }
    EXPECT_TRUE(fs::exists(Store() / "P1.prj"));
    EXPECT_TRUE(fs::exists(System() / "Custom" / "RVM.ini"));
}

TEST_F(SharedTest, DeletingSelectedRowsSelectsTheRowThatTookTheFirstOnesPlace)
{
    CComboListCtrl& list = List(1);
    for (int row = 0; row < 6; ++row)
        (void)list.AddItem(row, 0, std::to_wstring(row + 1));
    EXPECT_FALSE(PrjDlg_DeleteSelectedRows(list)) << "nothing selected";
    Select(list, {1, 3});
    EXPECT_TRUE(PrjDlg_DeleteSelectedRows(list));
    EXPECT_EQ(Column0(list), (host::StringList{L"1", L"3", L"5", L"6"}));
    EXPECT_EQ(Selected(list), (std::vector<int>{1}));
    Select(list, {2, 3});
    EXPECT_TRUE(PrjDlg_DeleteSelectedRowsPlain(list));
    EXPECT_EQ(Selected(list), (std::vector<int>{1})) << "the list ended: its last row";
    Select(list, {0, 1});
    EXPECT_TRUE(PrjDlg_DeleteSelectedRows(list));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(Selected(list).empty());
}

TEST_F(SharedTest, UnderRvmADeletedRowTakesItsColourCellAndTheCellsBelowMoveUp)
{
    UseVariant("RVM");
    CComboListCtrl& list = List(6);
    for (int row = 0; row < 3; ++row) {
        (void)list.AddItem(row, 0, std::to_wstring(row));
        list.AddCellColor(row, 5, {0, 0, 0}, {static_cast<std::uint8_t>(row * 100), 0, 0});
    }
    Select(list, {0});
    ASSERT_TRUE(PrjDlg_DeleteSelectedRows(list));
    host::Rgb back{};
    list.GetCellBackColor(0, 5, back);
    EXPECT_EQ(back, (host::Rgb{100, 0, 0}));
    list.GetCellBackColor(1, 5, back);
    EXPECT_EQ(back, (host::Rgb{200, 0, 0}));
}

TEST_F(SharedTest, TheRowSearchComparesTheRvmColumnsWithTheirValues)
{
    struct Case {
        int column;
        int value;
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 8}, Case{5, -1}, Case{6, 10}, Case{7, 4},
                         Case{8, 12}, Case{10, 14}}) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(RvmValueIndex(c.column), c.value);
    }
    CComboListCtrl& list = List(8);
    const host::StringList row = {L"給気", L"空調", L"角", L"亜鉛", L"SA", L"", L"DSA", L"2400"};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 8; ++c)
            (void)list.AddItem(r, c, row[c]);
    EXPECT_EQ(PrjDlg_FindRowPlain(list, row, 8, -1), 0);
    EXPECT_EQ(PrjDlg_FindRowPlain(list, row, 8, 0), 1);
    EXPECT_EQ(PrjDlg_FindRowPlain(list, {L"給気", L"x"}, 2, -1), -1);
    UseVariant("RVM");
    // The duct dialog's values: its inputs, the system name at 8, the layer at 10, heights at 4.
    host::StringList values = {L"給気", L"空調", L"角", L"亜鉛", L"2400", L"",
                               L"",     L"",     L"SA", L"",     L"DSA"};
    EXPECT_EQ(PrjDlg_FindRow(list, values, 8, -1), 0);
    values[8] = L"RA";
    EXPECT_EQ(PrjDlg_FindRow(list, values, 8, -1), -1);
}

TEST_F(SharedTest, ANumberIsInsertedInItsSortedPlaceAndTheIndexAnswered)
{
    CComboListCtrl& list = List(1);  // the combo box needs a parent window
    host::ComboBox combo;
    host::WindowSpec spec;
    spec.className = L"ComboBox";
    spec.style = host::style::kChild | host::style::kVisible;
    spec.rect = {0, 0, 100, 200};
    spec.parent = list.Handle();
    ASSERT_TRUE(combo.Create(spec));
    (void)combo.AddString(L"200");
    (void)combo.AddString(L"100");
    EXPECT_EQ(PrjDlg_InsertNumberSorted(combo, L"150", true), 1);
    EXPECT_EQ(PrjDlg_InsertNumberSorted(combo, L"150", true), 1) << "there already";
    EXPECT_EQ(PrjDlg_InsertNumberSorted(combo, L"abc", true), -1);
    host::StringList items;
    for (int i = 0; i < combo.Count(); ++i)
        items.push_back(combo.ItemText(i));
    EXPECT_EQ(items, (host::StringList{L"0", L"100", L"150", L"200"}));
    PrjDlg_SortNumbers(combo, false);
    EXPECT_EQ(combo.ItemText(0), L"200");
}

TEST_F(SharedTest, AColourIndexGivesItsColourAndTheColourItsIndex)
{
    std::wstring text;
    EXPECT_EQ(PrjDlg_IndexFromColour(PrjDlg_ColourFromIndex(L"3"), text), 3);
    EXPECT_EQ(text, L"3");
    EXPECT_EQ(PrjDlg_ColourFromIndex(L"1"), (host::Rgb{255, 0, 0}));
}

}  // namespace
