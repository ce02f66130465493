/*
 * Turns the records a property set refers to into name and value pairs behind the set name. Each
 * reference is looked up in the text, its parameters are split at commas, and the values are cut
 * out of their IFCTEXT measures and decoded. Two sets take their own path: the category table of
 * the equipment data yields one pair per table entry, and the flexible segment joins several texts
 * into one value.
 */
#include "AddIn/KXIfc/import/property_set_reader.h"

#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ifctext/step_text.h"
#include "kxcomn/data/string_utils.h"

#include <algorithm>
#include <cwctype>

namespace kxifc {

namespace property_set_reader_steps {

constexpr std::wstring_view kTextMeasure = L"IFCTEXT(";

std::wstring Upper(std::wstring_view text)
{
    std::wstring out(text);
    for (wchar_t& c : out)
        c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    return Upper(a) == Upper(b);
}

std::wstring WithoutQuotes(std::wstring_view text)
{
    std::wstring out;
    for (const wchar_t c : text)
        if (c != L'\'')
            out += c;
    return out;
}

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot make the loop endless.
    for (std::size_t at = text.find(from); at != std::wstring::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

host::StringList Split(const std::wstring& text, const wchar_t* separator)
{
    host::StringList fields;
    (void)KxComn_GetSplitString(text.c_str(), fields, nullptr, separator);
    return fields;
}

// The texts of the text measures from `from` on: each from behind "IFCTEXT(" up to the next ")".
host::StringList TextMeasures(std::wstring_view p, bool all)
{
    host::StringList texts;
    for (std::size_t at = p.find(kTextMeasure); at != std::wstring_view::npos;
         at = p.find(kTextMeasure, at)) {
        // Moving behind the marker also lets the next search go forward. Without a closing
        // parenthesis the rest of the text is taken.
        at += kTextMeasure.size();
        const std::size_t close = p.find(L')', at);
        texts.push_back(DecodeImportedStepText(WithoutQuotes(
            p.substr(at, close == std::wstring_view::npos ? std::wstring_view::npos : close - at))));
        if (!all)
            break;
    }
    return texts;
}

// The code and name pairs of a category-code table, upper-cased, the names decoded. A name
// field is cut at the quote that closes its string.
void AppendCategoryTable(const std::wstring& p, host::StringList& list)
{
    // Upper case lets the marker match in whatever case it was written; the codes and names come
    // out in upper case as well.
    std::wstring upper = Upper(p);
    ReplaceAll(upper, L"IFCTEXT('", L"@");
    const host::StringList pieces = Split(upper, L"@");
    // The piece before the first marker holds no entry. From "IFCTEXT('a1,Pump')" comes the piece
    // "A1,PUMP')", whose fields "A1" and "PUMP')" give the pair "A1" and "PUMP" once the name is
    // cut at the quote.
    for (std::size_t n = 1; n < pieces.size(); ++n) {
        const host::StringList fields = Split(pieces[n], L",");
        if (fields.size() < 2)
            continue;
        std::wstring name = fields[1];
        if (const std::size_t quote = name.find(L'\''); quote != std::wstring::npos)
            name.resize(quote);
        list.push_back(fields[0]);
        list.push_back(DecodeStepText(name));
    }
}

}  // namespace property_set_reader_steps

void ReadPropertySet(const CIfcText& text, host::StringList& list, std::wstring_view setName,
                     const host::StringList& propertyRefs)
{
    using namespace property_set_reader_steps;
    // The name goes in first and even when no property follows, since readers of the list find the
    // start of a set by it.
    list.emplace_back(setName);
    const bool equipmentData = EqualsNoCase(setName, L"Pset_BE-Bridge_EquipmentData");
    const bool flexibleSegment = EqualsNoCase(setName, L"Pset_BE-Bridge_FlexibleSegment");
    for (const std::wstring& ref : propertyRefs) {
        const long long index = text.FindEntityLine(ref);
        if (index < 0)
            continue;
        const std::wstring line = text.LineAt(static_cast<std::size_t>(index));
        // A record marked "*" has been taken out of the text and gives no property.
        if (line.empty() || line.front() == L'*')
            continue;
        const std::wstring p = ParameterText(line);
        if (equipmentData) {
            std::wstring lower = p;
            for (wchar_t& c : lower)
                c = static_cast<wchar_t>(std::towlower(c));
            // Only a record holding both words is unpacked as the category table; the other
            // equipment records are read as plain properties below.
            if (lower.find(L"table_data") != std::wstring::npos &&
                Upper(p).find(L"CGRYCODE") != std::wstring::npos) {
                AppendCategoryTable(p, list);
                continue;
            }
        }
        const host::StringList fields = Split(p, L",");
        if (flexibleSegment) {
            const host::StringList texts = TextMeasures(p, true);
            std::wstring value;
            // The texts "0,0,0" and "0,0,500" become "0,0,0;0,0,500", the form
            // ShiftPlacementHeights splits again for "cp". Without a text no pair is added.
            for (std::size_t n = 0; n < texts.size(); ++n)
                value += (n ? L";" : L"") + texts[n];
            if (!value.empty() && fields.size() >= 4) {
                list.push_back(DecodeImportedStepText(WithoutQuotes(fields[0])));
                list.push_back(value);
            }
            continue;
        }
        // A single value such as "'name',$,IFCTEXT('x'),$" has four fields. One without a text
        // measure still adds its name with an empty value, so that names and values stay in step.
        if (fields.size() > 3) {
            const host::StringList texts = TextMeasures(p, false);
            list.push_back(DecodeImportedStepText(WithoutQuotes(fields[0])));
            list.push_back(texts.empty() ? std::wstring{} : texts.front());
        }
    }
}

}  // namespace kxifc
