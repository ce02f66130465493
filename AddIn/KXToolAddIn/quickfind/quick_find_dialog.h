// CQuickFind: the quick-find dialog (template 218 "ｸｲｯｸ選択"). It lists a sample's candidate
// conditions (FindRows) with check boxes in the cell-typed list; the operator cell chooses among
// "＝", "≠", "＞", "＜", a value cell from the colour on is edited in place (a coded attribute
// chooses among its display texts), the area's value is fixed. With the pick-up option a lower
// part, shown by "↓", adds wiring conditions: the wire-count symbol (chosen from the symbol list),
// the wire-count text and the line type. "検索" appends a record for each ticked row and wiring
// condition; cancel appends nothing.
#pragma once

#include "AddIn/KXToolAddIn/controls/ex_list_ctrl.h"
#include "AddIn/KXToolAddIn/quickfind/find_rows.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <vector>

namespace kxtool {

inline constexpr int kQuickFindDialogId = 218;
inline constexpr int kQuickFindListId = 208;

// The list's columns; the ID and type columns are hidden.
enum QuickFindColumn { kFindTitle, kFindValue, kFindOp, kFindId, kFindType };

namespace find_ids {
inline constexpr int kToggle = 206;
inline constexpr int kUseText = 210;
inline constexpr int kTextOp = 212;
inline constexpr int kCollapsedEdge = 214;
inline constexpr int kText = 216;
inline constexpr int kExpandedEdge = 217;
inline constexpr int kUseSymbol = 226;
inline constexpr int kUseLineType = 227;
inline constexpr int kSymbol = 228;
inline constexpr int kSymbolOp = 229;
inline constexpr int kLineTypeOp = 230;
inline constexpr int kLineType = 231;
inline constexpr int kWireGroup = 232;
inline constexpr int kLineTypeGroup = 233;
}  // namespace find_ids

// What the lower part starts with: shown only with the pick-up option; a sample with a
// wire-count mark gives its text and symbol (file name without extension) and opens the part.
struct WiringStart {
    bool pickUp = false;
    std::wstring text{};
    std::wstring symbol{};
    std::vector<std::wstring> lineTypes{};  // the drawing's line types
    std::wstring lineType{};                // the sample's
};

}  // namespace kxtool

class CQuickFind : public host::Dialog {
public:
    // conditions receives the records on "検索"; both tables outlive the dialog.
    CQuickFind(std::vector<kxtool::FindRow> rows, const kxtool::TableRows& parameters,
               std::vector<kxtool::FindCondition>& conditions, kxtool::WiringStart wiring = {},
               host::Window* parent = nullptr);
    ~CQuickFind() override;

    CExListCtrl& List() { return m_list; }
    bool Expanded() const { return m_expanded; }

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void DefineCell(int row, int column);
    void ShowColourCell();
    void InitWiring();
    void Expand(bool expanded);
    void ChooseSymbol();
    // Sets the preview of the symbol file (name with extension, in the symbol folder) on the
    // symbol button, or no picture when it gives none.
    void ShowSymbol(const std::wstring& file);

    std::vector<kxtool::FindRow> m_rows;
    const kxtool::TableRows& m_parameters;
    std::vector<kxtool::FindCondition>& m_conditions;
    kxtool::WiringStart m_wiring;
    std::wstring m_symbol;
    host::IconHandle m_symbolPicture = host::kNoIcon;  // the symbol button's, owned here
    bool m_expanded = false;
    CExListCtrl m_list;
    // The lower part's controls, bound for the dialog's life.
    host::Button m_useSymbol, m_useText, m_useLineType;
    host::ComboBox m_symbolOp, m_textOp, m_lineType, m_lineTypeOp;
};
