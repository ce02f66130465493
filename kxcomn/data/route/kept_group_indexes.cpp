#include "kxcomn/data/route/kept_group_indexes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/member_point_index.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kxcomn::route {
namespace {

using PointList = std::vector<host::Point3d>;
// The drawing's changes since an index was last current (host::ChangedSince): asked once per
// question and passed to each test of it; nullopt when the drawing no longer remembers that far.
using Changes = std::optional<std::vector<host::ObjectId>>;

// Where each member of an index stands. By the members' slots in their drawing in a plain array
// when the slots lie close enough together (a route's parts are made one after another, each with
// its definitions and records, a couple of hundred slots a part), so that a new order of a long
// group is written in one pass without hashing; by a hash of the ids otherwise.
class MemberPositions {
public:
    void Assign(const host::ObjectIdList& members)
    {
        m_dense.clear();
        m_hashed.clear();
        if (members.empty())
            return;
        auto [low, high] = std::minmax_element(
            members.begin(), members.end(),
            [](host::ObjectId a, host::ObjectId b) { return a.Slot() < b.Slot(); });
        m_serial = members.front().DatabaseSerial();
        const bool oneDrawing = std::all_of(members.begin(), members.end(), [&](host::ObjectId id) {
            return id.DatabaseSerial() == m_serial;
        });
        const std::size_t span = std::size_t{high->Slot()} - low->Slot() + 1;
        if (oneDrawing && span <= kDenseSpanPerMember * members.size() + kDenseSpanSlack) {
            m_first = low->Slot();
            m_dense.assign(span, 0);
            for (std::size_t position = 0; position < members.size(); ++position)
                m_dense[members[position].Slot() - m_first] =
                    static_cast<std::uint32_t>(position + 1);
            return;
        }
        m_hashed.reserve(members.size());
        for (std::size_t position = 0; position < members.size(); ++position)
            m_hashed.emplace(members[position], position);
    }
    std::optional<std::size_t> Of(host::ObjectId id) const
    {
        if (!m_dense.empty()) {
            if (id.DatabaseSerial() != m_serial || id.Slot() < m_first ||
                id.Slot() - m_first >= m_dense.size() || m_dense[id.Slot() - m_first] == 0)
                return std::nullopt;
            return m_dense[id.Slot() - m_first] - 1;
        }
        const auto found = m_hashed.find(id);
        return found != m_hashed.end() ? std::optional<std::size_t>(found->second) : std::nullopt;
    }
    // The members are now these, those that left being no longer: by slot, each written in
    // place where the array covers it (not the whole array anew); else all assigned again.
    void Rearranged(const host::ObjectIdList& left, const host::ObjectIdList& members)
    {
        bool covered = Dense();
        std::uint32_t highest = 0;
        for (const host::ObjectId id : members) {
            covered = covered && id.DatabaseSerial() == m_serial && id.Slot() >= m_first;
            highest = std::max(highest, id.Slot());
        }
        // Parts made since come in slots past the array's end: it grows by half again, so that
        // a run's commits do not each write it anew.
        if (covered && std::size_t{highest} - m_first >= m_dense.size()) {
            const std::size_t span = std::size_t{highest} - m_first + 1;
            if (span > kDenseSpanPerMember * members.size() + kDenseSpanSlack)
                covered = false;
            else
                m_dense.resize(std::max(span, m_dense.size() + m_dense.size() / 2), 0);
        }
        if (!covered) {
            Assign(members);
            return;
        }
        for (const host::ObjectId id : left)
            m_dense[id.Slot() - m_first] = 0;
        for (std::size_t position = 0; position < members.size(); ++position)
            m_dense[members[position].Slot() - m_first] = static_cast<std::uint32_t>(position + 1);
    }
    // Whether a new order can be written in place: the positions are by slot.
    bool Dense() const { return !m_dense.empty(); }

private:
    static constexpr std::size_t kDenseSpanPerMember = 256;
    static constexpr std::size_t kDenseSpanSlack = 4096;
    std::uint32_t m_serial = 0;
    std::uint32_t m_first = 0;
    std::vector<std::uint32_t> m_dense;  // position + 1 by slot less m_first; 0 for none
    std::unordered_map<host::ObjectId, std::size_t> m_hashed;
};

// An index with the facts it was built from, which it goes on reading class codes through.
struct KeptIndex {
    KeptIndex(host::ObjectIdList members, const std::vector<const PointList*>& points,
              std::uint64_t count)
        : index(facts, std::move(members), points), currentAt(count)
    {
        index.KeepPlacedPoints(&placed);
    }
    PartFacts facts;
    MemberPointIndex index;
    // The change count at which the grid was last true to every member: a member or definition
    // stamped later may have moved.
    std::uint64_t currentAt = 0;
    // The index is brought up to date in place: the points each position was placed by (the
    // shared reads may have been read anew since, for another index), and the position of each
    // member.
    std::vector<std::optional<PointList>> placed;
    MemberPositions positions;
    // For a group's index: the group's members that were erased at the last look, which its
    // members leave out; one unerased comes back without a change of the group.
    host::ObjectIdList erasedMembers;
};

// A member's connection points as read, with the definition they were read from.
struct KeptMemberRead {
    std::uint64_t readAt = 0;         // the drawing's change count at the read
    host::ObjectId block;             // the definition the reference showed then
    std::optional<PointList> points;  // none when they could not be read
};

// What the kept indexes were read under; a difference drops them all. The layer table's stamp
// moves with any layer added or changed, which the marks' layers are compared by.
struct ReadState {
    std::wstring connectLayer;
    std::wstring lengthLayer;
    bool opensErased = false;
    std::uint64_t layersChangedAt = 0;
    bool operator==(const ReadState&) const = default;
};

// A candidate list asked about again and again, with its index.
struct KeptList {
    host::ObjectIdList members;
    std::shared_ptr<KeptIndex> index;
    std::uint64_t usedAt = 0;  // the use that asked for it last
};

// How many candidate lists are kept: a long edit asks about a few lists in turn (the run it
// changes and the branches beside it); a list asked about after those is made anew.
constexpr std::size_t kKeptLists = 4;

struct KeptIndexes {
    ReadState state;
    std::unordered_map<host::ObjectId, std::shared_ptr<KeptIndex>> groups;
    std::vector<KeptList> lists;
    std::uint64_t uses = 0;
    // The reads of every kept index's members: a change re-reads only the members it touched,
    // by their own stamps and those of their definitions (which an entity inside one moves).
    std::unordered_map<host::ObjectId, KeptMemberRead> reads;
    // The members whose read shows each definition, for the changes a definition's stamp tells.
    std::unordered_map<host::ObjectId, std::vector<host::ObjectId>> readersOf;
};

int KeptIndexesKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
}

