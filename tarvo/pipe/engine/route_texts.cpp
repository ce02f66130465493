// Heights, height texts, trailing zeros and settings switches of the pipe route engine.
#include "tarvo/pipe/engine/route_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/app/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace {

std::wstring LevelAttribute(host::ObjectId id, const wchar_t* key)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, key);
}

// "%.1f" without a trailing ".0".
std::wstring OneDecimal(double value)
{
    std::wstring text = host::Format(L"%.1f", value);
    TrimDecimalZeros(text, 1);
    return text;
}

}  // namespace

double PipeComn_GetPartLevel(host::ObjectId part, int mode, const PipeLevelMemory* palette)
{
    const double centre = host::WtoF(LevelAttribute(part, L"S401"));
    double offset = std::fabs(host::WtoF(LevelAttribute(part, L"$P04")));
    if (offset == 0.0 && palette != nullptr)
        offset = palette->drawingMode == 2 ? 0.0 : std::fabs(host::WtoF(palette->lastP04));
    if (mode == 0)
        return centre + offset;
    if (mode == 1)
        return centre;
    return centre - offset;
}

void PipeComn_FormatSizeText(std::wstring& out, host::ObjectId part, std::wstring* heightText)
{
    const std::wstring height = LevelAttribute(part, L"S401");
    const std::wstring offset = LevelAttribute(part, L"$P04");
    if (heightText == nullptr) {
        out = height.empty() || offset.empty()
                  ? host::Format(L"%.0lf", host::WtoF(height))
                  : OneDecimal(host::WtoF(height) - host::WtoF(offset));
        return;
    }
    out = height;
    if (!heightText->empty() && !offset.empty())
        *heightText = OneDecimal(host::WtoF(*heightText) - host::WtoF(offset));
}

void TrimDecimalZeros(std::wstring& text, int count)
{
    if (count <= 0 || text.size() < static_cast<std::size_t>(count) + 1)
        return;
    const std::wstring ending = L"." + std::wstring(static_cast<std::size_t>(count), L'0');
    if (text.ends_with(ending))
        text.erase(text.size() - ending.size());
}

bool IsIniOptionOn(const CPipeView* /*palette*/, const std::wstring& key, std::wstring* value,
                   const std::wstring& section)
{
    if (key == L"TARVO_XYZ" || key == L"RC+POINT")
        return true;
    const std::wstring read = tarvo::ReadSetting(section, key);
    if (value != nullptr)
        *value = read;
    if (key == L"PIPE_DIR_SUCCEED")
        return false;
    return read.find(L"ON") != std::wstring::npos;
}
