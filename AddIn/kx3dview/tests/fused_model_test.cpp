// The stacked-floor model in-process: the neighbour floors named from a file name, the floors'
// placements around the reference floor, what is read of a floor drawing, and the dialog's
// rows: drawings added reversed with the first row the reference, inserted, replaced, edited
// cell by cell, one reference at a time, and the floor list OK makes of them.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/dialogs/fused_model_dialog.h"
#include "AddIn/kx3dview/fused/floor_drawings.h"
#include "AddIn/kx3dview/fused/fused_chain.h"
#include "AddIn/kx3dview/fused/overlay_floors.h"
#include "AddIn/kx3dview/fused/placements.h"
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/ui/grid/in_place_edit.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

// A floor is the last part of the file name, after a dash; the folder, the rest of the name and
// the extension are carried over to both neighbours.
TEST(NeighbourFloors, NamedFromTheFileNamesFloor)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* below;
        const wchar_t* above;
    };
    // There is no floor 0: below 1F comes B1F, and above B1F comes 1F. Basement numbers grow
    // downwards, so B3F lies between B4F below and B2F above. A small "f" is accepted, and the
    // neighbours are written with a capital one.
    const Case cases[] = {
        {L"C:\\job\\ABC-B1F.dwg", L"C:\\job\\ABC-B2F.dwg", L"C:\\job\\ABC-1F.dwg"},
        {L"C:\\job\\ABC-1F.dwg", L"C:\\job\\ABC-B1F.dwg", L"C:\\job\\ABC-2F.dwg"},
        {L"C:\\job\\ABC-3F.dwg", L"C:\\job\\ABC-2F.dwg", L"C:\\job\\ABC-4F.dwg"},
        {L"C:\\job\\ABC-B3F.dwg", L"C:\\job\\ABC-B4F.dwg", L"C:\\job\\ABC-B2F.dwg"},
        {L"data/ABC-X-2f.dxf", L"data/ABC-X-1F.dxf", L"data/ABC-X-3F.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        const std::optional<NeighbourFloors> floors = NeighbourFloorPaths(c.path);
        ASSERT_TRUE(floors);
        EXPECT_EQ(floors->below, c.below);
        EXPECT_EQ(floors->above, c.above);
    }
    // No floor at all, a floor without its dash, another letter than F, and an empty path: each
    // gives no neighbours.
    for (const wchar_t* bad :
         {L"C:\\job\\ABC.dwg", L"C:\\job\\ABC1F.dwg", L"C:\\job\\ABC-1G.dwg", L""})
        EXPECT_FALSE(NeighbourFloorPaths(bad)) << host::ToUtf8(bad);
}

// Only the fields the placement is worked out from are set.
FusedModelInfo Floor(int height, int reference, host::Point3d origin = {})
{
    FusedModelInfo info;
    info.floorHeight = height;
    info.reference = reference;
    info.origin = origin;
    return info;
}

TEST(FloorPlacements, AboveTheReferenceOnTheHeightsBelowItByTheirOwn)
{
    // The second floor is the reference and stands at 0. The floor above it stands on the
    // reference's height, 3500, while the floor below sinks by its own height, 4000, so that its
    // top meets the reference.
    std::vector<FusedModelInfo> floors = {Floor(4000, 0), Floor(3500, 1), Floor(3500, 0)};
    ComputePlacements(floors);
    EXPECT_EQ(floors[0].placement, L"0,0,-4000");
    EXPECT_EQ(floors[1].placement, L"0,0,0");
    EXPECT_EQ(floors[2].placement, L"0,0,3500");

    // Without a reference the first floor is it; origins keep their digits.
    floors = {Floor(3000, 0, {100.25, -20, 0}), Floor(4000, 0), Floor(3500, 0, {1e6 / 3, 0, 0})};
    // Heights add up going upwards: the third floor stands at 3000 + 4000 = 7000. An origin goes
    // into the text as it is, and a third of a million keeps fifteen digits.
    ComputePlacements(floors);
    EXPECT_EQ(floors[0].placement, L"100.25,-20,0");
    EXPECT_EQ(floors[1].placement, L"0,0,3000");
    EXPECT_EQ(floors[2].placement, L"333333.333333333,0,7000");

    // Two references: the first counts.
    floors = {Floor(3000, 0), Floor(4000, 1), Floor(3500, 1)};
    // The third floor's own flag is ignored: it stands at 4000, on top of the second, and not at 0
    // as a reference would.
    ComputePlacements(floors);
    EXPECT_EQ(floors[0].placement, L"0,0,-3000");
    EXPECT_EQ(floors[2].placement, L"0,0,4000");
}

