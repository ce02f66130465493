// KX_PLOT_AECBEAM and KX_GET_AECBEAMINFO: one steel member drawn as a structural member with the
// palette's kind, size, anchor, angle and heights, between two picked points or standing at one,
// previewed while the cursor moves and queued again after each member; and the mounting height
// taken from a picked member. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

struct PaletteValues;
struct dragdata;

namespace aecmember {

inline constexpr wchar_t kEqualHeightsMessage[] = L"始端・終端高さを設定してください。";

// The member's ends: a horizontal member from the start point's x and y at the start height to
// the end point's at the end height; a vertical member at the end point from the start height to
// the end height.
struct MemberEnds {
    host::Point3d start;
    host::Point3d end;
};
MemberEnds EndsOf(const PaletteValues& values, bool vertical, const host::Point3d& start,
                  const host::Point3d& end);

// The body of KX_PLOT_AECBEAM; nothing before the palette was ever made.
void AecMember_PlotBeam();
// The drag's functions: the preview rebuilt at the cursor, the picked point committed, a cancel.
void AecMember_BeamUpdate(dragdata* data);
int AecMember_Accept(dragdata* data);
int AecMember_CancelDrag(dragdata* data);
// Adds the member of the palette's values between the module's start and end points to model
// space, then queues KX_PLOT_AECBEAM again. Its id is not kept.
void AecMember_CommitMember();
// The body of KX_GET_AECBEAMINFO: the picked member's height, "%.0lf", as the mounting height.
void AecMember_GetBeamInfo();

}  // namespace aecmember
