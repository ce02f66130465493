// CUserPartsDlg, the registration wizard (dialog 20000 "部品登録") in a palette set of its own
// titled ユーザ部品登録: a column of step labels with coloured marks, the choice between 個別 (one
// reference drawing becomes one user part) and 一括 (maker parts from catalogue files), the
// opening of the reference drawing, 開始 and, at the end of an individual job, 登録. Made by
// KX_USERPARTS, replaced by the next, hidden by cancel and Escape. Main thread only.
#pragma once

#include "AddIn/KXUserParts/wizard/individual_job.h"
#include "AddIn/KXUserParts/wizard/step_marks.h"

#include "host/ui/dialog.h"

namespace kxup::wizard_ids {
inline constexpr int kResource = 20000;
inline constexpr int kGroup = 20001;
inline constexpr int kKindLabel = 20002;
inline constexpr int kDoneLabel = 20003;
inline constexpr int kFirstStepLabel = 20004;  // 20004 to 20010: rows 1 to 7
inline constexpr int kIndividual = 20024;
inline constexpr int kBatch = 20025;
inline constexpr int kSpareMark = 20026;
inline constexpr int kSpareLabel = 20027;
inline constexpr int kStart = 20028;
inline constexpr int kOpenReference = 20029;
inline constexpr int kRegister = 20030;
inline constexpr int kTreeLine = 200;  // 201 to 207: the branches
}  // namespace kxup::wizard_ids

// The template 20000 "部品登録".
host::DialogTemplate WizardTemplate();

class CUserPartsDlg : public host::Dialog, public kxup::JobUserFrame {
public:
    CUserPartsDlg();
    ~CUserPartsDlg() override;

    // Job kind 1 (個別) or 2 (一括): the labels and which controls are shown, greyed or hidden.
    void ShowMode(int mode);
    // A control shown (enabled), greyed (visible but disabled) or hidden (and disabled).
    enum class Look { Shown, Greyed, Hidden };
    void SetLook(int id, Look look);

    // The buttons.
    void OnOpenReference();
    void OnStart();
    void OnRegister();

    void PaintMarks(const kxup::UserPartsWizardState& state) override;
    void EnableRegister() override;
    kxup::StepMarks& Marks() { return m_marks; }

    bool OnInit() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnButton(int id);
    void HideAll();

    kxup::StepMarks m_marks;
};

namespace kxup {

// KX_USERPARTS: the main plug-in's palettes hidden, any earlier wizard and its palette set
// destroyed, a new wizard (with its part data cleared) shown in a new palette set, the drawing
// zoomed to its extents and regenerated.
bool OpenWizard();
// The wizard window; null before the first KX_USERPARTS.
CUserPartsDlg* WizardWindow();
// Shows (SW_SHOW) or hides the wizard's palette set when it has a window.
void ShowWizard(bool show);
// Destroys the wizard window and its palette set (unload and the test fixtures).
void DestroyWizardWindow();

}  // namespace kxup
