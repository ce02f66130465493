// The model-number editor of variable parts: the list as it opens, adding and modifying through
// a dimension dialog double (the modes it sees, and restored on every path), deleting, moving
// blocks of rows, the list file written back with its comments in place, the set files patched
// field by field and the dimension dialog's cached copy removed only when it is a plain file.
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/paramparts/metric_dialog.h"
#include "tarvo/equipment/paramparts/parametric_style_dialog.h"
#include "tarvo/equipment/paramparts/variable_part_files.h"
#include "kxcomn/ui/grid/in_place_edit.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace tarvo::paramparts::testing {
namespace {

namespace fs = std::filesystem;
namespace editor_ids = parametric_style;

// The second field of a model line is the number of its set: with part VP-1, A-100's 3 leads to
// VP-13.csw and B-200's 4 to VP-14.csw. Comments stand before, between and after the models, so a
// save that moved or lost one would show up.
constexpr char kList[] =
    "#c\r\n$2\r\nA-100|3|長さ|SSL0|1200|幅|SSW0|600|高さ|SSH0|400\r\n#c\r\n"
    "B-200|4|長さ|SSL0|800|幅|SSW0|500|仕様|SPEC|2\r\n#c\r\n";
// Ten-field lines, a comment, a twelve-field line and a line after END.
constexpr char kSetFile[] =
    "#attributes\r\n"
    "1|長さ|SSL0|1200|1|0|0|0|0|0\r\n"
    "2|幅|SSW0|600|1|0|0|0|0|0|x|y\r\n"
    "3|仕様|SPEC|1|9|0|0|0|0|0\r\n"
    "END\r\n"
    "4|長さ|SSL0|1|1|0|0|0|0|0\r\n";

// Each test gets a part VP-1 with two models and their two set files on disk. Run opens the real
// dialog and hands it to a callback while it is up, so the callback calls the button handlers
// directly. Expectations on files come after Run, when the dialog is gone.
class ParametricStyleTest : public tarvo::testing::NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function. The macro stops here
        // too, so no files are written into a half-made installation.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("");
        tarvo::testing::WriteBytes(Installation() / "Parts" / "属性IDパラメータ.csv",
                                   "SPEC|2|ステンレス\nSPEC|1|鋼\n");
        tarvo::testing::WriteBytes(PartFolder() / "VP-1.pat", kList);
        for (const char* name : {"VP-13.csw", "VP-14.csw"})
            tarvo::testing::WriteBytes(WorkFolder() / name, kSetFile);
        fs::create_directories(WorkFolder());
        // Both modes start at 1, a value the dimension dialog does not see (it sees 2 or 3, and
        // 0). A mode that was not put back therefore differs from 1 afterwards.
        duct::DuctOptions().parametricEquipmentEditing = 1;
        gblKiki_seikikoMode = 1;
    }
    void TearDown() override
    {
        // The runner and the wait hook outlive a test, and the tests' lambdas hold references to
        // their locals. Both are emptied here so that no later test calls into a finished one.
        SetMetricDialogRunner({});
        host::SetModalDialogWaitHook({});
        NewDrawingTest::TearDown();
    }
    fs::path PartFolder() const { return Installation() / "Parts" / "可変"; }
    fs::path CacheFolder() const { return SystemDir() / "パラメトリック部品"; }
    fs::path WorkFolder() const { return CacheFolder() / "Temp"; }
    // Runs the editor; act runs while it is up (the dialog is then cancelled unless act ended it).
    int Run(const std::function<void(CParametricStyleDlg&)>& act,
            const std::wstring& partName = L"VP-1")
    {
        // The hook is called with whatever modal dialog is waiting, so the cast picks out the
        // editor. It holds act by reference, which is valid only while Run is on the stack.
        host::SetModalDialogWaitHook([&act](host::Dialog& dialog) {
            if (auto* editor = dynamic_cast<CParametricStyleDlg*>(&dialog))
                act(*editor);
            // Removing the hook after the first wait makes act run once. A test that must look at
            // the dialog over several waits needs its own hook instead of Run.
            host::SetModalDialogWaitHook({});
        });
        CParametricStyleDlg dialog;
        // These are the drawing side's names for PartFolder() and WorkFolder(), and must stay in
        // step with them. The list path stays VP-1.pat whatever partName is, so a refusal depends
        // on the name alone.
        const int result = dialog.DoModal(partName, L"C:\\kx\\Parts\\可変\\VP-1.pat",
                                          L"C:\\kx\\System\\パラメトリック部品\\Temp");
        // DoModal can return without waiting at all, as it does for a refused name. The hook would
        // then still be set and refer to an act that no longer exists.
        host::SetModalDialogWaitHook({});
        return result;
    }
    static std::vector<std::wstring> Row(CParametricStyleDlg& dialog, int row)
    {
        std::vector<std::wstring> cells;
        for (int column = 0; column < dialog.List().GetColumnCount(); ++column)
            cells.push_back(dialog.List().ItemText(row, column));
        return cells;
    }
    static std::vector<std::wstring> Names(CParametricStyleDlg& dialog)
    {
        std::vector<std::wstring> names;
        for (int row = 0; row < dialog.List().Count(); ++row)
            names.push_back(dialog.List().ItemText(row, 0));
        return names;
    }
    static void Select(CParametricStyleDlg& dialog, std::initializer_list<int> rows)
    {
        constexpr unsigned sf = host::kListStateSelected | host::kListStateFocused;
        (void)dialog.List().SetItemState(-1, 0, sf);
        for (int row : rows)
            (void)dialog.List().SetItemState(row, host::kListStateSelected,
                                             host::kListStateSelected);
    }
    static bool Enabled(CParametricStyleDlg& dialog, int id) { return dialog.Item(id).IsEnabled(); }
    static bool TranscriptHas(std::wstring_view text)
    {
        // The search covers the whole transcript by substring. A hit shows that the text appeared
        // at some time, not which step wrote it.
        for (const auto& line : host::Transcript::Get().Lines())
            if (line.find(text) != std::wstring::npos)
                return true;
        return false;
    }
};

