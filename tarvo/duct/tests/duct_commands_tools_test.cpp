// The duct palette's one-shot tools: the hopper incline's and the merge's refusals, the path of a
// part handed over from the preview pane kept inside the parts library, and what follows a merge.
#include "duct_commands_fixture.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/commands/duct_part_checks.h"
#include "tarvo/duct/commands/duct_tool_commands.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/command_stack.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// A duct link whose second-to-last field is the double-line field.
std::wstring DuctLink(int doubleLine)
{
    // DuctLink(1) gives 2|角ダクト|給気|SA|1|0| where the bar at the end closes the last field and
    // doesn't open another.
    return L"2|角ダクト|給気|SA|" + std::to_wstring(doubleLine) + L"|0|";
}

// The defaults describe a part that the merge check takes, so a case names just the fields that
// matter to it. They are text because they go as they stand into the part's records.
struct FittingSpec {
    std::wstring link = DuctLink(1);
    std::wstring shape = L"KAKU";
    std::wstring busDuct = L"0";
    std::wstring code = L"LJD120";
    std::wstring direction = L"5";
    std::wstring angle = L"45.000000";
};

class DuctToolsTest : public DuctCommandsTest {
protected:
    // Places a fitting whose data is spread over three stores: the link in the link record, shape
    // and bus-duct mark in the attributes, and code, direction and angle in the para record as
    // key:value lines, for example A2:45.000000. The para record comes last because it is stored
    // under the id that Place returns.
    host::ObjectId Fitting(const FittingSpec& spec)
    {
        kxcomn_test::PartSpec part;
        part.name = L"LJD-TEST";
        part.linkRecord = spec.link;
        part.attributes = {{L"S016", spec.shape}, {L"$BD1", spec.busDuct}};
        const host::ObjectId id = builder->Place(part);
        const host::StringList para = {L"複線PG:" + spec.code, L"VsNo:" + spec.direction,
                                       L"A2:" + spec.angle, L"W1:400", L"H1:300"};
        // An EXPECT, since the ASSERT macros need a function that returns void and this one
        // returns an id.
        EXPECT_TRUE(duct::StoreDuctParaRecord(id, para));
        return id;
    }
    // The pick waits in the input queue until a command asks for an object; a command that refuses
    // earlier leaves it there.
    static void QueuePick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static std::vector<std::wstring> BoxTexts(host::MessageBoxIcon icon)
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes()) {
            if (box.icon == icon)
                texts.push_back(box.text);
        }
        return texts;
    }
    static bool Printed(unsigned textId)
    {
        const std::wstring text = host::Trim(LoadText(textId));
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(text) != std::wstring::npos)
                return true;
        return false;
    }
};

