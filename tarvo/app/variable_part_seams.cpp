// The variable-part dimension dialog put where the engines wait for it: the modeless window of
// the variable-part commands, the modal model-line editor of the model-number editor, and the
// plug-in's answers the dialog asks for (the part being edited, the part kind, settings, floors).
#include "tarvo/app/variable_part_seams.h"

#include "tarvo/common/chosen_part.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/progparts/preview_image.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/palette/duct_floor_levels.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/engine/param_edit.h"
#include "tarvo/equipment/engine/variable_part_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/paramparts/metric_dialog.h"
#include "tarvo/equipment/paramparts/parametric_style_dialog.h"
#include "tarvo/equipment/tower_link.h"
#include "tarvo/ui/ui_texts.h"
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"

#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <memory>

namespace tarvo {
namespace {

namespace vp = tarvo::ui::variablepart;
using equipment::VariablePartDialogOpening;
using equipment::VariablePartDialogValues;

// Gathers the plug-in's present state into a value the dialog can keep. It is a snapshot: a later
// change to the settings or the edited part shows only in the next call.
vp::VariablePartEnvironment ReadEnvironment()
{
    vp::VariablePartEnvironment env;
    const equipment::KikiVariablePart& part = equipment::KikiPlacement().variablePart;
    env.editedPart = part.editedPart;
    env.editedView = part.editedView;
    env.paramEditMode = duct::DuctOptions().parametricEquipmentEditing;
    env.airOutlet = gblKiki_seikikoMode != 0;
    env.sideAirOutlet = ChosenPart().OutletSideLayoutFlag != 0;
    env.sleevePart = ChosenPart().PenetrationLayoutFlag != 0;
    env.customerVariant = Settings().rvmCustomer;
    const std::wstring digits = KxComn_readConfig(nullptr, L"環境設定", L"実数精度桁数");
    // An empty setting means 8 digits; a setting of "3" gives 3.
    env.realDigits = digits.empty() ? 8 : host::WtoI(digits);
    env.systemFolder = ReadSetting(res::kEnvironmentSection, res::kSystemFolderKey);
    env.standardPartsFolder = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    env.projectName = CurrentProjectName();
    // The floor names, heights and current floor are read only for a named project. Without one
    // they keep the defaults of the environment.
    if (!env.projectName.empty()) {
        KxPrj_ReadFloors(env.projectName, env.floorNames, env.floorHeights);
        (void)KxceComn_GetFloor(&env.currentFloor, nullptr);
    }
    return env;
}

void CancelVariablePartEdit()
{
    // A pending double-click request uses up this cancel: only its flag is cleared and the edited
    // part stays. The next call, with the flag down, forgets the part.
    if (DoubleClicks().paramEditRequested) {
        DoubleClicks().paramEditRequested = false;
        return;
    }
    // The edited part is held in two places, and both are cleared together so that neither still
    // names it.
    equipment::KikiPlacement().variablePart.editedPart = {};
    paramEditObject = {};
}

// The dialog as the variable-part commands hold it: one modeless window at a time.
class ModelessMetricDialog final : public equipment::VariablePartDialog {
public:
    // False means only that the window could not be created. After true the caller still has to
    // ask HasWindow, since the loading may already have ended the window.
    bool Create(const VariablePartDialogOpening& opening) override
    {
        // Drops the dialog of an earlier opening, which keeps it to one window at a time.
        Destroy();
        m_dialog = std::make_unique<CWPMetricDlg>(&host::MainFrame());
        m_dialog->m_strPartFile = opening.table;
        m_dialog->m_bModal = 0;
        if (opening.heightText) {
            m_dialog->m_nMode = ui::variablepart::ids::kHeightMode;
            m_dialog->m_strHeight = *opening.heightText;
        }
        // The shared pointer does not own the dialog. It is set before CreateModeless so that code
        // running during the creation already finds the dialog, and Destroy clears it if the
        // creation fails.
        g_pVariableDlg = m_dialog.get();
        if (!m_dialog->CreateModeless(&host::MainFrame())) {
            Destroy();
            return false;
        }
        if (!m_dialog->Handle().Exists())
            return true;  // the loading ended it with its message
        // Moves the window to the view's upper left corner and keeps its size. A 400 by 300 dialog
        // over a view starting at (200,100) is placed at (200,100,600,400). Without an active view
        // it stays where it was.
        if (const host::View* view = host::MainFrame().ActiveView()) {
            const host::RectPx corner = view->Handle().ScreenRect();
            const host::RectPx at = m_dialog->Handle().PlacedRect();
            (void)m_dialog->Handle().Place(
                {corner.left, corner.top, corner.left + at.Width(), corner.top + at.Height()});
        }
        (void)m_dialog->Handle().Show(host::ShowCommand::Show);
        return true;
    }
    // The dialog object can outlive its window, so both are checked.
    bool HasWindow() const override { return m_dialog && m_dialog->Handle().Exists(); }
    void Destroy() override
    {
        // Owner and shared pointer are cleared together; otherwise g_pVariableDlg would point to a
        // deleted dialog.
        m_dialog.reset();
        g_pVariableDlg = nullptr;
    }
    // Reads the dialog object's fields and not the window, so the values can still be had after
    // the window has closed, until Destroy. Without a dialog the defaults are returned.
    VariablePartDialogValues Values() const override
    {
        VariablePartDialogValues values;
        if (!m_dialog)
            return values;
        const CWPMetricDlg& d = *m_dialog;
        values.paramIds = d.m_aParamIds;
        values.paramNames = d.m_aParamTitles;
        values.paramValues = d.m_aParamValues;
        values.patternFile = d.m_strPartFile;
        // A negative choice becomes 0, so the caller gets an index that is never below zero.
        values.patternIndex = std::max(0, d.m_nPatternChoice);
        values.height = d.m_strHeight;
        values.elevation = d.m_strEL;
        values.floor = d.m_strFloor;
        values.number = d.m_strKikiNo;
        values.outlineByCorners = d.m_bDiagonal != 0;
        values.outlineXYCorrection = d.m_dXYCorrection;
        // Not a field of the dialog: it is looked up in the pattern file that the dialog names at
        // this moment.
        values.outlineInnerLine = vp::ParameterFile(d.m_strPartFile).ValueAfter(L"TAI2");
        values.outlineHeight = d.m_dBoxHeight;
        values.arrowOn = d.m_bArrow != 0;
        values.arrowReturn = std::max(0, d.m_nSuction);
        values.arrowOnePlace = std::max(0, d.m_nOnePlace);
        values.arrowBottom = d.m_nBottom;
        values.holeCategory = d.m_strSleeveCategory;
        values.holeSize = d.m_strSleeveSize;
        values.holeType = d.m_strSleeveType;
        values.holeNumber = d.m_strSleeveNo;
        values.variantTexts = {d.m_strAdvice4, d.m_strAdvice5, d.m_strAdvice6};
        values.nozzleArrangement = d.m_bNozzlePlace;
        return values;
    }
    // Puts back only the parameters and the pattern file. Height, floor, number and the other
    // values that Values reports stay as the dialog has them.
    void PutBack(const VariablePartDialogValues& values) override
    {
        if (!m_dialog)
            return;
        CWPMetricDlg& d = *m_dialog;
        d.m_aParamIds = values.paramIds;
        d.m_aParamTitles = values.paramNames;
        d.m_aParamValues = values.paramValues;
        // Derived from the ids so that the count agrees with the list just stored.
        d.m_nParamCount = static_cast<int>(values.paramIds.size());
        d.m_strPartFile = values.patternFile;
    }

private:
    std::unique_ptr<CWPMetricDlg> m_dialog;
};

// Uses a dialog of its own that ends with this call; the modeless window and g_pVariableDlg are
// not touched.
paramparts::MetricDialogAnswer RunModelLineEditor(const paramparts::MetricDialogRequest& request)
{
    CWPMetricDlg dialog(&host::MainFrame());
    dialog.m_strPartFile = request.partPath;
    dialog.m_strModelLine = request.modelLine;
    dialog.m_nNewNumber = request.nextSetNumber;
    dialog.m_aExistingModels = request.modelNames;
    paramparts::MetricDialogAnswer answer;
    answer.result = dialog.DoModalMode(0, 0.0);
    // The model line is filled in only after OK. After any other result it stays at its default,
    // so the caller should look at result first.
    if (answer.result == host::kIdOk)
        answer.modelLine = dialog.m_strResultLine;
    return answer;
}

int RunModelNumberEditor(const std::wstring& partName, const std::wstring& patternFile,
                         const std::wstring& editingFolder)
{
    CParametricStyleDlg editor(&host::MainFrame());
    return editor.DoModal(partName, patternFile, editingFolder);
}

}  // namespace

// Connects the dialog with the plug-in and has to run before a variable-part command or the
// model-number editor needs it. The hooks capture nothing and read the shared state when they are
// called.
void InstallVariablePartSeams()
{
    ui::SetUiTextLoader([](unsigned id) { return LoadText(id); });
    vp::VariablePartHooks hooks;
    hooks.environment = &ReadEnvironment;
    hooks.floorLevel = [](const std::wstring& floor, const host::StringList& names,
                          const host::StringList& heights) {
        return DuctView_GetFloorLevelByName(floor, names, heights);
    };
    hooks.linkedToTower = [](host::ObjectId part) {
        // A null id stands for a part without a tower link.
        return !GetTowerLinkedId(part, 0).IsNull();
    };
    hooks.editModels = &RunModelNumberEditor;
    hooks.cancelEdit = &CancelVariablePartEdit;
    hooks.setNozzleRequest = [](bool place, const std::wstring& number) {
        equipment::KikiVariablePart& part = equipment::KikiPlacement().variablePart;
        // A new request starts as not ready, so PendingNozzleRequest does not report the new
        // number as ready just because an earlier request was.
        part.nozzleRequestReady = false;
        part.nozzleRequestPending = place;
        part.nozzleParam = number;
    };
    hooks.drawPreviewImage = [](const std::wstring& drawing, const host::RectPx& rect,
                                host::Canvas& canvas) {
        return KxceComn_DrawPreviewImage(drawing, rect, &canvas);
    };
    vp::SetVariablePartHooks(std::move(hooks));
    // Ownership of the dialog holder passes to the engine here.
    equipment::SetVariablePartDialog(std::make_unique<ModelessMetricDialog>());
    paramparts::SetMetricDialogRunner(&RunModelLineEditor);
}

}  // namespace tarvo

// Returns a copy and does not use the request up: asking again gives the same answer until
// ClearNozzleRequest or a new request changes it.
tarvo::NozzleRequest tarvo::PendingNozzleRequest()
{
    const equipment::KikiVariablePart& part = equipment::KikiPlacement().variablePart;
    return {part.nozzleRequestReady, part.nozzleParam};
}

// Resets the ready flag and the number, the two values PendingNozzleRequest reports;
// nozzleRequestPending is left as it is.
void tarvo::ClearNozzleRequest()
{
    equipment::KikiVariablePart& part = equipment::KikiPlacement().variablePart;
    part.nozzleRequestReady = false;
    part.nozzleParam.clear();
}
