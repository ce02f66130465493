// The current view (kept per document) and the UCS (kept in the drawing's header).
#include "host/editor/view.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace host {

namespace {

// One slot for each document, shared by the functions below. An empty slot means nobody has asked
// for or set that document's view yet, which is different from holding the default view.
PerDocument<std::optional<ViewParams>>& ViewSlots()
{
    static PerDocument<std::optional<ViewParams>> slots;
    return slots;
}

// Gives nothing both when the header lacks the variable and when its value is not a point, so
// callers need a single fallback for either case.
std::optional<Point3d> HeaderPoint(const Database& db, const wchar_t* name)
{
    const auto value = db.HeaderVar(name);
    return value ? PointOf(value->value) : std::nullopt;
}

// Width over height of the drawing window a view is shown in: there is no screen to take the
// shape from, so every view has a landscape sheet's.
constexpr double kDrawingWindowAspect = 1.5;

// From the header's $VIEWCTR and $VIEWSIZE, else the limits shown whole; either way in the
// drawing window's proportions, never the limits' (a tall sheet would make every later window
// zoom as tall as it, showing the whole sheet).
ViewParams InitialView(const Database& db)
{
    ViewParams view;
    const auto center = HeaderPoint(db, L"VIEWCTR");
    const auto size = db.HeaderVar(L"VIEWSIZE");
    const auto sizeValue = size ? RealOf(size->value) : std::nullopt;
    // Centre and size count only together: with one of them absent, or a size of zero or less, the
    // limits decide instead. A size of 200 gives a view 300 wide and 200 high.
    if (center && sizeValue && *sizeValue > 0) {
        view.center = {center->x, center->y};
        view.height = *sizeValue;
        view.width = *sizeValue * kDrawingWindowAspect;
        return view;
    }
    const auto low = HeaderPoint(db, L"LIMMIN");
    const auto high = HeaderPoint(db, L"LIMMAX");
    if (low && high && high->x > low->x && high->y > low->y) {
        view.center = {(low->x + high->x) / 2, (low->y + high->y) / 2};
        // The larger of the two heights keeps the whole limits in view. Limits of 600 x 100 need a
        // height of 600 / 1.5 = 400 and give 600 x 400; limits of 420 x 297 keep the height 297,
        // since 420 / 1.5 is only 280, and give a width of 445.5.
        view.height = std::max(high->y - low->y, (high->x - low->x) / kDrawingWindowAspect);
        view.width = view.height * kDrawingWindowAspect;
    }
    // With neither source usable, this is still the default view, 420 x 297 about the origin.
    return view;
}

// Places the axes and the origin as columns, so the matrix takes coordinates along those axes to
// the world. The bottom row is left as a new Matrix3d has it.
Matrix3d AxesMatrix(const Point3d& origin, const Vector3d& x, const Vector3d& y, const Vector3d& z)
{
    Matrix3d m;
    const double columns[4][3] = {
        {x.x, x.y, x.z}, {y.x, y.y, y.z}, {z.x, z.y, z.z}, {origin.x, origin.y, origin.z}};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row)
            m(row, col) = columns[col][row];
    return m;
}

Vector3d AsVector(const Point3d& p)
{
    return {p.x, p.y, p.z};
}

}  // namespace

// The header is read only while the slot is empty; later changes to the header variables do not
// move a view already kept. The caller gets a copy, so a change counts only once it goes through
// SetDocumentView.
ViewParams DocumentView(Document& doc)
{
    auto& slot = ViewSlots().Get(doc);
    if (!slot)
        slot = InitialView(doc.GetDatabase());
    return *slot;
}

Status SetDocumentView(Document& doc, const ViewParams& view)
{
    // Written as negated comparisons so that a NaN size is refused too. The test comes before the
    // slot is touched, so a refused view leaves the previous one in place.
    if (!(view.height > 0) || !(view.width > 0) || !(view.lensLengthMm > 0) ||
        view.direction.IsZeroLength())
        return Status::InvalidInput;
    // Filling the slot directly means a view set before the first read replaces the header's one
    // without consulting it.
    ViewSlots().Get(doc) = view;
    doc.Regen();
    return Status::Ok;
}

Status CentreDocumentViewOn(Document& doc, const Point3d& world)
{
    ViewParams view = DocumentView(doc);
    // WorldToDisplay does not depend on the view's centre, so the transformed point is itself the
    // new centre. In an untwisted plan view with its target at (1000,0,0), the world point
    // (1100,50,0) gives the centre (100,50).
    const Point3d shown = WorldToDisplay(view) * world;
    view.center = Point2d(shown.x, shown.y);
    return SetDocumentView(doc, view);
}

void StoreDocumentViewInHeader(Document& doc)
{
    const auto& slot = ViewSlots().Get(doc);
    // A document whose view was never used keeps the header values it has.
    if (!slot)
        return;
    Database& db = doc.GetDatabase();
    const CodedValue centre{10, Point3d(slot->center.x, slot->center.y, 0.0)};
    // Only centre and height are stored. The width comes back from the window's proportions, so a
    // view 400 wide and 100 high is read back 150 wide.
    const CodedValue size{40, slot->height};
    if (db.HeaderVar(L"VIEWCTR") != centre)
        (void)db.SetHeaderVar(L"VIEWCTR", centre);
    if (db.HeaderVar(L"VIEWSIZE") != size)
        (void)db.SetHeaderVar(L"VIEWSIZE", size);
}

ViewParams CurrentView()
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? DocumentView(*doc) : ViewParams{};
}

