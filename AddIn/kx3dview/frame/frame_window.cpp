/*
 * Runs the floating 3D windows, at most one per drawing through the command, each a frame with a
 * toolbar above a single display pane. Toolbar clicks and popup choices both end in
 * Ckx3dfrmwnd::Command, which drives the display. A registry shared by the free functions owns the
 * frames and finds them by database address; its lookups first drop frames whose window is gone,
 * so a pointer from Find3dWindow should not be kept across calls. ShowDispCommand fills the
 * registry and installs the hooks through which model code reaches the windows.
 */
#include "AddIn/kx3dview/frame/frame_window.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/display/display_window.h"
#include "AddIn/kx3dview/display/layer_dialog.h"
#include "AddIn/kx3dview/frame/toolbar_images.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/splitter.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <vector>

namespace kx3d {

namespace {

namespace fid = frame_ids;

constexpr int kModeButtons[] = {fid::kPan, fid::kZoom, fid::kWindowZoom, fid::kOrbit};
constexpr int kButtonSize = 24;
constexpr unsigned kEscapeKey = 0x1B;

// The toolbar's buttons in order; the four mode buttons are check buttons.
constexpr int kToolbarButtons[] = {fid::kPan,  fid::kZoom, fid::kWindowZoom, fid::kExtents,
                                   fid::kOrbit, 32771,     32772,            32773,
                                   32774,      32775,      32776,            32777,
                                   32778,      32779,      32780,            fid::kLayers};

bool IsModeButton(int id)
{
    return std::find(std::begin(kModeButtons), std::end(kModeButtons), id) != std::end(kModeButtons);
}

// The toolbar: its buttons' clicks go to the frame.
class FrameToolBar : public host::ControlBar {
public:
    host::LResult OnMessage(host::Message& m) override
    {
        // The buttons are children of the bar, so their clicks arrive here and must be passed up
        // to reach Ckx3dfrmwnd::OnMessage.
        if (m.id == host::msg::kCommand)
            return host::Send(Handle().Parent(), m.id, m.wParam, m.lParam);
        return host::ControlBar::OnMessage(m);
    }
};

// Ties a drawing to its window. The database is held by address for comparison and is not owned,
// whereas the frame is; mark asks the next Refresh3dWindows to reload the model.
struct FrameEntry {
    const host::Database* db = nullptr;
    std::unique_ptr<Ckx3dfrmwnd> frame;
    bool mark = false;
};

struct FrameRegistry {
    std::vector<FrameEntry> entries;
    bool listening = false;  // retitles on the real-time switch
};
FrameRegistry& Frames()
{
    static FrameRegistry registry;
    return registry;
}

// Drops entries whose window has been or is being destroyed, which also deletes the frame object.
// Callers rely on it to dereference entry.frame without a null test.
void PruneFrames()
{
    std::erase_if(Frames().entries, [](const FrameEntry& e) {
        return e.frame == nullptr || e.frame->Handle().IsNull() || e.frame->Handle().IsBeingDestroyed();
    });
}

void PopupItems(host::Menu& menu, bool withExtents)
{
    menu.AddItem(fid::kMenuPan, L"リアルタイム画面移動");
    menu.AddItem(fid::kMenuZoom, L"リアルタイムズーム");
    menu.AddItem(fid::kMenuWindowZoom, L"窓ズーム");
    if (withExtents)
        menu.AddItem(fid::kMenuExtents, L"オブジェクト範囲ズーム");
    menu.AddItem(fid::kMenuOrbit, L"3D オービット");
    menu.AddItem(0, L"", host::kMenuSeparator);
    // Ids run on across the separator, so the order of the names fixes their meaning: the six flat
    // views take offsets 0 to 5 and the four isometric ones 6 to 9. Command turns the offset into
    // a view direction, so reordering a name here changes what it shows.
    int id = fid::kFirstView;
    for (const wchar_t* view : {L"平面図", L"下面図", L"左側面図", L"右側面図", L"正面図", L"背面図"})
        menu.AddItem(id++, view);
    menu.AddItem(0, L"", host::kMenuSeparator);
    for (const wchar_t* view : {L"南西等角図", L"南東等角図", L"北東等角図", L"北西等角図"})
        menu.AddItem(id++, view);
    menu.AddItem(0, L"", host::kMenuSeparator);
    menu.AddItem(fid::kLayers, L"画層管理");
    menu.AddItem(0, L"", host::kMenuSeparator);
    host::Menu& shading = menu.AddSubMenu(L"シェーディング");
    // The offset from kFirstShade is passed straight to SetShadeMode, so 2D wireframe is 0 and the
    // last entry is 6.
    id = fid::kFirstShade;
    for (const wchar_t* shade : {L"2D ワイヤフレーム", L"3D ワイヤフレーム", L"陰線処理", L"フラット シェーディング",
                                 L"グーロー シェーディング", L"フラット シェーディング、エッジ表示",
                                 L"グーロー シェーディング、エッジ表示"})
        shading.AddItem(id++, shade);
}

}  // namespace

std::wstring FrameTitle(bool realTime, const std::wstring& baseTitle)
{
    return std::wstring(L"3d ") + (realTime ? L"On" : L"Off") + L" -- " + baseTitle;
}

Ckx3dfrmwnd::Ckx3dfrmwnd(host::Database& db) : m_db(db) {}

Ckx3dfrmwnd::~Ckx3dfrmwnd()
{
    ReleaseButtonImages();
}

// The frame owns the icons, since a button does not take over an image set by message. Clearing
// the list makes a second call harmless, as when Open fails and the destructor follows.
void Ckx3dfrmwnd::ReleaseButtonImages()
{
    for (const host::IconHandle icon : m_buttonImages)
        (void)host::DestroyIcon(icon);
    m_buttonImages.clear();
}

// Builds the window from the outside in: frame, toolbar, buttons, splitter, display. A false
// return after the frame was created has already taken everything down again, so the caller can
// simply discard the object.
bool Ckx3dfrmwnd::Open(const std::wstring& title, const host::RectPx& rect)
{
    host::WindowSpec spec;
    spec.text = title;
    spec.style = host::style::kOverlapped | host::style::kCaption | host::style::kSysMenu | host::style::kVisible;
    spec.rect = rect;
    spec.parent = host::MainWindow();
    if (!Create(spec))
        return false;
    // The child objects go before the frame window, and the icons last, once the buttons that show
    // them are gone.
    const auto fail = [this] {
        m_splitter.reset();
        m_toolbar.reset();
        (void)Handle().Destroy();
        ReleaseButtonImages();
        return false;
    };
    AllowDocking(host::dock_side::kTop);
    m_toolbar = std::make_unique<FrameToolBar>();
    // Sixteen buttons of 24 pixels make the bar 384 wide.
    const int width = kButtonSize * static_cast<int>(std::size(kToolbarButtons));
    if (!m_toolbar->CreateBar(*this, L"", host::style::kVisible, {0, 0, width, kButtonSize}, 0xE800))
        return fail();
    m_toolbar->SetDockSides(host::dock_side::kTop);
    m_buttonImages = LoadToolbarImages(host::ThisModule());
    // Pictures are matched to buttons by position, so the counts must agree; this also keeps the
    // index in the loop below within the list.
    if (m_buttonImages.size() != std::size(kToolbarButtons))
        return fail();
    int x = 0;
    std::size_t picture = 0;
    for (int id : kToolbarButtons) {
        host::WindowSpec button;
        button.className = L"Button";
        // The mode buttons are automatic check boxes drawn as push buttons: they flip their own
        // state before the click is reported, which Command depends on when it asks IsDown.
        button.style = host::style::kChild | host::style::kVisible | host::style::kButtonBitmap |
                       (IsModeButton(id) ? host::style::kButtonAutoCheckBox | host::style::kButtonPushLike
                                         : host::style::kButtonPush);
        button.rect = {x, 0, x + kButtonSize, kButtonSize};
        button.parent = m_toolbar->Handle();
        button.id = id;
        const host::WindowHandle made = host::NewWindow(button);
        if (made.IsNull())
            return fail();
        (void)host::Send(made, host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(m_buttonImages[picture++]));
        x += kButtonSize;
    }
    if (!DockBar(*m_toolbar, host::DockSide::Top))
        return fail();
    m_splitter = std::make_unique<host::Splitter>();
    if (!m_splitter->CreateStatic(*this, 1, 1, host::kFirstPaneId) ||
        !m_splitter->CreateView(0, 0, std::make_unique<Ckx3ddisp>(), {200, 300}))
        return fail();
    RecalcLayout();
    Ckx3ddisp* display = Display();
    if (display == nullptr)
        return fail();
    // Creating the pane may already have run the first update; the test keeps it from running
    // twice. The database is bound only after that update.
    if (!display->InitialUpdateDone())
        display->OnInitialUpdate();
    display->BindDatabase(&m_db);
    display->SetViewMenuHandler([this](int, int) { ShowViewMenu(); });
    m_baseTitle = title;
    // Null keeps the base title stored just above and adds the real-time prefix to the window
    // text.
    SetBaseTitle(nullptr);
    return true;
}

Ckx3ddisp* Ckx3dfrmwnd::Display() const
{
    // Null before the splitter exists, after a failed Open, or when the pane is of another type,
    // so callers test the result.
    return m_splitter != nullptr ? dynamic_cast<Ckx3ddisp*>(m_splitter->Pane(0, 0)) : nullptr;
}

// The base title is kept apart from the prefix so that a switch of real time can rebuild the text
// without stacking prefixes. With base "A.dwg" the window reads "3d On -- A.dwg" or "3d Off --
// A.dwg".
void Ckx3dfrmwnd::SetBaseTitle(const std::wstring* title)
{
    if (title != nullptr)
        m_baseTitle = *title;
    (void)Handle().SetText(FrameTitle(ModeState().realTime, m_baseTitle));
}

bool Ckx3dfrmwnd::IsDown(int id) const
{
    if (m_toolbar == nullptr)
        return false;
    const host::WindowHandle button = m_toolbar->Handle().Child(id);
    return !button.IsNull() && host::Send(button, host::msg::kButtonGetCheck) == host::kChecked;
}

void Ckx3dfrmwnd::SetDown(int id, bool down)
{
    if (m_toolbar == nullptr)
        return;
    const host::WindowHandle button = m_toolbar->Handle().Child(id);
    if (!button.IsNull())
        (void)host::Send(button, host::msg::kButtonSetCheck, down ? host::kChecked : host::kUnchecked);
}

// Leaves just the pressed button down, making the four check boxes act as one group. A pressed id
// of 0 matches none of them and so releases all four.
void Ckx3dfrmwnd::Mode(int pressed, int mode)
{
    for (int id : kModeButtons)
        SetDown(id, id == pressed);
    if (Ckx3ddisp* display = Display())
        display->SetMouseMode(mode);
}

void Ckx3dfrmwnd::Command(int id)
{
    Ckx3ddisp* display = Display();
    if (display == nullptr)
        return;
    // The clicked button has already flipped when this runs. Down means that the mode was just
    // switched on, and Mode releases the others; up means that the user clicked the active mode
    // again, so the mouse goes back to mode 0.
    const auto toolbarMode = [&](int button, int mode) {
        if (IsDown(button))
            Mode(button, mode);
        else
            display->SetMouseMode(0);
    };
    switch (id) {
        case fid::kPan: toolbarMode(fid::kPan, 2); return;
        case fid::kZoom: toolbarMode(fid::kZoom, 1); return;
        case fid::kWindowZoom: toolbarMode(fid::kWindowZoom, 3); return;
        case fid::kOrbit: toolbarMode(fid::kOrbit, 4); return;
        // A menu choice does not flip a button, so these go directly to Mode, which sets the
        // toolbar to match.
        case fid::kMenuPan: Mode(fid::kPan, 2); return;
        case fid::kMenuZoom: Mode(fid::kZoom, 1); return;
        case fid::kMenuWindowZoom: Mode(fid::kWindowZoom, 3); return;
        case fid::kMenuOrbit: Mode(fid::kOrbit, 4); return;
        case fid::kEndMode: Mode(0, 0); return;
        case fid::kExtents:
        // Direction 0 is taken by the extents command, which is why the view range below starts at
        // 1.
        case fid::kMenuExtents: display->SetViewDirection(0); return;
        case fid::kLayers: (void)RunLayerDialog(*display, host::ThisModule()); return;
        default: break;
    }
    // The first view id gives direction 1 and the seventh, the south-west isometric, gives 7. An
    // id outside both ranges does nothing.
    if (id >= fid::kFirstView && id <= fid::kLastView)
        display->SetViewDirection(id - fid::kFirstView + 1);
    else if (id >= fid::kFirstShade && id <= fid::kLastShade)
        display->SetShadeMode(id - fid::kFirstShade);
}

void Ckx3dfrmwnd::ShowViewMenu()
{
    const bool anyDown = std::any_of(std::begin(kModeButtons), std::end(kModeButtons),
                                     [this](int id) { return IsDown(id); });
    host::Menu menu;
    if (anyDown) {
        menu.AddItem(fid::kEndMode, L"終了");
        menu.AddItem(0, L"", host::kMenuSeparator);
    }
    // With a mode active, the menu offers its end at the top and leaves out the extents zoom.
    PopupItems(menu, !anyDown);
    // The chosen id is returned instead of being sent as a message, so Command is called here; 0
    // means that the menu was dismissed.
    const int chosen = host::TrackPopup(menu, host::CursorPos(), Handle(),
                                        host::kTrackRightButton | host::kTrackReturnCommand);
    if (chosen > 0)
        Command(chosen);
}

bool Ckx3dfrmwnd::PreTranslate(host::Message& m)
{
    // Escape goes through the close message so that the display releases its graphics as with any
    // other close. The window is gone when Send returns, and true stops further handling of the
    // key.
    if (m.id == host::msg::kKeyDown && m.wParam == kEscapeKey) {
        (void)host::Send(Handle(), host::msg::kClose);
        return true;
    }
    return host::FrameWindow::PreTranslate(m);
}

host::LResult Ckx3dfrmwnd::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        Command(static_cast<int>(host::LowWord(m.wParam)));
        return 0;
    }
    if (m.id == host::msg::kClose) {
        // The display is reached through the splitter pane, so its graphics must be released while
        // the window still stands.
        if (Ckx3ddisp* display = Display())
            display->ReleaseGraphics();
        (void)Handle().Destroy();
        return 0;
    }
    return host::FrameWindow::OnMessage(m);
}

