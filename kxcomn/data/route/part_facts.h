// Facts about parts read once during one search: connection points, part name and route kind.
// The drawing does not change while a search runs, so each part is read at most once per search;
// nothing is kept between calls but the groups' point indexes, which stay with the drawing and
// re-read only the members a change touched (kept_group_indexes.h).
#pragma once

#include "kxcomn/data/route/member_point_index.h"
#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kxcomn::route {

class KXCOMN_API PartFacts {
public:
    void Reserve(std::size_t parts);
    // Connection points on the connection layer; null when they cannot be read.
    const std::vector<host::Point3d>* Points(host::ObjectId part);
    const std::wstring& Name(host::ObjectId part);
    int Kind(host::ObjectId part);
    // The part's class code (basic or extended), worked out by read on first use.
    template <class Read>
    int Code(host::ObjectId part, bool extended, Read&& read)
    {
        if (PartFacts* shared = Shared())
            return shared->Code(part, extended, read);
        std::optional<int>& code = m_entries[part].codes[extended ? 1 : 0];
        if (!code)
            code = read();
        return *code;
    }
    // The group's members with the grid over their points; null when it is not a readable group.
    MemberPointIndex* Group(host::ObjectId group);

    // For facts kept past one search (kept_scan_facts.h): the part is read again on next use.
    void Forget(host::ObjectId part);
    // The groups' indexes are asked for again on next use, as groups change between searches.
    void ForgetGroups() { m_groups.clear(); }

private:
    // The facts every instance answers from while a SharedPartFactsScope is open; null otherwise.
    PartFacts* Shared();

    struct Entry {
        std::optional<std::optional<std::vector<host::Point3d>>> points;
        std::optional<std::wstring> name;
        std::optional<int> kind;
        std::optional<int> codes[2];  // basic, extended
    };
    // Entries live as long as the search and are never erased: their nodes come from one pool
    // instead of an allocation each, which a search over thousands of parts notices.
    std::pmr::monotonic_buffer_resource m_pool;
    std::pmr::unordered_map<host::ObjectId, Entry> m_entries{&m_pool};
    std::unordered_map<host::ObjectId, std::shared_ptr<MemberPointIndex>> m_groups;
};

// While it lives, every PartFacts answers from one record, so that a search made of many
// queries reads each part once instead of once per query. Open it only around work that does
// not change the drawing; a scope opened inside another adds nothing.
class KXCOMN_API SharedPartFactsScope {
public:
    SharedPartFactsScope();
    ~SharedPartFactsScope();
    SharedPartFactsScope(const SharedPartFactsScope&) = delete;
    SharedPartFactsScope& operator=(const SharedPartFactsScope&) = delete;

private:
    std::unique_ptr<PartFacts> m_facts;  // null when an outer scope serves
};

// The first connection point of points nearest to p (a later one only when strictly nearer).
std::pair<host::Point3d, double> NearestOf(const std::vector<host::Point3d>& points,
                                           const host::Point3d& p);

// Whether the name passes the class filter (0 all, 1 "RT", 2 "RB", 3 "RBL", 4 "RBT", 5 "KK",
// 6 all but "KK", other values all), prefixes compared ignoring case.
bool PassesClassFilter(std::wstring_view name, int filter);
// Whether the name falls under the exclusion mask (1 "RT", 2 "RB", 4 "RBL", 8 "RBT", 16 "KK").
bool ExcludedByMask(std::wstring_view name, int mask);
bool StartsCaseless(std::wstring_view name, std::wstring_view prefix);

}  // namespace kxcomn::route

namespace kxcomn::route {

// The value of the attribute with the ID (ignoring case) in the part's KX_ATTR record; empty
// when there is none.
std::wstring AttributeValue(host::ObjectId part, std::wstring_view id);

}  // namespace kxcomn::route
