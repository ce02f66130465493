// The cast-in conduit command's pick filter and its drag's cursor moves, in this process, against
// the wiring palette of the sample wiring kinds: a picked straight piece sets the palette to its
// kind with the use 天井隠ぺい and its wire name, symbols are refused, and a part chosen in the
// palette while dragging replaces the preview's block at the next move.
#include "tarvo/wiring/cast_in_drag.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "route_drawing_fixture.h"
#include "tarvo/wiring/cast_in_command.h"
#include "tarvo/wiring/wiring_cast_in.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/window_handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

namespace ids = wiring::view_ids;

// The category and division fields come back in the palette when a piece with this link is picked;
// the use 露出 does not, because a picked piece is shown as 天井隠ぺい.
constexpr wchar_t kFilterExposedLink[] = L"3|電灯コンセント|電灯|露出|IV|";

class CastInDragTest : public RouteDrawingTest {
protected:
    // The folders and settings are in place before the palette is shown. A fatal failure here
    // makes gtest skip the test body, so the tests use palette without a check of their own.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        CopySampleFolders({"Parts/経路/配線", "Parts/経路部品/打込"});
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON");
        // The ini path is state outside the fixture, so TearDown sets it back to an empty path.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        wiring::ShowWiringPalette();
        // Lets the messages posted while showing the palette run before the palette is asked for.
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
    }
    // Undoes SetUp in reverse: the palette goes first, while the base fixture it was shown under
    // still stands.
    void TearDown() override
    {
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }

    // Draws a straight piece from 0 to 3000 on the x axis. The write is checked with EXPECT
    // because gtest's ASSERT macros need a function returning void.
    host::ObjectId Piece(const wchar_t* link, const wchar_t* wireName)
    {
        const host::ObjectId piece = builder->Piece(L"RT-W", {0, 0, 0}, {3000, 0, 0}, 3,
                                                    {{L"S401", L"2400"}, {L"S002", wireName}});
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        return piece;
    }
    std::wstring Shown(int id) const { return palette->Item(id).Text(); }
    // Takes a UTF-8 file name and returns the path as the settings spell it, under C:\kx; the
    // tests create the files themselves through Installation().
    std::wstring Table(const char* name) const
    {
        return L"C:\\kx\\Parts\\経路部品\\打込\\BOX\\" + host::FromUtf8(name);
    }

    // Borrowed from WiringPalette() and not to be used once TearDown has reset the palette.
    CWiringView* palette = nullptr;
};

TEST_F(CastInDragTest, APickedPieceSetsThePaletteToItsKindConcealed)
{
    const host::ObjectId piece = Piece(kFilterExposedLink, L"IV5.5x3");
    // A result of 0 means the piece is taken; refused symbols give 1, as the next test shows.
    EXPECT_EQ(wiring::PickCastInConduitWire(piece, {}, nullptr), 0);
    EXPECT_EQ(Shown(ids::kCategory), L"電灯コンセント");
    EXPECT_EQ(Shown(ids::kDivision), L"電灯");
    EXPECT_EQ(Shown(ids::kUse), L"天井隠ぺい");
    EXPECT_EQ(Shown(ids::kNote), L"IV5.5x3") << "the wire's name, added to the list";
    EXPECT_FALSE(palette->m_strSpecCsv.empty());
    EXPECT_NE(palette->m_strSpecCsv.find(L"天井隠ぺい"), std::wstring::npos)
        << host::ToUtf8(palette->m_strSpecCsv);
}

TEST_F(CastInDragTest, ANameOfADashIsNotAddedAndSymbolsAreRefused)
{
    // Compared with the text shown before the pick, so the test does not depend on what the
    // palette starts with.
    const std::wstring before = Shown(ids::kNote);
    const host::ObjectId piece = Piece(kFilterExposedLink, L"-");
    EXPECT_EQ(wiring::PickCastInConduitWire(piece, {}, nullptr), 0);
    EXPECT_EQ(Shown(ids::kNote), before);
    // The bend carries the same link and height as the accepted piece, so neither of these can be
    // what gets it refused.
    const host::ObjectId bend =
        builder->PartAt(L"RB-W", {0, 0, 0}, {{0, 0, 0}, {200, 0, 0}}, 3, {{L"S401", L"2400"}});
    (void)hostutil::WriteXDataStrings(bend, L"KX_LINK", {kFilterExposedLink});
    EXPECT_EQ(wiring::PickCastInConduitWire(bend, {}, nullptr), 1);
    const host::ObjectId panel =
        builder->PartAt(L"KK-PANEL", {0, 500, 0}, {{0, 500, 0}}, 0, {{L"S401", L"0"}});
    EXPECT_EQ(wiring::PickCastInConduitWire(panel, {}, nullptr), 1);
}

