// Starting a placement drag: the part built from its drawing, its size recorded, the program's
// hidden layers shown for the drag, the height option outside the system mode, and the palette
// closed afterwards unless it is to stay; a locked layer or a part that cannot be built ends it
// at once.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "tarvo/common/chosen_part.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_riser_centre_menu.h"
#include "tarvo/equipment/palette/kiki_through_hole_mode.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "kxcomn/data/route/connect_points.h"

#include "host/editor/drag_wait_hook.h"
#include "host/ui/button.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/menu.h"
#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// Each test opens a palette, installs a drag-wait hook and starts a drag. With nothing queued as
// input the drag cancels itself, so the hook is the place where a test can look at the state in
// mid-drag; what the drag restores or closes is checked after the call returns.
class KikiPlacementDragTest : public PartBlocksTest {
protected:
    // The base set-up comes first, as the settings and installation paths used below belong to it.
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        UseSettingsText("区切り記号=|");
        // Points the KxComn settings reader at the same file the fixture wrote, so that
        // KxComn_readConfig in the tests sees the text given to UseSettingsText.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // A pump 1234.56789 wide as its figure file; the drawing named is the DXF beside it.
        WriteBytes(Installation() / "Parts" / "機器" / "ポンプ-01.kxf",
                   "H 0 0 1234.56789 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
                   "2 0 0 0\r\n0 1234.56789 0 0\r\n2 0 0 0\r\n0 0 300 0\r\n");
    }
    // The hook goes first: the tests' hooks capture their local variables by reference, and those
    // are gone once the test body has ended. The base is torn down last, after the palette and the
    // settings path that were set up on top of it.
    void TearDown() override
    {
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // Opens the palette as kind 0 for the pump. The record names the .dxf, while SetUp wrote only
    // the .kxf beside it, so the part's figure has to be found from the drawing's name.
    CKikiDlg& Open()
    {
        KikiPartRecord part;
        part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 0, 0);
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    // Sets both flags on each call, so a caller that wants to change one must pass the present
    // value of the other. The layer is made first because its id is dereferenced without a check.
    void SetLayer(const std::wstring& name, bool frozen, bool locked)
    {
        EnsureLayer(name);
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*table->GetId(name));
        (void)layer->SetFrozen(frozen);
        (void)layer->SetLocked(locked);
    }
    // The layer must already exist, as the id looked up is dereferenced unchecked.
    bool IsFrozen(const std::wstring& name)
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        return host::OpenForRead<host::LayerRecord>(*table->GetId(name))->IsFrozen();
    }
};

TEST_F(KikiPlacementDragTest, ThePartIsDraggedWithItsSizeRecordedAndThePaletteClosedAfter)
{
    CKikiDlg& palette = Open();
    // Frozen beforehand, so that both the thaw during the drag and the freeze after it are visible
    // changes.
    SetLayer(KXMAINTE_LAYER, true, false);
    bool thawedDuringDrag = false;
    std::vector<std::wstring> options;
    // Runs while the drag waits for input. The keywords have to be copied out here, because m_drag
    // is null again by the time StartPlacementDrag returns.
    host::SetDragWaitHook([&] {
        thawedDuringDrag = !IsFrozen(KXMAINTE_LAYER);
        if (palette.m_drag != nullptr)
            for (const DragOption& option : palette.m_drag->Options())
                options.push_back(option.keyword);
    });
    int result = 0;
    // The return value tells that a drag was started, not that a part was placed: a cancelled drag
    // still gives true, and its outcome comes back through the third argument.
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr, &result));
    EXPECT_EQ(result, -1) << "the empty queue cancels the drag";
    // The size is recorded to three decimals: 1234.56789 from the figure file becomes 1234.568.
    EXPECT_DOUBLE_EQ(palette.m_handlers.width[0], 1234.568);
    EXPECT_DOUBLE_EQ(palette.m_handlers.depth[1], 300);
    EXPECT_TRUE(thawedDuringDrag);
    EXPECT_TRUE(IsFrozen(KXMAINTE_LAYER)) << "frozen again after the drag";
    // Outside the system mode the height option is the one keyword offered.
    EXPECT_EQ(options, (std::vector<std::wstring>{L"FL"}));
    EXPECT_FALSE(KikiPlacement().previewList.empty());
    // The dialog object is still read here although its window closes with the drag, so closing
    // the window must not destroy the object.
    EXPECT_EQ(palette.m_drag, nullptr);
    EXPECT_FALSE(palette.Handle().Exists()) << "the palette closes with the drag";
    EXPECT_NE(host::Transcript::Get().Text().find(L"部品配置位置"), std::wstring::npos);
}

