/*
 * Keeps a drag out of the 3D viewport when it may not work there, and feeds the companion from the
 * host's input. For each input point the monitor asks the guard first, then refreshes the cursor
 * point and the entity list that the selection function reads. The message filter handles the
 * middle button and typed characters for the height edit box of a route drag. The companion's
 * fromMode links these parts: it is settled once, by the preparation or by the guard, and holds
 * until the monitor is stopped.
 */
#include "AddIn/KXDrag3D/display/viewport_guard.h"

#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/base/text.h"
#include "host/editor/command_line_window.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

#include <algorithm>
#include <cmath>

namespace kxdrag3d {
namespace {

// TDUSRTIMER counts in days: 24 x 60 x 60 x 1000 milliseconds each.
constexpr double kMsPerDay = 86400000.0;
constexpr long kMsPerSecond = 1000;
constexpr host::WParam kBackspace = 0x08;
// A component of a unit vector this small counts as zero.
constexpr double kAxisTolerance = 1e-9;

}  // namespace

// True when the current viewport may be used; false means the caller must ignore the point.
bool Apply3dViewportGuard(CKxDrag3D& companion)
{
    bool& queued = AddInState().viewportSwitchQueued;
    // Without the option flag 3D is refused at each call, even if it was allowed before.
    if (!companion.Option().Has(kFrom3dFlag))
        companion.fromMode = kFrom3dRefused;
    if (companion.fromMode == kFrom3dUndecided)
        companion.fromMode = companion.Row() < 0 ? kFrom3dRefused : kFrom3dAllowed;
    if (companion.fromMode == kFrom3dRefused && companion.viewport2d > 0 &&
        companion.viewport3d > 0 && host::GetVarInt(L"CVPORT") == companion.viewport3d) {
        // Outside a drag the viewport can be changed directly. During one the change goes through
        // a transparent command, such as "'cvport 2", which runs without ending the drag.
        if (!host::InputPoints().IsDragging()) {
            (void)host::MakeModelViewportCurrent(companion.viewport2d);
        } else if (!queued) {
            const std::wstring text = L"'cvport " + std::to_wstring(companion.viewport2d);
            (void)ApiComn_sendCommand(text.c_str(), false, false, false);
            // The monitor calls this for each point, so the flag keeps further commands from
            // piling up until the first has taken effect.
            queued = true;
        }
        return false;
    }
    // The guard has let the point through, so a later entry into the 3D viewport may queue a new
    // command.
    queued = false;
    return true;
}

void DecideFrom3dAtPreparation(CKxDrag3D& companion)
{
    // A drag with a row, or without a complete viewport pair, is left for the guard to decide.
    if (companion.Row() >= 0 || companion.viewport2d == 0 || companion.viewport3d == 0)
        return;
    const auto toWorld = host::WorldToDisplay(host::CurrentView()).Inverse();
    if (!toWorld)
        return;
    // The screen's up direction in world coordinates. A plain plan view gives (0, 1, 0) with two
    // zeros and passes; a plan turned by 45 degrees gives about (-0.71, 0.71, 0) with one zero and
    // is refused, as is an isometric view with none.
    const host::Vector3d up = *toWorld * host::Vector3d(0, 1, 0);
    const int zeros = (std::abs(up.x) < kAxisTolerance ? 1 : 0) +
                      (std::abs(up.y) < kAxisTolerance ? 1 : 0) +
                      (std::abs(up.z) < kAxisTolerance ? 1 : 0);
    if (zeros < 2)
        companion.fromMode = kFrom3dRefused;
}

bool SwitchLinkOffWithout3dView(CKxDrag3D& companion)
{
    if (companion.PaneStyle() != kPaneStyle2d &&
        !host::ViewportHas3dView(host::GetVarInt(L"CVPORT"))) {
        companion.StatusPane().SetStyle(kPaneStyle2d);
        // The style is set even when the pane has no bar; only the redraw is skipped then.
        if (companion.StatusPane().Bar() != nullptr)
            companion.StatusPane().Bar()->Update();
    }
    return true;
}

void CAcMonitor::Monitor(const host::InputPoint& point, std::wstring& /*tooltip*/)
{
    // Every point the host describes is one it has (its computed flag tells a point made by
    // tracking from one the cursor gave), so only the guard keeps a point out.
    if (!Apply3dViewportGuard(m_companion))
        return;
    // Reached only after the guard agrees; a refused point leaves the cursor point and list as
    // they were.
    m_companion.cursorPoint = point.raw;
    m_companion.cursorEntities.clear();
    // The aperture's entities as the drawing holds them: a block's member stands for the
    // outermost reference holding it.
    for (const host::NestedPick& pick : point.underCursor) {
        const host::ObjectId top = pick.containers.empty() ? pick.entity : pick.containers.back();
        // Several members of one block lead to the same outermost reference, which is listed once,
        // in the order first met.
        if (std::find(m_companion.cursorEntities.begin(), m_companion.cursorEntities.end(),
                      top) == m_companion.cursorEntities.end())
            m_companion.cursorEntities.push_back(top);
    }
    CDrag* drag = m_companion.RunningDrag();
    if (drag != nullptr && (point.history & host::history::kTyped) != 0) {
        // A typed point moves the base by the pending offset. Clearing the offset right after
        // makes it count once, not again at the next typed point.
        drag->SetBasePoint(drag->GetBasePoint() + m_companion.pendingOffset);
        m_companion.pendingOffset = host::Vector3d();
    }
}

void FilterCompanionMessage(const host::Message& message)
{
    CKxDrag3D* companion = AddInState().companion.get();
    // Everything below applies only to a route drag with a row in 3D mode; other messages pass
    // unread.
    if (companion == nullptr || companion->RunningDrag() == nullptr || companion->Row() < 0 ||
        companion->Kind() != CommandKind::Route || !companion->In3dMode())
        return;
    if (message.id == host::msg::kMiddleButtonDown) {
        companion->middlePressDays = host::GetVarReal(L"TDUSRTIMER");
    } else if (message.id == host::msg::kMiddleButtonUp) {
        // A press at 0.500000 and a release at 0.500002 days give 172.8, rounded to 173 ms.
        const long heldMs = std::lround(
            (host::GetVarReal(L"TDUSRTIMER") - companion->middlePressDays) * kMsPerDay);
        // Only the milliseconds of a hold under a second count, whatever the limit.
        if (heldMs >= 0 && heldMs < kMsPerSecond && heldMs < companion->Option().middleClickMs) {
            companion->middleClicked = !companion->middleClicked;
            int& flag = companion->EditBoxFlag();
            if (flag == 1)
                companion->heightShownAtPrevious = false;
            // Each short click switches the edit box flag between 1 and 0; switching it off also
            // forgets that the height was shown at the previous point.
            flag = flag == 1 ? 0 : 1;
        }
    }
    const auto& boxes = companion->EditBoxes();
    // With no edit box the flag cannot stay on, even if a click has just set it.
    if (boxes.empty()) {
        companion->EditBoxFlag() = 0;
        return;
    }
    const host::WindowHandle box = boxes.front()->Handle();
    // Applies to the first character only: once the box has the focus, further ones reach it
    // directly.
    if (message.id == host::msg::kChar && box.IsVisible() && host::FocusedWindow() != box) {
        // The character went to the command line too: taken back there, typed into the box.
        companion->EditBoxFlag() = 0;
        const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
        for (int i = 0; i < 2; ++i)
            (void)host::Post(line, host::msg::kChar, kBackspace);
        (void)host::Send(box, host::msg::kChar, message.wParam);
        (void)box.TakeFocus();
    }
}

}  // namespace kxdrag3d
