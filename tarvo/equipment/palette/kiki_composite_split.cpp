// The split of placed composites into their parts, and the fitting of the route pieces and
// risers joined to the new parts.
#include "tarvo/equipment/palette/kiki_composite_split.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/log_options.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_values.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/elevation_attrs.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/blocks.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace tarvo::equipment {
namespace {

using tarvo::duct::AttrItemValue;

// Tolerance for treating two x values, or two insertion points, as the same. In a split by height
// it decides whether the two ends stand one over the other and so get the view numbers 3 and 4.
constexpr double kSameX = 0.0001;

// A missing record and an empty one look the same to callers: both give an empty list. Callers
// therefore test empty() before they take front().
host::StringList RecordOf(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList());
}

// For entities that have no id yet, such as the clones of a composite's members before they are
// added.
host::StringList RecordOf(const host::Entity& entity, const wchar_t* app)
{
    return hostutil::XDataStrings(entity, app).value_or(host::StringList());
}

// The id goes in with its closing bar, the form in which the entries start ("S401|..."). Callers
// take an empty result as "no value".
std::wstring ValueOf(const host::StringList& attributes, const wchar_t* id)
{
    return AttrItemValue(attributes, std::wstring(id) + L"|");
}

// Works on the list in memory; the entity changes when the list is written back as extended data.
// The result is dropped, so callers do not learn whether the value was taken.
void SetValue(host::StringList& attributes, const wchar_t* id, const std::wstring& value)
{
    (void)CAttributeData().SetAtAtt(&attributes, std::wstring(id) + L"|", value);
}

// Asks about the current document at each call. In a section drawing the flanged split and the
// fitting of route pieces leave out their 3D updates.
bool InSectionDocument()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// What every new part takes from the composite.
struct CompositeFacts {
    // Filled before the composite is erased, as its records, group and line properties are read
    // through its id.
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    host::StringList link;  // the composite's KX_LINK record (made when it had none)
    host::StringList attributes;
    host::ObjectId routeGroup;
    double height = 0;  // v: S401, or the palette's height when empty
    // carried holds names and values in turns, as CopyEquipmentAttributes takes them; numbered
    // holds the values of SC01 to SC06 by position, empty ones included.
    host::StringList carried, numbered;
};

// Must run while the composite is still in the drawing; both split routines call it before
// EraseComposite.
CompositeFacts ReadFacts(const CKikiDlg& palette, host::ObjectId part)
{
    CompositeFacts facts;
    (void)RootComn_GetRootLineInfo(part, nullptr, facts.layer, facts.linetype, facts.lineWeight,
                                   facts.colour);
    facts.link = RecordOf(part, kxcomn::kLinkApp);
    facts.attributes = RecordOf(part, kxcomn::kAttributeApp);
    facts.routeGroup = RuleComn_getGroupID(part, 1);
    const std::wstring height = ValueOf(facts.attributes, L"S401");
    // The palette's height stands in for an empty S401 alone: a stored "0" is a real height and
    // stays 0.
    facts.height = height.empty() ? palette.m_height : host::WtoF(height);
    // An id without a value is still pushed with an empty text; leaving it out would shift the
    // name and value pairs after it.
    for (const wchar_t* id : {L"S004", L"S015", L"S330"}) {
        facts.carried.push_back(id);
        facts.carried.push_back(ValueOf(facts.attributes, id));
    }
    // Empty values keep their place, so that the third entry still belongs to SC03 when SC02 is
    // empty.
    for (int i = 1; i <= 6; ++i)
        facts.numbered.push_back(ValueOf(facts.attributes, host::Format(L"SC%02d", i).c_str()));
    // The view stands in field 5, counted from 0, where WithView later replaces it. View 3 of a
    // single-line part gives "1|text1|text2|||03|0|".
    if (facts.link.empty())
        facts.link = {host::Format(L"1|%s|%s|||%02d|%d|", palette.m_work.linkText1.c_str(),
                                   palette.m_work.linkText2.c_str(),
                                   KikiPlacement().currentViewNumber,
                                   palette.m_doubleLine != 0 ? 1 : 0)};
    return facts;
}

// The first record of an attribute table, loaded for the palette's scale and the height.
host::StringList LoadAttributes(const std::wstring& table, double scale, double height)
{
    CAttributeData data;
    // Scale and height are set before ReadData, so that the table is read with them.
    data.m_dScale = scale;
    data.m_dHeight = height;
    (void)data.ReadData(table, 0);
    kxcomn::StringListArray lists;
    (void)data.WriteData(data.m_attTable, lists);
    // Copied by value, because WriteDataFree releases the lists on the next step. Without any list
    // the result is empty.
    host::StringList first = lists.empty() ? host::StringList() : *lists.front();
    (void)data.WriteDataFree(lists);
    return first;
}

