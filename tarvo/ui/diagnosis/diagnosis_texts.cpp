// One row per text of the system diagnosis.
#include "tarvo/ui/diagnosis/diagnosis_texts.h"

#include <algorithm>
#include <iterator>

namespace tarvo::diagnosis {

namespace {

// The text points to a string literal, which lives as long as the program, so the table owns
// nothing.
struct DiagnosisTextRow {
    unsigned id;
    const wchar_t* text;
};
// The ids skip 633 and 635, so they cannot serve as indexes. The key texts are looked up as they
// stand in the settings file: changing one changes which setting is read. The three folder texts
// need their %s, which the caller fills with the standard parts folder.
constexpr DiagnosisTextRow kDiagnosisTexts[] = {
    {text::kEnvironmentSection, L"環境設定"},
    {text::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {text::kCsvNameDiffers, L"のCSVﾌｧｲﾙ名が違います"},
    {text::kNoCsvFile, L"にCSVﾌｧｲﾙがありません"},
    {text::kNoViewNumber, L"に視方向がありません"},
    {text::kCsvCheckKey, L"CSV診断"},
    {text::kStandardPartsKey, L"標準部品"},
    {text::kDuctRoutesFolder, L"%s\\経路\\ダクト"},
    {text::kPipeRoutesFolder, L"%s\\経路\\配管"},
    {text::kWiringRoutesFolder, L"%s\\経路\\配線"},
    {text::kStandardPartsMissing, L"標準部品が環境設定ﾌｧｲﾙに登録されていません"},
    {text::kRoutePartsKey, L"経路部品"},
    {text::kEquipmentLayerKey, L"機器画層"},
    {text::kEquipmentLayerMissing, L"機器画層が環境設定ﾌｧｲﾙに登録されていません"},
    {text::kDrawingFrameKey, L"図面枠"},
    {text::kDrawingFrameMissing, L"図面枠が環境設定ﾌｧｲﾙに登録されていません"},
    {text::kErrorFileKey, L"ｴﾗｰﾌｧｲﾙ"},
    {text::kErrorFileMissing, L"ｴﾗｰﾌｧｲﾙが環境設定ﾌｧｲﾙに登録されていません"},
    {text::kSeparatorKey, L"区切り記号"},
    {text::kSeparatorMissing, L"区切り記号が環境設定ﾌｧｲﾙに登録されていません"},
    {text::kDxfCheckKey, L"DXF診断"},
    {text::kRoutePartsMissing, L"経路部品が環境設定ﾌｧｲﾙに登録されていません"},
};

}  // namespace

std::wstring DiagnosisText(unsigned id)
{
    // A linear search in which the first match wins, so a second row with the same id would never
    // be reached.
    const auto row = std::find_if(std::begin(kDiagnosisTexts), std::end(kDiagnosisTexts),
                                  [&](const DiagnosisTextRow& r) { return r.id == id; });
    return row != std::end(kDiagnosisTexts) ? std::wstring(row->text) : std::wstring();
}

}  // namespace tarvo::diagnosis
