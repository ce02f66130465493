// The route part picker as a user works it: the family's eighteen slots with the pictures of the
// variants that exist, pages switched with the scroll bar, sizes by the B-notation and customer
// switches, companions, the selection made and KX_PIPE_OTHER queued once, names that would leave
// their folders refused, and Cancel leaving everything as it was.
#include "tarvo/equipment/paramparts/route_part_picker.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/equipment/paramparts/parts_select_dialog.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/pipe/palette/pipe_palette_size_table.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::paramparts::testing {
namespace {

namespace fs = std::filesystem;
namespace ids = parts_select;

// The family folder as the picker's own strings spell it, with the closing backslash so that a
// test only appends a file name. SetUp writes the files through Installation(), so both spellings
// must keep naming the same folder.
constexpr wchar_t kFamilyFolder[] = L"C:\\kx\\Parts\\経路部品\\配管部材\\GV\\";

// What the dialog showed when it came up.
struct Shown {
    // Slot 1 is at index 0, so slots[17] is slot 18.
    std::vector<std::wstring> slots;
    std::vector<int> pictured;         // slots with a picture
    std::vector<bool> buttonPictures;  // buttons 2501-2506 of the page shown
    std::vector<std::wstring> sizes, companions;
    // Run appends to the vectors and sets these flags, but clears nothing; a test that looks at a
    // second run first assigns shown = {}.
    bool sizesEnabled = false, companionsEnabled = false;
    // Stays false when the picker closes before it waits for input, which is how an automatic
    // choice is told from a click.
    bool opened = false;
};

// Reads the texts from the combo box itself by messages, so the tests compare what the user would
// see in the list.
std::vector<std::wstring> ListItems(host::WindowHandle list)
{
    std::vector<std::wstring> items;
    const int count = static_cast<int>(host::Send(list, host::msg::kComboGetCount));
    for (int i = 0; i < count; ++i) {
        // The message gets a pointer and no length, so an item with its terminator has to fit in
        // these 256 characters.
        std::wstring text(256, L'\0');
        (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                         host::LParamFromPointer(text.data()));
        // Without the cut at the first null the string would keep all 256 characters and equal
        // none of the expected texts.
        text.resize(text.find(L'\0'));
        items.push_back(text);
    }
    return items;
}

// Builds one family, GV, with its size, companion and index tables, and drives the real dialog
// through the modal wait hook and the input queue. The selection lives in globals, so it is reset
// both before and after each test.
class RoutePartPickerTest : public tarvo::testing::NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        ResetRoutePartSelection();
        const fs::path family = Installation() / "Parts" / "経路部品" / "配管部材" / "GV";
        // The single-line runs look for GVS names and the double-line runs for GVD names; only
        // variants 1 to 3 and 1 have files.
        for (const char* name : {"GVS-01.dxf", "GVS-02.dxf", "GVS-03.dxf", "GVD-01.dxf"})
            WriteDrawing(family / name);
        // Each row is a size key and its B text: key 50 is listed as 50A when the B-notation is
        // on.
        tarvo::testing::WriteBytes(family / "GV.siz", "50|50A\n8|1/4B\n");
        // Names the part table relative to the index folder: Valves\GV leads to the GV.csv written
        // below under Valves.
        tarvo::testing::WriteBytes(family / "GV.csv", "Valves\\GV\n");
        // The first row has nothing after its bar and so means no companion; the second leads to
        // FL10K.csv.
        tarvo::testing::WriteBytes(family / "フランジ.siz", "なし|\nJIS10K|FL10K\n");
        tarvo::testing::WriteBytes(family / "FL10K.csv", "SSNM|FLS|SDNM|FLD\n");
        // Read in place of the flange list only when WITH_PARTS=ON is set.
        tarvo::testing::WriteBytes(family / "同時配置.odr", "弁箱|GVBOX.dxf\n");
        tarvo::testing::WriteBytes(Installation() / "Parts" / "経路部品索引" / "Valves" / "GV.csv",
                                   "SSNM|GVS|SDNM|GVD|FGTP|1\n");
        Settings();
        // The picker starts from this drawing. Variant 3 is used so that a list beginning at 01
        // shows that the family counts and not the variant.
        gblRoutePart_drawingPath = std::wstring(kFamilyFolder) + L"GVS-03.dxf";
        // The running command decides whether a pick queues KX_PIPE_OTHER.
        SetCurrentCmdName(L"KX_PARTS_SELECT");
        AutoAnno_Settings().pipe.bNotation = true;
    }
    void TearDown() override
    {
        // The hook captures this fixture and takes itself off only after it has seen a picker, so
        // a run that never waited leaves it installed.
        host::SetModalDialogWaitHook({});
        ResetRoutePartSelection();
        tarvo::pipe::RecordPaletteSizeTable({});
        NewDrawingTest::TearDown();
    }
    // The options stand before the [CUSTOM] heading so that they do not fall into that section;
    // custom becomes the customer name there.
    void Settings(const std::string& options = "", const std::string& custom = "")
    {
        UseSettingsText(
            "経路部品索引=C:\\kx\\Parts\\経路部品索引\n経路部品=C:\\kx\\Parts\\経路部品",
            options + "\n[CUSTOM]\nCUSTOMNAME=" + custom);
    }
    // One line in model space gives the preview something to draw. A failed ASSERT_TRUE here ends
    // this function only, and SetUp goes on to the next file.
    static void WriteDrawing(const fs::path& path)
    {
        host::Database db = host::Database::CreateDefault();
        {
            // The inner block ends the write access to the record before the database is written
            // out.
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            (void)space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 50, 0}));
        }
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(host::dxf::Write(db, path));
    }
    // Runs the picker; while it is up, what it shows is noted and then act runs (the actions it
    // queues are what the user does; none cancels).
    int Run(const std::function<void(host::Dialog&)>& act = {})
    {
        host::SetModalDialogWaitHook([this, act](host::Dialog& dialog) {
            // Another dialog passes untouched and leaves the hook in place for the picker.
            auto* picker = dynamic_cast<CPartsSelect*>(&dialog);
            if (picker == nullptr)
                return;
            shown.opened = true;
            for (int slot = 1; slot <= kRoutePartSlots; ++slot) {
                shown.slots.push_back(picker->SlotPath(slot));
                if (picker->HasPicture(slot))
                    shown.pictured.push_back(slot);
            }
            // Only the six buttons of the page on view exist, so this covers slots 1 to 6 when the
            // dialog opens; a non-zero image means a picture.
            for (int b = 0; b < kSlotsPerPage; ++b)
                shown.buttonPictures.push_back(host::Send(dialog.Item(ids::kFirstButton + b),
                                                          host::msg::kButtonGetImage) != 0);
            shown.sizes = ListItems(dialog.Item(ids::kSizeList));
            shown.companions = ListItems(dialog.Item(ids::kCompanionList));
            shown.sizesEnabled = dialog.Item(ids::kSizeList).IsEnabled();
            shown.companionsEnabled = dialog.Item(ids::kCompanionList).IsEnabled();
            // Runs after the notes are taken, so shown holds the dialog as it came up and not as
            // the queued actions left it.
            if (act)
                act(dialog);
            // Done last, as nothing captured is used after it; the next dialog is then left alone.
            host::SetModalDialogWaitHook({});
        });
        // The tests see 0 after a click and -1 after a cancel. A 0 does not prove that the
        // selection changed, so they check the globals as well.
        return SelectAndPlacePart();
    }
    // Only puts the action in the queue; the dialog takes it later, in the order queued. A click
    // needs no value and leaves the variant at monostate.
    static void Queue(int control, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = ids::kResource,
                                                    .controlId = control,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }
    // The button counts from 1, the page and the companion from 0, and a 0 for either queues
    // nothing and leaves the control as it opened. Pick(3, 2) is button 3 on the third page, slot
    // 2 * 6 + 3 = 15.
    static std::function<void(host::Dialog&)> Pick(int button, int page = 0, int companion = 0)
    {
        // Captures by value, because the function runs after Pick has returned.
        return [=](host::Dialog&) {
            if (page != 0)
                Queue(ids::kPageBar, host::UiVerb::Set, page);
            if (companion != 0)
                Queue(ids::kCompanionList, host::UiVerb::Select, companion);
            // The click comes last because it completes the choice; page and companion must be set
            // by then.
            Queue(ids::kFirstButton + button - 1, host::UiVerb::Click);
        };
    }
    // Takes the strings out of the document's queue, so a second call returns only what was sent
    // since the first.
    std::vector<std::wstring> SentCommands()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : m_doc->PendingStrings())
            sent.push_back(pending.text);
        m_doc->PendingStrings().clear();
        return sent;
    }

    Shown shown;
};

