// The cutting of a lower part under a cover and the choice of the cover outline and gap.
#include "tarvo/common/hide/hide_cutting.h"

#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/hide/part_outline.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"

#include "ductform/geom/outline_clipping.h"
#include "ductform/model/entity_model.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvo {
namespace {

// Turns a pair of crossing parts into trimmed lines inside the lower part's block definition.
// KxceComn_HidePair and KxceComn_HideUnderObject each pick a cover outline and a first gap, then
// hand both to KxceComn_MakeHideLines, which settles the gap, clips the lower outline and has
// WritePieces store the result. WritePieces moves the uncut originals to KXPRIMARY_LAYER on the
// first cut, and their presence there is how a later cut knows the block was cut before.
// Block-name prefixes, part kinds and KX_LINK route kinds steer the choices; the scale-change
// state and carried gap width can override the gap.
struct GroupFree {
    void operator()(KXGroup* group) const { KXFreeGroupAll(&group); }
};
using GroupPtr = std::unique_ptr<KXGroup, GroupFree>;

// KX_LINK of a part: its fields split at "|"; empty when none.
host::StringList LinkFields(host::ObjectId id)
{
    auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return {};
    return host::Split(link->front(), L"|");
}

// The route kind is the first KX_LINK field, so "3|x|0" gives 3. A part without the record gives
// -1, which matches none of the route-kind tests here.
int RouteKindOf(host::ObjectId id)
{
    const host::StringList fields = LinkFields(id);
    return fields.empty() ? -1 : host::WtoI(fields.front());
}

// A one-line outline from a to b.
KXGroup* LineOutline(const host::Point3d& a, const host::Point3d& b)
{
    KXEntity* item = KXAllocEntity();
    if (item == nullptr)
        return nullptr;
    item->kind = ductform::kKindLine;
    // Both heights are written as 0, so the outline is flat whatever the heights of the connection
    // points.
    const double values[] = {a.x, a.y, 0.0, b.x, b.y, 0.0};
    std::copy(std::begin(values), std::end(values), item->value);
    KXGroup* group = KXGrpAppendEntity(nullptr, item);
    KXFreeEntity(&item);
    return group;
}

// While a scale change is active, its old width replaces the width the caller worked out.
double ScaleChangeOr(double width)
{
    return ScaleChangeHide().active ? ScaleChangeHide().oldWidth : width;
}

// The gap of a pair by the block names of the lower part L and the cover U.
double GapFor(host::ObjectId lower, host::ObjectId cover, double gap)
{
    const std::wstring lowerName = HidePartName(lower);
    const std::wstring coverName = HidePartName(cover);
    if (host::StartsWithCaseless(coverName, L"RT")) {
        if (ScaleChangeHide().active)
            return ScaleChangeHide().oldWidth;
        // "RTM" has to be tested before "RT": the shorter prefix matches those names too and would
        // give them the other gap.
        if (host::StartsWithCaseless(lowerName, L"RTM"))
            return HideGap(true);
        if (host::StartsWithCaseless(lowerName, L"RT"))
            return HideGap(false);
        if (host::StartsWithCaseless(lowerName, L"KK"))
            return gap;
        const int routeKind = RouteKindOf(lower);
        const host::StringList link = LinkFields(lower);
        // Only a result of 1, a shared point, counts as joined here. A part merely in line with
        // the cover (-1) still gets the gap, as does one that is apart (0).
        if ((routeKind == 1 || routeKind == 2) && !link.empty() && link.back() == L"0" &&
            KxceComn_ArePartsJoined(cover, lower, PipeComn_PgetPartsType(cover),
                                    PipeComn_PgetPartsType(lower)) != 1)
            return HideGap(false);
        if (routeKind == 3)
            return HideGap(false);
        return gap;
    }
    // The route piece gets a gap under a "KK" cover only when it does not reach that equipment; a
    // piece that connects or enters keeps the caller's gap.
    if (host::StartsWithCaseless(coverName, L"KK") && host::StartsWithCaseless(lowerName, L"RT-") &&
        !KxceComn_IsRouteAtEquipment(cover, lower))
        return ScaleChangeOr(HideGap(false));
    return gap;
}

bool IsFineOrOthers(const std::wstring& layer)
{
    return IsLayerName(layer, KXSLENDER_LAYER) || IsLayerName(layer, KXOTHERS_LAYER);
}

// The fields of [ｵﾌﾟｼｮﾝ] HIGE_LAYER for fine-line pieces: colour, weight, line type. A line type
// the drawing lacks is dropped: the drawing would refuse the piece, and the hidden line would be
// lost. Read once for all the pieces of a cut.
host::StringList FineLineFields(const host::Database& db)
{
    host::StringList fields = host::Split(ReadOption(L"HIGE_LAYER"), L",");
    if (fields.size() > 2 && !fields[2].empty()) {
        auto linetypes = host::OpenForRead<host::LinetypeTable>(db.LinetypeTableId());
        if (!linetypes || !linetypes->Has(fields[2]))
            fields[2].clear();
    }
    return fields;
}

// A missing or empty field leaves that property of the piece as it was. Fields "3", "" and
// "DASHED" set colour index 3 and the line type but keep the weight.
void ApplyFineLineOption(host::Entity& piece, const host::StringList& fields)
{
    if (fields.size() > 0 && !fields[0].empty())
        (void)piece.SetColorIndex(host::WtoI(fields[0]));
    if (fields.size() > 1 && !fields[1].empty())
        (void)piece.SetLineWeight(static_cast<host::LineWeight>(host::WtoI(fields[1])));
    if (fields.size() > 2 && !fields[2].empty())
        (void)piece.SetLinetype(fields[2]);
}

// Writes the pieces into the lower part's definition (see KxceComn_MakeHideLines).
void WritePieces(host::ObjectId lower, const KXGroup* result, const host::ObjectIdList& notTaken,
                 std::vector<host::Point3d>* cutPoints)
{
    std::vector<std::unique_ptr<host::Entity>> pieces;
    // Conversion comes before any change to the block, so a failure here leaves the lower part as
    // it was.
    if (KxceComn_GroupToEntities(result, pieces, cutPoints, lower) != 0)
        return;
    std::wstring referenceLayer;
    host::Matrix3d toBlock;
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(lower);
        if (!reference)
            return;
        referenceLayer = reference->Layer();
        block = reference->BlockRecordId();
        // The pieces are computed in drawing coordinates, while the definition holds block
        // coordinates; the inverse transform brings them back. A transform without an inverse
        // falls back to the identity.
        toBlock = reference->BlockTransform().Inverse().value_or(host::Matrix3d());
    }
    host::Database* db = lower.GetDatabase();
    if (db == nullptr)
        return;
    (void)host::FindOrAddLayer(*db, KXPRIMARY_LAYER);
    // The ids are listed before anything is appended, so the loops below never meet the new copies
    // and pieces.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    // One member on KXPRIMARY_LAYER is enough to show that an earlier cut has set the originals
    // aside. This needs its own pass over the whole block, because the next loop starts changing
    // layers and would upset the test.
    bool cutBefore = false;
    for (const host::ObjectId id : members)
        if (auto member = host::OpenForRead<host::Entity>(id))
            cutBefore = cutBefore || IsLayerName(member->Layer(), KXPRIMARY_LAYER);

