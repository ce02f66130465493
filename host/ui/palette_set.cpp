// Palette sets: pages, sizing, focus and the position kept in the key store.
#include "host/ui/palette_set.h"

#include "host/base/key_store.h"
#include "host/ui/frame_window.h"
#include "host/ui/menu.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace host {

namespace {

// Values kept per set.
constexpr std::wstring_view kStateValue = L"State";  // palette_size:: of the set when saved
// Written only while DockedSide gives a value. RestorePosition reads it back as 0 to 3 and ignores
// anything larger.
constexpr std::wstring_view kSideValue = L"DockSide";
constexpr std::wstring_view kVisibleValue = L"Visible";
constexpr std::wstring_view kAutoRollupValue = L"AutoRollup";
// In the order of RectPx: left, top, right, bottom. SavePosition and RestorePosition both pair
// these names with the sides by index, so reordering them would swap the sides of positions
// already stored.
constexpr std::wstring_view kRectValues[] = {L"Left", L"Top", L"Right", L"Bottom"};

// The store holds unsigned values, while screen coordinates can be negative. The conversion wraps
// and AsInt undoes it exactly: -200 is kept as 4294967096 and read back as -200.
std::uint32_t AsDword(int v)
{
    return static_cast<std::uint32_t>(v);
}

int AsInt(std::uint32_t v)
{
    return static_cast<int>(v);
}

}  // namespace

Palette::~Palette() = default;

bool Palette::Create(std::wstring_view name, WindowHandle parent)
{
    // The page starts out filling its parent. AddPalette fits it again, so it may be created under
    // another window first.
    return Window::Create({.text = std::wstring(name),
                           .style = style::kChild | style::kVisible,
                           .rect = parent.ClientRect(),
                           .parent = parent});
}

PaletteSet::~PaletteSet()
{
    // Without a window there is no position to read. A set destroyed earlier has already saved its
    // place in OnMessage, on kDestroy.
    if (Handle().Exists())
        (void)SavePosition();  // the set goes whether or not the position could be kept
}

bool PaletteSet::Create(std::wstring_view title, unsigned style, const RectPx& rect, Window& parent,
                        int id)
{
    // Both names are set before RestorePosition, which builds its key path from m_storeName. A
    // name given through SetName before this call is overwritten here.
    m_name = std::wstring(title);
    m_storeName = m_name;
    if (!CreateBar(parent, title, style, rect, id))
        return false;
    // The result is ignored on purpose: a set created for the first time has nothing stored and
    // stays at rect.
    RestorePosition();
    return true;
}

void PaletteSet::SetName(std::wstring_view name)
{
    // m_storeName is left alone, so the key path does not move with the new name.
    m_name = std::wstring(name);
    if (!Handle().Exists())
        return;
    Handle().SetText(name);
    if (MiniFrame* frame = FloatingFrame())
        frame->Handle().SetText(name);
}

// Keeps the page's window handle, not the Palette object; PaletteAt finds the object again through
// the handle.
int PaletteSet::AddPalette(Palette& palette)
{
    const WindowHandle page = palette.Handle();
    // Checked before anything changes, so a refused palette keeps its parent and visibility.
    if (!page.Exists() || std::find(m_palettes.begin(), m_palettes.end(), page) != m_palettes.end())
        return -1;
    if (page.Parent() != Handle())
        page.Reparent(Handle());
    m_palettes.push_back(page);
    // m_active is -1 only until the first page arrives. That page is not shown here: it relies on
    // being visible already, as Palette::Create makes it.
    if (m_active < 0)
        m_active = 0;
    else
        page.Show(ShowCommand::Hide);
    FitPalettes();
    return static_cast<int>(m_palettes.size()) - 1;
}

// Null for an index out of range, and also when no Palette object is bound to the page's window
// any more, so callers must check even an index they got from AddPalette.
Palette* PaletteSet::PaletteAt(int index) const
{
    if (index < 0 || index >= PaletteCount())
        return nullptr;
    return dynamic_cast<Palette*>(Window::FromHandle(m_palettes[static_cast<std::size_t>(index)]));
}

