// The part the user uses in the parts preview pane, handed over: the chosen-part values and the
// place command in a parts palette, the parametric part, the view direction, and the design
// manager's conduit row through the pipe palette.
#include "parts_preview_fixture.h"

#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "kxcomn/ui/j_combo_box.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <fstream>

namespace tarvo::testing {
namespace {

using Commands = std::vector<std::wstring>;

// Only the commands of the hand-over: the palettes a parts palette opens queue their own.
Commands PlaceCommands(const Commands& sent)
{
    Commands place;
    for (const std::wstring& command : sent)
        if (command.starts_with(L"KX_PARTS_SELECT") || command.starts_with(L"KX_KIKI_") ||
            command.starts_with(L"KX_DUCT_OTHER") || command.starts_with(L"KX_VIEW_WPIPE"))
            place.push_back(command);
    return place;
}

TEST_F(PartsPreviewTest, ARoutePartIsHandedToThePartsPickerAndThePaletteHides)
{
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder);
    ASSERT_TRUE(m_host.Handle().IsVisible());
    UseRow(pane, 0);
    EXPECT_EQ(PlaceCommands(TakeSentCommands()), (Commands{L"KX_PARTS_SELECT "}));
    const ChosenPartValues& chosen = ChosenPart();
    EXPECT_EQ(chosen.ChosenPartDrawing, kRoutePartsFolder + L"VALVED-01.dxf");
    EXPECT_EQ(chosen.ChosenPartTable, kRoutePartsFolder + L"VALVE.csv");
    EXPECT_EQ(chosen.PartsSelectFlag, 1);
    EXPECT_EQ(chosen.PartsSelectDrawing, chosen.ChosenPartDrawing);
    EXPECT_EQ(chosen.PartsBrowserCommand, L"KX_DRAW_MANAGER");
    EXPECT_TRUE(chosen.ChosenDoubleLine);
    EXPECT_EQ(chosen.ChosenViewPosition, 1);
    EXPECT_FALSE(m_host.Handle().IsVisible()) << "the palette's own window hides after a pick";
}

TEST_F(PartsPreviewTest, AVariableDuctPartIsTheTableOfTheDuctFittingPartsDialog)
{
    // A folder of variable duct parts carries its parts table.
    WriteBytes(RouteParts() / "ダクト部品.csv", "");
    CPreView& pane = OpenPane(2, false, kRoutePartsFolder);
    duct::PartState().partTablePath = L"left from before";
    UseRow(pane, 0);
    const Commands sent = TakeSentCommands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), L"KX_DUCT_VARIABLE "), sent.end());
    EXPECT_EQ(duct::PartState().partTablePath, kRoutePartsFolder + L"VALVE.csv")
        << "the dialog's part";
    EXPECT_EQ(ChosenPart().ChosenPartTable, kRoutePartsFolder + L"VALVE.csv");
}

TEST_F(PartsPreviewTest, NothingSelectedOrNoDrawingHandsNothingOverSilently)
{
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder);
    pane.OnUsePart();  // no row selected
    fs::remove(RouteParts() / "VALVED-01.dxf");
    UseRow(pane, 0);  // its drawing went since the listing, without a preview root
    EXPECT_TRUE(PlaceCommands(TakeSentCommands()).empty());
    EXPECT_TRUE(ChosenPart().ChosenPartTable.empty());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty()) << "refusals say nothing";
}

// The sample damper PDAMPER is a plain part; named with a parametric drawing (SPNM) it is one.
void NameDamperParametricDrawing(const fs::path& fanFolder)
{
    std::ofstream(fanFolder / "PDAMPER.csv", std::ios::binary | std::ios::app)
        << "SPNM|PDAMPER.csw|6|0|99|0|\r\n";
}

TEST_F(PartsPreviewTest, AParametricPartIsHandedToTheVariablePartCommand)
{
    NameDamperParametricDrawing(FanFolder());
    CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
    ChosenPart().ChosenPartTable = L"left from before";
    UseRow(pane, 1);  // PDAMPER: its symbol name begins with "P" and it names its drawing
    EXPECT_EQ(PlaceCommands(TakeSentCommands()), (Commands{L"KX_KIKI_VARIABLE "}));
    EXPECT_EQ(ChosenPart().ParamPartTable, kFanFolder + L"PDAMPER.csv");
    EXPECT_TRUE(ChosenPart().ChosenPartTable.empty());
    EXPECT_EQ(ChosenPart().ChosenPartDrawing, kFanFolder + L"PDAMPER-01.dxf");
}