    std::wstring bodyLayer;
    std::vector<std::unique_ptr<host::Entity>> recoverCopies;
    for (const host::ObjectId id : members) {
        // Members the outline query reported as not taken have no pieces to replace them, so they
        // are neither moved nor erased.
        const bool taken = std::find(notTaken.begin(), notTaken.end(), id) == notTaken.end();
        std::wstring layer;
        bool hidden = false;
        {
            auto member = host::OpenForRead<host::Entity>(id);
            if (!member)
                continue;
            layer = member->Layer();
            hidden = hostutil::HasXData(*member, kHideAttributesApp);
            // On the first cut, a member left out of the outline but lying on the reference's own
            // layer stays visible and also gets a copy on KXPRIMARY_LAYER, so that the set kept
            // there includes it. Later cuts skip this, or the copies would pile up.
            if (!taken && !cutBefore && IsLayerName(layer, referenceLayer)) {
                auto copy = std::unique_ptr<host::Entity>(
                    static_cast<host::Entity*>(member->Clone().release()));
                (void)copy->SetLayer(KXPRIMARY_LAYER);
                recoverCopies.push_back(std::move(copy));
            }
        }
        if (!taken)
            continue;
        // Remembers the layer the ordinary pieces will return to. With several candidates the last
        // one in definition order wins; members carrying kHideAttributesApp data and fine-line or
        // other-layer members do not count.
        if (!hidden && !IsFineOrOthers(layer))
            bodyLayer = layer;
        // On a repeated cut the taken members are erased rather than moved, because the new pieces
        // take their place and the originals were set aside by the first cut.
        if (cutBefore) {
            if (auto member = host::OpenForWrite<host::Entity>(id))
                (void)member->Erase();
            continue;
        }
        // The layer name has to be stored before the move below overwrites it. Only these two
        // layers need it, since each such member would otherwise lose the distinction from the
        // body lines.
        if (IsFineOrOthers(layer))
            (void)hostutil::WriteXDataStrings(id, kHidePrimaryApp, {layer});
        if (auto member = host::OpenForWrite<host::Entity>(id))
            (void)member->SetLayer(KXPRIMARY_LAYER);
    }
    const host::StringList fineLineFields = FineLineFields(*db);
    // The record is opened for write only now, after the work on the members, and the copies held
    // back in the loop go in together with the pieces.
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return;
    for (auto& copy : recoverCopies)
        (void)record->AppendEntity(std::move(copy));
    for (auto& piece : pieces) {
        (void)piece->TransformBy(toBlock);
        (void)piece->SetColor(host::Color::ByBlock());
        const std::wstring layer = piece->Layer();
        // A starting weight for both layers; the branches below may replace it, for fine lines
        // only when the option has a weight field.
        if (IsFineOrOthers(layer))
            (void)piece->SetLineWeight(host::LineWeight::W015);
        if (IsLayerName(layer, KXOTHERS_LAYER)) {
            (void)piece->SetColor(host::Color::ByLayer());
            (void)piece->SetLinetype(L"ByLayer");
            (void)piece->SetLineWeight(host::LineWeight::ByLayer);
        } else if (IsLayerName(layer, KXSLENDER_LAYER)) {
            ApplyFineLineOption(*piece, fineLineFields);
        } else if (!IsScaleLayer(layer) && !bodyLayer.empty()) {
            (void)piece->SetLayer(bodyLayer);
        }
        (void)record->AppendEntity(std::move(piece));
    }
}

}  // namespace

