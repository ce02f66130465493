// Creation and destruction: message order, refusals, and what is left of a destroyed window.
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using LifecycleTest = UiTest;

TEST_F(LifecycleTest, CreationSendsCreateSizeMoveThenShowWhenVisible)
{
    struct Case {
        const char* name;
        unsigned style;
        std::vector<MessageId> expected;
    };
    const Case cases[] = {
        {"hidden pop-up", style::kPopup, {msg::kCreate, msg::kSize, msg::kMove}},
        {"visible pop-up (activated)",
         style::kPopup | style::kVisible,
         {msg::kCreate, msg::kSize, msg::kMove, msg::kShowWindow, msg::kActivate, msg::kSetFocus}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageLog().clear();
        const WindowHandle window = MakeTop(c.style);
        ASSERT_TRUE(window.Exists());
        EXPECT_EQ(LoggedIdsFor(window), c.expected);
    }
}

TEST_F(LifecycleTest, VisibleChildIsShownButNotActivated)
{
    const WindowHandle top = MakeTop();
    MessageLog().clear();
    const WindowHandle child = MakeChild(top, 5);
    EXPECT_EQ(LoggedIdsFor(child),
              (std::vector<MessageId>{msg::kCreate, msg::kSize, msg::kMove, msg::kShowWindow}));
    EXPECT_TRUE(ActiveWindow().IsNull());
}

TEST_F(LifecycleTest, CreateMessageCarriesTheSpecAndSizeAndMoveTheClientArea)
{
    static LParam seenParam = 0;
    static WindowHandle seenParent;
    static unsigned seenStyleDuringCreate = 0;
    RegisterWindowClass({.name = L"SpecReader",
                         .proc = [](WindowHandle w, MessageId id, WParam wp, LParam lp) -> LResult {
                             if (id == msg::kCreate) {
                                 const auto* spec = PointerFromParam<const WindowSpec>(lp);
                                 seenParam = spec->param;
                                 seenParent = spec->parent;
                                 seenStyleDuringCreate = w.Style();
                             }
                             return RecordingProc(w, id, wp, lp);
                         }});
    const WindowHandle top = MakeTop(style::kPopup, {0, 0, 300, 200});
    MessageLog().clear();
    // A bordered child: the client area is 2 px smaller each way, starting 1 px in.
    const WindowHandle child = NewWindow({.className = L"SpecReader",
                                          .style = style::kChild | style::kBorder | style::kVisible,
                                          .rect = {10, 20, 60, 50},
                                          .parent = top,
                                          .id = 7,
                                          .param = 0x1234});
    ASSERT_TRUE(child.Exists());
    EXPECT_EQ(seenParam, 0x1234);
    EXPECT_EQ(seenParent, top);
    EXPECT_EQ(seenStyleDuringCreate & style::kVisible, 0u) << "visible only from the show step";
    const auto log = LoggedWithout({msg::kCreate, msg::kShowWindow});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, msg::kSize);
    EXPECT_EQ(log[0].lParam, MakeLParam(48, 28));
    EXPECT_EQ(log[1].id, msg::kMove);
    EXPECT_EQ(log[1].lParam, MakeLParam(11, 21));
}

TEST_F(LifecycleTest, CreationFailsForUnknownClassMissingParentOrRefusedCreate)
{
    RegisterWindowClass({.name = L"Refuser",
                         .proc = [](WindowHandle w, MessageId id, WParam wp, LParam lp) -> LResult {
                             RecordingProc(w, id, wp, lp);
                             return id == msg::kCreate ? -1 : 0;
                         }});
    const WindowHandle dead = MakeTop();
    dead.Destroy();

    EXPECT_TRUE(NewWindow({.className = L"NoSuchClass", .style = style::kPopup}).IsNull());
    EXPECT_TRUE(NewWindow({.className = kRecorderClass, .style = style::kChild, .id = 1}).IsNull());
    EXPECT_TRUE(
        NewWindow({.className = kRecorderClass, .style = style::kChild, .parent = dead, .id = 1})
            .IsNull());

    MessageLog().clear();
    EXPECT_TRUE(
        NewWindow({.className = L"Refuser", .style = style::kPopup | style::kVisible}).IsNull());
    std::vector<MessageId> ids;
    for (const auto& m : MessageLog())
        ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<MessageId>{msg::kCreate, msg::kDestroy, msg::kNcDestroy}));
    EXPECT_TRUE(TopWindows().empty());
}

TEST_F(LifecycleTest, ClassNamesAreCaselessAndBuiltInsExist)
{
    for (const wchar_t* name :
         {L"Button", L"edit", L"STATIC", L"ListBox", L"ComboBox", L"ComboBoxEx32", L"HostWindow"}) {
        SCOPED_TRACE(ToUtf8(name));
        const WindowHandle window =
            NewWindow({.className = name, .text = L"x", .style = style::kPopup});
        ASSERT_FALSE(window.IsNull());
        EXPECT_TRUE(EqualCaseless(window.ClassName(), name));
        EXPECT_EQ(window.Text(), L"x");
    }
    EXPECT_FALSE(RegisterWindowClass({.name = L"button", .proc = &DefaultProcedure}))
        << "taken, whatever the case";
    EXPECT_FALSE(RegisterWindowClass({.name = L"", .proc = &DefaultProcedure}));
    EXPECT_FALSE(RegisterWindowClass({.name = L"NoProc", .proc = nullptr}));
    EXPECT_FALSE(UnregisterWindowClass(L"Button")) << "built in";
}

