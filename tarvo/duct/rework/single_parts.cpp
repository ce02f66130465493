// Single-placement parts and their sloped symbols in a duct size change.
#include "tarvo/duct/rework/single_parts.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

// Writes new sizes into single parts, those of kind 5, and lets the symbols at the same insertion
// point follow. One path writes attributes and parameter list and redraws the part from the parts
// library. The other, for rectangular sizes, gathers the symbols at the part's origin, resizes the
// part, then updates, redraws and refits each symbol whose level the part reaches. In both, the
// parameter list is stored before the redraw, and the pending colour and the 3D record follow it.
constexpr int kRoutePieceKindCode = 1;
constexpr int kSinglePartKindCode = 5;
constexpr int kSlopedSymbolKindCode = 51;
constexpr double kSinglePartPointTolerance = 0.1;
constexpr int kChangedPart = 2;

std::wstring ParaValue(const host::StringList& para, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_FindParaValue(para, key, value);
    return value;
}

host::StringList ParaOf(host::ObjectId part)
{
    host::StringList para;
    (void)tarvo::duct::ReadDuctParaRecord(part, para);
    return para;
}

// The redraw of a symbol from its list by its display mode: the dispatcher for double-line
// parts, the in-place redraw of its kind for single-line ones.
void RedrawSymbol(host::ObjectId part, double scale, const host::StringList& para)
{
    if (DuctCore_GetLinkKind(part) != 0)
        (void)DuctParts_RedrawFitting(part, scale, para);
    else
        (void)DuctParts_RebuildFittingByKind(part, scale, para);
}

// Whether a part at level is reached by a single part whose span is low to high with marker.
bool WithinSpan(double level, int marker, double partLevel, double low, double high)
{
    // The marker comes from DuctCore_GetLevelSpan: a negative one reaches every level, a positive
    // one only the part's exact level, and 0 the closed range, so a span of 2200 to 2500 still
    // takes a symbol at 2500.
    if (marker < 0)
        return true;
    if (marker > 0)
        return level == partLevel;
    return low <= level && level <= high;
}

// The sizes of a sloped symbol (view numbers 3 to 6) turned with its angle to the single part:
// across it the width takes size B, along it size A.
void ResizeSlopedSymbol(host::StringList& para, int viewNumber, double relativeDeg,
                        const std::wstring& sizeA, const std::wstring& sizeB)
{
    // Views 5 and 6 change W2 and H2; the other views let in by the caller, 3 and 4, change W1 and
    // H1.
    const bool secondLeg = viewNumber == 5 || viewNumber == 6;
    const wchar_t* widthKey = secondLeg ? L"W2:" : L"W1:";
    const wchar_t* heightKey = secondLeg ? L"H2:" : L"H1:";
    // Less than one degree off 90 or 270 counts as across. With sizeA 400 and sizeB 300, a symbol
    // at 90 gets width 300 and height 400, and one at 0 gets width 400 and height 300.
    const bool across = (relativeDeg > 89.0 && relativeDeg < 91.0) ||
                        (relativeDeg > 269.0 && relativeDeg < 271.0);
    const std::wstring& width = across ? sizeB : sizeA;
    const std::wstring& height = across ? sizeA : sizeB;
    (void)DuctCore_SetParaValue(para, widthKey, host::Format(L"%d", host::WtoI(width)));
    (void)DuctCore_SetParaValue(para, heightKey, host::Format(L"%d", host::WtoI(height)));
}

}  // namespace

