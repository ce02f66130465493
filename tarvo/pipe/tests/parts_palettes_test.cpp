// The seven parts commands: each opens its palette set once, with its title, its parts folder and
// its pane's kind, place command and line mode; a second run shows the same set.
#include "parts_preview_fixture.h"

#include "tarvo/app/parts_palettes.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/control_bar.h"
#include "host/ui/controls.h"

namespace tarvo::testing {
namespace {

class PartsPalettesTest : public PartsPreviewTest {
protected:
    void TearDown() override
    {
        // The commands show an existing set again instead of making a new one, so a set left open
        // would carry its pane and folder into the next test. The sets go before the base fixture
        // takes down what it set up.
        DestroyAllPalettes();
        PartsPreviewTest::TearDown();
    }
};

TEST_F(PartsPalettesTest, EachPartsCommandOpensItsPaletteSetOnce)
{
    // Only the box and wiring symbol folders are set here; the other five rows expect folders
    // below the route parts folder.
    UseEnvironment("桝部品=C:\\kx\\Parts\\桝\n配線記号=C:\\kx\\Parts\\配線記号\n");
    struct Case {
        const wchar_t* command;
        PaletteKind kind;
        const wchar_t* title;
        const char* folder;
        int paneKind;
        const wchar_t* placeCommand;
        bool doubleLine;
    };
    // The pane's kind and its place command go together: 0 with KX_KIKI_DESIGN, 1 with
    // KX_PARTS_SELECT, 2 with KX_DUCT_OTHER. Only the conduit pane starts in single-line mode. The
    // two pipe rows share one title, so their palette kind and folder are what tell them apart.
    const Case cases[] = {
        {L"KX_BOX_PARTS", PaletteKind::BoxParts, L"桝配置", "Parts\\桝\\", 0, L"KX_KIKI_DESIGN",
         true},
        {L"KX_BDUCT_PARTS", PaletteKind::BusDuctParts, L"バスダクト経路部品",
         "Parts\\経路部品\\バスダクト部材\\", 2, L"KX_DUCT_OTHER", true},
        {L"KX_DENRO_PARTS", PaletteKind::ConduitParts, L"電路経路部品",
         "Parts\\経路部品\\電路材\\", 1, L"KX_PARTS_SELECT", false},
        {L"KX_DUCT_PARTS", PaletteKind::DuctParts, L"ダクト経路部品",
         "Parts\\経路部品\\ダクト部材\\", 2, L"KX_DUCT_OTHER", true},
        {L"KX_PIPE_PARTS", PaletteKind::PipeParts, L"配管経路部品", "Parts\\経路部品\\配管部材\\",
         1, L"KX_PARTS_SELECT", true},
        {L"KX_PIPE_WPARTS", PaletteKind::PipeWiringParts, L"配管経路部品",
         "Parts\\経路部品\\電気配管部材\\", 1, L"KX_PARTS_SELECT", true},
        {L"KX_WIRE_PARTS", PaletteKind::WireParts, L"配線記号配置", "Parts\\配線記号\\", 0,
         L"KX_KIKI_DESIGN", true},
    };
    // No set is destroyed between the rounds, so the sets pile up and each command must still find
    // its own by kind.
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.command));
        const PartsCommandRoutine run = PartsCommandHandler(c.command);
        ASSERT_NE(run, nullptr);
        run();
        host::Window* set = FindPalette(c.kind);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->Handle().Text(), c.title);
        EXPECT_TRUE(set->Handle().IsVisible());
        CPreView* pane = PartsPalettePane(c.command);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->m_currentFolder, WindowsPath(c.folder));
        EXPECT_EQ(pane->m_listKind, c.paneKind);
        EXPECT_EQ(pane->m_placeCommand, c.placeCommand);
        EXPECT_EQ(pane->m_doubleLine, c.doubleLine);
        // The chosen part is one shared record and names the command run last, so this has to be
        // checked before the next round.
        EXPECT_EQ(ChosenPart().PartsBrowserCommand, c.command);

        // The set is hidden first because it is already visible from the first run; otherwise the
        // visibility check after the second run would prove nothing. The registry hands out a
        // plain window, hence the cast to reach ShowBar.
        dynamic_cast<host::ControlBar*>(set)->ShowBar(false);
        run();
        EXPECT_EQ(FindPalette(c.kind), set) << "the same set again";
        EXPECT_EQ(PartsPalettePane(c.command), pane);
        EXPECT_TRUE(set->Handle().IsVisible()) << "shown again";
    }
    // The equipment parts command runs and opens nothing.
    const PartsCommandRoutine equipmentParts = PartsCommandHandler(L"KX_KIKI_PARTS");
    // The command has a handler like the others, so a null pane below means that it ran without
    // opening a set, not that it is unknown.
    ASSERT_NE(equipmentParts, nullptr);
    equipmentParts();
    EXPECT_EQ(PartsPalettePane(L"KX_KIKI_PARTS"), nullptr);
}

