// Count note deletion: the notes of one index leave the piece, the run's records follow.
#include "tarvo/annotation/count_notes.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/view.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// Deletes count notes from a part's block and keeps the records on its wiring run in step.
// EraseCountNotes settles the note's kind and index, erases the matching entities, then has
// CollectWiringRun gather the connected pieces. If none of them shows a note of that kind any
// more, the kind's record is removed from the whole run. Kind and index must be read before
// erasing, and the run searched after it. Hidden-line breaks are redone last, when the block has
// its new content.
constexpr wchar_t kCountIndexApp[] = L"KX_JOSU_INDEX";
constexpr wchar_t kWireCountApp[] = L"KX_WIREJOSU";
constexpr wchar_t kWireSizeApp[] = L"KX_WIRESIZE";
constexpr int kWiringKind = 3;
constexpr int kEquipmentClass = 0;
constexpr int kRiserSymbolClass = 7;

// The KX_JOSU_INDEX strings of one entity: element 0 is the index shared by notes that belong
// together, element 1 the kind. Either may be absent, so sizes are checked before an element is
// read.
struct CountIndex {
    host::StringList elements;
    bool present = false;
};

CountIndex ReadCountIndex(host::ObjectId entity)
{
    CountIndex index;
    index.present = hostutil::ReadXDataStrings(entity, kCountIndexApp, index.elements) ==
                    hostutil::XDataRead::Found;
    return index;
}

int WholeNumber(const std::wstring& text)
{
    return host::WtoI(text);
}

// A pipe counts as wiring when field 1 of its KX_LINK record is the raceway word.
bool IsRacewayPipe(host::ObjectId part)
{
    const std::optional<host::StringList> link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return false;
    const host::StringList fields = host::Split(link->front(), L"|");
    // The size test comes first, since a record without a separator yields a single field. In
    // "a|b|c" the word compared is "b".
    return fields.size() > 1 && fields[1] == tarvo::LoadText(tarvo::res::kRacewayWord);
}

host::ObjectIdList BlockMembers(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return {};
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    // The ids are returned by value, so a caller can erase members while looping over them. An
    // unreadable part gives an empty list, and loops over it do nothing.
    return block ? block->EntityIds() : host::ObjectIdList{};
}

std::wstring LinetypeOf(host::ObjectId part)
{
    auto entity = host::OpenForRead<host::Entity>(part);
    return entity ? entity->Linetype() : std::wstring{};
}

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

host::ObjectIdList FirstGroupMembers(host::ObjectId part, int kind)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kind, 0);
    // Only the first group of the kind is used, even when the part belongs to several.
    if (groups.empty())
        return {};
    auto group = host::OpenForRead<host::Group>(groups.front());
    return group ? group->AllEntityIds() : host::ObjectIdList{};
}

bool SameConnectPoint(const std::vector<host::Point3d>& a, const std::vector<host::Point3d>& b)
{
    // One shared point is enough, whichever ends meet. A piece without connection points touches
    // nothing.
    for (const host::Point3d& p : a)
        for (const host::Point3d& q : b)
            if (p.IsEqualTo(q))
                return true;
    return false;
}

// Walks depth first through the group and writes into the caller's list. That list is also the
// record of visited pieces, so it must outlive the walk and hold the start piece before the first
// step.
class WiringRunWalk {
public:
    WiringRunWalk(host::ObjectIdList members, std::wstring linetype, host::ObjectIdList& run)
        : m_members(std::move(members)), m_linetype(std::move(linetype)), m_run(run)
    {
    }

