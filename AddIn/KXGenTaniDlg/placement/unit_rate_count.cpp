#include "AddIn/KXGenTaniDlg/placement/unit_rate_count.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>

namespace gentani {

UnitRateCount CountPartsForRate(const std::wstring& rateText, double areaM2)
{
    UnitRateCount result;
    if (const auto star = rateText.find(L'*'); star != std::wstring::npos) {
        const double fixed = host::WtoF(rateText.substr(star + 1));
        result.count = static_cast<int>(fixed);
        result.beforeRounding = result.count;
        return result;
    }
    const double rate = host::WtoF(rateText);
    result.beforeRounding = rate == 0.0 ? areaM2 : areaM2 / rate;
    result.count = static_cast<int>(std::ceil(result.beforeRounding));
    return result;
}

std::wstring ScaleValueForDrawingScale(const std::wstring& scaleList, double drawingScale)
{
    host::StringList fields = host::Split(scaleList, L",");
    if (fields.size() > 5)
        fields[5] = fields[5].substr(0, fields[5].find(L'/'));
    if (fields.empty() || fields[0].empty())
        return L"1.0";
    const auto field = [&fields](std::size_t index) {
        return index < fields.size() ? fields[index] : std::wstring();
    };
    const double s = drawingScale;
    if (s >= 1 && s < 10)
        return L"1.0";
    if (s >= 10 && s < 20)
        return field(5);
    if (s >= 20 && s < 30)
        return field(4);
    if (s >= 30 && s < 50)
        return field(3);
    if (s >= 50 && s < 100)
        return field(2);
    if (s >= 100 && s < 200)
        return field(1);
    return field(0);
}

double PartRotationDeg(double sectionAngleDeg)
{
    return sectionAngleDeg > 90.0 && sectionAngleDeg <= 270.0 ? sectionAngleDeg - 180.0
                                                              : sectionAngleDeg;
}

void GridSizeFor(double widthM, int totalCount, int& columns, int& rows)
{
    columns = std::max(static_cast<int>(widthM * 2.0), 1);
    rows = std::max(totalCount / columns, 1);
    if (totalCount % columns != 0)
        ++rows;
}

}  // namespace gentani
