// The pipe, duct and floor lists filled from the project file and saved back: the RVM duct
// colour column's ByBlock, ByLayer and coloured cells, and the kinds each call takes.
#include "AddIn/KXProject/project/project_lists.h"

#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/KXProject/ui/shared.h"

namespace {

namespace fs = std::filesystem;

using namespace kxproject;
using kxproject_test::ProjectFixture;
using kxproject_test::ReadBytes;
using kxproject_test::WriteBytes;

// Fills a list control through PrjFile_LoadList, checks the cells and the returned row counts,
// then saves from the same control and looks at what the file holds. The project files are those
// under the case's own host root, so a save leaves the sample data as it was. The variant has to
// be set before ProjectFileOf is asked, because it decides which file the name leads to.
class ListsTest : public ProjectFixture {};

TEST_F(ListsTest, TheRvmColourColumnShowsByBlockByLayerOrTheColourAndSavesTheIndex)
{
    UseVariant("RVM");
    const fs::path file = System() / "Custom" / "R1" / "RVM.prj";
    std::string text = "[PROJECT]\r\nNAME=R1\r\n";
    // The null entry leaves the COLORNUMBER line out of DUCT-004, so row 3 has to fall back to a
    // default.
    const char* colours[] = {"256", "0", "3", nullptr};
    for (int n = 0; n < 4; ++n) {
        text += "[DUCT-00" + std::to_string(n + 1) + "]\r\nUSED=U" + std::to_string(n) + "\r\n";
        if (colours[n] != nullptr)
            text += std::string("COLORNUMBER=") + colours[n] + "\r\n";
    }
    WriteBytes(file, text);
    const std::wstring path = ProjectFileOf(L"R1");
    CComboListCtrl& list = List(11);
    ASSERT_EQ(PrjFile_LoadList(path, list, 4), 4);
    EXPECT_EQ(list.ItemText(0, kDuctColourColumn), L"ByLayer");
    EXPECT_EQ(list.ItemText(1, kDuctColourColumn), L"ByBlock");
    // A plain index such as 3 shows as the cell's background, with no text beside it.
    EXPECT_EQ(list.ItemText(2, kDuctColourColumn), L"");
    host::Rgb back{};
    list.GetCellBackColor(2, kDuctColourColumn, back);
    EXPECT_EQ(back, PrjDlg_ColourFromIndex(L"3"));
    list.GetCellBackColor(3, kDuctColourColumn, back);
    EXPECT_EQ(back, PrjDlg_ColourFromIndex(L"255")) << "a missing colour is index 255";
    ASSERT_TRUE(PrjFile_SaveDucts(path, list));
    // Saving turns the cell back into its number: the row shown as ByLayer reads 256 again.
    EXPECT_EQ(LoadRows(path, SectionKind::Ducts, Variant::Rvm)[0][5], L"256");
    EXPECT_EQ(LoadRows(path, SectionKind::Ducts, Variant::Rvm)[1][5], L"0");
    EXPECT_EQ(LoadRows(path, SectionKind::Ducts, Variant::Rvm)[2][5], L"3");
    // No blank line may appear between the saved sections.
    EXPECT_EQ(ReadBytes(file).find("\r\n\r\n"), std::string::npos);
}

TEST_F(ListsTest, EachListCallTakesItsOwnKindsOnly)
{
    CComboListCtrl& list = List(8);
    EXPECT_EQ(PrjFile_LoadList(FileText(L"P1"), list, 1), 0);
    EXPECT_EQ(PrjFile_LoadList(FileText(L"P1"), list, 2), 4);
    EXPECT_EQ(list.ItemText(1, 3), L"0") << "an empty height shows 0";
    EXPECT_EQ(list.ItemText(1, 6), L"天井");
    EXPECT_FALSE(PrjFile_Save(FileText(L"P1"), 3, list));
    EXPECT_TRUE(PrjFile_Save(FileText(L"P1"), 2, list));
    // One duct row is still found after the save of kind 2.
    EXPECT_EQ(PrjFile_LoadList(FileText(L"P1"), list, 4), 1);
}

}  // namespace
