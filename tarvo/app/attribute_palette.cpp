// The docked attribute palettes and their commands.
#include "tarvo/app/attribute_palette.h"

#include "kxcomn/ui/a_view.h"
#include "kxcomn/ui/att_frame.h"
#include "kxcomn/ui/attribute_items.h"
#include "kxcomn/ui/ent_view.h"
#include "tarvo/app/attribute_frames.h"
#include "tarvo/app/shell/palette_registry.h"

#include "host/editor/document_manager.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/palette_set.h"
#include "host/ui/windows.h"

#include <memory>

namespace tarvo {
namespace {

constexpr host::RectPx kPaletteRect{0, 0, 320, 420};
constexpr int kDockedPaletteId = 0x7310;
constexpr int kWindowPaletteId = 0x7311;

// Places content over the whole client area of window when its size changes.
void FillWith(const host::Window& window, host::Window* content)
{
    if (content != nullptr && !content->Handle().IsNull())
        content->Handle().Place(window.Handle().ClientRect());
}

// A palette page whose content window fills it.
class FramePage : public host::Palette {
public:
    ~FramePage() override = default;
    void SetContent(host::Window* content) { m_content = content; }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kSize)
            FillWith(*this, m_content);
        return host::Palette::OnMessage(m);
    }

private:
    host::Window* m_content = nullptr;
};

// The modeless dialog a page shows the frame in, so that window actions reach the frame's
// controls by the palette's caption.
class FrameDialog : public host::Dialog {
public:
    explicit FrameDialog(const wchar_t* caption)
        : host::Dialog(host::DialogTemplate{.caption = caption,
                                            .style = host::style::kChild | host::style::kVisible,
                                            .rectDlu = {0, 0, 200, 260}})
    {
    }
    ~FrameDialog() override = default;
    void SetContent(host::Window* content) { m_content = content; }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kSize)
            FillWith(*this, m_content);
        return host::Dialog::OnMessage(m);
    }

private:
    host::Window* m_content = nullptr;
};

// A palette set with one page holding a frame of class Frame. The set owns its page, the dialog
// and the frame, so the palette registry, which owns the set, frees them all with it.
template <class Frame>
class AttributePaletteSet : public host::PaletteSet {
public:
    ~AttributePaletteSet() override
    {
        // Children first, while the windows they sit in still exist.
        m_frame.reset();
        m_dialog.reset();
        m_page.reset();
    }
    Frame* GetFrame() const { return m_frame.get(); }

    // Makes the set, docked on the main frame's right when it has no stored place, and its
    // content; false when a window cannot be made.
    bool Make(const wchar_t* title, int id)
    {
        host::FrameWindow& main = host::MainFrame();
        if (!Create(title, host::style::kVisible, kPaletteRect, main, id))
            return false;
        SetDockSides(host::dock_side::kAny);
        if (!IsDocked() && !IsFloating()) {
            main.AllowDocking(main.DockingSides() | host::dock_side::kRight);
            (void)main.DockBar(*this, host::DockSide::Right);
        }
        m_page = std::make_unique<FramePage>();
        if (!m_page->Create(title, Handle()) || AddPalette(*m_page) < 0)
            return false;
        m_dialog = std::make_unique<FrameDialog>(title);
        if (!m_dialog->CreateModeless(m_page.get()))
            return false;
        m_page->SetContent(m_dialog.get());
        FillWith(*m_page, m_dialog.get());
        m_frame = std::make_unique<Frame>();
        if (!m_frame->Create({.text = title,
                              .style = host::style::kChild | host::style::kVisible,
                              .rect = m_dialog->Handle().ClientRect(),
                              .parent = m_dialog->Handle()}))
            return false;
        m_dialog->SetContent(m_frame.get());
        return true;
    }

private:
    std::unique_ptr<FramePage> m_page;
    std::unique_ptr<FrameDialog> m_dialog;
    std::unique_ptr<Frame> m_frame;
};

using DockedPalette = AttributePaletteSet<CAFrameWnd>;
using WindowPalette = AttributePaletteSet<CAttFrameWnd_KX>;

template <class Set>
Set* Registered(PaletteKind kind)
{
    return dynamic_cast<Set*>(FindPalette(kind));
}

// The registered set of the kind, made and registered on first use, and shown; its frame, or
// null when a window cannot be made.
template <class Set>
auto* OpenPalette(PaletteKind kind, const wchar_t* title, int id)
{
    Set* set = Registered<Set>(kind);
    if (set == nullptr) {
        auto made = std::make_unique<Set>();
        if (!made->Make(title, id))
            return decltype(made->GetFrame()){nullptr};
        set = made.get();
        RegisterPalette(kind, std::move(made));
    }
    set->ShowBar(true);
    return set->GetFrame();
}

// The current document's pick-first set; empty without a document.
host::ObjectIdList PickedEntities()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? doc->PickFirst() : host::ObjectIdList{};
}

}  // namespace

void AttrEdit2()
{
    const host::ObjectIdList picked = PickedEntities();
    if (picked.empty())
        return;
    CAFrameWnd* frame =
        OpenPalette<DockedPalette>(PaletteKind::AttributeEdit2, L"属性", kDockedPaletteId);
    CAView* view = frame != nullptr ? frame->GetRightPane() : nullptr;
    if (view == nullptr)
        return;
    const host::StringList noIds;
    // A record item too short to show must not end the command with an error.
    kxcomn::FillLoggingErrors(L"KX_ATTR_EDIT2", [&] { view->AddListView(picked, &noIds); });
}

void AttrEdit()
{
    if (PickedEntities().empty())
        return;
    CAttFrameWnd_KX* frame =
        OpenPalette<WindowPalette>(PaletteKind::AttributeEdit, L"属性編集", kWindowPaletteId);
    if (CEntView_KX* list = frame != nullptr ? frame->GetLeftPane() : nullptr)
        list->SSGet();
}

CAFrameWnd* DockedAttributeFrame()
{
    const DockedPalette* set = Registered<DockedPalette>(PaletteKind::AttributeEdit2);
    return set != nullptr ? set->GetFrame() : nullptr;
}

CAttFrameWnd_KX* AttributeWindowFrame()
{
    const WindowPalette* set = Registered<WindowPalette>(PaletteKind::AttributeEdit);
    return set != nullptr ? set->GetFrame() : nullptr;
}

host::PaletteSet* DockedAttributePalette()
{
    return Registered<DockedPalette>(PaletteKind::AttributeEdit2);
}

host::PaletteSet* AttributeWindowPalette()
{
    return Registered<WindowPalette>(PaletteKind::AttributeEdit);
}

CAView* DockedAttributeView()
{
    CAFrameWnd* frame = DockedAttributeFrame();
    return frame != nullptr ? frame->GetRightPane() : nullptr;
}

void DestroyAttributePalettes()
{
    DestroyPalette(PaletteKind::AttributeEdit2);
    DestroyPalette(PaletteKind::AttributeEdit);
}

}  // namespace tarvo
