// Opening the placement palette: its set-up values by kind, its option buttons, the colour
// swatch and the replace buttons, and the equipment and duct riser commands.
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_riser_centre_menu.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/records/current_project.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/entities/point_entity.h"
#include "host/editor/drag_wait_hook.h"

#include <algorithm>
#include <numbers>
#include "host/ui/aci_colors.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"

namespace tarvo::testing {
namespace {

namespace ids = equipment::kiki;
namespace ctl = duct::controls;
using equipment::KikiPlacement;

// Opens the placement palette by kind and checks what it takes from the part's description, the
// folder's layer table, the options and a placed source part, and then runs the commands that open
// it and start a drag. The state lives outside the palette, in KikiPlacement, ChosenPart, the duct
// options and a few globals, so it has to be set before opening, and several tests put it back at
// the end. Drags are fed through the input queue, filled beforehand or from a hook that runs while
// the drag waits. Results are read from the palette's fields and controls, or from model space.
constexpr wchar_t kPumpDrawing[] = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A-01.dxf";

KikiPartRecord PumpRecord()
{
    KikiPartRecord part;
    part.drawing = kPumpDrawing;
    return part;
}

// Gives every test its own configuration files, written before a palette is opened because the
// opening looks up the layer and colour there. The helpers open a palette of a given kind, place a
// source part and press a button.
class KikiOpenersTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        UseOptions("");
        WriteBytes(SystemDir() / "KxConfig.ini",
                   "[環境設定]\n機器画層=機器画層.csv\n経路画層=経路画層.csv\n");
        // Two heading lines come before the rows. The pump row holds only a piece of a path, which
        // the folder of kPumpDrawing contains, while the route table below holds a whole path. The
        // last row has too few columns to name a folder.
        WriteBytes(SystemDir() / "機器画層.csv",
                   "画層|色|R|G|B|備考|フォルダ\n----\n"
                   "ポンプ層|3|255|0|0||\\機器\\ポンプ\\\n短い|1|2\n");
        WriteBytes(SystemDir() / "経路画層.csv",
                   "画層|色|R|G|B|備考|フォルダ\n----\n"
                   "角ダクト層|5|0|0|255||C:\\kx\\Parts\\経路\\ダクト\\角ダクト\n"
                   "短い|1|2\n");
    }
    // Replaces the options and keeps the layer tables. The settings text is written first, because
    // the ini file set afterwards is the one it produced.
    void UseOptions(const std::string& options)
    {
        UseSettingsText("区切り記号=|\n機器画層=機器画層.csv\n経路画層=経路画層.csv", options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    int parts = 0;
    // The wait hook goes first, as the hooks of these tests hold references to locals that no
    // longer exist here. The palette and the ini path follow, and the base fixture is taken down
    // last.
    void TearDown() override
    {
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    CKikiDlg& Open(int kind, const std::wstring& description = L"")
    {
        KikiPartRecord part;
        part.drawing = kPumpDrawing;
        part.second = description;
        // These kinds are opened with a last argument of 1, the others with 0. The narrow opening
        // and the m_compact field are checked further down.
        const bool routePart = kind == 1 || kind == 2 || kind == 3 || kind == 6 || kind == 8;
        CKikiDlg* palette = equipment::OpenKikiPalette(part, kind, routePart ? 1 : 0);
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    // A placed part on layer "複写層" in colour 3 with its KX_ATTR and, when given, KX_LINK.
    host::ObjectId PlacedPart(const host::StringList& attributes, const host::StringList& link)
    {
        // The counter gives each placed part a block name of its own, KKPUMP1, KKPUMP2 and so on,
        // so one test can place several.
        const host::ObjectId id =
            Insert(MakeBlock(L"KKPUMP" + std::to_wstring(++parts),
                             List(On<host::PointEntity>(L"0", host::Point3d{0, 0, 0}))),
                   {0, 0, 0}, L"複写層");
        EXPECT_EQ(host::OpenForWrite<host::Entity>(id)->SetColorIndex(3), host::Status::Ok);
        EXPECT_EQ(ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &attributes, false), 0);
        if (!link.empty())
            EXPECT_EQ(ApiComn_appendAttributesArray(id, kxcomn::kLinkApp, &link, false), 0);
        return id;
    }
    // Sends the dialog the command message of a button click, with the button's id and handle, so
    // the handler runs without any mouse input.
    void Press(CKikiDlg& p, int id)
    {
        (void)host::Send(p.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         p.Item(id).AsLParam());
    }
};

TEST_F(KikiOpenersTest, AnEquipmentPaletteTakesItsValuesFromThePartAndItsFolder)
{
    // 7 is no operation of the list, so the opening must fall back to index 0 and also correct the
    // remembered value.
    KikiPlacement().rememberedOperation = 7;
    // Scale and height are read out of the description text by their labels: 50 after 倍率 and 2400
    // after 高さ.
    CKikiDlg& p = Open(0, L"倍率：50 高さ：2400 ");
    EXPECT_DOUBLE_EQ(p.m_scale, 50);
    EXPECT_DOUBLE_EQ(p.m_height, 2400);
    EXPECT_EQ(p.m_layer, L"ポンプ層") << "the folder's row of the equipment layer table";
    EXPECT_EQ(p.m_colourIndex, L"3");
    // Index and RGB come from separate columns of the row, so the RGB is the row's 255, 0, 0 and
    // is not worked out from index 3.
    EXPECT_EQ(p.m_colourRgb, (host::Rgb{255, 0, 0}));
    EXPECT_EQ(KxComn_GetCurLineWeight(), L"20") << "kinds 0 and 5 draw at 0.20 mm";
    EXPECT_EQ(p.m_operationIndex, 0) << "a remembered index 7 opens as 単独";
    EXPECT_EQ(KikiPlacement().rememberedOperation, 0);
    EXPECT_EQ(p.Item(ids::kOperationList).Text(), L"単独");
    const host::WindowHandle layers = p.Item(ids::kLayerCombo);
    EXPECT_GE(ctl::FindExact(layers, L"0"), 0) << "the drawing's layers are listed";
    // The folder's layer is not only stored in the field; the combo has it as an entry and shows
    // it as selected.
    EXPECT_EQ(ctl::Selection(layers), ctl::FindExact(layers, L"ポンプ層"));
    EXPECT_TRUE(p.Item(ids::kOperationList).IsVisible());
    ASSERT_NE(p.m_toolTip, nullptr);
    EXPECT_EQ(p.m_toolTip->ToolCount(), 12) << "the twelve tips of the palette's controls";
}

TEST_F(KikiOpenersTest, ARoutePartPaletteOpensNarrowedOnLayerZeroInBlack)
{
    // Kind 2 is opened without a description and its folder matches no route row, so the layer and
    // colour stay at 0 and not at the pump row's values.
    CKikiDlg& p = Open(2);
    EXPECT_FALSE(p.Item(ids::kOperationList).IsVisible());
    EXPECT_FALSE(p.Item(ids::kOperationList).IsEnabled());
    EXPECT_FALSE(p.Item(ids::kCountFrontEdit).IsVisible());
    EXPECT_EQ(p.m_layer, L"0");
    EXPECT_EQ(p.m_colourIndex, L"0");
    EXPECT_LT(p.Handle().PlacedRect().Width(), 400);
}

TEST_F(KikiOpenersTest, OptionsShowOrDisableTheirButtons)
{
    UseOptions("PARTS_CONNECT_PLACE=ON\nPICKSIZE=ON\nPIPE_VER_KEEP=ON");
    // The value must be set before the opening, which decides by it whether the 個 button is shown:
    // 2 shows it here, 1 hides it below.
    duct::DuctOptions().equipmentFromEntity = 2;
    {
        CKikiDlg& p = Open(1);
        EXPECT_TRUE(p.Item(ids::kPartContactCheck).IsVisible());
        EXPECT_TRUE(p.Item(ids::kPreferButton).IsVisible());
        EXPECT_TRUE(ctl::IsChecked(p.Item(ids::kKeepButton)));
        EXPECT_TRUE(p.Item(ids::kEachButton).IsVisible()) << "KIKIREPFROMENT 2 shows 個";
    }
    duct::DuctOptions().equipmentFromEntity = 1;
    KikiPlacement().systemMode = true;
    // The description still says 2400, but system mode wins: the height field shows 0 and cannot
    // be edited.
    CKikiDlg& p = Open(0, L"倍率：1 高さ：2400 ");
    EXPECT_FALSE(p.Item(ids::kPreferButton).IsVisible()) << "kind 1 only";
    EXPECT_FALSE(p.Item(ids::kKeepButton).IsVisible());
    EXPECT_FALSE(p.Item(ids::kEachButton).IsVisible());
    EXPECT_FALSE(p.Item(ids::kHeightButton).IsEnabled()) << "KEITOU_MODE: no heights";
    EXPECT_FALSE(p.Item(ids::kHeightEdit).IsEnabled());
    EXPECT_EQ(p.Item(ids::kHeightEdit).Text(), L"0");
}

TEST_F(KikiOpenersTest, FloorControlsComeOnlyInFloorModeForTheirKinds)
{
    duct::DuctOptions().elRoute = true;
    // The copy opens on a placed part; the batch move is tried with its own palette below.
    KikiPlacement().copySource = PlacedPart({L"1|ポンプ|1|"}, {});
    for (int kind = 0; kind <= 8; ++kind) {
        if (kind == 7)
            continue;
        SCOPED_TRACE(kind);
        CKikiDlg& p = Open(kind);
        // Floor controls belong to kinds 0, 1, 2, 5 and 6. For the others the items do not exist
        // at all, which is why the handles are tested for null and not for visibility.
        const bool expected = kind == 0 || kind == 1 || kind == 2 || kind == 5 || kind == 6;
        EXPECT_EQ(!p.Item(ids::kFloorCombo).IsNull(), expected);
        EXPECT_EQ(!p.Item(ids::kElEdit).IsNull(), expected);
    }
    // With the mode switched off again, a newly opened palette of kind 0 has no floor combo, so
    // the controls depend on the option at the time of opening.
    duct::DuctOptions().elRoute = false;
    EXPECT_TRUE(Open(0).Item(ids::kFloorCombo).IsNull());
}

// Floor mode gives the palette a row under the angle pick 2020 (at x its left edge, y its
// bottom): "階：" and the floor list, the height button and field moved there, "EL：" and the
// level field of the height field's size; the palette grows 36 pixels and no control covers
// another.
TEST_F(KikiOpenersTest, FloorModeRowsTheFloorControlsUnderTheAnglePickAndGrowsThePalette)
{
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        duct::DuctOptions().elRoute = false;
        // The height without floor mode is measured first, on the same kind, so that the growth of
        // 36 pixels is compared with the palette's own plain size.
        const int plainHeight = Open(kind).Handle().ClientRect().Height();
        duct::DuctOptions().elRoute = true;
        CKikiDlg& p = Open(kind);
        EXPECT_EQ(p.Handle().ClientRect().Height(), plainHeight + 36);
        const host::RectPx pick = p.Item(ids::kPickAngleButton).PlacedRect();
        const int x = pick.left, y = pick.bottom;
        // Positions are taken relative to the left edge and bottom of the angle pick, so the
        // expected pairs hold wherever the template puts that button.
        const auto topLeftOf = [&](host::WindowHandle control) {
            const host::RectPx r = control.PlacedRect();
            return std::pair{r.left - x, r.top - y};
        };
        // The two labels are found by their text among the palette's children, as the test has no
        // id for them.
        host::WindowHandle floorLabel, levelLabel;
        for (const host::WindowHandle child : p.Handle().Children()) {
            if (child.Text() == L"階：")
                floorLabel = child;
            if (child.Text() == L"EL：")
                levelLabel = child;
        }
        ASSERT_FALSE(floorLabel.IsNull());
        ASSERT_FALSE(levelLabel.IsNull());
        EXPECT_EQ(topLeftOf(floorLabel), std::pair(0, 11));
        EXPECT_EQ(topLeftOf(p.Item(ids::kFloorCombo)), std::pair(20, 6));
        // The combo runs from 20 to 92, so it is 72 pixels wide and ends 2 pixels before the
        // height button at 94.
        EXPECT_EQ(p.Item(ids::kFloorCombo).PlacedRect().right, x + 92);
        EXPECT_EQ(topLeftOf(p.Item(ids::kHeightButton)), std::pair(94, 4));
        EXPECT_EQ(topLeftOf(p.Item(ids::kHeightEdit)), std::pair(122, 6));
        EXPECT_EQ(topLeftOf(levelLabel), std::pair(167, 11));
        EXPECT_EQ(topLeftOf(p.Item(ids::kElEdit)), std::pair(189, 6));
        EXPECT_EQ(p.Item(ids::kElEdit).PlacedRect().Size(),
                  p.Item(ids::kHeightEdit).PlacedRect().Size());
        // Made as the height field is; without a project it starts disabled.
        EXPECT_EQ(p.Item(ids::kElEdit).Style() & ~host::style::kDisabled,
                  p.Item(ids::kHeightEdit).Style());
        // Every shown control but the frames lies clear of the others and inside the palette.
        std::vector<host::WindowHandle> shown;
        // The two group frames are left out because they surround other controls and would count
        // as covering them.
        for (const host::WindowHandle child : p.Handle().Children())
            if (child.IsVisible() && child != p.Item(ids::kLeftGroup) &&
                child != p.Item(ids::kRightGroup))
                shown.push_back(child);
        const host::RectPx client = p.Handle().ClientRect();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // A drop list covers only its closed box.
            host::RectPx a = shown[i].PlacedRect();
            if (shown[i] == p.Item(ids::kFloorCombo))
                a.bottom = p.Item(ids::kHeightEdit).PlacedRect().bottom;
            EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= client.right &&
                        a.bottom <= client.bottom)
                << host::ToUtf8(shown[i].Text()) << " " << shown[i].Id();
            // Starting at i + 1 compares each pair once and never a control with itself.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const host::RectPx b = shown[j].PlacedRect();
                // Two rectangles overlap only when they do so in both directions. The comparisons
                // are strict, so controls that merely share an edge pass.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                             b.top < a.bottom)
                    << host::ToUtf8(shown[i].Text()) << " " << shown[i].Id() << " covers "
                    << host::ToUtf8(shown[j].Text()) << " " << shown[j].Id();
            }
        }
    }
    duct::DuctOptions().elRoute = false;
}

