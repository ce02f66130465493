/*
 * Draws the dimension of one isometric piece, or of two given points when a request is passed.
 * DrawDimension lays a run that is not level into the plan, builds the dimension there, and takes
 * it back with the inverse turn before styling and adding it. A sloped pipe first gets the
 * dimensions of its horizontal and vertical legs, and with the box option an offset box, through
 * DrawSlopeLegs and DrawOffsetBox. Both call DrawDimension again with requests that are level or
 * vertical, so the recursion ends there.
 */
#include "AddIn/KXIsoPipe/dims/draw_dimension.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/dims/dim_rules.h"
#include "AddIn/KXIsoPipe/dims/iso_dimension.h"
#include "AddIn/KXIsoPipe/palette/dim_text_style.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <cmath>
#include <utility>

namespace kxisopipe {

namespace {

constexpr double kQuarterTurn = M_PI / 2;
constexpr int kNoFlip = 1;        // request flag bit 0

double Deg(double deg)
{
    return deg * M_PI / 180.0;
}

// A turn into the plan and the one that takes the dimension back.
struct PlanTurn {
    host::Matrix3d back = host::Matrix3d::Identity();
    bool turned = false;
};

// Moves both points and keeps the inverse for later. A second call would overwrite the first
// inverse, so a dimension may be turned just once.
void Turn(std::array<host::Point3d, 2>& points, const host::Matrix3d& turn, PlanTurn& plan)
{
    for (host::Point3d& p : points)
        p = turn * p;
    plan.back = turn.Inverse().value_or(host::Matrix3d::Identity());
    plan.turned = true;
}

}  // namespace

void DrawSlopeLegs(const IsoDimContext& context, const host::Point3d& lower,
                   const host::Point3d& upper, double slope)
{
    // The corner lies under or over the upper point at the lower one's height: from (0,0,0) to
    // (300,0,400) it is (300,0,0), and the legs read 300 and 400.
    const host::Point3d corner{upper.x, upper.y, lower.z};
    IsoDimRequest horizontal;
    horizontal.kind = kRoutePieceKind;
    horizontal.flags = kNoFlip;
    horizontal.points = {lower, corner};
    horizontal.value = std::trunc((corner - lower).Length());
    (void)DrawDimension({}, context, &horizontal);

    IsoDimRequest vertical;
    vertical.kind = kVerticalPieceKind;
    vertical.flags = kNoFlip;
    vertical.points = {corner, upper};
    // The small addition keeps a rise of 399.99999 from being cut to 399. The absolute value
    // matters because DrawOffsetBox may hand the two points back swapped.
    vertical.value = std::trunc(std::fabs(lower.z - upper.z) + 0.0001);
    const double legDeg = host::AngleOf(lower, corner) * 180.0 / M_PI;
    const int whole = static_cast<int>(legDeg);
    // True when the horizontal leg runs closer to the Y axis than to the X axis; the vertical leg
    // is then laid down about X, otherwise about Y.
    const bool across = (whole >= 45 && whole <= 135) || (whole >= 225 && whole <= 315);
    vertical.verticalDirection = across ? L"" : L"ON";
    vertical.axis = across ? host::Vector3d{-1, 0, 0} : host::Vector3d{0, -1, 0};
    const bool realSlope = slope != 0.0 && slope != 1.0 && slope != -1.0;
    // For a real slope the axis is square to the run's own plan direction instead: a leg at 30
    // degrees gives a = 210 and the axis (-0.5, 0.87, 0). With the direction text cleared,
    // DrawDimension uses the positive quarter turn whatever the view.
    if (realSlope) {
        const double a =
            legDeg < 180.0 ? host::AngleOf(upper, lower) : host::AngleOf(lower, upper);
        vertical.verticalDirection.clear();
        vertical.axis = {std::sin(a), -std::cos(a), 0};
    }
    (void)DrawDimension({}, context, &vertical);
}

namespace {

void SetDimensionLook(host::Dimension& dim, const IsoDimContext& context)
{
    (void)dim.SetLayer(context.layer);
    // A negative index leaves the entity's colour as it was created.
    if (context.colorIndex >= 0)
        (void)dim.SetColorIndex(context.colorIndex);
    const auto colour = [](int index) { return host::Value(static_cast<std::int16_t>(index)); };
    (void)dim.SetDimVar(L"DIMCLRD", colour(context.settings.lineColor));
    (void)dim.SetDimVar(L"DIMCLRE", colour(context.settings.extensionColor));
    (void)dim.SetDimVar(L"DIMCLRT", colour(context.settings.textColor));
    (void)EnsureIsoDimTextStyle();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // The style is looked up after the call that ensures it; if it is still not found, DIMTXSTY is
    // left alone.
    if (auto styles = db->OpenForRead<host::TextStyleTable>(db->TextStyleTableId()))
        if (auto style = styles->GetId(L"DimStyle"))
            (void)dim.SetDimVar(L"DIMTXSTY", host::Value(*style));
}

// The box body of an offset, centred and turned with its pipe, styled by the option's items after
// the first: C colour, W line weight, S linetype, L layer, each value from its third character.
void AddOffsetBox(const std::wstring& option, double length, double width, double height,
                  const host::Point3d& centre, double angleRad)
{
    auto model = host::SolidModel::Box(length, width, height);
    if (!model)
        return;
    // The product acts from right to left: the box turns about its own centre at the origin and is
    // then moved. The other order would swing it around the origin.
    auto placed = model->Transformed(
        host::Matrix3d::Translation(centre - host::Point3d::kOrigin) *
        host::Matrix3d::Rotation(angleRad, host::Vector3d::kZAxis, host::Point3d::kOrigin));
    if (!placed)
        return;
    // The by-layer values are set first so that an option item overrides just what it names.
    auto box = std::make_unique<host::Solid3d>(std::move(*placed));
    (void)box->SetColorIndex(256);
    (void)box->SetLinetype(L"ByLayer");
    (void)box->SetLineWeight(host::LineWeight::ByLayer);
    std::wstring layer = L"KX_ISOSQUAREBOX";
    const host::StringList items = host::Split(option, L",");
    for (std::size_t i = 1; i < items.size(); ++i) {
        // An item is a letter, one character that is passed over, and the value, so anything
        // shorter than three characters has no value to read.
        if (items[i].size() < 3)
            continue;
        const std::wstring value = items[i].substr(2);
        switch (items[i][0]) {
            case L'C':
                (void)box->SetColorIndex(host::WtoI(value));
                break;
            case L'W':
                (void)box->SetLineWeight(static_cast<host::LineWeight>(host::WtoI(value)));
                break;
            case L'S':
                (void)box->SetLinetype(value);
                break;
            case L'L':
                layer = value;
                break;
            default:
                break;
        }
    }
    (void)box->SetLayer(layer);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    if (auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId()))
        (void)space->AppendEntity(std::move(box));
}

host::ObjectId AddToModelSpace(std::unique_ptr<host::Dimension> dimension)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    host::ObjectId id;
    if (auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId()))
        id = space->AppendEntity(std::move(dimension)).ValueOr(host::ObjectId{});
    // The graphics are recomputed once the dimension is in the database, through a newly opened
    // pointer, as ownership went to model space.
    if (auto added = host::OpenForWrite<host::Dimension>(id))
        (void)added->RecomputeBlock();
    return id;
}

}  // namespace