// Floor drawings written for the tests: a frame with or without its floor record, and an XREF
// block placing the origin.
class FloorDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        // Each test writes into a folder of its own name, emptied first. A drawing left from an
        // earlier run could otherwise be found where a test counts on its absence, as with the 2F
        // file of the overlay test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "fused-model" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
        ASSERT_TRUE(stub);
        m_stub = *stub;
        // The settings file must be in place before a test opens the dialog, which shows or hides
        // a button by the customer in it.
        UseCustomer("");
        m_doc = *host::DocumentManager::Get().New();
    }
    // The stub is unloaded last, after the documents are closed and the add-in's state is reset,
    // so that nothing still in use can refer to the module.
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        host::InputQueue::Get().Clear();
        (void)host::UnloadModule(m_stub);
    }
    // May be called again in the middle of a test: the file is written anew and handed to the stub
    // again. The stream is a temporary, closed at the end of its statement, so the text is on disk
    // before the stub gets the path.
    void UseCustomer(const std::string& customer)
    {
        const fs::path ini = m_folder / "main.ini";
        std::ofstream(ini) << "[CUSTOM]\nCUSTOMNAME=" << customer << "\n";
        const auto use = host::FindExportAs<MainStubUseSettingsFn>(m_stub, "MainStubUseSettings");
        ASSERT_NE(use, nullptr);
        use(host::PathToText(ini).c_str());
    }
    // Adds a new block record at each call, so a database can take each block name only once
    // through here. Drawing uses KX_WAKU and XREF once each.
    static host::ObjectId Reference(host::Database& db, const wchar_t* block, host::Point3d at)
    {
        host::ObjectId record;
        {
            // The table is closed at the end of these braces, before the model space is opened.
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            record = *table->Add(std::make_unique<host::BlockRecord>(block));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::make_unique<host::BlockReference>(at, record));
    }
    // A floor drawing: frame (none when frame is false), floor record (none when name is null),
    // and an XREF reference at origin when given.
    std::wstring Drawing(const std::string& file, bool frame, const wchar_t* name,
                         const wchar_t* height, std::optional<host::Point3d> origin = {})
    {
        // The drawing is built in a database of its own, apart from the open documents, and
        // reaches the code under test only as a file.
        host::Database db = host::Database::CreateDefault();
        (void)host::RegisterApp(db, L"KX_FLOOR");
        if (frame) {
            const host::ObjectId reference = Reference(db, L"KX_WAKU", {});
            // The record hangs on the frame's reference, so without a frame the name and height
            // are not written, and without a name the height is ignored.
            if (name != nullptr)
                (void)hostutil::WriteXDataStrings(reference, L"KX_FLOOR", {name, height});
        }
        if (origin)
            (void)Reference(db, L"XREF", *origin);
        const fs::path path = m_folder / file;
        EXPECT_TRUE(host::dxf::Write(db, path));
        return host::PathToText(path);
    }
    // The texts of the boxes shown since the transcript was last cleared, in their order;
    // comparing the whole list also catches a message too many.
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    fs::path m_folder;
    host::ModuleHandle m_stub;
    host::Document* m_doc = nullptr;
};

