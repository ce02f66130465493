// The add-in interface's duct pieces, rebuilt fittings, connection lengths and elbow program
// parts, over the duct engine.
#include "tarvo/addin/duct_route_create.h"

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/addin/duct_engine_scope.h"
#include "tarvo/addin/duct_part_folders.h"
#include "tarvo/addin/duct_piece_records.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/pipe/common/prog_part_builder.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/scale3d.h"

#include <cmath>

namespace tarvo::addin {
namespace {

// Draws straight duct pieces, generates fitting blocks and measures generated fittings by driving
// the duct engine. MakeDuctPiece sorts the run by its end points, lends its sizes to the engine,
// adds the drawn entity to model space and only then writes the link, attribute and parameter
// records, which need the id that adding gives. RebuildDuctFitting names a block after the
// fitting's parsed values and generates it only when no block of that name exists. The fitting
// rebuild and the distance measurement both take generated shapes through ShapeGroups. The elbow
// functions pass their work to the program-part builder.
constexpr wchar_t kPieceHatchPattern[] = L"ANSI31";
// Plan distances at or below this make a piece with different end heights vertical; connection
// points nearer than this make no piece worth an id.
constexpr double kPlanTolerance = 0.001;

// The generated groups of one shape, freed on every way out.
class ShapeGroups {
public:
    ShapeGroups() = default;
    ~ShapeGroups() { KXFreeGroupAll(&m_groups); }
    // Not copyable: two holders of the same raw pointer would both free the groups.
    ShapeGroups(const ShapeGroups&) = delete;
    ShapeGroups& operator=(const ShapeGroups&) = delete;
    // A reference to the pointer itself, so that the generator can store its groups here and the
    // destructor frees them even when the caller then gives up.
    KXGroup*& Ref() { return m_groups; }
    const KXGroup* Get() const { return m_groups; }

private:
    KXGroup* m_groups = nullptr;
};

// Leaves the heights out: for a sloped piece this is the horizontal run, not the true length.
double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The engine's sizes for the piece: both size sets the piece's numbers, the size texts its texts.
void LendSizes(const DuctPieceOrder& order)
{
    // Overwrites the engine's shared state and restores nothing, so the caller must already hold a
    // DuctEngineScope. A straight piece does not taper, hence each number is passed twice, once
    // for each size set.
    const double width = host::WtoF(order.width);
    const double height = host::WtoF(order.height);
    const double diameter = host::WtoF(order.diameter);
    tarvo::duct::DuctEngine().sizeTexts = {order.width, order.height, order.diameter};
    DuctCore_SetFittingParams(width, width, height, height, diameter, diameter, 0.0);
}

// The drawn piece added to model space: the block when there is one, else the line.
host::ObjectId AddPiece(const DuctPieceOrder& order, PieceRun run)
{
    const int shape = order.rectangular ? 1 : 0;
    // A stand symbol that fails or comes back empty gives a null id, on which MakeDuctPiece stops
    // before writing any record.
    if (run == PieceRun::Vertical) {
        std::unique_ptr<host::BlockReference> stand;
        if (DuctCore_MakeStandSymbol(stand, order.drawingMode, shape, 0, order.material, 0.0, 0.0,
                                     0.0, order.start) != 0 ||
            stand == nullptr)
            return {};
        (void)stand->SetRotationRad(host::DegToRad(order.rotationDeg));
        return AppendThroughRouteRules(std::move(stand));
    }
    // The plan piece is drawn at height 0; the real heights of its ends go into the attributes
    // instead (S401 and S402).
    const host::Point3d start(order.start.x, order.start.y, 0.0);
    const double length = PlanDistance(order.start, order.end);
    // atan2 takes the signs of both differences, so every direction works, straight up the Y axis
    // included. From (0,0) to (3,4) the length is 5 and the direction about 53.13 degrees.
    const double directionDeg =
        host::RadToDeg(std::atan2(order.end.y - order.start.y, order.end.x - order.start.x));
    std::unique_ptr<host::Entity> piece, line;
    double endX = 0.0, endY = 0.0;
    host::Point3d startOut, endOut, endPoint;
    (void)DuctCore_DrawFittingEdge(piece, line, shape, order.drawingMode, endX, endY, length,
                                   directionDeg, start, startOut, endOut, start, endPoint, 0);
    return AppendThroughRouteRules(piece != nullptr ? std::move(piece) : std::move(line));
}

// One text with fields split by "|". Six values fill the slots in order, so a change to the format
// must be matched in the argument order.
host::StringList PieceLink(const DuctPartFolders& folders)
{
    const host::StringList product = ProductFields(folders);
    return {host::Format(
        L"2|%s|%s|%s||0|%s|%s|Continuous|%s|1|", folders.shape.c_str(), folders.system.c_str(),
        FieldOf(product, kProductName).c_str(), FieldOf(product, kProductLinetype).c_str(),
        FieldOf(product, kProductLineWeight).c_str(), RouteLineWidthText().c_str())};
}

// KX_ATTR: the route's attribute template with the piece's sizes, height, length and slope.
host::StringList PieceAttributes(const DuctPieceOrder& order, const DuctPartFolders& folders,
                                 PieceRun run)
{
    const std::optional<std::wstring> table = RouteAttributeTable(folders);
    // Without a route attribute table the list starts empty and the setters below work on that.
    host::StringList list =
        table ? tarvo::duct::FirstAttrTableRecord(*table, 1.0, order.start.z) : host::StringList();
    CAttributeData attributes;
    if (order.rectangular) {
        (void)attributes.SetAtAtt(&list, L"S121", order.width);
        (void)attributes.SetAtAtt(&list, L"S122", order.height);
    } else {
        (void)attributes.SetAtAtt(&list, L"S120", order.diameter);
    }
    // A rectangular piece lying in the plan is measured at its bottom.
    const double bottomShift =
        order.rectangular && run != PieceRun::Vertical ? host::WtoF(order.height) / 2.0 : 0.0;
    // Example: a level rectangular piece of height 300 starting at z 2500 gets 2500 - 150 = 2350;
    // a round or vertical one keeps 2500.
    double height = order.start.z - bottomShift;
    double length = PlanDistance(order.start, order.end);
    std::wstring slope = L"0";
    if (run == PieceRun::Vertical) {
        // A vertical piece has next to no plan distance, so the height difference is its length:
        // from z 2500 to 3000 gives 500.
        length = order.end.z - order.start.z;
    } else if (run == PieceRun::Sloped) {
        // The division is sound because RunOf calls a piece sloped only over a plan distance above
        // 0.001. From z 2500 to 2600 over 1000 the slope is 0.1, and the height is taken midway:
        // 2550, less the bottom shift.
        slope = DecimalsText((order.end.z - order.start.z) / length);
        height = (order.start.z + order.end.z) / 2.0 - bottomShift;
    }
    (void)attributes.SetAtAtt(&list, L"S401", DecimalsText(height));
    (void)attributes.SetAtAtt(&list, L"S304", DecimalsText(length));
    // Unlike the items above, S402 is passed with a full item text, whose %s takes the slope, for
    // a list that does not hold the item yet.
    tarvo::duct::SetOrAppendAttr(list, L"S402", slope, L"S402|%s|6|1|99|1|");
    return list;
}

// The block definition of a block reference.
std::optional<host::ObjectId> BlockOf(host::ObjectId reference)
{
    // Yields nothing when the id cannot be opened as a block reference; RebuildDuctFitting then
    // has no block to copy.
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    if (!opened)
        return std::nullopt;
    return opened->ReferencedBlockId();
}

// The copied definition brought into line with the generated shape.
bool RefitToShape(host::ObjectId definition, const KXGroup* groups)
{
    // The record is tested before it is dereferenced, so a definition that cannot be opened for
    // write counts as a failed refit. The connection points are required by the call but not used
    // afterwards.
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    std::vector<host::Point3d> connectPoints;
    return record && DuctCore_AppendGroupsToBlock(*record, groups, connectPoints) == 0;
}

}  // namespace

PieceRun RunOf(const host::Point3d& start, const host::Point3d& end)
{
    // An exact comparison made first: equal heights are level even when both points coincide,
    // while the smallest height difference leads on to the plan distance test.
    if (start.z == end.z)
        return PieceRun::Level;
    // Example: with different heights, ends 0.0005 apart in plan are vertical and ends 2 apart are
    // sloped.
    return PlanDistance(start, end) <= kPlanTolerance ? PieceRun::Vertical : PieceRun::Sloped;
}

host::StringList StandDuctParaList(bool rectangular, int material, const std::wstring& width,
                                   const std::wstring& height, const std::wstring& diameter)
{
    // Every item is a "key:value" text except the leading name. Width, height and diameter are all
    // written whatever the shape, as the caller's own texts, while %f numbers get six decimals,
    // such as 1.000000.
    return {
        rectangular ? L"角立ﾀﾞｸﾄ" : L"丸立ﾀﾞｸﾄ",
        host::Format(L"%s%d", L"単独配置:", 0),
        L"単線PG:StandDuct",
        host::Format(L"%s%f", L"単線角度:", 0.0),
        host::Format(L"%s%f", L"単線倍率:", 1.0),
        L"直付二又:直付",
        host::Format(L"ARM1:%f", KXComn_AngleAptitude(180.0)),
        host::Format(L"ARML:%f", KXComn_AngleAptitude(0.0)),
        L"複線PG:立ﾀﾞｸﾄ",
        host::Format(L"%s%d", L"材質:", material),
        host::Format(L"%s%f", L"複線角度:", 0.0),
        host::Format(L"%s%f", L"複線倍率:", 1.0),
        host::Format(L"W1:%s", width.c_str()),
        host::Format(L"H1:%s", height.c_str()),
        host::Format(L"D1:%s", diameter.c_str()),
    };
}

std::optional<host::ObjectId> MakeDuctPiece(const DuctPieceOrder& order)
{
    const PieceRun run = RunOf(order.start, order.end);
    // Must stand before LendSizes so that it sees the engine's state before it is overwritten;
    // being a local, it ends on every return below.
    const DuctEngineScope palette;
    LendSizes(order);
    const DuctPartFolders folders =
        DuctFoldersOf(order.systemCode, order.rectangular, order.material);
    const host::ObjectId piece = AddPiece(order, run);
    if (piece.IsNull())
        return std::nullopt;
    (void)WriteRecord(piece, kxcomn::kLinkApp, PieceLink(folders));
    (void)WriteRecord(piece, kxcomn::kAttributeApp, PieceAttributes(order, folders, run));
    StyleAsRoute(piece, folders);
    // A vertical piece carries the whole stand-duct list, a level or sloped one only its material.
    const host::StringList para =
        run == PieceRun::Vertical
            ? StandDuctParaList(order.rectangular, order.material, order.width, order.height,
                                order.diameter)
            : host::StringList{host::Format(L"%s%d", L"材質:", order.material)};
    (void)WriteRecord(piece, kDuctParaApp, para);
    // By now the piece is in the drawing with its records, so nullopt from here means only that
    // its id is withheld, not that nothing was added.
    if (run == PieceRun::Vertical || DuctCore_GetConnectPointDistance(1, piece) >= kPlanTolerance)
        return piece;
    return std::nullopt;
}

std::wstring FittingBlockName(const std::wstring& code, const double* values, std::size_t count)
{
    // Example: code "LJD420" with 200.0, 100.5 and 90.0 gives "LJD420_200x100.5x90"; with no
    // values the name ends at the underscore. The name decides whether a block is reused, so
    // changing its form makes existing blocks go unfound.
    std::wstring name = code + L"_";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            name += L"x";
        name += host::Format(L"%g", values[i]);
    }
    return name;
}

