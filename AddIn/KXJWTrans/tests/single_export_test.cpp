/*
 * Drives the export of the current drawing from the confirmation to the finished JW file, with a
 * test converter in place of a real one. The dialogs are modal, so a test pushes its answers into
 * the input queue in the order the questions will come, runs the command, and then reads the
 * message boxes from the transcript. Beyond the messages it checks what the command leaves behind:
 * the files in the drawing folder, the open documents, the lock and the modified state. Queue,
 * transcript and document manager are shared by the whole process, so the fixture empties them
 * around each test.
 */
#include "AddIn/KXJWTrans/app/single_export.h"
#include "AddIn/KXJWTrans/ui/confirm_dialogs.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using host::DocumentManager;

// A module folder with the test converter and a saved drawing "plan" open in the editor.
class SingleExport : public ::testing::Test {
protected:
    // Module and drawings get separate folders, so the listing of the drawing folder shows nothing
    // but the drawing, the output and any work file left over.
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
        host::test::WriteBytes(m_module / "KXJWTRANS.INI", "[環境設定]\r\nPURGELAYER=\r\nTIMELIMIT=5\r\n");
        fs::copy_file(host::test::DataFile("tests/data/scaled_reference.dxf"), m_drawings / "plan.dxf");
    }
    // An answer that no dialog took would otherwise be given to the first dialog of the next test.
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        DocumentManager::Get().CloseAll();
    }

    // The document belongs to the manager; the reference holds until TearDown closes all
    // documents.
    host::Document& OpenPlan()
    {
        auto doc = DocumentManager::Get().Open(m_drawings / "plan.dxf");
        EXPECT_TRUE(doc);
        return **doc;
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // Must be queued before the command runs, because the call does not return while the
    // confirmation is open.
    static void ConfirmWithOk()
    {
        Queue(host::UiAction{.windowId = kxjwtrans::confirm_ids::kExportResource,
                             .controlId = host::kIdOk});
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        host::Transcript::Get().Clear();
        return texts;
    }
    // Directory iteration has no fixed order, hence the sort. It compares bytes, so capitals come
    // first: plan.JWW stands before plan.dxf.
    std::vector<std::string> DrawingFolder() const
    {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(m_drawings))
            names.push_back(file.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_module, m_drawings;
};

TEST_F(SingleExport, ADrawingNeverSavedGetsOnlyTheMessage)
{
    // No answer is queued here: the command has to stop before it reaches the confirmation.
    ASSERT_TRUE(DocumentManager::Get().New());
    kxjwtrans::RunSingleExport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"図面を保存してから実行して下さい。 "});
    EXPECT_EQ(DocumentManager::Get().All().size(), 1U);
    EXPECT_EQ(DocumentManager::Get().Current()->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(SingleExport, ExportsBesideTheDrawingWhichStaysOpenAndSaved)
{
    host::Document& plan = OpenPlan();
    ConfirmWithOk();
    kxjwtrans::RunSingleExport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＫＸ→ＪＷＣＡＤ変換処理が正常終了しました。  "});
    ASSERT_TRUE(fs::exists(m_drawings / "plan.JWW"));
    // The test converter's output contains the name of its input, which shows that the prepared
    // copy was converted and not the drawing itself.
    EXPECT_NE(host::test::ReadBytes(m_drawings / "plan.JWW").find("KXJWTRANSWORKT.dwg"), std::string::npos);
    // The exact listing also proves that no work file or prepared copy stays beside the drawing.
    EXPECT_EQ(DrawingFolder(), (std::vector<std::string>{"plan.JWW", "plan.dxf"}));
    ASSERT_EQ(DocumentManager::Get().All(), std::vector<host::Document*>{&plan});
    EXPECT_FALSE(plan.GetDatabase().IsModified());
    EXPECT_EQ(plan.CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(SingleExport, NoToOverwritingLeavesTheDrawingUnlockedAndUnsaved)
{
    host::Document& plan = OpenPlan();
    host::test::WriteBytes(m_drawings / "plan.JWW", "older");
    // Taken before the run, so that a save of the drawing would show as a changed time.
    const auto before = fs::last_write_time(m_drawings / "plan.dxf");
    ConfirmWithOk();
    // Second in the queue, since the overwrite question comes after the confirmation.
    Queue(host::MessageBoxAnswer{host::kIdNo});
    kxjwtrans::RunSingleExport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{
                           L"ＪＷＣＡＤファイル ( " + host::PathToText(m_drawings / "plan.JWW") +
                           L" ) が存在します。上書きしますか？ "});
    // The old output must survive byte for byte; its mere existence would not show that.
    EXPECT_EQ(host::test::ReadBytes(m_drawings / "plan.JWW"), "older");
    EXPECT_EQ(fs::last_write_time(m_drawings / "plan.dxf"), before);
    EXPECT_EQ(plan.CurrentLock(), host::LockMode::NotLocked);
    EXPECT_EQ(DrawingFolder(), (std::vector<std::string>{"plan.JWW", "plan.dxf"}));
}

TEST_F(SingleExport, AFailingConverterIsToldAndTheWorkFilesGoAllTheSame)
{
    host::Document& plan = OpenPlan();
    // With this mode the run has to end in the error message and without a JWW file.
    host::test::WriteBytes(m_module / "Convert.mode", "none");
    ConfirmWithOk();
    kxjwtrans::RunSingleExport(m_module);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"ＫＸ→ＪＷＣＡＤ変換処理でエラーが発生しました。"});
    // Neither an output nor a work file may remain after the failure.
    EXPECT_EQ(DrawingFolder(), std::vector<std::string>{"plan.dxf"});
    EXPECT_EQ(DocumentManager::Get().All(), std::vector<host::Document*>{&plan});
}

}  // namespace
