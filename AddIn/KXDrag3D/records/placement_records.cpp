/*
 * Converts between the number texts of placement records and geometry, and works out heights along
 * sloped segments. A rotation takes seven texts and a matrix sixteen; both are written through
 * RecordNumber and read back with Numbers. PreviousRotation prepares the turn carried over from
 * the newest piece, and PieceRotation puts the current turn behind it. The slope functions work in
 * plan, with the height kept at the middle of the segment.
 */
#include "AddIn/KXDrag3D/records/placement_records.h"

#include "AddIn/KXDrag3D/option/number_text.h"

#include <cmath>
#include <cwchar>
#include <vector>

namespace kxdrag3d {

namespace {

// A text that does not begin with a number reads as 0.
double Number(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

std::vector<double> Numbers(const host::StringList& record)
{
    std::vector<double> numbers;
    numbers.reserve(record.size());
    for (const std::wstring& text : record)
        numbers.push_back(Number(text));
    return numbers;
}

// Opposite axes differ here, whereas ParallelAxes takes them as parallel.
bool SameAxis(const host::Vector3d& a, const host::Vector3d& b)
{
    return std::fabs(a.x - b.x) < kRiseTolerance && std::fabs(a.y - b.y) < kRiseTolerance &&
           std::fabs(a.z - b.z) < kRiseTolerance;
}

bool ParallelAxes(const host::Vector3d& a, const host::Vector3d& b)
{
    const double lengths = a.Length() * b.Length();
    // A zero axis has no direction; the test also avoids dividing by zero below, where the
    // quotient is the sine of the angle between the axes.
    if (lengths == 0.0)
        return false;
    return a.CrossProduct(b).Length() / lengths < kRiseTolerance;
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

std::optional<Rotation3d> ReadRotation(const host::StringList& record, std::size_t first)
{
    // Seven numbers are needed from first on: angle, axis, base point. Reading from index 7 thus
    // takes a record of at least 14 texts.
    if (record.size() < first + 7)
        return std::nullopt;
    const std::vector<double> n = Numbers(record);
    Rotation3d rotation;
    rotation.angle = n[first];
    rotation.axis = host::Vector3d(n[first + 1], n[first + 2], n[first + 3]);
    rotation.base = host::Point3d(n[first + 4], n[first + 5], n[first + 6]);
    return rotation;
}

host::StringList RotationTexts(const Rotation3d& rotation)
{
    return {RecordNumber(rotation.angle),  RecordNumber(rotation.axis.x),
            RecordNumber(rotation.axis.y), RecordNumber(rotation.axis.z),
            RecordNumber(rotation.base.x), RecordNumber(rotation.base.y),
            RecordNumber(rotation.base.z)};
}

host::StringList PreviousRotation(const host::StringList& newestRotate3d, bool newestIsSegment,
                                  const Rotation3d& rise)
{
    if (!newestIsSegment)
        return newestRotate3d;
    host::StringList previous = newestRotate3d;
    // An empty record stands for a turn of 0 about the Z axis.
    if (previous.empty())
        previous = {L"0", L"0", L"0", L"1", L"0", L"0", L"0"};
    std::optional<Rotation3d> turn = ReadRotation(previous);
    // A record too short for a rotation is passed on as it is.
    if (!turn)
        return previous;
    previous[4] = RecordNumber(rise.base.x);
    previous[5] = RecordNumber(rise.base.y);
    previous[6] = RecordNumber(rise.base.z);
    // Only axis and angle are compared, as the base was just replaced by that of the rise. An
    // equal turn adds nothing and gives an empty record: an empty input with a rise of 0 about Z
    // ends here.
    if (SameAxis(turn->axis, rise.axis) && std::fabs(turn->angle - rise.angle) < kRiseTolerance)
        return {};
    return previous;
}

host::StringList PieceRotation(const host::StringList& previous, const Rotation3d& current,
                               bool pieceIsSegment)
{
    host::StringList record;
    // A segment's record holds the current turn alone, seven texts. Another piece gets the
    // previous turn in front, which makes fourteen, or seven when previous is empty.
    if (!pieceIsSegment)
        record = previous;
    for (std::wstring& text : RotationTexts(current))
        record.push_back(std::move(text));
    return record;
}

host::Matrix3d PartTransform(const host::StringList& rotate3d, const host::StringList& sp3d,
                             const Rotation3d& rise, int mode)
{
    const std::optional<Rotation3d> part = ReadRotation(rotate3d);
    // Without a rotation record the matrix texts and the mode are not looked at.
    if (rotate3d.empty())
        return host::Matrix3d::Identity();
    host::Matrix3d turn;
    // The turn goes about the base point of the rise, not the one in the part's record.
    if (part && std::fabs(part->angle - rise.angle) > kRiseTolerance &&
        !ParallelAxes(part->axis, rise.axis))
        turn = host::Matrix3d::Rotation(part->angle, part->axis, rise.base);
    host::Matrix3d placed;
    const std::vector<double> n = Numbers(sp3d);
    // The texts run row by row: index 7 lands in row 1, column 3, the Y displacement. Anything
    // after the sixteenth is ignored.
    for (std::size_t i = 0; i < n.size() && i < 16; ++i)
        placed(static_cast<int>(i / 4), static_cast<int>(i % 4)) = n[i];
    // This mode keeps the orientation from the matrix texts but drops their displacement and the
    // part's own turn.
    if (mode == 2) {
        for (int row = 0; row < 3; ++row)
            placed(row, 3) = 0.0;
        turn = host::Matrix3d::Identity();
    }
    // The right-hand factor acts first, so the part is turned and then placed.
    return placed * turn;
}

host::StringList MatrixTexts(const host::Matrix3d& matrix)
{
    // Same row order as PartTransform reads.
    host::StringList texts;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            texts.push_back(RecordNumber(matrix(row, col)));
    return texts;
}

// The given height applies at the middle of A-B. With A (0, 0), B (1000, 0), height 3000 and
// gradient 0.01, the point (800, 50) has its foot at (800, 0) and gets 3000 - 5 + 8 = 3003.
int SlopedHeightAt(const SegmentSlope& slope, const host::Point3d& point, double& height)
{
    height = slope.height;
    if (!slope.isSegment)
        return 0;
    const host::Point3d& a = slope.lengthStart;
    const host::Point3d& b = slope.lengthEnd;
    // The line through point perpendicular to A-B meets A-B at its foot X.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSq = dx * dx + dy * dy;
    // A and B coincide in plan, so there is no direction to project on; height keeps the segment's
    // own value.
    if (lengthSq < 1e-20)
        return -1;
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSq;
    const host::Point3d foot(a.x + t * dx, a.y + t * dy, a.z);
    const host::Point3d middle((a.x + b.x) / 2, (a.y + b.y) / 2, a.z);
    // h - |Mid - A| g + |A - X| g
    height = slope.height - PlanDistance(middle, a) * slope.gradient +
             PlanDistance(a, foot) * slope.gradient;
    return 0;
}

std::optional<SlopeTexts> SlopeAfter3dChange(const ChangedSegment& segment, int precision,
                                             std::wstring_view settingsFile)
{
    if (segment.zdir3d.size() < 3 || segment.length == 0.0)
        return std::nullopt;
    const std::vector<double> n = Numbers(segment.zdir3d);
    const host::Vector3d normal(n[0], n[1], n[2]);
    // A vertical plane gives no single height above B, and the division below needs a nonzero Z.
    if (normal.z == 0.0)
        return std::nullopt;
    double startHeight = segment.height;
    // A level segment has the same height at A as in the middle. For a sloped one the height at A
    // comes from the base point of its rotation, when that can be read.
    if (segment.gradient != 0.0) {
        if (const auto rotation = ReadRotation(segment.rotate3d))
            startHeight = rotation->base.z;
    }
    const host::Point3d& a = segment.lengthStart;
    const host::Point3d& b = segment.lengthEnd;
    // B straight above or below, on the plane through A with the segment's Z direction as normal.
    const double endHeight =
        startHeight - (normal.x * (b.x - a.x) + normal.y * (b.y - a.y)) / normal.z;
    // With normal (-0.1, 0, 1), A (0, 0), B (1000, 0), start height 2000 and length 1000, the end
    // lies at 2100. The rise of 100 gives a middle height of 2050 and a gradient of 0.1.
    const double rise = endHeight - startHeight;
    return SlopeTexts{NumberText(startHeight + rise * 0.5, precision, settingsFile),
                      NumberText(rise / segment.length, precision, settingsFile)};
}

}  // namespace kxdrag3d
