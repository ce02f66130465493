// Message boxes and standard dialogs: answered from the front of the input queue, recorded in the
// transcript, and sensible without an answer.
#include "host/base/result.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using DialogsTest = UiTest;

// Each queued answer is a button its box offers, so it comes back unchanged, is taken off the
// queue and is recorded as the queue's.
TEST_F(DialogsTest, MessageBoxTakesItsAnswerFromTheQueueAndIsRecorded)
{
    struct Case {
        const char* name;
        MessageBoxButtons buttons;
        int queued;
        int expected;
    };
    const Case cases[] = {
        {"ok", MessageBoxButtons::Ok, kIdOk, kIdOk},
        {"yes", MessageBoxButtons::YesNo, kIdYes, kIdYes},
        {"no", MessageBoxButtons::YesNoCancel, kIdNo, kIdNo},
        {"cancel", MessageBoxButtons::YesNoCancel, kIdCancel, kIdCancel},
        {"retry", MessageBoxButtons::AbortRetryIgnore, kIdRetry, kIdRetry},
        {"ignore", MessageBoxButtons::AbortRetryIgnore, kIdIgnore, kIdIgnore},
        {"retry of two", MessageBoxButtons::RetryCancel, kIdRetry, kIdRetry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round so that exactly one record is expected and index 0 is the box just
        // shown.
        Transcript::Get().Clear();
        InputQueue::Get().Push(MessageBoxAnswer{c.queued});
        EXPECT_EQ(
            ShowMessageBox({}, L"Save changes?", L"Tarvo", c.buttons, MessageBoxIcon::Question),
            c.expected);
        EXPECT_TRUE(InputQueue::Get().IsEmpty());
        ASSERT_EQ(Transcript::Get().MessageBoxes().size(), 1u);
        const MessageBoxRecord& box = Transcript::Get().MessageBoxes()[0];
        EXPECT_EQ(box.caption, L"Tarvo");
        EXPECT_EQ(box.text, L"Save changes?");
        EXPECT_EQ(box.icon, MessageBoxIcon::Question);
        EXPECT_EQ(box.answer, c.expected);
        EXPECT_TRUE(box.answeredByQueue);
    }
}

// The default button is a position counted from 0 among the box's buttons: 1 in a yes/no box is
// No. A position outside the row, such as 5 or -1, falls back to the first button.
TEST_F(DialogsTest, MessageBoxWithoutAnAnswerTakesItsDefaultButton)
{
    struct Case {
        MessageBoxButtons buttons;
        int defaultButton;
        int expected;
    };
    const Case cases[] = {
        {MessageBoxButtons::Ok, 0, kIdOk},
        {MessageBoxButtons::YesNo, 1, kIdNo},
        {MessageBoxButtons::YesNoCancel, 2, kIdCancel},
        {MessageBoxButtons::OkCancel, 5, kIdOk},  // out of range: the first
        {MessageBoxButtons::RetryCancel, -1, kIdRetry},
    };
    InputQueue::Get().Push(TypedText{L"10,20"});  // not an answer: stays for the prompt
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultButton);
        EXPECT_EQ(ShowMessageBox({}, L"text", L"caption", c.buttons, MessageBoxIcon::None,
                                 c.defaultButton),
                  c.expected);
        // The transcript is not cleared between the rounds, so the latest box is the last record.
        EXPECT_FALSE(Transcript::Get().MessageBoxes().back().answeredByQueue);
    }
    EXPECT_EQ(InputQueue::Get().Size(), 1u);
}

// Yes is not a button of an OK/Cancel box. The answer is still used up, so it cannot turn up at a
// later box, and a line naming its place in the script is logged.
TEST_F(DialogsTest, AnswerTheBoxDoesNotOfferIsTakenAndTheDefaultAnswers)
{
    std::vector<std::wstring> logged;
    // The lambda captures nothing and reaches the vector through this static pointer, which needs
    // no capture.
    static std::vector<std::wstring>* sink = nullptr;
    sink = &logged;
    SetLogSink([](const std::wstring& line) { sink->push_back(line); });
    InputQueue::Get().Push(MessageBoxAnswer{kIdYes}, {L"job.scr", 4});
    EXPECT_EQ(ShowMessageBox({}, L"Done.", L"Tarvo", MessageBoxButtons::OkCancel), kIdOk);
    // The sink is removed before the vector it writes to goes out of scope.
    SetLogSink(nullptr);
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
    ASSERT_EQ(logged.size(), 1u);
    // Searching backwards from position 0 can match nowhere but at the start, so this tests for a
    // prefix.
    EXPECT_EQ(logged[0].rfind(L"job.scr:4: ", 0), 0u) << ToUtf8(logged[0]);
}