bool PaletteSet::SetActivePalette(int index)
{
    // A bad index leaves the current page active and shown.
    if (index < 0 || index >= PaletteCount())
        return false;
    m_active = index;
    for (int i = 0; i < PaletteCount(); ++i)
        m_palettes[static_cast<std::size_t>(i)].Show(i == index ? ShowCommand::Show
                                                                : ShowCommand::Hide);
    FitPalettes();
    return true;
}

// A set that is neither docked nor floating also answers 0.
int PaletteSet::TitleBarLocation() const
{
    return IsDocked() ? 1 : 0;
}

// A set created as "Tools" is kept under Software\Host\PaletteSets\Tools.
std::wstring PaletteSet::StoreKeyPath() const
{
    return std::wstring(kPaletteSetStoreKey) + L"\\" + m_storeName;
}

Status PaletteSet::SavePosition() const
{
    // A set that was never created has no title, and an empty one would address the key shared by
    // all sets.
    if (m_storeName.empty())
        return Status::InvalidInput;
    // One rewrite of the store for all its values: every set saves its place as the host closes.
    std::vector<std::pair<std::wstring, std::uint32_t>> values;
    values.emplace_back(kStateValue, AsDword(SizeFlags()));
    values.emplace_back(kVisibleValue, IsShown() ? 1u : 0u);
    values.emplace_back(kAutoRollupValue, m_autoRollup ? 1u : 0u);
    if (DockedSide())
        values.emplace_back(kSideValue, static_cast<std::uint32_t>(*DockedSide()));
    // Kept whenever the bar has a floating rectangle, whatever State says, so a docked set can
    // remember where it last floated.
    if (const auto rect = FloatingRect()) {
        const int sides[] = {rect->left, rect->top, rect->right, rect->bottom};
        for (std::size_t i = 0; i < 4; ++i)
            values.emplace_back(kRectValues[i], AsDword(sides[i]));
    }
    return KeyStore::Get().WriteDwords(KeyHive::CurrentUser, StoreKeyPath(), values);
}

bool PaletteSet::RestorePosition()
{
    auto key = KeyStore::Get().OpenKey(KeyHive::CurrentUser, StoreKeyPath());
    if (!key)
        return false;
    // State marks a stored position. Without it nothing is applied, not even the values that could
    // be read.
    const auto state = key->ReadDword(kStateValue);
    if (!state)
        return false;
    int sides[4] = {};
    // All four sides must be present. The zeros filled in below for missing ones are never used as
    // a rectangle.
    bool haveRect = true;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto v = key->ReadDword(kRectValues[i]);
        haveRect = haveRect && v.has_value();
        sides[i] = v ? AsInt(*v) : 0;
    }
    // Set before ToggleDocking below, so that a set about to float already has its rectangle.
    if (haveRect)
        SetInitialFloatingRect({sides[0], sides[1], sides[2], sides[3]});
    const auto side = key->ReadDword(kSideValue);
    // ToggleDocking switches between the two states, so calling it on a set that already floats
    // would dock it.
    if (*state == palette_size::kFloating && haveRect && !IsFloating()) {
        ToggleDocking();
    } else if (*state == palette_size::kDocked && side && *side <= 3) {
        // With no frame to dock in, the set stays where Create placed it.
        if (FrameWindow* frame = DockFrame())
            frame->DockBar(*this, static_cast<DockSide>(*side));
    }
    if (const auto rollup = key->ReadDword(kAutoRollupValue))
        m_autoRollup = *rollup != 0;
    // A missing value is an empty optional, which does not equal 0, so only a stored 0 hides the
    // set.
    if (key->ReadDword(kVisibleValue) == 0u)
        ShowBar(false);
    return true;
}

