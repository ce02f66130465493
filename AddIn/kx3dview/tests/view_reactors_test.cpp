// The database reactors and the editor reactor of the 3D view on plan drawings and a 3D document
// built in code: an erased plan part takes its 3D blocks out of the 3D document, an erased 3D
// block reference only queues its definition, every change marks the drawing's 3D window, and
// the editor reactor watches opened and imported plan drawings, never the 3D document, redraws
// after commands, purges before a save, follows save-as and close.
#include "AddIn/kx3dview/reactors/view_reactors.h"

#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/frame/frame_window.h"
#include "AddIn/kx3dview/reactors/editor_reactor.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/plan_drawings_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/db/system_registry.h"
#include "host/ui/window_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

// Drives the reactors through real changes to plan drawings and a 3D document, and through direct
// calls of the editor reactor's notifications. The first tests attach a DatabaseReactor of their
// own to one database; the later ones create the editor reactor, which keeps a list of such
// reactors, one for each watched drawing. Effects are read from state the reactors share with the
// rest of the view: block references in the 3D document, the queue of tracked definitions, the
// marks on 3D windows and the redraw counter. A drawing's window must be open before a change can
// mark it, and the editor reactor must exist before the notification under test.
class ViewReactors : public plan_fixture::PlanDrawingsFixture {
public:
    void SetUp() override
    {
        PlanDrawingsFixture::SetUp();
        Env().layers3d = {L"_KX_3D"};
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "view-reactors" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    // The 3D window of the drawing, opened as showDisp does.
    static void Open3dWindow(host::Document& doc)
    {
        (void)host::DocumentManager::Get().SetCurrent(doc, false);
        // The command takes no drawing and works on the current one, which is why the drawing is
        // made current first.
        ShowDispCommand();
        // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(Find3dWindow(doc.GetDatabase()), nullptr);
    }
    // The databases in the order their reactors were added, which the tests compare as well. The
    // list is empty when there is no editor reactor.
    static std::vector<const host::Database*> Watched()
    {
        std::vector<const host::Database*> watched;
        if (EditorReactor* editor = ViewEditorReactor())
            for (const auto& reactor : editor->databaseReactors())
                watched.push_back(reactor->attachedDatabase());
        return watched;
    }
    // Reads the names from the written file, not from the open database, so a block counts as
    // purged only if it was gone before the drawing was saved. Each entry has the form "block
    // PLAIN".
    std::set<std::string> SavedBlocks(const fs::path& drawing)
    {
        return host::test::DescribedFacts(fs::path(KX_TEST_DATA_DIR) / "block_names.py", drawing,
                                          m_folder / "blocks.txt");
    }
    fs::path m_folder;
};

// One combination of 3D blocks belonging to the plan part with handle 2A5. The block names are
// built from that handle in hexadecimal, with "_H" added for the insulation.
struct ErasedPartCase {
    const char* says;
    bool withModel;       // "_KX_3D2A5"
    bool withInsulation;  // "_KX_3D2A5_H"
    int redraws;          // of the 3D document
};

TEST_F(ViewReactors, AnErasedPlanPartTakesIts3dBlocksOutOfThe3dDocument)
{
    const ErasedPartCase cases[] = {
        {"both blocks go and the 3D document is redrawn", true, true, 1},
        {"the model alone goes and the 3D document is redrawn", true, false, 1},
        {"the insulation alone goes and nothing is redrawn", false, true, 0},
        {"a part without a model redraws nothing", false, false, 0},
    };
    for (const ErasedPartCase& c : cases) {
        SCOPED_TRACE(c.says);
        // Each case starts from fresh drawings, so blocks and erased parts of one case cannot
        // count in the next.
        TearDown();
        SetUp();
        const host::ObjectId part = AddPlanPart(*m_planA, 0x2A5);
        const host::ObjectId other = AddPlanPart(*m_planA, 0x2A7);
        if (c.withModel)
            Add3dBlock(*m_planA, L"_KX_3D2A5");
        if (c.withInsulation)
            Add3dBlock(*m_planA, L"_KX_3D2A5_H");
        Add3dBlocksOf(*m_planA, 0x2A7, true);
        // Attached after the parts and blocks are added, so it hears of the erase and not of the
        // set-up. It goes out of scope at the end of the pass, before the next TearDown.
        DatabaseReactor reactor(&m_planA->GetDatabase());
        // The counter keeps running and the set-up may have raised it, so the redraws are taken as
        // a difference.
        const int redraws = m_model->Counters().flushes;

        EraseObject(*m_planA, part);

        EXPECT_EQ(CopyReferences(*m_planA, L"_KX_3D2A5"), 0u);
        EXPECT_EQ(CopyReferences(*m_planA, L"_KX_3D2A5_H"), 0u);
        EXPECT_EQ(CopyReferences(*m_planA, L"_KX_3D2A7"), 1u) << "another part keeps its model";
        EXPECT_EQ(CopyReferences(*m_planA, L"_KX_3D2A7_H"), 1u);
        EXPECT_EQ(m_model->Counters().flushes - redraws, c.redraws);
        (void)other;
    }
}

TEST_F(ViewReactors, AnErased3dReferenceOnlyQueuesItsDefinition)
{
    AddPlanPart(*m_planA, 0x2A5);
    Add3dBlocksOf(*m_planA, 0x2A5, true);
    // The 3D document holds a copy of the plan's block under a name made from the block name and
    // the drawing, so equal handles in two plans do not collide.
    const std::wstring copyName = CopyBlockName(L"_KX_3D2A5", *m_planA);
    const host::ObjectId copyBlock = *BlockIn(m_model->GetDatabase(), copyName);
    const host::ObjectId copy =
        host::OpenForRead<host::BlockRecord>(copyBlock)->BlockReferenceIds()[0];
    // This time the reactor watches the 3D document, where an erased object is a block reference
    // and not a plan part.
    DatabaseReactor reactor(&m_model->GetDatabase());
    const int redraws = m_model->Counters().flushes;

    // Erase, undo and erase again reports the same reference as erased twice, yet its definition
    // may stand in the queue just once.
    EraseObject(*m_model, copy);
    EraseObject(*m_model, copy, false);
    EraseObject(*m_model, copy);

    EXPECT_EQ(Tracked3dBlocks(), host::ObjectIdList{copyBlock}) << "queued once";
    EXPECT_EQ(CopyReferences(*m_planA, L"_KX_3D2A5_H"), 1u) << "nothing else happens";
    EXPECT_EQ(PlanReferences(*m_planA, L"_KX_3D2A5"), 1u);
    EXPECT_EQ(PlanReferences(*m_planA, L"_KX_3D2A5_H"), 1u);
    EXPECT_EQ(m_model->Counters().flushes, redraws);
}

TEST_F(ViewReactors, ChangesMarkTheWindowAndAnUneraseOnlyMarks)
{
    const host::ObjectId part = AddPlanPart(*m_planA, 0x2A5);
    Add3dBlocksOf(*m_planA, 0x2A5, false);
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planA));
    DatabaseReactor reactor(&m_planA->GetDatabase());
    EraseObject(*m_planA, part);
    ASSERT_EQ(CopyReferences(*m_planA, L"_KX_3D2A5"), 0u);
    EXPECT_TRUE(Is3dWindowMarked(m_planA->GetDatabase()));
    Refresh3dWindows();
    ASSERT_FALSE(Is3dWindowMarked(m_planA->GetDatabase()));

    // Undoing the erase brings the part back and only marks: nothing is removed or queued.
    Refresh3dWindows();
    // Plan A's 3D blocks went with the erase, so they could not show a wrong removal. Plan B gets
    // a part with the same handle, whose copies must survive the undo in plan A.
    Add3dBlocksOf(*m_planB, 0x2A5, true);
    // The erase above may already have queued something, so the queue is compared with this state
    // and not with an empty list.
    const host::ObjectIdList tracked = Tracked3dBlocks();
    EraseObject(*m_planA, part, false);
    EXPECT_TRUE(Is3dWindowMarked(m_planA->GetDatabase()));
    EXPECT_EQ(Tracked3dBlocks(), tracked);
    EXPECT_EQ(CopyReferences(*m_planB, L"_KX_3D2A5"), 1u) << "nothing removed";
    EXPECT_EQ(CopyReferences(*m_planB, L"_KX_3D2A5_H"), 1u);

    // Appending marks too.
    Refresh3dWindows();
    AddPlanPart(*m_planA, 0x2B0);
    EXPECT_TRUE(Is3dWindowMarked(m_planA->GetDatabase()));
}