TEST_F(KikiOpenersTest, ACopyTakesLayerColourHeightAndScaleFromItsSource)
{
    // The layer and colour come from the entity itself. The records supply the rest: 2.5 in the
    // first is the scale text and 1200 in S401 is the height.
    const host::StringList attributes = {L"3|ポンプ|2.5|", L"S401|1200|6|1|99|1|",
                                         L"SSCL|1,1,2,2,5,5,10|9|0|99|0|"};
    // The drawing scale is shared by the whole program and the SSCL record is read against it, so
    // it is set to 100 here and put back to 1 after the cases.
    KxComn_SetScale(100);
    struct Case {
        const char* name;
        host::StringList link;
        double scale;
    };
    // The last two links differ only in their fifth field. With 1 the part keeps its own 2.5; with
    // 0 the SSCL record decides and gives 2 at drawing scale 100.
    const Case cases[] = {
        {"no KX_LINK: its own scale", {}, 2.5},
        {"a double-line part keeps its scale", {L"1|a|b|01|1|"}, 2.5},
        {"a single-line part: its SSCL at drawing scale 100", {L"1|a|b|01|0|"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KikiPlacement().copySource = PlacedPart(attributes, c.link);
        CKikiDlg& p = Open(4);
        EXPECT_EQ(p.m_layer, L"複写層");
        EXPECT_EQ(p.m_colourIndex, L"3");
        EXPECT_EQ(p.m_colourRgb, host::AciToRgb(3));
        EXPECT_DOUBLE_EQ(p.m_height, 1200);
        EXPECT_DOUBLE_EQ(p.m_scale, c.scale);
        EXPECT_TRUE(p.Item(ids::kOperationList).IsVisible()) << "not narrowed";
    }
    KikiPlacement().copySource = PlacedPart({L"2|ポンプ|1|", L"SSCL||9|0|99|0|"}, {L"1|a|b|01|0|"});
    EXPECT_DOUBLE_EQ(Open(4).m_scale, 1) << "an empty SSCL keeps the scale text";
    KxComn_SetScale(1);

    // Without a remembered source the opening turns to the pick-first set. That is empty at this
    // point, so no palette is made and none stays registered.
    KikiPlacement().copySource = {};
    EXPECT_EQ(equipment::OpenKikiPalette(PumpRecord(), 4, 0), nullptr) << "no source part";
    EXPECT_EQ(equipment::KikiPalette(), nullptr);
    const host::ObjectId picked = PlacedPart(attributes, {});
    // The plain block is picked first but has no KX_ATTR, so the search has to pass over it to the
    // second entity.
    doc->SetPickFirst({Insert(MakeBlock(L"PLAIN", {})), picked});
    CKikiDlg& fromPick = Open(4);
    EXPECT_EQ(fromPick.CopySourceId(), picked) << "the first part of the pick-first set with KX_ATTR";
    EXPECT_DOUBLE_EQ(fromPick.m_height, 1200);
}

TEST_F(KikiOpenersTest, ABatchMoveReadsItsReferencePartAndKeepsItsOperationListOff)
{
    // The reference has scale 4 and the copy source scale 9, so the value in the palette tells
    // which of them was read.
    const host::ObjectId reference = PlacedPart({L"1|ポンプ|4|", L"S401|300|6|1|99|1|"}, {});
    KikiPlacement().copySource = PlacedPart({L"1|ポンプ|9|"}, {});
    // The palette is built by hand because its set-up, which runs inside CreateModeless, reads
    // m_moveReference. The reference has to be in place between the two calls.
    CKikiDlg move(PumpRecord(), nullptr, 7, 0);
    move.m_moveReference = reference;
    ASSERT_TRUE(move.CreateModeless(&host::MainFrame()));
    EXPECT_FALSE(move.m_setUpFailed);
    EXPECT_DOUBLE_EQ(move.m_scale, 4) << "the reference, not the copy source";
    EXPECT_DOUBLE_EQ(move.m_height, 300);
    EXPECT_FALSE(move.Item(ids::kOperationList).IsEnabled());
    EXPECT_FALSE(move.Item(ids::kDoubleLineCheck).IsEnabled());
    (void)move.DestroyWindow();

    // The window is created even though its set-up fails. The failure shows only in m_setUpFailed,
    // so a caller must look there as well, and the window still has to be destroyed.
    CKikiDlg without(PumpRecord(), nullptr, 7, 0);
    ASSERT_TRUE(without.CreateModeless(&host::MainFrame()));
    EXPECT_TRUE(without.m_setUpFailed) << "no reference part";
    (void)without.DestroyWindow();
}

TEST_F(KikiOpenersTest, ABatchMovePlacesItsPartOnceAndEndsTheDrag)
{
    const host::ObjectId reference =
        PlacedPart({L"1|ポンプ|1|", L"S401|300|6|1|99|1|"}, {L"0|||01||0|"});
    KikiPlacement().copySource = reference;
    CKikiDlg move(PumpRecord(), nullptr, 7, 0);
    move.m_moveReference = reference;
    ASSERT_TRUE(move.CreateModeless(&host::MainFrame()));
    ASSERT_FALSE(move.m_setUpFailed);
    // The drag is expected to end after one placement even with this flag set.
    move.m_handlers.staysOpen = true;
    // Two points are offered: the first places the moved part and ends the drag.
    for (const host::Point3d point : {host::Point3d{100, 100, 0}, host::Point3d{300, 300, 0}}) {
        // Each point is approached from 5 units away, then reached, then typed as text such as
        // 100,100, so the drag sees movement before it gets the answer.
        host::InputQueue::Get().Push(host::CursorMove{point - host::Vector3d(5, 5, 0), {}});
        host::InputQueue::Get().Push(host::CursorMove{point, {}});
        host::InputQueue::Get().Push(host::TypedText{host::Format(L"%g,%g", point.x, point.y)});
    }
    // Ends the drag if it should still be running after both points; the count below then reports
    // the extra placement.
    host::InputQueue::Get().Push(host::EscapeKey{});
    (void)move.StartPlacementDrag(7, nullptr);
    // The second point and the Escape may still be queued after the drag has ended, and must not
    // reach later input.
    host::InputQueue::Get().Clear();
    std::vector<host::Point3d> placed;
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    // The reference carries a KX_LINK record too, so it is excluded by id; what remains with a
    // link was placed by the drag.
    for (const host::ObjectId id : model->EntityIds())
        if (auto part = host::OpenForRead<host::BlockReference>(id);
            part && id != reference && hostutil::XDataStrings(id, kxcomn::kLinkApp))
            placed.push_back(part->Position());
    ASSERT_EQ(placed.size(), 1u) << "one placement, then the drag ended";
    EXPECT_TRUE(placed[0].IsEqualTo({100, 100, 0})) << placed[0].x << "," << placed[0].y;
    EXPECT_FALSE(move.IsContinuing());
    (void)move.DestroyWindow();
}

TEST_F(KikiOpenersTest, TheSwatchOpensTheColourDialogAlsoByEnter)
{
    CKikiDlg& p = Open(0);
    // The answer is queued before the button is pressed, because the colour dialog takes it from
    // the queue when it opens.
    host::InputQueue::Get().Push(host::ColorAnswer{3});
    Press(p, ids::kColourButton);
    EXPECT_EQ(p.m_colourIndex, L"3");
    EXPECT_EQ(p.m_colourRgb, host::AciToRgb(3));
    EXPECT_EQ(p.GetColorIndex(), 3) << "the swatch shows it";

    (void)p.Item(ids::kColourButton).TakeFocus();
    host::InputQueue::Get().Push(host::ColorAnswer{5});
    // 0x0D is the Enter key. With the focus on the swatch the palette handles it itself, and it
    // opens the same dialog as a click.
    host::Message enter{p.Item(ids::kColourButton), host::msg::kKeyDown, 0x0D, 0};
    EXPECT_TRUE(p.PreTranslate(enter));
    EXPECT_EQ(p.m_colourIndex, L"5");
    (void)p.Item(ids::kAngleEdit).TakeFocus();
    // 0x1B is Escape. The angle field has the focus, so neither this nor the Enter after it may
    // open the colour dialog or close the window.
    host::Message escape{p.Item(ids::kAngleEdit), host::msg::kKeyDown, 0x1B, 0};
    (void)p.PreTranslate(escape);
    host::Message other{p.Item(ids::kAngleEdit), host::msg::kKeyDown, 0x0D, 0};
    (void)p.PreTranslate(other);
    EXPECT_TRUE(p.Handle().Exists()) << "neither Enter nor Escape closes the palette";
    EXPECT_EQ(p.m_colourIndex, L"5");
}

TEST_F(KikiOpenersTest, ASecondReplacePressWithdrawsTheRequest)
{
    // The return value is of no interest: the call empties the list of sent commands, so that the
    // check below sees only what the button sends.
    CKikiDlg& p = Open(0);
    (void)TakeSentCommands();
    Press(p, ids::kPlaceButton);
    EXPECT_EQ(p.m_replaceRequest, 1);
    EXPECT_EQ(KikiPlacement().replaceRequest, 1);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD "}));
    // The list was emptied by the check before, so an empty list here means that withdrawing the
    // request sends nothing.
    Press(p, ids::kPlaceButton);
    EXPECT_EQ(p.m_replaceRequest, 0);
    EXPECT_TRUE(TakeSentCommands().empty());
    // The two buttons leave different requests in the same field: 1 for the place button, 2 for
    // the each button.
    Press(p, ids::kEachButton);
    EXPECT_EQ(p.m_replaceRequest, 2);
}

TEST_F(KikiOpenersTest, ContactHidesTheDepthRowAndChangesTheGripPoint)
{
    CKikiDlg& p = Open(0);
    (void)p.Item(ids::kOffsetEdit).SetText(L"0");
    // The method number and the operation are counted differently: method 1 gives operation 2, and
    // it also moves the grip number to 1.
    p.SetPlacementMethod(1);
    EXPECT_EQ(p.m_operation, 2);
    EXPECT_EQ(p.m_gripNo, 1);
    EXPECT_FALSE(p.Item(ids::kCountDepthEdit).IsVisible());
    EXPECT_TRUE(p.Item(ids::kOffsetEdit).IsVisible());
    (void)p.Item(ids::kOffsetEdit).SetText(L"150");
    // Method 3 hides the offset field without touching its text, so a value typed before is still
    // there. The method is also remembered for the next palette.
    p.SetPlacementMethod(3);
    EXPECT_EQ(p.Item(ids::kOffsetEdit).Text(), L"150") << "一括 keeps a typed offset";
    EXPECT_FALSE(p.Item(ids::kOffsetEdit).IsVisible());
    EXPECT_EQ(KikiPlacement().rememberedOperation, 3);
}

TEST_F(KikiOpenersTest, TheBarsEquipmentPageCopiesTheRealPaletteAndItsColour)
{
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    // The palette has to be open before the bar shows its page, since the page's values are copied
    // from the palette's controls.
    CKikiDlg& p = Open(0, L"倍率：50 高さ：2400 ");
    (void)p.Item(ids::kAngleEdit).SetText(L"90");
    bar->ShowEquipmentPage(0);
    EXPECT_EQ(bar->Control(12144).Text(), L"90") << "the angle";
    EXPECT_EQ(bar->Control(12169).Text(), L"50") << "the scale";
    EXPECT_EQ(bar->Control(12146).Text(), L"2400") << "the height";
    EXPECT_EQ(bar->SwatchColor(), (host::Rgb{255, 0, 0})) << "the folder's colour";
    host::InputQueue::Get().Push(host::ColorAnswer{3});
    Press(p, ids::kColourButton);
    // The bar's page is not shown again in between, so the palette itself passes its new colour on
    // to the bar.
    EXPECT_EQ(bar->SwatchColor(), host::AciToRgb(3));
}

TEST_F(KikiOpenersTest, TheShapeMenuOffersTheSizesOfThePartsSizeTable)
{
    // The size table lies in the drawing's own folder under a shortened name. A name as short as
    // a.dx leads to no table, and the path comes back empty.
    EXPECT_EQ(ShapeSizeTablePath(L"C:\\kx\\Parts\\弁\\VALVES-01.dxf"),
              L"C:\\kx\\Parts\\弁\\VALVE.siz");
    EXPECT_EQ(ShapeSizeTablePath(L"a.dx"), L"");
    CKikiDlg& p = Open(1);
    // The menu is built before the size table is written, so the same call gives one item here and
    // two further down.
    host::Menu menu;
    ChosenPart().PartsSelectDrawing = L"C:\\kx\\Parts\\弁\\VALVES-01.dxf";
    ASSERT_EQ(BuildShapeSizeMenu(nullptr, nullptr, &menu, nullptr, &p), &menu);
    ASSERT_EQ(menu.Count(), 1) << "no size table: only 形状変更";
    EXPECT_EQ(menu.ItemText(0), L"形状変更");

    WriteBytes(Installation() / "Parts" / "弁" / "VALVE.siz", "20A|x\n25A|y\n");
    host::Menu withSizes;
    (void)BuildShapeSizeMenu(nullptr, nullptr, &withSizes, nullptr, &p);
    ASSERT_EQ(withSizes.Count(), 2);
    ASSERT_NE(withSizes.SubMenu(1), nullptr);
    EXPECT_EQ(withSizes.ItemText(1), L"口径変更");
    EXPECT_EQ(withSizes.SubMenu(1)->ItemText(1), L"25A");
    // Ids follow the row number: 25A is row 1 counted from 0 and has id 20301, the id that
    // OnRiserCentreMenu is given below.
    EXPECT_EQ(withSizes.SubMenu(1)->ItemId(1), 20301);

    // The size is part of the drawing's name, so choosing 25A has to change both texts:
    // VALVE-20A-01 becomes VALVE-25A-01 along with the size text.
    KikiPlacement().currentPart.drawing = L"C:\\kx\\Parts\\弁\\VALVE-20A-01.dxf";
    KikiPlacement().currentPart.sizeText = L"20A";
    OnRiserCentreMenu(20301, nullptr, &p);
    EXPECT_EQ(KikiPlacement().currentPart.sizeText, L"25A");
    EXPECT_EQ(KikiPlacement().currentPart.drawing, L"C:\\kx\\Parts\\弁\\VALVE-25A-01.dxf");
    // The choice uses up the list of offered sizes, which belongs to the menu just answered.
    EXPECT_TRUE(p.m_sizeTexts.empty());
    OnRiserCentreMenu(20200, nullptr, &p);
    EXPECT_EQ(KikiPlacement().currentPart.drawing, L"C:\\kx\\Parts\\弁\\VALVE-25A-01.dxf")
        << "a refused part selection keeps the part";
}

TEST_F(KikiOpenersTest, AChosenSizeReplacesTheDragsPartByTheDrawingOfThatSize)
{
    // Only the 25A drawing is written. The 20A part in the drag needs no file here, and 32A has
    // none, which the last step relies on.
    WriteBytes(Installation() / "Parts" / "弁" / "VALVE-25A-01.kxf",
               "H 0 0 600 400\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
               "2 0 0 0\r\n0 600 0 0\r\n2 0 0 0\r\n0 0 400 0\r\n");
    CKikiDlg& p = Open(0);
    CDrag drag;
    // The palette only points at this local drag, so the pointer is taken back before the test
    // ends and the drag is destroyed.
    p.m_drag = &drag;
    (void)drag.Append(new host::PointEntity(host::Point3d{0, 0, 0}));
    // Kept for comparison: after the choice, the drag's only entity must be a different one.
    const host::Entity* first = drag.At(0);
    KikiPlacement().currentPart.drawing = L"C:\\kx\\Parts\\弁\\VALVE-20A-01.dxf";
    KikiPlacement().currentPart.sizeText = L"20A";
    p.m_sizeTexts = {L"20A", L"25A", L"32A"};
    // Menu numbers start at 300, so 301 picks index 1 of the size texts, 25A.
    p.OnShapeSizeMenu(301);
    ASSERT_EQ(drag.Length(), 1);
    const auto* reference = host::Cast<host::BlockReference>(drag.At(0));
    ASSERT_NE(reference, nullptr) << "the part of the chosen size";
    EXPECT_NE(static_cast<const host::Entity*>(reference), first);
    EXPECT_EQ(p.m_partRecord.drawing, L"C:\\kx\\Parts\\弁\\VALVE-25A-01.dxf");
    EXPECT_EQ(reference->ColorIndex(), 3) << "styled as the palette's part";
    EXPECT_TRUE(p.m_sizeTexts.empty());

    p.m_sizeTexts = {L"32A"};
    // 300 is index 0, now 32A. The size text changes although the drag keeps its part, so the two
    // may differ after a size without a drawing.
    p.OnShapeSizeMenu(300);
    EXPECT_EQ(drag.At(0), static_cast<const host::Entity*>(reference))
        << "no drawing of that size: the drag keeps its part";
    EXPECT_EQ(KikiPlacement().currentPart.sizeText, L"32A");
    p.m_drag = nullptr;
}

TEST_F(KikiOpenersTest, SavedSettingsComeBackInTheNextPalette)
{
    // The layer is the drawing's, so both palettes list it at the same place.
    EnsureLayer(L"ポンプ層");
    CKikiDlg& first = Open(0, L"倍率：50 高さ：2400 ");
    first.m_angle = 30;
    first.m_pickedAngle = 15;
    first.m_turnAngle = 90;
    first.m_gripNo = 2;
    const KikiSavedSettings saved = first.SaveSettings();
    // Kind 6 is a route part, so its own opening does not supply the pump values; what is found
    // below comes from the saved settings.
    CKikiDlg& next = Open(6);
    next.RestoreSettings(saved);
    EXPECT_EQ(next.m_layer, L"ポンプ層") << "the layer combo's index of the first palette";
    EXPECT_EQ(next.m_colourRgb, (host::Rgb{255, 0, 0}));
    // The index comes back as 1, the ACI red that fits 255, 0, 0, and not as the 3 of the folder's
    // row that the first palette held.
    EXPECT_EQ(next.m_colourIndex, L"1");
    EXPECT_DOUBLE_EQ(next.m_scale, 50);
    EXPECT_DOUBLE_EQ(next.m_height, 2400);
    EXPECT_EQ(next.Item(ids::kAngleEdit).Text(), L"30");
    EXPECT_DOUBLE_EQ(next.m_turnAngle, 90);
    EXPECT_EQ(next.m_gripNo, 2);

    host::StringList items = {L"3|P|1.00|"};
    // The level of the part is the floor level plus its height: 3500 + 2400.5 = 5900.5 goes into
    // SELV, and the floor level alone into SELD.
    next.m_floorLevelForTexts = 3500;
    next.WriteElevationItems(items, L"2400.5");
    EXPECT_NE(std::find(items.begin(), items.end(), L"SELV|5900.5|6|1|99|1|"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), L"SELD|3500|6|1|99|1|"), items.end());
}

TEST_F(KikiOpenersTest, KxDuctStandTakesTheDuctPalettesCategoriesHeightAndFolderLayer)
{
    // The duct palette as far as the riser command reads it.
    host::DialogTemplate t;
    t.id = 400;
    t.rectDlu = {0, 0, 200, 40};
    // The texts of 401, 402, 430 and 435 become the folder levels of the part, in this order, and
    // 406 gives the height.
    t.items = {{401, L"Edit", L"角ダクト", {0, 0, 40, 12}, 0, 0},
               {402, L"Edit", L"給気", {42, 0, 82, 12}, 0, 0},
               {430, L"Edit", L"一般", {84, 0, 120, 12}, 0, 0},
               {435, L"Edit", L"亜鉛鉄板", {122, 0, 160, 12}, 0, 0},
               {406, L"Edit", L"2800", {0, 14, 40, 26}, 0, 0}};
    auto duct = std::make_unique<host::Dialog>(t);
    ASSERT_TRUE(duct->CreateModeless(&host::MainFrame()));
    // The registry takes over the dialog here, so from now on it is reached through PaletteWindow
    // and ended by DestroyPalette.
    RegisterPalette(PaletteKind::Duct, std::move(duct));
    const host::WindowHandle window = PaletteWindow(PaletteKind::Duct);
    ChosenPart().ChosenPartDrawing = kPumpDrawing;
    CKikiDlg* seen = nullptr;
    bool selectorsOff = false;
    host::SetDragWaitHook([&] { seen = equipment::KikiPalette(); });
    // The riser builder comes with the placement engine: the drag ends at once, so the palette's
    // state is looked at right after the opening instead.
    equipment::RunDuctStandCommand();
    seen = equipment::KikiPalette();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->m_mode, 2);
    EXPECT_EQ(seen->m_compact, 1);
    EXPECT_EQ(seen->m_partFolder,
              L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\一般\\亜鉛鉄板\\立管");
    // The part's folder is four levels deeper than the folder in the route table's row, which ends
    // at 角ダクト. The longer path still finds the row it begins with.
    EXPECT_EQ(seen->m_layer, L"角ダクト層") << "the row of a left part of the folder";
    EXPECT_EQ(seen->m_colourIndex, L"5");
    EXPECT_DOUBLE_EQ(seen->m_height, 2800);
    // The palette notes which of the duct palette's selectors it switched off, so that exactly
    // these can be enabled again once the drag is over.
    EXPECT_EQ(seen->m_disabledIds, (std::vector<int>{401, 402}));
    selectorsOff = !window.Child(401).IsEnabled();
    EXPECT_FALSE(selectorsOff) << "enabled again after the drag";
    EXPECT_TRUE(KikiPlacement().partsCommand.empty());
    DestroyPalette(PaletteKind::Duct);
}

TEST_F(KikiOpenersTest, TheRvmVariantsDuctRiserTakesTheProjectsDuctSystem)
{
    // Both switches are set before the command runs: the customer setting and the duct option of
    // the variant.
    Settings().rvmCustomer = true;
    duct::DuctOptions().rvmVariant = true;
    // The two records agree in kind, use and materials. Only the system name tells them apart, so
    // the fifth selection decides between L1 and L2.
    WriteBytes(SystemDir() / "Custom" / "P" / "RVM.prj",
               "[PROJECT]\nNAME=P\n"
               "[DUCT-001]\nKIND=角ダクト\nUSED=給気\nMAT1=一般\nMAT2=亜鉛鉄板\nSYSTEMNAME=SA-1\n"
               "LAYERNAME=L1\nCOLORNUMBER=3\nHEIGHT=3300\n"
               "[DUCT-002]\nKIND=角ダクト\nUSED=給気\nMAT1=一般\nMAT2=亜鉛鉄板\nSYSTEMNAME=SA-2\n"
               "LAYERNAME=L2\nCOLORNUMBER=4\nHEIGHT=3500\n");
    host::DialogTemplate t;
    t.id = 400;
    t.rectDlu = {0, 0, 200, 40};
    t.items = {{401, L"Edit", L"角ダクト", {0, 0, 40, 12}, 0, 0},
               {402, L"Edit", L"給気", {42, 0, 82, 12}, 0, 0},
               {430, L"Edit", L"一般", {84, 0, 120, 12}, 0, 0},
               {435, L"Edit", L"亜鉛鉄板", {122, 0, 160, 12}, 0, 0},
               {442, L"Edit", L"SA-2", {162, 0, 198, 12}, 0, 0},
               {406, L"Edit", L"2800", {0, 14, 40, 26}, 0, 0}};
    auto duct = std::make_unique<host::Dialog>(t);
    ASSERT_TRUE(duct->CreateModeless(&host::MainFrame()));
    RegisterPalette(PaletteKind::Duct, std::move(duct));
    ChosenPart().ChosenPartDrawing = kPumpDrawing;
    struct Case {
        const char* name;
        const wchar_t* project;
        const wchar_t* system;
        const wchar_t *layer, *colour;
    };
    // An open project without a fitting record gives layer 0 and colour 0 and does not fall back
    // on the route layer table; that table is used only when no project is open.
    const Case cases[] = {
        {"the record of the five selections", L"P", L"SA-2", L"L2", L"4"},
        {"no record of that system", L"P", L"SA-9", L"0", L"0"},
        {"no project: the route layer table", L"", L"SA-2", L"角ダクト層", L"5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The project name is returned by reference and shared, so it is assigned for each case
        // and cleared after the loop.
        CurrentProjectName() = c.project;
        (void)PaletteWindow(PaletteKind::Duct).Child(442).SetText(c.system);
        equipment::RunDuctStandCommand();
        const CKikiDlg* p = equipment::KikiPalette();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_layer, c.layer);
        EXPECT_EQ(p->m_colourIndex, c.colour);
        // In the case without a record the colour is 0, and no RGB is expected for it.
        if (std::wstring(c.colour) != L"0") {
            EXPECT_EQ(p->m_colourRgb, host::AciToRgb(host::WtoI(c.colour)));
        }
    }
    CurrentProjectName().clear();
    DestroyPalette(PaletteKind::Duct);
}

TEST_F(KikiOpenersTest, TheFlexibleRiserReadsItsSizeAndTheRackRiserNeedsItsPalette)
{
    ChosenPart().ChosenPartDrawing = kPumpDrawing;
    // The size 0 is given on purpose: anything below 1 is replaced, so the stored value must be
    // 140.
    UseOptions("KPIPE_SINGLE_STAND=on\nKPIPE_SINGLE_STAND_SIZE=0");
    equipment::RunFlexDuctStandCommand();
    EXPECT_TRUE(KikiPlacement().flexSingleStand);
    EXPECT_EQ(KikiPlacement().flexSingleStandSize, 140) << "a size below 1 stores 140";
    ASSERT_NE(equipment::KikiPalette(), nullptr);
    EXPECT_EQ(equipment::KikiPalette()->m_mode, 2);
    // C:\kx\Parts is 11 characters long, so finding the text at position 11 means that the route
    // folder follows directly after the parts folder.
    EXPECT_EQ(equipment::KikiPalette()->m_partFolder.find(L"\\経路\\vez配管\\"), 11u)
        << "without the flexible-duct palette: the flexible route folder";
    // 200 differs from the 140 stored before, so the check below can tell a kept value from a
    // replaced one.
    KikiPlacement().flexSingleStandSize = 200;
    UseOptions("");
    equipment::RunFlexDuctStandCommand();
    EXPECT_EQ(KikiPlacement().flexSingleStandSize, 200) << "a missing key keeps the size";

    // The palette of the riser command above is removed first, so a null palette afterwards shows
    // that the rack command opened nothing.
    equipment::ResetKikiPalette();
    equipment::RunRackStandCommand();
    EXPECT_EQ(equipment::KikiPalette(), nullptr) << "no rack palette: nothing opens";
}

TEST_F(KikiOpenersTest, KxKikiDesignOpensKindZeroAndPutsTheLineWeightBack)
{
    // A small drawing of two lines, enough for the command to have a part to drag.
    WriteBytes(Installation() / "Parts" / "機器" / "ポンプ" / "PUMP-A-01.kxf",
               "H 0 0 600 400\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
               "2 0 0 0\r\n0 600 0 0\r\n2 0 0 0\r\n0 0 400 0\r\n");
    WriteBytes(Installation() / "Parts" / "機器" / "ポンプ" / "PUMP-A.csv",
               "SNAM|ポンプ\nSPLT|0\nSPOS|wall\n");
    ChosenPart().ChosenPartDrawing = kPumpDrawing;
    ChosenPart().ChosenPartTable = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A.csv";
    // The general weight and the equipment weight differ, so the hook can tell which one applies
    // while the drag runs.
    gblComn_lineWeight = host::LineWeight::W025;
    gblComn_kikiLineWeight = host::LineWeight::W050;
    CKikiDlg* seen = nullptr;
    int operation = -1;
    host::LineWeight during{};
    // The hook runs while the drag waits for input, the only moment at which the temporary line
    // weight and the opening operation can be seen.
    host::SetDragWaitHook([&] {
        seen = equipment::KikiPalette();
        operation = seen != nullptr ? seen->m_operationIndex : -1;
        during = gblComn_lineWeight;
    });
    equipment::RunKikiDesignCommand();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->m_mode, 0);
    EXPECT_EQ(seen->m_compact, 0);
    EXPECT_EQ(operation, 1) << "SPLT 0 with SPOS wall starts in 接触";
    EXPECT_EQ(during, host::LineWeight::W050);
    EXPECT_EQ(gblComn_lineWeight, host::LineWeight::W025) << "put back after the drag";
}