// Compared whole with what the box shows, so a change in the wording of either message must be
// made here too.
constexpr wchar_t kNoFrame[] = L"この図面には図枠がありません。";
constexpr wchar_t kNoFloor[] = L"この図面には階高が設定されていません。";

TEST_F(FloorDrawingTest, AFloorDrawingGivesItsHeightNameAndOriginOrSaysWhatItLacks)
{
    struct Case {
        const char* name;
        bool frame;
        // The name written into the drawing, and also the one expected back; null stands for no
        // record and an expected empty name.
        const wchar_t* floor;
        std::optional<host::Point3d> origin;
        // The height expected back. Every drawing is given 3500, but it is lost where there is no
        // frame or no record.
        const wchar_t* height;
        std::vector<std::wstring> boxes;
    };
    const Case cases[] = {
        {"a frame with its floor", true, L"2F", host::Point3d(1500, -250, 0), L"3500", {}},
        {"no XREF block: origin 0", true, L"2F", std::nullopt, L"3500", {}},
        {"no frame", false, nullptr, std::nullopt, L"", {kNoFrame}},
        {"a frame without its record", true, nullptr, std::nullopt, L"", {kNoFloor}},
    };
    // Taken before the first read and compared after the failed one at the end, so both ways out
    // of the function are covered.
    const host::LockMode lockBefore = m_doc->CurrentLock();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Transcript::Get().Clear();
        const std::wstring path =
            Drawing("floor" + std::to_string(n++) + ".dxf", c.frame, c.floor, L"3500", c.origin);
        FloorDrawing floor;
        // Filled in beforehand to show that a drawing without a floor record empties the name and
        // does not leave the old one standing.
        floor.name = L"kept";
        // A missing frame or floor record still counts as read, result 0 with a message box; only
        // a file that cannot be read gives -1.
        ASSERT_EQ(ReadFloorDrawing(path, floor), 0);
        EXPECT_EQ(floor.heightText, c.height);
        EXPECT_EQ(floor.name, c.floor != nullptr ? c.floor : L"");
        const host::Point3d origin = c.origin.value_or(host::Point3d());
        EXPECT_DOUBLE_EQ(floor.origin.x, origin.x);
        EXPECT_DOUBLE_EQ(floor.origin.y, origin.y);
        EXPECT_EQ(BoxTexts(), c.boxes);
    }
    FloorDrawing floor;
    EXPECT_EQ(ReadFloorDrawing(host::PathToText(m_folder / "missing.dxf"), floor), -1);
    EXPECT_EQ(m_doc->CurrentLock(), lockBefore) << "the drawing's lock is given back";
}

TEST_F(FloorDrawingTest, AnOpenDrawingIsReadWhenItsFileIsNot)
{
    // The file says 3500 and the open document is changed to 3700 below, so the height tells which
    // of the two was read.
    const std::wstring path = Drawing("open-2F.dxf", true, L"2F", L"3500");
    auto opened = host::DocumentManager::Get().Open(host::ToPath(path));
    ASSERT_TRUE(opened);
    EXPECT_EQ(FindOpenDocument(path), *opened);
    EXPECT_EQ(FindOpenDocument(host::ToUpperAscii(path)), *opened) << "any case";
    {
        // The document is locked while its database is written to, and the braces release the lock
        // before ReadFloorDrawing runs.
        const host::DocumentLock lock(**opened);
        // The block was made as KX_WAKU and is searched for in small letters, so the search must
        // ignore case.
        const host::ObjectId frame = [&] {
            host::ObjectId id;
            (void)FindModelSpaceReference((*opened)->GetDatabase(), L"kx_waku", &id);
            return id;
        }();
        ASSERT_FALSE(frame.IsNull());
        (void)hostutil::WriteXDataStrings(frame, L"KX_FLOOR", {L"2F", L"3700"});
    }
    // With the file gone, only the open document can supply the floor.
    fs::remove(host::ToPath(path));
    FloorDrawing floor;
    ASSERT_EQ(ReadFloorDrawing(path, floor), 0);
    EXPECT_EQ(floor.heightText, L"3700") << "the open document's drawing";
    // A block without a reference in the model space gives -4.
    EXPECT_EQ(FindModelSpaceReference((*opened)->GetDatabase(), L"NONE"), -4);
}

