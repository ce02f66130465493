// cKKch_NValDlg (dialog 207, 換気計算): the room name, N and floor area of an N-value division;
// 計算 gives the calculated volume 20 Af / N, 登録 ends with 1 and the edited record.
#pragma once

#include "AddIn/KxKXCAL/ui/custom_controls.h"
#include "AddIn/KxKXCAL/ventilation/kanki_room_record.h"

#include "host/ui/dialog.h"

class cKXCAL_ComFunc;

namespace kxcal::nvalue_ids {
inline constexpr int kResource = 207;
inline constexpr int kRoomName = 233;
inline constexpr int kCalculate = 503;
inline constexpr int kNValue = 234;
inline constexpr int kFloorArea = 236;
inline constexpr int kCalcVolume = 239;
inline constexpr int kFixedVolume = 242;
}  // namespace kxcal::nvalue_ids

class cKKch_NValDlg final : public host::Dialog {
public:
    explicit cKKch_NValDlg(host::Window* parent = nullptr);
    ~cKKch_NValDlg() override;

    // The tables come from calc (borrowed; none: the lists stay empty); the record is copied.
    void SetCalc(cKXCAL_ComFunc* calc) { m_calc = calc; }
    void SetRecord(const KankiRoomRecord& record) { m_record = record; }
    // After 登録 (result 1): the record with the dialog's values.
    const KankiRoomRecord& Record() const { return m_record; }

    bool OnInit() override;
    void OnAccept() override;  // 登録
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnCalculate();  // 計算

    cKXCAL_ComFunc* m_calc = nullptr;
    KankiRoomRecord m_record;
    cCustomComboBox m_roomName, m_nValue;
    cCustomEdit m_floorArea, m_calcVolume, m_fixedVolume;
};