// Whether neither the member nor the definition it showed at its last read changed after count.
bool UnchangedSince(const KeptIndexes& kept, host::ObjectId member, std::uint64_t count)
{
    const auto read = kept.reads.find(member);
    return read != kept.reads.end() && host::ChangeCountOf(member) <= count &&
           host::ChangeCountOf(read->second.block) <= count;
}

KeptMemberRead ReadKeptMember(host::ObjectId member, std::uint64_t count)
{
    KeptMemberRead read;
    read.readAt = count;
    if (auto reference = host::OpenForRead<host::BlockReference>(member, OpensErased()))
        read.block = reference->BlockRecordId();
    PointList points;
    if (ReadConnectPoints(member, points) == 0)
        read.points = std::move(points);
    return read;
}

// The member's read, read anew when missing or older than a change of the member or its
// definition.
const KeptMemberRead& CurrentRead(KeptIndexes& kept, host::ObjectId member, std::uint64_t count)
{
    auto [read, added] = kept.reads.try_emplace(member);
    if (added || !UnchangedSince(kept, member, read->second.readAt)) {
        const host::ObjectId before = read->second.block;
        read->second = ReadKeptMember(member, count);
        const host::ObjectId after = read->second.block;
        if (added || before != after) {
            if (!added && !before.IsNull()) {
                std::vector<host::ObjectId>& readers = kept.readersOf[before];
                std::erase(readers, member);
            }
            if (!after.IsNull())
                kept.readersOf[after].push_back(member);
        }
    }
    return read->second;
}

bool IndexIsCurrent(const KeptIndexes& kept, const KeptIndex& index)
{
    for (const host::ObjectId member : index.index.Members())
        if (!UnchangedSince(kept, member, index.currentAt))
            return false;
    return true;
}

