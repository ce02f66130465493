// cKCda_SetUpFuuryouDlg (dialog 202 "ダクトサイズ計算"): the modal dialog of the duct calculator
// where the user sets the air volume given to equipment. It ends with the state of the next
// step: 1 設定 (the volume taken), 2 設定確認 or Escape, 6 戻る, -1 the close box.
#pragma once

#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/dialog.h"

class cKXCAL_ComFunc;

class cKCda_SetUpFuuryouDlg : public host::Dialog {
public:
    explicit cKCda_SetUpFuuryouDlg(host::Window* parent = nullptr);
    ~cKCda_SetUpFuuryouDlg() override;

    // The table of the list comes from calc (borrowed; none: the list stays empty).
    virtual void SetCalc(cKXCAL_ComFunc* calc);
    virtual void SetAirVolume(double airVolume);  // [m³/h]
    virtual double GetAirVolume() const;
    // Empties the list, then fills it.
    virtual void InitControls();
    // The first column of ダクト風量.csv; the entry reading as the air volume ("%g") is chosen,
    // else that text is put into the field (nothing for an empty list).
    virtual void FillList();
    // 設定's check: false, with its message box, for an empty field or a value not above 0.
    virtual bool TakeAirVolume();

    bool OnInit() override;
    void OnAccept() override;   // 設定
    void OnDismiss() override;  // 設定確認 and Escape
    host::LResult OnMessage(host::Message& m) override;

private:
    cKXCAL_ComFunc* m_calc = nullptr;
    double m_airVolume = 0.0;
    cCustomComboBox m_list;
};
