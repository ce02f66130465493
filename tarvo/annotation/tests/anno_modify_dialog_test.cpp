// The annotation-modify dialog 8000: its layout by the options, showing and hiding through its
// commands, the mode buttons, Escape, the text-size group, and its pictures.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/anno_modify_commands.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_route_place.h"
#include "tarvo/annotation/anno_route_texts.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/anno_modify_dialog.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/palette_handover.h"
#include "tarvo/common/plugin_settings.h"

#include "host/base/paths.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numbers>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;
namespace modify_ids = tarvo::annotation::anno_modify;

// Drives the dialog in-process, by commands, window messages and clicks, and checks its controls,
// the shared AnnoModify() context, the commands it sends and the texts left in the part blocks. A
// test writes its options first and then opens the dialog through Shown, because the layout is
// settled when the dialog is made. TakeSentCommands empties the list it returns, so a test calls
// it once to drop the opening noise and again to see what one action sent. Picks and Enter keys
// are put into the input queue before the call that reads them.
class AnnoModifyDialogTest : public AnnoPlacementTest {
protected:
    // The dialog is a single object held outside the fixture, so it goes first, while the base
    // fixture is still up. Left alive, it would be handed to the next test with the layout of the
    // old options.
    void TearDown() override
    {
        DestroyAnnoModifyDialog();
        AnnoPlacementTest::TearDown();
    }
    // Goes through the command instead of making the object, so the work the command does on
    // opening runs too. While the dialog exists, another call shows the same object again.
    static CAnnoModify& Shown()
    {
        AnnoModify_ShowCommand();
        CAnnoModify* dialog = AnnoModifyDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static bool Visible(const CAnnoModify& dialog, int id) { return dialog.Item(id).IsVisible(); }
    static void Click(CAnnoModify& dialog, int id)
    {
        // A failed ASSERT here leaves only this helper; the calling test goes on. The pump
        // afterwards lets queued messages run, so that the mode and the sent commands can be read
        // right after a click.
        ASSERT_TRUE(dialog.ApplyAction(host::UiAction{.controlId = id, .verb = host::UiVerb::Click}));
        host::PumpUntilIdle();
    }
    // Only the status of the rendering is checked, no pixels are compared. An existing folder is
    // no error for create_directories, so repeated runs overwrite the pictures.
    static void Picture(const CAnnoModify& dialog, const char* name)
    {
        const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "anno_modify";
        std::filesystem::create_directories(out);
        ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(out / name)),
                  host::Status::Ok);
    }
};

