// The view record filled from the current view.
#include "tarvo/duct/core/duct_view_record.h"

#include "host/editor/sysvars.h"
#include "host/editor/view.h"

void DuctCore_SetViewFromCurrent(host::ViewParams& view)
{
    host::SetViewModeBits(view, host::GetVarInt(L"VIEWMODE"));
    view.backClipDist = host::GetVarReal(L"BACKZ");
    view.frontClipDist = host::GetVarReal(L"FRONTZ");
    view.lensLengthMm = host::GetVarReal(L"LENSLENGTH");
    const host::Matrix3d ucs = host::CurrentUcs();
    host::Point3d target = host::GetVarPoint(L"TARGET");
    target.TransformBy(ucs);
    view.target = target;
    // Subtracting the origin turns the point into a vector, so the transform turns the direction
    // without adding the offset of the coordinate system's origin.
    host::Vector3d direction = host::GetVarPoint(L"VIEWDIR") - host::Point3d();
    direction.TransformBy(ucs);
    // A zero vector gives no line of sight, so the direction already in view is kept.
    if (!direction.IsZeroLength())
        view.direction = direction;
    view.height = host::GetVarReal(L"VIEWSIZE");
    view.width = 1;
    view.twistRad = host::GetVarReal(L"VIEWTWIST");
}

void DuctCore_SetViewRecord(host::ViewParams& view)
{
    // Pure forwarding keeps both names filling the record alike.
    DuctCore_SetViewFromCurrent(view);
}
