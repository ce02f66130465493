/*
 * Caches the facts of a running network search in one static slot, which the outermost
 * SearchPartRecordScope fills and empties again. The lookups and the Keep functions all reach the
 * slot through UsableRecord, so without a scope a lookup gives none and a Keep call does nothing.
 * The record is tied to the value gSectionSizeChange had when the scope opened, because a part's
 * facts may differ under another value.
 */
#include "tarvo/duct/core/search_part_record.h"

#include "tarvo/duct/core/route_search_switches.h"

#include <optional>
#include <unordered_map>

namespace {

// Each fact is optional by itself, so keeping one does not make the other look known.
struct SearchPartFacts {
    std::optional<int> symbolCode;
    std::optional<search_part_record::EndHeightRead> endHeights;
};

struct OpenSearchRecord {
    int sectionSizeChange = 0;  // the switch the record's facts were read under
    std::optional<int> realDecimals;
    std::unordered_map<host::ObjectId, SearchPartFacts> parts;
};

std::optional<OpenSearchRecord>& OpenRecordSlot()
{
    static std::optional<OpenSearchRecord> record;
    return record;
}

// The open record when its facts still hold; null otherwise.
OpenSearchRecord* UsableRecord()
{
    std::optional<OpenSearchRecord>& slot = OpenRecordSlot();
    // A changed switch only hides the record. Its facts stay in the slot and serve again if the
    // switch returns to the value they were read under.
    if (!slot || slot->sectionSizeChange != gSectionSizeChange)
        return nullptr;
    return &*slot;
}

}  // namespace

SearchPartRecordScope::SearchPartRecordScope()
{
    std::optional<OpenSearchRecord>& slot = OpenRecordSlot();
    // A nested scope leaves m_owner false, so its destructor does not take the record away from
    // the outer search.
    if (slot)
        return;
    slot.emplace();
    slot->sectionSizeChange = gSectionSizeChange;
    m_owner = true;
}

SearchPartRecordScope::~SearchPartRecordScope()
{
    if (m_owner)
        OpenRecordSlot().reset();
}

namespace search_part_record {

bool IsOpen()
{
    return UsableRecord() != nullptr;
}

std::optional<int> SymbolCode(host::ObjectId part)
{
    OpenSearchRecord* record = UsableRecord();
    if (record == nullptr)
        return std::nullopt;
    const auto found = record->parts.find(part);
    return found == record->parts.end() ? std::nullopt : found->second.symbolCode;
}

void KeepSymbolCode(host::ObjectId part, int code)
{
    // Indexing creates the part's entry on first use, with its end heights still unset.
    if (OpenSearchRecord* record = UsableRecord())
        record->parts[part].symbolCode = code;
}

std::optional<EndHeightRead> EndHeights(host::ObjectId part)
{
    OpenSearchRecord* record = UsableRecord();
    if (record == nullptr)
        return std::nullopt;
    const auto found = record->parts.find(part);
    return found == record->parts.end() ? std::nullopt : found->second.endHeights;
}

void KeepEndHeights(host::ObjectId part, const EndHeightRead& read)
{
    if (OpenSearchRecord* record = UsableRecord())
        record->parts[part].endHeights = read;
}

std::optional<int> RealDecimals()
{
    OpenSearchRecord* record = UsableRecord();
    return record == nullptr ? std::nullopt : record->realDecimals;
}

void KeepRealDecimals(int decimals)
{
    if (OpenSearchRecord* record = UsableRecord())
        record->realDecimals = decimals;
}

}  // namespace search_part_record