    void FollowFrom(host::ObjectId piece, const host::Point3d& point)
    {
        host::ObjectIdList candidates;
        int count = 0;
        (void)RootComn_GetConnectBlock7(m_members, piece, point, candidates, &count, 0,
                                        kWiringKind);
        if (candidates.empty())
            return;
        // Tested over all candidates before any is taken, so no other piece meeting at that point
        // joins from here either.
        if (std::any_of(candidates.begin(), candidates.end(),
                        [](host::ObjectId id) { return tarvo::RouteKindOf(id) == 0; }))
            return;  // the run ends at equipment
        for (const host::ObjectId candidate : candidates) {
            // The visited check ends the recursion: a piece's points include the one it was
            // reached by, which leads back to pieces already in the run.
            if (tarvo::RouteKindOf(candidate) != kWiringKind || Contains(candidate))
                continue;
            const std::vector<host::Point3d> points = ConnectPointsOf(candidate);
            // Size is tested before Accept because Accept may remove a piece from the run, which
            // must not happen for a tee that is then left out.
            if (points.size() >= 3 || !Accept(candidate, points))
                continue;
            m_run.push_back(candidate);
            for (const host::Point3d& next : points)
                FollowFrom(candidate, next);
        }
    }

private:
    bool Contains(host::ObjectId id) const
    {
        return std::find(m_run.begin(), m_run.end(), id) != m_run.end();
    }

    // The first piece of the run sharing a point with the candidate and of the same block class
    // decides: the candidate is refused when its linetype is another or the piece's is the run's;
    // otherwise it takes the piece's place.
    bool Accept(host::ObjectId candidate, const std::vector<host::Point3d>& points)
    {
        const int candidateClass = ClassifyPartBlock(candidate);
        for (auto it = m_run.begin(); it != m_run.end(); ++it) {
            // Pieces of another class do not decide. A route piece met only by an elbow of class 2
            // finds no rival here and is accepted.
            if (!SameConnectPoint(ConnectPointsOf(*it), points) ||
                ClassifyPartBlock(*it) != candidateClass)
                continue;
            // The start piece is never displaced: its linetype is the run's own, so a rival of its
            // class is refused.
            if (LinetypeOf(candidate) != m_linetype || LinetypeOf(*it) == m_linetype)
                return false;
            // Erasing invalidates the iterator, so the loop must end here. The caller appends the
            // candidate at the end of the run, not in the freed position.
            m_run.erase(it);
            return true;
        }
        return true;
    }

    host::ObjectIdList m_members;
    std::wstring m_linetype;
    host::ObjectIdList& m_run;
};

bool RunShowsKind(const host::ObjectIdList& run, int kind)
{
    for (const host::ObjectId piece : run)
        for (const host::ObjectId member : BlockMembers(piece)) {
            const CountIndex index = ReadCountIndex(member);
            // Only a note that states its kind in element 1 counts; one with a shorter index is
            // passed over.
            if (index.elements.size() >= 2 && WholeNumber(index.elements[1]) == kind)
                return true;
        }
    return false;
}

// The hidden-line breaks of the piece under the equipment and riser symbols of its wiring
// group are made again after its block changed.
void RedoHiddenLines(host::ObjectId part)
{
    (void)KxceComn_UndoHide(part);
    for (const host::ObjectId member : FirstGroupMembers(part, kWiringKind)) {
        const int memberClass = ClassifyPartBlock(member);
        // Class -1, which also stands for an unreadable part, is skipped here together with the
        // route pieces.
        if (memberClass != kEquipmentClass && memberClass != kRiserSymbolClass)
            continue;
        (void)KxceComn_HideUnderObject(member, part, nullptr, false);
        (void)RuleComn_blockRefresh(member);
    }
}

}  // namespace

int ClassifyPartBlock(host::ObjectId part)
{
    // Zero-filled, so the view below ends at a terminator even if nothing is written.
    std::array<wchar_t, 1024> buffer{};
    if (KxComn_GetIDByBlockName(part, buffer.data()) != 0)
        return -1;
    const std::wstring_view name(buffer.data());
    if (name.starts_with(L"KK"))
        return 0;
    if (name.starts_with(L"RT"))
        return 1;
    // The longer prefixes must come before "RB", which would match them too: "RBS1" gives 7 here
    // and would give 2 if "RB" were tested first.
    if (name.starts_with(L"RBS"))
        return 7;
    if (name.starts_with(L"RBT"))
        return 3;
    if (name.starts_with(L"RB"))
        return 2;
    return -1;
}

