// The parameter items of a variable part placed from the variable-part palette.
#include "tarvo/equipment/palette/kiki_variable_items.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cmath>

namespace tarvo::equipment {
namespace {

constexpr int kVariablePartKind = 5;
constexpr int kDuctLinkKind = 2;

}  // namespace

// Truncates towards a whole number and compares at hundredths: 400.004 gives 400 and 40000 on both
// sides, so "400", while 12.5 gives 1200 against 1250, so "12.50".
std::wstring VariableParameterText(double value)
{
    // The added 0.001 keeps a value held a hair below a whole number, such as 399.9999999, from
    // being cut to 399.
    const long whole = static_cast<long>(value + 0.001);
    if (whole * 100 == static_cast<long>(value * 100 + 0.001))
        return host::Format(L"%ld", whole);
    return host::Format(L"%.2lf", value);
}

double VariablePartListHeight(const CKikiDlg& palette, host::ObjectId located)
{
    const KikiAirTerminal& air = palette.m_update.airTerminal;
    const KikiVariablePart& part = KikiPlacement().variablePart;
    // The test for more than two ids makes sure there is a third parameter to subtract below.
    if (palette.m_mode != kVariablePartKind || !tarvo::Settings().rvmCustomer || !air.on ||
        air.sidePlacement || part.arrowBottom != 0 || part.paramIds.size() <= 2)
        return palette.m_height;
    const std::wstring name = tarvo::PartNameOf(located);
    // With nothing located, the null id fails this test and the subtraction still happens: a
    // height of 2500 and a third value of 150 give 2350.
    if (!located.IsNull() && tarvo::RouteKindOf(located) == kDuctLinkKind &&
        (host::StartsWithCaseless(name, L"RT") || host::StartsWithCaseless(name, L"RB")))
        return palette.m_height;
    return palette.m_height - KikiPlacement().parametricPart.values[2];
}

void WriteVariablePartItems(host::StringList& attributes)
{
    const KikiVariablePart& part = KikiPlacement().variablePart;
    const tarvo::ParamValues& values = KikiPlacement().parametricPart.values;
    const CAttributeData data;
    // Ids and values pair by index, so their order must match; the shorter list ends the loop.
    for (std::size_t i = 0; i < part.paramIds.size() && i < values.size(); ++i)
        (void)data.SetAtAtt(&attributes, part.paramIds[i], VariableParameterText(values[i]));
    // Runs after the loop so that the outline's lengths replace any SSW0 or SSL0 written there;
    // their signs are dropped.
    if (part.outlinePicked) {
        (void)data.SetAtAtt(&attributes, L"SSW0",
                            VariableParameterText(std::fabs(part.outlineRefLength)));
        (void)data.SetAtAtt(&attributes, L"SSL0",
                            VariableParameterText(std::fabs(part.outlineOtherLength)));
    }
}

}  // namespace tarvo::equipment