TEST_F(ViewReactors, ADrawingWhoseWindowClosedLeavesTheWatchedListAtItsNextChange)
{
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planA));
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planB));
    DatabaseReactor reactor(&m_planA->GetDatabase());
    // Destroys the window while its drawing stays open, so no close notification tells the view
    // about it. The entry is dropped when the next change looks for the window.
    ASSERT_TRUE(Find3dWindow(m_planA->GetDatabase())->Handle().Destroy());
    AddPlanPart(*m_planA, 0x2B0);
    EXPECT_FALSE(Is3dWindowMarked(m_planA->GetDatabase()));
    EXPECT_EQ(Open3dWindowCount(), 1u) << "only the other drawing's window is left";
    EXPECT_FALSE(Is3dWindowMarked(m_planB->GetDatabase())) << "the other drawing did not change";
}

TEST_F(ViewReactors, AReactorAttachesToOneDrawingAtATime)
{
    DatabaseReactor reactor;
    EXPECT_FALSE(reactor.isAttached());
    reactor.attachTo(&m_planA->GetDatabase());
    // Attaching again without a detach in between must release the first drawing.
    reactor.attachTo(&m_planB->GetDatabase());
    EXPECT_EQ(reactor.attachedDatabase(), &m_planB->GetDatabase());
    // Both windows are open, so a missing mark on the first drawing means that the reactor no
    // longer listens there, not that there was nothing to mark.
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planA));
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planB));
    AddPlanPart(*m_planA, 0x2B0);
    EXPECT_FALSE(Is3dWindowMarked(m_planA->GetDatabase())) << "detached from the first";
    AddPlanPart(*m_planB, 0x2B0);
    EXPECT_TRUE(Is3dWindowMarked(m_planB->GetDatabase()));
    reactor.detach();
    EXPECT_FALSE(reactor.isAttached());
    EXPECT_EQ(reactor.attachedDatabase(), nullptr);
}

