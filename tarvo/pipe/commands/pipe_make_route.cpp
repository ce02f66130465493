// The pipe drawing command.
#include "tarvo/pipe/commands/pipe_make_route.h"

#include "hostutil/drag/drag.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/common/gas_materials.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_drag_menu.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

constexpr wchar_t kPrompt[] = L"配管経路配置";
constexpr wchar_t kMoveKeyword[] = L"M";
constexpr wchar_t kMoveText[] = L"経路移動(M)";
constexpr wchar_t kDeferred3D[] = L"貯蓄";
constexpr wchar_t kVariantCode[] = L"MV";
constexpr wchar_t kLinkedSectionCommand[] = L"KX_PIPE_CURSEC";
constexpr wchar_t kPaletteMissing[] = L"\n配管経路作図パレットがありません。";
constexpr host::MessageId kActivateAwaitedDocument = 0x1400;
// Copied into the palette's own list at each route reset, so whatever a drawing does to that list
// does not carry over to the next one.
constexpr const wchar_t* kPickPrefixes[] = {L"RT", L"RB", L"RBS"};

// The right-angle connection: -1 with CRANGLE on unless KxConfig.ini ROUTE/PCRANGLE says
// otherwise than "ON", else 0.
int RightAngleSwitch()
{
    using namespace tarvo;
    // A prefix test: a value that merely starts with "ON" passes here, while PCRANGLE below has to
    // match exactly.
    if (!BeginsWith(ReadOption(L"CRANGLE"), L"ON"))
        return 0;
    const auto config = ReadKey(ConfigFile(), L"ROUTE", L"PCRANGLE");
    // A missing key leaves the switch on. With CRANGLE on, no key gives -1, "ON" gives -1, and
    // "OFF", "on" or an empty value gives 0.
    return config && *config != L"ON" ? 0 : -1;
}

// Clears what the previous route left in the palette. Both ways of starting a drawing call it
// before the palette is given its drag. The drawing switches are kept apart in
// ResetDrawingSwitches because the deferred 3D drawing resets the route but leaves the switches as
// they stand.
void ResetRoute(CPipeView& palette)
{
    palette.m_nLevelChange = 0;
    palette.m_routeParts.clear();
    palette.m_routeGroups.clear();
    palette.m_changedParts.clear();
    palette.m_drawnPieces.clear();
    palette.m_nRouteStart = 0;
    palette.m_bFinishRequested = false;
    palette.m_nKeyedKind = 0;
    palette.m_strStartHeight.clear();
    palette.m_nSlopeDirection = 0;
    palette.m_linkTarget = {};
    palette.m_pickPrefixes.assign(std::begin(kPickPrefixes), std::end(kPickPrefixes));
}

// Puts the per-drawing switches back to their start values. Two of them are read from the settings
// again here, so a changed ROUTE3D or CRANGLE counts from the next drawing on.
void ResetDrawingSwitches(CPipeView& palette)
{
    palette.m_nFaceAlignment = 0;
    palette.m_faceDirection = {};
    palette.m_nHeightLock = 0;
    palette.m_bRiserStop = false;
    palette.m_bRoute3D = tarvo::BeginsWith(tarvo::ReadOption(L"ROUTE3D"), L"ON");
    palette.m_nRightAngle = RightAngleSwitch();
    palette.m_pendingElementPart = {};
    palette.m_strPendingElementName.clear();
    palette.m_bSnapAngleSet = false;
    // -1, not 0, is the start value of both continuation entries and of m_nExtra3DPart below; the
    // other numeric switches start from 0 or from the settings.
    palette.m_nContinuation[0] = palette.m_nContinuation[1] = -1;
    palette.m_bContinuation = false;
    palette.m_nSlopeStop = 0;
    palette.m_dSlopeStop = 0.0;
    palette.m_bExtra3D = false;
    palette.m_nExtra3DPart = -1;
    palette.m_bAutoVertex = false;
    // When the palette is not interactive, the continuation record and the connection kind keep
    // the values they had before the drawing. PipeView_MakePipe tests the connection kind after
    // the drag, so clearing it here without this condition would drop a connection set up
    // beforehand.
    if (pipePaletteInteractive) {
        CPipeView_ResetContinuationRecord(palette.m_continuation);
        palette.m_nConnectionKind = 0;
    }
    palette.m_bHeightReset = true;
}

