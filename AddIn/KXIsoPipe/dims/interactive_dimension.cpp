/*
 * Lets the user pick a pipe piece, a part or an already placed dimension and drag its dimension
 * into position. InteractiveDimensionCommand turns the pick into a Placement, which RunPlacement
 * fills with point pairs and hands to the drag; the callbacks get it back through the drag's user
 * data. Measuring happens in the plan: TurnPairs lays the points flat, BuildAt builds a fresh
 * dimension for each cursor position and turns it back into the piece's plane. Accepting goes
 * through Place, which appends and links the result. A dimension being placed again stays hidden
 * until it is replaced or shown again.
 */
#include "AddIn/KXIsoPipe/dims/interactive_dimension.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/dims/auto_dimension.h"
#include "AddIn/KXIsoPipe/dims/dim_rules.h"
#include "AddIn/KXIsoPipe/dims/draw_dimension.h"
#include "AddIn/KXIsoPipe/dims/iso_dimension.h"
#include "AddIn/KXIsoPipe/hide/hide_square.h"
#include "AddIn/KXIsoPipe/palette/dim_text_style.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/dim_side.h"
#include "AddIn/KXIsoPipe/shared/layer_lock_guard.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/shared/perpendicular_foot.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection_pick.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"
#include "host/geom/tolerance.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cmath>

