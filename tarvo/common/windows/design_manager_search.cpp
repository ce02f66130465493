// The design manager's search: the frame's side of its search bar, the search over the active
// tab's library and the showing of a result in the tab's tree and parts list.
#include "tarvo/common/windows/design_manager.h"

#include "kxcomn/ui/shell_tree.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/ui/designmgr/find_bar.h"

#include "host/base/paths.h"
#include "host/ui/message.h"

#include <filesystem>
#include <system_error>

void CKFrameWnd::CreateFindBar()
{
    auto bar = std::make_unique<CFindBar>(*this);
    if (!bar->CreateIn(*this))
        return;
    m_ownFindBar = std::move(bar);
    SetFindBar(m_ownFindBar.get());
}

void CKFrameWnd::ShowSearchText(const std::wstring& text)
{
    if (m_ownFindBar != nullptr)
        m_ownFindBar->SetPositionText(text);
}

int CKFrameWnd::SearchParts(const std::wstring& keyword)
{
    CShellTree* tree = GetLeftView();
    const int mode = m_ownFindBar != nullptr ? m_ownFindBar->Mode() : tarvo::ui::kFolderSearch;
    m_searchResults.clear();
    // The first root's base folder: the tab's library, whatever roots were added after it.
    const std::wstring root =
        tree != nullptr && !tree->RootList().empty() ? tree->RootList().front() : std::wstring();
    const std::wstring resultsFolder = tarvo::ui::SearchResultsFolder();
    if (!resultsFolder.empty()) {
        std::error_code ec;
        if (std::filesystem::create_directories(host::PathArg(resultsFolder).Resolve(), ec) &&
            tree != nullptr) {
            tree->SetSelectionHandlingOff(true);
            tree->PopulateTree(resultsFolder, true, nullptr);
            tree->SetSelectionHandlingOff(false);
        }
    }
    const std::wstring listFile = tarvo::ui::SearchResultsListFile();
    if (mode == tarvo::ui::kPartNameSearch) {
        m_searchResults.push_back(resultsFolder);
        (void)host::RemoveFile(listFile);
    }
    const int keptIndex = m_resultIndex;
    m_resultIndex = 0;
    tarvo::ui::PartSearchRequest request;
    request.root = root;
    request.keyword = keyword;
    request.mode = mode;
    request.partsFolder = tarvo::ReadSetting(L"環境設定", L"標準部品");
    request.listFile = listFile;
    tarvo::ui::RunPartSearch(request, *this, m_searchResults);
    m_resultIndex = keptIndex;
    if (!m_searchResults.empty()) {
        (void)ShowSearchResult(m_searchResults.front());
        m_resultIndex = 0;
    }
    return static_cast<int>(m_searchResults.size());
}

int CKFrameWnd::ShowSearchResult(const std::wstring& path)
{
    CShellTree* tree = GetLeftView();
    if (tree == nullptr)
        return 0;
    std::wstring shown = path;
    for (const std::wstring& base : tree->RootList()) {
        if (!base.empty() && shown.starts_with(base)) {
            shown.erase(0, base.size());
            break;
        }
    }
    // Detached, the tree does not tell the parts list of every folder it opens on the way.
    host::Window* list = GetRightView();
    tree->AssociateWnd(nullptr);
    tree->TunnelTree(shown);
    std::wstring selected;
    if (tree->GetSelectedFolderPath(selected) != 0 && list != nullptr)
        (void)host::Send(list->Handle(), kxcomn::kShellTreeFolderChanged, 0,
                         host::LParamFromPointer(selected.c_str()));
    tree->AssociateWnd(list);
    return 0;
}
