// The wire-count symbol list of quick find: the usable symbols of the symbol folder in sort order
// as large icons (a row "name|0" hiding its symbol, an unusable drawing left out), previews at the
// preview size of the settings, a double-click choosing, and the list kept between openings.
#include "AddIn/KXToolAddIn/quickfind/josu_list.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image_list.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

// SetUp makes a symbol folder under m_root and points the settings at it. A test then writes
// drawings and a sort file, opens the list through Open and checks what the returned Opening
// noted. The list is modal, so its contents are read inside the wait hook, and input queued there
// ends it. What the list has built outlives a dialog, so it is reset before and after each test;
// otherwise one test would see the symbols of another.
class JosuListTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        kxtool::ResetJosuList();
        fs::create_directories(SymbolFolder());
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(m_root / "System")));
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
    }
    void TearDown() override
    {
        // The hook, the input queue and the settings path do not belong to the fixture and would
        // reach the next test. Clearing the hook here also covers an Open that was left before its
        // own clearing line.
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        kxtool::ResetJosuList();
        KxComn_SetIniFile(L"");
        ToolFixture::TearDown();
    }
    fs::path MainFile() const { return m_root / "main.ini"; }
    fs::path SymbolFolder() const { return m_root / "System" / host::ToPath(L"配線条数"); }

    // A symbol drawing of the folder: strokes on layer 1 (or on the frame layer 15), or a circle.
    void WriteSymbol(const wchar_t* name, int strokes, bool circle = false,
                     const wchar_t* layer = L"1")
    {
        host::Database db = host::Database::CreateDefault();
        {
            // The inner block ends the write access to model space before the database is written
            // to disk.
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            for (int i = 0; i < strokes; ++i) {
                // Strokes stand side by side: stroke i runs from x 400 + 50i to 450 + 50i, so
                // three strokes span x 400 to 550.
                auto line = std::make_unique<host::Line>(host::Point3d(400 + 50 * i, -50, 0),
                                                         host::Point3d(450 + 50 * i, 50, 0));
                (void)line->SetLayer(layer);
                EXPECT_TRUE(space->AppendEntity(std::move(line)));
            }
            if (circle) {
                auto ring = std::make_unique<host::Circle>(host::Point3d(500, 0, 0),
                                                           host::Vector3d(0, 0, 1), 40);
                (void)ring->SetLayer(layer);
                EXPECT_TRUE(space->AppendEntity(std::move(ring)));
            }
        }
        EXPECT_TRUE(host::dxf::Write(db, SymbolFolder() / host::ToPath(name)));
    }
    void WriteSortFile(const char* rows)
    {
        // The temporary stream closes at the end of the statement, so the rows are on disk before
        // the list is opened. Binary mode keeps each \n as a single byte.
        std::ofstream(SymbolFolder() / host::ToPath(L"ソート順定義.csv"), std::ios::binary) << rows;
    }
    // Each drawing stands for one case: 3本 is hidden by its 0, 4本 is shown by its 1, 枠 has strokes
    // on layer 15 alone, and 丸 has a row without a flag. The rows name the symbols without the
    // .dxf of their files.
    void WriteSymbols()
    {
        WriteSymbol(L"3本.dxf", 3);
        WriteSymbol(L"4本.dxf", 4);
        WriteSymbol(L"丸.dxf", 0, true);
        WriteSymbol(L"枠.dxf", 2, false, L"15");
        WriteSortFile("3本|0\n4本|1\n枠\n丸\n");
    }

    // The labels and the image size are noted while the dialog is up, the result and the choice
    // after it has closed. imageSize stays zero when the list has no normal image list.
    struct Opening {
        int result = 0;
        std::wstring chosen;
        std::vector<std::wstring> labels;
        host::SizePx imageSize{};
    };
    // Opens the list; once it waits, notes its labels, writes its picture when asked, and queues
    // what act gives.
    Opening Open(const std::function<void()>& act, const fs::path& picture = {})
    {
        Opening opening;
        // The hook may run at more than one wait. Without this flag the labels would be noted
        // twice and the input queued again.
        bool acted = false;
        // The captures by reference hold because RunModal runs inside this call; the hook is taken
        // away before the locals die.
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            auto* list = dynamic_cast<CJosuList*>(&dialog);
            if (list == nullptr || acted)
                return;
            acted = true;
            for (int i = 0; i < list->List().Count(); ++i)
                opening.labels.push_back(list->List().ItemText(i));
            if (const host::ImageList* images = list->List().GetImageList(host::kListImageNormal))
                opening.imageSize = images->ImageSize();
            // The picture has to come before act, whose input closes the window.
            if (!picture.empty())
                EXPECT_EQ(host::RenderWindowToPng(list->Handle(), host::PathToText(picture)),
                          host::Status::Ok);
            // act must queue something that ends the dialog, since RunModal does not return before
            // that.
            act();
        });
        CJosuList list;
        opening.result = list.RunModal();
        opening.chosen = list.Result();
        host::SetModalDialogWaitHook({});
        return opening;
    }
    static std::function<void()> DoubleClick(const wchar_t* label)
    {
        // The closure keeps the pointer, not the text, so the label must outlive the opening; the
        // tests pass literals.
        return [label] {
            host::InputQueue::Get().Push(host::UiAction{.windowId = kxtool::kJosuListDialogId,
                                                        .controlId = kxtool::kJosuListControlId,
                                                        .verb = host::UiVerb::DoubleClick,
                                                        .value = std::wstring(label)});
        };
    }
    static std::function<void()> Escape()
    {
        // 0x1B is the virtual-key code of Escape.
        return [] { host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x1B}); };
    }
};