// A failed lookup gives an empty name, which matches no prefix, so the name rules treat such a
// part as neither route nor equipment.
std::wstring HidePartName(host::ObjectId reference)
{
    wchar_t name[512] = {};
    if (KxComn_GetIDByBlockName(reference, name) != 0)
        return {};
    return name;
}

// Gives drawing coordinates, in the order of the definition, which matters to callers that take
// the first two as the ends of a line. A point entity gives its position and a line its start
// point only; other entities on the layer are skipped. An unreadable reference gives an empty
// list.
std::vector<host::Point3d> PartPointsOn(host::ObjectId reference, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    host::Matrix3d transform;
    host::ObjectIdList members;
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        if (!opened)
            return points;
        transform = opened->BlockTransform();
        if (auto block = host::OpenForRead<host::BlockRecord>(opened->BlockRecordId()))
            members = block->EntityIds();
    }
    for (const host::ObjectId id : members) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (!member || !IsLayerName(member->Layer(), layer))
            continue;
        if (const auto* point = dynamic_cast<const host::PointEntity*>(member.get()))
            points.push_back(transform * point->Position());
        else if (const auto* line = dynamic_cast<const host::Line*>(member.get()))
            points.push_back(transform * line->StartPoint().ValueOr(host::Point3d{}));
    }
    return points;
}

}  // namespace tarvo