namespace kxisopipe {

namespace {

// The extended data application under which a dimension keeps the handles of its pieces.
// PlacementFor resolves the first handle to find the piece, and two or more entries mark the
// dimension as a sum.
constexpr wchar_t kLinkApp[] = L"KX_ISO_DIMLINK";
constexpr wchar_t kObliqueKeyword[] = L"O";
constexpr wchar_t kObliqueOption[] = L"角度変更(O)";
constexpr wchar_t kObliquePrompt[] = L"\n角度入力 または 90固定の場合はEnter <%g>:";
constexpr wchar_t kSumKeyword[] = L"G";
constexpr wchar_t kSumOption[] = L"合算(G)";
constexpr double kQuarterTurnDeg = 90.0;

double Rad(double deg)
{
    return deg * M_PI / 180.0;
}

// One placement: the piece, the pair its dimension runs between (and the other one, taken while
// the palette's position box is ticked), each laid into the plan with the turn back kept.
struct Placement {
    host::ObjectId piece;
    int kind = 0;
    PointPair primary, secondary;
    // The turns back stay identity as long as TurnPairs finds the pair level, and BuildAt applies
    // them only when turned is set.
    host::Matrix3d primaryBack = host::Matrix3d::Identity();
    host::Matrix3d secondaryBack = host::Matrix3d::Identity();
    bool turned = false;
    host::ObjectId existing;  // the dimension placed again, hidden meanwhile
    double obliqueDeg = 0;
    // Either empty or, after GatherSum, at least two entries long. Place takes the sum path on
    // that count alone.
    host::ObjectIdList sums;  // the dimensions the placed one adds up: the old one first
    bool extended = false;    // ",DIMEX"
    double level = 0;       // the piece's S401: the cursor is carried along the view by it
    IsoDimContext context;
    CViewInfDlg* palette = nullptr;
    // Points at a local of RunPlacement, so it holds only while the drag is running.
    CDrag* drag = nullptr;
};

// Turns both points about the first one and returns the opposite turn about the same point. The
// first point is the centre and does not move, so a vertical pair (0,0,0), (0,0,500) turned by a
// right angle ends on the X axis with its length of 500 kept.
host::Matrix3d TurnPair(PointPair& pair, double angleRad, const host::Vector3d& axis)
{
    const host::Matrix3d turn = host::Matrix3d::Rotation(angleRad, axis, pair[0]);
    pair[0] = turn * pair[0];
    pair[1] = turn * pair[1];
    return host::Matrix3d::Rotation(-angleRad, axis, turn * pair[0]);
}

// Lays both pairs into the plan: a vertical piece or part about the Y axis by a right angle, a
// sloped run about the axis square to it by its slope.
void TurnPairs(Placement& placement)
{
    // The rise of the primary pair alone decides the turn, and the secondary pair gets the same
    // angle about its own first point. Both pairs therefore have to be set before this is called.
    const double dz = placement.primary[0].z - placement.primary[1].z;
    const int view = placement.context.viewDir;
    const bool upright = placement.kind == kVerticalPieceKind ||
                         (placement.kind == kRbrPartKind && !IsLevelRise(dz));
    // A vertical piece is turned whatever its rise, so a second call on points already laid flat
    // would turn them again. A part is turned this way only when its two points differ in height.
    if (upright) {
        const double angle = view == 0 || view == 3 ? -M_PI / 2 : M_PI / 2;
        placement.primaryBack = TurnPair(placement.primary, angle, {0, -1, 0});
        placement.secondaryBack = TurnPair(placement.secondary, angle, {0, -1, 0});
        placement.turned = true;
    } else if (!IsLevelRise(dz)) {
        const double a = host::AngleOf(placement.primary[0], placement.primary[1]);
        // The axis lies level and square to the run: a run at 0 degrees gives (0,-1,0), one at 90
        // degrees gives (1,0,0). Turning about it changes the slope of the run but not its
        // direction in the plan.
        const host::Vector3d axis{std::sin(a), -std::cos(a), 0};
        const double angle = SlopeTurnRad(dz, PartAttributeNumber(placement.piece, L"S402"));
        placement.primaryBack = TurnPair(placement.primary, angle, axis);
        placement.secondaryBack = TurnPair(placement.secondary, angle, axis);
        placement.turned = true;
    }
}

// Builds the dimension in the plan with its line through the given point, and returns null when it
// can't be created. It is not yet in the drawing; the drag or Place takes it over.
std::unique_ptr<host::Dimension> MakePlacedDimension(const Placement& placement,
                                                     const PointPair& pair,
                                                     const host::Point3d& line)
{
    std::unique_ptr<host::Dimension> dim;
    // A copy, so that the gap set below does not reach the placement's settings, which
    // ExtendedText reads later with their own extension gap.
    IsoDimSettings settings = placement.context.settings;
    settings.extensionGap = settings.textGap;  // the placed dimension keeps both gaps alike
    if (CreateIsoDimension(dim, {pair[0], pair[1], line}, settings, placement.context.bare) != 0)
        return nullptr;
    const auto colour = [](int index) { return host::Value(static_cast<std::int16_t>(index)); };
    (void)dim->SetDimVar(L"DIMCLRD", colour(settings.lineColor));
    (void)dim->SetDimVar(L"DIMCLRE", colour(settings.extensionColor));
    (void)dim->SetDimVar(L"DIMCLRT", colour(settings.textColor));
    (void)EnsureIsoDimTextStyle();
    // When the style can't be found, the dimension simply keeps the text style it was created
    // with.
    if (host::Database* db = host::WorkingDatabase())
        if (auto styles = db->OpenForRead<host::TextStyleTable>(db->TextStyleTableId()))
            if (auto style = styles->GetId(L"DimStyle"))
                (void)dim->SetDimVar(L"DIMTXSTY", host::Value(*style));
    return dim;
}

// The dimension at the cursor, turned as the keys held and the palette ask.
std::unique_ptr<host::Dimension> BuildAt(const Placement& placement, host::Point3d cursor)
{
    // Read on each build, so ticking the palette's position box during the drag switches to the
    // other pair at the next cursor move.
    const bool other = placement.palette != nullptr && placement.palette->IsDimPosChange();
    const PointPair& pair = other ? placement.secondary : placement.primary;
    const host::Matrix3d& back = other ? placement.secondaryBack : placement.primaryBack;
    const host::Point3d view = host::GetVarPoint(L"VIEWDIR");
    cursor = cursor + host::Vector3d{view.x, view.y, view.z} * placement.level;
    const double l = IsoRadToDeg(host::AngleOf(pair[0], pair[1]));
    // The direction square to the run, kept below 360: a run at 300 degrees gives 390, taken back
    // to 30.
    double v = l + kQuarterTurnDeg;
    if (v >= 360)
        v -= 360;
    const double reach = placement.context.settings.extensionLength;
    host::Point3d line;
    // With a fixed extension the cursor only chooses the side, and the distance is the set length.
    // Otherwise the line passes through the foot of the perpendicular from the cursor onto the
    // normal at the second point.
    if (placement.context.settings.fixedExtension != 0) {
        line = PointAt(pair[1], DimSide(pair[0], pair[1], cursor) == 2 ? reach : -reach, v);
    } else {
        // The cursor is taken at the height of the second point so that the foot stays in the
        // plan. The 100 below only gives the normal a direction, because the foot may lie beyond
        // either end; if none is found, the line runs through the measured point itself.
        const host::Point3d from{cursor.x, cursor.y, pair[1].z};
        if (PerpendicularFoot(pair[1], PointAt(pair[1], 100, v), from, FootExtend::Both, line) !=
            0)
            line = pair[1];
    }
    std::unique_ptr<host::Dimension> dim = MakePlacedDimension(placement, pair, line);
    if (!dim)
        return nullptr;
    // The run and its middle are plan values, so the turns for the held keys have to come before
    // the turn back into the piece's plane. Shift gives a quarter turn about the run and Ctrl a
    // half turn; both together add up to -90 + 180 = 90 degrees.
    const double runRad = Rad(std::round(l));
    const host::Vector3d run{std::cos(runRad), std::sin(runRad), 0};
    const host::Point3d middle = pair[0] + (pair[1] - pair[0]) * 0.5;
    const host::KeyModifiers held = host::HeldModifiers();
    if (held.shift)
        (void)dim->TransformBy(host::Matrix3d::Rotation(-M_PI / 2, run, middle));
    if (held.ctrl)
        (void)dim->TransformBy(host::Matrix3d::Rotation(M_PI, run, middle));
    if (placement.turned)
        TransformDimension(*dim, back);
    const double rotation = placement.palette != nullptr ? placement.palette->Rotation() : 0;
    if (rotation != 0.0)
        (void)dim->SetTextRotationRad(Rad(std::round(rotation)));
    if (auto* rotated = host::Cast<host::RotatedDimension>(dim.get()))
        (void)rotated->SetObliqueRad(Rad(std::round(placement.obliqueDeg)));
    // A single blank keeps the number from showing during the drag. Place puts the final text in
    // once the position is accepted.
    if (placement.extended)
        (void)dim->SetDimensionText(L" ");
    return dim;
}

std::optional<host::ObjectId> ObjectOfHandle(const std::wstring& handle)
{
    // Gives nothing for an empty handle or one that no longer resolves, which callers take as a
    // dimension without a piece.
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || handle.empty())
        return std::nullopt;
    auto found = host::EntityByHandle(*db, handle);
    if (!found)
        return std::nullopt;
    return *found;
}

host::StringList Links(host::ObjectId id)
{
    host::StringList links;
    (void)hostutil::ReadXDataStrings(id, kLinkApp, links);
    return links;
}

// The text of a placed dimension with ",DIMEX": a sloped piece's rounded true length with its
// legs drawn, else the piece's length; a dimension placed again keeps its text.
std::wstring ExtendedText(const Placement& placement, const host::Dimension& dim, bool& sloped)
{
    // The old text is read from the drawing, so this has to run before Place erases the old
    // dimension. No legs are drawn on this path; sloped is still worked out because it decides how
    // the decimals are applied.
    if (!placement.existing.IsNull()) {
        const host::ObjectId linked = placement.piece;
        sloped = PartKindOfName(PartNameOf(linked)) == kRoutePieceKind &&
                 PartAttributeNumber(linked, L"S402") != 0.0;
        auto old = host::OpenForRead<host::Dimension>(placement.existing);
        return old ? old->DimensionText() : std::wstring();
    }
    // A part gets an empty text, which leaves the dimension showing its own measurement.
    if (placement.kind != kRoutePieceKind && placement.kind != kVerticalPieceKind)
        return {};
    const double length = std::fabs(PartAttributeNumber(placement.piece, L"S304"));
    const double slope = PartAttributeNumber(placement.piece, L"S402");
    const auto* rotated = host::Cast<host::RotatedDimension>(&dim);
    // The cast cuts the fraction off, so a length of 1234.7 shows as 1234.
    if (slope == 0.0 || rotated == nullptr)
        return host::Format(L"%d", static_cast<int>(length));
    // Drawing the legs adds dimensions to the model, which is why this function is called on
    // acceptance and not for each cursor move. With fewer than two points the legs are left out,
    // but the text still shows the true length.
    const std::vector<host::Point3d> marks = LayerPoints(placement.piece, KXLENGTH_LAYER);
    if (marks.size() >= 2) {
        const bool firstLower = marks[0].z < marks[1].z;
        IsoDimContext legs = placement.context;
        legs.settings.textGap = legs.settings.extensionGap;
        // The legs take over the distance at which the user dropped the line, with a sign for the
        // side. For a run pointing at 180 degrees or more the side test counts the other way
        // round, so the number compared with is swapped.
        double reach = (rotated->DimLinePoint() - rotated->XLine2Point()).Length();
        const bool backwards =
            host::AngleOf(rotated->XLine1Point(), rotated->XLine2Point()) >= M_PI;
        if (RuleComn_isSide(rotated->XLine1Point(), rotated->XLine2Point(),
                            rotated->DimLinePoint()) == (backwards ? 1 : 2))
            reach = -reach;
        legs.settings.extensionLength = reach;
        DrawSlopeLegs(legs, firstLower ? marks[0] : marks[1], firstLower ? marks[1] : marks[0],
                      slope);
    }
    sloped = true;
    // The length is taken as the level run and divided by the cosine of the slope angle: 1000 at a
    // slope of 0.75 gives 1000 / 0.8 = 1250. Adding 0.4 before the cut rounds up only from about
    // .6, so 1250.5 becomes 1250 and 1250.7 becomes 1251.
    return host::Format(L"%d", static_cast<int>(length / std::cos(std::atan(slope)) + 0.4));
}

// The accepted dimension as the sum of the listed ones: their numbers added up as its text, their
// links as its own; the listed dimensions stay.
void PlaceSum(Placement& placement, std::unique_ptr<host::Dimension> dim)
{
    // The links of all summands are joined in list order, the old dimension's first. Placing the
    // sum again therefore finds the same piece as the old dimension did, and sees from the number
    // of links that it is a sum.
    host::StringList links;
    for (host::ObjectId listed : placement.sums) {
        const host::StringList more = Links(listed);
        links.insert(links.end(), more.begin(), more.end());
    }
    (void)dim->SetDimensionText(host::Format(L"%g", SumOfDimensions(placement.sums)));
    (void)dim->SetLayer(placement.context.layer);
    if (placement.context.colorIndex >= 0)
        (void)dim->SetColorIndex(placement.context.colorIndex);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId id;
    if (auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId()))
        id = space->AppendEntity(std::move(dim)).ValueOr(host::ObjectId{});
    if (auto added = host::OpenForWrite<host::Dimension>(id))
        (void)added->RecomputeBlock();
    (void)hostutil::WriteXDataStrings(id, kLinkApp, links);
    // The old dimension is neither erased nor cleared from the placement, since it remains in the
    // drawing as one of the summands.
    placement.sums.clear();
}

