// CUserPartsDlg10, the 3D-attribute page of the batch job (dialog 207 "３D属性設定"): a maker
// part is shown in 3D either by a ready drawing (a DWG below the standard-parts folder's
// Parts3dwg) or by a box or cylinder of given size. Ends with 1 for "次へ", 2 for "ｷｬﾝｾﾙ".
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

namespace kxup::solid_page {
inline constexpr int kResource = 207;
inline constexpr int kDwgMode = 204;
inline constexpr int kSizeMode = 205;
inline constexpr int kDwgName = 207;
inline constexpr int kShape = 208;
inline constexpr int kWidth = 209;
inline constexpr int kDepth = 210;
inline constexpr int kHeight = 211;
inline constexpr int kChooseDwg = 20023;
inline constexpr int kShapeLabel = 20016;
inline constexpr int kWidthLabel = 20013;
inline constexpr int kDepthLabel = 20014;
inline constexpr int kHeightLabel = 20015;
}  // namespace kxup::solid_page

// The template 207 "３D属性設定".
host::DialogTemplate SolidPageTemplate();

class CUserPartsDlg10 : public host::Dialog {
public:
    CUserPartsDlg10();
    ~CUserPartsDlg10() override;

    // Before DoModal: the shape kind kept by the job and the sizes the rows gave.
    void SetStart(const kxup::SolidAttributes& start) { m_values = start; }
    // Sets the mode and runs the page modally with the add-in's resources; the end code.
    virtual int DoModal(int mode);
    // After DoModal: the mode, shape kind, DWG choice and sizes.
    const kxup::SolidAttributes& Values() const { return m_values; }

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    enum class Group { Dwg, Box, Cylinder };
    void EnableGroup(Group group);
    void SetMode(int mode);
    void ChooseDwg();
    void OnShape();

    kxup::SolidAttributes m_values;
    host::ComboBox m_shapes;
};

namespace kxup {

// The batch job's 3D step for the part's rows: the page pre-filled from them (the part's 3D data
// emptied first, the job's shape kind kept) and run with the job's mode. On "次へ" the job takes
// the mode, the shape kind and the part's choice, and the rows get the 3D attributes. The page's
// end code (1 次へ; 2 cancels the batch job).
int RunSolidStep(UserPartsWizardState& state, host::StringList& rows);

}  // namespace kxup
