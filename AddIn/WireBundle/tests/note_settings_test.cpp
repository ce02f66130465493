// WireTool.ini and its two dialogs as a user runs them: the note settings of each build (own
// section, texts shown as stored, the checks of OK) and the customer build's list settings.
#include "AddIn/WireBundle/common/note_setting_dialog.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/base/profile.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

namespace {

namespace fs = std::filesystem;
using wirebundle::BuildKind;

// Runs the dialogs modally against a WireTool.ini below the test's own folder. Input travels as
// UiActions through the input queue, and results are checked in the file, in the transcript and in
// what the controls showed.
class NoteSettings : public wirebundle_test::WireBundleFixture {
protected:
    // Worked out from the main settings file on each call, so a test can change that file and get
    // another answer, including none at all.
    std::optional<fs::path> IniPath() const
    {
        return wirebundle::WireToolIniPath(host::PathToText(MainFile()));
    }
    // The place where the file is expected, spelled out apart from the lookup in IniPath, so the
    // checks do not lean on the function they test.
    fs::path Ini() const { return Folder() / "drive-c" / "kx" / "System" / "WireTool.ini"; }
    static std::wstring Section(BuildKind build)
    {
        return wirebundle::BuildTraitsOf(build).noteSection;
    }
    std::wstring Stored(BuildKind build, const wchar_t* key) const
    {
        // The fallback text tells a key that was never written from one that holds a value.
        return host::ReadProfileString(Ini(), Section(build), key, L"<missing>");
    }
    // The window is named by the dialog's resource number, so an action can be made up before the
    // dialog exists.
    static host::InputEvent SetText(int resource, int control, std::wstring text)
    {
        return host::UiAction{.windowId = resource,
                              .controlId = control,
                              .verb = host::UiVerb::Set,
                              .value = std::move(text)};
    }
    static host::InputEvent Click(int resource, int control)
    {
        // Leaves the verb out and relies on UiAction's default.
        return host::UiAction{.windowId = resource, .controlId = control};
    }
    static host::InputEvent Check(int resource, int control, int state)
    {
        return host::UiAction{.windowId = resource,
                              .controlId = control,
                              .verb = host::UiVerb::Check,
                              .value = state};
    }
    // Runs the note dialog: once it is up, notes what its controls show (the five texts, then
    // whether the angle is enabled), pictures it when asked and queues the actions.
    int RunNote(BuildKind build, std::vector<host::InputEvent> actions,
                std::vector<std::wstring>* shown = nullptr, const fs::path& picture = {})
    {
        // The two builds use different resource and control numbers, so everything below goes
        // through this set of ids.
        const wirebundle::NoteSettingIds ids = wirebundle::NoteSettingIdsOf(build);
        bool first = true;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            // The hook can be called again while the dialog waits. The flag lets it act once;
            // otherwise the texts would be noted twice and the actions, already moved from, pushed
            // again.
            if (!first)
                return;
            first = false;
            if (shown != nullptr) {
                // The order matters to the tests: front() is the text height and back(), pushed
                // after the loop, is the state of the angle's edit.
                for (int id :
                     {ids.textHeight, ids.textWidth, ids.lineSpacing, ids.offset, ids.angle})
                    shown->push_back(dialog.Item(id).Text());
                shown->push_back(dialog.Item(ids.angle).IsEnabled() ? L"enabled" : L"disabled");
            }
            if (!picture.empty())
                EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                          host::Status::Ok);
            // Pushed after the controls were read, so the noted texts are those the dialog opened
            // with, before any input changed them.
            for (host::InputEvent& action : actions)
                host::InputQueue::Get().Push(std::move(action));
        });
        CNoteSetting dialog(build, IniPath(), nullptr);
        const int result = dialog.RunModal();
        // The hook holds references to locals of this call, so it must be taken off before they go
        // out of scope.
        host::SetModalDialogWaitHook({});
        return result;
    }
    static int Resource(BuildKind build) { return wirebundle::NoteSettingIdsOf(build).resource; }
};

