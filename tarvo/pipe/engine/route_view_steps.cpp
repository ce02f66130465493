// The view record from the current view, and the slope chain's linked section.
#include "tarvo/pipe/engine/route_view_steps.h"

#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/part_kinds.h"

#include "host/editor/sysvars.h"
#include "host/editor/view.h"

// Fills a view record from the host's view variables, and separately picks the run of slope parts
// at the end of a list so that their linked section can be refreshed. The refresh goes through
// PipeComn_SlopeChain and does nothing when that gives an empty chain.
void PipeComn_SetViewFromCurrent(host::ViewParams& view)
{
    host::SetViewModeBits(view, host::GetVarInt(L"VIEWMODE"));
    view.backClipDist = host::GetVarReal(L"BACKZ");
    view.frontClipDist = host::GetVarReal(L"FRONTZ");
    view.lensLengthMm = host::GetVarReal(L"LENSLENGTH");
    host::Vector3d direction = host::GetVarPoint(L"VIEWDIR") - host::Point3d();
    direction.TransformBy(host::CurrentUcs());
    // A zero direction is not taken over; the record keeps the one it came with.
    if (!direction.IsZeroLength())
        view.direction = direction;
    view.height = host::GetVarReal(L"VIEWSIZE");
    view.width = 1;
    view.twistRad = host::GetVarReal(L"VIEWTWIST");
}

host::ObjectIdList PipeComn_SlopeChain(const host::ObjectIdList& parts)
{
    if (parts.empty())
        return {};
    const int lastKind = PipeComn_GetPartKind(parts.back());
    if (lastKind < 5 || lastKind > 7)
        return {};
    host::ObjectIdList chain;
    // The walk goes backwards, so the chain is in reverse order except for its last entry: kinds
    // 5, 0, 7, 6 give the parts of kinds 0, 5, 6.
    for (auto it = parts.rbegin() + 1; it != parts.rend(); ++it) {
        const int kind = PipeComn_GetPartKind(*it);
        if (kind == 7)
            continue;
        if (kind != 0 && kind != 5 && kind != 6)
            break;
        chain.push_back(*it);
    }
    chain.push_back(parts.back());
    return chain;
}

void PipeComn_RedoSlopeChain(host::ObjectIdList& parts, CPipeView* palette)
{
    if (PipeComn_InLinkedSection())
        return;
    const host::ObjectIdList chain = PipeComn_SlopeChain(parts);
    if (!chain.empty())
        PipeComn_SectionLinkAfterCommit(chain, palette, 0);
}
