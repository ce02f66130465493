// Repairs of route pieces and equipment, and small shared routines.
#include "tarvo/app/route_piece_repairs.h"

#include "tarvo/common/records/mirrored_blocks.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo {
namespace {

// Rewrites riser symbols, route pieces and equipment blocks in place from what their attribute
// records and block definitions hold. Riser joining turns both symbols' texts into height ranges,
// writes the covering range to the kept one, and only then erases the other. The geometry repairs
// read a block reference first, then work on the members of its definition. The automatic modify
// routines share one static state with the plug-in look-up: SetAutoModifyParam fills it,
// SendAutoModifyCommand picks a command from its mode, and ResetRoutePieceRepairs clears it.
constexpr double kAlignTolerance = 0.5;
constexpr double kEdgeTolerance = 0.1;

// Folds opposite directions onto one value, so a line compares equal whichever end it is read
// from: 270 degrees becomes 90 and 180 becomes 0.
int FoldedAngle(const host::Point3d& from, const host::Point3d& to)
{
    const int angle = RuleComn_getIntAngle(from, to);
    return angle >= 180 ? angle - 180 : angle;
}

bool SamePoint(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return a.DistanceTo(b) <= tolerance;
}

// --- Riser heights ---------------------------------------------------------------------------

struct RiserRange {
    // The two heights come in no fixed order; MergeRiserHeights takes the maximum and minimum over
    // both symbols. Only the falling flag tells which way the symbol is written back.
    int u = 0, v = 0;
    bool falling = false;
};

// The two heights a riser symbol spans by its start height and its extent text.
RiserRange RangeOf(int start, const std::wstring& extent)
{
    if (extent.size() != 1) {
        // A longer text is a signed length whose fraction is cut off. Start 2700 with "-300" gives
        // 2700 and 2400, falling; with "+500" it gives 3200 and 2700, rising. An empty text also
        // comes through here and gives a range of no height at the start.
        const double x = host::WtoF(extent);  // an empty text reads as 0
        const int whole = static_cast<int>(std::trunc(std::fabs(x)));
        if (x < 0)
            return {start, start - whole, true};
        return {start + whole, start, false};
    }
    if (extent == L"-")
        return {start, start + 1200, true};
    if (extent == L"+")
        return {4000 - start, start, false};
    return {0, 0, false};
}

// Sets the value of the attribute in a raw KX_ATTR record, appending the element when missing.
void SetRecordValue(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    CAttributeData attributes;
    // A nonzero result means the element was not set, so it is appended in the record's
    // "id|value|" form. An empty record therefore still ends up with the value.
    if (attributes.SetAtAtt(&record, id + L"|", value) != 0)
        record.push_back(id + L"|" + value + L"|");
}

// --- Automatic modify and module look-up -----------------------------------------------------

struct RepairState {
    AutoModifyParam autoModify;
    // Empty until the first look-up; afterwards it holds the answer, so a module that was not
    // found is not searched for again.
    std::optional<bool> wpDrawLoaded;
};

// Main thread only.
RepairState& State()
{
    static RepairState state;
    return state;
}

// One row covers an inclusive span of modes. The spans do not overlap, so the order of the rows
// does not matter.
struct AutoModifyCommand {
    int firstMode, lastMode;
    const wchar_t* command;
};
constexpr AutoModifyCommand kAutoModifyCommands[] = {
    {1, 3, L"KX_ANNO_AUTOMODIFY"},
    {4, 5, L"KX_JOSU_AUTOMODIFY"},
    {6, 6, L"KX_SIGN_AUTOMODIFY"},
};

// --- Hidden-line rectangle -------------------------------------------------------------------

double DistanceToSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const host::Vector3d ab = b - a;
    const double length2 = ab.DotProduct(ab);
    // A segment of zero length would make the division below divide by zero, so it is measured as
    // a point.
    if (length2 == 0.0)
        return p.DistanceTo(a);
    // The clamp keeps the foot of the perpendicular on the segment. For a segment from (0,0) to
    // (10,0) and the point (13,4), t is 1.3, cut to 1, and the distance is 5 rather than 4.
    const double t = std::clamp((p - a).DotProduct(ab) / length2, 0.0, 1.0);
    return p.DistanceTo(a + ab * t);
}

}  // namespace