TEST_F(ParametricStyleTest, TheListShowsEachModelWithItsValuesAndChoiceTexts)
{
    std::vector<std::vector<std::wstring>> rows;
    std::vector<std::wstring> titles;
    (void)Run([&](CParametricStyleDlg& dialog) {
        // The cells are copied out because the dialog, and the list with it, is destroyed when Run
        // returns.
        for (int row = 0; row < dialog.List().Count(); ++row)
            rows.push_back(Row(dialog, row));
        for (int column = 0; column < dialog.List().GetColumnCount(); ++column)
            titles.push_back(dialog.List().Column(column)->text);
        EXPECT_EQ(dialog.Item(editor_ids::kPartName).Text(), L"VP-1");
        EXPECT_TRUE(Enabled(dialog, editor_ids::kDelete));
    });
    // The headings are the parameter titles of the first model. B-200's third parameter is 仕様, yet
    // its value stands in the column headed 高さ.
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"型  番", L"長さ", L"幅", L"高さ"}));
    // An assertion rather than an expectation, since rows[0] and rows[1] are read next.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"A-100", L"1200.0", L"600.0", L"400.0"}));
    // B-200's third parameter is a choice of its set file: its display text is shown.
    EXPECT_EQ(rows[1], (std::vector<std::wstring>{L"B-200", L"800.0", L"500.0", L"ステンレス"}));
}

