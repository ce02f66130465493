// CBlockCreateDlg, dialog 102 "3D形状ブロック化ツール": the block-creation palette's page. Its
// buttons do no drawing work: each ends the running command and sends one of the add-in's
// commands. It keeps the floor list of the drawing's project and follows the height and
// elevation fields with each other. Modeless, one per process; closing it only hides it.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

namespace block_dialog {
inline constexpr int kResource = 102;
inline constexpr int kMakeBlock = 100;     // "ﾌﾞﾛｯｸ化": KX_3DBC_01
inline constexpr int kMasterSelect = 101;  // "ﾏｽﾀ属性選択": KX_3DAS_01
inline constexpr int kPoints = 102;        // "接続点付与": KX_3DCP_01
inline constexpr int kMasterName = 103;    // the chosen master table's name
inline constexpr int kMasterCaption = 104;
inline constexpr int kUnused = 105;
inline constexpr int kAttributeEdit = 106;  // "属性編集": KX_3DAT_01
inline constexpr int kFloorCaption = 107;
inline constexpr int kFloor = 108;
inline constexpr int kHeightPick = 109;  // "高": KX_3DGH_01
inline constexpr int kHeight = 110;
inline constexpr int kElevationCaption = 111;
inline constexpr int kElevation = 112;
inline constexpr int kCheck = 113;      // "確認": KX_3DCK_01
inline constexpr int kUndoCheck = 114;  // "戻す": KX_3DCK_02, in 確認's place while it runs
}  // namespace block_dialog

host::DialogTemplate BlockCreateDialogTemplate();

class CBlockCreateDlg : public host::Dialog {
public:
    CBlockCreateDlg();
    ~CBlockCreateDlg() override;

    // The elevation field := height + the selected floor's level (with a project only).
    void ElevationFromHeight();
    // The height field := elevation - the floor level (with a project only).
    void HeightFromElevation();
    // Leaving the height field: a text that is no number becomes "0", then the elevation follows.
    void LeaveHeight();
    // The height pick's answer into the height field, the elevation following it.
    void TakePickedHeight(const std::wstring& height);
    // The label of the chosen master table.
    void ShowMasterName(const std::wstring& name);
    // 確認 and 戻す swapped while the check runs (on), and back (off).
    void ShowCheckMode(bool on);

    double FloorLevelNow() const { return m_floorLevel; }
    const host::StringList& FloorNames() const { return m_floorNames; }

    bool OnInit() override;
    void OnDismiss() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void SetUpFloors();
    void ChooseDefaultMaster();
    double SelectedFloorLevel() const;
    void SendFromButton(int id);

    std::wstring m_heightKept;     // the height field as the height pick started
    std::wstring m_elevationKept;  // the elevation field at the same moment
    std::wstring m_floorKept;      // the floor field at the same moment
    double m_floorLevel = 0.0;
    host::StringList m_floorNames;
    host::StringList m_floorHeights;
};
