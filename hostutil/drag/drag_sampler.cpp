// What happens while the cursor moves: the sampler takes a point from the host, the update turns
// it into the placement point through the locks, tells the owner and shows the readout.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_angles.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/drag/drag_shared.h"
#include "hostutil/tooltip_window.h"

#include "host/base/format.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/input_points.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

#include <cmath>
#include <numbers>

using hostutil::drag::Shared;

namespace {

using hostutil::drag::kDegPerRad;
using hostutil::drag::WrapDegrees;

// Digits, ".", "+" and a leading "-" (not alone): a distance typed at the point prompt.
bool IsTypedNumber(const std::wstring& text)
{
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || c == L'.' || c == L'+')
            continue;
        if (c == L'-' && i == 0 && text.size() > 1)
            continue;
        return false;
    }
    return true;
}

// The angle-grid candidate nearest to rel: from u = (s - 180 when s >= 180, else 0) in steps of
// s (180 when s >= 180) up to 360; the first of equals wins.
double NearestGridAngle(double snap, double rel)
{
    const double first = snap >= 180.0 ? snap - 180.0 : 0.0;
    const double step = snap >= 180.0 ? 180.0 : snap;
    double best = first;
    for (double candidate = first; candidate <= 360.0 + 1e-9; candidate += step)
        if (std::abs(candidate - rel) < std::abs(best - rel))
            best = candidate;
    return best;
}

host::Point3d Polar(const host::Point3d& from, double angleDeg, double length)
{
    const double a = (angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg) / kDegPerRad;
    return host::Point3d(from.x + length * std::cos(a), from.y + length * std::sin(a), from.z);
}

// The foot of the perpendicular from p on the line through a and b (in the XY plane).
std::optional<host::Point3d> Foot(const host::Point3d& p, const host::Point3d& a,
                                  const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0.0)
        return std::nullopt;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    return host::Point3d(a.x + t * dx, a.y + t * dy, b.z);
}

// Where the line p1 p2 meets the line q1 q2, unless their directions are within tol radians.
std::optional<host::Point3d> Crossing(const host::Point3d& p1, const host::Point3d& p2,
                                      const host::Point3d& q1, const host::Point3d& q2, double tol)
{
    const double ax = p2.x - p1.x, ay = p2.y - p1.y, bx = q2.x - q1.x, by = q2.y - q1.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la == 0.0 || lb == 0.0)
        return std::nullopt;
    const double cross = ax * by - ay * bx;
    if (cross == 0.0 || std::abs(cross / (la * lb)) < std::sin(tol))
        return std::nullopt;
    const double t = ((q1.x - p1.x) * by - (q1.y - p1.y) * bx) / cross;
    return host::Point3d(p1.x + t * ax, p1.y + t * ay, q1.z);
}

}  // namespace

host::DragStatus CDrag::sampler()
{
    dragdata& d = Data();
    SetInputControls(0xE2u | (m_accepted != 0 ? 0x1u : 0u));
    SetCursorKind(d.cursorType);
    SetKeywords(BuildKeywords());
    m_elevation = host::GetVarReal(L"ELEVATION");
    host::Point3d p;
    host::DragStatus status =
        m_accepted != 0 ? ReadPoint(p, host::GetVarPoint(L"LASTPOINT")) : ReadPoint(p);
    if (status != host::DragStatus::Normal && status != host::DragStatus::NoChange)
        return status;
    if (m_3dMode != 0) {
        if (std::abs(m_viewMatrix(2, 0)) == 1.0)
            p.x = m_basePoint.x;
        else if (std::abs(m_viewMatrix(2, 1)) == 1.0)
            p.y = m_basePoint.y;
    }
    if (!Shared().initId.IsNull())
        return host::DragStatus::Normal;
    if (d.terminate != 0)
        p = d.terminatePoint;
    else if ((m_history & host::history::kObjectSnap) != 0)
        p = Shared().lastOsnapped;
    else if ((m_history & (host::history::kComputed | host::history::kComputedByTracking)) != 0)
        p = Shared().lastComputed;
    // A point typed as text is placed as typed even where the cursor last stood: when the locks
    // placed the cursor elsewhere, the update that places the typed point must run, or the
    // point the locks made would be accepted.
    const bool typedElsewhere =
        (m_history & host::history::kTyped) != 0 && !p.IsEqualTo(d.point);
    const bool same = !typedElsewhere && p.IsEqualTo(d.samplePoint);
    hostutil::drag::SendNotify(DRAGMSG_SAMPLE, same ? static_cast<host::WParam>(-6) : 0, d);
    if (same)
        return host::DragStatus::NoChange;
    d.samplePoint = p;
    if (m_samplerFunc != nullptr)
        m_samplerFunc(&d);
    return host::DragStatus::Normal;
}

