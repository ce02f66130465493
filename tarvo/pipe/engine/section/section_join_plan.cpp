// A join drawn in a linked section drawing judged and kept in step in the plan.
#include "tarvo/pipe/engine/section/section_join_plan.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_view_steps.h"
#include "tarvo/pipe/engine/section/plan_from_section.h"
#include "tarvo/pipe/engine/section/section_rows.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>

namespace {

// Works on the plan while a join is drawn in its section drawing, once before the fittings are
// made and once after the commit. The early step tells from the plan counterparts whether the two
// parts meet at one height, and readies the palette or erases a counterpart. The later step first
// corrects the plan part after a reducer, then has the committed parts mirrored, then merges their
// plan route groups. Section and plan parts find each other through plane links, and changes to
// plan parts made here run inside a PartnerDocumentScope.
constexpr int kJoinPlanPieceKind = 1;
constexpr int kJoinPlanRiserKind = 7;
constexpr int kJoinPlanReducerKind = 8;
constexpr int kJoinPlanGroupKind = 1;
constexpr int kJoinPlanSectionMode = 2;

// The plan of the current section drawing; null elsewhere.
host::Document* JoinPlanOfCurrent()
{
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    // Both entry points stop on the null returned here, so in a document of another role they
    // change nothing.
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole ||
        !CSecCtrl::GetPlanRecord(current, plan))
        return nullptr;
    return plan;
}

host::ObjectId JoinPlanCounterpart(host::ObjectId sectionPart, host::Document& plan)
{
    host::ObjectId linked;
    // A link result of 0 means success; without a link the id is null, and the callers below test
    // for that before using it.
    if (sectionPart.IsNull() || KxceComn_GetPlaneLink(sectionPart, plan, nullptr, &linked) != 0)
        return {};
    return linked;
}

// Picks the coordinate that runs across the section: Y for these two codes, X for any other.
bool JoinPlanAlongX(const std::wstring& code)
{
    return code == L"A" || code == L"C";
}

// The section part's S304 as a magnitude; nullopt when it holds no number.
std::optional<double> JoinPlanRiseOf(host::ObjectId part)
{
    const std::wstring text = tarvo::pipe::SectionRowValue(tarvo::pipe::SectionRowsOf(part),
                                                           kxcomn::kLengthId);
    // A lone sign has no digits, so it counts as no number, just as empty text does.
    if (text.empty() || text == L"+" || text == L"-")
        return std::nullopt;
    return std::fabs(host::WtoF(text));
}