// The accepted dimension into the drawing, linked as its piece's, in the old one's place.
void Place(Placement& placement, std::unique_ptr<host::Dimension> dim)
{
    if (placement.sums.size() >= 2) {
        PlaceSum(placement, std::move(dim));
        return;
    }
    bool sloped = false;
    if (placement.extended) {
        const std::wstring text = ExtendedText(placement, *dim, sloped);
        (void)dim->SetDimensionText(text);
    }
    (void)dim->SetLayer(placement.context.layer);
    if (placement.context.colorIndex >= 0)
        (void)dim->SetColorIndex(placement.context.colorIndex);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId id;
    if (auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId()))
        id = space->AppendEntity(std::move(dim)).ValueOr(host::ObjectId{});
    if (auto added = host::OpenForWrite<host::Dimension>(id))
        (void)added->RecomputeBlock();
    // The text of a sloped piece is a computed true length, so the decimals go straight onto the
    // dimension; otherwise they are applied by way of the piece.
    if (sloped)
        ApplyMeasuredDecimals(id, placement.context.measuredDecimals);
    else
        ApplyMeasuredDecimalsCached(placement.piece, id, placement.context.measuredDecimals);
    if (placement.existing.IsNull()) {
        LinkDimension(placement.piece, id);
        return;
    }
    // The links have to be read before the old dimension is erased, as the new one carries them on
    // unchanged. That keeps all pieces of a replaced sum, not just the first.
    const host::StringList old = Links(placement.existing);
    if (!old.empty())
        (void)hostutil::WriteXDataStrings(id, kLinkApp, old);
    (void)RuleComn_eraseAll(placement.existing);
    // Cleared so that InteractiveDimensionCommand does not try to show the erased dimension
    // afterwards.
    placement.existing = {};
    if (old.empty())
        LinkDimension(placement.piece, id);
}

