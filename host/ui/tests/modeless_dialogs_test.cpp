// Modeless dialogs as window actions reach them: found by their own caption or that of the palette
// set or tool frame hosting them, only while shown; set, check and click as on a modal dialog;
// close through the dialog's OK path or the close box of the window it shows in.
#include "host/ui/modeless_dialogs.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_messages.h"
#include "host/ui/palette_set.h"
#include "host/ui/pump.h"
#include "host/ui/tests/paint_test_support.h"
#include "host/ui/tests/ui_test_support.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace host::test {
namespace {

constexpr int kNameEdit = 101;
constexpr int kInsulated = 102;
constexpr int kRunButton = 1001;

DialogTemplate ToolTemplate(int id, const wchar_t* caption)
{
    return {
        .id = id,
        .caption = caption,
        .style = style::kPopup | style::kCaption | style::kSysMenu,
        .rectDlu = {0, 0, 160, 80},
        .items = {
            {kNameEdit, L"Edit", L"", {8, 8, 100, 20}, style::kTabStop},
            {kInsulated, L"Button", L"&Insulated", {8, 24, 100, 34}, style::kButtonAutoCheckBox},
            {kRunButton, L"Button", L"Run", {8, 40, 60, 54}},
            {kIdOk, L"Button", L"OK", {70, 60, 110, 74}},
        }};
}

// Writes down the commands its controls send and how it was closed.
class ToolDialog : public Dialog {
public:
    ToolDialog(int id, const wchar_t* caption) : Dialog(ToolTemplate(id, caption)) {}
    std::vector<std::pair<unsigned, unsigned>> commands;  // control id, notification
    int dismissed = 0;
    int accepted = 0;
    std::function<void()> onInit;

    bool OnInit() override
    {
        if (onInit)
            onInit();
        return Dialog::OnInit();
    }
    void OnDismiss() override
    {
        ++dismissed;
        Dialog::OnDismiss();
    }
    void OnAccept() override
    {
        ++accepted;
        Dialog::OnAccept();
    }
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand)
            commands.emplace_back(LowWord(m.wParam), HighWord(m.wParam));
        return Dialog::OnMessage(m);
    }
};

// A set whose close query answers as told and, when it agrees, posts cancel to its content, as
// the suite's palettes do.
class HostingSet : public PaletteSet {
public:
    bool stayOpen = false;
    int queries = 0;
    WindowHandle content;
    bool OnCloseRequest() override
    {
        ++queries;
        if (!stayOpen)
            Post(content, msg::kCommand, MakeWParam(kIdCancel, notify::kButtonClicked));
        return stayOpen;
    }
};

class ModelessDialogsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_previousRoot = HostRoot();
        SetHostRoot(paint_test::OutputDir() / "root");  // sets keep their positions per test
        ASSERT_TRUE(frame.Create(
            {.text = L"main", .style = style::kPopup | style::kVisible, .rect = {0, 0, 800, 600}}));
        frame.AllowDocking(dock_side::kAny);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        SetHostRoot(m_previousRoot);
    }

    // dialog shown modeless on page, the one page of a set titled title, floating or docked on
    // the left of the frame.
    std::unique_ptr<HostingSet> HostInSet(ToolDialog& dialog, Palette& page, const wchar_t* title,
                                          bool floating)
    {
        auto set = std::make_unique<HostingSet>();
        EXPECT_TRUE(dialog.CreateModeless());
        EXPECT_TRUE(set->Create(title, style::kVisible, {0, 0, 300, 200}, frame, 500));
        EXPECT_TRUE(page.Create(L"", set->Handle()));
        dialog.Handle().ModifyStyle(style::kPopup | style::kCaption, style::kChild);
        dialog.Handle().Reparent(page.Handle());
        EXPECT_EQ(set->AddPalette(page), 0);
        set->content = dialog.Handle();
        if (floating)
            EXPECT_TRUE(set->ToggleDocking());
        else
            EXPECT_TRUE(frame.DockBar(*set, DockSide::Left));
        EXPECT_TRUE(dialog.Handle().IsVisible());
        return set;
    }

    static UiAction Action(const wchar_t* caption, UiVerb verb, int controlId = 0)
    {
        return UiAction{.windowCaption = caption, .controlId = controlId, .verb = verb};
    }

    FrameWindow frame;

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(ModelessDialogsTest, FoundByItsOwnCaptionOrByTheWindowsHostingIt)
{
    ToolDialog loose(300, L"Layers");
    ToolDialog floating(310, L"Pipe sizes");
    ToolDialog docked(320, L"Duct sizes");
    ASSERT_TRUE(loose.CreateModeless());
    Palette floatingPage, dockedPage;
    const auto floatingSet = HostInSet(floating, floatingPage, L"Pipe palette", true);
    const auto dockedSet = HostInSet(docked, dockedPage, L"Duct palette", false);
    ASSERT_NE(floatingSet->FloatingFrame(), nullptr);
    ASSERT_EQ(floatingSet->FloatingFrame()->Handle().Text(), L"Pipe palette");

    const struct {
        const wchar_t* caption;
        int windowId;
        Dialog* expected;
    } cases[] = {
        {L"Layers", 0, &loose},
        {L"layers", 0, &loose},           // caseless
        {L"Pipe sizes", 0, &floating},    // its own caption, though it shows none now
        {L"Pipe palette", 0, &floating},  // the set and the tool frame it floats in
        {L"Duct palette", 0, &docked},    // a docked set
        {L"", 320, &docked},              // by id
        {L"Duct palette", 310, nullptr},  // caption and id must both fit
        {L"main", 0, nullptr},            // the frame a set docks in hosts no dialog of its own
        {L"Ducts", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.caption) + " #" + std::to_string(c.windowId));
        UiAction action{.windowCaption = c.caption, .windowId = c.windowId};
        EXPECT_EQ(FindModelessDialog(action), c.expected);
    }
    EXPECT_EQ(ModelessDialogs(), (std::vector<Dialog*>{&loose, &floating, &docked}));
}

TEST_F(ModelessDialogsTest, OnlyShownDialogsThatAreStillThereCount)
{
    ToolDialog older(300, L"Tools");
    ToolDialog newer(301, L"Tools");
    ASSERT_TRUE(older.CreateModeless());
    ASSERT_TRUE(newer.CreateModeless());
    EXPECT_EQ(FindModelessDialog(Action(L"Tools", UiVerb::Click)), &newer) << "newest first";

    newer.Handle().Show(ShowCommand::Hide);
    EXPECT_EQ(FindModelessDialog(Action(L"Tools", UiVerb::Click)), &older)
        << "a hidden one is out of reach";
    newer.Handle().Show(ShowCommand::Show);
    newer.Handle().Destroy();
    EXPECT_EQ(FindModelessDialog(Action(L"Tools", UiVerb::Click)), &older);
    EXPECT_EQ(ModelessDialogs(), (std::vector<Dialog*>{&older}));

    {
        ToolDialog gone(302, L"Gone");
        ASSERT_TRUE(gone.CreateModeless());
        EXPECT_EQ(ModelessDialogs().size(), 2u);
    }
    EXPECT_EQ(ModelessDialogs(), (std::vector<Dialog*>{&older})) << "the object went";

    // Shown modeless once and run modal now, a dialog is the modal loop's.
    ToolDialog twice(303, L"Twice");
    ASSERT_TRUE(twice.CreateModeless());
    twice.Handle().Destroy();
    std::vector<Dialog*> whileModal;
    twice.onInit = [&] { whileModal = ModelessDialogs(); };
    InputQueue::Get().Push(
        UiAction{.windowCaption = L"Twice", .verb = UiVerb::Close, .value = kIdCancel});
    EXPECT_EQ(twice.RunModal(), kIdCancel);
    EXPECT_EQ(whileModal, (std::vector<Dialog*>{&older}));
}

