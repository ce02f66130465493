// The stacked-floor model's dialog (220, "積層モデル"): the floor drawings listed from the
// lowest floor at the top, each with its floor height, origin, floor name and number of copies,
// the checked row the reference floor. Drawings are added or inserted from the list's menu or a
// double click on empty space, a row's drawing or its height and origin changed by a double
// click; rows are reordered by dragging and deleted with Delete. One customer variant also
// stacks the floors below and above the current drawing, found by their file names. Main thread
// only.
#pragma once

#include "AddIn/kx3dview/fused/fused_chain.h"
#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace kx3d {

namespace fused_dialog {
inline constexpr int kResource = 220;
inline constexpr int kList = 203;
inline constexpr int kOverlay = 3;
inline constexpr int kAddCommand = 1;     // the list menu's 図面追加
inline constexpr int kInsertCommand = 2;  // and 図面挿入
}  // namespace fused_dialog

inline constexpr wchar_t kFusedModelCaption[] = L"積層モデル";

host::DialogTemplate FusedModelDialogTemplate();

class CFusedModel : public host::Dialog {
public:
    explicit CFusedModel(host::Window* owner = nullptr);
    ~CFusedModel() override;

    // Runs the dialog on the stacked-floor list, which OK (or the overlay) fills.
    int RunModal(std::vector<FusedModelInfo>& floors);
    // The list OK and the overlay fill, for a dialog made modeless.
    void UseFloors(std::vector<FusedModelInfo>& floors) { m_floors = &floors; }

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    CListCtrlExt& List() { return m_list; }
    // The list operations, as the menu and double clicks run them.
    void AddFloors();
    void InsertFloors();
    void EditRow(int row, int column);
    void OverlayFloors();

private:
    void AddAt(int index, bool firstRows);
    bool SetRow(int row, const std::wstring& path, bool insert);
    void OnContextMenu(host::PointPx screen);
    void KeepOneReference(int checked);

    CListCtrlExt m_list;
    std::vector<FusedModelInfo>* m_floors = nullptr;
};

}  // namespace kx3d