// The diameter of the pipe palette the palette was opened from to place its riser part; none
// otherwise.
std::optional<std::wstring> SourceRiserDiameter(const CKikiDlg& palette)
{
    // A pipe palette that merely happens to be open is not enough: it must be the same window this
    // palette was opened from, and the part must be its riser, before its size is used.
    const CPipeView* pipe = tarvo::pipe::LivePipePalette();
    if (!palette.m_work.riserOfSource || pipe == nullptr ||
        palette.m_work.sourcePalette != static_cast<const host::Window*>(pipe))
        return std::nullopt;
    return pipe->m_strSize;
}

// S120 of a riser part, S501 of the palette, the port values of the composite and the carried
// values.
void CompleteAttributes(const CKikiDlg& palette, const CompositeFacts& facts,
                        host::StringList& list)
{
    // Without a source riser S120 stays as the part's table gave it.
    if (const auto diameter = SourceRiserDiameter(palette))
        SetValue(list, L"S120", *diameter);
    if (!palette.m_work.s501Text.empty())
        SetValue(list, L"S501", palette.m_work.s501Text);
    // An empty port value adds no entry. A value of 25 appends the whole entry
    // "$PP1|25|6|0|99|0|".
    for (const wchar_t* id : {L"$PP1", L"$PP2"})
        if (const std::wstring value = ValueOf(facts.attributes, id); !value.empty())
            list.push_back(host::Format(L"%s|%s|6|0|99|0|", id, value.c_str()));
    // Runs after the table has been loaded, so the composite's own S004, S015, S330 and SC values
    // replace those of the table.
    CopyEquipmentAttributes(facts.carried, facts.numbered, list);
}

// Rounds through the two-decimal text first, so that the height written and the height with the
// floor level added start from the same number: 1234.567 is used as 1234.57 in both.
void SetFloorAttributes(const CKikiDlg& palette, host::StringList& list, double height)
{
    const double rounded = host::WtoF(KxceComn_FormatReal(height, 2));
    (void)PipeEngine_SetFloorAttributes(list, rounded, palette.AddFloorLevel(rounded),
                                        std::nullopt);
}

// The text of the current size before its first "x" (all of it without one).
std::wstring FirstDimension(const std::wstring& sizeText)
{
    // Without an "x" find gives npos and substr keeps the whole text. "100x50" gives "100"; a
    // capital "X" does not separate.
    return sizeText.substr(0, sizeText.find(L'x'));
}

// Writes the records, adds the part to the drawing, its route group and the composite's line
// properties; its id, null when the drawing refused it.
host::ObjectId AddNewPart(std::unique_ptr<host::Entity> entity, const host::StringList& link,
                          const host::StringList& attributes, const CompositeFacts& facts)
{
    (void)SetXDataStrings(*entity, kxcomn::kLinkApp, &link);
    (void)SetXDataStrings(*entity, kxcomn::kAttributeApp, &attributes);
    // Both records are already on the entity here, so the route rules meet a complete part. The
    // entity is moved away, and from now on the part is reached by its id.
    const host::ObjectId id = tarvo::AppendThroughRouteRules(std::move(entity));
    if (id.IsNull())
        return id;
    // A composite outside any route group gives parts outside one as well.
    if (!facts.routeGroup.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(facts.routeGroup, id, name);
    }
    // Set after the append, by id, so that the part ends with the composite's layer, linetype,
    // weight and colour.
    KxComn_ExChangeProperties(id, facts.layer.c_str(), facts.linetype.c_str(), facts.lineWeight,
                              facts.colour, 0, 0);
    (void)RuleComn_blockRefresh(id);
    return id;
}

// Link record 0 with field 5 as the two-digit view text.
host::StringList WithView(host::StringList link, const std::wstring& view)
{
    // link is a copy, so the caller's record stays as it was for the next part. The text becomes a
    // number first: "03" is passed as 3. An empty record stays empty.
    if (!link.empty())
        SetLinkViewNumber(1, host::WtoI(view), link.front());
    return link;
}

// Erases the open composite and its block when no longer used.
void EraseComposite(host::Opened<host::BlockReference>& part)
{
    // The name has to be fetched before the erase, while the reference still leads to its block.
    std::wstring blockName;
    if (auto block = host::OpenForRead<host::BlockRecord>(part->BlockRecordId()))
        blockName = block->Name();
    (void)part->Erase();
    // Closes the reference before its block is erased. The caller's handle is empty afterwards and
    // must not be used again.
    part = {};
    if (!blockName.empty())
        (void)ApiComn_BlockErase(blockName.c_str());
}

