// The folder browser of the rack commands.
#include "tarvo/rack/rack_folder_browse.h"

#include "host/ui/dialogs.h"

namespace tarvo::rack {

int BrowseForFolder(const std::wstring& start, std::wstring& folder, std::size_t capacity)
{
    const auto chosen = host::BrowseForFolder(L"フォルダを選択してください", start);
    if (!chosen)
        return kFolderCancelled;
    if (chosen->size() < capacity)
        folder = *chosen;
    return kFolderChosen;
}

}  // namespace tarvo::rack
