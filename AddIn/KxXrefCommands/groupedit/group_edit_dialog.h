// CXrefGroupLayerEdit: the modal group edit dialog (dialog 203, "グループ編集(<group>)") that
// edits the layers of one group of the layer-set model: typed names, the current drawing's
// layers and a group-layer file's layers added once each, renames, deletions, a header sort,
// and 保存, which replaces the group's layer entries in the owner's model by the list's rows
// (ticked: shown). Nothing reaches the owner's model before 保存. Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"
#include "AddIn/KxXrefCommands/ui/layer_input_edit.h"

#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

#include <string>
#include <vector>

namespace kxxref::group_edit_ids {
inline constexpr int kResource = 203;
inline constexpr int kLayers = 225;
inline constexpr int kLayerName = 209;
inline constexpr int kAdd = 229;
inline constexpr int kDelete = 228;
inline constexpr int kImport = 230;
inline constexpr int kTakeDrawing = 238;
inline constexpr int kRename = 239;
}  // namespace kxxref::group_edit_ids

namespace kxxref {
inline constexpr wchar_t kSeveralLayersRenameMessage[] = L"複数画層選択時に名称変更はできません";
}  // namespace kxxref

class CXrefGroupLayerEdit final : public host::Dialog {
public:
    // owner: the model whose layer entries 保存 replaces; it outlives the dialog.
    explicit CXrefGroupLayerEdit(kxxref::LayerSetModel& owner, host::Window* parent = nullptr);
    ~CXrefGroupLayerEdit() override;

    void SetGroup(std::wstring name, std::wstring setList);
    // The working entries (deleted ones marked).
    const std::vector<XrefLayerEntry>& Working() const { return m_working; }

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void RefreshList();
    void AppendTicked(const std::wstring& layer);
    bool Lists(const std::wstring& layer) const;
    void SelectRow(int row);
    void AddTyped();
    void TakeDrawingLayers();
    void RenameSelected();
    void DeleteSelected();
    void ImportFile();
    void SortByLayer();

    kxxref::LayerSetModel& m_owner;
    std::wstring m_group;
    std::wstring m_setList;
    bool m_descending = true;
    std::vector<XrefLayerEntry> m_working;
    host::ListView m_list;
    cEdt_XrefLayerInput m_name;
};