// Gives an empty list for a part without connection points; SplitFlanged then falls back to the
// insertion point.
std::vector<host::Point3d> ConnectionPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The form for pieces that are not in the drawing yet: SplitFlanged has to tell its flanges apart
// before they are added.
std::vector<host::Point3d> ConnectionPoints(host::Entity& part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(&part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// True when one connection point lies within 0.1 of point, the limit included.
bool HasPointNear(host::Entity& part, const host::Point3d& point)
{
    for (const host::Point3d& p : ConnectionPoints(part))
        if (p.DistanceTo(point) <= 0.1)
            return true;
    return false;
}

// A null id, or one that is not a block reference, gives the default point, which callers cannot
// tell from a real position there.
host::Point3d PositionOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? reference->Position() : host::Point3d{};
}

// Does nothing unless the palette's centre state is 1 and a riser has been chosen; the flanged
// split calls it once its parts are in and fitted.
void RecomputeHiddenLines(const CKikiDlg& palette, const host::ObjectIdList& parts)
{
    if (palette.m_work.riserCentreState != 1 || palette.m_work.chosenRiser.IsNull())
        return;
    for (const host::ObjectId id : parts)
        (void)KxceComn_AutoHideEntity(id);
}

// Splits a composite into a body and two flanges. -1 means the composite was left in place; once
// it is erased the result is 0, even if the drawing refuses a part, so callers go by newParts to
// see what was made. The facts and the flange record are read first because they disappear with
// the composite.
int SplitFlanged(CKikiDlg& palette, const SplitRequest& request, host::ObjectIdList& newParts)
{
    const CompositeFacts facts = ReadFacts(palette, request.part);
    const host::StringList flangeRecord = RecordOf(request.part, kFlangeApp);
    auto part = host::OpenForWrite<host::BlockReference>(request.part);
    if (!part)
        return -1;
    // The body and the two flanges come first; a block without them is left as it is.
    std::vector<std::unique_ptr<host::Entity>> pieces;
    // The order of the pieces carries their meaning: 0 is the body, 1 and 2 are the flanges.
    // Further pieces are not added and go with the vector.
    if (part->Explode(pieces) != host::Status::Ok || pieces.size() < 3 ||
        host::Cast<host::BlockReference>(pieces[1].get()) == nullptr ||
        host::Cast<host::BlockReference>(pieces[2].get()) == nullptr)
        return -1;
    // The last point at which the split could still be given up is behind; the exploded pieces no
    // longer depend on the composite.
    EraseComposite(part);
    const double v = facts.height;
    const KikiCurrentPart& current = KikiPlacement().currentPart;

    host::StringList body = LoadAttributes(CurrentPartTable(palette), palette.m_scale, v);
    if (!current.sizeText.empty())
        SetValue(body, L"SSP1", current.sizeText);
    CompleteAttributes(palette, facts, body);
    host::StringList flange = LoadAttributes(KikiPlacement().flangeTable, palette.m_scale, v);
    if (!current.sizeText.empty()) {
        // A flange takes the first dimension on both sides: a body of "100x50" gets flanges of
        // "100x100".
        const std::wstring first = FirstDimension(current.sizeText);
        SetValue(flange, L"SSP1", host::Format(L"%sx%s", first.c_str(), first.c_str()));
    }
    CompleteAttributes(palette, facts, flange);

    // The second flange's record: the first with the view of the second flange's drawing.
    host::StringList secondLink = WithView(
        facts.link, flangeRecord.empty() ? std::wstring() : flangeRecord.front());
    // Without a flange record there is no view for the second flange, so it shares the composite's
    // link record unchanged.
    if (flangeRecord.empty())
        secondLink = facts.link;

    SetFloorAttributes(palette, body, v);
    const host::ObjectId bodyId = AddNewPart(std::move(pieces[0]), facts.link, body, facts);
    if (bodyId.IsNull())
        return 0;
    newParts.push_back(bodyId);

    // The connection points come from the caller's reference part if there is one, else from the
    // body just added; the body must therefore be in the drawing before this step.
    const host::ObjectId reference = request.reference.IsNull() ? bodyId : request.reference;
    const std::vector<host::Point3d> points = ConnectionPoints(reference);
    const host::Point3d origin = PositionOf(reference);
    // Missing points fall back step by step: with one point P1 equals P0, with none both are the
    // insertion point.
    const host::Point3d p0 = points.empty() ? origin : points[0];
    const host::Point3d p1 = points.size() > 1 ? points[1] : p0;
    // The flange with a connection point at P0 is handled first.
    const bool firstAtP0 = HasPointNear(*pieces[1], p0);
    // When piece 1 has no point at P0, piece 2 goes first without a test of its own. The two link
    // records are chosen by the same flag, so each flange keeps its own.
    std::unique_ptr<host::Entity>& handledFirst = firstAtP0 ? pieces[1] : pieces[2];
    std::unique_ptr<host::Entity>& handledSecond = firstAtP0 ? pieces[2] : pieces[1];
    host::StringList firstLink = firstAtP0 ? facts.link : secondLink;
    host::StringList otherLink = firstAtP0 ? secondLink : facts.link;
    // Heights are read from the drawing's y, measured from the reference's insertion point and
    // added to the composite's height. With origin y 1000, P0 y 1200, P1 y 900 and v 2500, k is
    // 2700 and m is 2400.
    const double k = p0.y - origin.y + v, m = p1.y - origin.y + v;
    // Points with the same x lie one over the other: the lower flange gets view 03 and the upper
    // one 04. With k 2700 and m 2400 the first gets 04 and the second 03; equal heights give the
    // same result.
    if (request.heightFlag != 0 && std::abs(p0.x - p1.x) < kSameX) {
        firstLink = WithView(firstLink, k < m ? L"03" : L"04");
        otherLink = WithView(otherLink, k < m ? L"04" : L"03");
    }
    struct Handled {
        std::unique_ptr<host::Entity>* entity;
        host::StringList* link;
        double height;
    };
    host::ObjectIdList flanges;
    for (Handled handled : {Handled{&handledFirst, &firstLink, k}, Handled{&handledSecond,
                                                                         &otherLink, m}}) {
        // A fresh copy for each flange, so that the first one's S401 does not reach the second.
        host::StringList list = flange;
        if (request.heightFlag != 0)
            SetValue(list, L"S401", KxceComn_FormatReal(handled.height, 2));
        SetFloorAttributes(palette, list, request.heightFlag != 0 ? handled.height : v);
        const host::ObjectId id = AddNewPart(std::move(*handled.entity), *handled.link, list,
                                             facts);
        // Pushed even when null: the fitting below takes flanges[0] and flanges[1] by position and
        // returns at once for a null id.
        flanges.push_back(id);
        if (!id.IsNull())
            newParts.push_back(id);
    }
    // Fitting starts once both flanges are in the drawing, each with its own height as the target
    // for the riser joined to it.
    FitConnectedRouteToPart(flanges[0], facts.routeGroup, request.heightFlag,
                            KxceComn_FormatReal(k, 2), false);
    FitConnectedRouteToPart(flanges[1], facts.routeGroup, request.heightFlag,
                            KxceComn_FormatReal(m, 2), false);
    PipeComn_UpdateDisplay();
    if (!InSectionDocument())
        for (const host::ObjectId id : newParts)
            KxceComn_Draw3D(id, 0, 1);
    RecomputeHiddenLines(palette, newParts);
    return 0;
}

// The route lines joined to each route piece of the composite are rebuilt to end at it; the
// first line a rebuild makes takes the piece's place in the list.
void ReconnectRoutePieces(host::ObjectIdList& pieces)
{
    for (host::ObjectId& listed : pieces) {
        // Kept apart from listed, which changes inside the loop: each joined line has to be
        // rebuilt against the original piece. With several successful rebuilds the last one
        // decides the list entry.
        const host::ObjectId piece = listed;
        host::ObjectIdList joined;
        (void)RuleComn_getGroupRootIDs(piece, joined, 0, 0);
        for (const host::ObjectId line : joined) {
            host::ObjectIdList made;
            if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, line, piece, made, nullptr,
                                     kxcomn::route::kPipeRouteKind, false, false, false) == 0 &&
                !made.empty())
                listed = made.front();
        }
    }
}

