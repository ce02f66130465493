// The document reactor with two and three drawings: activation brings scale, palettes and titles
// in step, becoming current switches the selection data, closing a section drawing clears the
// plan's waiting routes, the drag hand-over steps, and KX_DRAWING_CHECK.
#include "tarvo/app/document_activation.h"

#include "kxcomn/data/part_blocks.h"
#include "scale_drawing_fixture.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/root_edit_view.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/command_loop.h"
#include "host/editor/expressions.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/ui/framework.h"
#include "host/ui/windows.h"

#include <cstdint>
#include <vector>

namespace tarvo::testing {
namespace {

// A palette window that notes the activation messages it gets.
class NotedPalette : public host::Window {
public:
    // Keeps a reference to the caller's list, so the list must outlive the window. The list in
    // turn stays readable after the window has been handed to the palette registry.
    explicit NotedPalette(std::vector<std::uintptr_t>& heard) : m_heard(heard) {}
    ~NotedPalette() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        // Only messages with wParam 1 are noted; their lParam carries the address of the activated
        // document. Every message still goes on to the base window.
        if (m.id == kDrawingActivatedMessage && m.wParam == 1)
            m_heard.push_back(static_cast<std::uintptr_t>(m.lParam));
        return host::Window::OnMessage(m);
    }

private:
    std::vector<std::uintptr_t>& m_heard;
};

class DocumentActivationTest : public ScaleDrawingTest {
protected:
    void SetUp() override
    {
        ScaleDrawingTest::SetUp();
        // The shell owns the reactor while the document manager gets a plain pointer to it, so the
        // reactor has to stay alive as long as documents can still report to it.
        Shell().docReactor = std::make_unique<CKXDocReactor>();
        host::DocumentManager::Get().AddReactor(Shell().docReactor.get());
    }
    void TearDown() override
    {
        // The order matters: the plan and section links go first, then the documents close while
        // the reactor they report to still exists, and only then is the reactor destroyed.
        CSecCtrl::Clear();
        host::DocumentManager::Get().CloseAll();
        Shell().docReactor.reset();
        ScaleDrawingTest::TearDown();
    }

public:
    CKXDocReactor& Reactor() { return *Shell().docReactor; }
    // A drawing of documents/ (written by make_documents.py).
    static host::Document& OpenDocument(const std::string& name)
    {
        auto doc = host::DocumentManager::Get().Open(TestData() / "documents" / name);
        EXPECT_TRUE(doc) << name;
        return **doc;
    }
    // The plan framed at 100 and up to two of its sections framed at 50, linked.
    std::vector<host::Document*> PlanAndSections(int sections)
    {
        // The plan is at index 0 and section i at index i. With two sections the record holds the
        // names S1 and S2 next to the documents of framed_section_1.dxf and framed_section_2.dxf,
        // in the same order, since names and documents are matched by position.
        std::vector<host::Document*> docs{&OpenDocument("framed_plan.dxf")};
        SecPlanRecord record;
        record.plan = docs[0];
        for (int i = 0; i < sections; ++i) {
            docs.push_back(&OpenDocument("framed_section_" + std::to_string(i + 1) + ".dxf"));
            record.sectionNames.push_back(L"S" + std::to_wstring(i + 1));
            record.sections.push_back(docs.back());
        }
        CSecCtrl::RegisterPlan(record);
        return docs;
    }
    static std::wstring PendingText(host::Document& doc)
    {
        // Each queued string is set in brackets, which makes a trailing blank visible: a command
        // sent with its closing blank reads [KX_DRAG_DOC ].
        std::wstring text;
        for (const auto& pending : doc.PendingStrings())
            text += L"[" + pending.text + L"]";
        return text;
    }
};

TEST_F(DocumentActivationTest, ActivationBringsScalePalettesAndTitlesInStep)
{
    std::vector<std::uintptr_t> heard;
    auto palette = std::make_unique<NotedPalette>(heard);
    host::WindowSpec spec;
    spec.text = L"pipe";
    ASSERT_TRUE(palette->Create(spec));
    // The registry takes the window over, so from here on the test sees it only through the list
    // it writes to.
    RegisterPalette(PaletteKind::Pipe, std::move(palette));

    const auto docs = PlanAndSections(1);
    // The plan is framed at 100, and the global scale and both values of the scale change must
    // agree on that. The section is framed at 50, so the second activation cannot pass with values
    // left from the first.
    ASSERT_EQ(host::DocumentManager::Get().Activate(*docs[0]), host::Status::Ok);
    EXPECT_EQ(KxComn_GetGlobalScale(), 100.0);
    EXPECT_EQ(ScaleChange().registered, 100.0);
    EXPECT_EQ(ScaleChange().current, 100.0);
    EXPECT_FALSE(CurrentFrameHandle().empty());
    // The title 断面図, a section drawing, belongs to the section's view alone; the plan must not get
    // it.
    EXPECT_NE(docs[0]->ViewHandle().Text(), L"断面図");

    ASSERT_EQ(host::DocumentManager::Get().Activate(*docs[1]), host::Status::Ok);
    EXPECT_EQ(KxComn_GetGlobalScale(), 50.0);
    EXPECT_EQ(ScaleChange().current, 50.0);
    EXPECT_EQ(docs[1]->ViewHandle().Text(), L"断面図");
    // At least two, because only the two activations made here are counted on; the last one heard
    // must be the section.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.back(), reinterpret_cast<std::uintptr_t>(docs[1]));
    // The palette writes into a local list, so it is destroyed before that list goes out of scope.
    DestroyPalette(PaletteKind::Pipe);
}

// A rework picked in the section drawing waits for its plan: when the plan becomes active the
// route-edit view hears the activation and sends the rework there.
TEST_F(DocumentActivationTest, TheRouteEditViewSendsARelayedReworkToThePlan)
{
    const auto docs = PlanAndSections(1);
    ASSERT_EQ(host::DocumentManager::Get().Activate(*docs[1]), host::Status::Ok);
    // The view has to exist before the plan is activated, since it is the view that reacts to the
    // activation message.
    ASSERT_TRUE(routeedit::EnsureRootEditView().Exists());
    // Any id from the plan's database will do as the part here; the model space serves because it
    // is there in every drawing.
    const host::ObjectId planPart = docs[0]->GetDatabase().ModelSpaceId();
    routeedit::PendingReworkRelay().part = planPart;
    routeedit::PendingReworkRelay().command = L"KX_REJOB3";
    // Emptied so that the command found below can only come from the activation that follows.
    docs[0]->PendingStrings().clear();
    ASSERT_EQ(host::DocumentManager::Get().Activate(*docs[0]), host::Status::Ok);
    // A search rather than a comparison: other strings may be queued beside the rework command.
    EXPECT_NE(PendingText(*docs[0]).find(L"[KX_REJOB3 ]"), std::wstring::npos)
        << host::ToUtf8(PendingText(*docs[0]));
    DestroyPalette(PaletteKind::RouteEdit);
}

TEST_F(DocumentActivationTest, BecomingCurrentSwitchesTheSelectionData)
{
    const auto docs = PlanAndSections(1);
    // The records are appended in the order of the documents, one for each.
    for (host::Document* doc : docs)
        AppendSelectionData(BuildSelectionData(*doc));
    // The plan comes up twice, so going back to a drawing must find its existing record again, not
    // just the one used last.
    for (host::Document* doc : {docs[0], docs[1], docs[0]}) {
        ASSERT_EQ(host::DocumentManager::Get().Activate(*doc), host::Status::Ok);
        ASSERT_NE(CurrentSelectionData(), nullptr);
        EXPECT_EQ(CurrentSelectionData()->document, doc);
    }
}

TEST_F(DocumentActivationTest, ClosingASectionEmptiesOnlyThePlansWaitingRoutes)
{
    const auto docs = PlanAndSections(2);
    for (host::Document* doc : docs)
        AppendSelectionData(BuildSelectionData(*doc));
    // The plan was appended first, so its record is the first entry. The reference is to the
    // record behind that entry and is used again after the list has shrunk.
    RaDUVezData& plan = *SelectionDataList()[0];
    plan.sectionHandles = {L"1A", L"1B"};
    plan.xrefHandles = {L"2C"};
    // The second section closes. Of the plan's two lists only the section handles are emptied,
    // because the xref handles do not depend on a section; three records become two.
    ASSERT_EQ(host::DocumentManager::Get().Close(*docs[2], true), host::Status::Ok);
    EXPECT_TRUE(plan.sectionHandles.empty());
    EXPECT_EQ(plan.xrefHandles, host::StringList{L"2C"});
    EXPECT_EQ(SelectionDataList().size(), 2u) << "the closed drawing's record went";
    // Role 0 is the answer for a document that is neither a registered plan nor one of its
    // sections.
    EXPECT_EQ(CSecCtrl::GetDocumentRole(docs[2]), 0);
}

TEST_F(DocumentActivationTest, TheDragHandOverStepsThroughItsStates)
{
    const auto docs = PlanAndSections(1);
    host::Document& dragDoc = *docs[0];
    host::Document& other = *docs[1];
    // The starting point is the section active and the drag still in the plan, with both queues
    // empty so that each step's strings can be compared exactly.
    ASSERT_EQ(host::DocumentManager::Get().Activate(other), host::Status::Ok);
    dragDoc.PendingStrings().clear();
    other.PendingStrings().clear();

    // The reactor found a drag running in the plan when the section was activated.
    Reactor().dragDocument = &dragDoc;
    // The reactor's fields are filled by hand, as a drag interrupted by the activation would leave
    // them; state 1 starts the hand-over.
    Reactor().otherDocument = &other;
    Reactor().pendingCommand = L"KX_MAKE_DUCT ";
    Reactor().switchState = 1;
    // The first step goes from 1 to 2: it makes the drag's drawing current and queues the same
    // command there, which brings on the next step.
    DragDoc();
    EXPECT_EQ(Reactor().switchState, 2);
    EXPECT_EQ(host::DocumentManager::Get().Current(), &dragDoc);
    EXPECT_EQ(PendingText(dragDoc), L"[KX_DRAG_DOC ]") << "back in the drag's drawing";
    // The second step makes the other drawing current and sends it the waiting command with its
    // text unchanged. The state passes through 3 on the way and is back at 0 when the call
    // returns.
    DragDoc();
    EXPECT_EQ(Reactor().switchState, 0) << "3 lasts until the other drawing is active";
    EXPECT_EQ(host::DocumentManager::Get().Current(), &other);
    EXPECT_EQ(PendingText(other), L"[KX_MAKE_DUCT ]");

    // State 4 is the way back: a single call returns to the drag's drawing and ends idle.
    Reactor().switchState = 4;
    DragDoc();
    EXPECT_EQ(Reactor().switchState, 0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), &dragDoc);

