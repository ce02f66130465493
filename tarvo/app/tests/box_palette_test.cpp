// The box-route palette made as the plug-in makes it, over a copy of the sample box-route folder,
// material tables and pit shapes: its lists as the files say, a division change that keeps the
// diameter, missing tables, a pit's take-over, the pit details dialog over the drawing's
// KX_LEVEL record and the catch-basin options the main dialog bar's OP button opens.
#include "main_bar_fixture.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/palette/kiki_route_part_opener.h"
#include "tarvo/rack/box/box_details_dialog.h"
#include "tarvo/rack/box/box_drag_menu.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/box/box_route_drag.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/rack/box/masu_option_dialog.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ctl = duct::controls;
namespace box_ids = rack::box::view_ids;

// Runs the palette against a private copy of the data files. The palette window and the settings
// path are shared by the whole process, so they are set up and put back for each test.
class BoxPaletteTest : public MainBarTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the installation and system folders used below are
        // its own.
        MainBarTest::SetUp();
        const fs::path source = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path boxes = Installation() / "Parts" / "経路" / "桝";
        // fs::copy does not create missing parent folders, so the whole path is made beforehand.
        // Working on a copy lets tests delete tables without touching the source data.
        fs::create_directories(boxes);
        fs::copy(source / "Parts" / "経路" / "桝", boxes, fs::copy_options::recursive);
        for (const char* folder : {"材質", "桝"}) {
            fs::create_directories(SystemDir() / folder);
            // The system folder may already hold some of these files, and without
            // overwrite_existing fs::copy reports an error for a file that exists.
            fs::copy(source / "System" / folder, SystemDir() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        UseBoxSettings("SPA_ROUTE_DIALOG=ON");
    }
    // The options come first and a [CUSTOM] section follows in the same text, so several options
    // are passed as one string with newlines between them.
    void UseBoxSettings(const std::string& options, const std::string& custom = "")
    {
        UseSettingsText("", options + "\n[CUSTOM]\nCUSTOMNAME=" + custom);
        // The KxComn functions are given the settings path separately; without this call they
        // would go on reading the file set before.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the palette goes while the base fixture's bar
        // still exists.
        rack::box::ResetBoxPalette();
        KxComn_SetIniFile(L"");
        MainBarTest::TearDown();
    }

    CBoxView& Open()
    {
        // Showing the palette can leave messages in the queue, so they are pumped until idle
        // before the window is looked up and its lists are read.
        ShowBoxView();
        host::PumpUntilIdle();
        CBoxView* palette = rack::box::BoxPaletteWindow();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    // Returns the rows in list order, so a comparison checks the order and the number of items
    // along with the texts.
    static std::vector<std::wstring> Items(host::WindowHandle list)
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < ctl::Count(list); ++i)
            items.push_back(ctl::ItemText(list, i));
        return items;
    }
    // Builds the command message a control sends to its parent: the control id in the low word,
    // the notification in the high word and the control's handle as the second parameter. Send
    // returns after the handler has run, so results can be read at once.
    static void Notify(CBoxView& palette, int controlId, int notification)
    {
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(controlId),
                                          static_cast<unsigned>(notification)),
                         palette.Item(controlId).AsLParam());
    }
    static void Choose(CBoxView& palette, int controlId, const std::wstring& text)
    {
        // Chooses an item the way a user does. Selecting a row from code does not run the
        // palette's handler, so the selection-change notification is sent by hand afterwards.
        const int row = ctl::FindExact(palette.Item(controlId), text);
        // An ASSERT in a helper leaves the helper and not the test, so after a failure here the
        // calling test goes on with the old choice.
        ASSERT_GE(row, 0) << "no item " << host::ToUtf8(text);
        ctl::Select(palette.Item(controlId), row);
        Notify(palette, controlId, host::notify::kComboSelChange);
    }
};

TEST_F(BoxPaletteTest, TheListsFollowTheBoxRouteFiles)
{
    CBoxView& palette = Open();
    EXPECT_EQ(Items(palette.Item(box_ids::kDivisionList)), (std::vector<std::wstring>{L"雨水", L"汚水"}));
    // The first row of each list starts the chain: 雨水 gives the use 雨水桝, that use's table gives
    // the kind code and level, VU gives the diameters 100 and 150, and 100 gives the outer
    // diameter 114.
    EXPECT_EQ(palette.SelectedUse(), L"雨水桝");
    EXPECT_EQ(palette.kindCode, L"P01");
    EXPECT_EQ(palette.productName, L"雨水桝");
    // The kind table's S401 is the level chosen.
    EXPECT_EQ(ctl::SelectedText(palette.Item(box_ids::kLevelList)), L"-300");
    EXPECT_EQ(Items(palette.Item(box_ids::kMaterialList)), (std::vector<std::wstring>{L"VU", L"HP"}));
    EXPECT_EQ(Items(palette.Item(box_ids::kDiameterList)), (std::vector<std::wstring>{L"100", L"150"}));
    EXPECT_EQ(palette.diameter, L"100");
    EXPECT_DOUBLE_EQ(palette.outerDiameter, 114.0);
    // The .pro file's connect shape and its pit sizes.
    EXPECT_EQ(ctl::SelectedText(palette.Item(box_ids::kShapeList)), L"角");
    EXPECT_EQ(Items(palette.Item(box_ids::kPitSizeList)),
              (std::vector<std::wstring>{L"300x300", L"450x450"}));
    // Row 0 is "0", the level route. These seven are the slopes offered without a customer name in
    // the settings; a customer's list can be longer.
    EXPECT_EQ(Items(palette.Item(box_ids::kSlopeList)).size(), 7u);
    EXPECT_EQ(ctl::SelectedText(palette.Item(box_ids::kSlopeList)), L"0");
    EXPECT_EQ(ctl::SelectedText(palette.Item(box_ids::kReferenceList)), L"BOP");
    EXPECT_EQ(palette.Item(box_ids::kRouteAngle).Text(), L"0");
    EXPECT_EQ(palette.Item(box_ids::kPitAngle).Text(), L"0");
    EXPECT_TRUE(palette.DoubleLine()) << "without BOX_DEF_SINGLE";
}

