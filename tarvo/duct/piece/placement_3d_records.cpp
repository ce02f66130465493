// The sloped-piece update of a route commit: the new piece's height items and the 3D placement
// records of the pieces before it.
#include "tarvo/duct/piece/placement_3d_records.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr const wchar_t* kRotate3D = L"KX_ROTATE3D";
constexpr const wchar_t* kSlope3D = L"KX_SLOPE3D";
constexpr const wchar_t* kZDir3D = L"KX_ZDIR3D";
// Elements of KX_ROTATE3D: the slope plane's normal, then the insertion point and the height.
constexpr size_t kRotateNormalCount = 3;
constexpr size_t kRotateX = 4;
constexpr size_t kRotateY = 5;
constexpr size_t kRotateHeight = 6;
// KX_ZDIR3D element 6: the height of a sloped piece's first length point.
constexpr size_t kZDirFirstHeight = 6;
// The vertex kind of the fitting whose level run ends a slope ("LJD410").
constexpr int kSlopeEndVertex = 2;

struct VertexFitting {
    int kind = 0;
    double halfLeg = 0.0;
};

// The fittings that end or start a slope at the vertex; codes compare without regard to case.
VertexFitting FittingAtVertex(const SlopedVertex& vertex)
{
    struct Row {
        const wchar_t* code;
        int kind;
    };
    constexpr std::array<Row, 4> kRows{
        {{L"LJD110", 1}, {L"LJD410", 2}, {L"LJD111", 3}, {L"LJD411", 4}}};
    for (const Row& row : kRows) {
        if (host::EqualCaseless(vertex.programCode, row.code))
            return {row.kind, vertex.secondLegLength / 2.0};
    }
    return {};
}

std::wstring SixDecimals(double value)
{
    return host::Format(L"%.6lf", value);
}

// A height as the records take it: the decimals setting, else whole numbers cut toward zero.
std::wstring HeightRecordText(double value)
{
    return HeightText(value, false);
}

// base + change: the real sum with the decimals setting; with 0 decimals the whole base plus
// the change cut to a whole number (1500.7 and -20.9 give 1480).
std::wstring ShiftedHeightText(double base, double change)
{
    if (RealPrecision() != 0)
        return HeightRecordText(base + change);
    return host::Format(L"%d", static_cast<int>(base) + static_cast<int>(change));
}

// Sets element 6 of the object's KX_ROTATE3D, and elements 4 and 5 from at when given, the
// other elements as they were; nothing when the object carries none.
void WriteRotatePlacement(host::ObjectId id, const std::optional<host::Point3d>& at,
                          const std::wstring& height)
{
    std::optional<host::StringList> record = hostutil::XDataStrings(id, kRotate3D);
    if (!record)
        return;
    if (record->size() <= kRotateHeight)
        record->resize(kRotateHeight + 1, L"0");
    if (at) {
        (*record)[kRotateX] = SixDecimals(at->x);
        (*record)[kRotateY] = SixDecimals(at->y);
    }
    (*record)[kRotateHeight] = height;
    (void)hostutil::WriteXDataStrings(id, kRotate3D, *record, true);
}

// The last piece's S401 and placement, and the extra object's placement, at one height.
void PlaceLastPiece(host::ObjectId last, host::ObjectId extra, const std::wstring& height)
{
    (void)DuctCore_SetEntityAttr(last, L"S401", height);
    const host::Point3d at = RuleComn_getInsertPos(last);
    WriteRotatePlacement(last, at, height);
    if (!extra.IsNull())
        WriteRotatePlacement(extra, at, height);
}

// A falling slope: the last piece drops by the slope of the piece before it over the half leg.
void FollowFallingSlope(host::ObjectId previous, host::ObjectId last, host::ObjectId extra,
                        double halfLeg, double& pendingChange)
{
    if (!hostutil::HasXData(previous, kSlope3D))
        return;
    const double drop = DuctCore_GetS402Value(previous) * halfLeg;
    PlaceLastPiece(last, extra, SixDecimals(DuctCore_GetS401Value(last) + drop));
    pendingChange += drop;
}