TEST_F(ViewReactors, TheDrawingCurrentAtLoadIsWatchedAndThe3dDocumentNever)
{
    (void)host::DocumentManager::Get().SetCurrent(*m_planB, false);
    // Creating the reactor attaches it to the drawing current at that moment, so plan B has to be
    // made current beforehand.
    CreateViewEditorReactor();
    ASSERT_NE(ViewEditorReactor(), nullptr);
    EXPECT_TRUE(ViewEditorReactor()->isAttached());
    EXPECT_EQ(Watched(), (std::vector<const host::Database*>{&m_planB->GetDatabase()}));
    const auto* classes =
        host::Cast<host::ClassDictionary>(host::SystemRegistryEntry(L"ClassDictionary"));
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes->At(L"EditorReactor"), &ViewEditorReactor()->Class());
    EXPECT_EQ(classes->At(L"DatabaseReactor"), &DatabaseReactor::Type());

    // Each drawing load tells the reactor of the current drawing; the 3D document is left out.
    (void)host::DocumentManager::Get().SetCurrent(*m_model, false);
    // The 3D document is current here, and the announcement must add nothing.
    AnnounceCurrentDrawing();
    (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    AnnounceCurrentDrawing();
    // Announcing plan A a second time must not give it a second reactor, which would handle each
    // of its changes twice.
    AnnounceCurrentDrawing();
    EXPECT_EQ(Watched(), (std::vector<const host::Database*>{&m_planB->GetDatabase(),
                                                             &m_planA->GetDatabase()}));
}

