/*
 * Keeps the one pane in a static slot and ties its visibility to the commands that show and hide
 * the layer. OpenUnitRatePane shows the existing window or goes through MakePane, where the create
 * message makes OnMessage build the frame and the page it sits on. Later size changes reach
 * PlaceContent, which fits the page to the pane and the frame to the page.
 */
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"

#include "AddIn/KXGenTaniDlg/app/command_table.h"
#include "AddIn/KXGenTaniDlg/app/illumi_commands.h"
#include "AddIn/KXGenTaniDlg/app/main_plugin.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/ui/part_frame.h"

#include "kxcomn/data/palette_handover.h"

#include "host/editor/command_stack.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialog.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace gentani {

namespace {

constexpr unsigned kEscapeKey = 0x1B;
// ExtendContextMenu adds items with ids in this range and OnMessage forwards only these, so a
// further item needs both places changed.
constexpr int kFirstPaneMenuItem = 1001;
constexpr int kLastPaneMenuItem = 1004;

// The slot owns the pane; a pointer obtained from UnitRatePane is dead once the slot is reset.
std::unique_ptr<CDockPartWnd>& PaneSlot()  // main thread only
{
    static std::unique_ptr<CDockPartWnd> pane;
    return pane;
}

// The layer goes with the pane: hide it and forget the queued hide.
void HideLayerWithPane()
{
    (void)SendIllumiCommand(kLayerHideCommand);
    // The hide has just been sent, so a cue left by RecordForHandOver could send it a second time.
    KxComn_ClearSendCueCommand();
}

// Another command starting hides the pane and queues the layer-hide command.
void RecordForHandOver(CDockPartWnd& pane)
{
    KxComn_SetCurrentWindow(pane.Handle(), true, host::msg::kCommand, 2, 0);
    // Nothing is queued when the command stack does not know the command; the pane is recorded
    // either way.
    if (host::CommandStack::Get().Find(kLayerHideCommand) != nullptr)
        KxComn_SetSendCueCommand(kLayerHideCommand);
}

bool MakePane()
{
    // The pane stays in a local until all steps are done, so a failure leaves the slot empty.
    auto pane = std::make_unique<CDockPartWnd>(IsCustomerVariant(MainSettingsFile()));
    if (!pane->Create(LoadText(res::kPaneTitle),
                      host::style::kVisible | host::style::kDialogFrame, {0, 0, 870, 300},
                      host::MainFrame(), kPaneId) ||
        pane->GetPartFrame() == nullptr) {
        // The window can exist although its content is missing; it is destroyed while the object
        // is still alive to take the messages.
        if (pane->Handle().Exists())
            (void)pane->Handle().Destroy();
        return false;
    }
    pane->SetDockSides(host::dock_side::kNone);
    // Floating the pane is refused while the user interface is locked.
    const int lockUi = host::GetVarInt(L"LOCKUI");
    (void)host::SetVarInt(L"LOCKUI", 0);
    (void)pane->ToggleDocking();
    (void)host::SetVarInt(L"LOCKUI", lockUi);
    // A set closed last time comes back hidden from its stored position: the command shows it.
    pane->ShowBar(true);
    // The frame is not null here, because the check after Create has already returned otherwise.
    pane->GetPartFrame()->SetPlacementCommand(L"KX_CAL_GENTANIHAITI");
    RecordForHandOver(*pane);
    // The local is empty after this move, so every use of it has to come earlier.
    PaneSlot() = std::move(pane);
    return true;
}

}  // namespace

// A plain modeless page under the pane's title; Enter and Escape do nothing to it.
class PanePage : public host::Dialog {
public:
    // The template's rectangle is only a starting size; MakeContent ends by fitting the page to
    // the pane.
    explicit PanePage(const std::wstring& title)
        : host::Dialog(host::DialogTemplate{.caption = title,
                                            .style = host::style::kChild | host::style::kVisible,
                                            .rectDlu = {0, 0, 580, 195}})
    {
    }
    ~PanePage() override = default;
    void OnAccept() override {}
    void OnDismiss() override {}
};

CDockPartWnd::CDockPartWnd(bool customer) : m_customer(customer) {}

// The frame goes first because it is a child of the page, whose destruction would take it along.
// The existence tests cover windows that already went with the pane's own window.
CDockPartWnd::~CDockPartWnd()
{
    if (m_frame != nullptr && m_frame->Handle().Exists())
        (void)m_frame->Handle().Destroy();
    if (m_page != nullptr && m_page->Handle().Exists())
        (void)m_page->Handle().Destroy();
}

// The frame starts as a child of the pane and is moved under the page once that exists. The
// members are set only after both windows are made, so a failure leaves both null.
bool CDockPartWnd::MakeContent()
{
    auto frame = std::make_unique<CKFrameWnd>(m_customer);
    if (!frame->Create({.text = LoadText(res::kFrameTitle),
                        .style = host::style::kChild | host::style::kVisible |
                                 host::style::kClipChildren,
                        .rect = Handle().ClientRect(),
                        .parent = Handle()}))
        return false;
    auto page = std::make_unique<PanePage>(LoadText(res::kPaneTitle));
    if (!page->CreateModeless(this))
        return false;
    (void)frame->Handle().Reparent(page->Handle());
    m_frame = std::move(frame);
    m_page = std::move(page);
    // PlaceContent ignores size messages that arrive before m_page is set, so the first fit has to
    // be made here.
    PlaceContent(Handle().ClientRect());
    return true;
}

