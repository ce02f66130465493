// The quarters of the view that multileader placement turns its leader through, the names of
// text attachments and the lengthening step.
#include "kxcomn/data/mleader_drawing.h"
#include "kxcomn/data/numeric.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kxcomn::mleader {

double FoldToFirstQuarter(double angleDeg)
{
    if (angleDeg < 90.0)
        return angleDeg;
    if (angleDeg < 180.0)
        return 180.0 - angleDeg;
    if (angleDeg < 270.0)
        return angleDeg - 180.0;
    return 360.0 - angleDeg;
}

ViewQuarters QuartersOfView(double twistDeg)
{
    const double u = FoldToFirstQuarter(twistDeg);
    ViewQuarters q;
    auto& b = q.bounds;
    b[0] = kxcomn::AngleInTurnDeg(-twistDeg);
    b[1] = kxcomn::AngleInTurnDeg(b[0] + u);
    b[2] = kxcomn::AngleInTurnDeg(b[0] + 90.0);
    b[3] = kxcomn::AngleInTurnDeg(b[2] + u);
    b[4] = kxcomn::AngleInTurnDeg(b[0] + 180.0);
    b[5] = kxcomn::AngleInTurnDeg(b[4] + u);
    b[6] = kxcomn::AngleInTurnDeg(b[0] + 270.0);
    b[7] = kxcomn::AngleInTurnDeg(b[6] + u);
    // The boundaries climb until they pass 360 and start again near 0.
    double previous = -99999.99999;
    q.wrapIndex = 7;
    for (int i = 0; i < 8; ++i) {
        if (!(b[static_cast<std::size_t>(i)] > previous)) {
            q.wrapIndex = i - 1;
            break;
        }
        previous = b[static_cast<std::size_t>(i)];
    }
    return q;
}

int SectorOf(double angleDeg, const ViewQuarters& quarters)
{
    const auto& b = quarters.bounds;
    for (int j = 0; j < 8; ++j) {
        const double lo = b[static_cast<std::size_t>(j)];
        const double hi = j == 7 ? b[0] + 360.0 : b[static_cast<std::size_t>(j + 1)];
        if (lo == hi)
            continue;
        const bool inside = j == quarters.wrapIndex ? (angleDeg >= lo && angleDeg < 360.0) ||
                                                          (angleDeg >= 0.0 && angleDeg < hi)
                                                    : lo <= angleDeg && angleDeg < hi;
        if (inside)
            return j + 1;
    }
    return 0;
}

int AttachmentOfName(const std::wstring& name)
{
    static constexpr std::pair<const wchar_t*, int> kNames[] = {
        {L"先頭行の上", 0},   {L"先頭行の中央", 1}, {L"先頭行の下", 7},
        {L"先頭行に下線", 6}, {L"文字の中央", 2},   {L"最終行の中央", 3},
        {L"最終行の下", 4},   {L"最終行に下線", 5}, {L"すべての文字に下線", 8},
    };
    for (const auto& [text, type] : kNames) {
        if (name == text)
            return type;
    }
    return 2;
}

double LengtheningStep(double step, double mirrorFreeDeg)
{
    // On a quarter boundary the sine is 0; the plain step keeps the length finite.
    const double sine = std::sin(mirrorFreeDeg * std::numbers::pi / 180.0);
    if (std::abs(sine) < 1e-9)
        return step;
    return step / sine;
}

}  // namespace kxcomn::mleader
