// Drawing pictures: a block's entities drawn through the canvas and extents contexts, and the
// PNG and SVG renderers that put them together.
#include "host/editor/drawing_render.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/canvas_world_draw.h"
#include "host/editor/spatial_index.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <vector>

namespace host {
namespace {

// How far outside a picture's window, in its pixels, an entity's box may lie and still be drawn:
// wide pens, text glyphs past their measured box.
constexpr double kCullMarginPx = 24.0;
// The line between the viewports of a split screen.
constexpr Rgb kPaneFrame{128, 128, 128};

// Draws each entity that opens, in the given order, into the context.
void DrawIds(const ObjectIdList& ids, DrawContext& draw)
{
    for (const ObjectId& id : ids) {
        if (auto entity = OpenForRead<Entity>(id))
            draw.Draw(*entity);
    }
}

bool IsPlanView(const Vector3d& direction)
{
    return direction.x == 0.0 && direction.y == 0.0 && direction.z > 0.0;
}

// The entities drawn turned for the picture's view direction.
void DrawIdsAlong(const ObjectIdList& ids, DrawContext& draw, const Vector3d& direction)
{
    if (IsPlanView(direction)) {
        DrawIds(ids, draw);
        return;
    }
    draw.PushModelTransform(ViewTurn(direction));
    DrawIds(ids, draw);
    draw.PopModelTransform();
}

// A running drag's preview seen along the direction, as the viewport showing it draws it: a 3D
// preview shows its height in a turned view.
void DrawOverlayAlong(const Entity& overlay, DrawContext& draw, const Vector3d& direction)
{
    if (IsPlanView(direction)) {
        draw.Draw(overlay);
        return;
    }
    draw.PushModelTransform(ViewTurn(direction));
    draw.Draw(overlay);
    draw.PopModelTransform();
}

}  // namespace

Matrix3d ViewTurn(const Vector3d& viewDirection)
{
    const double length = viewDirection.Length();
    if (IsPlanView(viewDirection) || !(length > 0.0))
        return Matrix3d::Identity();
    const Vector3d z = viewDirection / length;
    Vector3d x = Vector3d(0, 0, 1).CrossProduct(z);
    if (x.Length() < 1e-12)
        x = Vector3d(1, 0, 0);  // looking straight up or down: world X stays across
    x = x / x.Length();
    const Vector3d y = z.CrossProduct(x);
    Matrix3d turn = Matrix3d::Identity();
    const Vector3d rows[3] = {x, y, z};
    for (int r = 0; r < 3; ++r) {
        turn(r, 0) = rows[r].x;
        turn(r, 1) = rows[r].y;
        turn(r, 2) = rows[r].z;
    }
    return turn;
}

void PaintEntities(const Database& db, const ObjectIdList& ids, Canvas& canvas,
                   const Matrix3d& worldToPixel, Rgb background, double pixelsPerMm,
                   const ObjectIdList& viewportFrozen)
{
    CanvasWorldDraw draw(canvas, worldToPixel, &db, background, pixelsPerMm);
    if (!viewportFrozen.empty())
        draw.FreezeViewportLayers(viewportFrozen);
    DrawIds(ids, draw);
}

Extents2d DrawnExtents(const Database& db, const ObjectIdList& ids)
{
    ExtentsWorldDraw measure(&db);
    DrawIds(ids, measure);
    return measure.Box();
}

Extents2d FitWindow(const Extents2d& drawn, double margin)
{
    if (!drawn.IsValid())
        return drawn;
    const double width = drawn.Max().x - drawn.Min().x;
    const double height = drawn.Max().y - drawn.Min().y;
    const double either = std::max({width, height, 1e-6});
    const double marginX = (width > 0 ? width : either) * margin;
    const double marginY = (height > 0 ? height : either) * margin;
    return Extents2d({drawn.Min().x - marginX, drawn.Min().y - marginY},
                     {drawn.Max().x + marginX, drawn.Max().y + marginY});
}

Matrix3d WindowToPixel(const Extents2d& window, SizePx size)
{
    const double widthWorld = std::max(window.Max().x - window.Min().x, 1e-9);
    const double heightWorld = std::max(window.Max().y - window.Min().y, 1e-9);
    const double scale = std::min(size.cx / widthWorld, size.cy / heightWorld);
    const double centerX = (window.Min().x + window.Max().x) / 2;
    const double centerY = (window.Min().y + window.Max().y) / 2;
    Matrix3d m = Matrix3d::Identity();
    m(0, 0) = scale;
    m(0, 3) = size.cx / 2.0 - centerX * scale;
    m(1, 1) = -scale;
    m(1, 3) = size.cy / 2.0 + centerY * scale;
    return m;
}

namespace {

// Solids, meshes and structural members: what a model is built of.
bool IsModelledShape(const Entity& entity)
{
    return Cast<Solid3d>(&entity) != nullptr || Cast<PolyfaceMesh>(&entity) != nullptr ||
           Cast<PolygonMesh>(&entity) != nullptr || Cast<AecMember>(&entity) != nullptr;
}

// Whether the block's entities, or those of the blocks it references (a few levels deep), hold
// a solid or a mesh; each block asked once.
bool BlockHoldsModel(ObjectId block, std::unordered_map<ObjectId, bool>& known, int depth = 0)
{
    if (const auto found = known.find(block); found != known.end())
        return found->second;
    known[block] = false;  // a block that references itself holds nothing more
    ObjectIdList ids;
    if (auto definition = OpenForRead<BlockRecord>(block))
        ids = definition->EntityIds();
    bool holds = false;
    for (const ObjectId& id : ids) {
        auto entity = OpenForRead<Entity>(id);
        if (!entity)
            continue;
        if (IsModelledShape(*entity)) {
            holds = true;
            break;
        }
        if (const auto* reference = Cast<BlockReference>(&*entity);
            reference != nullptr && depth < 8 &&
            BlockHoldsModel(reference->BlockRecordId(), known, depth + 1)) {
            holds = true;
            break;
        }
    }
    known[block] = holds;
    return holds;
}

// Whether the entity reaches out of the plan plane (Z = 0), as a model drawn with lines does.
bool LeavesPlanPlane(const Entity& entity)
{
    constexpr double kPlanPlane = 1e-6;
    const auto box = entity.GeomExtents();
    return box && box->IsValid() &&
           (std::abs(box->Min().z) > kPlanPlane || std::abs(box->Max().z) > kPlanPlane);
}

// What a view from another direction than the plan's is framed on: the solids, meshes and
// members among the entities and the block references holding some, with whatever else leaves
// the plan plane (lines and symbols raised to their heights beside the bodies), or all of them
// when there are no solids (the sheet's frame and the plan's symbols would otherwise shrink them
// to a corner).
ObjectIdList ModelledIds(const ObjectIdList& ids)
{
    ObjectIdList modelled;
    ObjectIdList raised;
    std::unordered_map<ObjectId, bool> blocks;
    for (const ObjectId& id : ids) {
        auto entity = OpenForRead<Entity>(id);
        if (!entity)
            continue;
        const auto* reference = Cast<BlockReference>(&*entity);
        if (IsModelledShape(*entity) ||
            (reference != nullptr && BlockHoldsModel(reference->BlockRecordId(), blocks)))
            modelled.push_back(id);
        else if (LeavesPlanPlane(*entity))
            raised.push_back(id);
    }
    if (modelled.empty())
        return ids;
    modelled.insert(modelled.end(), raised.begin(), raised.end());
    return modelled;
}

// Whether every point the entity draws lies within its geometric extents, as for plain lines,
// arcs, circles and polylines without widths or thickness; other entities may draw further
// (texts by their glyphs, wide or extruded shapes).
bool DrawsWithinGeomExtents(const Entity& entity)
{
    const ClassInfo& kind = entity.Class();
    if (&kind == &Line::Type())
        return static_cast<const Line&>(entity).Thickness() == 0.0;
    if (&kind == &Arc::Type() || &kind == &Circle::Type())
        return static_cast<const CircularCurve&>(entity).Thickness() == 0.0;
    if (&kind != &Polyline::Type())
        return false;
    const auto& polyline = static_cast<const Polyline&>(entity);
    if (polyline.Thickness() != 0.0 || polyline.ConstantWidth() != 0.0)
        return false;
    for (int i = 0; i < polyline.NumVerts(); ++i) {
        const Result<double> start = polyline.StartWidthAt(i);
        const Result<double> end = polyline.EndWidthAt(i);
        if (!start || !end || *start != 0.0 || *end != 0.0)
            return false;
    }
    return true;
}

// A box in the definition's coordinates holding every point its entities draw; none when one
// of them may draw past its geometric extents (or the definition cannot be read or is empty).
std::optional<Extents3d> DefinitionBoxHoldingDrawnPoints(ObjectId block)
{
    ObjectIdList ids;
    {
        auto definition = OpenForRead<BlockRecord>(block);
        if (!definition)
            return std::nullopt;
        ids = definition->EntityIds();
    }
    Extents3d box;
    for (const ObjectId& id : ids) {
        auto entity = OpenForRead<Entity>(id);
        if (!entity || !DrawsWithinGeomExtents(*entity))
            return std::nullopt;
        const auto extents = entity->GeomExtents();
        if (!extents || !extents->IsValid())
            return std::nullopt;
        box.AddExtents(*extents);
    }
    if (!box.IsValid())
        return std::nullopt;
    return box;
}

// The XY box holding every point the entity draws, for the kinds whose drawing is known to stay
// within a box cheaper to find than the drawing itself: the shapes above by their extents, and
// references without attributes to definitions of such shapes only, by the definition's box
// carried through the reference's transform (whose image holds every point drawn through it).
class DrawnPointBoxes {
public:
    std::optional<Extents2d> Of(const Entity& entity)
    {
        if (DrawsWithinGeomExtents(entity)) {
            const auto box = entity.GeomExtents();
            if (!box || !box->IsValid())
                return std::nullopt;
            return Extents2d({box->Min().x, box->Min().y}, {box->Max().x, box->Max().y});
        }
        if (&entity.Class() != &BlockReference::Type())
            return std::nullopt;
        const auto& reference = static_cast<const BlockReference&>(entity);
        if (!reference.AttributeIds().empty())
            return std::nullopt;
        auto [kept, added] = m_definitions.try_emplace(reference.BlockRecordId());
        if (added)
            kept->second = DefinitionBoxHoldingDrawnPoints(reference.BlockRecordId());
        if (!kept->second)
            return std::nullopt;
        const Extents3d& box = *kept->second;
        const Matrix3d transform = reference.BlockTransform();
        Extents2d drawn;
        for (const double x : {box.Min().x, box.Max().x})
            for (const double y : {box.Min().y, box.Max().y})
                for (const double z : {box.Min().z, box.Max().z}) {
                    const Point3d corner = transform * Point3d(x, y, z);
                    drawn.AddPoint({corner.x, corner.y});
                }
        return drawn;
    }

private:
    std::unordered_map<ObjectId, std::optional<Extents3d>> m_definitions;
};

// Whether the box lies inside the measured one by more than the rounding of drawn points.
bool WellInside(const Extents2d& box, const Extents2d& measured)
{
    if (!measured.IsValid())
        return false;
    const double reach = std::max({std::abs(measured.Min().x), std::abs(measured.Min().y),
                                   std::abs(measured.Max().x), std::abs(measured.Max().y)});
    const double margin = 1e-9 * (1.0 + reach);
    return box.Min().x >= measured.Min().x + margin && box.Min().y >= measured.Min().y + margin &&
           box.Max().x <= measured.Max().x - margin && box.Max().y <= measured.Max().y - margin;
}

// What the entities draw in plan, measured: an entity that cannot reach past what is measured
// already (its box holding every point it draws lies inside) is passed over undrawn, which leaves
// the box as drawing it would, and most of a large drawing then needs no drawing to be fitted.
Extents2d DrawnPlanExtents(const Database& db, const ObjectIdList& ids)
{
    ExtentsWorldDraw measure(&db);
    DrawnPointBoxes boxes;
    for (const ObjectId& id : ids) {
        auto entity = OpenForRead<Entity>(id);
        if (!entity)
            continue;
        if (const auto box = boxes.Of(*entity); box && WellInside(*box, measure.Box()))
            continue;
        measure.Draw(*entity);
    }
    return measure.Box();
}

// The window of a picture that names none: what the entities draw, with the overlay, fitted.
Extents2d FittedWindow(const Database& db, const ObjectIdList& ids, const Entity* overlay,
                       const Vector3d& direction)
{
    Extents2d drawn;
    if (IsPlanView(direction)) {
        drawn = DrawnPlanExtents(db, ids);
    } else {
        ExtentsWorldDraw measureIds(&db);
        DrawIdsAlong(ModelledIds(ids), measureIds, direction);
        drawn = measureIds.Box();
    }
    if (overlay != nullptr) {
        ExtentsWorldDraw measure(&db);
        measure.SetDragging(true);
        DrawOverlayAlong(*overlay, measure, direction);
        drawn.AddExtents(measure.Box());
    }
    return FitWindow(drawn);
}

// The entities not on one of the layers: a viewport is fitted on what it shows.
ObjectIdList WithoutFrozenLayers(const ObjectIdList& ids, const ObjectIdList& frozen)
{
    ObjectIdList shown;
    for (const ObjectId& id : ids) {
        auto entity = OpenForRead<Entity>(id);
        if (entity && std::find(frozen.begin(), frozen.end(), entity->LayerId()) == frozen.end())
            shown.push_back(id);
    }
    return shown;
}

// The world box around a window given in coordinates turned by twistRad.
Extents2d WorldBoxOfTurned(const Extents2d& window, double twistRad)
{
    if (twistRad == 0.0)
        return window;
    const Matrix3d back = Matrix3d::Rotation(-twistRad, Vector3d(0, 0, 1));
    Extents2d box;
    for (const Point2d& corner :
         {window.Min(), window.Max(), Point2d(window.Min().x, window.Max().y),
          Point2d(window.Max().x, window.Min().y)}) {
        const Point3d p = back * Point3d(corner.x, corner.y, 0);
        box.AddPoint(Point2d(p.x, p.y));
    }
    return box;
}

// The picture's one view painted onto canvas; the window it showed.
Extents2d PaintPicture(const Database& db, const DrawingPicture& picture, ObjectId blockId,
                       ObjectIdList ids, Canvas& canvas)
{
    Extents2d window;
    if (picture.window) {
        window = *picture.window;
        // A window of a larger drawing draws what comes near it only: each page of a sheet draws
        // its own cells rather than the whole sheet clipped.
        SpatialIndex* index = IsPlanView(picture.viewDirection) ? SpatialIndexOf(blockId) : nullptr;
        if (index != nullptr) {
            const double worldPerPx =
                std::max((window.Max().x - window.Min().x) / picture.size.cx,
                         (window.Max().y - window.Min().y) / picture.size.cy);
            ids = index->Query(WorldBoxOfTurned(window, picture.twistRad),
                               kCullMarginPx * worldPerPx);
        }
    } else if (picture.frozenLayers.empty()) {
        window = FittedWindow(db, ids, picture.overlay, picture.viewDirection);
    } else {
        window = FittedWindow(db, WithoutFrozenLayers(ids, picture.frozenLayers), picture.overlay,
                              picture.viewDirection);
    }

    if (window.IsValid()) {
        Matrix3d toPixel = WindowToPixel(window, picture.size);
        if (picture.twistRad != 0.0)
            toPixel = toPixel * Matrix3d::Rotation(picture.twistRad, Vector3d(0, 0, 1));
        const double contrast = picture.colours == PictureColours::Paper ? kPaperContrast : 1.0;
        CanvasWorldDraw draw(canvas, toPixel, &db, picture.background, picture.pixelsPerMm);
        draw.KeepContrast(contrast);
        draw.FreezeViewportLayers(picture.frozenLayers);
        DrawIdsAlong(ids, draw, picture.viewDirection);
        if (picture.overlay != nullptr) {
            CanvasWorldDraw drag(canvas, toPixel, &db, picture.background, picture.pixelsPerMm);
            drag.KeepContrast(contrast);
            drag.SetDragging(true);
            DrawOverlayAlong(*picture.overlay, drag, picture.viewDirection);
        }
    }
    return window;
}

// The window of the pane's view as its pixels show it: the view's height, as wide as the pane's
// shape makes it; none without a view.
std::optional<Extents2d> PaneWindow(const PicturePane& pane, SizePx size)
{
    if (!pane.view || !(pane.view->height > 0.0) || !std::isfinite(pane.view->height))
        return std::nullopt;
    const double halfHeight = pane.view->height / 2;
    const double halfWidth = halfHeight * size.cx / size.cy;
    const Point2d& centre = pane.view->centre;
    return Extents2d({centre.x - halfWidth, centre.y - halfHeight},
                     {centre.x + halfWidth, centre.y + halfHeight});
}

// Each pane painted in its place on its own view, or fitted when it has none, and framed; a
// pane's pixels are whole, the last column and row going to the pane that reaches the picture's
// edge.
void PaintPanes(const Database& db, const DrawingPicture& picture, ObjectId blockId,
                const ObjectIdList& ids, Canvas& canvas)
{
    const auto px = [](double fraction, int whole) {
        return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * whole));
    };
    for (const PicturePane& pane : picture.panes) {
        const int left = px(pane.lowerLeft.x, picture.size.cx);
        const int right = px(pane.upperRight.x, picture.size.cx);
        const int top = picture.size.cy - px(pane.upperRight.y, picture.size.cy);
        const int bottom = picture.size.cy - px(pane.lowerLeft.y, picture.size.cy);
        if (right - left < 1 || bottom - top < 1)
            continue;
        DrawingPicture one = picture;
        one.panes.clear();
        one.size = {right - left, bottom - top};
        one.window = PaneWindow(pane, one.size);
        one.viewDirection = pane.viewDirection;
        one.frozenLayers = pane.frozenLayers;
        Canvas paneCanvas(one.size.cx, one.size.cy, picture.background);
        (void)PaintPicture(db, one, blockId, ids, paneCanvas);
        const RectPx place{left, top, right, bottom};
        (void)canvas.Blit(place, paneCanvas, {0, 0});
        canvas.FrameBox(place, SolidBrush(kPaneFrame));
    }
}

