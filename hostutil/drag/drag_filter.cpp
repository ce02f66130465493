/*
 * Watches the cursor input for the current drag through a single static filter object. For each
 * input point, Process finds the drag in the shared state, keeps the view matrix, types at most
 * one waiting automatic point, and stores the raw, snapped and computed points that picking reads
 * later. When the drag mode has bit 0x8 it also draws the preview frame itself, in place of the
 * preview entity's world drawing. Without a current drag it does nothing but clear its two output
 * flags.
 */
#include "hostutil/drag/drag_filter.h"

#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/drag/drag_shared.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/world_draw.h"

using hostutil::drag::Shared;

namespace hostutil::drag {

host::InputPointFilter& Filter()
{
    static CDragInputPointFilter filter;
    return filter;
}

}  // namespace hostutil::drag

namespace {

// Draws the preview into the frame the host gives the filter: guide lines, plain entities and
// block references, each last to first. Large block definitions are thinned to every
// m_thinStep-th entity, starting at a phase that turns once per frame.
void DrawPreviewFrame(CDrag& drag, host::ViewportDraw& frame)
{
    dragdata& d = drag.Data();
    host::WorldGeometry& geometry = frame.Geometry();
    frame.Traits().SetColor(0);
    // Kind 3 gives a straight line whatever the display mode; kind 2 gives one only in display
    // mode 1 and otherwise a rectangle.
    if (drag.m_lockKind == 2 || drag.m_lockKind == 3) {
        const host::Point3d a = drag.m_readoutLine[0], b = drag.m_readoutLine[1];
        if (drag.m_dispMode == 1 || drag.m_lockKind == 3) {
            const host::Point3d line[2] = {a, b};
            geometry.Polyline(line);
        } else {
            // The two points are opposite corners and the first is repeated to close the outline:
            // (0,0) and (4,3) run through (0,3), (4,3), (4,0) and back. The height is taken from a
            // throughout.
            const host::Point3d outline[5] = {{a.x, a.y, a.z},
                                              {a.x, b.y, a.z},
                                              {b.x, b.y, a.z},
                                              {b.x, a.y, a.z},
                                              {a.x, a.y, a.z}};
            geometry.Polyline(outline);
        }
    }
    for (std::size_t i = d.entities.size(); i-- > 0;) {
        const host::Entity* entity = d.entities[i];
        if (entity != nullptr && d.entityEnabled[i] != 0 &&
            host::Cast<host::BlockReference>(entity) == nullptr)
            geometry.Draw(*entity);
    }
    for (std::size_t i = d.entities.size(); i-- > 0;) {
        const auto* reference = host::Cast<host::BlockReference>(d.entities[i]);
        if (reference == nullptr || d.entityEnabled[i] == 0)
            continue;
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!record)
            continue;
        const host::ObjectIdList ids = record->EntityIds();
        // With 1000 entities, a limit of 500, step 10 and phase 3, entities 3, 13, up to 993 are
        // drawn, 100 in all; ten frames in a row cover each one once. The step must be positive
        // here, or the loop below would not advance.
        const bool thin = static_cast<int>(ids.size()) >= drag.m_thinMin && drag.m_thinStep > 0;
        // The definition's entities are in block coordinates, hence the transform. Every skip of a
        // reference happens before this push, which keeps it paired with the pop.
        geometry.PushModelTransform(reference->BlockTransform());
        for (std::size_t k = thin ? static_cast<std::size_t>(drag.m_thinPhase) : 0; k < ids.size();
             k += thin ? static_cast<std::size_t>(drag.m_thinStep) : 1) {
            if (auto entity = host::OpenForRead<host::Entity>(ids[k]))
                geometry.Draw(*entity);
        }
        geometry.PopModelTransform();
    }
    // The phase stays below the step; the fallback of 10 avoids a modulo by zero when thinning is
    // off.
    drag.m_thinPhase = (drag.m_thinPhase + 1) % (drag.m_thinStep > 0 ? drag.m_thinStep : 10);
}

}  // namespace

CDragInputPointFilter::~CDragInputPointFilter() = default;

host::Status CDragInputPointFilter::Process(const host::InputPoint& point, host::Point3d& out,
                                            bool& changed, bool& glyph)
{
    (void)out;
    changed = false;
    glyph = false;
    CDrag* drag = Shared().filterDrag;
    if (drag == nullptr)
        return host::Status::Ok;
    if (point.draw != nullptr)
        drag->m_viewMatrix = point.draw->Viewport().worldToEye;

    // Automatic points reach the host as typed input, one per input point it processes.
    const auto& autoPoints = Shared().autoPoints;
    // The counts are equal only when ConsumeAutomaticPoint has taken the point typed last. With 1
    // sent and 0 transmitted, the next point waits.
    if (drag->m_autoSent < static_cast<int>(autoPoints.size()) &&
        drag->m_autoSent == drag->m_transmitted) {
        const host::Point3d& next = autoPoints[drag->m_autoSent];
        // Counted before the send, so that a further input point arriving during it does not type
        // the same point again.
        ++drag->m_autoSent;
        (void)hostutil::SendCommandLine(host::Format(L"%lf,%lf", next.x, next.y), false, false,
                                        true);
    }

    Shared().lastComputed = point.computedPoint;
    drag->m_history = point.history;
    if (!point.raw.IsEqualTo(Shared().lastRaw))
        Shared().lastRaw = point.raw;
    Shared().lastTypedText = point.typedText;
    // A snap counts only when it hits the sample point: with m_distance 0.5, a snap 0.3 away keeps
    // the bit and one 0.8 away clears it. Without a positive distance the points must be equal.
    // Once the bit is cleared, PickAtAcceptedPoint falls back to the raw point.
    if ((point.history & host::history::kObjectSnap) != 0) {
        Shared().lastOsnapped = point.osnapped;
        const host::Point3d& sample = drag->Data().samplePoint;
        const bool onSample = drag->m_distance > 0.0
                                  ? point.osnapped.DistanceTo(sample) <= drag->m_distance
                                  : point.osnapped.IsEqualTo(sample);
        if (!onSample)
            drag->m_history &= ~host::history::kObjectSnap;
    }

    if ((drag->m_dragMode & 0x8) != 0 && host::InputPoints().IsDragging() &&
        drag->Data().locateMode != 3 && point.draw != nullptr) {
        DrawPreviewFrame(*drag, *point.draw);
        glyph = true;
    }
    return host::Status::Ok;
}
