// The palette's value rules: edit texts, entry checks, turns, view steps and small routines.
#include "tarvo/equipment/palette/kiki_values.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <climits>
#include <cmath>
#include <cwctype>
#include <numbers>

namespace tarvo::equipment {
namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The text before the last "-" of path, and its extension from the last "." on.
void SplitViewName(const std::wstring& path, std::wstring& base, std::wstring& extension)
{
    const std::size_t dash = path.rfind(L'-');
    base = dash == std::wstring::npos ? path : path.substr(0, dash);
    const std::size_t dot = path.rfind(L'.');
    extension = dot == std::wstring::npos ? std::wstring() : path.substr(dot);
}

}  // namespace

double NormalisedAngle(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

std::wstring ShownReal(double value)
{
    return TrimRealText(host::Format(L"%f", value), 1);
}

int KeptCount(int value)
{
    return value < 1 ? 1 : value;
}

double KeptScale(double value)
{
    return value <= 0.0 ? 1.0 : value;
}

std::wstring ShownHeight(double value)
{
    std::wstring text = KxComn_RealFormat(value, -1, 1);
    return text == L"-0" ? L"0" : text;
}

bool IsAcceptableNumericText(int kind, std::wstring_view text)
{
    switch (static_cast<NumericKind>(kind)) {
        case NumericKind::Real:
            if (text.empty())
                return false;
            if (IsDigit(text[0]))
                return true;
            return (text[0] == L'+' || text[0] == L'-') && text.size() > 1 && IsDigit(text[1]);
        case NumericKind::Count: {
            if (text.empty() || !IsDigit(text[0]))
                return false;
            const int value = host::WtoI(text);
            return value >= 1 && value <= 999;
        }
        case NumericKind::Scale: {
            if (text.empty() || !IsDigit(text[0]))
                return false;
            const double value = host::WtoF(text);
            return value >= 0.001 && value <= 99999.999;
        }
    }
    return true;
}

double TurnedAngle(double angleDeg, bool left, bool withBaseEntity)
{
    const double step = left ? 90.0 : -90.0;
    double angle = angleDeg + step;
    if (withBaseEntity)
        angle += step;
    if (angle >= 360.0)
        angle -= 360.0;
    if (angle < 0.0)
        angle += 360.0;
    return angle;
}

int ChooseNextView(int view, ViewStepPart& part, double& turnDeg,
                   const std::vector<unsigned>& viewNext, const std::vector<double>& viewTurn,
                   const std::function<bool(const std::wstring&)>& fileExists)
{
    if (view < 0 || static_cast<std::size_t>(view) >= viewNext.size() || part.drawingPath.empty() ||
        viewNext.empty())
        return view;
    std::wstring base, extension;
    SplitViewName(part.drawingPath, base, extension);
    double angle = turnDeg;
    std::size_t candidate = static_cast<std::size_t>(view);
    for (std::size_t step = 0; step < viewNext.size(); ++step) {
        if (candidate >= viewNext.size() || candidate >= viewTurn.size())
            return view;
        angle = NormalisedAngle(angle + viewTurn[candidate]);
        candidate = viewNext[candidate];
        if (candidate == static_cast<std::size_t>(view) || candidate >= viewNext.size())
            return view;
        const int c = static_cast<int>(candidate);
        const std::wstring named = host::Format(L"%s-%02d%s", base, c, extension);
        const bool found = fileExists(named) || fileExists(host::Format(L"%s-%02d.kxf", base, c)) ||
                           fileExists(host::Format(L"%s-%02d.dwg", base, c)) ||
                           (part.mode == 1 && part.parametricSymbol);
        if (found) {
            part.drawingPath = named;
            turnDeg = angle;
            return c;
        }
    }
    return view;
}

double ReadableAngle(double angleDeg, std::wstring_view code, bool& flip)
{
    double result = angleDeg;
    flip = false;
    if (angleDeg >= 90.0 && angleDeg <= 270.0) {
        result = 180.0 - angleDeg;
        flip = true;
    } else if (angleDeg > 270.0) {
        result = angleDeg - 360.0;
    }
    if (code == L"C" || code == L"D")
        flip = !flip;
    return result;
}

double RoundedToThousandths(double value)
{
    return std::floor(value * 1000.0 + 0.5) / 1000.0;
}

}  // namespace tarvo::equipment

std::wstring TrimRealText(std::wstring text, int mode)
{
    text = host::Trim(text, L" ");
    const std::size_t point = text.find(L'.');
    if (point == std::wstring::npos)
        return text;
    if (mode != 0 && mode != 1)
        return text.substr(0, point);
    while (text.size() > point + 2 && text.back() == L'0')
        text.pop_back();
    if (mode == 1) {
        const double value = host::WtoF(text);
        if (std::fabs(value) < static_cast<double>(INT_MAX) &&
            value == static_cast<double>(static_cast<int>(value)))
            text.erase(point);
    }
    return text;
}

void TrimNumberText(std::wstring& text)
{
    if (host::Trim(text, L" ").find(L'.') == std::wstring::npos)
        return;
    text = TrimRealText(text, 1);
}

int AddUniqueText(host::StringList& list, const std::wstring& text)
{
    if (text.empty())
        return 1;
    for (const std::wstring& entry : list)
        if (entry == text)
            return 0;
    list.push_back(text);
    return 0;
}

void SplitAfterFirstComma(const std::wstring& text, host::StringList& list)
{
    list.clear();
    const std::size_t comma = text.find(L',');
    if (comma == std::wstring::npos) {
        list.push_back(text);
        return;
    }
    list = host::Split(std::wstring_view(text).substr(comma + 1), L",");
}

double AngleBetween(const host::Point3d& from, const host::Point3d& to)
{
    return RootComn_Get2PointAngle(to, from);
}

host::Point3d RotateAbout(const host::Point3d& base, const host::Point3d& point, double angleDeg)
{
    const double distance = std::hypot(point.x - base.x, point.y - base.y);
    const double angle = (AngleBetween(base, point) + angleDeg) * std::numbers::pi / 180.0;
    return {base.x + distance * std::cos(angle), base.y + distance * std::sin(angle), 0.0};
}

host::Point3d RotateOffsetPoint(double x, double y, double distance, double angleDeg)
{
    const double angle = tarvo::equipment::NormalisedAngle(angleDeg) * std::numbers::pi / 180.0;
    return {x + distance * std::cos(angle), y + distance * std::sin(angle), 0.0};
}

void RotatePointAbout(double centreX, double centreY, double radius, double angleDeg, double& outX,
                      double& outY)
{
    const host::Point3d p = RotateOffsetPoint(centreX, centreY, radius, angleDeg);
    outX = p.x;
    outY = p.y;
}

int GetPartFamilyNumber(const host::StringList& attributes)
{
    const std::wstring value = CAttributeData().GetValueAtt(&attributes, L"SSCL");
    const std::size_t slash = value.rfind(L'/');
    if (value.empty() || slash == std::wstring::npos)
        return -1;
    return host::WtoI(std::wstring_view(value).substr(slash + 1));
}

void SetLinkViewNumber(int mode, int number, std::wstring& linkRecord)
{
    if (mode != 1 || linkRecord.empty())
        return;
    std::size_t bars[6];
    std::size_t at = 0;
    for (std::size_t& bar : bars) {
        bar = linkRecord.find(L'|', at);
        if (bar == std::wstring::npos)
            return;
        at = bar + 1;
    }
    linkRecord = host::Format(L"%s%02d%s", linkRecord.substr(0, bars[4] + 1), number,
                              linkRecord.substr(bars[5]));
}