TEST_F(ViewReactors, TheNew3dDocumentIsNotWatchedWhileItIsMadeNorAfter)
{
    // The new document is made from a template below the host root, so a private root with its own
    // copy of the template stands in for the real one.
    const fs::path root = m_folder / "root";
    fs::create_directories(root / "Template");
    fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "Template" / "kx3d.dxf",
                  root / "Template" / "kx3d.dxf");
    const fs::path previousRoot = host::HostRoot();
    host::SetHostRoot(root);
    // Forgets the fixture's 3D document, so that the one created below becomes the separate 3D
    // document.
    RememberSeparate3dDocument(nullptr);
    CreateViewEditorReactor();
    const std::vector<const host::Database*> before = Watched();
    const bool made = Create3dDocument(kModelTemplate);
    // The root is global to the process and is put back before the result is asserted: a failing
    // ASSERT returns at once and would leave later tests with the wrong root.
    host::SetHostRoot(previousRoot);
    ASSERT_TRUE(made);
    host::Document* model = OpenSeparate3dDocument();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Watched(), before) << "neither its open-complete nor its drawing load is watched";
    (void)host::DocumentManager::Get().SetCurrent(*model, false);
    AnnounceCurrentDrawing();
    EXPECT_EQ(Watched(), before);
}

TEST_F(ViewReactors, AnImportedDrawingIsWatchedExactlyOnce)
{
    // Saved before the reactor exists, so this save reaches no notification handler and simply
    // supplies a file to open.
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*m_planB, m_folder / "imported.dxf"));
    CreateViewEditorReactor();
    auto opened = host::DocumentManager::Get().Open(m_folder / "imported.dxf");
    ASSERT_TRUE(opened);
    // The open-complete and DXF-in notifications both arrived; the load's own notice comes too.
    AnnounceCurrentDrawing();
    // Plan A was current when the reactor was created, hence its first place. Plan B is open but
    // was never announced, so it is absent.
    EXPECT_EQ(Watched(), (std::vector<const host::Database*>{&m_planA->GetDatabase(),
                                                             &(*opened)->GetDatabase()}));
    auto made = host::DocumentManager::Get().New();
    ASSERT_TRUE(made);
    EXPECT_EQ(Watched().size(), 3u) << "a new drawing is watched as well";
}

TEST_F(ViewReactors, ASaveErasesUnreferenced3dBlocksOfPlansButNotOfThe3dDocument)
{
    AddPlanPart(*m_planA, 0x2A5);
    Add3dBlocksOf(*m_planA, 0x2A5, false);
    {
        // The lock is needed to change the drawing and ends with this block, before the save
        // below.
        const host::DocumentLock lock(*m_planA);
        (void)Block(m_planA->GetDatabase(), L"_KX_3D2A9");  // no reference uses it
        (void)Block(m_planA->GetDatabase(), L"PLAIN");      // not a 3D block
    }
    {
        const host::DocumentLock lock(*m_model);
        (void)Block(m_model->GetDatabase(), L"_KX_3D2A9");
    }
    // Has to exist before the saves, since the purge is done by its notification ahead of the
    // writing.
    CreateViewEditorReactor();
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*m_planA, m_folder / "plan.dxf"));
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*m_model, m_folder / "model.dxf"));

    const std::set<std::string> plan = SavedBlocks(m_folder / "plan.dxf");
    EXPECT_EQ(plan.count("block _KX_3D2A5"), 1u) << "referenced: it stays";
    EXPECT_EQ(plan.count("block PLAIN"), 1u);
    EXPECT_EQ(plan.count("block DUCT"), 1u);
    EXPECT_EQ(plan.count("block _KX_3D2A9"), 0u)
        << "unreferenced: erased before the file was written";
    const std::set<std::string> model = SavedBlocks(m_folder / "model.dxf");
    EXPECT_EQ(model.count("block _KX_3D2A9"), 1u) << "the 3D document is not purged";
    EXPECT_EQ(model.count("block " + host::ToUtf8(CopyBlockName(L"_KX_3D2A5", *m_planA))), 1u);
}

TEST_F(ViewReactors, ASaveUnderANameRetitlesThePlansWindowOnly)
{
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planA));
    // The 3D document gets a window too, so that the unchanged title below is a real check: both
    // documents are saved under a new name, but one title follows.
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_model));
    const std::wstring modelTitle = Find3dWindow(m_model->GetDatabase())->BaseTitle();
    CreateViewEditorReactor();
    const fs::path planFile = m_folder / "renamed.dxf";
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*m_planA, planFile));
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(*m_model, m_folder / "model.dxf"));
    EXPECT_EQ(Find3dWindow(m_planA->GetDatabase())->BaseTitle(), host::PathToText(planFile));
    EXPECT_EQ(Find3dWindow(m_model->GetDatabase())->BaseTitle(), modelTitle);
}

