// A frame run modally: the run ends true when the frame closes, with the caption, the owner's
// placement and the owner disabled until then; a second run while one is active, the refused
// flag, a frame that cannot be made and input that runs out before the close end false; a script's
// window action waiting in the input queue reaches the frame as a user's would.
#include "AddIn/KXToolAddIn/controls/modal_frame_lock.h"

#include "AddIn/KXToolAddIn/tests/control_window.h"

#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// The frame under the lock: on its close it notes what the run looked like.
class LockedFrame : public host::Window {
public:
    ~LockedFrame() override;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kClose) {
            caption = Handle().Text();
            placed = Handle().PlacedRect();
            ownerEnabled = Handle().Owner().IsEnabled();
            secondRun = CModalFrameLock::Run(
                [](host::WindowHandle, int) { return host::WindowHandle{}; }, -1, 0, {}, false);
        }
        return Default(m);
    }
    std::wstring caption;
    host::RectPx placed{};
    std::optional<bool> ownerEnabled;
    std::optional<bool> secondRun;
};
LockedFrame::~LockedFrame() = default;

class ModalFrameLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create({.text = L"owner",
                                    .style = host::style::kPopup | host::style::kVisible,
                                    .rect = {10, 20, 410, 320}}));
    }
    void TearDown() override
    {
        m_owner.Handle().Destroy();
        host::PumpUntilIdle();
    }
    // Makes m_frame; with closing it asks to be closed as soon as the pump runs.
    CModalFrameLock::FrameMaker Frame(bool closing)
    {
        return [this, closing](host::WindowHandle parent, int /*resourceId*/) {
            m_frame = std::make_unique<LockedFrame>();
            if (!m_frame->Create({.text = L"frame",
                                  .style = host::style::kPopup,
                                  .rect = {0, 0, 50, 50},
                                  .parent = parent}))
                return host::WindowHandle{};
            if (closing)
                (void)host::Post(m_frame->Handle(), host::msg::kClose);
            return m_frame->Handle();
        };
    }
    kxtool_test::ControlParent m_owner;
    std::unique_ptr<LockedFrame> m_frame;
};

TEST_F(ModalFrameLockTest, TheRunEndsTrueWhenTheFrameClosesWithItsOwnerDisabledMeanwhile)
{
    ASSERT_TRUE(CModalFrameLock::Run(Frame(true), -1, 0, m_owner.Handle(), true));
    EXPECT_EQ(m_frame->caption, L"属性値記入");
    EXPECT_EQ(m_frame->placed, (host::RectPx{10, 20, 410, 320})) << "the owner's placement";
    EXPECT_EQ(m_frame->ownerEnabled, std::optional(false));
    EXPECT_EQ(m_frame->secondRun, std::optional(false)) << "a second lock is refused at once";
    EXPECT_TRUE(m_owner.Handle().IsEnabled()) << "enabled again after the run";
    EXPECT_FALSE(m_frame->Handle().Exists());
    EXPECT_FALSE(CModalFrameLock::IsRunning());
}

TEST_F(ModalFrameLockTest, TheRefusedFlagAFrameNotMadeOrInputRunningOutEndFalse)
{
    bool made = false;
    const CModalFrameLock::FrameMaker counting = [&](host::WindowHandle parent, int id) {
        made = true;
        return Frame(true)(parent, id);
    };
    EXPECT_FALSE(CModalFrameLock::Run(counting, -1, 0x40000000, m_owner.Handle(), false));
    EXPECT_FALSE(made) << "refused before the frame is made";
    EXPECT_FALSE(CModalFrameLock::Run([](host::WindowHandle, int) { return host::WindowHandle{}; },
                                      -1, 0, m_owner.Handle(), false));
    EXPECT_FALSE(CModalFrameLock::Run(Frame(false), -1, 0, m_owner.Handle(), false))
        << "nothing closes the frame: a cancel";
    EXPECT_FALSE(m_frame->Handle().Exists()) << "the frame left open is destroyed";
    EXPECT_TRUE(m_owner.Handle().IsEnabled());
}

TEST_F(ModalFrameLockTest, AQueuedWindowActionReachesTheFrameAndOneNoWindowTakesCancels)
{
    ASSERT_FALSE(host::MainWindow().IsNull());
    host::UiAction close;
    close.windowCaption = CModalFrameLock::kCaption;
    close.verb = host::UiVerb::Close;
    host::InputQueue::Get().Push(close);
    EXPECT_TRUE(CModalFrameLock::Run(Frame(false), -1, 0, host::MainWindow(), false))
        << "the queued close closes the frame";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_FALSE(m_frame->Handle().Exists());

    host::UiAction missing;
    missing.windowCaption = CModalFrameLock::kCaption;
    missing.controlId = 4321;
    host::InputQueue::Get().Push(missing);
    EXPECT_FALSE(CModalFrameLock::Run(Frame(false), -1, 0, host::MainWindow(), false))
        << "no such control: a cancel";
    EXPECT_FALSE(m_frame->Handle().Exists());
    EXPECT_TRUE(host::MainWindow().IsEnabled());
    host::InputQueue::Get().Clear();
}

}  // namespace
