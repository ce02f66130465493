// Where projects live: the store by variant, each name's file (the table shared with the main
// plug-in's reader test) and the project's name as its file records it.
#include "AddIn/KXProject/project/project_paths.h"

#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/KXProject/tests/project_name_cases.h"

namespace {

namespace fs = std::filesystem;

using namespace kxproject;
using kxproject_test::ProjectFixture;

// Checks the path functions against a settings file rewritten between calls. UseVariant changes
// the file and not a cached value, so a result that follows it shows the variant is read anew. The
// name table is walked with its own variant for each entry.
class PathsTest : public ProjectFixture {};

TEST_F(PathsTest, ANameStandsForItsFileOnlyWhenItIsOnePlainComponent)
{
    for (const auto& c : kxproject_test::kNameCases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + (c.rvm ? " rvm" : ""));
        UseVariant(c.rvm ? "RVM" : "");
        EXPECT_EQ(ProjectFileOf(c.name), c.file);
        // An empty file in the table means refusal: a\b must give no path and must not count as
        // plain.
        EXPECT_EQ(IsPlainName(c.name), *c.file != L'\0');
    }
}

TEST_F(PathsTest, TheVariantDecidesTheStoreAndIsReadAtEachCall)
{
    EXPECT_EQ(CurrentVariant(), Variant::Standard);
    EXPECT_EQ(StoreFolder(CurrentVariant()), L"C:\\kx\\System\\プロジェクト");
    UseVariant("RVM");
    EXPECT_EQ(CurrentVariant(), Variant::Rvm);
    EXPECT_EQ(StoreFolder(CurrentVariant()), L"C:\\kx\\System\\Custom");
    UseVariant("モルヴァン");
    EXPECT_EQ(CurrentVariant(), Variant::Mv);
    EXPECT_EQ(StoreFolder(CurrentVariant()), L"C:\\kx\\System\\プロジェクト");
    // With no settings file the answers are empty texts, not paths built on an empty folder.
    kxaddin::State().settingsFile.clear();
    EXPECT_EQ(StoreFolder(Variant::Standard), L"") << "no settings file, no store";
    EXPECT_EQ(ProjectFileOf(L"P1"), L"");
}

TEST_F(PathsTest, TheProjectsNameIsItsFilesStemOrForRvmItsFolder)
{
    EXPECT_EQ(ProjectNameOfFile(L"C:\\s\\P1.prj", Variant::Standard), L"P1");
    // Just the last extension goes, so a.b.prj keeps its inner dot.
    EXPECT_EQ(ProjectNameOfFile(L"C:\\s\\a.b.prj", Variant::Mv), L"a.b");
    EXPECT_EQ(ProjectNameOfFile(L"C:\\kx\\Custom\\R1\\RVM.prj", Variant::Rvm), L"R1");
}

}  // namespace