TEST_F(ModelessDialogsTest, ControlsTakeActionsAsOnAModalDialog)
{
    ToolDialog dialog(300, L"Tools");
    Palette page;
    const auto set = HostInSet(dialog, page, L"Tool palette", true);

    EXPECT_EQ(ActOnModelessDialog({.windowCaption = L"Tool palette",
                                   .controlId = kNameEdit,
                                   .verb = UiVerb::Set,
                                   .value = std::wstring(L"DN50")}),
              Status::Ok);
    EXPECT_EQ(dialog.Item(kNameEdit).Text(), L"DN50");
    EXPECT_EQ(ActOnModelessDialog({.windowCaption = L"Tools",
                                   .controlText = L"Insulated",
                                   .verb = UiVerb::Check,
                                   .value = 1}),
              Status::Ok);
    EXPECT_EQ(Send(dialog.Item(kInsulated), msg::kButtonGetCheck), kChecked);

    dialog.commands.clear();
    EXPECT_EQ(ActOnModelessDialog(Action(L"Tool palette", UiVerb::Click, kRunButton)), Status::Ok);
    EXPECT_EQ(dialog.commands,
              (std::vector<std::pair<unsigned, unsigned>>{{kRunButton, notify::kButtonClicked}}))
        << "the button's notification to its parent";

    std::wstring problem;
    EXPECT_EQ(ActOnModelessDialog(Action(L"Tools", UiVerb::Click, 1999), &problem),
              Status::Refused);
    EXPECT_EQ(problem, L"dialog \"Tools\": no control 1999");
    dialog.Item(kRunButton).Enable(false);
    EXPECT_EQ(ActOnModelessDialog(Action(L"Tools", UiVerb::Click, kRunButton), &problem),
              Status::Refused);
    EXPECT_EQ(problem, L"dialog \"Tools\": control 1001 refused the action");

    problem.clear();
    EXPECT_EQ(ActOnModelessDialog(Action(L"Other", UiVerb::Click, kRunButton), &problem),
              Status::KeyNotFound);
    EXPECT_TRUE(problem.empty());
    EXPECT_TRUE(Transcript::Get().Lines().empty()) << "problems are the caller's to report";
}

TEST_F(ModelessDialogsTest, AControlOfAWindowInsideTheDialogIsReachedByItsId)
{
    ToolDialog dialog(300, L"Tools");
    Palette page;
    const auto set = HostInSet(dialog, page, L"Tool palette", true);
    Window pane;  // a view the dialog holds, with a control of its own
    ASSERT_TRUE(pane.Create({.style = style::kChild | style::kVisible,
                             .rect = {0, 0, 120, 60},
                             .parent = dialog.Handle()}));
    Window nested;
    ASSERT_TRUE(nested.Create({.className = std::wstring(kEditClass),
                               .style = style::kChild | style::kVisible,
                               .rect = {0, 0, 100, 20},
                               .parent = pane.Handle(),
                               .id = 2001}));
    EXPECT_EQ(ActOnModelessDialog({.windowCaption = L"Tools",
                                   .controlId = 2001,
                                   .verb = UiVerb::Set,
                                   .value = std::wstring(L"nested")}),
              Status::Ok);
    EXPECT_EQ(nested.Handle().Text(), L"nested");
    EXPECT_EQ(FocusedWindow(), nested.Handle()) << "typing puts the focus there, as for a user";
    std::wstring problem;
    EXPECT_EQ(ActOnModelessDialog(Action(L"Tools", UiVerb::Click, 2002), &problem),
              Status::Refused);
    EXPECT_EQ(problem, L"dialog \"Tools\": no control 2002");
}

TEST_F(ModelessDialogsTest, CloseOkTakesTheDialogsOkPath)
{
    ToolDialog dialog(300, L"Tools");
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(
        ActOnModelessDialog({.windowCaption = L"Tools", .verb = UiVerb::Close, .value = kIdOk}),
        Status::Ok);
    EXPECT_EQ(dialog.accepted, 1);
    EXPECT_EQ(dialog.dismissed, 0);
    EXPECT_FALSE(dialog.Handle().Exists()) << "a modeless dialog that ends is destroyed";
    EXPECT_TRUE(ModelessDialogs().empty());
}

