/*
 * Turns file coordinates of the element at the import list's cursor into DXF lines appended to the
 * state's importDxfText, so the cursor must be set first and calls must follow the order of the
 * entities. Both writers take a point relative to the work point and turn it by the element's
 * insert rotation. The connection point writer also classifies the arm vector, stores its angle
 * text in the element, and for equipment and boxes replaces the turned point with a position
 * computed from the variant and the parameter list. With no cursor the writers append nothing.
 */
#include "AddIn/KXCeq/import/connect_points.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/number_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kxceq {
namespace connect_points {

// Drawing units: an offset up to this size counts as no offset, so rounding in the file's numbers
// cannot push an arm along an axis into a quadrant.
constexpr double kArmTolerance = 0.00001;

double Number(const std::wstring& text)
{
    return host::WtoF(text);
}

// "%lf" in the coordinate form: "-0.000000" becomes "0.0".
std::wstring Coordinate(double value)
{
    std::wstring text = host::Format(L"%lf", value);
    CleanNumberText(text, 0);
    return text;
}

// A table value: "-%lf" of the magnitude when negative, "0.0" for zero.
std::wstring TableCoordinate(double value)
{
    // Negative zero also compares equal to 0.0, so a product such as -h * sign with h = 0 comes
    // out as "0.0" without a minus sign.
    if (value == 0.0)
        return L"0.0";
    std::wstring text = value < 0.0 ? host::Format(L"-%lf", -value) : host::Format(L"%lf", value);
    CleanNumberText(text, 0);
    return text;
}

bool IsEquipmentKey(const std::wstring& key)
{
    return key == L"|6|2" || key == L"|6|3" || key == L"|16|2" || key == L"|16|3";
}

bool IsBoxKey(const std::wstring& key)
{
    return key == L"|7|2" || key == L"|7|3";
}

struct Place {
    double x, y;
};

// Fixed end positions of equipment (h: half its width with the flanges), nullopt for "rotated".
std::optional<Place> EquipmentEnd(int placement, int end, double h)
{
    // Ends 1 and 3 keep the position worked out from the file; the caller sees nullopt and leaves
    // its turned coordinates alone.
    if (end == 1 || end == 3)
        return std::nullopt;
    // The caller admits ends 1 to 4, so what is not 2 here is 4, the opposite side. Placement 1
    // with h = 225 puts end 2 at (0, -225) and end 4 at (0, 225).
    const double sign = end == 2 ? 1.0 : -1.0;
    switch (placement) {
        case 1: return Place{0.0, -h * sign};
        case 2: return Place{0.0, h * sign};
        case 3: return Place{-h * sign, 0.0};
        case 4: return Place{h * sign, 0.0};
        case 5:
        case 6: return Place{0.0, 0.0};
        default: return std::nullopt;
    }
}

// Fixed end positions of boxes and chambers (l: half the length, w: half the width).
std::optional<Place> BoxEnd(int placement, int end, double l, double w)
{
    struct Multiples {
        double xOfL, xOfW, yOfW;
    };
    // Rows are placements 1 to 6, columns ends 1 to 4, entries the factors of l and w. Placement 1
    // with l = 300 and w = 200 gives (-300, 0), (0, -200), (300, 0) and (0, 200). In rows 3 to 6
    // two of the ends lie on the block's origin.
    static const Multiples kEnds[6][4] = {
        {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}},
        {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 0}, {0, -1, 0}, {0, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, -1, 0}},
        {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
        {{1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}},
    };
    if (placement < 1 || placement > 6)
        return std::nullopt;
    // Only the placement is checked above; end must already be 1 to 4 or the index leaves the
    // table.
    const Multiples& m = kEnds[placement - 1][end - 1];
    return Place{m.xOfL * l + m.xOfW * w, m.yOfW * w};
}

// A CEQ parameter of the list ("KEY=value;"), 0 when absent.
double ParameterValue(const std::wstring& list, const wchar_t* key)
{
    const std::wstring search = std::wstring(key) + L"=";
    std::size_t at = 0;
    while ((at = list.find(search, at)) != std::wstring::npos) {
        // A hit counts only at the start of the list or after ";", so looking for "A" in
        // "WA=5;A=3;" passes over the "A=" inside "WA=" and gives 3. The text handed on runs to
        // the end of the list, so the conversion has to stop at the next ";".
        if (at == 0 || list[at - 1] == L';')
            return host::WtoF(list.c_str() + at + search.size());
        at += search.size();
    }
    return 0.0;
}

}  // namespace connect_points

void CeqImport_WritePlanPoint(ExchangeState& state, double x, double y, int mode, int shift)
{
    using namespace connect_points;
    const ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr)
        return;
    // The offset from the work point is added to the insert point relative to the block's base.
    // With workX 1000, insertX 500 and blockBaseX 200, a file x of 1100 becomes 1100 - (1000 -
    // 300) = 400. Any other shift value takes x and y as already moved.
    if (shift == 0) {
        x -= Number(e->workX) - (Number(e->insertX) - Number(e->blockBaseX));
        y -= Number(e->workY) - (Number(e->insertY) - Number(e->blockBaseY));
    }
    // The formulas below turn the point by -theta, which undoes the insert's rotation: at 90
    // degrees (1, 0) becomes (0, -1). Mode 1 negates the angle and gives (0, 1) instead.
    const double theta = mode == 1 ? -e->insertRotation : e->insertRotation;
    const std::wstring px = Coordinate(x * std::cos(theta) + y * std::sin(theta));
    const std::wstring py = Coordinate(y * std::cos(theta) - x * std::sin(theta));
    const wchar_t* xCode = mode == 0 ? L" 10\n" : mode == 1 ? L"1040\n" : L" 11\n";
    const wchar_t* yCode = mode == 0 ? L" 20\n" : mode == 1 ? L"1040\n" : L" 21\n";
    state.importDxfText += xCode + px + L"\n" + yCode + py + L"\n";
}

