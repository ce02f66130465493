// The flexible-duct piece makers the route rules call, and their registration as the duct
// engine's flexible twins.
#include "tarvo/flexduct/kduct/flex_size_notes.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/detail/kduct_piece_records.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_records.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/routines/route_part_join.h"
#include "tarvo/duct/drag/piece_end_section.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/extents.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::duct::flex {

namespace kpm_makers {

// The maker's result when no new piece could be made: the route rules then keep the old piece.
constexpr int kNoPieceMade = -1;

// Rebuild carries over the old piece's layer, colour, second height and double-line angle and
// applies the section orientation. AlongLine does none of this for a double-line piece, but redoes
// the hidden-line breaks around the old one.
enum class Maker { AlongLine, Rebuild };

double RoundedLength(const host::Point3d& a, const host::Point3d& b)
{
    return KxComn_C4O5I(a.DistanceTo(b));
}

// The hidden-line breaks of the parts within the old piece's extents are redone against its
// line, outside linked section drawings.
void BreakAroundOldPiece(host::ObjectId oldPiece)
{
    if (tarvo::duct::InLinkedSection())
        return;
    // Stays empty when the old piece is not a block reference or has no extents; the breaks are
    // then left as they are.
    std::optional<host::Extents3d> box;
    if (auto reference = host::OpenForRead<host::BlockReference>(oldPiece))
        if (auto extents = reference->GeomExtents())
            box = *extents;
    host::Point3d start;
    host::Point3d end;
    if (!box || RuleComn_rootPoint(oldPiece, start, end, false) != 0)
        return;
    host::ObjectIdList ids;
    if (!KxceComn_SelectKxEntitiesInBox(box->Min(), box->Max(), ids))
        return;
    // The old piece lies within its own box, so it is left out to keep it from being broken
    // against its own line.
    for (const host::ObjectId id : ids)
        if (id != oldPiece)
            (void)KxceComn_BreakByLine(id, start, end, {}, {}, 3, 0);
}

// Makes the single-line form, in the same way for both makers. The length is handed out just after
// the block exists, so a failure returns a null id and leaves the caller's length untouched.
host::ObjectId MakeSingleLine(const KDuctPieceRecords& records, host::Line& line,
                              const host::Point3d& a, const host::Point3d& b, double* length)
{
    host::ObjectId id;
    double made = 0.0;
    if (RuleComn_rootBlock(&line, a, b, &id, &made) != 0 || id.IsNull())
        return {};
    if (length != nullptr)
        *length = made;
    KDuctCore_DrawSizeNote(id, &line, records.shape == PieceShape::Rectangular ? 1 : 0,
                           records.diameter, records.width, records.depth, records.height);
    (void)KDuctCore_SetMaterialNo(id, records.material);
    // The old line's look is passed on if it could be read from the old piece; otherwise the new
    // one keeps the look it was made with.
    if (records.lineRead)
        DuctParts_SetPartEntitiesStyle(id, records.lineLayer, records.lineLinetype,
                                       records.lineWeight, records.lineColour);
    return id;
}

// A new piece block laid out along the line and added to the drawing; null when the block or
// the reference could not be made (nothing is left in the drawing then).
host::ObjectId MakeDoubleLine(Maker maker, host::ObjectId oldPiece,
                              const KDuctPieceRecords& records, const host::Line& line,
                              host::Point3d a, host::Point3d b, double* length)
{
    // Owned here until it is added to the drawing, so each early return before that frees it.
    std::unique_ptr<host::BlockReference> reference;
    if (KDuctCore_CreatePieceBlock(reference) != 0 || !reference)
        return {};
    std::wstring oldLayer;
    // The old style counts as kept if this is a rebuild and both layer and colour were read. The
    // flag then decides the layout's own layer, the reference's style and the colour given to the
    // part's entities, so the three agree.
    int oldColour = -1;
    const bool keepStyle =
        maker == Maker::Rebuild && KDuctCore_GetBlockLayerColor(oldPiece, oldLayer, oldColour) == 0;
    // The drawn side follows the section switch; only the rebuild applies the orientation rule.
    const KDuctPieceSwitches& switches = KDuctPieceState();
    const bool rebuild = maker == Maker::Rebuild;
    // The section side is asked for when the section switch is on and the plan switch is off; with
    // both on, the piece is drawn as in plan.
    const DrawnSide side =
        SideFor(records, switches.sectionSwitch != 0 && switches.planSwitch == 0,
                rebuild && switches.sectionOrientation != 0, a, b);
    KDuctPieceLayout layout = LayoutFromRecords(records, side, line.Start(), line.End(), a, b);
    layout.ownLayer = keepStyle;
    layout.layer = oldLayer;
    // Points into the records, which therefore have to outlive the layout. Null for a piece made
    // along a line, which lets the end caps treat it as level.
    layout.secondHeight = rebuild ? &records.secondHeight : nullptr;
    // Laid out before it joins the drawing, so a block without its marks is given up here and no
    // half-finished piece is added.
    if (LayoutPieceBlock(*reference, layout) != 0)
        return {};
    // The main lines inside the block take their colour from the reference, so the old colour set
    // here reaches them.
    if (keepStyle) {
        (void)reference->SetLayer(oldLayer);
        (void)reference->SetColorIndex(oldColour);
    }
    // Ownership passes on with this call. From here the piece is reached through its id alone.
    const host::ObjectId id = tarvo::AppendThroughRouteRules(std::move(reference));
    if (id.IsNull())
        return {};
    (void)KDuctCore_SetMaterialNo(id, records.material);
    if (maker == Maker::Rebuild && records.doubleLineAngle)
        (void)KDuctCore_SetDoubleLineAngle(id, *records.doubleLineAngle);
    // Has to follow the layout, which projected the two length points onto the route line.
    // Measured earlier, points lying beside the line would give a different length.
    if (length != nullptr)
        *length = RoundedLength(layout.lengthA, layout.lengthB);
    if (maker == Maker::Rebuild && records.lineRead)
        DuctParts_SetPartEntitiesStyle(id, records.lineLayer, records.lineLinetype,
                                       records.lineWeight, keepStyle ? oldColour : -1);
    return id;
}

// Common path of both makers: read the old piece's records, make the new piece in the same form,
// then settle the breaks and hiding around it. The old piece is read but not erased here, and the
// caller's length is written just when a piece was made.
int MakePiece(Maker maker, host::ObjectId oldPiece, host::Line* line, host::Point3d a,
              host::Point3d b, host::ObjectId* newId, double* length)
{
    // Cleared first, so that a caller who gets a failure does not go on with an id from an earlier
    // call.
    if (newId != nullptr)
        *newId = host::ObjectId();
    if (line == nullptr)
        return kNoPieceMade;
    const KDuctPieceRecords records = ReadPieceRecords(oldPiece);
    // The old block's name decides the form: one starting with RTM is replaced by a double-line
    // piece, any other name by a single line.
    const bool doubleLine = records.blockName.starts_with(L"RTM");
    const host::ObjectId id = doubleLine
                                  ? MakeDoubleLine(maker, oldPiece, records, *line, a, b, length)
                                  : MakeSingleLine(records, *line, a, b, length);
    // Returning 0 without a piece would have the route rules erase the old one and the route
    // lose a piece: a failed creation is reported, and the old piece stays.
    if (id.IsNull())
        return kNoPieceMade;
    if (newId != nullptr)
        *newId = id;
    // Done once the new piece exists, so a failed creation leaves the breaks of the neighbouring
    // parts alone.
    if (maker == Maker::AlongLine)
        BreakAroundOldPiece(oldPiece);
    (void)KxceComn_AutoHideEntity(id, records.height.c_str(), maker == Maker::Rebuild);
    return 0;
}

}  // namespace kpm_makers

