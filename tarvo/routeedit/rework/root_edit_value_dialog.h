// CRootEditDlg2: dialog 10020, the value dialog of the rework commands. It shows the picked
// part's current height, size or bend radius, lets the user type or choose the new value, checks
// it and keeps the texts for the caller. The entries of the different modes share one place and
// are shown one at a time. One dialog object may be run again (after 高, which lets the user pick
// a height in the drawing): its entries keep their texts between runs. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <initializer_list>
#include <string>

namespace host {
struct DialogTemplate;
}

namespace tarvo::routeedit::root_edit_value {
inline constexpr int kTemplateId = 10020;
inline constexpr int kWidthLabel = 10024;       // "W"
inline constexpr int kHeightLabel = 10025;      // "高さ"
inline constexpr int kRectHeightLabel = 10026;  // "H"
inline constexpr int kSizeLabel = 10027;        // "D"
inline constexpr int kHeightEdit = 10028;
inline constexpr int kWidthEdit = 10029;
inline constexpr int kRectHeightEdit = 10030;
inline constexpr int kDiameterEdit = 10031;
inline constexpr int kSizeList = 10032;  // pipe sizes
inline constexpr int kCurrentLabel = 10033;
inline constexpr int kDifferenceCheck = 10034;  // "差分"
inline constexpr int kConfirmCheck = 10035;     // "設定確認"
inline constexpr int kRadiusLabel = 10036;      // "R"
inline constexpr int kRadiusCombo = 10037;
inline constexpr int kFreeAngleCheck = 10038;  // "任意角接続"
inline constexpr int kOk = 10021;
inline constexpr int kRange = 10022;  // "区間指定", "複数選択" in the radius modes
inline constexpr int kCancel = 10023;
inline constexpr int kPickHeight = 10039;  // "高"

// The modes and the dialog's answers.
inline constexpr int kHeightMode = 0;
inline constexpr int kSizeMode = 1;
inline constexpr int kHeight45Mode = 2;
inline constexpr int kHeightOnlyMode = 3;  // without 区間指定
inline constexpr int kSizeOnlyMode = 4;    // without 区間指定 and 設定確認
inline constexpr int kPipeRadiusMode = 5;
inline constexpr int kWiringRadiusMode = 6;
inline constexpr int kAnswerOk = 0;
inline constexpr int kAnswerRange = 1;
inline constexpr int kAnswerClosed = 2;  // Esc or the close box
inline constexpr int kAnswerPickHeight = 10;
inline constexpr int kAnswerCancel = -1;
// Route kinds.
inline constexpr int kPipe = 1;
inline constexpr int kDuct = 2;
inline constexpr int kWiring = 3;
}  // namespace tarvo::routeedit::root_edit_value

namespace tarvo::routeedit {

// The template of dialog 10020.
host::DialogTemplate RootEditValueTemplate();

bool IsHeightValueMode(int mode);  // 0, 2, 3
bool IsSizeValueMode(int mode);    // 1, 4
bool IsRadiusValueMode(int mode);  // 5, 6

// A height text with its sign flipped for the plus/minus display: "2500" → "-2500", "-300" →
// "300"; empty and zero texts as they are.
std::wstring FlipHeightSign(const std::wstring& text);
// A number with at most decimals decimals, cut (never rounded) after the last one: 1234.123456789
// with 8 gives "1234.12345678"; trailing zeros dropped. Empty for an empty text.
std::wstring CutToDecimals(const std::wstring& text, int decimals);
// A size cut to a whole number ("%d"): 199.9999999999 gives "200", -3.5 gives "-3".
std::wstring WholeSizeText(double value);
// Whether text is a whole number greater than 0 (digits only, no sign, no decimals).
bool IsPositiveWholeNumber(const std::wstring& text);

}  // namespace tarvo::routeedit

class CRootEditDlg2 : public host::Dialog {
public:
    explicit CRootEditDlg2(host::Window* parent = nullptr);
    ~CRootEditDlg2() override;

    // Stores the mode (root_edit_value::k...Mode), route kind (1 pipe, 2 duct, 3 wiring), shape
    // flag (duct: non-zero rectangular) and part, and runs the dialog: 0 OK, 1 区間指定 or
    // 複数選択, 10 高, -1 ｷｬﾝｾﾙ, 2 Esc or the close box (entries kept).
    int DoModal(int mode, int routeKind, int shapeFlag, host::ObjectId part);

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    int mode = 0;
    int routeKind = 0;
    int shapeFlag = 0;
    int differenceFlag = 0;  // 差分: the typed value is a difference
    int confirmFlag = 0;     // 設定確認
    int freeAngleFlag = 0;   // 任意角接続
    host::ObjectId part;
    std::wstring convertedHeight;  // the height handed back when heights are shown as elevations
    std::wstring heightEntry;
    std::wstring widthEntry;
    std::wstring rectHeightEntry;
    std::wstring sizeEntry;
    std::wstring radiusEntry;
    host::StringList bSizes;  // the first column of the material table when B sizes are shown
    double elevationOffset = 0.0;  // SELV less the shown height

private:
    void SetUpByMode();
    void SetUpHeight();
    void SetUpPipeSizes();
    void SetUpRadius();
    void SetUpDuctSizes();
    void ShowOnly(std::initializer_list<int> shown);
    // The check before OK and 区間指定; false with the focus on the failing field.
    bool CheckEntries();
    bool CheckHeight();
    bool CheckSize();
    void ReformatLeftField(int id);
    void Finish(int answer);

    bool m_ready = false;  // set up and not yet ended: the controls hold the entries
};