// The current size's first dimension repeated as the part's SSCL number asks.
std::wstring RepeatedSize(const std::wstring& sizeText, const host::StringList& attributes)
{
    const std::wstring first = FirstDimension(sizeText);
    // Numbers 4 and 5 repeat the dimension three times, 6 four times, others twice: "100x50"
    // becomes "100x100x100" for 4 and "100x100" for 1.
    const int family = GetSsclNumber(attributes);
    const int count = family == 4 || family == 5 ? 3 : family == 6 ? 4 : 2;
    std::wstring text = first;
    for (int i = 1; i < count; ++i)
        text += L"x" + first;
    return text;
}

// Exchanges 03 and 04 and returns other texts, the empty one included, as they are.
std::wstring ExchangedVerticalView(const std::wstring& view)
{
    return view == L"03" ? L"04" : view == L"04" ? L"03" : view;
}

// The composite's members as entities outside the drawing, placed as the composite shows them;
// with mirrored, the body is turned by turnDeg instead.
std::vector<std::unique_ptr<host::Entity>> CloneMembers(const host::BlockReference& part,
                                                        const std::wstring& bodyTable,
                                                        bool mirrored, double turnDeg)
{
    std::vector<std::unique_ptr<host::Entity>> clones;
    auto block = host::OpenForRead<host::BlockRecord>(part.BlockRecordId());
    if (!block)
        return clones;
    // Takes the members from block coordinates to their place in the drawing. For a mirrored
    // composite the caller has already made the y scale positive, so the clones come out
    // unmirrored.
    const host::Matrix3d transform = part.BlockTransform();
    for (const host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (!member)
            continue;
        std::unique_ptr<host::DbObject> copy = member->Clone();
        // Checked before release: a copy that is not an entity stays with its owner and is freed
        // there.
        auto* entity = host::Cast<host::Entity>(copy.get());
        if (entity == nullptr)
            continue;
        std::unique_ptr<host::Entity> clone(static_cast<host::Entity*>(copy.release()));
        (void)clone->TransformBy(transform);
        // The body is the nested block whose attribute-file record names the body's table. It
        // alone gets the new rotation; the other members keep what the transform gave them.
        if (auto* nested = host::Cast<host::BlockReference>(clone.get()); nested && mirrored) {
            const host::StringList source = RecordOf(*nested, kAttributeFileApp);
            if (!source.empty() && source.front() == bodyTable)
                (void)nested->SetRotationRad(turnDeg * std::numbers::pi / 180.0);
        }
        clones.push_back(std::move(clone));
    }
    return clones;
}