// An index of the members from their reads, reading anew those missing or changed since.
std::shared_ptr<KeptIndex> BuildKeptIndex(KeptIndexes& kept, host::ObjectIdList members,
                                          std::uint64_t count)
{
    std::vector<const PointList*> points;
    points.reserve(members.size());
    for (const host::ObjectId member : members) {
        const KeptMemberRead& read = CurrentRead(kept, member, count);
        points.push_back(read.points ? &*read.points : nullptr);
    }
    auto made = std::make_shared<KeptIndex>(std::move(members), points, count);
    made->placed.reserve(points.size());
    for (const PointList* p : points)
        made->placed.push_back(p != nullptr ? std::optional<PointList>(*p) : std::nullopt);
    made->positions.Assign(made->index.Members());
    return made;
}

// Whether nothing the index was read from changed after it was last current, told by the
// drawing's changes since then: neither the group (its members), nor a part any kept index read
// (a member, or an erased member that came back, which does not touch the group), nor a
// definition one of its members showed. A 3D rebuild asks about a long run's group after each
// part it draws, which changes only what it adds: asking each member made that cost the square
// of the run. False when the drawing no longer remembers that far back, or changed more than the
// group holds.
bool GroupUntouchedSince(const KeptIndexes& kept, host::ObjectId group, const KeptIndex& index,
                         const Changes& since)
{
    if (!since || since->size() > index.index.Members().size())
        return false;
    return std::none_of(since->begin(), since->end(), [&](host::ObjectId id) {
        if (id == group || kept.reads.contains(id))
            return true;
        const auto readers = kept.readersOf.find(id);
        return readers != kept.readersOf.end() &&
               std::any_of(readers->second.begin(), readers->second.end(),
                           [&](host::ObjectId reader) { return index.positions.Of(reader); });
    });
}

// Whether two reads hold the very same points (none readable alike): a member placed by one is
// placed as the other would place it.
bool SamePoints(const std::optional<PointList>& a, const std::optional<PointList>& b)
{
    if (!a || !b)
        return !a && !b;
    return std::equal(a->begin(), a->end(), b->begin(), b->end(),
                      [](const host::Point3d& p, const host::Point3d& q) {
                          return p.x == q.x && p.y == q.y && p.z == q.z;
                      });
}

// The positions of the list's members whose points changed after the index was last current, in
// order: from the drawing's changes since then when it still has them (a redraw changes a few
// parts of a long run: asking each member made every question cost the whole run), else by
// asking each. A member stamped since is read anew and counts only when its points differ from
// those it was placed by: a tee's renumbering rewrites the extended data of the whole run beyond
// it and moves no point, and counting those made the index be built whole after each.
// nullopt when more than a quarter changed.
std::optional<std::vector<std::size_t>> ChangedPositions(KeptIndexes& kept, const KeptIndex& index,
                                                         const Changes& since, std::uint64_t count)
{
    const host::ObjectIdList& members = index.index.Members();
    const std::size_t most = members.size() / 4;
    std::vector<std::size_t> changed;
    auto note = [&](std::size_t position) {
        if (UnchangedSince(kept, members[position], index.currentAt))
            return;
        if (!SamePoints(CurrentRead(kept, members[position], count).points, index.placed[position]))
            changed.push_back(position);
    };
    if (since && since->size() <= members.size()) {
        std::vector<std::size_t> candidates;
        for (const host::ObjectId id : *since) {
            if (const auto at = index.positions.Of(id))
                candidates.push_back(*at);
            if (auto readers = kept.readersOf.find(id); readers != kept.readersOf.end()) {
                for (const host::ObjectId reader : readers->second)
                    if (const auto at = index.positions.Of(reader))
                        candidates.push_back(*at);
            }
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const std::size_t position : candidates) {
            note(position);
            if (changed.size() > most)
                return std::nullopt;
        }
        return changed;
    }
    for (std::size_t position = 0; position < members.size(); ++position) {
        note(position);
        if (changed.size() > most)
            return std::nullopt;
    }
    return changed;
}

// The member at the position placed again by its current read.
void PlaceAnew(KeptIndexes& kept, KeptIndex& index, std::size_t position, std::uint64_t count)
{
    const KeptMemberRead& read = CurrentRead(kept, index.index.Members()[position], count);
    std::optional<PointList>& placed = index.placed[position];
    index.index.Replace(position, placed ? &*placed : nullptr,
                        read.points ? &*read.points : nullptr);
    placed = read.points;
}