class FusedDialogTest : public FloorDrawingTest {
protected:
    // The dialog writes its result into the caller's list, so the list must outlive the dialog. It
    // is handed over before the window is created. Opening a second time destroys the first dialog
    // object, so a test ends that dialog before.
    void Open(std::vector<FusedModelInfo>& floors)
    {
        m_dialog = std::make_unique<CFusedModel>();
        m_floors = &floors;
        m_dialog->UseFloors(floors);
        ASSERT_TRUE(m_dialog->CreateModeless());
    }
    // Queues the answer of the next file dialog, so it has to come before the call that opens one.
    void Choose(std::vector<std::wstring> paths)
    {
        host::InputQueue::Get().Push(host::FileDialogAnswer{std::move(paths)});
    }
    // The columns are 0 the path, 1 the floor height, 2 the origin as "x,y", 3 the floor's name
    // and 4 the number of copies.
    std::vector<std::wstring> Column(int column)
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < m_dialog->List().Count(); ++row)
            texts.push_back(m_dialog->List().ItemText(row, column));
        return texts;
    }
    // A row's check mark makes it the reference floor.
    std::vector<bool> Checks()
    {
        std::vector<bool> checks;
        for (int row = 0; row < m_dialog->List().Count(); ++row)
            checks.push_back(m_dialog->List().IsChecked(row));
        return checks;
    }
    std::unique_ptr<CFusedModel> m_dialog;
    std::vector<FusedModelInfo>* m_floors = nullptr;
};

TEST_F(FusedDialogTest, DrawingsAddedAtOnceAreListedReversedTheFirstRowTheReference)
{
    const std::wstring b1 = Drawing("ABC-B1F.dxf", true, L"B1F", L"3000");
    const std::wstring f1 = Drawing("ABC-1F.dxf", true, L"1F", L"4000", host::Point3d(100, 200, 0));
    const std::wstring f2 = Drawing("ABC-2F.dxf", true, L"2F", L"3500");
    std::vector<FusedModelInfo> floors;
    Open(floors);
    // Measured while the list is empty, because the column is fitted when the first drawings are
    // added.
    const int pathWidth = m_dialog->List().ColumnWidth(0);
    // Chosen from the top floor down; the list turns them round, so the lowest floor comes first
    // and becomes the reference.
    Choose({f2, f1, b1});
    m_dialog->AddFloors();
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{b1, f1, f2}));
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"3000", L"4000", L"3500"}));
    // The two drawings without an XREF block show 0,0, and the z of an origin is not shown.
    EXPECT_EQ(Column(2), (std::vector<std::wstring>{L"0,0", L"100,200", L"0,0"}));
    EXPECT_EQ(Column(3), (std::vector<std::wstring>{L"B1F", L"1F", L"2F"}));
    EXPECT_EQ(Column(4), (std::vector<std::wstring>{L"1", L"1", L"1"}));
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false}));
    EXPECT_GT(m_dialog->List().ColumnWidth(0), pathWidth) << "fitted to the paths";

    // Added to a list that has rows: at its end, nothing checked or fitted again.
    const std::wstring f3 = Drawing("ABC-3F.dxf", true, L"3F", L"3500");
    // A single file added to the filled list goes to its end, and the check mark stays on the
    // first row.
    Choose({f3});
    m_dialog->AddFloors();
    EXPECT_EQ(Column(3), (std::vector<std::wstring>{L"B1F", L"1F", L"2F", L"3F"}));
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false, false}));

    // Inserted at the selected row; without a selection at the top.
    (void)m_dialog->List().SetItemState(2, host::kListStateSelected, host::kListStateSelected);
    const std::wstring f4 = Drawing("ABC-4F.dxf", true, L"4F", L"3500");
    Choose({f4});
    m_dialog->InsertFloors();
    // Row 2 was 2F: the new drawing takes its place and pushes it and the rows after it down.
    EXPECT_EQ(Column(3), (std::vector<std::wstring>{L"B1F", L"1F", L"4F", L"2F", L"3F"}));
}