TEST_F(BoxPaletteTest, ADivisionChangeRefillsTheUsesAndKeepsAListedDiameter)
{
    CBoxView& palette = Open();
    // 150 is picked because both materials list it: VU has 100 and 150, HP has 150 and 200.
    Choose(palette, box_ids::kDiameterList, L"150");
    Choose(palette, box_ids::kDivisionList, L"汚水");
    // The division is the one thing chosen here; use, kind, level, material, diameters, shape and
    // pit sizes must follow from it.
    EXPECT_EQ(palette.SelectedUse(), L"汚水桝");
    EXPECT_EQ(palette.kindCode, L"P02");
    EXPECT_EQ(ctl::SelectedText(palette.Item(box_ids::kLevelList)), L"-450");
    EXPECT_EQ(palette.material, L"HP");
    EXPECT_EQ(Items(palette.Item(box_ids::kDiameterList)), (std::vector<std::wstring>{L"150", L"200"}));
    EXPECT_EQ(palette.diameter, L"150") << "HP has 150 too";
    // The diameter's text is unchanged but its outer diameter is not, so it has to be looked up
    // again for HP.
    EXPECT_DOUBLE_EQ(palette.outerDiameter, 180.0);
    EXPECT_EQ(ctl::SelectedText(palette.Item(box_ids::kShapeList)), L"丸") << "the kind's shape";
    EXPECT_EQ(Items(palette.Item(box_ids::kPitSizeList)), (std::vector<std::wstring>{L"300", L"450"}));
    // Back to 雨水: VU has no 200, so its first diameter.
    Choose(palette, box_ids::kDiameterList, L"200");
    Choose(palette, box_ids::kDivisionList, L"雨水");
    EXPECT_EQ(palette.diameter, L"100");
}

TEST_F(BoxPaletteTest, ATypedLevelBecomesAWholeListItem)
{
    CBoxView& palette = Open();
    const host::WindowHandle levels = palette.Item(box_ids::kLevelList);
    // The count is kept so that the test can tell an added row from a chosen one.
    const std::size_t before = Items(levels).size();
    // The row is deselected first, so that the text set next counts as typed and not as a listed
    // choice.
    ctl::Select(levels, -1);
    levels.SetText(L"1250.7");
    // The typed text is settled when the list loses the focus. 1250.7 becomes 1250: the fraction
    // is cut off, not rounded to 1251.
    Notify(palette, box_ids::kLevelList, host::notify::kComboKillFocus);
    EXPECT_EQ(levels.Text(), L"1250");
    EXPECT_EQ(ctl::SelectedText(levels), L"1250");
    EXPECT_EQ(palette.level, L"1250");
    EXPECT_EQ(Items(levels).size(), before + 1);
    // A listed level is chosen, not added again.
    levels.SetText(L"-300.9");
    Notify(palette, box_ids::kLevelList, host::notify::kComboKillFocus);
    // -300.9 is cut towards zero to -300, which is already listed; rounding down would have given
    // -301 and a new row.
    EXPECT_EQ(ctl::SelectedText(levels), L"-300");
    EXPECT_EQ(Items(levels).size(), before + 1);
}

TEST_F(BoxPaletteTest, SingleLineStartAndTheCustomersSlopes)
{
    // The settings have to be written before the palette opens, since its starting line mode and
    // slopes come from them.
    UseBoxSettings("SPA_ROUTE_DIALOG=ON\nBOX_DEF_SINGLE=ON", "オルムンド");
    CBoxView& palette = Open();
    EXPECT_FALSE(palette.DoubleLine());
    const std::vector<std::wstring> slopes = Items(palette.Item(box_ids::kSlopeList));
    // The seven usual rows, 0 to 6, are followed by six more that end in "+", at rows 7 to 12: 7 +
    // 6 = 13.
    ASSERT_EQ(slopes.size(), 13u);
    EXPECT_EQ(slopes[6], L"1/200");
    EXPECT_EQ(slopes[7], L"1/1+");
    EXPECT_EQ(slopes[12], L"1/200+");
}

