// The part switch's common start and its double-line direction: the list built for a part placed
// as a symbol, the turn of its view, the redraw to size and the double-line style.
#include "tarvo/duct/parts/part_line_switch.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/part_line_switch_style.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"

#include <cwctype>
#include <numbers>
#include <optional>

namespace tarvo::duct {
namespace {

// Picks the direction of a part's switch and carries out the double-line one. The part's records
// are read once and passed to whichever direction runs. Towards double-line, a part still standing
// as a symbol is first turned, given a list if it has none, and flagged; then the part is redrawn
// from the list, restyled, put on its layer and refreshed. The turn has to precede the building of
// a default list, because that list holds the rotation from before and after it.
constexpr wchar_t kLineTableSeparator = L'|';

std::vector<host::StringList> ReadSizeTable(const std::wstring& path)
{
    if (path.empty())
        return {};
    // A table that cannot be read gives the same empty result as no table, and the default list
    // then falls back on its fixed sizes.
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), kLineTableSeparator);
    return rows ? std::move(*rows) : std::vector<host::StringList>();
}

// Steps on the open reference before the list is built: its rotation noted, its block emptied
// and the view's turn applied; rotationDeg and turnedDeg stay 0 when it is no block reference.
void TurnForDoubleLine(host::ObjectId part, const SwitchPartRecords& records, int view,
                       double& rotationDeg, double& turnedDeg)
{
    auto entity = host::OpenForWrite<host::Entity>(part);
    auto* reference = entity ? host::Cast<host::BlockReference>(&*entity) : nullptr;
    if (reference == nullptr)
        return;
    // Noted before the turn below, because the default list derives its ARM1 angle from the
    // unturned rotation.
    rotationDeg = WholeDegrees(reference->RotationRad());
    EraseBlockMembers(reference->ReferencedBlockId());
    const bool secondArm = records.hasPara && !SwitchParaValue(records.para, L"ARM2:").empty();
    double turn = 0.0;
    // The turn depends on mirroring as well as on the view. Unmirrored, view 2 turns by +90
    // degrees, the reverse of the -90 the single-line switch applies for that view. With a
    // negative x scale, view 2 turns by -180, and view 1 turns by +90 only when the list has an
    // ARM2 value. Other cases keep their rotation.
    if (reference->ScaleFactors().sx >= 0.0) {
        if (view == 2)
            turn = 90.0;
    } else if (view == 1 && secondArm) {
        turn = 90.0;
    } else if (view == 2) {
        turn = -180.0;
    }
    double rotation = reference->RotationRad() + turn * std::numbers::pi / 180.0;
    if (turn != 0.0)
        (void)reference->SetRotationRad(rotation);
    // Read back from the reference, so the noted angle is the one it really holds after the turn.
    rotation = reference->RotationRad();
    turnedDeg = WholeDegrees(rotation);
}

}  // namespace

int SwitchPartDrawing(host::ObjectId part, const std::wstring& nameAttribute, double scale)
{
    if (!HasSetting(res::kEnvironmentSection, res::kRoutePartsIndexKey))
        return 0;
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return 0;
    // The flexible flag keeps its default of false here, so a switch started through this function
    // uses the DuctParts_ calls in both directions.
    SwitchPartRecords records;
    records.linkFields = host::Split(link.front(), L"|");
    records.hasPara = ReadDuctParaRecord(part, records.para);
    (void)RootComn_GetRootLineInfo(part, nullptr, records.layer, records.linetype,
                                   records.lineWeight, records.colour);
    if (nameAttribute == L"SSNM")
        SwitchPartToSingleLine(part, records, scale);
    else
        SwitchPartToDoubleLine(part, records, scale);
    return 0;
}

void SwitchPartToDoubleLine(host::ObjectId part, const SwitchPartRecords& records, double scale)
{
    CAttributeData attributes;
    const std::wstring symbolName = attributes.GetValueAttID(part, L"SSNM");
    const std::wstring code = attributes.GetValueAttID(part, L"SDNM");
    const std::wstring sizeFile = SwitchPartFile(attributes.GetValueAttID(part, L"SDSZ"), L".siz");
    std::wstring shape = attributes.GetValueAttID(part, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(part, L"S041");

    host::StringList para = records.para;
    // Preparation is only for a part with a shape, link kind 0, a code beginning with L in either
    // case, and an existing symbol drawing. When one of these fails, the part goes straight to the
    // redraw with the list it has, which may be empty.
    const bool build = !shape.empty() && DuctCore_GetLinkKind(part) == 0 && !code.empty() &&
                       std::towupper(code.front()) == L'L' &&
                       SwitchFileExists(SwitchPartFile(symbolName, L".dxf"));
    if (build) {
        const std::wstring vsNo = SwitchParaValue(para, L"VsNo:");
        const int view = records.hasPara && !vsNo.empty() ? host::WtoI(vsNo) : 1;
        SwitchListSource source;
        TurnForDoubleLine(part, records, view, source.rotationDeg, source.turnedRotationDeg);
        if (!records.hasPara) {
            source.shape = shape;
            source.diameter = attributes.GetValueAttID(part, L"S120");
            source.width = attributes.GetValueAttID(part, L"S121");
            source.height = attributes.GetValueAttID(part, L"S122");
            source.firstPort = attributes.GetValueAttID(part, L"SSP1");
            source.doubleLineCode = code;
            if (SwitchFileExists(sizeFile))
                source.sizeTable = ReadSizeTable(sizeFile);
            // The new list is both used for this redraw and stored on the part, so that a later
            // switch can read it instead of starting from defaults.
            para = BuildDefaultSwitchList(source);
            (void)StoreDuctParaRecord(part, para);
        }
        // The flag is 1 for double-line; the single-line direction sets it to 0 after filling the
        // block.
        if (records.flexible)
            KDuctParts_SetSingleDoubleFlag(part, 1);
        else
            DuctParts_SetSingleDoubleFlag(part, 1);
    }
    if (records.flexible)
        (void)KDuctParts_RedrawFitting(part, scale, para);
    else
        (void)DuctParts_RedrawFitting(part, scale, para);

    RestyleSwitchedPart(part, records, DuctEngine().sizeChangeRework != 0);
    // Fields 8 and 9 carry the layer values for double-line, while the single-line direction takes
    // 6 and 7. Index 9 needs ten fields; with fewer, this direction makes no layer call.
    if (records.linkFields.size() >= 10)
        DuctCore_SetEntityLayer(part, records.layer, records.linkFields[8],
                                host::WtoI(records.linkFields[9]), records.colour);
    RefreshSwitchedPart(part);
}

void InstallPartLineSwitch()
{
    // The current entries are fetched first and only one slot is changed, because registering a
    // fresh set would drop the family's other rebuilders.
    FittingRebuilders rebuilders = FittingRebuildersOf(FittingFamily::Duct);
    rebuilders.libraryRedraw = &SwitchPartDrawing;
    RegisterFittingRebuilders(FittingFamily::Duct, rebuilders);
}

}  // namespace tarvo::duct

void DuctParts_SwitchPartDrawing(host::ObjectId part, const std::wstring& nameAttribute,
                                 double scale)
{
    (void)tarvo::duct::SwitchPartDrawing(part, nameAttribute, scale);
}
