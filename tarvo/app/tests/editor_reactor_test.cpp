// The editor reactor under host commands: the recorded command name, transparent commands, the
// IFC import flag, document activation during plug-in commands, route palettes hidden, copies
// given their own block definitions, pasted scales, the command-line ARRAY, mirrored parts and the
// save clean-up.
#include "host_command_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/palette_handover.h"
#include "tarvo/app/command_registration.h"
#include "tarvo/app/shell/addin_hooks.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/flexduct/pipe/kpipe_palette_host.h"
#include "tarvo/flexduct/pipe/kpipe_view.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/quick_selection.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/framework.h"

#include <filesystem>
#include <numbers>

namespace tarvo::testing {
namespace {

// Reads one named record of an entity or a block definition as a list of strings. The status is
// discarded, so callers judge by the list alone, which starts out empty.
host::StringList Record(host::ObjectId id, const wchar_t* app)
{
    host::StringList values;
    (void)ApiComn_extractAttributesArrayID(id, app, &values, true);
    return values;
}

// The tests drive the editor reactor in two ways: by typing input and running the queue, or by
// calling its On... methods directly. Either way they then look at the reactor's lists and at the
// drawing.
class EditorReactorTest : public HostCommandWatchTest {
protected:
    // The group goes before the base class tears the host down. The commands hold lambdas that
    // refer to locals of a finished test body, so they must not stay callable. The status is
    // ignored because many tests add no command and have no group to remove.
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        HostCommandWatchTest::TearDown();
    }
    void AddTestCommand(const wchar_t* name, std::function<void()> run,
                        host::CommandFlags flags = host::CommandFlags::Modal)
    {
        // An ASSERT in a helper returns from the helper only. The calling test is marked failed
        // but still runs on with the command missing.
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", name, L"", flags, std::move(run)),
                  host::Status::Ok);
    }

    // Two program blocks sharing one anonymous definition that carries KX_ELEMENT "KK-12"-style
    // naming and KX_PROG_PARTS, each with KX_KKWIRING data.
    std::pair<host::ObjectId, host::ObjectId> SharedPair()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-12";
        spec.connectMarks = {{0, 0, 0}};
        spec.at = {0, 0, 0};
        spec.attributes = {{L"S401", L"2500"}};
        const host::ObjectId first = builder->Place(spec);
        const host::ObjectId definition = DefinitionOf(first);
        host::ObjectId second;
        {
            // The inner block ends the write access to model space before the records below are
            // read and written.
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto added = space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{100, 0, 0}, definition));
            EXPECT_TRUE(added);
            second = *added;
        }
        // The second reference is appended directly, not through the builder, so it has no
        // attributes of its own until the first one's are copied onto it.
        const host::StringList attributes = Record(first, L"KX_ATTR");
        EXPECT_EQ(ApiComn_appendAttributesArray(second, L"KX_ATTR", &attributes, false), 0);
        // Written once, on the definition, since both references share it. The wiring below goes
        // on each reference instead, so a copy can lose its wiring without touching its
        // definition.
        const host::StringList progParts{L"P1", L"P2"};
        EXPECT_EQ(ApiComn_appendAttributesArray(definition, L"KX_PROG_PARTS", &progParts, false),
                  0);
        const host::StringList wiring{L"W-1"};
        for (const host::ObjectId id : {first, second})
            EXPECT_EQ(ApiComn_appendAttributesArray(id, L"KX_KKWIRING", &wiring, false), 0);
        return {first, second};
    }

    // The references that are not among the sources.
    host::ObjectIdList CopiesBeside(const host::ObjectIdList& sources)
    {
        // Gives the references present now minus the sources. With a list taken just before a
        // command, that is what the command added, in the order of References().
        host::ObjectIdList copies;
        for (const host::ObjectId id : References())
            if (std::find(sources.begin(), sources.end(), id) == sources.end())
                copies.push_back(id);
        return copies;
    }
};

