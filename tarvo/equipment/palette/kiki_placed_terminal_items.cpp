// An air terminal the palette places records how it sits on the located duct route.
#include "tarvo/equipment/palette/kiki_placed_terminal_items.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_route_slope_items.h"
#include "tarvo/equipment/palette/kiki_seams.h"

#include "host/base/format.h"

namespace tarvo::equipment {
namespace {

constexpr int kVariableKind = 5;
// Elements of a whole slope record: the piece's handle and two points.
constexpr std::size_t kSlopeRecordSize = 7;

}  // namespace

int TerminalLocationCode(host::ObjectId located)
{
    // The null id is ruled out before the route kind is asked for; anything but a duct route gives
    // 0 whatever its name.
    if (located.IsNull() || tarvo::RouteKindOf(located) != kxcomn::route::kDuctRouteKind)
        return 0;
    const std::wstring name = tarvo::PartNameOf(located);
    // Prefix only, in any case: a name such as rt10 gives 1, rb10 gives 2.
    if (host::StartsWithCaseless(name, L"RT"))
        return 1;
    return host::StartsWithCaseless(name, L"RB") ? 2 : 0;
}

bool PlacesSlopeItems(const CKikiDlg& palette)
{
    return palette.m_mode == kVariableKind && palette.m_update.airTerminal.on;
}

bool WritePlacedTerminalSlopeItems(const CKikiDlg& palette, host::ObjectId located,
                                   host::StringList& list)
{
    const KikiAirTerminal& air = palette.m_update.airTerminal;
    KikiSlopeItemSource source;
    source.locationCode = TerminalLocationCode(located);
    source.sidePlacement = air.sidePlacement;
    source.arrowBottom = air.arrowBottom;
    source.customerVariant = Settings().rvmCustomer;
    source.paletteHeight = palette.m_height;
    source.terminalHeight = KikiPlacement().variablePart.height;
    source.gripNo = palette.m_gripNo;
    source.decimals = RecordDecimals();
    source.route = palette.m_update.routeSlope;
    // A failure leaves before the elevation items, so the list does not get those alone.
    if (!WriteSlopeItems(source, list))
        return false;
    // 0 means the terminal sits on no duct route piece or symbol, so its height comes from the
    // palette: 2700 is passed on as 2700.000000.
    if (source.locationCode == 0)
        palette.WriteElevationItems(list, host::Format(L"%f", palette.m_height));
    return true;
}

void WriteKeptSlopeRecord(CKikiDlg& palette, host::ObjectId placed)
{
    host::StringList& record = palette.m_update.slopeRecord;
    // A record shorter than 7 elements is not written and not emptied either; the same goes for a
    // whole one when the customer variant is off.
    if (!Settings().rvmCustomer || record.size() < kSlopeRecordSize)
        return;
    (void)ApiComn_appendAttributesArray(placed, L"KX_SEIKIKO_SLOPE", &record, false);
    // Emptied so that the next placed part cannot be given this part's slope.
    record.clear();
}

}  // namespace tarvo::equipment