TEST_F(ParametricStyleTest, WithOneModelTheRowButtonsWaitForASecond)
{
    // This replaces the fixture's list before the dialog opens and reads it. With a single model
    // there is nothing to move past, and deleting is disabled too; the second model added below
    // turns all three buttons on.
    tarvo::testing::WriteBytes(PartFolder() / "VP-1.pat", "A-100|3|長さ|SSL0|1200\r\n");
    SetMetricDialogRunner([](const MetricDialogRequest&) {
        return MetricDialogAnswer{1, L"C-300|5|長さ|SSL0|1500"};
    });
    (void)Run([&](CParametricStyleDlg& dialog) {
        for (int id : {editor_ids::kDelete, editor_ids::kUp, editor_ids::kDown})
            EXPECT_FALSE(Enabled(dialog, id)) << id;
        dialog.OnAdd();
        for (int id : {editor_ids::kDelete, editor_ids::kUp, editor_ids::kDown})
            EXPECT_TRUE(Enabled(dialog, id)) << id;
    });
}

TEST_F(ParametricStyleTest, SizesComeFromTheirIdsOrTheTitlesInitials)
{
    const struct {
        const wchar_t* line;
        ModelSizes sizes;
    } cases[] = {
        {L"A-100|3|長さ|SSL0|1200|幅|SSW0|600|高さ|SSH0|400", {L"1200", L"600", L"400"}},
        {L"A-100|3|L1|XXL0|1200|W1|XXW0|600|H1|XXH0|400", {L"1200", L"600", L"400"}},
        {L"A-100|3|長さ|ssl0|10|Width|X|20", {L"10", L"20", L""}},
        {L"A-100", {L"", L"", L""}},
    };
    // Sizes come back as the text in the line, without the list's added decimal. In the third case
    // the lower-case id ssl0 gives the length 10, and Width gives 20 by its initial because its id
    // X says nothing. A size that is not found stays empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        const ModelSizes sizes = GetModelSizes(c.line);
        EXPECT_EQ(sizes.length, c.sizes.length);
        EXPECT_EQ(sizes.width, c.sizes.width);
        EXPECT_EQ(sizes.height, c.sizes.height);
    }
}

TEST_F(ParametricStyleTest, AnAddedModelTakesTheNextFreeSetAndItsSourcesPatchedCopy)
{
    // Empty files are enough here, because a set number counts as taken when its file exists,
    // whatever the file holds.
    for (const char* name : {"VP-15.csw", "VP-16.csw"})
        tarvo::testing::WriteBytes(WorkFolder() / name, "");
    MetricDialogRequest seen;
    // The start value -1 is no mode used here, so a runner that was never called fails the checks
    // below.
    int modeSeen = -1, outletsSeen = -1;
    SetMetricDialogRunner([&](const MetricDialogRequest& request) {
        seen = request;
        modeSeen = duct::DuctOptions().parametricEquipmentEditing;
        outletsSeen = gblKiki_seikikoMode;
        return MetricDialogAnswer{1, L"C-300|7|長さ|SSL0|1500|幅|SSW0|650|高さ|SSH0|450"};
    });
    std::vector<std::wstring> names;
    (void)Run([&](CParametricStyleDlg& dialog) {
        dialog.OnAdd();
        names = Names(dialog);
        // Nothing was selected by the test, so the source is the first model. The new row goes
        // directly below its source, at index 1 and before B-200, and becomes the selected one.
        EXPECT_EQ(dialog.List().GetNextItem(-1, host::kListNextSelected), 1);
        EXPECT_EQ(dialog.List().SelectionMark(), 1);
    });
    EXPECT_EQ(seen.nextSetNumber, 7) << "5 and 6 exist: 15 and 16 are taken";
    EXPECT_TRUE(seen.adding);
    EXPECT_EQ(seen.modelNames, (std::vector<std::wstring>{L"A-100", L"B-200"}));
    EXPECT_EQ(seen.modelLine, L"A-100|3|長さ|SSL0|1200|幅|SSW0|600|高さ|SSH0|400");
    // The editing mode is 2 while a model is added and 3 while one is modified; the other mode is
    // 0 for the time of the call.
    EXPECT_EQ(modeSeen, 2);
    EXPECT_EQ(outletsSeen, 0);
    EXPECT_EQ(duct::DuctOptions().parametricEquipmentEditing, 1);
    EXPECT_EQ(gblKiki_seikikoMode, 1);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A-100", L"C-300", L"B-200"}));
    // The source's set file copied and patched field by field: comments, the twelve-field line
    // and the line after END as they were.
    EXPECT_EQ(tarvo::testing::ReadBytes(WorkFolder() / "VP-17.csw"),
              "#attributes\r\n"
              "1|長さ|SSL0|1500|1|0|0|0|0|0\r\n"
              "2|幅|SSW0|650|1|0|0|0|0|0|x|y\r\n"
              "3|仕様|SPEC|1|9|0|0|0|0|0\r\n"
              "END\r\n"
              "4|長さ|SSL0|1|1|0|0|0|0|0\r\n");
    // A-100's own set, number 3, is only the source of the copy, so its bytes must not change.
    EXPECT_EQ(tarvo::testing::ReadBytes(WorkFolder() / "VP-13.csw"), kSetFile);
    EXPECT_FALSE(fs::exists(WorkFolder() / "VP-17.csw.tmp"));
}

