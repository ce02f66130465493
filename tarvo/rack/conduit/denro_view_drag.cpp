// The conduit palette's drag notifications and the conduit route commands.
#include "tarvo/rack/conduit/denro_view_drag.h"

#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/conduit/denro_palette_values.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/rack/palette/route_palette_frame.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <optional>
#include <vector>

namespace tarvo::rack::conduit {
namespace {

namespace ids = view_ids;

constexpr wchar_t kDenroDragPrompt[] = L"電路経路配置";
constexpr unsigned kDenroMenuHeight = 100;
// The same right angle at which AlignDenroJoint shows a joint.
constexpr double kDenroSnapAngle = 90.0;

// The call-backs in list order with the mode until one answers other than skip; a call-back may
// replace the list, so a copy is walked.
int RunDenroCallbackList(dragdata& drag, CDenroView& palette, int mode, int stopAt)
{
    const std::vector<DenroCallback> callbacks = DenroCallbacks();
    for (const DenroCallback callback : callbacks) {
        // In mode 0 an answer of 1 passes on to the next call-back, in mode 1 it stops the walk. A
        // cursor move before the first point, with nothing located, therefore gets 1 from
        // DenroFirstPoint and ends as -1.
        const int answer = callback(drag, palette.m_ids, palette, mode);
        if (answer == stopAt || (mode == 1 && answer == 1))
            return answer;
    }
    return -1;
}

// The route finished on Enter or by a call-back; with 経路継続 "ON" the next one starts.
host::LResult FinishDenroRoute(CDenroView& palette)
{
    // The route is closed first, because the next command empties the id lists that the grouping
    // reads.
    EndDenroRoute(palette);
    if (ReadOption(L"経路継続") == L"ON")
        (void)ApiComn_sendCommand(L"KX_MAKE_DENRO", false, false, true);
    return 0;
}

// Answers 0 once the route is finished and 1 while it goes on. A committed segment answers 0 from
// the call-back and so 1 here; ending on an existing piece answers 1 there and finishes the route.
host::LResult OnDenroAccept(CDenroView& palette, dragdata& drag)
{
    if (drag.status == -1)
        return FinishDenroRoute(palette);
    const int answer = RunDenroCallbackList(drag, palette, 1, 0);
    if (answer == 0)
        return 1;
    if (answer == 1)
        return FinishDenroRoute(palette);
    return 1;
}

// The hook removes itself when there is no drag to serve or system mode is on, and
// MakeDenroCommand sets it again. As m_pDrag is filled by the move message, the menu needs at
// least one cursor move first.
host::Menu* BuildDenroDragMenu(const host::ClassInfo* /*hostClass*/,
                               const host::ObjectIdList* /*ids*/, host::Menu* menu,
                               CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CDenroView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr ||
        Settings().keitouMode) {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    *menu = host::Menu();
    (void)menu->AddItem(kDenroMenuHeight, L"高さ選択");
    return menu;
}

// The choice is posted to the palette as its height button instead of being carried out inside the
// menu call. The drag is tested again because it may have ended since the menu was built.
void OnDenroDragMenuCommand(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CDenroView*>(palettePointer);
    if (palette == nullptr || palette->m_pDrag == nullptr || id != kDenroMenuHeight)
        return;
    tarvo::rack::PostPaletteButton(*palette, ids::kHeightPick);
}

}  // namespace

// 0 accepts and 1 refuses. The kind is the first KX_LINK string up to its first bar: "A|B" gives
// "A", and a string without a bar is taken whole. A candidate without that data passes no kind at
// all, which differs from an empty one.
int DenroPickFilter(host::ObjectId candidate)
{
    std::optional<std::wstring> kind;
    if (const auto link = hostutil::XDataStrings(candidate, L"KX_LINK"); link && !link->empty()) {
        const std::wstring& first = link->front();
        kind = first.substr(0, first.find(L'|'));
    }
    return DenroPickAccepts(kind, ReadOption(L"DENRO_KIKI")) ? 0 : 1;
}

// Runs on cancel as well as on a finished route, so pieces already committed stay in the drawing
// and are grouped. Clearing m_pDrag also puts the drag menu out of action.
void EndDenroRoute(CDenroView& palette)
{
    (void)RootComn_MakeGroup(palette.m_ids, palette.m_groupIds);
    palette.m_pDrag = nullptr;
    if (!Settings().keitouMode)
        return;
    // Setting the text alone would not settle the height, so the kill-focus notice is posted after
    // it and the palette applies its own rule for that field.
    palette.Item(ids::kHeightList).SetText(L"0");
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kHeightList),
                                      static_cast<unsigned>(host::notify::kComboKillFocus)),
                     palette.Item(ids::kHeightList).AsLParam());
}

