// CMainDlg: the modeless panel-number dialog "盤番号設定". The user picks the construction item,
// builds the panel number from a load name, a number and a sub-number, chooses the symbol's shape
// and text size and starts the working commands; it owns the symbol's drag while one runs (its
// handlers are in symbol/symbol_drag.cpp). Main thread only.
#pragma once

#include "AddIn/KXOKikiNo/numbers/number_fields.h"
#include "kxcomn/ui/icon_combo_box.h"

#include "host/editor/document_manager.h"
#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <optional>
#include <string>
#include <vector>

class CDrag;
struct dragdata;

namespace okikino::main_ids {
inline constexpr int kResource = 200;
inline constexpr int kItem = 200;
inline constexpr int kLoadName = 201;
inline constexpr int kNumber = 202;
inline constexpr int kSubNumber = 203;
inline constexpr int kWrite = 204;
inline constexpr int kGet = 205;
inline constexpr int kSet = 206;
inline constexpr int kDetail = 207;
inline constexpr int kShape = 208;
inline constexpr int kCountUp = 211;
}  // namespace okikino::main_ids

class CMainDlg final : public host::Dialog {
public:
    explicit CMainDlg(host::Window* parent);
    ~CMainDlg() override;

    bool OnInit() override;
    // Enter keeps the dialog.
    void OnAccept() override;
    // Esc, the hidden cancel button and the close box: the add-in forgets the dialog.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // The panel number of the fields as they show now.
    std::wstring ComposeNumber() const;
    void SetFromEquipment(const std::wstring& code, const std::wstring& number);
    bool GetItemCode(std::wstring& code) const;
    void CountUp();
    // The fields as plain values, and back into the boxes.
    okikino::PanelFields Fields() const;
    void ShowFields(const okikino::PanelFields& fields);
    // The selected shape's position; -1 when none is selected.
    int SelectedShape() const;
    int ShapeCount() const;

    // The placement of KX_OKIKINO_WRITE (symbol/symbol_drag.cpp): -1 when no symbol could be
    // started, else the drag's last status (0: a point was accepted).
    int PlaceSymbol();
    // 1, or 0 when a rebuilt symbol cannot be made.
    int UpdatePreview(CDrag& drag, const host::Point3d& point, bool final);
    int OnDragMove(dragdata& data);
    int OnDragCancel(dragdata& data);
    int OnDragOk(dragdata& data);
    // Whether the last accepted point added a symbol to the drawing.
    bool PlacedOne() const { return m_placed; }
    // While PlaceSymbol runs its drag: the dialog must outlive it, even when closed meanwhile.
    bool IsPlacing() const { return m_placing; }

    double m_textHeight = 3.0;
    double m_widthFactor = 1.0;
    std::wstring m_number;
    int m_previewShape = 0;
    double m_previewHeight = 0.0;
    double m_previewWidthFactor = 0.0;
    std::vector<unsigned> m_shapeValues;

private:
    void MakeShapeList(const std::vector<std::wstring>& paths);
    void FillLists();
    void OnWrite();
    void OnGet();
    void OnSet();
    void OnDetail();
    void ReleaseLock();

    okikino::PanelFields m_lists;  // the boxes' entries and the item codes
    CIconComboBox m_cbShape;
    std::vector<host::IconHandle> m_icons;  // lent to the shape list
    std::optional<host::DocumentLock> m_lock;
    bool m_placed = false;
    bool m_placing = false;
    bool m_closeAfterDrag = false;  // closed while its drag ran: the window goes when it ends
    bool m_failedRebuild = false;
};