void ShowExisting(const Placement& placement, bool visible)
{
    if (auto old = host::OpenForWrite<host::Entity>(placement.existing))
        (void)old->SetVisible(visible);
}

Placement& PlacementOf(dragdata* data)
{
    return *static_cast<Placement*>(data->userData);
}

void OnMove(dragdata* data)
{
    Placement& placement = PlacementOf(data);
    // The dimension is built anew for each position and its ownership passes to the drag through
    // release. If it can't be built, the previous one is still removed and nothing shows until the
    // next move.
    std::unique_ptr<host::Dimension> dim = BuildAt(placement, data->point);
    placement.drag->RemoveAll(1);
    if (dim)
        (void)placement.drag->Append(dim.release(), nullptr, 1);
}

int OnAccept(dragdata* data)
{
    Placement& placement = PlacementOf(data);
    // The dimension shown last belongs to the drag and is removed, so the one to be placed is
    // built again at the accepted point with the keys held at that moment.
    std::unique_ptr<host::Dimension> dim = BuildAt(placement, data->point);
    placement.drag->RemoveAll(1);
    if (dim)
        Place(placement, std::move(dim));
    return 0;
}

int OnCancel(dragdata* data)
{
    ShowExisting(PlacementOf(data), true);
    return 0;
}

// The two points of the list farthest apart, the first such pair in list order.
PointPair FarthestApart(const std::vector<host::Point3d>& points)
{
    // The list must not be empty. Starting from -1 lets even two coincident points count as a
    // pair, and a single point is returned paired with itself.
    PointPair best{points[0], points[0]};
    double longest = -1;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if ((points[j] - points[i]).Length() > longest) {
                longest = (points[j] - points[i]).Length();
                best = {points[i], points[j]};
            }
    return best;
}