TEST_F(NoteSettings, WithoutAFileTheDefaultsShowAndOkWritesTheSixKeys)
{
    for (BuildKind build : {BuildKind::General, BuildKind::Customer}) {
        SCOPED_TRACE(host::ToUtf8(Section(build)));
        std::vector<std::wstring> shown;
        const fs::path picture =
            Folder() / (build == BuildKind::General ? "note-general.png" : "note-customer.png");
        // OK is pressed without any typing, so the values written are the defaults on show.
        EXPECT_EQ(RunNote(build, {Click(Resource(build), host::kIdOk)}, &shown, picture),
                  host::kIdOk);
        EXPECT_EQ(shown,
                  (std::vector<std::wstring>{L"2.0", L"1.6", L"2.5", L"4.0", L"15.0", L"enabled"}));
        EXPECT_TRUE(fs::exists(picture));
        EXPECT_EQ(Stored(build, L"文字高さ"), L"2.0");
        EXPECT_EQ(Stored(build, L"文字幅"), L"1.6");
        EXPECT_EQ(Stored(build, L"行間隔"), L"2.5");
        EXPECT_EQ(Stored(build, L"オフセット"), L"4.0");
        EXPECT_EQ(Stored(build, L"引出線角度補正"), L"あり");
        EXPECT_EQ(Stored(build, L"補正角度"), L"15.0");
        // The exact count also fails on a key that the checks above do not name.
        EXPECT_EQ(host::ReadProfileKeys(Ini(), Section(build)).size(), 6u) << "no ellipse keys";
    }
}

TEST_F(NoteSettings, StoredTextsShowAsStoredAndTheBuildsSectionsStayApart)
{
    // The same key gets a different value in each section, so a dialog reading the wrong section
    // would show the other build's number.
    ASSERT_TRUE(host::WriteProfileString(Ini(), Section(BuildKind::General), L"文字高さ", L"2.26"));
    ASSERT_TRUE(host::WriteProfileString(Ini(), Section(BuildKind::Customer), L"文字高さ", L"3.5"));
    std::vector<std::wstring> general, customer;
    (void)RunNote(BuildKind::General, {}, &general);
    (void)RunNote(BuildKind::Customer, {}, &customer);
    EXPECT_EQ(general.front(), L"2.26");
    EXPECT_EQ(customer.front(), L"3.5");
    ASSERT_TRUE(host::WriteProfileString(Ini(), wirebundle::kListSection, L"文字高さ", L"2.26"));
    // The list settings differ from the note's: the value is read in full as 2.26, but the list
    // dialog shows it with one decimal, 2.3. The note dialog shows the stored text unchanged.
    EXPECT_DOUBLE_EQ(wirebundle::ReadListSettings(IniPath()).textHeight, 2.26);
    CListDetailDlg list(IniPath());
    std::wstring listShown;
    // Needs no guard against repeated calls: no input is queued, so each call reads the same text
    // again.
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        listShown = dialog.Item(wirebundle::list_ids::kTextHeight).Text();
    });
    (void)list.RunModal();
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(listShown, L"2.3");
}