    // Idle or mid-way states only enable activation again.
    for (const int state : {0, 3}) {
        Reactor().switchState = state;
        // Activation is disabled anew for each state, so it is this call that has to enable it
        // again; the state itself must stay as it was.
        ASSERT_EQ(host::DocumentManager::Get().DisableActivation(), host::Status::Ok);
        DragDoc();
        EXPECT_TRUE(host::DocumentManager::Get().IsActivationEnabled());
        EXPECT_EQ(Reactor().switchState, state);
    }
}

TEST_F(DocumentActivationTest, SwitchingWithoutADragLeavesTheStateIdle)
{
    const auto docs = PlanAndSections(2);
    // The plan and both sections are activated in turn with no drag running, and none of them may
    // be left with a queued command.
    for (host::Document* doc : docs) {
        ASSERT_EQ(host::DocumentManager::Get().Activate(*doc), host::Status::Ok);
        EXPECT_EQ(Reactor().switchState, 0);
        EXPECT_TRUE(doc->PendingStrings().empty());
    }
}

TEST_F(DocumentActivationTest, DrawingCheckRunsTheSystemScript)
{
    host::Document& doc = OpenDocument("framed_plan.dxf");
    // At this point the system folder holds no script, so the call must return without queuing
    // anything.
    DrawingCheck();
    EXPECT_TRUE(host::QueuedExpressions(doc).empty()) << "no DrawingCheck.scr: nothing";
    host::RegisterHostCommands();
    // The script draws one line from 0,0 to 10,0.
    fs::copy_file(TestData() / "scripts" / "DrawingCheck.scr", SystemDir() / "DrawingCheck.scr");
    DrawingCheck();
    const auto queued = host::QueuedExpressions(doc);
    // Exactly one entry, so the earlier call without a script left nothing behind.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_NE(queued[0].find(L"DrawingCheck.scr"), std::wstring::npos);
    // The expression is only queued until the prompt runs; the script's line is in model space
    // after this and not before.
    EXPECT_TRUE(host::RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(
        host::OpenForRead<host::BlockRecord>(doc.GetDatabase().ModelSpaceId())->EntityIds().size(),
        2u)
        << "the frame and the script's line";
}

}  // namespace
}  // namespace tarvo::testing