TEST_F(ModelessDialogsTest, CloseCancelIsTheCloseBoxOfTheWindowItShowsIn)
{
    {
        SCOPED_TRACE("a dialog of its own");
        ToolDialog dialog(300, L"Tools");
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(ActOnModelessDialog(
                      {.windowCaption = L"Tools", .verb = UiVerb::Close, .value = kIdCancel}),
                  Status::Ok);
        EXPECT_EQ(dialog.dismissed, 1);
        EXPECT_FALSE(dialog.Handle().Exists());
    }
    const struct {
        const char* name;
        bool floating, stayOpen;
    } cases[] = {
        {"floating, the query agrees", true, false},
        {"floating, the query refuses", true, true},
        {"docked, the query agrees", false, false},
        {"docked, the query refuses", false, true},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolDialog dialog(300, L"Tools");
        Palette page;
        // A set of a title seen before comes back as it was left: hidden.
        const std::wstring title = L"Tool palette " + std::to_wstring(++made);
        const auto set = HostInSet(dialog, page, title.c_str(), c.floating);
        set->stayOpen = c.stayOpen;

        EXPECT_EQ(ActOnModelessDialog(
                      {.windowCaption = L"Tools", .verb = UiVerb::Close, .value = kIdCancel}),
                  Status::Ok);
        EXPECT_EQ(set->queries, 1);
        EXPECT_EQ(set->IsShown(), c.stayOpen);
        EXPECT_TRUE(frame.Handle().Exists()) << "the frame it docks in stays";
        // The cancel the set posted has arrived before the call returned.
        EXPECT_EQ(dialog.dismissed, c.stayOpen ? 0 : 1);
        EXPECT_EQ(dialog.Handle().Exists(), c.stayOpen);
        EXPECT_EQ(FindModelessDialog(Action(title.c_str(), UiVerb::Click)),
                  c.stayOpen ? &dialog : nullptr);
    }
}

// What PreTranslate does with Enter and Escape.
enum class KeyChoice { Pass, Take, Ordinary };

class KeyedDialog : public ToolDialog {
public:
    using ToolDialog::ToolDialog;
    KeyChoice choice = KeyChoice::Pass;
    int offered = 0;
    bool PreTranslate(Message& m) override
    {
        if (m.id != msg::kKeyDown || (m.wParam != 0x0D && m.wParam != 0x1B))
            return Dialog::PreTranslate(m);
        ++offered;
        if (choice == KeyChoice::Take)
            return RemoveCharOfKeyDown(m);
        if (choice == KeyChoice::Ordinary)
            return DeliverAsOrdinaryKey(m);
        return Dialog::PreTranslate(m);
    }
};

// Writes down the key messages the control it is bound to receives.
class KeyProbe : public Window {
public:
    std::vector<MessageId> keys;
    bool keepsEveryKey = false;
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kGetDialogCode && keepsEveryKey)
            return dialog_code::kWantAllKeys;
        if (m.id == msg::kKeyDown || m.id == msg::kChar)
            keys.push_back(m.id);
        return Window::OnMessage(m);
    }
};