TEST_F(ParametricStyleTest, ModifyingPatchesTheModelsOwnSetAndTheModesComeBackOnEveryPath)
{
    int modeSeen = -1;
    SetMetricDialogRunner([&](const MetricDialogRequest& request) {
        modeSeen = duct::DuctOptions().parametricEquipmentEditing;
        // When modifying, the request carries no list of the other models' names; adding passes
        // them all.
        EXPECT_FALSE(request.adding);
        EXPECT_TRUE(request.modelNames.empty());
        // The answer keeps set number 4, so VP-14.csw is patched in place and no new file is
        // needed. The model's name may change without its set changing.
        return MetricDialogAnswer{1, L"B-250|4|長さ|SSL0|900|幅|SSW0|500|仕様|SPEC|2"};
    });
    std::vector<std::wstring> row;
    (void)Run([&](CParametricStyleDlg& dialog) {
        Select(dialog, {1});
        dialog.OnModify();
        row = Row(dialog, 1);
        // A dimension dialog that fails gives the modes back all the same.
        SetMetricDialogRunner([](const MetricDialogRequest&) -> MetricDialogAnswer {
            throw std::runtime_error("dimension dialog failed");
        });
        // The exception passes through OnModify to the caller. The modes are checked at once,
        // while the dialog is still up, because the next OnModify would set them again.
        EXPECT_THROW(dialog.OnModify(), std::runtime_error);
        EXPECT_EQ(duct::DuctOptions().parametricEquipmentEditing, 1);
        EXPECT_EQ(gblKiki_seikikoMode, 1);
        // Cancel changes nothing.
        SetMetricDialogRunner({});
        // With no runner installed the dimension dialog ends as a cancel, so the row keeps the
        // B-250 of the first change.
        dialog.OnModify();
        EXPECT_EQ(Row(dialog, 1)[0], L"B-250");
    });
    EXPECT_EQ(modeSeen, 3);
    EXPECT_EQ(row, (std::vector<std::wstring>{L"B-250", L"900.0", L"500.0", L"ステンレス"}));
    // As with adding, the patch reaches the file although the editor itself was cancelled. The
    // bars on both sides make the match cover the whole value field.
    EXPECT_NE(tarvo::testing::ReadBytes(WorkFolder() / "VP-14.csw").find("|SSL0|900|"),
              std::string::npos);
    EXPECT_EQ(duct::DuctOptions().parametricEquipmentEditing, 1);
    EXPECT_EQ(gblKiki_seikikoMode, 1);
}

