// CPaletteDialog: creation of the page around the dialog, floating, fixed size, closing.
#include "hostutil/palette_dialog.h"

#include "hostutil/resources.h"

#include "host/editor/sysvars.h"
#include "host/ui/control_bar.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kKeyEscape = 0x1B;
constexpr int kExtraWidthPx = 9;        // the set is this much wider than the dialog's client
constexpr int kFloatExtraHeightPx = 4;  // the floating frame grows by this in DoModeless
constexpr host::SizePx kUserSizingExtra{16, 10};
constexpr wchar_t kLockUi[] = L"LOCKUI";

bool StartsWith(const std::wstring& text, const std::wstring& word)
{
    return text.compare(0, word.size(), word) == 0;
}

// Top-left corner of the host's active view, in screen pixels.
host::PointPx ActiveViewCorner()
{
    host::FrameWindow& frame = host::MainFrame();
    if (const host::View* view = frame.ActiveView())
        return view->Handle().ScreenRect().TopLeft();
    return frame.Handle().ToScreen({0, 0});
}

}  // namespace

CPaletteDialog::CPaletteDialog() = default;

CPaletteDialog::CPaletteDialog(host::Dialog* dialog, bool destroyOnClose)
    : m_dialog(dialog), m_destroyOnClose(destroyOnClose ? 1 : 0)
{
    if (m_dialog != nullptr) {
        const host::SizePx client = m_dialog->Handle().ClientRect().Size();
        m_size = {client.cx + kExtraWidthPx, client.cy};
    }
}

CPaletteDialog::~CPaletteDialog() = default;

void CPaletteDialog::PreCreate(host::WindowSpec& spec)
{
    spec.rect = host::MakeRectPx(spec.rect.TopLeft(), m_size);
    PaletteSet::PreCreate(spec);
}

host::LResult CPaletteDialog::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = PaletteSet::OnMessage(m);
            if (result != -1)
                OnCreated();
            return result;
        }
        case host::msg::kNcPaint:
            ShowDialog();
            return PaletteSet::OnMessage(m);
        default:
            return PaletteSet::OnMessage(m);
    }
}

void CPaletteDialog::OnCreated()
{
    if (!m_palette.Create(L"", Handle()))
        return;
    if (m_dialog != nullptr && m_dialog->Handle().Exists()) {
        const host::WindowHandle dialog = m_dialog->Handle();
        dialog.ModifyStyle(host::style::kPopup | host::style::kCaption, host::style::kChild);
        dialog.Reparent(m_palette.Handle());
        dialog.Show(host::ShowCommand::Show);
    }
    AddPalette(m_palette);
    SetDockSides(host::dock_side::kNone);
    SetInitialFloatingRect(host::MakeRectPx(ActiveViewCorner(), m_size));
}

void CPaletteDialog::DoModeless()
{
    const int lockUi = host::GetVarInt(kLockUi);
    (void)host::SetVarInt(kLockUi, 0);
    if (!IsFloating()) {
        // A position kept from an earlier session brings its corner, never its size: the set
        // keeps the dialog's size, however the stored frame had grown.
        const host::PointPx corner =
            FloatingRect() ? FloatingRect()->TopLeft() : ActiveViewCorner();
        SetInitialFloatingRect(host::MakeRectPx(corner, m_size));
        ToggleDocking();
    } else if (host::MiniFrame* frame = FloatingFrame()) {
        const host::WindowHandle f = frame->Handle();
        f.Place(host::OuterRectForClient(host::MakeRectPx(Handle().ScreenRect().TopLeft(), m_size),
                                         f.Style(), f.ExStyle()));
    }
    DisableReSize();
    (void)host::SetVarInt(kLockUi, lockUi);
    if (host::MiniFrame* frame = FloatingFrame()) {
        host::RectPx rect = frame->Handle().ScreenRect();
        rect.bottom += kFloatExtraHeightPx;
        frame->Handle().Place(rect);
    }
    if (!IsShown())
        ShowBar(true);  // a set stored hidden comes back when its dialog is shown again
}

void CPaletteDialog::FitToDialog()
{
    if (m_dialog == nullptr || !m_dialog->Handle().Exists())
        return;
    // Inside the set the dialog stands at the set's size, so its client is the size to keep.
    const host::SizePx size = m_dialog->Handle().ClientRect().Size();
    const int dx = size.cx - m_size.cx;
    const int dy = size.cy - m_size.cy;
    if (dx == 0 && dy == 0)
        return;
    m_size = size;
    const host::RectPx own = Handle().PlacedRect();
    Handle().Place({own.left, own.top, own.right + dx, own.bottom + dy});
    if (host::MiniFrame* frame = FloatingFrame()) {
        host::RectPx rect = frame->Handle().ScreenRect();
        rect.right += dx;
        rect.bottom += dy;
        frame->Handle().Place(rect);
    }
    MoveContent({0, 0});
}

