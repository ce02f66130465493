// The pipe palette's list cascade: the use's product file, the use codes, typed heights, the
// connection shape of system mode, the route layer and the height reference converted while a
// route is drawn.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/ui/j_combo_box.h"
#include "pipe_palette_fixture.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/addin_values.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

// Product files are read as CP932, so the wide text is converted here; WriteBytes puts down the
// bytes it is given.
void WriteSjis(const fs::path& path, const std::wstring& text)
{
    WriteBytes(path, host::Encode(text, host::TextEncoding::Cp932).value());
}

TEST_F(PipePaletteTest, TheUseFilesProductFieldsGoIntoThePalette)
{
    struct Case {
        const char* name;
        const wchar_t* productRow;  // null: no product file
        const wchar_t* weight;      // the single-line weight afterwards
        const wchar_t* parameters;  // the drawing parameters afterwards
        const wchar_t* useCode;
    };
    // The cases share one palette and their order matters. The second has no fifth field and must
    // empty the parameters the first one set. The last has no file and expects 35 and 9,9,9,9,9,9,
    // the values left by the third, so moving or removing the third case breaks the last.
    const Case cases[] = {
        {"all five fields", L"KX01|25|CONTINUOUS|0|1,2,3,4,5,6", L"25", L"1,2,3,4,5,6", L"KX01"},
        {"four fields", L"KX07|30|DASHED|0", L"30", L"", L"KX07"},
        {"a key without a use code", L"%KX|35|DASHED|0|9,9,9,9,9,9", L"35", L"9,9,9,9,9,9",
         L"    "},
        {"no product file", nullptr, L"35", L"9,9,9,9,9,9", L"    "},
    };
    CPipeView& palette = OpenPalette();
    const fs::path pro = UseFolder("給水", "鋼管") / "鋼管.pro";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row with the values stands third in the file, after two heading lines, and each line
        // ends in CR LF.
        if (c.productRow != nullptr)
            WriteSjis(pro, std::wstring(L"製品\r\n項目\r\n") + c.productRow + L"\r\n");
        else
            fs::remove(pro);
        // The same path has just been rewritten or removed, so the cached text of the case before
        // must go, or ApplyUse could see the old row.
        host::ClearFileCache();
        // A missing product file is no error: the result is 0 in all four cases.
        EXPECT_EQ(palette.ApplyUse(0), 0);
        EXPECT_EQ(palette.m_strSingleLineWeight, c.weight);
        EXPECT_EQ(palette.m_strDrawingParameters, c.parameters);
        // The use code comes from the product file in the use folder, so it is compared only when
        // the case wrote one. A key such as %KX gives four blanks, not an empty string.
        if (c.productRow != nullptr)
            EXPECT_EQ(CPipeView::GetUseCode(palette.UseFolder()), c.useCode);
    }
}

TEST_F(PipePaletteTest, ATypedHeightLosesOnlyATrailingPointZero)
{
    // Only a fraction of exactly .0 is dropped: 1200.0 becomes 1200, while 1200.5 keeps its half
    // and a negative height passes unchanged.
    const struct {
        const wchar_t* typed;
        const wchar_t* height;
    } cases[] = {{L"1200.0", L"1200"}, {L"1200.5", L"1200.5"}, {L"-350", L"-350"}};
    CPipeView& palette = OpenPalette();
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // Setting the text alone is not a finished entry. The palette takes the height when the
        // combo box loses the focus, so that notification is sent by hand, with the control's id
        // and the notification code packed into one parameter.
        ASSERT_TRUE(Control(ids::kHeightList).SetText(c.typed));
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kHeightList, host::notify::kComboKillFocus),
                         Control(ids::kHeightList).AsLParam());
        EXPECT_EQ(palette.m_strHeight, c.height);
        // The shortened text has to be written back into the list as well, so that the control and
        // m_strHeight agree.
        EXPECT_EQ(Chosen(ids::kHeightList), c.height);
    }
}

