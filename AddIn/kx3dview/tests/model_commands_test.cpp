// The 3D model commands on the sample 3D model drawing: the insert run by mode and pass (the
// insulation pass of a create run takes only the route parts, an interference run without the
// insulation transparency makes one pass), the whole-drawing run keeping parts that have their
// 3D reference, the selection answers, section drawings, the change callback, the wait window
// and the conversion state left clear after every run.
#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/blocks/display_settings.h"
#include "AddIn/kx3dview/commands/model_commands.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/dialogs/wait_dialog.h"
#include "AddIn/kx3dview/layers/manager_dialog.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

// Handles of the drawing's plan parts. A converted part's block is named _KX_3D plus its handle,
// which is how the tests find it.
const host::StringList kRouteParts = {L"100", L"289", L"46C", L"4AB", L"519"};

// The handle lists the change callback was told, one per rebuild.
std::vector<host::StringList>& CallbackCalls()
{
    // The callback's parameters leave no room for a test's own object, so the calls are kept in a
    // static list. It outlives each test, and a test that counts calls must clear it first.
    static std::vector<host::StringList> calls;
    return calls;
}
void KeepCallbackHandles(int kind, const void* list)
{
    // The untyped pointer is read as a string list only for kind 0. The list is copied because a
    // rebuild rewrites the caller's list after the callback has returned.
    if (kind == 0 && list != nullptr)
        CallbackCalls().push_back(*static_cast<const host::StringList*>(list));
}