int PaletteSet::ShowContextMenu(PointPx at)
{
    Menu menu;
    menu.AddItem(palette_command::kMove, L"移動(&M)");
    menu.AddItem(palette_command::kSize, L"サイズ(&S)", IsFloating() ? 0 : kMenuGrayed);
    menu.AddItem(palette_command::kClose, L"閉じる(&C)");
    menu.AddItem(0, L"", kMenuSeparator);
    menu.AddItem(palette_command::kAllowDocking, L"ドッキングを許可(&D)",
                 DockSides() != dock_side::kNone ? kMenuChecked : 0);
    // Called after the host's items are in, so an override can remove those as well as add its
    // own. A refusal ends here with 0 and no menu.
    if (!ExtendContextMenu(menu, palette_command::kFirstExtra, palette_command::kLastExtra))
        return 0;
    // The choice comes back as the return value, so the switch below has to carry it out; 0 means
    // nothing was chosen.
    const int chosen = TrackPopup(menu, at, Handle(), kTrackReturnCommand);
    switch (chosen) {
        case 0:
        case palette_command::kMove:
        case palette_command::kSize:
            break;
        case palette_command::kClose:
            Close();
            break;
        case palette_command::kAllowDocking:
            // Switching docking back on allows every side, whichever sides were allowed before.
            SetDockSides(DockSides() != dock_side::kNone ? dock_side::kNone : dock_side::kAny);
            break;
        default:
            // Ids added by ExtendContextMenu land here: 0x1005, say, is sent to the set as
            // kCommand.
            Send(Handle(), msg::kCommand, MakeWParam(static_cast<unsigned>(chosen), 0));
            break;
    }
    return chosen;
}

bool PaletteSet::TakeFocusIntoPalette()
{
    if (!MayTakeFocus())
        return false;
    const Palette* page = PaletteAt(m_active);
    // With no active page the set's own window is the target.
    const WindowHandle target = page != nullptr ? page->Handle() : Handle();
    // A null result alone does not count as failure: the call still succeeds when the target turns
    // out to hold the focus.
    return !target.TakeFocus().IsNull() || FocusedWindow() == target;
}

void PaletteSet::OnSizeChanged(RectPx, bool, int) {}

bool PaletteSet::MayTakeFocus()
{
    return true;
}

bool PaletteSet::ExtendContextMenu(Menu&, int, int)
{
    return true;
}

// Serves both as the stored State value and as the flags of OnSizeChanged, so changing these
// numbers would misread saved positions.
int PaletteSet::SizeFlags() const
{
    if (IsFloating())
        return palette_size::kFloating;
    return IsDocked() ? palette_size::kDocked : palette_size::kPlaced;
}

void PaletteSet::FitPalettes()
{
    const RectPx client = Handle().ClientRect();
    // Hidden pages are sized too, so they already fit when shown. A destroyed page is skipped but
    // keeps its slot, which keeps the other indexes valid.
    for (WindowHandle page : m_palettes) {
        if (page.Exists())
            page.Place(client);
    }
}

void PaletteSet::OnDockStateChanged()
{
    // Tells overrides about a new docking state even when the size stayed the same and no kSize
    // came.
    OnSizeChanged(Handle().ClientRect(), IsFloating(), SizeFlags());
}

LResult PaletteSet::OnMessage(Message& m)
{
    switch (m.id) {
        case msg::kSize: {
            // The base class handles the new size first; the pages are then fitted, so
            // OnSizeChanged sees them in their final place.
            const LResult r = ControlBar::OnMessage(m);
            FitPalettes();
            OnSizeChanged(Handle().ClientRect(), IsFloating(), SizeFlags());
            return r;
        }
        case msg::kSetFocus:
            // The set itself holds no focus: pass it to the page, as the host's palettes do.
            if (MayTakeFocus()) {
                if (const Palette* page = PaletteAt(m_active))
                    page->Handle().TakeFocus();
            }
            return 0;
        case msg::kContextMenu:
            ShowContextMenu(PointFromLParam(m.lParam));
            return 0;
        case msg::kDestroy:
            (void)SavePosition();  // the window goes whether or not the position could be kept
            return ControlBar::OnMessage(m);
        default:
            return ControlBar::OnMessage(m);
    }
}

}  // namespace host