// Handles a run whose fitting leads to a pipe it is offset from sideways. With the pipe beyond
// along X at y = 0, lower (0,0,0) and upper (500,300,800), the offset reads 300, the box is 500 by
// 300 by 800, and upper moves to (500,0,800) for the legs that follow. Both points are in and out:
// they can come back swapped even when the result is false.
bool DrawOffsetBox(const IsoDimContext& context, host::ObjectId run, host::Point3d& lower,
                   host::Point3d& upper)
{
    const host::ObjectIdList candidates = Conversion().isoObjIds;
    std::vector<host::ObjectId> fittings;
    (void)FindConnectedPieces(candidates, run, fittings, PartNameClass::Fitting, 1);
    if (fittings.empty())
        return false;
    host::ObjectId first = fittings[0];
    if (fittings.size() == 2) {
        const auto heightOf = [](host::ObjectId id) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            return reference ? reference->Position().z : 0.0;
        };
        // With two fittings, work starts at the one whose height is nearer the lower point; on a
        // tie the first found is kept.
        const bool secondNearer =
            std::fabs(heightOf(fittings[1]) - lower.z) < std::fabs(heightOf(fittings[0]) - lower.z);
        first = fittings[secondNearer ? 1 : 0];
        const host::ObjectId other = fittings[secondNearer ? 0 : 1];
        // The side of the run, directed below a half turn, the fitting's far joint lies on.
        host::Point3d farJoint = lower;
        // Starting below zero lets a joint that lies exactly on the lower point be taken too.
        double farthest = -1;
        for (const host::Point3d& p : LayerPoints(first, KXCONECT_LAYER))
            if ((p - lower).Length() > farthest) {
                farthest = (p - lower).Length();
                farJoint = p;
            }
        const bool forward = host::AngleOf(lower, upper) < M_PI;
        if (RuleComn_isSide(forward ? lower : upper, forward ? upper : lower, farJoint) == 1) {
            std::swap(lower, upper);
            first = other;
        }
    }
    std::vector<host::ObjectId> beyond;
    (void)FindConnectedPieces(candidates, first, beyond, PartNameClass::Route, 1);
    // The run touches the fitting as well and would otherwise be found as the pipe beyond.
    std::erase(beyond, run);
    if (beyond.empty())
        return false;
    const std::vector<host::Point3d> ends = LayerPoints(beyond[0], KXCONECT_LAYER);
    if (ends.size() < 2)
        return false;
    const double d = host::AngleOf(ends[0], ends[1]);
    const host::Point3d from{upper.x, upper.y, ends[0].z};
    // A second point square to the pipe beyond, so that the crossing is the foot of the
    // perpendicular from the upper point onto that pipe's line.
    const host::Point3d to =
        from + host::Vector3d{std::cos(d + M_PI / 2), std::sin(d + M_PI / 2), 0} * 1000.0;
    const std::optional<host::Point3d> crossing =
        host::IntersectLines2d(ends[0], ends[1], from, to, true);
    // If the foot falls on the lower point, the box would have no length.
    if (!crossing || (*crossing - lower).Length() < 0.1)
        return false;
    const host::Point3d offsetEnd{crossing->x, crossing->y, upper.z};
    // Here the run already stands in the pipe's vertical plane, so there is no sideways offset and
    // the plain slope legs are enough.
    if ((offsetEnd - upper).Length() < 0.1)
        return false;
    IsoDimRequest offset;
    offset.kind = kRoutePieceKind;
    offset.flags = kNoFlip;
    offset.points = {upper, offsetEnd};
    offset.value = std::trunc((offsetEnd - upper).Length());
    (void)DrawDimension({}, context, &offset);
    // The option is dereferenced untested, so a caller must have checked that offsetBox is set.
    // The box is centred on the original run, which is why upper is moved only afterwards.
    AddOffsetBox(*context.offsetBox, (lower - *crossing).Length(), (offsetEnd - upper).Length(),
                 std::fabs(lower.z - upper.z), lower + (upper - lower) * 0.5, d);
    upper.x = crossing->x;
    upper.y = crossing->y;
    return true;
}