Status SetCurrentView(const ViewParams& view)
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? SetDocumentView(*doc, view) : Status::Refused;
}

Status CentreCurrentViewOn(const Point3d& world)
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? CentreDocumentViewOn(*doc, world) : Status::Refused;
}

int ViewModeBits(const ViewParams& view)
{
    // Bit 16 is inverted: it is set when the front plane is away from the eye. Default flags give
    // 0; perspective with front clipping at a distance gives 1 + 2 + 16 = 19.
    return (view.perspective ? 1 : 0) | (view.frontClipOn ? 2 : 0) | (view.backClipOn ? 4 : 0) |
           (view.frontClipAtEye ? 0 : 16);
}

void SetViewModeBits(ViewParams& view, int bits)
{
    view.perspective = (bits & 1) != 0;
    view.frontClipOn = (bits & 2) != 0;
    view.backClipOn = (bits & 4) != 0;
    view.frontClipAtEye = (bits & 16) == 0;
}

Matrix3d CurrentUcs()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return Matrix3d::Identity();
    const auto& db = doc->GetDatabase();
    const Point3d origin = HeaderPoint(db, L"UCSORG").value_or(Point3d::kOrigin);
    // Each missing variable falls back to its world axis on its own. The vectors are not const
    // because Normalize below scales them in place.
    Vector3d x = AsVector(HeaderPoint(db, L"UCSXDIR").value_or(Point3d(1, 0, 0)));
    Vector3d y = AsVector(HeaderPoint(db, L"UCSYDIR").value_or(Point3d(0, 1, 0)));
    // A drawing with unusable axes is read as the world, not as a broken system.
    if (!x.Normalize() || !y.Normalize() || !x.IsPerpendicularTo(y))
        return Matrix3d::Identity();
    // Z is not in the header; the cross product of two perpendicular unit axes is already a unit
    // vector and makes the system right-handed.
    return AxesMatrix(origin, x, y, x.CrossProduct(y));
}

Status SetCurrentUcs(const Matrix3d& ucsToWorld)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return Status::Refused;
    Point3d origin;
    Vector3d x, y, z;
    ucsToWorld.CoordSystem(origin, x, y, z);
    const auto unit = [](const Vector3d& v) { return std::abs(v.Length() - 1.0) < 1e-9; };
    // Comparing Z with X x Y refuses mirrored systems: X (1,0,0), Y (0,1,0) and Z (0,0,-1) fail.
    // Without it, CurrentUcs would return a different Z from the one set.
    if (!unit(x) || !unit(y) || !x.IsPerpendicularTo(y) || !z.IsEqualTo(x.CrossProduct(y)))
        return Status::InvalidInput;
    auto& db = doc->GetDatabase();
    const Point3d xDir(x.x, x.y, x.z), yDir(y.x, y.y, y.z);
    for (const auto& [name, value] :
         {std::pair{L"UCSORG", origin}, std::pair{L"UCSXDIR", xDir}, std::pair{L"UCSYDIR", yDir}}) {
        if (const auto status = db.SetHeaderVar(name, CodedValue{10, value}); status != Status::Ok)
            return status;
    }
    return Status::Ok;
}

Matrix3d WorldToDisplay(const ViewParams& view)
{
    const Vector3d toOrigin = Point3d::kOrigin - view.target;
    // The factors apply from right to left. Moving the target to the origin first makes the twist
    // turn about the target: in plan, with the target at (1000,0,0) and a quarter twist,
    // (1010,0,0) becomes (10,0,0) and then (0,10,0).
    return Matrix3d::Rotation(view.twistRad, Vector3d(0, 0, 1)) *
           Matrix3d::WorldToPlane(view.direction) * Matrix3d::Translation(toOrigin);
}

Result<Point3d> TransformPoint(const Point3d& p, CoordSys from, CoordSys to, bool displacement)
{
    if (from == CoordSys::PaperDisplay || to == CoordSys::PaperDisplay)
        return Result<Point3d>(Status::Unsupported, L"paper-space display coordinates");
    // Each system is described by its matrix to the world, so any pair is joined through the
    // world. A singular matrix or an unknown system yields nothing and ends as InvalidInput below.
    const auto toWorld = [](CoordSys system) -> std::optional<Matrix3d> {
        switch (system) {
            case CoordSys::World:
                return Matrix3d::Identity();
            case CoordSys::User:
                return CurrentUcs();
            case CoordSys::Display:
                return WorldToDisplay(CurrentView()).Inverse();
            default:
                return std::nullopt;
        }
    };
    const auto fromMatrix = toWorld(from);
    const auto toMatrix = toWorld(to);
    const auto worldToTarget = toMatrix ? toMatrix->Inverse() : std::nullopt;
    if (!fromMatrix || !worldToTarget)
        return Result<Point3d>(Status::InvalidInput, L"coordinate system cannot be inverted");
    const Matrix3d m = *worldToTarget * *fromMatrix;
    if (displacement) {
        // Multiplying a vector leaves out the translation. From a UCS with world axes and its
        // origin at (100,0,0), (5,0,0) stays (5,0,0) as a displacement but becomes (105,0,0) as a
        // point.
        const Vector3d v = m * AsVector(p);
        return Point3d(v.x, v.y, v.z);
    }
    return m * p;
}

void UpdateDisplay()
{
    if (Document* doc = DocumentManager::Get().Current())
        doc->UpdateDisplay();
}

void Regen()
{
    if (Document* doc = DocumentManager::Get().Current())
        doc->Regen();
}

}  // namespace host
