// Plan parts made again from the pipe parts of a linked section drawing.
#include "tarvo/pipe/engine/section/plan_from_section.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/plane_blocks.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/pipe/engine/section/section_rows.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace tarvo::pipe {
namespace {

// Makes plan parts from the parts of a section drawing. The parts are first grouped into chains by
// touching connection points; each chain then takes its frame (link point, height, group,
// direction code) from the plan counterpart of its first part, and every part of the chain is
// mapped into the plan with that frame. Joining the new pieces to their neighbours is a second
// pass, because it needs the counterparts of the whole chain. PipeComn_MakePlanFromSection drives
// these steps inside a scope on the plan document.
constexpr wchar_t kNoPlanMessage[] = L"平面作成ができません。";
// Also the cell size of the point index. Looking only at the neighbouring cells finds every touch
// because a cell is no smaller than this distance.
constexpr double kChainTouchTolerance = 0.5;
constexpr double kChainHeightTolerance = 1.0;

// The part's marks on the layer (a route piece's stand-ins for them when it has too few).
std::vector<host::Point3d> ChainMarksOn(host::ObjectId part, const std::wstring& layer)
{
    // The result code is dropped; callers go by the number of points and fill up with
    // ChainTwoPoints where they need two.
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

// The one slot shared by SetSectionRebuildRoutine and RunSectionRebuildRoutine; null until a
// routine is set.
SectionRebuildRoutine& RebuildSlot()
{
    static SectionRebuildRoutine routine = nullptr;
    return routine;
}

// Connection points are hashed by the cell of the tolerance they fall in; a touch is looked for
// in the cell and its neighbours.
struct ChainCellKey {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const ChainCellKey&, const ChainCellKey&) = default;
};
// Different cells may share a hash value; the map then tells them apart by the key's equality, so
// a collision costs time but gives no false cell.
struct ChainCellHash {
    std::size_t operator()(const ChainCellKey& key) const noexcept
    {
        return std::hash<std::int64_t>()(key.x * 73856093LL ^ key.y * 19349663LL);
    }
};

ChainCellKey ChainCellOf(const host::Point3d& point)
{
    return {static_cast<std::int64_t>(std::floor(point.x / kChainTouchTolerance)),
            static_cast<std::int64_t>(std::floor(point.y / kChainTouchTolerance))};
}

// Holds a reference to the part list, not a copy: the list must outlive the index and must not
// change while it is used.
class ChainPointIndex {
public:
    explicit ChainPointIndex(const std::vector<ChainPart>& parts) : m_parts(parts)
    {
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (const host::Point3d& point : parts[i].points)
                m_cells[ChainCellOf(point)].push_back(i);
    }

    // The parts with a connection point within the tolerance of one of part's.
    template <typename Visit>
    void ForEachTouching(std::size_t part, Visit&& visit) const
    {
        // The same part can be visited more than once, when it touches at several points or has
        // several points in one cell. Callers have to tolerate repeats.
        for (const host::Point3d& point : m_parts[part].points) {
            const ChainCellKey centre = ChainCellOf(point);
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                for (std::int64_t dy = -1; dy <= 1; ++dy) {
                    const auto found = m_cells.find({centre.x + dx, centre.y + dy});
                    if (found == m_cells.end())
                        continue;
                    // Sharing a neighbouring cell makes a part only a candidate, since points
                    // there can be up to two cells apart; the real distance decides.
                    for (std::size_t other : found->second)
                        if (other != part && Touches(point, m_parts[other]))
                            visit(other);
                }
        }
    }

private:
    static bool Touches(const host::Point3d& point, const ChainPart& part)
    {
        // Only x and y count, z is ignored, and a distance of exactly the tolerance is still a
        // touch.
        for (const host::Point3d& other : part.points)
            if (std::hypot(other.x - point.x, other.y - point.y) <= kChainTouchTolerance)
                return true;
        return false;
    }

    const std::vector<ChainPart>& m_parts;
    std::unordered_map<ChainCellKey, std::vector<std::size_t>, ChainCellHash> m_cells;
};

// An empty record counts as none, so callers may take front() of a returned record without a
// check.
std::optional<host::StringList> ChainPlaneRecordOf(host::ObjectId id)
{
    auto record = hostutil::XDataStrings(id, kPlaneLinkApp);
    if (record && record->empty())
        return std::nullopt;
    return record;
}

double ChainHeightOf(host::ObjectId id)
{
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(id, kxcomn::kHeightId));
}