void ResetRoutePieceRepairs()
{
    State() = RepairState{};
}

}  // namespace tarvo

// P to A sets the direction the other two must keep. With P (0,0), A (100,0), B (-50,0) and C
// (150,0), P to B is 180 degrees, folded to 0, and A to C is 0, so both are aligned. Coinciding
// points are accepted before their angle is taken, since two points that nearly coincide give no
// meaningful direction.
bool AreAlignedExtensions(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b,
                          const host::Point3d& c)
{
    using tarvo::FoldedAngle;
    using tarvo::SamePoint;
    const int d = FoldedAngle(p, a);
    const bool bAligned = SamePoint(b, p, tarvo::kAlignTolerance) || FoldedAngle(p, b) == d;
    const bool cAligned = SamePoint(c, a, tarvo::kAlignTolerance) || FoldedAngle(a, c) == d;
    return bAligned && cAligned;
}

// The kept symbol's own direction decides the form of the result. Kept 2700 with "-300" and
// absorbed 2400 with "-400" span 2700 to 2000, written as height 2700 and length -700. Had the
// kept symbol been rising, the same span would be height 2000 and length "+700".
void MergeRiserHeights(host::ObjectId kept, host::ObjectId absorbed)
{
    CAttributeData attributes;
    const auto rangeOf = [&](host::ObjectId id) {
        return tarvo::RangeOf(host::WtoI(attributes.GetValueAttID(id, kxcomn::kHeightId)),
                              attributes.GetValueAttID(id, kxcomn::kLengthId));
    };
    const tarvo::RiserRange k = rangeOf(kept);
    const tarvo::RiserRange q = rangeOf(absorbed);
    const int high = std::max({k.u, k.v, q.u, q.v});
    const int low = std::min({k.u, k.v, q.u, q.v});

    // The whole record is read, two elements are replaced and everything is written back, so the
    // other attributes of the kept symbol survive.
    host::StringList record;
    (void)hostutil::ReadXDataStrings(kept, kxcomn::kAttributeApp, record);
    if (k.falling) {
        tarvo::SetRecordValue(record, kxcomn::kHeightId, host::Format(L"%d", high));
        tarvo::SetRecordValue(record, kxcomn::kLengthId, host::Format(L"%d", low - high));
    } else {
        tarvo::SetRecordValue(record, kxcomn::kHeightId, host::Format(L"%d", low));
        tarvo::SetRecordValue(record, kxcomn::kLengthId, host::Format(L"+%d", high - low));
    }
    (void)hostutil::WriteXDataStrings(kept, kxcomn::kAttributeApp, record);
    DuctCore_Draw3DInPlan(kept, 2, 1);
}

void JoinRiserSymbols(host::ObjectId kept, host::ObjectId absorbed)
{
    // The merge must come first, because it still reads the attributes of the symbol erased next.
    MergeRiserHeights(kept, absorbed);
    (void)RuleComn_eraseAll(absorbed);
}

void RepairHideRectangle(host::ObjectId piece)
{
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return;
        // Only the definition's id is carried out of this scope; the reference is closed again
        // before the definition is opened.
        definition = reference->BlockRecordId();
    }
    // Filled in the order of the definition's entities, which decides which point belongs to edge
    // 0-3 and which to edge 1-2.
    std::vector<host::Point3d> ends;
    host::ObjectId rectangleId;
    {
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            return;
        for (host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            if (const auto* mark = host::Cast<host::PointEntity>(entity.get());
                mark != nullptr && host::EqualCaseless(mark->Layer(), KXCONECT_LAYER))
                ends.push_back(mark->Position());
            else if (host::Cast<host::Polyline>(entity.get()) != nullptr &&
                     host::EqualCaseless(entity->Layer(), KXHIDE_LAYER))
                rectangleId = id;
        }
    }
    auto rectangle = host::OpenForWrite<host::Polyline>(rectangleId);
    if (ends.size() != 2 || !rectangle || rectangle->NumVerts() != 4)
        return;
    host::Point3d v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = *rectangle->PointAt(i);
    const bool firstOnA = tarvo::DistanceToSegment(ends[0], v[0], v[3]) <= tarvo::kEdgeTolerance;
    const bool secondOnB = tarvo::DistanceToSegment(ends[1], v[1], v[2]) <= tarvo::kEdgeTolerance;
    // Equal flags mean either that both edges still fit, so nothing needs repair, or that neither
    // does, so no edge is left to rebuild from.
    if (firstOnA == secondOnB)
        return;
    const auto store = [&](int index, const host::Point3d& p) {
        (void)rectangle->SetPointAt(index, host::Point2d(p.x, p.y));
    };
    if (secondOnB) {
        // With edge 1-2 at (100,-5) and (100,5) and the points at (-20,0) and (100,0), the shift
        // is (-120,0), which puts vertices 0 and 3 at (-20,-5) and (-20,5).
        const host::Vector3d shift = ends[0] - ends[1];  // edge A through the first point
        store(0, v[1] + shift);
        store(3, v[2] + shift);
    } else {
        const host::Vector3d shift = ends[1] - ends[0];  // edge B through the second point
        store(1, v[0] + shift);
        store(2, v[3] + shift);
    }
}