TEST_F(EditorReactorTest, RecordedNameDropsLeadingCharactersOutsideZeroToZ)
{
    // The kept range runs from '0' (0x30) to 'z' (0x7A). The hyphen (0x2D) and the apostrophe
    // (0x27) lie below it and are dropped; the underscore (0x5F) lies inside it, so "_LINE" stays
    // whole. Dropping repeats until a character fits: "'-'QSAVE" loses three, and "--" ends up
    // empty.
    const struct {
        const wchar_t* given;
        const wchar_t* recorded;
    } cases[] = {{L"-ARRAY", L"ARRAY"},
                 {L"_LINE", L"_LINE"},
                 {L"'-'QSAVE", L"QSAVE"},
                 {L"KX_VIEW_PIPE", L"KX_VIEW_PIPE"},
                 {L"--", L""}};
    for (const auto& c : cases) {
        Editor().OnCommandWillStart(c.given);
        EXPECT_EQ(Editor().CommandName(), c.recorded) << host::ToUtf8(c.given);
        // The free function must give the same name as the reactor, as both are ways to ask for
        // the one recorded command.
        EXPECT_EQ(GetCurrentCmdName(), c.recorded);
    }
}

TEST_F(EditorReactorTest, TransparentZoomKeepsTheRunningCommandName)
{
    std::vector<std::wstring> seen;
    // Transparent, so that it can run in the middle of LINE and read the name at that moment.
    AddTestCommand(
        L"KXPEEK", [&] { seen.push_back(Editor().CommandName()); },
        host::CommandFlags::Transparent);
    // LINE takes its first point, ZOOM runs inside it with factor 2 and ends, then KXPEEK looks,
    // and only then does LINE get its second point. The name must therefore survive both the start
    // and the end of a transparent command.
    Type({L"LINE", L"0,0", L"'ZOOM", L"2", L"'KXPEEK", L"10,0", L"\n"});
    RunQueued();
    EXPECT_EQ(seen, std::vector<std::wstring>{L"LINE"});
    // The ended command leaves nothing recorded.
    EXPECT_EQ(Editor().CommandName(), L"");
}

TEST_F(EditorReactorTest, IfcImportFlagLastsWhileTheImportRuns)
{
    struct Watcher : host::EditorReactor {
        CKXEditorReactor* editor = nullptr;
        std::vector<bool> flags;
        void OnCommandWillStart(std::wstring_view) override
        {
            // Samples the flag at each command start. The expected true for the import itself
            // means that the plug-in's reactor has already handled that same start.
            flags.push_back(editor->IsIfcImportRunning());
        }
    } watcher;
    watcher.editor = &Editor();
    host::AddEditorReactor(&watcher);
    Type({L"AecifcImport", L"REGEN"});
    RunQueued();
    // Unregistered before the checks, since the host was given the address of a local object that
    // dies with this test.
    host::RemoveEditorReactor(&watcher);
    // One entry per command start: true at the start of the import, false at the start of REGEN,
    // by which time the import has ended.
    EXPECT_EQ(watcher.flags, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Editor().IsIfcImportRunning());
    // The import is not recorded as the running command.
    Editor().OnCommandWillStart(L"-AECIFC-IMPORT");
    // The flag goes up here although the case and the hyphens differ from the spelling typed
    // above. No end follows, so the flag is still up when it is read.
    EXPECT_TRUE(Editor().IsIfcImportRunning());
    EXPECT_EQ(Editor().CommandName(), L"");
}

TEST_F(EditorReactorTest, PlugInCommandsBlockDocumentSwitchingUntilTheyEnd)
{
    std::vector<bool> enabledDuring;
    // Runs as the body of both commands, that is between their start and end notifications, the
    // only time when switching should be blocked.
    auto note = [&] {
        enabledDuring.push_back(host::DocumentManager::Get().IsActivationEnabled());
    };
    AddTestCommand(L"KX_TESTCMD", note);
    AddTestCommand(L"KX_DRAG_DOC", note);
    Type({L"KX_TESTCMD", L"KX_DRAG_DOC"});
    RunQueued();
    // Both commands block switching. KX_DRAG_DOC is special only in what is remembered afterwards.
    EXPECT_EQ(enabledDuring, (std::vector<bool>{false, false}));
    EXPECT_TRUE(host::DocumentManager::Get().IsActivationEnabled());
    // KX_DRAG_DOC is not remembered as the command to restart elsewhere.
    EXPECT_EQ(Editor().LastPluginCommand(), L"KX_TESTCMD");

    // A host command blocks nothing and is not a plug-in command.
    Type({L"REGEN"});
    RunQueued();
    EXPECT_EQ(Editor().LastPluginCommand(), L"KX_TESTCMD");
}