TEST_F(NoteSettings, OkRefusesInvalidValuesAndAcceptsTheEdgeValues)
{
    const BuildKind build = BuildKind::General;
    const wirebundle::NoteSettingIds ids = wirebundle::NoteSettingIdsOf(build);
    struct Case {
        const char* what;
        int control;
        const wchar_t* text;
        int correction;  // the check box state set
        bool accepted;
        const wchar_t* key;
        const wchar_t* stored;
    };
    // Height and width must be above zero, while offset and spacing may be zero. The angle is
    // judged by the check box: 0 is refused while the correction is on and stored as 0.0 when it
    // is off.
    const Case cases[] = {
        {"height 0", ids.textHeight, L"0", 1, false, L"文字高さ", L"<missing>"},
        {"width -1", ids.textWidth, L"-1", 1, false, L"文字幅", L"<missing>"},
        {"offset 0", ids.offset, L"0", 1, true, L"オフセット", L"0.0"},
        {"spacing 0", ids.lineSpacing, L"0", 1, true, L"行間隔", L"0.0"},
        {"angle 0 checked", ids.angle, L"0", 1, false, L"補正角度", L"<missing>"},
        {"angle 0 clear", ids.angle, L"0", 0, true, L"補正角度", L"0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a file. That brings the other fields back to their defaults and
        // lets a refused case show that its key was not written.
        fs::remove(Ini());
        host::Transcript::Get().Clear();
        // The angle is typed before the box is cleared: a cleared box disables its edit.
        std::vector<host::InputEvent> actions = {SetText(ids.resource, c.control, c.text),
                                                 Check(ids.resource, ids.correction, c.correction),
                                                 Click(ids.resource, host::kIdOk)};
        // A refusal opens a message box, which needs an answer of its own, and leaves the dialog
        // up, so a Cancel has to follow to end it. The order of the queue must match.
        if (!c.accepted) {
            actions.push_back(host::MessageBoxAnswer{host::kIdOk});
            actions.push_back(Click(ids.resource, host::kIdCancel));
        }
        EXPECT_EQ(RunNote(build, std::move(actions)), c.accepted ? host::kIdOk : host::kIdCancel);
        EXPECT_EQ(Stored(build, c.key), c.stored);
        // Cleared at the start of the case, so the count covers this run alone.
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        EXPECT_EQ(boxes.size(), c.accepted ? 0u : 1u);
        if (!boxes.empty())
            EXPECT_EQ(boxes[0].text, L"入力値が不正です。");
        if (c.accepted && c.correction == 0)
            EXPECT_EQ(Stored(build, L"引出線角度補正"), L"なし");
    }
}

TEST_F(NoteSettings, OnlyTheExactWordTurnsTheCorrectionOn)
{
    // A stored text other than あり reads as off, even ones like ON or 1. A missing key is
    // different: the default then leaves the correction on.
    for (const wchar_t* stored : {L"ON", L"1", L"", L"なし"}) {
        SCOPED_TRACE(host::ToUtf8(stored));
        ASSERT_TRUE(host::WriteProfileString(Ini(), Section(BuildKind::Customer), L"引出線角度補正",
                                             stored));
        EXPECT_FALSE(
            wirebundle::ReadNoteSettingTexts(BuildKind::Customer, IniPath()).angleCorrection);
        // The dialog must agree with the reader: with the correction off, the angle's edit starts
        // disabled.
        std::vector<std::wstring> shown;
        (void)RunNote(BuildKind::Customer, {}, &shown);
        EXPECT_EQ(shown.back(), L"disabled");
    }
}

TEST_F(NoteSettings, TheListDialogWantsARowHeightAboveTheTextHeight)
{
    // Types a row height and presses OK. When a refusal is expected, it also answers the message
    // and cancels. The actions are queued before the dialog is built, as nothing has to be read
    // from it first.
    const auto run = [&](const wchar_t* rowHeight, bool accepted) {
        host::Transcript::Get().Clear();
        const int resource = wirebundle::list_ids::kResource;
        host::InputQueue& queue = host::InputQueue::Get();
        queue.Push(SetText(resource, wirebundle::list_ids::kRowHeight, rowHeight));
        queue.Push(Click(resource, host::kIdOk));
        if (!accepted) {
            queue.Push(host::MessageBoxAnswer{host::kIdOk});
            queue.Push(Click(resource, host::kIdCancel));
        }
        CListDetailDlg dialog(IniPath());
        EXPECT_EQ(dialog.RunModal(), accepted ? host::kIdOk : host::kIdCancel);
        // The values are taken from the dialog object after its window has closed.
        return dialog.GetValues();
    };
    (void)run(L"2.5", false);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"表の行高さは文字高さより大きな値を指定して下さい。");
    // The check comes before any writing, so a refused OK does not even create the file.
    EXPECT_FALSE(fs::exists(Ini()));
    const wirebundle::ListSettings values = run(L"5.04", true);
    // The caller gets 5.04, while the file gets one decimal, 5.0. Settings read back later can
    // therefore differ slightly from those just returned.
    EXPECT_DOUBLE_EQ(values.rowHeight, 5.04) << "the typed value at full precision";
    EXPECT_EQ(host::ReadProfileString(Ini(), wirebundle::kListSection, L"行高さ", L""), L"5.0");
    // OK stores the untouched fields too, here the default text height.
    EXPECT_EQ(host::ReadProfileString(Ini(), wirebundle::kListSection, L"文字高さ", L""), L"2.5");
}

TEST_F(NoteSettings, WithoutASystemFolderTheDefaultsServeAndNothingIsWritten)
{
    // Overwrites the entry from which IniPath finds the system folder; the next line makes sure
    // that the lookup now fails, or the rest would prove nothing.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", L""));
    ASSERT_FALSE(IniPath());
    std::vector<std::wstring> shown;
    // OK still closes the dialog with kIdOk although nothing can be stored, so the result alone
    // does not tell a caller that the settings were saved. The transcript line naming the file
    // does.
    EXPECT_EQ(
        RunNote(BuildKind::General, {Click(Resource(BuildKind::General), host::kIdOk)}, &shown),
        host::kIdOk);
    EXPECT_EQ(shown.front(), L"2.0");
    EXPECT_FALSE(fs::exists(Ini()));
    const std::wstring printed = host::Transcript::Get().Text();
    EXPECT_NE(printed.find(L"WireTool.ini"), std::wstring::npos);
}

}  // namespace
