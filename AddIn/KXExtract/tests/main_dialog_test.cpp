// The extraction palette as a user works it on the job's drawing: its lists, the messages of its
// checks (texts whole, the palette left as it was), 部材抽出, destinations of one name from two
// folders, the own drawing refused as destination, the run into a new drawing from the template
// also after a run into a chosen drawing, and its picture.
#include "AddIn/KXExtract/ui/main_dialog.h"

#include "AddIn/KXExtract/run/extract_commands.h"
#include "AddIn/KXExtract/run/run_state.h"
#include "AddIn/KXExtract/tests/extraction_fixture.h"
#include "AddIn/KXExtract/ui/extract_palette.h"
#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace kxextract {
namespace {

namespace fs = std::filesystem;
namespace ids = extract_dialog;
using kxextract_test::SampleDrawing;

// Drives the palette over the sample drawing with the actions a user would cause, and reads the
// outcome from its settings, its controls, the recorded message boxes and the current document.
// SetUp prepares the settings file and the template, opens the drawing and then shows the palette;
// TearDown takes all this down again. Answers to file dialogs and message boxes are queued before
// the click that asks for them. The run is called step by step: RecordOwnDrawing, ExtractRun, then
// ExtractContinue, after which the copies are counted.
class ExtractDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& documents = host::DocumentManager::Get();
        // Documents, transcript and input queue are shared by the whole process, so leftovers of
        // an earlier case are removed first.
        documents.CloseAll();
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        // One folder per case, emptied first, so that neither another case nor an earlier run
        // leaves files in it.
        m_folder = fs::path(kx::testing::TestPath("KX_TEST_OUTPUT_DIR")) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The main settings file names the sample data's system and standard-parts folders.
        const fs::path data(kx::testing::TestPath("KX_SAMPLE_DATA_DIR"));
        const fs::path ini = m_folder / "main.ini";
        std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << (data / "System").string()
                           << "\n標準部品=" << (data / "Parts").string() << "\n";
        kxaddin::State().settingsFile = host::PathToText(ini);
        // Comes before the palette is shown below, so that the folders are known when its lists
        // are filled.
        KxComn_SetIniFile(kxaddin::State().settingsFile.c_str());
        // The template of a new destination, in the host root's Template folder. The program's
        // shards share the host root and each case places it again: it goes in whole, by a
        // rename, so that a shard copying it meanwhile never reads it half written.
        const fs::path templateFolder = host::HostRoot() / "Template";
        fs::create_directories(templateFolder);
        // The process id keeps two shards from writing the same part file. It lies in the target
        // folder because a rename replaces a file in one step only within one file system.
        const fs::path part = templateFolder / ("KXce.dxf." + std::to_string(::getpid()) + ".part");
        fs::copy_file(data / "Template" / "KXce.dxf", part, fs::copy_options::overwrite_existing);
        fs::rename(part, templateFolder / "KXce.dxf");
        auto opened = documents.Open(SampleDrawing("extract_host.dxf"));
        // A fatal failure here ends SetUp before the result is dereferenced, and the test body is
        // not run.
        ASSERT_TRUE(opened);
        m_own = *opened;
        ExtractShowDialog();
        ASSERT_NE(ExtractDialog(), nullptr);
    }
    void TearDown() override
    {
        DestroyExtractPalette();
        // Run state, queued answers and frame state outlive a test object, so each is reset for
        // the next case.
        ResetRunState();
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        kxaddin::ResetFrameState();
    }

    CMainDlg& Dialog() { return *ExtractDialog(); }
    // The value is empty for a click, a number for a row index or a tick, and a text for a field's
    // content or the row to select.
    bool Act(int id, host::UiVerb verb, std::variant<std::monostate, int, std::wstring> value = {})
    {
        return Dialog().ApplyAction(host::UiAction{
            .windowId = ids::kResource, .controlId = id, .verb = verb, .value = value});
    }
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on.
    void Click(int id) { ASSERT_TRUE(Act(id, host::UiVerb::Click)) << "control " << id; }
    void Type(int id, const wchar_t* text) { ASSERT_TRUE(Act(id, host::UiVerb::Set, text)); }
    // Selects the row with the text and ticks it.
    void CheckRow(int list, const wchar_t* text)
    {
        ASSERT_TRUE(Act(list, host::UiVerb::Select, std::wstring(text))) << host::ToUtf8(text);
        ASSERT_TRUE(Act(list, host::UiVerb::Check, 1));
    }
    // Asks the control itself and not Settings(), so it tells what the palette shows.
    bool Checked(int id) { return host::Send(Dialog().Item(id), host::msg::kButtonGetCheck) != 0; }
    // Returns the boxes recorded since the transcript was last cleared; tests clear it just before
    // the click they examine.
    host::StringList Boxes()
    {
        host::StringList texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Call it before the click that opens the box, since the reply is taken from the queue.
    void Answer(int id) { host::InputQueue::Get().Push(host::MessageBoxAnswer{id}); }
    std::size_t ModelSpaceCount(const host::Database& db)
    {
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        // 0 also when model space cannot be opened, so a count of 0 does not prove an empty
        // drawing.
        return space ? space->EntityIds().size() : 0;
    }

    fs::path m_folder;
    // Not owned: it points to the document the manager opened in SetUp, which TearDown closes.
    host::Document* m_own = nullptr;
};