// G: the chosen isometric dimensions parallel to the old one join the sum; the placed dimension
// then spans them all.
void GatherSum(Placement& placement)
{
    // The filter lets through only dimensions that carry the link data: code 0 is the entity type,
    // and -3 followed by 1001 asks for the extended data of the named application.
    static const host::CodedList filter{
        {0, std::wstring(L"DIMENSION")}, {-3, host::Value{}}, {1001, std::wstring(kLinkApp)}};
    host::SelectionSetName chosen{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, chosen, nullptr) != host::Status::Normal)
        return;
    const host::ObjectIdList picked = host::SelectionSet(chosen).Ids();
    std::vector<host::Point3d> points;
    host::Vector3d along;
    // If the old dimension is not a rotated one, the points stay empty, every candidate is refused
    // below and the placement is left as it was.
    if (auto old = host::OpenForRead<host::RotatedDimension>(placement.existing)) {
        points = {old->XLine1Point(), old->XLine2Point()};
        along = old->XLine2Point() - old->XLine1Point();
    }
    // Newly picked dimensions come first, then those from an earlier use of the option. One
    // already in the sum is skipped among the picks, so picking it again neither counts it twice
    // nor takes it out.
    host::ObjectIdList candidates;
    for (host::ObjectId id : picked)
        if (std::find(placement.sums.begin(), placement.sums.end(), id) == placement.sums.end())
            candidates.push_back(id);
    for (host::ObjectId id : placement.sums)
        if (id != placement.existing)
            candidates.push_back(id);
    // The wide tolerance accepts dimensions that run only roughly along the old one.
    host::Tolerance loose;
    loose.equalPoint = 0.5;
    loose.equalVector = 0.5;
    host::ObjectIdList kept;
    for (host::ObjectId id : candidates) {
        const host::StringList links = Links(id);
        if (links.empty() || !ObjectOfHandle(links.front()))
            continue;
        auto dim = host::OpenForRead<host::RotatedDimension>(id);
        if (!dim || points.empty() ||
            !(dim->XLine2Point() - dim->XLine1Point()).IsParallelTo(along, loose))
            continue;
        points.push_back(dim->XLine1Point());
        points.push_back(dim->XLine2Point());
        kept.push_back(id);
    }
    if (kept.empty())
        return;
    // The old dimension always leads the list, and with at least one other kept the count reaches
    // the two that Place asks for.
    placement.sums = {placement.existing};
    placement.sums.insert(placement.sums.end(), kept.begin(), kept.end());
    // Dimensions from 0 to 100 and from 100 to 250 on one line give the pair 0 to 250. Both pairs
    // are set to it, so the palette's position box no longer makes a difference.
    placement.secondary = FarthestApart(points);
    placement.primary = placement.secondary;
    TurnPairs(placement);
    // The summands stay in the drawing, so the old dimension need not be hidden any longer.
    ShowExisting(placement, true);
}

