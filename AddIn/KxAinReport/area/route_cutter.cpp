#include "AddIn/KxAinReport/area/route_cutter.h"

#include "AddIn/KxAinReport/app/main_route_exports.h"
#include "AddIn/KxAinReport/area/area_attribute_writer.h"
#include "AddIn/KxAinReport/area/route_crossings.h"
#include "AddIn/KxAinReport/common/entity_queries.h"

#include "ductform/geom/point_in_outline.h"
#include "ductform/model/entity_model.h"
#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <memory>

namespace kxreport {

namespace {

constexpr int kPieceNameWidth = 4;
// The records a new piece takes over from the piece it was cut from.
constexpr const wchar_t* kPieceRecords[] = {L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA"};

bool IsRoutePieceName(host::ObjectId piece)
{
    std::array<wchar_t, 512> name{};
    return KxComn_GetIDByBlockName(piece, name.data()) == 0 &&
           std::wstring_view(name.data()).starts_with(L"RT");
}

// A copy of the piece's definition under a free name from base; empty when it cannot be made.
std::wstring CopyPieceBlock(host::ObjectId piece, const wchar_t* base)
{
    host::ObjectId source;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        source = reference->BlockRecordId();
    host::Database* db = host::WorkingDatabase();
    auto definition = host::OpenForRead<host::BlockRecord>(source);
    if (db == nullptr || !definition)
        return {};
    std::array<wchar_t, 64> name{};
    std::wcsncpy(name.data(), base, name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), kPieceNameWidth) != 0)
        return {};
    auto copy = std::make_unique<host::BlockRecord>(name.data());
    (void)copy->SetOrigin(definition->Origin());
    for (host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        std::unique_ptr<host::DbObject> clone = entity->Clone();
        if (auto* member = host::Cast<host::Entity>(clone.get())) {
            (void)clone.release();
            (void)copy->AppendEntity(std::unique_ptr<host::Entity>(member));
        }
    }
    // The copy keeps the piece's element name, which the take-off files it under.
    const auto element = hostutil::XDataValues(*definition, L"KX_ELEMENT");
    definition.Close();
    host::ObjectId added;
    {
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return {};
        auto result = blocks->Add(std::move(copy));
        if (!result)
            return {};
        added = *result;
    }
    if (element)
        (void)hostutil::WriteXDataValues(added, L"KX_ELEMENT", *element);
    return name.data();
}

void RemovePiece(host::ObjectId made)
{
    host::ObjectId block;
    if (auto reference = host::OpenForWrite<host::BlockReference>(made)) {
        block = reference->BlockRecordId();
        (void)reference->Erase();
    }
    if (!block.IsNull())
        hostutil::EraseBlockIfUnreferenced(block);
}

void SetPieceLength(host::ObjectId made, const host::Point3d& start, const host::Point3d& end)
{
    CAttributeData attributes;
    host::StringList record;
    if (attributes.GetExtensionElementData(made, record) != 0)
        return;
    const double length = std::round(start.DistanceTo(end));
    if (attributes.SetAtAtt(&record, L"S304", host::Format(L"%lf", length)) == 0)
        (void)hostutil::WriteXDataStrings(made, L"KX_ATTR", record);
}

bool InsideOrOn(const KXGroup* outlineGroup, const host::Point3d& p)
{
    return KXInsidePnt(1, 1, outlineGroup, p.x, p.y) == 0;
}

// One piece of P along span: null when a step that must succeed failed (what was made of it is
// gone again).
host::ObjectId MakePiece(host::ObjectId piece, int routeKind, const wchar_t* base,
                         const PieceSpan& span, const AreaAttribute& attribute,
                         const KXGroup* outlineGroup, const PieceInsert& insert)
{
    const std::wstring block = CopyPieceBlock(piece, base);
    if (block.empty())
        return {};
    const host::ObjectId made = insert(piece, block);
    if (made.IsNull()) {
        (void)ApiComn_BlockErase(block.c_str());
        return {};
    }
    for (const wchar_t* app : kPieceRecords) {
        std::optional<host::CodedList> values;
        if (auto original = host::OpenForRead<host::Entity>(piece))
            values = hostutil::XDataValues(*original, app);
        if (values)
            (void)hostutil::WriteXDataValues(made, app, *values);
    }
    DrawingProperties properties;
    (void)EntityDrawingProperties(piece, properties);
    host::Line line(span.lineStart, span.lineEnd);
    const auto rebuilt = RebuildRoutePiece(routeKind, made, line, span.start, span.end);
    if (rebuilt && *rebuilt != 0) {
        RemovePiece(made);
        return {};
    }
    KxComn_ExChangeProperties(made, properties.layer.c_str(), properties.linetype.c_str(),
                              static_cast<int>(properties.lineWeight), properties.colourIndex, 0,
                              0);
    SetPieceLength(made, span.start, span.end);
    const host::Point3d middle((span.lineStart.x + span.lineEnd.x) / 2,
                               (span.lineStart.y + span.lineEnd.y) / 2, 0.0);
    if (InsideOrOn(outlineGroup, span.lineStart) && InsideOrOn(outlineGroup, span.lineEnd) &&
        InsideOrOn(outlineGroup, middle))
        (void)WriteAreaAttribute(made, attribute.id, attribute.value);
    return made;
}

}  // namespace

