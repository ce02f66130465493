// The current document's view and user coordinate system, and points between the world (WCS),
// user (UCS) and display (DCS) coordinate systems. Without an open drawing the view is the
// default one and the UCS is the world.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace host {

class Document;

struct ViewParams {
    Point2d center{};       // display coordinates
    double height = 297.0;  // drawing units
    double width = 420.0;
    Vector3d direction{0, 0, 1};  // from the target towards the viewer, world coordinates
    Point3d target{};
    double twistRad = 0.0;  // counter-clockwise: the world X axis shows turned by this
    double lensLengthMm = 50.0;
    // Perspective projection and clipping (the bits of VIEWMODE). Clip distances run from the
    // target towards the viewer (FRONTZ, BACKZ); the front plane sits at the eye unless
    // frontClipAtEye is off.
    bool perspective = false;
    bool frontClipOn = false;
    bool backClipOn = false;
    bool frontClipAtEye = true;
    double frontClipDist = 0.0;
    double backClipDist = 0.0;
};

// VIEWMODE's bits: 1 perspective, 2 front clipping, 4 back clipping, 16 front clip not at the
// eye (8, the UCS following the view, is not kept).
HOST_API int ViewModeBits(const ViewParams& view);
// The flags of the view from VIEWMODE's bits; the other members stay as they are.
HOST_API void SetViewModeBits(ViewParams& view, int bits);

enum class CoordSys : int { World = 0, User = 1, Display = 2, PaperDisplay = 3 };

// The current document's view; on first use taken from the drawing's $VIEWCTR and $VIEWSIZE, or
// else its limits.
HOST_API ViewParams CurrentView();
// InvalidInput for a height, width or lens length not above zero or a zero direction; Refused
// without an open drawing. The document counts a regen.
HOST_API Status SetCurrentView(const ViewParams& view);
// Pans the current document's view so that the world point shows at its centre; size,
// direction and twist stay. Refused without an open drawing.
HOST_API Status CentreCurrentViewOn(const Point3d& world);

// The same for any open document, current or not: each document keeps its own view, and saving
// writes it into the drawing's $VIEWCTR and $VIEWSIZE, so that it opens as it was left.
HOST_API ViewParams DocumentView(Document& doc);
HOST_API Status SetDocumentView(Document& doc, const ViewParams& view);
HOST_API Status CentreDocumentViewOn(Document& doc, const Point3d& world);
// Writes the document's view, once it has one, into its drawing's header (before a save).
HOST_API void StoreDocumentViewInHeader(Document& doc);

// UCS to world: the columns are the UCS axes, the translation its origin. Kept in the drawing's
// $UCSORG, $UCSXDIR and $UCSYDIR.
HOST_API Matrix3d CurrentUcs();
// InvalidInput unless the axes are unit and perpendicular and Z = X x Y; Refused without an
// open drawing.
HOST_API Status SetCurrentUcs(const Matrix3d& ucsToWorld);

// World to display: the target goes to the origin, the view direction becomes Z, then the
// twist turns it about Z.
HOST_API Matrix3d WorldToDisplay(const ViewParams& view);

// p from one system to another; displacement: p is a vector, no origin applies. Unsupported for
// paper-space display coordinates (there are no paper-space views).
HOST_API Result<Point3d> TransformPoint(const Point3d& p, CoordSys from, CoordSys to,
                                        bool displacement = false);

// Screen updates of the current document, counted (Document::Counters); nothing without one.
HOST_API void UpdateDisplay();
HOST_API void Regen();

}  // namespace host