TEST_F(CastInDragTest, TheDragsOptionsTurnThePartOrChooseTheUse)
{
    // The lighting kind, whose uses are 露出 and 天井隠ぺい.
    ASSERT_EQ(wiring::PickCastInConduitWire(Piece(kFilterExposedLink, L"IV5.5x3"), {}, nullptr), 0);
    // The preview has no block and is in no drawing. The unique_ptr owns it, while the drag data
    // holds a plain pointer that is cleared at the end of the test.
    auto preview = std::make_unique<host::BlockReference>(host::Point3d{}, host::ObjectId{});
    wiring::CastInPlacement record;
    dragdata data;
    data.userData = &record;
    data.entities.push_back(preview.get());
    // A lower-case r turns the part here; the script test types it in upper case.
    data.optionKeyword = L"r";
    EXPECT_EQ(wiring::ConduitPartOption(&data), 1);
    EXPECT_NEAR(preview->RotationRad(), std::numbers::pi, 1e-12);
    EXPECT_TRUE(record.flipped) << "kept for the following moves";
    // E2 comes before E1 because the pick has already set 天井隠ぺい: 露出 is then a visible change, and
    // E1 has something to change back.
    data.optionKeyword = L"E2";
    EXPECT_EQ(wiring::ConduitPartOption(&data), 1);
    EXPECT_EQ(Shown(ids::kUse), L"露出");
    data.optionKeyword = L"E1";
    EXPECT_EQ(wiring::ConduitPartOption(&data), 1);
    EXPECT_EQ(Shown(ids::kUse), L"天井隠ぺい");
    EXPECT_NE(palette->m_strSpecCsv.find(L"天井隠ぺい"), std::wstring::npos)
        << "the palette was told of the choice";
    EXPECT_NEAR(preview->RotationRad(), std::numbers::pi, 1e-12) << "the uses leave the part";
    data.entities.clear();
}

