/*
 * Turns rows of the trunk list into "|"-separated lines and back, and keeps them in one file for a
 * project. A load finds the path, reads the text, undoes the escapes and splits the lines into
 * rows; a write runs the other way. Writing first asks EncodingToKeep, because the answer decides
 * both the escaping and the encoding of the output. No state is held between calls, and failures
 * come back as an outcome with its message.
 */
#include "AddIn/WireBundle/common/files/trunk_project.h"

#include "AddIn/WireBundle/common/files/ansi_escapes.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <system_error>

namespace wirebundle {

host::TextEncoding EncodingToKeep(const std::filesystem::path& path)
{
    const auto old = host::ReadTextFile(path);
    if (!old || old->encoding == host::TextEncoding::Cp932)
        return host::TextEncoding::Cp932;
    // Plain ASCII reads as UTF-8 whatever wrote it: only a mark or a character beyond ASCII tells.
    if (old->encoding == host::TextEncoding::Utf8)
        for (wchar_t c : old->text)
            if (c >= 0x80)
                return host::TextEncoding::Utf8;
    // UTF-8 gets here with pure ASCII text, which has the same bytes in CP932; UTF-16 keeps its
    // own encoding.
    return old->encoding == host::TextEncoding::Utf8 ? host::TextEncoding::Cp932 : old->encoding;
}

std::wstring ProjectStorageFolder(const std::wstring& configIni)
{
    if (configIni.empty())
        return {};
    return host::ReadProfileString(configIni, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", L"", 260);
}

std::filesystem::path TrunkProjectPath(const std::wstring& folder, const std::wstring& name)
{
    return host::ToPath(folder) / host::ToPath(name + L".pr2");
}

TrunkRow TrunkRowOfLine(const std::wstring& line)
{
    host::StringList fields = host::Split(line, L"|");
    // Padding makes the five indexes below valid: "T1|22|P1|W" gets an empty fifth field and the
    // detail "W|".
    fields.resize(5);
    return {fields[0], fields[1], fields[2], fields[3] + L"|" + fields[4]};
}

std::wstring TrunkLineOfRow(const TrunkRow& row)
{
    const std::size_t bar = row.detail.find(L'|');
    const std::wstring workCode =
        bar == std::wstring::npos ? row.detail : row.detail.substr(0, bar);
    const std::wstring lineKind = bar == std::wstring::npos ? L"" : row.detail.substr(bar + 1);
    return row.trunk + L"|" + row.size + L"|" + row.panel + L"|" + workCode + L"|" + lineKind;
}

ProjectOutcome LoadTrunkProject(const std::wstring& folder, const std::wstring& name,
                                std::vector<TrunkRow>& rows)
{
    if (folder.empty())
        return {false, kNoStorageText};
    auto read = host::ReadTextFile(TrunkProjectPath(folder, name));
    if (!read)
        return {false, kNoProjectDataText};
    std::vector<TrunkRow> loaded;
    host::StringList lines = host::Split(read->text, L"\n");
    // Text ending in a line feed splits into one empty piece too many, which would load as a blank
    // row. Empty lines further up do become rows.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();  // the last line's end
    for (std::wstring& line : lines) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        loaded.push_back(TrunkRowOfLine(UnescapeFromAnsi(line)));
    }
    rows = std::move(loaded);
    return {true, {}};
}

ProjectOutcome WriteTrunkProject(const std::wstring& folder, const std::wstring& name,
                                 const std::vector<TrunkRow>& rows)
{
    if (folder.empty())
        return {false, kNoStorageText};
    const std::filesystem::path path = TrunkProjectPath(folder, name);
    // Once the file is gone, a load of this project returns kNoProjectDataText and leaves the
    // caller's rows alone.
    if (rows.empty()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        return {true, {}};
    }
    // This must come before the write, since it reads the file about to be replaced.
    const host::TextEncoding encoding = EncodingToKeep(path);
    std::wstring text;
    for (const TrunkRow& row : rows) {
        const std::wstring line = TrunkLineOfRow(row);
        text += (encoding == host::TextEncoding::Cp932 ? EscapeForAnsi(line) : line) + L"\r\n";
    }
    const host::Status written = host::WriteTextFile(path, text, encoding);
    if (written == host::Status::FileNotFound)
        return {false, kOpenFailedText};
    if (written != host::Status::Ok)
        return {false, kWriteFailedText};
    return {true, {}};
}

}  // namespace wirebundle