// A symbol name beginning with "P" makes a parametric part only with what such a part is drawn
// from (its SPRM parameter table, SPNM drawing name or parameter set): the pump PUMP-A is plain,
// listed and placed from its own drawing.
TEST_F(PartsPreviewTest, OnlyAPartWithItsParametricDrawingOrParametersIsParametric)
{
    const fs::path pumps = Installation() / "Parts" / fs::u8path("機器/ポンプ");
    fs::create_directories(pumps.parent_path());
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("機器/ポンプ"), pumps,
             fs::copy_options::recursive);
    const std::wstring pumpFolder = WindowsPath("Parts\\機器\\ポンプ\\");
    // A part of the same name rule with a parameter set beside its table.
    WriteBytes(pumps / "PBOX.csv", "SSNM|PBOX|6|0|99|0|\nSDNM|PBOX|6|0|99|0|\n");
    WriteBytes(pumps / "PBOX1.csw", "SW01|800|\n");
    WriteBytes(pumps / "PBOX-01.dxf", "0\nEOF\n");
    // And one naming its parameter table.
    WriteBytes(pumps / "PTOWER.csv",
               "SSNM|P391|6|0|99|0|\nSDNM|P391|6|0|99|0|\nSPRM|TW|6|0|99|0|\n");
    WriteBytes(pumps / "P391-01.dxf", "0\nEOF\n");
    WriteBytes(pumps / "ソート順定義.csv", "PUMP-A|ポンプ|1\nPBOX|箱|2\nPTOWER|塔|3\n");
    NameDamperParametricDrawing(FanFolder());
    struct Case {
        const char* what;
        std::wstring folder;
        int row;
        std::wstring command;
        std::wstring table;  // the part table, ChosenPartTable or ParamPartTable by the command
        std::wstring drawing;
    };
    const Case cases[] = {
        {"the pump", pumpFolder, 0, L"KX_KIKI_DESIGN ", pumpFolder + L"PUMP-A.csv",
         pumpFolder + L"PUMP-A-01.dxf"},
        {"a part with its parameter set", pumpFolder, 1, L"KX_KIKI_VARIABLE ",
         pumpFolder + L"PBOX.csv", pumpFolder + L"PBOX-01.dxf"},
        {"a part naming its parameter table", pumpFolder, 2, L"KX_KIKI_VARIABLE ",
         pumpFolder + L"PTOWER.csv", pumpFolder + L"P391-01.dxf"},
        {"a part naming its parametric drawing", kFanFolder, 1, L"KX_KIKI_VARIABLE ",
         kFanFolder + L"PDAMPER.csv", kFanFolder + L"PDAMPER-01.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPreView& pane = OpenPane(0, false, c.folder, std::nullopt, L"KX_KIKI_DESIGN");
        (void)TakeSentCommands();
        ChosenPart().ChosenPartTable = L"left from before";
        ChosenPart().ParamPartTable = L"left from before";
        UseRow(pane, c.row);
        EXPECT_EQ(PlaceCommands(TakeSentCommands()), (Commands{c.command}));
        const bool parametric = c.command == L"KX_KIKI_VARIABLE ";
        EXPECT_EQ(ChosenPart().ParamPartTable, parametric ? c.table : L"");
        EXPECT_EQ(ChosenPart().ChosenPartTable, parametric ? L"" : c.table);
        EXPECT_EQ(ChosenPart().ChosenPartDrawing, c.drawing);
    }
}

TEST_F(PartsPreviewTest, TheRightSideViewHandsItsPositionPlusOne)
{
    CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
    pane.OnCommand(pipe::preview::kFirstViewCommand + 3);  // 右側面, position 3
    UseRow(pane, 0);
    EXPECT_EQ(PlaceCommands(TakeSentCommands()), (Commands{L"KX_KIKI_DESIGN "}));
    EXPECT_EQ(ChosenPart().ChosenViewPosition, 4) << "the position + 1, not the view number 3";
    EXPECT_EQ(ChosenPart().ChosenPartDrawing, kFanFolder + L"FAN-03.dxf");
    EXPECT_EQ(ChosenPart().ChosenPartTable, kFanFolder + L"FAN.csv");
    EXPECT_EQ(ChosenPart().ParamPartTable, L"");
}