void CDockPartWnd::PlaceContent(const host::RectPx& rect)
{
    // MakeContent sets m_frame before m_page, so a page that is present implies a frame.
    if (m_page == nullptr || !m_page->Handle().Exists())
        return;
    (void)m_page->Handle().Place(rect);
    // Read after the page has been placed, so that the frame gets the new client area and not the
    // previous one.
    const host::RectPx inner = m_page->Handle().ClientRect();
    (void)m_frame->Handle().Place(inner);
}

host::LResult CDockPartWnd::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCreate) {
        const host::LResult made = host::PaletteSet::OnMessage(m);
        // The result -1 reports a failed creation, whether it comes from the base class or from
        // MakeContent, which is skipped in the first case.
        return made == -1 || !MakeContent() ? -1 : made;
    }
    if (m.id == host::msg::kCommand && m_frame != nullptr) {
        // The id is in the low word: 1003 is forwarded to the frame and ends here, while 1005 goes
        // on to the base class.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id >= kFirstPaneMenuItem && id <= kLastPaneMenuItem) {
            // The frame and its views take these without handling them.
            (void)host::Send(m_frame->Handle(), host::msg::kCommand, host::MakeWParam(id, 0), 0);
            return 0;
        }
    }
    // Handles the docked case only; floating sizes are placed by OnSizeChanged.
    if (m.id == host::msg::kSize && !IsFloating())
        PlaceContent(Handle().ClientRect());
    return host::PaletteSet::OnMessage(m);
}

void CDockPartWnd::OnSizeChanged(host::RectPx clientRect, bool floating, int /*flags*/)
{
    // The first floating call uses the rectangle as given; directly following ones move it without
    // resizing. For example {0, 0, 870, 300} becomes {0, -4, 870, 296}, and {-4, -4, 866, 296}
    // when the title bar location is not 0.
    if (floating) {
        host::RectPx rect = clientRect;
        if (m_lastFloating) {
            rect = {rect.left, rect.top - 4, rect.right, rect.bottom - 4};
            if (TitleBarLocation() != 0)
                rect = {rect.left - 4, rect.top, rect.right - 4, rect.bottom};
        }
        PlaceContent(rect);
    }
    // Stored last, because the test above needs the state of the previous call; a docked call
    // starts the sequence again.
    m_lastFloating = floating;
}

bool CDockPartWnd::ExtendContextMenu(host::Menu& menu, int /*firstCmd*/, int /*lastCmd*/)
{
    const std::wstring transparency = LoadText(res::kTransparencyItem);
    // Runs from the end because each removal shifts the positions after it.
    for (int position = menu.Count() - 1; position >= 0; --position)
        if (menu.ItemText(position).starts_with(transparency))
            (void)menu.Remove(position);
    // Item 1003 shows 単複切替 only when the line switch is on, and nothing turns it on.
    (void)menu.AddItem(1001, LoadText(res::kChooseFolderItem));
    (void)menu.AddItem(1002, LoadText(res::kHomeFolderItem));
    (void)menu.AddItem(1003, LoadText(res::kChooseFolderItem));
    (void)menu.AddItem(1004, LoadText(res::kSwitchViewItem));
    return true;
}

// The pane object stays in its slot, so OpenUnitRatePane can show it again as long as its window
// exists.
bool CDockPartWnd::OnCloseRequest()
{
    HideLayerWithPane();
    return false;
}

bool CDockPartWnd::PreTranslate(host::Message& m)
{
    if (m.id == host::msg::kKeyDown && m.wParam == kEscapeKey) {
        if (IsShown())
            ShowBar(false);
        // Outside the test above, so Escape hides the layer even if the pane is already hidden.
        // The key still goes on to the base class.
        HideLayerWithPane();
    }
    return host::PaletteSet::PreTranslate(m);
}

void OpenUnitRatePane()
{
    HideMainDialogViews(-1);
    CDockPartWnd* pane = UnitRatePane();
    if (pane != nullptr && pane->Handle().Exists()) {
        // Needed at every opening, since HideLayerWithPane clears the queued command.
        RecordForHandOver(*pane);
        host::MainFrame().ShowBar(*pane, true, true);
    } else {
        // The slot can still hold an object whose window is gone; it is released before a new pane
        // is made.
        DestroyUnitRatePane();
        (void)MakePane();
    }
    (void)SendIllumiCommand(kLayerShowCommand);
}

CDockPartWnd* UnitRatePane()
{
    return PaneSlot().get();
}

bool ShowPaneFrame(bool show)
{
    CDockPartWnd* pane = UnitRatePane();
    if (pane == nullptr || !pane->Handle().Exists())
        return false;
    pane->ShowBar(show);
    return true;
}

void DestroyUnitRatePane()
{
    std::unique_ptr<CDockPartWnd>& pane = PaneSlot();
    if (pane != nullptr && pane->Handle().Exists()) {
        // Only a record naming this pane is cleared, and before the window goes; one for another
        // window stays.
        if (close_pLastWnd == pane->Handle())
            KxceComn_ClearCurrentWindow(false);
        (void)pane->Handle().Destroy();
    }
    // Comes after Destroy, so messages sent during destruction still find a complete object.
    pane.reset();
}

}  // namespace gentani