Ckx3dfrmwnd* Find3dWindow(const host::Database& db)
{
    PruneFrames();
    for (FrameEntry& entry : Frames().entries)
        if (entry.db == &db)
            return entry.frame.get();
    return nullptr;
}

// Notes that the drawing's window is out of date without touching the display; the reload waits
// for Refresh3dWindows. False when the drawing has no window.
bool Mark3dWindow(const host::Database& db)
{
    PruneFrames();
    for (FrameEntry& entry : Frames().entries)
        if (entry.db == &db) {
            entry.mark = true;
            return true;
        }
    return false;
}

bool Is3dWindowMarked(const host::Database& db)
{
    PruneFrames();
    for (const FrameEntry& entry : Frames().entries)
        if (entry.db == &db)
            return entry.mark;
    return false;
}

void Refresh3dWindows()
{
    PruneFrames();
    for (FrameEntry& entry : Frames().entries) {
        if (!entry.mark)
            continue;
        // Cleared before the reload, so a mark set while the model reloads is kept for the next
        // refresh.
        entry.mark = false;
        if (Ckx3ddisp* display = entry.frame->Display())
            display->ReloadModel();
    }
}

void Retitle3dWindows()
{
    PruneFrames();
    for (FrameEntry& entry : Frames().entries)
        entry.frame->SetBaseTitle(nullptr);
}

