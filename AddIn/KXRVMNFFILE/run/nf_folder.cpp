/*
 * Derives the NF folder from the shared system folder on every call, so a change of that setting
 * takes effect at once; the path and the creation of the folder both build on the same text.
 */
#include "AddIn/KXRVMNFFILE/run/nf_folder.h"

#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"

#include "host/base/paths.h"

#include <system_error>

namespace kxrvmnf {

std::wstring NfFolderText()
{
    return Shared().systemFolder + L"\\CUSTOM\\NFFILE\\";
}

std::filesystem::path NfFolderPath()
{
    return host::NormalizePath(NfFolderText());
}

bool EnsureNfFolder()
{
    const std::filesystem::path folder = NfFolderPath();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        (void)std::filesystem::create_directory(folder, error);
    // The folder is checked again instead of using the result of create_directory, so one that
    // someone else created in the meantime also counts.
    return std::filesystem::is_directory(folder, error);
}

}  // namespace kxrvmnf
