// cKCda_SizeingDlg (dialog 201 "ダクト"): the modeless dialog of the duct size calculator. It
// holds its own copy of the sizing parameters; each button records a state, ends the dialog and
// sends KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE, whose command copies the parameters back and does the
// work (commands/duct_calculator_chain.h). It never touches the drawing itself, except through
// the erase operation that command calls.
#pragma once

#include "AddIn/KxKXCAL/calc/cal_element.h"
#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/dialog.h"

class cKXCAL_ComFunc;

class cKCda_SizeingDlg : public host::Dialog {
public:
    // state: the calculator's module-wide dialog state, which outlives the dialog.
    cKCda_SizeingDlg(int& state, host::Window* parent);
    ~cKCda_SizeingDlg() override;

    virtual void SetParams(const DuctSizingParams& params);
    virtual void GetParams(DuctSizingParams& params) const;
    // The tables of the lists come from calc (borrowed; none: the lists stay empty).
    virtual void SetCalc(cKXCAL_ComFunc* calc);
    // 表示削除's work: the check texts the user selects are erased; 1 when some were chosen.
    virtual int EraseCheckTexts();
    virtual void InitControls();
    virtual void FillUnitLossList();
    virtual void FillVelocityList();
    virtual void FillHeightLimitList();
    // 実行's check of the three values in order, each taken once valid; false, with its message
    // box, at the first that is empty or not above 0.
    virtual bool TakeValues();

    bool OnInit() override;
    void OnAccept() override;   // 実行
    void OnDismiss() override;  // ｷｬﾝｾﾙ, Escape, the close box, another palette command
    host::LResult OnMessage(host::Message& m) override;

private:
    // The check box into the check-display switch.
    void TakeCheckBox();
    // Records the state, sends the command that acts on it and ends the dialog.
    void Finish(int state);

    int& m_state;
    cKXCAL_ComFunc* m_calc = nullptr;
    DuctSizingParams m_params;
    cCustomComboBox m_unitLoss, m_velocity, m_heightLimit;
};