// Enter and Escape typed into a focused control of a modeless dialog, loose or in a palette set,
// reach the dialog's PreTranslate first; when it lets them pass, Enter presses the default button
// (OK without one) and Escape cancels, and the control sees neither the key nor its character.
TEST_F(ModelessDialogsTest, EnterAndEscapeInAModelessDialogGoThroughPreTranslateToItsButtons)
{
    using Commands = std::vector<std::pair<unsigned, unsigned>>;
    const struct {
        const char* name;
        bool inSet;
        int key;
        KeyChoice choice;
        bool defaultRun, runDisabled, keepsEveryKey;
        int accepted, dismissed;
        Commands commands;
        std::vector<MessageId> controlKeys;
    } cases[] = {
        {"Enter, no default button", false, 0x0D, KeyChoice::Pass, false, false, false, 1, 0,
         {{kIdOk, notify::kButtonClicked}}, {}},
        {"Enter, Run is the default", false, 0x0D, KeyChoice::Pass, true, false, false, 0, 0,
         {{kRunButton, notify::kButtonClicked}}, {}},
        {"Enter, the default is disabled", false, 0x0D, KeyChoice::Pass, true, true, false, 0, 0,
         {}, {}},
        {"Escape", false, 0x1B, KeyChoice::Pass, false, false, false, 0, 1,
         {{kIdCancel, notify::kButtonClicked}}, {}},
        {"Enter in a palette set", true, 0x0D, KeyChoice::Pass, false, false, false, 1, 0,
         {{kIdOk, notify::kButtonClicked}}, {}},
        {"Escape in a palette set", true, 0x1B, KeyChoice::Pass, false, false, false, 0, 1,
         {{kIdCancel, notify::kButtonClicked}}, {}},
        {"Enter taken", true, 0x0D, KeyChoice::Take, false, false, false, 0, 0, {}, {}},
        {"Escape taken", false, 0x1B, KeyChoice::Take, false, false, false, 0, 0, {}, {}},
        {"Enter as an ordinary key", true, 0x0D, KeyChoice::Ordinary, false, false, false, 0, 0,
         {}, {msg::kKeyDown, msg::kChar}},
        {"Escape as an ordinary key", false, 0x1B, KeyChoice::Ordinary, false, false, false, 0, 0,
         {}, {msg::kKeyDown, msg::kChar}},
        {"Enter in a field keeping every key", true, 0x0D, KeyChoice::Pass, false, false, true, 0,
         0, {}, {msg::kKeyDown, msg::kChar}},
        {"Escape in a field keeping every key", false, 0x1B, KeyChoice::Pass, false, false, true,
         0, 0, {}, {msg::kKeyDown, msg::kChar}},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedDialog dialog(300, L"Tools");
        dialog.choice = c.choice;
        Palette page;
        std::unique_ptr<HostingSet> set;
        const std::wstring title = L"Key palette " + std::to_wstring(++made);
        if (c.inSet) {
            set = HostInSet(dialog, page, title.c_str(), true);
        } else {
            ASSERT_TRUE(dialog.CreateModeless());
        }
        const WindowHandle run = dialog.Item(kRunButton);
        if (c.defaultRun)
            run.ModifyStyle(style::kButtonTypeMask, style::kButtonDefaultPush);
        run.Enable(!c.runDisabled);
        KeyProbe probe;
        probe.keepsEveryKey = c.keepsEveryKey;
        ASSERT_TRUE(probe.Bind(dialog.Item(kNameEdit)));
        (void)dialog.Item(kNameEdit).TakeFocus();
        ASSERT_EQ(FocusedWindow(), dialog.Item(kNameEdit));
        dialog.commands.clear();

        ASSERT_TRUE(PostKeyPress(KeyPress{c.key, {}, {}}));
        PumpUntilIdle();

        EXPECT_EQ(dialog.offered, 1);
        EXPECT_EQ(dialog.accepted, c.accepted);
        EXPECT_EQ(dialog.dismissed, c.dismissed);
        Commands clicks;  // an ended dialog's field also tells that it lost the focus
        for (const auto& command : dialog.commands)
            if (command.second == notify::kButtonClicked)
                clicks.push_back(command);
        EXPECT_EQ(clicks, c.commands);
        EXPECT_EQ(probe.keys, c.controlKeys);
        EXPECT_EQ(dialog.Handle().Exists(), c.accepted + c.dismissed == 0)
            << "the dialog's default OK and Cancel end it";
        if (probe.Handle().Exists())
            (void)probe.Unbind();
    }
}

// A renamed palette set is found by its new caption, and its picture shows the tool frame it
// floats in with the hosted dialog.
TEST_F(ModelessDialogsTest, ARenamedSetIsFoundByItsNewCaption)
{
    ToolDialog dialog(300, L"Tools");
    Palette page;
    const auto set = HostInSet(dialog, page, L"Ducts", true);
    set->SetName(L"Bus ducts");
    EXPECT_EQ(FindModelessDialog(Action(L"Bus ducts", UiVerb::Click)), &dialog);
    EXPECT_EQ(FindModelessDialog(Action(L"Ducts", UiVerb::Click)), nullptr);
    ASSERT_NE(set->FloatingFrame(), nullptr);
    EXPECT_EQ(HostingWindow(dialog), set->FloatingFrame()->Handle());
}

}  // namespace
}  // namespace host::test
