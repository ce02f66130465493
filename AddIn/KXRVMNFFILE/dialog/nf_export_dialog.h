// CKXNFDlg: the modeless export dialog of one NF category. The user fills in the drawing header
// (up to 18 fields), keeps it per category in the previous-values file and starts the export.
// Besides its window it carries the state one export run shares: the category, the header texts
// the record writers copy, the tolerance and the problem list of the conversion.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_problems.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>

namespace kxrvmnf::export_dialog {
inline constexpr int kResource = 201;
inline constexpr int kFirstEdit = 128;    // field n is edit 127 + n
inline constexpr int kFirstLabel = 161;   // and label 160 + n
inline constexpr int kTolerance = 181;
inline constexpr int kToleranceLabel = 179;
inline constexpr int kSave = 180;
inline constexpr int kOutput = 226;
inline constexpr int kBack = 127;
}  // namespace kxrvmnf::export_dialog

// The dialog's template 201: 18 labelled edits in a column, the tolerance, 保存, 出力 and 戻る.
host::DialogTemplate NfExportDialogTemplate();

class CKXNFDlg : public host::Dialog {
public:
    explicit CKXNFDlg(host::Window* parent = nullptr);
    ~CKXNFDlg() override;

    // The NF category 1-9, set before the window is created.
    void SetKind(int kind) { m_kind = kind; }
    int GetKind() const { return m_kind; }

    // The 18 header texts of the last CollectTexts, in field order (the array is emptied first).
    // The record writers know it as NfRec_GetHeaderItems.
    void GetHeaderTexts(host::StringList& texts) const;
    // The tolerance divided by 10. The record writers know it as NfRec_GetTolerance.
    double GetToleranceTenth() const { return m_tolerance / 10.0; }
    // Highlights (mode 1) or unhighlights (mode 0) the problem entries with the code (all for 0),
    // mode 1 first centring the view on the first; 0, or -1 when no entry matched.
    int MarkProblems(int mode, int code);
    // The header texts from the 18 edits, as typed.
    void CollectTexts();
    // True when the shown fields hold half-width characters only; else warning 163, false.
    bool CheckHalfWidth();
    // Writes the previous-values file; with message tells the user how it went. The result of the
    // last write (non-zero on success).
    int SaveValues(bool withMessage);
    // Labels and input limits of the category's fields.
    void SetupFields();
    // What both "保存" and "出力" take from the dialog before they act: the half-width test, the
    // header texts and the tolerance. False when a shown field is full-width or the tolerance text
    // is not a number (the user has been told); then neither may go on.
    bool TakeFields();

    NfProblemList& Problems() { return m_problems; }
    const NfProblemList& Problems() const { return m_problems; }
    int DuplicatedLineNumber() const { return m_duplicatedLine; }
    void SetDuplicatedLineNumber(int number) { m_duplicatedLine = number; }
    const std::wstring& PreviousValuesFile() const { return m_previousFile; }
    double Tolerance() const { return m_tolerance; }

    bool OnInit() override;
    void OnAccept() override;   // Enter: the highlights go, the dialog stays
    void OnDismiss() override;  // Esc: as 戻る
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void OnSave();
    // 出力: one export run of the category and its message.
    void OnOutput();
    void OnBack();
    void ClearProblemHighlight();
    void PlaceOnDrawingView();
    int ShownFieldCount() const;

    int m_kind = 1;
    host::StringList m_headerTexts;
    double m_tolerance = 0.0;
    std::wstring m_previousFile;
    NfProblemList m_problems;
    int m_duplicatedLine = 0;
};