TEST_F(PipePaletteTest, SystemModeTakesTheShapeRowOfTheKeitouOption)
{
    // The shape list is filled from the folders below 単線配管. Copying the drawing of 一般 into two
    // more folders gives the three rows that the cases choose from.
    for (const char* shape : {"排水", "汚水"}) {
        fs::create_directories(SystemDir() / "単線配管" / shape);
        fs::copy_file(SystemDir() / "単線配管" / "一般" / "形状.dxf",
                      SystemDir() / "単線配管" / shape / "形状.dxf");
    }
    // The palette opens on the use 給水, 鋼管. A 3 whose list names that use, with or without the
    // material, gives row 2; a 3 whose list names only 排水 gives row 0; a plain 2 has no list to
    // match and gives row 1.
    const struct {
        const char* keitou;
        int row;
    } cases[] = {{"3/給水.鋼管,排水", 2}, {"3/給水", 2}, {"3/排水", 0}, {"2", 1}};
    // System mode is switched on before any palette opens, since the KEITOU option is tried here
    // only together with this setting.
    tarvo::Settings().keitouMode = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keitou);
        UseOptions(std::string("KEITOU=") + c.keitou);
        CPipeView& palette = OpenPalette();
        // The expected row numbers mean something only when all three shapes are listed, so a
        // wrong count stops the test here.
        ASSERT_EQ(duct::controls::Count(Control(ids::kShapeList)), 3);
        (void)palette.ApplyUse(0);
        EXPECT_EQ(duct::controls::Selection(Control(ids::kShapeList)), c.row);
        EXPECT_EQ(palette.m_strHeight, L"0") << "system mode";
    }
}

TEST_F(PipePaletteTest, TheUseFolderTakesTheLayerOfItsLongestFolderRow)
{
    // The layer table is found through the configuration file: the key 経路画層 names the file written
    // next, in the same system folder.
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
    // Two heading lines come first. In each row the first field is the layer, the second its
    // colour and the seventh the folder it stands for. The three folders are nested in name, so
    // one path can fit several rows.
    WriteBytes(SystemDir() / "経路画層.lay",
               "経路画層テーブル\n画層|色|赤|緑|青|予備|種別|\n"
               "_KX_配管|1|0|0|0||C:\\kx\\Parts\\経路\\配管|\n"
               "_KX_配管_給水|4|0|0|0||C:\\kx\\Parts\\経路\\配管\\給水|\n"
               "_KX_配管_鋼|5|0|0|0||C:\\kx\\Parts\\経路\\配管\\給水\\鋼|\n");
    host::ClearFileCache();
    // The longest row wins, but only on whole folder names. The path ending in 鋼管 begins with the
    // text of the 鋼 row, yet 鋼 is not one of its folders, so it gets the 給水 row and colour 4. The
    // path under 排水 falls back to the 配管 row and colour 1, and the folder 鋼 itself gets colour 5.
    const struct {
        const wchar_t* path;
        const wchar_t* layer;
        int colour;
    } cases[] = {
        {L"C:\\kx\\Parts\\経路\\配管\\給水\\鋼管", L"_KX_配管_給水", 4},
        {L"C:\\kx\\Parts\\経路\\配管\\排水\\VP", L"_KX_配管", 1},
        {L"C:\\kx\\Parts\\経路\\配管\\給水\\鋼", L"_KX_配管_鋼", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        // Both results start afresh in each case, so a value left from the case before cannot pass
        // for a found one.
        std::wstring layer;
        int colour = 0;
        EXPECT_EQ(CPipeView_FindRouteLayer(c.path, layer, colour), 0);
        EXPECT_EQ(layer, c.layer);
        EXPECT_EQ(colour, c.colour);
    }
    std::wstring layer;
    int colour = 0;
    // A path under none of the listed folders is reported with -1, not with a default layer.
    EXPECT_EQ(CPipeView_FindRouteLayer(L"D:\\other", layer, colour), -1);
}

TEST_F(PipePaletteTest, TheHeightReferenceKeepsTheDrawnPipeInPlace)
{
    UseOptions("TCB=ON");
    CPipeView& palette = OpenPalette();
    // The route's last part: 60 wide, its height far from the palette's.
    auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1000, 0, 0});
    host::ObjectId part;
    {
        // The inner block ends the write access to model space before the extended data is written
        // to the new part.
        auto space = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        part = *space->AppendEntity(std::move(line));
    }
    // The part carries 500 as its height and 60 as its width. Only the width may enter the
    // conversion; starting from 500 would give 530 instead of 2030.
    ASSERT_EQ(
        hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp,
                                    {L"1|RT|1|", L"S401|500|6|0|99|1|", L"$P40|60|6|0|99|1|"}),
        hostutil::XDataWrite::Written);
    palette.m_routeParts = {part};
    palette.m_strHeight = L"2000";
    CDrag drag;
    palette.m_pDrag = &drag;
    ASSERT_EQ(palette.GetTcbMode(), 1) << "centre";
    // Height plus offset stays at the pipe's centre. Half of 60 is 30, so TOP gives 2030 with
    // offset -30, which is 2000 again. BOP then starts from 2030, goes back over the centre and
    // gives 1970 with offset 30.
    ASSERT_TRUE(Choose(ids::kHeightReferenceList, L"TOP"));
    EXPECT_DOUBLE_EQ(palette.m_dHeightOffset, -30.0);
    EXPECT_EQ(palette.m_strHeight, L"2030");
    ASSERT_TRUE(Choose(ids::kHeightReferenceList, L"BOP"));
    EXPECT_DOUBLE_EQ(palette.m_dHeightOffset, 30.0);
    EXPECT_EQ(palette.m_strHeight, L"1970");
    // Without a drawn route nothing is converted.
    palette.m_routeParts.clear();
    // The reference changes to COP, but the height remains 1970 instead of returning to 2000,
    // because the list of route parts is empty.
    ASSERT_TRUE(Choose(ids::kHeightReferenceList, L"COP"));
    EXPECT_EQ(palette.m_strHeight, L"1970");
    // The palette holds only a pointer to the local drag, so it is cleared before that object goes
    // out of scope.
    palette.m_pDrag = nullptr;
}

