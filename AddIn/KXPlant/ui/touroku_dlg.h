// CTourokuDlg: the drawing registration dialog of KX_ADD_SETUBI ("設備情報自動登録"). The user
// gathers drawing files into the list, gives each a drawing kind, chooses the facility, looks at
// each file in the preview and presses "登録", which runs the registration (registration_run.h).
// The dialog owns its database connection for its whole life.
#pragma once

#include "AddIn/KXPlant/ui/ex_list_ctrl.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/dialog.h"

#include <memory>
#include <string>
#include <vector>

class CAdoDatabase;
namespace host {
class DrawingViewer;
struct DrawItemRecord;
}  // namespace host

namespace kxplant::touroku {

// The dialog's control ids.
inline constexpr int kTourokuResource = 102;
inline constexpr int kFacilityBox = 110;
inline constexpr int kFileList = 102;
inline constexpr int kAddFiles = 106;
inline constexpr int kRemoveSelected = 104;
inline constexpr int kRemoveAll = 115;
inline constexpr int kAllRows = 111;
inline constexpr int kSelectedRows = 112;
inline constexpr int kKindBox = 113;
inline constexpr int kApplyKind = 114;
inline constexpr int kPreviewBox = 103;
inline constexpr int kPreviewArea = 105;
inline constexpr int kProgressText = 109;
inline constexpr int kProgressBar = 108;
inline constexpr int kRegister = 107;

host::DialogTemplate TourokuTemplate();

// The extensions the preview shows: the text after the last "." (not a leading one), upper-cased,
// one of BMP, JPG, JPEG, TIFF, TIF, DXF, DWG, JWC, JWK, SFC, P21.
bool FmDb_IsViewableFile(const std::wstring& path);

}  // namespace kxplant::touroku

class CTourokuDlg : public host::Dialog {
public:
    CTourokuDlg();
    ~CTourokuDlg() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    // What the registration run reads.
    const host::StringList& Paths() const { return m_paths; }
    int FileCount() const { return m_fileCount; }
    kxplant::CExListCtrl& List() { return m_list; }
    host::ComboBox& FacilityBox() { return m_facilityBox; }
    const std::vector<unsigned>& FacilityCodes() const { return m_facilityCodes; }
    const host::StringList& KindNames() const { return m_kindNames; }
    const std::vector<unsigned>& KindCodes() const { return m_kindCodes; }
    const std::wstring& ManagementFolder() const { return m_managementFolder; }
    CAdoDatabase* Database() const { return m_database.get(); }
    host::ProgressBar& Progress() { return m_progress; }
    host::WindowHandle ProgressText() const { return Item(kxplant::touroku::kProgressText); }
    // The viewer when it could be made; null otherwise.
    host::DrawingViewer* Viewer() const { return m_viewerReady ? m_viewer.get() : nullptr; }
    bool ViewerFailed() const { return m_viewerFailed; }
    const std::wstring& PreviewedPath() const { return m_previewedPath; }
    int CurrentRow() const { return m_currentRow; }

    // The buttons' work, also called by tests.
    void AddFiles();
    void RemoveSelected();
    void RemoveAll();
    void ApplyKind();
    void PreviewRow(int row);
    void ShowOrHideViewer();

private:
    bool ConnectAndReadSettings();
    void SetUpList();
    void FillFacilities();
    void FillKinds();
    void CreateViewer();
    void AddPath(std::wstring path);
    void Paint(host::Message& m);
    // The owner-drawn preview area, filled with the window colour; false for another control.
    bool PaintPreviewArea(const host::DrawItemRecord& record);
    void Register();

    kxplant::CExListCtrl m_list;
    host::Button m_previewBox;
    host::StringList m_paths;
    int m_fileCount = 0;
    int m_currentRow = -1;
    std::unique_ptr<CAdoDatabase> m_database;
    host::ProgressBar m_progress;
    host::ComboBox m_facilityBox;
    host::ComboBox m_kindBox;
    std::vector<unsigned> m_facilityCodes;
    host::StringList m_kindNames;
    std::vector<unsigned> m_kindCodes;
    std::wstring m_managementFolder;
    std::unique_ptr<host::DrawingViewer> m_viewer;
    bool m_viewerReady = false;
    bool m_viewerFailed = false;
    std::wstring m_previewedPath;
};
