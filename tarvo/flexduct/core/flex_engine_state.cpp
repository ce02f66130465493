// Parameter lists, part-table look-ups and current sizes of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_engine_state.h"

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/duct/library/kind_tables.h"

#include "host/base/format.h"

#include <cstddef>
#include <optional>

namespace {

using tarvo::duct::flex::KDuctEngine;

// The new value of one size by the fitting type: the entry itself, or the alternative or the
// other entry; nullopt for a type outside 1-6.
std::optional<double> Spread(int fittingType, bool alternative, bool isWidth, double width,
                             double height, double alternativeWidth, double alternativeHeight)
{
    // With width 300, height 200 and no alternative, types 1 to 4 give 300 for the width and 200
    // for the height, while types 5 and 6 give 200 and 300. The alternative pair is exchanged for
    // types 3 and 4 alone; types 5 and 6 take it straight.
    switch (fittingType) {
        case 1:
        case 2:
            return isWidth ? (alternative ? alternativeWidth : width)
                           : (alternative ? alternativeHeight : height);
        case 3:
        case 4:
            return isWidth ? (alternative ? alternativeHeight : width)
                           : (alternative ? alternativeWidth : height);
        case 5:
        case 6:
            return isWidth ? (alternative ? alternativeWidth : height)
                           : (alternative ? alternativeHeight : width);
        default:
            // An empty result tells the caller to leave the stored sizes as they are; a 0 would be
            // written as a real size.
            return std::nullopt;
    }
}

}  // namespace

void KDuctCore_ClearParaLists()
{
    auto& engine = KDuctEngine();
    for (host::StringList& list : engine.paraLists)
        list.clear();
    // The kind is also the index KDuctCore_ClearCurrentParaList uses, so after this it selects the
    // first list.
    engine.routeAttrKind = 0;
}

void KDuctCore_ClearCurrentParaList()
{
    auto& engine = KDuctEngine();
    const int kind = engine.routeAttrKind;
    // The range is tested while the kind is still signed: cast to size_t, a negative kind would
    // become a huge index.
    if (kind < 0 || kind >= tarvo::duct::flex::kFlexParaListCount)
        return;
    engine.paraLists[static_cast<std::size_t>(kind)].clear();
}

int KDuctCore_FindTableUseCode(int firstDivision, const std::wstring& name, std::wstring& code)
{
    const tarvo::duct::KindUseLists& tables = KDuctEngine().partTable;
    const bool first = firstDivision != 0;
    // The load is on demand and looks at the asked division alone. As long as that division's list
    // stays empty, each call loads again.
    if ((first ? tables.kindsOfDivision0 : tables.kindsOfDivision1).empty())
        KDuctCore_LoadPartTable();
    return tarvo::duct::FindKindUse(KDuctEngine().partTable, first, name, code) ? 1 : 0;
}

int KDuctCore_SplitCommaList(const std::wstring& text, host::StringList& items)
{
    items.clear();
    if (text.empty())
        return 0;
    std::size_t comma = text.find(L',');
    // Without a comma the whole text is the single item, so the rule that drops the leading field
    // does not apply here.
    if (comma == std::wstring::npos) {
        items.push_back(text);
        return 0;
    }
    // Each pass takes the text after the current comma, which is why the field before the first
    // one never appears. Empty fields are kept: "A,,C" gives an empty item and C, and "A," gives
    // one empty item.
    while (comma != std::wstring::npos) {
        const std::size_t next = text.find(L',', comma + 1);
        items.push_back(text.substr(comma + 1, next == std::wstring::npos ? std::wstring::npos
                                                                          : next - comma - 1));
        comma = next;
    }
    return 0;
}

void KDuctCore_SetEnd1Sizes(int width, int height, int diameter)
{
    // In this engine state shown holds end 1 and current holds end 2; the braces fill width,
    // height and diameter in that order.
    KDuctEngine().shown = {width, height, diameter};
}

void KDuctCore_SetEnd2Sizes(int width, int height, int diameter)
{
    KDuctEngine().current = {width, height, diameter};
}

void KDuctCore_SaveFittingParams()
{
    auto& engine = KDuctEngine();
    // There is one saved copy, so a second save replaces the first and saves cannot be nested. The
    // list kind and the sizes in runA and runB are not part of it, and a restore leaves them as
    // they are.
    engine.savedSizes = {engine.shown, engine.current, engine.fittingValue};
}