TEST_F(BoxPaletteTest, MissingTablesLeaveEmptyListsAndNoMessage)
{
    // Three sources go before the palette opens: both table folders, and the material file beside
    // the use 雨水桝 on which the palette starts.
    fs::remove_all(SystemDir() / "材質");
    fs::remove_all(SystemDir() / "桝");
    fs::remove(Installation() / "Parts" / "経路" / "桝" / "雨水" / "雨水桝" / "材質定義.mtl");
    CBoxView& palette = Open();
    EXPECT_TRUE(Items(palette.Item(box_ids::kMaterialList)).empty());
    EXPECT_TRUE(Items(palette.Item(box_ids::kDiameterList)).empty());
    EXPECT_TRUE(Items(palette.Item(box_ids::kShapeList)).empty());
    EXPECT_TRUE(Items(palette.Item(box_ids::kPitSizeList)).empty());
    EXPECT_EQ(palette.diameter, L"");
    std::wstring drawing;
    // The missing setting is reported through the return value, so the caller decides what to do
    // about it.
    EXPECT_EQ(palette.GetPitDrawing(drawing), -1) << "no pits folder setting";
}

TEST_F(BoxPaletteTest, ThePitDrawingComesFromThePitSizeTableAndStaysInItsFolder)
{
    // The files are written through this path, while the setting below names the same folder as
    // C:\kx\Parts\桝, the form in which the drawing path comes back.
    const fs::path pits = Installation() / "Parts" / "桝";
    fs::create_directories(pits);
    // This replaces the settings text from SetUp, because the pits folder goes into the first
    // text, which UseBoxSettings does not fill. The path must then be handed to KxComn again, as
    // there.
    UseSettingsText("桝部品=C:\\kx\\Parts\\桝", "SPA_ROUTE_DIALOG=ON");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    // The table's file name is the shape followed by the pit size, 角 and 300x300. SDNM names the
    // double-line drawing and SSNM the single-line one.
    WriteBytes(pits / "角300x300.csv", *host::Encode(L"SDNM|角桝300W|\r\nSSNM|角桝300S|\r\n",
                                                      host::TextEncoding::Cp932));
    WriteBytes(pits / "角450x450.csv", *host::Encode(L"SDNM|..\\..\\x|\r\n",
                                                      host::TextEncoding::Cp932));
    CBoxView& palette = Open();
    std::wstring drawing;
    ASSERT_EQ(palette.GetPitDrawing(drawing), 0);
    // The palette starts on double line, so the SDNM value 角桝300W is taken and "-01.dxf" is added
    // to it.
    EXPECT_EQ(drawing, L"C:\\kx\\Parts\\桝\\角桝300W-01.dxf");
    // The line switch is read when the drawing is asked for, so setting the check is enough and no
    // notification is needed.
    ctl::SetCheck(palette.Item(box_ids::kLineSwitch), false);
    ASSERT_EQ(palette.GetPitDrawing(drawing), 0);
    EXPECT_EQ(drawing, L"C:\\kx\\Parts\\桝\\角桝300S-01.dxf");
    // Double line is restored because the 450x450 table has an SDNM row and no other; on single
    // line the call could fail for want of a row and would prove nothing about the name.
    ctl::SetCheck(palette.Item(box_ids::kLineSwitch), true);
    Choose(palette, box_ids::kPitSizeList, L"450x450");
    // Cleared so that the check after the call cannot be met or spoiled by the path of the earlier
    // size.
    drawing.clear();
    EXPECT_EQ(palette.GetPitDrawing(drawing), -1)
        << "a name leading out of the pits folder, refused by the table's reader";
    EXPECT_EQ(drawing, L"");
}

// A part block in the current drawing with its link record and attributes.
host::ObjectId AddBoxPart(host::Database& db, const wchar_t* name, const std::wstring& link,
                          const std::vector<std::pair<std::wstring, std::wstring>>& attributes)
{
    // Three steps that depend on one another: the block definition, a reference to it in model
    // space, then the records on that reference. The table and the space are each opened in a
    // scope of their own and released before the next step.
    host::ObjectId block;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        block = *added;
    }
    host::ObjectId id;
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto added =
            space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
        EXPECT_TRUE(added);
        id = *added;
    }
    // The record opens with the number of attributes and the part's name, then has one string per
    // attribute. For a pipe with one size that gives "1|RT-PIPE|1.00|" and "S120|150|0|0|1|1|".
    host::StringList record{std::to_wstring(attributes.size()) + L"|" + name + L"|1.00|"};
    for (const auto& [attribute, value] : attributes)
        record.push_back(attribute + L"|" + value + L"|0|0|1|1|");
    EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link}), hostutil::XDataWrite::Written);
    EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", record), hostutil::XDataWrite::Written);
    return id;
}