// Gives each test its own copy of the sample drawing, opened as m_doc, with no leftover input,
// mode or transcript. Commands read their answers from the input queue, so a test queues them
// before it calls the command.
class ModelCommands : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        ResetProcessState();
        const fs::path data(KX_SAMPLE_DATA_DIR);
        ASSERT_TRUE(ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")},
                                Env()));
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "model-commands" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Copying onto an existing file is an error by default, so a folder left by an earlier run
        // has to go first. The same holds within one test when SetUp is called twice.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const char* name : {"model3d.dxf", "xref_slab.dxf"})
            fs::copy_file(data / "Drawings" / name, m_folder / name);
        auto doc = host::DocumentManager::Get().Open(m_folder / "model3d.dxf");
        ASSERT_TRUE(doc) << host::ToUtf8(doc.error().message);
        m_doc = *doc;
        // Opening may have written to the transcript; the tests count message boxes from here.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Answers that a command did not take are dropped here, so they cannot reach the next
        // test. After the documents are closed m_doc must not be used until SetUp sets it again.
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    void Pick(const host::StringList& handles)
    {
        // One pick per handle, in the order given, then Enter to end the selection. An empty list
        // leaves only the Enter, which the insert command takes as the whole drawing.
        for (const std::wstring& handle : handles)
            host::InputQueue::Get().Push(host::PickByHandle{{handle}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    bool HasBlock(const std::wstring& name)
    {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        return static_cast<bool>(table->GetId(name));
    }
    // Gives 0 both for a block that does not exist and for one without references; HasBlock tells
    // the two apart.
    std::size_t ReferencesOf(const std::wstring& name)
    {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        auto id = table->GetId(name);
        if (!id)
            return 0;
        return host::OpenForRead<host::BlockRecord>(*id)->BlockReferenceIds().size();
    }
    // A run has to put these fields back itself. One left set would turn the next plain insert
    // into an interference or insulation run.
    static void ExpectStateClear()
    {
        const Mode& mode = ModeState();
        EXPECT_EQ(mode.conversionMode, 0);
        EXPECT_EQ(mode.insulationRequested, 0);
        EXPECT_EQ(mode.secondPass, 0);
        EXPECT_EQ(mode.insulationPass, 0);
        EXPECT_EQ(OpenWaitWindows(), 0) << "the wait window is gone";
    }

    fs::path m_folder;
    host::Document* m_doc = nullptr;
};

TEST_F(ModelCommands, InsertBuildsThePickedPartsOnceAndToldTheCallbackFirst)
{
    ReactorSlot() = &KeepCallbackHandles;
    CallbackCalls().clear();
    Pick({L"100", L"4AB"});
    Insert3dPartsCommand();
    EXPECT_EQ(ReferencesOf(L"_KX_3D100"), 1u);
    EXPECT_EQ(ReferencesOf(L"_KX_3D4AB"), 1u);
    EXPECT_FALSE(HasBlock(L"_KX_3D289")) << "not picked";
    ASSERT_EQ(CallbackCalls().size(), 1u);
    // The handles come in the order of the picks.
    EXPECT_EQ(CallbackCalls()[0], (host::StringList{L"100", L"4AB"})) << "told before the rebuild";
    ExpectStateClear();
    // Again: the parts keep their one 3D reference.
    Pick({L"100"});
    // The block's name depends only on the handle, so a second insert that added to the first
    // would show here as two references.
    Insert3dPartsCommand();
    EXPECT_EQ(ReferencesOf(L"_KX_3D100"), 1u);
}

// Five entries name three parts, and the mode decides which copy of a part counts. From 100, 4AB,
// 100, 289, 100 the last copies leave 4AB, 289, 100 and the first copies leave 100, 4AB, 289.
TEST_F(ModelCommands, ARebuildConvertsAPartNamedTwiceOnceAtItsDecidingPlace)
{
    struct Case {
        const char* says;
        int conversionMode;
        host::StringList kept;  // the list after the rebuild
    };
    const Case cases[] = {
        {"a plain insert keeps each part's last copy", 0, {L"4AB", L"289", L"100"}},
        {"an insulation pass builds every copy anew: the first decides", 1,
         {L"100", L"4AB", L"289"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Run by hand so that each case starts from an unconverted drawing; otherwise the second
        // would meet the blocks of the first. The mode and the callback are set only afterwards,
        // since SetUp resets the process state.
        TearDown();
        SetUp();
        ReactorSlot() = &KeepCallbackHandles;
        CallbackCalls().clear();
        ModeState().conversionMode = c.conversionMode;
        host::StringList handles = {L"100", L"4AB", L"100", L"289", L"100"};
        // Taken before the call, because Rebuild3dParts shortens the list it is given.
        const host::StringList told = handles;

        // The result counts the parts converted, not the entries in the list.
        EXPECT_EQ(Rebuild3dParts(Db(), handles), 3);

        ASSERT_EQ(CallbackCalls().size(), 1u);
        EXPECT_EQ(CallbackCalls()[0], told) << "the callback is told the list as given";
        EXPECT_EQ(handles, c.kept);
        for (const wchar_t* part : {L"_KX_3D100", L"_KX_3D4AB", L"_KX_3D289"})
            EXPECT_EQ(ReferencesOf(part), 1u) << host::ToUtf8(part);
        ModeState().conversionMode = 0;
    }
}

TEST_F(ModelCommands, AnEmptySelectionConvertsEverythingAndEscapeNothing)
{
    // Escape comes first because its check needs a drawing without any 3D blocks, which the Enter
    // run below would create.
    host::InputQueue::Get().Push(host::EscapeKey{});
    Insert3dPartsCommand();
    for (const std::wstring& handle : kRouteParts)
        EXPECT_FALSE(HasBlock(L"_KX_3D" + handle)) << host::ToUtf8(handle);
    ExpectStateClear();

    host::InputQueue::Get().Push(host::EnterKey{});
    Insert3dPartsCommand();
    for (const std::wstring& handle : kRouteParts)
        EXPECT_EQ(ReferencesOf(L"_KX_3D" + handle), 1u) << host::ToUtf8(handle);
    ExpectStateClear();
}

TEST_F(ModelCommands, ASectionDrawingIsLeftAlone)
{
    host::SummaryInfo info = Db().GetSummaryInfo();
    // The text means "section drawing". With it as the revision number the drawing has no model
    // database to offer, so the insert stops without building the picked part.
    info.revisionNumber = L"断面図";
    {
        // Writing to the drawing needs the lock; the inner block gives it back before the command
        // runs.
        const host::DocumentLock lock(*m_doc);
        ASSERT_EQ(Db().SetSummaryInfo(info), host::Status::Ok);
    }
    EXPECT_EQ(CurrentModelDatabase(), nullptr);
    Pick({L"100"});
    Insert3dPartsCommand();
    EXPECT_FALSE(HasBlock(L"_KX_3D100"));
}

TEST_F(ModelCommands, ACreateRunWithInsulationConvertsTwiceTheSecondTimeOnlyRouteParts)
{
    // The second pipe stands for equipment here: a part of link kind 0.
    {
        const host::DocumentLock lock(*m_doc);
        const auto id = Db().IdFromHandle(*host::Handle::FromText(L"289"));
        ASSERT_TRUE(id);
        auto link = hostutil::XDataStrings(*id, L"KX_LINK");
        // Also guards the edit below, which needs a first string to change. Only that string's
        // first character becomes 0; the rest of the link record is written back as it was.
        ASSERT_TRUE(link && !link->empty());
        (*link)[0].replace(0, 1, L"0");
        ASSERT_EQ(hostutil::WriteXDataStrings(*id, L"KX_LINK", *link), hostutil::XDataWrite::Written);
    }
    ReactorSlot() = &KeepCallbackHandles;
    CallbackCalls().clear();
    Mode& mode = ModeState();
    // The two fields together ask for the second pass: the mode selects a create run and
    // insulationRequested adds the insulation.
    mode.conversionMode = 1;
    mode.insulationRequested = 1;
    Pick({L"100", L"289"});
    InsertRun();
    ASSERT_EQ(CallbackCalls().size(), 2u) << "two passes";
    // The first pass takes both picks; the second drops 289 because of its link kind.
    EXPECT_EQ(CallbackCalls()[0], (host::StringList{L"100", L"289"}));
    EXPECT_EQ(CallbackCalls()[1], host::StringList{L"100"}) << "only the route part";
    EXPECT_EQ(ReferencesOf(L"_KX_3D100"), 1u) << "first pass";
    // Insulation goes into a block of its own with the suffix _H, so the part's plain block keeps
    // its single reference.
    EXPECT_TRUE(HasBlock(L"_KX_3D100_H")) << "the route part's insulation pass";
    EXPECT_FALSE(HasBlock(L"_KX_3D289_H")) << "equipment has no insulation pass";
    EXPECT_TRUE(ModelRuns().storedHandles.empty());
    ExpectStateClear();
}

// Mode 2 builds blocks with the suffix _IO, and _IH for insulation. Although insulation is
// requested here, the transparency setting being off keeps the run to one pass.
TEST_F(ModelCommands, AnInterferenceRunWithoutInsulationTransparencyMakesOnePassAndReports)
{
    Mode& mode = ModeState();
    mode.conversionMode = 2;
    mode.insulationRequested = 1;
    InsulationTransparency().on = false;
    Pick({L"100", L"4AB", L"46C"});
    InsertRun();
    EXPECT_EQ(ReferencesOf(L"_KX_3D100_IO"), 1u);
    EXPECT_FALSE(HasBlock(L"_KX_3D100_IH")) << "no insulation pass";
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Compared as a whole, so the two spaces at the end count as well.
    EXPECT_EQ(boxes[0].text, L"干渉箇所が 1 箇所見つかりました。  ");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
    EXPECT_EQ(ModelRuns().interferenceIds.size(), 1u);
    // One mark but two texts: an interference always involves a pair.
    EXPECT_EQ(ModelRuns().interferenceTexts.size(), 2u);
    ExpectStateClear();

    // Without the crossing pipe there is nothing to report, and the earlier mark is gone.
    host::Transcript::Get().Clear();
    // Set again because the first run cleared it; without this the second would be a plain insert
    // with no report.
    mode.conversionMode = 2;
    Pick({L"46C"});
    InsertRun();
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"干渉する要素はありません。\u3000");
    // The check relies on the list still holding the first run's id after a run that found
    // nothing. Opening an erased object gives an empty result, which shows that the mark itself is
    // gone.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(ModelRuns().interferenceIds.front()))
        << "the earlier run's mark is erased";
    ExpectStateClear();
}

TEST_F(ModelCommands, InsertAllInModeZeroSkipsPartsThatHaveTheir3dReference)
{
    Pick({L"100"});
    Insert3dPartsCommand();
    ASSERT_EQ(ReferencesOf(L"_KX_3D100"), 1u);
    host::ObjectId first;
    {
        // The id is kept because a count of one cannot tell a reference left alone from one erased
        // and made anew. The inner block closes the table before the command needs the drawing.
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        first = host::OpenForRead<host::BlockRecord>(*table->GetId(L"_KX_3D100"))->BlockReferenceIds()[0];
    }
    Insert3dPartsAllCommand();
    for (const std::wstring& handle : kRouteParts)
        EXPECT_EQ(ReferencesOf(L"_KX_3D" + handle), 1u) << host::ToUtf8(handle);
    // The id still opens, so the run passed this part over while it built the other four.
    EXPECT_TRUE(host::OpenForRead<host::Entity>(first)) << "the existing reference is not rebuilt";
    EXPECT_EQ(OpenWaitWindows(), 0);
}

TEST_F(ModelCommands, TheSwitchesFlipAndSayTheirState)
{
    // The switch is compared with its earlier value, so the check holds from either state. The two
    // switches below start as false after the reset, so one call must make them true.
    const bool flush = ModeState().flush;
    ToggleFlushCommand();
    EXPECT_NE(ModeState().flush, flush);
    // Searched for rather than compared whole, since the command may write other text around it.
    // On or Off is taken from the state after the flip.
    EXPECT_NE(host::Transcript::Get().Text().find(L"フラッシュ処理を" + std::wstring(ModeState().flush ? L"On" : L"Off") +
                                                  L"にしました"),
              std::wstring::npos);
    ToggleViewSelectCommand();
    EXPECT_TRUE(ModeState().viewSelect);
    ToggleRealTimeCommand();
    EXPECT_TRUE(ModeState().realTime);
}

// One tracked block is in use and the other is newly added without a reference. Only the second
// may be erased, and its id must leave the tracking list too.
TEST_F(ModelCommands, TrackedBlocksWithoutReferencesArePurged)
{
    Pick({L"100"});
    Insert3dPartsCommand();
    host::ObjectId used, unused;
    {
        const host::DocumentLock lock(*m_doc);
        // The table is open for writing only inside this block; both it and the lock are released
        // before the purge takes its own lock.
        auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        used = *table->GetId(L"_KX_3D100");
        unused = *table->Add(std::make_unique<host::BlockRecord>(L"_KX_3DFFFF"));
    }
    Track3dBlock(used);
    Track3dBlock(unused);
    // Tracked a second time on purpose: the purge must cope with a repeated id and leave no copy
    // behind.
    Track3dBlock(unused);
    {
        const host::DocumentLock lock(*m_doc);
        Purge3dBlocks();
    }
    EXPECT_EQ(Tracked3dBlocks(), host::ObjectIdList{used});
    EXPECT_FALSE(HasBlock(L"_KX_3DFFFF"));
    // Forgetting only has to empty the list, including the block that is still in use.
    Forget3dBlocks(Db());
    EXPECT_TRUE(Tracked3dBlocks().empty());
}

TEST_F(ModelCommands, Delete3dLayerEmptiesTheChosenLayersAndTurnsToWireframeOnlyForAll)
{
    host::InputQueue::Get().Push(host::EnterKey{});
    Insert3dPartsCommand();
    ASSERT_EQ(ReferencesOf(L"_KX_3D100"), 1u);
    // Queues the answers to the layer dialog: one row, or the button for all rows when no row is
    // given, then OK. It has to run before the command, which opens the dialog and takes them from
    // the queue.
    const auto choose = [](std::optional<int> row) {
        host::InputQueue& queue = host::InputQueue::Get();
        if (row)
            queue.Push(host::UiAction{{}, select_dialog::kResource, select_dialog::kList, {},
                                      host::UiVerb::Select, *row});
        else
            queue.Push(host::UiAction{{}, select_dialog::kResource, select_dialog::kSelectAll, {},
                                      host::UiVerb::Click, {}});
        queue.Push(host::UiAction{{}, select_dialog::kResource, host::kIdOk, {}, host::UiVerb::Click, {}});
    };
    // One of the two 3D layers: its references go, the wireframe is not asked for.
    choose(0);
    Delete3dLayerCommand();
    // Text sent to the document waits there until it is run, so nothing pending means that no
    // display change was asked for.
    EXPECT_FALSE(m_doc->HasPendingStrings());
    // The sum is checked because the test does not depend on which layer is listed first: pipe and
    // duct lie on different layers, so exactly one of them survives.
    const std::size_t left = ReferencesOf(L"_KX_3D100") + ReferencesOf(L"_KX_3D4AB");
    EXPECT_EQ(left, 1u) << "the pipe's or the duct's layer emptied";
    // Every layer: all references go and SHADEMODE 2D is sent.
    choose(std::nullopt);
    Delete3dLayerCommand();
    for (const std::wstring& handle : kRouteParts)
        EXPECT_EQ(ReferencesOf(L"_KX_3D" + handle), 0u) << host::ToUtf8(handle);
    EXPECT_TRUE(m_doc->HasPendingStrings()) << "_shademode 2d";
}

// Covers both ways out of the command, the early one after Escape and the full conversion, since a
// lock kept on either would block later work.
TEST_F(ModelCommands, TheDrawingIsUnlockedAfterEveryRun)
{
    for (const bool cancel : {true, false}) {
        // The two keys are different types, so each is wrapped as an InputEvent to give the
        // conditional one common type.
        host::InputQueue::Get().Push(cancel ? host::InputEvent(host::EscapeKey{}) : host::InputEvent(host::EnterKey{}));
        Insert3dPartsCommand();
        EXPECT_FALSE(host::AllowsWrite(m_doc->CurrentLock())) << (cancel ? "cancelled" : "converted");
        EXPECT_EQ(OpenWaitWindows(), 0);
    }
}

// Needs no drawing, so it stands outside the fixture and resets the process state itself.
TEST(WaitWindow, TheCaptionNamesTheRun)
{
    ResetProcessState();
    for (const auto& [mode, caption] : {std::pair{2, kWaitCaptionInterference}, std::pair{1, kWaitCaptionConversion},
                                        std::pair{0, kWaitCaptionConversion}}) {
        // Must be set before the window is made, because the caption is chosen from the mode at
        // that point.
        ModeState().conversionMode = mode;
        {
            // The window lives as long as this object: the count is 1 inside the block and back to
            // 0 after its closing brace.
            const WaitWindowScope wait;
            ASSERT_NE(wait.Window(), nullptr);
            EXPECT_EQ(wait.Window()->Handle().Text(), caption);
            EXPECT_EQ(wait.Window()->Template().items.at(0).text, kWaitText);
            EXPECT_EQ(OpenWaitWindows(), 1);
            // Its picture, caption and text whole, for each of the two captions.
            const auto problems = host::FindControlFitProblems(wait.Window()->Handle());
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : host::ToUtf8(problems[0].why));
            const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "wait-window";
            std::filesystem::create_directories(out);
            const std::filesystem::path picture = out / ("wait-mode" + std::to_string(mode) + ".png");
            ASSERT_EQ(host::RenderWindowToPng(wait.Window()->Handle(), host::PathToText(picture)), host::Status::Ok);
            // Only shows that a picture was really written; what it looks like is not compared.
            EXPECT_GT(std::filesystem::file_size(picture), 500u);
        }
        EXPECT_EQ(OpenWaitWindows(), 0);
    }
    ResetProcessState();
}

}  // namespace
}  // namespace kx3d