std::size_t Open3dWindowCount()
{
    PruneFrames();
    return Frames().entries.size();
}

// Must run while the database still exists, because the frame holds a reference to it and the
// display is bound to it. The final prune then deletes the frame object.
void On3dDrawingClosing(const host::Database& db)
{
    Forget3dBlocks(db);
    if (Ckx3dfrmwnd* frame = Find3dWindow(db)) {
        if (Ckx3ddisp* display = frame->Display())
            display->ReleaseGraphics();
        (void)frame->Handle().Destroy();
    }
    PruneFrames();
}

// The saved name becomes the new base title, so later real-time switches keep showing it.
void On3dDrawingSaved(const host::Database& db, const std::wstring& fileName)
{
    if (Ckx3dfrmwnd* frame = Find3dWindow(db))
        frame->SetBaseTitle(&fileName);
}

void OnDrawingSaving(host::Database& db)
{
    Purge3dBlocks();
    host::ObjectIdList blocks;
    // The ids are collected first and the table is closed at the end of this statement, before
    // single records are opened for writing and erased.
    if (auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId()))
        blocks = table->Records();
    for (const host::ObjectId& id : blocks) {
        auto record = host::OpenForWrite<host::BlockRecord>(id);
        // Just the blocks named with this prefix that no reference uses are erased; one still
        // inserted somewhere stays in the saved drawing.
        if (record && record->Name().starts_with(L"_KX_3D") && record->ReferenceCount() == 0)
            (void)record->Erase();
    }
}

