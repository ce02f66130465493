/*
 * Answers attribute reads of a part either from a record kept in the run's tables or straight from
 * the drawing. Both read functions first ask for the kept record, which is there only while
 * useCaches and keepsPartReads are both set; otherwise they go through CAttributeData. The guard
 * class switches the keeping on and off, and at both ends clears the records, the parsed owner
 * entries and the alike indexes together.
 */
#include "tarvo/ui/takeoff/part_reads.h"

#include "tarvo/ui/takeoff/alike_index.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/attribute_data.h"

namespace tarvo {
namespace {

std::pair<int, host::StringList> ReadPartRecord(host::ObjectId part)
{
    CAttributeData attributes;
    std::pair<int, host::StringList> read;
    read.first = attributes.GetExtensionElementData(part, read.second);
    if (read.first != 0)
        read.second.clear();
    return read;
}

// The kept record of the part, read on first use; null when the run keeps none.
const std::pair<int, host::StringList>* KeptPartRecord(host::ObjectId part)
{
    TakeOffTables& run = TakeOff();
    if (!run.useCaches || !run.keepsPartReads)
        return nullptr;
    auto found = run.partRecords.find(part);
    // A failed read is kept too, as its result code with no elements, so the same part is not
    // tried again during the run.
    if (found == run.partRecords.end())
        found = run.partRecords.emplace(part, ReadPartRecord(part)).first;
    return &found->second;
}

}  // namespace

int TakeOffPartRecord(host::ObjectId part, host::StringList& elements)
{
    if (const auto* kept = KeptPartRecord(part)) {
        elements = kept->second;
        return kept->first;
    }
    CAttributeData attributes;
    return attributes.GetExtensionElementData(part, elements);
}

std::wstring TakeOffAttrValue(host::ObjectId part, const std::wstring& id)
{
    if (const auto* kept = KeptPartRecord(part))
        return kxcomn::AttributeValueInRecord(kept->second, id);
    CAttributeData attributes;
    return attributes.GetValueAttID(part, id);
}

TakeOffPartReadsKept::TakeOffPartReadsKept()
{
    TakeOff().partRecords.clear();
    TakeOff().ownerEntries.clear();
    TakeOffForgetAlikeIndexes();
    TakeOff().keepsPartReads = true;
}

TakeOffPartReadsKept::~TakeOffPartReadsKept()
{
    TakeOff().keepsPartReads = false;
    TakeOff().partRecords.clear();
    TakeOff().ownerEntries.clear();
    TakeOffForgetAlikeIndexes();  // its lines point at the kept first parts' entries
}

}  // namespace tarvo
