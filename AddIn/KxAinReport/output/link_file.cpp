/*
 * Locates the needed columns in the customer's code table and writes the link file's lines from
 * the collected records. FindLinkColumns must succeed first, since LinkFileLines uses its column
 * numbers to address the quantity and member fields. LinkFileLines works one destination at a
 * time: it merges equal records into a kept list, totals the sockets per sleeve, and only then
 * writes, because a sleeve's length depends on that total.
 */
#include "AddIn/KxAinReport/output/link_file.h"

#include "AddIn/KxAinReport/output/code_merge.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <map>

namespace kxreport {

namespace link_file_local {

constexpr const wchar_t* kIndexKey = L"インデックス";

// A record too short for the index reads as an empty field, so comparisons and output need no
// length checks of their own.
std::wstring Field(const std::vector<std::wstring>& fields, std::size_t i)
{
    return i < fields.size() ? fields[i] : std::wstring();
}

int KindOf(const LinkRecord& record)
{
    return host::WtoI(Field(record.fields, 0));
}

std::wstring Quoted(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

std::wstring Unquoted(const std::wstring& text)
{
    return text.size() >= 2 && text.front() == L'"' && text.back() == L'"'
               ? text.substr(1, text.size() - 2) : text;
}

// The quantity field less amount, in the field's own form.
std::wstring Reduced(const std::wstring& field, double amount)
{
    // The quotes are remembered and put back, and the number of decimals is kept up to three:
    // "1.50" less 0.06 becomes "1.44" and "1.5" becomes "1.4".
    const bool quoted = field.size() >= 2 && field.front() == L'"' && field.back() == L'"';
    const std::wstring text = Unquoted(field);
    const std::size_t point = text.find(L'.');
    const double value = host::WtoF(text) - amount;
    std::wstring out;
    if (point == std::wstring::npos || point + 1 >= text.size()) {
        // The cast cuts toward zero, so the 0.01 nudge keeps a result such as 2.9999999 from
        // dropping to 2; 11.7 still becomes 11.
        out = host::Format(L"%ld", static_cast<long>(value + (value >= 0 ? 0.01 : -0.01)));
    } else {
        const std::size_t digits = text.size() - point - 1;
        out = digits == 1 ? host::Format(L"%.1lf", value)
                          : digits == 2 ? host::Format(L"%.2lf", value)
                                        : host::Format(L"%.3lf", value);
    }
    return quoted ? Quoted(out) : out;
}

bool SameForMerge(const LinkRecord& a, const LinkRecord& b)
{
    // Compares fields 1, 2, 3 and 5: product, destination, material and class. The handle in field
    // 4 is left out, so pieces of different entities can be summed; the remaining columns come
    // from the first one met.
    if (a.fields.size() != b.fields.size())
        return false;
    for (const std::size_t i : {1u, 2u, 3u, 5u})
        if (Field(a.fields, i) != Field(b.fields, i))
            return false;
    return true;
}

}  // namespace link_file_local

std::optional<LinkColumns> FindLinkColumns(const TableRows& table, const std::wstring& separator)
{
    using namespace link_file_local;
    LinkColumns columns;
    bool indexMet = false;
    for (const host::StringList& row : table) {
        if (row.empty())
            continue;
        // Each row is scanned for IDs, but only the first index row supplies the header line.
        const bool isIndex = host::Trim(row[0], L" ") == kIndexKey;
        host::StringList headers;
        int place = 0;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::wstring field = host::Trim(row[i], L" ");
            if (field.empty())
                continue;
            // The ID is searched within the field, so prefixed forms such as "*S304" match too.
            const std::pair<const wchar_t*, int*> ids[] = {{L"S304", &columns.quantity},
                                                           {L"S120", &columns.size},
                                                           {L"SC01", &columns.use},
                                                           {L"SXXX", &columns.member},
                                                           {L"SYYY", &columns.extra}};
            for (const auto& [id, slot] : ids)
                if (field.find(id) != std::wstring::npos)
                    *slot = place;
            if (isIndex)
                headers.push_back(field);
            // Only non-empty fields advance the place, so it numbers the code columns from 0
            // without gaps.
            ++place;
        }
        if (isIndex && !indexMet) {
            columns.indexLine = host::Join(headers, separator);
            indexMet = true;
        }
        // Stops as soon as everything is met; until then a later row that names an ID again
        // overwrites its place.
        if (indexMet && columns.quantity >= 0 && columns.size >= 0 && columns.use >= 0 &&
            columns.member >= 0 && columns.extra >= 0)
            return columns;
    }
    // SYYY may be missing; extra then stays -1 and LinkFileLines skips that column.
    if (!indexMet || columns.quantity < 0 || columns.size < 0 || columns.use < 0 ||
        columns.member < 0)
        return std::nullopt;
    return columns;
}

std::vector<std::wstring> LinkFileLines(const std::vector<LinkRecord>& records,
                                        const LinkColumns& columns, const std::wstring& separator,
                                        int unit, double socketLength)
{
    using namespace link_file_local;
    // Groups by destination, in the order first met; the list grows with the records, however
    // many destinations there are.
    std::vector<std::vector<const LinkRecord*>> groups;
    std::vector<std::wstring> destinations;
    for (const LinkRecord& record : records) {
        const std::wstring destination = Field(record.fields, 2);
        // A linear search keeps the order of first appearance, which a sorted map would lose;
        // destinations and groups share the same index.
        std::size_t g = 0;
        while (g < destinations.size() && destinations[g] != destination)
            ++g;
        if (g == destinations.size()) {
            destinations.push_back(destination);
            groups.emplace_back();
        }
        groups[g].push_back(&record);
    }
    // Column 3, for example, is field 9. The quantity column must not be -1, which would land on
    // field 5, the class; FindLinkColumns returns nullopt instead of such a result.
    const std::size_t quantity = kLinkLeadingFields + static_cast<std::size_t>(columns.quantity);
    std::vector<std::wstring> lines;
    for (const std::vector<const LinkRecord*>& group : groups) {
        std::vector<LinkRecord> kept;
        // Two passes put P03 records before P06 ones; a record of any other class is never kept
        // and so never written.
        for (const wchar_t* wanted : {L"P03", L"P06"}) {
            for (const LinkRecord* record : group) {
                if (Field(record->fields, 5) != wanted)
                    continue;
                // Points into kept, so it holds only until the next push_back; it is found afresh
                // for each record. Kinds 3 and above skip the search and stay separate.
                LinkRecord* into = nullptr;
                if (KindOf(*record) < 3) {
                    for (LinkRecord& earlier : kept)
                        if (SameForMerge(earlier, *record)) {
                            into = &earlier;
                            break;
                        }
                }
                if (into == nullptr) {
                    kept.push_back(*record);
                    continue;
                }
                if (quantity < into->fields.size())
                    into->fields[quantity] =
                        AddQuantityFields(into->fields[quantity], record->fields[quantity]);
                into->sockets += record->sockets;
            }
        }
        // Totalled over the finished list, because merging has already added up the counts of
        // equal sleeves.
        std::map<std::wstring, int> socketsBySleeve;
        for (const LinkRecord& record : kept)
            if (KindOf(record) == 2)
                socketsBySleeve[Field(record.fields, 3)] += record.sockets;
        for (const LinkRecord& record : kept) {
            const int kind = KindOf(record);
            // A socket record gives no line itself; it is only looked up below for its sleeve.
            if (kind == 8)
                continue;
            std::vector<std::wstring> fields = record.fields;
            const int sockets = kind == 2 ? socketsBySleeve[Field(fields, 3)] : 0;
            if (sockets > 0 && quantity < fields.size()) {
                // Three sockets of length 20 cut 60 in unit 1, and 0.06 in any other unit.
                const double cut = sockets * socketLength;
                fields[quantity] = Reduced(fields[quantity], unit == 1 ? cut : cut / 1000.0);
            }
            const std::wstring lead = Field(fields, 5) == L"P03" ? L"17" : L"18";
            std::vector<std::wstring> written{lead};
            // Starts one past the first code column, whose place the lead takes. An index into
            // written therefore equals the code column number.
            for (std::size_t i = kLinkLeadingFields + 1; i < fields.size(); ++i)
                written.push_back(fields[i]);
            lines.push_back(host::Join(written, separator));
            if (sockets <= 0)
                continue;
            const LinkRecord* socket = nullptr;
            // The socket record holds its sleeve's key in field 4, which is matched with the
            // sleeve's field 3. Without a match the shortened sleeve line stands alone.
            for (const LinkRecord& candidate : kept)
                if (KindOf(candidate) == 8 && Field(candidate.fields, 4) == Field(fields, 3)) {
                    socket = &candidate;
                    break;
                }
            if (socket == nullptr)
                continue;
            // The first four columns belong to the socket, the rest are copied from the sleeve
            // line.
            std::vector<std::wstring> line{lead, Field(socket->fields, 7), Field(socket->fields, 8),
                                           L"1"};
            for (std::size_t i = 4; i < written.size(); ++i)
                line.push_back(written[i]);
            const std::pair<int, const std::wstring*> members[] = {
                {columns.member, &socket->socketMember}, {columns.extra, &socket->socketExtra}};
            for (const auto& [column, text] : members) {
                const auto at = static_cast<std::size_t>(column);
                // Columns 0 to 3 are already set, and a missing column of -1 fails the first test
                // before its wrapped index is used.
                if (column >= 4 && at < line.size())
                    line[at] = Quoted(*text);
            }
            for (int i = 0; i < sockets; ++i)
                lines.push_back(host::Join(line, separator));
        }
    }
    return lines;
}

}  // namespace kxreport