TEST_F(AnnoModifyDialogTest, TheOptionsLayTheDialogOut)
{
    // One layout: the option text and what it must give. placeAt, textSize, symbols and words are
    // about visibility, while heightChange is about the button being enabled.
    struct Row {
        const char* name;
        std::string options;
        int multiSelect;
        bool placeAt, textSize, symbols, words, heightChange;
        const char* picture;
    };
    // No option gives multiSelect 0, ON gives 1 and ON,EX gives 2. The place-at control is
    // expected only for 0 and the text-size control only for 1 and 2, so these two never show
    // together.
    const Row rows[] = {
        {"plain", "", 0, true, false, false, false, true, "8000-plain.png"},
        {"multiple, own sizes", "ANNOEDIT_MULTI_SELECT=ON,EX\nQMTOOL=ON", 2, false, true, true,
         false, true, "8000-multi.png"},
        {"TCB and the system mode", "ANNOEDIT_MULTI_SELECT=ON\nTCB=on\nKEITOU_MODE=ON", 1, false,
         true, false, true, false, "8000-tcb.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseSettingsText("", row.options);
        // Set after the option text and before the dialog is made, since the layout depends on it.
        // The std::string makes this a comparison of characters; two bare literals would compare
        // addresses.
        tarvo::Settings().keitouMode = row.name == std::string("TCB and the system mode");
        // Without this, Shown would return the dialog of the row before, still laid out by that
        // row's options.
        DestroyAnnoModifyDialog();
        CAnnoModify& dialog = Shown();
        EXPECT_EQ(dialog.multiSelect, row.multiSelect);
        EXPECT_EQ(Visible(dialog, modify_ids::kPlaceAt), row.placeAt);
        EXPECT_EQ(Visible(dialog, modify_ids::kTextSize), row.textSize);
        EXPECT_EQ(Visible(dialog, modify_ids::kSymbolReversal), row.symbols);
        EXPECT_EQ(Visible(dialog, modify_ids::kElevationWord), row.words);
        EXPECT_EQ(dialog.Item(modify_ids::kHeightChange).IsEnabled(), row.heightChange);
        // Without multiple selection the window ends where the text-size group begins.
        const bool groupInside = dialog.Item(modify_ids::kTextSizeGroup).ScreenRect().left <
                                 dialog.Handle().ScreenRect().right;
        EXPECT_EQ(groupInside, row.multiSelect != 0);
        // The start values are read only where the text-size group lies inside the window: factor
        // 1 for height and width, and rotation 0.
        if (row.multiSelect != 0) {
            EXPECT_EQ(dialog.Item(modify_ids::kHeightValue).Text(), L"1") << "a fresh KxConfig.ini";
            EXPECT_EQ(dialog.Item(modify_ids::kWidthValue).Text(), L"1");
            EXPECT_EQ(dialog.Item(modify_ids::kRotationValue).Text(), L"0");
        }
        Picture(dialog, row.picture);
    }
    // Settings() is shared beyond this test, so the flag is put back for those that follow.
    tarvo::Settings().keitouMode = false;
}

TEST_F(AnnoModifyDialogTest, ShownByItsCommandHiddenByEscapeAndByTheNextCommand)
{
    // The create command makes the window without showing it. The address is kept to prove that
    // the show command reuses this dialog and makes no second one.
    AnnoModify_CreateCommand();
    CAnnoModify* hidden = AnnoModifyDialog();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->Handle().IsVisible()) << "made hidden";
    CAnnoModify& dialog = Shown();
    EXPECT_EQ(&dialog, hidden) << "one dialog";
    EXPECT_TRUE(dialog.Handle().IsVisible());
    EXPECT_EQ(close_pLastWnd, dialog.Handle()) << "closed when another command starts";

    (void)TakeSentCommands();
    (void)host::Send(dialog.Handle(), host::msg::kCommand, host::kIdCancel);
    // The cancel id sent as a command message stands for the Escape key. With busy at 0 there is
    // nothing to end, so no CANCELCMD may go out.
    EXPECT_FALSE(dialog.Handle().IsVisible());
    EXPECT_TRUE(TakeSentCommands().empty()) << "idle: only hidden";

    (void)Shown();
    // Setting busy by hand imitates a running step. The same cancel message must now hide the
    // dialog and also send one CANCELCMD.
    dialog.busy = 1;
    (void)host::Send(dialog.Handle(), host::msg::kCommand, host::kIdCancel);
    EXPECT_FALSE(dialog.Handle().IsVisible());
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD "}));
    // Asked while the dialog is hidden; the answer is 1 all the same.
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus), 1);
}

TEST_F(AnnoModifyDialogTest, TheModeButtonsEndWhatRunsAndQueueTheStep)
{
    CAnnoModify& dialog = Shown();
    (void)TakeSentCommands();
    // Each button with the mode it must write. Delete is 0, the value a zeroed context would also
    // hold, which is why every round starts from -1.
    const std::pair<int, int> rows[] = {{modify_ids::kSizeMode, 1},
                                        {modify_ids::kElevationMode, 2},
                                        {modify_ids::kUseMode, 3},
                                        {modify_ids::kDeleteMode, 0}};
    for (const auto& [button, mode] : rows) {
        annotation::AnnoModify().mode = -1;
        Click(dialog, button);
        EXPECT_EQ(annotation::AnnoModify().mode, mode);
        // The order matters: the two cancels come before the step command, so a running command is
        // ended before the new step starts in the new mode.
        EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD ",
                                                                 L"KX_ANNO_ANROCATE "}));
        EXPECT_TRUE(dialog.Item(button).IsEnabled());
    }
    // These two buttons start commands of their own. No CANCELCMD is expected before either, and
    // the commands come in the order of the clicks.
    Click(dialog, modify_ids::kRotate);
    Click(dialog, modify_ids::kHeightChange);
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_ANNO_ANMODROT ", L"KX_REJOB2 "}));
}