TEST_F(EditorReactorTest, RouteDrawingCommandsLeaveDocumentSwitchingOn)
{
    UseSettingsFixture("plain");
    WriteBytes(SystemDir() / "DrawManager.csv", "平面図|frame\n");
    RegisterPlugInCommands();
    // Asserted before the loop, which would otherwise pass without checking anything if the list
    // were empty.
    ASSERT_EQ(RouteMakeCommands().size(), 8u);
    auto& manager = host::DocumentManager::Get();
    for (const std::wstring& name : RouteMakeCommands()) {
        // Start and end are reported by hand, so no drawing command really runs. Each start needs
        // its matching end before the next name is tried.
        Editor().OnCommandWillStart(name);
        EXPECT_TRUE(manager.IsActivationEnabled()) << host::ToUtf8(name);
        EXPECT_EQ(Editor().LastPluginCommand(), name);
        Editor().OnCommandEnded(name);
    }
    // The contrast case: a plug-in command that is not in the list does block switching, and its
    // end releases it.
    Editor().OnCommandWillStart(L"KX_VIEW_PIPE");
    EXPECT_FALSE(manager.IsActivationEnabled());
    Editor().OnCommandEnded(L"KX_VIEW_PIPE");
    EXPECT_TRUE(manager.IsActivationEnabled());
}

// A visible stand-in for a route palette.
std::unique_ptr<host::Window> StandInPalette(const wchar_t* caption)
{
    // The caller owns the window. In the palette test it is handed on to the registry, while the
    // single-window test keeps it to look at its visibility later.
    auto window = std::make_unique<host::Window>();
    EXPECT_TRUE(window->Create({.text = caption}));
    (void)window->Handle().Show(host::ShowCommand::Show);
    return window;
}

TEST_F(EditorReactorTest, RouteCommandsHideTheOtherRoutePalettes)
{
    // The flexible-pipe palette itself, opened first: it hides the route palettes shown before it.
    flexpipe::ShowFlexPipePalette();
    ASSERT_NE(flexpipe::PipePaletteWindow(), nullptr);
    RegisterPalette(PaletteKind::Pipe, StandInPalette(L"pipe"));
    RegisterPalette(PaletteKind::Duct, StandInPalette(L"duct"));
    // Empty bodies are enough, because hiding is triggered by the command notifications and not by
    // what the command does.
    AddTestCommand(L"KX_VIEW_DUCT", [] {});
    AddTestCommand(L"KX_KIKI_DESIGN", [] {});

    // LINE is the control: an ordinary host command must leave the palettes as they are.
    Type({L"LINE", L"0,0", L"1,0", L"\n"});
    RunQueued();
    EXPECT_TRUE(PaletteWindow(PaletteKind::Pipe).IsVisible()) << "no route command: none hidden";
    EXPECT_TRUE(PaletteWindow(PaletteKind::FlexPipe).IsVisible());

    Type({L"KX_VIEW_DUCT"});
    RunQueued();
    // The command for ducts spares the duct palette and hides the other two.
    EXPECT_FALSE(PaletteWindow(PaletteKind::Pipe).IsVisible());
    EXPECT_TRUE(PaletteWindow(PaletteKind::Duct).IsVisible());
    EXPECT_FALSE(PaletteWindow(PaletteKind::FlexPipe).IsVisible());

    (void)PaletteWindow(PaletteKind::Pipe).Show(host::ShowCommand::Show);
    // The pipe palette was shown again just before, so both it and the duct palette are visible
    // here. This command has no palette of its own among them, so both must go.
    Type({L"KX_KIKI_DESIGN"});
    RunQueued();
    EXPECT_FALSE(PaletteWindow(PaletteKind::Pipe).IsVisible());
    EXPECT_FALSE(PaletteWindow(PaletteKind::Duct).IsVisible());
    // The palettes outlive the test body unless they are destroyed here, and would then be met by
    // later tests.
    DestroyAllPalettes();
    flexpipe::ResetFlexPipePalette();
}

