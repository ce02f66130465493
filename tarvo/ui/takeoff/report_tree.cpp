// The take-off tree: sorted insertion, the alike rule, adding parts to lines, sorting, freeing.
#include "tarvo/ui/takeoff/report_tree.h"

#include "tarvo/ui/takeoff/alike_index.h"
#include "tarvo/ui/takeoff/part_reads.h"
#include "tarvo/ui/takeoff/route_rules.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using AttrEntry = tarvo::TakeOffAttrEntry;

// Gives one entry for each element, the first included, so the entry count equals the element
// count that EntriesAlike compares. "S304|1200|6" becomes id S304, value 1200, type 6; fields that
// are missing keep the defaults of the entry.
std::vector<AttrEntry> ParseEntries(const host::StringList& elements)
{
    std::vector<AttrEntry> entries;
    entries.reserve(elements.size());
    for (const std::wstring& element : elements) {
        const host::StringList fields = host::Split(element, L"|");
        AttrEntry entry;
        if (!fields.empty())
            entry.id = fields[0];
        if (fields.size() > 1)
            entry.value = fields[1];
        if (fields.size() > 2)
            entry.type = host::WtoI(fields[2]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool ReadEntries(host::ObjectId part, host::StringList& elements)
{
    return tarvo::TakeOffPartRecord(part, elements) == 0;
}

// The parsed elements of a line's first part: kept for the run while it gathers with its caches
// on, read afresh otherwise; null when they cannot be read.
const std::vector<AttrEntry>* OwnerEntries(host::ObjectId owner,
                                           std::optional<std::vector<AttrEntry>>& scratch)
{
    tarvo::TakeOffTables& run = tarvo::TakeOff();
    const bool keep = run.useCaches && run.keepsPartReads;
    if (keep) {
        if (const auto kept = run.ownerEntries.find(owner); kept != run.ownerEntries.end())
            return kept->second ? &*kept->second : nullptr;
    }
    scratch.reset();
    host::StringList elements;
    if (ReadEntries(owner, elements))
        scratch = ParseEntries(elements);
    if (!keep)
        return scratch ? &*scratch : nullptr;
    // An owner that could not be read is stored as an empty optional, so later calls return null
    // without another read. The returned pointer refers to the run's table here, but to the
    // caller's scratch when nothing is kept; in that case it holds only until the next call with
    // the same scratch.
    auto& entry = run.ownerEntries[owner];
    entry = std::move(scratch);
    return entry ? &*entry : nullptr;
}

// The counts must match, and an owner without entries is alike to nothing. Values are compared for
// ids found on both sides, by the type the owner's entry gives.
bool EntriesAlike(const std::vector<AttrEntry>& owner, const std::vector<AttrEntry>& other)
{
    if (owner.empty() || owner.size() != other.size())
        return false;
    for (const AttrEntry& mine : owner) {
        // Quantities may differ between alike parts: pieces with S304 of 1200 and 800 share one
        // line, and their lengths are added up there.
        if (Report_IsQuantityAttribute(mine.id))
            continue;
        for (const AttrEntry& theirs : other)
            if (theirs.id == mine.id && Report_CompareValues(mine.value, theirs.value, mine.type) != 0)
                return false;
    }
    return true;
}

// The line's first part's entries as the run keeps them (its reads are kept).
const std::vector<AttrEntry>* KeptOwnerEntries(host::ObjectId owner)
{
    // The scratch dies on return, so the pointer is valid only because the run keeps its reads and
    // OwnerEntries then points into the run's table. Call this only under the condition
    // FirstAlikeLine tests.
    std::optional<std::vector<AttrEntry>> scratch;
    return OwnerEntries(owner, scratch);
}

// The first line alike to the part: through the index while the run keeps its reads, else by
// comparing the part with each line in turn (every first part read afresh).
StQuantityItem* FirstAlikeLine(QuantityItems& items, const std::vector<AttrEntry>& entries)
{
    const tarvo::TakeOffTables& run = tarvo::TakeOff();
    if (run.useCaches && run.keepsPartReads)
        return tarvo::TakeOffFirstAlikeLine(items, entries, {KeptOwnerEntries, EntriesAlike});
    std::optional<std::vector<AttrEntry>> scratch;
    for (const auto& item : items) {
        // A line of no part has no record to compare, so no part is merged into it here.
        if (item->owner.IsNull())
            continue;
        const std::vector<AttrEntry>* ownerEntries = OwnerEntries(item->owner, scratch);
        if (ownerEntries != nullptr && EntriesAlike(*ownerEntries, entries))
            return item.get();
    }
    return nullptr;
}

template <typename MidGroupList>
void ForgetAlikeIndexesOfGroups(const MidGroupList& groups)
{
    for (const auto& group : groups)
        tarvo::TakeOffForgetAlikeIndex(group->items);
}

// A work group holds lines in two places, its boxes and its middle groups; the indexes of both
// must go before the lists are destroyed.
void ForgetAlikeIndexesOfWorkGroup(const StWorkGroup& entry)
{
    tarvo::TakeOffForgetAlikeIndex(entry.boxes);
    ForgetAlikeIndexesOfGroups(entry.groups);
}

// Keeps the list in ascending key order by a linear walk that stops at the first greater key.
// Inserting B into A, C passes A, stops at C and places the record before it. A new record still
// has an empty key, so the caller must set it when created is true, or the next search meets a
// wrong order. The records live on the heap, so the returned reference survives later insertions.
template <typename List, typename Key>
auto& FindOrInsert(List& list, const std::wstring& key, Key keyOf, bool& created)
{
    auto position = list.begin();
    for (; position != list.end(); ++position) {
        const int order = keyOf(**position).compare(key);
        if (order == 0) {
            created = false;
            return **position;
        }
        if (order > 0)
            break;
    }
    using Record = typename List::value_type::element_type;
    auto record = std::make_unique<Record>();
    created = true;
    return **list.insert(position, std::move(record));
}

// Matches by address, not by key. Erasing destroys the record, so the caller's pointer must not be
// used afterwards.
template <typename List, typename Record>
void RemoveRecord(List& list, const Record* record)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& entry) { return entry.get() == record; }),
               list.end());
}

