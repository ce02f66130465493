/*
 * Reads, checks and writes the note and list sizes kept in WireTool.ini. WireToolIniPath finds the
 * file first; its result goes to the readers, which fall back to built-in defaults when there is
 * no file or a key is missing. The writers need a real path and do not validate, so a caller runs
 * NoteSettingsValid or ListSettingsValid beforehand. Note values stay texts between reading and
 * writing, while arc radii and list sizes are handled as numbers.
 */
#include "AddIn/WireBundle/common/wire_tool_settings.h"

#include "AddIn/WireBundle/common/wire_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

namespace wirebundle {

namespace {

// These names are the stored format: renaming one makes existing files read as defaults. The
// height and width keys serve both the note and the list, and only the section keeps them apart.
constexpr wchar_t kHeightKey[] = L"文字高さ";
constexpr wchar_t kWidthKey[] = L"文字幅";
constexpr wchar_t kSpacingKey[] = L"行間隔";
constexpr wchar_t kOffsetKey[] = L"オフセット";
constexpr wchar_t kCorrectionKey[] = L"引出線角度補正";
constexpr wchar_t kAngleKey[] = L"補正角度";
constexpr wchar_t kMajorRadiusKey[] = L"楕円弧長径";
constexpr wchar_t kMinorRadiusKey[] = L"楕円弧短径";
constexpr wchar_t kRowHeightKey[] = L"行高さ";
constexpr wchar_t kLeftMarginKey[] = L"オフセット1";
constexpr wchar_t kRightMarginKey[] = L"オフセット2";

// Gives the stored form of a number, so 3 becomes "3.0" and 12.34 becomes "12.3". The readers also
// use it to turn a numeric default into the fallback text.
std::wstring OneDecimal(double value)
{
    return host::Format(L"%.1f", value);
}

}  // namespace

std::optional<std::filesystem::path> WireToolIniPath(const std::wstring& mainSettingsFile)
{
    if (mainSettingsFile.empty())
        return std::nullopt;
    const std::wstring system =
        host::ReadProfileString(mainSettingsFile, L"環境設定", L"ｼｽﾃﾑ", L"");
    if (system.empty())
        return std::nullopt;
    // The path is only put together here; nothing checks that the folder or the file exists.
    return host::ToPath(system) / "WireTool.ini";
}

NoteSettingTexts ReadNoteSettingTexts(BuildKind build,
                                      const std::optional<std::filesystem::path>& file)
{
    // Filled by position, so the order must follow the members of NoteSettingTexts. Each value is
    // then passed as the fallback of its own key below.
    NoteSettingTexts texts{L"2.0", L"1.6", L"2.5", L"4.0", true, L"15.0"};
    if (!file)
        return texts;
    const std::wstring section = NoteSectionOf(build);
    const auto read = [&](const wchar_t* key, const std::wstring& fallback) {
        return host::ReadProfileString(*file, section, key, fallback);
    };
    texts.textHeight = read(kHeightKey, texts.textHeight);
    texts.textWidth = read(kWidthKey, texts.textWidth);
    texts.lineSpacing = read(kSpacingKey, texts.lineSpacing);
    texts.offset = read(kOffsetKey, texts.offset);
    // Only the exact word turns the correction on: "ON", "1" or an empty text leave it off.
    texts.angleCorrection = read(kCorrectionKey, kCorrectionOn) == kCorrectionOn;
    texts.correctionAngle = read(kAngleKey, texts.correctionAngle);
    return texts;
}

NoteArcRadii ReadNoteArcRadii(BuildKind build, const std::optional<std::filesystem::path>& file)
{
    NoteArcRadii radii;
    if (!file)
        return radii;
    const std::wstring section = NoteSectionOf(build);
    // The member's default goes in as the fallback text and comes back through the same
    // conversion: with no key, 0.8 travels as "0.8".
    radii.major =
        host::WtoF(host::ReadProfileString(*file, section, kMajorRadiusKey, OneDecimal(radii.major)));
    radii.minor =
        host::WtoF(host::ReadProfileString(*file, section, kMinorRadiusKey, OneDecimal(radii.minor)));
    return radii;
}

bool NoteSettingsValid(const NoteSettingTexts& texts)
{
    // The angle counts only while the correction is on: "0" passes with it off and is refused with
    // it on.
    return host::WtoF(texts.offset) >= 0 && host::WtoF(texts.textHeight) > 0 &&
           host::WtoF(texts.textWidth) > 0 && host::WtoF(texts.lineSpacing) >= 0 &&
           (!texts.angleCorrection || host::WtoF(texts.correctionAngle) > 0);
}

bool WriteNoteSettings(BuildKind build, const std::filesystem::path& file,
                       const NoteSettingTexts& texts)
{
    const std::wstring section = NoteSectionOf(build);
    const auto write = [&](const wchar_t* key, const std::wstring& value) {
        return host::WriteProfileString(file, section, key, value);
    };
    // The chain stops at the first failed write, so keys before it may already hold new values
    // when false is returned. Texts are normalised on the way: "3" is stored as "3.0".
    return write(kHeightKey, OneDecimal(host::WtoF(texts.textHeight))) &&
           write(kWidthKey, OneDecimal(host::WtoF(texts.textWidth))) &&
           write(kSpacingKey, OneDecimal(host::WtoF(texts.lineSpacing))) &&
           write(kOffsetKey, OneDecimal(host::WtoF(texts.offset))) &&
           write(kCorrectionKey, texts.angleCorrection ? kCorrectionOn : kCorrectionOff) &&
           write(kAngleKey, OneDecimal(host::WtoF(texts.correctionAngle)));
}

ListSettings ReadListSettings(const std::optional<std::filesystem::path>& file)
{
    ListSettings settings;
    if (!file)
        return settings;
    const auto read = [&](const wchar_t* key, double fallback) {
        return host::WtoF(host::ReadProfileString(*file, kListSection, key, OneDecimal(fallback)));
    };
    settings.textHeight = read(kHeightKey, settings.textHeight);
    settings.textWidth = read(kWidthKey, settings.textWidth);
    settings.rowHeight = read(kRowHeightKey, settings.rowHeight);
    settings.leftMargin = read(kLeftMarginKey, settings.leftMargin);
    settings.rightMargin = read(kRightMarginKey, settings.rightMargin);
    return settings;
}

bool ListSettingsValid(const ListSettings& settings)
{
    // Equal heights are refused: 2.5 over 2.5 fails, the default 5.0 over 2.5 passes. The other
    // sizes are not looked at.
    return settings.rowHeight > settings.textHeight;
}

bool WriteListSettings(const std::filesystem::path& file, const ListSettings& settings)
{
    const auto write = [&](const wchar_t* key, double value) {
        return host::WriteProfileString(file, kListSection, key, OneDecimal(value));
    };
    // As with the note, a failed write ends the chain and leaves the earlier keys written.
    return write(kHeightKey, settings.textHeight) && write(kWidthKey, settings.textWidth) &&
           write(kRowHeightKey, settings.rowHeight) && write(kLeftMarginKey, settings.leftMargin) &&
           write(kRightMarginKey, settings.rightMargin);
}

}  // namespace wirebundle