// The drag's pop-up menus are made empty once; the drag's menu fills them as it opens.
void MakeDragMenus(CPipeView& palette)
{
    // Later drawings reuse the same menu objects, so pointers to them stay good from one drawing
    // to the next.
    if (palette.m_bMenusMade)
        return;
    for (std::unique_ptr<host::Menu>& menu : palette.m_dragMenus)
        menu = std::make_unique<host::Menu>();
    palette.m_bMenusMade = true;
}

// With several drawings open, a floating palette whose centre lies outside the active view is
// moved, unsized, to the view's left edge at the top of the host's frame.
void KeepPaletteInView()
{
    const host::View* view = host::MainFrame().ActiveView();
    CPaletteDialog* set = tarvo::pipe::PipePaletteSet();
    host::MiniFrame* frame = set != nullptr ? set->FloatingFrame() : nullptr;
    // A docked palette has no floating frame and is left alone, as is the palette when one drawing
    // or none is open.
    if (view == nullptr || frame == nullptr || host::DocumentManager::Get().All().size() < 2)
        return;
    const host::RectPx placed = frame->Handle().ScreenRect();
    const host::RectPx viewRect = view->Handle().ScreenRect();
    // Both rectangles are in screen pixels, so they compare directly. A frame from 100 to 500 has
    // its centre at 300: with a view that begins at 320 it is moved although its right part
    // overlaps the view, and with a view that begins at 290 it stays.
    const host::PointPx centre{(placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2};
    if (viewRect.Contains(centre))
        return;
    const int top = host::MainFrame().Handle().ScreenRect().top;
    (void)frame->Handle().Place(host::MakeRectPx({viewRect.left, top}, placed.Size()));
}

// Called before the drag and again after it, so the MV variant starts and ends a drawing with
// connection 1 and the matching button text, whatever the palette's handlers changed in between.
void SetVariantRiserConnection(CPipeView& palette)
{
    if (palette.m_strVariant != kVariantCode)
        return;
    palette.m_nRiserConnection = 1;
    (void)palette.Item(ids::kRiserPositionButton).SetText(L"上");
}

// After each accepted point in a section drawing the face alignment follows the height
// reference.
void PipeSectionPointNotify(dragdata* drag)
{
    // The notify hook is a plain function that receives just the drag's data, so the palette is
    // looked up again at each point and may be gone by then.
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr || drag == nullptr || drag->drag == nullptr ||
        !CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    const int count = drag->drag->Length();
    // The alignment changes only when the newest preview entity is a line. The height reference
    // counts from 0 and the alignment from 1, since 0 is the state before the first point: mode 0
    // gives 1, mode 1 gives 2.
    if (count > 0 && host::Cast<host::Line>(drag->drag->At(count - 1)) != nullptr)
        palette->m_nFaceAlignment = palette->GetTcbMode() + 1;
}
// Fills the second notify slot beside PipeSectionPointNotify. It does nothing, so the face
// alignment stays as the last accepted point set it.
void NoPreviousStep(dragdata*) {}

// The drawing's end handed over to the linked drawing the palette awaits.
void CompleteDrawing(CPipeView& palette)
{
    // No awaited document is the ordinary case, and then document activation is left untouched.
    host::Document* awaited = palette.m_pLinkDocument;
    if (awaited == nullptr)
        return;
    (void)host::DocumentManager::Get().EnableActivation();
    // The switch is posted so that it happens after this command has returned to the message loop.
    // Without a menu window activation is still enabled, but no switch is requested.
    if (const host::WindowHandle menu = tarvo::PaletteWindow(tarvo::PaletteKind::Menu);
        !menu.IsNull())
        (void)host::Post(menu, kActivateAwaitedDocument, 1, host::LParamFromPointer(awaited));
}

// The automatic points a caller left for the drawing (the route conversion) become the drag's
// typed input, in front of anything else; the class-wide list is emptied so that the drag does
// not send them a second time. The owner of the input queued (0: none).
host::InputQueue::Owner TypeAutomaticPoints()
{
    // A copy, because ClearAuto below empties the class-wide list while the points are still
    // needed.
    const std::vector<host::Point3d> points = CDrag::GetAutoPoints();
    // An automatic connection that replays its vertices leaves them to the drag, which follows
    // each with the replay.
    DragVoidFunc move = nullptr;
    CDrag::GetNotifyFunc(&move, nullptr, nullptr, nullptr);
    // The list is left filled on this path, since the replay takes its vertices from the drag.
    if (points.empty() || move == &CPipeView_ReplayAutoPoint)
        return 0;
    CDrag::ClearAuto();
    std::vector<host::InputEvent> typed;
    // The points are typed as plan coordinates with six decimals and without z: (1500, 250.5,
    // 3000) becomes "1500.000000,250.500000".
    for (const host::Point3d& point : points)
        typed.emplace_back(host::TypedText{host::Format(L"%lf,%lf", point.x, point.y)});
    host::InputQueue& queue = host::InputQueue::Get();
    // The owner marks these entries as one batch, so that PipeView_MakePipe can later drop the
    // ones the drag did not read without touching other input.
    const host::InputQueue::Owner owner = queue.NewOwner();
    queue.PushFront(std::move(typed), {L"KX_MAKE_PIPE", 0}, owner);
    return owner;
}

}  // namespace

