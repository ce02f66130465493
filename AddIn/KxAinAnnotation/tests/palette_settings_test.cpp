// The palette's item choices from the attribute list file and its settings in KxConfig.ini: the
// sections and the blank entry, the stored value that selects an entry, the "BLANK" form of empty
// texts, the defaults of missing keys, and the fifth item read and written only when it is on.
#include "AddIn/KxAinAnnotation/palette/annotation_settings.h"
#include "AddIn/KxAinAnnotation/palette/attribute_choices.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace kxannotation;

// Checks the data behind the palette from both ends. The choice tests feed rows, directly or
// through a file, and compare the text and id lists that come out; the settings tests save a
// struct, read the raw keys and load them into a fresh struct, so writing and reading are judged
// apart. CaseFolder gives each test an empty folder named after its suite and test, deleting what
// an earlier run left. Call it once per test and keep the path, since a second call would delete
// the files just written.
fs::path CaseFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Section numbers count from one and the lists from zero: %1 fills texts[0] and %5 fills texts[4].
// Items 3 and 4 have no section here, and the rows before %1 or under %9 belong to no item.
const std::vector<host::StringList> kRows = {
    {L"S999", L"before any section"},
    {L"%1"}, {L"S120", L"管径"}, {L"S403", L"材料"},
    {L"%2"}, {L"S501", L"系統"}, {L"S777"},  // no display text: skipped
    {L"%5"}, {L"S120", L"管径"},
    {L"%9"}, {L"S111", L"other section"},
};

TEST(AttributeChoices, SectionsFillTheirItemsAndEveryListEndsBlank)
{
    struct Case {
        bool fifthItem;
        std::size_t fifthEntries;
    };
    // The rows hold a %5 section in both cases. With the fifth item off its list has just the
    // blank entry, 1 in all; with it on, 管径 comes before the blank, making 2.
    for (const Case c : {Case{false, 1u}, Case{true, 2u}}) {
        SCOPED_TRACE(c.fifthItem);
        const AttributeChoices choices = ChoicesFromRows(kRows, c.fifthItem);
        EXPECT_EQ(choices.texts[0], (host::StringList{L"管径", L"材料", L" "}));
        // Ids run parallel to texts, the blank included, so one index serves both lists: index 1
        // is 材料 and S403.
        EXPECT_EQ(choices.ids[0], (host::StringList{L"S120", L"S403", L" "}));
        EXPECT_EQ(choices.texts[1], (host::StringList{L"系統", L" "}));
        EXPECT_EQ(choices.texts[2], (host::StringList{L" "}));
        EXPECT_EQ(choices.texts[4].size(), c.fifthEntries);
    }
}

TEST(AttributeChoices, BarSeparatedFileUpToEndAndAMissingOneLeavesTheBlankEntries)
{
    const fs::path folder = CaseFolder();
    std::ofstream(folder / "list.csv", std::ios::binary)
        << "# comment\r\n%1\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\nS403|\xE6\x9D\x90\xE6\x96\x99\r\n"
           "%3\r\nS501|\xE7\xB3\xBB\xE7\xB5\xB1\r\nEND\r\n%4\r\nS120|after the end\r\n";
    const AttributeChoices read = ReadAttributeChoices(folder / "list.csv", true);
    EXPECT_EQ(read.texts[0], (host::StringList{L"管径", L"材料", L" "}));
    EXPECT_EQ(read.ids[2], (host::StringList{L"S501", L" "}));
    EXPECT_EQ(read.texts[3], (host::StringList{L" "})) << "nothing after END";
    // A file that is not there is no error for the caller: the lists still come back, each with
    // its blank entry.
    const AttributeChoices missing = ReadAttributeChoices(folder / "none.csv", true);
    for (const host::StringList& texts : missing.texts)
        EXPECT_EQ(texts, (host::StringList{L" "}));
}