// Returns 0 without cutting when the part's PMSK attribute is "0" or its layer check gives 1, and
// -1 when it has no outline; otherwise the clipping result. The lower part's definition is changed
// only after clipping has given something to write.
int KxceComn_MakeHideLines(const KXGroup* coverOutline, host::ObjectId lowerPart,
                           host::ObjectId coverPart, std::vector<host::Point3d>* cutPoints,
                           double gap)
{
    CAttributeData attributes;
    if (attributes.GetValueAttID(lowerPart, L"PMSK") == L"0" ||
        KxceComn_CheckEntityLayerLock(lowerPart, false) == 1)
        return 0;
    host::ObjectIdList notTaken;
    tarvo::GroupPtr lower(KxceComn_GetBlockOutline(lowerPart, nullptr, &notTaken));
    if (lower == nullptr)
        return -1;
    // With a cover part the names decide, and the gap argument is just the fallback; with a null
    // cover the argument stands.
    if (!coverPart.IsNull())
        gap = tarvo::GapFor(lowerPart, coverPart, gap);
    // Comes last so that a positive carried width beats both the argument and the name rules.
    if (tarvo::CarriedGapWidth() > 0.0)
        gap = tarvo::CarriedGapWidth();
    KXGroup* clipped = nullptr;
    const int otherSideRule = tarvo::Settings().autoHideErase != 0 ? 1 : 0;
    const int result =
        KXCLPC(gap, otherSideRule, 0, 0, coverOutline, lower.get(), &clipped, nullptr);
    tarvo::GroupPtr pieces(clipped);
    // A result of -2 leaves the block untouched. A result of -1 does so only without pieces; with
    // pieces they are still written and -1 is returned.
    if (result == -2 || (result == -1 && pieces == nullptr))
        return result;
    tarvo::WritePieces(lowerPart, pieces.get(), notTaken, cutPoints);
    PipeComn_UpdateDisplay();
    return result;
}

// Uses the cover's KXHIDE_LAYER outline with a gap argument of 0.0, leaving the gap to the name
// rules. Returns -1 when no cover outline can be made, otherwise what the last cut returned.
int KxceComn_HideUnderObject(host::ObjectId cover, host::ObjectId lowerPart,
                             std::vector<host::Point3d>* cutPoints, bool retry)
{
    tarvo::GroupPtr outline(KxceComn_GetBlockOutline(cover, KXHIDE_LAYER.c_str(), nullptr));
    const std::wstring coverName = tarvo::HidePartName(cover);
    if (outline == nullptr) {
        // Only "RT" names outside "RTM" may fall back to a single line between their first two
        // connection points; any other cover without an outline ends here.
        if (!host::StartsWithCaseless(coverName, L"RT") ||
            host::StartsWithCaseless(coverName, L"RTM"))
            return -1;
        const auto points = tarvo::PartPointsOn(cover, KXCONECT_LAYER);
        if (points.size() < 2)
            return -1;
        outline.reset(tarvo::LineOutline(points[0], points[1]));
        if (outline == nullptr)
            return -1;
    }
    int result = KxceComn_MakeHideLines(outline.get(), lowerPart, cover, cutPoints, 0.0);
    // A second attempt with the KXSUBHIDE_LAYER outline, for equipment over a route piece. It
    // cannot cut twice, because a first result of -2 wrote nothing. Without that outline the -2 is
    // returned.
    if (retry && result == -2 && PipeComn_PgetPartsType(cover) == 0 &&
        PipeComn_PgetPartsType(lowerPart) == 1) {
        tarvo::GroupPtr sub(KxceComn_GetBlockOutline(cover, KXSUBHIDE_LAYER.c_str(), nullptr));
        if (sub != nullptr) {
            const std::wstring lowerName = tarvo::HidePartName(lowerPart);
            const double gap = host::StartsWithCaseless(lowerName, L"RTM")  ? tarvo::HideGap(true)
                               : host::StartsWithCaseless(lowerName, L"RT") ? tarvo::HideGap(false)
                                                                            : 0.0;
            result = KxceComn_MakeHideLines(sub.get(), lowerPart, cover, cutPoints, gap);
        }
    }
    return result;
}