TEST_F(JosuListTest, ShowsTheUsableShownSymbolsInSortOrderAndChoosesOne)
{
    WriteSymbols();
    const Opening opening = Open(DoubleClick(L"丸"), m_root / "josu_list.png");
    // 3本 is hidden by its row, 枠 draws on the frame layer only.
    EXPECT_EQ(opening.labels, (std::vector<std::wstring>{L"4本", L"丸"}));
    EXPECT_EQ(opening.result, host::kIdOk);
    // The label goes without its extension, but the result is the file name with it.
    EXPECT_EQ(opening.chosen, L"丸.dxf");
    // This test sets no preview size, so 64 is the default.
    EXPECT_EQ(opening.imageSize.cx, 64);
    EXPECT_EQ(opening.imageSize.cy, 64);
    EXPECT_EQ(kxtool::JosuListNames(), (host::StringList{L"4本.dxf", L"丸.dxf"}));
    EXPECT_TRUE(fs::is_regular_file(m_root / "josu_list.png"));
}

TEST_F(JosuListTest, APreviewSizeOutOfRangeGivesSixtyFourPixels)
{
    WriteSymbols();
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ", L"200"));
    EXPECT_EQ(Open(Escape()).imageSize.cx, 64);
    // The size is changed after a list has been built, so the list is dropped to make the next
    // opening read it.
    kxtool::ResetJosuList();
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ", L"48"));
    EXPECT_EQ(Open(Escape()).imageSize.cx, 48);
}

TEST_F(JosuListTest, TheListIsKeptBetweenOpeningsAndEscapeCancels)
{
    WriteSymbols();
    (void)Open(Escape());
    // The new rows no longer hide 3本. The second opening still lacks it, which shows that the file
    // was not read again.
    WriteSortFile("3本\n4本\n丸\n");
    const Opening again = Open(Escape());
    EXPECT_EQ(again.labels, (std::vector<std::wstring>{L"4本", L"丸"})) << "built once";
    EXPECT_EQ(again.result, host::kIdCancel);
    EXPECT_EQ(again.chosen, L"");
    kxtool::ResetJosuList();
    // After the reset the new rows count: 3本 appears, and 枠 is still left out.
    EXPECT_EQ(Open(Escape()).labels, (std::vector<std::wstring>{L"3本", L"4本", L"丸"}));
}

}  // namespace
