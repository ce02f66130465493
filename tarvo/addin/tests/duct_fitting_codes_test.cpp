// The shape-code tables of the add-in's duct fittings: every code that has an attribute table,
// in any case, also has a parameter builder, and every damper's shape is the one its writer
// expects, so a fitting that was placed is never taken out again for want of a builder.
#include "tarvo/addin/duct_fitting_codes.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::addin {
namespace {

// Every code of the attribute-table list.
const wchar_t* const kTableCodes[] = {
    L"LJD420_90",     L"LJD120_90",    L"LJD421_90",     L"LJD421",        L"LJD420X",
    L"LJD420Y",       L"LJD421X",      L"LJD421Y",       L"LJD420_45",     L"LJD120_45",
    L"LJD421_45",     L"LJD410",       L"LJD440TT",      L"LJD440X",       L"LJD440Y",
    L"LJD440YY",      L"LMDP001SS_VD", L"LMDP001_VD",    L"LMDP001SS_FD",  L"LMDP001_FD",
    L"LMDP001SS_FVD", L"LMDP001_FVD",  L"LMDP001SS_MD",  L"LMDP001_MD",    L"LMDP001SS_CD",
    L"LMDP001_CD",    L"LMDP001SS_PD", L"LMDP001_PD",    L"LMDP001SS_SFD", L"LMDP001_SFD",
    L"LMDP001SS_HFD", L"LMDP001_HFD",  L"LMDP001SS_PFD", L"LMDP001_PFD",   L"LMDP001SS_SFMD",
    L"LMDP001_SFMD",  L"LMDP001SS",    L"LMDP001",       L"LJD110",        L"LJD111",
    L"LJD140",        L"LJD150",       L"LJD151",        L"LJD170",        L"LMDP011",
    L"LJD11E",        L"LJD112",       L"LJD121",        L"LJD121_90",     L"LJD121_45",
    L"LMJD12A",       L"LMJD12A_90",   L"LMJD12A_45",    L"LJD126",        L"LJD126_90",
    L"LJD126_45",     L"LJD11T",       L"LJD113",        L"LJD113D",       L"LJD11C",
};

std::wstring Lower(const std::wstring& code)
{
    std::wstring lower = code;
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower;
}

TEST(DuctFittingCodes, EveryCodeWithAnAttributeTableHasAParameterBuilder)
{
    for (const wchar_t* given : kTableCodes) {
        for (const std::wstring& code : {std::wstring(given), Lower(given)}) {
            SCOPED_TRACE(host::ToUtf8(code));
            ASSERT_TRUE(FittingTableOf(code).has_value());
            const std::wstring generator = GeneratorCodeOf(code);
            const ParaBuilder builder = ParaBuilderOf(code, generator);
            EXPECT_NE(builder, ParaBuilder::None);
            if (builder == ParaBuilder::Damper) {
                // The damper writer draws "LMDP001" rectangular and "LMDP001SS" round only.
                const bool rectangular = FittingShapeOf(generator).rectangular;
                EXPECT_EQ(host::ToUpperAscii(generator), rectangular ? L"LMDP001" : L"LMDP001SS");
            }
        }
    }
}

TEST(DuctFittingCodes, TheBareGeneratorCodesHaveNoTable)
{
    for (const wchar_t* code : {L"LJD420", L"LJD120", L"LJD440", L"LMDP001SS_XX", L"LJD999"}) {
        SCOPED_TRACE(host::ToUtf8(code));
        EXPECT_FALSE(FittingTableOf(code).has_value());
    }
}

}  // namespace
}  // namespace tarvo::addin
