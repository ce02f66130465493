// CXrefGroupLayer: the modeless layer-set dialog (dialog 202, "画層表示管理"). The left list shows
// the layer sets, the right one every group with its colour swatch, colour and plot style, ticked
// when it belongs to the selected set; a tick with one set selected adds the set to the group or
// takes it out. It opens on the remembered layer-set file; a header click sorts a list, first
// descending. It keeps its data while hidden; closing it forgets unsaved edits. Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include "host/ui/dialog.h"
#include "host/ui/icon.h"
#include "host/ui/list_view.h"
#include "host/ui/tool_tip.h"

#include <string>
#include <vector>

namespace kxxref::layer_dialog_ids {
inline constexpr int kResource = 202;
inline constexpr int kPath = 209;
inline constexpr int kSets = 215;
inline constexpr int kGroups = 216;
inline constexpr int kSetUp = 217;
inline constexpr int kSetDown = 218;
inline constexpr int kSetNewOrRename = 220;
inline constexpr int kSetDelete = 211;
inline constexpr int kGroupUp = 219;
inline constexpr int kGroupDown = 224;
inline constexpr int kGroupNew = 235;
inline constexpr int kGroupEdit = 213;
inline constexpr int kGroupCopy = 240;
inline constexpr int kGroupDelete = 236;
inline constexpr int kGroupRename = 237;
inline constexpr int kOpenFile = 221;
inline constexpr int kSaveFile = 222;
inline constexpr int kExtract = 223;
inline constexpr int kPlotStyleHidden = 207;
inline constexpr int kSaveHidden = 212;
}  // namespace kxxref::layer_dialog_ids

namespace kxxref {
inline constexpr wchar_t kNewSetCaption[] = L"新規作成";
inline constexpr wchar_t kRenameSetCaption[] = L"名称変更";
}  // namespace kxxref

class CXrefGroupLayer final : public host::Dialog {
public:
    explicit CXrefGroupLayer(host::Window* parent = nullptr);
    ~CXrefGroupLayer() override;

    const kxxref::LayerSetModel& Model() const { return m_model; }
    kxxref::LayerSetModel& Model() { return m_model; }
    // The row data text of a group row ("%d,%s": colour, set list); empty past the rows.
    std::wstring GroupRowData(int row) const;
    // Rebuilds both lists from the model, keeping the selected rows by position.
    void RefreshLists();

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    // A button's operation; false for the buttons the dialog leaves to its base.
    bool OnButton(int id);
    void OnSetListClick();
    // A double-click into the group list on the column: colour, plot style or a rebuild.
    void OnGroupListDoubleClick(int column);
    void FollowSetSelection();
    host::LResult OnGroupListDraw(host::LParam record) const;
    void OnGroupListChange(host::LParam record);
    void SortSets();
    void SortGroups();
    void PutPictures();
    void AddTips();

    kxxref::LayerSetModel m_model;
    host::ListView m_sets;
    host::ListView m_groups;
    host::ToolTip m_tips;
    std::vector<std::wstring> m_rowData;  // a text per group row
    std::vector<host::IconHandle> m_pictures;
    bool m_setsDescending = true;  // the next sort of the set list is descending
    bool m_groupsDescending = true;
};

namespace kxxref {

// KX_XREFLAYER and KX_XREFGROUPLAYER: shows the one dialog, making it when it has no window,
// and hands it to the common library as the window the program's next palette command hides.
void XrefGroupLayer_Command();
// The dialog while its window exists; null otherwise.
CXrefGroupLayer* LayerSetDialog();
// Destroys it (the unload).
void CloseLayerSetDialog();

}  // namespace kxxref