// Returns 1 when two points lie within 1.0 of each other, -1 when the parts merely run in line, 0
// otherwise. Callers treat -1 differently: KxceComn_HidePair skips the pair, while GapFor counts
// it as not joined.
int KxceComn_ArePartsJoined(host::ObjectId first, host::ObjectId second, int firstKind,
                            int secondKind)
{
    auto pointsOf = [](host::ObjectId id, int kind) {
        auto points = tarvo::PartPointsOn(id, KXCONECT_LAYER);
        // Parts of these kinds can also be joined at their insertion point, so it is added to the
        // connection points.
        if (kind > 1 && kind != 7)
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                points.push_back(reference->Position());
        return points;
    };
    for (const host::Point3d& a : pointsOf(first, firstKind))
        for (const host::Point3d& b : pointsOf(second, secondKind))
            if (a.DistanceTo(b) <= 1.0)
                return 1;
    // Two-point parts: a part lying along the route piece's line, in its direction, is in line
    // with it.
    const host::ObjectId piece = firstKind == 1 ? first : second;
    const host::ObjectId other = firstKind == 1 ? second : first;
    const auto p = tarvo::PartPointsOn(piece, KXCONECT_LAYER);
    const auto q = tarvo::PartPointsOn(other, KXCONECT_LAYER);
    if (p.size() != 2 || q.size() != 2)
        return 0;
    if (RuleComn_isSide1(p[0], p[1], q[0]) != 0 && RuleComn_isSide1(p[0], p[1], q[1]) != 0)
        return 0;
    const host::Point3d origin = RuleComn_getInsertPos(other);
    // Folds opposite directions together, since a line has no sense of travel: 270 becomes 90 and
    // matches a piece running at 90. The angles are whole degrees, so a difference below 1 means
    // equal.
    auto folded = [](int degrees) { return degrees >= 180 ? degrees - 180 : degrees; };
    const int pieceDirection = folded(RuleComn_getIntAngle(p[0], p[1]));
    for (const host::Point3d& end : q)
        if (std::abs(pieceDirection - folded(RuleComn_getIntAngle(origin, end))) < 1)
            return -1;
    return 0;
}

// Length points count as well as connection points, in both the distance test and the inside test,
// so either kind can tie the piece to the equipment.
bool KxceComn_IsRouteAtEquipment(host::ObjectId equipment, host::ObjectId routePiece)
{
    auto routePoints = tarvo::PartPointsOn(routePiece, KXCONECT_LAYER);
    const auto lengthPoints = tarvo::PartPointsOn(routePiece, KXLENGTH_LAYER);
    routePoints.insert(routePoints.end(), lengthPoints.begin(), lengthPoints.end());
    for (const host::Point3d& e : tarvo::PartPointsOn(equipment, KXCONECT_LAYER))
        for (const host::Point3d& r : routePoints)
            if (e.DistanceTo(r) <= 1.0)
                return true;
    // A route piece entering the equipment has an end inside its cover outline.
    return std::any_of(routePoints.begin(), routePoints.end(), [&](const host::Point3d& r) {
        return RootComn_GetNearConnectPointInOutCheck(equipment, r, 1) == 0;
    });
}

