// The attribute bars, their place beside the design-manager palette, and their three commands.
#include "tarvo/app/shell/attribute_palettes.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/ui/a_view.h"
#include "kxcomn/ui/att_frame.h"
#include "kxcomn/ui/attribute_items.h"
#include "kxcomn/ui/ent_view.h"
#include "tarvo/app/attribute_frames.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/os_version.h"
#include "host/ui/paint_scope.h"
#include "host/ui/painting.h"

#include <algorithm>

namespace tarvo {
namespace {

// Lists the attributes of the selected parts in one of two control bars, each made on first use,
// owned by the palette registry and shown again later. A command collects a selection,
// AttributePartsOf reduces it to entities with attribute data, and the customer setting or the
// command decides which bar gets them. Inside a bar, a page dialog holds a splitter frame, whose
// type the derived class supplies through NewFrame. AttrEditSec3D makes no bar; it redraws what
// the second bar already lists.
constexpr wchar_t kBarTitle[] = L"属性編集";
// The bars can exist side by side in the main frame, so each needs its own control id. Make
// chooses between them by dock side.
constexpr int kClassicBarId = 0x7312;
constexpr int kBar2011Id = 0x7313;
constexpr host::SizePx kClassicBarSize{600, 300};
constexpr host::PointPx kClassicBarCorner{100, 100};
constexpr unsigned kBarStyle = host::style::kChild | host::style::kVisible |
                               host::style::kClipChildren;
constexpr unsigned kEscapeKey = 0x1B;
// The pipe and duct palettes' commands that re-read the 3D state of their routes.
constexpr unsigned kPipePalette3DCommand = 239;
constexpr unsigned kDuctPalette3DCommand = 440;

// The page the frame sits on: a child dialog of the bar's title, so that window actions at the
// command prompt find the frame's controls.
class FramePage : public host::Dialog {
public:
    FramePage()
        : host::Dialog(host::DialogTemplate{.caption = kBarTitle,
                                            .style = host::style::kChild | host::style::kVisible,
                                            .rectDlu = {0, 0, 200, 150}})
    {
    }
    ~FramePage() override = default;
    void SetContent(host::Window* content) { m_content = content; }
    host::LResult OnMessage(host::Message& m) override
    {
        // A size message can arrive before SetContent has been called, hence the null test.
        // Afterwards the content fills the page's whole client area.
        if (m.id == host::msg::kSize && m_content != nullptr && m_content->Handle().Exists())
            m_content->Handle().Place(Handle().ClientRect());
        return host::Dialog::OnMessage(m);
    }

private:
    // Not owned. The bar holds both objects and destroys the content before the page.
    host::Window* m_content = nullptr;
};

template <class Bar>
Bar* Registered(PaletteKind kind)
{
    // Gives null when nothing is registered for the kind and also when the registered palette is
    // of another class.
    return dynamic_cast<Bar*>(FindPalette(kind));
}

// Shows a bar again; a hidden one is first recorded as the window the next command closes.
void ShowAndRegister(host::ControlBar& bar)
{
    if (!bar.IsShown())
        KxComn_SetCurrentWindow(bar.Handle(), true, host::msg::kCommand, 2, 0);
    bar.ShowBar(true);
}

// The pick-first set, else a new selection; nullopt when that selection is cancelled.
std::optional<host::ObjectIdList> SelectedEntities()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return std::nullopt;
    host::ObjectIdList picked = doc->PickFirst();
    if (!picked.empty())
        return picked;
    auto set = host::SelectionSet::Select(L"");
    if (!set)
        return std::nullopt;
    return set->Ids();
}

// The classic bar, made and registered on first use, shown and recorded; null when it cannot
// be made.
CDockAttWnd* OpenClassicBar()
{
    // A registered bar whose window has gone does not count; a new one is then made and registered
    // under the same kind.
    if (CDockAttWnd* bar = Registered<CDockAttWnd>(PaletteKind::AttributeEdit2);
        bar != nullptr && bar->Handle().Exists()) {
        ShowAndRegister(*bar);
        return bar;
    }
    auto made = std::make_unique<CDockAttWnd>();
    if (!made->Make(kClassicBarSize, host::dock_side::kLeft, kClassicBarCorner))
        return nullptr;
    // The plain pointer is taken before the move, which leaves made empty. From then on the
    // registry owns the bar.
    CDockAttWnd* bar = made.get();
    RegisterPalette(PaletteKind::AttributeEdit2, std::move(made));
    // Make has already shown the bar, so ShowAndRegister would skip the recording; a new bar is
    // therefore recorded here directly.
    KxComn_SetCurrentWindow(bar->Handle(), true, host::msg::kCommand, 2, 0);
    return bar;
}

// The attribute bar at place (screen), made and registered on first use, shown and recorded.
CDockAttWnd_2011* OpenBar2011(const host::RectPx& place)
{
    if (CDockAttWnd_2011* bar = Registered<CDockAttWnd_2011>(PaletteKind::AttributeEdit);
        bar != nullptr && bar->Handle().Exists()) {
        // Only a floating bar is moved to the new place; without a floating frame it stays where
        // it is.
        if (host::MiniFrame* frame = bar->FloatingFrame())
            (void)frame->Handle().Place(place);
        ShowAndRegister(*bar);
        return bar;
    }
    auto made = std::make_unique<CDockAttWnd_2011>();
    // A new bar gets a reduced size, while an existing floating frame above takes the full
    // rectangle.
    const host::SizePx size = AttributeBarCreateSize(place.Size(), host::QueryOsVersion().major);
    if (!made->Make(size, host::dock_side::kNone, place.TopLeft()))
        return nullptr;
    CDockAttWnd_2011* bar = made.get();
    RegisterPalette(PaletteKind::AttributeEdit, std::move(made));
    KxComn_SetCurrentWindow(bar->Handle(), true, host::msg::kCommand, 2, 0);
    return bar;
}

void ShowInClassicBar(const host::ObjectIdList& parts)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    // With no parts the classic bar is not opened at all, whereas AttrEdit still opens the other
    // bar with an empty list.
    if (parts.empty() || doc == nullptr)
        return;
    // The list pane is not handed the parts. They become the document's pick-first set before
    // SSGet is called, so this order matters.
    doc->SetPickFirst(parts);
    CDockAttWnd* bar = OpenClassicBar();
    CAttFrameWnd_KX* frame = bar != nullptr ? bar->GetFrame() : nullptr;
    if (CEntView_KX* list = frame != nullptr ? frame->GetLeftPane() : nullptr)
        list->SSGet();
}

