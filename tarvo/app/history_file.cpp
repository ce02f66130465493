// The history bar's file beside the drawing.
#include "tarvo/app/history_file.h"

#include "host/base/encoding.h"

namespace tarvo {

std::wstring HistoryFileName(std::wstring_view drawingFile)
{
    if (drawingFile.empty())
        return {};
    // Only a dot after the last folder separator starts an extension; overwriting a fixed number
    // of characters after any dot would cut short extensions or write into folder names.
    const std::size_t folderEnd = drawingFile.find_last_of(L"\\/");
    const std::size_t nameStart = folderEnd == std::wstring_view::npos ? 0 : folderEnd + 1;
    std::size_t dot = drawingFile.rfind(L'.');
    // A leading dot names a hidden file rather than starting an extension.
    if (dot == std::wstring_view::npos || dot <= nameStart)
        dot = drawingFile.size();
    return std::wstring(drawingFile.substr(0, dot)) + L".box";
}

host::StringList& HistoryEntries()
{
    static host::StringList entries;
    return entries;
}

bool WriteHistoryFile(const std::wstring& path)
{
    std::wstring text;
    for (const std::wstring& entry : HistoryEntries())
        text += entry + L"\n";
    return host::WriteTextFile(path, text, host::TextEncoding::Utf8) == host::Status::Ok;
}

bool ReadHistoryFile(const std::wstring& path)
{
    HistoryEntries().clear();
    auto decoded = host::ReadTextFile(path);
    if (!decoded)
        return false;
    for (std::wstring& line : host::Split(decoded->text, L"\n", false)) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (!line.empty())
            HistoryEntries().push_back(std::move(line));
    }
    return true;
}

}  // namespace tarvo
