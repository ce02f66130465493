/*
 * Plots a layout in three steps: pick an area in layout units, place it on an image the size of
 * the medium, then paint entities through the resulting window. PlotToFile runs these steps in
 * order, and ScaleToFit uses the same area and fitting code to write a ratio back into the
 * settings. Geometry that cannot be worked out travels as an empty Extents2d, a {0, 0} size or a
 * zero scale, which the callers test for. No state is kept between calls: the device configuration
 * and the block contents are read again wherever they are needed.
 */
#include "host/editor/plot_publish.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/plot_devices.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"
#include "host/ui/raster_files.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace plot_publish_local {

struct PlotPlacement {
    // Has the image's proportions, so it is often larger than the plot area itself. It stays at
    // its default when no placement is possible, and PlotToFile tests for that before drawing.
    Extents2d window;  // the layout's units shown over the whole image
    double scale = 0.0;  // pixels per layout unit
};

struct SpaceContents {
    ObjectIdList entities;   // everything but the model viewports
    ObjectIdList viewports;  // model viewports (the first viewport is the sheet's own)
    bool paper = false;
};

// Splits a block by entity order. In a paper block holding line, viewport A, viewport B, circle,
// the entities become line and circle, the viewports become B alone, and A lands in neither list.
// A block that cannot be opened gives empty lists with the paper flag already set.
SpaceContents ContentsOf(ObjectId block, const Database& db)
{
    SpaceContents contents;
    contents.paper = block != db.ModelSpaceId();
    auto space = OpenForRead<BlockRecord>(block);
    if (!space)
        return contents;
    bool sheetViewportSeen = false;
    for (ObjectId id : space->EntityIds()) {
        // The viewport test applies to paper blocks only; in model space each id goes to the
        // entities.
        if (contents.paper && OpenForRead<Viewport>(id)) {
            if (sheetViewportSeen)
                contents.viewports.push_back(id);
            sheetViewportSeen = true;
            continue;
        }
        contents.entities.push_back(id);
    }
    return contents;
}

// Gives a null id when the layout cannot be opened; callers turn that into an empty area or an
// error.
ObjectId BlockOfLayout(ObjectId layout)
{
    auto open = OpenForRead<Layout>(layout);
    return open ? open->BlockRecordId() : ObjectId();
}

// The name must match exactly, including case. An unreadable device configuration and an unknown
// medium look the same to the caller.
std::optional<PlotMedia> MediaOf(const PlotSettings& settings)
{
    const auto config = ReadPlotterConfiguration(settings.deviceName);
    if (!config)
        return std::nullopt;
    for (const PlotMedia& media : config->media)
        if (media.canonicalName == settings.mediaName)
            return media;
    return std::nullopt;
}

// Needs both variables to be present and to hold points; otherwise the area is empty. The z values
// are dropped.
Extents2d LimitsOf(const Database& db)
{
    const auto low = db.HeaderVar(L"LIMMIN");
    const auto high = db.HeaderVar(L"LIMMAX");
    const auto* lowPoint = low ? std::get_if<Point3d>(&low->value) : nullptr;
    const auto* highPoint = high ? std::get_if<Point3d>(&high->value) : nullptr;
    if (lowPoint == nullptr || highPoint == nullptr)
        return {};
    return Extents2d(Point2d(lowPoint->x, lowPoint->y), Point2d(highPoint->x, highPoint->y));
}

// The model area the current view of db's document shows (a plan view: display coordinates are
// world coordinates); nullopt when db is not the current document's drawing or the view is turned.
std::optional<Extents2d> ShownArea(const Database& db)
{
    const Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr || &doc->GetDatabase() != &db)
        return std::nullopt;
    // CurrentView takes no drawing argument, so the check above must come first: without it
    // another drawing's view would be applied to db.
    const ViewParams view = CurrentView();
    if (view.direction.x != 0.0 || view.direction.y != 0.0 || view.twistRad != 0.0)
        return std::nullopt;
    // The view's centre is relative to its target: target (100, 50) with centre (5, 0) gives the
    // world centre (105, 50).
    const Point2d centre(view.center.x + view.target.x, view.center.y + view.target.y);
    return Extents2d(Point2d(centre.x - view.width / 2, centre.y - view.height / 2),
                     Point2d(centre.x + view.width / 2, centre.y + view.height / 2));
}

