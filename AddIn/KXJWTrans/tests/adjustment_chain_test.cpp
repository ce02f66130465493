/*
 * Drives the adjustment chain by calling its commands by hand, in the order in which the chain
 * asks for them. The chain sends the name of its next command to a drawing as a pending string,
 * and the tests read and clear these strings instead of letting the host run them. The list and
 * position live in the shared Chain() state, which the fixture resets around each test. File dates
 * show whether a drawing was saved again.
 */
#include "AddIn/KXJWTrans/app/adjustment_chain.h"

#include "host/base/tests/test_files.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using host::DocumentManager;

constexpr wchar_t kDone[] = L"ＪＷＣＡＤ→ＫＸ一括変換処理が正常終了しました。  ";

class ChainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chain state is global, so a list left by an earlier test would otherwise be worked
        // through here.
        kxjwtrans::Chain() = {};
        host::Transcript::Get().Clear();
        m_folder = host::test::FreshFolder();
        ASSERT_TRUE(DocumentManager::Get().New());
        // Kept so that the tests can check that the chain closes what it opened and leaves this
        // document alone.
        m_first = DocumentManager::Get().Current();
    }
    void TearDown() override
    {
        kxjwtrans::Chain() = {};
        DocumentManager::Get().CloseAll();
    }

    // A drawing in the folder, its file dated well before the test.
    fs::path Drawing(const std::string& name)
    {
        const fs::path file = m_folder / (name + ".dxf");
        fs::copy_file(host::test::DataFile("tests/data/no_blocks.dxf"), file);
        // The copy is dated a day back so that Resaved, which looks for a date within the last
        // hour, is false until the chain writes the file.
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(24));
        return file;
    }
    bool Resaved(const fs::path& file) const
    {
        return fs::last_write_time(file) > fs::file_time_type::clock::now() - std::chrono::hours(1);
    }
    // What the chain sent to any drawing since the last call.
    static std::vector<std::wstring> TakeSent()
    {
        std::vector<std::wstring> sent;
        // Looks through all open documents, because the next command may be pending in a drawing
        // the chain has just opened.
        for (host::Document* doc : DocumentManager::Get().All()) {
            for (const auto& pending : doc->PendingStrings())
                sent.push_back(pending.text);
            // Cleared so that a later call returns just what was sent after this one.
            doc->PendingStrings().clear();
        }
        return sent;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        // Emptied as it is read, so each check sees only the boxes shown since the last one.
        host::Transcript::Get().Clear();
        return texts;
    }

    fs::path m_folder;
    host::Document* m_first = nullptr;
};

TEST_F(ChainTest, AnEmptyListIsDoneAtOnce)
{
    // No path is set, so the first open step already finds the end of the list and reports
    // completion.
    kxjwtrans::ChainOpenCommand();
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kDone});
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ChainTest, StepByStepEachDrawingIsOpenedSavedAndClosedAndAMissingOneSkipped)
{
    const fs::path plan = Drawing("plan");
    kxjwtrans::Chain().paths = {plan, m_folder / "missing.dxf"};
    kxjwtrans::ChainOpenCommand();
    EXPECT_EQ(TakeSent(), std::vector<std::wstring>{L"KXJWTRANS_SAVE "});
    // The first document and "plan" are open.
    EXPECT_EQ(DocumentManager::Get().All().size(), 2U);
    kxjwtrans::ChainSaveCommand();
    EXPECT_TRUE(Resaved(plan));
    EXPECT_EQ(TakeSent(), std::vector<std::wstring>{L"KXJWTRANS_CLOSE "});
    kxjwtrans::ChainCloseCommand();
    EXPECT_EQ(DocumentManager::Get().All(), std::vector<host::Document*>{m_first});
    EXPECT_EQ(TakeSent(), std::vector<std::wstring>{L"KXJWTRANS_OPEN "});
    kxjwtrans::ChainOpenCommand();
    // Index 0 was "plan" and index 1 the missing file, so skipping it moves the position to 2, the
    // size of the list.
    EXPECT_EQ(kxjwtrans::Chain().index, 2U);
    // A skipped entry still sends the next open command; otherwise the chain would stop here
    // without its closing message.
    EXPECT_EQ(TakeSent(), std::vector<std::wstring>{L"KXJWTRANS_OPEN "});
    EXPECT_TRUE(Boxes().empty());
    // With the position at the end of the list, this call shows the message instead of opening a
    // drawing.
    kxjwtrans::ChainOpenCommand();
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kDone});
}

TEST_F(ChainTest, InOnePassMoreThanAThousandDrawingsAreSavedAndThenClosed)
{
    constexpr int kDrawings = 1001;
    for (int i = 0; i < kDrawings; ++i)
        kxjwtrans::Chain().paths.push_back(Drawing("d" + std::to_string(i)));
    // Copied beforehand because the command empties the chain's list, and the paths are needed
    // below to check the dates.
    const auto paths = kxjwtrans::Chain().paths;
    kxjwtrans::ChainOpenSaveCommand();
    EXPECT_EQ(TakeSent(), std::vector<std::wstring>{L"KXJWTRANS_ONLYCLOSE "});
    EXPECT_TRUE(kxjwtrans::Chain().paths.empty());
    // The 1001 drawings are still open beside the first document, 1002 in all; closing is left to
    // the next command.
    EXPECT_EQ(DocumentManager::Get().All().size(), kDrawings + 1U);
    int resaved = 0;
    for (const fs::path& path : paths)
        resaved += Resaved(path) ? 1 : 0;
    EXPECT_EQ(resaved, kDrawings);
    // The list is already empty at this point, so the closing step must work without it.
    kxjwtrans::ChainOnlyCloseCommand();
    EXPECT_EQ(DocumentManager::Get().All(), std::vector<host::Document*>{m_first});
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kDone});
}

}  // namespace
