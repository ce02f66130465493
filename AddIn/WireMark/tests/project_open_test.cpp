// Opening a project picked in the list: a vanished or empty file reported with the list left
// empty, a good one opened on its first pattern and remembered.
#include "AddIn/WireMark/palette/project_open.h"

#include "AddIn/WireMark/patterns/pattern_project.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/transcript.h"

namespace {

class ProjectOpenTest : public wiremark_test::WireMarkFixture {};

TEST_F(ProjectOpenTest, AVanishedOrEmptyProjectFailsWithItsMessage)
{
    WriteBytes(ProjectFolder() / "Empty.prj", "[PROJECT]\nNAME=Empty\n");
    for (const wchar_t* name : {L"Vanished", L"Empty"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        wiremark::Patterns().patterns.emplace_back();  // what the palette held before
        host::Transcript::Get().Clear();
        EXPECT_FALSE(wiremark::OpenChosenProject(name));
        ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
                  L"プロジェクトの読込みに失敗しました。");
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
        EXPECT_TRUE(wiremark::Patterns().patterns.empty());
        EXPECT_EQ(wiremark::CurrentPattern(), nullptr);
    }
}

TEST_F(ProjectOpenTest, AProjectOpensOnItsFirstPatternAndIsRemembered)
{
    WriteBytes(ProjectFolder() / "Sample.prj",
               "[PROJECT]\nNAME=Sample\nPATTERN-001=First\nPATTERN-002=Second\n"
               "[PATTERN-001]\nHEIGHT=3.0\n[PATTERN-002]\nHEIGHT=2.5\n");
    EXPECT_TRUE(wiremark::OpenChosenProject(L"Sample"));
    ASSERT_NE(wiremark::CurrentPattern(), nullptr);
    EXPECT_EQ(wiremark::CurrentPattern()->name, L"First");
    EXPECT_EQ(wiremark::RememberedProject(), L"Sample");
    EXPECT_EQ(wiremark::RememberedPattern(), L"First");
}

}  // namespace