// One record is one line: the line break inside the text is written as a backslash and an n. The
// icon is named when there is one, and \"(default)\" marks a box that no queued answer closed.
TEST_F(DialogsTest, TranscriptLinesSayWhatWasShownAndAnswered)
{
    InputQueue::Get().Push(MessageBoxAnswer{kIdNo});
    ShowMessageBox({}, L"Overwrite?\nThe file exists.", L"Save", MessageBoxButtons::YesNo,
                   MessageBoxIcon::Warning);
    ShowMessageBox({}, L"Finished.", L"Tarvo");
    ShellOpen(L"C:\\out\\report.xlsx");
    const std::vector<std::wstring> expected = {
        L"message box \"Save\" (warning): Overwrite?\\nThe file exists. -> no",
        L"message box \"Tarvo\": Finished. -> ok (default)",
        L"shell open: C:\\out\\report.xlsx",
    };
    EXPECT_EQ(Transcript::Get().Lines(), expected);
    // The joined text ends every line with a line break, the last one included.
    EXPECT_EQ(Transcript::Get().Text(),
              expected[0] + L"\n" + expected[1] + L"\n" + expected[2] + L"\n");
    // Clearing has to empty both the lines and the message box records.
    Transcript::Get().Clear();
    EXPECT_TRUE(Transcript::Get().Lines().empty());
    EXPECT_TRUE(Transcript::Get().MessageBoxes().empty());
}

// The file type an answer names comes back with its paths; an answer naming none gives the first.
TEST_F(DialogsTest, FileDialogTellsTheFileTypeChosen)
{
    FileDialogSpec save;
    save.save = true;
    save.title = L"Export";
    // The filter is a row of name and pattern pairs closed by a double bar. Both types here have
    // the same pattern, so the file name cannot tell them apart and the type number has to.
    save.filter = L"DXF|*.dxf|R12 DXF|*.dxf||";
    int type = 0;
    // The answer's fields are the paths, whether it cancels, and the file type, counted from 1.
    InputQueue::Get().Push(FileDialogAnswer{{L"a.dxf"}, false, 2});
    EXPECT_EQ(RunFileDialog(save, type), (StringList{L"a.dxf"}));
    EXPECT_EQ(type, 2);
    InputQueue::Get().Push(FileDialogAnswer{{L"b.dxf"}});
    EXPECT_EQ(RunFileDialog(save, type), (StringList{L"b.dxf"}));
    EXPECT_EQ(type, 1);
    // The cancelling answer names type 2, yet the variable has to keep the 1 from the call before.
    InputQueue::Get().Push(FileDialogAnswer{{}, true, 2});
    EXPECT_FALSE(RunFileDialog(save, type).has_value());
    EXPECT_EQ(type, 1) << "a cancelled dialog chose no type";
    EXPECT_EQ(Transcript::Get().Lines().front(),
              L"save file dialog \"Export\" -> \"a.dxf\" (file type 2)");
}

// An answer of the right kind is used up even when it does not fit, as with two files for a dialog
// that takes one. An answer for another kind of dialog is left in the queue, and the dialog
// cancels as if nothing were queued.
TEST_F(DialogsTest, FileDialogIsAnsweredByTheQueueOrCancelled)
{
    FileDialogSpec open;
    open.title = L"Open drawing";
    FileDialogSpec many = open;
    many.multiSelect = true;

    InputQueue::Get().Push(FileDialogAnswer{{L"a.dxf"}});
    EXPECT_EQ(RunFileDialog(open), (StringList{L"a.dxf"}));
    InputQueue::Get().Push(FileDialogAnswer{{L"a.dxf", L"b.dxf"}});
    EXPECT_EQ(RunFileDialog(many), (StringList{L"a.dxf", L"b.dxf"}));
    InputQueue::Get().Push(FileDialogAnswer{{}, true});
    EXPECT_FALSE(RunFileDialog(open).has_value());
    InputQueue::Get().Push(FileDialogAnswer{{L"a.dxf", L"b.dxf"}});
    EXPECT_FALSE(RunFileDialog(open).has_value()) << "two files for a one-file dialog";
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
    EXPECT_FALSE(RunFileDialog(open).has_value()) << "nothing queued";
    InputQueue::Get().Push(ColorAnswer{3});
    EXPECT_FALSE(RunFileDialog(open).has_value()) << "another dialog's answer";
    EXPECT_EQ(InputQueue::Get().Size(), 1u);

    // A plain \"cancel\" means that an answer was taken, whether it asked to cancel or did not
    // fit; \"(default)\" means that none was found.
    const std::vector<std::wstring> expected = {
        L"open file dialog \"Open drawing\" -> \"a.dxf\"",
        L"open file dialog \"Open drawing\" -> \"a.dxf\" \"b.dxf\"",
        L"open file dialog \"Open drawing\" -> cancel",
        L"open file dialog \"Open drawing\" -> cancel",
        L"open file dialog \"Open drawing\" -> cancel (default)",
        L"open file dialog \"Open drawing\" -> cancel (default)",
    };
    EXPECT_EQ(Transcript::Get().Lines(), expected);
}

