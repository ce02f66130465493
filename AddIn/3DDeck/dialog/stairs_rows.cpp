/*
 * Ties the rows of the stairs grid to the shared stage settings through one table, which supplies
 * both the captions and the values. CheckStairRows walks that table, turns each text into its
 * number in place and stops at the first row it refuses.
 */
#include "AddIn/3DDeck/dialog/stairs_rows.h"

#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/input_checks.h"

#include <cwchar>

namespace deck {

namespace {

// The value is a member pointer, not an address, so StairRowValue applies it to the Stage() object
// at each call.
struct StairRowSpec {
    const wchar_t* caption;
    StageGridValue StageSettings::*value;
};

constexpr StairRowSpec kStairRowSpecs[kStairRowCount] = {
    {L"階段幅", &StageSettings::stairWidth},
    {L"階段長さ", &StageSettings::stairLength},
    {L"踊場長さ", &StageSettings::landingLength},
    {L"蹴上げ", &StageSettings::riserHeight},
    {L"踏面厚", &StageSettings::treadThickness},
    {L"手摺高さ", &StageSettings::stairRailHeight},
    {L"手摺水平支持材高さ", &StageSettings::stairMidRailHeight},
    {L"手摺垂直支持材本数", &StageSettings::stairRailPosts},
};

// Index of the post count in kStairRowSpecs; it has to follow if the rows are reordered.
constexpr int kStairPostsRow = 7;
constexpr double kShortestStairLength = 0.5;
constexpr int kMostStairPosts = 9;
constexpr wchar_t kStairRowRefusal[] = L"を正しく入力して下さい。　";
constexpr wchar_t kTooManyStairPosts[] = L"手摺垂直支持材本数は９本以内を指定して下さい。　";

}  // namespace

const wchar_t* StairRowCaption(int row)
{
    return row >= 0 && row < kStairRowCount ? kStairRowSpecs[row].caption : L"";
}

StageGridValue* StairRowValue(int row)
{
    return row >= 0 && row < kStairRowCount ? &(Stage().*kStairRowSpecs[row].value) : nullptr;
}

int CheckStairRows(std::wstring& message)
{
    for (int row = 0; row < kStairRowCount; ++row) {
        StageGridValue& value = *StairRowValue(row);
        const std::wstring refusal = std::wstring(kStairRowSpecs[row].caption) + kStairRowRefusal;
        // An empty text gets past this test and then reads as 0: rows 0 to 6 refuse it as below
        // 0.5, while row 7 accepts it as no posts.
        if (!Steel3D_IsUnsignedDecimal(value.text)) {
            message = refusal;
            return row;
        }
        if (row == kStairPostsRow) {
            // The leading digits: 2.5 posts are 2.
            value.value = static_cast<double>(std::wcstol(value.text.c_str(), nullptr, 10));
            if (value.value < 0 || value.value > kMostStairPosts) {
                message = value.value < 0 ? refusal : std::wstring(kTooManyStairPosts);
                return row;
            }
            continue;
        }
        value.value = std::wcstod(value.text.c_str(), nullptr);
        if (value.value < kShortestStairLength) {
            message = refusal;
            return row;
        }
    }
    return -1;
}

}  // namespace deck
