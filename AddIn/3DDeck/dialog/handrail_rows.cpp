/*
 * Holds the fixed table that describes the dialog's parameter rows and applies it to the shared
 * handrail settings. TitleHandrailRows fills in the titles before the grid is shown, and
 * CheckHandrailRows later turns the typed texts into numbers and stops at the first one it
 * refuses.
 */
#include "AddIn/3DDeck/dialog/handrail_rows.h"

#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/Steel3D/input_checks.h"

#include <cstdlib>

namespace deck {

namespace {

// The key starts the message for a text that is no number, while refusal is a whole message of its
// own. isCount selects both the stored field, intValue or realValue, and the limit that applies.
struct HandrailRowSpec {
    const wchar_t* title;
    const wchar_t* key;      // of the generic message
    const wchar_t* refusal;  // below 0.5 or above 9
    bool isCount;
};

// The order is that of settings.rows and of the grid: a moved entry would put a dimension into
// another row's values.
constexpr HandrailRowSpec kHandrailRowSpecs[kHandrailRowsInUse] = {
    {L"手摺高さ:Ｈ", L"手摺高さ", L"手摺高さを正しく入力して下さい。　", false},
    {L"水平支持材高さ:Ｓ", L"水平支持材高さ", L"水平支持材高さを正しく入力して下さい。　", false},
    {L"開口幅:Ｗ", L"開口幅", L"開口幅を正しく入力して下さい。　", false},
    {L"Ａ辺(開口部)垂直支持材数", L"Ａ辺垂直支持材数",
     L"Ａ辺垂直支持材数は９本以内を指定して下さい。　", true},
    {L"Ｂ辺垂直支持材数", L"Ｂ辺垂直支持材数", L"Ｂ辺垂直支持材数を９本以内を指定して下さい。　",
     true},
    {L"Ｃ辺垂直支持材数", L"Ｃ辺垂直支持材数", L"Ｃ辺垂直支持材数を９本以内を指定して下さい。　",
     true},
    {L"Ｄ辺垂直支持材数", L"Ｄ辺垂直支持材数", L"Ｄ辺垂直支持材数を９本以内を指定して下さい。　",
     true},
};

constexpr double kShortestHandrailLength = 0.5;
constexpr int kMostSupportsPerSide = 9;

}  // namespace

void TitleHandrailRows()
{
    HandrailSettings& settings = Handrail();
    for (int row = 0; row < kHandrailRowsInUse; ++row)
        settings.rows[static_cast<std::size_t>(row)].title = kHandrailRowSpecs[row].title;
    settings.rowCount = kHandrailRowsInUse;
}

int CheckHandrailRows(std::wstring& message)
{
    HandrailSettings& settings = Handrail();
    for (int row = 0; row < kHandrailRowsInUse; ++row) {
        const HandrailRowSpec& spec = kHandrailRowSpecs[row];
        HandrailRow& values = settings.rows[static_cast<std::size_t>(row)];
        // An empty text gets past this test and converts to 0: a length is then refused as below
        // 0.5, but a count is stored as 0 and passes.
        if (!Steel3D_IsUnsignedDecimal(values.valueText)) {
            message = std::wstring(spec.key) + L"を正しく入力して下さい。　";
            return row;
        }
        if (spec.isCount) {
            // A decimal count is cut to its whole part, as the C conversion does.
            values.intValue = static_cast<int>(std::wcstol(values.valueText.c_str(), nullptr, 10));
            // The count is stored before it is tested, so "12" is refused yet leaves 12 in
            // intValue, while "9.7" is cut to 9 and passes.
            if (values.intValue > kMostSupportsPerSide) {
                message = spec.refusal;
                return row;
            }
        } else {
            values.realValue = std::wcstod(values.valueText.c_str(), nullptr);
            if (values.realValue < kShortestHandrailLength) {
                message = spec.refusal;
                return row;
            }
        }
    }
    return -1;
}

}  // namespace deck
