// Opening what a link or a drawing-number text names: the number after the prefix (found
// ignoring case) opened as a second document from the drawing's folder, the refusals (the prefix
// at the end, a number naming another folder, a text without the prefix), the skipped
// confirmation that saves and closes the drawing left, an open drawing activated, a text file
// handed to the shell and a picture previewed, and a link to the drawing itself.
#include "AddIn/KxLinkFile/open/link_open.h"

#include "AddIn/KxLinkFile/tests/link_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/db/entities/text.h"
#include "host/editor/document.h"

namespace {

namespace fs = std::filesystem;
using kxlinkfile::LinkFileState;

// Adds real drawings to the link fixture: plan.dxf as the current one and A-101.dxf beside it as
// the one to open.
class LinkOpen : public kxlinkfile_test::LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        host::Document* doc = host::DocumentManager::Get().Current();
        ASSERT_TRUE(host::DocumentManager::Get().SaveCopy(*doc, Drive() / "P" / "A-101.dxf"));
        ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*doc, Drive() / "P" / "plan.dxf"));
        doc->SetFileName(L"C:\\P\\plan.dxf");
        ASSERT_TRUE(kxlinkfile::TakeDrawingPath());
    }
    // Puts the text into the model space of the current drawing, so the drawing to start from must
    // be current when this is called.
    host::ObjectId AddText(const std::wstring& text)
    {
        host::Database* db = host::WorkingDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        return *space->AppendEntity(
            std::make_unique<host::Text>(host::Point3d{0, 0, 0}, text, 2.5));
    }
    // Opens from the text and runs the OPEN_DWG it queues; the open documents' titles after.
    std::vector<std::wstring> OpenFromText(const std::wstring& text)
    {
        host::Transcript::Get().Clear();
        // Cleared first, so that a target found afterwards comes from this text. After a refusal
        // it stays empty and OPEN_DWG is not run.
        LinkFileState::Get().openTarget.clear();
        kxlinkfile::OpenDrawingOfNumberText(AddText(text));
        if (!LinkFileState::Get().openTarget.empty())
            kxlinkfile::OpenDwg_Command();
        return Titles();
    }
    // The document's file name after its last folder, "/" or "\\".
    static std::wstring Name(const host::Document& doc)
    {
        const std::wstring title = doc.Title();
        const std::size_t slash = title.find_last_of(L"\\/");
        return slash == std::wstring::npos ? title : title.substr(slash + 1);
    }
    // The titles in the order of the document manager's list, without folders, since a title may
    // hold a full path.
    static std::vector<std::wstring> Titles()
    {
        std::vector<std::wstring> titles;
        for (const host::Document* doc : host::DocumentManager::Get().All())
            titles.push_back(Name(*doc));
        return titles;
    }
    // With NOT_INDICATION on, no dialog appears and Z_CLOSING alone decides whether the drawing
    // left is closed.
    static void SkipConfirmation(bool closeDrawing)
    {
        ASSERT_NE(KxComn_writeConfig(L"LINK_FILE", L"NOT_INDICATION", L"ON", nullptr), 0);
        ASSERT_NE(
            KxComn_writeConfig(L"LINK_FILE", L"Z_CLOSING", closeDrawing ? L"ON" : L"OFF", nullptr),
            0);
    }
};

// The prefix is in small letters here and has other text before it; what follows it, "A-101", is
// looked for in C:\P.
TEST_F(LinkOpen, TheNumberAfterThePrefixOpensThatDrawingBesideThisOne)
{
    SkipConfirmation(false);
    EXPECT_EQ(OpenFromText(L"図面 dwg.no.A-101"),
              (std::vector<std::wstring>{L"plan.dxf", L"A-101.dxf"}));
    // The target is named with .dwg, yet the file beside the drawing is A-101.dxf, and that is the
    // document opened.
    EXPECT_EQ(LinkFileState::Get().openTarget, L"C:\\P\\A-101.dwg");
    EXPECT_EQ(Name(*host::DocumentManager::Get().Current()), L"A-101.dxf");
}

