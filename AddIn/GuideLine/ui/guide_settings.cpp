// The palette's values and the rules that keep them valid.
#include "AddIn/GuideLine/ui/guide_settings.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/part_blocks.h"

#include <cwchar>

namespace guideline {

GuideSettings& Settings()
{
    static GuideSettings settings;
    return settings;
}

double FieldNumber(const std::wstring& text)
{
    // Reads the longest numeric start of the text: "12mm" gives 12, and an empty text gives 0.
    return std::wcstod(text.c_str(), nullptr);
}

void InitialiseSettings(GuideSettings& settings)
{
    // Only these values are reset. The angle, gap, outside length and arrow kind survive when the
    // palette is made again.
    settings.m_mode = 1;
    settings.m_lineKind = 1;
    settings.m_layerColor = 0;
    std::wstring text;
    if (kxaddin::MainConfigData(L"引出線", L"黒丸サイズ", text))
        settings.m_dotSize = FieldNumber(text);
    if (kxaddin::MainConfigData(L"環境設定", L"作図線ﾚｲﾔｰ色", text) && !text.empty())
        settings.m_layerColor = static_cast<int>(FieldNumber(text));
}

double KeepAtLeast(double typed, double previous, double minimum)
{
    // A value equal to the minimum is accepted, so 0.1 passes for the angle step.
    return typed < minimum ? previous : typed;
}

void SetAreaPriority(GuideSettings& settings, bool on)
{
    settings.m_areaPriority = on ? 1 : 0;
    if (on)
        settings.m_lineKind = 1;
}

double DrawingScale()
{
    double scale = 1.0;
    // A failed call or a scale that is not positive falls back to 1, so callers can multiply or
    // divide by the result.
    if (KxComn_GetScale(&scale) != 0 || scale <= 0.0)
        return 1.0;
    return scale;
}

}  // namespace guideline
