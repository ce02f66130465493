// KX_CAL_KANKI: the ventilation command's loop around its main dialog cKKch_KankiDlg (dialog 206,
// 換気計算): make a division and enter its data (区画設定), reopen a division's data (属性参照)
// or build the result table (計算表作成), for the kind chosen. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <string>
#include <vector>

class cKXCAL_ComFunc;

namespace kxcal::kanki_ids {
inline constexpr int kResource = 206;
inline constexpr int kNValueKind = 230;
inline constexpr int kGasKind = 231;
inline constexpr int kSetDivision = 503;
inline constexpr int kReferDivision = 504;
inline constexpr int kMakeTable = 505;
}  // namespace kxcal::kanki_ids

class cKKch_KankiDlg final : public host::Dialog {
public:
    explicit cKKch_KankiDlg(int kind, host::Window* parent = nullptr);
    ~cKKch_KankiDlg() override;

    int Kind() const { return m_kind; }  // 1 N-value, 2 gas use

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    int m_kind;
};

// The command: one calculation object of kind 6 and one undo group for the whole loop; always 1.
int Kanki_RunCommand();
// 1 区画設定, 2 属性参照, 3 計算表作成, 0 cancel; kind is updated only for a result other than 0.
int Kanki_ShowMainDialog(int& kind);
// A division drawn by points (from a room tag for customer settings), its data entered in the
// kind's dialog and written onto it; cancelling the dialog erases the new division.
bool Kanki_SetDivision(int kind, cKXCAL_ComFunc& calc);
// A picked division's data shown in the kind's dialog and written back on 登録.
bool Kanki_ReferDivision(int kind, cKXCAL_ComFunc& calc);
// The division traced around a picked room tag, with the tag's ROOMNAME (Enter: drawn by
// points); false, with message 135 and the code, when the outline cannot be made.
bool Kanki_DivisionFromRoomTag(int kind, host::ObjectId& division, std::wstring& roomName);
// The table size dialog, the kind's result table as a block and its placement; false when the
// dialog is cancelled or no table could be built (no division of the kind).
bool Kanki_MakeTable(int kind, cKXCAL_ComFunc& calc);
