// CMainDlg, dialog 200 "データ抽出": the modeless extraction dialog the palette hosts. It holds
// every setting of an extraction (kinds, heights, positions, division lists, the layer list of
// every source, the destination), checks them, asks for confirmation, records the own drawing and
// sends KX_EXTRACT_RUN; the run asks it for the destination, the settings and the sources.
#pragma once

#include "AddIn/KXExtract/filter/extract_settings.h"
#include "AddIn/KXExtract/sources/kind_folders.h"
#include "AddIn/KXExtract/sources/xref_sources.h"
#include "AddIn/KXExtract/ui/group_check.h"
#include "AddIn/KXExtract/ui/main_dialog_ids.h"
#include "AddIn/KXExtract/ui/report_ctrl.h"

#include "host/db/ids.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>
#include <vector>

host::DialogTemplate ExtractDialogTemplate();

class CMainDlg : public host::Dialog {
public:
    explicit CMainDlg(host::Window* parent);
    ~CMainDlg() override;

    // Modeless from template 200 with the parent given at construction.
    bool Create();

    // The full path of the destination chosen in box 250; empty for a new drawing.
    void GetDestinationPath(std::wstring& path) const;
    void GetExtractFlags(bool& equipment, bool& routes, bool& layers) const;
    bool HasCheckedLayer(const std::wstring& key) const;
    bool IsLayerChecked(const std::wstring& key, const std::wstring& layer) const;
    // 0 skip, 1 take, 2 take once, for an entity of the source with that key.
    int IsTarget(host::ObjectId entity, const std::wstring& key) const;

    // The controls as the filter reads them, lists included.
    kxextract::ExtractSettings Settings() const;
    const std::vector<kxextract::ExtractSource>& Sources() const { return m_sources; }

    // Reads every control and enables each by the dialog's rules.
    void UpdateControls();
    void OnExtract();
    void OnMemberExtract();
    void OnBrowse();
    void OnCheckSelected();
    void OnUncheckSelected();
    void OnCheckAll();
    void OnUncheckAll();
    void OnLayerPick();
    void OnLayersAsShown();

    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    struct Destination {
        std::wstring name;  // shown in box 250, names may repeat
        std::wstring path;  // the entry's own file
    };

    bool IsChecked(int id) const;
    void SetChecked(int id, bool on);
    int Number(int id) const;
    void BuildSources();
    void FillKindList(CReportCtrl& list, const host::StringList& names);
    std::vector<kxextract::LayerRow> LayerRows() const;
    void ApplyLayerChecks(const std::vector<kxextract::LayerRow>& rows);
    // The message box of the dialog: its answer.
    int Message(const wchar_t* text, host::MessageBoxIcon icon, bool okCancel = false) const;

    host::Window* m_parent;
    CReportCtrl m_layerList;
    CReportCtrl m_pipeList;
    CReportCtrl m_ductList;
    CReportCtrl m_wireList;
    CReportCtrl m_rackList;
    CGroupCheck m_heightCheck;
    CGroupCheck m_attributeCheck;
    host::ComboBox m_destination;
    std::vector<kxextract::ExtractSource> m_sources;
    std::vector<Destination> m_destinations;
    kxextract::KindFolders m_folders;
};