void CeqImport_ClassifyArmVector(double dx, double dy, int& axis, int& quadrant)
{
    const double t = connect_points::kArmTolerance;
    axis = 0;
    quadrant = 0;
    // When both offsets are within the tolerance, axis and quadrant both stay 0, which the angle
    // text reads as no direction. At most one of the two is set: (5, 0.000001) is axis 1, (5, 5)
    // is quadrant 1.
    const bool xNone = std::fabs(dx) <= t, yNone = std::fabs(dy) <= t;
    if (xNone && !yNone)
        axis = dy > t ? 2 : 4;
    else if (!xNone && yNone)
        axis = dx > t ? 1 : 3;
    else if (!xNone && !yNone)
        quadrant = dx > 0 ? (dy > 0 ? 1 : 4) : (dy > 0 ? 2 : 3);
}

void CeqImport_ArmAngleText(std::wstring& text, int axis, int quadrant, double dx, double dy)
{
    static const wchar_t* const kAxisTexts[] = {L"0.000000", L"90.000000", L"180.000000",
                                                L"270.000000"};
    // The axis wins over the quadrant, and its fixed text keeps a tiny cross offset from showing
    // up as an angle such as 0.000011.
    if (axis >= 1 && axis <= 4) {
        text = kAxisTexts[axis - 1];
        return;
    }
    if (quadrant < 1 || quadrant > 4) {
        text = L"0";
        return;
    }
    // The magnitudes give an angle between 0 and 90 degrees, which the quadrant then unfolds: (-1,
    // 1) has a = 45 and quadrant 2, so 180 - 45 = 135.
    const double a = std::atan2(std::fabs(dy), std::fabs(dx)) * 180.0 / std::numbers::pi;
    const double angles[] = {a, 180.0 - a, 180.0 + a, 360.0 - a};
    text = host::Format(L"%lf", angles[quadrant - 1]);
}

void CeqImport_WriteConnectPoint(ExchangeState& state, const std::wstring& handle,
                                 const std::wstring& owner, int end)
{
    using namespace connect_points;
    ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr || end < 1 || end > 4)
        return;
    const std::wstring& key = e->elementKey;
    const bool equipment = IsEquipmentKey(key), box = IsBoxKey(key);
    // Equipment takes its end 3 from the second connection point; in the other cases end n reads
    // points[n - 1].
    const ImportConnectPoint& source =
        (end == 3 && equipment) ? e->points[1] : e->points[static_cast<std::size_t>(end - 1)];
    const double dx = Number(source.x) - Number(e->workX);
    const double dy = Number(source.y) - Number(e->workY);
    // The arm angle is taken from the offsets before they are turned, so it is measured in the
    // file's axes, not the block's. Equipment and boxes leave armTexts as it was.
    if (!equipment && !box) {
        int axis = 0, quadrant = 0;
        CeqImport_ClassifyArmVector(dx, dy, axis, quadrant);
        CeqImport_ArmAngleText(e->armTexts[static_cast<std::size_t>(end - 1)], axis, quadrant,
                               dx, dy);
    }
    const double theta = e->insertRotation;
    std::wstring px = Coordinate(dx * std::cos(theta) + dy * std::sin(theta));
    std::wstring py = Coordinate(dy * std::cos(theta) - dx * std::sin(theta));
    std::optional<Place> fixed;
    if (equipment) {
        // Half the width with a TW on both sides: WA = 400 and TW = 25 give (400 + 50) / 2 = 225.
        const double h = (ParameterValue(e->parameterList, L"WA") +
                          2.0 * ParameterValue(e->parameterList, L"TW")) / 2.0;
        fixed = EquipmentEnd(e->variant, end, h);
    } else if (box) {
        fixed = BoxEnd(e->variant, end, ParameterValue(e->parameterList, L"LA") / 2.0,
                       ParameterValue(e->parameterList, L"WA") / 2.0);
    }
    // Fixed positions are already in the block's frame and must not be turned. A variant outside 1
    // to 6 has none, and the turned point stands.
    if (fixed) {
        px = TableCoordinate(fixed->x);
        py = TableCoordinate(fixed->y);
    }
    std::wstring& out = state.importDxfText;
    // The point's height is not carried over: group 30 below is written as 0.0 for all ends.
    // Colour, linetype and lineweight must come before the AcDbPoint marker, since they belong to
    // the AcDbEntity part.
    out += L"  0\nPOINT\n  5\n" + handle + L"\n330\n" + owner +
           L"\n100\nAcDbEntity\n  8\n_KX_CONNECT\n";
    // Group 370 is a lineweight in hundredths of a millimetre, and group 62 is the colour, where 0
    // means ByBlock. Branches that leave a group out leave it to the DXF default, ByLayer.
    if (e->kind == kPipeElement) {
        out += L"  6\nContinuous\n";
        if (!e->kindCode.starts_with(L"A"))
            out += L"370\n    25\n";
    } else if ((e->kindCode == L"3" || e->kindCode == L"13") && e->subCode2 == L"1") {
        out += L"  6\nContinuous\n 62\n     2\n";
    } else {
        out += L"  6\nByBlock\n 62\n     0\n370\n    15\n";
    }
    out += L"100\nAcDbPoint\n 10\n" + px + L"\n 20\n" + py + L"\n 30\n0.0\n";
}

}  // namespace kxceq