std::wstring PartNameOf(const host::Entity& entity)
{
    // An unsuccessful lookup gives an empty name, which matches no prefix in ResetPieceScale.
    wchar_t name[260] = {};
    return KxComn_GetEntityByBlockName(&entity, name) == 0 ? std::wstring(name) : std::wstring();
}

// A route piece of the composite scaled with it gets its scale into its definition.
void ResetPieceScale(host::BlockReference& piece)
{
    // Applies to blocks whose name begins with "RT" and whose x scale is not 1; other pieces stay
    // untouched.
    const double factor = piece.ScaleFactors().sx;
    if (factor == 1.0 || PartNameOf(piece).rfind(L"RT", 0) != 0)
        return;
    if (auto block = host::OpenForWrite<host::BlockRecord>(piece.BlockRecordId())) {
        // Scaling the members about the block's origin and setting the reference to 1 keeps the
        // piece's size: at factor 2 a line of 10 in the definition becomes 20, shown at scale 1.
        const host::Matrix3d scaling = host::Matrix3d::Scaling(factor, block->Origin());
        for (const host::ObjectId id : block->EntityIds())
            if (auto member = host::OpenForWrite<host::Entity>(id))
                (void)member->TransformBy(scaling);
    }
    (void)piece.SetScaleFactors(host::Scale3d(1.0));
}

}  // namespace

// Chooses the split by the records on the part. The section scale is restored first, because both
// splits take the geometry as the reference shows it. A part with accompanying parts is tested for
// before a flanged one, so that record wins when both exist. 1 means the part is no composite and
// nothing was split.
int SplitFlangedPart(CKikiDlg& palette, const SplitRequest& request, host::ObjectIdList& newParts)
{
    ApplySectionWorkScale(request.part);
    if (hostutil::HasXData(request.part, kWithPartsApp))
        return SplitPartWithAccompanyingParts(palette, request, newParts);
    if (!hostutil::HasXData(request.part, kFlangeApp))
        return 1;
    return SplitFlanged(palette, request, newParts);
}

// The full split of a placed part: SplitFlangedPart does the work, and the new parts then get the
// composite's report record and group memberships. Its result is passed on; newParts may be null,
// and otherwise the new ids are added after those already in it.
int SplitPlacedPart(CKikiDlg& palette, const SplitRequest& request, host::ObjectIdList* newParts)
{
    // Set on the composite before the split, since ReadFacts takes the line properties from it and
    // the new parts inherit them. The inner scope closes the part again before the split opens it.
    if (KxceComn_IsSectionDetail(request.part) || palette.m_doubleLine != 0) {
        if (auto part = host::OpenForWrite<host::Entity>(request.part)) {
            (void)part->SetLinetype(L"CONTINUOUS");
            (void)part->SetLineWeight(gblComn_lineWeight);
        }
    }
    // Groups and report are read now because a successful split erases the composite.
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(request.part, groups, false);
    const host::StringList report = RecordOf(request.part, kReportApp);
    host::ObjectIdList made;
    const int result = SplitFlangedPart(palette, request, made);
    for (const host::ObjectId id : made) {
        // The report record is handed on only when its first entry is "0".
        if (!report.empty() && report.front() == L"0")
            (void)hostutil::WriteXDataStrings(id, kReportApp, report, true);
        const host::ObjectId own = RuleComn_getGroupID(id, 1);
        for (const host::ObjectId group : groups) {
            // The split has already put the part into its route group, so that one is passed over
            // here.
            if (group == own)
                continue;
            std::wstring name;
            (void)RootComn_AddGroupMember(group, id, name);
        }
        KxceComn_Draw3D(id, 0, 1);
    }
    if (newParts != nullptr)
        newParts->insert(newParts->end(), made.begin(), made.end());
    return result;
}