int OnOption(dragdata* data)
{
    Placement& placement = PlacementOf(data);
    if (host::CompareCaseless(data->optionKeyword, kSumKeyword) == 0) {
        GatherSum(placement);
        return 1;
    }
    if (host::CompareCaseless(data->optionKeyword, kObliqueKeyword) != 0)
        return 1;
    const DimPointPairs pairs = DimPointPairsOf(placement.piece);
    // A part uses the points as they lie after the turn into the plan, a pipe its joints as read
    // from the piece.
    const PointPair& second = placement.kind == kRbrPartKind ? placement.primary : pairs.joints;
    const double runDeg = ApiComn_ConvToAngle(host::AngleOf(second[0], second[1]));
    host::PromptOptions options;
    options.prompt = host::Format(kObliquePrompt, placement.obliqueDeg);
    const host::Answer<double> answer = host::PromptReal(options);
    double entered = 0;
    // Enter alone arrives as None and stands for 90 degrees. Any other answer leaves the angle as
    // it was, and the drag's next build uses whatever angle is then stored.
    if (answer.status == host::Status::Normal)
        entered = answer.value;
    else if (answer.status == host::Status::None)
        entered = kQuarterTurnDeg;
    else
        return 1;
    const host::Point3d view = host::GetVarPoint(L"VIEWDIR");
    placement.obliqueDeg = ObliqueAngleDeg(entered, {view.x, view.y, view.z}, runDeg);
    return 1;
}