TEST_F(ViewReactors, CommandsRedrawTheWindowsOfChangedDrawings)
{
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planA));
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planB));
    (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    CreateViewEditorReactor();
    AnnounceCurrentDrawing();
    (void)host::DocumentManager::Get().SetCurrent(*m_planB, false);
    AnnounceCurrentDrawing();
    // Plan B is current while plan A changes. The end of a command must therefore redraw the
    // windows of every marked drawing, not just the current one.
    AddPlanPart(*m_planA, 0x2B0);
    ASSERT_TRUE(Is3dWindowMarked(m_planA->GetDatabase()));
    ViewEditorReactor()->OnCommandEnded(L"MOVE");
    EXPECT_FALSE(Is3dWindowMarked(m_planA->GetDatabase()));
    AddPlanPart(*m_planB, 0x2B0);
    // A cancelled command may have changed the drawing before it was broken off, so it redraws
    // like a finished one.
    ViewEditorReactor()->OnCommandCancelled(L"COPY");
    EXPECT_FALSE(Is3dWindowMarked(m_planB->GetDatabase()));
}

TEST_F(ViewReactors, ClosingAPlanDrawingDropsItsWindowAndReactorAndThe3dDocumentIsForgotten)
{
    // With a third drawing, plan B sits in the middle of the watched list (A, B, C), and its
    // removal shows whether the remaining order holds.
    host::Document* planC = NewDocument();
    ASSERT_NE(planC, nullptr);
    (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    CreateViewEditorReactor();
    for (host::Document* doc : {m_planB, planC}) {
        (void)host::DocumentManager::Get().SetCurrent(*doc, false);
        AnnounceCurrentDrawing();
    }
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planB));
    ASSERT_EQ(Watched().size(), 3u);
    // The addresses are kept for comparing identity with the list; plan B's is not needed, as its
    // database goes with the close.
    const host::Database* a = &m_planA->GetDatabase();
    const host::Database* c = &planC->GetDatabase();

    ASSERT_EQ(host::DocumentManager::Get().Close(*m_planB, true), host::Status::Ok);
    // The document is gone after the close, so the fixture's pointer to it must not be used again.
    m_planB = nullptr;
    EXPECT_EQ(Watched(), (std::vector<const host::Database*>{a, c}))
        << "the others keep their order";
    EXPECT_EQ(Open3dWindowCount(), 0u);

    // The 3D document's close only forgets it: told while it is still open, it is no longer
    // the 3D document.
    ViewEditorReactor()->OnBeginClose(m_model->GetDatabase());
    EXPECT_EQ(OpenSeparate3dDocument(), nullptr);
    EXPECT_EQ(Watched(), (std::vector<const host::Database*>{a, c}));
    // The same call would be ignored for the current 3D document. Once forgotten it is added to A
    // and C, which makes three.
    ViewEditorReactor()->OnInitialDwgOpenComplete(m_model->GetDatabase());
    EXPECT_EQ(Watched().size(), 3u) << "a forgotten 3D document is a drawing like the others";
}

TEST_F(ViewReactors, DeletingTheEditorReactorRemovesEveryDatabaseReactor)
{
    CreateViewEditorReactor();
    (void)host::DocumentManager::Get().SetCurrent(*m_planB, false);
    AnnounceCurrentDrawing();
    // The windows are open and both drawings were watched, so without the deletion the changes
    // below would mark them.
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planA));
    ASSERT_NO_FATAL_FAILURE(Open3dWindow(*m_planB));
    DeleteViewEditorReactor();
    EXPECT_EQ(ViewEditorReactor(), nullptr);
    AddPlanPart(*m_planA, 0x2B0);
    AddPlanPart(*m_planB, 0x2B0);
    EXPECT_FALSE(Is3dWindowMarked(m_planA->GetDatabase())) << "nobody listens any more";
    EXPECT_FALSE(Is3dWindowMarked(m_planB->GetDatabase()));
}

}  // namespace
}  // namespace kx3d
