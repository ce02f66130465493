// The 3D frame window of showDisp: one per drawing, titled by the real-time switch, its view menu
// by the mode buttons, Escape closing it and dropping its registry entry, the layer command.
#include "AddIn/kx3dview/frame/frame_window.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/commands/model_commands.h"
#include "AddIn/kx3dview/display/display_window.h"
#include "AddIn/kx3dview/frame/toolbar_images.h"
#include "AddIn/kx3dview/reactors/view_reactors.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/modules.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/image.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

namespace kx3d {
namespace {

namespace fid = frame_ids;

// Refuses the windows matching every field given: the step of the frame's creation a test makes
// fail (the frame by its text, a button by class and id, the pane by id).
struct RefusedWindow {
    // An empty text or a zero id is not compared. With all three fields left at their defaults
    // every window matches, so a test fills this in before it sets the hook.
    std::wstring className;
    int id = 0;
    std::wstring text;
};
// The hook is a plain function that can capture nothing, so what it refuses is kept in a static
// that the test writes to.
RefusedWindow& Refused()
{
    static RefusedWindow refused;
    return refused;
}
bool RefuseNamedWindow(const host::WindowSpec& spec)
{
    const RefusedWindow& r = Refused();
    // For {"Button", kOrbit, ""} the class and the id must both agree and the text is ignored, so
    // only that one button is refused. The hook answers false to refuse a window.
    const bool matches = (r.className.empty() || spec.className == r.className) &&
                         (r.id == 0 || spec.id == r.id) && (r.text.empty() || spec.text == r.text);
    return !matches;
}

// Documents, the input queue, the transcript and the add-in's state belong to the process, so they
// are reset around each test; otherwise a window or a queued answer of one test would show up in
// the next.
class FrameWindowTest : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        ResetProcessState();
        Env().layers3d = {L"_KX_3D"};
        m_first = *host::DocumentManager::Get().New();
        CreateViewEditorReactor();  // as the add-in's load does
        // Cleared last, so that the searches in the transcript see only what the test itself
        // caused.
        host::Transcript::Get().Clear();
    }
    // The hooks are taken off here as well because a failed ASSERT can leave a test while one is
    // set, and the dialog hook refers to a local variable of its test.
    void TearDown() override
    {
        (void)host::SetWindowCreateHook(nullptr);
        host::InputQueue::Get().Clear();
        host::SetModalDialogWaitHook({});
        ResetProcessState();
        host::DocumentManager::Get().CloseAll();
    }
    Ckx3dfrmwnd& Frame(host::Document& doc)
    {
        // EXPECT does not stop the test and the pointer is dereferenced next, so showDisp must
        // have opened a window for this drawing before.
        Ckx3dfrmwnd* frame = Find3dWindow(doc.GetDatabase());
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    host::Document* m_first = nullptr;
};

TEST_F(FrameWindowTest, OneWindowForEachDrawing)
{
    ShowDispCommand();
    // The second call finds the drawing's window and opens no other.
    ShowDispCommand();
    EXPECT_EQ(Open3dWindowCount(), 1u);
    Ckx3dfrmwnd& first = Frame(*m_first);
    EXPECT_EQ(first.Handle().Text(), L"3d Off -- " + m_first->Title());
    ASSERT_NE(first.Display(), nullptr);
    EXPECT_TRUE(first.Display()->InitialUpdateDone());
    const host::RectPx rect = first.Handle().ScreenRect();
    EXPECT_EQ(rect.Width(), 385);
    EXPECT_EQ(rect.Height(), 230);

    // The new drawing becomes the current one, so the next showDisp works on it and not on the
    // first.
    host::Document* second = *host::DocumentManager::Get().New();
    ShowDispCommand();
    EXPECT_EQ(Open3dWindowCount(), 2u);
    EXPECT_NE(&Frame(*second), &first);
}

TEST_F(FrameWindowTest, TheRealTimeSwitchRetitlesEveryWindow)
{
    ShowDispCommand();
    host::Document* second = *host::DocumentManager::Get().New();
    ShowDispCommand();
    ToggleRealTimeCommand();
    EXPECT_EQ(Frame(*m_first).Handle().Text(), L"3d On -- " + m_first->Title());
    EXPECT_EQ(Frame(*second).Handle().Text(), L"3d On -- " + second->Title());
    ToggleRealTimeCommand();
    // Seven characters take in the space after "Off", so the whole word is compared.
    EXPECT_EQ(Frame(*m_first).Handle().Text().substr(0, 7), L"3d Off ");
}

TEST_F(FrameWindowTest, InZoomModeTheMenuBeginsWithEndWhichEndsTheMode)
{
    ShowDispCommand();
    Ckx3dfrmwnd& frame = Frame(*m_first);
    // The menu's command and the toolbar button have different ids for one mode: the command must
    // press the button and set the display's mouse mode together.
    frame.Command(fid::kMenuZoom);
    EXPECT_TRUE(frame.IsDown(fid::kZoom));
    EXPECT_FALSE(frame.IsDown(fid::kPan));
    EXPECT_EQ(frame.Display()->GetMouseMode(), MouseMode::Zoom);
    // The answer is queued before the menu is shown, because the menu takes it from the queue.
    // This one picks the item by its text, with id 0; the last one below picks by id, with no
    // text.
    host::InputQueue::Get().Push(host::MenuAnswer{0, L"終了", false});
    frame.ShowViewMenu();
    EXPECT_NE(host::Transcript::Get().Text().find(L"menu: 終了"), std::wstring::npos);
    EXPECT_FALSE(frame.IsDown(fid::kZoom));
    EXPECT_EQ(frame.Display()->GetMouseMode(), MouseMode::None);
    // Without a mode the menu has no "終了".
    host::InputQueue::Get().Push(host::MenuAnswer{0, L"終了", false});
    frame.ShowViewMenu();
    EXPECT_EQ(frame.Display()->GetMouseMode(), MouseMode::None);
    host::InputQueue::Get().Push(host::MenuAnswer{fid::kMenuPan, {}, false});
    frame.ShowViewMenu();
    EXPECT_EQ(frame.Display()->GetMouseMode(), MouseMode::Pan);
    EXPECT_TRUE(frame.IsDown(fid::kPan));
}

TEST_F(FrameWindowTest, EscapeClosesTheWindowAndDropsItsEntry)
{
    ShowDispCommand();
    Ckx3dfrmwnd& frame = Frame(*m_first);
    // 0x1B is the virtual key code of Escape. From here on the window is looked up through the
    // registry and no longer through the frame reference.
    host::Message escape{frame.Handle(), host::msg::kKeyDown, 0x1B, 0};
    EXPECT_TRUE(frame.PreTranslate(escape));
    EXPECT_EQ(Open3dWindowCount(), 0u);
    EXPECT_EQ(Find3dWindow(m_first->GetDatabase()), nullptr);
    ShowDispCommand();
    EXPECT_EQ(Open3dWindowCount(), 1u) << "showDisp opens it again";
}

TEST_F(FrameWindowTest, TheLayerCommandOpensTheLayerDialog)
{
    ShowDispCommand();
    std::wstring shown;
    // Runs while the modal dialog waits, the only moment its title can be read: Command returns
    // after the dialog has ended.
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) { shown = dialog.Handle().Text(); });
    Frame(*m_first).Command(fid::kLayers);
    EXPECT_EQ(shown, L"3d 画層管理");
}