// A linked section drawing with its partner plan open.
bool InLinkedSectionDrawing()
{
    const host::Document* doc = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    // GetPlanRecord fills plan, so it must run before the null test; a section whose plan is not
    // open does not count as linked.
    return CSecCtrl::IsSectionDocument(doc) && CSecCtrl::GetPlanRecord(doc, plan) &&
           plan != nullptr;
}

void PostCommand(host::WindowHandle window, unsigned id)
{
    (void)host::Post(window, host::msg::kCommand, host::MakeWParam(id, 0), 0);
}

}  // namespace

AttributeBar::~AttributeBar()
{
    // Children first, while the windows they sit in still exist.
    m_frame.reset();
    m_page.reset();
}

bool AttributeBar::Make(host::SizePx size, unsigned dockSides, host::PointPx floatAt)
{
    host::FrameWindow& main = host::MainFrame();
    if (!CreateBar(main, kBarTitle, kBarStyle, {0, 0, size.cx, size.cy},
                   dockSides == host::dock_side::kLeft ? kClassicBarId : kBar2011Id))
        return false;
    // Page and frame stay local until both windows exist. A failure on the way leaves the members
    // empty, and SizeChanged does nothing meanwhile.
    auto page = std::make_unique<FramePage>();
    if (!page->CreateModeless(this))
        return false;
    auto frame = NewFrame();
    if (!frame->Create({.text = kBarTitle,
                        .style = kBarStyle,
                        .rect = page->Handle().ClientRect(),
                        .parent = page->Handle()}))
        return false;
    page->SetContent(frame.get());
    m_page = std::move(page);
    m_frame = std::move(frame);
    // Size messages sent while the bar was being created found no page, so the page is fitted once
    // by hand.
    SizeChanged();
    SetDockSides(dockSides);
    // Adds the side to those the main frame already allows, so docking set up for other bars keeps
    // working.
    if (dockSides != host::dock_side::kNone)
        main.AllowDocking(main.DockingSides() | dockSides);
    if (!main.FloatBar(*this, floatAt))
        return false;
    ShowBar(true);
    return true;
}

