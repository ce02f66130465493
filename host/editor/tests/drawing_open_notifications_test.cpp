// The editor reactors' notifications of drawings becoming documents: an opened file is heard as
// read (DXF in) and then as open, each with the new document's database; a new drawing only as
// open; a file that cannot be read is not heard at all.
#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/tests/document_fixture.h"

#include <filesystem>
#include <fstream>

namespace host {
namespace {

// Writes "enddwgopen", "dxfin" and "opencomplete", each with the title of the database's
// document ("?" when no document has it).
class OpenNotificationRecorder : public EditorReactor {
public:
    std::vector<std::wstring> heard;
    void OnEndDwgOpen(std::wstring_view path) override
    {
        heard.push_back(L"enddwgopen " + std::wstring(path.substr(path.find_last_of(L"\\/") + 1)));
    }
    void OnDxfInComplete(Database& db) override { Note(L"dxfin ", db); }
    void OnInitialDwgOpenComplete(Database& db) override { Note(L"opencomplete ", db); }

private:
    void Note(const wchar_t* what, Database& db)
    {
        const Document* doc = DocumentManager::Get().Of(db);
        heard.push_back(what + (doc != nullptr ? doc->Title() : std::wstring(L"?")));
    }
};

class DrawingOpenNotifications : public testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // A folder of the test's own: shards run the tests of this suite side by side.
        m_dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_open_notifications" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        ASSERT_TRUE(DocumentManager::Get().SaveAs(Doc(), m_dir / "plan.dxf"));
        AddEditorReactor(&recorder);
    }
    void TearDown() override
    {
        RemoveEditorReactor(&recorder);
        DocumentFixture::TearDown();
    }
    std::filesystem::path m_dir;
    OpenNotificationRecorder recorder;
};

TEST_F(DrawingOpenNotifications, AnOpenedFileIsHeardAsReadThenOpen)
{
    auto opened = DocumentManager::Get().Open(m_dir / "plan.dxf");
    ASSERT_TRUE(opened);
    EXPECT_EQ(recorder.heard, (std::vector<std::wstring>{L"enddwgopen plan.dxf", L"dxfin plan.dxf",
                                                         L"opencomplete plan.dxf"}));
    EXPECT_EQ(DocumentManager::Get().Current(), *opened) << "heard once current";
}

TEST_F(DrawingOpenNotifications, ANewDrawingIsHeardAsOpenOnly)
{
    auto made = DocumentManager::Get().New();
    ASSERT_TRUE(made);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0], L"opencomplete " + (*made)->Title());
    recorder.heard.clear();
    auto fromTemplate = DocumentManager::Get().New(m_dir / "plan.dxf");
    ASSERT_TRUE(fromTemplate);
    EXPECT_EQ(recorder.heard,
              (std::vector<std::wstring>{L"opencomplete " + (*fromTemplate)->Title()}))
        << "a template is read but makes no import";
}

TEST_F(DrawingOpenNotifications, AFileThatCannotBeReadIsNotHeard)
{
    std::ofstream(m_dir / "broken.dxf") << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n";
    EXPECT_FALSE(DocumentManager::Get().Open(m_dir / "broken.dxf"));
    EXPECT_FALSE(DocumentManager::Get().Open(m_dir / "missing.dxf"));
    EXPECT_FALSE(DocumentManager::Get().New(m_dir / "missing.dxf"));
    EXPECT_TRUE(recorder.heard.empty());
}

}  // namespace
}  // namespace host