namespace tarvo {
namespace {

// Class filters of the connected-part queries.
constexpr int kClassPiece = 1;
constexpr int kClassFitting = 2;

// The parts of a class joined to the part at a connection point, among those of its route kind.
host::ObjectIdList PartsTouching(host::ObjectId part, int classFilter)
{
    host::ObjectIdList parts;
    (void)RuleComn_getGroupRootIDs(part, parts, classFilter, RouteKindOf(part));
    return parts;
}

// True when any two points, one from each list, lie within the drawing's tolerance; an empty list
// gives false. The tolerance has one value for scales above 1 and another for the rest, and the
// preset scale of 1.0 selects the latter.
bool HasPointAt(const std::vector<host::Point3d>& equipmentPoints,
                const std::vector<host::Point3d>& points)
{
    double aboveOne = 0.0, otherwise = 0.0, scale = 1.0;
    KxComn_getTolerance(&aboveOne, &otherwise);
    (void)KxComn_GetScale(&scale);
    const double tolerance = scale > 1.0 ? aboveOne : otherwise;
    for (const host::Point3d& e : equipmentPoints)
        for (const host::Point3d& p : points)
            if (e.DistanceTo(p) <= tolerance)
                return true;
    return false;
}

// The route pieces joined to the fittings at a route piece's two ends (the piece left out).
host::ObjectIdList PiecesBeyondEndFittings(host::ObjectId piece)
{
    host::ObjectIdList pieces;
    for (const host::ObjectId fitting : PartsTouching(piece, kClassFitting)) {
        for (const host::ObjectId next : PartsTouching(fitting, kClassPiece))
            if (next != piece &&
                std::find(pieces.begin(), pieces.end(), next) == pieces.end())
                pieces.push_back(next);
    }
    return pieces;
}

// Whether equipment has a connection point at the other part: at a route piece's length points
// or, failing that, at those of the pieces beyond its end fittings; at the connection points of
// anything else or, failing that, at the length points of the pieces joined to it.
bool IsJoinedToEquipment(host::ObjectId equipment, host::ObjectId other, int otherKind)
{
    const auto equipmentPoints = PartPointsOn(equipment, KXCONECT_LAYER);
    if (HasPointAt(equipmentPoints,
                   PartPointsOn(other, otherKind == 1 ? KXLENGTH_LAYER : KXCONECT_LAYER)))
        return true;
    const host::ObjectIdList beyond = otherKind == 1
                                          ? PiecesBeyondEndFittings(other)
                                          : PartsTouching(other, kClassPiece);
    return std::any_of(beyond.begin(), beyond.end(), [&](host::ObjectId piece) {
        // The part itself is skipped, as its own points were already tried above.
        return piece != other && HasPointAt(equipmentPoints, PartPointsOn(piece, KXLENGTH_LAYER));
    });
}

// The name "RTM" is tested first because "RT" matches it too. Names outside both give 0.0, and
// KxceComn_MakeHideLines may still replace the value.
double GapOfLineKind(host::ObjectId routePart)
{
    const std::wstring name = HidePartName(routePart);
    if (host::StartsWithCaseless(name, L"RTM"))
        return HideGap(true);
    if (host::StartsWithCaseless(name, L"RT"))
        return HideGap(false);
    return 0.0;
}

}  // namespace
}  // namespace tarvo