void AttributeBar::SizeChanged()
{
    if (m_page == nullptr || !m_page->Handle().Exists())
        return;
    host::RectPx rect = Handle().ClientRect();
    // Capped at the bottom edge: a bar lower than the strip gives the page an empty rectangle, not
    // an inverted one.
    rect.top = std::min(rect.top + kAttributeBarStripPx, rect.bottom);
    (void)m_page->Handle().Place(rect);
}

void AttributeBar::DrawBorders(host::Message& paint)
{
    host::PaintScope scope(paint);
    host::Canvas& canvas = scope.Target();
    const host::RectPx client = Handle().ClientRect();
    canvas.FillSolid(client, host::classic_color::kFace);
    if (!IsDocked())
        return;
    // Two raised bars, 4 pixels apart, along the strip.
    for (const int y : {1, 5}) {
        // The bars cover rows 0 to 2 and 4 to 6. With a client height of 6 the second would need
        // row 6, so only the first is drawn.
        if (y + 1 >= client.bottom)
            break;
        canvas.Use(host::Pen{.color = host::classic_color::kHighlight});
        canvas.DrawLine({2, y - 1}, {client.right - 2, y - 1});
        canvas.Use(host::Pen{.color = host::classic_color::kShadow});
        canvas.DrawLine({2, y + 1}, {client.right - 2, y + 1});
    }
}

host::LResult AttributeBar::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kSize: {
            // The base class handles the new size first; the page is then fitted to the resulting
            // client area.
            const host::LResult result = host::ControlBar::OnMessage(m);
            SizeChanged();
            return result;
        }
        case host::msg::kPaint:
            DrawBorders(m);
            return 0;
        default:
            return host::ControlBar::OnMessage(m);
    }
}

bool AttributeBar::PreTranslate(host::Message& m)
{
    // Escape hides the bar without destroying it, and returning true stops the key from being
    // processed further. While the bar is hidden the key passes on.
    if (m.id == host::msg::kKeyDown && m.wParam == kEscapeKey && IsShown()) {
        ShowBar(false);
        return true;
    }
    return host::ControlBar::PreTranslate(m);
}

host::RectPx AttributeBarPlace(const host::RectPx& designManager)
{
    if (designManager.IsEmpty())
        return kDefaultAttributeBarRect;
    const int height = designManager.Height();
    // The bar takes the lower 60 percent of the manager. For top 100 and height 500 it runs from
    // 300 to 600. Both parts are cut to whole pixels, so with height 501 it also ends at 600, one
    // pixel above the manager's edge.
    const int top = designManager.top + static_cast<int>(height * 0.4);
    return {designManager.left, top, designManager.right,
            top + static_cast<int>(height * 0.6)};
}

host::SizePx AttributeBarCreateSize(host::SizePx place, int osMajorVersion)
{
    host::SizePx size = place;
    if (size.cx > 4)
        size.cx -= 3;
    if (size.cy > 21)
        size.cy -= 20;
    // The second cut works on the already reduced size. A place of 300 by 400 becomes 297 by 380,
    // and with a major version above 5, 289 by 365. The limits keep a reduced side from falling
    // below 2.
    if (osMajorVersion > 5) {
        if (size.cx > 9)
            size.cx -= 8;
        if (size.cy > 16)
            size.cy -= 15;
    }
    return size;
}

host::ObjectIdList AttributePartsOf(const host::ObjectIdList& selected)
{
    host::ObjectIdList parts;
    for (host::ObjectId id : selected) {
        host::ObjectId part2d;
        // The 2D part is looked up in the block's own drawing, which need not be the working one.
        if (KXComn_isKX3DID(id, &part2d, id.GetDatabase()) == 0 &&
            host::OpenForRead<host::DbObject>(part2d))
            id = part2d;
        // Entities without attribute data drop out here. The rest keep their selection order, and
        // an entity reached twice is listed twice.
        if (auto entity = host::OpenForRead<host::Entity>(id);
            entity && hostutil::HasXData(*entity, L"KX_ATTR"))
            parts.push_back(id);
    }
    return parts;
}