CPaletteDialog* CPaletteDialog::HostOf(host::WindowHandle dialog)
{
    for (host::WindowHandle up = dialog.Parent(); !up.IsNull(); up = up.Parent())
        if (auto* set = dynamic_cast<CPaletteDialog*>(host::Window::FromHandle(up)))
            return set;
    return nullptr;
}

host::MiniFrame* CPaletteDialog::EnableReSize()
{
    host::MiniFrame* frame = FloatingFrame();
    if (frame != nullptr)
        frame->Handle().ModifyStyle(0, host::style::kThickFrame, host::place::kFrameChanged);
    return frame;
}

void CPaletteDialog::DisableReSize()
{
    if (host::MiniFrame* frame = FloatingFrame())
        frame->Handle().ModifyStyle(host::style::kThickFrame, 0, host::place::kFrameChanged);
}

void CPaletteDialog::OnUserResize(unsigned, host::RectPx& rect)
{
    rect.right = rect.left + m_size.cx + kUserSizingExtra.cx;
    rect.bottom = rect.top + m_size.cy + kUserSizingExtra.cy;
}

void CPaletteDialog::OnSizeChanged(host::RectPx, bool, int flags)
{
    if (flags != 0) {
        if (flags != m_sizeFlags)
            MoveContent({-1, 0});
        else
            MoveContent(TitleBarLocation() != 0 ? host::PointPx{-4, -6} : host::PointPx{-2, -6});
    }
    m_sizeFlags = flags;
}

void CPaletteDialog::MoveContent(host::PointPx topLeft)
{
    // The offsets step over a border the set draws around its page; this host's set has none, so
    // the page alone takes them, grown to still cover the set, and the dialog inside it stays at
    // the set's client corner: no row of the dialog slides under the tool frame's caption.
    const host::RectPx page = host::MakeRectPx(
        topLeft, {m_size.cx + std::max(0, -topLeft.x), m_size.cy + std::max(0, -topLeft.y)});
    m_palette.Handle().Place(page);
    if (m_dialog != nullptr)
        m_dialog->Handle().Place(
            host::MakeRectPx({std::max(0, -topLeft.x), std::max(0, -topLeft.y)}, m_size));
}

bool CPaletteDialog::MayTakeFocus()
{
    DisableReSize();
    ShowDialog();
    return PaletteSet::MayTakeFocus();
}

void CPaletteDialog::ShowDialog()
{
    if (m_dialog == nullptr)
        return;
    const host::WindowHandle dialog = m_dialog->Handle();
    if (dialog.Exists() && (dialog.Style() & host::style::kVisible) == 0)
        dialog.Show(host::ShowCommand::Show);
}

bool CPaletteDialog::OnCloseRequest()
{
    if (m_queryClose != nullptr) {
        if (!m_queryClose())
            return true;
        PostCancelToDialog();
        return false;
    }
    if (m_destroyOnClose != 0) {
        DestroyPalette();
        return true;
    }
    PostCancelToDialog();
    return false;
}

bool CPaletteDialog::PreTranslate(host::Message& m)
{
    if (m.id == host::msg::kKeyDown && m.wParam == kKeyEscape) {
        if (m_queryClose == nullptr) {
            if (m_destroyOnClose != 0)
                DestroyPalette();
            else
                PostCancelToDialog();
        } else if (m_queryClose()) {
            PostCancelToDialog();
            if (m_destroyOnClose != 0)
                DestroyPalette();
        }
        return true;  // the set's close answers Escape: the dialog's own Escape would cancel twice
    }
    return PaletteSet::PreTranslate(m);
}

void CPaletteDialog::PostCancelToDialog()
{
    if (m_dialog != nullptr)
        host::Post(m_dialog->Handle(), host::msg::kCommand,
                   host::MakeWParam(host::kIdCancel, host::notify::kButtonClicked));
}

void CPaletteDialog::DestroyPalette()
{
    // A floating set goes with its tool frame, so no empty frame stays on the screen.
    if (host::MiniFrame* frame = FloatingFrame())
        frame->Handle().Destroy();
    else
        Handle().Destroy();
}

bool CPaletteDialog::ExtendContextMenu(host::Menu& menu, int firstCmd, int lastCmd)
{
    // LoadText makes the library's resources current for each load.
    const std::wstring sizeWord = hostutil::LoadText(hostutil::res::kPaletteSize);
    const std::wstring moveWord = hostutil::LoadText(hostutil::res::kPaletteMove);
    const auto offered = [](const std::wstring& text, const std::wstring& word) {
        return !word.empty() && StartsWith(text, word);  // a missing word removes nothing
    };
    for (int i = menu.Count() - 1; i >= 0; --i) {
        const std::wstring text = menu.ItemText(i);
        if (text.empty() || offered(text, sizeWord) || offered(text, moveWord))
            menu.Remove(i);
    }
    return PaletteSet::ExtendContextMenu(menu, firstCmd, lastCmd);
}
