/*
 * Drives the import of one JW file: the file dialog, the overwrite question, the converter run and
 * the closing offer to open the result. As the dialogs are modal, each test queues its answers
 * beforehand, in the order they are asked, and reads the messages from the transcript afterwards.
 * Whether the converter ran at all is told by the Convert.record file in the module folder. The
 * fixture resets the queue, the transcript and the open documents, which all tests of the process
 * share.
 */
#include "AddIn/KXJWTrans/app/single_import.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A module folder with the test converter and a JW file "plan.jww" in a drawing folder.
class SingleImport : public ::testing::Test {
protected:
    // The JW file holds only two bytes, as the test converter needs no real content.
    void SetUp() override
    {
        host::Transcript::Get().Clear();
        const fs::path root = host::test::FreshFolder();
        m_module = root / "module";
        m_drawings = root / "drawings";
        fs::create_directories(m_module);
        fs::create_directories(m_drawings);
        fs::copy_file(KX_JW_CONVERTER_PATH, m_module / "Convert.exe");
        fs::copy_file(host::test::DataFile("KXJWTRANS_SETUP.INI"), m_module / "KXJWTRANS_SETUP.INI");
        host::test::WriteBytes(m_module / "KXJWTRANS.INI", "[環境設定]\r\nTIMELIMIT=5\r\n");
        host::test::WriteBytes(m_drawings / "plan.jww", "jw");
        // One new document is open from the start, so a count of 1 after a run means that the
        // import opened nothing.
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    // Unused answers would otherwise reach the dialogs of the next test.
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // The outer braces build the answer and the inner ones its list of files, here with one path
    // as text.
    void Choose(const fs::path& file) { Queue(host::FileDialogAnswer{{host::PathToText(file)}}); }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        host::Transcript::Get().Clear();
        return texts;
    }

    fs::path m_module, m_drawings;
};

TEST_F(SingleImport, CancelStopsSilentlyAndAnEmptyChoiceIsTold)
{
    // Cancelling the file dialog and accepting it with an empty name are different cases: the
    // first ends without a message, the second reports that the conversion was stopped.
    Queue(host::FileDialogAnswer{.cancel = true});
    kxjwtrans::RunSingleImport(m_module);
    EXPECT_TRUE(Boxes().empty());
    Queue(host::FileDialogAnswer{{L""}});
    kxjwtrans::RunSingleImport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＪＷＣＡＤ→ＫＸ変換処理を中止しました。"});
    // Covers both runs above, since a record left by either would still be here.
    EXPECT_FALSE(fs::exists(m_module / "Convert.record"));
}

TEST_F(SingleImport, ConvertsBesideTheJwFileAndAsksWhetherToOpenIt)
{
    Choose(m_drawings / "plan.jww");
    // No target exists yet, so this answer goes to the question whether to open the new drawing.
    Queue(host::MessageBoxAnswer{host::kIdNo});
    kxjwtrans::RunSingleImport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{
                           L"ＪＷＣＡＤ→ＫＸ変換処理が正常終了しました。  \n変換したＤＷＧファイルをオープンしますか？"});
    EXPECT_TRUE(fs::exists(m_drawings / "plan.DWG"));
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 1U);
}

TEST_F(SingleImport, NoToOverwritingAnExistingDrawingRunsNoConverter)
{
    // The older drawing lies on disk as plan.dxf, yet the question must find it and name it
    // plan.DWG.
    host::test::WriteBytes(m_drawings / "plan.dxf", "older");
    Choose(m_drawings / "plan.jww");
    // Here the No meets the overwrite question, which comes before the converter is started.
    Queue(host::MessageBoxAnswer{host::kIdNo});
    kxjwtrans::RunSingleImport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＤＷＧファイル ( " +
                                                 host::PathToText(m_drawings / "plan.DWG") +
                                                 L" ) が存在します。上書きしますか？ "});
    EXPECT_FALSE(fs::exists(m_module / "Convert.record"));
    EXPECT_EQ(host::test::ReadBytes(m_drawings / "plan.dxf"), "older");
}

TEST_F(SingleImport, AFailingConverterIsTold)
{
    host::test::WriteBytes(m_module / "Convert.mode", "error");
    Choose(m_drawings / "plan.jww");
    // No further answer is queued, because a failed run must not offer to open a drawing.
    kxjwtrans::RunSingleImport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＪＷＣＡＤ→ＫＸ変換処理でエラーが発生しました。"});
    EXPECT_FALSE(fs::exists(m_drawings / "plan.DWG"));
}

}  // namespace
