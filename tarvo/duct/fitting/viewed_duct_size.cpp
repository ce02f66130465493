// The viewed size of a new duct after a piece linked to a riser symbol.
#include "tarvo/duct/fitting/viewed_duct_size.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/route_joint_checks.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kRiserSymbolKind = 5;

double ChooseViewedSize(const tarvo::duct::DuctPaletteModel* palette, host::ObjectId part,
                        const std::wstring& firstText, const std::wstring& secondText,
                        host::ObjectId line)
{
    // The link call's return value is ignored; a counterpart that stays null is what later selects
    // the second text.
    host::ObjectId counterpart;
    (void)DuctCore_GetPlaneId(part, counterpart);
    double directionDeg = 0.0;
    // Only a return of 0 converts and normalises the angle; otherwise the alignment test runs with
    // whatever the variable holds, initially 0.
    if (GetPartAngleFromConnectPoints(part, directionDeg) == 0)
        directionDeg = KXComn_AngleAptitude(KxComn_C4O5I(directionDeg));
    host::Document* active = host::DocumentManager::Get().Current();
    if (active == nullptr)
        return host::WtoF(secondText);
    const host::DocumentLock lock(*active);
    // The null test comes first so that the kind is read only from a linked part, and the
    // alignment is tested only for a riser symbol. The lock taken above lasts until the function
    // returns.
    if (!counterpart.IsNull() && DuctCore_GetPartKind(counterpart) == kRiserSymbolKind &&
        DuctCore_IsRiserArrowAligned(palette, counterpart, line, directionDeg))
        return host::WtoF(firstText);
    return host::WtoF(secondText);
}

}  // namespace

double DuctCore_ChooseViewedSize(host::ObjectId part, const std::wstring& firstText,
                                 const std::wstring& secondText, host::ObjectId line)
{
    return ChooseViewedSize(tarvo::duct::CurrentDuctPalette(), part, firstText, secondText, line);
}

double DuctCore_GetViewedDuctSize(const tarvo::duct::DuctPaletteModel* palette, host::ObjectId line,
                                  const host::ObjectIdList& route, const int* count)
{
    if (palette == nullptr)
        return 0.0;
    // A count beyond the array would read past its end: the array's own length bounds it.
    std::size_t pieces = route.size();
    // Negative counts become 0 before the cast, because -1 as an unsigned size would be huge and
    // select the whole route. With three pieces, a count of 5 uses the third and a count of -1
    // uses none.
    if (count != nullptr)
        pieces = std::min(pieces, static_cast<std::size_t>(std::max(*count, 0)));
    // Also protects the index below, where pieces - 1 would wrap around for an empty route.
    if (pieces == 0)
        return host::WtoF(palette->m_strSizeH);
    return ChooseViewedSize(palette, route[pieces - 1], palette->m_strSizeW, palette->m_strSizeH,
                            line);
}
