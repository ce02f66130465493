// The plan/section switch while a route is drawn: 236 ends the drag and names the drawing to go
// on in, or refuses without a linked object; the activation of that drawing starts the route
// again from the linked point; Enter and Esc in a list leave the palette as it is; and the
// palette answers the host's keep-focus query.
#include "pipe_palette_fixture.h"

#include "tarvo/pipe/palette/pipe_view_linked_switch.h"

#include "hostutil/drag/drag.h"

#include "host/db/database.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

class PipeLinkedSwitchTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PipePaletteTest::SetUp());
        OpenPalette();
        host::PumpUntilIdle();
        (void)TakeSentCommands();
        host::Transcript::Get().Clear();
        other = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(other, nullptr);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    }
    void TearDown() override
    {
        Palette().m_pDrag = nullptr;
        Palette().m_pLinkDocument = nullptr;
        PipePaletteTest::TearDown();
    }
    host::LResult Activated(host::WParam wParam)
    {
        return host::Send(Palette().Handle(), pipe_ids::kDocumentActivated, wParam,
                          reinterpret_cast<host::LParam>(other));
    }

    host::Document* other = nullptr;
    CDrag drag;
};

TEST_F(PipeLinkedSwitchTest, TheSwitchEndsTheDragAndTheActivationGoesOnFromTheLinkedPoint)
{
    CPipeView& palette = Palette();
    PipeView_SwitchPlanSection(palette);
    EXPECT_TRUE(TakeSentCommands().empty()) << "nothing while no route is drawn";

    palette.m_pDrag = &drag;
    palette.m_pLinkDocument = other;
    palette.m_linkTarget = doc->GetDatabase().ModelSpaceId();  // any object will do
    palette.m_linkPoint = {120.5, -30, 0};
    PipeView_SwitchPlanSection(palette);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));
    EXPECT_EQ(palette.m_pLinkDocument, other);

    EXPECT_EQ(Activated(2), 0);
    EXPECT_EQ(palette.m_pLinkDocument, other) << "another wParam does nothing";
    EXPECT_EQ(Activated(1), 0);
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_MAKE_PIPE ", L"120.500000,-30.000000 "}));
    EXPECT_EQ(palette.m_pLinkDocument, nullptr);
    EXPECT_TRUE(palette.m_linkTarget.IsNull());

    EXPECT_EQ(Activated(1), 0);
    EXPECT_TRUE(TakeSentCommands().empty()) << "no pending drawing any more";
}

TEST_F(PipeLinkedSwitchTest, WithoutALinkedObjectTheSwitchIsRefused)
{
    CPipeView& palette = Palette();
    palette.m_pDrag = &drag;
    palette.m_pLinkDocument = other;
    PipeView_SwitchPlanSection(palette);
    EXPECT_TRUE(TakeSentCommands().empty());
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"この局面では連動する事が出来ません。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);

    // A pending drawing without the object clears and sends nothing.
    EXPECT_EQ(Activated(1), 0);
    EXPECT_EQ(palette.m_pLinkDocument, nullptr);
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(PipeLinkedSwitchTest, EnterAndEscInAListNeitherConfirmNorClose)
{
    CPipeView& palette = Palette();
    ASSERT_TRUE(palette.Handle().IsVisible());
    const host::WindowHandle list = Control(pipe_ids::kSizeList);
    for (const host::WParam key : {host::WParam{0x0D}, host::WParam{0x1B}}) {
        host::Message m{list, host::msg::kKeyDown, key, 0};
        EXPECT_TRUE(palette.PreTranslate(m)) << "the key goes to the list as an ordinary key";
        host::PumpUntilIdle();
        EXPECT_TRUE(palette.Handle().IsVisible()) << key;
    }
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(PipeLinkedSwitchTest, TheKeepFocusQueryIsAnsweredOne)
{
    EXPECT_EQ(host::Send(Palette().Handle(), pipe_ids::kKeepFocus, 0, 0), 1);
}

}  // namespace
}  // namespace tarvo::testing