TEST_F(BoxPaletteTest, APitHandsItsRouteOverOnlyWhenItsDescriptorSaysP)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    host::Database& db = (*doc)->GetDatabase();
    CBoxView& palette = Open();
    // Collects the six choices a take-over can change, in the order division, use, material,
    // diameter, shape and pit size, so one comparison shows whether anything moved.
    const auto state = [&palette] {
        return std::vector<std::wstring>{palette.SelectedDivision(), palette.SelectedUse(),
                                         palette.material, palette.diameter,
                                         ctl::SelectedText(palette.Item(box_ids::kShapeList)),
                                         ctl::SelectedText(palette.Item(box_ids::kPitSizeList))};
    };
    const std::vector<std::wstring> before = state();
    // A pit whose descriptor is not "P": nothing changes.
    const host::ObjectId other = AddBoxPart(db, L"KK-Q", L"0|box|0|",
                                            {{L"SPPX", L"Q,丸,汚水,汚水桝,HP,200"}});
    rack::box::TakeOverBoxPart(palette, other, {});
    EXPECT_EQ(state(), before);
    // A "P" pit: its route and its pit size.
    const host::ObjectId pit = AddBoxPart(
        db, L"KK-P", L"0|box|0|",
        {{L"SPPX", L"P,丸,汚水,汚水桝,HP,200"}, {L"SSL0", L"450"}, {L"SSW0", L"0"}});
    // The first row is set so that the outcome is known: the new list offers 300 and 450, "450φ"
    // matches neither, and 300 remains.
    ctl::Select(palette.Item(box_ids::kPitSizeList), 0);
    rack::box::TakeOverBoxPart(palette, pit, {});
    EXPECT_EQ(state(), (std::vector<std::wstring>{L"汚水", L"汚水桝", L"HP", L"200", L"丸", L"300"}))
        << "its size 450φ is no item of the list, which keeps its row";
    // A pipe: its link record's division, use and material and its size.
    const host::ObjectId pipe =
        AddBoxPart(db, L"RT-PIPE", L"1|雨水|雨水|雨水桝|x|VU|", {{L"S120", L"150"}});
    rack::box::TakeOverBoxPart(palette, pipe, {});
    EXPECT_EQ(palette.SelectedDivision(), L"雨水");
    EXPECT_EQ(palette.material, L"VU");
    EXPECT_EQ(palette.diameter, L"150");
}

TEST_F(BoxPaletteTest, APreviewPanePartOpensThePaletteOnItsKindAndLineMode)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    // Returns the commands queued for the document and empties the queue, so a later call does not
    // see them again.
    const auto sent = [&doc] {
        std::vector<std::wstring> texts;
        for (const auto& pending : (*doc)->PendingStrings())
            texts.push_back(pending.text);
        (*doc)->PendingStrings().clear();
        return texts;
    };
    const std::wstring kinds = host::FromUtf8((Installation() / "Parts" / "経路" / "桝").string());
    // Without a palette: it is made, set to the table's division and use, single line, and
    // KX_VIEW_BOX follows.
    ASSERT_EQ(rack::box::BoxPaletteWindow(), nullptr);
    // The division and the use are the two folders above the table file, here 汚水 and 汚水桝. The last
    // argument is the line mode, false for single line.
    ASSERT_EQ(BoxView_OpenForPart(kinds + L"\\汚水\\汚水桝\\汚水桝.csv", false), 0);
    host::PumpUntilIdle();
    CBoxView* palette = rack::box::BoxPaletteWindow();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->SelectedDivision(), L"汚水");
    EXPECT_EQ(palette->SelectedUse(), L"汚水桝");
    EXPECT_EQ(palette->kindCode, L"P02") << "the kind table was read";
    EXPECT_FALSE(palette->DoubleLine());
    const std::vector<std::wstring> first = sent();
    // back() must not be called on an empty list, so this has to stop the test first.
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.back().find(L"KX_VIEW_BOX"), std::wstring::npos);
    // An open palette, a table with "/" and double line.
    ASSERT_EQ(BoxView_OpenForPart(kinds + L"/雨水/雨水桝/雨水桝.csv", true), 0);
    EXPECT_EQ(palette->SelectedDivision(), L"雨水");
    EXPECT_EQ(palette->SelectedUse(), L"雨水桝");
    EXPECT_TRUE(palette->DoubleLine());
    // A table path of no listed kind keeps the kind.
    ASSERT_EQ(BoxView_OpenForPart(L"雨水桝.csv", false), 0);
    EXPECT_EQ(palette->SelectedDivision(), L"雨水");
    EXPECT_EQ(palette->SelectedUse(), L"雨水桝");
    EXPECT_FALSE(palette->DoubleLine());
}

TEST_F(BoxPaletteTest, TheBoxRisersLinkRecordComesFromThePalette)
{
    namespace eq = tarvo::equipment;
    // Without a palette the riser takes the default line styles.
    const eq::RoutePartOwner none = eq::ReadRoutePartOwner(eq::kRoutePartBoxRoute);
    EXPECT_TRUE(none.window.IsNull());
    // The list is two pairs of line type and weight.
    EXPECT_EQ(none.lineStyles,
              (host::StringList{L"CONTINUOUS", L"15", L"CONTINUOUS", L"15"}));
    CBoxView& palette = Open();
    // 150 is not the starting diameter, so finding it in the riser's text shows that the current
    // choice is read and not the first row.
    Choose(palette, box_ids::kDiameterList, L"150");
    ctl::SetCheck(palette.Item(box_ids::kLineSwitch), false);
    const eq::RoutePartOwner single = eq::ReadRoutePartOwner(eq::kRoutePartBoxRoute);
    EXPECT_EQ(single.window, palette.Handle());
    // The path is compared with the palette's own and then checked for content, as two empty paths
    // would be equal as well.
    EXPECT_EQ(single.productPath, palette.kindTablePath);
    EXPECT_FALSE(single.productPath.empty());
    EXPECT_EQ(single.riserText, L"150");
    EXPECT_FALSE(single.doubleLineDrawing);
    // The kind's .pro file: weight 13, CONTINUOUS.
    EXPECT_EQ(single.lineStyles, (host::StringList{L"CONTINUOUS", L"13", L"CONTINUOUS", L"13"}));
    const std::wstring line = eq::RoutePartLinkText(L"RBS", eq::kRoutePartBoxRoute, single, 1, 0);
    // Only this run of fields is searched for: the riser's text 150 and then the two line type and
    // weight pairs. The rest of the record is not examined here.
    EXPECT_NE(line.find(L"150|01|CONTINUOUS|13|CONTINUOUS|13|0|"), std::wstring::npos)
        << host::ToUtf8(line);
    ctl::SetCheck(palette.Item(box_ids::kLineSwitch), true);
    const eq::RoutePartOwner twin = eq::ReadRoutePartOwner(eq::kRoutePartBoxRoute);
    EXPECT_TRUE(twin.doubleLineDrawing);
    EXPECT_EQ(twin.lineStyles,
              (host::StringList{L"CONTINUOUS", palette.doubleLineWeight, L"CONTINUOUS",
                                palette.doubleLineWeight}));
    // Guards the comparison above, which would also hold if the palette had no weight to give.
    EXPECT_FALSE(palette.doubleLineWeight.empty());
}

