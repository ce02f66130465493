// cKCcl_Cal (dialog 204, 流量計算), the pipe calculator's modal dialog: pipe kind, flow and the two
// limits chosen from the calculation tables; 計算実行 chooses the size, 再計算 shows the results of
// a typed size, 設定 ends with the size to apply. What the user chose is kept from one dialog to
// the next by the command (PipeCalcTexts).
#pragma once

#include "AddIn/KxKXCAL/calc/pipe_calc_record.h"
#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/dialog.h"

#include <optional>
#include <string>

class cKXCAL_ComFunc;

namespace kxcal::pipe_ids {
inline constexpr int kResource = 204;
inline constexpr int kPipeKind = 219;
inline constexpr int kFlow = 220;
inline constexpr int kUnitLoss = 222;
inline constexpr int kVelocity = 223;
inline constexpr int kSize = 225;
inline constexpr int kRecalculate = 227;
inline constexpr int kResultLoss = 228;
inline constexpr int kResultVelocity = 229;
inline constexpr int kCalculate = 503;
}  // namespace kxcal::pipe_ids

// The dialog's texts a command keeps between its dialogs; all empty at the command's start.
struct PipeCalcTexts {
    std::wstring pipeKind, flow, unitLoss, velocity, size, resultLoss, resultVelocity;
};

class cKCcl_Cal final : public host::Dialog {
public:
    explicit cKCcl_Cal(host::Window* parent = nullptr);
    ~cKCcl_Cal() override;

    // The tables come from calc (borrowed; none: the lists stay empty).
    void SetCalc(cKXCAL_ComFunc* calc) { m_calc = calc; }
    // The last applied size, shown ("%g") when not 0; after 設定, the size to apply [mm].
    void SetSize(double size) { m_size = size; }
    double GetSize() const { return m_size; }
    void SetTexts(const PipeCalcTexts& texts) { m_texts = texts; }
    // After 設定: the texts to keep for the next dialog.
    const PipeCalcTexts& Texts() const { return m_texts; }

    bool OnInit() override;
    void OnAccept() override;  // 設定
    host::LResult OnMessage(host::Message& m) override;

    // 計算実行 and 再計算; true when results are shown.
    bool Calculate();
    bool Recalculate();

private:
    void FillLists();
    void RestoreTexts();
    // The direct run: 計算実行 and 設定 before the dialog is seen; false when the dialog is to
    // stay.
    bool RunDirectly();
    // The inputs, each failure shown in a message box; nullopt then.
    std::optional<PipeCalcRecord> ReadInputs() const;
    std::optional<double> ReadSize() const;
    void ShowResults(const PipeCalcRecord& record);

    cKXCAL_ComFunc* m_calc = nullptr;
    double m_size = 0.0;
    PipeCalcTexts m_texts;
    cCustomComboBox m_pipeKind, m_flow, m_unitLoss, m_velocity;
    cCustomEdit m_sizeField;
};
