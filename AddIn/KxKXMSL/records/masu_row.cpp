/*
 * Reads pits into rows of typed fields and puts the rows in display order. ReadMasuRow asks an
 * AttributeReader for one attribute after another, CompareMasuRows defines the order, and
 * ReadMasuRows joins the two and rewrites the caller's ID list to match. The reader is passed in,
 * so the row rules do not depend on where the values come from.
 */
#include "AddIn/KxKXMSL/records/masu_row.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>

namespace kxmsl {

namespace {

std::wstring Trimmed(const AttributeReader& read, host::ObjectId pit, const wchar_t* id)
{
    // An empty std::function would throw when called; here it makes the attribute read as empty.
    return read ? host::Trim(read(pit, id)) : std::wstring();
}

std::wstring DashIsEmpty(std::wstring value)
{
    return value == L"-" ? std::wstring() : value;
}

// Where a kind stands: sewage first, rain water last, every other kind between them.
int KindRank(int kind)
{
    // Kinds 1, 3, 0 and 2 thus come out as 2, 0, 3, 1. A kind text without a number counts as 0
    // and stands among the middle ones.
    if (kind == 2)
        return 0;
    return kind == 1 ? 2 : 1;
}

}  // namespace

AttributeReader MainPlugInAttributes()
{
    return [](host::ObjectId part, const wchar_t* id) {
        std::wstring value;
        (void)kxaddin::MainAttData(part, id, value);
        return value;
    };
}

MasuRow ReadMasuRow(host::ObjectId pit, const AttributeReader& read)
{
    const auto text = [&](const wchar_t* id) { return Trimmed(read, pit, id); };
    // WtoF of "-" is 0, which is the rule for a dash.
    const auto number = [&](const wchar_t* id) { return host::WtoF(text(id)); };
    MasuRow row;
    row.pit = pit;
    row.number = DashIsEmpty(text(L"S001"));
    row.kind = text(L"SM01");
    row.width = number(L"SSL0");
    row.depthInPlan = number(L"SSW0");
    row.depth = number(L"SSH0");
    row.grating = text(L"SM02");
    row.odourTrap = text(L"SM07");
    // The default is set after trimming, so a value of blanks gets it too.
    if (row.odourTrap.empty())
        row.odourTrap = L"2";
    row.loadClass = text(L"SM03");
    row.cover = text(L"SM04");
    row.groundLevel = number(L"SM05");
    row.remarks = DashIsEmpty(text(L"S315"));
    row.pipeBottom = number(L"SM06");
    return row;
}

int CompareMasuRows(const MasuRow& a, const MasuRow& b)
{
    const int kindA = host::WtoI(a.kind);
    const int kindB = host::WtoI(b.kind);
    if (kindA != kindB) {
        const int rankA = KindRank(kindA);
        const int rankB = KindRank(kindB);
        if (rankA != rankB)
            return rankA < rankB ? -1 : 1;
        // Reached when both kinds are in the middle group, for example 3 before 5.
        return kindA < kindB ? -1 : 1;
    }
    const int numberA = host::WtoI(a.number);
    const int numberB = host::WtoI(b.number);
    // "2" comes before "10" as integers. "A3" has no leading number, so against "10" the texts
    // decide and "10" comes first. "1-A" and "1-B" both read as 1, compare as 0 and keep the order
    // they came in.
    if (numberA != 0 && numberB != 0)
        return numberA == numberB ? 0 : (numberA < numberB ? -1 : 1);
    return a.number.compare(b.number) < 0 ? -1 : (a.number == b.number ? 0 : 1);
}

void SortMasuRows(std::vector<MasuRow>& rows)
{
    // A merge sort: the number rule mixes integer and text order, and unlike std::sort it never
    // runs past the ends whatever the comparison answers.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MasuRow& a, const MasuRow& b) { return CompareMasuRows(a, b) < 0; });
}

void ReadMasuRows(std::vector<host::ObjectId>& ids, std::vector<MasuRow>& rows,
                  const AttributeReader& read)
{
    rows.clear();
    rows.reserve(ids.size());
    for (const host::ObjectId id : ids)
        rows.push_back(ReadMasuRow(id, read));
    SortMasuRows(rows);
    // The IDs are rebuilt from the sorted rows; without this an index into the rows would name
    // another pit in ids.
    ids.clear();
    for (const MasuRow& row : rows)
        ids.push_back(row.pit);
}

}  // namespace kxmsl