namespace tarvo::duct {

void ResizeSinglePart(host::ObjectId part, const host::ObjectIdList& found,
                      const host::ObjectIdList& changeList, const host::ObjectIdList& candidates,
                      const std::wstring& newWidth, const std::wstring& newHeight,
                      PieceRefitFunction refit)
{
    // A symbol's straight pieces may stand in either list, so the search below runs over both,
    // merged without repeats.
    host::ObjectIdList all;
    for (const host::ObjectId id : changeList)
        IdArray_AddUnique(all, id);
    for (const host::ObjectId id : candidates)
        IdArray_AddUnique(all, id);

    double level = 0.0;
    double top = 0.0;
    const int marker = DuctCore_GetLevelSpan(part, level, top);
    // The extent can be negative: level 2500 with S304 "-300" gives top 2200, and the span must
    // still run from 2200 up to 2500.
    const double low = std::min(level, top);
    const double high = std::max(level, top);

    host::StringList para = ParaOf(part);
    const bool singlePlaced = host::WtoI(ParaValue(para, L"単独配置:")) != 0;
    const double scale = host::WtoF(ParaValue(para, L"単線倍率:"));
    const double partAngleDeg = host::WtoF(ParaValue(para, L"複線角度:"));
    // The flag swaps the roles of the two sizes for the sloped symbols: with a new size of 400 by
    // 300, sizeA is 400 when it is set and 300 when it isn't.
    const std::wstring& sizeA = singlePlaced ? newWidth : newHeight;
    const std::wstring& sizeB = singlePlaced ? newHeight : newWidth;

    (void)DuctCore_SetParaValue(para, L"W1:", newWidth);
    (void)DuctCore_SetParaValue(para, L"H1:", newHeight);
    (void)StoreDuctParaRecord(part, para);
    RedrawSymbol(part, scale, para);

    CAttributeData attributes;
    for (const host::ObjectId symbol : found) {
        const double symbolLevel = host::WtoF(attributes.GetValueAttID(symbol, L"S401"));
        if (!WithinSpan(symbolLevel, marker, level, low, high))
            continue;
        // Looked up before the redraw, so the list holds the pieces connected to the symbol at its
        // old size.
        host::ObjectIdList pieces;
        (void)RootComn_GetConnectBlock4(all, symbol, pieces, tarvo::duct::kStraightPieceClass, tarvo::duct::kDuctRouteKind);

        host::StringList symbolPara = ParaOf(symbol);
        const double symbolScale = host::WtoF(ParaValue(symbolPara, L"単線倍率:"));
        const int viewNumber = host::WtoI(ParaValue(symbolPara, L"VsNo:"));
        const double relativeDeg = KXComn_AngleAptitude(
            KxComn_C4O5I(host::WtoF(ParaValue(symbolPara, L"複線角度:")) - partAngleDeg));
        // Symbols of another kind or view keep their sizes but are still redrawn and refitted.
        if (DuctCore_GetPartKindDetail(symbol) == kSlopedSymbolKindCode && viewNumber >= 3 &&
            viewNumber <= 6)
            ResizeSlopedSymbol(symbolPara, viewNumber, relativeDeg, sizeA, sizeB);
        (void)StoreDuctParaRecord(symbol, symbolPara);
        RedrawSymbol(symbol, symbolScale, symbolPara);

        if (refit != nullptr)
            refit(pieces, symbol);
        DuctCore_ApplyPendingColor(symbol);
        KxceComn_Draw3D(symbol, kChangedPart, 1);
        KxceComn_Draw3DList(pieces, kChangedPart, 1);
    }
    DuctCore_ApplyPendingColor(part);
    KxceComn_Draw3D(part, kChangedPart, 0);
}

}  // namespace tarvo::duct

void DuctCore_WriteSinglePartSize(host::ObjectIdList parts, host::ObjectIdList /*unused*/,
                                  std::wstring size1, std::wstring size2)
{
    // The texts are this routine's own copies, so trimming doesn't touch the caller's. An empty
    // text is left as it is.
    if (!size1.empty())
        DuctCore_TrimDecimalText(size1, false);
    if (!size2.empty())
        DuctCore_TrimDecimalText(size2, false);
    for (const host::ObjectId part : parts) {
        if (DuctCore_GetPartKindDetail(part) != kSinglePartKindCode)
            continue;
        // Any answer but 1 counts as rectangular.
        const bool round = DuctCore_IsRoundShape(part) == 1;
        if (round) {
            (void)DuctCore_SetEntityAttr(part, L"S120", size1);
        } else {
            (void)DuctCore_SetEntityAttr(part, L"S121", size1);
            (void)DuctCore_SetEntityAttr(part, L"S122", size2);
        }
        host::StringList para = ParaOf(part);
        if (round) {
            (void)DuctCore_SetParaValue(para, L"D1:", size1);
        } else {
            (void)DuctCore_SetParaValue(para, L"W1:", size1);
            (void)DuctCore_SetParaValue(para, L"H1:", size2);
        }
        (void)tarvo::duct::StoreDuctParaRecord(part, para);

        // The link kind picks both the scale item and the library name below, so the two choices
        // have to stay in step.
        const bool doubleLine = DuctCore_GetLinkKind(part) != 0;
        const double scale =
            host::WtoF(ParaValue(para, doubleLine ? L"複線倍率:" : L"単線倍率:"));
        (void)DuctParts_RedrawLibraryPart(part, doubleLine ? L"SDNM" : L"SSNM", scale);
        DuctCore_ApplyPendingColor(part);
        KxceComn_Draw3D(part, kChangedPart, 1);
    }
}

