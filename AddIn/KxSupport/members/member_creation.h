// Creating one steel member of a support and reading or mirroring it afterwards. Every member is
// a structural member on the layer KX_DUCTSUPPORT3D, which shows the state of the last support
// drawn: off for a standard support, on for a non-standard one.
#pragma once

#include "host/db/ids.h"
#include "host/geom/plane.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxsupport {

inline constexpr wchar_t kSupportMemberLayer[] = L"KX_DUCTSUPPORT3D";

// Whether the support being drawn is non-standard; set for each support before it is drawn.
void SetNonStandardSupport(bool nonStandard);
bool NonStandardSupport();

// A structural member from start to end (type code 2, justified 5, its section turned by
// rotationDeg) in model space, with the style of that name or, when the drawing has none, the
// drawing's default style; mirrored across the plane through its start with the X axis normal
// when mirror is not 0. False, with "\n画層(%s)の作成に失敗しました。" on the command line, when
// the layer cannot be made; false also when the member cannot be added.
bool CreateMember(const host::Point3d& start, const host::Point3d& end, const std::wstring& style,
                  double rotationDeg, int mirror, host::ObjectId& id);

// The member's section turn in degrees; false for anything but a structural member.
bool MemberRotation(host::ObjectId id, double& degrees);
// The member's axis ends; false for anything but a structural member.
bool MemberEndPoints(host::ObjectId id, host::Point3d& start, host::Point3d& end);

// Mirror the member across a plane, handing the plane out when asked; false, unchanged, for
// anything but a structural member. Across the line: the plane through point 1 whose normal runs
// from point 1 to point 2. X and Z: the plane through the point with that axis as its normal.
bool MirrorMemberAcrossLine(host::ObjectId id, const host::Point3d& p1, const host::Point3d& p2,
                            host::Plane* plane = nullptr);
bool MirrorMemberX(host::ObjectId id, const host::Point3d& point, host::Plane* plane = nullptr);
bool MirrorMemberZ(host::ObjectId id, const host::Point3d& point, host::Plane* plane = nullptr);

// End kinds of SetMemberEndPlane: the member's start, its end; any other value cuts whichever end
// lies nearer the plane.
inline constexpr int kCutStart = 1;
inline constexpr int kCutEnd = 2;

// Cuts the member's body at the plane through point with the normal, at the end the kind names;
// the member keeps the plane. False, unchanged, for anything but a structural member; a plane
// the member cannot be cut at (parallel to its axis) leaves it uncut and still answers true, as
// the builders record the cut whatever the body makes of it.
bool SetMemberEndPlane(host::ObjectId id, const host::Point3d& point, const host::Vector3d& normal,
                       int endKind);

}  // namespace kxsupport
