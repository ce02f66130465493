// Attribute item setters of flexible-duct records.
#include "tarvo/flexduct/core/flex_attr_setters.h"

#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_number_text.h"

#include "host/base/format.h"

namespace {

std::wstring Trimmed(std::wstring text)
{
    DuctCore_TrimDecimalText(text, false);
    return text;
}

}  // namespace

void KDuctCore_SetAttrP0K(const std::wstring& value, host::StringList& record)
{
    tarvo::duct::SetOrAppendAttr(record, L"$P0K", Trimmed(value), L"$P0K|%s|1|0|99|0|");
}

void KDuctCore_SetAttrP01(const std::wstring& value, host::StringList& record)
{
    DuctCore_SetAttrP01(record, value);
}

void KDuctCore_SetAttrSTYP(const std::wstring& value, host::StringList& record)
{
    DuctCore_SetAttrSTYP(record, value);
}

void KDuctCore_SetAttrSZAI(const std::wstring& value, host::StringList& record)
{
    DuctCore_SetAttrSZAI(record, value);
}

void KDuctCore_SetAttrS402(double value, host::StringList& record)
{
    // "%f" here, where the duct engine writes significant digits: 1500 is kept as "1500.0".
    tarvo::duct::SetOrAppendAttr(record, L"S402", Trimmed(host::Format(L"%f", value)),
                                 L"S402|%s|6|1|99|1|");
}

void KDuctCore_SetAttrSVNO(const std::wstring& value, host::StringList& record)
{
    DuctCore_SetAttrSVNO(record, value);
}

void KDuctCore_SetAttrS458(std::wstring& name, host::StringList& record)
{
    // Without a code in the table the material text itself is the item's value: the part keeps
    // the user's material either way.
    std::wstring code;
    if (DuctCore_LookupAttrParameter(L"S458", name, code) && !code.empty())
        name = code;
    tarvo::duct::SetOrAppendAttr(record, L"S458", Trimmed(name), L"S458|%s|9|1|99|1|");
}
