// Special parts and the part-table chain of fittings: material fitting index, part folder by
// size, part table, drawing names.
#include "tarvo/pipe/common/special_parts.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/core/part_lookups.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/path_components.h"
#include "tarvo/common/routines/pipe_root.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/entities/block_reference.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Rows = std::vector<host::StringList>;

// Root folder under which the part tables and the drawings named by them are looked up. It can
// come back empty, and PipeComn_InsertSpecialPart tests for that before it builds a path on it.
std::wstring IndexFolder()
{
    return tarvo::ReadSetting(L"環境設定", L"経路部品索引");
}

// An attribute file: one attribute item a line, its fields split at "|"; every line is data.
std::optional<Rows> ReadAttributeFile(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|',
                                  kxcomn::TableRules{false, false});
    if (!rows)
        return std::nullopt;
    return std::move(*rows);
}

// The value (second field) of the first item of the ID; empty when none.
std::wstring RowValueIn(const Rows& rows, std::wstring_view id)
{
    // A row needs two fields to count, so a line holding just the ID is passed over and a later
    // full line of the same ID can still answer. An item with an empty value and an absent item
    // look the same to the caller.
    for (const host::StringList& row : rows)
        if (row.size() > 1 && row[0] == id)
            return row[1];
    return L"";
}

// The rows as KX_ATTR elements: each field followed by "|" (the empty field after a line's last
// "|" is that bar's); empty lines give none.
host::StringList Elements(const Rows& rows)
{
    host::StringList elements;
    for (const host::StringList& row : rows) {
        std::size_t count = row.size();
        // "S401|2500|6|0|99|0|" splits into seven fields, the last one empty. Dropping that one
        // and closing each remaining field with a bar gives the same text back instead of one with
        // a doubled bar at the end.
        if (count > 0 && row.back().empty())
            --count;
        if (count == 0)
            continue;
        std::wstring element;
        for (std::size_t i = 0; i < count; ++i)
            element += row[i] + L"|";
        elements.push_back(std::move(element));
    }
    return elements;
}

// "<id>|<value>|6|0|99|0|": an item a part table row is given.
std::wstring Item(const wchar_t* id, const std::wstring& value)
{
    return host::Format(L"%s|%s|6|0|99|0|", id, value);
}

bool TableFileExists(const std::wstring& path)
{
    // The overload with an error code is used so that an unreachable or malformed path counts as
    // no file instead of throwing. A folder of that name does not count either.
    std::error_code ec;
    return std::filesystem::is_regular_file(host::PathArg(path).Resolve(), ec);
}