TEST_F(FusedDialogTest, ADrawingWithoutFrameOrFloorIsStillListedAfterItsMessage)
{
    const std::wstring bare = Drawing("bare-1F.dxf", false, nullptr, L"");
    std::vector<FusedModelInfo> floors;
    Open(floors);
    // The first file can be read but has no frame, so it gets a row with an empty height. The
    // second does not exist, so it gets neither a row nor a message.
    Choose({bare, host::PathToText(m_folder / "missing.dxf")});
    m_dialog->AddFloors();
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{bare})) << "the unreadable one is left out";
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L""}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{kNoFrame}));
}

TEST_F(FusedDialogTest, OneReferenceAtATimeAndOkListsEveryCopy)
{
    const std::wstring f1 = Drawing("ABC-1F.dxf", true, L"1F", L"4000");
    const std::wstring f2 = Drawing("ABC-2F.dxf", true, L"2F", L"3500");
    std::vector<FusedModelInfo> floors;
    Open(floors);
    // Reversed on adding, so 1F is row 0 and the reference, and 2F is row 1.
    Choose({f2, f1});
    m_dialog->AddFloors();
    CListCtrlExt& list = m_dialog->List();
    ASSERT_EQ(Checks(), (std::vector<bool>{true, false}));
    (void)list.SetCheck(1, true);
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true})) << "checking one unchecks the other";
    (void)list.SetItemText(1, 4, L"2");
    (void)list.SetItemText(0, 2, L"100");  // no comma: the origin is 0,0
    (void)list.SetItemText(1, 2, L"10.5,-20");
    // Each row gives as many entries as its copies column says, one for 1F and two for 2F, which
    // makes three. The cells are read as text at this point, so the values set above count, not
    // those read from the drawings.
    m_dialog->OnAccept();
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[0].path, f1);
    // Row 0 was the reference until row 1 was checked, and the entry must follow the check mark as
    // it stands at OK.
    EXPECT_EQ(floors[0].reference, 0);
    EXPECT_EQ(floors[0].copyNumber, 1);
    EXPECT_EQ(floors[0].floorHeight, 4000);
    EXPECT_DOUBLE_EQ(floors[0].origin.x, 0);
    // Both copies carry the row's reference mark, height and origin and differ only in their
    // number, which counts from 1.
    for (int copy = 1; copy <= 2; ++copy) {
        const FusedModelInfo& f = floors[static_cast<std::size_t>(copy)];
        EXPECT_EQ(f.path, f2);
        EXPECT_EQ(f.reference, 1);
        EXPECT_EQ(f.copyNumber, copy);
        EXPECT_EQ(f.floorHeight, 3500);
        EXPECT_DOUBLE_EQ(f.origin.x, 10.5);
        EXPECT_DOUBLE_EQ(f.origin.y, -20);
        // The dialog fills in neither the placement nor the document.
        EXPECT_TRUE(f.placement.empty());
        EXPECT_EQ(f.document, nullptr);
    }
}