TEST_F(ParametricStyleTest, OnlyAnUnbrokenBlockMovesAndNotPastTheTop)
{
    tarvo::testing::WriteBytes(PartFolder() / "VP-1.pat", "A|1\r\nB|2\r\nC|3\r\nD|4\r\n");
    (void)Run([&](CParametricStyleDlg& dialog) {
        const std::vector<std::wstring> start{L"A", L"B", L"C", L"D"};
        // Rows 1 and 3 leave a gap at 2, so the move is refused with a message and no row changes
        // place.
        Select(dialog, {1, 3});
        dialog.OnUp();
        EXPECT_TRUE(TranscriptHas(L"行の選択が不正です。"));
        EXPECT_EQ(Names(dialog), start);
        // This block is unbroken but already touches the top, so the list stays as it is.
        Select(dialog, {0, 1});
        dialog.OnUp();
        EXPECT_EQ(Names(dialog), start);
        Select(dialog, {1, 2});
        dialog.OnUp();
        EXPECT_EQ(Names(dialog), (std::vector<std::wstring>{L"B", L"C", L"A", L"D"}));
        // The stored lines must change places together with the visible rows. Otherwise the names
        // shown and the model data behind them would no longer match.
        EXPECT_EQ(dialog.ModelLines(), (std::vector<std::wstring>{L"B|2", L"C|3", L"A|1", L"D|4"}));
        EXPECT_EQ(dialog.List().SelectedCount(), 2);
        // The selection travels with the block, so no new Select is needed. B C A D becomes A B C
        // D and then A D B C, where the block has reached the last row.
        dialog.OnDown();
        dialog.OnDown();
        EXPECT_EQ(Names(dialog), (std::vector<std::wstring>{L"A", L"D", L"B", L"C"}));
        dialog.OnDown();
        EXPECT_EQ(Names(dialog), (std::vector<std::wstring>{L"A", L"D", L"B", L"C"}))
            << "the last row stops the move";
    });
}

TEST_F(ParametricStyleTest, DeletingAsksFirst)
{
    (void)Run([&](CParametricStyleDlg& dialog) {
        Select(dialog, {0});
        // The answer is queued before OnDelete because the call returns only after its message box
        // has been answered.
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdCancel});
        dialog.OnDelete();
        EXPECT_EQ(Names(dialog), (std::vector<std::wstring>{L"A-100", L"B-200"}));
        // Row 0 is still selected after the refusal, so the second OnDelete meets the same model
        // without another Select.
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
        dialog.OnDelete();
        EXPECT_EQ(Names(dialog), (std::vector<std::wstring>{L"B-200"}));
        EXPECT_FALSE(Enabled(dialog, editor_ids::kDelete));
    });
    EXPECT_TRUE(TranscriptHas(L"削除しても宜しいですか。"));
    EXPECT_TRUE(fs::exists(WorkFolder() / "VP-13.csw")) << "the set file stays";
}

TEST_F(ParametricStyleTest, OkWritesTheModelsWithTheCommentsInPlaceAndDropsTheCachedCopy)
{
    // The cached copy's name is the part folder's name, 可変, joined directly to the list's file
    // name.
    tarvo::testing::WriteBytes(CacheFolder() / "可変VP-1.pat", "cached");
    EXPECT_EQ(Run([](CParametricStyleDlg& dialog) { dialog.OnAccept(); }), host::kIdOk);
    EXPECT_EQ(tarvo::testing::ReadBytes(PartFolder() / "VP-1.pat"),
              "#c\r\nA-100|3|長さ|SSL0|1200|幅|SSW0|600|高さ|SSH0|400\r\n#c\r\n"
              "B-200|4|長さ|SSL0|800|幅|SSW0|500|仕様|SPEC|2\r\n#c\r\n")
        << "the $ line is dropped";
    EXPECT_FALSE(fs::exists(CacheFolder() / "可変VP-1.pat"));
}

