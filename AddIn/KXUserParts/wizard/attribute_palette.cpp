/*
 * Keeps one floating palette bar in a function-local static slot and fills its record list.
 * ShowAttributePalette makes the bar when there is none or its window has gone, and otherwise
 * shows the existing one again; it then passes the rows and both command names to the left pane of
 * the bar's frame. Hiding leaves the object and its place alone, while DestroyAttributePalette
 * clears the slot.
 */
#include "AddIn/KXUserParts/wizard/attribute_palette.h"

#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/shared/language_texts.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/ui/up_att_frame.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

#include <algorithm>

namespace {

constexpr unsigned kBarStyle =
    host::style::kChild | host::style::kVisible | host::style::kClipChildren;
constexpr host::RectPx kBarRect{0, 0, 600, 300};
constexpr host::PointPx kBarCorner{100, 100};
// The strip above the frame where a docked bar would draw its gripper.
constexpr int kStripPx = 6;

// The bar is owned; the list is a borrowed view inside the bar's frame and must not be used once
// the bar is gone.
struct PaletteHolder {
    std::unique_ptr<CUserPartsView77> bar;
    CUPEntView* list = nullptr;
};

PaletteHolder& PaletteSlot()
{
    static PaletteHolder holder;
    return holder;
}

}  // namespace

CUserPartsView77::CUserPartsView77() : m_frame(std::make_unique<CUPAttFrameWnd>()) {}

CUserPartsView77::~CUserPartsView77()
{
    // The frame's windows go before the bar's own.
    m_frame.reset();
}

bool CUserPartsView77::Make()
{
    // Stays in force to the end of Make, so both texts below are loaded with the selected
    // language's resources.
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    host::FrameWindow& main = host::MainFrame();
    if (!CreateBar(main, kxup::LoadText(kxup::res::kWizardTitle), kBarStyle, kBarRect, 0))
        return false;
    if (!m_frame->Create({.text = kxup::LoadText(kxup::res::kEditAttributes),
                          .style = kBarStyle,
                          .rect = Handle().ClientRect(),
                          .parent = Handle()}))
        return false;
    // The frame was created over the whole client area; this moves it below the strip.
    PlaceFrame();
    SetDockSides(host::dock_side::kNone);
    if (!main.FloatBar(*this, kBarCorner))
        return false;
    ShowBar(true);
    return true;
}

bool CUserPartsView77::CanFrameworkTakeFocus()
{
    return false;
}

void CUserPartsView77::PlaceFrame()
{
    // A size message may reach the bar before its frame has a window.
    if (!m_frame->Handle().Exists())
        return;
    host::RectPx rect = Handle().ClientRect();
    // The limit keeps the rectangle from turning over in a very low bar: with a client height of
    // 4, top becomes 4 and the frame is empty, not negative.
    rect.top = std::min(rect.top + kStripPx, rect.bottom);
    (void)m_frame->Handle().Place(rect);
}

host::LResult CUserPartsView77::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kSize) {
        // The base handles the new size first, then the frame is fitted to the resulting client
        // area.
        const host::LResult result = host::ControlBar::OnMessage(m);
        PlaceFrame();
        return result;
    }
    return host::ControlBar::OnMessage(m);
}

namespace kxup {

bool ShowAttributePalette(const host::StringList& rows, const std::wstring& tablePath,
                          const std::wstring& partName, const std::wstring& levelName)
{
    PaletteHolder& holder = PaletteSlot();
    if (holder.bar && holder.bar->Handle().Exists()) {
        holder.bar->ShowBar(true);
    } else {
        // Goes into the slot only after Make has succeeded, so a failed attempt leaves no
        // half-made bar there and the next show tries again.
        auto made = std::make_unique<CUserPartsView77>();
        if (!made->Make())
            return false;
        holder.bar = std::move(made);
    }
    // Fetched on every show, because a newly made bar has a new list.
    holder.list = holder.bar->Frame().GetLeftPane();
    if (holder.list == nullptr)
        return false;
    // DataDisp reports success with 0. The bar is already shown by now, so false does not mean
    // that nothing is on the screen.
    return holder.list->DataDisp(rows, tablePath, partName, levelName, kConfirmCommand,
                                 kBackCommand) == 0;
}

void HideAttributePalette()
{
    const PaletteHolder& holder = PaletteSlot();
    if (holder.bar && holder.bar->Handle().Exists())
        KxComn_ShowWindow(holder.bar->Handle(), 0);
}

CUserPartsView77* AttributePalette()
{
    return PaletteSlot().bar.get();
}

CUPEntView* AttributePaletteList()
{
    return PaletteSlot().list;
}

void DestroyAttributePalette()
{
    PaletteHolder& holder = PaletteSlot();
    // The borrowed pointer goes first, then the window, then the object that owns the frame.
    // Calling this again, or before any show, does nothing.
    holder.list = nullptr;
    if (holder.bar && holder.bar->Handle().Exists())
        (void)holder.bar->Handle().Destroy();
    holder.bar.reset();
}

}  // namespace kxup