// A part opened after a double-line variable part is told by its single-line symbol again, not by
// the double-line symbol that part was told by: a click on a riser places it there, as any part
// that does not follow a riser.
TEST_F(KikiOpenersTest, APartOpenedAfterADoubleLineVariablePartIsToldByItsSingleLineSymbol)
{
    WriteBytes(Installation() / "Parts" / "機器" / "ポンプ" / "PUMP-A-01.kxf",
               "H 0 0 600 400\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
               "2 0 0 0\r\n0 600 0 0\r\n2 0 0 0\r\n0 0 400 0\r\n");
    // The single-line name is an ordinary one and the double-line name is the riser-following
    // symbol, so the test turns on which of the two the part is told by.
    WriteBytes(Installation() / "Parts" / "機器" / "ポンプ" / "PUMP-A.csv",
               "SSNM|PUMP-A\nSDNM|PQV10001-D\nSPLT|1\n");
    kxcomn_test::PartSpec riser;
    riser.name = L"RBRD-1";
    riser.at = {500, 500, 0};
    riser.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    riser.linkRecord = L"1|a|b|||01|0|";
    riser.rotationDeg = 30;
    riser.attributes = {{L"SMFG", L"ACME"}, {L"S401", L"2300"}};
    const host::ObjectId riserId = builder->Place(riser);
    ChosenPart().ChosenPartDrawing = kPumpDrawing;
    ChosenPart().ChosenPartTable = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A.csv";
    ChosenPart().ChosenDoubleLine = false;
    KikiPlacement().currentPart.doubleLine = 1;  // as a double-line variable part leaves it
    int waits = 0;
    host::SetDragWaitHook([&] {
        // The first wait moves to the riser and clicks it once; every later wait sends Escape, so
        // the drag ends whatever the click has done.
        if (++waits == 1) {
            host::InputQueue::Get().Push(host::CursorMove{{495, 495, 0}, {}});
            host::InputQueue::Get().Push(host::CursorMove{{500, 500, 0}, {}});
            host::InputQueue::Get().Push(host::MouseAction{.point = {500, 500, 0}});
        } else {
            host::InputQueue::Get().Push(host::EscapeKey{});
        }
    });
    equipment::RunKikiDesignCommand();
    // The hook counts in a local variable and is withdrawn as soon as the command returns;
    // leftover input is removed with it.
    host::SetDragWaitHook({});
    host::InputQueue::Get().Clear();

    std::vector<host::Point3d> placed;
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    // The riser has a link record of its own and is left out by id, so the list holds only what
    // the command placed.
    for (const host::ObjectId id : model->EntityIds())
        if (auto part = host::OpenForRead<host::BlockReference>(id);
            part && id != riserId && hostutil::XDataStrings(id, kxcomn::kLinkApp))
            placed.push_back(part->Position());
    ASSERT_EQ(placed.size(), 1u) << "the click on the riser places the part";
    EXPECT_TRUE(placed[0].IsEqualTo({500, 500, 0})) << placed[0].x << "," << placed[0].y;
    // ChosenPart outlives the test, so the flag is set back to true for the tests that follow.
    ChosenPart().ChosenDoubleLine = true;
}

