// The level writer of the riser symbols at the end of a route.
#include "tarvo/duct/piece/route_heights.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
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

// The whole row list is read, changed and written back, so the symbol's other rows survive. A
// symbol without a record is left without one.
void WriteElevation(host::ObjectId symbol, const std::wstring& value)
{
    host::StringList rows;
    if (hostutil::ReadXDataStrings(symbol, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    DuctCore_SetAttrSELV(rows, value);
    (void)hostutil::WriteXDataStrings(symbol, kxcomn::kAttributeApp, rows, true);
}

// The object a route piece stands for in the plan: its plane-link target, else itself.
host::ObjectId PlanPart(host::ObjectId id)
{
    host::ObjectId target;
    // Success needs both a zero code and a non-null target; otherwise the part's own record is
    // used.
    if (DuctCore_GetPlaneId(id, target) == 0 && !target.IsNull())
        return target;
    return id;
}

// A level as the riser records take it: the decimals setting, else "%f" trimmed.
std::wstring RiserLevelText(double value)
{
    std::wstring text = RealPrecisionItem(L"", value);
    DuctCore_TrimDecimalText(text, false);
    return text;
}

}  // namespace

void SetRiserSymbolHeights(host::ObjectId piece, const host::ObjectIdList& pieces, int index)
{
    host::ObjectId riser;
    host::ObjectId bound;
    // index is exclusive and clamped to the list: 5 with three pieces starts at position 2, and 0
    // gives -1, so the loop does not run.
    const int last = std::min(index, static_cast<int>(pieces.size())) - 1;
    for (int i = last; i >= 0; --i) {
        const host::ObjectId part = PlanPart(pieces[static_cast<size_t>(i)]);
        const std::wstring name = PartNameOf(part);
        // This test must come before the "RB" one, because each "RBS-" name also begins with "RB"
        // and would end the walk as the bound. Later matches replace earlier ones, so the riser
        // closest to the bound is kept.
        if (host::StartsWithCaseless(name, L"RBS-")) {
            riser = part;
        } else if (host::StartsWithCaseless(name, L"RB")) {
            bound = part;
            // The engine gets this level even if no riser was met and the function returns just
            // below.
            DuctEngine().lastSymbolLevel = DuctCore_GetS401Value(bound);
            break;
        }
    }
    if (riser.IsNull())
        return;
    const double pieceLevel = DuctCore_GetS401Value(PlanPart(piece));               // m
    const double riserLevel = DuctCore_GetS401Value(riser);                         // o
    // Without a bounding symbol the riser is measured against level 0.
    const double boundLevel = bound.IsNull() ? 0.0 : DuctCore_GetS401Value(bound);  // t
    // Read before any write, so the value put back below is the one the riser held on entry.
    const double elevation = host::WtoF(DuctCore_GetValueAttID(riser, L"SELV"));    // l
    // The riser symbol stands at the nearer of the two levels and rises to the other.
    const bool pieceNearer = std::abs(riserLevel - boundLevel) > std::abs(riserLevel - pieceLevel);
    // With the riser at 2900, the piece at 3000 and the bound at 2000, the distances are 100 and
    // 900, so the level is 3000 and the rise -1000. Equal distances choose the bound.
    const double level = pieceNearer ? pieceLevel : boundLevel;
    // Level plus rise equals the level not chosen, so the sign must follow the same choice as the
    // level.
    const double rise = pieceNearer ? boundLevel - pieceLevel : pieceLevel - boundLevel;
    (void)DuctCore_SetEntityAttr(riser, L"S401", RiserLevelText(level));
    if (!ElevationItemsKept())
        (void)DuctCore_SetEntityAttr(riser, L"SELV", RiserLevelText(elevation));
    (void)DuctCore_SetEntityAttr(riser, L"S304", RiserLevelText(rise));
}

void SetRiserSymbolLevels(int mode, const host::ObjectIdList& pieces, const wchar_t* level,
                          const wchar_t* secondLevel)
{
    const bool elevations = mode == 2 || mode == 3;
    // Leaving here keeps the elevation modes from touching any symbol when there are no elevation
    // items to maintain.
    if (elevations && !ElevationItemsKept())
        return;
    // Modes 0 and 2 give the plain riser symbols the second text.
    const bool secondForPlain = mode == 0 || mode == 2;
    int written = 0;
    for (auto it = pieces.rbegin(); it != pieces.rend() && written < kSymbolsWritten; ++it) {
        // The kind is read from the listed id itself; unlike the height function above, this one
        // does not go through plane links.
        const int kind = DuctCore_GetPartKindDetail(*it);
        if (!IsRiserSymbolKind(kind))
            continue;
        ++written;
        // Kind 53 takes the first text in all modes. In mode 0, a symbol of kind 5 gets
        // secondLevel while one of kind 53 gets level.
        const bool takesSecond = secondForPlain && kind != kRiserOther;
        const wchar_t* text = takesSecond ? secondLevel : level;
        // A null pointer must not reach the calls below, where it would be turned into a
        // std::wstring.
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

// Both global names run the same code, so a change to the mode rules affects callers of either.
void DuctCore_SetLevelSymbolHeights(int mode, const host::ObjectIdList& pieces,
                                    const wchar_t* level, const wchar_t* secondLevel)
{
    tarvo::duct::SetRiserSymbolLevels(mode, pieces, level, secondLevel);
}

void DuctCore_SetRiserSymbolHeights(host::ObjectId piece, const host::ObjectIdList& pieces,
                                    int index)
{
    tarvo::duct::SetRiserSymbolHeights(piece, pieces, index);
}