int NormaliseMirroredEquipment(host::ObjectId id)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return -1;
    const host::Scale3d scale = reference->ScaleFactors();
    if (scale.sx >= 0)
        return 1;
    const host::ObjectId definition = tarvo::OwnDefinition(*reference);
    if (definition.IsNull())
        return -1;
    // The copies take the reference's whole transform (mirror, scale and turn); the definition
    // then holds them in the frame of the new reference, so nothing is scaled twice.
    auto copies = tarvo::PlacedMemberCopies(definition, reference->BlockTransform());
    // Y and Z take the X size too. With scales (-2, 3, 1) the reference becomes (2, 2, 2); a
    // member shown 3 units up is stored at 1.5, so it still shows at 3.
    const double uniform = std::fabs(scale.sx);
    (void)reference->SetScaleFactors({uniform, uniform, uniform});
    (void)reference->SetRotationRad(0.0);
    // Taken after the new scale and rotation are set, because the members must be stored relative
    // to the reference as it now stands.
    const auto toDefinition = reference->BlockTransform().Inverse();
    // The reference is closed before its definition's members are replaced.
    reference.Close();
    if (!toDefinition)
        return -1;
    (void)tarvo::ReplaceDefinitionMembers(definition, std::move(copies), *toDefinition, true,
                                          L"\n経路再作画エラー");
    // The selection data read the reference's extents when it was closed above, before its
    // definition was turned with it: read them again, or box selections miss the part.
    KxceComn_TrackDocObject(id);
    return 0;
}

void NormaliseIfEquipment(host::ObjectId id)
{
    // Part type 0 is the equipment type; the result is dropped because callers need no answer for
    // parts that were not mirrored.
    if (PipeComn_PgetPartsType(id) == 0)
        (void)NormaliseMirroredEquipment(id);
}

bool IsSingleCharacter(std::wstring_view text, wchar_t c)
{
    return text.size() == 1 && text[0] == c;
}

void SetAutoModifyParam(host::ObjectId route, host::ObjectId annotation, const host::Point3d& point,
                        int mode)
{
    tarvo::State().autoModify = {route, annotation, point, mode};
}

const AutoModifyParam& GetAutoModifyParam()
{
    return tarvo::State().autoModify;
}

void SendAutoModifyCommand()
{
    // The default mode 0 matches no row, so nothing is sent before parameters have been recorded.
    const int mode = tarvo::State().autoModify.mode;
    for (const tarvo::AutoModifyCommand& c : tarvo::kAutoModifyCommands)
        if (mode >= c.firstMode && mode <= c.lastMode) {
            (void)ApiComn_sendCommand(c.command, true, true, false);
            return;
        }
}

bool IsWPDrawVcsEntity(const host::Entity& entity)
{
    // The extended data is tested first, so the module look-up is made only once an entity
    // carrying it turns up.
    if (!hostutil::HasXData(entity, L"VCS"))
        return false;
    std::optional<bool>& loaded = tarvo::State().wpDrawLoaded;
    if (!loaded)
        loaded = static_cast<bool>(host::FindLoadedModule(L"WPDraw.arx"));
    return *loaded;
}