// Hands the duct engine a table of functions to call for flexible pieces. It has to run before the
// engine needs them. The two makers below pass non-flexible pieces back to the engine's own
// functions, so the flexible check in them is what keeps the two sides from being mixed.
void RegisterKDuctPieceMakers()
{
    FlexibleTwins twins;
    twins.rebuildPieceAlongLine = &KDuctCore_RebuildPieceAlongLine;
    twins.rebuildPieceFromLine = &KDuctCore_MakePieceAlongLine;
    twins.replacePieceBlock = &KDuctCore_ReplacePieceBlock;
    twins.replaceRouteMarkBlock = &KDuctCore_ReplaceRouteMarkBlock;
    RegisterFlexibleTwins(twins);
}

}  // namespace tarvo::duct::flex

int KDuctCore_MakePieceAlongLine(host::ObjectId oldPiece, host::Line* line, host::Point3d a,
                                 host::Point3d b, host::ObjectId* newId, double* length)
{
    using namespace tarvo::duct::flex::kpm_makers;
    // A piece that is not flexible goes to the ordinary duct maker with the same arguments, so
    // callers may pass either kind.
    if (IsFlexibleDuctPart(oldPiece) == 0)
        return tarvo::duct::RebuildPieceFromLine(oldPiece, line, a, b, newId, length);
    return MakePiece(Maker::AlongLine, oldPiece, line, a, b, newId, length);
}