// One case breaks two rules and so shows their order: a single-line elbow of direction 4 gets the
// direction refusal, and with direction 6 the single-line one. For the angle, 89.95 and 90.1 are
// refused as right angles, being 0.05 and 0.1 away, while 89.8, 0.2 away, passes.
TEST_F(DuctToolsTest, TheHopperInclineChecksTheElbowInOrder)
{
    struct Case {
        const char* name;
        FittingSpec spec;
        unsigned refusal;
    };
    const Case cases[] = {
        {"not a duct", {.link = L"1|配管|給水|W|1|0|"}, res::kHopperNotDuct},
        {"a bus-duct part", {.busDuct = L"1"}, res::kHopperNotDuct},
        {"a reducer", {.code = L"LJD110"}, res::kHopperNotElbow},
        {"direction 4 of a single-line elbow", {.link = DuctLink(0), .direction = L"4"},
         res::kHopperElbowDirection},
        {"single-line", {.link = DuctLink(0), .direction = L"6"}, res::kHopperElbowSingleLine},
        {"89.95 counts as 90 degrees", {.angle = L"89.950000"}, res::kHopperElbowRightAngle},
        {"90.1 counts as 90 degrees", {.angle = L"90.100000"}, res::kHopperElbowRightAngle},
        {"89.8 is taken", {.angle = L"89.800000"}, 0},
        {"codes compared without case", {.code = L"ljd121k", .direction = L"6"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duct::CheckHopperElbow(Fitting(c.spec)), c.refusal);
    }
}

TEST_F(DuctToolsTest, TheHopperInclineCommandShowsItsRefusalsAsErrors)
{
    QueuePick(Fitting({.link = DuctLink(0), .direction = L"4"}));
    DuctView_HopperIncline();
    EXPECT_EQ(BoxTexts(host::MessageBoxIcon::Error),
              std::vector<std::wstring>{LoadText(res::kHopperElbowDirection)});
    EXPECT_TRUE(duct::DuctCommands().hopperParts[1].IsNull());

    // An elbow that passes goes on to the slope-disposition dialog; its Cancel places nothing.
    host::Transcript::Get().Clear();
    QueuePick(Fitting({.angle = L"89.800000"}));
    // The click is meant for the dialog with this caption. The empty queue checked below shows
    // that the pick and the click were both used, so the dialog did open.
    host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"ダクト勾配配置",
                                                .controlId = host::kIdCancel,
                                                .verb = host::UiVerb::Click});
    DuctView_HopperIncline();
    EXPECT_TRUE(BoxTexts(host::MessageBoxIcon::Error).empty());
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u);
    EXPECT_TRUE(duct::DuctCommands().hopperParts[1].IsNull());
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(DuctToolsTest, TheHopperInclineRefusesSectionDrawingsBeforeAnyPick)
{
    // Here the new document is the plan and the fixture's drawing its section, so the command runs
    // in a section drawing.
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    // An elbow with this angle passes CheckHopperElbow, so the refusal can come from the drawing
    // alone.
    const host::ObjectId elbow = Fitting({.angle = L"89.800000"});
    QueuePick(elbow);
    DuctView_HopperIncline();
    EXPECT_EQ(BoxTexts(host::MessageBoxIcon::Error),
              std::vector<std::wstring>{LoadText(res::kSectionStartRefused)});
    // The pick was never asked for.
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);
}