// A part hung from the ceiling (SPOS CEIL) in a drawing of a project's floor: the tooltip gives
// the floor's ceiling height after "高さ："; without the project the part's own height stays.
TEST_F(PartsPreviewTest, ACeilingPartTakesTheFloorsCeilingHeightIntoItsTooltip)
{
    CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
    UseRow(pane, 0);
    const std::wstring own = ChosenPart().ChosenPartToolTip;
    ASSERT_NE(own.find(L"高さ："), std::wstring::npos) << host::ToUtf8(own);
    EXPECT_EQ(own.find(L"高さ：2700"), std::wstring::npos) << host::ToUtf8(own);

    WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
    WriteBytes(Installation() / "Projects" / "P1.prj",
               "[PROJECT]\nNAME=P1\n[KIKI-001]\nFLOOR=2F\nELEV=4000\nHEIGHT=2700\n");
    host::Database& db = doc->GetDatabase();
    host::ObjectId block;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
    }
    host::ObjectId frame;
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        frame = *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_PROJECT", {L"P1|0|0"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_FLOOR", {L"2F", L"4000"}),
              hostutil::XDataWrite::Written);
    host::ClearFileCache();
    pane.List().SetItemState(-1, 0, host::kListStateSelected);
    UseRow(pane, 0);
    const std::wstring floor = ChosenPart().ChosenPartToolTip;
    EXPECT_NE(floor.find(L"高さ：2700"), std::wstring::npos) << host::ToUtf8(floor);
    EXPECT_EQ(floor.substr(0, floor.find(L"高さ：")), own.substr(0, own.find(L"高さ：")))
        << "the rest of the tooltip as before";
}

TEST_F(PartsPreviewTest, TheDesignManagersConduitRowGivesThePipePaletteItsKindAndPart)
{
    const std::wstring folder = WindowsPath("Parts\\経路部品\\配管部材\\");
    CPreView& pane = OpenPane(0, false, kFanFolder, 7);
    EXPECT_EQ(pane.m_placeCommand, L"KX_KIKI_DESIGN") << "the tab row sets the kind";
    (void)TakeSentCommands();
    UseRow(pane, 0);
    CPipeView* palette = pipe::LivePipePalette();
    ASSERT_NE(palette, nullptr) << "opened for the pick";
    EXPECT_EQ(palette->m_strKind, L"電線管");
    EXPECT_EQ(PlaceCommands(TakeSentCommands()), (Commands{L"KX_VIEW_WPIPE "}));
    EXPECT_TRUE(m_host.Handle().IsVisible()) << "the design manager stays";
    (void)folder;
}

TEST_F(PartsPreviewTest, ThePipePaletteTakesThePartsCategoryAndUseAndRefusesWhileDrawing)
{
    CPipeView& palette = OpenPalette();
    CJComboBox& categories = *palette.m_classificationList;
    CJComboBox& uses = *palette.m_useList;
    const auto chosenText = [](CJComboBox& list, int column) {
        const int row = list.Selection();
        return row < 0 ? std::wstring() : list.GetItemDataString(row, column);
    };
    // The sample library keeps 鋼管 below 給水.
    EXPECT_EQ(palette.TakePartFromPreview(L"C:\\kx\\Parts\\給水\\鋼管\\X.csv", false), 0);
    EXPECT_EQ(chosenText(categories, 0), L"給水");
    EXPECT_EQ(chosenText(uses, 1), L"鋼管");
    EXPECT_FALSE(Checked(pipe_ids::kSingleDoubleCheck));
    EXPECT_EQ(TakeSentCommands(), (Commands{L"KX_VIEW_PIPE "}));

    palette.SelectCombosForPart(L"X.csv");  // fewer than two folder levels: nothing
    EXPECT_EQ(chosenText(categories, 0), L"給水");

    // While a pipe route is being drawn the palette refuses, changing nothing but the combos.
    CDrag* const running = reinterpret_cast<CDrag*>(&palette);  // only tested against null
    palette.m_pDrag = running;
    EXPECT_EQ(palette.TakePartFromPreview(L"C:\\kx\\Parts\\給水\\鋼管\\X.csv", true), 1);
    EXPECT_FALSE(Checked(pipe_ids::kSingleDoubleCheck));
    EXPECT_TRUE(TakeSentCommands().empty());
    palette.m_pDrag = nullptr;
}

}  // namespace
}  // namespace tarvo::testing
