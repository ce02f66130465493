// The targets of evenly spaced routes and the smallest pipe spacing.
#include "tarvo/equipment/tools/equal_spacing_geometry.h"

#include "tarvo/rack/course/course_table.h"

#include "kxcomn/data/attribute_data.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace tarvo::equipment::tools {
namespace {

// A missing column and a text that is not a number both read as 0, so callers can look past the
// end of a short row.
double CellNumber(const host::StringList& row, std::size_t column)
{
    return column < row.size() ? std::wcstod(row[column].c_str(), nullptr) : 0;
}

// The angle is counted from the X axis: 0 gives (1, 0, 0) and 90 gives (0, 1, 0).
host::Vector3d UnitAt(double angleDeg)
{
    const double a = host::DegToRad(angleDeg);
    return {std::cos(a), std::sin(a), 0};
}

// The column of the larger diameter among the header's diameters (from column 2 on, up to the
// first one that is not positive).
std::size_t SpacingColumn(const host::StringList& header, double larger)
{
    std::size_t last = 2;
    for (std::size_t c = 2; c < header.size(); ++c) {
        const double value = CellNumber(header, c);
        if (value <= 0)
            break;
        if (value <= 0.0001) {
            // Beyond the last header CellNumber gives 0, so looking one column ahead is harmless
            // at the end of the row.
            if (larger <= CellNumber(header, c + 1))
                return 2;
            continue;
        }
        // With headers 50, 100 and 150 in columns 2 to 4, a diameter of 80 takes column 3, and 200
        // runs through to column 4 by way of last.
        if (value >= larger)
            return c;
        last = c;
    }
    return last;
}

// The data row of the smaller diameter: the first key at least it, the largest key's row above
// them all (not merely the second-to-last row, which is right only while "D" ends the table).
const host::StringList* SpacingRow(const std::vector<host::StringList>& rows, double smaller)
{
    const host::StringList* largest = nullptr;
    double largestKey = 0;
    for (std::size_t r = 2; r < rows.size(); ++r) {
        // "D" would read as key 0 and could match a diameter of 0, so the plain-line row is left
        // out here and found by LineRow.
        if (rows[r].empty() || host::EqualCaseless(host::Trim(rows[r][0]), L"D"))
            continue;
        const double key = CellNumber(rows[r], 0);
        // The first match in table order wins, so keys are expected to rise: with 50, 100 and 150,
        // a diameter of 80 takes the row of 100.
        if (key >= smaller)
            return &rows[r];
        if (largest == nullptr || key > largestKey) {
            largest = &rows[r];
            largestKey = key;
        }
    }
    // Null when the table has no keyed data row; SmallestSpacing then counts the cell as 0.
    return largest;
}

const host::StringList* LineRow(const std::vector<host::StringList>& rows)
{
    for (std::size_t r = 2; r < rows.size(); ++r)
        if (!rows[r].empty() && host::EqualCaseless(host::Trim(rows[r][0]), L"D"))
            return &rows[r];
    return nullptr;
}

// An object that opens as a line gets zero sizes and the line flag without its attributes being
// read. For others an empty attribute counts as 0.
SpacingSize SizeOf(host::ObjectId id)
{
    if (host::OpenForRead<host::Line>(id))
        return {0, 0, true};
    CAttributeData attributes;
    const std::wstring diameter = attributes.GetValueAttID(id, L"S120");
    const std::wstring insulation = attributes.GetValueAttID(id, L"S475");
    return {diameter.empty() ? 0 : std::wcstod(diameter.c_str(), nullptr),
            insulation.empty() ? 0 : std::wcstod(insulation.c_str(), nullptr), false};
}

}  // namespace

