// CWPMetricDlg, dialog 548 "可変部品": the dimension dialog of a variable part. The user picks one
// of the part's model numbers (patterns) and edits its parameters in a two-column virtual grid,
// with its height, elevation, floor, equipment number, the arrow options of an air outlet, a
// sleeve's data, the diagonal two-point drawing and a following nozzle arrangement. Modeless as
// the equipment commands' parameter window (its OK sends KX_KIKI_VARIABLE_OK), modal as the
// editor of one model line (DoModalMode). Main thread only.
#pragma once

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"
#include "tarvo/ui/variablepart/pattern_files.h"
#include "tarvo/ui/variablepart/variable_part_environment.h"

#include "host/ui/dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::ui::variablepart::ids {
inline constexpr int kResource = 548;
inline constexpr int kPreview = 370, kModel = 371, kView = 372, kPartName = 395;
inline constexpr int kModelLabel = 396, kModelEdit = 383, kGrid = 557;
inline constexpr int kArrow = 277, kSupply = 10037, kSuction = 349, kFourPlaces = 351,
                     kOnePlace = 10038, kTop = 10039, kBottom = 350;
inline constexpr int kAdvice = 235, kModelEditing = 236, kDiagonal = 555;
inline constexpr int kNumberLabel = 560, kNumber = 556, kFloorLabel = 562, kFloor = 384;
inline constexpr int kHeightButton = 563, kHeight = 558, kElLabel = 564, kEl = 559;
inline constexpr int kNozzle = 636;
// The result of the 高 button: the dialog is opened again with a picked height.
inline constexpr int kHeightResult = 10;
// The mounting-height mode of m_nMode.
inline constexpr int kHeightMode = 10;
// The parametric-editing modes of the model-number editor: adding and modifying a model line.
inline constexpr int kAddingMode = 2, kModifyingMode = 3;
}  // namespace tarvo::ui::variablepart::ids

host::DialogTemplate WPMetricTemplate();

class CWPMetricDlg : public host::Dialog {
public:
    using ParamPattern = tarvo::ui::variablepart::ParamPattern;

    explicit CWPMetricDlg(host::Window* parent = nullptr);
    ~CWPMetricDlg() override;

    // Mode 10 shows height (2 decimals, rounded) in the height field in place of the part's;
    // any other mode keeps m_strHeight. The modal result: kIdOk, kIdCancel or 10 (高).
    virtual int DoModalMode(int mode, double height);

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Control handlers, as a user's action reaches them.
    void OnModelChange();
    void OnViewChange();
    void OnDiagonalClick();
    void OnArrowClick();
    void OnAdvice();
    void OnModelEditing();
    void OnHeightButton();
    void OnCancelButton();
    void OnHeightKillFocus();
    void OnElKillFocus();
    void OnFloorChange();
    host::LResult OnGridNotify(NMVIRTUALGRID& record);
    // The part preview into rect of control 370's canvas.
    void DrawPreview(host::Canvas& canvas, const host::RectPx& rect) const;

    CVirtualGridCtrl& Grid() { return m_grid; }
    const std::vector<ParamPattern>& Patterns() const { return m_patterns; }
    int PatternCount() const { return static_cast<int>(m_patterns.size()); }
    // The pattern in use: the model combo's selection, 0 without one and in modes 2 and 3.
    int CurrentPattern() const;

    // Inputs.
    std::wstring m_strPartFile;
    unsigned char m_bModal = 1;
    int m_nMode = 0;
    std::wstring m_strKikiNo, m_strHeight;
    std::wstring m_strModelLine;
    int m_nNewNumber = 0;
    host::StringList m_aExistingModels;

    // Outputs.
    int m_nParamCount = 0;
    host::StringList m_aParamIds, m_aParamTitles, m_aParamValues;
    std::wstring m_strEL, m_strFloor;
    int m_nSuction = -1, m_nOnePlace = -1, m_nBottom = 1;
    std::wstring m_strAdvice4, m_strAdvice5, m_strAdvice6;
    std::wstring m_strSleeveCategory, m_strSleeveSize, m_strSleeveType, m_strSleeveNo;
    unsigned char m_bDiagonal = 0;
    double m_dXYCorrection = 10.0;
    double m_dDiagonal1 = 0;
    std::wstring m_strDiagonal2;
    double m_dDiagonal3 = 100.0;
    double m_dBoxHeight = 0;
    std::wstring m_strResultLine;  // modes 2 and 3
    int m_nPatternChoice = -1;     // the pattern chosen at OK
    bool m_bNozzlePlace = false;   // ﾉｽﾞﾙ配置 checked at OK

    // Working state.
    std::wstring m_strPartName, m_strPatternFile, m_strPatternCopy, m_strPreviewDxf;
    std::wstring m_szDrive, m_szDir;
    int m_nView = 0;
    int m_bArrow = 0;
    host::StringList m_aFloorNames, m_aFloorLevels;
    double m_dFloorLevel = 0;
    bool m_bAllHaveBoxSize = false;
    bool m_bDiagonalAvailable = false;
    host::StringList m_aModelFields;

private:
    void LoadAll();
    void SetupGrid();
    bool LoadPatternFileOfPart();
    bool LoadPatterns(const std::wstring& file);
    void LoadBoxSizes();
    void LoadPartKind();
    void LoadModes();
    void FillGrid(int pattern);
    void FillFromModelLine();
    void AddSleeveRows(std::size_t fromPattern, bool growGrid);
    void UpdateRowTypes();
    void UpdateDiagonalButton(bool forModel);
    void PlaceLevelControls();
    void FillLevelFields();
    void FillFloors();
    void RecomputeEl();
    std::wstring FormatLevel(double value) const;
    bool IsEmbeddedHardware() const;
    bool IsPipeSleeve() const;
    std::wstring PartFolder() const { return m_szDrive + m_szDir; }
    std::wstring ParameterFileOf(int pattern) const;
    std::wstring ChoiceTable() const;
    std::wstring ResultLine() const;
    static std::wstring StoredValue(const tarvo::ui::variablepart::ParamRow& row);
    void SetRowValue(int pattern, std::wstring_view id, const std::wstring& value);
    std::optional<host::StringList> RunAdviceProgram() const;
    bool AcceptModelLine();
    bool TakeSleeveRows();
    void TakeDiagonal();
    void RedrawPreview() const;
    void ShowItem(int id, bool show) const;
    void EnableItem(int id, bool enable) const;
    void PlaceItem(int id, int x, int y) const;
    bool Checked(int id) const;
    void SetChecked(int id, bool checked) const;

    tarvo::ui::variablepart::VariablePartEnvironment m_env;
    std::vector<ParamPattern> m_patterns;
    CVirtualGridCtrl m_grid;
    bool m_loaded = false;
};

// The modeless dialog of the equipment commands (null when none is open); its owner keeps it.
extern CWPMetricDlg* g_pVariableDlg;

// Hides the EL, floor, equipment number, height and view controls of the dialog window.
void CWPMetricDlg_HideLevelControls(host::WindowHandle dialog);
