/*
 * Derives the values of a CEQ entry that follow from a record's codes and sizes: the parameter
 * lines of certain fittings, the base height with its point text, and the heights of elbow ends.
 * The first two work on one record at a time. The end heights go over the whole list afterwards,
 * since they need both the base height set here and the linked marks of the ports.
 */
#include "AddIn/KXCeq/export/fitting_parameters.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/number_texts.h"

#include "host/base/numbers.h"

#include <array>
#include <initializer_list>
#include <string>

namespace kxceq {
namespace {

// Text and count change together, because the count is what limits how many lines a later step may
// still add.
void AppendLine(ExportElementRecord& record, const std::wstring& line)
{
    record.parameterLines += line + L"\n";
    ++record.parameterLineCount;
}

// The kind is the text between the first "(" and the first ")", and its place in the list counted
// from 1 is the number: a name holding "(FVD)" gives 3. Without a proper pair of brackets, or with
// a kind not listed, it is 0.
int DamperKind(const std::wstring& sbnm)
{
    const std::size_t open = sbnm.find(L'(');
    const std::size_t close = sbnm.find(L')');
    if (open == std::wstring::npos || close == std::wstring::npos || close < open)
        return 0;
    const std::wstring kind = sbnm.substr(open + 1, close - open - 1);
    static const wchar_t* const kKinds[] = {L"VD", L"FD", L"FVD", L"MD",  L"CD",
                                            L"PD", L"SFD", L"HFD", L"PFD", L"SFMD"};
    for (int i = 0; i < 10; ++i) {
        if (kind == kKinds[i])
            return i + 1;
    }
    return 0;
}

void SetChamberParameters(ExportElementRecord& r)
{
    // Lines collected earlier are dropped, so the chamber's own sizes are its only ones.
    r.parameterLines.clear();
    r.parameterLineCount = 0;
    const double l = r.la, h = r.ha, w = r.wa;
    // Above 70 the length is written less 35 on each side and the 35 goes into TW: 1000 gives
    // WA=930 and TW=35. At 70 or less the full size is kept with TW=0, so the result never falls
    // to zero or below through the deduction. HA and TH follow the same rule.
    AppendLine(r, L"WA=" + CleanNumber(l > 70 ? l - 70 : l, kIntegerForm));
    AppendLine(r, l > 70 ? L"TW=35" : L"TW=0");
    AppendLine(r, L"HA=" + CleanNumber(h > 70 ? h - 70 : h, kIntegerForm));
    AppendLine(r, h > 70 ? L"TH=35" : L"TH=0");
    AppendLine(r, w > 60 ? L"NA=30" : L"NA=0");
    AppendLine(r, w > 60 ? L"NB=30" : L"NB=0");
    // The box is written only when both limits are passed: w above 495 and h above 241. Otherwise
    // all five of its lines are written as zero, so the number of lines stays the same.
    const bool box = w - 60 - 50 > 385 && h - 25 > 216;
    static constexpr std::array<const wchar_t*, 5> kBoxLines{L"BX=385", L"BY=77", L"BZ=216",
                                                            L"BOX=50", L"BOZ=25"};
    static constexpr std::array<const wchar_t*, 5> kNoBoxLines{L"BX=0", L"BY=0", L"BZ=0",
                                                              L"BOX=0", L"BOZ=0"};
    for (const wchar_t* line : box ? kBoxLines : kNoBoxLines)
        AppendLine(r, line);
}

// The text with its third comma-separated field replaced by height (a joined id after it kept).
std::wstring WithHeight(const std::wstring& text, double height)
{
    // Height 5 put into "1,2,3,A" gives "1,2,5,A". A text with fewer than two commas has no third
    // field and comes back unchanged.
    const std::size_t first = text.find(L',');
    const std::size_t second = first == std::wstring::npos ? first : text.find(L',', first + 1);
    if (second == std::wstring::npos)
        return text;
    const std::size_t third = text.find(L',', second + 1);
    return text.substr(0, second + 1) + CleanNumber(height, 0) +
           (third == std::wstring::npos ? std::wstring() : text.substr(third));
}

}  // namespace

void SetFittingParameters(ExportElementRecord& r)
{
    const std::wstring& c1 = r.kindCode;
    const std::wstring& c3 = r.subCode2;
    // The cases exclude each other by their codes, and a record matching none gets no lines. The
    // damper and chamber cases share code "6" and are told apart by the second code alone.
    if ((c1 == L"6" || c1 == L"16") && c3 == L"1") {
        AppendLine(r, L"FG=" + std::to_wstring(DamperKind(r.sbnm)));
        AppendLine(r, L"FGH=0");
    } else if (c1 == L"7" && c3 == L"5") {
        AppendLine(r, L"NA=100");
        AppendLine(r, L"NB=100");
    } else if (c1 == L"3" && c3 == L"4") {
        AppendLine(r, r.sbnm.find(L"ハッチング") != std::wstring::npos ? L"FG=1" : L"FG=0");
    } else if (c1 == L"7" && c3 == L"1") {
        AppendLine(r, L"NB=0");
    } else if (c1 == L"6" && (c3 == L"2" || c3 == L"3")) {
        SetChamberParameters(r);
    }
}

void SetBasePointText(ExportElementRecord& r)
{
    const double start = host::WtoF(r.heightText);
    const double half = r.xScale * r.h1 * 0.5;
    // A rectangular duct is raised by half its scaled h1 whatever its placement, which is why it
    // is tested first. Other parts stay at their start height when SNAM names the reducer or the
    // placement is 3 or 4. With start 2000, scale 1 and h1 400 the raised base is 2200.
    if (r.kind == kDuctElement && r.rectangular != 0)
        r.baseHeight = start + half;
    else if (r.snam == L"拡大縮小" || r.variant == 3 || r.variant == 4)
        r.baseHeight = start;
    else
        r.baseHeight = start + half;
    r.basePointText =
        CleanNumber(r.x, 0) + L"," + CleanNumber(r.y, 0) + L"," + CleanNumber(r.baseHeight, 0);
}

void CeqExport_AdjustEndHeights(ExchangeState& state)
{
    // Uses the base height, so the base point step must have run for each record. Ends that are
    // absent, unlinked or without a point text keep what they have.
    for (ExportElementRecord* r = state.exportList.Head(); r != nullptr; r = r->next) {
        if (r->kind != kDuctElement || (r->kindCode != L"1" && r->kindCode != L"11"))
            continue;
        const int m = r->variant;
        const double z = r->baseHeight, j = r->xScale;
        for (int end = 0; end < 4; ++end) {
            ExportPort& port = r->ports[end];
            if (port.present == 0 || port.linked == 0 || port.pointText.empty())
                continue;
            double height = 0.0;
            if (m == 1 || m == 2)
                height = host::WtoF(r->heightText) + r->h1 * 0.5;
            else if (end == 0 && (m == 3 || m == 4))
                height = m == 3 ? z - j * r->r2 - j * r->w1 * 0.5 : z + j * r->r2 + j * r->w1 * 0.5;
            else if (end == 0 && (m == 5 || m == 6))
                height = z;
            else if (end == 1 && (m == 3 || m == 4))
                height = z;
            else if (end == 1 && (m == 5 || m == 6))
                height = m == 5 ? z + j * r->r2 + j * r->w2 * 0.5 : z - j * r->r2 - j * r->w2 * 0.5;
            else
                continue;  // ends 3 and 4 of placements 3 to 6, and other placements: no rule
            port.pointText = WithHeight(port.pointText, height);
        }
    }
}

void CeqExport_SetFittingParameters(ExchangeState& state)
{
    // An empty cursor makes this a no-op.
    if (state.exportList.cursor != nullptr)
        SetFittingParameters(*state.exportList.cursor);
}

void CeqExport_SetBasePointText(ExchangeState& state)
{
    if (state.exportList.cursor != nullptr)
        SetBasePointText(*state.exportList.cursor);
}

}  // namespace kxceq
