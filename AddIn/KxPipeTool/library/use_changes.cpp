#include "AddIn/KxPipeTool/library/use_changes.h"

#include "AddIn/KxPipeTool/library/definition_files.h"
#include "AddIn/KxPipeTool/library/entry_names.h"
#include "AddIn/KxPipeTool/library/library_text.h"
#include "AddIn/KxPipeTool/library/order_files.h"

#include "host/base/paths.h"

#include <system_error>

namespace kxpipetool {
namespace fs = std::filesystem;
namespace {

fs::path Suffixed(const fs::path& base, const wchar_t* suffix)
{
    fs::path path = base;
    path += host::ToPath(suffix);
    return path;
}

fs::path UseFolder(const LibraryPaths& paths, const std::wstring& category, const std::wstring& use)
{
    return paths.route / host::ToPath(category) / host::ToPath(use);
}

fs::path UseFile(const fs::path& folder, const std::wstring& use, const wchar_t* suffix)
{
    return folder / host::ToPath(use + suffix);
}

bool HasSubFolder(const fs::path& folder)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_directory(ec))
            return true;
    }
    return false;
}

}  // namespace

ChangeFailure AddUse(const LibraryPaths& paths, const PipeUse& use, const NewLineSink& notify)
{
    if (use.category.empty() || use.use.empty())
        return L"設備区分または配管用途が指定されていません。";
    if (auto refusal = RefuseEntryName(use.category))
        return refusal;
    if (auto refusal = RefuseEntryName(use.use))
        return refusal;
    const fs::path folder = UseFolder(paths, use.category, use.use);
    std::error_code ec;
    if (fs::exists(folder, ec))
        return L"指定した名前は既に存在します。";

    const fs::path categoryFolder = paths.route / host::ToPath(use.category);
    if (fs::create_directory(categoryFolder, ec)) {
        if (WriteLibraryFile(UseOrderPath(paths.route, use.category), L"") != host::Status::Ok)
            return L"ｵｰﾀﾞﾌｧｲﾙの作成ができません。";
    } else if (!fs::is_directory(categoryFolder, ec)) {
        return L"指定した名前は既に存在します。";
    }
    if (!fs::create_directory(folder, ec))
        return L"指定した名前は既に存在します。";

    if (auto failed = WriteMaterialFile(Suffixed(paths.templateBase, L".mtl"),
                                        folder / host::ToPath(L"材質定義.mtl")))
        return failed;
    if (auto failed =
            WriteProFile(Suffixed(paths.templateBase, L".pro"), UseFile(folder, use.use, L".pro"),
                         use.lineSymbol, use.linetype, use.lineWeight))
        return failed;
    if (auto failed = WriteAttributeCsv(Suffixed(paths.templateBase, L".csv"),
                                        UseFile(folder, use.use, L".csv"), use.use, use.lineSymbol))
        return failed;
    // The order files only gain entries; one that does not exist stays so until the order is
    // written whole.
    (void)UpdateOrderFile(paths.route, OrderChange::Add, L"", use.category, L"");
    (void)UpdateOrderFile(paths.route, OrderChange::Add, use.category, use.use, L"");
    (void)UpdatePipeTable(paths.pipeTable, TableChange::Add, use.use, L"", {}, notify);
    return std::nullopt;
}

ChangeFailure EditUse(const LibraryPaths& paths, const PipeUse& use, const std::wstring& oldUse,
                      const host::StringList& otherUses, const NewLineSink& notify)
{
    if (use.category.empty() || use.use.empty())
        return L"名が指定されていません。";
    if (auto refusal = RefuseEntryName(use.use))
        return refusal;
    const bool renamed = use.use != oldUse;
    const fs::path folder = UseFolder(paths, use.category, use.use);
    std::error_code ec;
    if (renamed) {
        if (fs::exists(folder, ec))
            return L"配管用途は既に登録されています。";
        const fs::path oldFolder = UseFolder(paths, use.category, oldUse);
        if (host::MovePath(oldFolder, folder) != host::Status::Ok)
            return L"フォルダ名の変更に失敗しました。";
        for (const wchar_t* suffix : {L".pro", L".csv"})
            (void)host::MovePath(UseFile(folder, oldUse, suffix), UseFile(folder, use.use, suffix));
    }
    const fs::path pro = UseFile(folder, use.use, L".pro");
    const fs::path csv = UseFile(folder, use.use, L".csv");
    if (!fs::is_regular_file(pro, ec) || !fs::is_regular_file(csv, ec))
        return L"配管用途のファイルが見つかりません。";
    (void)WriteProFile(pro, pro, use.lineSymbol, use.linetype, use.lineWeight);
    if (renamed) {
        (void)WriteAttributeCsv(csv, csv, use.use, use.lineSymbol);
        (void)UpdateOrderFile(paths.route, OrderChange::Rename, use.category, use.use, oldUse);
        (void)UpdatePipeTable(paths.pipeTable, TableChange::Rename, use.use, oldUse, otherUses,
                              notify);
    }
    return std::nullopt;
}

ChangeFailure DeleteUse(const LibraryPaths& paths, const std::wstring& category,
                        const std::wstring& use, const host::StringList& otherUses)
{
    if (RefuseEntryName(category) || RefuseEntryName(use))
        return L"フォルダ削除に失敗しました。";
    // A listed use may have no folder; it then only leaves the lists.
    const fs::path folder = UseFolder(paths, category, use);
    std::error_code ec;
    if (fs::exists(folder, ec) && !RemoveTree(folder))
        return L"フォルダ削除に失敗しました。";
    const fs::path categoryFolder = paths.route / host::ToPath(category);
    if (!HasSubFolder(categoryFolder)) {
        (void)RemoveTree(categoryFolder);
        (void)UpdateOrderFile(paths.route, OrderChange::Remove, L"", L"", category);
    } else {
        (void)UpdateOrderFile(paths.route, OrderChange::Remove, category, L"", use);
    }
    (void)UpdatePipeTable(paths.pipeTable, TableChange::Delete, L"", use, otherUses, {});
    return std::nullopt;
}

}  // namespace kxpipetool
