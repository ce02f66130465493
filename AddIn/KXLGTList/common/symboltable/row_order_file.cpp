/*
 * Keeps the row order as plain lines of text, with the path passed in by the caller. An empty path
 * from RowOrderFilePath is a valid argument to the other functions: reading and writing report
 * failure, and the note falls back to the bare file name.
 */
#include "AddIn/KXLGTList/common/symboltable/row_order_file.h"

#include "kxcomn/data/settings.h"

#include "host/base/text_file.h"

namespace symboltable {

std::wstring RowOrderFilePath()
{
    std::wstring folder;
    if (!KxComn_GetSystemPath(folder))
        return {};
    if (folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder + kRowOrderFileName;
}

std::optional<std::vector<std::wstring>> ReadRowOrder(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    host::TextFile file;
    if (file.Open(path, L"r", host::TextFile::kAnsi) != host::Status::Ok)
        return std::nullopt;
    std::vector<std::wstring> lines;
    // Empty lines are kept, and an empty file gives an empty list, which is not the same as
    // nullopt.
    while (std::optional<std::wstring> line = file.ReadLine()) {
        if (!line->empty() && line->back() == L'\r')
            line->pop_back();
        lines.push_back(std::move(*line));
    }
    return lines;
}

bool WriteRowOrder(const std::wstring& path, const SymbolRowTable& rows)
{
    if (path.empty())
        return false;
    host::TextFile file;
    if (file.Open(path, L"w", host::TextFile::kAnsi) != host::Status::Ok)
        return false;
    bool written = true;
    // Write stands left of && so that later rows are still attempted after a failure, while one
    // failure keeps the result false.
    for (const SymbolRow& row : rows.Rows())
        written = file.Write(row.fixtureName + L"\n") == host::Status::Ok && written;
    return file.Close() == host::Status::Ok && written;
}

std::wstring RowOrderFileNote(const std::wstring& path)
{
    return L"\n" + (path.empty() ? std::wstring(kRowOrderFileName) : path) +
           L" を開けません。選択順に並べます。";
}

}  // namespace symboltable