TEST_F(DuctToolsTest, TheMergeRefusesEachPartAndPicksAgain)
{
    struct Case {
        const char* name;
        FittingSpec spec;
        unsigned refusal;
    };
    const Case cases[] = {
        {"not a duct", {.link = L"1|配管|給水|W|1|0|"}, res::kMergeNotDuct},
        {"round", {.shape = L"MARU"}, res::kMergeNotRectangular},
        {"single-line", {.link = DuctLink(0)}, res::kMergeNotDoubleLine},
        {"a tee", {.code = L"LJD140"}, res::kMergeNotElbowOrReducer},
        {"an elbow", {.code = L"LJD120"}, 0},
        {"a reducer, any case", {.code = L"ljd110"}, 0},
    };
    std::vector<std::wstring> refusals;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = Fitting(c.spec);
        EXPECT_EQ(duct::CheckMergePart(part), c.refusal);
        // Accepted parts are checked but not queued, as a pick that passes would take the command
        // on into the merge. The refused ones are queued in case order and their texts collected
        // likewise, so the boxes must match in order and number.
        if (c.refusal != 0) {
            QueuePick(part);
            refusals.push_back(LoadText(c.refusal));
        }
    }
    // The refused parts one after the other, then Esc.
    DuctView_MergeRouteParts();
    EXPECT_EQ(BoxTexts(host::MessageBoxIcon::Information), refusals);
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(DuctToolsTest, AMergeQueuesTheRebuildOnlyWhenAModuleHasIt)
{
    duct::QueueAfterMerge();
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_MERGE_ROUTE_PARTS "});

    // The body is empty because the registered name is what counts. KX_REMAKE3D is then queued
    // ahead of the next merge command, so the rebuild comes before the next pick.
    ASSERT_EQ(host::CommandStack::Get().Add(L"DUCT_TOOLS_TEST", L"KX_REMAKE3D", L"KX_REMAKE3D",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    duct::QueueAfterMerge();
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_REMAKE3D ", L"KX_MERGE_ROUTE_PARTS "}));
    (void)host::CommandStack::Get().RemoveGroup(L"DUCT_TOOLS_TEST");
}

// An accepted path comes back relative to the library, with one leading backslash, none at the
// end, and no empty or dot parts. Slashes become backslashes, and the library prefix is matched
// without case. The prefix must end at a folder boundary, so C:\kx\PartsX is refused although it
// begins with C:\kx\Parts. The drive-relative C:経路, the network path and a path that names no
// folder give nullopt too.
TEST(DuctLibraryPathTest, HandedOverPathsStayInsideTheLibrary)
{
    const std::wstring library = L"C:\\kx\\Parts";
    struct Case {
        const wchar_t* path;
        std::optional<std::wstring> expected;
    };
    const Case cases[] = {
        {L"\\経路\\ダクト\\角ダクト\\給気", L"\\経路\\ダクト\\角ダクト\\給気"},
        {L"経路/ダクト/角ダクト", L"\\経路\\ダクト\\角ダクト"},
        {L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト", L"\\経路\\ダクト\\角ダクト"},
        {L"c:\\KX\\parts\\経路\\ダクト", L"\\経路\\ダクト"},
        {L"\\経路\\.\\ダクト\\\\角ダクト\\", L"\\経路\\ダクト\\角ダクト"},
        {L"\\経路\\..\\..\\Windows", std::nullopt},
        {L"..", std::nullopt},
        {L"C:\\kx\\Parts\\..\\System\\KxConfig.ini", std::nullopt},
        {L"D:\\other\\経路", std::nullopt},
        {L"C:\\kx\\PartsX\\経路", std::nullopt},
        {L"C:経路", std::nullopt},
        {L"\\\\server\\share\\経路", std::nullopt},
        {L"", std::nullopt},
        {L"\\", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(duct::LibraryRelativePath(c.path, library), c.expected);
    }
}

TEST_F(DuctToolsTest, AHandedOverPartIsAppliedOnlyFromInsideTheLibrary)
{
    ASSERT_EQ(DuctView_EnsureDuctPalette(), 1);
    WatchPalette();
    DispatchPalettePosts();
    PaletteLog() = {{}, {}, PaletteLog().next};

    // One folder down and two up ends above the library, so this path must be refused before
    // anything is applied.
    duct::DuctCommands().pendingPartPath = L"\\経路\\..\\..\\System\\KxConfig.ini";
    duct::DuctCommands().pendingPartFolders = {L"経路", L"..", L"System"};
    DuctView_ApplyHandedOverPart();
    DispatchPalettePosts();
    EXPECT_NE(host::Transcript::Get().Text().find(
                  L"部品ライブラリの外のパスは使用できません: \\経路\\..\\..\\System"),
              std::wstring::npos);
    EXPECT_TRUE(PaletteLog().commands.empty());
    EXPECT_TRUE(duct::DuctPaletteGlobals().followedPartPath.empty());
    // A refused part is dropped from the pending state as well, so the next call doesn't try it
    // again.
    EXPECT_TRUE(duct::DuctCommands().pendingPartPath.empty());
    EXPECT_TRUE(duct::DuctCommands().pendingPartFolders.empty());

    // An absolute path inside the library is accepted and followed in its relative form. Just the
    // path is set here: the folders were emptied by the refused call.
    duct::DuctCommands().pendingPartPath = L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気";
    DuctView_ApplyHandedOverPart();
    DispatchPalettePosts();
    EXPECT_EQ(duct::DuctPaletteGlobals().followedPartPath, L"\\経路\\ダクト\\角ダクト\\給気");
    EXPECT_EQ(PaletteLog().commands, std::vector<unsigned>{413});
    EXPECT_TRUE(duct::DuctCommands().pendingPartPath.empty());

    // Nothing pending: nothing happens.
    DuctView_ApplyHandedOverPart();
    DispatchPalettePosts();
    EXPECT_EQ(PaletteLog().commands, std::vector<unsigned>{413});
}

}  // namespace
}  // namespace tarvo::testing
