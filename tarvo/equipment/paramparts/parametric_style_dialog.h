// CParametricStyleDlg, dialog 606 "可変部品型番編集": the model-number list of a variable part, one
// row per model with its name and dimension values. Models are added (derived from a selected
// one) and modified through the variable-part dimension dialog, deleted and moved up and down;
// OK rewrites the list file. The parameter-set files are edited at once in the working folder the
// caller prepared (and copies back on OK). Main thread only.
#pragma once

#include "tarvo/equipment/paramparts/variable_part_files.h"
#include "kxcomn/ui/edit_list_ctrl.h"

#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace tarvo::paramparts::parametric_style {
inline constexpr int kResource = 606;
inline constexpr int kList = 267;
inline constexpr int kAdd = 532;
inline constexpr int kModify = 533;
inline constexpr int kDelete = 534;
inline constexpr int kPartNameLabel = 535;
inline constexpr int kPartName = 536;
inline constexpr int kUp = 537;
inline constexpr int kDown = 538;
}  // namespace tarvo::paramparts::parametric_style

host::DialogTemplate ParametricStyleTemplate();

class CParametricStyleDlg final : public host::Dialog {
public:
    explicit CParametricStyleDlg(host::Window* parent = nullptr);
    ~CParametricStyleDlg() override;

    // Stores the three texts and runs the dialog: kIdOk after the list file was rewritten,
    // kIdCancel otherwise (also for a part name that is no plain file name, or a list that
    // cannot be written).
    virtual int DoModal(const std::wstring& partName, const std::wstring& listPath,
                        const std::wstring& workFolder);

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // The model lines in display order.
    const std::vector<std::wstring>& ModelLines() const { return m_models; }
    CEditListCtrl& List() { return m_list; }

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnUp();
    void OnDown();
    void EnableRowButtons();

private:
    std::wstring SetFile(int setNumber) const;
    std::wstring ChoiceTable() const;
    void InsertRowCells(int row, const std::wstring& line, const std::wstring& setFile,
                        tarvo::paramparts::ParameterCellTexts& texts);
    void InsertModelRow(int row, const std::wstring& line);
    void UpdateModelRow(int row, const std::wstring& line);
    void SelectRow(int row);
    int FirstSelectedRow() const;
    std::vector<int> SelectedRows() const;
    void MoveRow(int from, int to);
    void DeleteCachedList() const;

    std::wstring m_partName, m_listPath, m_workFolder;
    std::vector<std::wstring> m_models;
    std::vector<tarvo::paramparts::ModelListComment> m_comments;
    host::TextEncoding m_encoding = host::TextEncoding::Cp932;
    int m_sourceSet = 0;
    CEditListCtrl m_list;
};
