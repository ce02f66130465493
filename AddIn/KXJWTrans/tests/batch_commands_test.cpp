/*
 * Runs the batch commands from the file list dialog to the written files. The user's clicks, texts
 * and folder answers are put in the host's input queue before the command starts, and the dialogs
 * take them from there in that order. Each test then checks the message boxes in the transcript
 * and the files on disk, with a fresh folder tree for each test.
 */
#include "AddIn/KXJWTrans/app/batch_commands.h"
#include "AddIn/KXJWTrans/ui/confirm_dialogs.h"
#include "AddIn/KXJWTrans/ui/file_list_dialog.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
namespace ids = kxjwtrans::file_list_ids;

// A module folder with the test converter and a folder "drawings" with a drawing in a subfolder.
class BatchCommands : public ::testing::Test {
protected:
    // Builds "module" with the converter and its two settings files, and "drawings" with its one
    // drawing a level down, so a search has to enter subfolders to find it.
    void SetUp() override
    {
        host::Transcript::Get().Clear();
        const fs::path root = host::test::FreshFolder();
        m_module = root / "module";
        m_drawings = root / "drawings";
        fs::create_directories(m_module);
        fs::create_directories(m_drawings / "sub");
        // The test converter is copied in under the name "Convert.exe", beside the settings,
        // because the commands are given just the module folder.
        fs::copy_file(KX_JW_CONVERTER_PATH, m_module / "Convert.exe");
        fs::copy_file(host::test::DataFile("KXJWTRANS_SETUP.INI"), m_module / "KXJWTRANS_SETUP.INI");
        host::test::WriteBytes(m_module / "KXJWTRANS.INI", "[環境設定]\r\nTIMELIMIT=5\r\n");
        fs::copy_file(host::test::DataFile("tests/data/no_blocks.dxf"), m_drawings / "sub" / "a.dwg");
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    void TearDown() override
    {
        // Events a test left unused would otherwise be taken by the dialogs of the next test.
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void Click(int window, int control)
    {
        Queue(host::UiAction{.windowId = window, .controlId = control});
    }
    void SetSearchFolder(const std::wstring& folder)
    {
        // Sets the field's text directly, as if typed, without going through a folder dialog.
        Queue(host::UiAction{.windowId = ids::kResource, .controlId = ids::kSearchFolder,
                             .verb = host::UiVerb::Set, .value = folder});
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        // Clearing the transcript keeps boxes already checked out of the next result.
        host::Transcript::Get().Clear();
        return texts;
    }

    fs::path m_module, m_drawings;
};

TEST_F(BatchCommands, ABatchExportSearchesTheFolderAndConvertsWhatItFound)
{
    // The drawing is written as its ".dxf"; the search finds the ".dwg" name the host keeps.
    fs::rename(m_drawings / "sub" / "a.dwg", m_drawings / "sub" / "a.dxf");
    // The ".dwg" is empty, so the search matches it by name while the drawing's data comes from
    // "a.dxf".
    host::test::WriteBytes(m_drawings / "sub" / "a.dwg", "");
    // Given with a trailing slash here and without one in the save folder test, so both spellings
    // are covered.
    SetSearchFolder(host::PathToText(m_drawings) + L"/");
    // The queue has to follow the order of the dialogs: search, convert, then OK in the
    // confirmation that the convert button brings up.
    Click(ids::kResource, ids::kSearch);
    Click(ids::kResource, ids::kConvertAll);
    Click(kxjwtrans::confirm_ids::kExportResource, host::kIdOk);
    kxjwtrans::RunBatchExportCommand(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＫＸ→ＪＷＣＡＤ一括変換処理が正常終了しました。  "});
    // No save folder was set, so the result lies beside its source in "sub", with the default JWW
    // type.
    EXPECT_TRUE(fs::exists(m_drawings / "sub" / "a.JWW"));
    EXPECT_TRUE(fs::exists(m_module / "KXJWTRANS.LOG"));
}

TEST_F(BatchCommands, ChoosingASaveFolderTicksItAndTheBatchWritesThere)
{
    // The folder lies outside "drawings", so a result written beside the source cannot be mistaken
    // for one written here.
    const fs::path saves = m_drawings.parent_path() / "saves";
    fs::create_directories(saves);
    fs::rename(m_drawings / "sub" / "a.dwg", m_drawings / "sub" / "a.dxf");
    host::test::WriteBytes(m_drawings / "sub" / "a.dwg", "");
    SetSearchFolder(host::PathToText(m_drawings));
    Click(ids::kResource, ids::kSearch);
    Click(ids::kResource, ids::kBrowseSave);
    // Answers the folder dialog opened by the click before it, so it must be queued directly after
    // that click.
    Queue(host::FileDialogAnswer{{host::PathToText(saves)}});
    Click(ids::kResource, ids::kConvertAll);
    // Selects JWC in the confirmation before OK; without this click the type stays JWW.
    Click(kxjwtrans::confirm_ids::kExportResource, kxjwtrans::confirm_ids::kJwc);
    Click(kxjwtrans::confirm_ids::kExportResource, host::kIdOk);
    kxjwtrans::RunBatchExportCommand(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＫＸ→ＪＷＣＡＤ一括変換処理が正常終了しました。  "});
    // The file goes straight into the save folder; the subfolder "sub" is not repeated there.
    EXPECT_TRUE(fs::exists(saves / "a.JWC"));
    EXPECT_FALSE(fs::exists(m_drawings / "sub" / "a.JWC"));
}

TEST_F(BatchCommands, TheFileListTellsAMissingSearchFolderAndAnEmptyList)
{
    // No search folder has been set, so this click brings the first message, and the still empty
    // list brings the second at the next click.
    Click(ids::kResource, ids::kSearch);
    Click(ids::kResource, ids::kConvertAll);
    // Neither message ends the dialog, so Cancel is needed for the command to return.
    Click(ids::kResource, host::kIdCancel);
    kxjwtrans::RunBatchImportCommand(m_module);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"検索フォルダを指定して下さい。 ",
                                                  L"処理対象のファイルがありません。 "}));
    // The log is not created when the dialog is left without starting a batch.
    EXPECT_FALSE(fs::exists(m_module / "KXJWTRANS.LOG"));
}

}  // namespace