TEST_F(AnnoModifyDialogTest, TheRotationAloneTurnsTheSelectedTextsAndWritesNoSizes)
{
    // Has to come before Shown, because the text-size group is laid out only with multiple
    // selection on.
    UseSettingsText("", "ANNOEDIT_MULTI_SELECT=ON");
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-PIPE";
    spec.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
    spec.codeLayerLines.emplace_back(L"0", host::Point3d{6000, 0, 0});
    spec.linkKind = 1;
    spec.attributes = {{L"S120", L"100"}};
    spec.texts = {{L"_KX_経路サイズ", {1000, 60, 0}, L"100A"}};
    const host::ObjectId piece = builder->Place(spec);
    // Next the height check is cleared and the rotation check set, yet the height box still gets
    // 7. An edit that read the box without looking at its check would therefore change the height
    // and be noticed.
    CAnnoModify& dialog = Shown();
    (void)host::Send(dialog.Item(modify_ids::kApplyHeight), host::msg::kButtonSetCheck, 0);
    (void)host::Send(dialog.Item(modify_ids::kApplyRotation), host::msg::kButtonSetCheck, 1);
    (void)dialog.Item(modify_ids::kRotationValue).SetText(L"90");
    (void)dialog.Item(modify_ids::kHeightValue).SetText(L"7");
    // KxConfig.ini may or may not exist at this point, so both its presence and its bytes are
    // kept. The edit may neither create the file nor change it.
    const std::filesystem::path config = SystemDir() / "KxConfig.ini";
    const bool configBefore = std::filesystem::exists(config);
    const std::string before = configBefore ? ReadBytes(config) : std::string();

    // Leftover input would be taken as the answer to the first prompt, so the queue is cleared.
    // The pick at 1002,61 lands on the text placed at 1000,60, and Enter closes the selection.
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::PickAtPoint{{1002, 61, 0}, std::nullopt});
    host::InputQueue::Get().Push(host::EnterKey{});
    dialog.ApplyTextSize();

    // The text belongs to the block definition and not to model space, so it is reached through
    // the block the part refers to.
    const host::ObjectId block = host::OpenForRead<host::BlockReference>(piece)->ReferencedBlockId();
    std::size_t turned = 0;
    for (const host::ObjectId id : LiveIds(block))
        if (auto text = host::OpenForRead<host::Text>(id)) {
            // The box takes degrees and the text stores radians: 90 becomes pi / 2.
            EXPECT_NEAR(text->RotationRad(), std::numbers::pi / 2, 1e-9);
            EXPECT_NE(text->Height(), 700.0) << "the height is not applied";
            ++turned;
        }
    // Without this count the loop would pass on a block in which no text was found.
    EXPECT_EQ(turned, 1u);
    EXPECT_EQ(std::filesystem::exists(config), configBefore);
    if (configBefore)
        EXPECT_EQ(ReadBytes(config), before) << "TEXT_HEIGHT and TEXT_WIDTH untouched";
}

