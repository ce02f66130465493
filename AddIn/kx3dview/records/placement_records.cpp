// The 3D placement records of plan parts: parsing the texts the route engines write, and the
// text forms of the two records the 3D view writes.
#include "AddIn/kx3dview/records/placement_records.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "hostutil/xdata_core.h"

#include <cmath>
#include <numbers>

namespace kx3d {

namespace {

// Element i of the record as a number into out; false when it is not one.
bool RecordElement(const host::StringList& record, std::size_t i, double& out)
{
    // The index is not checked here; callers compare the record's size with what they read first.
    const std::optional<double> value = RecordNumber(record[i]);
    if (!value)
        return false;
    out = *value;
    return true;
}

// Elements first to first + 2 as a triple; none when one is not a number.
std::optional<host::Vector3d> RecordTriple(const host::StringList& record, std::size_t first)
{
    host::Vector3d v;
    // Reading stops at the first element that is no number, and the partly filled triple is
    // dropped.
    if (!RecordElement(record, first, v.x) || !RecordElement(record, first + 1, v.y) ||
        !RecordElement(record, first + 2, v.z))
        return std::nullopt;
    return v;
}

// The number behind a key prefix of skip characters ("ADJ:"), as the record's reader takes it.
std::optional<double> KeyedNumber(const std::wstring& text, std::size_t skip)
{
    // "ADJ:12.5" with skip 4 gives 12.5, and "ADJ:" alone gives 0 through the empty text. The
    // prefix is skipped by length and its letters are not compared.
    return RecordNumber(text.size() > skip ? text.substr(skip) : std::wstring());
}

std::wstring CoordinateText(double value)
{
    // Both 0.004 and -0.004 become "0", while 0.01 is not below the limit and is written as
    // "0.01".
    return std::abs(value) < 0.01 ? std::wstring(L"0") : host::Format(L"%.*g", 15, value);
}

// These sizes are minimums: a longer record is accepted and its extra elements are ignored.
constexpr std::size_t kRotationSize = 7;
constexpr std::size_t kTwoRotationsSize = 14;
constexpr std::size_t kSeikikoFlagSize = 8;
constexpr std::size_t kPlanConnectSize = 7;
constexpr std::size_t kRectangularConnectSize = 18;
constexpr double kDegreesToRadians = std::numbers::pi / 180.0;

}  // namespace

std::optional<double> RecordNumber(const std::wstring& text)
{
    // Text of blanks alone counts as empty too, and so reads as 0.
    if (host::Trim(text).empty())
        return 0.0;
    return host::ParseRealStrict(text);
}

host::StringList ReadPlacementRecord(host::ObjectId id, const wchar_t* app)
{
    // No record and an unreadable one both become the empty list, which the readers below treat as
    // absent.
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

const host::StringList& EffectiveRotationRecord(const host::StringList& rotate3d,
                                                const host::StringList& seikiko)
{
    // The result refers to one of the two arguments, so it is valid only as long as that list
    // lives.
    return seikiko.empty() ? rotate3d : seikiko;
}

std::optional<PartRotation> ReadRotation3d(const host::StringList& record, int ductVersion,
                                           const host::Point3d& placementOrigin)
{
    if (record.size() < kRotationSize)
        return std::nullopt;
    // Element 0 is compared as text, so "0.0" does not count as "0". For version 6 with 14
    // elements and "1.57" in front, first is 7: the angle comes from element 7, the axis from 8 to
    // 10 and the base from 11 to 13.
    const bool second = ductVersion == 6 && record.size() >= kTwoRotationsSize &&
                        record[0] != L"0";
    const std::size_t first = second ? kRotationSize : 0;
    PartRotation rotation;
    const auto axis = RecordTriple(record, first + 1);
    const auto base = RecordTriple(record, first + 4);
    // The stored base must be numeric even for versions 5 and 6, which then replace it with the
    // placement origin.
    if (!RecordElement(record, first, rotation.angle) || !axis || !base)
        return std::nullopt;
    rotation.axis = *axis;
    rotation.base = ductVersion == 5 || ductVersion == 6
                        ? placementOrigin
                        : host::Point3d(base->x, base->y, base->z);
    return rotation;
}

std::optional<int> SeikikoSlopeFlag(const host::StringList& seikiko)
{
    // The seven-element form ends before this flag, so at least eight elements are needed.
    if (seikiko.size() < kSeikikoFlagSize)
        return std::nullopt;
    return host::ParseIntStrict(seikiko[7]);
}

std::optional<PlanConnectDuct> ReadPlanConnectDuct(const host::StringList& record)
{
    // Seven elements are required although only 0 to 3 are used.
    if (record.size() < kPlanConnectSize)
        return std::nullopt;
    const auto adjustment = KeyedNumber(record[1], 4);
    const auto bend = KeyedNumber(record[2], 3);
    const auto rotation = KeyedNumber(record[3], 4);
    if (!adjustment || !bend || !rotation)
        return std::nullopt;
    // The rotation alone is converted, so 90 in the record becomes pi / 2; the bend angle stays in
    // degrees.
    return PlanConnectDuct{record[0], *adjustment, *bend, *rotation * kDegreesToRadians};
}

std::optional<host::Vector3d> ReadZDir3d(const host::StringList& record)
{
    if (record.size() < 3)
        return std::nullopt;
    return RecordTriple(record, 0);
}

std::optional<double> ReadConnect3dPlanAngle(const host::StringList& record)
{
    if (record.size() < kRectangularConnectSize)
        return std::nullopt;
    const auto start = RecordTriple(record, 0);
    const auto end = RecordTriple(record, 3);
    if (!start || !end)
        return std::nullopt;
    const double dx = end->x - start->x;
    const double dy = end->y - start->y;
    // atan2 would return 0 for two equal points, which would look like a real direction along x.
    // From (0, 0) to (0, 100) the result is pi / 2.
    if (dx == 0.0 && dy == 0.0)
        return std::nullopt;
    return std::atan2(dy, dx);
}

host::StringList Connect3dRecord(const std::vector<host::Point3d>& points)
{
    host::StringList record;
    // Three texts go in for each point, so six points give the 18 elements that
    // ReadConnect3dPlanAngle asks for.
    record.reserve(points.size() * 3);
    for (const host::Point3d& p : points) {
        record.push_back(host::Format(L"%.*g", 15, p.x));
        record.push_back(host::Format(L"%.*g", 15, p.y));
        record.push_back(host::Format(L"%.6lf", p.z));
    }
    return record;
}

std::optional<double> ReadCenter3dHeight(const host::StringList& record)
{
    if (record.empty())
        return std::nullopt;
    return RecordNumber(record[0]);
}

std::optional<host::Matrix3d> ReadSp3dMatrix(const host::StringList& record)
{
    if (record.empty())
        return std::nullopt;
    host::Matrix3d matrix;
    for (std::size_t i = 0; i < record.size() && i < 16; ++i) {
        // Element 7 goes to row 1, column 3. A record of 12 elements leaves the last row as it
        // was, but an empty element inside the record is written as 0 and does not keep the
        // identity's value.
        if (!RecordElement(record, i, matrix(static_cast<int>(i / 4), static_cast<int>(i % 4))))
            return std::nullopt;
    }
    return matrix;
}

std::optional<host::Vector3d> ReadOffset3d(const host::StringList& record)
{
    if (record.size() < 3)
        return std::nullopt;
    return RecordTriple(record, 0);
}

std::optional<double> ReadRotate2d(const host::StringList& record)
{
    if (record.empty())
        return std::nullopt;
    return RecordNumber(record[0]);
}

host::StringList Nf3dCoordRecord(const std::wstring& ductHandle,
                                 const std::array<host::Point3d, 5>& points)
{
    host::StringList record;
    // One handle and five points of three coordinates make 16 elements.
    record.reserve(16);
    record.push_back(ductHandle);
    for (const host::Point3d& p : points) {
        record.push_back(CoordinateText(p.x));
        record.push_back(CoordinateText(p.y));
        record.push_back(CoordinateText(p.z));
    }
    return record;
}

}  // namespace kx3d