void PipeCmd_SyncCurrentProps()
{
    DuctView_SyncCurrentProperties();
}

// Prepares the palette and the drag, then stays inside Dynamic until the user ends the route; the
// drawing itself happens in the palette's handlers and the engine's callbacks during that call.
// What is set up before Dynamic is undone after it, and past the palette check there is no early
// return, so a new exit would have to undo the hook, the notify functions and m_pDrag as well.
void PipeView_MakePipe()
{
    using namespace tarvo;
    CPipeView* palette = pipe::LivePipePalette();
    if (palette == nullptr) {
        host::Print(kPaletteMissing);
        return;
    }
    PipeCmd_SyncCurrentProps();
    PipeComn_RegisterDragCallback();
    ResetRoute(*palette);

    CDrag drag;
    // The callbacks receive the data block alone and reach the preview entities through this
    // pointer, as PipeSectionPointNotify does.
    drag.Data().drag = &drag;
    // A zero-length line at the origin is the first preview entity; its label is "RT " followed by
    // the palette's route table.
    auto* start = new host::Line(host::Point3d{}, host::Point3d{});
    (void)drag.Append(start, (L"RT " + palette->m_strRouteTable).c_str(), 1);
    palette->EnableReadout(drag, palette->ChooseSnapAngle());
    drag.SetLocate(1, 1, nullptr, nullptr);
    // While this pointer is set, the palette host's isDragging call answers true. It points at a
    // local object, so it has to be cleared before this function returns.
    palette->m_pDrag = &drag;
    palette->m_nRiserEndRequest = 0;
    MakeDragMenus(*palette);
    SetCmdMenuHook(&CPipeView_BuildDragMenu, &CPipeView_OnDragMenu, palette);
    palette->m_strWaterOption = ReadOption(L"FLUX_WARDEN");
    palette->m_strJointDirection = ReadOption(L"PIPE_JOINT_DIR");

    // Decided once, before the drag. The test after the drag must give the same answer even if
    // another document has become current, or the notify functions would be left installed.
    const bool sectionDrawing = CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
    if (ReadOption(L"3D") == kDeferred3D) {
        // The two Suspend3D calls form a pair around the drag. This mode offers no move option,
        // takes over no automatic points and keeps the drawing switches of the previous drawing.
        KxceComn_Suspend3D(1, true);
        (void)drag.Dynamic(palette, kPrompt, true, nullptr, 0.0, 1.0, 1.0, 1.0);
        KxceComn_Suspend3D(0, true);
    } else {
        drag.AddOption(kMoveKeyword, kMoveText);
        KeepPaletteInView();
        if (sectionDrawing)
            CDrag::notifyFunc(&PipeSectionPointNotify, &NoPreviousStep, nullptr, nullptr);
        ResetDrawingSwitches(*palette);
        SetVariantRiserConnection(*palette);
        (void)PipeComn_ReadGasMaterials(palette->m_gasRows);
        // Queued last, directly before the drag that reads the points, so that nothing in the
        // preparation can take them as its own input.
        const host::InputQueue::Owner typed = TypeAutomaticPoints();
        (void)drag.Dynamic(palette, kPrompt, true, nullptr, 0.0, 1.0, 1.0, 1.0);
        // A drag that ended early leaves points unread at the front of the queue, where the next
        // prompt would take them as its answer.
        if (typed != 0)
            (void)host::InputQueue::Get().DropOwnedBy(typed);

        KxComn_RemoveAllFree(palette->m_gasRows);
        // Handlers may have locked the height during the drag; the list and the lock are set back
        // whichever way the route ended.
        ctl::Enable(palette->Item(ids::kHeightReferenceList), true);
        palette->m_nHeightLock = 0;
        // Cleared only where this command installed them. Notify functions that a caller set in a
        // plan drawing stay until the connection step below.
        if (sectionDrawing)
            CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        // A pending connection is completed after the route. The notify functions go first, in
        // plan drawings too, so that they are not called for the editing that follows.
        if (palette->m_nConnectionKind != 0) {
            CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
            CPipeView_EditConnectPiece(*palette);
        }
        CPipeView_RestorePendingElement(*palette);
        SetVariantRiserConnection(*palette);
        // Posted, so the button's handler runs from the message loop, when m_pDrag is null again
        // and the menu hook is gone.
        if (palette->m_strPendingCommand == kLinkedSectionCommand)
            (void)host::Post(
                palette->Handle(), host::msg::kCommand,
                host::MakeWParam(ids::kLinkedSectionButton, host::notify::kButtonClicked),
                palette->Item(ids::kLinkedSectionButton).AsLParam());
    }
    CompleteDrawing(*palette);
    SetCmdMenuHook(nullptr, nullptr, nullptr);
    // The drag is destroyed on return, and a pointer left here would make the palette appear to be
    // dragging still.
    palette->m_pDrag = nullptr;
}