TEST_F(PartsPalettesTest, TheConduitPartsPaletteMarksItsPartsUntilAPipePartsPaletteOpens)
{
    for (const wchar_t* pipeCommand : {L"KX_PIPE_PARTS", L"KX_PIPE_WPARTS"}) {
        SCOPED_TRACE(host::ToUtf8(pipeCommand));
        // In the second round the conduit set already exists, so the flag must be set whenever the
        // command runs, not just when the set is created. The same round opens the electrical pipe
        // parts set for the first time.
        PartsCommandHandler(L"KX_DENRO_PARTS")();
        EXPECT_TRUE(gblRoute_conduitParts);
        PartsCommandHandler(pipeCommand)();
        EXPECT_FALSE(gblRoute_conduitParts);
    }
}

TEST_F(PartsPalettesTest, ThePipePartsPaletteListsTheSampleParts)
{
    PartsCommandHandler(L"KX_PIPE_PARTS")();
    CPreView* pane = PartsPalettePane(L"KX_PIPE_PARTS");
    ASSERT_NE(pane, nullptr);
    // The vectors are compared element by element, so the order of the list counts as well as its
    // contents.
    EXPECT_EQ(Labels(*pane), (std::vector<std::wstring>{L"VALVE", L"CHECK"}));
    // The user double-clicks the row: the list tells the pane, which hands the part over.
    const host::UserValue valve = std::wstring(L"VALVE");
    // The message carries only a pointer to the label, so the value has to live until Send
    // returns; the result 1 is the answer of the handler.
    ASSERT_EQ(host::Send(pane->List().Handle(), host::msg::kUserDoubleClick, 0,
                         host::LParamFromPointer(&valve)),
              1);
    // The table's path is built from the label of the row: VALVE becomes VALVE.csv in the route
    // parts folder.
    EXPECT_EQ(ChosenPart().ChosenPartTable, kRoutePartsFolder + L"VALVE.csv");
    const std::vector<std::wstring> sent = TakeSentCommands();
    // The command is sent as text with a closing space, and the search compares whole strings, so
    // the space belongs here too.
    EXPECT_NE(std::find(sent.begin(), sent.end(), L"KX_PARTS_SELECT "), sent.end());
    // Hidden is not destroyed: the set is still found in the registry, ready for the next run of
    // the command.
    EXPECT_FALSE(FindPalette(PaletteKind::PipeParts)->Handle().IsVisible()) << "hidden after it";
}

// KX_PIPE_PARTS takes the pipe palette's real-size single-line check into its pane each time it
// runs; a single-line pane then lists the double-line drawings of its folder.
TEST_F(PartsPalettesTest, ThePipePartsCommandTakesThePipePalettesRealSizeCheck)
{
    UseEnvironment("", "PIPE_SDETAIL=ON");
    (void)OpenPalette();
    // The pipe palette must be open before the parts command runs, since the command reads the
    // state of this control.
    const host::WindowHandle realSize = Control(pipe_ids::kRealSizeCheck);
    ASSERT_FALSE(realSize.IsNull());
    PartsCommandHandler(L"KX_PIPE_PARTS")();
    CPreView* pane = PartsPalettePane(L"KX_PIPE_PARTS");
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->m_routeDoubleLine);
    // The pane opens in double-line mode, so one toggle makes it single-line. With the real-size
    // check off it then looks for single-line drawings.
    pane->ToggleDoubleLine();
    EXPECT_TRUE(ItemNames(*pane).empty()) << "no single-line drawings in the folder";

    duct::controls::SetCheck(realSize, true);
    // Running the command again both takes over the new check and lists the folder anew. The pane
    // stays the same object, still in single-line mode, so the pointer from the first run is used
    // without another lookup or toggle.
    PartsCommandHandler(L"KX_PIPE_PARTS")();
    EXPECT_TRUE(pane->m_routeDoubleLine);
    EXPECT_EQ(ItemNames(*pane), (std::vector<std::wstring>{L"VALVED-01.dxf", L"CHECKD-01.kxf"}))
        << "listed again with the double-line names";
}

}  // namespace
}  // namespace tarvo::testing