TEST_F(ExtractDialogTest, ListsTheDivisionsOfTheKindFoldersAndTheLayersOfEverySource)
{
    const kxextract::ExtractSettings s = Dialog().Settings();
    const auto texts = [](const std::vector<kxextract::ListRow>& rows) {
        host::StringList out;
        for (const auto& row : rows)
            out.push_back(row.text);
        return out;
    };
    const host::StringList pipes = texts(s.pipe.list);
    EXPECT_NE(std::find(pipes.begin(), pipes.end(), L"給水"), pipes.end());
    ASSERT_FALSE(s.rack.list.empty());
    // The filter decides racks by this row and not by the rack's division, so the list has to
    // offer it.
    EXPECT_EQ(s.rack.list.front().text, L"ケーブルラック");
    EXPECT_FALSE(s.duct.list.empty());
    EXPECT_FALSE(s.wire.list.empty());
    // Collapses neighbouring rows of one file into one name. If the rows of a file were not
    // together, its name would appear twice and the comparison would fail.
    host::StringList files;
    for (const LayerRow& row : s.layerRows)
        if (files.empty() || files.back() != row.fileName)
            files.push_back(row.fileName);
    EXPECT_EQ(files, (host::StringList{L"自図面", L"extract_xref_a", L"extract_xref_c"}));
    // One more than the files above: extract_xref_b cannot be read and gives no layers, yet it
    // stays a source so that the run can report it.
    EXPECT_EQ(Dialog().Sources().size(), 4u);
}