void RunPlacement(Placement& placement)
{
    placement.extended = HasIsoWord(L",DIMEX");
    if (placement.kind == kRbrPartKind) {
        // Indexing is possible because PlacementFor accepts a part only with exactly two
        // connection points.
        const std::vector<host::Point3d> joints = LayerPoints(placement.piece, KXCONECT_LAYER);
        placement.primary = placement.secondary = {joints[0], joints[1]};
    } else {
        const DimPointPairs pairs = DimPointPairsOf(placement.piece);
        // With the option on, the dimension runs between the joints and the position box switches
        // to the centres; without it the two are the other way round.
        placement.primary = placement.extended ? pairs.joints : pairs.centres;
        placement.secondary = placement.extended ? pairs.centres : pairs.joints;
        // Coincident points leave nothing to measure, so no drag starts and the caller shows a
        // hidden dimension again.
        if (placement.primary[0].IsEqualTo(placement.primary[1]))
            return;
    }
    TurnPairs(placement);
    if (placement.palette != nullptr) {
        // The direction is folded into 0 to 179, because a run and its reverse need the same text:
        // 270 becomes 90. This is the range PlacementTextRotation works with.
        int b = static_cast<int>(
            ApiComn_ConvToAngle(host::AngleOf(placement.primary[0], placement.primary[1])));
        if (b >= 180)
            b -= 180;
        placement.palette->SetRotation(
            PlacementTextRotation(placement.context.viewDir, placement.kind, b));
    }
    // Only a first content for the drag, with its line through the origin; OnMove replaces it with
    // one at the cursor.
    std::unique_ptr<host::Dimension> first =
        MakePlacedDimension(placement, placement.primary, host::Point3d::kOrigin);
    if (!first)
        return;
    CDrag drag;
    placement.drag = &drag;
    (void)drag.Append(first.release(), nullptr, 1);
    if (placement.extended)
        drag.AddOption(kObliqueKeyword, kObliqueOption);
    if (placement.extended && !placement.existing.IsNull()) {
        drag.AddOption(kSumKeyword, kSumOption);
        if (auto old = host::OpenForRead<host::RotatedDimension>(placement.existing)) {
            placement.obliqueDeg = std::round(old->ObliqueRad() * 180.0 / M_PI);
            // A sum placed again spans what it spanned.
            if (Links(placement.existing).size() >= 2) {
                placement.primary = placement.secondary = {old->XLine1Point(), old->XLine2Point()};
                // TurnPairs writes these only for a pair it turns. The values from the piece's own
                // pair have to go first, or a level sum would be turned back by them.
                placement.primaryBack = placement.secondaryBack = host::Matrix3d::Identity();
                placement.turned = false;
                TurnPairs(placement);
            }
        }
    }
    drag.DistEnabled(0, 15, 1, 10, 10, 1, nullptr, 1);
    drag.SetOptionFunc(&OnOption);
    Iso().dragRunning = true;
    (void)drag.Dynamic(IsoText(text::kDimensionPrompt).c_str(), &OnAccept, &OnCancel, &OnMove,
                       nullptr, &placement, nullptr, true);
    Iso().dragRunning = false;
    placement.drag = nullptr;
}

// The picked piece, or the piece of a picked isometric dimension (then hidden until it is placed
// again); nothing for anything else.
std::optional<Placement> PlacementFor(host::ObjectId picked)
{
    Placement placement;
    placement.piece = picked;
    // For a dimension the work continues on the piece of its first link, which for a sum is the
    // first piece of the first summand. A dimension without a link that resolves is refused.
    if (host::OpenForRead<host::Dimension>(picked)) {
        const host::StringList links = Links(picked);
        const std::optional<host::ObjectId> piece =
            links.empty() ? std::nullopt : ObjectOfHandle(links.front());
        if (!piece)
            return std::nullopt;
        placement.piece = *piece;
        placement.existing = picked;
    }
    placement.kind = PartKindOfName(PartNameOf(placement.piece));
    const bool pipe = placement.kind == kRoutePieceKind || placement.kind == kVerticalPieceKind;
    const bool part = placement.kind == kRbrPartKind &&
                      LayerPoints(placement.piece, KXCONECT_LAYER).size() == 2;
    if (!pipe && !part)
        return std::nullopt;
    return placement;
}

}  // namespace