double SlopeCorrected(double length, host::ObjectId part)
{
    return Report_SlopeCorrected(length, host::WtoF(tarvo::TakeOffAttrValue(part, L"S402")));
}

}  // namespace

// The one tree that sorting and freeing work on; Report_FreeTree empties it between runs.
ReportAreas& ReportAreaList()
{
    static ReportAreas areas;  // main thread only; one run at a time
    return areas;
}

// Only the sign of the result counts. Type 4 compares as integers and type 6 as floating-point
// numbers, so "10" comes after "9" and, for type 6, "1.0" equals "1"; any other type compares the
// text, where "10" comes before "9".
int Report_CompareValues(const std::wstring& a, const std::wstring& b, int type)
{
    if (type == 4)
        return host::WtoI(a) - host::WtoI(b);
    if (type == 6) {
        const double x = host::WtoF(a), y = host::WtoF(b);
        return x == y ? 0 : (x > y ? 1 : -1);
    }
    return a.compare(b);
}

// Adding an id here makes parts that differ only in that attribute fall on one line, so its value
// must not be needed to tell lines apart.
bool Report_IsQuantityAttribute(const std::wstring& id)
{
    return id == L"S304" || id == L"S401" || id == L"S402" || id == L"S002" || id == L"S390";
}

bool Report_SameAttributes(host::ObjectId owner, const host::StringList& entries)
{
    host::StringList ownerElements;
    if (!ReadEntries(owner, ownerElements))
        return false;
    return EntriesAlike(ParseEntries(ownerElements), ParseEntries(entries));
}

// Returns 0 whenever nothing was merged, also when the part's record cannot be read, and
// AddOrMerge then appends a line of its own. Mode 0 counts the part as one more piece; the other
// modes leave the amount to the kind of the line.
int Report_MergeIntoExisting(QuantityItems& items, host::ObjectId part, int mode)
{
    if (items.empty())
        return 0;
    host::StringList elements;
    if (!ReadEntries(part, elements))
        return 0;
    StQuantityItem* item = FirstAlikeLine(items, ParseEntries(elements));
    if (item == nullptr)
        return 0;
    if (mode == 0)
        ++item->count;
    else
        Report_AddToItem(*item, part, mode);
    return 1;
}

void Report_AddToItem(StQuantityItem& item, host::ObjectId part, int mode)
{
    double length = host::WtoF(tarvo::TakeOffAttrValue(part, L"S304"));
    // Takes S304 as it stands: neither the slope nor the mode matters for this kind.
    if (item.kind == takeoff_kind::kPlainLength) {
        item.quantity += length;
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"         add m_Length=%lf\n", length));
        return;
    }
    if (item.kind == takeoff_kind::kSlopedOrArea) {
        length = SlopeCorrected(length, part);
        // The riser length steps in before the duct formula, so a riser without a length of its
        // own is also turned into an area.
        if (mode == 2 && length == 0)
            length = Report_RiserLength(part);
        // Perimeter times length, divided by 1000: S121 of 400 and S122 of 300 with a corrected
        // length of 2000 give (400 + 300) * 2 * 2000 / 1000 = 2800.
        if (Report_DuctShape(part) == 1)
            length = (host::WtoF(tarvo::TakeOffAttrValue(part, L"S121")) +
                      host::WtoF(tarvo::TakeOffAttrValue(part, L"S122"))) *
                     2 * length / 1000;
        item.quantity += length;
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"         add m_Length=%lf\n", length));
        return;
    }
    // Lines booked by wire specification leave here unchanged.
    if (item.kind != takeoff_kind::kPipe)
        return;
    // Unlike the sloped kind above, a pipe riser keeps its S304 without slope correction; only the
    // other pieces are corrected.
    if (mode == 2) {
        if (length == 0)
            length = Report_RiserLength(part);
    } else {
        length = SlopeCorrected(length, part);
    }
    if (item.quantityMode == 1) {
        item.quantity += length;
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"         add m_Length=%lf\n", length));
        return;
    }
    // Pieces are worked out for this part alone and then added to the count, not derived from the
    // summed length of the line.
    const int pieces = Report_StockPieces(length, tarvo::TakeOffAttrValue(part, L"S403"));
    item.count += pieces;
    if (tarvo::TakeOffTracing())
        tarvo::TakeOffTrace(
            host::Format(L"         add iCounter=%lf\n", static_cast<double>(pieces)));
}