TEST_F(ParametricStyleTest, ALinkInPlaceOfTheCachedCopyIsLeftAlone)
{
    // The link's target lies outside the cache folder. Neither the link nor the file it points to
    // may be touched, and OK still succeeds.
    tarvo::testing::WriteBytes(Root() / "elsewhere.pat", "keep");
    fs::create_symlink(Root() / "elsewhere.pat", CacheFolder() / "可変VP-1.pat");
    EXPECT_EQ(Run([](CParametricStyleDlg& dialog) { dialog.OnAccept(); }), host::kIdOk);
    EXPECT_TRUE(fs::is_symlink(CacheFolder() / "可変VP-1.pat"));
    EXPECT_EQ(tarvo::testing::ReadBytes(Root() / "elsewhere.pat"), "keep");
}

TEST_F(ParametricStyleTest, ACellEditedInPlaceTakesTheTypedTextAndReturnStaysInTheEditor)
{
    std::wstring edited, untouched;
    bool editorGone = false;
    int waits = 0;
    // First wait: open the editor on the first model's name and queue the keys a user types,
    // which reach the dialog's message loop; the second: the keys are taken, look at the list.
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        auto* editor = dynamic_cast<CParametricStyleDlg*>(&dialog);
        if (editor == nullptr)
            return;
        if (waits++ == 0) {
            ASSERT_NE(editor->List().EditSubLabel(0, 0), nullptr);
            // A key press with code 0 carries text to type. The Return behind it ends the edit, so
            // the order of the two pushes matters.
            host::InputQueue::Get().Push(host::KeyPress{0, L"A-101", L""});
            host::InputQueue::Get().Push(host::KeyPress{0x0D, L"", L""});
            return;
        }
        edited = editor->List().ItemText(0, 0);
        untouched = editor->List().ItemText(1, 0);
        // Looking the edit control up by its id shows that the window itself is gone, not merely
        // that the cell's text has changed.
        editorGone = editor->List().Handle().Child(kInPlaceEditorId).IsNull();
    });
    CParametricStyleDlg dialog;
    const int result = dialog.DoModal(L"VP-1", L"C:\\kx\\Parts\\可変\\VP-1.pat",
                                      L"C:\\kx\\System\\パラメトリック部品\\Temp");
    host::SetModalDialogWaitHook({});
    // Had Return closed the dialog, there would have been no second wait, and the three values
    // read in it would still be at their defaults.
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(result, host::kIdCancel) << "Return ended the edit, not the dialog";
    EXPECT_EQ(edited, L"A-101");
    EXPECT_EQ(untouched, L"B-200");
    EXPECT_TRUE(editorGone);
}

TEST_F(ParametricStyleTest, CancelAndRefusedNamesLeaveTheListAsItWas)
{
    EXPECT_EQ(Run([](CParametricStyleDlg&) {}), host::kIdCancel);
    bool opened = false;
    // A name that climbs out of its folder is refused before the dialog comes up, so act does not
    // run and opened stays false.
    EXPECT_EQ(Run([&](CParametricStyleDlg&) { opened = true; }, L"..\\VP-1"), host::kIdCancel);
    EXPECT_FALSE(opened);
    EXPECT_EQ(tarvo::testing::ReadBytes(PartFolder() / "VP-1.pat"), kList);
}

TEST_F(ParametricStyleTest, AListThatCannotBeWrittenIsKeptWholeAndTheDialogCancels)
{
    // Without write permission on the folder no entry can be created or replaced in it, while the
    // list can still be read. This does not block overwriting the file itself, so the test relies
    // on the save going through a new file. It also needs a user other than root, who is not held
    // by these permissions.
    fs::permissions(PartFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    const int result = Run([](CParametricStyleDlg& dialog) { dialog.OnAccept(); });
    // The rights come back before any expectation, so that the folder can be read and cleaned up
    // even when the test fails.
    fs::permissions(PartFolder(), fs::perms::owner_all);
    EXPECT_EQ(result, host::kIdCancel);
    EXPECT_EQ(tarvo::testing::ReadBytes(PartFolder() / "VP-1.pat"), kList);
}

}  // namespace
}  // namespace tarvo::paramparts::testing