// A level run after a slope: the piece before the last gets the mean height and the slope of its
// length points on its slope plane; the last piece starts at the plane's height at its end. The
// new height text, or none when a record is outside the data model.
std::optional<std::wstring> CloseSlope(host::ObjectId previous, host::ObjectId last,
                                       host::ObjectId extra)
{
    if (!hostutil::HasXData(previous, kSlope3D))
        return std::nullopt;
    const host::StringList rotate =
        hostutil::XDataStrings(previous, kRotate3D).value_or(host::StringList{});
    if (rotate.size() < kRotateNormalCount)
        return std::nullopt;
    const host::Vector3d normal{host::WtoF(rotate[0]), host::WtoF(rotate[1]),
                                host::WtoF(rotate[2])};
    const double slope = DuctCore_GetS402Value(previous);
    host::ObjectId piece = previous;
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(piece, ends, KXLENGTH_LAYER.c_str(), nullptr);
    if (ends.size() < 2 || normal.z == 0.0)
        return std::nullopt;
    double firstHeight = DuctCore_GetS401Value(previous);
    if (slope != 0.0) {
        const host::StringList zdir =
            hostutil::XDataStrings(previous, kZDir3D).value_or(host::StringList{});
        if (zdir.size() <= kZDirFirstHeight)
            return std::nullopt;
        firstHeight = host::WtoF(zdir[kZDirFirstHeight]);
    }
    // The second length point dropped along z onto the plane through the first with the normal.
    const double secondHeight =
        firstHeight -
        (normal.x * (ends[1].x - ends[0].x) + normal.y * (ends[1].y - ends[0].y)) / normal.z;
    const double rise = secondHeight - firstHeight;
    (void)DuctCore_SetEntityAttr(previous, L"S401",
                                 KxceComn_FormatReal(firstHeight + rise / 2.0, 6));
    const double divisor = host::WtoF(DuctCore_GetValueAttID(previous, L"S304"));
    if (divisor != 0.0)
        (void)DuctCore_SetEntityAttr(previous, L"S402", KxceComn_FormatReal(rise / divisor, 6));
    const std::wstring height = HeightRecordText(secondHeight);
    PlaceLastPiece(last, extra, height);
    return height;
}

}  // namespace

void UpdateSlopedPieceHeights(const SlopedVertex& vertex, double& pendingChange,
                              host::StringList& rows, const host::ObjectIdList& pieces, bool sloped,
                              host::ObjectId extra)
{
    if (pieces.empty())
        return;
    const host::ObjectId last = pieces.back();
    if (!hostutil::HasXData(last, kRotate3D) && !vertex.dragModeBit2)
        return;
    const VertexFitting fitting = FittingAtVertex(vertex);
    const host::ObjectId previous =
        pieces.size() >= 2 ? pieces[pieces.size() - 2] : host::ObjectId{};
    std::wstring height = HeightRecordText(vertex.centreHeight);
    if (sloped) {
        const double change = pendingChange;
        if (change < 0.0 && !previous.IsNull())
            FollowFallingSlope(previous, last, extra, fitting.halfLeg, pendingChange);
        if (change != 0.0) {
            height = ShiftedHeightText(vertex.centreHeight, pendingChange);
            if (!extra.IsNull())
                WriteRotatePlacement(extra, std::nullopt, SixDecimals(host::WtoF(height)));
        } else if (fitting.kind == kSlopeEndVertex && !previous.IsNull()) {
            if (auto closed = CloseSlope(previous, last, extra))
                height = *closed;
        }
    }
    DuctCore_SetArrayAttr(rows, L"S401", height);
    const double elevation = host::WtoF(vertex.elevation);
    DuctCore_SetAttrSELV(rows, sloped && pendingChange != 0.0
                                   ? ShiftedHeightText(elevation, pendingChange)
                                   : HeightRecordText(elevation));
}

}  // namespace tarvo::duct

void DuctCore_UpdateSlopedPieceHeights(tarvo::duct::DuctPaletteModel* palette, CDrag* drag,
                                       host::StringList& rows, const host::ObjectIdList& pieces,
                                       int vertexIndex, int sloped, host::ObjectId extra)
{
    namespace duct = tarvo::duct;
    if (palette == nullptr || pieces.empty())
        return;
    duct::SlopedVertex vertex;
    vertex.centreHeight = duct::CenterHeightValue(*palette);
    vertex.elevation = palette->FieldSelection(tarvo::duct::DuctPaletteField::EL);
    if (drag != nullptr) {
        vertex.dragModeBit2 = (drag->GetDragMode() & 2) != 0;
        int enabled = 0;
        if (vertexIndex > 0 && vertexIndex < drag->Length() &&
            drag->At(vertexIndex - 1, &enabled) != nullptr && enabled != 0) {
            // The fitting's parameters sit in the list of its vertex's slot.
            const int kind = DuctCore_GetRouteAttrKind();
            DuctCore_SetRouteAttrKind(vertexIndex - 1);
            const host::StringList& list = DuctCore_GetRouteAttrArray();
            std::wstring secondLeg;
            (void)DuctCore_GetParaValue(list, L"複線PG:", vertex.programCode);
            (void)DuctCore_GetParaValue(list, L"L2:", secondLeg);
            vertex.secondLegLength = host::WtoF(secondLeg);
            DuctCore_SetRouteAttrKind(kind);
        }
    }
    duct::UpdateSlopedPieceHeights(vertex, palette->m_dPendingHeightChange, rows, pieces,
                                   sloped != 0, extra);
}
