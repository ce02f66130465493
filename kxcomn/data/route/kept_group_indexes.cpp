#include "kxcomn/data/route/kept_group_indexes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/member_point_index.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kxcomn::route {
namespace {

// An index with the facts it was built from, which it goes on reading class codes through.
struct KeptIndex {
    KeptIndex(host::ObjectIdList members,
              const std::vector<const std::vector<host::Point3d>*>& points)
        : index(facts, std::move(members), points)
    {
    }
    PartFacts facts;
    MemberPointIndex index;
};

// A member's connection points as read, with the definition they were read from.
struct KeptMemberRead {
    std::uint64_t readAt = 0;  // the drawing's change count at the read
    host::ObjectId block;      // the definition the reference showed then
    std::optional<std::vector<host::Point3d>> points;  // none when they could not be read
};

struct KeptGroup {
    std::shared_ptr<KeptIndex> index;
    std::uint64_t currentAt = 0;  // the change count at which it was last found current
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

struct KeptIndexes {
    ReadState state;
    std::unordered_map<host::ObjectId, KeptGroup> groups;
    // The reads of every kept group's members: a change re-reads only the members it touched,
    // by their own stamps and those of their definitions (which an entity inside one moves).
    std::unordered_map<host::ObjectId, KeptMemberRead> reads;
};

int KeptIndexesKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
}

bool IsKeptReadCurrent(const KeptMemberRead& read, host::ObjectId member)
{
    return host::ChangeCountOf(member) <= read.readAt &&
           host::ChangeCountOf(read.block) <= read.readAt;
}

KeptMemberRead ReadKeptMember(host::ObjectId member, std::uint64_t count)
{
    KeptMemberRead read;
    read.readAt = count;
    if (auto reference = host::OpenForRead<host::BlockReference>(member, OpensErased()))
        read.block = reference->BlockRecordId();
    std::vector<host::Point3d> points;
    if (ReadConnectPoints(member, points) == 0)
        read.points = std::move(points);
    return read;
}

bool AllKeptReadsCurrent(const KeptIndexes& kept, const host::ObjectIdList& members)
{
    for (const host::ObjectId member : members) {
        const auto read = kept.reads.find(member);
        if (read == kept.reads.end() || !IsKeptReadCurrent(read->second, member))
            return false;
    }
    return true;
}

// An index of the members from their reads, reading anew those missing or changed since.
std::shared_ptr<KeptIndex> BuildKeptIndex(KeptIndexes& kept, host::ObjectIdList members,
                                      std::uint64_t count)
{
    std::vector<const std::vector<host::Point3d>*> points;
    points.reserve(members.size());
    for (const host::ObjectId member : members) {
        auto [read, added] = kept.reads.try_emplace(member);
        if (added || !IsKeptReadCurrent(read->second, member))
            read->second = ReadKeptMember(member, count);
        points.push_back(read->second.points ? &*read->second.points : nullptr);
    }
    return std::make_shared<KeptIndex>(std::move(members), points);
}

}  // namespace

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
    auto* kept = static_cast<KeptIndexes*>(db->FindAttachment(KeptIndexesKey()));
    if (kept == nullptr) {
        auto made = std::make_shared<KeptIndexes>();
        kept = made.get();
        db->SetAttachment(KeptIndexesKey(), std::move(made));
    }
    const ReadState now{KXCONECT_LAYER, KXLENGTH_LAYER, OpensErased(),
                        host::ChangeCountOf(db->LayerTableId())};
    if (!(kept->state == now)) {
        kept->groups.clear();
        kept->reads.clear();
        kept->state = now;
    }
    const std::uint64_t count = db->ChangeCount();
    KeptGroup& entry = kept->groups[group];
    // Every erase and every closed change counts in the drawing, so a kept index found current
    // under the same count still has the group's members, and a query costs no walk of a large
    // group. Only a group open for write changes its members before the drawing counts it.
    if (entry.index && !openForWrite && entry.currentAt == count)
        return {entry.index, &entry.index->index};
    std::optional<host::ObjectIdList> members = GroupMembers(group);
    if (!members)
        return nullptr;
    if (!entry.index || entry.index->index.Members() != *members ||
        !AllKeptReadsCurrent(*kept, *members))
        entry.index = BuildKeptIndex(*kept, std::move(*members), count);
    entry.currentAt = count;
    return {entry.index, &entry.index->index};
}

void DropKeptGroupIndexes()
{
    host::Database::DropAttachmentEverywhere(KeptIndexesKey());
}

}  // namespace kxcomn::route