int GetCountNoteKind(host::ObjectId note, host::ObjectId part)
{
    {
        auto entity = host::OpenForRead<host::Entity>(note);
        if (!entity)
            return 0;
        if (entity->Layer() != KXANNO_LAYER)
            return 3;
    }
    const CountIndex index = ReadCountIndex(note);
    if (index.elements.size() >= 2)
        return WholeNumber(index.elements[1]);
    // A note without a stated kind takes it from the part's record, so the answer can change once
    // that record is removed.
    return hostutil::HasXData(part, kWireCountApp) ? 1 : 2;
}

void CollectWiringRun(const std::wstring& partHandle, int routeKind, host::ObjectIdList& run)
{
    // Cleared before any early return, so the caller never keeps pieces of a previous run.
    run.clear();
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr)
        return;
    const host::ObjectId part = tarvo::IdOfHandleText(*drawing, partHandle);
    if (part.IsNull() || !host::OpenForRead<host::Entity>(part))
        return;
    // The part goes in first so that the walk neither adds it again nor turns back through it.
    run.push_back(part);
    WiringRunWalk walk(FirstGroupMembers(part, routeKind), LinetypeOf(part), run);
    // One walk serves all start points, so in a closed loop the second end finds the pieces
    // already taken from the first.
    for (const host::Point3d& point : ConnectPointsOf(part))
        walk.FollowFrom(part, point);
}

bool EraseCountNotes(host::ObjectId part, host::ObjectId note)
{
    // Read while the note still exists; the loop below may erase it, and the kind is needed again
    // for the records.
    const int kind = GetCountNoteKind(note, part);
    if (kind != 1 && kind != 2)
        return false;
    const CountIndex noteIndex = ReadCountIndex(note);
    // The note's own index; without one every count note of the part matches.
    const bool noteHasIndex = noteIndex.present && !noteIndex.elements.empty();
    // The 0 is only a filler: without an index of its own the note matches every member before
    // this value is compared.
    const int index = noteHasIndex ? WholeNumber(noteIndex.elements[0]) : 0;

    const int routeKind = tarvo::RouteKindOf(part);
    // True means the note was recognised, not that something was erased.
    if (routeKind != kWiringKind && !(routeKind == 1 && IsRacewayPipe(part)))
        return true;

    bool erased = false;
    for (const host::ObjectId member : BlockMembers(part)) {
        {
            auto entity = host::OpenForRead<host::Entity>(member);
            if (!entity || entity->Layer() != KXANNO_LAYER)
                continue;
        }
        const CountIndex memberIndex = ReadCountIndex(member);
        // For a note of index 2, members of index 2, of a negative index or without an index go,
        // while one of index 3 stays.
        const bool sameIndex =
            !memberIndex.present || memberIndex.elements.empty() || !noteHasIndex ||
            WholeNumber(memberIndex.elements[0]) < 0 ||
            WholeNumber(memberIndex.elements[0]) == index;
        if (!sameIndex)
            continue;
        if (auto entity = host::OpenForWrite<host::Entity>(member);
            entity && entity->Erase() == host::Status::Ok)
            erased = true;
    }
    // When nothing was erased the records still hold, so neither the run nor the hidden lines are
    // touched.
    if (!erased)
        return true;
    (void)RuleComn_blockRefresh(part);

    host::ObjectIdList run;
    CollectWiringRun(KxceComn_GetHandleStringById(part), routeKind, run);
    // The run includes the part itself, so another note of this kind left in its own block keeps
    // the records. Kind 1 drops KX_WIREJOSU and kind 2 KX_WIRESIZE; the other record stays.
    if (!RunShowsKind(run, kind))
        for (const host::ObjectId piece : run)
            (void)ApiComn_removeXData(piece, kind == 1 ? kWireCountApp : kWireSizeApp);
    RedoHiddenLines(part);
    host::UpdateDisplay();
    return true;
}