// Brings a list's index up to date in place when few of its members changed (true), re-placing
// only those; false when it had better be built again.
bool UpdateInPlace(KeptIndexes& kept, KeptIndex& index, const Changes& since, std::uint64_t count)
{
    const std::optional<std::vector<std::size_t>> changed =
        ChangedPositions(kept, index, since, count);
    if (!changed)
        return false;
    for (const std::size_t position : *changed)
        PlaceAnew(kept, index, position, count);
    index.currentAt = count;
    return true;
}

// Brings a group's index up to date in place when its members are few changed, joined and left
// (true): the members that stay keep their places in the grid, and only those that changed, came
// or went are read and placed; false when it had better be built again.
bool RearrangeInPlace(KeptIndexes& kept, KeptIndex& index, const host::ObjectIdList& members,
                      const Changes& since, std::uint64_t count)
{
    const host::ObjectIdList& before = index.index.Members();
    if (!index.positions.Dense())
        return false;
    std::vector<std::size_t> from(members.size(), MemberPointIndex::kNewMember);
    std::vector<bool> stays(before.size(), false);
    std::size_t joined = 0;
    for (std::size_t position = 0; position < members.size(); ++position) {
        const auto was = index.positions.Of(members[position]);
        if (was && !stays[*was]) {
            from[position] = *was;
            stays[*was] = true;
        } else {
            ++joined;
        }
    }
    const std::size_t left = before.size() - (members.size() - joined);
    if (joined + left > members.size() / 4 + 1)
        return false;
    const std::optional<std::vector<std::size_t>> changed =
        ChangedPositions(kept, index, since, count);
    if (!changed)
        return false;
    for (const std::size_t position : *changed)
        if (stays[position])
            PlaceAnew(kept, index, position, count);
    std::vector<const PointList*> points(members.size(), nullptr);
    std::vector<std::optional<PointList>> placed(members.size());
    for (std::size_t position = 0; position < members.size(); ++position) {
        if (from[position] != MemberPointIndex::kNewMember) {
            placed[position] = std::move(index.placed[from[position]]);
            continue;
        }
        const KeptMemberRead& read = CurrentRead(kept, members[position], count);
        placed[position] = read.points;
        points[position] = placed[position] ? &*placed[position] : nullptr;
    }
    std::vector<const PointList*> former(before.size(), nullptr);
    host::ObjectIdList leavers;
    for (std::size_t position = 0; position < before.size(); ++position) {
        if (stays[position])
            continue;
        leavers.push_back(before[position]);
        if (index.placed[position])
            former[position] = &*index.placed[position];
    }
    index.index.Rearrange(members, from, points, former);
    index.placed = std::move(placed);
    index.positions.Rearranged(leavers, index.index.Members());
    index.currentAt = count;
    return true;
}

// The group's members left (as GroupMembers gives them) and those erased (kept by the group,
// left out of its members), in its order, from one walk: a long run's group is read so after
// each change of it. False when the id is not a readable group.
bool ReadGroupMembers(host::ObjectId group, host::ObjectIdList& live, host::ObjectIdList& erased)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return false;
    for (const host::ObjectId member : opened->StoredEntityIds())
        (member.IsErased() ? erased : live).push_back(member);
    return true;
}

// Whether the group's index still has the group's members as they are, told by the drawing's
// changes since it was last current: the group unchanged, no member erased and none that was
// erased back. Its members may have moved; a 3D rebuild changes a few of a long run's parts
// between its questions, and reading the group's members at each made every question cost the
// run.
bool MembersStandSince(host::ObjectId group, const KeptIndex& index, const Changes& since)
{
    if (host::ChangeCountOf(group) > index.currentAt || !since)
        return false;
    return std::none_of(since->begin(), since->end(), [&](host::ObjectId id) {
        if (index.positions.Of(id))
            return id.IsErased();
        return !id.IsErased() && std::find(index.erasedMembers.begin(), index.erasedMembers.end(),
                                           id) != index.erasedMembers.end();
    });
}

