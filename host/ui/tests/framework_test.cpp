// Window objects: creation through the object, binding existing windows, Default, PreTranslate,
// reflection, and the end of a bound window.
#include "host/ui/framework.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

// Writes down what reaches it; handles kUser itself and leaves the rest to Default.
class Probe : public Window {
public:
    std::vector<MessageId> seen;
    bool bound = false;
    bool finalDestroyed = false;
    WindowHandle handleAtFinalDestroy;
    MessageId consumeInPreTranslate = 0;
    std::vector<MessageId> preTranslated;
    bool refuseCreate = false;

    LResult OnMessage(Message& m) override
    {
        seen.push_back(m.id);
        if (m.id == msg::kCreate && refuseCreate)
            return -1;
        if (m.id == msg::kUser)
            return 77;
        return Default(m);
    }
    bool PreTranslate(Message& m) override
    {
        preTranslated.push_back(m.id);
        return m.id == consumeInPreTranslate;
    }
    void OnBound() override { bound = true; }
    void OnFinalDestroy() override
    {
        finalDestroyed = true;
        handleAtFinalDestroy = Handle();
    }
};

using FrameworkTest = UiTest;

TEST_F(FrameworkTest, CreatedWindowIsBoundFromItsFirstMessage)
{
    Probe probe;
    ASSERT_TRUE(probe.Create({.text = L"probe", .style = style::kPopup, .rect = {0, 0, 50, 50}}));
    EXPECT_TRUE(probe.bound);
    EXPECT_EQ(probe.Handle().ClassName(), std::wstring(kFrameworkWindowClass));
    EXPECT_EQ(Window::FromHandle(probe.Handle()), &probe);
    EXPECT_EQ(probe.seen, (std::vector<MessageId>{msg::kCreate, msg::kSize, msg::kMove}));
    EXPECT_EQ(Send(probe.Handle(), msg::kUser), 77);
    EXPECT_EQ(probe.Handle().Text(), L"probe") << "Default reached the class procedure";
    EXPECT_FALSE(probe.Create({.text = L"again", .style = style::kPopup})) << "already bound";
}

TEST_F(FrameworkTest, FinalDestroyComesAfterNonClientDestroyWithTheHandleGone)
{
    Probe probe;
    probe.Create({.style = style::kPopup});
    const WindowHandle window = probe.Handle();
    window.Destroy();
    EXPECT_TRUE(probe.finalDestroyed);
    EXPECT_TRUE(probe.handleAtFinalDestroy.IsNull());
    EXPECT_TRUE(probe.Handle().IsNull());
    EXPECT_EQ(probe.seen.back(), msg::kNcDestroy);
    EXPECT_EQ(Window::FromHandle(window), nullptr);
}

TEST_F(FrameworkTest, RefusedCreateFailsAndEndsTheObjectsWindow)
{
    Probe probe;
    probe.refuseCreate = true;
    EXPECT_FALSE(probe.Create({.style = style::kPopup}));
    EXPECT_TRUE(probe.finalDestroyed);
    EXPECT_TRUE(probe.Handle().IsNull());
    EXPECT_TRUE(TopWindows().empty());
}

TEST_F(FrameworkTest, SelfDeletingWindowMayDeleteItselfAtTheEnd)
{
    static bool deleted = false;
    deleted = false;
    struct SelfDeleting : Window {
        ~SelfDeleting() override { deleted = true; }
        void OnFinalDestroy() override { delete this; }
    };
    auto* window = new SelfDeleting;
    ASSERT_TRUE(window->Create({.className = L"Static", .style = style::kPopup}));
    const WindowHandle handle = window->Handle();
    Send(handle, msg::kClose);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(handle.Exists());
}

TEST_F(FrameworkTest, BindSubclassesAnExistingWindowAndUnbindRestoresIt)
{
    const WindowHandle edit = NewWindow({.className = kRecorderClass, .style = style::kPopup});
    MessageLog().clear();
    {
        Probe probe;
        ASSERT_TRUE(probe.Bind(edit));
        EXPECT_TRUE(probe.bound);
        Probe other;
        EXPECT_FALSE(other.Bind(edit)) << "one object per window";
        EXPECT_FALSE(probe.Bind(MakeTop())) << "one window per object";

        EXPECT_EQ(Send(edit, msg::kUser), 77);
        Send(edit, msg::kUser + 1);
        EXPECT_EQ(probe.seen, (std::vector<MessageId>{msg::kUser, msg::kUser + 1}));
        EXPECT_EQ(LoggedIdsFor(edit), std::vector<MessageId>{msg::kUser + 1})
            << "passed on by Default";

        EXPECT_EQ(probe.Unbind(), edit);
        EXPECT_TRUE(probe.Handle().IsNull());
        EXPECT_EQ(edit.Procedure(), &RecordingProc);
        EXPECT_EQ(Window::FromHandle(edit), nullptr);
    }
    EXPECT_TRUE(edit.Exists()) << "an unbound object leaves its window alone";
}