bool CDrag::update()
{
    dragdata& d = Data();
    const unsigned savedHistory = m_history;
    const double savedDistance = m_distance;
    if ((m_history & host::history::kTyped) != 0 && IsTypedNumber(Shared().lastTypedText)) {
        m_history &= ~host::history::kTyped;
        m_distance = 0.0;
    }
    m_readout.clear();
    m_readoutLine[0] = m_readoutLine[1] = host::Point3d();
    const bool locks = m_lockOn == 1 && m_dispMode != 0 && m_distEnabled != 0 &&
                       (m_history & (host::history::kObjectSnap | host::history::kComputed |
                                     host::history::kTyped)) == 0 &&
                       d.cursorType != 8 && d.terminate == 0;
    if (locks) {
        host::Point3d p;
        UpdateLocks(p, (m_history & host::history::kTyped) != 0);
        d.point = host::Point3d(p.x, p.y, 0.0);
        if (m_showText == 0)
            m_readout.clear();
    } else {
        d.point = d.samplePoint;
    }
    locateProc();
    if (Shared().initId.IsNull()) {
        hostutil::drag::SendNotify(DRAGMSG_MOVE, 0, d);
        hostutil::drag::CallClass(Shared().moveFunc, d);
        hostutil::drag::OwnerMove(*this, 0);
        hostutil::drag::SendNotify(DRAGMSG_MOVE, 1, d);
    }
    UpdateTooltip();
    m_history = savedHistory;
    m_distance = savedDistance;
    return true;
}

void CDrag::UpdateLocks(host::Point3d& p, bool typed)
{
    const dragdata& d = Data();
    host::Point3d c = d.samplePoint;
    host::Point3d r = m_lockKind == 2 ? m_guidePoint1 : m_basePoint;
    c.z = m_elevation;
    r.z = m_elevation;
    double a = host::AngleOf(r, c) * kDegPerRad;
    p = c;
    if (m_hasBasePoint != 0 || (m_lockKind == 2 && m_dispMode == 1)) {
        if (m_snapAngle != 0.0) {
            double rel = a - m_baseAngle;
            if (rel < 0.0)
                rel += 360.0;
            a = m_baseAngle + NearestGridAngle(m_snapAngle, rel);
        }
        p = Polar(r, a, r.DistanceTo(c));
    }
    const auto withBase = [&](const std::wstring& readout, const host::Point3d& at) {
        return host::Format(L"(%.2lf < %.2lfﾟ)  %s", m_basePoint.DistanceTo(at),
                            host::AngleOf(m_basePoint, at) * kDegPerRad, readout.c_str());
    };
    if (m_lockKind == 2) {
        if (m_dispMode == 1)
            SetTooltip(p, m_guidePoint1, p, a);
        else if (m_dispMode == 2)
            SetTooltip(p, m_guidePoint1, c);
        if (m_hasBasePoint != 0)
            m_readout = withBase(m_readout, p);
        if (typed)
            p = d.samplePoint;
        m_readoutLine[0] = m_guidePoint1;
        m_readoutLine[1] = p;
    } else if (m_lockKind == 3) {
        if (m_dispMode == 0)
            return;
        if (m_hasBasePoint == 0)
            p = c;
        const host::Point3d g = m_guidePoint1, h = m_guidePoint2;
        const int side = (p.y - g.y) * (h.x - g.x) - (p.x - g.x) * (h.y - g.y) >= 0 ? 2 : 1;
        const double theta = host::AngleOf(g, h) + std::numbers::pi / 2;
        const host::Vector3d normal(std::cos(theta), std::sin(theta), 0.0);
        p.z = h.z;
        host::Point3d q(p.x + 100 * normal.x, p.y + 100 * normal.y, h.z);
        const auto foot = Crossing(p, q, g, h, 0.0);
        if (!foot)
            return;
        const host::Point3d f = *foot;
        if (typed)
            p = Polar(f, a, f.DistanceTo(host::Point3d(c.x, c.y, f.z)));
        double dist = p.DistanceTo(f);
        if (dist == 0.0)
            return;
        if (m_distance != 0.0)
            dist -= std::fmod(dist, m_distance);
        const double offset = side == 1 ? -dist : dist;
        const host::Point3d g2(g.x + offset * normal.x, g.y + offset * normal.y, h.z);
        const host::Point3d h2(h.x + offset * normal.x, h.y + offset * normal.y, h.z);
        const host::Point3d reference = m_hasBasePoint != 0 ? host::Point3d(r.x, r.y, h.z) : q;
        const auto crossing = Crossing(reference, p, g2, h2, 0.017);
        if (!crossing)
            return;
        p = *crossing;
        const host::Point3d n = Foot(p, g, h).value_or(p);
        m_readoutLine[0] = n;
        m_readoutLine[1] = p;
        if (m_hasBasePoint != 0)
            m_readout = host::Format(L"(%.2lf < %.2lfﾟ)  (%.2lf)", m_basePoint.DistanceTo(p),
                                     WrapDegrees(a - m_baseAngle), n.DistanceTo(p));
        else
            m_readout = host::Format(L"(%.2lf)", n.DistanceTo(p));
        (void)host::SetVarPoint(L"LASTPOINT", n);
    } else if (m_hasBasePoint != 0) {
        if (m_dispMode == 1) {
            SetTooltip(p, r, p, a);
        } else if (m_dispMode == 2) {
            SetTooltip(p, r, c);
            m_readout = withBase(m_readout, p);
        }
    }
}