// Refusals come in two kinds with different messages: a number that leads to no drawing in this
// folder, and a text without the prefix.
TEST_F(LinkOpen, ANumberThatIsMissingOrNamesAnotherFolderOpensNothing)
{
    SkipConfirmation(false);
    // B-1.dxf really exists in Q, so its refusal is due to the folder in the number and not to a
    // missing file.
    fs::create_directories(Drive() / "Q");
    (void)host::DocumentManager::Get().SaveCopy(*host::DocumentManager::Get().Current(),
                                                Drive() / "Q" / "B-1.dxf");
    // After the prefix "DWG.NO." these leave an empty number, "..\Q\B-1" and "sub\A-101". Both a
    // step up and a step down are refused.
    for (const wchar_t* text : {L"図面 DWG.NO.", L"DWG.NO...\\Q\\B-1", L"DWG.NO.sub\\A-101"}) {
        SCOPED_TRACE(host::ToUtf8(text));
        EXPECT_EQ(OpenFromText(text), std::vector<std::wstring>{L"plan.dxf"});
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"図面が見つかりません。"});
    }
    EXPECT_EQ(OpenFromText(L"図面 A-101"), std::vector<std::wstring>{L"plan.dxf"});
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{
                           L"選択したテキスト要素には、「DWG.NO.」の文字が存在しません。"});
}

// Just A-101.dxf is left open, so closing the drawing left follows from the setting without a
// question.
TEST_F(LinkOpen, WithoutTheConfirmationAndWithClosingTheDrawingLeftIsSavedAndClosed)
{
    SkipConfirmation(true);
    EXPECT_EQ(OpenFromText(L"DWG.NO.A-101"), std::vector<std::wstring>{L"A-101.dxf"});
    EXPECT_TRUE(fs::exists(Drive() / "P" / "plan.dxf"));
}

// The first opening leaves A-101.dxf active; plan.dxf is brought to the front again so that the
// second one has a change to make.
TEST_F(LinkOpen, AnOpenDrawingIsActivatedNotOpenedAgain)
{
    SkipConfirmation(false);
    (void)OpenFromText(L"DWG.NO.A-101");
    ASSERT_EQ(host::DocumentManager::Get().All().size(), 2u);
    host::Document* plan = host::DocumentManager::Get().All().front();
    ASSERT_EQ(host::DocumentManager::Get().Activate(*plan), host::Status::Ok);
    // Set directly, without a text. The .dwg target must be matched with the open A-101.dxf, or a
    // third document would appear.
    LinkFileState::Get().openTarget = L"C:\\P\\A-101.dwg";
    kxlinkfile::OpenDwg_Command();
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"plan.dxf", L"A-101.dxf"}));
    EXPECT_EQ(Name(*host::DocumentManager::Get().MdiActive()), L"A-101.dxf");
}

// The close flag is set by hand, as after the reference dialog. Target and current drawing are the
// same, so the one document stays open.
TEST_F(LinkOpen, ALinkToTheDrawingItselfWithClosingNeitherClosesNorReopensIt)
{
    LinkFileState::Get().closeFlag = 1;
    LinkFileState::Get().openTarget = L"C:\\P\\plan.dxf";
    kxlinkfile::OpenDwg_Command();
    EXPECT_EQ(Titles(), std::vector<std::wstring>{L"plan.dxf"});
}

// Three outcomes of one function: handed to the shell, shown in the preview, and refused because
// the file is missing.
TEST_F(LinkOpen, ATextFileGoesToTheShellAndAPictureToThePreview)
{
    host::Transcript::Get().Clear();
    EXPECT_TRUE(kxlinkfile::OpenOtherFile(L"C:\\P\\doc\\b.txt"));
    const auto& lines = host::Transcript::Get().Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Only the start of the line is compared, as the rest depends on the path.
    EXPECT_EQ(lines[0].rfind(L"shell open: ", 0), 0u);
    std::ofstream(Drive() / "P" / "x.JPG") << "not a picture";
    std::wstring previewed;
    // The hook runs while the modal preview is waiting, which is the moment its caption can be
    // read.
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) { previewed = dialog.Handle().Text(); });
    // True although the picture cannot be decoded: the preview was shown, and that is what counts.
    EXPECT_TRUE(kxlinkfile::OpenOtherFile(L"C:\\P\\x.JPG"));
    // The hook holds a reference to the local previewed, so it is removed before that goes out of
    // scope.
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(previewed, L"プレビュー － [x.JPG]");
    host::Transcript::Get().Clear();
    EXPECT_FALSE(kxlinkfile::OpenOtherFile(L"C:\\P\\gone.txt"));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ファイルが見つかりません。"});
}

}  // namespace