TEST(AttributeChoices, StoredValueSelectsItsEntry)
{
    const host::StringList entries = {L"-", L"mm", L" "};
    struct Case {
        const wchar_t* stored;
        int entry;
    };
    // An empty text and "BLANK" both lead to the blank entry at 2, "MM" finds "mm" at 1 because
    // case is ignored, and ";" matches nothing and gives -1.
    const Case cases[] = {{L"", 2}, {L"BLANK", 2}, {L"MM", 1}, {L"-", 0}, {L";", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(EntryForStoredValue(entries, c.stored), c.entry) << host::ToUtf8(c.stored);
}

TEST(AnnotationSettings, MissingKeysGiveTheDefaults)
{
    AnnotationSettings settings;
    // Values other than the defaults are put in first, so the defaults seen below must have been
    // set by the load and not left from construction.
    settings.separators = {L"x", L"x", L"x", L"x"};
    settings.sizeSuffix = L"x";
    // The folder has just been emptied, so the file does not exist and every key is missing.
    LoadAnnotationSettings(CaseFolder() / "KxConfig.ini", SettingsPart::All, true, settings);
    EXPECT_EQ(settings.items[0], L"");
    EXPECT_EQ(settings.separators[0], L"-");
    EXPECT_EQ(settings.separators[3], L"-");
    EXPECT_EQ(settings.sizeSuffix, L"");
    EXPECT_DOUBLE_EQ(settings.textHeight, 2.0);
    EXPECT_DOUBLE_EQ(settings.widthFactor, 0.8);
    EXPECT_DOUBLE_EQ(settings.distance, 0.5);
    EXPECT_EQ(settings.followRoute, 1);
    EXPECT_EQ(settings.leader, 0);
    EXPECT_DOUBLE_EQ(settings.leaderDetails.correctionAngle, 30.0);
    EXPECT_DOUBLE_EQ(settings.leaderDetails.arrowSize, 1.0);
}

TEST(AnnotationSettings, EmptyTextsAreStoredBlankAndReadBackEmpty)
{
    const fs::path file = CaseFolder() / "KxConfig.ini";
    AnnotationSettings saved;
    // The fifth item and the fourth separator get real values although the option is off in the
    // save below, which shows that they are skipped and not merely blank.
    saved.items = {L"管径", L" ", L"系統", L"", L"材料"};
    saved.separators = {L" /", L"", L";", L"-"};
    saved.sizeSuffix = L"";
    saved.textHeight = 3.26;
    saved.leader = 1;
    saved.leaderDetails.arrowType = 5;
    ASSERT_TRUE(SaveAnnotationSettings(file, SettingsPart::All, false, saved));
    // "NONE" is the fallback of the read, so it tells a key that was never written from one stored
    // as "BLANK".
    const auto stored = [&](const wchar_t* key) {
        return host::ReadProfileString(file, L"経路属性表記", key, L"NONE", 256);
    };
    EXPECT_EQ(stored(L"項目2"), L"BLANK");
    EXPECT_EQ(stored(L"区切記号1"), L"BLANK") << "a text beginning with a space";
    EXPECT_EQ(stored(L"区切記号3"), L";");
    EXPECT_EQ(stored(L"サイズ付加文字"), L"BLANK");
    // 3.26 is rounded, not cut, which would give 3.2.
    EXPECT_EQ(stored(L"文字サイズ"), L"3.3") << "one decimal";
    EXPECT_EQ(stored(L"項目5"), L"NONE") << "the fifth item off: not written";
    EXPECT_EQ(stored(L"区切記号4"), L"NONE");

    AnnotationSettings loaded;
    LoadAnnotationSettings(file, SettingsPart::All, false, loaded);
    EXPECT_EQ(loaded.items[0], L"管径");
    EXPECT_EQ(loaded.items[1], L"");
    // The saved " /" does not survive the round trip: it was stored as "BLANK" and so comes back
    // empty.
    EXPECT_EQ(loaded.separators[0], L"");
    EXPECT_EQ(loaded.separators[2], L";");
    EXPECT_EQ(loaded.leader, 1);
    EXPECT_EQ(loaded.leaderDetails.arrowType, 5);
}

TEST(AnnotationSettings, LeaderPartLeavesThePaletteValues)
{
    const fs::path file = CaseFolder() / "KxConfig.ini";
    AnnotationSettings saved;
    // 5.0 differs from the default of 2.0, so a height written along with the leader part would
    // show up after the load.
    saved.textHeight = 5.0;
    saved.leaderDetails.spacing = 4.0;
    ASSERT_TRUE(SaveAnnotationSettings(file, SettingsPart::Leader, true, saved));
    AnnotationSettings loaded;
    LoadAnnotationSettings(file, SettingsPart::All, true, loaded);
    EXPECT_DOUBLE_EQ(loaded.leaderDetails.spacing, 4.0);
    EXPECT_DOUBLE_EQ(loaded.textHeight, 2.0) << "palette keys not written";
}

}  // namespace