// With ",EN" in the TCB option a route part without a width takes the size's outside diameter;
// a reducer the diameter of its size that is not the palette's.
TEST_F(PipePaletteTest, WithENAPartWithoutWidthTakesTheSizeOrTheReducersOtherSize)
{
    // Half the diameter is added to 2000: 60.5 / 2 gives 2030.25, and the reducer 50x25 uses the
    // 34.0 of size 25, giving 2017. A reducer that names only 50 has no other size to take, so its
    // height stays.
    const struct {
        const char* what;
        const char* option;
        const wchar_t* name;
        const wchar_t* ssp1;
        const wchar_t* height;  // after COP -> TOP from 2000
    } cases[] = {
        {"no EN: nothing converted", "TCB=ON", L"RT", nullptr, L"2000"},
        {"EN: the palette size's 60.5", "TCB=ON,EN", L"RT", nullptr, L"2030.25"},
        {"EN reducer: its other size 25 (34.0)", "TCB=ON,EN", L"RBR", L"50x25", L"2017"},
        {"EN reducer of one size", "TCB=ON,EN", L"RBR", L"50", L"2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseOptions(c.option);
        CPipeView& palette = OpenPalette();
        // Each row has the size, the fitting code and the outside diameter. The reducer's 25 is
        // looked up here, so without the second row its case would have no diameter.
        palette.m_sizeRows = {{L"50", L"SGP", L"60.5"}, {L"25", L"SGP", L"34.0"}};
        palette.m_strSize = L"50";
        palette.m_dSizeValue2 = 60.5;
        host::ObjectId definition;
        host::Database& db = doc->GetDatabase();
        {
            auto blocks = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            // All cases add to one drawing, so the case's index, taken from its place in the
            // array, keeps the block names apart: RT-0, RT-1, RBR-2, RBR-3.
            definition = *blocks->Add(std::make_unique<host::BlockRecord>(
                std::wstring(c.name) + L"-" + std::to_wstring(&c - cases)));
        }
        host::ObjectId part;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            part = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{}, definition));
        }
        // The attributes have the height S401 but no $P40 record, which is what makes this a part
        // without a width.
        host::StringList attributes{L"1|" + std::wstring(c.name) + L"|1|", L"S401|500|6|0|99|1|"};
        if (c.ssp1 != nullptr)
            attributes.push_back(std::wstring(L"SSP1|") + c.ssp1 + L"|6|0|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, attributes),
                  hostutil::XDataWrite::Written);
        palette.m_routeParts = {part};
        palette.m_strHeight = L"2000";
        CDrag drag;
        palette.m_pDrag = &drag;
        ASSERT_TRUE(Choose(ids::kHeightReferenceList, L"TOP"));
        EXPECT_EQ(palette.m_strHeight, c.height);
        // Looking up the reducer's 25 must not leave 34.0 behind as the palette's own diameter.
        EXPECT_DOUBLE_EQ(palette.m_dSizeValue2, 60.5) << "the palette's size values stay";
        palette.m_pDrag = nullptr;
    }
}

