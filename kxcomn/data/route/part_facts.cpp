/*
 * Answers repeated questions about parts from a cache and holds the name tests and attribute
 * lookup that go with it. Each query first looks for a shared record; if another instance is
 * serving, the call is passed on to it, otherwise the entry in this instance is filled on first
 * use and answered from there. A scope object installs that shared record in one static slot and
 * empties the slot again when it closes. The prefix tests and the attribute reader keep no state.
 */
#include "kxcomn/data/route/part_facts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/kept_group_indexes.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_part_support.h"

#include <cwctype>
#include <memory>

namespace kxcomn::route {

namespace {

PartFacts*& SharedPartFactsSlot()
{
    static PartFacts* shared = nullptr;
    return shared;
}

}  // namespace

SharedPartFactsScope::SharedPartFactsScope()
{
    PartFacts*& slot = SharedPartFactsSlot();
    if (slot != nullptr)
        return;
    // Only the scope that finds the slot empty owns a record. An inner scope leaves m_facts null,
    // which is how its destructor knows to leave the slot alone.
    m_facts = std::make_unique<PartFacts>();
    slot = m_facts.get();
}

SharedPartFactsScope::~SharedPartFactsScope()
{
    // The slot is cleared here, before the member m_facts is destroyed, so it does not keep
    // pointing at a dead record.
    if (m_facts)
        SharedPartFactsSlot() = nullptr;
}

PartFacts* PartFacts::Shared()
{
    PartFacts* shared = SharedPartFactsSlot();
    // The shared record gets null for itself and so reads its own entries; without this test its
    // queries would call themselves without end.
    return shared == this ? nullptr : shared;
}

void PartFacts::Reserve(std::size_t parts)
{
    m_entries.reserve(parts);
}

const std::vector<host::Point3d>* PartFacts::Points(host::ObjectId part)
{
    if (PartFacts* shared = Shared())
        return shared->Points(part);
    Entry& entry = m_entries[part];
    // The outer optional says whether the part was asked, the inner one whether reading worked, so
    // a failed read is remembered and not tried again.
    if (!entry.points) {
        std::vector<host::Point3d> points;
        if (ReadConnectPoints(part, points) == 0)
            entry.points.emplace(std::move(points));
        else
            entry.points.emplace(std::nullopt);
    }
    // Map nodes do not move when the table grows, so the pointer stays good until the part is
    // forgotten or the answering record ends, which for a shared record is the end of its scope.
    return *entry.points ? &**entry.points : nullptr;
}

const std::wstring& PartFacts::Name(host::ObjectId part)
{
    if (PartFacts* shared = Shared())
        return shared->Name(part);
    Entry& entry = m_entries[part];
    if (!entry.name)
        entry.name = PartNameOf(part);
    return *entry.name;
}

int PartFacts::Kind(host::ObjectId part)
{
    if (PartFacts* shared = Shared())
        return shared->Kind(part);
    Entry& entry = m_entries[part];
    if (!entry.kind)
        entry.kind = PartKind(part);
    return *entry.kind;
}

MemberPointIndex* PartFacts::Group(host::ObjectId group)
{
    if (PartFacts* shared = Shared())
        return shared->Group(group);
    auto found = m_groups.find(group);
    // Whatever comes back is stored, null included, so a group is asked for once until
    // ForgetGroups. The map's shared pointer keeps the returned raw pointer valid until then.
    if (found == m_groups.end())
        found = m_groups.emplace(group, KeptGroupIndex(group)).first;
    return found->second.get();
}

void PartFacts::Forget(host::ObjectId part)
{
    m_entries.erase(part);
}

std::pair<host::Point3d, double> NearestOf(const std::vector<host::Point3d>& points,
                                           const host::Point3d& p)
{
    // The list must hold at least one point, as the first one is the starting best.
    std::pair<host::Point3d, double> best{points.front(), points.front().DistanceTo(p)};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double d = points[i].DistanceTo(p);
        if (d < best.second)
            best = {points[i], d};
    }
    return best;
}

bool StartsCaseless(std::wstring_view name, std::wstring_view prefix)
{
    if (name.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towupper(name[i]) != std::towupper(prefix[i]))
            return false;
    return true;
}

bool PassesClassFilter(std::wstring_view name, int filter)
{
    // The prefixes overlap: "RBL-5" passes filters 2 and 3 but not 4. Filter 6 also lets an empty
    // name through.
    switch (filter) {
        case 1:
            return StartsCaseless(name, L"RT");
        case 2:
            return StartsCaseless(name, L"RB");
        case 3:
            return StartsCaseless(name, L"RBL");
        case 4:
            return StartsCaseless(name, L"RBT");
        case 5:
            return StartsCaseless(name, L"KK");
        case 6:
            return !StartsCaseless(name, L"KK");
        default:
            return true;
    }
}

bool ExcludedByMask(std::wstring_view name, int mask)
{
    // One matching bit is enough. Mask 12 excludes "RBL-1" by bit 4 and keeps "RBS-1", while mask
    // 2 alone excludes both.
    return ((mask & 1) != 0 && StartsCaseless(name, L"RT")) ||
           ((mask & 2) != 0 && StartsCaseless(name, L"RB")) ||
           ((mask & 4) != 0 && StartsCaseless(name, L"RBL")) ||
           ((mask & 8) != 0 && StartsCaseless(name, L"RBT")) ||
           ((mask & 16) != 0 && StartsCaseless(name, L"KK"));
}

}  // namespace kxcomn::route

#include "hostutil/xdata_core.h"

#include "host/base/text.h"

namespace kxcomn::route {

std::wstring AttributeValue(host::ObjectId part, std::wstring_view id)
{
    const auto found = hostutil::XDataStrings(part, kAttributeApp);
    if (!found)
        return {};
    const host::StringList& record = *found;
    // Entry 0 is passed over; the search starts at the second string and the first matching ID
    // wins.
    for (std::size_t i = 1; i < record.size(); ++i) {
        const std::wstring& item = record[i];
        const auto bar = item.find(L'|');
        if (bar == std::wstring::npos ||
            host::CompareCaseless(std::wstring_view(item).substr(0, bar), id) != 0)
            continue;
        const auto end = item.find(L'|', bar + 1);
        // The value ends at the next bar or the end of the item. For "H|250|mm" and ID "h", bar is
        // 1 and end is 5, so three characters from position 2 give "250".
        return item.substr(bar + 1, end == std::wstring::npos ? std::wstring::npos : end - bar - 1);
    }
    return {};
}

}  // namespace kxcomn::route
