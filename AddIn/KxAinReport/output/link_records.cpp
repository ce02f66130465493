/*
 * Builds link file records from the attributes and code tables of one pipe piece or route symbol.
 * AppendLinkRecords resolves product, material, destination and class, lets CodeColumns fill the
 * table's columns as the definition row prescribes, and pushes the main record. Sleeve and
 * second-product records are copies of a finished record with some fields replaced, so the main
 * record has to be complete first. The field positions set here are the ones LinkFileLines
 * compares and reads.
 */
#include "AddIn/KxAinReport/output/link_records.h"

#include "AddIn/KxAinReport/output/code_lines.h"
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/quantity_text.h"

#include "host/base/text.h"

#include <algorithm>

namespace kxreport {

namespace link_records_local {

constexpr const wchar_t* kNone = L"なし";

bool IsDash(const std::wstring& value)
{
    // Takes the ASCII hyphen, the full-width hyphen and the long bar alike.
    return value == L"-" || value == L"－" || value == L"―";
}

std::wstring Quoted(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

// The part after the first ",", empty when there is none.
std::wstring AfterComma(const std::wstring& text)
{
    const std::size_t comma = text.find(L',');
    return comma == std::wstring::npos ? std::wstring() : text.substr(comma + 1);
}

bool Listed(const std::vector<std::wstring>& list, const std::wstring& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// What a record's code columns are filled with besides the attributes.
struct RecordValues {
    std::wstring material;     // SNET
    std::wstring destination;  // SZZZ
    std::wstring member;       // SXXX
    std::wstring usage;        // SC01 of a route symbol
    bool symbol = false;
};

// The quoted flags tell how SNET, SZZZ and S120 were written, so that values put in later for
// sleeves and sockets keep the same form.
struct Columns {
    std::vector<std::wstring> values;
    int net = -1;
    int zzz = -1;
    bool netQuoted = false;
    bool zzzQuoted = false;
    bool sizeQuoted = false;
    bool memberQuoted = false;
};

Columns CodeColumns(const std::vector<std::wstring>& definitions, const CodeEntity& entity,
                    const TakeOffItem& item, const RecordValues& values,
                    const LinkContext& context)
{
    Columns columns;
    for (const std::wstring& definition : definitions) {
        // A definition in quotes is literal text: its first and last characters are dropped, and a
        // lone quote gives an empty column. The prefixes do not apply to it.
        if (definition.starts_with(L'"')) {
            columns.values.push_back(definition.size() >= 2
                                         ? definition.substr(1, definition.size() - 2)
                                         : std::wstring());
            continue;
        }
        // Prefixes are taken off in a fixed order: "*", then "&", then "#" or "$". "*#S501" thus
        // means quoted, with "0" for an empty value.
        std::wstring id = definition;
        const bool quoted = id.starts_with(L'*');
        if (quoted)
            id.erase(0, 1);
        const bool convert = id.starts_with(L'&');
        if (convert)
            id.erase(0, 1);
        wchar_t emptyForm = 0;  // an empty value without a prefix stays empty
        if (id.starts_with(L'#')) {
            emptyForm = L'0';
            id.erase(0, 1);
        } else if (id.starts_with(L'$')) {
            emptyForm = L' ';
            id.erase(0, 1);
        }
        std::wstring value;
        if (id == L"SNET") {
            value = values.material;
            columns.net = static_cast<int>(columns.values.size());
            columns.netQuoted = quoted;
        } else if (id == L"SZZZ") {
            value = values.destination;
            columns.zzz = static_cast<int>(columns.values.size());
            columns.zzzQuoted = quoted;
        } else if (id == L"SXXX") {
            value = values.member;
            columns.memberQuoted = quoted;
        } else if (id == L"SYYY") {
            // Empty in ordinary records; LinkFileLines fills this column in socket lines only.
            value.clear();
        } else if (id == L"SPNO") {
            // Only the part after the comma is written, and nothing at all if it contains なし.
            value = AfterComma(entity.value(id));
            if (value.find(kNone) != std::wstring::npos)
                value.clear();
        } else if (id == L"SC01") {
            // A symbol takes its route's use. For a piece "&" appends the destination, so use "4"
            // with SDST "X" gives "4-X", while an empty use stays empty.
            value = values.symbol ? values.usage : entity.value(id);
            if (convert && !values.symbol && !value.empty())
                value += L"-" + entity.value(L"SDST");
        } else if (id == L"S304") {
            // Items without a length count as one piece.
            value = item.lengthFlag != 0
                        ? LengthQuantityText(item.length, context.unit, context.decimals)
                        : L"1";
        } else if (id == L"S120") {
            // Pieces write S120 even when bSize is set; only symbols switch to B120.
            value = entity.value(context.bSize && values.symbol ? L"B120" : L"S120");
            columns.sizeQuoted = quoted;
        } else if (id == L"SDMY") {
            value = L"0";
        } else if (id == L"SSPC") {
            value = L" ";
        } else {
            value = entity.value(id);
        }
        // A dash counts as empty: "#" turns it into "0", "$" into a space, and without either it
        // is cleared. Quoting comes after this, so an empty quoted column is written as two
        // quotes.
        if ((value.empty() || IsDash(value)) && emptyForm != 0)
            value = std::wstring(1, emptyForm);
        else if (IsDash(value))
            value.clear();
        columns.values.push_back(quoted ? Quoted(value) : value);
    }
    return columns;
}

void SetColumn(LinkRecord& record, int column, const std::wstring& text)
{
    // Code column 2 is field 8. A column of -1 or one beyond the record is ignored, so callers
    // need not check.
    const std::size_t at = kLinkLeadingFields + static_cast<std::size_t>(column);
    if (column >= 0 && at < record.fields.size())
        record.fields[at] = text;
}

}  // namespace link_records_local

// The prefixes are tested in turn, and a header (SHDR "1") outranks the faucet box except for
// "RBRD", where SHDR is not considered. "RBST" gives 7 as a header, 6 as a faucet box and
// otherwise 4. The number matters later: LinkFileLines merges a record of kind 0 with equal ones
// but keeps 3 to 7 apart.
std::wstring LinkSymbolKind(const std::wstring& name, const std::wstring& shdr, bool waterTapBox)
{
    const bool header = shdr == L"1";
    if (name.starts_with(L"RBRD"))
        return waterTapBox ? L"6" : L"5";
    if (name.starts_with(L"RBT") || name.starts_with(L"RBC"))
        return header ? L"7" : L"4";
    if (name.starts_with(L"RBL"))
        return header ? L"7" : L"3";
    if (name.starts_with(L"RBS")) {
        const wchar_t fourth = name.size() > 3 ? name[3] : 0;
        if (fourth == L'L' || fourth == L'T') {
            if (header)
                return L"7";
            if (waterTapBox)
                return L"6";
            return fourth == L'T' ? L"4" : L"3";
        }
        return header ? L"7" : L"0";
    }
    return L"0";
}

void AppendLinkRecords(const LinkSource& source, const TakeOffItem& item,
                       const LinkContext& context, std::vector<LinkRecord>& records)
{
    using namespace link_records_local;
    // Static, because the lambda returns a reference to it when a table pointer is null.
    static const TableRows kNoRows;
    const auto rows = [](const TableRows* table) -> const TableRows& {
        return table != nullptr ? *table : kNoRows;
    };
    const CodeEntity& entity = source.entity;
    const std::wstring& name = entity.elementName;
    const bool piece = name.starts_with(L"RT");
    if (entity.routeKind != 1 || entity.value(L"PROG") == L"1" ||
        (!piece && !name.starts_with(L"RB")))
        return;
    // The key: SNET only; a key without a row of its own takes the placeholder's row.
    std::wstring key = host::Trim(entity.value(L"SNET"));
    if (IsEmptyKey(key))
        key = kNoCodeKey;
    // Only the part before "&" is looked up: "A&B" searches for "A".
    const std::size_t amp = key.find(L'&');
    std::wstring lookup = host::Trim(amp == std::wstring::npos ? key : key.substr(0, amp));
    if (CodeRowDefinitions(rows(context.codes), lookup).empty())
        lookup = kNoCodeKey;
    const std::vector<std::wstring> definitions = CodeRowDefinitions(rows(context.codes), lookup);
    // Without even a placeholder row there are no columns to fill, so the entity adds no record.
    if (definitions.empty())
        return;

    const std::wstring spno = host::Trim(entity.value(L"SPNO"));
    std::wstring destination = host::Trim(entity.value(L"SDST"));
    if (destination.empty() || destination == L"-")
        destination = kNone;
    const std::wstring size = entity.value(context.bSize ? L"B120" : L"S120");
    std::wstring socketProduct;
    std::wstring product;
    if (piece) {
        product = AfterComma(spno);
        // The socket is looked up by size and product, for example "20-P", and so before the
        // product may be replaced by なし below. A piece with a socket goes into the material
        // look-up as なし; its real product goes to the sleeve and socket records.
        if (context.socketOf)
            socketProduct = context.socketOf(entity.value(L"S330"), size + L"-" + product);
        if (product.empty() || product == L"-" || !socketProduct.empty())
            product = kNone;
    } else {
        product = spno;
    }
    // A faucet box "a+b" stands for two products.
    std::wstring second;
    // Split only when the whole text is a listed faucet box; any other "+" stays part of the
    // product name.
    if (!piece && product.find(L'+') != std::wstring::npos &&
        Listed(context.waterTapBoxes, product)) {
        second = product.substr(product.find(L'+') + 1);
        product = product.substr(0, product.find(L'+'));
    }
    RecordValues values;
    values.symbol = !piece;
    values.usage = source.usage;
    std::wstring material;
    std::wstring member;
    std::wstring unused;
    if (piece)
        (void)PipeMaterialCodeFor(rows(context.materials), product, size, destination, material,
                                  member);
    else
        (void)FittingCodeFor(rows(context.fittings), product, material, member, unused);
    // Without a code the product text itself stands in as the material.
    if (material.empty())
        material = product;
    values.material = material;
    values.member = member;
    // Pieces leave SZZZ empty; only symbols get a destination code in their own record.
    if (!piece)
        (void)DestinationCodeFor(rows(context.destinations), destination, values.destination);

    // The box test uses the unsplit SPNO, since product may by now hold only the half before "+".
    const std::wstring kind =
        piece ? std::wstring(L"1")
              : LinkSymbolKind(name, entity.value(L"SHDR"),
                               Listed(context.waterTapBoxes, spno));
    // The use may come from SC01 or from the second part of SPP1, and 4 is tested first: SC01 "8"
    // with SPP1 "x,4" gives P03. Otherwise S501 stands, and LinkFileLines writes the record only
    // if that is P03 or P06.
    std::wstring use = host::Trim(entity.value(L"SC01"));
    const std::wstring spp1Use = host::Trim(AfterComma(entity.value(L"SPP1")));
    std::wstring klass = entity.value(L"S501");
    if (use == L"4" || spp1Use == L"4")
        klass = L"P03";
    else if (use == L"8" || spp1Use == L"8")
        klass = L"P06";
    const Columns columns = CodeColumns(definitions, entity, item, values, context);
    LinkRecord record;
    // These six must stay in this order and number kLinkLeadingFields: LinkFileLines reads the
    // kind from 0, merges by 1, 2, 3 and 5, and expects code columns from 6 on.
    record.fields = {kind, product, destination, material, source.handle, klass};
    record.fields.insert(record.fields.end(), columns.values.begin(), columns.values.end());
    records.push_back(record);

    const auto quotedAs = [](bool quoted, const std::wstring& text) {
        return quoted ? Quoted(text) : text;
    };
    if (piece && !socketProduct.empty()) {
        std::wstring socketCode;
        std::wstring socketMember1;
        std::wstring socketMember2;
        (void)FittingCodeFor(rows(context.fittings), socketProduct, socketCode, socketMember1,
                             socketMember2);
        std::wstring sleeveSize;
        std::wstring sleeveKey;
        std::wstring sleeveMember;
        if (SleeveCodeFor(rows(context.sleeves), AfterComma(spno), destination, sleeveSize,
                          sleeveKey, sleeveMember) != 0) {
            // Without a sleeve row the piece's own product serves as the key, so sleeve and socket
            // can still be paired.
            sleeveKey = AfterComma(spno);
            sleeveSize.clear();
        }
        // The copy keeps destination and class, which puts the sleeve in the same group and pass
        // as its piece.
        LinkRecord sleeve = record;
        sleeve.fields[0] = L"2";
        sleeve.fields[3] = sleeveKey;
        if (sleeve.fields.size() > 7)
            sleeve.fields[7] = quotedAs(columns.netQuoted, sleeveKey);
        // Only the sleeve record carries the count; it sets both the shortening and the number of
        // socket lines.
        sleeve.sockets = source.sockets;
        SetColumn(sleeve, context.columns.member, Quoted(sleeveMember));
        SetColumn(sleeve, context.columns.size, quotedAs(columns.sizeQuoted, sleeveSize));
        records.push_back(sleeve);
        std::wstring destinationCode;
        (void)DestinationCodeFor(rows(context.destinations), destination, destinationCode);
        LinkRecord socket;
        // Field 4 holds the sleeve key here instead of a handle; LinkFileLines finds the socket
        // through it and takes fields 7 and 8 into each socket line.
        socket.fields = {L"8", AfterComma(spno), destination, socketCode, sleeveKey, klass,
                         sleeve.fields.size() > 6 ? sleeve.fields[6] : std::wstring(),
                         quotedAs(columns.netQuoted, socketCode),
                         quotedAs(columns.zzzQuoted, destinationCode), L"0"};
        for (std::size_t i = 9; i < record.fields.size(); ++i)
            socket.fields.push_back(record.fields[i]);
        socket.socketMember = socketMember1;
        socket.socketExtra = socketMember2;
        records.push_back(socket);
    }
    if (!second.empty()) {
        std::wstring code;
        std::wstring secondMember;
        (void)FittingCodeFor(rows(context.fittings), second, code, secondMember, unused);
        // A second product exists only for symbols, which add no sleeve or socket, so the last
        // record is the symbol's own.
        LinkRecord extra = records.back();
        // Falls back to the product text when the table gives no code, as the first product does.
        if (extra.fields.size() > 7)
            extra.fields[7] = quotedAs(columns.netQuoted, code.empty() ? second : code);
        SetColumn(extra, context.columns.member, Quoted(secondMember));
        records.push_back(extra);
    }
}

}  // namespace kxreport
