// CPipeDlg: the pipe system dialog "用途・管材の設定" of one project: a row per pipe use and system
// with its pipe kind (from the system's material definition file), three mounting heights and the
// level base, kept as the project file's PIPE sections. Under モルヴァン the two relative heights
// and the base give way to an information class, a size and a model number from the customer's
// mv.ini, and the pipe kind is chosen by the class and hidden.
#pragma once

#include "AddIn/KXProject/ui/system_dialog.h"

#include <string>

namespace kxproject::pipe_ids {
inline constexpr int kDialog = 202;
inline constexpr int kUse = 209;
inline constexpr int kSystem = 211;
inline constexpr int kKind = 212;
inline constexpr int kFromCeiling = 215;
inline constexpr int kFromUpper = 216;
// The モルヴァン form's inputs in the places of the two heights and the base.
inline constexpr int kInformation = 215;
inline constexpr int kSize = 216;
inline constexpr int kModel = 278;
}  // namespace kxproject::pipe_ids

class CPipeDlg : public kxproject::SystemDialog {
public:
    CPipeDlg(std::wstring store, std::wstring project, host::Window* parent = nullptr);
    ~CPipeDlg() override;

protected:
    bool OnInit() override;
    std::optional<host::StringList> RowForAdd() override;
    std::optional<host::StringList> RowForReplace() override;
    int FindDuplicate(const host::StringList& values, int skip) const override;
    void OnDoubleClick() override;
    bool OnCommand(int id, int code) override;
    int BaseColumn() const override { return 6; }

private:
    void InsertColumns();
    void ApplyMvLayout();
    void OnUseChanged();
    void OnSystemChanged();
    void OnInformationChanged();
    void OnSizeChanged();
    void ChoosePipeKind();
    host::StringList ReadRow(bool adding);
    std::wstring Shown(int id) const;

    bool m_mv = false;
    std::wstring m_mvFile;  // the customer settings file (モルヴァン form only)
};