// Each viewport of the layout painted with model space over its window on the paper the picture
// showed through window.
void PaintSheetViewports(const Database& db, const DrawingPicture& picture, const Extents2d& window,
                         Canvas& canvas)
{
    if (!window.IsValid())
        return;
    const Matrix3d toPixel = WindowToPixel(window, picture.size);
    auto model = OpenForRead<BlockRecord>(db.ModelSpaceId());
    if (!model)
        return;
    const ObjectIdList ids = model->EntityIds();
    model.Close();
    for (const SheetViewport& viewport : picture.sheetViewports) {
        if (!viewport.paper.IsValid())
            continue;
        const Point3d a = toPixel * Point3d(viewport.paper.Min().x, viewport.paper.Min().y, 0);
        const Point3d b = toPixel * Point3d(viewport.paper.Max().x, viewport.paper.Max().y, 0);
        const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
        const int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
        const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
        const int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
        // The part on the canvas: a viewport reaching past the picture's edge is cut there.
        const RectPx place{std::max(left, 0), std::max(top, 0), std::min(right, picture.size.cx),
                           std::min(bottom, picture.size.cy)};
        if (right - left < 1 || bottom - top < 1 || place.right <= place.left ||
            place.bottom <= place.top)
            continue;
        DrawingPicture one = picture;
        one.block = db.ModelSpaceId();
        one.sheetViewports.clear();
        one.panes.clear();
        one.overlay = nullptr;
        one.viewDirection = viewport.viewDirection;
        one.frozenLayers = viewport.frozenLayers;
        one.twistRad = viewport.twistRad;
        // Only the part on the canvas is drawn, through the part of the view's window it shows.
        const std::optional<Extents2d> whole = PaneWindow(
            {{0, 0}, {1, 1}, viewport.viewDirection, {}, viewport.view}, {right - left, bottom - top});
        one.size = place.Size();
        if (whole) {
            const double perPx = (whole->Max().x - whole->Min().x) / (right - left);
            one.window = Extents2d(
                {whole->Min().x + (place.left - left) * perPx,
                 whole->Max().y - (place.bottom - top) * perPx},
                {whole->Min().x + (place.right - left) * perPx,
                 whole->Max().y - (place.top - top) * perPx});
        } else {
            one.window.reset();
        }
        Canvas viewCanvas(one.size.cx, one.size.cy, picture.background);
        (void)PaintPicture(db, one, db.ModelSpaceId(), ids, viewCanvas);
        (void)canvas.Blit(place, viewCanvas, {0, 0});
        canvas.FrameBox(place, SolidBrush(kPaneFrame));
    }
}

