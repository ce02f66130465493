// The parameter items of a variable part placed from the variable-part palette.
#include "tarvo/equipment/palette/kiki_variable_items.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"

#include <cmath>

namespace tarvo::equipment {

std::wstring VariableParameterText(double value)
{
    const long whole = static_cast<long>(value + 0.001);
    if (whole * 100 == static_cast<long>(value * 100 + 0.001))
        return host::Format(L"%ld", whole);
    return host::Format(L"%.2lf", value);
}

void WriteVariablePartItems(host::StringList& attributes)
{
    const KikiVariablePart& part = KikiPlacement().variablePart;
    const tarvo::ParamValues& values = KikiPlacement().parametricPart.values;
    const CAttributeData data;
    for (std::size_t i = 0; i < part.paramIds.size() && i < values.size(); ++i)
        (void)data.SetAtAtt(&attributes, part.paramIds[i], VariableParameterText(values[i]));
    if (part.outlinePicked) {
        (void)data.SetAtAtt(&attributes, L"SSW0",
                            VariableParameterText(std::fabs(part.outlineRefLength)));
        (void)data.SetAtAtt(&attributes, L"SSL0",
                            VariableParameterText(std::fabs(part.outlineOtherLength)));
    }
}

}  // namespace tarvo::equipment