// Destroys the windows that still exist and then deletes the frame objects by emptying the list.
// Entries are tested one by one here because no prune has run.
void Close3dWindows()
{
    FrameRegistry& registry = Frames();
    for (FrameEntry& entry : registry.entries)
        if (entry.frame != nullptr && !entry.frame->Handle().IsNull())
            (void)entry.frame->Handle().Destroy();
    registry.entries.clear();
    registry.listening = false;
}

void ShowDispCommand()
{
    host::Database* db = CurrentModelDatabase();
    host::Document* doc = host::DocumentManager::Get().Current();
    // A drawing that already has a window is left as it is, which keeps lookups by database
    // unambiguous.
    if (db == nullptr || doc == nullptr || Find3dWindow(*db) != nullptr)
        return;
    host::RectPx view = doc->ViewHandle().IsNull() ? host::RectPx{0, 0, 800, 600} : doc->ViewHandle().ScreenRect();
    // The window sits in the top right corner of the drawing view, 385 by 230 pixels: a view with
    // right edge 1000 and top 100 gives left 615 and bottom 330.
    const host::RectPx rect{view.right - 385, view.top, view.right, view.top + 230};
    auto frame = std::make_unique<Ckx3dfrmwnd>(*db);
    // A frame that cannot be made leaves no entry, and the command ends.
    if (!frame->Open(doc->Title(), rect)) {
        host::Print(L"\n3dビュー: 3D表示ウィンドウを開けません\n");
        return;
    }
    FrameRegistry& registry = Frames();
    // The registry takes ownership only after Open succeeded, so its entries start with a working
    // window.
    registry.entries.push_back({db, std::move(frame), false});
    // One listener retitles all windows, so opening a second one while the flag is set adds none.
    if (!registry.listening) {
        ModeState().realTimeListeners.push_back(&Retitle3dWindows);
        registry.listening = true;
    }
    ModelViewHooks& views = ModelViews();
    // The hooks look the window up by database at each call instead of capturing the frame, so
    // they remain valid after it closes and then do nothing. Setting them again for another window
    // changes nothing.
    views.hasFrame = [](host::Database& d) { return Find3dWindow(d) != nullptr; };
    views.addObject = [](host::Database& d, host::ObjectId id) {
        if (Ckx3dfrmwnd* f = Find3dWindow(d); f != nullptr && f->Display() != nullptr)
            f->Display()->AddModelObject(id);
    };
    views.refreshModel = [](host::Database& d) {
        if (Ckx3dfrmwnd* f = Find3dWindow(d); f != nullptr && f->Display() != nullptr)
            f->Display()->RefreshModel();
    };
    views.refreshWindows = &Refresh3dWindows;
}

}  // namespace kx3d
