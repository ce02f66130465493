/*
 * Redraws the slab sleeves in one run: after the user's OK the old ones are erased, the route
 * pieces are gathered, and those crossing the floor level each get a block with outline, hatch and
 * KX_ATTR record. The pieces are filtered and copied first and drawn afterwards. One run finds the
 * sleeves of the run before by the $P01 item with -1, which is appended as the last step of
 * drawing a sleeve and looked for when erasing. The outline is built around the origin and reaches
 * its place through the block's insertion at the piece's plan start.
 */
#include "AddIn/KXTA/sleeves/slab_sleeves.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/members/route_collections.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/records/sleeve_attributes.h"
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/settings/ta_tables.h"
#include "AddIn/KXTA/sleeves/sleeve_block.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/modules.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <cwchar>
#include <vector>

namespace kxta {

namespace {

constexpr double kSlabHalfPi = 1.570796326794895;
constexpr double kSlabPi = 3.14159265358979;
// 135 degrees; a plan angle above it is turned back by a half turn before it is recorded.
constexpr double kSlabTurnFrom = 2.3561944901923426;
constexpr double kDefaultSlabThickness = 200.0;
constexpr double kSlabHatchScaleFactor = 0.25;
// The second field, -1, is what the erase compares. Changed here alone, it would leave the new
// sleeves in the drawing at the next run.
constexpr wchar_t kSlabSleeveLink[] = L"$P01|-1|1|0|99|0|";

using DuctParamFn = int (*)(host::ObjectId, const wchar_t*, std::wstring&) noexcept;

double SlabThickness()
{
    std::wstring value;
    // The default applies when the setting cannot be read. A text that is read but holds no number
    // gives 0 through wcstod.
    if (!ReadCheckSetting(LoadText(res::kCheckSection), LoadText(res::kSlabThicknessKey), value))
        return kDefaultSlabThickness;
    return std::wcstod(value.c_str(), nullptr);
}

void SetSlabSleeveProperties(host::Entity& entity)
{
    (void)entity.SetColor(host::Color::ByLayer());
    (void)entity.SetLayer(kSleeveLayerName);
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

void AppendSlabEntity(std::unique_ptr<host::Entity> entity, host::ObjectIdList& ids)
{
    SetSlabSleeveProperties(*entity);
    host::ObjectId id;
    // An entity that could not be appended stays out of the list, so the block is made from those
    // that exist in model space.
    if (AppendToModelSpace(std::move(entity), id) == 0)
        ids.push_back(id);
}

host::Point3d Shifted(const host::Point3d& p, const host::Point3d& origin)
{
    return {p.x - origin.x, p.y - origin.y, 0.0};
}

// A rectangular duct's sleeve turns by a quarter unless the part is placed on its own
// ("単独配置:" set to something other than 0).
bool TurnsRectangularSleeve(host::ObjectId piece)
{
    // The function is looked up by name at run time; without it the sleeve is not turned.
    const auto get = kxaddin::MainExportAs<DuctParamFn>(L"KXAddinGetDuctProgParam");
    if (get == nullptr)
        return false;
    std::wstring value;
    const std::wstring key = LoadText(res::kSinglePlacement);
    (void)get(piece, key.c_str(), value);
    return value.empty() || std::wcstol(value.c_str(), nullptr, 10) == 0;
}

}  // namespace

bool PassesThroughSlab(const RoutePieceInfo& piece)
{
    if (piece.shapeKind == shape::kPart || piece.levelMode != level::kVertical)
        return false;
    const double h = piece.centreHeight, v = piece.verticalLength;
    // h = -300 with v = 500 ends at 200 and passes; h = 500 with v = 300 stays above and does not.
    // The comparisons are strict, so a piece going down from 500 with v = -500 only reaches the
    // level and is not taken.
    return v == 0.0 || h == 0.0 || (h > 0.0 && h + v < 0.0) || (h < 0.0 && h + v > 0.0);
}

void KxTa_FillSlabSleeveRecord(const RoutePieceInfo& piece, double planAngle, SleeveRecord& sleeve)
{
    sleeve.bottomLevel = piece.centreHeight;
    sleeve.sizeX = piece.sleeveSizeX;
    sleeve.sizeY = piece.sleeveSizeY;
    // 180 degrees is recorded as 0 and 170 as -10, while 90 stays 90.
    sleeve.angle = planAngle > kSlabTurnFrom ? planAngle - kSlabPi : planAngle;
    // The slab takes the beam's place in the record, so its thickness goes into the beam width.
    sleeve.beamWidth = SlabThickness();
    sleeve.sleeveType = 0;
    sleeve.usageSymbol = piece.usageSymbol;
    sleeve.s011 = piece.s011;
    sleeve.s004 = piece.s004;
    sleeve.s015 = piece.s015;
    sleeve.s330 = piece.s330;
}

bool KxTa_MakeSlabSleeve(const RoutePieceInfo& piece)
{
    const host::Point3d p{piece.start.x, piece.start.y, 0.0};
    const double x = piece.sleeveSizeX, y = piece.sleeveSizeY, phi = piece.planAngle;
    host::ObjectId layer;
    (void)GetOrMakeLayer(kSleeveLayerName, layer);
    host::ObjectIdList ids;
    std::vector<host::Point2d> loop;
    std::vector<double> bulges;
    if (piece.shapeKind == shape::kRectDuct || piece.shapeKind == shape::kRack) {
        host::Point3d front, back, c1, c2, c3, c4;
        PolarPoint(p, phi, x / 2.0, front);
        PolarPoint(p, phi, -x / 2.0, back);
        // With phi = 0, x = 400 and y = 200 the corners relative to p are c1 (200, 100), c2 (200,
        // -100), c3 (-200, 100) and c4 (-200, -100).
        PolarPoint(front, phi + kSlabHalfPi, y / 2.0, c1);
        PolarPoint(front, phi - kSlabHalfPi, y / 2.0, c2);
        PolarPoint(back, phi + kSlabHalfPi, y / 2.0, c3);
        PolarPoint(back, phi - kSlabHalfPi, y / 2.0, c4);
        // The block is inserted at p, so its entities must be relative to p; with drawing
        // coordinates the offset would count twice.
        c1 = Shifted(c1, p), c2 = Shifted(c2, p), c3 = Shifted(c3, p), c4 = Shifted(c4, p);
        for (const auto& [a, b] :
             {std::pair{c1, c3}, std::pair{c2, c4}, std::pair{c1, c2}, std::pair{c3, c4}})
            AppendSlabEntity(std::make_unique<host::Line>(a, b), ids);
        // The order c1, c2, c4, c3 goes once around the rectangle; with c3 before c4 the loop
        // would cross itself.
        loop = {{c1.x, c1.y}, {c2.x, c2.y}, {c4.x, c4.y}, {c3.x, c3.y}};
    } else {
        // Round pieces use sleeveSizeX alone, as the diameter.
        AppendSlabEntity(std::make_unique<host::Circle>(host::Point3d{0, 0, 0},
                                                        host::Vector3d(0, 0, 1), x / 2.0),
                         ids);
        // The circle as two half circles.
        loop = {{x / 2.0, 0.0}, {-x / 2.0, 0.0}};
        // A bulge is the tangent of a quarter of the arc's angle, so 1 gives a half circle. The
        // rectangle leaves the list empty because its sides are straight.
        bulges = {1.0, 1.0};
    }
    // The loop is kept as geometry: the entities move into the sleeve block, where boundary
    // objects of model space would not follow them.
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetNormal({0, 0, 1});
    (void)hatch->SetElevation(0.0);
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, L"ANSI31");
    (void)hatch->SetPatternScale(GetScale() * kSlabHatchScaleFactor);
    (void)hatch->AppendLoop(host::hatch_loop::kExternal | host::hatch_loop::kPolyline, loop,
                            bulges);
    (void)hatch->SetAssociative(true);
    AppendSlabEntity(std::move(hatch), ids);

