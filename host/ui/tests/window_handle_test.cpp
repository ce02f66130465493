// WindowHandle: text, family, z-order, styles, rectangles, placement, visibility, subclassing.
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using WindowHandleTest = UiTest;

TEST_F(WindowHandleTest, NullAndDeadHandlesAnswerNothing)
{
    const WindowHandle dead = MakeTop();
    dead.Destroy();
    for (WindowHandle w : {WindowHandle(), dead}) {
        SCOPED_TRACE(w.Value());
        EXPECT_FALSE(w.Exists());
        EXPECT_EQ(w.Text(), L"");
        EXPECT_FALSE(w.SetText(L"x"));
        EXPECT_EQ(w.Style(), 0u);
        EXPECT_TRUE(w.Children().empty());
        EXPECT_FALSE(w.Place({0, 0, 5, 5}));
        EXPECT_FALSE(w.Show(ShowCommand::Show));
        EXPECT_TRUE(w.TakeFocus().IsNull());
        EXPECT_EQ(w.ReplaceProcedure(&DefaultProcedure), nullptr);
        EXPECT_EQ(Send(w, msg::kGetTextLength), 0);
    }
    EXPECT_FALSE(Post(dead, msg::kUser));
    EXPECT_EQ(WindowHandle::FromValue(dead.Value()), dead);
}

TEST_F(WindowHandleTest, TextTravelsThroughSetAndGetTextMessages)
{
    const WindowHandle window = MakeTop();
    MessageLog().clear();
    EXPECT_TRUE(window.SetText(L"配管 route"));
    EXPECT_EQ(window.Text(), L"配管 route");
    EXPECT_EQ(LoggedIdsFor(window),
              (std::vector<MessageId>{msg::kSetText, msg::kGetTextLength, msg::kGetText}));

    wchar_t small[4] = {L'#', L'#', L'#', L'#'};
    EXPECT_EQ(Send(window, msg::kGetText, 4, LParamFromPointer(small)), 3);
    EXPECT_EQ(std::wstring(small), L"配管 ") << "cut to the buffer, terminator included";
    EXPECT_EQ(Send(window, msg::kGetText, 0, LParamFromPointer(small)), 0);
}

TEST_F(WindowHandleTest, FamilyAndChildOrder)
{
    const WindowHandle top = MakeTop();
    const WindowHandle a = MakeChild(top, 10);
    const WindowHandle b = MakeChild(top, 20);
    const WindowHandle b1 = MakeChild(b, 21);
    EXPECT_EQ(top.Children(), (std::vector<WindowHandle>{a, b})) << "creation order";
    EXPECT_EQ(top.Child(20), b);
    EXPECT_TRUE(top.Child(99).IsNull());
    EXPECT_EQ(b1.Parent(), b);
    EXPECT_EQ(b1.TopLevel(), top);
    EXPECT_EQ(top.TopLevel(), top);
    EXPECT_TRUE(b1.IsDescendantOf(top));
    EXPECT_FALSE(top.IsDescendantOf(b1));
    EXPECT_FALSE(b1.IsDescendantOf(b1));
    EXPECT_EQ(b1.Id(), 21);
}

TEST_F(WindowHandleTest, ReparentMovesTheWindowAndRefusesCycles)
{
    const WindowHandle top = MakeTop();
    const WindowHandle a = MakeChild(top, 1);
    const WindowHandle b = MakeChild(top, 2);
    const WindowHandle a1 = MakeChild(a, 3);
    EXPECT_TRUE(a.Reparent(a1).IsNull()) << "into its own subtree";
    EXPECT_TRUE(a.Reparent(a).IsNull());
    EXPECT_EQ(a.Parent(), top);

    EXPECT_EQ(a1.Reparent(b), a);
    EXPECT_EQ(a1.Parent(), b);
    EXPECT_TRUE(a.Children().empty());
    EXPECT_EQ(b.Children(), std::vector<WindowHandle>{a1});
}