enum class PictureFormat { Png, Svg };

Result<std::size_t> WritePictureAs(const Database& db, const DrawingPicture& picture,
                                   const std::filesystem::path& path, PictureFormat format,
                                   Extents2d* shownWindow = nullptr)
{
    const std::wstring name = PathToText(path);
    if (picture.size.cx < 1 || picture.size.cy < 1)
        return Error{Status::InvalidInput, name + L": the picture is smaller than a pixel"};
    if (picture.window && !picture.window->IsValid())
        return Error{Status::InvalidInput, name + L": the window to show is empty"};
    auto block =
        OpenForRead<BlockRecord>(picture.block.IsNull() ? db.ModelSpaceId() : picture.block);
    if (!block)
        return Error{block.status(), name + L": no block of the drawing to show"};
    if (block->GetDatabase() != &db)
        return Error{Status::WrongKind, name + L": the block is not one of the drawing"};
    const ObjectId blockId = block->Id();
    ObjectIdList ids = block->EntityIds();
    block.Close();

    Extents2d window;
    Canvas canvas(picture.size.cx, picture.size.cy, picture.background);
    if (picture.panes.empty() && !picture.sheetViewports.empty() && !picture.window) {
        // A sheet is fitted on its viewports' windows too, which draw nothing on paper.
        DrawingPicture sheet = picture;
        Extents2d shown = FittedWindow(db, ids, picture.overlay, picture.viewDirection);
        for (const SheetViewport& viewport : picture.sheetViewports)
            shown.AddExtents(FitWindow(viewport.paper));
        sheet.window = shown;
        window = PaintPicture(db, sheet, blockId, std::move(ids), canvas);
        PaintSheetViewports(db, sheet, window, canvas);
    } else if (picture.panes.empty()) {
        window = PaintPicture(db, picture, blockId, std::move(ids), canvas);
        PaintSheetViewports(db, picture, window, canvas);
    } else
        PaintPanes(db, picture, blockId, ids, canvas);
    if (picture.shownOver != nullptr)
        (void)canvas.BlitKeyed(canvas.Bounds(), *picture.shownOver, picture.shownOver->Bounds(),
                               picture.background);
    auto written = format == PictureFormat::Svg ? canvas.WriteSvg(name) : canvas.WritePng(name);
    // Whatever stopped the file (a missing folder among the reasons), the picture was not written.
    if (!written)
        return Error{Status::WriteFailed, written.error().message};
    if (shownWindow != nullptr)
        *shownWindow = window;
    return written;
}

