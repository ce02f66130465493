// cKKch_GassDlg (dialog 208, 換気計算): the room name, N, gas, fuel consumption Q and comment of
// a division of a room using fire; 計算 gives the volume K N Q with K of the gas, 登録 ends with
// 1 and the edited record. Q shows the gas's default from the gas table, not the stored one.
#pragma once

#include "AddIn/KxKXCAL/calc/cal_tables.h"
#include "AddIn/KxKXCAL/ui/custom_controls.h"
#include "AddIn/KxKXCAL/ventilation/kanki_room_record.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <vector>

class cKXCAL_ComFunc;

namespace kxcal::gas_ids {
inline constexpr int kResource = 208;
inline constexpr int kRoomName = 233;
inline constexpr int kCalculate = 503;
inline constexpr int kNValue = 234;
inline constexpr int kGas = 245;
inline constexpr int kComment = 246;
inline constexpr int kQValue = 248;
inline constexpr int kQUnit = 254;
inline constexpr int kCalcVolume = 239;
inline constexpr int kFixedVolume = 242;
}  // namespace kxcal::gas_ids

class cKKch_GassDlg final : public host::Dialog {
public:
    explicit cKKch_GassDlg(host::Window* parent = nullptr);
    ~cKKch_GassDlg() override;

    void SetCalc(cKXCAL_ComFunc* calc) { m_calc = calc; }
    void SetRecord(const KankiRoomRecord& record) { m_record = record; }
    const KankiRoomRecord& Record() const { return m_record; }

    bool OnInit() override;
    void OnAccept() override;  // 登録
    host::LResult OnMessage(host::Message& m) override;

private:
    struct Inputs {
        double nValue = 0.0;
        std::wstring gas;
        double qValue = 0.0;
    };
    void OnCalculate();   // 計算
    void OnGasChanged();  // the default Q and its unit of the gas chosen
    // N, gas and Q as typed, each checked with its message; nullopt at the first refusal.
    std::optional<Inputs> CheckedInputs();

    cKXCAL_ComFunc* m_calc = nullptr;
    KankiRoomRecord m_record;
    std::vector<CalNamedRow> m_gasRows;
    cCustomComboBox m_roomName, m_nValue;
    host::ComboBox m_gas;
    cCustomEdit m_qValue, m_comment, m_calcVolume, m_fixedVolume;
};