void KDuctCore_RestoreFittingParams()
{
    auto& engine = KDuctEngine();
    engine.shown = engine.savedSizes.end1;
    engine.current = engine.savedSizes.end2;
    engine.fittingValue = engine.savedSizes.fittingValue;
}

void KDuctCore_SetSizesFromEntry(std::wstring& widthText, std::wstring& heightText,
                                 int alternative, double width, double height,
                                 double alternativeWidth, double alternativeHeight)
{
    // Example with type 3, alternative set, width 300, height 200, alternative width 150 and
    // alternative height 100: ends 1 and 2 and runA become 100 wide and 150 high, the texts read
    // "100" and "150", and runB becomes 150 wide and 100 high.
    auto& engine = KDuctEngine();
    const bool alt = alternative != 0;
    if (width >= 0) {
        if (const auto value = Spread(engine.fittingType, alt, true, width, height,
                                      alternativeWidth, alternativeHeight)) {
            // The cast drops the fraction, so 249.9 is stored as 249. It is done once to give all
            // three fields the same whole number.
            const int whole = static_cast<int>(*value);
            engine.shown.width = engine.current.width = engine.runA.width = whole;
        }
        // The text is made from the stored end 1 value after the assignment, so it shows the
        // truncated size, or the earlier one when the fitting type changed nothing.
        widthText = host::Format(L"%d", engine.shown.width);
    }
    if (height >= 0) {
        if (const auto value = Spread(engine.fittingType, alt, false, width, height,
                                      alternativeWidth, alternativeHeight)) {
            const int whole = static_cast<int>(*value);
            engine.shown.height = engine.current.height = engine.runA.height = whole;
        }
        heightText = host::Format(L"%d", engine.shown.height);
    }
    // The runB sizes depend neither on the fitting type nor on the alternative flag, just on the
    // sign of each value.
    if (alternativeWidth >= 0)
        engine.runB.width = static_cast<int>(alternativeWidth);
    if (alternativeHeight >= 0)
        engine.runB.height = static_cast<int>(alternativeHeight);
}

int KDuctCore_SetCurrentSizes(int listKind, int w1, int w2, int h1, int h2, int d1, int d2)
{
    auto& engine = tarvo::duct::flex::KDuctEngine();
    // A negative argument means "keep the field"; 0 is a real value and is written.
    const auto set = [](int& field, int value) {
        if (value >= 0)
            field = value;
    };
    set(engine.routeAttrKind, listKind);
    set(engine.shown.width, w1);
    set(engine.current.width, w2);
    set(engine.shown.height, h1);
    set(engine.current.height, h2);
    set(engine.shown.diameter, d1);
    set(engine.current.diameter, d2);
    // This is the argument as passed, so a negative d2 comes back negative although the field kept
    // its value.
    return d2;
}

void KDuctCore_SetFittingParams(int w1, int w2, int h1, int h2, int d2, int d1, int fittingValue)
{
    auto& engine = tarvo::duct::flex::KDuctEngine();
    // Unlike KDuctCore_SetCurrentSizes, nothing is filtered: negative values are stored too. The
    // parameters also end in d2, d1 rather than d1, d2, so check the order at each call.
    engine.shown = {w1, h1, d1};
    engine.current = {w2, h2, d2};
    engine.fittingValue = fittingValue;
}

void KDuctCore_GetSymbolScale(double& scale)
{
    scale = tarvo::duct::flex::KDuctEngine().symbolScale;
}

double KDuctCore_GetSymbolLength()
{
    return tarvo::duct::flex::KDuctEngine().symbolLength;
}

int KDuctCore_GetStandPattern(const std::wstring& useCode)
{
    return tarvo::duct::StandPatternIn(tarvo::duct::flex::ReloadFlexRouteFolder(), useCode);
}

int KDuctCore_GetTableStandPattern(int firstDivision, const std::wstring& name)
{
    std::wstring code;
    // This look-up may load the part tables. Its 0 for an unlisted table looks the same to the
    // caller as a listed one without a stand pattern.
    if (KDuctCore_FindTableUseCode(firstDivision, name, code) == 0)
        return 0;
    return KDuctCore_GetStandPattern(code);
}
