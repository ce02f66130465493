// Drawing pictures: a block's entities drawn through the canvas and extents contexts, and the
// PNG and SVG renderers that put them together.
#include "host/editor/drawing_render.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/entity.h"
#include "host/editor/canvas_world_draw.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace host {
namespace {

// Margin around fitted extents, as a share of their size on every side.
constexpr double kFitMargin = 0.05;

// Draws each entity that opens, in the given order, into the context.
void DrawIds(const ObjectIdList& ids, DrawContext& draw)
{
    for (const ObjectId& id : ids) {
        if (auto entity = OpenForRead<Entity>(id))
            draw.Draw(*entity);
    }
}

}  // namespace

void PaintEntities(const Database& db, const ObjectIdList& ids, Canvas& canvas,
                   const Matrix3d& worldToPixel, Rgb background)
{
    CanvasWorldDraw draw(canvas, worldToPixel, &db, background);
    DrawIds(ids, draw);
}

Extents2d DrawnExtents(const Database& db, const ObjectIdList& ids)
{
    ExtentsWorldDraw measure(&db);
    DrawIds(ids, measure);
    return measure.Box();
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

enum class PictureFormat { Png, Svg };

Status RenderDrawingAs(const Database& db, const DrawingPicture& picture,
                       const std::filesystem::path& path, PictureFormat format)
{
    if (picture.size.cx < 1 || picture.size.cy < 1)
        return Status::InvalidInput;
    if (picture.window && !picture.window->IsValid())
        return Status::InvalidInput;
    auto block =
        OpenForRead<BlockRecord>(picture.block.IsNull() ? db.ModelSpaceId() : picture.block);
    if (!block)
        return block.status();
    if (block->GetDatabase() != &db)
        return Status::WrongKind;
    const ObjectIdList ids = block->EntityIds();
    block.Close();

    Extents2d window;
    if (picture.window) {
        window = *picture.window;
    } else {
        window = DrawnExtents(db, ids);
        if (window.IsValid()) {
            // A single point or a straight horizontal or vertical run still gets a margin.
            const double sizeWorld =
                std::max({window.Max().x - window.Min().x, window.Max().y - window.Min().y, 1e-6});
            window.Expand(sizeWorld * kFitMargin);
        }
    }

    Canvas canvas(picture.size.cx, picture.size.cy, picture.background);
    if (window.IsValid())
        PaintEntities(db, ids, canvas, WindowToPixel(window, picture.size), picture.background);
    const bool written = format == PictureFormat::Svg ? canvas.SaveSvg(PathToText(path))
                                                      : canvas.SavePng(PathToText(path));
    return written ? Status::Ok : Status::WriteFailed;
}

}  // namespace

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

}  // namespace host
