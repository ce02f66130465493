// CDuctDlg: the duct system dialog "ダクトの設定" of one project: a row per duct use with its duct
// kind, type and material (chosen from the duct part folders), three mounting heights and the
// level base, kept as the project file's DUCT sections. Under RVM each row also carries a system
// name, a colour (a coloured cell) and a layer from the store's RVM.ini.
#pragma once

#include "AddIn/KXProject/ui/system_dialog.h"

#include <memory>
#include <string>

class CColorButton;

namespace kxproject::duct_ids {
inline constexpr int kDialog = 211;
inline constexpr int kKind = 212;
inline constexpr int kUse = 209;
inline constexpr int kType = 215;
inline constexpr int kMaterial = 216;
inline constexpr int kSystemName = 218;
inline constexpr int kColour = 220;
inline constexpr int kLayer = 221;
inline constexpr int kFromCeiling = 211;
inline constexpr int kFromUpper = 217;
}  // namespace kxproject::duct_ids

class CDuctDlg : public kxproject::SystemDialog {
public:
    CDuctDlg(std::wstring store, std::wstring project, host::Window* parent = nullptr);
    ~CDuctDlg() override;

    // The colour number as decimal text ("0" ByBlock, "256" ByLayer; empty until one is chosen).
    const std::wstring& ColourNumber() const { return m_colourNumber; }

protected:
    bool OnInit() override;
    std::optional<host::StringList> RowForAdd() override;
    std::optional<host::StringList> RowForReplace() override;
    int FindDuplicate(const host::StringList& values, int skip) const override;
    void OnRowPlaced(int row, bool inserted) override;
    void OnRowsCleared() override;
    void OnRowsSwapped(int rowA, int rowB) override;
    void OnDoubleClick() override;
    bool OnCommand(int id, int code) override;
    int BaseColumn() const override { return m_rvm ? 10 : 7; }

private:
    void FillLists();
    void ApplyStandardLayout();
    // The rebuilds on a selection change; each reports as the kind change asks when told to.
    bool RebuildUses(bool report);
    bool RebuildTypes(bool report);
    void RebuildMaterials();
    void ChooseColour();
    // The row's texts from the inputs, heights and base normalised, the colour cell's text made.
    host::StringList ReadRow();
    std::wstring ColourText() const;
    host::Rgb CellBack() const;

    bool m_rvm = false;
    std::wstring m_colourNumber;
    std::unique_ptr<CColorButton> m_colour;
};