int RebuildDuctFitting(host::ObjectId fitting, const host::Point3d& point,
                       std::unique_ptr<host::BlockReference>& reference)
{
    // Emptied first, so that no early return leaves the caller with an old reference.
    reference.reset();
    const std::optional<host::StringList> para = hostutil::XDataStrings(fitting, kDuctParaApp);
    if (!para || para->empty())
        return kFittingNotMade;
    tarvo::duct::FittingParaFields fields;
    DuctParts_ParseFittingPara(para->size(), *para, fields);
    const std::wstring name =
        FittingBlockName(fields.programCode, fields.values.data(), fields.valueCount);
    if (host::WorkingDatabase() == nullptr)
        return kNoBlockTable;
    // A block already bearing the name is taken as finished: neither the generator nor the copy
    // runs again.
    if (!hostutil::BlockExists(name)) {
        if (fields.standDuct != 0 || fields.routeJoint != 0)
            return kFittingNotMade;
        const std::optional<host::ObjectId> sourceBlock = BlockOf(fitting);
        if (!sourceBlock)
            return kFittingNotMade;
        // Starts as zeros, then takes the whole values array, not just the first valueCount
        // entries, so the record must be at least as long as that array.
        tarvo::duct::FittingSizeRecord record{};
        std::copy(fields.values.begin(), fields.values.end(), record.begin());
        ShapeGroups groups;
        // Generated before the block is copied, so a shape that cannot be drawn leaves the block
        // table untouched.
        if (DuctCore_DrawFittingShape(fields.programCode, 1, record, groups.Ref()) !=
                tarvo::duct::kShapeDrawn ||
            groups.Get() == nullptr)
            return kFittingNotMade;
        host::ObjectId copy;
        if (KxComn_Copy_Block(*sourceBlock, name.c_str(), &copy, 0) != 0)
            return kFittingNotMade;
        if (!RefitToShape(copy, groups.Get())) {
            // A copy left half done under this name would pass the BlockExists test on the next
            // call and be inserted as finished, so it has to go.
            hostutil::EraseBlockIfUnreferenced(copy);
            return kFittingNotMade;
        }
    }
    // Placed unturned and at scale 1, whatever the rotation or scale of the source fitting.
    if (hostutil::MakeInsert(reference, name, point, 0.0, host::Scale3d(1.0)) !=
        hostutil::InsertMaking::Made)
        return kFittingNotMade;
    return kFittingMade;
}