// Unlike PipeView_MakePipe, it sets no readout, menu hook, section notify or automatic points, and
// it resets the switches whatever the 3D option says. On true the palette holds the drag's
// address, so the caller must keep the drag alive until PipeView_EndFedDrawing.
bool PipeView_BeginFedDrawing(CDrag& drag)
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette == nullptr)
        return false;
    PipeCmd_SyncCurrentProps();
    PipeComn_RegisterDragCallback();
    ResetRoute(*palette);
    ResetDrawingSwitches(*palette);
    drag.Data().drag = &drag;
    auto* start = new host::Line(host::Point3d{}, host::Point3d{});
    (void)drag.Append(start, (L"RT " + palette->m_strRouteTable).c_str(), 1);
    drag.SetLocate(1, 1, nullptr, nullptr);
    // Dynamic receives the palette as an argument in the normal drawing. It is not called here, so
    // the window has to be set by hand.
    drag.SetWnd(palette);
    palette->m_pDrag = &drag;
    palette->m_nRiserEndRequest = 0;
    palette->m_strWaterOption = tarvo::ReadOption(L"FLUX_WARDEN");
    palette->m_strJointDirection = tarvo::ReadOption(L"PIPE_JOINT_DIR");
    (void)PipeComn_ReadGasMaterials(palette->m_gasRows);
    return true;
}

void PipeView_EndFedDrawing(CDrag& drag, bool routeOpen)
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (palette != nullptr) {
        // The cancel handler runs first, while the gas rows and m_pDrag are still in place, as
        // they are during a normal drag.
        if (routeOpen)
            (void)palette->OnDragCancel(&drag.Data());
        KxComn_RemoveAllFree(palette->m_gasRows);
        palette->m_nHeightLock = 0;
        palette->m_pDrag = nullptr;
    }
    // Outside the palette check, because the drag and the callback list belong to the drawing and
    // have to be emptied even when the palette has gone in the meantime.
    drag.RemoveAll(1);
    PipeDragCallbackList().clear();
}
