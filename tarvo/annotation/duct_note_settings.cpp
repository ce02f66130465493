// The duct note settings record and its reading from the annotation settings' file values.
#include "tarvo/annotation/duct_note_settings.h"

#include "tarvo/annotation/annotation_settings.h"
#include "tarvo/app/section/size_anno_text.h"
#include "tarvo/app/settings_access.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <optional>

namespace {

constexpr wchar_t kSection[] = L"ﾀﾞｸﾄ注記";

std::optional<std::wstring> ValueOf(const AutoAnnoSettings& settings, const std::wstring& key)
{
    return AutoAnno_FileValue(settings, kSection, key);
}

bool SwitchOf(const AutoAnnoSettings& settings, const wchar_t* key, bool fallback)
{
    const auto value = ValueOf(settings, key);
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
    notes.SizeNoteOn = SwitchOf(settings, L"ｻｲｽﾞ記入", notes.SizeNoteOn);
    notes.HeightNoteOn = SwitchOf(settings, L"高さ記入", notes.HeightNoteOn);
    notes.UseNoteOn = SwitchOf(settings, L"用途記入", notes.UseNoteOn);
    if (auto value = ValueOf(settings, L"丸ｻｲｽﾞ付加文字"))
        notes.RoundSizeSuffix = *value;
    if (auto value = ValueOf(settings, L"高さ付加文字"))
        notes.HeightPrefix = *value;
    for (std::size_t band = 0; band < notes.NoteTextHeight.size(); ++band) {
        const std::wstring key =
            host::Format(L"%s-%d", L"文字高さ", tarvo::ScaleBandLowerBound(static_cast<int>(band)));
        if (auto value = ValueOf(settings, key))
            notes.NoteTextHeight[band] = host::WtoF(*value);
    }
    if (auto value = ValueOf(settings, L"文字縦横比"))
        notes.NoteWidthFactor = host::WtoF(*value);
    if (auto value = ValueOf(settings, L"間隔"))
        notes.NoteSpacing = host::WtoF(*value);
    if (tarvo::ReadOption(L"EL_ANO_DISP").starts_with(L"ON"))
        notes.ElevationOn = SwitchOf(settings, L"EL", false);
    notes.ElevationKeyOn = SwitchOf(settings, L"EL", false);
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
    notes.ElevationKeyOn = table.elevation;
    return notes;
}

double DuctNote_TextHeight()
{
    const double scale = KxComn_GetGlobalScale();
    return scale * DuctNote_Settings().NoteTextHeight[tarvo::ScaleBandIndex(scale)];
}

double DuctNote_Gap() { return KxComn_GetGlobalScale() * DuctNote_Settings().NoteSpacing; }