// Where the plot area lies on the image: scaled by the settings (or fitted), then centred or
// put with its lower-left corner at the origin; image y runs down, the layout's up.
PlotPlacement PlaceArea(const Extents2d& area, const PlotSettings& settings, SizePx image,
                        double fitted)
{
    PlotPlacement placement;
    placement.scale = settings.useStandardScale && settings.standardScaleType == kScaleToFit
                          ? fitted
                          : settings.customNumerator / settings.customDenominator;
    // Written as a negated comparison so that a NaN scale, such as 0/0 from the custom ratio, is
    // rejected along with zero and negative ones.
    if (!(placement.scale > 0.0) || !area.IsValid())
        return placement;
    // The image size in layout units: 1000 x 500 pixels at scale 2 cover 500 x 250 units. Centring
    // the area (0, 0)-(100, 50) then gives the window (-200, -100)-(300, 150).
    const double width = image.cx / placement.scale, height = image.cy / placement.scale;
    Point2d low;
    if (settings.centred) {
        const Point2d centre((area.Min().x + area.Max().x) / 2, (area.Min().y + area.Max().y) / 2);
        low = Point2d(centre.x - width / 2, centre.y - height / 2);
    } else {
        // The origin is in pixels, hence the division. An originX of 20 at scale 2 moves the
        // window 10 units left, so the area appears 20 pixels further right.
        low = Point2d(area.Min().x - settings.originX / placement.scale,
                      area.Min().y - settings.originY / placement.scale);
    }
    placement.window = Extents2d(low, Point2d(low.x + width, low.y + height));
    return placement;
}

// The model window a viewport shows over the whole image (plan views).
Extents2d ModelWindowOf(const Viewport& viewport, const Extents2d& paperWindow)
{
    // Divides by the viewport's height, which DrawPlot has checked to be positive. A view height
    // of 200 in a viewport 100 high gives 2, so a point 10 paper units right of the viewport's
    // centre lies 20 model units right of the view's centre.
    const double modelPerPaper = viewport.ViewHeight() / viewport.Height();
    auto toModel = [&](const Point2d& p) {
        return Point2d(viewport.ViewTarget().x + viewport.ViewCenter().x +
                           (p.x - viewport.CenterPoint().x) * modelPerPaper,
                       viewport.ViewTarget().y + viewport.ViewCenter().y +
                           (p.y - viewport.CenterPoint().y) * modelPerPaper);
    };
    return Extents2d(toModel(paperWindow.Min()), toModel(paperWindow.Max()));
}

// Model space to the image's pixels through the viewport: a twisted view shows the model turned
// about its target by the twist.
Matrix3d ModelToPixel(const Viewport& viewport, const Extents2d& paperWindow, SizePx image)
{
    // Without a twist the target is simply added into the window, so no rotation is needed.
    if (viewport.TwistRad() == 0.0)
        return WindowToPixel(ModelWindowOf(viewport, paperWindow), image);
    const double modelPerPaper = viewport.ViewHeight() / viewport.Height();
    auto toDisplay = [&](const Point2d& p) {
        return Point2d(viewport.ViewCenter().x + (p.x - viewport.CenterPoint().x) * modelPerPaper,
                       viewport.ViewCenter().y + (p.y - viewport.CenterPoint().y) * modelPerPaper);
    };
    // Unlike ModelWindowOf, this window leaves out the target, because the translation below
    // already moves the target to the origin. The product works from right to left: translate,
    // rotate, then map to pixels; rotating first would turn the model about the world origin
    // instead.
    const Extents2d displayWindow(toDisplay(paperWindow.Min()), toDisplay(paperWindow.Max()));
    return WindowToPixel(displayWindow, image) *
           Matrix3d::Rotation(viewport.TwistRad(), Vector3d(0, 0, 1)) *
           Matrix3d::Translation(Point3d::kOrigin - viewport.ViewTarget());
}

// The viewport's rectangle in pixels, with top measured down from the window's upper edge. One
// factor serves both axes because PlaceArea gives the window the image's proportions. Rounding
// goes outwards to keep partly covered pixels: at 2 pixels per unit, left 10.3 and width 5 give
// 20.6 to 30.6, so 20 to 31.
RectPx PixelsOf(const Viewport& viewport, const Extents2d& window, SizePx image)
{
    const double perUnit = image.cx / (window.Max().x - window.Min().x);
    const double left = viewport.CenterPoint().x - viewport.Width() / 2 - window.Min().x;
    const double top = window.Max().y - (viewport.CenterPoint().y + viewport.Height() / 2);
    return {static_cast<int>(std::floor(left * perUnit)), static_cast<int>(std::floor(top * perUnit)),
            static_cast<int>(std::ceil((left + viewport.Width()) * perUnit)),
            static_cast<int>(std::ceil((top + viewport.Height()) * perUnit))};
}