    host::ObjectId sleeveId;
    if (!MakeSleeveBlockFromEntities(ids, sleeveId, p))
        return false;
    // Racks share the rectangular outline but are not turned. The quarter turn is added to the
    // rotation the reference already has, about its insertion point, so the sleeve stays centred
    // on the piece.
    if (piece.shapeKind == shape::kRectDuct && TurnsRectangularSleeve(piece.id)) {
        const kxcomn::CurrentDocumentWriteLock lock;
        if (auto reference = host::OpenForWrite<host::BlockReference>(sleeveId))
            (void)reference->SetRotationRad(reference->RotationRad() + kSlabHalfPi);
    }
    SleeveRecord sleeve;
    KxTa_FillSlabSleeveRecord(piece, piece.planAngle, sleeve);
    std::vector<SleeveTemplateRow> rows;
    // From here on a failure returns false with the block already in the drawing.
    if (!LoadSleeveTemplate(rows) || !WriteSleeveAttributes(sleeveId, rows, sleeve))
        return false;
    // The items just written are read back so that the list written at the end holds them together
    // with the link.
    host::StringList items;
    if (!ReadAppTexts(sleeveId, items, L"KX_ATTR"))
        return false;
    items.push_back(kSlabSleeveLink);
    return WriteAppTexts(sleeveId, items, L"KX_ATTR");
}

void KxTa_EraseSlabSleeves()
{
    const host::CodedList filter{{0, std::wstring(L"INSERT")}, {8, std::wstring(kSleeveLayerName)}};
    auto selected = host::SelectionSet::Select(L"A", &filter);
    if (!selected)
        return;
    const host::ObjectIdList ids = selected->Ids();
    const kxcomn::CurrentDocumentWriteLock lock;
    for (const host::ObjectId id : ids) {
        // This open only tests whether the entity can be written. It is closed before the texts
        // are read, and the erase opens it anew.
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;  // on a locked layer
        entity.Close();
        host::StringList texts;
        (void)ReadAppTexts(id, texts, L"KX_ATTR");
        // With several $P01 items the last one counts. Sleeves on this layer with another link
        // value are kept.
        std::wstring linked;
        for (const std::wstring& text : texts) {
            std::vector<std::wstring> fields;
            if (SplitFields(text, L"|", fields) > 1 && fields[0] == L"$P01")
                linked = fields[1];
        }
        if (linked == L"-1")
            if (auto sleeve = host::OpenForWrite<host::Entity>(id))
                (void)sleeve->Erase();
    }
}

namespace {

// The gathered pieces through the floor slab, read before any sleeve changes the drawing.
std::vector<RoutePieceInfo> PiecesThroughSlab(const host::ObjectIdList& ids,
                                              const SideDrawings& sides)
{
    std::vector<RoutePieceInfo> kept;
    const LinkQueryMemo links;  // each piece's neighbours are asked about by their neighbours too
    for (const host::ObjectId id : ids) {
        RoutePieceInfo piece;
        if (!GatherRoutePiece(id, piece))
            continue;
        if (piece.shapeKind != shape::kPart)
            (void)DeriveRouteGeometry(piece);
        host::Point3d insertion;
        if (SideInsertionOf(id, sides, insertion)) {
            // Only x and y move, so the heights compared with the floor level stay those of the
            // piece's own drawing.
            for (host::Point3d* p : {&piece.start, &piece.end}) {
                p->x += insertion.x;
                p->y += insertion.y;
            }
        }
        if (PassesThroughSlab(piece))
            kept.push_back(piece);
    }
    return kept;
}

}  // namespace

bool KxTa_MakeSlabSleeves()
{
    if (host::ShowMessageBox(host::MainWindow(), LoadText(res::kSlabSleeveQuestion),
                             LoadText(res::kModuleName), host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::Information) != host::kIdOk)
        return false;
    // The erase comes after the OK but before the search, so old slab sleeves go even when no
    // piece is found.
    KxTa_EraseSlabSleeves();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    host::ObjectIdList ids;
    SideDrawings sides;
    (void)CollectRoutePieces(*db, ids, sides);
    LeaveOutStackedPieces(ids);
    if (ids.empty())
        return false;
    const std::vector<RoutePieceInfo> kept = PiecesThroughSlab(ids, sides);
    // A sleeve that fails does not stop the others, and the result stays true.
    for (const RoutePieceInfo& piece : kept)
        (void)KxTa_MakeSlabSleeve(piece);
    return true;
}

}  // namespace kxta