// The indexes kept with the drawing, made on first use, all dropped when what the reads were made
// under changed.
KeptIndexes* KeptIndexesOf(const host::Database& db)
{
    auto* kept = static_cast<KeptIndexes*>(db.FindAttachment(KeptIndexesKey()));
    if (kept == nullptr) {
        auto made = std::make_shared<KeptIndexes>();
        kept = made.get();
        db.SetAttachment(KeptIndexesKey(), std::move(made));
    }
    const ReadState now{KXCONECT_LAYER, KXLENGTH_LAYER, OpensErased(),
                        host::ChangeCountOf(db.LayerTableId())};
    if (!(kept->state == now)) {
        kept->groups.clear();
        kept->lists.clear();
        kept->reads.clear();
        kept->readersOf.clear();
        kept->state = now;
    }
    return kept;
}

}  // namespace

std::shared_ptr<MemberPointIndex> KeptListIndex(const host::ObjectIdList& candidates)
{
    if (candidates.empty())
        return nullptr;
    const host::Database* db = candidates.front().GetDatabase();
    if (db == nullptr)
        return nullptr;
    KeptIndexes* kept = KeptIndexesOf(*db);
    const std::uint64_t count = db->ChangeCount();
    auto entry = std::find_if(kept->lists.begin(), kept->lists.end(),
                              [&](const KeptList& list) { return list.members == candidates; });
    if (entry == kept->lists.end()) {
        // A kept list had its parts checked when it came: only a new one is walked for parts of
        // other drawings (once per question, the walk made a long edit's cost grow with the
        // square of its run).
        for (const host::ObjectId candidate : candidates)
            if (candidate.GetDatabase() != db)
                return nullptr;
        if (kept->lists.size() < kKeptLists) {
            entry = kept->lists.insert(kept->lists.end(), KeptList{candidates, nullptr, 0});
        } else {
            entry = std::min_element(
                kept->lists.begin(), kept->lists.end(),
                [](const KeptList& a, const KeptList& b) { return a.usedAt < b.usedAt; });
            *entry = KeptList{candidates, nullptr, 0};
        }
    }
    entry->usedAt = ++kept->uses;
    if (!entry->index || (entry->index->currentAt != count &&
                          !UpdateInPlace(*kept, *entry->index,
                                         host::ChangedSince(*db, entry->index->currentAt), count)))
        entry->index = BuildKeptIndex(*kept, candidates, count);
    return {entry->index, &entry->index->index};
}

std::shared_ptr<MemberPointIndex> KeptGroupIndex(host::ObjectId group)
{
    bool openForWrite = false;
    {
        auto opened = host::OpenForRead<host::Group>(group);
        if (!opened)
            return nullptr;
        openForWrite = opened->IsWriteEnabled();
    }
    const host::Database* db = group.GetDatabase();
    if (db == nullptr)
        return nullptr;
    KeptIndexes* kept = KeptIndexesOf(*db);
    const std::uint64_t count = db->ChangeCount();
    std::shared_ptr<KeptIndex>& entry = kept->groups[group];
    // Every erase and every closed change counts in the drawing, so a kept index found current
    // under the same count still has the group's members, and a query costs no walk of a large
    // group. Only a group open for write changes its members before the drawing counts it.
    if (entry && !openForWrite && entry->currentAt == count)
        return {entry, &entry->index};
    const Changes since = entry ? host::ChangedSince(*db, entry->currentAt) : std::nullopt;
    if (entry && !openForWrite && GroupUntouchedSince(*kept, group, *entry, since)) {
        entry->currentAt = count;
        return {entry, &entry->index};
    }
    // A holder keeps the index it has: a changed group gets a new one, the kept one brought up
    // to date in place when no holder shares it and few of its members changed.
    const bool alone = entry && entry.use_count() == 1;
    if (alone && !openForWrite && MembersStandSince(group, *entry, since) &&
        UpdateInPlace(*kept, *entry, since, count))
        return {entry, &entry->index};
    host::ObjectIdList members, erased;
    if (!ReadGroupMembers(group, members, erased))
        return nullptr;
    if (alone && RearrangeInPlace(*kept, *entry, members, since, count)) {
        entry->erasedMembers = std::move(erased);
        return {entry, &entry->index};
    }
    if (!entry || entry->index.Members() != members || !IndexIsCurrent(*kept, *entry)) {
        entry = BuildKeptIndex(*kept, std::move(members), count);
        entry->erasedMembers = std::move(erased);
    } else {
        entry->currentAt = count;
    }
    return {entry, &entry->index};
}

void DropKeptGroupIndexes()
{
    host::Database::DropAttachmentEverywhere(KeptIndexesKey());
}

}  // namespace kxcomn::route
