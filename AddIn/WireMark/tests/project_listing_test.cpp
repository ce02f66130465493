// The project folder's listing, the names a project may have, and the order of a column sort.
#include "AddIn/WireMark/projects/project_listing.h"

#include "AddIn/WireMark/patterns/pattern_project.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// This test and the next call plain functions and need no folders; the tests on the fixture
// further down work on project files and on the shared pattern list.
TEST(IsProjectName, RefusesSeparatorsDotDotAndTheTemporaryName)
{
    struct Case {
        const wchar_t* name;
        bool accepted;
    };
    // Dots are allowed inside a name, so "a.b" passes while ".." is refused. The temporary name is
    // refused in either letter case, but only as a whole: "PrjTemp2" passes.
    const Case cases[] = {
        {L"Sample", true},   {L"a.b", true},      {L"", false},      {L"..", false},
        {L"..\\up", false},  {L"sub\\x", false},  {L"sub/x", false}, {L"PrjTemp", false},
        {L"prjtemp", false}, {L"PrjTemp2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(wiremark::IsProjectName(c.name), c.accepted);
    }
}

// Only the sign of the result is checked, so its size is free to change.
TEST(CompareCodeUnits, OrdersByCodeValuesWithAPrefixFirst)
{
    EXPECT_LT(wiremark::CompareCodeUnits(L"", L"2024"), 0);
    EXPECT_LT(wiremark::CompareCodeUnits(L"2024/01/02", L"2024/01/10"), 0);
    EXPECT_LT(wiremark::CompareCodeUnits(L"AB", L"ABC"), 0);
    EXPECT_LT(wiremark::CompareCodeUnits(L"B", L"a"), 0);  // letter case is not ignored
    EXPECT_EQ(wiremark::CompareCodeUnits(L"x", L"x"), 0);
    // U+1F600 is stored in UTF-16 as D83D DE00. FF21 is greater than D83D, so the letter sorts
    // after it, although its code point is the lower one.
    EXPECT_GT(wiremark::CompareCodeUnits(L"\uFF21", L"\U0001F600"), 0);  // a surrogate sorts low
}

class ProjectListingTest : public wiremark_test::WireMarkFixture {};

TEST_F(ProjectListingTest, ListsProjectFilesWithTheirDatesAndTheLeftOverTemporaryFile)
{
    WriteBytes(ProjectFolder() / "Sample.prj",
               "[PROJECT]\nNAME=Sample\nCREATEDATE=2024/01/02 03:04:05\nUPDATEDATE=\n");
    // There is no NAME line here, so the expected name "PrjTemp" has to come from the file name.
    WriteBytes(ProjectFolder() / "PrjTemp.prj", "[PROJECT]\nCREATEDATE=2025/05/05 00:00:00\n");
    // Must be left out of the listing, which the count of two below confirms.
    WriteBytes(ProjectFolder() / "notes.txt", "not a project");
    // The function is given the system folder, yet it has to find the files written to the project
    // folder.
    std::vector<wiremark::ProjectEntry> entries =
        wiremark::ListProjects(host::PathToText(SystemFolder()));
    // Sorted here so that the checks by index do not depend on the order in which the folder is
    // read.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, L"PrjTemp");
    EXPECT_EQ(entries[0].updated, L"");
    EXPECT_EQ(entries[1].name, L"Sample");
    EXPECT_EQ(entries[1].created, L"2024/01/02 03:04:05");
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(wiremark::ListProjects(host::PathToText(Folder() / "none")).empty());
}

TEST_F(ProjectListingTest, SavingAndLoadingRefuseNamesOutsideTheFolder)
{
    // Puts a pattern in memory so that saving has something to write and the refusal comes from
    // the name.
    wiremark::Patterns().patterns.emplace_back();
    wiremark::Patterns().patterns.back().name = L"P1";
    for (const wchar_t* name : {L"..\\escape", L"PrjTemp", L"a/b"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_EQ(wiremark::SaveProject(name, false), -1);
        EXPECT_EQ(wiremark::LoadProject(name), -1);
    }
    // The return value alone would not show a file written before the refusal, so the places where
    // the first two names could have landed are looked at as well.
    EXPECT_FALSE(fs::exists(SystemFolder() / "escape.prj"));
    EXPECT_FALSE(fs::exists(ProjectFolder() / "PrjTemp.prj"));
}

}  // namespace