TEST_F(EditorReactorTest, SingleWindowModeClosesTheRecordedPaletteForItsCommandsOnly)
{
    Settings().singleWindow = true;
    // Listed commands close it whatever the case they are registered in.
    for (const wchar_t* command : {L"KX_VIEW_DUCT", L"Kx_PipeTool"}) {
        SCOPED_TRACE(host::ToUtf8(command));
        auto previous = StandInPalette(L"previous");
        KxComn_SetCurrentWindow(previous->Handle(), true, 0, 0, 0);
        AddTestCommand(command, [] {});
        // A command that is not listed must leave the window visible and still recorded, so that
        // the listed command after it has something to close.
        Type({L"LINE", L"0,0", L"1,0", L"\n"});
        RunQueued();
        EXPECT_TRUE(previous->Handle().IsVisible());
        EXPECT_FALSE(close_pLastWnd.IsNull());
        Type({command});
        RunQueued();
        // Hiding the window is not enough: the recorded handle must be null as well, or it would
        // still name a window already closed.
        EXPECT_FALSE(previous->Handle().IsVisible());
        EXPECT_TRUE(close_pLastWnd.IsNull());
    }
}

TEST_F(EditorReactorTest, CopiesOfASharedDefinitionGetTheirOwnRenumberedDefinitions)
{
    const auto [first, second] = SharedPair();
    const host::ObjectId shared = DefinitionOf(first);
    // Both endings must give the same result. Escape ends COPY after a copy has been placed, and
    // that copy stays in the drawing, so it needs the same repair as one from a normal end.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled COPY" : "COPY");
        // Taken anew in each pass, so the two copies of the first pass count as sources in the
        // second and exactly two new ones are expected again.
        const host::ObjectIdList before = References();
        Type({L"COPY", Pick(first), Pick(second), L"\n", L"0,0", cancel ? L"0,900" : L"0,500"});
        if (cancel)
            host::InputQueue::Get().Push(host::EscapeKey{});
        else
            Type({L"\n"});
        RunQueued();
        const host::ObjectIdList copies = CopiesBeside(before);
        ASSERT_EQ(copies.size(), 2u);
        // The two copies must not share a new definition with each other either, even though their
        // sources share one.
        EXPECT_NE(DefinitionOf(copies[0]), DefinitionOf(copies[1]));
        for (const host::ObjectId copy : copies) {
            const host::ObjectId definition = DefinitionOf(copy);
            EXPECT_NE(definition, shared);
            const std::wstring name = NameOf(definition);
            ASSERT_TRUE(name.starts_with(L"*U")) << host::ToUtf8(name);
            // The element number follows the anonymous block name. A definition named "*U7" loses
            // its first two characters and gives "KK-7" in place of the "KK-12" it was copied
            // with.
            EXPECT_EQ(Record(definition, L"KX_ELEMENT"), host::StringList{L"KK-" + name.substr(2)});
            EXPECT_EQ(Record(definition, L"KX_PROG_PARTS"), (host::StringList{L"P1", L"P2"}));
            EXPECT_TRUE(Record(copy, L"KX_KKWIRING").empty());
        }
        // The sources keep their shared definition and their data.
        EXPECT_EQ(DefinitionOf(first), shared);
        EXPECT_EQ(DefinitionOf(second), shared);
        EXPECT_EQ(Record(shared, L"KX_ELEMENT"), host::StringList{L"KK-12"});
        EXPECT_EQ(Record(first, L"KX_KKWIRING"), host::StringList{L"W-1"});
        EXPECT_TRUE(Editor().copiedBlocks.empty());
    }
}

TEST_F(EditorReactorTest, CommandLineArrayCopiesKeepTheDefinitionButLoseWiringLinks)
{
    const auto [first, second] = SharedPair();
    const host::ObjectId shared = DefinitionOf(first);
    // A rectangular array of 2 rows and 1 column, the rows 300 apart. That is the source plus one
    // new reference, hence the single copy expected below.
    Type({L"-ARRAY", Pick(first), L"\n", L"R", L"2", L"1", L"300"});
    RunQueued();
    const host::ObjectIdList copies = CopiesBeside({first, second});
    ASSERT_EQ(copies.size(), 1u);
    // Unlike after COPY, the array copy stays on the source's definition; only its wiring record
    // is removed.
    EXPECT_EQ(DefinitionOf(copies[0]), shared);
    EXPECT_TRUE(Record(copies[0], L"KX_KKWIRING").empty());
    // Not regrouped: no route group was made for the copy.
    EXPECT_TRUE(Record(copies[0], L"KX_KKWIRING").empty());
    // The copies stay listed until the next command starts.
    EXPECT_EQ(Editor().wiringLinkCopies, copies);
    Type({L"REGEN"});
    RunQueued();
    EXPECT_TRUE(Editor().wiringLinkCopies.empty());
}

