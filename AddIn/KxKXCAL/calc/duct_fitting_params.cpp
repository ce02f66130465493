// The shape parameters a duct fitting gets from the sized pieces at its ends: the sizes at each
// connection point, the straight lengths of an end fitting, and their KX_DUCTPARA keys.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/calc/record_values.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"

#include "host/base/format.h"

#include <algorithm>

namespace {

// The section class decides the form of the output: class 1 writes width and height pairs, class 2
// single diameters plus a joined size text.
constexpr int kRectClass = 1;
constexpr int kRoundClass = 2;
constexpr int kEndFitting = 9;  // LJD410

// Codes 1, 2, 3 and 8 are rectangular. Every other code counts as round, so a new rectangular code
// has to be added here or its heights are dropped by SizeOf.
int SectionClassOf(int fittingCode)
{
    switch (fittingCode) {
        case 1:
        case 2:
        case 3:
        case 8:
            return kRectClass;
        default:
            return kRoundClass;
    }
}

std::pair<double, double> SizeOf(const cKXCAL_ComFunc& calc, host::ObjectId id, int sectionClass)
{
    double width = 0.0, height = 0.0;
    (void)calc.GetElementSize(id, width, height);
    // A round section gets 0 as its second value, whatever height the element holds.
    return {width, sectionClass == kRectClass ? height : 0.0};
}

// The straight lengths of an end fitting from the larger and smaller of its first two sizes.
void AddEndFittingLengths(CalSizePairs& sizes)
{
    // Without two sizes there is no difference to taper over, so both lengths fall back to 75.
    if (sizes.size() < 2) {
        sizes.insert(sizes.end(), {{75.0, 0.0}, {75.0, 0.0}});
        return;
    }
    const double larger = std::max(sizes[0].first, sizes[1].first);
    const double smaller = std::min(sizes[0].first, sizes[1].first);
    const double straight = larger <= 125.0 ? 75.0 : larger <= 300.0 ? 95.0 : 300.0;
    // The appended order matters: after two end sizes the straight length sits at index 2 (key l1)
    // and the tapered one at index 3 (key L2). Sizes 200 and 100 give 95 and (200 - 100) * 1.4 +
    // 95 = 235.
    sizes.insert(sizes.end(), {{straight, 0.0}, {(larger - smaller) * 1.4 + straight, 0.0}});
}

// The keys of the pair at index with their values; none past the keys of the fitting's kind.
std::vector<std::pair<const wchar_t*, double>> KeysOfPair(int fittingCode, int sectionClass,
                                                          std::size_t index,
                                                          const CalSizePairs& sizes)
{
    const auto [first, second] = sizes[index];
    if (sectionClass == kRectClass) {
        switch (index) {
            case 0:
                return {{L"W1", first}, {L"H1", second}};
            case 1:
                return {{L"W2", first}, {L"H2", second}};
            // Index 2 implies that sizes[1] exists. For code 3 the pair's own values are not used:
            // a second end of 400 x 200 gives W4 = 550 and H4 = 200.
            case 2:
                // A fitting of code 3 takes its third end from the second, 150 wider.
                if (fittingCode == 3)
                    return {{L"W4", sizes[1].first + 150.0}, {L"H4", sizes[1].second}};
                return {{L"W3", first}, {L"H3", second}};
            default:
                return {};
        }
    }
    switch (index) {
        case 0:
            if (fittingCode == 6)
                return {{L"W1", first}};
            // These codes take the first diameter twice, as D1 and as R2, so both keys have to
            // change together.
            if (fittingCode == 1 || fittingCode == 4 || fittingCode == 7)
                return {{L"D1", first}, {L"R2", first}};
            return {{L"D1", first}};
        case 1:
            return {{L"D2", first}};
        case 2:
            return {{fittingCode == kEndFitting ? L"l1" : L"D3", first}};
        case 3:
            if (fittingCode == kEndFitting)
                return {{L"L2", first}};
            return {};
        default:
            return {};
    }
}

}  // namespace

// The position of a pair in sizes selects its keys, so callers must keep the order. The first
// failed write ends the call, and values written before it stay on the fitting.
bool cKXCAL_ComFunc::WriteDuctFittingParams(host::ObjectId fitting, int fittingCode,
                                            int sectionClass, const CalSizePairs& sizes) const
{
    std::wstring sizeText;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        for (const auto& [key, value] : KeysOfPair(fittingCode, sectionClass, i, sizes)) {
            // A key the fitting's list lacks is no failure: its kind has no such parameter.
            if (kxcal::SetRecordValue(*this, fitting, key, host::Format(L"%f", value),
                                      kxcal::kDuctParaApp) == kxcal::ValueWrite::Failed)
                return false;
        }
        // Each pair adds its first value, also one that has no key: 200 and 150 give "200x150".
        // The lengths of an end fitting are part of the text too.
        if (sectionClass == kRoundClass)
            sizeText += (sizeText.empty() ? L"" : L"x") + host::Format(L"%g", sizes[i].first);
    }
    // A rectangular fitting builds no text, so its SSP1 is left as it is and the call succeeds.
    if (sizeText.empty())
        return true;
    return SetXDataValue(fitting, L"SSP1", sizeText, L"KX_ATTR");
}

bool cKXCAL_ComFunc::SizeDuctFitting(const CalElement& element) const
{
    const host::ObjectId fitting = element.id;
    const int code = GetFittingCode(fitting);
    host::ObjectIdList points, linked;
    if (code == 0 || !CalComn_GetConnectPointIds(fitting, points) ||
        kxcal::CalMain_GetLinkRoot(0, fitting, linked) == 0)
        return false;
    // Keys follow the order of the points, so these two codes need the points off the straight run
    // placed between its ends. If no order is found, the points keep the one they were read in.
    if (code == 2 || code == 5)
        (void)OrderConnectionPoints(fitting, points, linked);
    const int sectionClass = SectionClassOf(code);
    CalSizePairs sizes;
    // Codes 3 and 6 get one more size in front, which moves the sizes of the connection points up
    // by one index. It comes from the parent, or for code 3 with an unlinked child from the
    // element's first child.
    if (code == 3 || code == 6) {
        host::ObjectId parent;
        (void)GetParentElement(fitting, parent);
        host::ObjectId child;
        const bool unlinked =
            sectionClass == kRectClass && GetUnlinkedChildOfFitting(fitting, child);
        const host::ObjectId from =
            unlinked && !element.children.empty() ? element.children.front() : parent;
        sizes.push_back(SizeOf(*this, from, sectionClass));
    }
    // A point with no linked piece adds no pair, so the index counts the pieces found and not the
    // points.
    for (const host::ObjectId point : points) {
        host::ObjectId piece;
        if (FindNearestLinkedPiece(fitting, point, linked, piece) && !piece.IsNull())
            sizes.push_back(SizeOf(*this, piece, sectionClass));
    }
    // This has to follow the loop, because the lengths are worked out from the first two sizes and
    // belong behind them.
    if (code == kEndFitting)
        AddEndFittingLengths(sizes);
    return WriteDuctFittingParams(fitting, code, sectionClass, sizes);
}