int StQuantityItem::AddOrMerge(QuantityItems& items, int mode) const
{
    if (Report_MergeIntoExisting(items, owner, mode) == 1)
        return 1;
    auto copy = std::make_unique<StQuantityItem>(*this);
    // The type block is cleared in the stored copy only; the line this is called on stays as it
    // was.
    copy->columns[takeoff_column::kType] = {};
    items.push_back(std::move(copy));
    return 0;
}

void Report_SortItems(QuantityItems& items)
{
    // Sorting changes which line comes first, so an index built on the old order is dropped
    // beforehand.
    tarvo::TakeOffForgetAlikeIndex(items);
    // One stable sort on the three keys: lines of equal keys keep the order they were added in.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a->sortOrder != b->sortOrder)
            return a->sortOrder < b->sortOrder;
        const int byName = a->name.compare(b->name);
        if (byName != 0)
            return byName < 0;
        // The type comes from the first column of one line. With an empty type block the values
        // are compared as text.
        const int type = host::WtoI(a->columns[takeoff_column::kType][0]);
        return Report_CompareValues(a->columns[takeoff_column::kValue][0],
                                    b->columns[takeoff_column::kValue][0], type) < 0;
    });
}

// Only the lines inside middle groups are sorted. Areas, work groups and middle groups are already
// in key order from FindOrInsert, and the boxes of a work group are left as they are.
void Report_SortAll()
{
    for (const auto& area : ReportAreaList())
        for (WorkGroups& slot : area->categories)
            for (const auto& entry : slot)
                for (const auto& group : entry->groups)
                    Report_SortItems(group->items);
}

void Report_FreeTree()
{
    // The indexes refer to lines of the tree, so they go first.
    tarvo::TakeOffForgetAlikeIndexes();
    ReportAreaList().clear();
}

StReportArea& Report_FindOrInsertArea(ReportAreas& areas, const std::wstring& name, bool& created)
{
    StReportArea& area =
        FindOrInsert(areas, name, [](const StReportArea& a) -> const std::wstring& { return a.name; },
                     created);
    // The key is set at once, because the next insertion relies on each record in the list having
    // its own.
    if (created)
        area.name = name;
    return area;
}

StWorkGroup& Report_FindOrInsertWorkGroup(WorkGroups& list, const std::wstring& code,
                                          bool& created)
{
    StWorkGroup& entry = FindOrInsert(
        list, code, [](const StWorkGroup& e) -> const std::wstring& { return e.code; }, created);
    if (created)
        entry.code = code;
    return entry;
}

StMidGroup& Report_FindOrInsertMidGroup(MidGroups& list, const std::wstring& code, bool& created)
{
    StMidGroup& group = FindOrInsert(
        list, code, [](const StMidGroup& g) -> const std::wstring& { return g.code; }, created);
    if (created)
        group.code = code;
    return group;
}

// The area must be non-null and still alive, since its categories are walked before it is erased.
void Report_RemoveArea(ReportAreas& areas, const StReportArea* area)
{
    for (const WorkGroups& slot : area->categories)
        for (const auto& entry : slot)
            ForgetAlikeIndexesOfWorkGroup(*entry);
    RemoveRecord(areas, area);
}

void Report_RemoveWorkGroup(WorkGroups& list, const StWorkGroup* entry)
{
    // Needs the entry's lists, so it has to come before the removal that destroys them.
    ForgetAlikeIndexesOfWorkGroup(*entry);
    RemoveRecord(list, entry);
}

// Drops the index of the group's lines while the list still exists; afterwards, references to the
// group or its items are no longer valid.
void Report_RemoveMidGroup(MidGroups& list, const StMidGroup* group)
{
    tarvo::TakeOffForgetAlikeIndex(group->items);
    RemoveRecord(list, group);
}
