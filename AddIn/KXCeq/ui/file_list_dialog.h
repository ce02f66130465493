// FileList (202): the file list of a batch. The user names a search folder, the dialog lists its
// files of the batch's type (sub-folders after the place they were met), the user may remove rows,
// and 一括変換 or 選択変換 hand the files to the batch with the save location, after the
// conversion's confirmation. Return does not end it: only those two buttons end it with OK.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <memory>
#include <string>

class CListCtrlEx;

namespace kxceq {

struct ExchangeState;

namespace file_list_ids {
inline constexpr int kDialog = 202;
inline constexpr int kSearchFolder = 214;
inline constexpr int kBrowseSearch = 209;
inline constexpr int kSearch = 210;
inline constexpr int kDwgBox = 216;
inline constexpr int kCeqBox = 308;
inline constexpr int kSubFolders = 219;
inline constexpr int kList = 211;
inline constexpr int kRemove = 224;
inline constexpr int kSaveToFolder = 215;
inline constexpr int kSaveFolder = 213;
inline constexpr int kBrowseSave = 208;
inline constexpr int kVersionLabel = 304;
inline constexpr int kVersion = 298;
inline constexpr int kConvertAll = 206;
inline constexpr int kConvertSelected = 207;
}  // namespace file_list_ids

// The files of a search: the entries of folder in name order, each sub-folder's files right after
// the place it was met when subFolders is set; a file is taken when its extension (the text after
// the last ".", else its whole name) equals wanted without regard to case. Full paths joined with
// "\"; a folder text that ends with "\" is not doubled.
host::StringList SearchBatchFiles(const std::wstring& folder, const std::wstring& wanted,
                                  bool subFolders);

class FileListDialog : public host::Dialog {
public:
    FileListDialog(ExchangeState& state, host::Window* parent = nullptr);
    ~FileListDialog() override;

    bool OnInit() override;
    // Return and the standard OK do nothing here: the batch takes its files only through the
    // two conversion buttons, which confirm first and set the save location.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool Checked(int id) const;
    void SetChecked(int id, bool on) const;
    void ShowRows();
    void OnBrowseSearch();
    void OnBrowseSave();
    void OnSearch();
    void OnRemove();
    void OnConvertAll();
    void OnConvertSelected();
    // Steps 2 and 3 of both conversions: the save location, then the confirmation.
    void ConfirmAndEnd();
    void Warn(const wchar_t* text) const;

    ExchangeState& m_state;
    std::unique_ptr<CListCtrlEx> m_list;
};

}  // namespace kxceq
