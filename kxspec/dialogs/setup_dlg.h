// CSetUpDlg ("スペック登録"): the spec tables of the information folder as one grid each, filled
// from the spec being edited or copied from another, the material editor, and the registration
// that writes <name>.spec in the spec folder.
#pragma once

#include "kxspec/grids/spec_combos.h"
#include "kxspec/tables/attr_params.h"

#include "host/ui/dialog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kxspec::setup_dialog {
inline constexpr int kResource = 204;
inline constexpr int kName = 220;
inline constexpr int kFrame = 221;
inline constexpr int kRegister = 215;
inline constexpr int kCopy = 216;
inline constexpr int kEditMaterial = 217;
inline constexpr int kFirstGrid = 999;  // grid n has the id 999 + n
inline constexpr int kGridSlots = 10;
}  // namespace kxspec::setup_dialog

// The dialog's template 204: the name field, the frame the grids stack in and the four buttons.
host::DialogTemplate SetUpDialogTemplate();

class CSetUpDlg : public host::Dialog {
public:
    // mode 0: a new spec, its name typed; 1: the spec named. tables: the definition pairs
    // (row file, column file) of the information folder, at most ten.
    CSetUpDlg(int mode, std::wstring specName,
              std::vector<std::pair<std::wstring, std::wstring>> tables,
              host::Window* parent = nullptr);
    ~CSetUpDlg() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    void OnRegister();
    void OnCopySpec();
    void OnEditMaterial();
    // Shows the dialog's spec name locked, reads path (given) or the spec's own file and fills
    // the grids when it holds a record; whether the file was opened.
    bool LoadSpec(const std::wstring& path, bool given);

    std::vector<CObjGridCtrl*> Grids();

private:
    bool BuildGrids();
    void PlaceGrids();
    kxspec::AttributeSources Sources() const;
    // Field 220's name refused for a file (a message shown, the focus back in the field).
    bool RefuseName(const std::wstring& name);
    bool WriteSpec(const std::wstring& name);

    int m_mode = 0;
    std::wstring m_specName;
    // The reason the spec being edited was not read whole; registering it is refused then, so
    // the rows that were not read are never written away.
    std::wstring m_unreadSpec;
    std::vector<std::pair<std::wstring, std::wstring>> m_tables;
    std::array<CObjGridCtrl, kxspec::setup_dialog::kGridSlots> m_grids;
    std::vector<std::unique_ptr<COwnerDrawnComboBox>> m_combos;
    std::optional<kxspec::AttrParamTable> m_params;  // read once per dialog run
};
