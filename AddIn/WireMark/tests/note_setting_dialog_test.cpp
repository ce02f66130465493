// The legend settings dialog: what OK accepts and writes, what it refuses, the defaults of a
// missing section, and a picture of it.
#include "AddIn/WireMark/dialogs/note_setting_dialog.h"

#include "AddIn/WireMark/placement/legend_settings.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/base/format.h"
#include "host/ui/dialog.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

namespace {

using host::InputQueue;
using host::UiAction;
using host::UiVerb;

// Input is queued first and taken up when RunModal starts, so a test must push its actions in the
// order a user would make them. Results are then read from KxConfig.ini and from the transcript's
// message boxes.
class NoteSettingTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        // The input queue and the transcript are shared by the whole process; what another test
        // left in them would act on this dialog or be counted here.
        InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        InputQueue::Get().Clear();
        // A hook may hold references to a test's local variables, as the picture test's does, so
        // it must not outlast the test.
        host::SetModalDialogWaitHook(nullptr);
        WireMarkFixture::TearDown();
    }
    static void Type(int control, const wchar_t* text)
    {
        InputQueue::Get().Push(UiAction{.windowId = note_setting::kResource,
                                        .controlId = control,
                                        .verb = UiVerb::Set,
                                        .value = std::wstring(text)});
    }
    static void Press(int control)
    {
        InputQueue::Get().Push(UiAction{.windowId = note_setting::kResource, .controlId = control});
    }
    // The fallback text tells a key that is absent from one stored with an empty value, which
    // matters for the heading.
    std::wstring Stored(const wchar_t* key)
    {
        return host::ReadProfileString(SystemFolder() / "KxConfig.ini", wiremark::kLegendSection,
                                       key, L"<missing>");
    }
    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

// No sample file is copied, so the dialog has nothing to read. A plain OK must then write its
// defaults, the numbers with one decimal.
TEST_F(NoteSettingTest, WithoutTheSectionTheDefaultsShowAndOkWritesThem)
{
    Press(host::kIdOk);
    CNoteSetting dialog;
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(Stored(L"経路長"), L"2000.0");
    EXPECT_EQ(Stored(L"文字高さ"), L"3.0");
    EXPECT_EQ(Stored(L"文字幅"), L"2.4");
    EXPECT_EQ(Stored(L"行間隔"), L"4.0");
    EXPECT_EQ(Stored(L"付加文字列"), L"特記なき配線は下記による。");
    EXPECT_EQ(Stored(L"パターン名記入"), L"0");
    EXPECT_EQ(Stored(L"使用条数のみ記入"), L"1");
}

TEST_F(NoteSettingTest, OkStoresOneDecimalReadsLeadingNumbersAndKeepsAnEmptyHeading)
{
    CopySample("KxConfig.ini");
    Type(note_setting::kTextHeight, L"2.45");
    // The leading number is taken and the rest dropped, so this is stored as 3.0.
    Type(note_setting::kRouteLength, L"3mm");
    Type(note_setting::kLineSpacing, L"0");
    Type(note_setting::kHeader, L"");
    InputQueue::Get().Push(UiAction{.windowId = note_setting::kResource,
                                    .controlId = note_setting::kWithPatternName,
                                    .verb = UiVerb::Check,
                                    .value = 1});
    Press(host::kIdOk);
    CNoteSetting dialog;
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_TRUE(BoxTexts().empty()) << "a spacing of 0 is accepted";
    // The expected text is formatted here in place of a literal, so the test does not depend on
    // how 2.45 rounds in binary.
    EXPECT_EQ(Stored(L"文字高さ"), host::Format(L"%.1f", 2.45));
    EXPECT_EQ(Stored(L"経路長"), L"3.0");
    EXPECT_EQ(Stored(L"行間隔"), L"0.0");
    EXPECT_EQ(Stored(L"付加文字列"), L"");
    EXPECT_EQ(Stored(L"パターン名記入"), L"1");
    // OK writes its own keys one by one and leaves the rest of the section as the sample had it.
    EXPECT_EQ(Stored(L"列間隔"), L"8000.0") << "the plot add-in's key stays";

    CNoteSetting again;
    // Nothing is queued for this second dialog, so the hook ends it as soon as it waits. Its
    // members still hold what it read on opening.
    host::SetModalDialogWaitHook([](host::Dialog& shown) { shown.End(host::kIdCancel); });
    (void)again.RunModal();
    EXPECT_EQ(again.m_header, L"") << "the stored empty heading, not the default";
    EXPECT_EQ(again.m_textHeight, Stored(L"文字高さ"));
}

TEST_F(NoteSettingTest, AHeightOfZeroIsRefusedAndTheDialogStaysOpen)
{
    Type(note_setting::kTextHeight, L"0");
    Press(host::kIdOk);
    // The refused OK leaves the dialog running, so a close has to follow in the queue to end
    // RunModal. The value given here is what RunModal returns.
    InputQueue::Get().Push(UiAction{
        .windowId = note_setting::kResource, .verb = UiVerb::Close, .value = host::kIdCancel});
    CNoteSetting dialog;
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"入力値が不正です。"}));
    // The height is checked before anything is written, so the key does not appear.
    EXPECT_EQ(Stored(L"文字高さ"), L"<missing>");
}

TEST_F(NoteSettingTest, ItIsDrawnWithItsLabelsAndValues)
{
    CopySample("KxConfig.ini");
    const auto picture = Folder() / "note_setting.png";
    // Starts as an error so that the test fails if the hook is not called at all.
    host::Status rendered = host::Status::Error;
    host::SetModalDialogWaitHook([&](host::Dialog& shown) {
        // The picture has to be taken before End, while the window is still there.
        rendered = host::RenderWindowToPng(shown.Handle(), host::PathToText(picture));
        shown.End(host::kIdCancel);
    });
    CNoteSetting dialog;
    (void)dialog.RunModal();
    EXPECT_EQ(rendered, host::Status::Ok);
    // A rough lower bound on the file size; the picture's content is not compared.
    EXPECT_GT(wiremark_test::fs::file_size(picture), 1000u);
}

}  // namespace