// The plan counterpart the section part's KX_PLANE names in the plan; null without one.
host::ObjectId ChainCounterpartIn(host::ObjectId sectionPart, host::Document& plan)
{
    host::ObjectId linked;
    if (KxceComn_GetPlaneLink(sectionPart, plan, nullptr, &linked) != 0)
        return {};
    return linked;
}

// Gives exactly two points: none twice for an empty list, a single point doubled, and the first
// two of a longer list.
std::vector<host::Point3d> ChainTwoPoints(std::vector<host::Point3d> points, const host::Point3d& none)
{
    while (points.size() < 2)
        points.push_back(points.empty() ? none : points.front());
    points.resize(2);
    return points;
}

// What the parts of one chain are made from: the plan counterpart of its start, its link point,
// height, route group and reference points, and the direction code.
struct ChainPlanFrame {
    host::ObjectId counterpart;
    host::Point3d link;
    double height = 0.0;
    host::ObjectId group;
    std::vector<host::Point3d> connectRefs;
    std::vector<host::Point3d> lengthRefs;
    std::wstring code = L"A";
};

// Later sources override earlier ones: "A" by default, then the live palette's direction, then the
// second string of the start part's own plane record.
std::wstring ChainDirectionCode(host::ObjectId start)
{
    std::wstring code = L"A";
    if (const PipePaletteReads* reads = PaletteReads())
        if (CPipeView* palette = reads->LivePalette())
            code = reads->SectionDirection(*palette);
    if (const auto record = ChainPlaneRecordOf(start); record && record->size() > 1)
        code = (*record)[1];
    return code;
}

// Reads everything the chain needs before any part is made. The start's counterpart may be erased
// while the chain is worked through, so later parts must use these kept values and not read it
// again. Nothing is returned when the start has no plan link, and the chain is then left out.
std::optional<ChainPlanFrame> FrameOfChain(host::ObjectId start, host::Document& plan)
{
    ChainPlanFrame frame;
    if (KxceComn_GetPlaneLink(start, plan, &frame.link, &frame.counterpart) != 0 ||
        frame.counterpart.IsNull())
        return std::nullopt;
    frame.code = ChainDirectionCode(start);
    frame.group = RuleComn_getGroupID(frame.counterpart, kChainPieceKind);
    frame.height = ChainHeightOf(frame.counterpart);
    // Only a route piece has marks to serve as references; for any other counterpart the link
    // point stands in for all of them.
    if (PipeComn_GetPartKind(frame.counterpart) == kChainPieceKind) {
        frame.connectRefs = ChainTwoPoints(ChainMarksOn(frame.counterpart, KXCONECT_LAYER), frame.link);
        frame.lengthRefs =
            ChainTwoPoints(ChainMarksOn(frame.counterpart, KXLENGTH_LAYER), frame.link);
    } else {
        frame.connectRefs = {frame.link, frame.link};
        frame.lengthRefs = {frame.link, frame.link};
    }
    return frame;
}

// The angle is cut to whole degrees and folded into 0 to 179, so the direction of the line does
// not matter: 90.6 gives 90, and -90 gives (-90 + 180) % 180 = 90. An angle of 89.9 becomes 89 and
// is not vertical.
bool IsVerticalInSection(const std::vector<host::Point3d>& points)
{
    if (points.size() < 2)
        return false;
    const double degrees =
        std::atan2(points[1].y - points[0].y, points[1].x - points[0].x) * 180.0 / M_PI;
    int whole = static_cast<int>(degrees);
    whole = ((whole % 180) + 180) % 180;
    return whole == 90;
}

// A new plan part and the chain parts it is to be joined to.
struct Reconnection {
    host::ObjectId piece;
    host::ObjectIdList parts;
};

// Empty when part is not in the chain. The index is built from the chain's present connection
// marks at each call, and canStart is left false because only chain forming looks at it.
host::ObjectIdList ConnectedWithin(host::ObjectId part, const host::ObjectIdList& chain)
{
    std::vector<ChainPart> parts;
    for (host::ObjectId id : chain)
        parts.push_back({id, false, ChainMarksOn(id, KXCONECT_LAYER)});
    const auto self = std::find(chain.begin(), chain.end(), part);
    host::ObjectIdList connected;
    if (self == chain.end())
        return connected;
    const ChainPointIndex index(parts);
    index.ForEachTouching(static_cast<std::size_t>(self - chain.begin()), [&](std::size_t other) {
        // The index may report a part several times; the list keeps it once, at its first touch.
        if (std::find(connected.begin(), connected.end(), chain[other]) == connected.end())
            connected.push_back(chain[other]);
    });
    return connected;
}