TEST_F(DialogsTest, FolderDialogReportsItsChoice)
{
    std::wstring heard;
    InputQueue::Get().Push(FileDialogAnswer{{L"C:\\parts"}});
    // The callback gets a view of the path and copies it into the string, so the value can be
    // compared after the call.
    EXPECT_EQ(BrowseForFolder(L"Parts folder", L"C:\\", [&](std::wstring_view p) { heard = p; }),
              std::optional<std::wstring>(L"C:\\parts"));
    EXPECT_EQ(heard, L"C:\\parts");
    // With nothing queued and no callback given, the dialog is simply cancelled.
    EXPECT_FALSE(BrowseForFolder(L"Parts folder", L"C:\\").has_value());
}

// With the flag off, 0 is refused; with it on, both 0 and 256 are accepted, while 257 is out of
// range even then. A queued answer without an index is a cancel.
TEST_F(DialogsTest, ColorDialogAcceptsOnlyIndexesItOffers)
{
    struct Case {
        std::optional<int> queued;
        bool byLayerAllowed;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {3, false, 3},
        {255, false, 255},
        {std::nullopt, false, std::nullopt},
        {0, false, std::nullopt},
        {0, true, 0},
        {256, true, 256},
        {257, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // The -1 just labels the cancel case in the trace; it is not passed to the dialog.
        SCOPED_TRACE(c.queued.value_or(-1));
        InputQueue::Get().Push(ColorAnswer{c.queued});
        EXPECT_EQ(PickColorIndex(1, c.byLayerAllowed), c.expected);
        // A refused index has been taken off the queue too, so it cannot answer the next dialog.
        EXPECT_TRUE(InputQueue::Get().IsEmpty());
    }
    EXPECT_FALSE(PickColorIndex(1, true).has_value()) << "nothing queued";
}

// The result starts from the initial font, and the answer replaces face, height, weight and slant.
// Underline and character set are set to unusual values at the start so that losing them would
// show. An empty face or a weight of 1200 is treated as a cancel.
TEST_F(DialogsTest, FontDialogTakesFaceHeightWeightAndSlantFromItsAnswer)
{
    FontSpec initial;
    initial.faceName = L"Arial";
    initial.height = -12;
    initial.weight = kFontWeightNormal;
    initial.underline = true;
    initial.charset = 128;

    struct Case {
        const char* name;
        FontAnswer queued;
        std::optional<std::wstring> face;  // none: cancelled
        const wchar_t* transcript;
    };
    const Case cases[] = {
        {"bold italic", {L"MS Gothic", -16, kFontWeightBold, true, false}, L"MS Gothic",
         L"font dialog -> \"MS Gothic\" height -16 weight 700 italic"},
        {"plain", {L"Courier New", 20, 400, false, false}, L"Courier New",
         L"font dialog -> \"Courier New\" height 20 weight 400"},
        {"cancel", {L"Arial", 0, 400, false, true}, std::nullopt, L"font dialog -> cancel"},
        {"no face", {L"", -12, 400, false, false}, std::nullopt, L"font dialog -> cancel"},
        {"weight out of range", {L"Arial", -12, 1200, false, false}, std::nullopt,
         L"font dialog -> cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transcript::Get().Clear();
        InputQueue::Get().Push(c.queued);
        const std::optional<FontSpec> picked = PickFont(initial);
        EXPECT_TRUE(InputQueue::Get().IsEmpty());
        ASSERT_FALSE(Transcript::Get().Lines().empty());
        // The transcript line is checked before the result, so the cancelled cases are covered as
        // well.
        EXPECT_EQ(Transcript::Get().Lines().back(), c.transcript);
        ASSERT_EQ(picked.has_value(), c.face.has_value());
        // The line above has already matched the result against the case, so from here on the
        // expected face holds a value.
        if (!picked)
            continue;
        EXPECT_EQ(picked->faceName, *c.face);
        EXPECT_EQ(picked->height, c.queued.height);
        EXPECT_EQ(picked->weight, c.queued.weight);
        EXPECT_EQ(picked->italic, c.queued.italic);
        EXPECT_TRUE(picked->underline) << "fields the dialog does not answer are kept";
        EXPECT_EQ(picked->charset, 128);
    }
}

// Taking the colour answer afterwards shows that the font dialog left it in the queue with its
// value unchanged.
TEST_F(DialogsTest, FontDialogWithoutAnAnswerCancelsAndLeavesOtherAnswersQueued)
{
    InputQueue::Get().Push(ColorAnswer{5});
    EXPECT_FALSE(PickFont(FontSpec{}).has_value());
    EXPECT_EQ(Transcript::Get().Lines().back(), L"font dialog -> cancel (default)");
    EXPECT_FALSE(InputQueue::Get().IsEmpty()) << "a colour answer is not the font dialog's";
    EXPECT_EQ(PickColorIndex(1, false), std::optional<int>(5));
}

}  // namespace
}  // namespace host::test