// A library part whose table beside its drawing names a riser-following symbol follows the riser
// clicked: the click on the riser puts it there, turned as the riser is, and the next click,
// wherever it is, places it on the riser.
TEST_F(KikiOpenersTest, ALibraryPartWhoseTableNamesARiserFollowingSymbolFollowsTheRiser)
{
    // Drawn single-line from the drawing its SSNM names.
    WriteBytes(Installation() / "Parts" / "機器" / "ポンプ" / "PQV10001-A-01.kxf",
               "H 0 0 600 400\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
               "2 0 0 0\r\n0 600 0 0\r\n2 0 0 0\r\n0 0 400 0\r\n");
    // Here the names are the other way round from the test before: the single-line name is the
    // riser-following symbol, and the part is opened single-line.
    WriteBytes(Installation() / "Parts" / "機器" / "ポンプ" / "PUMP-A.csv",
               "SSNM|PQV10001-A\nSDNM|PUMP-A\nSPLT|1\n");
    kxcomn_test::PartSpec riser;
    riser.name = L"RBRD-1";
    riser.at = {500, 500, 0};
    riser.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    riser.linkRecord = L"1|a|b|||01|0|";
    // The angle of the riser has to turn up again in the placed part; an unturned part would show
    // that only the position was taken over.
    riser.rotationDeg = 30;
    riser.attributes = {{L"SMFG", L"ACME"}, {L"S401", L"2300"}};
    const host::ObjectId riserId = builder->Place(riser);
    ChosenPart().ChosenPartDrawing = kPumpDrawing;
    ChosenPart().ChosenPartTable = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A.csv";
    ChosenPart().ChosenDoubleLine = false;
    int waits = 0;
    host::SetDragWaitHook([&] {
        ++waits;
        // The first click is on the riser at (500, 500), the second at (700, 300), well away from
        // it. From the third wait on only Escape is sent.
        const host::Point3d at =
            waits == 1 ? host::Point3d{500, 500, 0} : host::Point3d{700, 300, 0};
        if (waits <= 2) {
            host::InputQueue::Get().Push(host::CursorMove{at - host::Vector3d(5, 5, 0), {}});
            host::InputQueue::Get().Push(host::CursorMove{at, {}});
            host::InputQueue::Get().Push(host::MouseAction{.point = at});
        } else {
            host::InputQueue::Get().Push(host::EscapeKey{});
        }
    });
    equipment::RunKikiDesignCommand();
    host::SetDragWaitHook({});
    host::InputQueue::Get().Clear();

    std::vector<host::ObjectId> placed;
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds())
        if (id != riserId && hostutil::XDataStrings(id, kxcomn::kLinkApp))
            placed.push_back(id);
    ASSERT_EQ(placed.size(), 1u) << "the click on the riser only puts the part on it";
    auto part = host::OpenForRead<host::BlockReference>(placed[0]);
    ASSERT_TRUE(part);
    // The position is that of the riser, although the click that placed the part was at (700,
    // 300).
    EXPECT_TRUE(part->Position().IsEqualTo({500, 500, 0}))
        << part->Position().x << "," << part->Position().y;
    // The reference gives its rotation in radians, so it is turned into degrees before it is
    // compared with the riser's 30.
    EXPECT_NEAR(part->RotationRad() * 180 / std::numbers::pi, 30, 1e-9);
    ChosenPart().ChosenDoubleLine = true;
}

