// The environment settings KXConfig.arx offers: each setting's option key in the main settings
// file (section "ｵﾌﾟｼｮﾝ", which says whether the setting is offered and serves as its value until
// the user sets one), where its value lives in KxConfig.ini, and the twelve-item hand-over list
// built from the values for Tarvo.arx. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kxconfig {

inline constexpr wchar_t kOptionSection[] = L"ｵﾌﾟｼｮﾝ";
inline constexpr wchar_t kEnvSection[] = L"環境設定";
inline constexpr wchar_t kConfigFileName[] = L"KxConfig.ini";

// Option keys of the main settings file.
namespace option {
inline constexpr wchar_t kConfigurationTool[] = L"CONFIGURATION_TOOL";
inline constexpr wchar_t kPlusMinus[] = L"PLUSMINUS";
inline constexpr wchar_t kBoss[] = L"直付";
inline constexpr wchar_t kSingleizeMark[] = L"SINGLEIZE_MARK";
inline constexpr wchar_t kAutoRouteSign[] = L"AUTOROUTESIGN";
inline constexpr wchar_t kExAttribute[] = L"EXATTRIBUTE";
inline constexpr wchar_t kRealAccuracy[] = L"REALACCURACY";
inline constexpr wchar_t kRealAccuracyAnno[] = L"REALACCURACY_ANNO";
inline constexpr wchar_t kLtScale[] = L"LTSCALE";
inline constexpr wchar_t kDimScale[] = L"DIMSCALE";
inline constexpr wchar_t kDrawAssist[] = L"ACAD_DRAW_ASSIST";
inline constexpr wchar_t kStandLength[] = L"STAND_LENGTH";
inline constexpr wchar_t kKeitouMode[] = L"KEITOU_MODE";
}  // namespace option

// Keys of KxConfig.ini [環境設定]; the last three options are also keys of its own [ｵﾌﾟｼｮﾝ].
namespace value {
inline constexpr wchar_t kPlusMinus[] = L"配管±";
inline constexpr wchar_t kBoss[] = L"ボス直付";
inline constexpr wchar_t kSingleizeMark[] = L"複線→単線時経路記号";
inline constexpr wchar_t kAutoRouteSign[] = L"単線経路記号";
inline constexpr wchar_t kSeparator[] = L"属性値区切り記号";
inline constexpr wchar_t kRealAccuracy[] = L"実数精度桁数";
inline constexpr wchar_t kRealAccuracyAnno[] = L"取付高注記精度桁数";
inline constexpr wchar_t kLtScale[] = L"線種尺度設定";
inline constexpr wchar_t kDimScale[] = L"寸法尺度設定";
}  // namespace value

inline constexpr int kHandOverItems = 12;

// The hand-over list: always twelve texts, empty for a setting not offered.
struct HandOver {
    std::vector<std::wstring> items = std::vector<std::wstring>(kHandOverItems);
    std::wstring annoDecimals;  // the value item 9 came from, for KXTA.arx
};

// The option's text from the main settings file; empty without a file, section or key.
std::wstring OptionText(const std::wstring& mainFile, const wchar_t* key);
// Whether the option's text holds "ON" anywhere (case counts).
bool OptionHoldsOn(const std::wstring& mainFile, const wchar_t* key);

// The value of a [環境設定] key through the common library (falling back to the main file's
// option); empty when missing.
std::wstring EnvValue(const wchar_t* key);
// The value of a key of KxConfig.ini with no fallback; empty when missing.
std::wstring ConfigValue(const wchar_t* section, const wchar_t* key);
// Writes KxConfig.ini; false when the common library could not.
bool WriteConfigValue(const wchar_t* section, const wchar_t* key, const std::wstring& text);

// "1" for "ON", else "0".
std::wstring OnFlag(std::wstring_view text);
// The part before the first (or last) comma, empty without one, and the part after it (the whole
// text without one).
std::wstring BeforeComma(std::wstring_view text, bool last);
std::wstring AfterComma(std::wstring_view text, bool last);

// The list as the load builds it: every setting whose option is not empty, read and derived.
HandOver LoadHandOver(const std::wstring& mainFile);

}  // namespace kxconfig
