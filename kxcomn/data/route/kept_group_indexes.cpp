#include "kxcomn/data/route/kept_group_indexes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/member_point_index.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace kxcomn::route {
namespace {

// An index with the facts it was built from, which it goes on reading class codes through.
struct KeptIndex {
    explicit KeptIndex(host::ObjectIdList members) : index(facts, std::move(members)) {}
    PartFacts facts;
    MemberPointIndex index;
};

// What the kept indexes were read under; a difference drops them all.
struct ReadState {
    std::uint64_t changeCount = 0;
    std::wstring connectLayer;
    std::wstring lengthLayer;
    bool opensErased = false;
    bool operator==(const ReadState&) const = default;
};

struct KeptIndexes {
    ReadState state;
    std::unordered_map<host::ObjectId, std::shared_ptr<KeptIndex>> groups;
};

int KeptIndexesKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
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
    const ReadState now{db->ChangeCount(), KXCONECT_LAYER, KXLENGTH_LAYER, OpensErased()};
    if (!(kept->state == now)) {
        kept->groups.clear();
        kept->state = now;
    }
    std::shared_ptr<KeptIndex>& entry = kept->groups[group];
    // Every erase and every closed change counts in the drawing, so a kept index read under the
    // same count still has the group's members, and a query costs no walk of a large group. Only
    // a group open for write changes its members before the drawing counts the change.
    if (entry && !openForWrite)
        return {entry, &entry->index};
    std::optional<host::ObjectIdList> members = GroupMembers(group);
    if (!members)
        return nullptr;
    if (!entry || entry->index.Members() != *members)
        entry = std::make_shared<KeptIndex>(std::move(*members));
    return {entry, &entry->index};
}

void DropKeptGroupIndexes()
{
    host::Database::DropAttachmentEverywhere(KeptIndexesKey());
}

}  // namespace kxcomn::route