TEST_F(PipePaletteTest, ASizeOutsideTheTableLeavesTheSizeValues)
{
    CPipeView& palette = OpenPalette();
    std::wstring drawing;
    // The result is 0 for a size in the table and 1 for one that is not. The first call sets the
    // values that the second, with 999, must leave alone.
    ASSERT_EQ(CPipeView_SelectListEntry(palette, drawing, L"50"), 0);
    EXPECT_DOUBLE_EQ(palette.m_dSizeValue2, 60.5);
    EXPECT_TRUE(drawing.ends_with(L"\\材質\\SGP50.dwg"));
    EXPECT_EQ(CPipeView_SelectListEntry(palette, drawing, L"999"), 1);
    EXPECT_DOUBLE_EQ(palette.m_dSizeValue2, 60.5);
    EXPECT_EQ(palette.m_strFittingCode, L"SGP");
    // The fitting code and both joint values are compared after the failed choice, so they also
    // show that it emptied nothing.
    EXPECT_EQ(palette.m_strJointAbove, L"溶接") << "the fitting table's row of S330";
    EXPECT_EQ(palette.m_strJointBoundary, L"65");
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The messages other parts of the plug-in send the palette.
TEST_F(PipePaletteTest, TheMessagesOfTheOtherModulesAreAnswered)
{
    CPipeView& palette = OpenPalette();
    const fs::path pro = UseFolder("給水", "鋼管") / "鋼管.pro";
    WriteBytes(
        pro,
        host::Encode(L"製品\r\n項目\r\nKX05|40|DASHED|0|1\r\n", host::TextEncoding::Cp932).value());
    host::ClearFileCache();
    // The frame dialog's flag 101 keeps the drawing properties; the drawing parameters follow.
    EXPECT_EQ(host::Send(palette.Handle(), pipe_ids::kApplyUse, 0, 101), 0);
    // The file already says 40, so 25 shows that the flag kept the old weight while the new
    // parameters were taken from the same row.
    EXPECT_EQ(palette.m_strSingleLineWeight, L"25");
    EXPECT_EQ(palette.m_strDrawingParameters, L"1");
    EXPECT_EQ(host::Send(palette.Handle(), pipe_ids::kApplyUse, 0, 0), 0);
    EXPECT_EQ(palette.m_strSingleLineWeight, L"40");
    // The project changed: the classifications are read again and the cascade runs.
    (void)palette.m_classificationList->AddItem(L"目印", 0);
    // The entry 目印 was put into the list by hand and belongs to no project. It can disappear only
    // if the list is really filled again.
    EXPECT_EQ(host::Send(palette.Handle(), pipe_ids::kProjectChanged, 0, 0), 0);
    // The queue is emptied before looking, so that anything the palette posted to itself has been
    // done too.
    host::PumpUntilIdle();
    EXPECT_EQ(duct::controls::FindExact(Control(pipe_ids::kClassificationList), L"目印"), -1);
    EXPECT_EQ(Chosen(pipe_ids::kClassificationList), L"給水");
    // The single/double switch clicked by the parts palette's mirror.
    duct::controls::SetCheck(Control(pipe_ids::kSingleDoubleCheck), false);
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(pipe_ids::kSingleDoubleCheck, host::notify::kButtonClicked),
                     Control(pipe_ids::kSingleDoubleCheck).AsLParam());
    // The 40 comes from the product row written above, so the switch has to be tried after the use
    // was applied without the flag.
    EXPECT_EQ(KxComn_GetCurLineWeight(), L"40") << "the single-line weight of the use";
}

TEST_F(PipePaletteTest, TheMirroredHeightListTakesThePlusMinusSign)
{
    UseOptions("PLUSMINUS=ON");
    CPipeView& palette = OpenPalette();
    const host::WindowHandle mirror = Control(pipe_ids::kMirrorHeightList);
    // With PLUSMINUS on, a second height list stands in for the usual one, which is hidden but
    // still exists. The choices below are made in this mirror and have to reach m_strHeight.
    ASSERT_FALSE(mirror.IsNull());
    EXPECT_FALSE(Visible(pipe_ids::kHeightList));
    ASSERT_TRUE(Choose(pipe_ids::kMirrorHeightList, L"1200"));
    EXPECT_EQ(palette.m_strHeight, L"1200");
    // In this mode the mirror shows each height with its sign reversed, so choosing -1200 there
    // means 1200 for the palette.
    tarvo::AddInSettings().plusMinusMode = 1;
    ASSERT_TRUE(Choose(pipe_ids::kMirrorHeightList, L"-1200"));
    EXPECT_EQ(palette.m_strHeight, L"1200") << "shown with the sign reversed";
    // The add-in settings are shared, so the mode is put back, or later code would read reversed
    // heights.
    tarvo::AddInSettings().plusMinusMode = 0;
}

TEST_F(PipePaletteTest, AHeightTypedIntoTheHiddenListShowsInThePlusMinusBox)
{
    UseOptions("PLUSMINUS=ON");
    CPipeView& palette = OpenPalette();
    ASSERT_FALSE(Control(pipe_ids::kMirrorHeightList).IsNull());
    // This is the opposite direction to the mirror's own choice: the hidden list gets the text and
    // the focus message, and the mirror has to follow.
    ASSERT_TRUE(Control(pipe_ids::kHeightList).SetText(L"2500"));
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(pipe_ids::kHeightList, host::notify::kComboKillFocus),
                     Control(pipe_ids::kHeightList).AsLParam());
    EXPECT_EQ(palette.m_strHeight, L"2500");
    EXPECT_EQ(Chosen(pipe_ids::kMirrorHeightList), L"2500");
}

}  // namespace
}  // namespace tarvo::testing
