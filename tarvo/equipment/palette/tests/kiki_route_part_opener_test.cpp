// The route-part palette: the record line by route type and owner, the height from the owner in
// and out of plus/minus mode, and the riser and other-part commands opening it on their rows.
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_route_part_opener.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/drag_wait_hook.h"

#include <functional>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;
using equipment::RoutePartOwner;

// Opens the route-part and copy palettes through their openers and commands and checks what the
// palette holds while its drag runs. That state can't be read from the opener's result, so a
// drag-wait hook copies it during the drag and the tests compare the copy. Inputs travel through
// shared globals such as ChosenPart, AddInSettings and KikiPlacement, which a test has to set
// before it opens the palette. The functions that build or convert text are called directly,
// without a drag.
constexpr wchar_t kRiserDrawing[] = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";

class RoutePartOpenerTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        // The expected record lines are separated by "|", so the settings have to name that
        // separator and be handed to KxComn before a line is built.
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        WriteBytes(Installation() / "Parts" / "機器" / "ポンプ-01.kxf",
                   "H 0 0 300 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
                   "2 0 0 0\r\n0 300 0 0\r\n2 0 0 0\r\n0 0 300 0\r\n");
        // A pipe use folder whose product file names the product "SGP".
        WriteBytes(Installation() / "Parts" / "経路" / "配管" / "給水" / "冷水" / "冷水.pro",
                   "head\r\n----\r\nSGP|15|CONTINUOUS|\r\n");
        // Tests change this process-wide default, so the value found here is put back in TearDown.
        savedDoubleLine = ChosenPart().ChosenDoubleLine;
    }
    void TearDown() override
    {
        // The hook goes first: one left behind by a test that ended early would still refer to
        // that test's dead locals.
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        ChosenPart().ChosenDoubleLine = savedDoubleLine;
        // These globals outlive the fixture; a conduit flag or a plus/minus mode left on would
        // change the results of later tests.
        gblRoute_conduitParts = false;
        gblRoutePart_drawingPath.clear();
        AddInSettings().plusMinusMode = 0;
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // What the palette held while its drag ran.
    struct Seen {
        bool opened = false;
        // The -1 values tell "the hook saw no palette" apart from the real settings 0 and 1.
        int mode = -1, doubleLine = -1;
        std::wstring link, height, prefix, caption, partsCommand;
    };
    // Runs the opener with a hook installed and returns the hook's last copy. If no palette
    // existed at a drag wait, the result keeps its defaults and opened is false, which is why
    // callers check opened first.
    Seen WhileDragging(const std::function<void()>& open)
    {
        Seen seen;
        host::SetDragWaitHook([&] {
            const CKikiDlg* palette = equipment::KikiPalette();
            if (palette == nullptr)
                return;
            // The values are matched to the members of Seen by position, so the two orders have to
            // change together. Texts are copied, since the palette may be gone once the opener
            // returns.
            seen = {true,
                    palette->m_mode,
                    palette->m_doubleLine,
                    palette->m_linkText,
                    palette->m_initHeight,
                    palette->m_partName,
                    palette->Handle().Text(),
                    KikiPlacement().partsCommand};
        });
        open();
        // The hook refers to the local seen and has to be removed before this function returns.
        host::SetDragWaitHook({});
        return seen;
    }
    bool savedDoubleLine = true;
};

// The folders 給水 and 冷水 come back as the second and third fields of the record line; the fourth,
// SGP, stands in the product file that SetUp writes for the same folders.
const std::wstring kPipeTable = L"C:\\kx\\Parts\\経路\\配管\\給水\\冷水\\冷水.csv";