CDockAttWnd* ClassicAttributeBar()
{
    return Registered<CDockAttWnd>(PaletteKind::AttributeEdit2);
}

CDockAttWnd_2011* AttributeBar2011()
{
    return Registered<CDockAttWnd_2011>(PaletteKind::AttributeEdit);
}

void AttrEdit2()
{
    if (const auto selected = SelectedEntities())
        ShowInClassicBar(AttributePartsOf(*selected));
}

void AttrEdit()
{
    // A cancelled selection ends the command before any bar is touched. A selection without
    // attribute parts goes on and shows an empty list.
    const auto selected = SelectedEntities();
    if (!selected)
        return;
    const host::ObjectIdList parts = AttributePartsOf(*selected);
    if (Settings().rvmCustomer) {
        ShowInClassicBar(parts);
        return;
    }
    const host::WindowHandle manager = PaletteWindow(PaletteKind::DesignManager);
    // With no design-manager window the empty rectangle makes AttributeBarPlace return its default
    // position.
    const host::RectPx place =
        AttributeBarPlace(manager.IsNull() ? host::RectPx{} : manager.ScreenRect());
    CDockAttWnd_2011* bar = OpenBar2011(place);
    CAView* view = bar != nullptr ? bar->GetRightPane() : nullptr;
    if (view == nullptr)
        return;
    const host::StringList noCaptions;
    // A record item too short to show must not end the command with an error.
    kxcomn::FillLoggingErrors(L"KX_ATTR_EDIT", [&] { view->AddListView(parts, &noCaptions); });
}

void AttrEditSec3D()
{
    CDockAttWnd_2011* bar = AttributeBar2011();
    // Works only on a bar that already exists, and never in a section drawing whose plan is open.
    if (bar == nullptr || !bar->Handle().Exists() || InLinkedSectionDrawing())
        return;
    const CAView* view = bar->GetRightPane();
    // A copy of the ids, so the loop does not depend on the view keeping its list unchanged during
    // the redraws.
    const host::ObjectIdList listed = view != nullptr ? view->m_entityIds : host::ObjectIdList{};
    for (const host::ObjectId id : listed) {
        // The bar may still list entities that have since been erased; these are skipped. The test
        // handle is a temporary, closed again before the redraw.
        if (!host::OpenForRead<host::DbObject>(id))
            continue;
        // Each redraw sits between its own pair of suspend calls, so a step added here must not
        // leave the loop body between the two.
        KxceComn_Suspend3D(1, false);
        KxceComn_Draw3D(id, 2, 1);
        KxceComn_Suspend3D(0, true);
    }
    // Only one palette is told: the duct palette gets its command only when there is no pipe
    // palette window.
    if (const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe); !pipe.IsNull())
        PostCommand(pipe, kPipePalette3DCommand);
    else if (const host::WindowHandle duct = PaletteWindow(PaletteKind::Duct); !duct.IsNull())
        PostCommand(duct, kDuctPalette3DCommand);
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view3d = doc->ViewHandle(); !view3d.IsNull())
            (void)host::Post(view3d, host::msg::kActivate, 1, 0);
}

}  // namespace tarvo

CDockAttWnd::~CDockAttWnd() = default;

CAttFrameWnd_KX* CDockAttWnd::GetFrame() const
{
    return dynamic_cast<CAttFrameWnd_KX*>(Frame());
}

std::unique_ptr<kxcomn::SplitterFrame> CDockAttWnd::NewFrame() const
{
    // GetFrame casts to this same class, so the two must change together; otherwise the cast gives
    // null and ShowInClassicBar finds no list to fill.
    return std::make_unique<CAttFrameWnd_KX>();
}

CDockAttWnd_2011::~CDockAttWnd_2011() = default;

CAFrameWnd* CDockAttWnd_2011::GetFrame() const
{
    return dynamic_cast<CAFrameWnd*>(Frame());
}

CAView* CDockAttWnd_2011::GetRightPane() const
{
    CAFrameWnd* frame = GetFrame();
    // Passes a missing frame on as null, which AttrEdit and AttrEditSec3D both test for.
    return frame != nullptr ? frame->GetRightPane() : nullptr;
}

std::unique_ptr<kxcomn::SplitterFrame> CDockAttWnd_2011::NewFrame() const
{
    return std::make_unique<CAFrameWnd>();
}