TEST_F(FrameworkTest, DestroyingTheObjectDestroysItsWindow)
{
    WindowHandle window;
    {
        Probe probe;
        probe.Create({.style = style::kPopup});
        window = probe.Handle();
    }
    EXPECT_FALSE(window.Exists());
    EXPECT_TRUE(TopWindows().empty());
}

TEST_F(FrameworkTest, PreTranslateIsAskedFromTheTargetUpToItsTopLevelWindow)
{
    Probe outer, dialog, field;
    outer.Create({.style = style::kPopup});
    dialog.Create(
        {.style = style::kPopup, .parent = outer.Handle()});  // owned: not asked for its children
    field.Create({.style = style::kChild | style::kVisible, .parent = dialog.Handle(), .id = 5});
    dialog.consumeInPreTranslate = msg::kKeyDown;
    field.seen.clear();

    Post(field.Handle(), msg::kChar);
    Post(field.Handle(), msg::kKeyDown);
    PumpUntilIdle();
    EXPECT_EQ(field.preTranslated, (std::vector<MessageId>{msg::kChar, msg::kKeyDown}));
    EXPECT_EQ(dialog.preTranslated, (std::vector<MessageId>{msg::kChar, msg::kKeyDown}));
    EXPECT_TRUE(outer.preTranslated.empty());
    EXPECT_EQ(field.seen, std::vector<MessageId>{msg::kChar}) << "the key went to the dialog only";

    Send(field.Handle(), msg::kKeyDown);
    EXPECT_EQ(field.seen.back(), msg::kKeyDown) << "sent messages skip PreTranslate";
}

TEST_F(FrameworkTest, CommandsAndNotificationsAreOfferedToTheBoundChildFirst)
{
    struct ReflectingButton : Window {
        std::vector<int> reflectedCodes;
        bool OnReflected(Message& m, LResult& result) override
        {
            if (m.id != msg::kCommand && m.id != msg::kNotify)
                return false;  // colour requests are not this test's business
            const int code = m.id == msg::kCommand
                                 ? static_cast<int>(HighWord(m.wParam))
                                 : PointerFromParam<const NotifyHeader>(m.lParam)->code;
            reflectedCodes.push_back(code);
            result = 9;
            return code != notify::kClick;  // clicks stay with the parent
        }
    };
    Probe parent;
    parent.Create({.style = style::kPopup});
    ReflectingButton button;
    button.Create({.className = L"Button",
                   .text = L"OK",
                   .style = style::kChild,
                   .parent = parent.Handle(),
                   .id = kIdOk});
    parent.seen.clear();

    EXPECT_EQ(Send(parent.Handle(), msg::kCommand, MakeWParam(kIdOk, notify::kButtonClicked),
                   button.Handle().AsLParam()),
              9);
    NotifyHeader click{button.Handle(), kIdOk, notify::kClick};
    Send(parent.Handle(), msg::kNotify, kIdOk, LParamFromPointer(&click));
    Send(parent.Handle(), msg::kCommand, MakeWParam(100, 0), 0);  // a menu command: nobody to ask
    EXPECT_EQ(button.reflectedCodes, (std::vector<int>{notify::kButtonClicked, notify::kClick}));
    EXPECT_EQ(parent.seen, (std::vector<MessageId>{msg::kNotify, msg::kCommand}));
}

TEST_F(FrameworkTest, AControlObjectAnswersItsOwnColourRequestBeforeTheParent)
{
    struct ColouredEdit : Window {
        std::vector<MessageId> asked;
        bool answer = true;
        bool OnReflected(Message& m, LResult& result) override
        {
            asked.push_back(m.id);
            if (!answer)
                return false;
            PointerFromParam<ControlColorRecord>(m.lParam)->brush = SolidBrush({255, 255, 0});
            result = 1;
            return true;
        }
    };
    Probe parent;
    parent.Create({.style = style::kPopup});
    ColouredEdit edit;
    edit.Create({.className = L"Edit", .style = style::kChild, .parent = parent.Handle(), .id = 5});
    Canvas canvas(10, 10);
    ControlColorRecord record{.control = edit.Handle(), .controlId = 5};
    parent.seen.clear();

    EXPECT_EQ(Send(parent.Handle(), msg::kControlColorEdit, WParamFromPointer(&canvas),
                   LParamFromPointer(&record)),
              1);
    EXPECT_EQ(record.brush, SolidBrush({255, 255, 0}));
    EXPECT_TRUE(parent.seen.empty());
    edit.answer = false;  // a control that keeps no colours leaves the request to the parent
    (void)Send(parent.Handle(), msg::kControlColorStatic, WParamFromPointer(&canvas),
               LParamFromPointer(&record));
    EXPECT_EQ(edit.asked, (std::vector<MessageId>{msg::kControlColorEdit, msg::kControlColorStatic}));
    EXPECT_EQ(parent.seen, (std::vector<MessageId>{msg::kControlColorStatic}));
}

}  // namespace
}  // namespace host::test
