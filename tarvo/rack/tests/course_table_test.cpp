// The minimum-pitch tables of equally spaced routes: the table list, the remembered choice, the
// rows sorted by route kind, and the chooser's choice remembered and loaded once.
#include "tarvo/rack/course/course_equal_dialog.h"
#include "tarvo/rack/course/course_table.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <string>

namespace tarvo::rack {
namespace {

namespace fs = std::filesystem;

// Runs the table functions and the chooser dialog on a copy of the sample pitch folder that SetUp
// puts below the installation folder, so a test can replace the table list or the remembered
// choice. Dialog tests play the user by pushing actions into the input queue, which the dialog
// takes once RunModal runs. The chosen name and the loaded lists are kept in what CourseTables()
// returns. The dialog's OK changes them and CurrentCourseLists() hands them out, so results are
// checked there after the dialog has closed.
class CourseTableTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        // Folder() returns a reference, so this assignment is what Write and LastChoiceBytes see
        // later.
        Folder() = Installation() / "System" / "経路編集" / "最小ピッチ";
        fs::create_directories(Folder());
        // Without overwrite_existing the copy fails on a file that is already there.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "経路編集" / "最小ピッチ", Folder(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    static fs::path& Folder()
    {
        static fs::path folder;
        return folder;
    }
    // A failed ASSERT leaves only this helper: nothing is written, and the calling test goes on.
    void Write(const std::string& name, const std::wstring& text)
    {
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        tarvo::testing::WriteBytes(Folder() / name, *bytes);
    }
    static std::string LastChoiceBytes() { return tarvo::testing::ReadBytes(Folder() / "前回値.txt"); }
    // Only queues the action. Actions are taken in the order pushed, so a selection has to be
    // pushed before the OK that confirms it.
    static void Act(int controlId, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"経路均等ﾃｰﾌﾞﾙ選択",
                                                    .windowId = 0,
                                                    .controlId = controlId,
                                                    .controlText = {},
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }
};

TEST_F(CourseTableTest, RowsGoToTheListOfTheLastKeyword)
{
    CourseLists lists;
    LoadCourseTable(L"標準", lists);
    // The row before any keyword goes to the pipe list.
    EXPECT_EQ(lists.pipe, (std::vector<host::StringList>{
                              {L"25", L"100"}, {L"PIPE", L""}, {L"20", L"100"}, {L"40", L"150"}}));
    // The keyword row itself is kept at the head of its list, so one data row makes a list of two.
    EXPECT_EQ(lists.squareDuct,
              (std::vector<host::StringList>{{L"KAKUDUCT", L""}, {L"300", L"200"}}));
    EXPECT_TRUE(lists.roundDuct.empty());
    EXPECT_EQ(lists.cableRack,
              (std::vector<host::StringList>{{L"CABLERACK", L""}, {L"300", L"100"}}));
    // A name that leaves the folder loads nothing.
    for (const wchar_t* name : {L"..\\標準", L"", L"C:標準", L".."}) {
        // On the first pass the lists still hold the rows loaded above, so an empty pipe list
        // shows that a refused name also clears what was there.
        LoadCourseTable(name, lists);
        EXPECT_TRUE(lists.pipe.empty()) << host::ToUtf8(name);
    }
}

TEST_F(CourseTableTest, TheTableListAndTheLastChoice)
{
    host::StringList names;
    EXPECT_EQ(ReadCourseTableList(names), 2);
    EXPECT_EQ(names, (host::StringList{L"標準", L"詳細"}));
    std::wstring name = L"kept";
    // The argument is left alone when there is nothing to read, so a caller can put a default in
    // it beforehand.
    ReadLastCourseTable(name);
    EXPECT_EQ(name, L"kept") << "no last-choice file yet";
    SaveLastCourseTable(L"詳細");
    ReadLastCourseTable(name);
    EXPECT_EQ(name, L"詳細");
    EXPECT_EQ(LastChoiceBytes().find('\n'), std::string::npos) << "no line end";
}

TEST_F(CourseTableTest, ARememberedPrefixSelectsTheFirstMatchingTable)
{
    // The saved 標準 equals none of these names and begins two of them. File order would give 標準B;
    // sorted order gives 標準A.
    Write("最小ピッチ.odr", L"標準B|標準A|詳細\r\n");
    SaveLastCourseTable(L"標準");
    CCourse_Equal dialog;
    // The hook runs while the dialog waits, when its preselection can be seen before any input. It
    // must also push the OK, as nothing else here closes the dialog.
    host::ModalDialogWaitHook seen = [&](host::Dialog& shown) {
        EXPECT_EQ(static_cast<CCourse_Equal&>(shown).GetSelectedCourseTable(), L"標準A")
            << "the sorted list's first name beginning with the choice";
        Act(host::kIdOk, host::UiVerb::Click);
    };
    host::SetModalDialogWaitHook(seen);
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    // An empty hook is put back so that later modal dialogs do not run this lambda.
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(CourseTables().chosen, L"標準A");
}

TEST_F(CourseTableTest, TheSameTableIsNotReloadedAndNoSelectionEmptiesTheChoice)
{
    {
        Act(course_equal::kTableList, host::UiVerb::Select, std::wstring(L"標準"));
        Act(host::kIdOk, host::UiVerb::Click);
        CCourse_Equal dialog;
        EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    }
    EXPECT_EQ(CourseTables().chosen, L"標準");
    // Without rows loaded here, the marker check below could not tell a kept table from one that
    // was never loaded.
    ASSERT_FALSE(CourseTables().lists.cableRack.empty());
    // The same table again: the lists stay as they were loaded.
    CourseTables().lists.cableRack.push_back({L"marker"});
    {
        Act(course_equal::kTableList, host::UiVerb::Select, std::wstring(L"標準"));
        Act(host::kIdOk, host::UiVerb::Click);
        CCourse_Equal dialog;
        EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    }
    EXPECT_EQ(CourseTables().lists.cableRack.back(), (host::StringList{L"marker"}));
    // OK with nothing selected: the choice and its file emptied, the lists too.
    {
        // No table has this name, so setting it leaves the list without a selection.
        Act(course_equal::kTableList, host::UiVerb::Set, std::wstring(L"どれでもない"));
        Act(host::kIdOk, host::UiVerb::Click);
        CCourse_Equal dialog;
        EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    }
    EXPECT_TRUE(CourseTables().chosen.empty());
    EXPECT_TRUE(LastChoiceBytes().empty());
    EXPECT_TRUE(CourseTables().lists.pipe.empty());
    EXPECT_TRUE(CourseTables().lists.cableRack.empty());
}

TEST_F(CourseTableTest, TheEqualSpacingToolReadsTheSameLists)
{
    // No dialog runs in this test: the call itself has to choose a table and load it.
    const CourseLists& lists = CurrentCourseLists();
    EXPECT_EQ(CourseTables().chosen, L"標準") << "the first table without a choice";
    EXPECT_EQ(lists.squareDuct.size(), 2u);
    // The same object, not a copy: a holder of the reference also sees what a later choice loads.
    EXPECT_EQ(&lists, &CourseTables().lists);
}

}  // namespace
}  // namespace tarvo::rack