TEST_F(BoxPaletteTest, ThePitDetailsRoundTripTheDrawingsLevelRecord)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    host::Database& db = (*doc)->GetDatabase();
    host::ObjectId block;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        // The drawing's frame is stood in for by an empty block of this name with one reference in
        // model space.
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        ASSERT_TRUE(added);
        block = *added;
    }
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block)));
    }
    // The actions wait in a queue that the dialog works off while it runs. They must be pushed
    // before the dialog is started, because a modal run returns only after it has closed. The
    // caption says which window they are for.
    const auto clickIn = [](int controlId, host::UiVerb verb,
                            std::variant<std::monostate, int, std::wstring> value = {}) {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"桝詳細",
                                                    .windowId = 0,
                                                    .controlId = controlId,
                                                    .controlText = {},
                                                    .verb = verb,
                                                    .value = std::move(value)});
    };
    namespace details = rack::box::box_details;
    // A frame without the record: the defaults are shown, and OK writes them with the one change.
    clickIn(details::kFlGlDifference, host::UiVerb::Set, std::wstring(L"500"));
    clickIn(host::kIdOk, host::UiVerb::Click);
    EXPECT_EQ(rack::box::RunBoxDetails(), host::kIdOk);
    std::wstring flGl, bench, groundGl;
    ASSERT_EQ(KxceComn_GetLevel(&flGl, &bench, &groundGl), 0);
    // 500 is the value typed; 100000 and 1000 are defaults that the dialog showed, and OK stored
    // them with it.
    EXPECT_EQ(flGl, L"500");
    EXPECT_EQ(bench, L"100000");
    EXPECT_EQ(groundGl, L"1000");
    // The record is what the dialog shows next; Cancel keeps it.
    clickIn(details::kGroundBenchMark, host::UiVerb::Set, std::wstring(L"7"));
    clickIn(host::kIdCancel, host::UiVerb::Click);
    EXPECT_EQ(rack::box::RunBoxDetails(), host::kIdCancel);
    // The 7 typed before Cancel must not reach the record, so the bench mark is still 100000.
    ASSERT_EQ(KxceComn_GetLevel(&flGl, &bench, &groundGl), 0);
    EXPECT_EQ(bench, L"100000");
    CBoxDetails shown;
    // Made without a modal run, so that the controls can be read directly; the window is then
    // destroyed by hand.
    ASSERT_TRUE(shown.CreateModeless());
    EXPECT_EQ(shown.Item(details::kFlGlDifference).Text(), L"500");
    EXPECT_EQ(shown.Item(details::kGroundGlDifference).Text(), L"1000");
    (void)shown.Handle().Destroy();
}

TEST_F(BoxPaletteTest, TheCatchBasinOptionsStartFromThePaletteAndReturnTheirCodes)
{
    CBoxView& palette = Open();
    // Two different angles are set, so that a dialog which mixed up the two fields would be
    // noticed.
    palette.Item(box_ids::kRouteAngle).SetText(L"30");
    palette.Item(box_ids::kPitAngle).SetText(L"45");
    // The runner is looked up by the type of its values, which lets the bar open the dialog
    // without naming its class. It is registered when the program loads, so the test does nothing
    // to install it.
    const auto* runner = bar::FindOptionDialog<bar::MasuOptionValues>();
    ASSERT_NE(runner, nullptr) << "registered at load";
    // Queues input by the dialog's caption, which is written in half-width katakana and has to
    // match in exactly that form.
    const auto act = [](int controlId, host::UiVerb verb,
                        std::variant<std::monostate, int, std::wstring> value = {}) {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"ｵﾌﾟｼｮﾝ",
                                                    .windowId = 0,
                                                    .controlId = controlId,
                                                    .controlText = {},
                                                    .verb = verb,
                                                    .value = std::move(value)});
    };
    namespace opt = rack::box::masu_option;
    {
        // OK hands back what the dialog shows: the palette's angles, switch and shape row.
        bar::MasuOptionValues values;
        act(opt::kRouteAngle, host::UiVerb::Set, std::wstring(L"60"));
        act(host::kIdOk, host::UiVerb::Click);
        EXPECT_EQ((*runner)(0, values), host::kIdOk);
        // 60 was typed over the palette's 30, while 45 was not touched and comes straight from the
        // palette. 1 stands for the checked line switch.
        EXPECT_EQ(values.text270, L"60");
        EXPECT_EQ(values.text271, L"45");
        EXPECT_EQ(values.check352, 1);
        EXPECT_EQ(values.combo356, ctl::Selection(palette.Item(box_ids::kShapeList)));
    }
    {
        // 桝角度 ends at once: what was typed is dropped.
        bar::MasuOptionValues values;
        act(opt::kPitAngle, host::UiVerb::Set, std::wstring(L"90"));
        act(opt::kPitAngleButton, host::UiVerb::Click);
        // The button closes the dialog with a code of its own, which tells the caller to have the
        // angle picked. Neither the returned values nor the palette receive the 90.
        EXPECT_EQ((*runner)(0, values), opt::kPitAnglePick);
        EXPECT_EQ(values.text271, L"");
        EXPECT_EQ(palette.Item(box_ids::kPitAngle).Text(), L"45");
    }
    // Two more buttons end the dialog in the same way, each with a code by which the caller can
    // tell them apart.
    for (const auto& [button, code] : {std::pair{opt::kRouteAngleButton, opt::kRouteAnglePick},
                                       std::pair{opt::kDetailsButton, opt::kPitDetails}}) {
        bar::MasuOptionValues values;
        act(button, host::UiVerb::Click);
        EXPECT_EQ((*runner)(0, values), code);
    }
}

