// The design manager's list files: look-up, append and rewrite in the file's own encoding.
#include "tarvo/ui/designmgr/list_file.h"

#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

namespace tarvo::ui {
namespace {

// What a rewrite keeps of the file it replaces.
struct ListFileForm {
    host::TextEncoding encoding = host::TextEncoding::Utf8;
    std::wstring lineEnd = L"\r\n";
    std::wstring text;
};

// The file's text and form; a missing file gives a new file's form. nullopt when the file is
// there but cannot be decoded: writing over it would lose what it holds.
std::optional<ListFileForm> ReadListFileForm(const std::wstring& file)
{
    ListFileForm form;
    if (!host::PathExists(file))
        return form;
    auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return std::nullopt;
    form.encoding = decoded->encoding;
    form.text = std::move(decoded->text);
    if (form.text.find(L'\n') != std::wstring::npos && form.text.find(L"\r\n") == std::wstring::npos)
        form.lineEnd = L"\n";
    return form;
}

bool WriteListText(const std::wstring& file, const ListFileForm& form, const std::wstring& text)
{
    return host::WriteTextFile(file, text, form.encoding) == host::Status::Ok;
}

}  // namespace

std::optional<std::vector<host::StringList>> ReadListRows(const std::wstring& file)
{
    auto rows = kxcomn::ReadTable(file, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    return std::move(*rows);
}

int FindInListFile(const std::wstring& file, const std::wstring& text, int field)
{
    const auto rows = ReadListRows(file);
    if (!rows || field < 0)
        return -1;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const host::StringList& row = (*rows)[i];
        if (static_cast<std::size_t>(field) < row.size() &&
            host::EqualCaseless(row[static_cast<std::size_t>(field)], text))
            return static_cast<int>(i);
    }
    return -1;
}

bool AppendListLine(const std::wstring& file, const std::wstring& line)
{
    const auto form = ReadListFileForm(file);
    if (!form)
        return false;
    std::wstring text = form->text;
    // A last line without its end gets one, so that the new line stands on its own.
    if (!text.empty() && text.back() != L'\n')
        text += form->lineEnd;
    return WriteListText(file, *form, text + line + form->lineEnd);
}

bool RewriteListFile(const std::wstring& file, const host::StringList& lines)
{
    const auto form = ReadListFileForm(file);
    if (!form)
        return false;
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + form->lineEnd;
    return WriteListText(file, *form, text);
}

}  // namespace tarvo::ui
