// Pictures of a drawing: paints a block's entities onto a canvas or into a PNG or SVG file, with
// Y up.
// Lines are as wide as their line weight prints (ByLayer and ByBlock resolved) at the picture's
// pixels per millimetre, at least one pixel, in their linetype's dash pattern (the linetype
// scales applied); texts use the
// canvas fonts (Japanese included) at their height, rotation and justification, narrowed by their
// width factor to no more than the width the database measures them with, without slant.
#pragma once

#include "host/base/result.h"
#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/extents.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace host {

class Canvas;

// How a picture shows the drawing's colours. AsDrawn: as the drawing gives them. Paper: as a plot
// style does on white paper, every colour that would read faintly against the background (less
// than kPaperContrast, yellow, cyan and light green on white among them) drawn darker, keeping
// its hue, just until it reaches that contrast.
enum class PictureColours { AsDrawn, Paper };
inline constexpr double kPaperContrast = 3.0;

// What a viewport's view shows: the point at its centre, in the coordinates turned along its
// direction (as DrawingPicture::window's), and the height shown; the width follows the shape of
// the viewport, as on screen.
struct PaneView {
    Point2d centre{0, 0};
    double height = 0.0;
};

// One viewport of a split screen in a picture: its place (0 to 1 of the picture each way, from
// the lower left), its own view direction, the layers frozen in it and its view; without a view
// (or with one of no height) it is fitted on what it shows, as a picture without window is.
struct PicturePane {
    Point2d lowerLeft{0, 0};
    Point2d upperRight{1, 1};
    Vector3d viewDirection{0, 0, 1};
    ObjectIdList frozenLayers{};
    std::optional<PaneView> view{};
};

// A viewport of a layout in a picture of it: its window on paper (in the coordinates of the
// picture's block) showing model space on its own view, with its own freezes.
struct SheetViewport {
    Extents2d paper;
    Vector3d viewDirection{0, 0, 1};
    ObjectIdList frozenLayers{};
    std::optional<PaneView> view{};  // with a twist, its centre in the turned coordinates
    double twistRad = 0.0;           // the model turned so on paper, as the view's twist turns it
};

struct DrawingPicture {
    ObjectId block;                   // null: model space
    SizePx size{800, 600};            // pixels
    std::optional<Extents2d> window;  // world XY shown, kept in proportion and centred; none:
                                      // the drawn entities' extents plus 5% on every side
    Rgb background{255, 255, 255};
    PictureColours colours = PictureColours::AsDrawn;
    double pixelsPerMm = 96.0 / 25.4;  // of paper: how wide a line weight draws
    // Drawn over the block's entities as a drag frame (a running drag's preview), seen along
    // viewDirection, its extents part of a fitted window; null: none.
    const Entity* overlay = nullptr;
    // From the shown point towards the viewer (a view's VIEWDIR): +Z shows the plan; another
    // direction shows the drawing turned so, in parallel projection with world Z upwards, solids
    // and meshes by their edges, fitted on the solids, meshes and members (and the block references
    // holding some) when there are any; window is
    // then in those turned coordinates.
    Vector3d viewDirection{0, 0, 1};
    // Layers frozen in the viewport pictured alone (a model-space viewport's freeze list): not
    // drawn, as layers frozen in the drawing are not.
    ObjectIdList frozenLayers{};
    // The plan turned by this angle about the origin before it is pictured (a layout viewport's
    // twist): window is then in the turned coordinates.
    double twistRad = 0.0;
    // Viewports side by side: each pane pictured in its place on its own view, framed by a thin
    // grey line, instead of the one view above (window, viewDirection and frozenLayers then
    // unused; the overlay shows in every pane, seen along its direction). Empty: one view.
    std::vector<PicturePane> panes{};
    // A layout's viewports: after the block's entities, each painted with model space on its
    // view over its window on paper, framed by a thin grey line. Used with one view only.
    std::vector<SheetViewport> sheetViewports{};
    // Drawn over everything else, pixel for pixel: a canvas of the picture's size whose pixels
    // other than the background's colour cover the drawing (what a view shows drawn straight on
    // it, over the drawing in that view's pixels); null: none. Borrowed for the call.
    const Canvas* shownOver = nullptr;
};

