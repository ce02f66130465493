// cKXRVM_DuctSupportDlg, dialog 102 "可変部材": the modeless window beside the drawing in which
// the user chooses the support model, its number, parameters, member set, creation level and the
// non-standard flag while KX_SUPPORT runs. The command loop asks it for the current definition
// whenever a support is drawn, and it receives the placement drag's notifications. Main thread
// only.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"

#include "host/db/ids.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/edit_box.h"

#include <array>
#include <string>
#include <vector>

struct dragdata;

class cKXRVM_DuctSupportDlg : public host::Dialog {
public:
    explicit cKXRVM_DuctSupportDlg(host::Window* parent = nullptr);
    ~cKXRVM_DuctSupportDlg() override;

    bool OnInit() override;
    // Enter neither closes the dialog nor presses a button.
    bool PreTranslate(host::Message& m) override;
    // The close box ends the dialog as "終了" does.
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Copies of the given definitions replace the dialog's; the current index is kept (a list
    // without it makes the dialog answer as with no model). True.
    bool SetDefinitions(const std::vector<kxsupport::SupportDefinition>& definitions);
    // Stores the picked route and shows its size in rows 1 and 2; false for a null id.
    bool ShowRouteSize(host::ObjectId route);
    // The current definition's support direction; 0 when no model is current.
    int GetCurrentDirection() const;
    // The current definition with what the user entered; false when no model is current.
    bool GetCurrentDefinition(kxsupport::SupportDefinition& definition);
    void ResetFlip() { m_flipAngle = 0.0; }
    bool FillModelLists();
    // False for an index outside the definitions.
    bool SelectModel(int index);
    void ShowParameters(int index);
    bool FillMemberSets(int index);
    void ShowMemberSet(int index);
    bool ReadDefinition(kxsupport::SupportDefinition& definition);

    // The handlers of the controls, as their messages run them.
    void OnTypeChanged();
    void OnModelChanged();
    void OnMemberSetChanged();
    void OnDataSheet();
    void OnDrawClicked();
    void OnEndClicked();

    // The placement drag's notifications (the command loop defines them); each answers the drag.
    host::LResult OnDragMove(dragdata& drag);
    host::LResult OnDragCancel(dragdata& drag);
    host::LResult OnDragPoint(dragdata& drag);
    host::LResult OnDragPick(dragdata& drag);
    host::LResult OnDragCallback(dragdata& drag);

    const std::wstring& LevelText() const { return m_levelText; }
    host::ObjectId PickedRoute() const { return m_pickedRoute; }
    double FlipAngle() const { return m_flipAngle; }
    int CurrentIndex() const { return m_currentIndex; }
    const std::vector<kxsupport::SupportDefinition>& Definitions() const { return m_definitions; }

private:
    // The current definition, or null when the index names none.
    const kxsupport::SupportDefinition* Current() const;
    void ShowRow(int labelId, int fieldId, bool show);
    host::LResult OnDragMessage(host::Message& m);

    std::wstring m_levelText;
    std::vector<kxsupport::SupportDefinition> m_definitions;
    int m_currentIndex = -1;
    host::ObjectId m_pickedRoute;
    double m_flipAngle = 0.0;
    host::ComboBox m_typeList, m_modelList, m_numberList, m_memberSetList;
    host::Button m_dataSheet, m_end, m_nonStandard;
    std::array<host::EditBox, 12> m_parameterFields;
    std::array<host::EditBox, 8> m_memberFields;
    host::EditBox m_levelField;
};

namespace kxsupport {

// Creates the dialog under the host's main frame with copies of the definitions and shows it;
// false, after the message box "ダクトサポート情報定義画面の生成が行えません。", when its window
// cannot be made. The dialog becomes the current support dialog.
bool CreateSupportDialog(const std::vector<SupportDefinition>& definitions,
                         cKXRVM_DuctSupportDlg*& dialog);
// The last dialog created, kept until the next command replaces it; null before the first.
cKXRVM_DuctSupportDlg* CurrentSupportDialog();
// Destroys the current dialog's window; the object stays current.
void CloseSupportDialog();
// Lets the current dialog go (module unload and tests).
void ReleaseSupportDialog();

}  // namespace kxsupport