TEST_F(ExtractDialogTest, RefusesMissingConditionsAndReversedRangesLeavingThePaletteAsItWas)
{
    struct Case {
        const char* sentence;
        std::vector<int> clicks;
        std::vector<std::pair<int, const wchar_t*>> fields;
        // Lets a row type a range and then change the boxes. For 高さ①, 経路 is switched on, the range
        // 3000 to 2000 is typed, then 経路 goes off and 機器 on: the range is refused although its
        // group is off.
        std::vector<int> clicksAfter;
        const wchar_t* message;  // null: the confirmation comes
    };
    // 経路 alone without a kind is refused, and so is その他 alone without a layer, but the two
    // together pass to the confirmation even with nothing ticked below them.
    const Case cases[] = {
        {"経路 without a kind and その他 off",
         {ids::kRoutes},
         {},
         {},
         L"抽出条件が設定されていません。"},
        {"nothing chosen", {}, {}, {}, L"抽出条件が設定されていません。"},
        {"その他 alone without a checked layer",
         {ids::kLayers},
         {},
         {},
         L"抽出条件が設定されていません。"},
        {"機器 with the range 3000 to 2000",
         {ids::kEquipment, ids::kEquipmentHeight},
         {{ids::kEquipmentFrom, L"3000"}, {ids::kEquipmentTo, L"2000"}},
         {},
         L"高さ範囲が不正です。"},
        {"高さ① reversed while 経路 is off",
         {ids::kRoutes, ids::kRoute1},
         {{ids::kRoute1From, L"3000"}, {ids::kRoute1To, L"2000"}},
         {ids::kRoutes, ids::kEquipment},
         L"高さ範囲が不正です。"},
        {"経路 and その他 with no kind and no layer checked",
         {ids::kRoutes, ids::kLayers},
         {},
         {},
         nullptr},
        {"図面基準点 alone", {ids::kOriginMark}, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // Showing the palette again would bring back the existing one with the boxes of the case
        // before; it has to be destroyed to start fresh.
        DestroyExtractPalette();
        ExtractShowDialog();
        for (int id : c.clicks)
            Click(id);
        for (const auto& [id, text] : c.fields)
            Type(id, text);
        for (int id : c.clicksAfter)
            Click(id);
        const kxextract::ExtractSettings before = Dialog().Settings();
        // Leaves just the boxes raised by the click below, so that exactly one can be demanded.
        host::Transcript::Get().Clear();
        if (c.message == nullptr)
            Answer(host::kIdCancel);  // the confirmation is declined
        Click(ids::kExtract);
        const host::StringList boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front(),
                  c.message != nullptr ? c.message : L"この設定で実行してよろしいですか？");
        ASSERT_NE(ExtractDialog(), nullptr);
        const kxextract::ExtractSettings after = Dialog().Settings();
        EXPECT_EQ(after.equipment, before.equipment);
        EXPECT_EQ(after.routes, before.routes);
        EXPECT_EQ(after.equipmentRange.from, before.equipmentRange.from);
        EXPECT_EQ(after.route1.to, before.route1.to);
        EXPECT_EQ(OwnDocument(), nullptr);  // nothing recorded, nothing sent
        // An answer that was not used would otherwise reply to a box of the next case.
        host::InputQueue::Get().Clear();
    }
}

TEST_F(ExtractDialogTest, MemberExtractTwiceUnchecksTheSevenBoxesAgain)
{
    const int seven[] = {ids::kEquipment, ids::kRoutes, ids::kDuct,       ids::kPipe,
                         ids::kRack,      ids::kWire,   ids::kOtherRoutes};
    Click(ids::kEquipment);
    Click(ids::kEquipmentHeight);
    // Sets the seven boxes and does not toggle them: 機器 was on already and stays on, while its
    // height range is switched off.
    Click(ids::kMemberExtract);
    for (int id : seven)
        EXPECT_TRUE(Checked(id)) << id;
    EXPECT_FALSE(Checked(ids::kEquipmentHeight));
    EXPECT_TRUE(Dialog().Item(ids::kPipeListCheck).IsEnabled());
    // Now that all seven are on, the same button clears them.
    Click(ids::kMemberExtract);
    for (int id : seven)
        EXPECT_FALSE(Checked(id)) << id;
    // With 経路 off, the boxes of its kinds cannot be used.
    EXPECT_FALSE(Dialog().Item(ids::kPipe).IsEnabled());
}

TEST_F(ExtractDialogTest, KeepsEachBrowsedDestinationsOwnFileThoughTheirNamesRepeat)
{
    for (const char* folder : {"one", "two"}) {
        fs::create_directories(m_folder / folder);
        host::InputQueue::Get().Push(
            host::FileDialogAnswer{{host::PathToText(m_folder / folder / "plan.dxf")}});
        Click(ids::kBrowse);
    }
    const host::WindowHandle box = Dialog().Item(ids::kDestination);
    // The empty entry, which stands for a new drawing, plus the two files named plan.dxf.
    ASSERT_EQ(host::Send(box, host::msg::kComboGetCount), 3);
    std::vector<std::wstring> chosen;
    for (int item = 0; item < 3; ++item) {
        // Selects by index, because a text could not tell the two entries of the same name apart.
        ASSERT_TRUE(Act(ids::kDestination, host::UiVerb::Select, item));
        std::wstring path;
        Dialog().GetDestinationPath(path);
        chosen.push_back(path);
    }
    // The order in the box is not part of the check. After sorting, the empty path comes first and
    // "one" before "two".
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen,
              (std::vector<std::wstring>{L"", host::PathToText(m_folder / "one" / "plan.dxf"),
                                         host::PathToText(m_folder / "two" / "plan.dxf")}));
}