TEST_F(BoxPaletteTest, TheBarsOptionButtonOnTheBoxPageOpensTheCatchBasinOptions)
{
    m_bar->ShowBoxRoutePage();
    // The page is checked first, because the option button opens different dialogs depending on
    // the page shown.
    ASSERT_EQ(m_bar->PageName(), L"桝作図");
    host::PumpUntilIdle();
    CBoxView* palette = rack::box::BoxPaletteWindow();
    ASSERT_NE(palette, nullptr) << "the page opens its palette";
    // The palette must start on double line, or the change to single line asked for below could
    // not be seen.
    ASSERT_TRUE(palette->DoubleLine());
    namespace opt = rack::box::masu_option;
    const auto act = [](int controlId, host::UiVerb verb,
                        std::variant<std::monostate, int, std::wstring> value = {}) {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"ｵﾌﾟｼｮﾝ",
                                                    .windowId = 0,
                                                    .controlId = controlId,
                                                    .controlText = {},
                                                    .verb = verb,
                                                    .value = std::move(value)});
    };
    // The input is queued before the button's command is sent, because the dialog runs inside that
    // Send and uses it up there. The value 0 unchecks the line switch.
    act(opt::kRouteAngle, host::UiVerb::Set, std::wstring(L"60.6"));
    act(opt::kLineSwitch, host::UiVerb::Check, 0);
    act(host::kIdOk, host::UiVerb::Click);
    (void)host::Send(m_bar->PageWindow(), host::msg::kCommand,
                     host::MakeWParam(12140u, host::notify::kButtonClicked),
                     m_bar->Control(12140).AsLParam());
    host::PumpUntilIdle();
    // The bar copied the dialog's values into the palette, which settled the angle.
    EXPECT_EQ(palette->Item(box_ids::kRouteAngle).Text(), L"60");
    EXPECT_FALSE(palette->DoubleLine());
}

TEST_F(BoxPaletteTest, ViewBoxShowsTheBarsBoxRoutePage)
{
    ASSERT_TRUE(m_bar->Handle().Exists());
    // The bar must be on another page beforehand, otherwise the command could do nothing and the
    // check at the end would still pass.
    ASSERT_NE(m_bar->PageName(), L"桝作図");
    rack::box::ViewBoxCommand();
    host::PumpUntilIdle();
    EXPECT_EQ(m_bar->PageName(), L"桝作図");
    EXPECT_NE(rack::box::BoxPaletteWindow(), nullptr);
}

TEST_F(BoxPaletteTest, TheVerticalPipeButtonHandsItsLineModeAndDrawingToThePlacement)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const fs::path source = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "立管";
    // No other test here needs the vertical pipe tables, so they are copied in this test and not
    // in SetUp.
    fs::create_directories(SystemDir() / "立管");
    fs::copy(source, SystemDir() / "立管",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CBoxView& palette = Open();
    Choose(palette, box_ids::kDiameterList, L"100");
    // A click's notification code is 0, so the high word of the first parameter is 0 here.
    const auto press = [&palette] {
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(box_ids::kStandButton), 0),
                         palette.Item(box_ids::kStandButton).AsLParam());
    };
    // Double line: VU 100's vertical pipe of the size row, and the placement starts double.
    ctl::SetCheck(palette.Item(box_ids::kLineSwitch), true);
    // The shared choice is set to the opposite of what is expected and the old drawing is removed,
    // so the values checked below can come from this press alone.
    ChosenPart().ChosenDoubleLine = false;
    ChosenPart().ChosenPartDrawing.clear();
    (*doc)->PendingStrings().clear();
    press();
    EXPECT_TRUE(ChosenPart().ChosenDoubleLine);
    // The file name is made of the material and the diameter, VU and 100. The folder in front
    // depends on the installation, so the end of the path is what gets compared.
    EXPECT_TRUE(ChosenPart().ChosenPartDrawing.ends_with(L"立管VU100.dxf"))
        << host::ToUtf8(ChosenPart().ChosenPartDrawing);
    ASSERT_FALSE((*doc)->PendingStrings().empty());
    EXPECT_NE((*doc)->PendingStrings().back().text.find(L"KX_BPIPE_STAND"), std::wstring::npos);
    // Single line without a route-parts folder: the mode is still handed over, nothing is sent.
    ctl::SetCheck(palette.Item(box_ids::kLineSwitch), false);
    (*doc)->PendingStrings().clear();
    press();
    // The earlier press left this true, so false shows that the mode was handed over even though
    // no command was sent.
    EXPECT_FALSE(ChosenPart().ChosenDoubleLine);
    EXPECT_TRUE((*doc)->PendingStrings().empty());
}

