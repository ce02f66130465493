// Reading and changing the cell formats of a styles part in place.
#include "sheetlink/book/styles.h"

#include "sheetlink/book/xml_removal.h"

#include "host/base/text.h"

#include <array>
#include <sstream>

namespace sheetlink::book {

namespace {

// Looks up what a style index means and derives new indexes from old ones, working directly on the
// XML tree in m_doc. Load or LoadDefault must succeed first, since Index then fills the lists of
// node handles whose positions are the style and border ids. Lookups go from a style through XfOf
// to its border or number format. The With methods never alter an existing format: they append a
// copy, change it and pass it to AddXf, which returns the index to store in the cell. Serialize
// brings the counts up to date and writes the tree out.
constexpr const char* kDefaultStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
    R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

// The order of a border's children in the format.
constexpr std::array<const char*, 7> kBorderChildren{"left",     "right",    "top",       "bottom",
                                                     "diagonal", "vertical", "horizontal"};

// The order of a style sheet's children in the format.
constexpr std::array<const char*, 10> kSheetChildren{
    "numFmts",      "fonts",       "fills",  "borders",    "cellStyleXfs",
    "cellXfs",      "cellStyles",  "dxfs",   "tableStyles", "colors"};

// Both diagonals map to one element, because the format keeps a single diagonal line and tells the
// directions apart by flags on the border.
const char* SideElement(Side side)
{
    switch (side) {
    case Side::Left: return "left";
    case Side::Right: return "right";
    case Side::Top: return "top";
    case Side::Bottom: return "bottom";
    case Side::DiagonalDown:
    case Side::DiagonalUp: return "diagonal";
    }
    return "left";
}

// Raw output adds no indentation or line breaks, so nodes with equal content in equal order give
// equal text. AddBorder and AddXf use that text as their key.
std::string NodeText(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// A name not in the list ranks after all the listed ones, so ChildInOrder puts a listed element
// before an unknown one.
int Order(const char* name, const char* const* names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (std::string_view(name) == names[i])
            return static_cast<int>(i);
    return static_cast<int>(count);
}

// The child of parent called name, made in its place in the format's order when missing.
template <std::size_t N>
pugi::xml_node ChildInOrder(pugi::xml_node parent, const char* name,
                            const std::array<const char*, N>& order)
{
    if (auto existing = parent.child(name))
        return existing;
    // For example, "top" ranks 2; in a border holding left, right and bottom, the first child
    // ranking higher is bottom (3), so top goes in before it. With no higher child it goes last.
    const int wanted = Order(name, order.data(), N);
    for (auto child : parent.children())
        if (Order(child.name(), order.data(), N) > wanted)
            return parent.insert_child_before(name, child);
    return parent.append_child(name);
}

void SetAttribute(pugi::xml_node node, const char* name, const char* value)
{
    auto attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value);
}

}  // namespace

std::optional<std::wstring> BuiltInNumberFormat(int id)
{
    // Ids missing here, such as 5 to 8 or 23 to 36, give nullopt. The backslash in the code of id
    // 13 keeps the compiler from seeing a trigraph in the question marks and slash; the string
    // itself holds plain question marks.
    static const std::map<int, std::wstring> kBuiltIn{
        {0, L"General"},     {1, L"0"},           {2, L"0.00"},          {3, L"#,##0"},
        {4, L"#,##0.00"},    {9, L"0%"},          {10, L"0.00%"},        {11, L"0.00E+00"},
        {12, L"# ?/?"},      {13, L"# ?\?/??"},   {14, L"mm-dd-yy"},     {15, L"d-mmm-yy"},
        {16, L"d-mmm"},      {17, L"mmm-yy"},     {18, L"h:mm AM/PM"},   {19, L"h:mm:ss AM/PM"},
        {20, L"h:mm"},       {21, L"h:mm:ss"},    {22, L"m/d/yy h:mm"},  {37, L"#,##0 ;(#,##0)"},
        {38, L"#,##0 ;[Red](#,##0)"}, {39, L"#,##0.00;(#,##0.00)"},
        {40, L"#,##0.00;[Red](#,##0.00)"}, {45, L"mm:ss"}, {46, L"[h]:mm:ss"},
        {47, L"mmss.0"},     {48, L"##0.0E+0"},   {49, L"@"}};
    const auto it = kBuiltIn.find(id);
    if (it == kBuiltIn.end())
        return std::nullopt;
    return it->second;
}

bool Styles::Load(std::string_view xml, std::wstring* why)
{
    // The parse can succeed on XML with another root element, so the root is checked too. On
    // failure Index does not run, and the lists do not describe the newly loaded text.
    const auto parsed = m_doc.load_buffer(xml.data(), xml.size());
    if (!parsed || !m_doc.child("styleSheet")) {
        if (why)
            *why = parsed ? L"no style sheet" : host::FromUtf8(parsed.description());
        return false;
    }
    Index();
    return true;
}

void Styles::LoadDefault()
{
    m_doc.load_string(kDefaultStyles);
    Index();
}

// Rebuilds everything derived from m_doc. The handles point into the document, so they have to be
// collected again after each load.
void Styles::Index()
{
    auto sheet = m_doc.child("styleSheet");
    m_cellXfs = ChildInOrder(sheet, "cellXfs", kSheetChildren);
    m_borders = ChildInOrder(sheet, "borders", kSheetChildren);
    // At least one format and one border must exist: XfOf falls back to the first entry of m_xfs,
    // which would be undefined on an empty list.
    if (!m_cellXfs.child("xf"))
        m_cellXfs.append_child("xf").append_attribute("numFmtId").set_value(0);
    if (!m_borders.child("border"))
        m_borders.append_child("border");
    m_xfs.clear();
    for (auto xf : m_cellXfs.children("xf"))
        m_xfs.push_back(xf);
    m_borderList.clear();
    for (auto border : m_borders.children("border"))
        m_borderList.push_back(border);
    m_customFormats.clear();
    for (auto format : sheet.child("numFmts").children("numFmt"))
        m_customFormats[format.attribute("numFmtId").as_int()] =
            host::FromUtf8(format.attribute("formatCode").value());
    // The remembered texts map to ids of the previous document, so they go with it.
    m_xfByText.clear();
    m_borderByText.clear();
}

std::string Styles::Serialize()
{
    // Formats and borders added since the load make the old counts stale. The lists match the
    // elements one for one, because AddXf and AddBorder either list a new node or take it out
    // again.
    m_cellXfs.remove_attribute("count");
    m_cellXfs.prepend_attribute("count").set_value(static_cast<unsigned>(m_xfs.size()));
    m_borders.remove_attribute("count");
    m_borders.prepend_attribute("count").set_value(static_cast<unsigned>(m_borderList.size()));
    if (auto formats = m_doc.child("styleSheet").child("numFmts")) {
        formats.remove_attribute("count");
        formats.prepend_attribute("count").set_value(
            static_cast<unsigned>(m_customFormats.size()));
    }
    std::ostringstream out;
    m_doc.save(out, "", pugi::format_raw);
    return out.str();
}

pugi::xml_node Styles::XfOf(int style) const
{
    if (style < 0 || style >= static_cast<int>(m_xfs.size()))
        return m_xfs.front();
    return m_xfs[static_cast<std::size_t>(style)];
}

pugi::xml_node Styles::BorderOf(int style) const
{
    // A format without a borderId reads as border 0. An id outside the list gives an empty node,
    // which Edge takes as no line.
    const int id = XfOf(style).attribute("borderId").as_int();
    if (id < 0 || id >= static_cast<int>(m_borderList.size()))
        return {};
    return m_borderList[static_cast<std::size_t>(id)];
}

std::wstring Styles::NumberFormatCode(int style) const
{
    const int id = XfOf(style).attribute("numFmtId").as_int();
    // The part's own codes come first, so an entry that redefines a built-in id wins over the
    // table. An id known to neither shows as General.
    if (const auto it = m_customFormats.find(id); it != m_customFormats.end())
        return it->second;
    return BuiltInNumberFormat(id).value_or(L"General");
}

BorderLine Styles::Edge(int style, Side side) const
{
    const auto border = BorderOf(style);
    if (!border)
        return {};
    // The shared diagonal element may carry a style drawn in the other direction only, so the flag
    // decides before the style is read.
    if (side == Side::DiagonalDown && !border.attribute("diagonalDown").as_bool())
        return {};
    if (side == Side::DiagonalUp && !border.attribute("diagonalUp").as_bool())
        return {};
    return LineOfStyleName(border.child(SideElement(side)).attribute("style").value());
}

// Takes a node already appended to m_borders and returns its id. With three borders listed, a new
// one gets id 3; when an equal one is made later, its copy is removed and 3 is returned again.
// Only borders added through here are remembered, not those read from the part.
int Styles::AddBorder(pugi::xml_node pattern)
{
    const std::string text = NodeText(pattern);
    if (const auto it = m_borderByText.find(text); it != m_borderByText.end()) {
        RemoveNodeIteratively(pattern);
        return it->second;
    }
    const int id = static_cast<int>(m_borderList.size());
    m_borderList.push_back(pattern);
    m_borderByText.emplace(text, id);
    return id;
}

int Styles::AddXf(pugi::xml_node pattern)
{
    const std::string text = NodeText(pattern);
    if (const auto it = m_xfByText.find(text); it != m_xfByText.end()) {
        RemoveNodeIteratively(pattern);
        return it->second;
    }
    // The id is the size before the push, which equals the node's position because the With
    // methods append their copies at the end.
    const int id = static_cast<int>(m_xfs.size());
    m_xfs.push_back(pattern);
    m_xfByText.emplace(text, id);
    return id;
}

int Styles::WithEdge(int style, Side side, const BorderLine& line)
{
    const auto old = BorderOf(style);
    // The copy carries over the other sides and their colours. Changing the old node would change
    // every cell whose format uses that border.
    auto border = old ? m_borders.append_copy(old) : m_borders.append_child("border");
    const std::string name = FormatStyleName(line);
    auto edge = ChildInOrder(border, SideElement(side), kBorderChildren);
    if (side == Side::DiagonalDown || side == Side::DiagonalUp) {
        const char* flag = side == Side::DiagonalDown ? "diagonalDown" : "diagonalUp";
        // The flag is removed first, so that the check for remaining directions sees only the
        // other one. Clearing one diagonal of a crossed cell therefore leaves the other drawn.
        border.remove_attribute(flag);
        if (!name.empty())
            border.append_attribute(flag).set_value(1);
        // One diagonal style serves both directions: it goes when neither is drawn.
        if (name.empty() && !border.attribute("diagonalDown").as_bool() &&
            !border.attribute("diagonalUp").as_bool())
            edge.remove_attribute("style");
        else if (!name.empty())
            SetAttribute(edge, "style", name.c_str());
    } else if (name.empty()) {
        // An empty style name means no line, so the side's colour goes as well and the element
        // stays empty.
        edge.remove_attribute("style");
        RemoveChildrenIteratively(edge);
    } else {
        SetAttribute(edge, "style", name.c_str());
        // A colour already on the side is kept; only a side without one gets the default.
        if (!edge.child("color"))
            edge.append_child("color").append_attribute("indexed").set_value(64);
    }
    const int borderId = AddBorder(border);
    auto xf = m_cellXfs.append_copy(XfOf(style));
    SetAttribute(xf, "borderId", std::to_string(borderId).c_str());
    SetAttribute(xf, "applyBorder", "1");
    return AddXf(xf);
}

int Styles::WithNumberFormat(int style, const std::wstring& code)
{
    int id = -1;
    for (const auto& [customId, customCode] : m_customFormats)
        if (customCode == code)
            id = customId;
    // Runs only when no custom code matched. The table ends at 49, and an id without a code
    // compares unequal to any text. "0.00", for example, resolves to 2 and adds no numFmt element.
    for (int builtIn = 0; id < 0 && builtIn < 50; ++builtIn)
        if (BuiltInNumberFormat(builtIn) == code)
            id = builtIn;
    if (id < 0) {
        // New ids start at 164, well above the built-in ones, and follow the highest in use: after
        // 164 and 170 comes 171, while a highest id of 60 still gives 164.
        id = 164;
        if (!m_customFormats.empty())
            id = std::max(id, m_customFormats.rbegin()->first + 1);
        m_customFormats[id] = code;
        auto formats = ChildInOrder(m_doc.child("styleSheet"), "numFmts", kSheetChildren);
        auto format = formats.append_child("numFmt");
        format.append_attribute("numFmtId").set_value(id);
        format.append_attribute("formatCode").set_value(host::ToUtf8(code).c_str());
    }
    auto xf = m_cellXfs.append_copy(XfOf(style));
    SetAttribute(xf, "numFmtId", std::to_string(id).c_str());
    SetAttribute(xf, "applyNumberFormat", "1");
    return AddXf(xf);
}

int Styles::WithAlignment(int style, const char* attribute, const char* value)
{
    auto xf = m_cellXfs.append_copy(XfOf(style));
    auto alignment = xf.child("alignment");
    if (!alignment)
        alignment = xf.prepend_child("alignment");
    // An existing alignment element keeps its other attributes, so setting the vertical alignment
    // leaves the horizontal one. A new element is prepended because the format wants alignment
    // before protection.
    SetAttribute(alignment, attribute, value);
    SetAttribute(xf, "applyAlignment", "1");
    return AddXf(xf);
}

}  // namespace sheetlink::book