std::vector<host::Point3d> EqualFaceTargets(const host::Point3d& start, const host::Point3d& end,
                                            int n)
{
    std::vector<host::Point3d> targets;
    const host::Vector3d along = end - start;
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 keeps the routes off both ends: a face from 0 to 100 with three routes
        // gives 25, 50 and 75. An n of 0 or less gives no targets.
        host::Point3d p = start + along * (static_cast<double>(i) / (n + 1));
        p.z = 0;
        targets.push_back(p);
    }
    return targets;
}

void ExtendSegment(std::vector<host::Point3d>& points)
{
    if (points.size() < 2)
        return;
    const host::Vector3d along = points[1] - points[0];
    const double length = along.Length();
    // A segment without length has no direction and would divide by zero below.
    if (length <= 0)
        return;
    // A vector of length 0.1 along the segment: points at 0 and 10 become -0.1 and 10.1.
    const host::Vector3d step = along * (0.1 / length);
    points[0] = points[0] - step;
    points[1] = points[1] + step;
}

std::vector<host::Point3d> SpacedAroundBase(const host::Point3d& middle, double baseAngleDeg,
                                            int base, int count, double d)
{
    // The angle is rounded to whole degrees first: 89.6 becomes 90, then 180, and is brought down
    // to 0. The single subtraction gives a result below 180 for rounded angles below 270.
    double across = std::round(baseAngleDeg) + 90;
    if (across >= 180)
        across -= 180;
    const host::Vector3d unit = UnitAt(across);
    std::vector<host::Point3d> targets;
    // With base 1, count 3 and d -50 the offsets are -50, 0 and 50; the sign of d has no effect,
    // the direction comes from the angle alone.
    for (int l = 0; l < count; ++l)
        targets.push_back(middle + unit * (static_cast<double>(l - base) * std::abs(d)));
    return targets;
}

std::vector<host::Point3d> EvenlyBetween(const host::Point3d& firstMiddle,
                                         const host::Point3d& firstCrossing,
                                         const host::Point3d& lastCrossing, int count)
{
    std::vector<host::Point3d> targets;
    // A single piece has no interval, and count - 1 would be a zero divisor.
    if (count < 2)
        return targets;
    const host::Vector3d span = lastCrossing - firstCrossing;
    // The crossings give only the direction and the distance; the targets start at firstMiddle.
    // For a span of 90 and four pieces the offsets are 0, 30, 60 and 90.
    for (int l = 0; l < count; ++l)
        targets.push_back(firstMiddle + span * (static_cast<double>(l) / (count - 1)));
    return targets;
}

double SmallestSpacing(double least, const SpacingSize& a, const SpacingSize& b,
                       const std::vector<host::StringList>& rows)
{
    // Diameters 100 and 50 with insulations 20 and 0 give 50 + 20 + 25 + 0 + 25 = 120.
    const double byDiameters =
        a.diameter / 2 + a.insulation + b.diameter / 2 + b.insulation + 25;
    double cell = 0;
    if (!rows.empty()) {
        const std::size_t column = SpacingColumn(rows[0], std::max(a.diameter, b.diameter));
        // Only a's line flag selects the "D" row. A line has diameter 0, so the column then
        // follows b's diameter.
        const host::StringList* row =
            a.line ? LineRow(rows) : SpacingRow(rows, std::min(a.diameter, b.diameter));
        if (row != nullptr)
            cell = CellNumber(*row, column);
    }
    // Continuing with a cell of 130 and least 100, the table gives 130 + 20 + 0 = 150, which beats
    // 120 and 100.
    return std::max({least, cell + a.insulation + b.insulation, byDiameters});
}

double GetSmallestPipeSpacing(const std::wstring& least, host::ObjectId a, host::ObjectId b)
{
    // The second piece is always treated as a pipe; if it is a plain line, it simply enters with
    // diameter and insulation 0.
    SpacingSize second = SizeOf(b);
    second.line = false;
    return SmallestSpacing(std::wcstod(least.c_str(), nullptr), SizeOf(a), second,
                           tarvo::rack::CurrentCourseLists().pipe);
}

}  // namespace tarvo::equipment::tools