TEST_F(CastInDragTest, WithoutAStoredPartTheMainSettingsNameTheTableInsideThePartsFolder)
{
    // Leaves a bracketed section line with no key below it, so a table can come only from the
    // settings text written for each case.
    WriteBytes(SystemDir() / "KxConfig.ini", "[\x8a\xc2\x8b\xab\x90\xdd\x92\xe8]\r\n");
    // The third path begins with the Parts folder but climbs out of it through "..", so comparing
    // the beginning of the raw text would wrongly accept it. An empty setting gives no table.
    const struct {
        const char* setting;
        bool found;
    } cases[] = {
        {"C:\\kx\\Parts\\経路部品\\打込\\BOX\\BOX.csv", true},
        {"C:\\kx\\System\\KxConfig.ini", false},
        {"C:\\kx\\Parts\\..\\System\\KxConfig.ini", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        UseSettingsText(std::string("打込配管=") + c.setting);
        const std::optional<std::wstring> table = wiring::CastInConduitTable();
        EXPECT_EQ(table.has_value(), c.found);
        if (c.found)
            EXPECT_EQ(*table, Table("BOX.csv"));
    }
}

// A cast-in part chosen in the palette's pop-up while the drag runs hands the focus back to the
// drawing; chosen at any other time, the focus stays where it was.
TEST_F(CastInDragTest, APartChosenWhileDraggingGivesTheDrawingTheFocus)
{
    const fs::path folder = Installation() / fs::u8path("Parts/経路部品/打込/BOX");
    // Makes PIT a second choice: the drawing's name is the table's SSNM followed by -01.dxf, so
    // the copy has to be called PIT-01.dxf.
    fs::copy_file(folder / "BOX-01.dxf", folder / "PIT-01.dxf");
    WriteBytes(folder / "PIT.csv", "PIT|\x91\xc5\x8d\x9e|SSNM|PIT|0|0|1|1|\n");
    const auto config = host::Encode(L"[環境設定]\r\n打込配管=\\経路部品\\打込\\BOX\\BOX.csv\r\n",
                                     host::TextEncoding::Cp932);
    ASSERT_TRUE(config);
    WriteBytes(SystemDir() / "KxConfig.ini", *config);
    const host::WindowHandle view = doc->ViewHandle();
    ASSERT_FALSE(view.IsNull());
    // The round without a drag shows that the focus does not move to the drawing on every choice.
    for (const bool dragging : {false, true}) {
        SCOPED_TRACE(dragging);
        palette->UpdateCastInConduitButton();
        ASSERT_TRUE(palette->OpenPartPopup(ids::kCastIn));
        (void)palette->Item(ids::kHeight).TakeFocus();
        // Set just before the message is sent and cleared after the pump, so that work posted by
        // the handler still sees the flag and the next round starts without it.
        wiring::SetCastInDragRunning(dragging);
        (void)host::Send(palette->Handle(), ids::kPartChosen, host::MakeWParam(0, ids::kCastIn));
        host::PumpUntilIdle();
        wiring::SetCastInDragRunning(false);
        const host::WindowHandle focus = host::FocusedWindow();
        // The focus may sit in a child window of the view, which counts as the drawing too.
        EXPECT_EQ(focus == view || focus.IsDescendantOf(view), dragging);
    }
}

// The preview block before and after a move with another part chosen in the palette.
struct SwapCase {
    const char* name;
    // Decides whether the record already lists a placed part when the preview changes its block.
    bool onePlaced;
    // The old block may go only while no placed part can still be using it.
    bool oldBlockErased;
};

class CastInSwapTest : public CastInDragTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(CastInSwapTest, AnotherPartChosenReplacesThePreviewBlockAtTheNextMove)
{
    // A second part of its own drawing beside BOX.
    const fs::path folder = Installation() / fs::u8path("Parts/経路部品/打込/BOX");
    fs::copy_file(folder / "BOX-01.dxf", folder / "PIT-01.dxf");
    WriteBytes(folder / "PIT.csv", "PIT|\x91\xc5\x8d\x9e|SSNM|PIT|0|0|1|1|\n");

    const host::ObjectId piece = Piece(kFilterExposedLink, L"IV5.5x3");
    host::Entity* made = nullptr;
    ASSERT_EQ(KxComn_makeDxfEntity2(&made, Table("BOX-01.dxf").c_str(), L"KK", host::Point3d{}, 0),
              0);
    // Takes ownership of the raw pointer at once, so the entity is freed even if a later ASSERT
    // leaves the test.
    std::unique_ptr<host::Entity> preview(made);
    auto* reference = host::Cast<host::BlockReference>(preview.get());
    ASSERT_NE(reference, nullptr);
    const host::ObjectId oldBlock = reference->BlockRecordId();

    // Filled by hand as a running drag would have it: the piece with its end points, the table of
    // the part now shown and the wires that may be cut.
    wiring::CastInPlacement record;
    record.piece = piece;
    record.piecePoints = {{0, 0, 0}, {3000, 0, 0}};
    record.partTable = Table("BOX.csv");
    record.candidates = {piece};
    if (GetParam().onePlaced)
        record.placed.push_back(piece);  // stands for a part already in the drawing
    dragdata data;
    data.userData = &record;
    data.entities.push_back(reference);
    // Lies 80 off the wire; the snap keeps x at 1200 and brings y to 0.
    data.point = {1200, 80, 0};

    // Equals record.partTable, so this move must shift the preview without touching its block.
    palette->m_strConduitCsv = Table("BOX.csv");
    wiring::SnapConduitPart(&data);
    EXPECT_EQ(reference->BlockRecordId(), oldBlock) << "the same part keeps its block";
    EXPECT_NEAR(reference->Position().x, 1200, 1e-9);
    EXPECT_NEAR(reference->Position().y, 0, 1e-9) << "on the piece";

    // Now differs from record.partTable, which makes the next move load PIT and store its table in
    // the record.
    palette->m_strConduitCsv = Table("PIT.csv");
    wiring::SnapConduitPart(&data);
    EXPECT_NE(reference->BlockRecordId(), oldBlock);
    EXPECT_EQ(record.partTable, Table("PIT.csv"));
    EXPECT_EQ(oldBlock.IsErased(), GetParam().oldBlockErased);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->Name().starts_with(L"KK")) << host::ToUtf8(block->Name());
    EXPECT_FALSE(block->EntityIds().empty()) << "the new part's drawing";
    // Drops the plain pointer before the preview is destroyed.
    data.entities.clear();
}

INSTANTIATE_TEST_SUITE_P(Swaps, CastInSwapTest,
                         ::testing::Values(SwapCase{"BeforeTheFirstPart", false, true},
                                           SwapCase{"AfterTheFirstPart", true, false}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) {
                             // Becomes part of the test's name, so it may hold only letters,
                             // digits and underscores.
                             return info.param.name;
                         });

}  // namespace
}  // namespace tarvo::testing
