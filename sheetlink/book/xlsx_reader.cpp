// Reading an .xlsx package: the workbook part and its relationships, shared strings, styles and
// every worksheet's cells, widths and merged areas. A part that is missing or no XML, and a
// damaged row or cell, end the read with an error naming the file, the part and the place.
#include "sheetlink/book/styles.h"
#include "sheetlink/book/workbook.h"
#include "sheetlink/book/worksheet.h"
#include "sheetlink/book/xml_removal.h"

#include "host/base/text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <map>

namespace sheetlink::book {

namespace {

// ReadXlsx unpacks the zip into BookData, and PackageReader looks parts up by name in those
// entries. Control goes from the root relationships to the workbook part, then to its
// relationships, the shared strings and the styles, and last to the sheets in workbook order. The
// strings must be complete before any sheet, because ValueOf turns indexes into texts at once.
// ReadCells and ReadLayout move cells, columns and merged areas out of the sheet's XML into the
// Worksheet, and what remains of that XML stays there for saving. Damage is reported through
// PackageReader::Fail, which SheetPlace extends with the sheet and the place.
constexpr std::string_view kRelWorksheet = "/worksheet";
constexpr std::string_view kRelSharedStrings = "/sharedStrings";
constexpr std::string_view kRelStyles = "/styles";
constexpr std::string_view kRelOfficeDocument = "/officeDocument";

// Relationship types are compared by their tail, because the transitional and strict forms of the
// standard use different base addresses. The slash that starts the constants keeps "/styles" from
// matching a type that ends in "/tableStyles".
bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A relationship target as a part name: relative to the source part's folder, or absolute.
std::string ResolveTarget(const std::string& sourcePart, std::string_view target)
{
    // With source "xl/worksheets/sheet1.xml", the target "../media/a.png" first becomes
    // "xl/worksheets/../media/a.png" and resolves to "xl/media/a.png". The target "/xl/styles.xml"
    // ignores the source and gives "xl/styles.xml".
    std::string path;
    if (!target.empty() && target.front() == '/') {
        path = std::string(target.substr(1));
    } else {
        const std::size_t slash = sourcePart.rfind('/');
        path = (slash == std::string::npos ? std::string() : sourcePart.substr(0, slash + 1)) +
               std::string(target);
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        // When no slash is left, find returns npos and min turns it into the text's length. The
        // last piece is then taken whole, and start moves past the end to finish the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string piece = path.substr(start, end - start);
        if (piece == "..") {
            // A ".." with no folder left to leave is dropped, so a resolved name never begins with
            // "..".
            if (!parts.empty())
                parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const auto& piece : parts)
        resolved += (resolved.empty() ? "" : "/") + piece;
    return resolved;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty name stands for the package
// itself and gives "_rels/.rels", which is how ReadXlsx asks for the root relationships.
std::string RelsPartOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

// Looks up parts in the unpacked entries without owning them. The entries and the shown name are
// held by reference and the index stores positions, so both must outlive the reader and the
// entries must not be reordered or removed while it is in use.
class PackageReader {
public:
    PackageReader(std::vector<ZipEntry>& entries, const std::wstring& shownName)
        : m_entries(entries), m_shownName(shownName)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            m_index[entries[i].name] = i;
    }

    // The pointer leads into the entry's own bytes and is null when the package has no such part.
    const std::string* Find(const std::string& part) const
    {
        const auto it = m_index.find(part);
        return it == m_index.end() ? nullptr : &m_entries[it->second].bytes;
    }

    host::Error Fail(const std::string& part, const std::wstring& why) const
    {
        return {host::Status::ReadFailed, m_shownName + L": " + host::FromUtf8(part) + L": " + why};
    }

    // Loads the part into doc; an error when it is missing or not XML.
    std::optional<host::Error> Load(const std::string& part, pugi::xml_document& doc) const
    {
        const std::string* bytes = Find(part);
        if (bytes == nullptr)
            return Fail(part, L"part missing");
        // load_buffer parses a copy of its own, so the entry's bytes stay as they were read and
        // can be written back unchanged.
        const auto parsed = doc.load_buffer(bytes->data(), bytes->size());
        if (!parsed)
            return Fail(part, L"not XML: " + host::FromUtf8(parsed.description()) + L" at byte " +
                                  std::to_wstring(parsed.offset));
        return std::nullopt;
    }

    // The part's relationships: id -> {type, resolved target}.
    std::map<std::string, std::pair<std::string, std::string>> Relationships(const std::string& part) const
    {
        std::map<std::string, std::pair<std::string, std::string>> rels;
        pugi::xml_document doc;
        const std::string* bytes = Find(RelsPartOf(part));
        // Missing or unreadable relationships give an empty map instead of an error. For the
        // package root ReadXlsx then falls back to the usual workbook name, and for the workbook
        // the first listed sheet fails with "no relationship".
        if (bytes == nullptr || !doc.load_buffer(bytes->data(), bytes->size()))
            return rels;
        for (auto rel : doc.child("Relationships").children("Relationship")) {
            // An external target is an address outside the package, so resolving it as a part name
            // would be meaningless.
            if (std::string_view(rel.attribute("TargetMode").value()) == "External")
                continue;
            rels[rel.attribute("Id").value()] = {rel.attribute("Type").value(),
                                                 ResolveTarget(part, rel.attribute("Target").value())};
        }
        return rels;
    }

private:
    std::vector<ZipEntry>& m_entries;
    const std::wstring& m_shownName;
    std::map<std::string, std::size_t> m_index;
};

// The text of a string item: its plain text or its runs' texts, phonetic guides left out.
std::wstring StringItemText(pugi::xml_node item)
{
    // A direct "t" child wins; otherwise the "r" runs are joined in order, so runs "Ab" and "c"
    // give "Abc". Phonetic text sits in other elements that neither branch visits. A null node, as
    // from an inline cell without "is", gives an empty text.
    if (auto plain = item.child("t"))
        return host::FromUtf8(plain.text().get());
    std::string text;
    for (auto run : item.children("r"))
        text += run.child("t").text().get();
    return host::FromUtf8(text);
}

// The whole text as a finite number; nullopt for an empty text, a text with anything after the
// number, and one out of range (1e999) or not a number at all.
std::optional<double> NumberOf(const char* text)
{
    double value = 0.0;
    const std::string_view view(text);
    const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" parses as 12 and is caught
    // by the end check. It also accepts "inf" and "nan", which only the isfinite test turns away.
    if (view.empty() || ec != std::errc() || end != view.data() + view.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Copies the node's attributes in order, leaving out the names in left. Callers leave out what the
// writer produces itself from the model, so that it is not written twice.
XmlAttributes AttributesBut(pugi::xml_node node, std::initializer_list<std::string_view> left)
{
    XmlAttributes kept;
    for (auto a : node.attributes()) {
        const std::string_view name = a.name();
        if (std::find(left.begin(), left.end(), name) == left.end())
            kept.emplace_back(a.name(), a.value());
    }
    return kept;
}

// A cell's "r" attribute without a text conversion: references are short ASCII texts.
std::optional<CellPos> ParseAsciiCell(const char* reference)
{
    wchar_t wide[16];
    std::size_t n = 0;
    for (; reference[n] != '\0'; ++n) {
        // The buffer takes at most 15 characters, and a sixteenth ends the conversion with
        // nullopt. The longest real reference, such as "XFD1048576", has ten.
        if (n + 1 >= std::size(wide))
            return std::nullopt;
        // Going through unsigned char keeps a byte above 127 from being widened as a negative
        // value.
        wide[n] = static_cast<unsigned char>(reference[n]);
    }
    return ParseCell(std::wstring_view(wide, n));
}

// Where a damaged cell or row stops the read: the part and the sheet, then the cell.
struct SheetPlace {
    const PackageReader& package;
    const std::string& part;
    const std::wstring& sheetName;

    host::Error Fail(const std::wstring& where, const std::wstring& why) const
    {
        return package.Fail(part, L"sheet \"" + sheetName + L"\" " + where + L": " + why);
    }
};

std::wstring CellName(int row, int column)
{
    return L"cell " + ColumnLetters(column) + std::to_wstring(row);
}

// Turns one "c" element into a value according to its "t" attribute. The text types return before
// the check for an empty value, so a "str" cell with an empty "v" is an empty text and not an
// empty cell.
host::Result<CellValue> ValueOf(pugi::xml_node c, const std::vector<std::wstring>& strings,
                                const SheetPlace& place, int row, int column)
{
    const std::string_view type = c.attribute("t").value();
    // pugixml returns an empty string, not null, when "v" is missing, so v can be dereferenced
    // below without a check.
    const char* v = c.child("v").text().get();
    const auto fail = [&](const std::wstring& why) {
        return place.Fail(CellName(row, column), why + L" \"" + host::FromUtf8(v) + L"\"");
    };
    if (type == "s") {
        const auto index = NumberOf(v);
        // With three strings "2" is accepted, while "3", "-1", "1.5" and an empty text are
        // refused. The range tests come before the cast, since converting a double that does not
        // fit an integer type is undefined.
        if (!index || *index < 0 || *index >= static_cast<double>(strings.size()) ||
            *index != static_cast<double>(static_cast<long long>(*index)))
            return fail(L"no shared string of " + std::to_wstring(strings.size()) + L" has index");
        return CellValue::OfText(strings[static_cast<std::size_t>(*index)]);
    }
    // Inline text is held in the "is" child; such a cell does not use "v".
    if (type == "inlineStr")
        return CellValue::OfText(StringItemText(c.child("is")));
    if (type == "str" || type == "d")
        return CellValue::OfText(host::FromUtf8(v));
    if (type == "e")
        return CellValue::OfError(host::FromUtf8(v));
    // An empty value is an empty cell, as the application reads it.
    if (*v == '\0')
        return CellValue{};
    // What reaches this point is a boolean, a number, or a cell whose type is absent or not named
    // above. All of them must hold a finite number, so a boolean written as "true" is refused.
    const auto number = NumberOf(v);
    if (!number)
        return fail(L"not a finite number:");
    if (type == "b")
        return CellValue::OfBoolean(*number != 0.0);
    return CellValue::OfNumber(*number);
}

// Every row and cell of sheetData into sheet. A row or cell numbered outside the sheet, a number
// cell that is no finite number and a shared-string index past the table stop the read: keeping
// the rest would save the book back without them.
std::optional<host::Error> ReadCells(Worksheet& sheet, pugi::xml_node sheetData,
                                     const std::vector<std::wstring>& strings,
                                     const SheetPlace& place)
{
    int rowNumber = 0;
    for (auto r : sheetData.children("row")) {
        // The "r" attribute is optional. A row without it follows the one before: after row 5
        // comes 6, and a first row without a number is 1.
        if (auto number = r.attribute("r")) {
            const auto given = NumberOf(number.value());
            // The limits are tested before the cast to int for the same reason as in ValueOf, and
            // the last comparison refuses fractions such as "2.5".
            if (!given || *given < 1 || *given > kMaxRows || *given != static_cast<int>(*given))
                return place.Fail(L"row \"" + host::FromUtf8(number.value()) + L"\"",
                                  L"row number outside 1 to " + std::to_wstring(kMaxRows));
            rowNumber = static_cast<int>(*given);
        } else if (++rowNumber > kMaxRows) {
            return place.Fail(L"row " + std::to_wstring(rowNumber),
                              L"more rows than a sheet holds");
        }
        // The entry is made even for a row without cells, so that attributes such as its height
        // are kept. If a row number occurs twice, the later attributes replace the earlier ones
        // and the cells are merged.
        Row& row = sheet.Rows()[rowNumber];
        // The row number is the map key and is written from there. "spans" is only a hint about
        // the columns in use, and would be out of date once cells change.
        row.attributes = AttributesBut(r, {"r", "spans"});
        int column = 0;
        for (auto c : r.children("c")) {
            if (auto reference = c.attribute("r")) {
                const auto pos = ParseAsciiCell(reference.value());
                // A reference must name a cell in the row that holds it: "C7" inside row 6 stops
                // the read.
                if (!pos || pos->row != rowNumber)
                    return place.Fail(L"row " + std::to_wstring(rowNumber),
                                      L"cell reference \"" + host::FromUtf8(reference.value()) +
                                          L"\" is not a cell of this row");
                // Later cells without a reference count on from here: after "C2" the next one is
                // column 4.
                column = pos->column;
            } else if (++column > kMaxColumns) {
                return place.Fail(L"row " + std::to_wstring(rowNumber),
                                  L"more cells than a row holds");
            }
            auto value = ValueOf(c, strings, place, rowNumber, column);
            if (!value)
                return value.error();
            Cell& cell = row.cells[column];
            cell.value = std::move(*value);
            // A missing style reads as 0, which WriteCell in turn leaves out.
            cell.style = c.attribute("s").as_int();
            // The whole "f" element is kept as raw XML, not just its text, so attributes that mark
            // shared or array formulas survive. WriteCell puts it back as it stands.
            if (auto f = c.child("f")) {
                std::ostringstream out;
                f.print(out, "", pugi::format_raw);
                cell.formula = out.str();
            }
        }
    }
    // The cells now live in Rows() alone. SheetPart appends rows to this same element, so any left
    // here would be written a second time.
    RemoveChildrenIteratively(sheetData);
    return std::nullopt;
}

void ReadLayout(Worksheet& sheet, pugi::xml_node worksheet)
{
    for (auto col : worksheet.child("cols").children("col")) {
        // A missing min reads as 0 and becomes 1. A max that is missing or below min is raised to
        // min, so min 3 without max covers column 3 alone.
        const int first = std::max(1, col.attribute("min").as_int());
        const int last = std::min(kMaxColumns, std::max(first, col.attribute("max").as_int()));
        sheet.Columns().push_back({first, last, AttributesBut(col, {"min", "max"})});
    }
    RemoveChildrenIteratively(worksheet.child("cols"));
    for (auto merge : worksheet.child("mergeCells").children("mergeCell"))
        if (const auto area = ParseArea(host::FromUtf8(merge.attribute("ref").value())))
            sheet.Merges().push_back(*area);
    RemoveChildrenIteratively(worksheet.child("mergeCells"));
}

}  // namespace

host::Result<BookData> ReadXlsx(std::string_view bytes, const std::wstring& shownName)
{
    auto entries = ReadZip(bytes, shownName);
    if (!entries)
        return entries.error();
    BookData data;
    data.entries = std::move(*entries);
    // The reader refers to data.entries, so the entries have to be moved into their final place
    // first.
    PackageReader package(data.entries, shownName);

    // This name holds unless the root relationships name another workbook part.
    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, rel] : package.Relationships(""))
        if (EndsWith(rel.first, kRelOfficeDocument))
            workbookPart = rel.second;
    data.workbookPart = workbookPart;
    pugi::xml_document workbook;
    if (auto error = package.Load(workbookPart, workbook))
        return *error;
    const auto rels = package.Relationships(workbookPart);
    for (const auto& [id, rel] : rels) {
        // The part names are recorded even if the package lacks the parts. An empty name later
        // tells WriteXlsx that the part still needs a content type and a relationship.
        if (EndsWith(rel.first, kRelSharedStrings))
            data.sharedStringsPart = rel.second;
        if (EndsWith(rel.first, kRelStyles))
            data.stylesPart = rel.second;
    }

    std::vector<std::wstring> strings;
    // A shared-strings part that is named but absent counts as an empty table, so the read fails
    // only if a cell refers to it.
    if (!data.sharedStringsPart.empty() && package.Find(data.sharedStringsPart)) {
        pugi::xml_document sst;
        if (auto error = package.Load(data.sharedStringsPart, sst))
            return *error;
        for (auto item : sst.child("sst").children("si"))
            strings.push_back(StringItemText(item));
    }
    // One Styles object is shared by all worksheets of the book, since the style numbers in their
    // cells index the same table.
    data.styles = std::make_shared<Styles>();
    if (!data.stylesPart.empty() && package.Find(data.stylesPart)) {
        std::wstring why;
        if (!data.styles->Load(*package.Find(data.stylesPart), &why))
            return package.Fail(data.stylesPart, L"not XML: " + why);
    } else {
        data.styles->LoadDefault();
    }

    for (auto s : workbook.child("workbook").child("sheets").children("sheet")) {
        SheetEntry entry{host::FromUtf8(s.attribute("name").value()), {}, nullptr};
        const auto rel = rels.find(s.attribute("r:id").value());
        if (rel == rels.end())
            return package.Fail(workbookPart, L"sheet \"" + entry.name + L"\": no relationship");
        entry.part = rel->second.second;
        // Other kinds, such as chart sheets, keep their place in the list with a null sheet. The
        // writer skips those and leaves their parts as read.
        if (EndsWith(rel->second.first, kRelWorksheet)) {
            auto sheet = std::make_shared<Worksheet>(entry.name, data.styles);
            // The XML is loaded straight into the worksheet's own document, which lives on as the
            // kept part that SheetPart fills again on saving.
            if (auto error = package.Load(entry.part, sheet->Part()))
                return *error;
            auto root = sheet->Part().child("worksheet");
            if (!root)
                return package.Fail(entry.part, L"no worksheet element");
            // place refers to entry's name and part, so entry may be moved into the list only
            // after the cells are read.
            const SheetPlace place{package, entry.part, entry.name};
            if (auto error = ReadCells(*sheet, root.child("sheetData"), strings, place))
                return *error;
            ReadLayout(*sheet, root);
            entry.sheet = std::move(sheet);
        }
        data.sheets.push_back(std::move(entry));
    }
    return data;
}

}  // namespace sheetlink::book
