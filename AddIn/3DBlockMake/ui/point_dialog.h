// CPointCreateDlg, dialog 104 "点要素編集": the connection points' dialog. The user picks a point
// by number and sets its eleven attributes through the cascade of lists; the buttons end the
// dialog with the code of the action the point-editing cycle then takes (1 OK, 2 閉じる,
// 5 接続点作成, 6 接続点削除, 7 接続点確認, 8 属性登録). It changes only its copy of the store.
// For electrical equipment only the point buttons are usable.
#pragma once

#include "AddIn/3DBlockMake/lists/point_cascade.h"
#include "AddIn/3DBlockMake/points/point_store.h"

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

namespace point_dialog {
inline constexpr int kResource = 104;
inline constexpr int kFrame = 112;
inline constexpr int kCreate = 114;
inline constexpr int kDelete = 115;
inline constexpr int kCheck = 116;
inline constexpr int kHeading = 119;
inline constexpr int kNumberLabel = 120;
inline constexpr int kTypeLabel = 124;
inline constexpr int kMaterialLabel = 125;
inline constexpr int kSizeLabel = 126;
inline constexpr int kWidthLabel = 127;
inline constexpr int kHeightLabel = 128;
inline constexpr int kDiameterLabel = 129;
inline constexpr int kPointHeightLabel = 130;
inline constexpr int kNumber = 131;
inline constexpr int kKind = 132;
inline constexpr int kDivision = 133;
inline constexpr int kUsage = 134;
inline constexpr int kType = 135;
inline constexpr int kMaterial = 136;
inline constexpr int kWidth = 137;
inline constexpr int kHeight = 138;
inline constexpr int kDiameter = 139;
inline constexpr int kRiser = 140;
inline constexpr int kRiserLabel = 141;
inline constexpr int kNozzle = 142;
inline constexpr int kPointHeight = 143;
inline constexpr int kUsageFetch = 144;
inline constexpr int kRegister = 145;
inline constexpr int kNozzleLabel = 147;
}  // namespace point_dialog

host::DialogTemplate PointDialogTemplate();

class CPointCreateDlg : public host::Dialog {
public:
    CPointCreateDlg();
    ~CPointCreateDlg() override;

    // The caller's store in (a copy) and back.
    void SetPointData(const block3d::PointStore& store);
    void GetPointData(block3d::PointStore& store) const;
    // What the cascade reads besides the values (project, block-parts sizes).
    void SetCascadeInput(const block3d::CascadeInput& input) { m_input = input; }
    // Runs the dialog in mode 0; the end code.
    int DoModal(int mode = 0);

    const block3d::PointValues& CurrentValues() const { return m_store.currentValues; }
    int CurrentIndex() const { return m_store.current; }
    // A list's choice changed (the handler of notification 1 of lists 131-142).
    void ListChanged(int listId);

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool Electrical() const;
    bool HasPoints() const { return !m_store.ids.empty(); }
    void Refill(int level);
    void ShowLists();
    void ShowStates();
    void LoadPoint(int index);
    void StoreCurrent();

    block3d::PointStore m_store;
    block3d::CascadeInput m_input;
    block3d::CascadeLists m_lists;
    std::wstring m_numberText = L"1";
    int m_mode = 0;
};