TEST_F(BoxPaletteTest, TheBarsBoxPageDrivesThePaletteAndFollowsIt)
{
    // The palette is opened first and the page is shown over it, so the bar has to take up a
    // palette that exists already.
    CBoxView& palette = Open();
    m_bar->ShowBoxRoutePage();
    host::PumpUntilIdle();
    // The page's window is needed as a dialog, because ApplyAction selects the row and runs the
    // handler as a user's choice would.
    auto* page = dynamic_cast<host::Dialog*>(host::Window::FromHandle(m_bar->PageWindow()));
    ASSERT_NE(page, nullptr);
    // The bar's division list has the palette's divisions; picking one runs the palette's chain.
    const std::vector<std::wstring> divisions = bar::ComboItems(m_bar->Control(12106));
    // ApplyAction selects by row number, so the division's row is looked up by its text.
    const auto sewage = std::find(divisions.begin(), divisions.end(), L"汚水");
    ASSERT_NE(sewage, divisions.end());
    ASSERT_TRUE(page->ApplyAction({.controlId = 12106,
                                   .verb = host::UiVerb::Select,
                                   .value = static_cast<int>(sewage - divisions.begin())}));
    host::PumpUntilIdle();
    EXPECT_EQ(palette.SelectedDivision(), L"汚水");
    EXPECT_EQ(palette.SelectedUse(), L"汚水桝");
    EXPECT_EQ(palette.material, L"HP");
    // The bar's pit size, slope and reference lists choose the palette's.
    for (const auto& [barId, paletteId] :
         {std::pair{12157, box_ids::kPitSizeList}, std::pair{12160, box_ids::kSlopeList},
          std::pair{12159, box_ids::kReferenceList}}) {
        SCOPED_TRACE(barId);
        ASSERT_TRUE(page->ApplyAction({.controlId = barId, .verb = host::UiVerb::Select, .value = 1}));
        host::PumpUntilIdle();
        EXPECT_EQ(ctl::Selection(palette.Item(paletteId)), 1);
    }
    // Row 0 is "0" and row 1 is "1/1". The matching row alone would not prove that the palette's
    // handler ran; this text does.
    EXPECT_EQ(palette.slopeText, L"1/1") << "the slope's own selection change ran";
    // A use chosen in the palette brings its diameters, pit sizes and material into the bar.
    Choose(palette, box_ids::kUseList, L"汚水桝");
    host::PumpUntilIdle();
    EXPECT_EQ(bar::ComboItems(m_bar->Control(12103)), (std::vector<std::wstring>{L"150", L"200"}));
    EXPECT_EQ(bar::ComboItems(m_bar->Control(12157)), (std::vector<std::wstring>{L"300", L"450"}));
    EXPECT_EQ(m_bar->Control(12108).Text(), L"HP");
    // A level typed in the palette shows in the bar as the palette settled it.
    const host::WindowHandle levels = palette.Item(box_ids::kLevelList);
    ctl::Select(levels, -1);
    levels.SetText(L"-777.5");
    Notify(palette, box_ids::kLevelList, host::notify::kComboKillFocus);
    host::PumpUntilIdle();
    // The bar shows the settled -777 and not the typed -777.5, so it must be filled after the
    // palette has cut off the fraction.
    EXPECT_EQ(m_bar->Control(12158).Text(), L"-777");
}

TEST_F(BoxPaletteTest, ADisabledPaletteShapeListShowsDisabledInTheOptions)
{
    CBoxView& palette = Open();
    const int row = ctl::Selection(palette.Item(box_ids::kShapeList));
    ASSERT_GE(row, 0);
    // Disabled before the dialog is made, because the dialog takes the list's rows, selection and
    // state over when it is created.
    ctl::Enable(palette.Item(box_ids::kShapeList), false);
    CMasuOption dialog(palette);
    ASSERT_TRUE(dialog.CreateModeless());
    const host::WindowHandle shapes = dialog.Item(rack::box::masu_option::kShapeList);
    EXPECT_FALSE(shapes.IsEnabled());
    // Disabling affects input alone: the dialog still has the same rows with the same one
    // selected.
    EXPECT_EQ(ctl::Selection(shapes), row);
    EXPECT_EQ(ctl::Count(shapes), ctl::Count(palette.Item(box_ids::kShapeList)));
    (void)dialog.Handle().Destroy();
}

