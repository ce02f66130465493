// Lines cut at a shape-library outline, keeping the pieces outside.
#include "tarvo/duct/symbols/line_list_clipping.h"

#include "ductform/geom/outline_clipping.h"
#include "ductform/model/entity_model.h"
#include "hostutil/entities_core.h"
#include "tarvo/common/hide/part_outline.h"

#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

// The clipping's arguments: no offset, the inside left out, the outside keeping the line's
// identity, points on the outline counted as inside.
constexpr double kNoOffset = 0.0;
constexpr int kLeaveInsideOut = 1;
constexpr int kKeepOutside = 0;
constexpr int kBoundaryInside = 1;

// The pieces of one line outside the outline, appended to pieces.
void ClipLine(const host::Line& line, const KXGroup* outline, const std::wstring& layer,
              std::vector<std::unique_ptr<host::Entity>>& pieces)
{
    // Only x and y are handed on, so the clipping works in plan and the height of the line is
    // lost.
    KXGroup* target = DuctCore_PointsToShapeGroup(
        {host::Point2d(line.Start().x, line.Start().y), host::Point2d(line.End().x, line.End().y)});
    KXGroup* result = nullptr;
    // A target that could not be made counts as a failed clipping. The routine then runs on to the
    // frees below with no pieces, and the line drops out of the list.
    const int clipped = target == nullptr
                            ? -1
                            : KXCLPC(kNoOffset, kLeaveInsideOut, kKeepOutside, kBoundaryInside,
                                     outline, target, &result, nullptr);
    std::vector<std::unique_ptr<host::Entity>> made;
    if (clipped != -1 && result != nullptr)
        (void)KxceComn_GroupToEntities(result, made, nullptr, host::ObjectId());
    for (auto& piece : made) {
        // An empty name means no layer could be found; the piece then keeps the layer it was made
        // with.
        if (!layer.empty())
            hostutil::SetEntityLayer(*piece, layer);
        (void)piece->SetLineWeight(host::LineWeight::ByBlock);
        (void)piece->SetColorIndex(0);
        (void)piece->SetLinetype(L"ByBlock");
        pieces.push_back(std::move(piece));
    }
    // There is no early return above, so both groups are freed on each path, after the entities
    // have been made from the result.
    KXFreeGroupAll(&target);
    KXFreeGroupAll(&result);
}

}  // namespace

std::wstring PieceLayer(int layerFlag, const wchar_t* layerName)
{
    // Flag 1 with a null name falls through to the current layer. The result is empty when there
    // is no working drawing or its layer cannot be opened.
    if (layerFlag == 1 && layerName != nullptr)
        return layerName;
    if (host::Database* db = host::WorkingDatabase())
        if (auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
            return layer->Name();
    return {};
}

}  // namespace tarvo::duct

KXGroup* DuctCore_PointsToShapeGroup(const std::vector<host::Point2d>& points)
{
    KXGroup* group = nullptr;
    // Four points give three lines; the last point is not joined to the first, so a closed outline
    // must repeat its first point. With no point or one the loop does not run and null is
    // returned.
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The braces zero the whole item, which leaves value[2] and value[5], the two heights, at
        // 0.
        KXEntity item{};
        item.kind = ductform::kKindLine;
        item.value[0] = points[i - 1].x;
        item.value[1] = points[i - 1].y;
        item.value[3] = points[i].x;
        item.value[4] = points[i].y;
        KXGroup* next = KXGrpAppendEntity(group, &item);
        // When an append fails, the lines gathered so far are freed, so the caller never gets part
        // of a polyline.
        if (next == nullptr) {
            KXFreeGroupAll(&group);
            return nullptr;
        }
        // Only the first append supplies the group to keep; later results are just tested for
        // null.
        if (group == nullptr)
            group = next;
    }
    return group;
}

int DuctCore_ClipLinesByOutline(int layerFlag, const wchar_t* layerName, const KXGroup* outline,
                                std::vector<std::unique_ptr<host::Entity>>& entities)
{
    if (outline == nullptr)
        return static_cast<int>(entities.size());
    const std::wstring layer = tarvo::duct::PieceLayer(layerFlag, layerName);
    // Pieces gather in a second list because one line can give none, one or several. A line clear
    // of the outline, one wholly inside and one crossing right through give 1 + 0 + 2 = 3
    // entities.
    std::vector<std::unique_ptr<host::Entity>> pieces;
    for (const auto& entity : entities)
        if (const auto* line = dynamic_cast<const host::Line*>(entity.get()))
            tarvo::duct::ClipLine(*line, outline, layer, pieces);
    // What was not kept is deleted with the old list.
    entities = std::move(pieces);
    return static_cast<int>(entities.size());
}