TEST_F(AnnoModifyDialogTest, TheStepRepeatsUntilEmptyInputAndTheOneShotEditDoesOneEdit)
{
    // The part is placed without any text, so a size text found later can only come from the step.
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-PIPE";
    spec.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
    spec.codeLayerLines.emplace_back(L"0", host::Point3d{6000, 0, 0});
    spec.linkKind = 1;
    spec.attributes = {{L"S120", L"100"}, {L"S040", L"SGP"}};
    const host::ObjectId piece = builder->Place(spec);
    CAnnoModify& dialog = Shown();
    (void)TakeSentCommands();

    // Sets the one-shot flag and size mode, but edits nothing yet; the edit happens in the step
    // command below.
    AnnoModify_EditSizeCommand();
    host::PumpUntilIdle();
    EXPECT_TRUE(AnnoModify_OneShot());
    EXPECT_EQ(annotation::AnnoModify().mode, 1) << "as if the size button were pressed";
    (void)TakeSentCommands();
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::PickAtPoint{{2000, 0, 0}, std::nullopt});
    AnnoModify_StepCommand();
    EXPECT_FALSE(FindAnnoTextId(piece, 1).IsNull()) << "the pipe picked itself got a size text";
    EXPECT_TRUE(TakeSentCommands().empty()) << "one edit only";
    // The flag is used up by the one edit. If it stayed set, the next step would not queue itself
    // again either.
    EXPECT_FALSE(AnnoModify_OneShot());

    // The same kind of pick with the flag cleared: this time the step sends its own command again,
    // which is how the loop keeps going.
    host::InputQueue::Get().Push(host::PickAtPoint{{4000, 0, 0}, std::nullopt});
    AnnoModify_StepCommand();
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_ANNO_ANROCATE "}));
    // Enter without a pick is the way out of the loop: nothing is queued and busy is back at 0.
    host::InputQueue::Get().Push(host::EnterKey{});
    AnnoModify_StepCommand();
    EXPECT_TRUE(TakeSentCommands().empty()) << "empty input ends the loop";
    EXPECT_EQ(dialog.busy, 0);

    // Without the dialog the step opens it first.
    DestroyAnnoModifyDialog();
    // The reference named dialog is dead from here on, so only the sent commands are read.
    AnnoModify_StepCommand();
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_ANNO_ANMODIFY "}));
}

TEST_F(AnnoModifyDialogTest, APendingRequestIsTakenByTheNextStepWithoutAPick)
{
    const host::ObjectId pipe = Pipe(0, L"100");
    CAnnoModify& dialog = Shown();
    (void)dialog;
    (void)TakeSentCommands();
    // The queue is left empty on purpose: a step that asked for a pick instead of taking the
    // request would find no point to place the text at.
    host::InputQueue::Get().Clear();
    // This call only stores the request and sends the step command; the text is placed when the
    // step runs.
    AutoModifyAnnotation(pipe, pipe, {2000, 0, 0}, 1);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_ANNO_ANROCATE "}));
    AnnoModify_StepCommand();
    EXPECT_FALSE(FindAnnoTextId(pipe, 1).IsNull()) << "the size text was placed at the point";
    EXPECT_FALSE(AnnoModify_PendingRequest().set) << "taken";
    EXPECT_TRUE(TakeSentCommands().empty()) << "a request does not repeat";
}

TEST_F(AnnoModifyDialogTest, FiveTextsOfTwoPartsDeletedRebuildEachPartOnce)
{
    UseSettingsText("", "ANNOEDIT_MULTI_SELECT=ON");
    // Builds a pipe at height y with one size text per string. x grows before each use, so three
    // texts stand at 1500, 2500 and 3500.
    const auto piece = [&](double y, std::vector<std::wstring> texts) {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-PIPE";
        spec.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
        spec.at = {0, y, 0};
        spec.linkKind = 1;
        spec.attributes = {{L"S120", L"100"}};
        double x = 500;
        for (const std::wstring& text : texts)
            spec.texts.push_back({L"_KX_経路サイズ", {x += 1000, 60, 0}, text});
        return builder->Place(spec);
    };
    const host::ObjectId first = piece(0, {L"a", L"b", L"c"});
    const host::ObjectId second = piece(600, {L"d", L"e"});
    (void)Shown();
    // The context is filled by hand in place of a user's selection, with mode 0 for deleting.
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    context.mode = 0;
    context.pickedIds.clear();
    // pickedIds and pickedHolders run in parallel: entry i of the second is the part whose block
    // holds text i. Both are cleared and filled together so that the indexes keep matching.
    context.pickedHolders.clear();
    for (const host::ObjectId part : {first, second}) {
        const host::ObjectId block =
            host::OpenForRead<host::BlockReference>(part)->ReferencedBlockId();
        for (const host::ObjectId id : LiveIds(block))
            if (host::OpenForRead<host::Text>(id)) {
                context.pickedIds.push_back(id);
                context.pickedHolders.push_back(part);
            }
    }
    // Three texts from the first part and two from the second; a different count would make the
    // five steps below meaningless.
    ASSERT_EQ(context.pickedIds.size(), 5u);
    for (int step = 0; step < 5; ++step)
        AnnoModify_StepCommand();
    EXPECT_TRUE(context.pickedIds.empty());
    // Looked at in two ways: the size text must not be found by its kind, and no text entity of
    // any kind may remain in the block.
    for (const host::ObjectId part : {first, second}) {
        EXPECT_TRUE(FindAnnoTextId(part, 1).IsNull());
        const host::ObjectId block =
            host::OpenForRead<host::BlockReference>(part)->ReferencedBlockId();
        for (const host::ObjectId id : LiveIds(block))
            EXPECT_FALSE(host::OpenForRead<host::Text>(id)) << "no text of the part is left";
    }
}

