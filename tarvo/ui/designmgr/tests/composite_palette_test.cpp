// The composite-drawing palette through its commands: the two modes with their folders,
// captions, headings and registration entries, the set's rectangle and floating size, a hidden
// palette shown again without being rebuilt, the way back to the last drawing of a mode, and
// KX_DWG_DSAVE writing the selection.
#include "tarvo/app/palettes/composite_palette.h"

#include "drawing_panes_fixture.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/common/windows/palette_registry.h"

#include "kxcomn/ui/shell_tree.h"

#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/transcript.h"

namespace tarvo::ui::testing {
namespace {

using tarvo::palettes::CompositePalette;

// Runs the palette's commands through their registered handlers and reads the outcome off the live
// palette, its frame and its views. SetUp writes drawings for both modes before a command runs, so
// the palette opens on known files. The palette outlives the command that made it, and later
// commands in a test act on it until TearDown destroys it. What a command asks the user is
// answered from the shared input queue, which has to be filled before the command is run.
class CompositePaletteTest : public DrawingPanesTest {
protected:
    void SetUp() override
    {
        DrawingPanesTest::SetUp();
        UseSettings("複合図=C:\\kx\\Parts\\複合図\n[CUSTOM]\n標準図=C:\\kx\\Parts\\標準図");
        WriteDrawingFile(FolderPath() / "継手" / "T1.dxf", {{{0, 0, 0}, {100, 0, 0}}});
        WriteDrawingFile(FolderPath() / "継手" / "T2.dxf", {{{0, 0, 0}, {0, 100, 0}}});
        WriteDrawingFile(Installation() / "Parts" / fs::u8path("標準図") / "S1.dxf",
                         {{{0, 0, 0}, {50, 0, 0}}});
    }
    // The palette goes before the base fixture is taken down. One left over would also spoil the
    // DSAVE test, which begins by relying on there being none.
    void TearDown() override
    {
        DestroyPalette(PaletteKind::CompositeDrawing);
        DrawingPanesTest::TearDown();
    }
    static void Run(const wchar_t* command) { tarvo::HandlerOf(command)(); }
    static CStdFrameWnd& Frame() { return *CompositePalette()->GetFrame(); }
    static std::vector<std::wstring> MenuTexts()
    {
        // The menu starts with the host's close entry because ExtendContextMenu is expected to
        // take it out; on an empty menu the caller's count of 0 for that entry would prove
        // nothing.
        host::Menu menu;
        (void)menu.AddItem(host::palette_command::kClose, L"透明化(&T)");
        (void)CompositePalette()->ExtendContextMenu(menu, host::palette_command::kFirstExtra,
                                                    host::palette_command::kLastExtra);
        std::vector<std::wstring> texts;
        for (int i = 0; i < menu.Count(); ++i)
            texts.push_back(menu.ItemText(i));
        return texts;
    }
};

TEST_F(CompositePaletteTest, TheDefaultRectangleIsTenPerCentWiderAndFloatsAtTheConfiguredSize)
{
    Run(L"KX_DWG_DDRAW");
    ASSERT_NE(CompositePalette(), nullptr);
    // 800 plus a tenth is 880; only the width grows, and the floating size checked below stays at
    // 800 by 400.
    EXPECT_EQ(CompositePalette()->CreatedRect(), (host::RectPx{0, 0, 880, 400}));
    EXPECT_TRUE(CompositePalette()->IsFloating());
    ASSERT_TRUE(CompositePalette()->FloatingRect());
    EXPECT_EQ(CompositePalette()->FloatingRect()->Size(), (host::SizePx{800, 400}));
    EXPECT_TRUE(CompositePalette()->IsShown());
}

TEST_F(CompositePaletteTest, EachModeHasItsFolderCaptionHeadingAndRegistration)
{
    struct Case {
        const wchar_t* command;
        std::wstring mode;
        std::wstring home;
        bool registration;
    };
    // The first mode comes again at the end to show that the switch works both ways: the
    // registration button and menu entry have to return after the standard mode went without them.
    const Case cases[] = {
        {L"KX_DWG_DDRAW", L"複合図", L"C:\\kx\\Parts\\複合図", true},
        {L"KX_DWG_SDRAW", L"標準図", L"C:\\kx\\Parts\\標準図", false},
        {L"KX_DWG_DDRAW", L"複合図", L"C:\\kx\\Parts\\複合図", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.mode));
        Run(c.command);
        ASSERT_NE(CompositePalette(), nullptr);
        EXPECT_EQ(Frame().GetMode(), c.mode);
        EXPECT_EQ(Frame().HomeFolder(), c.home);
        EXPECT_EQ(Frame().TreeCaption(), L"   " + c.mode + L"選択");
        EXPECT_EQ(Frame().GetListView()->List().Column(0)->text, c.mode + L"名");
        EXPECT_EQ(Frame().OffersRegistrationButton(), c.registration);
        const std::vector<std::wstring> menu = MenuTexts();
        EXPECT_EQ(std::count(menu.begin(), menu.end(), L"透明化(&T)"), 0);
        EXPECT_EQ(std::count(menu.begin(), menu.end(), L"ﾌｫﾙﾀﾞ選択"), 1);
        EXPECT_EQ(std::count(menu.begin(), menu.end(), L"複合図登録"), c.registration ? 1 : 0);
    }
}

TEST_F(CompositePaletteTest, AMissingFolderKeyFallsBackToTheStandardPartsFolder)
{
    // Replaces SetUp's settings before the palette is made. The 標準図 folder is still on disk, but
    // without its key the home folder is the one above it.
    UseSettings("");
    Run(L"KX_DWG_SDRAW");
    ASSERT_NE(CompositePalette(), nullptr);
    EXPECT_EQ(Frame().HomeFolder(), L"C:\\kx\\Parts");
}

TEST_F(CompositePaletteTest, AHiddenPaletteIsShownAgainWithoutBeingRebuilt)
{
    Run(L"KX_DWG_DDRAW");
    CDwgDrawWnd* first = CompositePalette();
    ASSERT_NE(first, nullptr);
    CStdFrameWnd* frame = first->GetFrame();
    CShellTree* tree = frame->GetTreeView();
    ASSERT_NE(tree, nullptr);
    // The root item stands for one filling of the tree; a second filling would show as another
    // root.
    const host::TreeItem root = tree->Root();
    first->ShowBar(false);
    Run(L"KX_DWG_DDRAW");
    EXPECT_EQ(CompositePalette(), first);
    EXPECT_EQ(CompositePalette()->GetFrame(), frame);
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(tree->Root(), root) << "the tree was not filled again";
}

TEST_F(CompositePaletteTest, SwitchingBackReturnsToTheModesLastDrawing)
{
    Run(L"KX_DWG_DDRAW");
    CPartsView* list = Frame().GetListView();
    list->ShowFolder(Folder() + L"\\継手");
    ASSERT_EQ(list->List().Count(), 2);
    (void)list->List().SetItemState(1, host::kListStateSelected, host::kListStateSelected);
    // Row 1 is T2, and selecting it is enough to set the preview's drawing; this selection is also
    // what the mode has to remember.
    EXPECT_EQ(Frame().GetPreviewView()->DrawingPath(), Folder() + L"\\継手\\T2.dxf");
    EXPECT_EQ(Frame().StatusText(), L" " + Folder() + L"\\継手\\");
    Run(L"KX_DWG_SDRAW");
    EXPECT_EQ(list->Folder(), L"C:\\kx\\Parts\\標準図\\");
    Run(L"KX_DWG_DDRAW");
    EXPECT_EQ(list->Folder(), Folder() + L"\\継手\\") << "the tree opened along the last file";
    // The search from -1 begins at the first row, so a result of 1 means that T2 is selected and
    // T1 is not.
    EXPECT_EQ(list->List().GetNextItem(-1, host::kListNextSelected), 1);
    EXPECT_EQ(list->List().ItemText(1), L"T2");
}

TEST_F(CompositePaletteTest, DsaveWritesTheSelectionBasedAtItsLowerLeftCorner)
{
    Run(L"KX_DWG_DSAVE");  // no palette: nothing happens
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    FillDrawing(Db(), {{{500, 500, 0}, {700, 500, 0}}});
    Run(L"KX_DWG_DDRAW");
    auto& queue = host::InputQueue::Get();
    // The answers stand in the order the command takes them: the file, the area, then two Enter
    // keys. The crossing area from 0,0 to 1000,1000 takes in the whole line.
    queue.Push(host::FileDialogAnswer{.paths = {Folder() + L"\\SAVED.dxf"}});
    queue.Push(host::AreaSelection{.kind = host::AreaKind::Crossing,
                                   .points = {{0, 0, 0}, {1000, 1000, 0}}});
    queue.Push(host::EnterKey{});
    queue.Push(host::EnterKey{});
    Run(L"KX_DWG_DSAVE");
    auto read = host::dxf::Read(FolderPath() / "SAVED.dxf");
    ASSERT_TRUE(read);
    auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    ASSERT_EQ(space->EntityIds().size(), 1u);
    auto line = read->db.OpenForRead<host::Line>(space->EntityIds().front());
    ASSERT_TRUE(line);
    // The selection's lower left corner, 500,500, becomes the origin of the saved file: the start
    // goes to 0,0 and the end to 700 - 500 = 200,0.
    EXPECT_TRUE(line->Start().IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(line->End().IsEqualTo({200, 0, 0}));
    EXPECT_TRUE(CompositePalette()->IsShown()) << "shown again after the save";
}

TEST_F(CompositePaletteTest, AFailedDsaveIsSaidAndLeavesNoFile)
{
    FillDrawing(Db(), {{{500, 500, 0}, {700, 500, 0}}});
    Run(L"KX_DWG_DDRAW");
    // Cleared so that the message found below can only come from this save.
    host::Transcript::Get().Clear();
    auto& queue = host::InputQueue::Get();
    // The line and the area are those of the successful save, so the path through folders that do
    // not exist is what makes this one fail.
    queue.Push(host::FileDialogAnswer{.paths = {Folder() + L"\\no\\such\\SAVED.dxf"}});
    queue.Push(host::AreaSelection{.kind = host::AreaKind::Crossing,
                                   .points = {{0, 0, 0}, {1000, 1000, 0}}});
    queue.Push(host::EnterKey{});
    queue.Push(host::EnterKey{});
    Run(L"KX_DWG_DSAVE");
    EXPECT_NE(host::Transcript::Get().Text().find(L"複合図を保存できませんでした"), std::wstring::npos);
    // Looking for the topmost missing folder shows both that no file was written and that the
    // command made no folders on the way.
    EXPECT_FALSE(fs::exists(FolderPath() / "no"));
}

}  // namespace
}  // namespace tarvo::ui::testing