// The plan counterpart of the part after the reducer takes the section part's rise. True when it
// changed.
bool JoinPlanMatchRise(host::ObjectId reducer, host::ObjectId after, host::Document& plan,
                       const std::wstring& code)
{
    // The rises and the reducer's position are read before the scope below makes the plan current.
    const std::optional<double> rise = JoinPlanRiseOf(after);
    const host::ObjectId counterpart = JoinPlanCounterpart(after, plan);
    if (!rise || counterpart.IsNull())
        return false;
    const std::optional<double> planRise = JoinPlanRiseOf(counterpart);
    // Differences under 0.5 are left alone: 1200 against 1200.4 changes nothing and returns false,
    // which also spares the extra mirroring in PipeComn_SectionJoinPlanStep. A counterpart without
    // a number goes on to be written.
    if (planRise && std::fabs(*planRise - *rise) < 0.5)
        return false;
    const host::Point3d reducerAt = RuleComn_getInsertPos(reducer);
    tarvo::PartnerDocumentScope scope(plan);
    if (!scope.IsOpen())
        return false;
    const int kind = PipeComn_GetPartKind(counterpart);
    if (kind == kJoinPlanRiserKind) {
        host::StringList rows = tarvo::pipe::SectionRowsOf(counterpart);
        const std::wstring old = tarvo::pipe::SectionRowValue(rows, kxcomn::kLengthId);
        // The rise arrives without its sign, so the riser's own direction is taken from its old
        // text: "-300" with a rise of 450 becomes "-450". Empty old text counts as positive.
        const double sign = !old.empty() && old.front() == L'-' ? -1.0 : 1.0;
        tarvo::pipe::SetSectionRowValue(rows, kxcomn::kLengthId,
                                        host::Format(L"%d", static_cast<int>(sign * *rise)));
        return tarvo::pipe::WriteSectionRows(counterpart, rows);
    }
    // Counterparts other than risers and route pieces keep their rows and geometry.
    if (kind != kJoinPlanPieceKind)
        return false;
    std::vector<host::Point3d> lengths;
    host::ObjectId read = counterpart;
    if (KxComn_GetConnectPoint(read, lengths, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        lengths.size() < 2)
        return false;
    // The end moved is the one nearer where the reducer lies across the section.
    const host::Point3d toFirst = tarvo::pipe::SectionPartPlanPoint(code, reducerAt, lengths[0]);
    const host::Point3d toSecond = tarvo::pipe::SectionPartPlanPoint(code, reducerAt, lengths[1]);
    // The end with the shorter way to its mapped point moves and the other stays fixed. With the
    // first end 30 away and the second 900 away, the first moves; on equal distances the second
    // does.
    const bool moveFirst = lengths[0].DistanceTo(toFirst) < lengths[1].DistanceTo(toSecond);
    const host::Point3d kept = moveFirst ? lengths[1] : lengths[0];
    const host::Point3d moved = moveFirst ? toFirst : toSecond;
    double length = 0.0;
    if (PipeComn_rootReplaceBlock(counterpart, kept, moved, kept, moved, &length) != 0)
        return false;
    // Read only after the block is replaced, so that the rows written back are the current ones
    // with just the length changed.
    host::StringList rows = tarvo::pipe::SectionRowsOf(counterpart);
    tarvo::pipe::SetSectionRowValue(rows, kxcomn::kLengthId, host::Format(L"%.*g", 15, length));
    return tarvo::pipe::WriteSectionRows(counterpart, rows);
}

// The plan route groups of the parts' counterparts made one when there are several.
void JoinPlanGroups(const host::ObjectIdList& parts, host::Document& plan)
{
    host::ObjectIdList counterparts;
    host::ObjectIdList groups;
    for (host::ObjectId part : parts) {
        const host::ObjectId counterpart = JoinPlanCounterpart(part, plan);
        if (counterpart.IsNull())
            continue;
        counterparts.push_back(counterpart);
        const host::ObjectId group = RuleComn_getGroupID(counterpart, kJoinPlanGroupKind);
        // Each group is listed once, and a counterpart without a group still joins the member
        // list. Groups G1, none, G2 merge all three counterparts; G1, none, G1 leave one group, so
        // nothing is done.
        if (!group.IsNull() && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    if (groups.size() < 2)
        return;
    tarvo::PartnerDocumentScope scope(plan);
    if (scope.IsOpen())
        (void)RootComn_MakeGroup(counterparts, groups);
}

}  // namespace

std::wstring PipeComn_SectionJoinCode(CPipeView* palette)
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (tarvo::SeparateSectionDocuments()) {
        SecPlanRecord record;
        int index = -1;
        // The index is checked against the names before use; a failed lookup or a short list falls
        // through to "A" without asking the palette.
        if (CSecCtrl::FindPlanOfDocument(&record, current, &index) ==
                CSecCtrl::kSectionDrawingRole &&
            index >= 0 && static_cast<std::size_t>(index) < record.sectionNames.size())
            return record.sectionNames[static_cast<std::size_t>(index)];
    } else if (const auto* reads = tarvo::pipe::PaletteReads(); reads != nullptr && palette) {
        if (std::wstring code = reads->SectionDirection(*palette); !code.empty())
            return code;
    }
    return L"A";
}

std::optional<int> PipeComn_SectionJoinHeightFlag(host::ObjectId lastPart, host::ObjectId piece,
                                                  CPipeView* palette,
                                                  std::optional<int>& savedMode)
{
    // The returns of nullopt all come before the palette or the plan is touched, so a caller that
    // gets one has nothing to undo.
    host::Document* plan = JoinPlanOfCurrent();
    if (plan == nullptr)
        return std::nullopt;
    const std::wstring code = PipeComn_SectionJoinCode(palette);
    const host::ObjectId lastCounterpart = JoinPlanCounterpart(lastPart, *plan);
    const host::ObjectId pieceCounterpart = JoinPlanCounterpart(piece, *plan);
    if (lastCounterpart.IsNull() || pieceCounterpart.IsNull())
        return std::nullopt;
    tarvo::PartnerDocumentScope scope(*plan);
    if (!scope.IsOpen())
        return std::nullopt;
    // Both points are taken now because the last part's counterpart may be erased further down.
    const host::Point3d a = RuleComn_getInsertPos(lastCounterpart);
    const host::Point3d b = RuleComn_getInsertPos(pieceCounterpart);
    // Fractions are dropped before comparing, so 1200.2 and 1200.9 count as meeting.
    const bool apart = JoinPlanAlongX(code)
                           ? static_cast<long long>(a.y) != static_cast<long long>(b.y)
                           : static_cast<long long>(a.x) != static_cast<long long>(b.x);
    const int kind = PipeComn_GetPartKind(lastCounterpart);
    const auto* reads = tarvo::pipe::PaletteReads();
    if (kind == kJoinPlanPieceKind || kind == kJoinPlanRiserKind) {
        if (palette != nullptr && reads != nullptr) {
            // The palette stays in mode 2 on return, and savedMode holds the earlier mode. Without
            // a palette, savedMode is left as the caller passed it.
            savedMode = reads->SectionMode(*palette);
            reads->SetSectionMode(*palette, kJoinPlanSectionMode);
        }
    } else {
        (void)RuleComn_eraseAll(lastCounterpart);
    }
    return apart ? 1 : 0;
}

void PipeComn_SectionJoinPlanStep(const host::ObjectIdList& committed, host::ObjectId oldLast,
                                  CPipeView* palette, dragdata* drag)
{
    host::Document* plan = JoinPlanOfCurrent();
    if (plan == nullptr || committed.empty())
        return;
    const auto* reads = tarvo::pipe::PaletteReads();
    const double outerDiameter =
        reads != nullptr && palette != nullptr ? reads->SecondDiameter(*palette) : 0.0;
    // The old last part goes at the end so that it can be the part after a reducer that closes the
    // committed list.
    host::ObjectIdList walked = committed;
    if (!oldLast.IsNull())
        walked.push_back(oldLast);
    const auto reducer = std::find_if(walked.begin(), walked.end(), [](host::ObjectId id) {
        return PipeComn_GetPartKind(id) == kJoinPlanReducerKind;
    });
    // The end test must come before the reducer's neighbour is read. The extra mirroring below
    // runs only when the plan part really changed.
    if (reducer != walked.end() && reducer + 1 != walked.end() &&
        JoinPlanMatchRise(*reducer, *(reducer + 1), *plan, PipeComn_SectionJoinCode(palette))) {
        // Without an old last part the neighbour is repeated, since MirrorSectionToPlan turns down
        // lists of two parts or fewer.
        const host::ObjectIdList three{*reducer, *(reducer + 1), oldLast.IsNull() ? *(reducer + 1)
                                                                                  : oldLast};
        if (drag != nullptr) {
            // Searched from the back, so with several risers the one committed last gives the
            // point.
            const auto riser = std::find_if(committed.rbegin(), committed.rend(),
                                            [](host::ObjectId id) {
                                                return PipeComn_GetPartKind(id) ==
                                                       kJoinPlanRiserKind;
                                            });
            if (riser != committed.rend())
                drag->point = RuleComn_getInsertPos(*riser);
            else
                drag->point.y += 0.5;
        }
        // Counts entries, not distinct parts. A committed reducer and neighbour with an
        // uncommitted old last part give 2; a neighbour repeated for want of an old last part
        // gives 3.
        const auto ofCommit = static_cast<std::size_t>(
            std::count_if(three.begin(), three.end(), [&](host::ObjectId id) {
                return std::find(committed.begin(), committed.end(), id) != committed.end();
            }));
        PipeComn_SectionLinkAfterCommit(three, palette, 0, nullptr, ofCommit, outerDiameter);
    }
    PipeComn_SectionLinkAfterCommit(committed, palette, 0, nullptr, committed.size(),
                                    outerDiameter);
    // Comes last because counterparts made by the mirroring above can be found through their links
    // only now.
    JoinPlanGroups(committed, *plan);
}