// The readout follows the cursor in the tooltip, 5 pixels right of it and below it.
void CDrag::UpdateTooltip()
{
    CToolTipEx* tip = m_pToolTip;
    if (tip == nullptr || tip->Handle().IsNull())
        return;
    if (m_readout.empty()) {
        tip->TrackActivate(false, &m_toolInfo);
        return;
    }
    m_toolInfo.text = m_readout + L"  ";
    host::Send(tip->Handle(), host::msg::kToolTipUpdateTipText, 0,
               reinterpret_cast<host::LParam>(&m_toolInfo));
    // Where the cursor is: the pixel of the last raw input point in the drawing's view (the
    // host's queued cursor moves do not move the system cursor).
    host::Document* doc = host::DocumentManager::Get().Current();
    const host::PointPx cursor =
        doc != nullptr && !doc->ViewHandle().IsNull()
            ? host::DrawingToScreenPixels(doc->ViewHandle(), Shared().lastRaw)
            : host::CursorPos();
    bool hide = false;
    if (m_pWnd != nullptr && !m_pWnd->Handle().IsNull() && m_pWnd->Handle().IsVisible()) {
        const host::RectPx owner = m_pWnd->Handle().ScreenRect();
        hide = cursor.x >= owner.left && cursor.x < owner.right && cursor.y >= owner.top &&
               cursor.y < owner.bottom;
    }
    if (!hide && doc != nullptr && !doc->ViewHandle().IsNull()) {
        const host::RectPx view = doc->ViewHandle().ScreenRect();
        hide = !(cursor.x >= view.left && cursor.x < view.right && cursor.y >= view.top &&
                 cursor.y < view.bottom);
    }
    if (hide) {
        tip->TrackActivate(false, &m_toolInfo);
        return;
    }
    // Shown first, so that the height below is the height of the text it shows now.
    if (!tip->Handle().IsVisible())
        tip->TrackActivate(true, &m_toolInfo);
    host::RectPx margin;
    tip->GetMargin(margin);
    const host::RectPx rect = tip->Handle().ScreenRect();
    const int height = rect.bottom - rect.top;
    tip->TrackPosition({cursor.x + 5, cursor.y + height + margin.bottom - margin.top - 5});
}