TEST_F(WindowHandleTest, ZOrderFollowsPlaceEx)
{
    const WindowHandle top = MakeTop();
    const WindowHandle a = MakeChild(top, 1);
    const WindowHandle b = MakeChild(top, 2);
    const WindowHandle c = MakeChild(top, 3);
    const unsigned keep = place::kNoMove | place::kNoSize | place::kNoActivate;

    struct Case {
        const char* name;
        WindowHandle window;
        WindowHandle after;
        std::vector<WindowHandle> expected;
    };
    const Case cases[] = {
        {"c to the top", c, PlaceAtTop(), {c, a, b}},
        {"c to the bottom", c, PlaceAtBottom(), {a, b, c}},
        {"a after b", a, b, {b, a, c}},
        {"not a sibling: unchanged", b, top, {b, a, c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_TRUE(k.window.PlaceEx(k.after, {}, keep));
        EXPECT_EQ(top.Children(), k.expected);
    }
}

TEST_F(WindowHandleTest, TopmostWindowsStayAboveOthers)
{
    const WindowHandle first = MakeTop();
    const WindowHandle second = MakeTop();
    EXPECT_EQ(TopWindows(), (std::vector<WindowHandle>{second, first})) << "new windows go on top";
    const unsigned keep = place::kNoMove | place::kNoSize | place::kNoActivate;
    first.PlaceEx(PlaceTopmost(), {}, keep);
    EXPECT_NE(first.ExStyle() & style::kExTopmost, 0u);
    const WindowHandle third = MakeTop();
    EXPECT_EQ(TopWindows(), (std::vector<WindowHandle>{first, third, second}));
    first.PlaceEx(PlaceNotTopmost(), {}, keep);
    EXPECT_EQ(first.ExStyle() & style::kExTopmost, 0u);
    EXPECT_EQ(TopWindows().front(), first);
}

TEST_F(WindowHandleTest, ClientAreaIsTheWindowLessItsFrame)
{
    struct Case {
        const char* name;
        unsigned style;
        unsigned exStyle;
        RectPx client;
    };
    const Case cases[] = {
        {"no frame", 0, 0, {0, 0, 200, 100}},
        {"border", style::kBorder, 0, {0, 0, 198, 98}},
        {"dialog frame", style::kDialogFrame, 0, {0, 0, 194, 94}},
        {"caption", style::kCaption, 0, {0, 0, 194, 94 - kCaptionPx}},
        {"sizing frame and caption",
         style::kCaption | style::kThickFrame,
         0,
         {0, 0, 192, 92 - kCaptionPx}},
        {"client edge", style::kBorder, style::kExClientEdge, {0, 0, 194, 94}},
        {"scroll bars",
         style::kVScroll | style::kHScroll,
         0,
         {0, 0, 200 - kScrollBarPx, 100 - kScrollBarPx}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowHandle w = NewWindow({.className = kRecorderClass,
                                          .style = style::kPopup | c.style,
                                          .exStyle = c.exStyle,
                                          .rect = {50, 60, 250, 160}});
        EXPECT_EQ(w.ClientRect(), c.client);
        EXPECT_EQ(OuterRectForClient(c.client, c.style, c.exStyle).Size(), w.ScreenRect().Size());
        w.Destroy();
    }
    const WindowHandle tiny = NewWindow({.className = kRecorderClass,
                                         .style = style::kPopup | style::kCaption,
                                         .rect = {0, 0, 4, 4}});
    EXPECT_EQ(tiny.ClientRect(), (RectPx{0, 0, 0, 0})) << "never negative";
}

TEST_F(WindowHandleTest, ScreenAndClientPointsConvertThroughEveryParent)
{
    const WindowHandle top = NewWindow({.className = kRecorderClass,
                                        .style = style::kPopup | style::kCaption,
                                        .rect = {100, 50, 400, 300}});
    const WindowHandle child =
        MakeChild(top, 1, style::kBorder | style::kVisible, {10, 20, 110, 70});
    const PointPx topOrigin{100 + kDialogFramePx, 50 + kDialogFramePx + kCaptionPx};
    EXPECT_EQ(top.ToScreen({0, 0}), topOrigin);
    EXPECT_EQ(child.ScreenRect(),
              (RectPx{topOrigin.x + 10, topOrigin.y + 20, topOrigin.x + 110, topOrigin.y + 70}));
    const PointPx inChild{5, 6};
    const PointPx screen = child.ToScreen(inChild);
    EXPECT_EQ(screen, (PointPx{topOrigin.x + 10 + 1 + 5, topOrigin.y + 20 + 1 + 6}));
    EXPECT_EQ(child.ToClient(screen), inChild);
}

TEST_F(WindowHandleTest, MapRectGoesFromOneClientAreaToAnotherThroughTheScreen)
{
    const WindowHandle top = NewWindow({.className = kRecorderClass,
                                        .style = style::kPopup | style::kCaption,
                                        .rect = {100, 50, 400, 300}});
    const WindowHandle child = MakeChild(top, 1, style::kVisible, {10, 20, 110, 70});
    const WindowHandle grandChild = MakeChild(child, 2, style::kVisible, {5, 6, 25, 16});
    const RectPx box{1, 2, 11, 7};
    EXPECT_EQ(MapRect(grandChild, top, box), (RectPx{16, 28, 26, 33}));
    EXPECT_EQ(MapRect(top, grandChild, MapRect(grandChild, top, box)), box);
    const PointPx screen = child.ToScreen({1, 2});
    EXPECT_EQ(MapRect(child, {}, box).TopLeft(), screen) << "null: the screen";
    child.Destroy();
    EXPECT_EQ(MapRect(grandChild, {}, box), box) << "a dead window counts as the screen";
}

TEST_F(WindowHandleTest, PlaceSendsMoveAndSizeForWhatChanged)
{
    const WindowHandle w = MakeTop(style::kPopup, {0, 0, 100, 80});
    struct Case {
        const char* name;
        RectPx rect;
        std::vector<MessageId> expected;
    };
    const Case cases[] = {
        {"moved", {10, 10, 110, 90}, {msg::kMove}},
        {"sized", {10, 10, 60, 40}, {msg::kSize}},
        {"both", {0, 0, 30, 30}, {msg::kMove, msg::kSize}},
        {"unchanged", {0, 0, 30, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageLog().clear();
        EXPECT_TRUE(w.Place(c.rect));
        EXPECT_EQ(LoggedIdsFor(w), c.expected);
        EXPECT_EQ(w.PlacedRect(), c.rect);
    }
    MessageLog().clear();
    w.PlaceEx({}, {5, 5, 999, 999}, place::kNoSize | place::kNoZOrder | place::kNoActivate);
    EXPECT_EQ(w.PlacedRect(), (RectPx{5, 5, 35, 35})) << "position only";
    EXPECT_EQ(MessageLog().back().lParam, MakeLParam(5, 5));
}

TEST_F(WindowHandleTest, VisibilityNeedsEveryAncestorVisible)
{
    const WindowHandle top = MakeTop();
    const WindowHandle child = MakeChild(top, 1);
    EXPECT_NE(child.Style() & style::kVisible, 0u);
    EXPECT_FALSE(child.IsVisible()) << "its parent is hidden";
    MessageLog().clear();
    EXPECT_FALSE(top.Show(ShowCommand::NoActivate));
    EXPECT_TRUE(child.IsVisible());
    EXPECT_TRUE(ActiveWindow().IsNull()) << "NoActivate";
    EXPECT_TRUE(top.Show(ShowCommand::Hide));
    EXPECT_FALSE(child.IsVisible());
    EXPECT_FALSE(top.Show(ShowCommand::Hide)) << "already hidden";
    const std::vector<LoggedMessage> expected = {{top, msg::kShowWindow, 1, 0},
                                                 {top, msg::kShowWindow, 0, 0}};
    EXPECT_EQ(LoggedWithout({}), expected);
}

TEST_F(WindowHandleTest, ModifyStyleChangesBitsOnly)
{
    const WindowHandle w = MakeTop(style::kPopup | style::kCaption, {0, 0, 100, 100});
    MessageLog().clear();
    EXPECT_TRUE(w.ModifyStyle(style::kPopup | style::kCaption, style::kChild));
    EXPECT_EQ(w.Style(), style::kChild);
    EXPECT_FALSE(w.ModifyStyle(0, style::kChild)) << "no change";
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_TRUE(w.ModifyExStyle(0, style::kExToolWindow, place::kFrameChanged));
    EXPECT_EQ(w.ExStyle(), style::kExToolWindow);
    EXPECT_EQ(LoggedIdsFor(w), std::vector<MessageId>{msg::kSize})
        << "frame change recomputes the client";
}

TEST_F(WindowHandleTest, EnableSendsEnableOnChangeOnly)
{
    const WindowHandle w = MakeTop();
    MessageLog().clear();
    EXPECT_TRUE(w.Enable(false));
    EXPECT_FALSE(w.IsEnabled());
    EXPECT_NE(w.Style() & style::kDisabled, 0u);
    EXPECT_FALSE(w.Enable(false));
    EXPECT_FALSE(w.Enable(true));
    EXPECT_TRUE(w.IsEnabled());
    const std::vector<LoggedMessage> expected = {{w, msg::kEnable, 0, 0}, {w, msg::kEnable, 1, 0}};
    EXPECT_EQ(LoggedWithout({}), expected);
}

// A subclass procedure that counts what it sees and eats kUser + 1.
WindowProc g_previous = nullptr;
std::vector<MessageId> g_subclassSaw;
LResult CountingSubclass(WindowHandle w, MessageId id, WParam wp, LParam lp)
{
    g_subclassSaw.push_back(id);
    if (id == msg::kUser + 1)
        return 42;
    return CallProcedure(g_previous, w, id, wp, lp);
}

TEST_F(WindowHandleTest, SubclassSeesMessagesFirstAndCanPassThemOn)
{
    const WindowHandle w = MakeTop();
    g_subclassSaw.clear();
    g_previous = w.ReplaceProcedure(&CountingSubclass);
    EXPECT_EQ(g_previous, &RecordingProc);
    EXPECT_EQ(w.Procedure(), &CountingSubclass);
    MessageLog().clear();

    Send(w, msg::kUser);
    EXPECT_EQ(Send(w, msg::kUser + 1), 42);
    EXPECT_EQ(g_subclassSaw, (std::vector<MessageId>{msg::kUser, msg::kUser + 1}));
    EXPECT_EQ(LoggedIdsFor(w), std::vector<MessageId>{msg::kUser}) << "only the passed-on one";

    EXPECT_EQ(w.ReplaceProcedure(g_previous), &CountingSubclass);
    g_subclassSaw.clear();
    Send(w, msg::kUser + 1);
    EXPECT_TRUE(g_subclassSaw.empty()) << "restored";
    EXPECT_EQ(w.ReplaceProcedure(nullptr), nullptr);
    EXPECT_EQ(w.Procedure(), &RecordingProc);
}

TEST_F(WindowHandleTest, UserDataIsKeptPerWindow)
{
    const WindowHandle a = MakeTop();
    const WindowHandle b = MakeTop();
    EXPECT_EQ(a.SetUserData(7), 0);
    EXPECT_EQ(a.SetUserData(8), 7);
    EXPECT_EQ(a.UserData(), 8);
    EXPECT_EQ(b.UserData(), 0);
}

TEST_F(WindowHandleTest, FindTopWindowMatchesClassAndTextCaselessly)
{
    const WindowHandle a =
        NewWindow({.className = kRecorderClass, .text = L"Pipe Route", .style = style::kPopup});
    const WindowHandle b =
        NewWindow({.className = L"Static", .text = L"Pipe Route", .style = style::kPopup});
    EXPECT_EQ(FindTopWindow(L"recorder", L"pipe route"), a);
    EXPECT_EQ(FindTopWindow(L"", L"PIPE ROUTE"), b) << "topmost first";
    EXPECT_EQ(FindTopWindow(L"static", L""), b);
    EXPECT_TRUE(FindTopWindow(L"Edit", L"").IsNull());
}

bool RefuseWindowsCalledRefused(const WindowSpec& spec)
{
    return spec.text != L"Refused";
}

TEST_F(WindowHandleTest, TheCreationHookRefusesAWindowBeforeItIsMade)
{
    EXPECT_EQ(SetWindowCreateHook(&RefuseWindowsCalledRefused), nullptr);
    const std::size_t before = TopWindows().size();
    MessageLog().clear();
    EXPECT_TRUE(NewWindow({.className = kRecorderClass, .text = L"Refused", .style = style::kPopup})
                    .IsNull());
    EXPECT_EQ(TopWindows().size(), before);
    EXPECT_TRUE(MessageLog().empty()) << "a refused window gets no message";
    const WindowHandle made =
        NewWindow({.className = kRecorderClass, .text = L"Made", .style = style::kPopup});
    EXPECT_TRUE(made.Exists());
    // Removing the hook answers it; every window may be made again.
    EXPECT_EQ(SetWindowCreateHook(nullptr), &RefuseWindowsCalledRefused);
    EXPECT_TRUE(NewWindow({.className = kRecorderClass, .text = L"Refused", .style = style::kPopup})
                    .Exists());
}

}  // namespace
}  // namespace host::test