TEST_F(LifecycleTest, ClassCannotBeUnregisteredWhileItHasWindows)
{
    ASSERT_TRUE(RegisterWindowClass({.name = L"Transient", .proc = &DefaultProcedure}));
    const WindowHandle window = NewWindow({.className = L"Transient", .style = style::kPopup});
    EXPECT_FALSE(UnregisterWindowClass(L"transient"));
    window.Destroy();
    EXPECT_TRUE(UnregisterWindowClass(L"transient"));
    EXPECT_FALSE(FindWindowClass(L"Transient").has_value());
    EXPECT_TRUE(NewWindow({.className = L"Transient", .style = style::kPopup}).IsNull());
}

TEST_F(LifecycleTest, DestroyGoesParentFirstThenNonClientDestroyChildrenFirst)
{
    const WindowHandle top = MakeTop();
    const WindowHandle a = MakeChild(top, 1);
    const WindowHandle a1 = MakeChild(a, 11);
    const WindowHandle b = MakeChild(top, 2);
    MessageLog().clear();

    EXPECT_TRUE(top.Destroy());

    const std::vector<LoggedMessage> expected = {
        {top, msg::kDestroy},  {a, msg::kDestroy},   {a1, msg::kDestroy},  {b, msg::kDestroy},
        {a1, msg::kNcDestroy}, {a, msg::kNcDestroy}, {b, msg::kNcDestroy}, {top, msg::kNcDestroy},
    };
    std::vector<LoggedMessage> actual;
    for (const auto& m : LoggedWithout({msg::kShowWindow, msg::kActivate, msg::kKillFocus}))
        actual.push_back({m.window, m.id});
    EXPECT_EQ(actual, expected);
    for (WindowHandle w : {top, a, a1, b}) {
        EXPECT_FALSE(w.Exists());
        EXPECT_TRUE(w.ClassName().empty());
        EXPECT_EQ(Send(w, msg::kGetTextLength), 0);
    }
    EXPECT_FALSE(top.Destroy()) << "a second destroy has nothing to do";
}

TEST_F(LifecycleTest, ChildrenStillExistDuringTheParentsDestroyMessage)
{
    static bool childAliveDuringDestroy = false;
    static WindowHandle watchedChild;
    RegisterWindowClass({.name = L"DestroyWatcher",
                         .proc = [](WindowHandle w, MessageId id, WParam wp, LParam lp) -> LResult {
                             if (id == msg::kDestroy) {
                                 childAliveDuringDestroy = watchedChild.Exists();
                                 // A child cannot be destroyed on its own once its parent goes.
                                 EXPECT_FALSE(watchedChild.Destroy());
                             }
                             return DefaultProcedure(w, id, wp, lp);
                         }});
    const WindowHandle top = NewWindow({.className = L"DestroyWatcher", .style = style::kPopup});
    watchedChild = MakeChild(top, 1);
    top.Destroy();
    EXPECT_TRUE(childAliveDuringDestroy);
    EXPECT_FALSE(watchedChild.Exists());
}

TEST_F(LifecycleTest, OwnedWindowsGoBeforeTheirOwner)
{
    const WindowHandle owner = MakeTop();
    const WindowHandle ownerChild = MakeChild(owner, 1);
    // Owned through a child: the owner is the child's top-level window.
    const WindowHandle owned =
        NewWindow({.className = kRecorderClass, .style = style::kPopup, .parent = ownerChild});
    EXPECT_EQ(owned.Owner(), owner);
    EXPECT_TRUE(owned.Parent().IsNull());
    MessageLog().clear();
    owner.Destroy();
    const auto log = LoggedWithout({msg::kShowWindow, msg::kActivate, msg::kKillFocus});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().window, owned);
    EXPECT_EQ(log.front().id, msg::kDestroy);
    EXPECT_FALSE(owned.Exists());
}

TEST_F(LifecycleTest, CloseDestroysThroughTheDefaultProcedure)
{
    const WindowHandle window = MakeTop();
    EXPECT_EQ(Send(window, msg::kClose), 0);
    EXPECT_FALSE(window.Exists());
}

TEST_F(LifecycleTest, DestroyAllTakesEveryTopLevelWindow)
{
    MakeTop();
    MakeChild(MakeTop(), 3);
    DestroyAllWindows();
    EXPECT_TRUE(TopWindows().empty());
}

// Seen from the messages of a destruction: which windows say they are being destroyed.
std::vector<std::pair<WindowHandle, bool>>& DestroyingSeen()
{
    static std::vector<std::pair<WindowHandle, bool>> seen;
    return seen;
}

LResult NoticingProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kActivate && LowWord(wParam) == 0)
        DestroyingSeen().emplace_back(window, window.IsBeingDestroyed());
    return RecordingProc(window, id, wParam, lParam);
}

TEST_F(LifecycleTest, AWindowKnowsItIsBeingDestroyedFromTheStart)
{
    DestroyingSeen().clear();
    const WindowHandle owner = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle owned = NewWindow(
        {.className = kRecorderClass, .style = style::kPopup | style::kVisible, .parent = owner});
    const WindowHandle child = MakeChild(owned, 1);
    owned.ReplaceProcedure(&NoticingProc);
    EXPECT_FALSE(owned.IsBeingDestroyed());
    ASSERT_EQ(ActiveWindow(), owned);
    // A window losing the activation to another one is not being destroyed.
    owner.Activate();
    owned.Activate();
    ASSERT_TRUE(owner.Destroy());  // owned windows go first, and lose the activation on the way
    EXPECT_EQ(DestroyingSeen(), (std::vector<std::pair<WindowHandle, bool>>{{owned, false},
                                                                            {owned, true}}));
    EXPECT_FALSE(child.IsBeingDestroyed()) << "gone: no longer being destroyed";
    EXPECT_FALSE(WindowHandle{}.IsBeingDestroyed());
}

}  // namespace
}  // namespace host::test
