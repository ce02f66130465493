// Attribute and 3D parameter access of the part record, the existence of a 3D part file, and the
// 3D parameters of a generated equipment part from its parameter table and attribute aliases.
#include "AddIn/kx3dview/parts/part_params.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/numbers.h"
#include "kxcomn/data/tables.h"

#include <array>

namespace kx3d {

namespace {

// Compares against the ASCII range itself, so a full-width digit is not taken for a number.
bool IsNumberLeadDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The fields of a first line: split at "|", trimmed, a final empty field dropped.
host::StringList AliasLineFields(const std::wstring& line)
{
    host::StringList fields = SplitTrimmed(line, L'|');
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

// None when the file does not read or holds no line; an empty first line is still returned as a
// line.
std::optional<std::wstring> FirstTableLine(const std::wstring& path)
{
    const auto lines = ReadRawLines(path);
    if (!lines || lines->empty())
        return std::nullopt;
    std::wstring line = lines->front();
    // The line end may leave a carriage return, which would otherwise stay in the text kept as
    // equipmentTableLine.
    if (!line.empty() && line.back() == L'\r')
        line.pop_back();
    return line;
}

}  // namespace

bool parseNumber(std::wstring_view text, double& out)
{
    if (text.empty())
        return false;
    // For a lone "-" first is 1, equal to the size, so the bound check below stops it before
    // text[1] is read. "-.5" is refused because the character after the sign is no digit.
    const std::size_t first = text.front() == L'-' ? 1 : 0;
    if (first >= text.size() || !IsNumberLeadDigit(text[first]))
        return false;
    out = host::WtoF(text);
    return true;
}

// Unlike attribute(), tells a missing attribute from a present one; out keeps its value when there
// is none.
bool Ckx2dparts::getAttrText(std::wstring_view id, std::wstring& out) const
{
    const auto it = attributes.find(id);
    if (it == attributes.end())
        return false;
    out = it->second;
    return true;
}

// False both for a missing attribute and for text that parseNumber refuses; out is then unchanged.
bool Ckx2dparts::getAttrNumber(std::wstring_view id, double& out) const
{
    std::wstring text;
    return getAttrText(id, text) && parseNumber(text, out);
}

// Replaces a value already held under the name; no case fails, so the result is always true.
bool Ckx2dparts::setParamNumber(const std::wstring& name, double value)
{
    shapeParameters[name] = NumberText(value);
    return true;
}

bool Ckx2dparts::has3DPartFile(const std::wstring& name) const
{
    // The name is checked first, so one that is refused never becomes part of a path that is
    // looked up.
    return IsSafeRelativeName(name) && FileExists(Env().parts3ddir + name);
}

bool readAliasTable(const std::wstring& name2d, AttributeMap& aliases)
{
    if (!IsSafeRelativeName(name2d))
        return false;
    const auto line = FirstTableLine(Env().paramKiki2ddir + name2d + L".pat");
    if (!line)
        return false;
    host::StringList fields = AliasLineFields(*line);
    // Counted after a final empty field is dropped: "a|b|" has two fields and is refused.
    if (fields.size() <= 2)
        return false;
    // Added after the count check, so that these fixed aliases cannot make a line that is too
    // short pass.
    for (const wchar_t* text : {L"SKUD", L"PMSK", L"0", L"SKAG", L"PMSS", L"0", L"SKTL", L"PMST", L"0"})
        fields.emplace_back(text);
    // From index 2 the fields go in threes: parameter name, attribute ID, and one not used here.
    // With five fields in the file, index 2 reads the file's own alias and index 5 gives PMSK ->
    // SKUD, replacing an entry the file had for PMSK.
    for (std::size_t i = 2; i + 2 < fields.size(); i += 3)
        aliases[fields[i + 1]] = fields[i];
    return true;
}

bool Ckx2dparts::loadEquipmentParams()
{
    if (linkFields.empty() || host::ParseIntStrict(linkFields.front()) != 0)
        return false;
    const Cenv3d& env = Env();
    std::wstring name;
    // A dual name of "-" counts as no name, and the single name is asked instead.
    if (!getAttrText(env.dualName, name) || name == L"-") {
        if (!getAttrText(env.singleName, name))
            return false;
    }
    std::wstring name2d;
    if (name.empty() || name.front() != L'P' || !getAttrText(env.parts2d, name2d) || name2d.empty() ||
        !IsSafeRelativeName(name2d))
        return false;
    const auto first = FirstTableLine(env.paramkikidir + name2d + L".csv");
    if (!first)
        return false;
    equipmentTableLine = *first;
    AttributeMap aliases;
    if (!readAliasTable(name2d, aliases))
        return false;
    // A value is kept under its own ID and again under its alias: PMSK = 300 gives both PMSK and
    // SKUD the value 300.
    for (const auto& [id, value] : attributes) {
        shapeParameters[id] = value;
        if (const auto alias = aliases.find(id); alias != aliases.end())
            shapeParameters[alias->second] = value;
    }
    return true;
}

host::StringList ReadJointCodes()
{
    // The joint-code table lives below the system folder the main plug-in names.
    const auto system = ConfigData(L"環境設定", L"ｼｽﾃﾑ");
    if (!system || system->empty())
        return {};
    auto rows = kxcomn::ReadTable(*system + L"/Custom/SPNO.csv", 0, kxcomn::ColumnSelection(),
                                        L'|');
    host::StringList codes;
    if (!rows)
        return codes;
    // Every field that is not blank counts as a code, whatever its column.
    for (const host::StringList& row : *rows)
        for (const std::wstring& field : row)
            if (const std::wstring code = host::Trim(field); !code.empty())
                codes.push_back(code);
    return codes;
}

bool IsJointCode(const std::wstring& spno)
{
    static constexpr std::array<std::wstring_view, 6> kBuiltIn{L"NJMD", L"NJSD", L"KJMD",
                                                               L"KJSD", L"SJMD", L"SJSD"};
    // The built-in codes match in exact case and answer without the table being read; the table's
    // codes below match in either case of the ASCII letters.
    for (const std::wstring_view code : kBuiltIn)
        if (spno == code)
            return true;
    const std::wstring wanted = host::ToLowerAscii(spno);
    for (const std::wstring& code : ReadJointCodes())
        if (!code.empty() && host::ToLowerAscii(code) == wanted)
            return true;
    return false;
}

}  // namespace kx3d