void DrawPlot(const Database& db, const SpaceContents& contents, const PlotPlacement& placement,
              Canvas& canvas, double pixelsPerMm)
{
    const SizePx image{canvas.Bounds().right, canvas.Bounds().bottom};
    // The sheet's own entities go first, so what the viewports show is painted over them.
    PaintEntities(db, contents.entities, canvas, WindowToPixel(placement.window, image),
                  {255, 255, 255}, pixelsPerMm);
    if (contents.viewports.empty())
        return;
    auto model = OpenForRead<BlockRecord>(db.ModelSpaceId());
    // The model's ids are collected once and shared by all viewports.
    const ObjectIdList modelEntities = model ? model->EntityIds() : ObjectIdList();
    model.Close();
    for (ObjectId id : contents.viewports) {
        auto viewport = OpenForRead<Viewport>(id);
        // The heights must be positive because they form the model-to-paper ratio: a zero viewport
        // height would divide by zero, and a zero view height would shrink the model window to a
        // point.
        if (!viewport || !viewport->IsOn() || !(viewport->Height() > 0.0) ||
            !(viewport->ViewHeight() > 0.0))
            continue;
        const RectPx clip = PixelsOf(*viewport, placement.window, image);
        // The matrix maps the model over the whole sheet, not just this viewport, so the clip is
        // what confines it. It is reset before the local rectangle goes out of scope and before
        // the next viewport is painted.
        canvas.SetClip(&clip);
        PaintEntities(db, modelEntities, canvas, ModelToPixel(*viewport, placement.window, image),
                      {255, 255, 255}, pixelsPerMm, viewport->FrozenLayers());
        canvas.SetClip(nullptr);
    }
}

// Formats without a raster writer (None, Dwf, Paper) give nullopt, which PlotToFile reports as
// Unsupported.
std::optional<RasterFileKind> FileKindOf(const PlotterConfiguration& config)
{
    switch (config.format) {
    case RasterFormat::Tiff:
        return config.compression == TiffCompression::CcittG4 ? RasterFileKind::TiffCcittG4
                                                              : RasterFileKind::Tiff;
    case RasterFormat::Jpeg: return RasterFileKind::Jpeg;
    case RasterFormat::Bmp: return RasterFileKind::Bmp;
    default: return std::nullopt;
    }
}

// An empty title turns progress output off.
void PrintProgress(const PlotProgressTexts& texts, int percent)
{
    if (texts.title.empty())
        return;
    Print(L"\n" + texts.title + L": " + texts.sheetSetCaption + L" " + texts.sheetCaption + L" " +
          std::to_wstring(percent) + L"%\n");
}

// Hands the status back so that a failing branch can report and leave in one statement; the reason
// is optional.
Status Refuse(std::wstring* reason, Status status, std::wstring text)
{
    if (reason != nullptr)
        *reason = std::move(text);
    return status;
}

}  // namespace plot_publish_local
using namespace plot_publish_local;

SizePx PlotMediaPixels(const PlotSettings& settings)
{
    const auto media = MediaOf(settings);
    if (!media)
        return {0, 0};
    // The small addition absorbs sizes stored just under a whole number: 2479.995 gives 2480,
    // while 2479.5 still gives 2479.
    return {static_cast<int>(media->width + 0.01), static_cast<int>(media->height + 0.01)};
}

Extents2d PlotArea(const Database& db, ObjectId layout, const PlotSettings& settings)
{
    const ObjectId block = BlockOfLayout(layout);
    if (block.IsNull())
        return {};
    const SpaceContents contents = ContentsOf(block, db);
    if (settings.plotType == PlotType::Layout || settings.plotType == PlotType::Limits) {
        if (contents.paper)
            return Extents2d(Point2d(0, 0), Point2d(settings.paperWidth, settings.paperHeight));
        return LimitsOf(db);
    }
    // A window without positive width and height is not an error; it falls through to the drawn
    // extents.
    if (settings.plotType == PlotType::Window && settings.windowMaxX > settings.windowMinX &&
        settings.windowMaxY > settings.windowMinY)
        return Extents2d(Point2d(settings.windowMinX, settings.windowMinY),
                         Point2d(settings.windowMaxX, settings.windowMaxY));
    if (settings.plotType == PlotType::Display && !contents.paper)
        if (const auto shown = ShownArea(db))
            return *shown;
    // ContentsOf keeps the viewports apart, so they are joined in again here to count towards the
    // extents.
    ObjectIdList drawn = contents.entities;
    drawn.insert(drawn.end(), contents.viewports.begin(), contents.viewports.end());
    return DrawnExtents(db, drawn);
}