int KDuctCore_RebuildPieceAlongLine(host::ObjectId oldPiece, host::Line* line, host::Point3d a,
                                    host::Point3d b, host::ObjectId* newId, double* length)
{
    using namespace tarvo::duct::flex::kpm_makers;
    // The same split as above, but the rebuild also keeps the old piece's style and second height.
    if (IsFlexibleDuctPart(oldPiece) == 0)
        return tarvo::duct::RebuildPieceAlongLine(oldPiece, line, a, b, newId, length);
    return MakePiece(Maker::Rebuild, oldPiece, line, a, b, newId, length);
}

namespace tarvo::duct::flex {
namespace {

// The part's connection points on the connection layer; empty when they cannot be read.
std::vector<host::Point3d> PointsOnConnectLayer(host::ObjectId id)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    // A failed call may have left some points in the list, so it is emptied and the caller can
    // rely on the count alone.
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

}  // namespace

// Picks the attribute that holds the width for a section join. A piece that is not rectangular
// uses S120; a rectangular one uses S121 or S122, depending on whether it runs vertically and on
// its stored plane.
double SectionJoinWidth(host::ObjectId piece)
{
    const auto number = [piece](const wchar_t* item) {
        std::wstring text;
        DuctCore_GetAttrValue(piece, item, text);
        return host::WtoF(text.c_str());
    };
    if (KDuctCore_IsNotRectangular(piece) != 0)
        return number(L"S120");
    const std::vector<host::Point3d> points = PointsOnConnectLayer(piece);
    // Stays 0 when fewer than two connection points are found, so such a piece is treated as not
    // vertical and takes S122.
    int direction = 0;
    if (points.size() >= 2) {
        const double deg =
            host::RadToDeg(host::NormalizeAngle(host::AngleOf(points[0], points[1])));
        // Rounded to whole degrees so that a tiny slant still counts as vertical: 89.6 becomes 90.
        // The remainder turns 359.7, rounded to 360, back into 0.
        direction = static_cast<int>(std::floor(deg + 0.5)) % 360;
    }
    if (direction != 90 && direction != 270)
        return number(L"S122");
    host::StringList plane;
    const bool read =
        hostutil::ReadXDataStrings(piece, L"KX_PLANE", plane) == hostutil::XDataRead::Found;
    // The letter is in the second entry, so a shorter list is handled like a missing one and gives
    // S121.
    if (!read || plane.size() < 2)
        return number(L"S121");
    // Taking the first character of an empty string is not allowed, hence the test. An empty entry
    // matches neither letter and leads to S122.
    const wchar_t letter = plane[1].empty() ? L'\0' : plane[1].front();
    return letter == L'B' || letter == L'D' ? number(L"S121") : number(L"S122");
}

}  // namespace tarvo::duct::flex

// The width is taken from the piece being joined, not from the part it meets. The result is 0 in
// each case, so it says nothing about how the join went.
int KDuctCore_JoinSectionPieceToPart(const void* /*maker*/, host::ObjectId piece,
                                     host::ObjectId part, host::ObjectIdList& made,
                                     host::ObjectIdList& second, int kind)
{
    (void)RoutePartJoin(piece, part, made, second, kind, 0,
                        tarvo::duct::flex::SectionJoinWidth(piece), nullptr);
    return 0;
}