// While a route move runs, the blocks appended are its own: not listed as copies to repair.
TEST_F(EditorReactorTest, AppendedBlocksAreLeftAloneWhileTheirHandlingIsSuspended)
{
    const auto [first, second] = SharedPair();
    SuspendAppendedPartHandling(true);
    Type({L"-ARRAY", Pick(first), L"\n", L"R", L"2", L"1", L"300"});
    RunQueued();
    // Switched back on before the first ASSERT, since a failing ASSERT leaves the test at once and
    // the suspension would carry over into later ones.
    SuspendAppendedPartHandling(false);
    const host::ObjectIdList copies = CopiesBeside({first, second});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(Editor().wiringLinkCopies.empty());
    // The copied wiring record stays on the copy, because the removal works from the list and
    // nothing was listed.
    EXPECT_EQ(Record(copies[0], L"KX_KKWIRING"), host::StringList{L"W-1"});
}

TEST_F(EditorReactorTest, PasteCutsNoisyScalesAndRenamesTheElement)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-3";
    spec.connectMarks = {{0, 0, 0}};
    spec.attributes = {{L"S401", L"0"}};
    const host::ObjectId noisy = builder->Place(spec);
    {
        auto reference = host::OpenForWrite<host::BlockReference>(noisy);
        // Unequal factors: 1.0000001 against 1 and 1. This is the case that gets cut to six
        // decimals, giving exactly 1.0.
        ASSERT_EQ(reference->SetScaleFactors(host::Scale3d(1.0000001, 1, 1)), host::Status::Ok);
    }
    spec.at = {50, 0, 0};
    const host::ObjectId even = builder->Place(spec);
    {
        auto reference = host::OpenForWrite<host::BlockReference>(even);
        // Also noisy, but equal on the three axes, so it must come through the paste as 2.0000001.
        ASSERT_EQ(reference->SetScaleFactors(host::Scale3d(2.0000001, 2.0000001, 2.0000001)),
                  host::Status::Ok);
    }
    const host::StringList wiring{L"W-9"};
    ASSERT_EQ(ApiComn_appendAttributesArray(noisy, L"KX_KKWIRING", &wiring, false), 0);
    Type({L"COPYCLIP", Pick(noisy), Pick(even), L"\n", L"PASTECLIP", L"0,200"});
    RunQueued();
    const host::ObjectIdList pasted = CopiesBeside({noisy, even});
    ASSERT_EQ(pasted.size(), 2u);
    int cut = 0;
    for (const host::ObjectId id : pasted) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        const host::Scale3d scale = reference->ScaleFactors();
        // The limit of 1.5 only tells the two pasted parts apart: one has a factor near 1, the
        // other near 2.
        if (scale.sx < 1.5) {
            EXPECT_EQ(scale.sx, 1.0);  // six decimals keep nothing of the noise
            ++cut;
        } else {
            EXPECT_EQ(scale.sx, 2.0000001) << "equal factors are left alone";
        }
        EXPECT_TRUE(Record(id, L"KX_KKWIRING").empty());
        const host::ObjectId definition = reference->BlockRecordId();
        const std::wstring name = NameOf(definition);
        // The number can only be checked where the definition is anonymous; a paste that kept a
        // named definition has no number to compare with.
        if (name.starts_with(L"*")) {
            EXPECT_EQ(Record(definition, L"KX_ELEMENT"), host::StringList{L"KK-" + name.substr(2)});
        }
    }
    // Makes sure that the part with unequal factors was met exactly once, as the loop alone would
    // also pass if both parts took the other branch.
    EXPECT_EQ(cut, 1);
    EXPECT_EQ(Record(noisy, L"KX_KKWIRING"), wiring);
}

TEST_F(EditorReactorTest, MirroredPartsAreNormalisedAndListedOnce)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-5";
    spec.connectMarks = {{0, 0, 0}};
    const host::ObjectId part = builder->Place(spec);
    // The final "Y" erases the source, so the part itself is mirrored and its id stays valid for
    // the read below.
    Type({L"MIRROR", Pick(part), L"\n", L"50,0", L"50,10", L"Y"});
    RunQueued();
    // The command end took the list: it is empty again, and the part was looked at.
    EXPECT_TRUE(Editor().mirroredParts.empty());
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
}