TEST_F(AnnoModifyDialogTest, ParallelPartsOfAMultipleSelectionLineTheirNewTextsUp)
{
    UseSettingsText("", "ANNOEDIT_MULTI_SELECT=ON");
    const host::ObjectId pipes[] = {Pipe(0, L"100"), Pipe(600, L"125"), Pipe(1200, L"150")};
    (void)Shown();
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    // Three pipes at y 0, 600 and 1200 are picked at x 1000, 3000 and 5000, so texts placed each
    // at its own pick would stand apart.
    DrawSizeAnnotations({pipes[0], pipes[1], pipes[2]},
                        {{1000, 0, 0}, {3000, 600, 0}, {5000, 1200, 0}});
    for (const host::ObjectId pipe : pipes) {
        host::Point3d at;
        std::wstring text;
        double widthFactor = 1.0, height = 0.0;
        // A return of 0 means the text was found, and only then is the position in at worth
        // comparing.
        ASSERT_EQ(FindAnnoText(pipe, 1, text, widthFactor, height, &at), 0);
        EXPECT_NEAR(at.x, 1000.0, 1e-6) << "on the first pick's perpendicular: " << text;
    }
    EXPECT_FALSE(context.automatic);
}

TEST_F(AnnoModifyDialogTest, TheCommandReadsTheElevationDecimalsAndResetsTheEditMode)
{
    // Written before Shown, because the show command is what reads the decimals. The edit mode
    // starts at 3 so that its reset to 0 can be seen.
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n取付高注記精度桁数=1\n");
    annotation::RouteEditMode() = 3;
    (void)Shown();
    EXPECT_EQ(annotation::AnnoModify().elevDecimals, 1);
    EXPECT_EQ(annotation::RouteEditMode(), 0);
}

TEST_F(AnnoModifyDialogTest, TheDragsKeywordsAndPicksFollowTheModeAndTheOptions)
{
    const host::ObjectId pipe = Pipe(0, L"100");
    // The name lacks the RT start of a route block, so the locate check further down has something
    // to refuse.
    const host::ObjectId other = Piece(L"XX-PART", {0, 900, 0}, {100, 900, 0}, 1, {});
    // The drag data travels as a pointer in the message parameter. Send returns only after the
    // dialog has handled it, so a local variable lives long enough.
    const auto send = [](CAnnoModify& dialog, host::MessageId id, dragdata& data) {
        return host::Send(dialog.Handle(), id, 0, host::LParamFromPointer(&data));
    };
    {
        CAnnoModify& plain = Shown();
        annotation::AnnoModify().mode = 2;
        annotation::AnnoModify().modified = 0;
        dragdata keyword;
        keyword.optionKeyword = L"T";
        // The selection is remembered instead of assumed, since the test only needs it to stay as
        // it was.
        const host::LResult before =
            host::Send(plain.Item(modify_ids::kElevationWord), host::msg::kComboGetCurSel);
        // The answer is 1 whether the word is used or ignored, so the combo and the modified flag
        // are what tell the two apart.
        EXPECT_EQ(send(plain, DRAGMSG_OPTION, keyword), 1);
        EXPECT_EQ(host::Send(plain.Item(modify_ids::kElevationWord), host::msg::kComboGetCurSel),
                  before) << "without TCB the word is ignored";
        EXPECT_EQ(annotation::AnnoModify().modified, 0);
        // For a locate message 0 lets the entity under the cursor be taken and 1 refuses it.
        dragdata located;
        located.locate.id = pipe;
        EXPECT_EQ(send(plain, DRAGMSG_LOCATE, located), 0) << "a route piece is taken";
        located.locate.id = other;
        EXPECT_EQ(send(plain, DRAGMSG_LOCATE, located), 1) << "another part is refused";
        // The next block needs a dialog made under TCB=ON; the existing one would keep its layout.
        DestroyAnnoModifyDialog();
    }
    UseSettingsText("", "TCB=ON");
    CAnnoModify& words = Shown();
    annotation::AnnoModify().mode = 2;
    annotation::AnnoModify().modified = 0;
    dragdata keyword;
    // A lower-case letter is accepted as the keyword and selects entry 3 of the combo.
    keyword.optionKeyword = L"b";
    EXPECT_EQ(send(words, DRAGMSG_OPTION, keyword), 1);
    EXPECT_EQ(host::Send(words.Item(modify_ids::kElevationWord), host::msg::kComboGetCurSel), 3);
    EXPECT_TRUE(words.Item(modify_ids::kElevationWord).IsEnabled());
    EXPECT_EQ(annotation::AnnoModify().modified, 1) << "the preview text is rebuilt";
}

