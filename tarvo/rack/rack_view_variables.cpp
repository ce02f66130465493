// A view or viewport record set up from the current view's system variables.
#include "tarvo/rack/rack_view_variables.h"

#include "host/db/view_records.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

namespace tarvo::rack {

namespace {

// Fills a parameter struct from the current view's system variables. The two record overloads go
// through one template, which reads the record's parameters, overwrites what the variables cover
// and writes the whole set back, so the other fields keep the record's own values.
constexpr int kPerspective = 1;
constexpr int kFrontClipping = 2;
constexpr int kBackClipping = 4;
constexpr int kFrontClipAwayFromEye = 16;

template <class Record>
void SetRecordView(Record& record)
{
    host::ViewRecordParams view = record.View();
    SetViewFromSystemVariables(view);
    (void)record.SetView(view);
}

}  // namespace

void SetViewFromSystemVariables(host::ViewRecordParams& view)
{
    const int mode = host::GetVarInt(L"VIEWMODE");
    // Bits outside these four are dropped: a VIEWMODE of 27 (1 + 2 + 8 + 16) is stored as 19.
    view.viewMode = mode & (kPerspective | kFrontClipping | kBackClipping | kFrontClipAwayFromEye);
    view.backClip = host::GetVarReal(L"BACKZ");
    view.frontClip = host::GetVarReal(L"FRONTZ");
    view.lensLengthMm = host::GetVarReal(L"LENSLENGTH");
    const host::Point3d direction = host::GetVarPoint(L"VIEWDIR");
    const host::Vector3d world =
        host::CurrentUcs() * host::Vector3d(direction.x, direction.y, direction.z);
    // A zero vector points nowhere, so the direction already in the parameters stays.
    if (!world.IsZeroLength())
        view.direction = world;
    view.height = host::GetVarReal(L"VIEWSIZE");
    view.width = 1.0;
    view.twistRad = host::GetVarReal(L"VIEWTWIST");
}

void SetViewFromSystemVariables(host::ViewRecord& record)
{
    SetRecordView(record);
}

void SetViewFromSystemVariables(host::ViewportRecord& record)
{
    SetRecordView(record);
}

}  // namespace tarvo::rack