double ConnectPointDistance(const std::wstring& code, int index, const std::array<double, 11>& n)
{
    // n[0] is a3, n[10] a13; a7 (n[4]) is not read.
    tarvo::duct::FittingSizeRecord record{};
    // Takes a3 to a6 and a9 to a11; a8, a12 and a13 have no effect for this code, since fixed
    // numbers fill the other places.
    if (code == L"LJD120") {
        const double values[] = {n[0], n[1], n[2], n[3], 25, 25, n[6], n[7], n[8], -99999, 25, 25};
        std::copy(std::begin(values), std::end(values), record.begin());
    } else if (code == L"LJD110") {
        // Whatever a12 and a13 have beyond 25 is taken off a8, matching the fixed 25s in the
        // record. With a8 = 500, a12 = 50 and a13 = 75 the length is 500 - (25 + 50) = 425.
        const double length = n[5] - ((n[9] - 25) + (n[10] - 25));
        const double values[] = {n[0], n[1], n[2], n[3], 0, length, 25, 25, 0, 25, 25, 1};
        std::copy(std::begin(values), std::end(values), record.begin());
    } else {
        // Negative, so that an unknown code can be told from the 0 of a failed shape.
        return -1.0;
    }
    ShapeGroups groups;
    if (DuctCore_DrawFittingShape(code, 1, record, groups.Ref()) != tarvo::duct::kShapeDrawn ||
        groups.Get() == nullptr)
        return 0.0;
    std::vector<host::Point3d> points;
    (void)DuctCore_GetGroupConnectDistance(groups.Get(), points);
    // Connection point number index + 1 is points[index].
    if (index < 0 || static_cast<std::size_t>(index) >= points.size())
        return 0.0;
    // The range test above also turns away an empty list, so front() has a point to give. Index 0
    // measures the first point against itself and gives 0.
    return DuctCore_Round3(points.front().DistanceTo(points[static_cast<std::size_t>(index)]));
}

// LJD420 is handed over as the routine that draws the shape. Any flag other than 0 counts as set.
int BuildElbowProgPart(host::BlockRecord& record, host::StringList& parameters, int count, int view,
                       int flag)
{
    return KxceComn_BuildProgPartBtr(record, &LJD420, parameters, count, view, flag != 0, true);
}

// Takes a placed reference instead of an open definition; the drawing routine and the other
// arguments match BuildElbowProgPart, so the two should be changed together.
int RebuildElbowProgPart(host::ObjectId reference, host::StringList& parameters, int count,
                         int view, int flag)
{
    return KxceComn_RebuildProgPartBlock(reference, &LJD420, parameters, count, view, flag != 0,
                                         true);
}

}  // namespace tarvo::addin