// The caller's order of upper and lower is a proposal: equipment rules may swap the two before the
// cut. The pair is silently left alone when a rule excludes it or the cover yields no outline.
void KxceComn_HidePair(host::ObjectId upper, host::ObjectId lower,
                       std::vector<host::Point3d>* cutPoints)
{
    using tarvo::GroupPtr;
    int upperKind = PipeComn_PgetPartsType(upper);
    int lowerKind = PipeComn_PgetPartsType(lower);
    int upperRoute = tarvo::RouteKindOf(upper);
    int lowerRoute = tarvo::RouteKindOf(lower);
    // Routes of kinds 3 and 4 do not cut each other, whichever is on top.
    if ((upperRoute == 3 && lowerRoute == 4) || (upperRoute == 4 && lowerRoute == 3))
        return;
    const std::wstring command = GetCurrentCmdName();
    if (tarvo::Settings().ormundCustomer &&
        (upperRoute == 4 || lowerRoute == 4 || command == L"KX_MAKE_CRACK" ||
         command == L"KX_ROOT_CRACK"))
        return;
    host::ObjectId cover = upper;
    host::ObjectId low = lower;
    double gap = 0.0;
    std::wstring conduitMark;
    GroupPtr outline;
    // Kinds and route kinds must change places with the ids, because every later test reads them
    // as those of the current cover and lower part.
    auto swap = [&] {
        std::swap(cover, low);
        std::swap(upperKind, lowerKind);
        std::swap(upperRoute, lowerRoute);
    };
    if (upperKind == 0 || lowerKind == 0) {
        // Equipment beneath a route of kind 3 becomes the cover, so the route is cut instead of
        // the equipment.
        if (upperRoute == 3 && lowerKind == 0)
            swap();
        if (tarvo::ReadOption(L"DENRO_KIKI").find(L"ON") != std::wstring::npos) {
            CAttributeData attributes;
            if (upperRoute == 1)
                conduitMark = attributes.GetValueAttID(cover, L"$P02");
            else if (lowerRoute == 1)
                conduitMark = attributes.GetValueAttID(low, L"$P02");
            // A mark of "3" on a kind 1 route puts equipment on top, like the swap above. The mark
            // assumed from the command when none was read does not swap; it only affects the
            // outline choice further down.
            if (conduitMark == L"3" && lowerKind == 0)
                swap();
            else if (conduitMark.empty() &&
                     (command == L"KX_MAKE_DENRO" || command == L"KX_ROOT_DENRO"))
                conduitMark = L"3";
        }
        // Worked out after the swaps. When both parts are equipment, the cover plays the equipment
        // and the lower one the other part.
        const bool coverIsEquipment = upperKind == 0;
        const host::ObjectId equipment = coverIsEquipment ? cover : low;
        const host::ObjectId other = coverIsEquipment ? low : cover;
        const int otherKind = coverIsEquipment ? lowerKind : upperKind;
        // Unjoined parts use the cover's KXSUBHIDE_LAYER outline with a gap by the other part's
        // name. Joined parts, or a cover lacking that outline, fall through to the general choice
        // below with gap 0.0.
        if (!tarvo::IsJoinedToEquipment(equipment, other, otherKind)) {
            outline.reset(KxceComn_GetBlockOutline(cover, KXSUBHIDE_LAYER.c_str(), nullptr));
            if (outline != nullptr)
                gap = tarvo::GapOfLineKind(other);
        }
    } else if (upperKind > 1 && lowerKind == 1 && lowerRoute == 3) {
        const int joined = KxceComn_ArePartsJoined(cover, low, upperKind, lowerKind);
        // The route piece runs on in line with the cover, so nothing is cut.
        if (joined == -1)
            return;
        if (joined == 0)
            gap = tarvo::HideGap(false);
    }
    if (outline == nullptr) {
        const std::wstring coverName = tarvo::HidePartName(cover);
        // Covers named "RT-" skip the layer outlines and go straight to the line between their
        // connection points. Other "RT" names, "RTM" excepted, reach that line only when the
        // layers gave nothing.
        if (!host::StartsWithCaseless(coverName, L"RT-")) {
            if (conduitMark == L"3")
                outline.reset(KxceComn_GetBlockOutline(cover, KXSUBHIDE_LAYER.c_str(), nullptr));
            if (outline == nullptr)
                outline.reset(KxceComn_GetBlockOutline(cover, KXHIDE_LAYER.c_str(), nullptr));
        }
        if (outline == nullptr && host::StartsWithCaseless(coverName, L"RT") &&
            !host::StartsWithCaseless(coverName, L"RTM")) {
            const auto points = tarvo::PartPointsOn(cover, KXCONECT_LAYER);
            if (points.size() >= 2)
                outline.reset(tarvo::LineOutline(points[0], points[1]));
        }
        if (outline == nullptr)
            return;
    }
    // The cut points are collected even when the caller wants none, because the mark drawing below
    // needs them.
    std::vector<host::Point3d> localPoints;
    std::vector<host::Point3d>& points = cutPoints != nullptr ? *cutPoints : localPoints;
    (void)KxceComn_MakeHideLines(outline.get(), low, cover, &points, gap);
    // Only a route piece over a kind 3 route piece gets marks. The call also empties the vector,
    // so in this case the caller's cutPoints comes back empty.
    if (upperKind == 1 && lowerKind == 1 && lowerRoute == 3)
        DrawHideMarkIfEnabled(low, points);
}

namespace {
tarvo::HideMarkDrawer& CuttingMarkDrawer()
{
    // Null until a drawer is set, so cutting works without one. A static inside the function is
    // ready whenever it is first asked for, even during start-up of other code.
    static tarvo::HideMarkDrawer drawer = nullptr;
    return drawer;
}
}  // namespace

// The latest call wins, and passing null turns the marks off.
void tarvo::SetHideMarkDrawer(HideMarkDrawer drawer)
{
    CuttingMarkDrawer() = drawer;
}

void DrawHideMarkIfEnabled(host::ObjectId part, std::vector<host::Point3d>& points)
{
    if (tarvo::HideMarkDrawer drawer = CuttingMarkDrawer())
        drawer(part, points);
    // Cleared even without a drawer, so a vector reused for the next pair does not bring old
    // points along.
    points.clear();
}