TEST_F(BoxPaletteTest, ThePipePreviewIsAPairOfWhichTheLineModeDrawsOneMember)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    CBoxView& palette = Open();
    // Chosen from the top down, because a division refills the materials and a material refills
    // the diameters; in another order a later choice would undo an earlier one.
    Choose(palette, box_ids::kDivisionList, L"雨水");
    Choose(palette, box_ids::kMaterialList, L"VU");
    Choose(palette, box_ids::kDiameterList, L"100");
    CDrag drag(0);
    // The palette merely points to this local drag. The pointer is cleared at the end of the test,
    // before the drag goes out of scope.
    palette.m_pDrag = &drag;
    ASSERT_NE(rack::box::AddBoxPipePreview(palette, drag, {0, 0, 0}, {0, 0, 0}), nullptr);
    // The order matters to the code below: entry 0 is the route-mark block for double line and
    // entry 1 the line for single line.
    ASSERT_EQ(drag.Length(), 2) << "the route-mark block and the line";
    std::wstring tag;
    ASSERT_NE(dynamic_cast<host::BlockReference*>(drag.At(0, nullptr, &tag)), nullptr);
    EXPECT_TRUE(tag.starts_with(L"RT ")) << host::ToUtf8(tag);
    ASSERT_NE(dynamic_cast<host::Line*>(drag.At(1, nullptr, &tag)), nullptr);
    // A null id means that the reference has not been appended to the database, so there is
    // nothing to erase when the drag ends.
    EXPECT_TRUE(drag.At(0)->Id().IsNull()) << "the route-mark preview stays out of the drawing";
    // Moves the drag the way the running drag does, with a message carrying a pointer to local
    // data. That works because Send does not return before the message has been handled.
    const auto drawnAfterMoveTo = [&](bool doubleLine, double x) {
        ctl::SetCheck(palette.Item(box_ids::kLineSwitch), doubleLine);
        ASSERT_EQ(palette.DoubleLine(), doubleLine);
        dragdata data;
        data.drag = &drag;
        data.point = host::Point3d(x, 0, 0);
        EXPECT_EQ(host::Send(palette.Handle(), DRAGMSG_MOVE, 0, host::LParamFromPointer(&data)), 1);
        int markOn = -1;
        int lineOn = -1;
        (void)drag.At(0, &markOn);
        auto* line = dynamic_cast<host::Line*>(drag.At(1, &lineOn));
        ASSERT_NE(line, nullptr);
        // The end point is checked in both modes: the line follows the cursor even while the route
        // mark is the one drawn, so switching modes in mid-drag shows it in the right place.
        EXPECT_DOUBLE_EQ(line->End().x, x);
        EXPECT_EQ(markOn != 0, doubleLine);
        EXPECT_EQ(lineOn != 0, !doubleLine);
    };
    // The mode alternates and x changes between the calls, so a state left over from the move
    // before would be noticed.
    drawnAfterMoveTo(true, 1000);
    drawnAfterMoveTo(false, 1500);
    drawnAfterMoveTo(true, 2000);
    // The line takes the drawing's current layer at each move.
    host::Database& db = (*doc)->GetDatabase();
    const auto layer = host::FindOrAddLayer(db, L"PIPE-NOW");
    ASSERT_TRUE(layer);
    ASSERT_TRUE(host::Succeeded(db.SetCurrentLayer(*layer)));
    // The point is the same as in the last move, so the layer change does not depend on the cursor
    // having moved on.
    drawnAfterMoveTo(false, 2000);
    // Single line is on here, so this is the member that is drawn.
    EXPECT_EQ(drag.At(1)->Layer(), L"PIPE-NOW");
    // The route-mark block is made from the diameter's route-mark drawing (VU100: its two cross
    // ticks beside its centre line and sides), else it is the plain block of three lines.
    const auto markLines = [&drag] {
        // Counts the lines in the block behind the route mark. A missing mark or block gives -1,
        // which cannot be mistaken for a block without lines.
        auto* mark = dynamic_cast<host::BlockReference*>(drag.At(0));
        if (mark == nullptr)
            return -1;
        auto block = host::OpenForRead<host::BlockRecord>(mark->ReferencedBlockId());
        if (!block)
            return -1;
        int lines = 0;
        for (const host::ObjectId id : block->EntityIds())
            if (host::OpenForRead<host::Line>(id))
                ++lines;
        return lines;
    };
    // Three lines for the centre and the two sides, plus the two cross ticks, make five.
    EXPECT_EQ(markLines(), 5);
    // A list change while drawing makes the pair anew: still a route-mark block and a line.
    fs::remove(SystemDir() / "材質" / "VU100.dxf");
    // The drawing is removed before the rebuild and not before the first preview, so the fall from
    // five lines to three shows that the block was really made anew.
    rack::box::RebuildBoxPreview(palette, box_ids::kDiameterList);
    ASSERT_EQ(drag.Length(), 2);
    EXPECT_NE(dynamic_cast<host::BlockReference*>(drag.At(0)), nullptr);
    auto* rebuilt = dynamic_cast<host::Line*>(drag.At(1));
    ASSERT_NE(rebuilt, nullptr);
    // The rebuilt line ends at the last dragged point, x = 2000, so changing a list does not throw
    // the preview back to its start.
    EXPECT_DOUBLE_EQ(rebuilt->End().x, 2000.0);
    EXPECT_EQ(markLines(), 3) << "without the drawing";
    // The drag's menu: one item while the drag runs, none without it.
    host::Menu shown;
    // The function fills the menu it is given and returns that same menu, or null if the palette
    // has no drag, in which case there is no menu to show.
    ASSERT_EQ(rack::box::BuildBoxDragMenu(nullptr, nullptr, &shown, nullptr, &palette), &shown);
    EXPECT_EQ(shown.Count(), 1);
    // Ends the drag from the palette's point of view; the menu must go with it, and the palette no
    // longer refers to the local drag.
    palette.m_pDrag = nullptr;
    EXPECT_EQ(rack::box::BuildBoxDragMenu(nullptr, nullptr, &shown, nullptr, &palette), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
