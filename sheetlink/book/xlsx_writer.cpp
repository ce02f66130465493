// Writing an .xlsx package back: every worksheet's cells, widths and merged areas into its kept
// part, the shared strings made anew from the cells, the styles, and every other part as read.
// The calculation chain is dropped, since written cells may have replaced its formulas; the
// application rebuilds it.
#include "sheetlink/book/styles.h"
#include "sheetlink/book/workbook.h"
#include "sheetlink/book/worksheet.h"

#include "host/base/text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <sstream>

namespace sheetlink::book {

namespace {

// WriteXlsx first has SheetPart turn each worksheet into XML. On the way WriteCell enters plain
// texts in one SharedStrings, so the string table can be written only after the last sheet.
// PackageWriter replaces or adds the resulting bytes in the book's entries, registers styles and
// shared strings if the book had none, and drops the calculation chain before everything is
// zipped. The BookData passed in is changed by this: its entries and part names afterwards
// describe the saved package.
constexpr const char* kRelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// Register puts a kind and "+xml" after this, so "styles" gives a content type that ends in
// "spreadsheetml.styles+xml".
constexpr const char* kTypeBase = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

// The children of a worksheet that come after its cells and before its merged areas.
constexpr std::array<std::string_view, 8> kBeforeMergeCells{
    "sheetData",  "sheetCalcPr", "sheetProtection", "protectedRanges",
    "scenarios",  "autoFilter",  "sortState",       "dataConsolidate"};

// Raw format adds no indentation or line breaks, which could otherwise end up as text inside
// elements. save puts an XML declaration in front if the document has none.
std::string XmlText(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// to_chars writes the shortest text that reads back as the same double, whatever the locale, so
// 0.1 stays "0.1". No double needs more than 24 characters this way, so the buffer is large
// enough.
std::string ValueNumberText(double value)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

// Gives each distinct text one index, in order of first use. m_texts[i] is always the text whose
// index in m_index is i, and Part relies on this because a string's index is its position in the
// table.
class SharedStrings {
public:
    int IndexOf(const std::wstring& text)
    {
        // The current size is offered as the new index, and emplace ignores it if the text is
        // already known. Asking for "a", "b", "a" gives 0, 1, 0.
        const auto [it, added] = m_index.emplace(text, static_cast<int>(m_texts.size()));
        if (added)
            m_texts.push_back(text);
        return it->second;
    }
    bool Empty() const { return m_texts.empty(); }
    std::string Part() const
    {
        pugi::xml_document doc;
        auto sst = doc.append_child("sst");
        sst.append_attribute("xmlns").set_value("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
        sst.append_attribute("uniqueCount").set_value(static_cast<unsigned>(m_texts.size()));
        for (const auto& text : m_texts) {
            auto t = sst.append_child("si").append_child("t");
            // Without this attribute, leading and trailing spaces of a text could be lost when the
            // file is opened.
            t.append_attribute("xml:space").set_value("preserve");
            t.text().set(host::ToUtf8(text).c_str());
        }
        return XmlText(doc);
    }

private:
    std::map<std::wstring, int> m_index;
    std::vector<std::wstring> m_texts;
};

// Appends without looking for an existing attribute of the same name, so the list must not hold
// names the caller sets itself. AttributesBut leaves those out while reading.
void SetAttributes(pugi::xml_node node, const XmlAttributes& attributes)
{
    for (const auto& [name, value] : attributes)
        node.append_attribute(name.c_str()).set_value(value.c_str());
}

// Appends one cell to the row. The formula must come before the value, because the format fixes
// the order of "f" and "v" inside a cell.
void WriteCell(pugi::xml_node row, CellPos pos, const Cell& cell, SharedStrings& strings)
{
    auto c = row.append_child("c");
    c.append_attribute("r").set_value(host::ToUtf8(AddressOf(pos)).c_str());
    if (cell.style != 0)
        c.append_attribute("s").set_value(cell.style);
    const bool formula = !cell.formula.empty();
    // Stays null for numbers and empty cells, since a cell without a type attribute is a number.
    const char* type = nullptr;
    std::string value;
    switch (cell.value.kind) {
    case ValueKind::Empty: break;
    case ValueKind::Number: value = ValueNumberText(cell.value.number); break;
    case ValueKind::Text:
        // A formula's text result stands in the cell itself as "str", while plain text goes to the
        // shared table and only its index is written. For a new text "Total" after two others, the
        // cell holds "2".
        type = formula ? "str" : "s";
        value = formula ? host::ToUtf8(cell.value.text) : std::to_string(strings.IndexOf(cell.value.text));
        break;
    case ValueKind::Boolean:
        type = "b";
        value = cell.value.number != 0.0 ? "1" : "0";
        break;
    case ValueKind::Error:
        type = "e";
        value = host::ToUtf8(cell.value.text);
        break;
    }
    if (type)
        c.append_attribute("t").set_value(type);
    if (formula)
        c.append_buffer(cell.formula.data(), cell.formula.size());
    if (cell.value.kind != ValueKind::Empty)
        c.append_child("v").text().set(value.c_str());
}

// Returns the sheet's "mergeCells" element, making it where the format's fixed order of children
// wants it.
pugi::xml_node MergeCellsNode(pugi::xml_node worksheet)
{
    if (auto existing = worksheet.child("mergeCells"))
        return existing;
    // The loop runs to the end, so after is the last child that belongs before the merged areas.
    // With sheetData, autoFilter and pageMargins the new element goes between the last two.
    // SheetPart has made sure of a sheetData, so a match is found when it calls here.
    pugi::xml_node after;
    for (auto child : worksheet.children())
        if (std::find(kBeforeMergeCells.begin(), kBeforeMergeCells.end(),
                      std::string_view(child.name())) != kBeforeMergeCells.end())
            after = child;
    return after ? worksheet.insert_child_after("mergeCells", after) : worksheet.append_child("mergeCells");
}

// Fills the kept part from the model, turns it into text and empties the cells again. Texts met on
// the way are added to strings, which is shared by all sheets.
std::string SheetPart(Worksheet& sheet, SharedStrings& strings)
{
    auto worksheet = sheet.Part().child("worksheet");
    auto sheetData = worksheet.child("sheetData");
    if (!sheetData)
        sheetData = worksheet.append_child("sheetData");
    if (auto dimension = worksheet.child("dimension")) {
        // Removing and appending sets the value whether or not the attribute was there. A part
        // without a dimension element does not get one.
        dimension.remove_attribute("ref");
        dimension.append_attribute("ref").set_value(host::ToUtf8(AddressOf(sheet.UsedRange())).c_str());
    }
    for (const auto& [rowNumber, row] : sheet.Rows()) {
        // A cell counts if it has a value, a style or a formula. Cells with none of these, such as
        // ones merely touched through the map, are not written.
        const bool anyCell = std::any_of(row.cells.begin(), row.cells.end(), [](const auto& c) {
            return c.second.value.kind != ValueKind::Empty || c.second.style != 0 || !c.second.formula.empty();
        });
        // A row without such cells is still written if it has attributes, so an empty row with its
        // own height survives.
        if (!anyCell && row.attributes.empty())
            continue;
        auto r = sheetData.append_child("row");
        r.append_attribute("r").set_value(rowNumber);
        SetAttributes(r, row.attributes);
        for (const auto& [column, cell] : row.cells)
            if (cell.value.kind != ValueKind::Empty || cell.style != 0 || !cell.formula.empty())
                WriteCell(r, {rowNumber, column}, cell, strings);
    }
    // The column element is rebuilt from Columns() instead of updated, and goes in front of
    // sheetData because the format requires that order.
    worksheet.remove_child("cols");
    if (!sheet.Columns().empty()) {
        auto cols = worksheet.insert_child_before("cols", sheetData);
        for (const auto& span : sheet.Columns()) {
            auto col = cols.append_child("col");
            col.append_attribute("min").set_value(span.first);
            col.append_attribute("max").set_value(span.last);
            SetAttributes(col, span.attributes);
        }
    }
    // An element without areas is removed whole, as the format does not allow an empty
    // "mergeCells".
    if (sheet.Merges().empty()) {
        worksheet.remove_child("mergeCells");
    } else {
        auto merges = MergeCellsNode(worksheet);
        merges.remove_children();
        merges.remove_attribute("count");
        merges.append_attribute("count").set_value(static_cast<unsigned>(sheet.Merges().size()));
        for (const auto& area : sheet.Merges())
            merges.append_child("mergeCell").append_attribute("ref").set_value(
                host::ToUtf8(AddressOf(area)).c_str());
    }
    // The text has to be taken before the rows are removed below.
    std::string text = XmlText(sheet.Part());
    // The kept part holds no cells between saves.
    sheetData.remove_children();
    return text;
}

// Edits the book's entries in place through a reference and keeps no index, so entries added by
// Put are found at once.
class PackageWriter {
public:
    explicit PackageWriter(BookData& data) : m_data(data) {}

    // The pointer leads into the entries vector, so it holds only until an entry is added or
    // removed.
    ZipEntry* Find(const std::string& part)
    {
        for (auto& entry : m_data.entries)
            if (entry.name == part)
                return &entry;
        return nullptr;
    }

    // Replaces the bytes of an existing entry, which keeps its place in the package, or appends a
    // new entry.
    void Put(const std::string& part, std::string bytes)
    {
        if (ZipEntry* entry = Find(part))
            entry->bytes = std::move(bytes);
        else
            m_data.entries.push_back({part, std::move(bytes)});
    }

    // Adds a part the book did not have: its content type and the workbook's relationship.
    bool Register(const std::string& part, const std::string& kind)
    {
        pugi::xml_document types;
        ZipEntry* typesEntry = Find("[Content_Types].xml");
        pugi::xml_document rels;
        const std::string relsName = RelsName(m_data.workbookPart);
        ZipEntry* relsEntry = Find(relsName);
        // Both parts are found and parsed before either is changed, so a false result leaves the
        // package as it was.
        if (!typesEntry || !relsEntry || !types.load_buffer(typesEntry->bytes.data(), typesEntry->bytes.size()) ||
            !rels.load_buffer(relsEntry->bytes.data(), relsEntry->bytes.size()))
            return false;
        auto override = types.child("Types").append_child("Override");
        override.append_attribute("PartName").set_value(("/" + part).c_str());
        override.append_attribute("ContentType").set_value((kTypeBase + kind + "+xml").c_str());
        auto relationships = rels.child("Relationships");
        // Takes the lowest free number: with rId1, rId2 and rId4 in use the new id is rId3.
        int next = 1;
        while (relationships.find_child_by_attribute("Relationship", "Id", ("rId" + std::to_string(next)).c_str()))
            ++next;
        auto rel = relationships.append_child("Relationship");
        rel.append_attribute("Id").set_value(("rId" + std::to_string(next)).c_str());
        rel.append_attribute("Type").set_value((kRelBase + kind).c_str());
        // The leading slash makes the target absolute, so it does not depend on the workbook's
        // folder. ResolveTarget strips it again on the next read.
        rel.append_attribute("Target").set_value(("/" + part).c_str());
        typesEntry->bytes = XmlText(types);
        relsEntry->bytes = XmlText(rels);
        return true;
    }

    // Drops the calculation chain with its content type and relationship.
    void DropCalcChain()
    {
        std::erase_if(m_data.entries, [](const ZipEntry& e) { return e.name == "xl/calcChain.xml"; });
        if (ZipEntry* typesEntry = Find("[Content_Types].xml")) {
            pugi::xml_document types;
            if (types.load_buffer(typesEntry->bytes.data(), typesEntry->bytes.size())) {
                if (auto node = types.child("Types").find_child_by_attribute("Override", "PartName", "/xl/calcChain.xml")) {
                    types.child("Types").remove_child(node);
                    typesEntry->bytes = XmlText(types);
                }
            }
        }
        if (ZipEntry* relsEntry = Find(RelsName(m_data.workbookPart))) {
            pugi::xml_document rels;
            if (rels.load_buffer(relsEntry->bytes.data(), relsEntry->bytes.size())) {
                auto relationships = rels.child("Relationships");
                // The next sibling is fetched before the removal, because a removed node can no
                // longer be asked for it.
                for (auto rel = relationships.first_child(); rel;) {
                    auto next = rel.next_sibling();
                    if (std::string_view(rel.attribute("Type").value()).ends_with("/calcChain"))
                        relationships.remove_child(rel);
                    rel = next;
                }
                relsEntry->bytes = XmlText(rels);
            }
        }
    }

    // Builds the same name as RelsPartOf in the reader: "xl/workbook.xml" gives
    // "xl/_rels/workbook.xml.rels".
    static std::string RelsName(const std::string& part)
    {
        const std::size_t slash = part.rfind('/');
        return (slash == std::string::npos ? std::string() : part.substr(0, slash + 1)) + "_rels/" +
               (slash == std::string::npos ? part : part.substr(slash + 1)) + ".rels";
    }

private:
    BookData& m_data;
};

}  // namespace

host::Result<std::string> WriteXlsx(BookData& data)
{
    PackageWriter package(data);
    SharedStrings strings;
    for (auto& entry : data.sheets)
        if (entry.sheet)
            package.Put(entry.part, SheetPart(*entry.sheet, strings));

    // An empty name means the book was read without a styles relationship, so the new part must be
    // registered before the application can find it.
    if (data.stylesPart.empty()) {
        data.stylesPart = "xl/styles.xml";
        if (!package.Register(data.stylesPart, "styles"))
            return host::Error{host::Status::WriteFailed, L"the package has no content types"};
    }
    package.Put(data.stylesPart, data.styles->Serialize());

    // A book that already had a string table gets a new one even when no text is left, since its
    // relationship still points there and the old texts would otherwise stay. A book without texts
    // or a table gets none.
    if (!strings.Empty() || !data.sharedStringsPart.empty()) {
        if (data.sharedStringsPart.empty()) {
            data.sharedStringsPart = "xl/sharedStrings.xml";
            if (!package.Register(data.sharedStringsPart, "sharedStrings"))
                return host::Error{host::Status::WriteFailed, L"the package has no content types"};
        }
        package.Put(data.sharedStringsPart, strings.Part());
    }
    package.DropCalcChain();
    return WriteZip(data.entries);
}

}  // namespace sheetlink::book
