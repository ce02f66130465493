// The styles part of a workbook: cell formats (number format, border, alignment) by style index.
// Formats are kept as the part's own XML, so what the engine does not know survives a save; a
// changed cell gets a new (or an equal existing) format and keeps everything else of its old one.
#pragma once

#include "sheetlink/book/border_line.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetlink::book {

// Border sides of one cell, as the format stores them.
enum class Side { Left, Right, Top, Bottom, DiagonalDown, DiagonalUp };

class Styles {
public:
    // The part's text; false with a reason when it is not XML of a style sheet.
    bool Load(std::string_view xml, std::wstring* why);
    // A minimal part: one font, the two required fills, one empty border, the general format.
    void LoadDefault();
    std::string Serialize();

    int FormatCount() const { return static_cast<int>(m_xfs.size()); }
    // Style indexes outside the part's formats read as format 0.
    std::wstring NumberFormatCode(int style) const;
    BorderLine Edge(int style, Side side) const;

    // The style index for the given one changed as asked.
    int WithEdge(int style, Side side, const BorderLine& line);
    int WithNumberFormat(int style, const std::wstring& code);
    int WithAlignment(int style, const char* attribute, const char* value);

private:
    pugi::xml_node XfOf(int style) const;
    pugi::xml_node BorderOf(int style) const;
    int AddXf(pugi::xml_node pattern);
    int AddBorder(pugi::xml_node pattern);
    void Index();

    pugi::xml_document m_doc;
    pugi::xml_node m_cellXfs;
    pugi::xml_node m_borders;
    std::vector<pugi::xml_node> m_xfs;
    std::vector<pugi::xml_node> m_borderList;
    std::map<int, std::wstring> m_customFormats;  // numFmtId -> code
    std::map<std::string, int> m_xfByText;        // dedupe of formats made here
    std::map<std::string, int> m_borderByText;
};

// The code of a built-in number format id; nullopt for ids without one.
std::optional<std::wstring> BuiltInNumberFormat(int id);

}  // namespace sheetlink::book
