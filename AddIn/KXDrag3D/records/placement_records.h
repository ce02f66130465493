// The 3D placement records as the editing add-in reads and writes them: rotations (KX_ROTATE3D,
// seven texts a group), transformation matrices (KX_SP3D, sixteen numbers row by row), the height
// along a sloped route segment and the height attributes after the 3D view changed a segment.
// Numbers are written "%.*g" with 15 digits and read as doubles; an absent record is an empty
// list. Pure arithmetic over the record texts: the callers read and write the entities.
#pragma once

#include "host/base/text.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxdrag3d {

inline constexpr wchar_t kRotate3dApp[] = L"KX_ROTATE3D";
inline constexpr wchar_t kZDir3dApp[] = L"KX_ZDIR3D";
inline constexpr wchar_t kConnect3dApp[] = L"KX_CONNECT3D";
inline constexpr wchar_t kSlope3dApp[] = L"KX_SLOPE3D";
inline constexpr wchar_t kSp3dApp[] = L"KX_SP3D";

// Tolerance of the rise tests (axis, point and angle).
inline constexpr double kRiseTolerance = 0.1;

// One rotation group: angle in radians about the axis through the base point.
struct Rotation3d {
    double angle = 0.0;
    host::Vector3d axis;
    host::Point3d base;
};

// The group of seven texts from element first on; nullopt when the list holds fewer.
std::optional<Rotation3d> ReadRotation(const host::StringList& record, std::size_t first = 0);
host::StringList RotationTexts(const Rotation3d& rotation);

// The previous rotation a piece of a rise carries before its own: the newest part's
// KX_ROTATE3D unchanged, but for a route segment a missing one reads a zero turn about z, its
// base becomes the rise base point, and it is dropped (empty) when it turns about the rise axis
// by the rise angle.
host::StringList PreviousRotation(const host::StringList& newestRotate3d, bool newestIsSegment,
                                  const Rotation3d& rise);
// A drag piece's KX_ROTATE3D: the current rotation, preceded by the previous one on pieces that
// are not route segments.
host::StringList PieceRotation(const host::StringList& previous, const Rotation3d& current,
                               bool pieceIsSegment);

// A part's transformation (mode 1 the segment matrix, mode 2 the other, without translation):
// the identity without KX_ROTATE3D, else KX_SP3D (identity where short) times the part's turn
// about the rise base point when it is not the rise's.
host::Matrix3d PartTransform(const host::StringList& rotate3d, const host::StringList& sp3d,
                             const Rotation3d& rise, int mode);
// KX_SP3D of a matrix: sixteen numbers, row by row.
host::StringList MatrixTexts(const host::Matrix3d& matrix);

// A route segment's slope: height S401 at the middle of its length points, gradient S402.
struct SegmentSlope {
    double height = 0.0;    // S401
    double gradient = 0.0;  // S402
    host::Point3d lengthStart;  // first length point (A)
    host::Point3d lengthEnd;    // second length point (B)
    bool isSegment = true;      // other pieces answer S401
};
// The height at the foot of point on the segment's line: 0 with height set; -1, height = S401,
// when the line is undefined (coincident length points).
int SlopedHeightAt(const SegmentSlope& slope, const host::Point3d& point, double& height);

// What the slope correction reads of a segment the 3D view changed.
struct ChangedSegment {
    double height = 0.0;    // S401
    double gradient = 0.0;  // S402
    double length = 0.0;    // S304
    host::StringList rotate3d;
    host::StringList zdir3d;
    host::Point3d lengthStart;
    host::Point3d lengthEnd;
};
struct SlopeTexts {
    std::wstring height;    // new S401
    std::wstring gradient;  // new S402
};
// The height attributes after a 3D change, written with precision decimals (-1: REALACCURACY of
// settingsFile); nullopt when the Z direction is missing or horizontal or the length is 0.
std::optional<SlopeTexts> SlopeAfter3dChange(const ChangedSegment& segment, int precision,
                                             std::wstring_view settingsFile);

}  // namespace kxdrag3d