IsoDimContext ReadIsoDimContext(bool slopeRightValue)
{
    IsoDimContext context;
    context.slopeRightValue = slopeRightValue;
    context.bare = HasIsoWord(L",SCUR");
    context.textDirectionOption = HasIsoWord(L",DIMTAD");
    if (const std::wstring file = IsoSettingsFile(); !file.empty()) {
        context.verticalDirection = host::ReadProfileString(file, L"立寸法", L"方向", L"");
        const std::wstring layer = host::ReadProfileString(file, L"寸法線", L"画層", L"");
        if (!layer.empty())
            context.layer = layer;
        const std::wstring colour = host::ReadProfileString(file, L"寸法線", L"色", L"");
        // With a settings file but no colour entry the dimension gets 256, colour by layer;
        // without a file the context keeps its default index.
        context.colorIndex = colour.empty() ? 256 : host::WtoI(colour);
    }
    // The whole text is kept, because AddOffsetBox reads the styling from the items after this
    // leading one.
    if (const std::wstring box = IsoOptionKey(L"ISO_SQUAREBOX"); box.starts_with(L"ON"))
        context.offsetBox = box;
    if (const CViewInfDlg* palette = Palette()) {
        context.settings = palette->DimSettings();
        context.viewDir = palette->GetViewDir();
        int decimals = 0;
        if (palette->GetMeasuredDecimals(&decimals))
            context.measuredDecimals = decimals;
    }
    return context;
}