// Splits a composite whose block holds several parts and route pieces. The members are cloned, the
// composite is erased, and each clone is added either as a finished route piece or as a part with
// attributes from its own table. After that the routes at the ends are fitted. -1 means the
// composite could not be opened or gave no clones, and it stays; otherwise the result is 0.
int SplitPartWithAccompanyingParts(CKikiDlg& palette, const SplitRequest& request,
                                   host::ObjectIdList& newParts)
{
    const CompositeFacts facts = ReadFacts(palette, request.part);
    const std::wstring bodyTable = CurrentPartTable(palette);
    std::vector<std::unique_ptr<host::Entity>> clones;
    {
        auto part = host::OpenForWrite<host::BlockReference>(request.part);
        if (!part)
            return -1;
        host::Scale3d scale = part->ScaleFactors();
        // A negative y scale marks a mirrored composite. The sign is turned before cloning, and
        // the body is rotated by half a turn instead: a rotation of 30 degrees gives 210.
        const bool mirrored = scale.sy < 0;
        const double turnDeg = part->RotationRad() * 180.0 / std::numbers::pi + 180.0;  // t
        if (mirrored) {
            scale.sy = -scale.sy;
            (void)part->SetScaleFactors(scale);
        }
        clones = CloneMembers(*part, bodyTable, mirrored, turnDeg);
        if (clones.empty()) {
            if (mirrored) {
                // Puts the negative scale back, so that a composite that cannot be split keeps its
                // mirrored look.
                scale.sy = -scale.sy;
                (void)part->SetScaleFactors(scale);
            }
            return -1;  // its block cannot be read: the composite stays as it was
        }
        EraseComposite(part);
    }
    const KikiCurrentPart& current = KikiPlacement().currentPart;
    const int view = KikiPlacement().currentViewNumber;
    const bool byReferences = request.heightFlag != 0 && request.heightReferences != nullptr;
    // Moves on with each part that takes a height, not with route pieces, so the references must
    // stand in the order of the parts in the block.
    std::size_t nextReference = 0;
    host::ObjectIdList made, pieces;
    for (std::unique_ptr<host::Entity>& clone : clones) {
        auto* nested = host::Cast<host::BlockReference>(clone.get());
        const host::StringList source =
            nested != nullptr ? RecordOf(*nested, kAttributeFileApp) : host::StringList();
        // Plain geometry and blocks without a table path are no parts and are not added. Past this
        // test nested is not null, which the piece branch below relies on.
        if (source.empty() || source.front().empty())
            continue;
        // A member that carries both records already is a finished route piece: it keeps them and
        // gets no attributes from a table.
        if (hostutil::HasXData(*clone, kxcomn::kLinkApp) &&
            hostutil::HasXData(*clone, kxcomn::kAttributeApp)) {
            ResetPieceScale(*nested);
            host::ObjectId id;
            const hostutil::EntityAdding added = hostutil::AddToModelSpace(clone, id);
            // NotRedrawn is accepted as well as Added; with other results the piece is passed
            // over.
            if (added != hostutil::EntityAdding::Added && added != hostutil::EntityAdding::NotRedrawn)
                continue;
            PipeComn_RemoveXData(id, L"T_ATT");
            PipeComn_RemoveXData(id, kAttributeFileApp);
            if (!facts.routeGroup.IsNull()) {
                std::wstring name;
                (void)RootComn_AddGroupMember(facts.routeGroup, id, name);
            }
            (void)NormaliseMirroredPartBlock(id);
            KxComn_ExChangeProperties(id, facts.layer.c_str(), facts.linetype.c_str(),
                                      facts.lineWeight, facts.colour, 0, 0);
            made.push_back(id);
            pieces.push_back(id);
            continue;
        }
        host::StringList list = LoadAttributes(source.front(), palette.m_scale, facts.height);
        if (!current.sizeText.empty())
            SetValue(list, L"SSP1", RepeatedSize(current.sizeText, list));
        CompleteAttributes(palette, facts, list);
        // The y of the reference's position becomes the part's height. Once the references are
        // used up, S401 stays as the table was loaded with the composite's height.
        if (byReferences && nextReference < request.heightReferences->size())
            SetValue(list, L"S401",
                     KxceComn_FormatReal(
                         PositionOf((*request.heightReferences)[nextReference++]).y, 2));
        std::wstring partView = source.size() > 1 ? source[1] : std::wstring();
        // In views 2 and 6 a split by references exchanges 03 and 04; other part views pass
        // unchanged.
        if (byReferences && (view == 2 || view == 6))
            partView = ExchangedVerticalView(partView);
        const host::StringList link = partView.empty() ? facts.link : WithView(facts.link, partView);
        // Reads S401 back from the list, so the floor level follows the height whichever step set
        // it.
        SetFloorAttributes(palette, list, host::WtoF(ValueOf(list, L"S401")));
        const host::ObjectId id = AddNewPart(std::move(clone), link, list, facts);
        if (id.IsNull())
            continue;
        PipeComn_RemoveXData(id, kAttributeFileApp);
        (void)KxceComn_AutoHideEntity(id);
        made.push_back(id);
    }
    clones.clear();  // what was not added goes

    // The ends are the first and last entries in block order. Their heights are read back from the
    // drawing, as they were written.
    if (made.size() >= 2) {
        const host::ObjectId first = made.front(), last = made.back();
        const std::wstring g = ValueOf(RecordOf(first, kxcomn::kAttributeApp), L"S401");
        const std::wstring h = ValueOf(RecordOf(last, kxcomn::kAttributeApp), L"S401");
        // Equal heights count as not rising, so the first part then gets 4 and the last 3.
        const bool rising = host::WtoF(g) < host::WtoF(h);
        // Parts at the same insertion point hide each other in the drawing, so the view number
        // tells them apart: with heights 2500 and 2700 the first gets 3 and the last 4.
        if (request.heightFlag != 0 && PositionOf(first).DistanceTo(PositionOf(last)) < kSameX) {
            for (const auto& [id, number] : {std::pair{first, rising ? 3 : 4},
                                             std::pair{last, rising ? 4 : 3}}) {
                host::StringList link = RecordOf(id, kxcomn::kLinkApp);
                if (!link.empty())
                    SetLinkViewNumber(1, number, link.front());
                (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, link, true);
            }
        }
        // The last part is fitted in each case, and a rising pair forces the change at the start
        // of the riser. The first part is fitted only when the slope option's text contains "ON".
        FitConnectedRouteToPart(last, facts.routeGroup, request.heightFlag, h, rising);
        std::wstring slope;
        (void)KxceComn_IsOptionOn(L"PARTS_SLOPE_SECTION", &slope);
        if (slope.find(L"ON") != std::wstring::npos)
            FitConnectedRouteToPart(first, facts.routeGroup, request.heightFlag, g, false);
    }
    newParts.insert(newParts.end(), made.begin(), made.end());
    // Comes before the 3D drawing because it replaces entries of pieces by the rebuilt lines,
    // which are the ones to draw.
    ReconnectRoutePieces(pieces);
    KxceComn_Draw3DList(pieces, 0, 1);
    return 0;
}