// The status alone, with the reason of a failed write logged.
Status RenderDrawingAs(const Database& db, const DrawingPicture& picture,
                       const std::filesystem::path& path, PictureFormat format)
{
    auto written = WritePictureAs(db, picture, path, format);
    if (!written && written.status() == Status::WriteFailed)
        LogLine(L"cannot write the picture: " + written.error().message);
    return written.status();
}

}  // namespace

Extents2d ShownWindow(const Database& db, const DrawingPicture& picture)
{
    if (picture.window)
        return *picture.window;
    auto block =
        OpenForRead<BlockRecord>(picture.block.IsNull() ? db.ModelSpaceId() : picture.block);
    if (!block || block->GetDatabase() != &db)
        return {};
    return FittedWindow(db, block->EntityIds(), picture.overlay, picture.viewDirection);
}

Status RenderDrawing(const Database& db, const DrawingPicture& picture,
                     const std::filesystem::path& pngPath)
{
    return RenderDrawingAs(db, picture, pngPath, PictureFormat::Png);
}

Status RenderDrawingSvg(const Database& db, const DrawingPicture& picture,
                        const std::filesystem::path& svgPath)
{
    return RenderDrawingAs(db, picture, svgPath, PictureFormat::Svg);
}

Result<std::size_t> WriteDrawingPicture(const Database& db, const DrawingPicture& picture,
                                        const std::filesystem::path& path, Extents2d* shownWindow)
{
    const std::wstring extension = PathToText(path.extension());
    if (EqualCaseless(extension, L".png"))
        return WritePictureAs(db, picture, path, PictureFormat::Png, shownWindow);
    if (EqualCaseless(extension, L".svg"))
        return WritePictureAs(db, picture, path, PictureFormat::Svg, shownWindow);
    return Error{Status::InvalidInput,
                 PathToText(path) + L": a picture is written as .png or .svg only"};
}

}  // namespace host