TEST_F(RoutePartPickerTest, TheFamilysEighteenSlotsShowTheVariantsThatExist)
{
    // The prefix loses the S together with the number, so that the S or D of the line mode can be
    // put in again.
    EXPECT_EQ(RoutePartFamilyPrefix(L"C:\\P\\GV\\VS-03.dxf"), L"C:\\P\\GV\\V");
    EXPECT_EQ(Run(), -1) << "nothing chosen: cancelled";
    ASSERT_TRUE(shown.opened);
    ASSERT_EQ(shown.slots.size(), 18u);
    EXPECT_EQ(shown.slots[0], std::wstring(kFamilyFolder) + L"GVS-01.dxf");
    // Slots are named by number whether or not the drawing exists, so slot 18 has a path but no
    // picture.
    EXPECT_EQ(shown.slots[17], std::wstring(kFamilyFolder) + L"GVS-18.dxf");
    EXPECT_EQ(shown.pictured, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shown.buttonPictures, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(shown.sizes, (std::vector<std::wstring>{L"50A", L"1/4B"}));
    EXPECT_EQ(shown.companions, (std::vector<std::wstring>{L"なし", L"JIS10K"}));
    EXPECT_TRUE(shown.sizesEnabled);
    EXPECT_TRUE(shown.companionsEnabled);
    EXPECT_TRUE(SentCommands().empty());
    EXPECT_EQ(gblRoutePart_drawingPath, std::wstring(kFamilyFolder) + L"GVS-03.dxf");
}

TEST_F(RoutePartPickerTest, SizesShowTheirKeysWithoutBNotationAndTheCustomersTextAlways)
{
    // With the notation off, the first field of each GV.siz row is listed instead of the second.
    AutoAnno_Settings().pipe.bNotation = false;
    (void)Run();
    EXPECT_EQ(shown.sizes, (std::vector<std::wstring>{L"50", L"8"}));
    shown = {};
    // The notation is still off here, so the customer name alone brings the texts back.
    Settings("", "モルヴァン");
    (void)Run();
    EXPECT_EQ(shown.sizes, (std::vector<std::wstring>{L"50A", L"1/4B"}));
    shown = {};
    fs::remove(Installation() / "Parts" / "経路部品" / "配管部材" / "GV" / "GV.siz");
    (void)Run();
    EXPECT_TRUE(shown.sizes.empty());
    EXPECT_FALSE(shown.sizesEnabled);
}

TEST_F(RoutePartPickerTest, ThePipePalettesSizeTableFixesTheSizeWhenARowNamesTheFamily)
{
    const fs::path table = Installation() / "System" / "材質" / "SGP-RT.csv";
    // Counting from 0, row 0 names another item, row 1 has a single field, and row 2 matches in
    // spite of its small letters. That gives size 40, shown as 40x40, and row number 2; the GV row
    // after it is not reached.
    tarvo::testing::WriteBytes(table, "15A|15|21.7\n配管部材/GV\n配管部材/gv|40|48.6\nGV|50|60.5\n");
    tarvo::pipe::RecordPaletteSizeTable(L"C:\\kx\\System\\材質\\SGP-RT.csv");
    EXPECT_EQ(Run(Pick(1)), 0);
    EXPECT_EQ(shown.sizes, (std::vector<std::wstring>{L"40x40"}))
        << "the first row of two fields or more whose folder the family is in";
    EXPECT_FALSE(shown.sizesEnabled);
    EXPECT_EQ(tarvo::pipe::PaletteSizeTableRow(), 2);
    EXPECT_EQ(gblRoutePart_size, L"40");

    shown = {};
    // GA is not the family GV, so the sizes of GV.siz return and the row number is -1.
    tarvo::testing::WriteBytes(table, "15A|15|21.7\n配管部材/GA|40\n");
    tarvo::pipe::RecordPaletteSizeTable(L"C:\\kx\\System\\材質\\SGP-RT.csv");
    (void)Run();
    EXPECT_EQ(shown.sizes, (std::vector<std::wstring>{L"50A", L"1/4B"})) << "no row names it";
    EXPECT_TRUE(shown.sizesEnabled);
    EXPECT_EQ(tarvo::pipe::PaletteSizeTableRow(), -1);

    shown = {};
    tarvo::pipe::RecordPaletteSizeTable({});
    (void)Run();
    EXPECT_EQ(shown.sizes, (std::vector<std::wstring>{L"50A", L"1/4B"})) << "no palette table";
}

TEST_F(RoutePartPickerTest, APickSetsTheSelectionAndQueuesThePlacingCommandOnce)
{
    SetCurrentCmdName(L"KX_PARTS_SELECT");
    EXPECT_EQ(Run(Pick(2)), 0);
    EXPECT_EQ(gblRoutePart_viewNo, 2);
    EXPECT_EQ(gblRoutePart_tablePath, L"C:\\kx\\Parts\\経路部品索引\\Valves\\GV.csv");
    EXPECT_EQ(gblRoutePart_drawingPath, std::wstring(kFamilyFolder) + L"GVS-02.dxf");
    EXPECT_EQ(gblRoutePart_size, L"50") << "the size key, not its B text";
    EXPECT_EQ(gblRoutePart_flangeDrawingPath, L"") << "なし: no companion";
    EXPECT_EQ(gblRoutePart_flangeTablePath, L"");
    EXPECT_EQ(SentCommands(), (std::vector<std::wstring>{L"KX_PIPE_OTHER "}));

    // With the placing command already running, the pick still moves the view number from 2 to 1
    // but queues nothing.
    SetCurrentCmdName(L"KX_PIPE_OTHER");
    EXPECT_EQ(Run(Pick(1)), 0);
    EXPECT_EQ(gblRoutePart_viewNo, 1);
    EXPECT_TRUE(SentCommands().empty()) << "already running";
}

TEST_F(RoutePartPickerTest, AButtonOnThePageChosenWithTheScrollBarChoosesItsVariant)
{
    EXPECT_EQ(Run(Pick(3, 2)), 0);
    EXPECT_EQ(gblRoutePart_viewNo, 15);
    // GVS-15.dxf was not written by SetUp: a slot without a picture can be chosen too.
    EXPECT_EQ(gblRoutePart_drawingPath, std::wstring(kFamilyFolder) + L"GVS-15.dxf");
}

TEST_F(RoutePartPickerTest, ADoubleLineCompanionIsNamedWithTheSizeTwice)
{
    gblRoute_conduitParts = true;  // the conduit palette draws double-line
    EXPECT_EQ(Run(Pick(1, 0, 1)), 0);
    EXPECT_EQ(shown.slots[0], std::wstring(kFamilyFolder) + L"GVD-01.dxf");
    // The size key goes between the line letter and the number: GV, D, 50, -01.
    EXPECT_EQ(gblRoutePart_drawingPath, std::wstring(kFamilyFolder) + L"GVD50-01.dxf");
    EXPECT_EQ(gblRoutePart_flangeTablePath, std::wstring(kFamilyFolder) + L"FL10K.csv");
    // FLD comes from the SDNM field of FL10K.csv, followed by the size twice and variant 01.
    EXPECT_EQ(gblRoutePart_flangeDrawingPath, std::wstring(kFamilyFolder) + L"FLD50x50-01.dxf");
    EXPECT_FALSE(gblRoute_doubleLine) << "the line mode is back";

    // The first run left GVD50-01.dxf here, so the second starts again from a plain variant name.
    gblRoutePart_drawingPath = std::wstring(kFamilyFolder) + L"GVD-01.dxf";
    EXPECT_EQ(Run([](host::Dialog& dialog) {
                  // The size is queued before the click so that the click takes it. Item 1 is key
                  // 8, which stays 8 in the selection but is padded to 08 in the companion's name.
                  Queue(ids::kSizeList, host::UiVerb::Select, 1);
                  Pick(1, 0, 1)(dialog);
              }),
              0);
    EXPECT_EQ(gblRoutePart_size, L"8");
    EXPECT_EQ(gblRoutePart_flangeDrawingPath, std::wstring(kFamilyFolder) + L"FLD08x08-01.dxf");
}

TEST_F(RoutePartPickerTest, CancelChangesNothingAndPutsTheLineModeBack)
{
    gblRoute_conduitParts = true;
    gblRoute_doubleLine = false;
    // A value no default would give, so an overwrite by the cancelled run shows.
    gblRoutePart_viewNo = 7;
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(shown.slots[0], std::wstring(kFamilyFolder) + L"GVD-01.dxf") << "double-line run";
    EXPECT_FALSE(gblRoute_doubleLine);
    EXPECT_EQ(gblRoutePart_viewNo, 7);
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(RoutePartPickerTest, TheSimultaneousListReplacesTheFlangesWhenAsked)
{
    Settings("WITH_PARTS=ON");
    // Companion 0 queues no list action, so the first entry of the list counts, here 弁箱.
    EXPECT_EQ(Run(Pick(1, 0, 0)), 0);
    EXPECT_EQ(shown.companions, (std::vector<std::wstring>{L"弁箱"}));
    EXPECT_EQ(gblRoutePart_flangeListName, L"同時配置.odr");
    EXPECT_EQ(gblRoutePart_withPartPath, std::wstring(kFamilyFolder) + L"GVBOX.dxf");
    // A part from the simultaneous list goes into gblRoutePart_withPartPath, and the flange path
    // stays empty.
    EXPECT_EQ(gblRoutePart_flangeDrawingPath, L"");
}

TEST_F(RoutePartPickerTest, AnUnreadableTableOrANameLeavingItsFolderChangesNothing)
{
    const fs::path family = Installation() / "Parts" / "経路部品" / "配管部材" / "GV";
    const struct {
        const char* why;
        const char* file;
        const char* text;
    } cases[] = {
        {"a part table that is missing", "GV.csv", "Valves\\NONE\n"},
        {"a table name climbing out of the index", "GV.csv", "..\\..\\Valves\\GV\n"},
        {"an absolute table name", "GV.csv", "C:\\kx\\Parts\\経路部品索引\\Valves\\GV\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Replaces the table SetUp wrote; the other files of the family stay good, so the table
        // alone causes the refusal.
        tarvo::testing::WriteBytes(family / c.file, c.text);
        gblRoutePart_viewNo = 0;
        gblRoutePart_drawingPath = std::wstring(kFamilyFolder) + L"GVS-03.dxf";
        // The click still closes the dialog with 0; the refusal shows only in the unchanged
        // globals and the empty command queue.
        EXPECT_EQ(Run(Pick(1)), 0);
        EXPECT_EQ(gblRoutePart_viewNo, 0);
        EXPECT_EQ(gblRoutePart_drawingPath, std::wstring(kFamilyFolder) + L"GVS-03.dxf");
        EXPECT_TRUE(SentCommands().empty());
    }
    EXPECT_EQ(FileInFolder(L"C:\\Idx\\", L"Valves\\GV", L".csv"), L"C:\\Idx\\Valves\\GV.csv");
    // A name is refused if it climbs out of the folder, names a drive, even without a backslash
    // after it, or starts at the root.
    EXPECT_FALSE(FileInFolder(L"C:\\Idx\\", L"Valves\\..\\..\\GV", L".csv"));
    EXPECT_FALSE(FileInFolder(L"C:\\Idx\\", L"D:GV", L".csv"));
    EXPECT_FALSE(FileInFolder(L"C:\\Idx\\", L"\\GV", L".csv"));
    EXPECT_FALSE(FileInFolder(L"", L"Valves\\GV", L".csv")) << "no index folder set";
}

TEST_F(RoutePartPickerTest, AListedFamilyTakesItsFirstVariantAtOnceInSingleLine)
{
    // Entries are parted by semicolons. The second one matches GV in spite of its small letters
    // and forward slash.
    Settings("AUTO_SELPARTS=\\XX;/gv");
    EXPECT_EQ(Run(), 0) << "chosen without a click";
    EXPECT_FALSE(shown.opened) << "the dialog closed before waiting for the user";
    // The first variant is taken although the run started from variant 3.
    EXPECT_EQ(gblRoutePart_viewNo, 1);
    EXPECT_EQ(SentCommands(), (std::vector<std::wstring>{L"KX_PIPE_OTHER "}));

    // In double-line mode the user chooses.
    gblRoutePart_drawingPath = std::wstring(kFamilyFolder) + L"GVS-03.dxf";
    gblRoute_conduitParts = true;
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(shown.opened);
}

TEST_F(RoutePartPickerTest, TheIndexFolderGetsOneBackslash)
{
    UseSettingsText("経路部品索引=C:\\Idx");
    EXPECT_EQ(RoutePartsIndexFolder(), L"C:\\Idx\\");
    UseSettingsText("経路部品索引=C:\\Idx\\");
    EXPECT_EQ(RoutePartsIndexFolder(), L"C:\\Idx\\");
}

TEST_F(RoutePartPickerTest, APictureOfTheDialog)
{
    const fs::path picture = Root() / "picker.png";
    (void)Run([&](host::Dialog& dialog) {
        // Rendered inside the hook, because the window exists only while the dialog is up.
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
    });
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
}  // namespace tarvo::paramparts::testing