TEST_F(RoutePartOpenerTest, TheRecordLineFollowsTheRouteTypeAndItsOwner)
{
    RoutePartOwner pipe;
    pipe.productPath = kPipeTable;
    pipe.riserText = L"50";
    pipe.lineStyles = {L"HIDDEN", L"25", L"HIDDEN", L"25"};
    struct Case {
        const wchar_t* prefix;
        int type;
        int doubleLine;
        const wchar_t* line;
    };
    // Taking the first line: kind 1, two categories, product, riser text 50, number 1 padded to
    // 01, two line styles with their sizes, double-line flag 0. The RB rows of a pipe leave the
    // four owner fields blank, while RBS fills them. Types 4 and 5 end after the number, without
    // line styles or flag; types 1 and 6 carry both.
    const Case cases[] = {
        {L"RBS", 1, 0, L"1|給水|冷水|SGP|50|01|HIDDEN|25|HIDDEN|25|0|"},
        {L"RB", 1, 1, L"1|||||01|HIDDEN|25|HIDDEN|25|1|"},
        {L"RB", 5, 1, L"1|||||01|"},
        {L"RBS", 4, 0, L"1|給水|冷水|SGP|50|01|"},
        {L"RBS", 6, 1, L"1|給水|冷水|SGP|50|01|HIDDEN|25|HIDDEN|25|1|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(equipment::RoutePartLinkText(c.prefix, c.type, pipe, 1, c.doubleLine), c.line)
            << host::ToUtf8(c.prefix) << " type " << c.type;
    // Unlike the RB rows of a pipe above, a duct part does take the categories and the product
    // from its owner. The number 3 becomes 03.
    EXPECT_EQ(equipment::RoutePartLinkText(L"RB", 2, pipe, 3, 0),
              L"2|給水|冷水|SGP||03|HIDDEN|25|HIDDEN|25|0|")
        << "a duct part: the key of kind 2, no riser text";
}

TEST_F(RoutePartOpenerTest, APipeRiserWithoutOwnerGetsTheDefaultLineStyles)
{
    // No route palette is open in this test, so the owner is read back with a null palette and
    // empty texts. The line then falls back to CONTINUOUS and 15 for both styles.
    const RoutePartOwner none = equipment::ReadRoutePartOwner(equipment::kRoutePartPipe);
    EXPECT_EQ(none.palette, nullptr);
    EXPECT_EQ(equipment::RoutePartLinkText(L"RBS", 1, none, 1, 0),
              L"1|||||01|CONTINUOUS|15|CONTINUOUS|15|0|");
}

TEST_F(RoutePartOpenerTest, PlusMinusModeTurnsTheSignOfAPipeOwnersHeight)
{
    EXPECT_EQ(equipment::SignTurnedHeightText(L"300"), L"-300");
    EXPECT_EQ(equipment::SignTurnedHeightText(L"-300"), L"300");
    // Zero and an empty text have no sign to turn and come back as they are, so "-0" or a lone "-"
    // can't reach the height field.
    EXPECT_EQ(equipment::SignTurnedHeightText(L"0"), L"0");
    EXPECT_EQ(equipment::SignTurnedHeightText(L""), L"");

    RoutePartOwner pipe;
    pipe.heightText = L"300";
    // The mode is set before opening because the height is turned on the way into the palette.
    // TearDown resets it too, in case the assertion below ends the test early.
    AddInSettings().plusMinusMode = 1;
    Seen seen = WhileDragging([&] {
        equipment::OpenRoutePartPalette(kRiserDrawing, L"RBS", 1, pipe, {});
    });
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.height, L"-300");
    AddInSettings().plusMinusMode = 0;
    seen = WhileDragging([&] {
        equipment::OpenRoutePartPalette(kRiserDrawing, L"RBS", 1, pipe, {});
    });
    EXPECT_EQ(seen.height, L"300") << "outside plus/minus mode the height stays";
}

TEST_F(RoutePartOpenerTest, KxPipeStandOpensTheRoutePartPaletteOnTheRiser)
{
    // The command takes no arguments; the drawing it places reaches it through this shared path.
    equipment::RiserPartPath() = kRiserDrawing;
    // A non-empty start value is needed here, or the check for an empty parts command would pass
    // even if the riser command never cleared it.
    KikiPlacement().partsCommand = L"KX_PIPE_PARTS";
    const Seen seen = WhileDragging(equipment::RunPipeStandCommand);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.mode, 1);
    EXPECT_EQ(seen.caption, L"経路部品配置");
    EXPECT_EQ(seen.prefix, L"RBS");
    // The test doesn't set the line mode, so the expected line uses the flag the palette showed
    // instead of a fixed 0 or 1.
    EXPECT_EQ(seen.link, L"1|||||01|CONTINUOUS|15|CONTINUOUS|15|" +
                             std::to_wstring(seen.doubleLine) + L"|");
    EXPECT_TRUE(seen.partsCommand.empty()) << "a riser sends no parts command afterwards";
}