// False means not handled, with result left untouched. The focus message lies inside the number
// range and is excluded by name.
bool HandleDenroDragMessage(CDenroView& palette, host::Message& m, host::LResult& result)
{
    if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_FREE || m.id == DRAGMSG_FOCUS)
        return false;
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    if (drag == nullptr)
        return false;
    switch (m.id) {
        case DRAGMSG_MOVE:
            // Refreshed on every move; the menu hooks test this pointer to know that a drag is
            // running.
            palette.m_pDrag = drag->drag;
            if (drag->drag != nullptr)
                drag->drag->SetLocate(1, 1, nullptr, nullptr);
            (void)RunDenroCallbackList(*drag, palette, 0, 0);
            // The answer does not depend on the call-backs, whose result matters only on accept.
            result = 1;
            return true;
        case DRAGMSG_CANCEL:
            EndDenroRoute(palette);
            result = 0;
            return true;
        case DRAGMSG_ACCEPT:
            result = OnDenroAccept(palette, *drag);
            return true;
        case DRAGMSG_LOCATE:
            result = DenroPickFilter(drag->locate.id);
            return true;
        case DRAGMSG_UNDO:
            UndoDenroPiece(*drag, palette);
            result = 1;
            return true;
        case DRAGMSG_FREE:
            (void)PickDenroHeight(palette);
            result = 0;
            return true;
        default:
            return false;
    }
}

void MakeDenroCommand()
{
    if (DenroPaletteWindow() == nullptr)
        ShowDenroView();
    CDenroView* palette = DenroPaletteWindow();
    if (palette == nullptr)
        return;
    DenroEngineSetup();
    // Each command starts with empty lists, so undo reaches only parts committed by this run.
    palette->m_ids.clear();
    palette->m_groupIds.clear();
    palette->m_undoIds.clear();
    (void)palette->UpdateSavedSelections();
    SetCmdMenuHook(&BuildDenroDragMenu, &OnDenroDragMenuCommand, palette);

    // The drag is a local object whose address reaches m_pDrag through the move message, so that
    // pointer must be null again before this function returns.
    CDrag drag(0);
    drag.Data().drag = &drag;
    const std::wstring tag = host::Format(L"RT %s", palette->usageTablePath);
    // DenroFirstPoint does nothing without a preview line, so the drag starts with one of zero
    // length. The drag owns it once Append answers nonzero; otherwise the unique_ptr frees it.
    auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 0, 0));
    if (drag.Append(line.get(), tag.c_str(), 1) != 0)
        (void)line.release();
    const DrawingAids& aids = DrawingAidValues();
    const host::FontSpec font = drawing_aid::ToFontSpec(aids.font);
    drag.DistEnabled(1, kDenroSnapAngle, aids.dispMode, aids.coordinateCorrection[0],
                     aids.distanceCorrection, 1, aids.font.faceName.empty() ? nullptr : &font, 1);
    drag.SetLocate(1, 1, kDenroDragPrompt, nullptr);
    (void)drag.Dynamic(palette, kDenroDragPrompt, true);
    palette->m_pDrag = nullptr;
    // The drag's own end (cancel, an error) leaves the list of divisions usable again.
    if (CDenroView* still = DenroPaletteWindow())
        duct::controls::Enable(still->Item(ids::kDivisionList), true);
}

// Brings the palette up even when its window already exists, whereas MakeDenroCommand shows it
// only when there is none. The main bar is switched to its conduit page only if its window exists.
void RootDenroCommand()
{
    if (auto* bar = tarvo::bar::ExistingMainBar();
        bar != nullptr && bar->BarWindow().Exists())
        bar->ShowConduitPage();
    ShowDenroView();
    MakeDenroCommand();
}

}  // namespace tarvo::rack::conduit