bool DrawDimension(host::ObjectId piece, const IsoDimContext& context,
                   const IsoDimRequest* request)
{
    const int kind = request != nullptr ? request->kind : PartKindOfName(PartNameOf(piece));
    std::array<host::Point3d, 2> points;
    if (request != nullptr) {
        points = request->points;
    } else {
        const std::vector<host::Point3d> marks =
            LayerPoints(piece, kind == kRbrPartKind ? KXCONECT_LAYER : KXLENGTH_LAYER);
        // Anything but exactly two marks means the run's ends are not known, and nothing is drawn.
        if (marks.size() != 2)
            return false;
        points = {marks[0], marks[1]};
    }
    const std::wstring& verticalDirection =
        request != nullptr ? request->verticalDirection : context.verticalDirection;
    const bool along = verticalDirection == L"ON";
    // A request has no piece to read from, so its slope is 0 and its value is written as given.
    const double slope = request != nullptr ? 0.0 : PartAttributeNumber(piece, L"S402");
    PlanTurn plan;
    bool standing = false;  // a vertical part laid down: its dimension is stood up again
    bool partFlip = false;
    if (kind == kVerticalPieceKind) {
        const bool given = request != nullptr;
        const host::Vector3d axis = given ? request->axis
                                    : along ? host::Vector3d{0, -1, 0}
                                            : host::Vector3d{-1, 0, 0};
        // A vertical run has no direction in plan, so it is laid down by a quarter turn about its
        // first point. The turn is reversed when the text runs along and the view is neither 1 nor
        // 2.
        const double angle =
            along && context.viewDir != 1 && context.viewDir != 2 ? -kQuarterTurn : kQuarterTurn;
        Turn(points, host::Matrix3d::Rotation(angle, axis, points[0]), plan);
    } else if (const double dz = points[0].z - points[1].z; !IsLevelRise(dz)) {
        if (kind == kRbrPartKind) {
            if (!along) {
                // The higher joint goes first, so that the laid-down dimension has the same sense
                // however the part's joints are listed.
                if (points[1].z > points[0].z)
                    std::swap(points[0], points[1]);
                standing = true;
            }
            partFlip = context.viewDir == 2 || context.viewDir == 3;
            Turn(points, host::Matrix3d::Rotation(-kQuarterTurn, {0, -1, 0}, points[0]), plan);
        } else {
            const bool firstLower = points[0].z < points[1].z;
            // Copies, because the box step may swap and move them, while the run's own dimension
            // still needs the original points.
            host::Point3d lower = firstLower ? points[0] : points[1];
            host::Point3d upper = firstLower ? points[1] : points[0];
            const bool boxed = context.offsetBox && DrawOffsetBox(context, piece, lower, upper);
            // This must follow the box step: the legs are measured to the moved upper point when
            // there is a box.
            DrawSlopeLegs(context, lower, upper, slope);
            if (boxed)
                return true;  // the box and its legs stand for the run
            // The axis is level and square to the run, and the turn swings the second end to the
            // first one's height. With slope 0.75, (0,0,300) to (400,0,0) becomes (0,0,300) to
            // (500,0,300), so the dimension spans the true length.
            const double b = host::AngleOf(points[0], points[1]);
            Turn(points,
                 host::Matrix3d::Rotation(SlopeTurnRad(dz, slope),
                                          {std::sin(b), -std::cos(b), 0}, points[0]),
                 plan);
        }
    }

    const double planDeg = IsoRadToDeg(host::AngleOf(points[0], points[1]));
    const DimTextTurn text = DimTextRotation(context.viewDir, kind, planDeg);
    // The legs and the offset ask not to be turned over, even in a view where a vertical piece
    // would be.
    const bool flip = text.flip && !(request != nullptr && (request->flags & kNoFlip) != 0);
    const double lineDeg = DimLineDirectionDeg(planDeg);
    const double reach = context.settings.extensionLength;
    const host::Point3d dimLine =
        points[1] + host::Vector3d{std::cos(Deg(lineDeg)), std::sin(Deg(lineDeg)), 0} * reach;
    std::unique_ptr<host::Dimension> dim;
    if (CreateIsoDimension(dim, {points[0], points[1], dimLine}, context.settings,
                           context.bare) != 0 ||
        !dim)
        return false;

    // Back into the piece's plane, turned over about the run where it is seen from behind.
    const host::Vector3d run{std::cos(Deg(planDeg)), std::sin(Deg(planDeg)), 0};
    const host::Point3d middle = points[0] + (points[1] - points[0]) * 0.5;
    // This turn and the next use an axis in the laid-down position, so they have to come before
    // the turn back; afterwards the axis would no longer match the run.
    if (flip || partFlip)
        (void)dim->TransformBy(host::Matrix3d::Rotation(M_PI, run, middle));
    if (standing)
        (void)dim->TransformBy(host::Matrix3d::Rotation(-kQuarterTurn, run, middle));
    if (plan.turned)
        TransformDimension(*dim, plan.back);

    if (text.rotationDeg != 0.0) {
        // With the option, the angle itself is not applied: a rotation of 180 or more, such as
        // 225, just reverses the reading direction, and a smaller one is ignored.
        if (!context.textDirectionOption)
            (void)dim->SetTextRotationRad(Deg(std::round(text.rotationDeg)));
        else if (text.rotationDeg >= 180.0)
            (void)dim->SetDimVar(L"DIMTXTDIRECTION", host::Value(static_cast<std::int16_t>(1)));
    }
    bool fixedDecimals = false;
    // RBR parts get no text here, so whatever text the dimension was created with stays.
    if (kind == kRoutePieceKind || kind == kVerticalPieceKind) {
        if (request != nullptr) {
            (void)dim->SetDimensionText(DimNumberText(request->value));
        } else {
            const DimLengthText length =
                PieceLengthText(PartAttributeNumber(piece, L"S304"), slope, context.slopeRightValue,
                                context.measuredDecimals.value_or(0));
            (void)dim->SetDimensionText(length.text);
            fixedDecimals = length.fixedDecimals;
        }
    }
    // Colours, text style and layer are set before the dimension is added, so the recompute on
    // adding already uses them.
    SetDimensionLook(*dim, context);
    // Ownership leaves here and dim is empty from now on; later steps have to work through the id.
    const host::ObjectId id = AddToModelSpace(std::move(dim));
    if (id.IsNull())
        return false;
    // A text written with fixed decimals is already final. Otherwise a level pipe goes through the
    // cached variant together with its piece, and requests and sloped pieces through the plain
    // one. An RBR part with slope 0 gets neither.
    if (!fixedDecimals) {
        const bool counted = kind == kRoutePieceKind || kind == kVerticalPieceKind;
        if (counted && request == nullptr && slope == 0.0)
            ApplyMeasuredDecimalsCached(piece, id, context.measuredDecimals);
        else if (request != nullptr || slope != 0.0)
            ApplyMeasuredDecimals(id, context.measuredDecimals);
    }
    // Legs and offsets have no piece to be linked to; a piece is linked just to its own dimension.
    if (request == nullptr)
        LinkDimension(piece, id);
    return true;
}

}  // namespace kxisopipe
