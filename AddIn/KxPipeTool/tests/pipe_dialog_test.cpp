// The pipe-use dialog on a copy of the library: the spec button by the PLANT_SPEC option, moves
// kept in the list until 並び替えを更新, Enter adding after the category's last row, a name in use
// or leaving the library refused with nothing written, and a new category made with its first use
// and removed with its last.
#include "AddIn/KxPipeTool/dialog/pipe_dialog.h"

#include "AddIn/KxPipeTool/dialog/pipe_dialog_template.h"
#include "AddIn/KxPipeTool/library/order_files.h"
#include "AddIn/KxPipeTool/tests/library_fixture.h"

#include "host/base/encoding.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <filesystem>
#include <map>
#include <optional>

namespace kxpipetool::testing {
namespace {

namespace fs = std::filesystem;
namespace ids = pipe_ids;

// Works on files copied below m_root before each case, with a settings file and a write-locked new
// document in place, so a dialog can be opened and its commands run against real library files.
class PipeDialogTest : public LibraryTest {
protected:
    void SetUp() override
    {
        // The base goes first: the copies and paths below are built on its m_root and m_route.
        LibraryTest::SetUp();
        const fs::path source(KX_SOURCE_ROOT);
        fs::copy(source / host::ToPath(L"data/System/KX3D"), m_root / "KX3D",
                 fs::copy_options::recursive);
        // Copying a folder onto an existing one puts its contents there, so no further 配管 level
        // appears in m_root.
        fs::copy(source / host::ToPath(L"data/System/Custom/配管"), m_root,
                 fs::copy_options::recursive);
        m_paths = {m_route, m_root / "KX", m_root / "KX3D" / "pipe.csv"};
        WriteSettings(L"");
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_lock.emplace(**doc, host::LockMode::Write);
        // The transcript is shared by the whole process; boxes from an earlier case would
        // otherwise show up in Boxes.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The lock goes before the document it was taken on is closed, which is why it sits in an
        // optional and not in a plain member.
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        LibraryTest::TearDown();
    }
    // Writes Main.ini with one option, replacing the last one. A case that needs another value
    // calls this before it builds its dialog.
    void WriteSettings(const std::wstring& plantSpec)
    {
        m_settings = host::PathToText(m_root / "Main.ini");
        const std::wstring text = L"[ｵﾌﾟｼｮﾝ]\r\nPLANT_SPEC=" + plantSpec + L"\r\n";
        ASSERT_EQ(host::WriteTextFile(m_settings, text, host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    // Folders are kept with an empty text, so a folder made or removed changes the result just as
    // a changed file does.
    std::map<fs::path, std::string> Snapshot() const
    {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            files[entry.path()] = entry.is_regular_file() ? Bytes(entry.path()) : "";
        return files;
    }
    // Sends the button's command message to the dialog window instead of calling a handler, so the
    // dialog's own dispatch is tested too.
    static void Click(CPipeDialog& dialog, int id)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         0);
    }
    // Sets the three fields an add needs here; the line symbol is the same in every case, and the
    // other fields stay as the dialog has them.
    static void Fill(CPipeDialog& dialog, const wchar_t* category, const wchar_t* use)
    {
        (void)dialog.Item(ids::kCategory).SetText(category);
        (void)dialog.Item(ids::kUse).SetText(use);
        (void)dialog.Item(ids::kLineSymbol).SetText(L"ZW");
    }
    // The texts of the message boxes since the last Clear; an empty result means that nothing was
    // refused.
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    LibraryPaths m_paths;
    std::wstring m_settings;
    std::optional<host::DocumentLock> m_lock;
};

TEST_F(PipeDialogTest, TheSpecButtonShowsOnlyWithOnInPlantSpec)
{
    // The option counts when it holds ON anywhere, in capitals: xONx shows the button and on does
    // not.
    const struct {
        const wchar_t* value;
        bool shown;
    } cases[] = {{L"", false}, {L"on", false}, {L"xONx", true}, {L"ON", true}};
    for (const auto& c : cases) {
        WriteSettings(c.value);
        CPipeDialog dialog(m_paths, m_settings);
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(dialog.Item(ids::kSpec).IsVisible(), c.shown) << host::ToUtf8(c.value);
    }
}

TEST_F(PipeDialogTest, MovesStayInTheListUntilTheOrderIsUpdated)
{
    const auto before = Snapshot();
    CPipeDialog dialog(m_paths, m_settings);
    ASSERT_TRUE(dialog.CreateModeless());
    ASSERT_GE(dialog.Rows().size(), 3u);
    // A copy, because the move changes what stands at row 0.
    const std::wstring first = dialog.Rows()[0].use;
    dialog.Select(0);
    Click(dialog, ids::kDown);
    EXPECT_EQ(dialog.Rows()[1].use, first);
    // The selection goes with the moved row, so a second click would move the same use on.
    EXPECT_EQ(dialog.Selected(), 1);
    // The move is in the list only: no file differs and Changed stays false until the order is
    // updated.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(dialog.Changed());
    Click(dialog, ids::kUpdateOrder);
    EXPECT_TRUE(dialog.Changed());
    // Read from disk, not from the dialog, to prove that the new order was written.
    const host::StringList uses = ListNames(m_route / host::ToPath(L"給水"), L"給水");
    ASSERT_GE(uses.size(), 2u);
    EXPECT_EQ(uses[1], first);
}

TEST_F(PipeDialogTest, TheListsMenuMovesTheRowToTheTopOrTheBottom)
{
    CPipeDialog dialog(m_paths, m_settings);
    ASSERT_TRUE(dialog.CreateModeless());
    const std::size_t count = dialog.Rows().size();
    ASSERT_GE(count, 3u);
    // Copied for the same reason as a name would be: both menu moves reorder the rows, and the
    // checks need the use that was second at the start.
    const PipeUse second = dialog.Rows()[1];
    dialog.Select(1);
    // The answer is queued before the menu opens, as OnContextMenu takes it while it runs.
    host::InputQueue::Get().Push(host::MenuAnswer{.itemText = L"先頭行に移動"});
    dialog.OnContextMenu({10, 10});
    EXPECT_EQ(dialog.Rows()[0].use, second.use);
    EXPECT_EQ(dialog.Selected(), 0);
    host::InputQueue::Get().Push(host::MenuAnswer{.itemText = L"末尾行に移動"});
    dialog.OnContextMenu({10, 10});
    EXPECT_EQ(dialog.Rows()[count - 1].use, second.use);
    EXPECT_EQ(dialog.Selected(), static_cast<int>(count - 1));
    // Both moves together still leave the library unchanged, as with the buttons.
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(PipeDialogTest, EnterAddsAfterTheCategorysLastRow)
{
    CPipeDialog dialog(m_paths, m_settings);
    ASSERT_TRUE(dialog.CreateModeless());
    Fill(dialog, L"給水", L"雑用水");
    dialog.OnAccept();
    // The text after the assertion is evaluated only on failure, so front is not called on an
    // empty list.
    ASSERT_TRUE(Boxes().empty()) << host::ToUtf8(Boxes().front());
    const auto& rows = dialog.Rows();
    // Ends as the index of the category's last row. Were there no 給水 row it would stay 0, and the
    // name check below would fail.
    std::size_t lastWater = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].category == L"給水")
            lastWater = i;
    }
    EXPECT_EQ(rows[lastWater].use, L"雑用水");
    EXPECT_EQ(dialog.Selected(), static_cast<int>(lastWater));
    EXPECT_TRUE(fs::exists(m_route / host::ToPath(L"給水/雑用水/雑用水.pro")));
    EXPECT_TRUE(dialog.Changed());
}

TEST_F(PipeDialogTest, AUseNameOutsideCp932IsEscapedInTheLibraryAndWholeInThe3dTable)
{
    CPipeDialog dialog(m_paths, m_settings);
    ASSERT_TRUE(dialog.CreateModeless());
    Fill(dialog, L"給水", L"Caf\u00e9");
    Click(dialog, ids::kAdd);
    ASSERT_TRUE(Boxes().empty()) << host::ToUtf8(Boxes().front());
    // The same name has two forms on disk: escaped in the CP932 order file, and as UTF-8 bytes in
    // the 3D table.
    EXPECT_NE(Bytes(m_route / host::ToPath(L"給水/給水.odr")).find("Caf\\U+00E9|"),
              std::string::npos);
    EXPECT_NE(Bytes(m_root / "KX3D" / "pipe.csv").find(host::ToUtf8(L"Caf\u00e9")),
              std::string::npos);
    // A second dialog has to load the name from the files, so the escape is tested in both
    // directions.
    CPipeDialog again(m_paths, m_settings);
    ASSERT_TRUE(again.CreateModeless());
    bool found = false;
    for (const PipeUse& row : again.Rows())
        found = found || row.use == L"Caf\u00e9";
    EXPECT_TRUE(found) << "read back as written";
}

TEST_F(PipeDialogTest, RefusedNamesWriteNothing)
{
    const auto before = Snapshot();
    CPipeDialog dialog(m_paths, m_settings);
    ASSERT_TRUE(dialog.CreateModeless());
    // One name is taken, one climbs out of the category folder, and one holds the bar that
    // separates the fields of order and table lines.
    for (const wchar_t* use : {L"鋼管", L"..\\x", L"a|b"}) {
        // Cleared in each pass, so the count of one belongs to this name alone.
        host::Transcript::Get().Clear();
        Fill(dialog, L"給水", use);
        Click(dialog, ids::kAdd);
        EXPECT_EQ(Boxes().size(), 1u) << host::ToUtf8(use);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(PipeDialogTest, ANewCategoryComesAndGoesWithItsOnlyUse)
{
    CPipeDialog dialog(m_paths, m_settings);
    ASSERT_TRUE(dialog.CreateModeless());
    Fill(dialog, L"消火", L"屋内消火栓");
    Click(dialog, ids::kAdd);
    ASSERT_TRUE(Boxes().empty()) << host::ToUtf8(Boxes().front());
    const fs::path category = m_route / host::ToPath(L"消火");
    EXPECT_TRUE(fs::exists(category / host::ToPath(L"消火.odr")));
    EXPECT_EQ(dialog.Rows().back().category, L"消火");
    EXPECT_EQ(ListNames(m_route, L"配管").back(), L"消火");
    // The new category stands at the end, as checked above, so the last row is the use just added.
    dialog.Select(static_cast<int>(dialog.Rows().size() - 1));
    Click(dialog, ids::kDelete);  // the confirmation's default answer is Yes
    // Its only use is gone, so the folder goes too, along with the rows and the entry in the
    // category order.
    EXPECT_FALSE(fs::exists(category));
    for (const PipeUse& row : dialog.Rows())
        EXPECT_NE(row.category, L"消火");
    EXPECT_NE(ListNames(m_route, L"配管").back(), L"消火");
}

}  // namespace
}  // namespace kxpipetool::testing