std::wstring StemOf(const std::wstring& path)
{
    // The folder is cut off before the dot is searched, so a dot in a folder name cannot shorten
    // the result: "a.b\T.csv" gives "T". Only the last extension goes, and a name without a dot is
    // returned whole.
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// The second field of element 0 of the part's KX_ATTR: its part name.
std::wstring RecordPartName(host::ObjectId part)
{
    // For a record built by PartTableElements from library rows, element 0 is "table|folder|", so
    // the field returned here is the folder the part's table came from. GetPartTablePath uses it
    // as a folder name below the index.
    const auto record = hostutil::XDataStrings(part, kxcomn::kAttributeApp);
    if (!record || record->empty())
        return L"";
    host::StringList fields;
    kxcomn::AppendFields(record->front(), L'|', kxcomn::ColumnSelection(), fields);
    return fields.size() > 1 ? fields[1] : L"";
}

// The rows of a part table as KX_ATTR elements. The library writes each item after the table's
// name and folder ([table, folder, ID, value, type, input flag, number, display flag]); its items
// then follow an element 0 that names the table and its folder. A table of bare items is taken
// as it stands.
host::StringList PartTableElements(const Rows& rows)
{
    constexpr std::size_t kLibraryFields = 8;
    const auto isLibraryRow = [](const host::StringList& row) {
        // Its ID is a name; a bare item's third field is its type, a number.
        return row.size() >= kLibraryFields && !row[2].empty() && !host::ParseIntStrict(row[2]);
    };
    // One library row is enough to treat the whole table as a library table; the bare rows among
    // it are then left out. A bare item such as "S401|2500|6|0|99|0|" fails the test twice, with
    // seven fields and the number 6 as its third.
    const auto first = std::find_if(rows.begin(), rows.end(), isLibraryRow);
    if (first == rows.end())
        return Elements(rows);
    // Element 0 is taken from the first library row alone. Rows further down that name another
    // table or folder still add their items, but not their names.
    host::StringList elements{(*first)[0] + L"|" + (*first)[1] + L"|"};
    for (const host::StringList& row : rows) {
        if (!isLibraryRow(row))
            continue;
        std::wstring item;
        // The first two fields are skipped and the next six kept, so "T|F|SDNM|n|6|0|99|0" becomes
        // "SDNM|n|6|0|99|0|". The element then starts with its ID, which ElementOf relies on.
        for (std::size_t i = 2; i < kLibraryFields; ++i)
            item += row[i] + L"|";
        elements.push_back(std::move(item));
    }
    return elements;
}

// The row of the material's fitting index for the series code (the route's own folder record
// first): series, folder at or above the threshold, folder below it, threshold.
std::optional<host::StringList> FolderRow(host::ObjectId routePart, const std::wstring& material,
                                          const std::wstring& series, bool& ownRecord)
{
    // Set before the first return, so the caller does not read a leftover value when no row is
    // found.
    ownRecord = false;
    const std::wstring table =
        tarvo::JoinPath(tarvo::JoinPath(tarvo::SystemFolder(), L"材質"), material + L"-RB.csv");
    // The index is read before the route's own record is asked for. A material whose index cannot
    // be read therefore gives no row, even when the route has a record of its own.
    auto rows = kxcomn::ReadTable(host::PathArg(table), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    std::vector<host::StringList> records;
    // Four fields are required because GetPartTablePath reads fields 1 to 3 without a further
    // test. An own record that is shorter is passed over and the index row is used instead.
    if (KxceComn_ReadPartRecords(routePart, series, records) == 0 && !records.empty() &&
        records.front().size() >= 4) {
        ownRecord = true;
        return records.front();
    }
    for (const host::StringList& row : *rows)
        if (row.size() >= 4 && host::EqualCaseless(row[0], series))
            return row;
    return std::nullopt;
}

// The element of the item of the ID ("<id>|..."), or null.
std::wstring* ElementOf(host::StringList& elements, std::wstring_view id)
{
    // The bar after the ID must match too, so "S40" does not find "S401|2500|". The length test
    // comes first and keeps the index within the text. The pointer returned leads into the list
    // and is no longer valid once an element is appended.
    for (std::wstring& element : elements)
        if (element.size() > id.size() && element.starts_with(id) && element[id.size()] == L'|')
            return &element;
    return nullptr;
}

// The value of the item of the ID among the elements; none without the item.
std::optional<std::wstring> ElementValue(host::StringList elements, std::wstring_view id)
{
    const std::wstring* element = ElementOf(elements, id);
    if (element == nullptr)
        return std::nullopt;
    // The value starts after the ID and its bar and runs to the next bar: in "SDNM|ab/cd|6|" it
    // starts at 5 and ends at 10, giving "ab/cd". An element without a second bar gives the rest
    // of its text.
    const std::size_t start = id.size() + 1;
    const std::size_t end = element->find(L'|', start);
    return element->substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

// Replaces the value of the item of the ID among the elements, keeping its other fields.
void ReplaceValue(host::StringList& elements, const wchar_t* id, const std::wstring& value)
{
    std::wstring* element = ElementOf(elements, id);
    if (element == nullptr)
        return;
    // In "S401|2500|6|0|99|0|" the value spans positions 5 to 8. Writing 3000 keeps "S401|" in
    // front and "|6|0|99|0|" behind, so type and flags stay those of the table. An ID that is not
    // in the list changes nothing; SetOrAppend is for items that must exist.
    const std::size_t start = std::wstring_view(id).size() + 1;
    const std::size_t end = element->find(L'|', start);
    *element = element->substr(0, start) + value +
               (end == std::wstring::npos ? std::wstring(L"|") : element->substr(end));
}

// Sets the item's value, appending the item when the record lacks it.
void SetOrAppend(host::StringList& elements, const wchar_t* id, const std::wstring& value)
{
    if (ElementOf(elements, id) != nullptr)
        ReplaceValue(elements, id, value);
    else
        elements.push_back(Item(id, value));
}

}  // namespace

// The value is rounded through text first, then printed with %g, which drops trailing zeros.
// 1000.456 becomes "1000.46" and stays so; 1000 becomes "1000.00" and then "1000". The 15 digits
// keep ordinary heights and lengths out of exponent form.
std::wstring PipeComn_FormatNumber2(double value)
{
    const std::wstring twoDecimals = host::Format(L"%.2lf", value);
    return host::Format(L"%.*g", 15, host::WtoF(twoDecimals));
}

// The tests that give -1 come before anything is drawn. From the insertion on the result is 0,
// also on failure, and *newId is written only at the end, so a caller that must know whether a
// part was made has to pass in an id that is null.
int PipeComn_InsertSpecialPart(const CPipeRoot& root, const host::Point3d& position,
                               host::ObjectId routePart, double lowerHeight, double upperHeight,
                               const std::wstring& /*viewText*/, host::ObjectId* newId, bool group,
                               const wchar_t* s304, const std::wstring& prefix)
{
    const std::wstring index = IndexFolder();
    if (index.empty())
        return -1;
    std::wstring size = tarvo::pipe::PartAttribute(routePart, L"S120");
    if (size.empty()) {
        // A fitting has no S120 of its own, so the first port size stands in: "100x50x100" gives
        // "100". Sizes without an "x" are not accepted here.
        const std::wstring ports = tarvo::pipe::PartAttribute(routePart, L"SSP1");
        const std::size_t x = ports.find(L'x');
        if (x == std::wstring::npos)
            return -1;
        size = ports.substr(0, x);
    }
    const auto table = ReadAttributeFile(tarvo::JoinPath(index, L"その他部品\\SP.csv"));
    if (!table || table->empty())
        return -1;
    const bool doubleLine = root.IsRootSD(routePart) == 1;
    // The table's name is trimmed at its right end because "-01.dxf" follows directly; a blank
    // left in between would name another file.
    const std::wstring drawing = tarvo::JoinPath(
        index, host::TrimRight(RowValueIn(*table, doubleLine ? L"SDNM" : L"SSNM")) + L"-01.dxf");
    std::unique_ptr<host::BlockReference> reference;
    if (PipeComn_InsertPartFile(reference, drawing, prefix, host::Point3d(0, 0, 0), true,
                                doubleLine ? 1 : 0, nullptr) != 0)
        return 0;  // the insertion has said why
    (void)reference->SetPosition(position);
    host::ObjectId made;
    // The pointer still owns the reference while it is being added, so a failed add destroys it on
    // return. After a successful add it lets go, since the entity must not be deleted from here
    // any more.
    if (RuleComn_addEntity(reference.get(), &made) != 0)
        return 0;
    (void)reference.release();

    if (doubleLine) {
        // A route piece with its outer diameter is drawn at that diameter exactly; otherwise the
        // symbol's size is the route's, enlarged as pipe symbols are.
        const std::wstring outer =
            PipeComn_PgetPartsType(routePart) == 1 ? tarvo::pipe::PartAttribute(routePart, L"$P40") : L"";
        (void)PipeComn_ScaleBlockEntities(made, host::WtoF(outer.empty() ? size : outer),
                                          !outer.empty(), true);
    }
    // The link record is copied unchanged, so the new part carries the same link data as the route
    // part it stands on. A route part without one leaves the new part without one too.
    if (const auto link = hostutil::XDataStrings(routePart, kxcomn::kLinkApp))
        (void)hostutil::WriteXDataStrings(made, kxcomn::kLinkApp, *link);
    // The list edited here is a copy; the route part keeps its own height and length.
    if (auto attributes = hostutil::XDataStrings(routePart, kxcomn::kAttributeApp)) {
        // The part's height and length are what it is for: items the route lacks are added.
        SetOrAppend(*attributes, kxcomn::kHeightId, PipeComn_FormatNumber2(lowerHeight));
        // The length is the distance between the two heights unless the caller gives a text: 2500
        // and 3000 give a height of 2500 and a length of 500. With the heights passed in the wrong
        // order the length would be negative, so callers sort them first.
        SetOrAppend(*attributes, kxcomn::kLengthId,
                    s304 != nullptr ? std::wstring(s304)
                                    : PipeComn_FormatNumber2(upperHeight - lowerHeight));
        (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, *attributes);
    }
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(routePart, nullptr, layer, linetype, lineWeight, colour) == 0)
        KxComn_ExChangeProperties(made, layer.c_str(), linetype.c_str(), lineWeight, colour, 0, 0);
    // A route part outside any group leaves the new part ungrouped as well; no group is created
    // for it.
    if (group) {
        const host::ObjectId routeGroup = RuleComn_getGroupID(routePart, 1);
        std::wstring groupName;
        if (!routeGroup.IsNull())
            (void)RootComn_AddGroupMember(routeGroup, made, groupName);
    }
    if (newId != nullptr)
        *newId = made;
    return 0;
}

double PipeComn_GetSpecialPartParam(const CPipeRoot& /*root*/, host::ObjectId part,
                                    const wchar_t* column)
{
    const std::wstring ports = tarvo::pipe::PartAttribute(part, L"SSP1");
    const double fallback = host::WtoF(ports);
    const std::wstring drawing = tarvo::pipe::PartAttribute(part, L"SDNM");
    // An empty column text is treated like null: the column is then looked up by the folder of the
    // part's drawing.
    std::wstring name = column != nullptr ? std::wstring(column) : L"";
    if (name.empty()) {
        std::wstring folder = drawing;
        // Both kinds of slash occur in drawing names, so they are made alike before the folder is
        // compared: "ab\cd\ef" gives the folder "ab/cd". A name without a folder is compared as an
        // empty text.
        std::replace(folder.begin(), folder.end(), L'\\', L'/');
        const std::size_t slash = folder.rfind(L'/');
        folder = slash == std::wstring::npos ? L"" : folder.substr(0, slash);
        const std::vector<std::wstring> pairs =
            tarvo::ReadAllFields(tarvo::JoinPath(tarvo::SystemFolder(), L"SPT.csv"));
        // The fields are read in pairs, folder then column name. The bound leaves an odd field at
        // the end of the file unread instead of reaching past it.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
            if (host::EqualCaseless(pairs[i], folder)) {
                name = pairs[i + 1];
                break;
            }
    }
    if (name.empty() || drawing.empty())
        return fallback;
    std::wstring parts = tarvo::ReadSetting(L"環境設定", L"標準部品");
    if (!parts.empty() && parts.back() != L'\\')
        parts += L'\\';
    // The drawing name is known to be non-empty here, which keeps size() - 1 from wrapping round.
    // Its last character is cut: "ab/cd-" gives "Paramcsv\ab/cd.csv".
    const std::wstring table =
        parts + L"Paramcsv\\" + drawing.substr(0, drawing.size() - 1) + L".csv";
    // The same file is read twice because the two uses differ: rows holds the data lines searched
    // for the port sizes, lines holds the file with its comment lines, as the column names may
    // stand in one of those.
    auto rows = kxcomn::ReadTable(host::PathArg(table), 0, kxcomn::ColumnSelection(), L'|');
    auto lines = kxcomn::ReadTable(host::PathArg(table), 0, kxcomn::ColumnSelection(), L'|',
                                   kxcomn::TableRules{false, false});
    if (!rows || !lines)
        return fallback;
    // The header is the first line, comment lines included, that names the column.
    std::optional<std::size_t> at;
    for (const host::StringList& line : *lines) {
        for (std::size_t i = 0; i < line.size() && !at; ++i)
            if (host::EqualCaseless(host::Trim(line[i]), name))
                at = i;
        if (at)
            break;
    }
    if (!at)
        return fallback;
    // The port sizes must match as text, so "100x50" does not find "50x100". With a header
    // "SSP1|L|T" the column L is at 1, and the row "100x50|120|60" gives 120; a row too short for
    // the column gives the fallback.
    for (const host::StringList& row : *rows)
        if (!row.empty() && row[0] == ports)
            return row.size() > *at ? host::WtoF(row[*at]) : fallback;
    return fallback;
}

namespace tarvo::pipe {

// The new record is built from the table, and whatever the part is to keep is carried over item by
// item. Each value has to be read before the record is written, because writing replaces the old
// one. A new item that must survive a size change needs a line here.
void ReloadPartAttributes(host::ObjectId part, const std::wstring& ssp1, host::StringList* rows)
{
    std::vector<host::StringList> records;
    if (KxceComn_ReadPartRecords(part, L"", records) != 0 || records.empty() ||
        records.front().size() < 4)
        return;
    const host::StringList& folders = records.front();
    const std::wstring p03 = tarvo::pipe::PartAttribute(part, L"$P03");
    if (p03.empty())
        return;
    // The threshold itself belongs to the larger side: with a threshold of 50, size 40 takes
    // folders[2] and size 50 takes folders[1].
    const std::wstring& folder =
        host::WtoI(ssp1) < host::WtoI(folders[3]) ? folders[2] : folders[1];
    const auto table = ReadAttributeFile(IndexFolder() + L"\\" + folder + L"\\" + p03 + L".csv");
    if (!table || table->empty())
        return;
    // Both drawing names must agree before the reload is skipped. In that case SSP1 is not updated
    // and rows is not filled.
    if (tarvo::pipe::PartAttribute(part, L"SDNM") == RowValueIn(*table, L"SDNM") &&
        tarvo::pipe::PartAttribute(part, L"SSNM") == RowValueIn(*table, L"SSNM"))
        return;
    host::StringList record = Elements(*table);
    // Empty values add no item here, so the record does not gain blank ones. The elevation items
    // further down are different: they are written even when empty.
    for (const wchar_t* id : {L"$P01", L"$P02"})
        if (const std::wstring value = tarvo::pipe::PartAttribute(part, id); !value.empty())
            record.push_back(Item(id, value));
    record.push_back(Item(L"$P03", p03));
    for (const wchar_t* id : {L"$PP1", L"$PP2", L"$TCB"})
        if (const std::wstring value = tarvo::pipe::PartAttribute(part, id); !value.empty())
            record.push_back(Item(id, value));
    // The elevation items are shown: their display flag is set where they are added.
    for (const wchar_t* id : {L"SELV", L"SELD", L"SFLN"}) {
        const std::wstring value = tarvo::pipe::PartAttribute(part, id);
        if (ElementOf(record, id) != nullptr)
            ReplaceValue(record, id, value);
        else
            record.push_back(host::Format(L"%s|%s|6|0|99|1|", id, value));
    }
    // These three replace a value only where the table has the item; nothing is appended for a
    // table without it.
    ReplaceValue(record, L"SSP1", ssp1);
    ReplaceValue(record, L"S401", tarvo::pipe::PartAttribute(part, L"S401"));
    ReplaceValue(record, L"S501", tarvo::pipe::PartAttribute(part, L"S501"));
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
    if (rows != nullptr)
        *rows = std::move(record);
}

// Rows and the Nipple path are filled on the way and not reset when a later step fails, so they
// are to be used only after a result of 0.
int GetPartTablePath(const PartTableRequest& request, std::wstring& path, host::StringList& rows)
{
    const std::wstring index = IndexFolder();
    const bool doublePart = CPipeRoot().IsRootSD(request.part) == 1;
    // This way out skips the material index altogether and leaves rows untouched. A part without a
    // drawing name falls through to the full look-up.
    if (request.nameOnly) {
        const std::wstring own =
            host::TrimRight(tarvo::pipe::PartAttribute(request.part, doublePart ? L"SDNM" : L"SSNM"));
        if (!own.empty()) {
            path = index + L"\\" + own +
                   (doublePart && request.doubleSuffix != nullptr ? request.doubleSuffix : L"");
            return 0;
        }
    }
    const std::wstring size = request.size != nullptr ? std::wstring(request.size)
                                                      : tarvo::pipe::PartAttribute(request.routePart, L"S120");
    const std::wstring material = tarvo::pipe::PartAttribute(request.routePart, L"S040");
    const std::wstring series = tarvo::pipe::PartAttribute(request.routePart, L"S330");
    bool ownRecord = false;
    // The material picks the index file and the series picks the row in it, both from the route
    // and not from the fitting, so a fitting follows the pipe it sits on.
    const auto folderRow = FolderRow(request.routePart, material, series, ownRecord);
    if (!folderRow)
        return -1;
    // A size equal to the threshold counts as large: for the row "X|A|B|50", size 40 leads to
    // folder B and size 50 to folder A.
    const std::wstring& folder =
        host::WtoI(size) < host::WtoI((*folderRow)[3]) ? (*folderRow)[2] : (*folderRow)[1];
    if (request.nipplePath != nullptr)
        *request.nipplePath = host::Format(L"%s\\Nipple.csv", index + L"\\" + folder);
    std::wstring table = index + L"\\" + folder + L"\\" + request.kind + L".csv";
    // At a height change the fitting keeps the folder its own record names, provided that folder
    // has a table of this kind. A folder record of the route itself comes first, and then this
    // step is skipped.
    if (!ownRecord && request.rootMode == 0) {
        const std::wstring byName =
            index + L"\\" + RecordPartName(request.part) + L"\\" + request.kind + L".csv";
        if (TableFileExists(byName))
            table = byName;
    }
    const auto record = ReadAttributeFile(table);
    if (!record || record->empty())
        return -1;
    rows = PartTableElements(*record);
    for (const wchar_t* id : {L"$P01", L"$P02", L"$PP1", L"$PP2"}) {
        const std::wstring value = tarvo::pipe::PartAttribute(request.part, id);
        if (!value.empty())
            rows.push_back(Item(id, value));
    }
    // This stores the table's name, for instance "T" for "T.csv". ReloadPartAttributes reads it
    // later to find the same table in the folder for another size.
    rows.push_back(Item(L"$P03", StemOf(table)));

    const std::wstring partSingle = tarvo::pipe::PartAttribute(request.part, L"SSNM");
    std::wstring single;
    if (partSingle.find(L'/') != std::wstring::npos && request.nipplePath == nullptr) {
        // The shape folder comes from the part's own data: a name that is no folder name forms
        // no path, as a missing table would.
        const std::wstring shape = partSingle.substr(0, partSingle.rfind(L'/'));
        const bool safe =
            tarvo::IsSafePathComponent(shape) && tarvo::IsSafePathComponent(request.kind);
        const std::wstring lineTable = tarvo::JoinPath(tarvo::SystemFolder(), L"単線配管\\") +
                                       shape + L"\\" + request.kind + L".csv";
        const auto lines = safe ? ReadAttributeFile(lineTable) : std::nullopt;
        // Without a readable shape table the fitting's present single-line name is kept. The
        // result also goes into rows, so that the record and the drawing path agree.
        single = lines ? RowValueIn(*lines, L"SSNM") : partSingle;
        ReplaceValue(rows, L"SSNM", single);
    } else {
        single = ElementValue(rows, L"SSNM").value_or(L"");
        // A single-line name has the form folder/name. One without a folder is refused, except in
        // mode 10, which MakeCrossFitting sets for its look-ups.
        if (!doublePart && single.find(L'/') == std::wstring::npos && request.rootMode != 10)
            return -1;
    }
    // The fitting and the route are asked separately: the fitting's line kind decided above
    // whether a single-line name needs a folder, while the route's decides which name the path
    // gets.
    const bool doubleRoute = CPipeRoot().IsRootSD(request.routePart) == 1;
    const auto doubleName = [&]() -> std::optional<std::wstring> {
        const auto value = ElementValue(rows, L"SDNM");
        if (!value)
            return std::nullopt;
        return host::TrimRight(*value) +
               (request.doubleSuffix != nullptr ? request.doubleSuffix : L"");
    };
    // The order of the cases matters: a double-line route comes first, then the reducer option for
    // table "S", then a route whose $PP1 is "1", which takes the double-line name although it is
    // drawn as a single line. Otherwise the single-line name stands.
    std::wstring name = single;
    if (doubleRoute) {
        const auto found = doubleName();
        if (!found)
            return -1;
        name = *found;
    } else if (tarvo::ReadOption(L"REDUCER") == L"OFF" && host::EqualCaseless(request.kind, L"S")) {
        name = L"REDUCER/REDUCER";
    } else if (tarvo::pipe::PartAttribute(request.routePart, L"$PP1") == L"1") {
        const auto found = doubleName();
        if (!found)
            return -1;
        name = *found;
    }
    path = index + L"\\" + name;
    return 0;
}

}  // namespace tarvo::pipe

int PipeComn_GetPortSizes(host::ObjectId part, host::StringList& sizes, std::wstring* text)
{
    sizes.clear();
    const bool piece = PipeComn_PgetPartsType(part) == 1;
    const std::wstring source = tarvo::pipe::PartAttribute(part, piece ? L"S120" : L"SSP1");
    if (piece) {
        sizes.push_back(source);
    } else {
        std::size_t start = 0;
        // The loop ends only at the break, after the last size was stored. "100x50x100" gives
        // three sizes, a text without "x" gives itself, and an empty text gives one empty size.
        for (std::size_t x = source.find(L'x');; x = source.find(L'x', start)) {
            sizes.push_back(source.substr(start, x == std::wstring::npos ? x : x - start));
            if (x == std::wstring::npos)
                break;
            start = x + 1;
        }
    }
    // The text is handed out before the sizes may be exchanged, so it keeps the diameter notation
    // even when the list no longer has it.
    if (text != nullptr)
        *text = source;
    // Sizes written as diameters ("Φ", "φ") are those of the pipes joined at the ports.
    if (source.find(L'\u03A6') == std::wstring::npos &&
        source.find(L'\u03C6') == std::wstring::npos)
        return 0;
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    const host::ObjectId group = RuleComn_getGroupID(part, 1);
    host::StringList joined;
    int copper = 0;
    for (const host::Point3d& point : points) {
        host::ObjectIdList touching;
        (void)RootComn_GetConnectBlock5(group, part, point, touching, nullptr, 0, 0);
        if (touching.empty())
            continue;
        // The size is taken from the first neighbour at the point, whereas the copper test looks
        // at each of them. Once a copper pipe was found the flag stays set for the remaining
        // points.
        const std::wstring size = tarvo::pipe::PartAttribute(touching.front(), L"$P41");
        if (!size.empty())
            joined.push_back(size);
        for (const host::ObjectId neighbour : touching)
            copper = KxceComn_IsCopperRefrigerantPipe(neighbour) ? 1 : copper;
    }
    // The list is exchanged as a whole or not at all. With three ports and two sizes found, the
    // sizes would move up and stand at the wrong ports.
    if (!points.empty() && joined.size() == points.size())
        sizes = std::move(joined);
    return copper;
}