// One section part's plan part; the reconnection it asks for, when any, goes to reconnections.
void MakePlanPartOf(host::ObjectId part, const host::ObjectIdList& chain,
                    const ChainPlanFrame& frame, host::Document& plan,
                    std::vector<Reconnection>& reconnections)
{
    // The former counterpart is erased only once its successor exists (a failed make keeps it).
    host::ObjectId former;
    if (const auto record = ChainPlaneRecordOf(part))
        former = IdOfHandleText(plan.GetDatabase(), record->front());
    host::StringList rows = hostutil::XDataStrings(part, kxcomn::kAttributeApp)
                                .value_or(host::StringList{});
    const host::Point3d insertion = RuleComn_getInsertPos(part);
    // In the section drawing y is the height, so the insertion's y becomes the plan part's height
    // value.
    SetSectionRowValue(rows, kxcomn::kHeightId, PipeComn_FormatNumber2(insertion.y));

    host::ObjectId made;
    // Set for a piece that stands upright in the section and so is a riser in plan. Its attributes
    // are settled by PipeComn_FixElevationAttrs, and the copied rows must not be written over them
    // below.
    bool riserPiece = false;
    const int kind = PipeComn_GetPartKind(part);
    if (kind == kChainPieceKind) {
        std::vector<host::Point3d> lengths =
            ChainTwoPoints(ChainMarksOn(part, KXLENGTH_LAYER), insertion);
        if (IsVerticalInSection(lengths)) {
            riserPiece = true;
            // With two parts in the chain, the riser runs between their insertion points instead
            // of between the piece's own length marks.
            if (chain.size() == 2)
                lengths = {RuleComn_getInsertPos(chain[0]), RuleComn_getInsertPos(chain[1])};
            const host::Point3d at = SectionPartPlanPoint(frame.code, insertion, lengths[0]);
            if (KxceComn_MakePipePlane(frame.code, at, part, lengths[1].y, lengths[0].y, &made) ==
                0)
                PipeComn_FixElevationAttrs(made);
        } else {
            const std::vector<host::Point3d> connects =
                ChainTwoPoints(ChainMarksOn(part, KXCONECT_LAYER), insertion);
            // How far the start's counterpart lies above this part; MapSectionPiecePoint turns it
            // into an offset across the section direction. Heights 1200 and 1150 give w = 50.
            const double w = frame.height - ChainHeightOf(part);
            // The order is fixed as the two connection points, then the two length points, each
            // mapped with its own reference.
            std::vector<host::Point3d> points;
            for (std::size_t i = 0; i < 2; ++i)
                points.push_back(MapSectionPiecePoint(frame.code, connects[i], frame.connectRefs[i],
                                                      frame.link, w));
            for (std::size_t i = 0; i < 2; ++i)
                points.push_back(MapSectionPiecePoint(frame.code, lengths[i], frame.lengthRefs[i],
                                                      frame.link, w));
            if (KxceComn_MakePlanePiece(part, std::move(points), frame.code, &made) == 0) {
                host::ObjectIdList kept = PartsJoinedToPlanPiece(part, chain);
                if (!kept.empty())
                    reconnections.push_back({made, std::move(kept)});
            }
        }
    } else if (kind == kChainRiserKind) {
        const host::Point3d at = SectionPartPlanPoint(frame.code, insertion, frame.link);
        // A riser seen from above has no extent, so all four points fall on one place. Its length
        // is kept as a positive number in the rows written further down.
        if (KxceComn_MakePlanePiece(part, {at, at, at, at}, frame.code, &made) == 0) {
            const double rise = std::abs(host::WtoF(SectionRowValue(rows, kxcomn::kLengthId)));
            SetSectionRowValue(rows, kxcomn::kLengthId, PipeComn_FormatNumber2(rise));
            reconnections.push_back({made, ConnectedWithin(part, chain)});
        }
    } else {
        // The result is not looked at here; the null test on made below covers a failure of every
        // branch.
        const host::Point3d at = SectionPartPlanPoint(frame.code, insertion, frame.link);
        (void)KxceComn_MakePlaneBlock(part, frame.code, at, &made);
    }
    if (made.IsNull())
        return;
    if (!riserPiece) {
        (void)PipeComn_FixElevationList(rows);
        (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, rows);
    }
    // The plan part takes over layer, linetype, weight and colour of the section part, when they
    // can be read.
    std::wstring layer, linetype;
    int lineWeight = 0;
    int colour = 0;
    if (RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour) == 0)
        KxComn_ExChangeProperties(made, layer.c_str(), linetype.c_str(), lineWeight, colour, 0, 0);
    std::wstring groupName;
    if (!frame.group.IsNull())
        (void)RootComn_AddGroupMember(frame.group, made, groupName);
    // Comes last, after the new part has its attributes and group. The comparison with made keeps
    // a part from being erased as its own predecessor.
    if (!former.IsNull() && former != made)
        EraseReplacedCounterpart(former, frame.code);
}