TEST_F(KikiOpenersTest, TheLevelRecordsComeFromTheLevelControls)
{
    // Must be on before the palette opens, because the level field is made during the opening and
    // stays null otherwise.
    duct::DuctOptions().elRoute = true;
    CKikiDlg& p = Open(0);
    ASSERT_FALSE(p.m_elEdit.IsNull());
    ASSERT_TRUE(p.m_elEdit.SetText(L"5900.5"));
    p.m_floorLevel = 3500.256;
    // The list already has a SELV entry but no SELD or SFLN. One entry is therefore rewritten in
    // place and two are appended, which makes four.
    host::StringList list = {L"3|P|1.00|", L"SELV|0|6|1|99|1|"};
    equipment::WriteLevelRecords(p, list, false);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1], L"SELV|5900.5|6|1|99|1|") << "an entry there keeps its fields";
    // The level 3500.256 is written with two decimals, as 3500.26. This entry is new, so its
    // fields are the default ones and not those of the SELV entry.
    EXPECT_EQ(list[2], L"SELD|3500.26|6|0|99|1|");
    EXPECT_EQ(list[3].rfind(L"SFLN|", 0), 0u);
    // With true the level is emptied and the entry itself stays. The second call finds all of its
    // records in the list, so the count remains at four.
    equipment::WriteLevelRecords(p, list, true);
    EXPECT_EQ(list[1], L"SELV||6|1|99|1|") << "the level cleared";
    EXPECT_EQ(list.size(), 4u);

    duct::DuctOptions().elRoute = false;
    CKikiDlg& withoutLevels = Open(0);
    host::StringList untouched = {L"3|P|1.00|"};
    equipment::WriteLevelRecords(withoutLevels, untouched, false);
    EXPECT_EQ(untouched.size(), 1u) << "no level edit, no records";
}

}  // namespace
}  // namespace tarvo::testing
