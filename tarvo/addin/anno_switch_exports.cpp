// The add-in interface's automatic-annotation switches and parameters.
#include "tarvo/addin/anno_switch_exports.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/section/size_anno_text.h"

#include "host/base/result.h"

#include <algorithm>
#include <iterator>

namespace tarvo::addin {
namespace {

constexpr int kPipeKind = 1;
constexpr int kDuctKind = 2;

// One row per state code: the switch of the settings it stands for.
struct AnnoSwitchRow {
    int code;
    bool& (*of)(AutoAnnoSettings&);
};
constexpr AnnoSwitchRow kAnnoSwitches[] = {
    {0, [](AutoAnnoSettings& s) -> bool& { return s.pipe.sizeEntry; }},
    {1, [](AutoAnnoSettings& s) -> bool& { return s.pipe.heightEntry; }},
    {10, [](AutoAnnoSettings& s) -> bool& { return s.duct.SizeNoteOn; }},
    {11, [](AutoAnnoSettings& s) -> bool& { return s.duct.HeightNoteOn; }},
    {12, [](AutoAnnoSettings& s) -> bool& { return s.duct.UseNoteOn; }},
};

bool* SwitchOf(int code)
{
    const auto row = std::find_if(std::begin(kAnnoSwitches), std::end(kAnnoSwitches),
                                  [&](const AnnoSwitchRow& r) { return r.code == code; });
    return row != std::end(kAnnoSwitches) ? &row->of(AutoAnno_Settings()) : nullptr;
}

}  // namespace

std::optional<int> AnnoSwitch(int code)
{
    const bool* on = SwitchOf(code);
    return on != nullptr ? std::optional<int>(*on ? 1 : 0) : std::nullopt;
}

bool SetAnnoSwitch(int code, int value)
{
    bool* on = SwitchOf(code);
    if (on == nullptr)
        return false;
    *on = value != 0;
    return true;
}

KXAnnoParam AnnoParameters()
{
    const double pipeHeight = KxceComn_GetScaleSize(kPipeKind);
    const double ductHeight = KxceComn_GetScaleSize(kDuctKind);
    const AutoAnnoSettings& settings = AutoAnno_Settings();
    KXAnnoParam out;
    out.ductHeightNote = settings.duct.HeightNoteOn ? 1 : 0;
    out.ductSizeNote = settings.duct.SizeNoteOn ? 1 : 0;
    out.ductUseNote = settings.duct.UseNoteOn ? 1 : 0;
    out.ductTextHeight = ductHeight;
    out.ductHeightSuffix = settings.duct.HeightPrefix;
    // The duct notes keep no field of their own for it: the settings files give it.
    out.ductSizeSuffix =
        AutoAnno_FileValue(settings, L"ﾀﾞｸﾄ注記", L"ｻｲｽﾞ付加文字").value_or(std::wstring());
    out.ductRouteDistance = settings.duct.NoteSpacing;
    out.ductWidthFactor = settings.duct.NoteWidthFactor;
    out.pipeHeightNote = settings.pipe.heightEntry ? 1 : 0;
    out.pipeSizeNote = settings.pipe.sizeEntry ? 1 : 0;
    out.pipeTextHeight = pipeHeight;
    out.pipeHeightSuffix = settings.pipe.heightPrefix;
    out.pipeSizeSuffix = settings.pipe.sizeSuffix;
    out.pipeRouteDistance = settings.pipe.routeDistance;
    out.pipeWidthFactor = settings.pipe.widthFactor;
    return out;
}

}  // namespace tarvo::addin

int KXAddinAnnoState(int code) noexcept
{
    return host::Guarded(-1, [&] { return tarvo::addin::AnnoSwitch(code).value_or(-1); });
}

void KXAddinSetAnnoState(int code, int value) noexcept
{
    (void)host::Guarded(false, [&] { return tarvo::addin::SetAnnoSwitch(code, value); });
}

void KXAddinAnnoText(int /*unused*/, std::wstring& suffix) noexcept
{
    (void)host::Guarded(0, [&] {
        suffix = AutoAnno_Settings().pipe.sizeSuffix;
        return 0;
    });
}

void KXAddinSetAnnoText(int /*unused*/, const wchar_t* suffix) noexcept
{
    (void)host::Guarded(0, [&] {
        AutoAnno_Settings().pipe.sizeSuffix = suffix != nullptr ? suffix : L"";
        return 0;
    });
}

void KXAddinGetAnnoParam(KXAnnoParam& parameters) noexcept
{
    (void)host::Guarded(0, [&] {
        parameters = tarvo::addin::AnnoParameters();
        return 0;
    });
}
