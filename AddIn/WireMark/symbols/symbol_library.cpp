#include "AddIn/WireMark/symbols/symbol_library.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/shared/wire_count_symbols.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/ui/dialogs.h"

#include <optional>

namespace wiremark {

namespace {

void ShowOpenFailure(const std::wstring& path)
{
    (void)host::ShowMessageBox({}, path + LoadText(res::kOpenFailed), LoadText(res::kCaption));
}

// The file's lines without their line ends; nullopt when it cannot be opened.
std::optional<host::StringList> FileLines(const std::wstring& path)
{
    if (!host::IsRegularFile(path))
        return std::nullopt;
    auto decoded = host::ReadTextFile(path);
    if (!decoded)
        return std::nullopt;
    host::StringList lines = host::Split(decoded->text, L"\n");
    for (std::wstring& line : lines)
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
    return lines;
}

}  // namespace

std::wstring SymbolFolder()
{
    return kxaddin::WireCountSymbolFolder();
}

std::wstring SortOrderFilePath()
{
    return kxaddin::WireCountSortFilePath();
}

bool ReadSortOrderLines(const std::wstring& path, host::StringList& lines)
{
    lines.clear();
    const auto read = FileLines(path);
    if (!read) {
        ShowOpenFailure(path);
        return false;
    }
    for (const std::wstring& line : *read)
        if (!line.empty())
            lines.push_back(line);
    return true;
}

bool WriteSortOrderLines(const std::wstring& path, const host::StringList& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line;
    // The table reader and the registration's append read and write UTF-8 alike.
    if (host::WriteTextFile(path, text, host::TextEncoding::Utf8) != host::Status::Ok) {
        ShowOpenFailure(path);
        return false;
    }
    return true;
}

int SplitSortOrderLine(const std::wstring& line, const std::wstring& separator,
                       host::StringList& fields)
{
    fields.clear();
    if (separator.empty()) {
        fields.push_back(host::Trim(line));
        return 1;
    }
    for (const std::wstring& piece : host::Split(line, separator))
        fields.push_back(host::Trim(piece));
    return static_cast<int>(fields.size());
}

void ListSymbolDrawings(bool shownOnly, host::StringList& paths)
{
    kxaddin::ListWireCountSymbols(shownOnly, paths);
}

int SplitQuotedFields(const std::wstring& line, const std::wstring& separator,
                      host::StringList& fields)
{
    fields.clear();
    const host::StringList pieces =
        separator.empty() ? host::StringList{line} : host::Split(line, separator);
    bool quoted = false;
    for (const std::wstring& piece : pieces) {
        const bool endsQuoted = !piece.empty() && piece.back() == L'"';
        if (quoted) {
            fields.back() += separator + piece;
            quoted = !endsQuoted;
            continue;
        }
        // A lone quote opens a field: its only quote cannot also close it.
        const bool opens = !piece.empty() && piece.front() == L'"';
        fields.push_back(piece);
        quoted = opens && (!endsQuoted || piece.size() == 1);
    }
    for (std::wstring& field : fields)
        field = host::Trim(field);
    return static_cast<int>(fields.size());
}

bool IsSymbolRegistered(const std::wstring& name)
{
    const std::wstring path = SortOrderFilePath();
    const auto lines = FileLines(path);
    if (!lines) {
        ShowOpenFailure(path);
        return false;
    }
    const std::wstring wanted = host::ToUpperWide(name);
    for (std::wstring line : *lines) {
        if (line.empty() || line.front() == L'#')
            continue;
        (void)host::ReplaceAll(line, L"\t", L"");
        host::StringList fields;
        if (SplitQuotedFields(line, L"|", fields) > 0 &&
            host::ToUpperWide(fields.front()) == wanted)
            return true;
    }
    return false;
}

}  // namespace wiremark
