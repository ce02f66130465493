// Level texts of a route piece.
#include "tarvo/duct/core/level_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/real_precision.h"

#include "host/base/numbers.h"

namespace {

// Computes levels from attribute and height texts and hands each result back twice, as a number
// and as text from one shared formatter. Only the text is cut to the precision setting, so the two
// can differ: with no decimals, 2700.8 is returned beside the text 2700.
std::wstring LevelText(double value)
{
    // Round 0: with no decimals the whole part is kept, cut off.
    return KxComn_RealFormat(value, tarvo::duct::RealPrecision(), 0);
}

}  // namespace

double DuctCore_GetFloorLevelText(int mode, host::ObjectId id, const std::wstring& heightText,
                                  std::wstring& text)
{
    CAttributeData attributes;
    const double floorLevel = host::WtoF(attributes.GetValueAttID(id, L"SELV")) -
                              host::WtoF(attributes.GetValueAttID(id, L"S401"));
    // SELV 3000 and S401 2700 give 300 in mode 1; another mode with height text 150 gives 450.
    const double level = mode == 1 ? floorLevel : floorLevel + host::WtoF(heightText);
    text = LevelText(level);
    return level;
}

double DuctCore_AddHeightTexts(host::ObjectId /*id*/, const std::wstring& a, const std::wstring& b,
                               std::wstring& text)
{
    const double sum = host::WtoF(a) + host::WtoF(b);
    text = LevelText(sum);
    return sum;
}
