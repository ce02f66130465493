// The records a committed cable-rack part carries.
#include "tarvo/rack/rack_part_records.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/rack/rack_part_folder.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <cmath>
#include <initializer_list>

namespace tarvo::rack {
namespace {

// Builds the texts that a committed rack part stores: link records with fields joined by "|", size
// texts made from generator numbers, and an attribute record read from a part table.
// RackCommittedTablePath gives the path that ReadRackTableRecord reads, and an empty path runs
// through both as "no record". SetRackRecordItem then changes single items of the record in place.
// The functions share no variables, so what links them is the order path, record, item.
constexpr int kRackLinkKind = 4;
// The numbers follow GetRackPartType, where RBL is 2, RBT 3, RBC 4, RBSL 5, RB4 8 and RBH 10. A
// number changed on one side only would give a part the size layout of another type.
constexpr int kBendRecord = 2, kTeeRecord = 3, kCrossRecord = 4, kSlopeRecord = 5, kFortyFiveRecord = 8,
              kReducerRecord = 10;

std::wstring JoinRackFields(const RackParamRecord& r, std::initializer_list<int> indices)
{
    std::wstring text;
    for (const int i : indices) {
        if (!text.empty())
            text += L' ';
        text += host::Format(L"%-5.1f", r[static_cast<std::size_t>(i)]);
    }
    return text;
}

// A folder name a palette text may give: not empty, no separator, drive or "..".
bool IsSafeRackFolderName(const std::wstring& name)
{
    // A lone dot names the folder it stands in, so the path would lose a folder level; it is
    // refused here along with the empty name.
    return !name.empty() && name != L"." && duct::IsSafePathComponent(name);
}

// Folder separators folded to "\" and a trailing one dropped, for a prefix comparison.
std::wstring FoldedRackPath(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    while (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return path;
}

}  // namespace

std::wstring RackStraightLinkRecord(int beam, bool inSection, const std::wstring& category,
                                    const std::wstring& division, double slopeAngle,
                                    int slopeDirection)
{
    // Any non-zero beam becomes 1, which keeps the second field and the LRDF code in step: beam 1
    // in a plan without slope gives "4|1|1|LRDF1|<category>|<division>|0.0|0".
    const int style = beam != 0 ? 1 : 0;
    return host::Format(L"%d|%d|%d|%s|%s|%s|%.1f|%d", kRackLinkKind, style, inSection ? 5 : 1,
                        host::Format(L"LRDF%d", style), category, division, slopeAngle,
                        slopeDirection);
}

std::wstring RackFittingLinkRecord(int beam, int kind, const std::wstring& code,
                                   const std::wstring& category, const std::wstring& division)
{
    // Only the kind is rewritten; beam and code go out as given. Kind 6 with code LRDF1 is written
    // as 4, while kind 6 with another code stays 6.
    int written = kind;
    if (code == L"LRDF0" || code == L"LRDF1") {
        if (kind == 5)
            written = 3;
        else if (kind == 6)
            written = 4;
    }
    return host::Format(L"%d|%d|%d|%s|%s|%s", kRackLinkKind, beam, written, code, category,
                        division);
}

RackSizeTexts RackFittingSizeTexts(int type, const RackParamRecord& r, bool firstBendOfCommit)
{
    switch (type) {
        case kBendRecord:
        case kFortyFiveRecord:
            // For r0 to r4 of 300, 100, 300, 100, 0 the texts are "300.0 100.0 300.0 100.0" and
            // "90.0". The fixed "90.0" has no padding, whereas an r4 of 90 gives "90.0 ".
            return {JoinRackFields(r, {0, 1, 2, 3}),
                    r[4] == 0.0 ? std::wstring(L"90.0") : JoinRackFields(r, {4})};
        // The record holds two size pairs; the chosen pair is written twice because SSP1 is read
        // back as four numbers.
        case kSlopeRecord:
            return {firstBendOfCommit ? JoinRackFields(r, {0, 1, 0, 1})
                                      : JoinRackFields(r, {2, 3, 2, 3}),
                    L"90.0"};
        case kTeeRecord:
            return {JoinRackFields(r, {0, 1, 2, 3}), JoinRackFields(r, {4, 5})};
        case kCrossRecord:
            return {JoinRackFields(r, {0, 1, 2, 3}), JoinRackFields(r, {4, 5, 6, 7})};
        case kReducerRecord:
            return {JoinRackFields(r, {0, 1, 2, 3}), JoinRackFields(r, {4})};
        default:
            return {};
    }
}

std::wstring RackCommittedTablePath(std::wstring path, const std::wstring& category,
                                    const std::wstring& division)
{
    if (path.empty())
        return path;
    // The copy is what shows whether the folder replacement changed the path.
    const std::wstring before = path;
    RackCore_ReplacePartFolder(path, category, division);
    if (path == before)
        return path;  // no rack part table: nothing of the palette went into the path
    // The names are checked only after a change, so a path that is no rack table is returned even
    // when the category or division is unusable.
    if (!IsSafeRackFolderName(category) || !IsSafeRackFolderName(division))
        return {};
    const std::optional<std::wstring> parts = kxcomn::StandardPartsFolder();
    if (!parts || parts->empty())
        return {};
    // The closing separator keeps a neighbour folder from matching: with root "C:\Parts\" the path
    // "C:\PartsOld\a" is refused, though it begins with "C:\Parts".
    const std::wstring root = FoldedRackPath(*parts) + L"\\";
    const std::wstring folded = FoldedRackPath(path);
    if (folded.size() <= root.size() || folded.compare(0, root.size(), root) != 0)
        return {};
    return path;
}

bool ReadRackTableRecord(const std::wstring& path, double level, host::StringList& record)
{
    // Clearing first means that a failed read cannot leave items of an earlier part in the record.
    record.clear();
    if (path.empty())
        return false;
    // The part's record comes from its table: a table that cannot be read leaves the part
    // without one, which is said (a table the reader could not open it has said).
    const auto table = kxcomn::ReadSharedTable(path, 0, L'|', kxcomn::TableRules{false, false});
    if (!table) {
        if (table.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(path + L": not found; the rack part gets no attribute record");
        return false;
    }
    CAttributeData attributes;
    attributes.m_dScale = 1.0;
    attributes.m_dHeight = level;
    (void)attributes.ReadData2(path, 0);
    // The first list is copied into record before WriteDataFree gets the lists back, and further
    // lists are ignored. The result is true even when there was no list, so a caller can get true
    // with an empty record.
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    if (!lists.empty() && lists.front() != nullptr)
        record = *lists.front();
    (void)attributes.WriteDataFree(lists);
    return true;
}

// The record must already have its header, as the search starts behind it. The bar added to the id
// keeps S12 from matching an item S121. Only the first match is changed, and without add a missing
// item leaves the record as it was.
void SetRackRecordItem(host::StringList& record, const std::wstring& id, const std::wstring& value,
                       bool add)
{
    CAttributeData attributes;
    // Element 0 is the header; an item is found by its whole ID.
    for (std::size_t i = 1; i < record.size(); ++i)
        if (record[i].starts_with(id + L"|")) {
            // SetAtAtt works on a list, so the item is edited alone in a list of one and copied
            // back, which keeps the other items out of its reach.
            host::StringList one{record[i]};
            (void)attributes.SetAtAtt(&one, id + L"|", value);
            record[i] = one.front();
            return;
        }
    if (add)
        record.push_back(host::Format(L"%s|%s|1|1|99|1|", id, value));
}

}  // namespace tarvo::rack
