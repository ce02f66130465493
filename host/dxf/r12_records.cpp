// Records in the R12 form: the later releases' groups left out, light-weight polylines as
// POLYLINE and VERTEX records.
#include "host/dxf/r12_records.h"

#include "host/db/entities/polyline.h"
#include "host/db/object.h"
#include "host/dxf/record_output.h"

#include <algorithm>
#include <array>

namespace host::dxf {

bool R12HasRecord(std::wstring_view type)
{
    static constexpr std::array<std::wstring_view, 17> kR12Types = {
        L"LINE",   L"POINT",  L"CIRCLE", L"ARC",      L"TRACE",     L"SOLID",
        L"TEXT",   L"SHAPE",  L"INSERT", L"ATTDEF",   L"ATTRIB",    L"POLYLINE",
        L"VERTEX", L"SEQEND", L"3DFACE", L"DIMENSION", L"LWPOLYLINE"};
    // The match is exact, case included.
    return std::find(kR12Types.begin(), kR12Types.end(), type) != kR12Types.end();
}

bool KeptInR12(int code)
{
    // Of the lower codes, 62 passes by the first range below, while 100, 330 and 370 fall between
    // the ranges and are dropped.
    if (code >= 1000)
        return true;  // extended data
    // Names, points, reals, 16-bit integers, the extrusion and comments; handles under 5 and
    // 105. Owners, reactors, subclass markers, 32-bit integers, line weights, plot styles,
    // true colours and transparency came with later releases.
    return (code >= 0 && code <= 79) || code == 105 || (code >= 140 && code <= 147) ||
           (code >= 170 && code <= 178) || (code >= 210 && code <= 239) || code == 999;
}

void WriteR12Values(GroupWriter& out, const CodedList& values)
{
    // Depth of open 102 groups. For 102 "{A", 330, 102 "}", 62 it goes to 1, the 330 is dropped,
    // it returns to 0 and the 62 is written. A 102 without "{" closes one level, and a stray one
    // at depth 0 changes nothing.
    int nested = 0;
    for (const CodedValue& cv : values) {
        if (cv.code == 102) {
            const auto* text = std::get_if<std::wstring>(&cv.value);
            if (text != nullptr && text->starts_with(L"{"))
                ++nested;
            else if (nested > 0)
                --nested;
            continue;
        }
        // The depth is tested as well as the code, since a group inside the braces may carry a
        // code R12 knows, such as 40.
        if (nested == 0 && KeptInR12(cv.code))
            WriteValue(out, cv);
    }
}

void WriteR12Record(GroupWriter& out, const DbObject& obj, std::wstring_view type, int handleCode)
{
    out.Text(0, type);
    out.Hex(handleCode, obj.GetHandle().Value());
    CodedList fields;
    obj.AppendDxfFields(fields);
    WriteR12Values(out, fields);
    // Written without the filter, which lets codes from 1000 up through anyway.
    WriteValues(out, obj.XData());
}

namespace {

template <class T>
T ValueOr(const Result<T>& result, T fallback)
{
    return result ? *result : fallback;
}

// The entity's common groups (layer, colour, linetype, ...): those before its own subclass.
CodedList R12CommonGroups(const Polyline& polyline)
{
    // The fields are cut at the first 100 marker other than AcDbEntity. From 100 AcDbEntity, 8,
    // 62, 100 AcDbPolyline, 90 only 8 and 62 are kept; without such a marker all fields would be.
    CodedList fields;
    polyline.AppendDxfFields(fields);
    CodedList common;
    for (const CodedValue& cv : fields) {
        if (cv.code == 100) {
            const auto* marker = std::get_if<std::wstring>(&cv.value);
            if (marker == nullptr || *marker != L"AcDbEntity")
                break;
            continue;
        }
        common.push_back(cv);
    }
    return common;
}

}  // namespace

void WriteR12LightPolyline(GroupWriter& out, const Polyline& polyline,
                           const std::function<std::uint64_t()>& newHandle)
{
    const CodedList common = R12CommonGroups(polyline);
    const Vector3d& normal = polyline.Normal();
    // An exact comparison: the default extrusion (0, 0, 1) is left out of the record.
    const bool tilted = normal.x != 0.0 || normal.y != 0.0 || normal.z != 1.0;
    out.Text(0, std::string_view("POLYLINE"));
    out.Hex(5, polyline.GetHandle().Value());
    WriteR12Values(out, common);
    // 66 announces that VERTEX records follow, up to the SEQEND.
    out.Int(66, 1);
    // Only the elevation counts in this point; x and y are in the vertices.
    out.Point(10, 0.0, 0.0, polyline.Elevation());
    if (polyline.Thickness() != 0.0)
        out.Real(39, polyline.Thickness());
    out.Int(70, polyline.Closed() ? 1 : 0);
    if (polyline.ConstantWidth() != 0.0) {
        out.Real(40, polyline.ConstantWidth());
        out.Real(41, polyline.ConstantWidth());
    }
    if (tilted)
        out.Point(210, normal.x, normal.y, normal.z);
    // Extended data must come before the first VERTEX, whose 0 group ends this record.
    WriteValues(out, polyline.XData());
    for (int i = 0; i < polyline.NumVerts(); ++i) {
        out.Text(0, std::string_view("VERTEX"));
        // newHandle runs once for each vertex and once more for SEQEND, so four vertices take five
        // handles.
        out.Hex(5, newHandle());
        WriteR12Values(out, common);
        const Point2d at = ValueOr(polyline.Point2dAt(i), Point2d{});
        out.Point(10, at.x, at.y, polyline.Elevation());
        const double startWidth = ValueOr(polyline.StartWidthAt(i), 0.0);
        const double endWidth = ValueOr(polyline.EndWidthAt(i), 0.0);
        // Widths go out as a pair when either is set: a taper from 0.5 to 0 writes both 40 and 41.
        if (startWidth != 0.0 || endWidth != 0.0) {
            out.Real(40, startWidth);
            out.Real(41, endWidth);
        }
        // A zero bulge is a straight segment, which needs no group.
        if (const double bulge = ValueOr(polyline.BulgeAt(i), 0.0); bulge != 0.0)
            out.Real(42, bulge);
        out.Int(70, 0);
    }
    out.Text(0, std::string_view("SEQEND"));
    out.Hex(5, newHandle());
    WriteR12Values(out, common);
}

}  // namespace host::dxf
