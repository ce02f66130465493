// The duct piece's size taken into the duct fitting part on the cursor.
#include "tarvo/equipment/palette/kiki_fitting_route_size.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/equipment/palette/kiki_follow_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <string>

namespace tarvo::equipment {
namespace {

// The result of the read is not checked. The text starts empty, and the callers go on only with a
// size above zero.
double PieceSize(host::ObjectId piece, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(piece, item, value);
    return host::WtoF(value);
}

std::wstring PieceParameter(host::ObjectId piece, const wchar_t* key)
{
    std::wstring value;
    (void)DuctParts_GetDuctParaValue(piece, value, key);
    return value;
}

// Four decimals, then the trailing zeros and a bare point are cut: 250 goes "250.0000", "250.",
// "250", and 12.5 ends as "12.5". The point stops the loop, so the zeros of a whole number such as
// 100 stay.
std::wstring FittingSizeText(double value)
{
    std::wstring text = host::Format(L"%.4f", value);
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

// Writes the sizes that differ from the fitting's; true when one did.
bool SetFittingSizes(const std::initializer_list<std::pair<std::wstring, double>>& sizes)
{
    bool changed = false;
    for (const auto& [name, value] : sizes) {
        std::wstring current;
        // Compared as numbers, so "250" and "250.0" count as the same size. A size that cannot be
        // read is written.
        if (DuctParts_GetTableSize(name, current) == 0 &&
            std::fabs(host::WtoF(current) - value) < 1e-6)
            continue;
        // The call stands left of the || so that it runs for every differing size, even after an
        // earlier one has set the flag.
        changed = DuctParts_SetTableSize(name, FittingSizeText(value)) == 0 || changed;
    }
    return changed;
}

}  // namespace

bool TakeDuctPieceSize(host::ObjectId piece, bool sectionPiece, double axisAngle, int view)
{
    if (piece.IsNull() || tarvo::duct::PartState().sizeTable.empty())
        return false;
    if (DuctParts_IsRectShape() == 0) {
        const double diameter = PieceSize(piece, L"S120");
        return diameter > 0 && SetFittingSizes({{L"D1", diameter}, {L"D2", diameter}});
    }
    FittingSize size{PieceSize(piece, L"S121"), PieceSize(piece, L"S122")};
    // Both sides must be above zero, otherwise neither is written.
    if (size.width <= 0 || size.height <= 0)
        return false;
    if (sectionPiece) {
        std::wstring plane;
        DuctCore_GetPlaneItemAngle(piece, plane, nullptr);
        size = SectionFittingSize(size.width, size.height, view, axisAngle,
                                  host::WtoI(PieceParameter(piece, L"単独配置:")), plane,
                                  host::WtoF(PieceParameter(piece, L"複線角度:")));
    }
    // The outlet of a tee or a cross is its third arm.
    const int outlet = DuctParts_GetArmCount(tarvo::duct::PartState().programCode) > 2 ? 3 : 2;
    // A 400 by 200 piece on a three-arm fitting writes W1 and W3 as 400, H1 and H3 as 200, and
    // leaves W2 and H2 alone.
    return SetFittingSizes({{L"W1", size.width},
                            {L"H1", size.height},
                            {host::Format(L"W%d", outlet), size.width},
                            {host::Format(L"H%d", outlet), size.height}});
}

}  // namespace tarvo::equipment