void DuctCore_ResizeSinglePlacement(host::ObjectId part, host::ObjectIdList changeList,
                                    host::ObjectIdList candidates, std::wstring oldWidth,
                                    std::wstring oldHeight, std::wstring newWidth,
                                    std::wstring newHeight)
{
    assert(CDrag::GetDragState() == 0 && "a size change never runs inside a drag sample");
    host::ObjectIdList found;
    // Only the change list is searched: a symbol standing just in candidates isn't resized, though
    // pieces connected to a resized symbol are also found there.
    DuctCore_CollectPartsAtOrigin(part, changeList, found);
    DuctCore_ResizeSinglePart(part, found, changeList, candidates, oldWidth, oldHeight, newWidth,
                              newHeight);
}

void DuctCore_CollectPartsAtOrigin(host::ObjectId part, host::ObjectIdList list,
                                   host::ObjectIdList& out)
{
    host::Point3d origin;
    // Without an insertion point, out stays as it was.
    if (RootComn_GetOriginPoint(part, origin) != 0)
        return;
    // The search empties its output, so it fills a local list and the entries already in out
    // survive.
    host::ObjectIdList found;
    (void)DuctCore_FindPartsAtPoint(origin, list, &found);
    for (const host::ObjectId id : found)
        IdArray_AddUnique(out, id);
}

int DuctCore_FindPartsAtPoint(const host::Point3d& point, const host::ObjectIdList& list,
                              host::ObjectIdList* out)
{
    // This happens before list is read, so out must not be the same object as list.
    if (out != nullptr)
        out->clear();
    int count = 0;
    for (const host::ObjectId id : list) {
        const int kind = DuctCore_GetPartKindDetail(id);
        // Leaving out kind 5 also keeps a single part from finding itself at its own origin.
        if (kind == kRoutePieceKindCode || kind == kSinglePartKindCode)
            continue;
        host::Point3d origin;
        // The comparison is strict: a part 0.09 away counts, one exactly 0.1 away doesn't. A part
        // whose origin can't be read is passed over.
        if (RootComn_GetOriginPoint(id, origin) != 0 ||
            !(origin.DistanceTo(point) < kSinglePartPointTolerance))
            continue;
        ++count;
        if (out != nullptr)
            out->push_back(id);
    }
    return count;
}

void DuctCore_ResizeSinglePart(host::ObjectId part, host::ObjectIdList found,
                               host::ObjectIdList changeList, host::ObjectIdList candidates,
                               std::wstring /*oldWidth*/, std::wstring /*oldHeight*/,
                               std::wstring newWidth, std::wstring newHeight)
{
    // The old sizes play no part in the result. Passing the refit function is what makes the
    // adjoining pieces follow each symbol.
    tarvo::duct::ResizeSinglePart(part, found, changeList, candidates, newWidth, newHeight,
                                  &DuctCore_RefitAdjoiningPieces);
}

int DuctCore_GetLevelSpan(host::ObjectId part, double& level, double& top)
{
    CAttributeData attributes;
    level = host::WtoF(attributes.GetValueAttID(part, L"S401"));
    const std::wstring extent = attributes.GetValueAttID(part, L"S304");
    const double extentValue = host::WtoF(extent);
    // The extent is measured from level, so 2500 with "300" gives top 2800. With no extent, the
    // span shrinks to the one level.
    top = extentValue != 0.0 ? level + extentValue : level;
    // Only a one-character text without a value carries a direction: "-" gives -1 and "0" gives 1.
    // "5" has a value and an empty text has no character, so both give 0.
    if (extentValue != 0.0 || extent.size() != 1)
        return 0;
    return extent == L"-" ? -1 : 1;
}