// Each successful replacement yields a new piece, and the next one must start from that, so piece
// moves on to the first part made. A failed or empty replacement leaves it as it was. Risers,
// parts without a counterpart and the piece itself are passed over.
void ChainReconnect(const Reconnection& reconnection, host::Document& plan)
{
    host::ObjectId piece = reconnection.piece;
    for (std::size_t i = 1; i < reconnection.parts.size(); ++i) {
        const host::ObjectId counterpart = ChainCounterpartIn(reconnection.parts[i], plan);
        if (counterpart.IsNull() || counterpart == piece ||
            PipeComn_GetPartKind(counterpart) == kChainRiserKind)
            continue;
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, piece, counterpart, made, nullptr,
                                 kChainPieceKind, false, false, false) == 0 &&
            !made.empty())
            piece = made.front();
    }
}

// All parts are made before the first reconnection, since ChainReconnect looks up the plan
// counterparts of other chain members.
void MakeChainPlanParts(const host::ObjectIdList& chain, host::Document& plan)
{
    const std::optional<ChainPlanFrame> frame = FrameOfChain(chain.front(), plan);
    if (!frame)
        return;
    std::vector<Reconnection> reconnections;
    for (host::ObjectId part : chain)
        MakePlanPartOf(part, chain, *frame, plan, reconnections);
    for (const Reconnection& reconnection : reconnections)
        ChainReconnect(reconnection, plan);
}

// Turns the erased-object look-ups on for the life of the scope.
class OpenErasedScope {
public:
    OpenErasedScope() { KxComn_openErased(true); }
    // Switches the look-ups off outright and does not restore an earlier state, so these scopes
    // must not be nested. Being a destructor, it also runs on an early exit.
    ~OpenErasedScope() { KxComn_openErased(false); }
    OpenErasedScope(const OpenErasedScope&) = delete;
    OpenErasedScope& operator=(const OpenErasedScope&) = delete;
};

}  // namespace

// Flood fill from each part that may start a chain and is not yet taken. The start is always the
// chain's first entry, which FrameOfChain relies on. With parts 0 to 3, only 1 able to start and
// touching 0 and 2, the chain holds 1, 0, 2; part 3 stays over and the whole result is refused. An
// empty list gives an empty result, not a refusal.
std::optional<std::vector<host::ObjectIdList>> FormSectionChains(
    const std::vector<ChainPart>& parts)
{
    const ChainPointIndex index(parts);
    std::vector<bool> taken(parts.size(), false);
    std::vector<host::ObjectIdList> chains;
    std::size_t remaining = parts.size();
    for (std::size_t start = 0; start < parts.size(); ++start) {
        if (taken[start] || !parts[start].canStart)
            continue;
        taken[start] = true;
        --remaining;
        host::ObjectIdList chain{parts[start].id};
        // Used as a stack, so the order of a chain beyond its start need not follow the run of the
        // pipe.
        std::vector<std::size_t> pending{start};
        while (!pending.empty()) {
            const std::size_t member = pending.back();
            pending.pop_back();
            index.ForEachTouching(member, [&](std::size_t other) {
                if (taken[other])
                    return;
                // Marked as soon as it is found, not when it is worked on; otherwise repeated
                // visits would add the part twice and count remaining down too far.
                taken[other] = true;
                --remaining;
                chain.push_back(parts[other].id);
                pending.push_back(other);
            });
        }
        chains.push_back(std::move(chain));
    }
    if (remaining != 0)
        return std::nullopt;
    return chains;
}

std::optional<std::vector<host::ObjectIdList>> FormSectionChains(const host::ObjectIdList& ids)
{
    std::vector<ChainPart> parts;
    parts.reserve(ids.size());
    for (host::ObjectId id : ids)
        parts.push_back({id,
                         PipeComn_GetPartKind(id) == kChainPieceKind &&
                             hostutil::HasXData(id, kPlaneLinkApp),
                         ChainMarksOn(id, KXCONECT_LAYER)});
    return FormSectionChains(parts);
}