TEST_F(KikiPlacementDragTest, TheSystemModeLeavesOutTheHeightOptionAndAStayingPaletteStays)
{
    CKikiDlg& palette = Open();
    // Set after opening and before the drag, since the options are made up when the drag starts.
    KikiPlacement().systemMode = true;
    palette.m_handlers.staysOpen = true;
    std::vector<std::wstring> options;
    host::SetDragWaitHook([&] {
        if (palette.m_drag != nullptr)
            for (const DragOption& option : palette.m_drag->Options())
                options.push_back(option.keyword);
    });
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    EXPECT_TRUE(options.empty());
    EXPECT_TRUE(palette.Handle().Exists());
}

// Each block opens the palette anew, because the refused start before it has closed the window.
TEST_F(KikiPlacementDragTest, ALockedLayerOrAFailingBuilderClosesThePaletteAtOnce)
{
    {
        CKikiDlg& palette = Open();
        // Locked but not frozen, so the lock alone is what stops the drag.
        SetLayer(L"機器", false, true);
        palette.m_layer = L"機器";
        EXPECT_FALSE(palette.StartPlacementDrag(0, nullptr));
        EXPECT_FALSE(palette.Handle().Exists());
        // The message is matched to the letter, including its half-width katakana.
        EXPECT_NE(host::Transcript::Get().Text().find(L"画層 機器 がﾛｯｸされています"),
                  std::wstring::npos);
    }
    {
        CKikiDlg& palette = Open();
        EXPECT_FALSE(palette.StartPlacementDrag(8, nullptr)) << "no rack section yet";
        EXPECT_FALSE(palette.Handle().Exists());
    }
    {
        CKikiDlg& palette = Open();
        EXPECT_FALSE(palette.StartPlacementDrag(3, nullptr)) << "a type without a builder";
        EXPECT_FALSE(palette.Handle().Exists());
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(KikiPlacementDragTest, TheQuickSelectionIsSetAsideForTheDrag)
{
    CKikiDlg& palette = Open();
    // Gives the test a current selection to lose; the next assertion makes sure it is there, or
    // the null seen during the drag would prove nothing.
    ASSERT_EQ(RADUvezReset(), 0);
    ASSERT_NE(CurrentSelectionData(), nullptr);
    bool asideDuringDrag = false;
    host::SetDragWaitHook([&] { asideDuringDrag = CurrentSelectionData() == nullptr; });
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    EXPECT_TRUE(asideDuringDrag);
    EXPECT_NE(CurrentSelectionData(), nullptr) << "current again after the drag";
    // The selection data is reached through a free function and not held by the fixture, so the
    // test clears it itself.
    ClearSelectionData();
}

TEST_F(KikiPlacementDragTest, ARiserDragOffersTheRiserCentreEntry)
{
    // The setting starts as ON, yet the state seen during the drag is expected to be 0: the drag
    // does not take its starting state from the setting.
    UseSettingsText("区切り記号=|", "PVERT=ON");
    KikiPartRecord part;
    part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
    CKikiDlg* palette = equipment::OpenKikiPalette(part, 1, 1);
    ASSERT_NE(palette, nullptr);
    // A value the drag is not expected to give, so a hook that never ran cannot pass for state 0.
    int stateDuringDrag = -2;
    bool hooked = false;
    std::wstring entry;
    // Calls the registered menu hook as the host would, with an empty menu and the palette as its
    // data, and then chooses the entry once. A menu with another count or id yields "?", which
    // fails the text comparison below.
    host::SetDragWaitHook([&] {
        stateDuringDrag = palette->m_work.riserCentreState;
        hooked = KxGetCmdMenu() != nullptr;
        host::Menu menu;
        if (KxGetCmdMenu() != nullptr &&
            KxGetCmdMenu()(nullptr, nullptr, &menu, nullptr, palette) != nullptr)
            entry = menu.Count() == 1 && menu.ItemId(0) == static_cast<int>(kRiserCentreItem)
                        ? menu.ItemText(0)
                        : L"?";
        OnRiserCentreMenu(kRiserCentreItem, nullptr, palette);
    });
    // Checked before the drag, so that its being clear afterwards shows that turning the riser
    // centre on unchecks it.
    duct::controls::SetCheck(palette->Item(equipment::kiki::kPartContactCheck), true);
    EXPECT_TRUE(palette->StartPlacementDrag(0, nullptr));
    EXPECT_EQ(stateDuringDrag, 0);
    EXPECT_TRUE(hooked);
    EXPECT_EQ(entry, L"立管中心");
    EXPECT_EQ(palette->m_work.riserCentreState, 1) << "the entry turned it on";
    EXPECT_FALSE(duct::controls::IsChecked(palette->Item(equipment::kiki::kPartContactCheck)));
    EXPECT_EQ(KxComn_readConfig(nullptr, L"ROUTE", L"PVERT"), L"ON");
    EXPECT_EQ(KxGetCmdMenu(), nullptr) << "the hook goes with the drag";
    // Choosing the entry again, now outside the drag, switches the state from 1 back to 0. As the
    // setting began as ON, the change to OFF is what shows that the handler writes it.
    OnRiserCentreMenu(kRiserCentreItem, nullptr, palette);
    EXPECT_EQ(palette->m_work.riserCentreState, 0);
    EXPECT_EQ(KxComn_readConfig(nullptr, L"ROUTE", L"PVERT"), L"OFF");
}

TEST_F(KikiPlacementDragTest, TheDragShowsThePart)
{
    CKikiDlg& palette = Open();
    std::size_t previewEntities = 0;
    bool shown = false;
    // Both the host's preview and the palette's own drag list are looked at, as the list can hold
    // an entity without the host showing it.
    host::SetDragWaitHook([&] {
        shown = host::ShownDragPreview() != nullptr;
        if (palette.m_drag != nullptr)
            previewEntities = static_cast<std::size_t>(palette.m_drag->Length());
    });
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    EXPECT_TRUE(shown);
    EXPECT_EQ(previewEntities, 1u);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The block names of the drawing.
std::vector<std::wstring> BlockNames(host::Database& db)
{
    // Records that cannot be opened are left out. The names keep the table's order, so two lists
    // taken around a refused drag can be compared whole.
    std::vector<std::wstring> names;
    auto table = host::OpenForRead<host::SymbolTable>(db.BlockTableId());
    for (const host::ObjectId id : table->Records())
        if (auto record = host::OpenForRead<host::BlockRecord>(id))
            names.push_back(record->Name());
    return names;
}

// A 400 x 300 damper 600 long, as the duct fitting parts dialog leaves it in the part state.
void ChooseDamper()
{
    // Clears what an earlier test left, as the part state is shared by the whole program.
    duct::ResetDuctPartState();
    duct::DuctPartState& state = duct::PartState();
    state.programCode = L"LMDP001";
    state.representationType = 1;
    // Each row is a name, a value and a flag, both numbers kept as text. The order matters to the
    // tests: the refused-sizes case changes row 6, counted from 0, which is F1.
    state.sizeTable = {{L"", L"P001", L"ダンパー"}, {L"W1", L"400", L"1"}, {L"H1", L"300", L"1"},
                       {L"W2", L"400", L"0"},       {L"H2", L"300", L"0"}, {L"L", L"600", L"1"},
                       {L"F1", L"40", L"0"},        {L"F2", L"50", L"0"}};
}

TEST_F(KikiPlacementDragTest, ADuctFittingPartIsDrawnFromItsSizesAndDraggedFromTheOrigin)
{
    ChooseDamper();
    KikiPartRecord part;
    CKikiDlg* palette = equipment::OpenKikiPalette(part, 6, 1);
    ASSERT_NE(palette, nullptr);
    std::wstring blockName;
    std::vector<host::Point3d> ports;
    // Starts away from the origin, so the origin check fails if the hook returns early.
    host::Point3d position{1, 1, 1};
    host::SetDragWaitHook([&] {
        if (palette->m_drag == nullptr || palette->m_drag->Length() != 1)
            return;
        const auto* preview = host::Cast<host::BlockReference>(palette->m_drag->At(0));
        if (preview == nullptr)
            return;
        position = preview->Position();
        auto block = host::OpenForRead<host::BlockRecord>(preview->BlockRecordId());
        blockName = block ? block->Name() : L"";
        // Closes the block record before the connection points are read from the same block.
        block = {};
        // The preview is const and belongs to the drag, so the points are read from a local
        // reference with the same position and block.
        host::BlockReference copy(preview->Position(), preview->BlockRecordId());
        (void)KxComn_GetConnectPoint(&copy, ports, KXCONECT_LAYER.c_str(), nullptr);
    });
    EXPECT_TRUE(palette->StartPlacementDrag(6, nullptr));
    // A block of the damper's plan-symbol prefix, under a name no block had.
    EXPECT_TRUE(blockName.starts_with(L"RB-")) << host::ToUtf8(blockName);
    // The preview is inserted at the origin itself, so the port coordinates below are also offsets
    // from the insertion point.
    EXPECT_EQ(position.DistanceTo(host::Point3d::kOrigin), 0.0);
    // Must stop the test on failure, as both elements are indexed below.
    ASSERT_EQ(ports.size(), 2u);
    // The damper's ends lie half its length either side of the origin, on its axis.
    EXPECT_NEAR(std::abs(ports[0].x - ports[1].x), 600.0, 1e-6);
    // With the ends 600 apart, a sum of zero puts them at -300 and 300, in whichever order they
    // were found.
    EXPECT_NEAR(ports[0].x + ports[1].x, 0.0, 1e-6);
    EXPECT_NEAR(ports[0].y, 0.0, 1e-6);
    EXPECT_NEAR(ports[1].y, 0.0, 1e-6);
    EXPECT_EQ(palette->m_contactKind, 22);
    duct::ResetDuctPartState();
}

TEST_F(KikiPlacementDragTest, ADuctFittingPartThatCannotBeDrawnStartsNoDragAndAddsNoBlock)
{
    // The prepare functions capture nothing, which lets the lambdas convert to plain function
    // pointers.
    struct Case {
        const char* what;
        void (*prepare)();
    };
    const Case cases[] = {
        {"no size table", [] { duct::ResetDuctPartState(); }},
        {"refused sizes (the flange longer than half the damper)",
         [] {
             // Row 6 is F1: a flange of 400 is more than half the length, 600 / 2 = 300. The rest
             // of the table stays valid, so this value alone causes the refusal.
             ChooseDamper();
             duct::PartState().sizeTable[6][1] = L"400";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Taken before the palette is opened, so a block added by the opening or by the refused
        // drag would show in the comparison.
        const std::vector<std::wstring> blocksBefore = BlockNames(Db());
        KikiPartRecord part;
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 6, 1);
        ASSERT_NE(palette, nullptr);
        bool dragged = false;
        // Replaces the hook of the previous case, which refers to a flag whose scope has ended.
        host::SetDragWaitHook([&] { dragged = true; });
        EXPECT_FALSE(palette->StartPlacementDrag(6, nullptr));
        EXPECT_FALSE(dragged);
        EXPECT_FALSE(palette->Handle().Exists()) << "the palette closes";
        EXPECT_EQ(BlockNames(Db()), blocksBefore);
    }
    duct::ResetDuctPartState();
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Needs no palette or drawing, as the answer depends on the palette kind and the flag in the
// chosen part.
TEST(KikiThroughHoleMode, OnlyAVariablePartFromAFolderWithAThroughHoleTable)
{
    struct Case {
        int paletteKind;
        int tableFlag;
        bool on;
    };
    // Kind 5 is on with the flag and off without it; kinds 0 and 4 stay off even with the flag
    // set.
    const Case cases[] = {{5, 1, true}, {5, 0, false}, {0, 1, false}, {4, 1, false}};
    for (const Case& c : cases) {
        // Puts kind and flag into one number for the failure message: kind 5 with flag 1 reads 51.
        SCOPED_TRACE(c.paletteKind * 10 + c.tableFlag);
        ChosenPart().PenetrationLayoutFlag = c.tableFlag;
        EXPECT_EQ(equipment::ThroughHoleMode(c.paletteKind), c.on);
    }
    // The chosen part is shared between tests, so the flag is put back.
    ChosenPart().PenetrationLayoutFlag = 0;
}

}  // namespace
}  // namespace tarvo::testing