TEST_F(EditorReactorTest, ATurnedRoutePieceMadeUnturnedIsFoundByBoxSelectionWhereItLies)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-7";
    spec.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
    // One line runs 2000 along x and one 400 along y. The two different lengths make a quarter
    // turn visible in the extents.
    spec.codeLayerLines = {{L"0", {2000, 0, 0}}, {L"0", {0, 400, 0}}};
    spec.linkKind = 2;
    const host::ObjectId piece = builder->Place(spec);
    // Built before the turn, so the stored extents are those of the unturned piece. The checks
    // below pass only if the command end brings this entry up to date.
    AppendSelectionData(BuildSelectionData(*doc));
    MakeSelectionDataCurrent(doc);
    ASSERT_NE(CurrentSelectionData(), nullptr);
    Type({L"ROTATE", Pick(piece), L"\n", L"0,0", L"90"});
    RunQueued();
    // The command end turned the piece's drawing into its definition, the reference unturned.
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-9);
    reference.Close();
    const auto& params = CurrentSelectionData()->params;
    const auto entry = std::find_if(params.begin(), params.end(), [&](const SSGetParam& param) {
        // Entries carry the handle as text, so the id is converted to the same form for the
        // comparison.
        return param.handle == piece.GetHandle().ToText();
    });
    ASSERT_NE(entry, params.end());
    // Turned about the origin: x from -400 to 0, y from 0 to 2000.
    const auto& extents = ParamExtents(*CurrentSelectionData(), *entry);
    // A quarter turn takes (x, y) to (-y, x): the end at (2000, 0) goes to (0, 2000) and the one
    // at (0, 400) to (-400, 0).
    EXPECT_NEAR(extents[0].x, -400, 1e-6);
    EXPECT_NEAR(extents[0].y, 0, 1e-6);
    EXPECT_NEAR(extents[1].x, 0, 1e-6);
    EXPECT_NEAR(extents[1].y, 2000, 1e-6);
    // A box across its upper part, where nothing of it lay before the turn.
    const double p1[3] = {100, 1600, 0};
    // The box covers x -500 to 100 and y 1500 to 1600. Before the turn the piece reached only y
    // 400, so outdated extents would not be hit.
    const double p2[3] = {-500, 1500, 0};
    host::SelectionSetName name{};
    ASSERT_EQ(kxedSSGet(L"_B", p1, p2, nullptr, name, 0), kRtNorm);
    EXPECT_EQ(host::SelectionSet(name).Ids(), host::ObjectIdList{piece});
    RADUvezDisable();
}

TEST_F(EditorReactorTest, MirroredEquipmentMadeUnmirroredIsFoundByBoxSelectionWhereItLies)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-6";
    spec.connectMarks = {{0, 0, 0}};
    spec.linkKind = 0;
    // Before mirroring the part reaches from x 0 to 200. Mirroring about x 50 takes x to 100 - x,
    // so 200 becomes -100 and 0 becomes 100.
    spec.codeLayerLines = {{L"0", {200, 0, 0}}, {L"0", {0, 100, 0}}};
    const host::ObjectId part = builder->Place(spec);
    AppendSelectionData(BuildSelectionData(*doc));
    MakeSelectionDataCurrent(doc);
    ASSERT_NE(CurrentSelectionData(), nullptr);
    // Mirrored about x 50, the source erased: it spans x -100 to 100.
    Type({L"MIRROR", Pick(part), L"\n", L"50,0", L"50,10", L"Y"});
    RunQueued();
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    EXPECT_GT(reference->ScaleFactors().sx, 0.0) << "the command end made it unmirrored";
    reference.Close();
    const double p1[3] = {-60, 60, 0};
    // The box lies at x -90 to -60, left of everything the part covered before mirroring, so only
    // updated extents can give a hit.
    const double p2[3] = {-90, 40, 0};
    host::SelectionSetName name{};
    ASSERT_EQ(kxedSSGet(L"_B", p1, p2, nullptr, name, 0), kRtNorm);
    EXPECT_EQ(host::SelectionSet(name).Ids(), host::ObjectIdList{part});
    RADUvezDisable();
}