host::ObjectId InsertPieceLikeOriginal(host::ObjectId piece, const std::wstring& block)
{
    host::Point3d position;
    double rotation = 0.0;
    host::Scale3d scale;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return {};
        position = reference->Position();
        rotation = reference->RotationRad();
        scale = reference->ScaleFactors();
    }
    host::BlockReference* made = nullptr;
    if (ApiComn_CreateInsert(&made, block.c_str(), position, rotation, scale.sx, scale.sy,
                             scale.sz) != 0 ||
        made == nullptr)
        return {};
    host::ObjectId id;
    if (ApiComn_AddEntity(made, &id) != 0)
        return {};
    return id;
}

RouteCut CutRoutePiece(host::ObjectId piece, const std::vector<host::Point3d>& outline,
                       const AreaAttribute& attribute, const KXGroup* outlineGroup,
                       const PieceInsert& insert)
{
    if (!host::OpenForRead<host::BlockReference>(piece) || !IsRoutePieceName(piece))
        return RouteCut::Unchanged;
    host::Point3d a, b;
    if (RuleComn_rootPoint(piece, a, b, false) != 0)
        return RouteCut::Unchanged;
    const std::vector<host::Point3d> crossings = OutlineCrossings(a, b, outline);
    if (crossings.empty())
        return RouteCut::Unchanged;
    int routeKind = -1;
    if (RootComn_GetBlockRootKind(piece, routeKind) != 0 || routeKind < 1 || routeKind > 4)
        return RouteCut::Unchanged;
    const auto lineKind = RoutePieceLineKind(piece);
    if (!lineKind || (*lineKind != 0 && *lineKind != 1))
        return RouteCut::Unchanged;
    const wchar_t* base = *lineKind == 1 ? L"RTM" : L"RT";

    std::vector<host::Point3d> lengthPoints;
    host::ObjectId part = piece;
    (void)KxComn_GetConnectPoint(part, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
    const host::Point3d l1 = lengthPoints.size() > 0 ? lengthPoints[0] : a;
    const host::Point3d l2 = lengthPoints.size() > 1 ? lengthPoints[1] : b;

    // Every piece is made before the original goes, so that a failure loses nothing.
    host::ObjectIdList made;
    for (const PieceSpan& span : PieceSpans(a, b, l1, l2, crossings)) {
        const host::ObjectId one =
            MakePiece(piece, routeKind, base, span, attribute, outlineGroup, insert);
        if (one.IsNull()) {
            for (host::ObjectId id : made)
                RemovePiece(id);
            return RouteCut::Kept;
        }
        made.push_back(one);
    }
    if (auto original = host::OpenForWrite<host::Entity>(piece))
        (void)original->Erase();
    return RouteCut::Cut;
}

KXGroup* OutlineGroup(const std::vector<host::Point3d>& outline)
{
    KXGroup* last = nullptr;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const host::Point3d& from = outline[i];
        const host::Point3d& to = outline[(i + 1) % outline.size()];
        KXEntity* edge = KXAllocEntity();
        if (edge == nullptr)
            break;
        edge->kind = ductform::kKindLine;
        edge->value[0] = from.x;
        edge->value[1] = from.y;
        edge->value[3] = to.x;
        edge->value[4] = to.y;
        KXGroup* appended = KXGrpAppendEntity(last, edge);
        KXFreeEntity(&edge);
        if (appended == nullptr)
            break;
        last = appended;
    }
    return last != nullptr ? last->head : nullptr;
}

}  // namespace kxreport
