// cKBms_SetUpYouryou (dialog 210, 容量設定): the capacity [kW] that the building-multi command
// writes on the units the user selects, chosen from the unit kind's capacity list or typed.
#pragma once

#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/dialog.h"

class cKXCAL_ComFunc;

namespace kxcal::capacity_ids {
inline constexpr int kResource = 210;
inline constexpr int kCapacity = 251;
inline constexpr int kPick = 504;  // 設定確認
inline constexpr int kBack = 505;  // 戻る
}  // namespace kxcal::capacity_ids

class cKBms_SetUpYouryou : public host::Dialog {
public:
    explicit cKBms_SetUpYouryou(host::Window* parent = nullptr);
    ~cKBms_SetUpYouryou() override;

    // unitKind 1 indoor, else outdoor; the object supplies the capacity lists, not owned.
    virtual void SetKindAndCalculation(int unitKind, cKXCAL_ComFunc* calc);
    virtual void SetCapacity(double capacity);
    virtual double GetCapacity() const;
    virtual void RefillCapacityList();
    // The first column of 室内機容量.csv (unit kind 1) or 室外機容量.csv into the box; then the
    // capacity ("%g") selected when listed, typed into the field when not and above 0, else the
    // first item.
    virtual void FillCapacityList();
    // The box's number into the capacity; false, with string 144 (empty) or 145 (0 or less).
    virtual bool ValidateCapacity();

    // Ends 3 after a valid 設定, 4 設定確認, 5 戻る, -1 when the window is closed.
    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;
    // The code the dialog ended with: its button's, or -1 when it was closed otherwise.
    int EndCode() const { return m_code; }

private:
    void Finish(int code);
    cCustomComboBox m_box;
    cKXCAL_ComFunc* m_calc = nullptr;
    int m_unitKind = 1;
    double m_capacity = 0.0;
    int m_code = -1;
};