TEST_F(FusedDialogTest, ARowsDrawingIsReplacedAndOnlyItsHeightAndOriginAreTyped)
{
    const std::wstring f1 = Drawing("ABC-1F.dxf", true, L"1F", L"4000");
    const std::wstring f2 = Drawing("ABC-2F.dxf", true, L"2F", L"3500", host::Point3d(5, 6, 0));
    std::vector<FusedModelInfo> floors;
    Open(floors);
    Choose({f1});
    m_dialog->AddFloors();
    Choose({f2});
    // Editing the path column asks for a file, so the answer is queued first. The row takes over
    // the new drawing's origin along with its path.
    m_dialog->EditRow(0, 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{f2}));
    EXPECT_EQ(Column(2), (std::vector<std::wstring>{L"5,6"}));
    CListCtrlExt& list = m_dialog->List();
    const host::WindowHandle listWindow = list.Handle();
    // No cell editor opens on the floor's name or on the number of copies.
    for (const int column : {3, 4}) {
        m_dialog->EditRow(0, column);
        EXPECT_TRUE(listWindow.Child(kxcomn::kListCellEditorId).IsNull()) << column;
    }
    m_dialog->EditRow(0, 1);
    const host::WindowHandle editor = listWindow.Child(kxcomn::kListCellEditorId);
    ASSERT_FALSE(editor.IsNull());
    // The list has the label-editing style only while a cell is open, and the end of the test
    // checks that it is taken off again.
    EXPECT_NE(listWindow.Style() & host::style::kListViewEditLabels, 0u);
    // Typed one character at a time and ended with Enter, 0x0D. The cell then reads 3600, so the
    // typing has replaced the 3500 and was not added to it.
    for (const wchar_t typed : std::wstring(L"3600"))
        (void)host::Send(editor, host::msg::kChar, typed);
    (void)host::Send(editor, host::msg::kChar, 0x0D);
    // Lets the messages still waiting run before the cell and the style are read.
    host::PumpUntilIdle();
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"3600"})) << "as typed";
    EXPECT_EQ(listWindow.Style() & host::style::kListViewEditLabels, 0u) << "editing off again";
}

TEST_F(FusedDialogTest, TheOverlayButtonShowsForOneCustomerAndStacksTheNeighbours)
{
    std::vector<FusedModelInfo> floors;
    Open(floors);
    EXPECT_FALSE(m_dialog->Item(fused_dialog::kOverlay).IsVisible());
    // The first dialog is ended before the next Open replaces it.
    m_dialog->End(host::kIdCancel);

    UseCustomer("オルムンド");
    Open(floors);
    EXPECT_TRUE(m_dialog->Item(fused_dialog::kOverlay).IsVisible());
    // The active drawing has no floor in its name: the message, and the dialog stays.
    m_dialog->OverlayFloors();
    // Exactly one box, naming the form the file name must have; the floor list is left untouched.
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts().front().find(L"-xxF"), std::wstring::npos);
    EXPECT_TRUE(floors.empty());
    EXPECT_TRUE(m_dialog->Handle().Exists());

    const std::wstring b1 = Drawing("ABC-B1F.dxf", true, L"B1F", L"3000");
    const std::wstring f1 = Drawing("ABC-1F.dxf", true, L"1F", L"4000");
    // The opened drawing becomes the active one, and its path is what the neighbours are worked
    // out from.
    auto opened = host::DocumentManager::Get().Open(host::ToPath(f1));
    ASSERT_TRUE(opened);
    // The floors go straight into the caller's list, with no drawings added to the rows and no OK.
    m_dialog->OverlayFloors();
    ASSERT_EQ(floors.size(), 2u) << "no 2F file: the floor below and this one";
    EXPECT_EQ(floors[0].path, b1);
    // The reference is the active drawing, not the lowest floor as when drawings are added to an
    // empty list.
    EXPECT_EQ(floors[0].reference, 0);
    EXPECT_EQ(floors[0].floorHeight, 3000);
    EXPECT_EQ(floors[1].reference, 1);
    // A stacked floor has copy number 0, whereas the copies that OK lists are counted from 1.
    EXPECT_EQ(floors[1].copyNumber, 0);
}

}  // namespace
}  // namespace kx3d