// The turn a picture along viewDirection draws through: the direction becomes Z, world Z shows
// upwards (world Y when looking along Z). The identity for +Z.
HOST_API Matrix3d ViewTurn(const Vector3d& viewDirection);

// The two looks of hostcad's pictures of a drawing: Paper, white with the colours for paper (its
// default); Screen, the drawing's own colours on the dark background of a drawing window.
enum class PictureStyle { Paper, Screen };
inline constexpr Rgb kScreenBackground{0, 0, 0};

// The picture's background and colours set for the style; the rest of it is left as it was.
inline void ApplyPictureStyle(DrawingPicture& picture, PictureStyle style)
{
    const bool paper = style == PictureStyle::Paper;
    picture.background = paper ? Rgb{255, 255, 255} : kScreenBackground;
    picture.colours = paper ? PictureColours::Paper : PictureColours::AsDrawn;
}

// The world XY window the picture shows (before it is kept in proportion and centred): its own,
// or the one fitted to what the block draws; empty when nothing is drawn or the block is not one
// of db.
HOST_API Extents2d ShownWindow(const Database& db, const DrawingPicture& picture);

// Renders the block's entities and writes the PNG through a temporary file and a rename.
// InvalidInput for a size below one pixel or an empty window, WrongKind or NullId when the block
// is not a block record of db, WriteFailed when the file cannot be written (the reason logged).
HOST_API Status RenderDrawing(const Database& db, const DrawingPicture& picture,
                              const std::filesystem::path& pngPath);

// The same picture as an SVG document (its paths in pixels, Y down as in the PNG), written the
// same way and with the same failures. The same drawing gives the same bytes.
HOST_API Status RenderDrawingSvg(const Database& db, const DrawingPicture& picture,
                                 const std::filesystem::path& svgPath);

// The picture as PNG or SVG by the path's extension (".png", ".svg", any case), answering the
// bytes written. The error names the path and the reason: InvalidInput for another extension, the
// failures above otherwise ("a.png: read-only"). Nothing is logged. shownWindow, when given,
// receives on success what ShownWindow answers, without measuring the drawing a second time.
HOST_API Result<std::size_t> WriteDrawingPicture(const Database& db, const DrawingPicture& picture,
                                                 const std::filesystem::path& path,
                                                 Extents2d* shownWindow = nullptr);

// Paints the entities (in the given order) through worldToPixel, which maps world XY to canvas
// pixels. Colour 7 and ByBlock at the top level are drawn black on a light background and white
// on a dark one; entities on frozen or off layers are left out, and so are kinds without a
// drawing (images). Construction lines and rays run across the whole canvas; they add nothing
// to DrawnExtents, so a fitted picture is fitted to the rest. Entities on viewportFrozen (a
// layout viewport's own freezes) are left out too.
HOST_API void PaintEntities(const Database& db, const ObjectIdList& ids, Canvas& canvas,
                            const Matrix3d& worldToPixel, Rgb background = {255, 255, 255},
                            double pixelsPerMm = 96.0 / 25.4,
                            const ObjectIdList& viewportFrozen = {});

// The matrix that shows window centred in a picture of size pixels, in proportion, with Y up.
HOST_API Matrix3d WindowToPixel(const Extents2d& window, SizePx size);

// The box of what PaintEntities would draw, in world XY; empty when nothing is drawn.
HOST_API Extents2d DrawnExtents(const Database& db, const ObjectIdList& ids);

// The window a fitted picture shows around drawn: margin (5%) of its width beyond each side and
// of its height above and below, so a long narrow drawing still fills the picture across. A side
// with no size (a point, a straight horizontal or vertical run) takes the margin of the other; a
// single point a tiny one. An empty box stays empty.
HOST_API Extents2d FitWindow(const Extents2d& drawn, double margin = 0.05);

}  // namespace host