// Section x runs along one plan axis, and w shifts the other. With section x = 30, w = 20 and
// reference x = 100, code B gives (80, 30) and code D gives (120, -30). Codes other than B, C and
// D are mapped as A.
host::Point3d MapSectionPiecePoint(const std::wstring& code, const host::Point3d& sectionPoint,
                                   const host::Point3d& reference, const host::Point3d& link,
                                   double w)
{
    const double x = sectionPoint.x;
    if (code == L"B")
        return {reference.x - w, x, 0};
    if (code == L"C")
        return {-x, reference.y - w, 0};
    if (code == L"D")
        return {reference.x + w, -x, 0};
    return {x, link.y + w, 0};
}

// Takes one plan coordinate from the section's x, with its sign turned for C and D, and the other
// from given. For insertion x = 30 and given (100, 200), A gives (30, 200) and D gives (100, -30).
// An unknown code returns given unchanged, unlike MapSectionPiecePoint, which falls back to A.
host::Point3d SectionPartPlanPoint(const std::wstring& code, const host::Point3d& insertion,
                                   const host::Point3d& given)
{
    if (code == L"A")
        return {insertion.x, given.y, 0};
    if (code == L"B")
        return {given.x, insertion.x, 0};
    if (code == L"C")
        return {-insertion.x, given.y, 0};
    if (code == L"D")
        return {given.x, -insertion.x, 0};
    return given;
}

// The piece itself is a member of the chain and equal in height, so it is in the result too.
// Risers are left out whatever their height; a part at 1001 still joins a piece at 1000.
host::ObjectIdList PartsJoinedToPlanPiece(host::ObjectId piece, const host::ObjectIdList& chain)
{
    const double height = ChainHeightOf(piece);
    host::ObjectIdList kept;
    for (host::ObjectId part : chain)
        if (PipeComn_GetPartKind(part) != kChainRiserKind &&
            std::abs(ChainHeightOf(part) - height) <= kChainHeightTolerance)
            kept.push_back(part);
    return kept;
}

// Link records under the plain name and under the name with the direction code are emptied before
// the part is erased, and only where they are present.
void EraseReplacedCounterpart(host::ObjectId former, const std::wstring& code)
{
    for (const std::wstring& app : {std::wstring(kPlaneLinkApp), kPlaneLinkApp + code})
        if (hostutil::HasXData(former, app))
            (void)hostutil::WriteXDataStrings(former, app, {});
    (void)RuleComn_eraseAll(former);
}

// Passing null takes the routine out again; running is then a no-op.
void SetSectionRebuildRoutine(SectionRebuildRoutine routine)
{
    RebuildSlot() = routine;
}

void RunSectionRebuildRoutine()
{
    if (RebuildSlot() != nullptr)
        RebuildSlot()();
}

}  // namespace tarvo::pipe

// Makes the piece first and links it to the section part afterwards, with the direction code
// stored alongside. On -1 newId is not written, so callers can test their own null id.
int KxceComn_MakePlanePiece(host::ObjectId sectionPart, std::vector<host::Point3d> points,
                            const std::wstring& code, host::ObjectId* newId)
{
    host::ObjectId made;
    if (KxceComn_MakeRouteMarkPlane(sectionPart, std::move(points), code, &made) != 0 ||
        made.IsNull())
        return -1;
    const host::StringList extras{code};
    (void)KxceComn_SetPlane(made, sectionPart, &extras, tarvo::kPlaneLinkApp);
    if (newId != nullptr)
        *newId = made;
    return 0;
}

// Does nothing unless the current document is a section drawing with a plan that can be opened.
void PipeComn_MakePlanFromSection(const host::ObjectIdList& sectionParts)
{
    using namespace tarvo;
    using namespace tarvo::pipe;
    host::Document* section = host::DocumentManager::Get().Current();
    if (CSecCtrl::FindPlanOfDocument(nullptr, section) != CSecCtrl::kSectionDrawingRole)
        return;
    // Chains are formed before the plan is touched. One part that belongs to no chain stops the
    // whole run with a message, and no plan part is made.
    const auto chains = FormSectionChains(sectionParts);
    if (!chains) {
        host::Print(kNoPlanMessage);
        return;
    }
    host::Document* plan = nullptr;
    if (!CSecCtrl::GetPlanRecord(section, plan) || plan == nullptr)
        return;
    PartnerDocumentScope scope(*plan);
    if (!scope.IsOpen())
        return;
    {
        // Covers the making and the display update only; the look-ups are off again when the
        // rebuild routine runs, while the plan's document scope is still open.
        const OpenErasedScope erased;
        for (const host::ObjectIdList& chain : *chains)
            MakeChainPlanParts(chain, *plan);
        PipeComn_UpdateDisplay();
    }
    RunSectionRebuildRoutine();
}