// Creation fails at the frame itself, at a toolbar button and at the pane: each time no window
// is left, no entry is made, the command says so and ends, and the next showDisp opens one.
TEST_F(FrameWindowTest, AFrameThatCannotBeMadeLeavesNoEntry)
{
    // One step for each stage of creation. The frame is picked by the drawing's plain title, not
    // by the "3d Off -- " text it shows once open.
    const RefusedWindow steps[] = {{L"", 0, m_first->Title()},
                                   {L"Button", fid::kOrbit, L""},
                                   {L"", host::kFirstPaneId, L""}};
    for (const RefusedWindow& step : steps) {
        SCOPED_TRACE(std::to_string(step.id));
        host::Transcript::Get().Clear();
        // When a button or the pane is refused the frame itself already exists, so the count of
        // top windows shows whether it was destroyed again.
        const std::size_t windowsBefore = host::TopWindows().size();
        // The step is set before the hook goes on, and the hook comes off straight after the
        // command, so nothing but showDisp is subject to it.
        Refused() = step;
        (void)host::SetWindowCreateHook(&RefuseNamedWindow);
        ShowDispCommand();
        (void)host::SetWindowCreateHook(nullptr);
        EXPECT_EQ(Open3dWindowCount(), 0u);
        EXPECT_EQ(Find3dWindow(m_first->GetDatabase()), nullptr);
        EXPECT_EQ(host::TopWindows().size(), windowsBefore);
        EXPECT_NE(host::Transcript::Get().Text().find(L"3D表示ウィンドウを開けません"), std::wstring::npos);
    }
    ShowDispCommand();
    EXPECT_EQ(Open3dWindowCount(), 1u);
    EXPECT_NE(Find3dWindow(m_first->GetDatabase()), nullptr);
}