TEST_F(AnnoModifyDialogTest, RouteSymbolsTurnHalfARoundArcsAndTextsOnly)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-PIPE";
    spec.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
    spec.codeLayerLines.emplace_back(L"_KX_経路記号", host::Point3d{200, 0, 0});
    spec.linkKind = 1;
    spec.texts = {{L"_KX_経路記号", {1000, 0, 0}, L"S"}};
    const host::ObjectId piece = builder->Place(spec);
    const host::ObjectId block = host::OpenForRead<host::BlockReference>(piece)->ReferencedBlockId();
    host::ObjectId arcId;
    {
        // The arc is added straight to the block. The inner scope closes the block record again
        // before LiveIds reads the block.
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto arc = std::make_unique<host::Arc>(host::Point3d(3000, 0, 0),
                                               host::Vector3d(0, 0, 1), 100.0, 0.0, 1.0);
        (void)arc->SetLayer(L"_KX_経路記号");
        arcId = *record->AppendEntity(std::move(arc));
    }
    host::ObjectIdList entities = LiveIds(block);
    // Keeps only what lies on the symbol layer; an id that cannot be opened is dropped too.
    entities.erase(std::remove_if(entities.begin(), entities.end(),
                                  [](host::ObjectId id) {
                                      auto entity = host::OpenForRead<host::Entity>(id);
                                      return !entity || entity->Layer() != L"_KX_経路記号";
                                  }),
                   entities.end());
    ASSERT_EQ(entities.size(), 3u) << "a line, a text and an arc";
    // One holder per entity, all the same part, since the two lists are matched by index.
    const host::ObjectIdList holders(entities.size(), piece);

    ReverseRouteSymbols(entities, {piece});  // lists of different length: nothing
    EXPECT_NEAR(host::OpenForRead<host::Arc>(arcId)->StartAngleRad(), 0.0, 1e-9);

    ReverseRouteSymbols(entities, holders);
    auto arc = host::OpenForRead<host::Arc>(arcId);
    // Half a turn adds pi to both ends, so the arc from 0 to 1 runs from pi to 1 + pi and keeps
    // its length.
    EXPECT_NEAR(arc->StartAngleRad(), std::numbers::pi, 1e-9);
    EXPECT_NEAR(arc->EndAngleRad(), 1.0 + std::numbers::pi, 1e-9);
    // Closed before the loop, which opens the arc's id again while looking for texts and lines.
    arc.Close();
    // Opening an id as another type gives an empty result, so each entity meets only the check for
    // its own type.
    for (const host::ObjectId id : entities) {
        if (auto text = host::OpenForRead<host::Text>(id))
            EXPECT_NEAR(text->RotationRad(), std::numbers::pi, 1e-9);
        if (auto line = host::OpenForRead<host::Line>(id))
            EXPECT_TRUE(line->End().IsEqualTo({200, 0, 0})) << "a line is skipped";
    }
}

}  // namespace
}  // namespace tarvo::testing
