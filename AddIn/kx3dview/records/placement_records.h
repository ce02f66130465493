// The 3D placement records that plan parts carry as extended data (one application, an ordered
// list of texts): their readers and the two the 3D view writes itself. The layouts are those the
// main plug-in's route engines and the 3D route editor write; a reader takes every form they
// produce. A record shorter than its reader needs, or with an element it uses that is text but
// not a number, reads as absent; an empty element reads as 0.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kx3d {

inline constexpr wchar_t kRotate3dApp[] = L"KX_ROTATE3D";
inline constexpr wchar_t kRotate3dSeikikoApp[] = L"KX_ROTATE3D_SEIKIKO";
inline constexpr wchar_t kPlanConnectDuctApp[] = L"KX_S3D_PLANCONNECTDUCT";
inline constexpr wchar_t kZDir3dApp[] = L"KX_ZDIR3D";
inline constexpr wchar_t kConnect3dApp[] = L"KX_CONNECT3D";
inline constexpr wchar_t kSlope3dApp[] = L"KX_SLOPE3D";
inline constexpr wchar_t kCenter3dApp[] = L"KX_CENTER3D";
inline constexpr wchar_t kSp3dApp[] = L"KX_SP3D";
inline constexpr wchar_t kOffset3dApp[] = L"KX_OFFSET3D";
inline constexpr wchar_t kRotate2dApp[] = L"KX_ROTATE2D";
inline constexpr wchar_t kNf3dCoordApp[] = L"KX_NF_3DCORD";

// One element as a number: empty text is 0, other text that is not a number is none.
std::optional<double> RecordNumber(const std::wstring& text);

// The object's record of the application; empty when it has none or cannot be read.
host::StringList ReadPlacementRecord(host::ObjectId id, const wchar_t* app);

// A rotation by angle (radians) about the axis through base.
struct PartRotation {
    double angle = 0.0;
    host::Vector3d axis;
    host::Point3d base;
};

// The rotation record a part is placed by: an air terminal's non-empty KX_ROTATE3D_SEIKIKO
// replaces its KX_ROTATE3D whole.
const host::StringList& EffectiveRotationRecord(const host::StringList& rotate3d,
                                                const host::StringList& seikiko);

// The rotation of a KX_ROTATE3D (or SEIKIKO) record: elements 0 to 6, or the second rotation
// (7 to 13) when the part's version is 6, the record has 14 elements and element 0 is not "0".
// Versions 5 and 6 turn about the part's own placement origin instead of the stored base point.
// None for an empty or short (under 7) record, or one whose used elements are not numbers.
std::optional<PartRotation> ReadRotation3d(const host::StringList& record, int ductVersion,
                                           const host::Point3d& placementOrigin);

// Element 7 of a KX_ROTATE3D_SEIKIKO of the second form: 0 when the duct is sloped, 1 when not.
std::optional<int> SeikikoSlopeFlag(const host::StringList& seikiko);

// KX_S3D_PLANCONNECTDUCT: read by position, the key prefixes skipped ("ADJ:", "A2:", "ROT:").
struct PlanConnectDuct {
    std::wstring ductHandle;
    double adjustment = 0.0;   // drawing units
    double bendAngle = 0.0;    // degrees
    double rotation = 0.0;     // radians (the record holds degrees)
};
std::optional<PlanConnectDuct> ReadPlanConnectDuct(const host::StringList& record);

// KX_ZDIR3D elements 0 to 2: the local z direction of a sloped piece.
std::optional<host::Vector3d> ReadZDir3d(const host::StringList& record);

// The plan angle of a KX_CONNECT3D's first two points; only from a record of 18 elements (a
// rectangular piece's six points), and none when the two points meet in plan.
std::optional<double> ReadConnect3dPlanAngle(const host::StringList& record);
// The record of points: x and y with 15 significant digits, z with six decimals.
host::StringList Connect3dRecord(const std::vector<host::Point3d>& points);

// KX_CENTER3D element 0: the section height when the part's 3D centre was set.
std::optional<double> ReadCenter3dHeight(const host::StringList& record);

// KX_SP3D: the identity with the record's entries filled row by row (at most 16; missing ones
// keep the identity's). None for an empty record or one with an element that is not a number.
std::optional<host::Matrix3d> ReadSp3dMatrix(const host::StringList& record);

// KX_OFFSET3D elements 0 to 2: the displacement of the part's 3D block.
std::optional<host::Vector3d> ReadOffset3d(const host::StringList& record);

// KX_ROTATE2D element 0: an extra plan rotation in radians.
std::optional<double> ReadRotate2d(const host::StringList& record);

// KX_NF_3DCORD: the duct handle, then the bend's vertex, the two tangent points and the two
// tangent points moved sideways, each coordinate "0" below 0.01 in size, else 15 digits.
host::StringList Nf3dCoordRecord(const std::wstring& ductHandle,
                                 const std::array<host::Point3d, 5>& points);

}  // namespace kx3d
