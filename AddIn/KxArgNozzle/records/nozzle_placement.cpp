/*
 * Turns a nozzle row and the circle it sits on into a position and the codes of its port.
 * SeatOfCircle brings the circle into world coordinates, PortOf picks part code, vertical offset
 * and direction from the view and the angle, and NozzlePosition measures from the seat. Heights
 * stay texts throughout, so a sign is put on by prefixing "-".
 */
#include "AddIn/KxArgNozzle/records/nozzle_placement.h"

#include "AddIn/KxArgNozzle/dialog/nozzle_checks.h"
#include "kxcomn/data/numeric_helpers.h"

#include "host/base/numbers.h"

#include <cmath>

namespace kxnozzle {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr wchar_t kSideCode[] = L"01";
constexpr wchar_t kSectionSideCode[] = L"05";

}  // namespace

Seat SeatOfCircle(const host::Point3d& centre, double radius, bool inEquipment,
                  const host::Matrix3d& blockToWorld)
{
    // Centre and radius go through the same transform, so that a scaled block's circle keeps
    // its place on the drawn equipment.
    const double xScale = (blockToWorld * host::Vector3d::kXAxis).Length();
    return {blockToWorld * centre, radius * xScale, inEquipment ? xScale : 1.0};
}

std::wstring PartCodeOf(int viewCode)
{
    if (viewCode == kViewTop)
        return L"03";
    if (viewCode == kViewBottom)
        return L"04";
    return kSideCode;
}

std::optional<std::wstring> UsableVerticalHeight(const std::wstring& setting)
{
    // A setting that fails the check gives no height, and PortOf then leaves the vertical offset
    // at "0".
    if (CheckNumber(setting, false) != NumberCheck::Valid)
        return std::nullopt;
    return setting;
}

NozzlePort PortOf(const NozzleRow& row, const std::optional<std::wstring>& verticalHeight,
                  bool sectionFigure)
{
    // The start values suit a top or bottom view. With a height of "300", outside a section, a top
    // nozzle gets "03", "300", "E", a bottom one "04", "-300", "E", and a side one "01", "0", "D".
    NozzlePort port{PartCodeOf(row.viewCode), L"0", L"E"};
    if (verticalHeight && port.partCode == L"03")
        port.verticalOffset = *verticalHeight;
    else if (verticalHeight && port.partCode == L"04")
        port.verticalOffset = L"-" + *verticalHeight;
    if (port.partCode == kSideCode)
        port.direction = L"D";
    if (!sectionFigure)
        return port;
    if (port.partCode != L"03" && port.partCode != L"04")
        port.partCode = kSectionSideCode;
    // Only the exact texts count: "90.0" is a horizontal nozzle in the section.
    if (port.partCode == kSectionSideCode && (row.angle == L"90" || row.angle == L"270")) {
        port.direction = L"E";
        port.verticalOffset = !verticalHeight      ? std::wstring(L"0")
                              : row.angle == L"90" ? *verticalHeight
                                                   : L"-" + *verticalHeight;
    } else {
        // In a section the top and bottom views land here too, so the offset set from the height
        // above is put back to "0".
        port.direction = L"D";
        port.verticalOffset = L"0";
    }
    return port;
}

double AngleRadOf(const NozzleRow& row)
{
    return KXComn_AngleAptitude(host::WtoF(row.angle)) * kPi / 180.0;
}

host::Point3d NozzlePosition(const Seat& seat, const NozzleRow& row, const std::wstring& partCode)
{
    const double angleRad = AngleRadOf(row);
    // A side nozzle stands off the seat's rim; a top or bottom one is measured from its centre.
    const double distance =
        host::WtoF(row.projection) + (partCode == kSideCode ? seat.radius : 0.0);
    const double offset = host::WtoF(row.offset);
    // The offset runs a quarter turn counterclockwise from the nozzle's direction. For a side
    // nozzle at 90 degrees on a radius of 500, with projection 200 and offset 50, the point lies
    // 50 to the left of the centre and 700 above it.
    return {seat.centre.x + distance * std::cos(angleRad) + offset * std::cos(angleRad + kPi / 2),
            seat.centre.y + distance * std::sin(angleRad) + offset * std::sin(angleRad + kPi / 2),
            seat.centre.z};
}

std::wstring PortText(const NozzleRow& row, const NozzlePort& port)
{
    return L"P," + row.spec + L",,," + row.size + L"," + port.verticalOffset + L"," +
           port.direction;
}

}  // namespace kxnozzle
