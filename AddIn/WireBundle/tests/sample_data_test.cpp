// The sample installation's multiple-wiring data read as the add-ins read it: the demo projects
// of both builds (CP932 files), LastProj.ini and the pattern editor's data lists.
#include "AddIn/WireBundle/common/files/data_lists.h"
#include "AddIn/WireBundle/common/files/pattern_project.h"
#include "AddIn/WireBundle/common/files/size_lists.h"
#include "AddIn/WireBundle/common/files/trunk_project.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

fs::path SystemFolder()
{
    // The folder comes from a macro that the build defines, so the test doesn't depend on the
    // working directory.
    return fs::path(KX_SAMPLE_DATA_DIR) / "System";
}

TEST(SampleData, TheDemoProjectsReadInCp932)
{
    // Trunk projects, pattern projects and LastProj.ini are read from this one folder.
    const fs::path projects = wirebundle::PatternProjectFolder(host::PathToText(SystemFolder()));
    std::vector<wirebundle::TrunkRow> trunks;
    ASSERT_TRUE(wirebundle::LoadTrunkProject(host::PathToText(projects), L"demo", trunks).ok);
    // ASSERT rather than EXPECT, because trunks[3] is read next.
    ASSERT_EQ(trunks.size(), 4u);
    // A line with only two fields still yields a full row: the third field stays empty and the
    // last one holds the bar.
    EXPECT_EQ(trunks[3], (wirebundle::TrunkRow{L"4", L"IV2.0", L"", L"|"})) << "the two-field line";
    // Reading the text right isn't enough here; the reader must also report that it recognised
    // CP932.
    EXPECT_EQ(host::ReadTextFile(projects / "demo.pr2")->encoding, host::TextEncoding::Cp932);

    std::vector<wirebundle::Pattern> patterns;
    // The return value is the number of patterns read; the indexing below relies on there being
    // two.
    ASSERT_EQ(wirebundle::ReadPatternProject(projects, L"demo", patterns), 2);
    EXPECT_EQ(patterns[0].name, L"A");
    EXPECT_TRUE(patterns[0].trunk);
    EXPECT_FALSE(patterns[1].trunk);
    EXPECT_EQ(patterns[0].rows.size(), 12u);
    EXPECT_EQ(patterns[1].rows.size(), 12u);
    // Row 11 is the last of the twelve, and its Japanese memo shows that the text was decoded up
    // to the end of the pattern.
    EXPECT_EQ(patterns[0].rows[11].memo, L"予備");
    const wirebundle::LastProject last = wirebundle::ReadLastProject(projects);
    EXPECT_EQ(last.name, L"demo");
    EXPECT_EQ(last.pattern, L"A");
}

TEST(SampleData, TheDataListsFillTheEditorsLists)
{
    // u8path takes the narrow literals as UTF-8, so the Japanese folder and file names don't
    // depend on the system's code page.
    const fs::path lists = SystemFolder() / fs::u8path("複数配線");
    const auto trunk = wirebundle::ReadWorkItems(lists / fs::u8path("幹線/工事項目.dat"));
    const auto general = wirebundle::ReadWorkItems(lists / fs::u8path("一般/工事項目.dat"));
    EXPECT_EQ(trunk.names, (host::StringList{L"幹線", L"動力幹線"}));
    // The lookup gets both lists. The trunk list holds just the two names checked above, so the
    // name for code 4 has to come from the general list.
    EXPECT_EQ(wirebundle::WorkNameOfCode(L"4", trunk, general), L"コンセント");
    EXPECT_EQ(wirebundle::ReadConduitSizes(lists / fs::u8path("幹線/管路材サイズ.dat")),
              (host::StringList{L"(VE16)", L"(25)"}));
    EXPECT_EQ(wirebundle::ReadEntries(lists / fs::u8path("系統番号.dat")),
              (host::StringList{L"L-1", L"L-2", L"L-3"}));
    const auto sizes = wirebundle::ReadSizeRows(lists / fs::u8path("幹線/配線サイズ.dat"));
    // The rows pair a group with a size; the group names come out once here, and a group's sizes
    // are then asked for by its name.
    EXPECT_EQ(wirebundle::SizeGroups(sizes), (host::StringList{L"IV", L"CV"}));
    EXPECT_EQ(wirebundle::SizesOfGroup(sizes, L"IV"), (host::StringList{L"1.6", L"2.0"}));
}

}  // namespace
