/*
 * Turns a template into rows of fields, changes a few fields in memory and writes the rows back as
 * library text. The line settings and the attribute table take this path, while an existing
 * material template is copied byte for byte. Writers answer nullopt on success, so a present but
 * empty message is still a failure. One held-file test serves both the removal of a folder and the
 * check at the start.
 */
#include "AddIn/KxPipeTool/library/definition_files.h"

#include "AddIn/KxPipeTool/library/library_text.h"

#include "host/base/paths.h"

#include <cstdio>
#include <system_error>

namespace kxpipetool {
namespace fs = std::filesystem;
namespace {

// Can only report a file as held: after a false answer CanTakeFile still tries the real open.
HeldFileCheck g_heldCheck = nullptr;

const wchar_t kCreateFailed[] = L"ファイル作成に失敗しました。";

// value, padded on the right with blanks to the length of the field it replaces.
std::wstring Padded(std::wstring_view value, const std::wstring& field)
{
    // A longer value is not cut and widens its field: "AB" over a field of five gains three
    // blanks, "ABCDEF" stays six long.
    std::wstring out(value);
    if (out.size() < field.size())
        out.append(field.size() - out.size(), L' ');
    return out;
}

std::wstring RowsText(const std::vector<host::StringList>& rows)
{
    std::wstring text;
    for (const host::StringList& row : rows)
        text += host::Join(row, L"|") + L"\n";
    return text;
}

bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool CheckTree(const fs::path& folder)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const bool ok =
            entry.is_directory(ec) ? CheckTree(entry.path()) : CanTakeFile(entry.path());
        if (!ok)
            return false;
    }
    return true;
}

fs::path WithSuffix(const fs::path& base, const char* suffix)
{
    // += joins the suffix without a separator, where / would name something below base: "KX"
    // becomes "KX.mtl".
    fs::path path = base;
    path += suffix;
    return path;
}

}  // namespace

std::optional<std::vector<host::StringList>> ReadTemplateRows(const fs::path& path)
{
    auto lines = ReadLibraryLines(path);
    if (!lines)
        return std::nullopt;
    std::vector<host::StringList> rows;
    for (std::wstring& line : *lines) {
        // Only blanks at the line's end go, so the inner fields keep the widths that Padded
        // measures. A line of blanks becomes empty and is skipped below.
        while (!line.empty() && (line.back() == L' ' || line.back() == L'\t'))
            line.pop_back();
        if (line.empty() || line.front() == L'#')
            continue;
        rows.push_back(host::Split(line, L"|", true));
    }
    if (rows.empty())
        return std::nullopt;
    return rows;
}

WriteFailure WriteMaterialFile(const fs::path& templatePath, const fs::path& target)
{
    if (Exists(templatePath)) {
        // The template's own bytes, whatever they hold.
        (void)host::CopyFileTo(templatePath, target, true);
        return std::nullopt;
    }
    if (WriteLibraryFile(target, L"SUS\n") != host::Status::Ok)
        return kCreateFailed;
    return std::nullopt;
}

WriteFailure WriteProFile(const fs::path& templatePath, const fs::path& target,
                          std::wstring_view lineSymbol, std::wstring_view linetype,
                          std::wstring_view lineWeight)
{
    std::wstring text;
    if (!Exists(templatePath)) {
        // The settings row comes last here, so a later call that uses this file as its own
        // template fills that same row.
        text =
            L"線上記号       |線幅         |線種                   |"
            L"コネクト形状 (0:一般 1:排水 2:汚水管 3:冷媒管)\n"
            L"============== |============ |====================== |"
            L"==============================================\n";
        text += std::wstring(lineSymbol) + L"  |" + std::wstring(lineWeight) + L"           |" +
                std::wstring(linetype) + L"  |0                |0.8,1.0,1.25,1.5,2.5,5.0\n";
    } else {
        // All rows are in memory before the target is written, which is what lets template and
        // target be one file.
        auto rows = ReadTemplateRows(templatePath);
        std::vector<host::StringList> written = rows ? *rows : std::vector<host::StringList>{};
        if (!written.empty()) {
            host::StringList& last = written.back();
            // This is the column order, not the parameter order: the weight comes before the
            // linetype. A last row with only two fields takes the symbol and the weight.
            const std::wstring_view values[3] = {lineSymbol, lineWeight, linetype};
            for (std::size_t i = 0; i < 3 && i < last.size(); ++i)
                last[i] = Padded(values[i], last[i]);
        }
        text = RowsText(written);
    }
    if (WriteLibraryFile(target, text) != host::Status::Ok)
        return kCreateFailed;
    return std::nullopt;
}

WriteFailure WriteAttributeCsv(const fs::path& templatePath, const fs::path& target,
                               std::wstring_view useName, std::wstring_view lineSymbol)
{
    // An optional that holds empty text, not nullopt, so the caller still sees a failure.
    if (!Exists(templatePath))
        return std::wstring();
    auto rows = ReadTemplateRows(templatePath);
    std::vector<host::StringList> written = rows ? *rows : std::vector<host::StringList>{};
    for (host::StringList& row : written) {
        // The code sits in the third field and the value in the fourth; shorter rows are written
        // back without a change.
        if (row.size() < 4)
            continue;
        if (row[2] == L"SBNM")
            row[3] = Padded(useName, row[3]);
        else if (row[2] == L"S011")
            row[3] = Padded(lineSymbol, row[3]);
    }
    if (WriteLibraryFile(target, RowsText(written)) != host::Status::Ok)
        return std::wstring(L"指定したフォルダは既に登録されています。");
    return std::nullopt;
}

bool RemoveTree(const fs::path& folder)
{
    std::error_code ec;
    // The files are tried before any removal, so one held file leaves the tree in place. The check
    // keeps nothing open, so the removal itself can still fail, and its outcome is tested again
    // below.
    if (!fs::is_directory(folder, ec) || !CheckTree(folder))
        return false;
    fs::remove_all(folder, ec);
    return !ec && !fs::exists(folder, ec);
}

bool CanTakeFile(const fs::path& file)
{
    if (g_heldCheck != nullptr && g_heldCheck(file))
        return false;
    // "r+b" opens an existing file without creating or emptying it. The handle is closed at once,
    // so a true answer describes this moment only.
    std::FILE* handle = std::fopen(file.c_str(), "r+b");
    if (handle == nullptr)
        return false;
    std::fclose(handle);
    return true;
}

void SetHeldFileCheckForTest(HeldFileCheck check)
{
    g_heldCheck = check;
}

// The table is tested for writing, the templates only for existence, not for content.
WriteFailure CheckStart(const fs::path& pipeTable, const fs::path& templateBase)
{
    if (!Exists(pipeTable) || !CanTakeFile(pipeTable))
        return L"３Ｄ用の配管.csvに書込むことができません。\n確認してください。";
    if (!Exists(WithSuffix(templateBase, ".mtl")))
        return L"テンプレートのKX.mtlファイルがありません。\n確認してください。";
    if (!Exists(WithSuffix(templateBase, ".pro")))
        return L"テンプレートKX.proファイルがありません。\n確認してください。";
    if (!Exists(WithSuffix(templateBase, ".csv")))
        return L"テンプレートのKX.csvファイルがありません。\n確認してください。";
    return std::nullopt;
}

}  // namespace kxpipetool