TEST_F(RoutePartOpenerTest, KxPipeOtherTakesTheConduitRowAfterTheConduitPartsPalette)
{
    gblRoutePart_drawingPath = kRiserDrawing;
    // The default is set to single-line on purpose: a flag of 1 in the palette can then come only
    // from the conduit row.
    ChosenPart().ChosenDoubleLine = false;
    gblRoute_conduitParts = true;
    Seen seen = WhileDragging(equipment::RunPipeOtherCommand);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.mode, 1);
    EXPECT_EQ(seen.doubleLine, 1) << "conduit parts are drawn double-line";
    // The conduit line stops after the number, so it has neither line styles nor a double-line
    // flag, even though the palette itself is double-line.
    EXPECT_EQ(seen.link, L"1|||||01|");
    EXPECT_EQ(seen.partsCommand, L"KX_DENRO_PARTS");
    EXPECT_EQ(seen.prefix, L"RB");
    EXPECT_FALSE(ChosenPart().ChosenDoubleLine) << "the line mode default is back";
    EXPECT_EQ(KikiPlacement().restartCommand, L"") << "no restart drawing was recorded";

    // The drawing path and the single-line default carry over from above; only the conduit flag
    // differs. The line styles, the flag 0 and the pipe parts command come back with it.
    gblRoute_conduitParts = false;
    seen = WhileDragging(equipment::RunPipeOtherCommand);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.doubleLine, 0);
    EXPECT_EQ(seen.link, L"1|||||01|CONTINUOUS|15|CONTINUOUS|15|0|");
    EXPECT_EQ(seen.partsCommand, L"KX_PIPE_PARTS");
}

TEST_F(RoutePartOpenerTest, KxDuctOtherWithoutTheDuctPaletteKeepsItsPartsCommand)
{
    // The duct command takes its drawing from the chosen part, while the pipe command above used
    // gblRoutePart_drawingPath.
    ChosenPart().ChosenPartDrawing = kRiserDrawing;
    const Seen seen = WhileDragging(equipment::RunDuctOtherCommand);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.mode, 2);
    // Without a duct palette the four line-style fields stay blank; they don't get the CONTINUOUS
    // and 15 of a pipe.
    EXPECT_EQ(seen.link, L"2||||" L"|01|||||" + std::to_wstring(seen.doubleLine) + L"|");
    EXPECT_EQ(seen.partsCommand, L"KX_DUCT_PARTS");
}

TEST(KikiCopyOpener, TheSourcesSpltChoosesTheCopysMethod)
{
    // The third argument is the fallback index: the unknown "9" returns it as 2, while the known
    // "0" ignores the 5 and gives 0.
    EXPECT_EQ(equipment::CopyOperationIndex(L"4", L"", 0), 3) << "一括";
    EXPECT_EQ(equipment::CopyOperationIndex(L"9", L"", 2), 2) << "kept";
    EXPECT_EQ(equipment::CopyOperationIndex(L"1", L"wall", 0), 1);
    EXPECT_EQ(equipment::CopyOperationIndex(L"0", L"", 5), 0);
}

TEST_F(RoutePartOpenerTest, TheCopyPaletteOpensInTheSourcesMethodAndWithoutASourceAnswersMinusOne)
{
    KikiPlacement().copySource = {};
    EXPECT_EQ(equipment::OpenKikiCopyPalette(1), -1) << "no source part";

    const host::ObjectId block = MakeBlock(
        L"KKSOURCE", List(On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0})));
    const host::ObjectId source = Insert(block, {100, 100, 0});
    // The second field of SPLT is what chooses the method, here 4, which the palette shows as
    // index 3.
    const host::StringList attributes{L"SPLT|4|1|1|99|1|", L"S401|0|1|1|99|1|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(source, kxcomn::kAttributeApp, &attributes, false), 0);
    KikiPlacement().copySource = source;
    int mode = -1, method = -1;
    // A hook of its own is needed because Seen doesn't hold m_operationIndex.
    host::SetDragWaitHook([&] {
        if (const CKikiDlg* palette = equipment::KikiPalette()) {
            mode = palette->m_mode;
            method = palette->m_operationIndex;
        }
    });
    (void)equipment::OpenKikiCopyPalette(1);
    host::SetDragWaitHook({});
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(method, 3) << "SPLT 4 opens the copy in 一括";
    EXPECT_EQ(KikiPlacement().partsCommand, L"KX_KIKI_PARTS");
    // TearDown doesn't clear the copy source, so it is emptied here before the block reference
    // goes away with its drawing.
    KikiPlacement().copySource = {};
}

}  // namespace
}  // namespace tarvo::testing