double SumOfDimensions(const host::ObjectIdList& dimensions)
{
    double sum = 0;
    for (host::ObjectId id : dimensions)
        if (auto dim = host::OpenForRead<host::RotatedDimension>(id))
            sum += host::WtoF(dim->DimensionText().empty() || dim->DimensionText() == L" "
                                  ? dim->FormattedMeasurement()
                                  : dim->DimensionText());
    return sum;
}

double PlacementTextRotation(int viewDir, int kind, int b)
{
    // An out-of-range view is treated as view 3. The fixed cases for vertical pieces and parts
    // come before the table, which also serves those kinds in the views not listed here.
    if (viewDir < 0 || viewDir > 3)
        viewDir = 3;
    if (viewDir == 1 && kind == kVerticalPieceKind)
        return 180;
    if (viewDir == 1 && kind == kRbrPartKind)
        return b + 180;
    if (viewDir == 2 && kind == kVerticalPieceKind)
        return 180;
    if (viewDir == 3 && (kind == kVerticalPieceKind || kind == kRbrPartKind))
        return 0;
    const bool zero = b == 0, right = b == 90, first = b > 0 && b < 90;
    // Chooses by the run's direction: 0, between 0 and 90, exactly 90, or beyond 90. In view 2 a
    // run at 30 gives 210, one at 90 gives 90 and one at 120 stays 120.
    const auto pick = [&](double atZero, double inFirst, double atRight, double inSecond) {
        return zero ? atZero : first ? inFirst : right ? atRight : inSecond;
    };
    switch (viewDir) {
    case 0: return pick(0, b, 270, 0);
    case 1: return pick(0, 0, 0, b);
    case 2: return pick(180, b + 180, 90, b);
    default: return pick(180, b + 180, 270, b + 180);
    }
}

double ObliqueAngleDeg(double enteredDeg, const host::Vector3d& viewDir, double runDeg)
{
    // With view components of 1 or -1 the tilt is 45 degrees either way: from (1,-1,1) it is -45,
    // so 90 entered on a run at 0 gives 135. From (1,1,1) on a run at 90 the result is -45,
    // brought up to 315 by the one turn added.
    const double tilt = viewDir.x * viewDir.y * viewDir.z * 45.0;
    double angle = enteredDeg - tilt - runDeg;
    if (angle < 0)
        angle += 360;
    return angle;
}

void InteractiveDimensionCommand()
{
    CViewInfDlg* palette = Palette();
    if (palette == nullptr)
        return;
    host::Print(L"\n");
    const host::Answer<host::Pick> answer =
        host::PickEntity({.prompt = IsoText(text::kPickElement)});
    // Leaving here ends without sending KX_ISO_DIM. After a successful pick that command is sent
    // in any case, even when the picked entity was refused or its drag cancelled.
    if (answer.status != host::Status::Normal)
        return;
    const host::ObjectId picked = answer.value.entity;
    if (!picked.IsNull() && CheckEntityLayerLock(picked, false) != 1)
        if (std::optional<Placement> placement = PlacementFor(picked)) {
            ShowExisting(*placement, false);
            palette->EnableDimControls(true);
            placement->palette = palette;
            placement->context = ReadIsoDimContext(SlopeRightValueOn());
            // Only the settings are replaced; the layer, colour, view direction and decimals
            // remain those just read into the context.
            placement->context.settings = LoadAutoDimSettings();
            placement->level = PartAttributeNumber(placement->piece, L"S401");
            RunPlacement(*placement);
            // Still set after a cancelled or failed placement and after a sum, so the hidden
            // dimension comes back in those cases. A replaced one has been cleared by Place.
            if (!placement->existing.IsNull())
                ShowExisting(*placement, true);
            palette->EnableDimControls(false);
        }
    (void)ApiComn_sendCommand(L"KX_ISO_DIM", true, false, true);
}

}  // namespace kxisopipe
