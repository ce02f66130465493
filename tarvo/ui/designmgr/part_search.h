// The search of the design manager's search bar: the folders whose names hold a keyword (folder
// search) or the part tables whose file names hold it and that name a part (part-name search),
// found with the file finder below a root folder, in half-width and full-width katakana alike,
// and kept only where the folders' order files let them show. The part-name search writes its
// finds into the list file of the search-results folder. Main thread only.
#pragma once

#include "tarvo/ui/designmgr/file_finder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::ui {

// The modes of the search bar.
inline constexpr int kFolderSearch = 0;
inline constexpr int kPartNameSearch = 1;

// The keyword history ("<system>\検索結果\履歴.csv"), the search-results folder
// ("<system>\検索結果") and its list file ("...\機器一覧.csv"); empty without a system folder.
std::wstring SearchHistoryFile();
std::wstring SearchResultsFolder();
std::wstring SearchResultsListFile();
// The name every list file of parts has, behind its folder.
inline constexpr wchar_t kPartsListFileName[] = L"\\機器一覧.csv";

// text in its half-width (fullWidth false) or full-width form; nullopt when it cannot be mapped.
std::optional<std::wstring> ConvertWidth(std::wstring_view text, bool fullWidth);

// The finder's mask for keyword in mode: "*k*.csv" (mode 1) or "*k*" (mode 0), twice with the
// half-width form first when the two width forms differ (caseless), once with the half-width form
// when they do not.
std::wstring SearchMask(const std::wstring& keyword, int mode);

// What the search needs of the window it runs for: the progress count it cycles and the text the
// bar's position label shows.
class PartSearchHost {
public:
    virtual ~PartSearchHost();
    virtual int& ProgressCount() = 0;
    virtual void ShowSearchText(const std::wstring& text) = 0;
};

// The finder's callback during a search (user: the PartSearchHost): cycles 0 to 6 squares on the
// bar for every folder and entry, and in a part-name search refuses a matching file that cannot
// be read as a table or has no part name (SSNM).
void SearchProgress(CFileFinder& finder, FinderEvent event, void* user, FinderOptions& options);

// What one search asks for.
struct PartSearchRequest {
    std::wstring root;      // the folder searched, with its sub-folders
    std::wstring keyword;
    int mode = kFolderSearch;
    std::wstring partsFolder;  // the standard-parts folder, cut off the part tables' paths
    std::wstring listFile;     // the search-results list file (mode 1)
};

// Runs the search and appends its finds to results: in mode 0 the folders (with their trailing
// "\"), a folder found twice in a row once; in mode 1 nothing, the part tables going into the
// list file as paths from the standard-parts folder on, each once (caseless).
void RunPartSearch(const PartSearchRequest& request, PartSearchHost& host,
                   std::vector<std::wstring>& results);

// The part table's path less the leading standard-parts folder (compared caseless, either slash);
// the whole path when it does not start with that folder.
std::wstring PathBelowPartsFolder(const std::wstring& path, const std::wstring& partsFolder);

}  // namespace tarvo::ui
