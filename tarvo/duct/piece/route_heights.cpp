// The level writer of the riser symbols at the end of a route.
#include "tarvo/duct/piece/route_heights.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"

#include "host/base/text.h"

#include <string>

namespace tarvo::duct {
namespace {

// Detailed part kinds of the riser symbols: "RBS-" (5), "RBSL" (51), "RBST" (52), other "RBS".
constexpr int kRiserDash = 5;
constexpr int kRiserL = 51;
constexpr int kRiserT = 52;
constexpr int kRiserOther = 53;
constexpr int kSymbolsWritten = 3;

bool IsRiserSymbolKind(int kind)
{
    return kind == kRiserDash || kind == kRiserL || kind == kRiserT || kind == kRiserOther;
}

void WriteElevation(host::ObjectId symbol, const std::wstring& value)
{
    host::StringList rows;
    if (hostutil::ReadXDataStrings(symbol, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    DuctCore_SetAttrSELV(rows, value);
    (void)hostutil::WriteXDataStrings(symbol, kxcomn::kAttributeApp, rows, true);
}

}  // namespace

void SetRiserSymbolLevels(int mode, const host::ObjectIdList& pieces, const wchar_t* level,
                          const wchar_t* secondLevel)
{
    const bool elevations = mode == 2 || mode == 3;
    if (elevations && !ElevationItemsKept())
        return;
    // Modes 0 and 2 give the plain riser symbols the second text.
    const bool secondForPlain = mode == 0 || mode == 2;
    int written = 0;
    for (auto it = pieces.rbegin(); it != pieces.rend() && written < kSymbolsWritten; ++it) {
        const int kind = DuctCore_GetPartKindDetail(*it);
        if (!IsRiserSymbolKind(kind))
            continue;
        ++written;
        const bool takesSecond = secondForPlain && kind != kRiserOther;
        const wchar_t* text = takesSecond ? secondLevel : level;
        if (text == nullptr)
            continue;
        if (elevations)
            WriteElevation(*it, text);
        else
            (void)DuctCore_SetEntityAttr(*it, L"S401", text);
    }
}

}  // namespace tarvo::duct

void DuctCore_SetRiserSymbolLevels(int mode, const host::ObjectIdList& pieces, const wchar_t* level,
                                   const wchar_t* secondLevel)
{
    tarvo::duct::SetRiserSymbolLevels(mode, pieces, level, secondLevel);
}

void DuctCore_SetLevelSymbolHeights(int mode, const host::ObjectIdList& pieces,
                                    const wchar_t* level, const wchar_t* secondLevel)
{
    tarvo::duct::SetRiserSymbolLevels(mode, pieces, level, secondLevel);
}
