// The file list of a batch: the drawings (export) or JW files (import) of a search folder listed
// with their size and time, converted all or as selected, into a save folder or beside each.
#pragma once

#include "AddIn/KXJWTrans/app/batch_flow.h"

#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kxjwtrans {

namespace file_list_ids {
inline constexpr int kResource = 201;
inline constexpr int kConvertAll = 206;
inline constexpr int kConvertSelected = 207;
inline constexpr int kBrowseSave = 208;
inline constexpr int kBrowseSearch = 209;
inline constexpr int kSearch = 210;
inline constexpr int kList = 211;
inline constexpr int kSaveFolder = 213;
inline constexpr int kSearchFolder = 214;
inline constexpr int kToSaveFolder = 215;
inline constexpr int kDwg = 216;
inline constexpr int kJww = 217;
inline constexpr int kJwc = 218;
inline constexpr int kSubfolders = 219;
inline constexpr int kRemove = 224;
}  // namespace file_list_ids

host::DialogTemplate FileListTemplate();

class FileListDialog : public host::Dialog {
public:
    explicit FileListDialog(bool exporting);

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // What the batch converts once the dialog ended with OK.
    BatchRequest Request() const { return m_request; }

private:
    void Search();
    void ShowFiles(const std::vector<std::filesystem::path>& files);
    void ConvertAll();
    void ConvertSelected();
    void RemoveSelected();
    void BrowseSave();
    void BrowseSearch();
    // The save-folder check and the confirmation; ends the dialog with OK when both pass.
    void Confirm();
    std::vector<int> SelectedRows() const;

    bool m_exporting;
    CListCtrlExt m_list;
    std::wstring m_searchFolder, m_saveFolder;
    int m_dwg, m_jww, m_jwc, m_subfolders = 1, m_toSaveFolder = 0;
    std::vector<std::filesystem::path> m_files;  // what the list shows, top to bottom
    BatchRequest m_request;
};

// The file list for a batch export or import; the request, or nullopt for Cancel.
std::optional<BatchRequest> ChooseBatchFiles(bool exporting);

}  // namespace kxjwtrans