double FittedPlotScale(const Database& db, ObjectId layout, const PlotSettings& settings)
{
    const Extents2d area = PlotArea(db, layout, settings);
    const SizePx image = PlotMediaPixels(settings);
    if (!area.IsValid() || image.cx < 1 || image.cy < 1)
        return 0.0;
    const double width = area.Max().x - area.Min().x, height = area.Max().y - area.Min().y;
    if (!(width > 0.0) && !(height > 0.0))
        return 0.0;
    const double byWidth = width > 0.0 ? image.cx / width : INFINITY;
    const double byHeight = height > 0.0 ? image.cy / height : INFINITY;
    return std::min(byWidth, byHeight);
}

Status ScaleToFit(const Database& db, ObjectId layout, PlotSettings& settings)
{
    settings.useStandardScale = true;
    settings.standardScaleType = kScaleToFit;
    // Must be set before FittedPlotScale runs, since the area it fits depends on the plot type.
    settings.plotType = PlotType::Extents;
    settings.centred = true;
    const double fitted = FittedPlotScale(db, layout, settings);
    // On this return the four settings above stay changed; only the custom ratio keeps its old
    // value.
    if (!(fitted > 0.0))
        return Status::InvalidInput;
    settings.customNumerator = fitted;
    settings.customDenominator = 1.0;
    return Status::Ok;
}

Status PlotToFile(const Database& db, const PlotRequest& request, std::wstring* reason)
{
    const PlotSettings& settings = request.settings;
    const ObjectId block = BlockOfLayout(request.layout);
    if (block.IsNull())
        return Refuse(reason, Status::InvalidInput, L"no such layout");
    const auto config = ReadPlotterConfiguration(settings.deviceName);
    if (!config)
        return Refuse(reason, Status::InvalidInput, config.error().message);
    const auto kind = FileKindOf(*config);
    if (!kind)
        return Refuse(reason, Status::Unsupported,
                      settings.deviceName + L": the device writes no raster file here");
    const SizePx image = PlotMediaPixels(settings);
    if (image.cx < 1 || image.cy < 1)
        return Refuse(reason, Status::InvalidInput,
                      settings.deviceName + L": no medium " + settings.mediaName);
    // Printed only once layout, device, format and medium have all been accepted, so a refused
    // request shows no progress.
    PrintProgress(request.progress, 0);
    const Extents2d area = PlotArea(db, request.layout, settings);
    const PlotPlacement placement =
        PlaceArea(area, settings, image, FittedPlotScale(db, request.layout, settings));
    Canvas canvas(image.cx, image.cy, {255, 255, 255});
    const SpaceContents contents = ContentsOf(block, db);
    // When nothing can be placed, the white canvas is still written and the plot counts as
    // successful.
    if (placement.window.IsValid()) {
        // Line weights print at the plot's pixels per paper millimetre (a layout's unit).
        const double pixelsPerMm = contents.paper ? std::max(1.0, placement.scale) : 200.0 / 25.4;
        // For the model layout the line weight resolution is fixed at 200 pixels per inch, about
        // 7.87 per millimetre, whatever the plot scale.
        DrawPlot(db, contents, placement, canvas, pixelsPerMm);
    }
    const Status written = WriteRasterFile(canvas, *kind, request.file);
    if (written != Status::Ok)
        return Refuse(reason, Status::WriteFailed, PathToText(request.file) + L": cannot be written");
    if (config->pngBeside) {
        std::filesystem::path picture = request.file;
        // Replaces the extension rather than adding one: "sheet.tif" gets "sheet.png". The main
        // file is already on disk by then, so a failure here reports WriteFailed but leaves that
        // file in place.
        picture.replace_extension(".png");
        if (WriteRasterPicture(canvas, *kind, picture) != Status::Ok)
            return Refuse(reason, Status::WriteFailed, PathToText(picture) + L": cannot be written");
    }
    PrintProgress(request.progress, 100);
    return Status::Ok;
}

}  // namespace host
