// The folder chain: level by level with the host's path rules.
#include "hostutil/folder_chain.h"

#include "host/base/paths.h"

#include <filesystem>
#include <system_error>

namespace hostutil {

namespace {

// Where the search for levels starts: after the share of a network path, else at the start.
std::size_t FirstLevelSearchStart(std::wstring_view path)
{
    if (!path.starts_with(L"\\\\"))
        return 0;
    const std::size_t afterServer = path.find(L'\\', 2);
    return afterServer == std::wstring_view::npos ? path.size() : afterServer + 1;
}

int SystemErrorOf(const std::error_code& error)
{
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system)
        return host::syserr::kAccessDenied;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return host::syserr::kPathNotFound;
    return host::syserr::kGeneralFailure;
}

}  // namespace

FolderChainOutcome MakeFolderChain(std::wstring_view path)
{
    for (std::size_t slash = path.find(L'\\', FirstLevelSearchStart(path));
         slash != std::wstring_view::npos; slash = path.find(L'\\', slash + 1)) {
        const std::wstring level(path.substr(0, slash));
        if (level.empty())
            break;
        if (host::PathExists(level))
            continue;
        std::error_code error;
        if (!std::filesystem::create_directory(host::PathArg(level).Resolve(), error) || error) {
            const int code = error ? SystemErrorOf(error) : host::syserr::kAlreadyExists;
            host::SetLastSystemError(code);
            return {code, level};
        }
    }
    return {};
}

}  // namespace hostutil
