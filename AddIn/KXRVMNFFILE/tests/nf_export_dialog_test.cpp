// The export dialog created in code: its fields from the previous-values file, saving with and
// without the tolerance, the half-width test over shown fields only, input limits in characters,
// a tolerance that is no number, and pictures of two categories.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"

#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "host/base/encoding.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

namespace ids = kxrvmnf::export_dialog;
namespace fs = std::filesystem;

// Each test drives one real dialog through window messages and reads the outcome back from its
// child windows, from the message box transcript or from the previous-values file. Open replaces
// the dialog and the file outlives it, so a value saved under one category can be looked for under
// another.
class NfExportDialog : public nf_test::NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        // Cleared after the base set-up, so that LastBox can return only a box shown from here on.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The dialog goes while the base fixture is still up, as its window must not outlive what
        // the base tears down.
        m_dialog.reset();
        NfMainPlugInFixture::TearDown();
    }

    CKXNFDlg& Open(int kind)
    {
        // The old dialog is destroyed first. The assignment alone would build the new one while
        // the old still lives. A reference returned by an earlier Open is dangling after this
        // line.
        m_dialog.reset();
        m_dialog = std::make_unique<CKXNFDlg>();
        m_dialog->SetKind(kind);
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    void SetField(int n, const std::wstring& text)
    {
        // Fields count from 1 and control ids from kFirstEdit, so field 15 is kFirstEdit + 14. The
        // assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(m_dialog->Item(ids::kFirstEdit + n - 1).SetText(text));
    }
    std::wstring Field(int n) const { return m_dialog->Item(ids::kFirstEdit + n - 1).Text(); }
    void Click(int id)
    {
        (void)host::Send(m_dialog->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }
    fs::path PreviousFile() const { return SystemFolder() / "Custom" / "NF前回値.ini"; }
    std::wstring PreviousText() const
    {
        // A file that cannot be read gives an empty text, in which no key is found.
        auto text = host::ReadTextFile(PreviousFile());
        return text ? text->text : std::wstring();
    }
    std::wstring LastBox() const
    {
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        return boxes.empty() ? std::wstring() : boxes.back().text;
    }

    std::unique_ptr<CKXNFDlg> m_dialog;
};

TEST_F(NfExportDialog, FirstUseIsEmptyAndSaveWritesEighteenKeysAndTheTolerance)
{
    CKXNFDlg& dialog = Open(1);
    EXPECT_EQ(dialog.Handle().Text(), L"NFﾌｧｲﾙ出力（ﾀﾞｸﾄ）");
    EXPECT_EQ(kxrvmnf::Shared().systemFolder, host::PathToText(SystemFolder()));
    EXPECT_EQ(kxrvmnf::Shared().airTerminalName, L"制気口");
    EXPECT_EQ(Field(1), L"");
    EXPECT_EQ(dialog.GetToleranceTenth(), 0.0);
    // kFirstEdit + 11 is field 12, the last one shown for category 1, and kFirstEdit + 12 is field
    // 13, the first hidden one.
    EXPECT_TRUE(dialog.Item(ids::kFirstEdit + 11).IsVisible());
    EXPECT_FALSE(dialog.Item(ids::kFirstEdit + 12).IsVisible());
    EXPECT_EQ(dialog.Item(ids::kFirstLabel + 1).Text(), L"図面番号");
    SetField(1, L"MODEL1");
    Click(ids::kSave);
    EXPECT_EQ(LastBox(), L"画面情報を保存しました。");
    const std::wstring saved = PreviousText();
    // All eighteen keys are expected although six of the fields are hidden and only field 1 was
    // filled: an empty field still gets its key.
    for (int n = 1; n <= 18; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(saved.find(L"ダクト項目" + std::to_wstring(n) + L"="), std::wstring::npos);
    }
    EXPECT_NE(saved.find(L"ダクト項目1=MODEL1"), std::wstring::npos);
    EXPECT_NE(saved.find(L"トレランス=    0.000"), std::wstring::npos) << host::ToUtf8(saved);
    // The old entry shows that the list is replaced: texts appended to it would make 19 and leave
    // "old" in front.
    host::StringList texts{L"old"};
    dialog.GetHeaderTexts(texts);
    ASSERT_EQ(texts.size(), 18u);
    EXPECT_EQ(texts[0], L"MODEL1");
}

TEST_F(NfExportDialog, TheDuctToleranceIsSharedWithPipesAndEquipmentOnly)
{
    Open(1);
    ASSERT_TRUE(m_dialog->Item(ids::kTolerance).SetText(L"2.5"));
    Click(ids::kSave);
    for (int kind : {3, 7}) {
        SCOPED_TRACE(kind);
        // The 2.5 saved by the duct dialog comes back divided by ten, as 0.25.
        EXPECT_DOUBLE_EQ(Open(kind).GetToleranceTenth(), 0.25);
        EXPECT_TRUE(m_dialog->Item(ids::kTolerance).IsVisible());
    }
    for (int kind : {2, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE(kind);
        Open(kind);
        EXPECT_FALSE(m_dialog->Item(ids::kTolerance).IsVisible());
        // The box is hidden in these categories but still takes text. The 9 must not reach the
        // file, where the duct value 2.500 has to survive each save.
        ASSERT_TRUE(m_dialog->Item(ids::kTolerance).SetText(L"9"));
        Click(ids::kSave);
        EXPECT_NE(PreviousText().find(L"トレランス=    2.500"), std::wstring::npos);
    }
    Open(5);
    // Category 5 was saved in the loop before 6, 8 and 9, so its own keys must have outlived their
    // saves.
    EXPECT_NE(PreviousText().find(L"貫通孔項目18="), std::wstring::npos);
}

TEST_F(NfExportDialog, AFullWidthLetterInAShownFieldStopsSaving)
{
    Open(1);
    // Only the first letter is full-width, and that one is enough to refuse the whole save.
    SetField(2, L"ＡB");
    Click(ids::kSave);
    EXPECT_EQ(LastBox(), L"全角で入力された箇所があります。半角に修正してください。");
    // The file never existed in this test, so its absence shows that the check comes before any
    // writing.
    EXPECT_FALSE(fs::exists(PreviousFile()));
    EXPECT_FALSE(m_dialog->TakeFields());
}

TEST_F(NfExportDialog, AFullWidthLetterInAHiddenFieldDoesNotBlock)
{
    Open(1);
    SetField(15, L"ＡB");  // category 1 shows twelve fields
    Click(ids::kSave);
    EXPECT_EQ(LastBox(), L"画面情報を保存しました。");
    // The hidden field is left out of the check but not out of the save: its full-width text is
    // written as it stands.
    EXPECT_NE(PreviousText().find(L"ダクト項目15=ＡB"), std::wstring::npos);
}

TEST_F(NfExportDialog, InputLimitsCountCharacters)
{
    Open(1);
    const host::WindowHandle model = m_dialog->Item(ids::kFirstEdit);
    EXPECT_EQ(host::Send(model, host::msg::kEditGetLimitText), 8);
    EXPECT_EQ(host::Send(m_dialog->Item(ids::kFirstEdit + 1), host::msg::kEditGetLimitText), 24);
    const std::wstring typed = L"ﾀﾞｸﾄダクト系統１２３";  // 11 characters, 18 bytes in CP932
    (void)host::Send(model, host::msg::kEditReplaceSel, 0, host::LParamFromPointer(typed.c_str()));
    // Eight characters stay: four half-width ones, where the voicing mark counts by itself, then
    // three katakana and one kanji. They take 12 bytes in CP932, so a limit of 8 bytes would
    // already have cut after the sixth character.
    EXPECT_EQ(model.Text(), L"ﾀﾞｸﾄダクト系");
}

TEST_F(NfExportDialog, AToleranceThatIsNoNumberStopsSaveAndOutput)
{
    Open(1);
    // This first save gives a good file to compare with. Field 1 is changed along with the
    // tolerance below, so a save that wrote the fields before checking the number would show.
    Click(ids::kSave);
    const std::wstring before = PreviousText();
    ASSERT_TRUE(m_dialog->Item(ids::kTolerance).SetText(L"abc"));
    SetField(1, L"CHANGED");
    Click(ids::kSave);
    EXPECT_EQ(LastBox(), L"Enter a number.");
    EXPECT_EQ(PreviousText(), before);
    EXPECT_FALSE(m_dialog->TakeFields());
}

TEST_F(NfExportDialog, ABadPreviousValuesLineIsLoggedWithItsFileAndLine)
{
    fs::create_directories(PreviousFile().parent_path());
    {
        std::ofstream out(PreviousFile(), std::ios::binary);
        out << "[ＮＦファイル]\r\nダクト項目1=M1\r\nダクト項目2\r\nトレランス=x1\r\n";
    }
    std::vector<std::wstring>& log = nf_test::CapturedLog();
    log.clear();
    // The sink is set around Open alone, so the log holds just what creating the dialog reports.
    host::SetLogSink(&nf_test::CaptureLogLine);
    Open(1);
    host::SetLogSink(nullptr);
    EXPECT_EQ(Field(1), L"M1");
    EXPECT_EQ(Field(2), L"");
    EXPECT_EQ(m_dialog->GetToleranceTenth(), 0.0);
    const std::wstring all = host::Join(log, L"\n");
    EXPECT_NE(all.find(L"NF前回値.ini:3: no \"=\""), std::wstring::npos) << host::ToUtf8(all);
    EXPECT_NE(all.find(L"key トレランス: \"x1\" is not a number: tolerance 0"), std::wstring::npos);
}

TEST_F(NfExportDialog, DestroyingTheDialogEmptiesTheElementLists)
{
    Open(1);
    kxrvmnf::ExportData().elements.resize(3);
    // End is called while m_dialog still holds the object, so the lists must be emptied when the
    // window closes and not first in the destructor.
    m_dialog->End(0);
    EXPECT_TRUE(kxrvmnf::ExportData().elements.empty());
}

TEST_F(NfExportDialog, MarksAndUnmarksTheProblemEntities)
{
    // Highlights show in a document's view: the part is drawn in an open document.
    auto document = host::DocumentManager::Get().New();
    ASSERT_TRUE(document);
    host::Database& shown = (*document)->GetDatabase();
    host::SetWorkingDatabase(&shown);
    nf_test::NfDrawing onScreen(shown);
    const host::ObjectId part = onScreen.Reference(onScreen.Block(L"KK-P", {}), {});
    Open(1);
    // With no problem recorded there is nothing to mark, which gives -1 and not 0.
    EXPECT_EQ(m_dialog->MarkProblems(1, -9), -1);
    m_dialog->Problems().push_back({part, -9});
    EXPECT_EQ(m_dialog->MarkProblems(1, -9), 0);
    EXPECT_TRUE(host::IsHighlighted(part));
    // A first argument of 0 takes the highlight away. The code passed is 0, yet the part recorded
    // under -9 is unmarked too.
    EXPECT_EQ(m_dialog->MarkProblems(0, 0), 0);
    EXPECT_FALSE(host::IsHighlighted(part));
}

TEST_F(NfExportDialog, PicturesOfTheDuctAndPenetrationCategories)
{
    for (int kind : {1, 5}) {
        SCOPED_TRACE(kind);
        Open(kind);
        SetField(1, L"MODEL01");
        const fs::path picture = Folder() / ("nf-export-" + std::to_string(kind) + ".png");
        ASSERT_EQ(host::RenderWindowToPng(m_dialog->Handle(), host::PathToText(picture)),
                  host::Status::Ok);
        // The size only tells a drawn picture from an empty file; what it shows is not compared.
        EXPECT_GT(fs::file_size(picture), 1000u);
    }
}

}  // namespace
