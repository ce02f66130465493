// The duct note settings record and its reading from the annotation settings' file values.
#include "tarvo/annotation/duct_note_settings.h"

#include "tarvo/annotation/annotation_settings.h"
#include "tarvo/app/section/size_anno_text.h"
#include "tarvo/app/settings_access.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <map>
#include <optional>

namespace {

constexpr wchar_t kSection[] = L"ﾀﾞｸﾄ注記";

using SectionValues = std::map<std::wstring, std::wstring>;

std::optional<std::wstring> ValueOf(const SectionValues& values, const std::wstring& key)
{
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

bool SwitchOf(const SectionValues& values, const wchar_t* key, bool fallback)
{
    const auto value = ValueOf(values, key);
    return value ? *value == L"ON" : fallback;
}

}  // namespace

DuctNoteSettings& DuctNote_Settings()
{
    static DuctNoteSettings settings;
    return settings;
}

void ResetDuctNoteSettings() { DuctNote_Settings() = DuctNoteSettings{}; }

DuctNoteSettings DuctNote_ReadSettings(const AutoAnnoSettings& settings)
{
    DuctNoteSettings notes;
    const auto section = settings.fileValues.find(kSection);
    if (section == settings.fileValues.end())
        return notes;
    const SectionValues& values = section->second;
    notes.SizeNoteOn = SwitchOf(values, L"ｻｲｽﾞ記入", notes.SizeNoteOn);
    notes.HeightNoteOn = SwitchOf(values, L"高さ記入", notes.HeightNoteOn);
    notes.UseNoteOn = SwitchOf(values, L"用途記入", notes.UseNoteOn);
    if (auto value = ValueOf(values, L"丸ｻｲｽﾞ付加文字"))
        notes.RoundSizeSuffix = *value;
    if (auto value = ValueOf(values, L"高さ付加文字"))
        notes.HeightPrefix = *value;
    for (std::size_t band = 0; band < notes.NoteTextHeight.size(); ++band) {
        const std::wstring key =
            host::Format(L"%s-%d", L"文字高さ", tarvo::ScaleBandLowerBound(static_cast<int>(band)));
        if (auto value = ValueOf(values, key))
            notes.NoteTextHeight[band] = host::WtoF(*value);
    }
    if (auto value = ValueOf(values, L"文字縦横比"))
        notes.NoteWidthFactor = host::WtoF(*value);
    if (auto value = ValueOf(values, L"間隔"))
        notes.NoteSpacing = host::WtoF(*value);
    if (tarvo::ReadOption(L"EL_ANO_DISP").starts_with(L"ON"))
        notes.ElevationOn = SwitchOf(values, L"EL", false);
    return notes;
}

DuctNoteSettings DuctNote_FromTable(const AutoAnnoNoteSettings& table)
{
    DuctNoteSettings notes;
    notes.SizeNoteOn = table.sizeEntry;
    notes.HeightNoteOn = table.heightEntry;
    notes.UseNoteOn = table.useEntry;
    notes.RoundSizeSuffix = table.sizeSuffix;
    notes.HeightPrefix = table.heightPrefix;
    notes.NoteTextHeight = table.textHeights;
    notes.NoteSpacing = table.routeDistance;
    notes.ElevationOn = table.elevation;
    return notes;
}

double DuctNote_TextHeight()
{
    const double scale = KxComn_GetGlobalScale();
    return scale * DuctNote_Settings().NoteTextHeight[tarvo::ScaleBandIndex(scale)];
}

double DuctNote_Gap() { return KxComn_GetGlobalScale() * DuctNote_Settings().NoteSpacing; }
