// The docked attribute palettes and their commands.
#include "tarvo/app/attribute_palette.h"

#include "kxcomn/ui/a_view.h"
#include "kxcomn/ui/att_frame.h"
#include "kxcomn/ui/attribute_items.h"
#include "kxcomn/ui/ent_view.h"
#include "tarvo/app/attribute_frames.h"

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

// One palette set with one page holding a frame of class Frame. Main thread only.
template <class Frame>
struct AttributePalette {
    std::unique_ptr<host::PaletteSet> set;
    std::unique_ptr<FramePage> page;
    std::unique_ptr<FrameDialog> dialog;
    std::unique_ptr<Frame> frame;

    // Makes the set on first use and shows it; the frame, or null when a window cannot be made.
    Frame* Open(const wchar_t* title, int id)
    {
        if (!frame && !Make(title, id)) {
            Destroy();
            return nullptr;
        }
        set->ShowBar(true);
        return frame.get();
    }
    bool Make(const wchar_t* title, int id)
    {
        host::FrameWindow& main = host::MainFrame();
        set = std::make_unique<host::PaletteSet>();
        if (!set->Create(title, host::style::kVisible, kPaletteRect, main, id))
            return false;
        set->SetDockSides(host::dock_side::kAny);
        if (!set->IsDocked() && !set->IsFloating()) {
            main.AllowDocking(main.DockingSides() | host::dock_side::kRight);
            (void)main.DockBar(*set, host::DockSide::Right);
        }
        page = std::make_unique<FramePage>();
        if (!page->Create(title, set->Handle()) || set->AddPalette(*page) < 0)
            return false;
        dialog = std::make_unique<FrameDialog>(title);
        if (!dialog->CreateModeless(page.get()))
            return false;
        page->SetContent(dialog.get());
        FillWith(*page, dialog.get());
        frame = std::make_unique<Frame>();
        if (!frame->Create({.text = title,
                            .style = host::style::kChild | host::style::kVisible,
                            .rect = dialog->Handle().ClientRect(),
                            .parent = dialog->Handle()}))
            return false;
        dialog->SetContent(frame.get());
        return true;
    }
    void Destroy()
    {
        frame.reset();
        dialog.reset();
        page.reset();
        set.reset();
    }
};

AttributePalette<CAFrameWnd>& Docked()
{
    static AttributePalette<CAFrameWnd> palette;
    return palette;
}

AttributePalette<CAttFrameWnd_KX>& Window()
{
    static AttributePalette<CAttFrameWnd_KX> palette;
    return palette;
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
    CAFrameWnd* frame = Docked().Open(L"属性", kDockedPaletteId);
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
    CAttFrameWnd_KX* frame = Window().Open(L"属性編集", kWindowPaletteId);
    if (CEntView_KX* list = frame != nullptr ? frame->GetLeftPane() : nullptr)
        list->SSGet();
}

CAFrameWnd* DockedAttributeFrame()
{
    return Docked().frame.get();
}

CAttFrameWnd_KX* AttributeWindowFrame()
{
    return Window().frame.get();
}

host::PaletteSet* DockedAttributePalette()
{
    return Docked().set.get();
}

host::PaletteSet* AttributeWindowPalette()
{
    return Window().set.get();
}

CAView* DockedAttributeView()
{
    CAFrameWnd* frame = DockedAttributeFrame();
    return frame != nullptr ? frame->GetRightPane() : nullptr;
}

void DestroyAttributePalettes()
{
    Docked().Destroy();
    Window().Destroy();
}

}  // namespace tarvo
