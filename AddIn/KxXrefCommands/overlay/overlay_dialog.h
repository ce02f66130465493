// CXrefAttach: the modeless drawing-overlay dialog (dialog 200, "図面重ね合わせ"). Its list holds
// the drawings to overlay, by file name and folder, the architectural one checked (one at most);
// its buttons add files, remove rows, attach the listed drawings and detach the selected ones.
// It opens listing the references the drawing already has. Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/overlay/overlay_rows.h"

#include "host/ui/dialog.h"
#include "host/ui/list_view.h"

#include <vector>

namespace kxxref::overlay_ids {
inline constexpr int kResource = 200;
inline constexpr int kList = 201;
inline constexpr int kAdd = 202;
inline constexpr int kRemove = 203;
inline constexpr int kAttach = 204;
inline constexpr int kDetach = 205;
}  // namespace kxxref::overlay_ids

class CXrefAttach final : public host::Dialog {
public:
    explicit CXrefAttach(host::Window* parent = nullptr);
    ~CXrefAttach() override;

    // The rows as the list holds them, with their check and selection.
    std::vector<kxxref::OverlayRow> Rows() const;

    bool OnInit() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void SetRows(const std::vector<kxxref::OverlayRow>& rows);
    // Appends the row unless it is listed (then the error box names the path); true when added.
    bool AddRow(const kxxref::OverlayRow& row, std::vector<kxxref::OverlayRow>& rows);
    void ListDrawingReferences();
    void AddFiles();
    void KeepOneChecked(int checked);

    host::ListView m_list;
};

namespace kxxref {

// KX_XREFATTACH: shows the one dialog, making it when it does not exist, and hands it to the
// common library as the window the program's next palette command hides.
void XrefAttach_Command();
// The dialog while it exists; null otherwise.
CXrefAttach* OverlayDialog();
// Destroys it (the unload).
void CloseOverlayDialog();

}  // namespace kxxref
