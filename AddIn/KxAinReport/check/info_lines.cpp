/*
 * Builds the check texts of one entity as plain strings, reading values only through the look-up
 * handed in. ComposeInfoLines fills the three lines choice by choice, sending codes through
 * LookUpParameterName and lengths through QuantityLine; WireTexts does the separate texts of
 * wiring routes. InfoModesOf and RouteTextAngle settle which modes apply and how a route text is
 * turned. Nothing is kept between calls: what the functions share arrives in InfoRun, whose
 * parameter table is searched from its first row.
 */
#include "AddIn/KxAinReport/check/info_lines.h"

#include "AddIn/KxAinReport/common/entity_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "kxcomn/data/numeric_helpers.h"

#include <cmath>

namespace kxreport {

namespace {

// An empty piece adds nothing, so two spaces stand only between pieces that have text.
void Append(std::wstring& line, const std::wstring& piece)
{
    if (piece.empty())
        return;
    line = line.empty() ? piece : line + L"  " + piece;
}

// Takes off a single leading minus, so "-2500" becomes "2500".
std::wstring DropOneMinus(std::wstring value)
{
    if (!value.empty() && value.front() == L'-')
        value.erase(0, 1);
    return value;
}

// trunc((v + 9) / 10) / 100: millimetres as metres, cut to two decimals.
std::wstring MillimetresAsMetres(double millimetres)
{
    // A whole millimetre past a full centimetre counts as the next one: 2500 gives 250.9, cut to
    // 250, so 2.50, while 2501 gives 251, so 2.51.
    const double metres = std::trunc((millimetres + 9.0) / 10.0) / 100.0;
    return host::Trim(CutToTwoDecimals(host::Format(L"%lf", metres)));
}

// An empty result can simply mean a missing value; noShape is set only when a duct has no known
// shape, and the caller then gives up the whole entity.
std::wstring SizeText(int kind, const AttributeLookUp& value, const InfoRun& run, bool& noShape)
{
    if (kind == 0 || kind == 3)
        return value(L"S002");
    if (kind == 1)
        return run.pipeBSize ? value(L"B120") : value(L"S120");
    if (kind == 2) {
        const int shape = DuctShapeFrom(value(L"S016"), value(L"S041"));
        if (shape < 0) {
            noShape = true;
            return {};
        }
        // Shape 0 has one size value; other shapes leave the block and share the width and height
        // reading with kinds above 3.
        if (shape == 0)
            return value(L"S120");
    }
    const std::wstring width = value(L"S121"), height = value(L"S122");
    // Both sides are needed, otherwise a half-filled "400×" would appear.
    if (width.empty() || height.empty())
        return {};
    return width + L"×" + height;
}

void AppendLookedUp(std::wstring& line, const std::wstring& id, const AttributeLookUp& value,
                    const InfoRun& run)
{
    const std::wstring code = value(id);
    if (!IsMissingValue(code))
        Append(line, LookUpParameterName(run.parameters, id, code));
}

std::wstring QuantityLine(int kind, int mode, const AttributeLookUp& value, const InfoRun& run)
{
    const std::wstring quantity = value(L"S304");
    // Without a quantity the additions in brackets below are dropped too.
    if (IsMissingValue(quantity))
        return {};
    std::wstring line = DropOneMinus(quantity);
    // Only route and symbol modes convert to metres; in the other modes the quantity stays as
    // stored, less its minus.
    if (mode == kInfoRoute || mode == kInfoSymbol) {
        double length = host::WtoF(line);
        // The slope is taken as rise over run, and dividing by the cosine turns a level length
        // into the length along the slope: 3000 at 0.75 has cosine 0.8, giving 3750 and the text
        // 3.75. Slopes up to 0.001 count as level.
        const double slope = std::fabs(host::WtoF(value(L"S402")));
        const double c = std::cos(std::atan(slope));
        if (slope > 0.001 && c > 0.0)
            length /= c;
        line = MillimetresAsMetres(length);
    }
    line = host::Trim(line);
    if (kind == 3 || run.ormund) {
        const std::wstring addition = value(L"S390");
        if (!IsMissingValue(addition))
            line += L"(" + MillimetresAsMetres(host::WtoF(DropOneMinus(addition))) + L")";
        const std::wstring further = value(L"S225");
        if (!IsMissingValue(further)) {
            // Goes up to the next hundredth once the excess reaches about a tenth of one: 1.234
            // gives 124.3, so 1.24, while 1.2305 gives 123.95, so 1.23.
            const double v = std::trunc(std::fabs(host::WtoF(further)) * 100.0 + 0.9) / 100.0;
            line += L"[" + host::Format(L"%.2f", v) + L"]";
        }
    }
    return line;
}

}  // namespace

bool IsMissingValue(const std::wstring& value)
{
    return value.empty() || value == L"-" || value == L"－";
}

std::wstring CutToTwoDecimals(const std::wstring& value)
{
    const std::size_t dot = value.find(L'.');
    // Texts with two decimals or fewer come back unchanged, so "2.5" is not padded.
    if (dot == std::wstring::npos || dot + 3 >= value.size())
        return value;
    return value.substr(0, dot + 3);
}

std::wstring LookUpParameterName(const std::vector<std::vector<std::wstring>>& table,
                                 const std::wstring& id, const std::wstring& code)
{
    for (const std::vector<std::wstring>& row : table) {
        if (row.size() < 2 || row[0] != id || host::Trim(row[1]) != code)
            continue;
        // The search goes on, so a later row with the same id and code can still supply the name.
        if (row.size() < 3)
            continue;  // a matching row without its name counts as not found
        return IsMissingValue(row[2]) ? std::wstring() : row[2];
    }
    return {};
}

std::optional<InfoLines> ComposeInfoLines(int kind, bool etatMarked, int mode,
                                          const AttributeLookUp& value,
                                          const std::vector<std::wstring>& entries,
                                          const InfoRun& run)
{
    const InfoChoices& choices = run.choices;
    const bool wiring = kind == 3;
    InfoLines lines;
    if (choices.size) {
        bool noShape = false;
        lines.line1 = SizeText(kind, value, run, noShape);
        // Gives up lines two and three as well, so the entity gets no text.
        if (noShape)
            return std::nullopt;
    }
    if (choices.section)
        AppendLookedUp(lines.line1, wiring ? L"S020" : L"SC03", value, run);
    if (choices.workItem)
        AppendLookedUp(lines.line1, L"S501", value, run);

    // Quantity, height and air volume are left out for ETAT-marked entities; size, section, work
    // item and material are not.
    if (choices.quantity && !etatMarked)
        lines.line2 = QuantityLine(kind, mode, value, run);
    if (choices.height && !etatMarked) {
        const std::wstring height = host::Trim(CutToTwoDecimals(value(L"S401")));
        if (!IsMissingValue(height))
            lines.line2 = lines.line2.empty() ? L"FL" + height : lines.line2 + L"  FL" + height;
    }
    if (choices.material)
        AppendLookedUp(lines.line2, kind == 1 ? L"S040" : L"S041", value, run);
    if (run.airVolumeMode && choices.airVolume && !etatMarked) {
        const std::wstring air = host::Trim(CutToTwoDecimals(value(L"S100")));
        if (!IsMissingValue(air))
            Append(lines.line2, air);
    }

    if (run.switchMode && mode == kInfoSwitch && choices.sw) {
        const auto has = [&](const wchar_t* id) {
            for (const std::wstring& entry : entries)
                if (entry.compare(0, 4, id) == 0)
                    return true;
            return false;
        };
        const std::wstring number = value(L"S001"), name = value(L"SBNM");
        // All four ids must be present, though only S001 and SBNM are printed, and one of those
        // two must have a value.
        if (has(L"S001") && has(L"SBNM") && has(L"S002") && has(L"SLV4") &&
            (!number.empty() || !name.empty()))
            lines.line3 = number + L" " + name;
    }
    return lines;
}

std::vector<std::wstring> WireTexts(const AttributeLookUp& value, const InfoRun& run)
{
    std::vector<std::wstring> texts;
    // Numbering starts at 2 and is padded to two digits, MW09 being followed by MW10. A gap ends
    // the list.
    for (int k = 2;; ++k) {
        const std::wstring id = k < 10 ? host::Format(L"MW0%d", k) : host::Format(L"MW%d", k);
        const std::wstring wire = value(id);
        if (wire.empty())
            break;
        std::wstring text;
        if (run.choices.size) {
            // The size is the text between the first and second "!", the section code the text
            // after the last: "a!b!c!d" gives "b" and the code "d".
            const std::size_t first = wire.find(L'!');
            if (first != std::wstring::npos) {
                const std::size_t next = wire.find(L'!', first + 1);
                text = wire.substr(first + 1, next == std::wstring::npos ? std::wstring::npos
                                                                         : next - first - 1);
            }
        }
        if (run.choices.section) {
            const std::size_t last = wire.rfind(L'!');
            const std::wstring code = last == std::wstring::npos ? L"" : wire.substr(last + 1);
            if (!code.empty()) {
                for (const std::vector<std::wstring>& row : run.parameters) {
                    if (row.size() < 2 || host::Trim(row[1]) != code)
                        continue;
                    if (row.size() >= 3 && !row[2].empty())
                        Append(text, row[2]);
                    break;
                }
            }
        }
        // Pushed even when empty, because WriteInfoTexts moves one row outward per entry.
        texts.push_back(text);
    }
    return texts;
}

std::vector<int> InfoModesOf(const std::wstring& partName, int etat, bool switchMode)
{
    std::vector<int> modes;
    // Value 3 counts as unmarked, as in EtatValueOf.
    if (etat == 3)
        etat = 0;
    // The modes add up: a marked part named KK gets both route and equipment. Names starting RBSL
    // or RBST, or RBS alone, get no symbol mode.
    if (partName.starts_with(L"RT") || etat != 0)
        modes.push_back(kInfoRoute);
    else if (partName.starts_with(L"RBS") && partName.size() > 3 && partName[3] != L'L' &&
             partName[3] != L'T')
        modes.push_back(kInfoSymbol);
    if (partName.starts_with(L"KK"))
        modes.push_back(kInfoEquipment);
    if (switchMode)
        modes.push_back(kInfoSwitch);
    return modes;
}

double RouteTextAngle(double angleDeg)
{
    double t = KxComn_C4O5I(angleDeg);
    // Exactly 90 stays and 270 becomes 90, so vertical pieces read the same way whichever end they
    // were drawn from.
    if (t > 90.0 && t <= 270.0)
        t -= 180.0;
    if (t >= 360.0)
        t -= 360.0;
    // The turn above leaves the pieces drawn toward the upper left below 0; the same direction
    // within the turn keeps the whole-degree conversions of the texts from rounding it off.
    if (t < 0.0)
        t += 360.0;
    return t;
}

}  // namespace kxreport