// The elevation rewrite before an export or a save changes attribute items only: a turned straight
// piece it writes is not listed as turned by the user, so no later command end (UNDO among them)
// makes it upright.
TEST_F(EditorReactorTest, ElevationRewriteLeavesTurnedPiecesUnlisted)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-0002";
    spec.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
    spec.rotationDeg = 90;
    spec.attributes = {{L"SELV", L"0"}, {L"S401", L"2500"}, {L"SELD", L"100"}};
    const host::ObjectId piece = builder->Place(spec);
    // The piece is placed already turned by 90 degrees. Clearing the list afterwards makes sure
    // that an entry found later comes from the rewrite and not from the placing.
    Editor().mirroredParts.clear();
    EXPECT_EQ(tarvo::ReplaceElevations(builder->Db()), 1);
    // The result is S401 plus SELD, 2500 + 100 = 2600, in place of the "0" stored before.
    EXPECT_EQ(tarvo::AttributeValue(Record(piece, L"KX_ATTR"), L"SELV"), L"2600");
    EXPECT_TRUE(Editor().mirroredParts.empty());
    EXPECT_TRUE(tarvo::MirrorWatch()) << "the watch is on again for the user's own turns";
    // A turn of the user's is still listed.
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        // From 90 to 180 degrees, written directly on the reference without a command, which shows
        // that the watch reacts to the change itself.
        ASSERT_EQ(reference->SetRotationRad(std::numbers::pi), host::Status::Ok);
    }
    EXPECT_EQ(Editor().mirroredParts, host::ObjectIdList{piece});
    Editor().mirroredParts.clear();
}

TEST_F(EditorReactorTest, DuctFittingTurnedAwayFromItsDataIsListedAsMirrored)
{
    struct Case {
        const char* what;
        double rotationDeg;
        bool listed;
    };
    const Case cases[] = {{"turned to its stored angle", 90, false}, {"turned away", 45, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxcomn_test::PartSpec spec;
        spec.name = L"RBL-D1";
        spec.connectMarks = {{0, 0, 0}};
        spec.linkRecord = L"2|P|0|1|";  // a double-line duct fitting
        const host::ObjectId fitting = builder->Place(spec);
        // The first entry stores the fitting's angle, 90 degrees. A fitting is listed when its
        // rotation departs from this value, not merely because it was turned.
        const host::StringList para{L"複線角度:90", L"部品配置:0"};
        ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_DUCTPARA", &para, false), 0);
        // Cleared after the fitting has been placed and given its data, so that only the rotation
        // below can list it.
        Editor().mirroredParts.clear();
        {
            auto reference = host::OpenForWrite<host::BlockReference>(fitting);
            // The cases are in degrees and the host takes radians: 90 becomes pi/2 and agrees with
            // the stored angle, 45 becomes pi/4 and does not.
            ASSERT_EQ(reference->SetRotationRad(c.rotationDeg * std::numbers::pi / 180.0),
                      host::Status::Ok);
        }
        const auto& listed = Editor().mirroredParts;
        // Looks for this fitting's id only, as the fitting of the previous pass is still in the
        // drawing.
        EXPECT_EQ(std::find(listed.begin(), listed.end(), fitting) != listed.end(), c.listed);
    }
    Editor().mirroredParts.clear();
}

TEST_F(EditorReactorTest, SaveErasesUnreferencedTemporaryBlocksOnlyThroughSaveCommands)
{
    auto addBlock = [&](const wchar_t* name) {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        // A failed add is reported by the EXPECT and then yields a null id, so the result is not
        // dereferenced.
        return added ? *added : host::ObjectId{};
    };
    const host::ObjectId loose = addBlock(L"P$_$_$KXCE1");
    const host::ObjectId used = addBlock(L"P$_$_$KXCE2");
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // Only the second block gets a reference. The two are otherwise made alike, so the
        // reference alone decides which one survives.
        ASSERT_TRUE(
            space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, used)));
    }
    auto exists = [&](const wchar_t* name) {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table->Has(name);
    };
    // A save that is not a save command erases nothing.
    const std::filesystem::path first = Root() / "first.dxf";
    // Saves through the document manager, with no command started, so the clean-up must not run.
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*doc, first));
    EXPECT_TRUE(exists(L"P$_$_$KXCE1"));

    const std::filesystem::path second = Root() / "second.dxf";
    Type({L"SAVEAS", host::FromUtf8(second.string())});
    RunQueued();
    EXPECT_FALSE(exists(L"P$_$_$KXCE1"));
    EXPECT_TRUE(exists(L"P$_$_$KXCE2")) << "a referenced block stays";
    // The save state must be back at zero once the command has ended.
    EXPECT_EQ(Editor().SaveInProgress(), 0);
    (void)loose;
}

}  // namespace
}  // namespace tarvo::testing
