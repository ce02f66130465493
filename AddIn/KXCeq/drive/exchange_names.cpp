/*
 * Works out which files an exchange reads and writes, by text operations on paths; only the
 * existence check touches the disk. Batch targets join a folder, chosen by the state's save
 * setting, to the source's file name, while a single export keeps the path the user chose.
 */
#include "AddIn/KXCeq/drive/exchange_names.h"

#include "AddIn/KXCeq/exchange_state.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <filesystem>

namespace kxceq {

namespace {

// The folder part of a path (up to its last separator, none included); empty without one.
std::wstring FolderOf(const std::wstring& path)
{
    const std::size_t at = path.find_last_of(L"\\/");
    return at == std::wstring::npos ? std::wstring() : path.substr(0, at);
}

std::wstring FileNameOf(const std::wstring& path)
{
    // Both separators count, so "D:/in\a.dwg" gives "a.dwg".
    const std::size_t at = path.find_last_of(L"\\/");
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

std::wstring BatchFolder(const ExchangeState& state, const std::wstring& source)
{
    // With 0 the results go beside their source; otherwise all go to the one chosen folder.
    if (state.BatchSaveToFolder == 0)
        return FolderOf(source);
    std::wstring folder = state.BatchSaveFolder;
    // InFolder adds its own separator, so trailing ones are dropped: "D:\out\\" becomes "D:\out",
    // and the root "D:\" becomes "D:" and gets its separator back there.
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    return folder;
}

std::wstring InFolder(const std::wstring& folder, const std::wstring& name)
{
    // An empty folder gives the bare name, since a leading separator would point at the root of
    // the drive.
    return folder.empty() ? name : folder + L"\\" + name;
}

}  // namespace

ExchangeFileKind GetFileKind(const std::wstring& path)
{
    // The last dot decides and case is ignored: "a.b.DXF" is a DXF, and a path without a dot is
    // Other.
    const std::size_t dot = path.rfind(L'.');
    const std::wstring ext = dot == std::wstring::npos ? std::wstring() : path.substr(dot + 1);
    if (host::EqualCaseless(ext, L"dxf"))
        return ExchangeFileKind::Dxf;
    if (host::EqualCaseless(ext, L"ceq"))
        return ExchangeFileKind::Ceq;
    return ExchangeFileKind::Other;
}

std::wstring WithExtension(const std::wstring& path, const wchar_t* ext)
{
    const std::size_t dot = path.rfind(L'.');
    // The dot itself is kept, so ext comes without one: "a.dxf" with "dwg" gives "a.dwg", and "a"
    // gives "a." plus ext.
    return (dot == std::wstring::npos ? path + L"." : path.substr(0, dot + 1)) + ext;
}

ExportTargets SingleExportTargets(const std::wstring& chosen)
{
    std::wstring base = chosen;
    if (base.ends_with(L".dxf") || base.ends_with(L".ceq"))
        base.resize(base.size() - 4);
    return {base + L".dxf", base + L".ceq"};
}

ExportTargets BatchExportTargets(const ExchangeState& state, const std::wstring& source)
{
    const std::wstring name = FileNameOf(source);
    const std::size_t dot = name.rfind(L'.');
    // Only the last extension goes: "a.b.dwg" gives "a.b.dxf" and "a.b.ceq".
    const std::wstring base =
        InFolder(BatchFolder(state, source), dot == std::wstring::npos ? name : name.substr(0, dot));
    return {base + L".dxf", base + L".ceq"};
}

std::wstring BatchImportTarget(const ExchangeState& state, const std::wstring& source)
{
    return InFolder(BatchFolder(state, source), WithExtension(FileNameOf(source), L"DWG"));
}

std::wstring WrittenDrawingName(const std::wstring& drawing)
{
    // "a.DWG" becomes "a.dxf"; a name with another extension, or none, comes back unchanged.
    const std::size_t dot = drawing.rfind(L'.');
    if (dot == std::wstring::npos || !host::EqualCaseless(drawing.substr(dot + 1), L"dwg"))
        return drawing;
    return drawing.substr(0, dot) + L".dxf";
}

bool ExchangeFileExists(const std::wstring& path)
{
    std::error_code ec;
    // The error code overload turns a failed lookup into false instead of an exception; a folder
    // of that name also gives false.
    return !path.empty() && std::filesystem::is_regular_file(host::NormalizePath(path), ec);
}

}  // namespace kxceq