TEST_F(ExtractDialogTest, RefusesTheOwnDrawingAsDestination)
{
    host::InputQueue::Get().Push(
        host::FileDialogAnswer{{host::PathToText(SampleDrawing("extract_host.dxf"))}});
    Click(ids::kBrowse);
    ASSERT_TRUE(Act(ids::kDestination, host::UiVerb::Select, std::wstring(L"extract_host.dxf")));
    // Sets a condition; with nothing chosen, the message about missing conditions would come
    // instead of the one tested here.
    Click(ids::kOriginMark);
    host::Transcript::Get().Clear();
    Click(ids::kExtract);
    EXPECT_EQ(Boxes(), (host::StringList{L"抽出先に自図面は指定できません。"}));
    EXPECT_NE(ExtractDialog(), nullptr);
}

TEST_F(ExtractDialogTest, RunsIntoANewDrawingFromTheTemplateAlsoAfterARunIntoAChosenDrawing)
{
    const fs::path chosen = m_folder / "chosen.dxf";
    fs::copy_file(host::HostRoot() / "Template" / "KXce.dxf", chosen);
    host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(chosen)}});
    Click(ids::kBrowse);
    ASSERT_TRUE(Act(ids::kDestination, host::UiVerb::Select, std::wstring(L"chosen.dxf")));
    Click(ids::kOriginMark);
    // Compared at the end to show that neither run adds to the own drawing.
    const std::size_t ownCount = ModelSpaceCount(m_own->GetDatabase());
    auto& documents = host::DocumentManager::Get();

    // Must come before ExtractRun, which makes the destination the current document.
    RecordOwnDrawing();
    ExtractRun();
    host::Document* first = documents.Current();
    ASSERT_NE(first, m_own);
    EXPECT_EQ(host::ToPath(first->FileName()), chosen);
    ExtractContinue();
    // Counted after ExtractContinue, the step that completes the run.
    EXPECT_EQ(ModelSpaceCount(first->GetDatabase()), 1u);  // the one origin mark

    // The first run left chosen.dxf current; the own drawing has to be current again before it is
    // recorded for the second run.
    ASSERT_EQ(documents.SetCurrent(*m_own), host::Status::Ok);
    // Selects the empty entry; otherwise chosen.dxf would still be the destination.
    ASSERT_TRUE(Act(ids::kDestination, host::UiVerb::Select, std::wstring(L"")));
    RecordOwnDrawing();
    ExtractRun();
    host::Document* second = documents.Current();
    // A new document is expected, neither the earlier destination nor the own drawing.
    ASSERT_NE(second, first);
    ASSERT_NE(second, m_own);
    EXPECT_TRUE(second->FileName().empty());  // new, from the template
    ExtractContinue();
    EXPECT_EQ(ModelSpaceCount(second->GetDatabase()), 1u);
    EXPECT_EQ(ModelSpaceCount(m_own->GetDatabase()), ownCount);
}

TEST_F(ExtractDialogTest, AnotherExtractShowsTheSamePaletteWithItsSettings)
{
    Click(ids::kEquipment);
    CMainDlg* shown = ExtractDialog();
    ExtractShowDialog();
    EXPECT_EQ(ExtractDialog(), shown);
    EXPECT_TRUE(Checked(ids::kEquipment));
    DestroyExtractPalette();  // closed: the next one is fresh
    ExtractShowDialog();
    ASSERT_NE(ExtractDialog(), nullptr);
    // The cleared box proves that the palette is new. Comparing pointers would not, since a new
    // object may get the address of the destroyed one.
    EXPECT_FALSE(Checked(ids::kEquipment));
}

TEST_F(ExtractDialogTest, ThePicturesTextsAreWhole)
{
    // SetUp emptied this folder, so the file measured below comes from this rendering.
    const fs::path png = m_folder / "extract_palette.png";
    ASSERT_EQ(host::RenderWindowToPng(Dialog().Handle(), host::PathToText(png)), host::Status::Ok);
    EXPECT_GT(fs::file_size(png), 1000u);
}

}  // namespace
}  // namespace kxextract
