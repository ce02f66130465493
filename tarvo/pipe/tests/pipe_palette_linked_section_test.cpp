// The pipe palette's linked-section button: while a route is drawn in a plan it ends the drag and
// asks for the route's section; without a drag a plan that has the section of the palette's
// direction gets KX_PIPE_CONST, and one without a section drawing gets a new one from the
// template, recorded as its section, with the waiting worker started for a repeated request.
#include "pipe_palette_fixture.h"

#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/section_making.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag.h"

#include "host/db/database.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

namespace tarvo::testing {
namespace {

int g_waits = 0;
int CountingWait()
{
    ++g_waits;
    return 0;
}

class PipeLinkedSectionTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PipePaletteTest::SetUp());
        OpenPalette();
        host::PumpUntilIdle();
        (void)TakeSentCommands();
        savedWait = pipe::SectionWait();
        pipe::SetSectionWaitStarter(&CountingWait);
        g_waits = 0;
        pipe::ResetPipeLinkedSectionState();
    }
    void TearDown() override
    {
        pipe::SetSectionWaitStarter(savedWait);
        pipe::ResetPipeLinkedSectionState();
        PipeDragCallbackList().clear();
        Palette().m_routeParts.clear();
        Palette().m_pDrag = nullptr;
        CSecCtrl::Clear();
        PipePaletteTest::TearDown();
    }
    void Press()
    {
        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(pipe_ids::kLinkedSectionButton,
                                          host::notify::kButtonClicked),
                         Control(pipe_ids::kLinkedSectionButton).AsLParam());
    }
    std::wstring Direction()
    {
        std::wstring code;
        return KxceComn_GetDirectionCode(Palette().Handle(), pipe_ids::kSectionDirectionList,
                                         code);
    }

    // A drag notification of the running drag, as the drag framework sends it.
    void Notify(host::MessageId message)
    {
        dragdata data;
        data.drag = &drag;
        (void)host::Send(Palette().Handle(), message, 0, host::LParamFromPointer(&data));
    }

    pipe::SectionWaitStarter savedWait = nullptr;
    CDrag drag;
};

TEST_F(PipeLinkedSectionTest, WhileARouteIsDrawnInAPlanTheDragEndsAndTheSectionIsAskedFor)
{
    CSecCtrl::RegisterPlan({doc, {}, {}});
    Palette().m_pDrag = &drag;
    Press();
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));
    EXPECT_EQ(Palette().m_strPendingCommand, L"KX_PIPE_CURSEC");
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 1);
    Press();
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 2) << "asked again while the route is drawn";
    EXPECT_EQ(g_waits, 0);
}

TEST_F(PipeLinkedSectionTest, APlanWithTheSectionOfTheDirectionGetsTheSectionCommand)
{
    UseOptions("断面連動=MDI");
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    CSecCtrl::RegisterPlan({doc, {Direction()}, {section}});
    (void)host::SetVarInt(L"SDI", 1);
    ASSERT_EQ(host::GetVarInt(L"SDI"), 1);
    Palette().m_strPendingCommand = L"KX_PIPE_CURSEC";
    Press();
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_PIPE_CONST "});
    EXPECT_EQ(host::GetVarInt(L"SDI"), 0) << "the host keeps several drawings";
    EXPECT_TRUE(Palette().m_strPendingCommand.empty());
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 1);
}

TEST_F(PipeLinkedSectionTest, APlanWithoutASectionDrawingGetsOneFromTheTemplate)
{
    ASSERT_TRUE(fs::exists(SystemDir() / "Kxce.dxf")) << "the template the host opens as Kxce.dwt";
    const std::size_t before = host::DocumentManager::Get().All().size();
    Press();
    EXPECT_EQ(host::DocumentManager::Get().All().size(), before + 1);
    EXPECT_TRUE(CSecCtrl::HasSections(doc)) << "the new drawing is the plan's section";
    EXPECT_EQ(g_waits, 0) << "no waiting worker at a first request";
    EXPECT_TRUE(TakeSentCommands().empty()) << "nothing for the plan itself";

    // A second plan asked for while the first request stands starts the waiting worker.
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    Press();
    EXPECT_TRUE(CSecCtrl::HasSections(plan));
    EXPECT_EQ(g_waits, 1);
}

// A route being drawn in a plan that has no section drawing yet: its first accepted point marks
// the request state, so the section asked for during the drag is the section of that route. After
// the drag the new section drawing's set-up is handed the route's section command, and no waiting
// worker follows it with a selection of parts.
TEST_F(PipeLinkedSectionTest, ASectionAskedForWhileARouteIsDrawnIsTheSectionOfThatRoute)
{
    CSecCtrl::RegisterPlan({doc, {}, {}});
    PipeDragCallbackList().clear();
    Notify(DRAGMSG_MOVE);
    ASSERT_EQ(Palette().m_pDrag, &drag);
    Notify(DRAGMSG_ACCEPT);
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 0) << "no part drawn yet";
    Palette().m_routeParts.push_back(doc->GetDatabase().ModelSpaceId());
    Notify(DRAGMSG_ACCEPT);
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 2) << "a point of a route under way";

    Press();
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 2);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));
    EXPECT_EQ(Palette().m_strPendingCommand, L"KX_PIPE_CURSEC");

    // The drag has ended; the drawing command presses the button again.
    Palette().m_pDrag = nullptr;
    const std::size_t before = host::DocumentManager::Get().All().size();
    Press();
    EXPECT_EQ(host::DocumentManager::Get().All().size(), before + 1) << "a new section drawing";
    EXPECT_TRUE(CSecCtrl::HasSections(doc));
    EXPECT_EQ(CSecCtrl::PendingFlag(), 1) << "the request waits for the drawing's set-up";
    EXPECT_EQ(CSecCtrl::PendingPlanDocument(), doc);
    EXPECT_EQ(CSecCtrl::GetPendingCommand(), L"KX_PIPE_CURSEC")
        << "the section of the route just drawn";
    EXPECT_EQ(g_waits, 0) << "no selection of parts asked for after it";
    EXPECT_TRUE(Palette().m_strPendingCommand.empty());
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 1);

    // Later routes find the state at 1: a point leaves it there.
    Palette().m_pDrag = &drag;
    Notify(DRAGMSG_ACCEPT);
    EXPECT_EQ(pipe::PipeLinkedSectionState(), 1);
}

}  // namespace
}  // namespace tarvo::testing