// Makes the route next to a new part end at it. A joined route piece is stretched or shortened to
// the part's insertion point; if there is none and heights are in use, the first riser whose span
// contains the height is changed instead. A null part or group does nothing. force makes a riser
// move its start even when its other end is nearer.
void FitConnectedRouteToPart(host::ObjectId part, host::ObjectId routeGroup, int heightFlag,
                             const std::wstring& heightText, bool force)
{
    if (part.IsNull() || routeGroup.IsNull())
        return;
    host::ObjectIdList pieces;
    (void)RootComn_GetConnectBlock3(routeGroup, part, pieces, nullptr, 1, 0);
    if (!pieces.empty()) {
        const host::ObjectId piece = pieces.front();
        const std::vector<host::Point3d> partPoints = ConnectionPoints(part);
        host::ObjectId pieceId = piece;
        std::vector<host::Point3d> lengthPoints, piecePoints = ConnectionPoints(piece);
        (void)KxComn_GetConnectPoint(pieceId, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
        // Both ends are needed in both lists, as they are indexed below. A piece without them ends
        // the routine; risers are not tried.
        if (partPoints.empty() || lengthPoints.size() < 2 || piecePoints.size() < 2)
            return;
        host::Point3d near = partPoints.front(), nearest;
        int number = 1;
        (void)KxComn_GetNearConnectPoint(pieceId, near, nearest, &number);
        // number counts the piece's ends from 1 and becomes an index, so values outside 1 and 2
        // must stop here.
        if (number < 1 || number > 2)
            return;
        // The end nearest to the part moves to the part's insertion point, the other end stays.
        // The connection point served only to find the right end.
        lengthPoints[number - 1] = PositionOf(part);
        (void)PipeComn_rootReplaceBlock(piece, lengthPoints[0], lengthPoints[1], piecePoints[0],
                                        piecePoints[1]);
        host::StringList attributes = RecordOf(piece, kxcomn::kAttributeApp);
        const double length = lengthPoints[0].DistanceTo(lengthPoints[1]);
        const double slope = host::WtoF(ValueOf(attributes, L"S402"));
        const double rise = host::WtoF(ValueOf(attributes, L"$SHT"));
        // A sloped piece keeps its rise and gets a new slope: a rise of 20 over a length of 2000
        // gives 0.01. The length test also prevents a division by zero.
        if (slope != 0 && rise != 0 && length > 0) {
            SetValue(attributes, L"S304", KxceComn_FormatReal(length, 2));
            SetValue(attributes, L"S402", KxceComn_FormatReal(rise / length, 5));
        } else {
            // Without a slope the length is rounded to a whole number: 1234.6 becomes 1235.
            SetValue(attributes, L"S304",
                     host::Format(L"%d", static_cast<int>(std::lround(length))));
        }
        (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attributes, true);
        (void)RuleComn_blockRefresh(piece);
        if (!InSectionDocument()) {
            KxceComn_Draw3D(piece, 2, 1);
            (void)KxceComn_AutoHideEntity(piece);
        }
        return;
    }
    if (heightFlag == 0)
        return;
    host::ObjectIdList symbols;
    (void)RootComn_GetConnectBlock3(routeGroup, part, symbols, nullptr, 2, 0);
    const double e = host::WtoF(heightText);
    for (const host::ObjectId riser : symbols) {
        // The query can also return other symbols; those of another type are passed over.
        if (PipeComn_PgetPartsType(riser) != 7)
            continue;
        host::StringList attributes = RecordOf(riser, kxcomn::kAttributeApp);
        const std::wstring lengthText = ValueOf(attributes, L"S304");
        const double f = host::WtoF(ValueOf(attributes, L"S401"));
        // "+" and "-" stand for open lengths without a number. They count as 4000 and -1200 here
        // so that the riser has a span to test the height against.
        const double length = lengthText == L"+"   ? 4000.0
                              : lengthText == L"-" ? -1200.0
                                                   : host::WtoF(lengthText);
        // min and max are needed because a negative length puts the far end below the start. The
        // limits themselves belong to the span.
        if (e < std::min(f, f + length) || e > std::max(f, f + length))
            continue;
        // An open riser keeps its sign as length; only its start moves to the part.
        if (lengthText == L"+" || lengthText == L"-") {
            SetValue(attributes, L"S401", heightText);
        } else if (std::abs(e - (f + length)) > std::abs(e - f) || force) {
            // The height lies nearer the start, so the start moves and the far end stays. From
            // 1000 with length 3000, a height of 2000 gives S401 2000 and S304 2000, still ending
            // at 4000. Fractions of the length are cut off.
            SetValue(attributes, L"S304", host::Format(L"%d", static_cast<int>(f + length - e)));
            SetValue(attributes, L"S401", heightText);
        } else {
            // The far end is nearer, or equally near, so it moves and the start stays: in the same
            // riser a height of 3500 gives S304 2500 with S401 still 1000.
            SetValue(attributes, L"S304", host::Format(L"%d", static_cast<int>(e - f)));
        }
        (void)hostutil::WriteXDataStrings(riser, kxcomn::kAttributeApp, attributes, true);
        return;
    }
}

// Gives the reference its stored scale back and scales the block's contents by the difference, so
// the part keeps its size on the drawing. With a present scale of 10 and a stored one of 2, the
// contents grow by 5. Fewer than three stored numbers mean there is nothing to restore.
void ApplySectionWorkScale(host::ObjectId part)
{
    const host::StringList stored = RecordOf(part, kSectionWorkApp);
    if (stored.size() < 3)
        return;
    auto reference = host::OpenForWrite<host::BlockReference>(part);
    if (!reference)
        return;
    const double present = reference->ScaleFactors().sx;  // s
    const host::Scale3d restored(host::WtoF(stored[0]), host::WtoF(stored[1]),
                                 host::WtoF(stored[2]));  // (a, b, c)
    // Tested before anything is written, since the factor below divides by this value.
    if (restored.sx == 0)
        return;
    (void)reference->SetScaleFactors(restored);
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return;
    const host::Matrix3d scaling = host::Matrix3d::Scaling(present / restored.sx, block->Origin());
    for (const host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForWrite<host::Entity>(id);
        if (!member)
            continue;
        auto* nested = host::Cast<host::BlockReference>(member.get());
        if (nested == nullptr) {
            (void)member->TransformBy(scaling);
            continue;
        }
        // A nested part keeps its own scale: its definition is scaled, its position moved.
        if (auto inner = host::OpenForWrite<host::BlockRecord>(nested->BlockRecordId())) {
            // The nested definition is scaled about its own origin, which keeps its contents in
            // place relative to its insertion point.
            const host::Matrix3d innerScaling =
                host::Matrix3d::Scaling(present / restored.sx, inner->Origin());
            for (const host::ObjectId innerId : inner->EntityIds())
                if (auto innerMember = host::OpenForWrite<host::Entity>(innerId))
                    (void)innerMember->TransformBy(innerScaling);
        }
        // The insertion point moves about the outer block's origin, so the distances between
        // nested parts grow by the same factor as the parts: 10 from the origin becomes 50 at
        // factor 5.
        host::Point3d position = nested->Position();
        (void)nested->SetPosition(position.TransformBy(scaling));
    }
}

}  // namespace tarvo::equipment
