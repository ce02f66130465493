// The preview pane's table and file readers.
#include "tarvo/pipe/common/preview_tables.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/routines/path_components.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"

#include <unordered_set>

namespace tarvo::pipe::preview {

// Reads the preview pane's tables and lists and applies the naming rules of part files. An
// unreadable file gives an empty result rather than an error, so callers cannot tell it from an
// empty one. IsParametricPart ties the pieces together: it looks up attributes in fields already
// read, then uses ParameterSetOf and FileThere to look for a companion file.
host::StringList TableFields(const std::wstring& path)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        fields.clear();
    return fields;
}

std::vector<host::StringList> TableRows(const std::wstring& path)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, L"|", 0) == 0) {
        for (const host::StringList* row : owned)
            rows.push_back(*row);
    }
    // The rows arrive as pointers this function has to release. They are copied first, and the
    // release also runs after a failed read, in case some rows had already been added.
    KxComn_RemoveAllFree(owned);
    return rows;
}

std::wstring AttributeValue(const host::StringList& fields, const std::wstring& name)
{
    return CAttributeData().GetValueAtt(&fields, name);
}

host::StringList TextLines(const std::wstring& path)
{
    host::StringList lines;
    const auto text = host::ReadTextFile(path);
    if (!text)
        return lines;
    for (const std::wstring& line : host::Split(text->text, L"\n", false)) {
        std::wstring trimmed = host::Trim(line);
        if (!trimmed.empty())
            lines.push_back(std::move(trimmed));
    }
    return lines;
}

host::StringList SortFileNames(const std::wstring& path)
{
    host::StringList names;
    const auto text = host::ReadTextFile(path);
    if (!text)
        return names;
    std::unordered_set<std::wstring> listed;
    bool repeatSaid = false;
    int lineNumber = 0;
    for (const std::wstring& line : host::Split(text->text, L"\n", false)) {
        ++lineNumber;
        std::wstring name = host::Trim(line);
        if (name.empty())
            continue;
        // Checked before the name enters the set, so a rejected line is never reported as a
        // repeat.
        if (!IsSafePathComponent(name)) {
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: \"%s\" is no file name of its folder; the "
                                              L"line is passed over",
                                              path, lineNumber, name));
            continue;
        }
        // The upper-case form serves only as the key: after "Pump.csw", a line "PUMP.CSW" is
        // dropped and the first spelling is kept.
        if (!listed.insert(host::ToUpperWide(name)).second) {
            if (!repeatSaid)
                kxcomn::WarnDataOnce(host::Format(L"%s:%d: \"%s\" is listed again; this and later "
                                                  L"repeats are passed over",
                                                  path, lineNumber, name));
            repeatSaid = true;
            continue;
        }
        names.push_back(std::move(name));
    }
    return names;
}

host::StringList FilesOf(const std::wstring& folder, std::wstring_view pattern)
{
    host::StringList paths;
    for (const std::wstring& name : host::ListFiles(folder, pattern))
        paths.push_back(folder + name);
    return paths;
}

bool FileThere(const std::wstring& path)
{
    return !path.empty() && KxComn_findFile(path.c_str()) != 0;
}

std::wstring WithoutExtension(const std::wstring& path)
{
    const int dot = host::FindLast(path, L'.');
    const int slash = host::FindLast(path, L'\\');
    // The dot counts only after the last backslash: "C:\a.b\part" has its dot at 4 and backslash
    // at 6, so it comes back whole instead of being cut inside the folder name.
    return dot > slash ? host::Left(path, dot) : path;
}

std::wstring WithExtension(const std::wstring& path, std::wstring_view extension)
{
    // The extension is given without its dot: "part.csw" with "dwg" becomes "part.dwg".
    return WithoutExtension(path) + L"." + std::wstring(extension);
}

std::wstring ParameterSetOf(const std::wstring& table)
{
    // The "1" joins the name directly, so "P10.csw" leads to "P101.csw".
    return WithoutExtension(table) + L"1.csw";
}

bool IsParametricPart(const std::wstring& table, const host::StringList& fields,
                      const std::wstring& symbol)
{
    // The empty test must come first because front() needs a character. The comparison is
    // case-sensitive, so a lower-case "p" does not qualify.
    if (symbol.empty() || symbol.front() != L'P')
        return false;
    // The disk is consulted only when both attributes are empty.
    return !AttributeValue(fields, L"SPRM").empty() || !AttributeValue(fields, L"SPNM").empty() ||
           FileThere(ParameterSetOf(table));
}

}  // namespace tarvo::pipe::preview