// Each toolbar button shows its own picture from the add-in's strip; a strip of another size
// makes the frame's creation fail, as a missing bitmap does, leaving no entry.
TEST_F(FrameWindowTest, TheToolbarButtonsShowTheirPicturesFromTheStrip)
{
    const host::ModuleHandle module = host::ThisModule();
    ShowDispCommand();
    Ckx3dfrmwnd& frame = Frame(*m_first);
    const host::Bitmap strip = DrawToolbarStrip();
    std::vector<host::Bitmap> seen;
    // The ids stand in the order of the strip's pictures, since the position in this list picks
    // the 16-pixel cell: kOrbit is the fifth, index 4, and so must show the pixels from 64 to 80.
    // A button moved in the strip must move here too.
    for (int id : {fid::kPan, fid::kZoom, fid::kWindowZoom, fid::kExtents, fid::kOrbit, 32771, 32772,
                   32773, 32774, 32775, 32776, 32777, 32778, 32779, 32780, fid::kLayers}) {
        // The buttons are children of the frame's child 0xE800, not of the frame itself.
        const host::WindowHandle button = frame.Handle().Child(0xE800).Child(id);
        ASSERT_FALSE(button.IsNull()) << id;
        const auto icon = static_cast<host::IconHandle>(host::Send(button, host::msg::kButtonGetImage));
        const host::Bitmap* image = host::IconImage(icon);
        ASSERT_NE(image, nullptr) << id;
        const int index = static_cast<int>(seen.size());
        EXPECT_EQ(*image, strip.Crop({index * 16, 0, index * 16 + 16, 16})) << id;
        // Without this a strip of sixteen equal pictures would pass the comparison above.
        for (const host::Bitmap& other : seen)
            EXPECT_NE(*image, other) << id << " looks like another button";
        seen.push_back(*image);
    }
    // The drawing goes, and its window with it, so that the next showDisp has to build a frame
    // from the bitmap registered by then.
    ASSERT_EQ(host::DocumentManager::Get().Close(*m_first, true), host::Status::Ok);

    m_first = *host::DocumentManager::Get().New();
    ASSERT_TRUE(host::RegisterModuleBitmap(module, kToolbarBitmap, host::Bitmap(16, 16, {0, 0, 0, 255})));
    ShowDispCommand();
    EXPECT_EQ(Open3dWindowCount(), 0u);
    EXPECT_NE(host::Transcript::Get().Text().find(L"3D表示ウィンドウを開けません"), std::wstring::npos);
    // The real strip is put back because the registration outlives this frame; with the small
    // bitmap left in place no later frame could be made.
    ASSERT_TRUE(host::RegisterModuleBitmap(module, kToolbarBitmap, strip));
    ShowDispCommand();
    EXPECT_EQ(Open3dWindowCount(), 1u);
}

TEST_F(FrameWindowTest, ClosingTheDrawingClosesItsWindow)
{
    ShowDispCommand();
    ASSERT_EQ(Open3dWindowCount(), 1u);
    // Closing the document alone must remove the window; no command of the add-in is run in
    // between.
    ASSERT_EQ(host::DocumentManager::Get().Close(*m_first, true), host::Status::Ok);
    EXPECT_EQ(Open3dWindowCount(), 0u);
}

}  // namespace
}  // namespace kx3d
