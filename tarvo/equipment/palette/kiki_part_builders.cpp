// The library-part builder, the insertion entity of a part by palette kind and the builders
// still to come.
#include "tarvo/equipment/palette/kiki_part_builders.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/entity.h"

namespace {

const tarvo::StandInDeclaration kExistingPartStandIn{
    tarvo::StandInKind::Refusal, "BuildFromExistingPart", tarvo::owner::kEquipmentPlacement};
const tarvo::StandInDeclaration kRouteRiserStandIn{
    tarvo::StandInKind::Refusal, "BuildRouteRiserPart", tarvo::owner::kEquipmentPlacement};
const tarvo::StandInDeclaration kDuctVariableStandIn{
    tarvo::StandInKind::Refusal, "BuildDuctVariablePart", tarvo::owner::kEquipmentPlacement};
const tarvo::StandInDeclaration kFlexibleRiserStandIn{
    tarvo::StandInKind::Refusal, "BuildFlexibleRiserPart", tarvo::owner::kEquipmentPlacement};
const tarvo::StandInDeclaration kViewBlockStandIn{
    tarvo::StandInKind::Refusal, "BuildPartBlockForView", tarvo::owner::kEquipmentPlacement};
const tarvo::StandInDeclaration kRackSectionStandIn{
    tarvo::StandInKind::Refusal, "MakeRackSectionInsert", tarvo::owner::kRackPalettes};

}  // namespace

int BuildLibraryPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int /*mode*/)
{
    host::Entity* made = nullptr;
    if (palette.m_partRecord.drawing.empty() ||
        KxComn_makeDxfEntity(&made, palette.m_partRecord.drawing.c_str(), L"KK",
                             host::Point3d::kOrigin, false, 0) != 0 ||
        made == nullptr) {
        delete made;
        return -1;
    }
    out.reset(made);
    return 0;
}

int MakePartEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int kind)
{
    out.reset();
    if (kind == 0)
        return BuildLibraryPart(palette, out, 0);
    const int dragType = palette.m_work.placementType;
    if (kind == 2 && dragType == 10)
        return BuildFlexibleRiserPart(palette, out);
    if (kind == 2 && dragType != 0)
        return BuildRouteRiserPart(palette, out);
    host::Entity* made = nullptr;
    const std::wstring& drawing = palette.m_partRecord.drawing;
    if (drawing.empty() ||
        KxComn_makeDxfEntity(&made, drawing.c_str(), palette.m_partName.c_str(),
                             host::Point3d::kOrigin, palette.m_doubleLine != 0, 0) != 0 ||
        made == nullptr) {
        delete made;
        return -1;
    }
    out.reset(made);
    return 0;
}

int BuildFromExistingPart(CKikiDlg&, std::unique_ptr<host::Entity>&, int)
{
    return -1;
}

int BuildRouteRiserPart(CKikiDlg&, std::unique_ptr<host::Entity>&)
{
    return -1;
}

int BuildDuctVariablePart(CKikiDlg&, std::unique_ptr<host::Entity>&)
{
    return -1;
}

int BuildFlexibleRiserPart(CKikiDlg&, std::unique_ptr<host::Entity>&)
{
    return -1;
}

int BuildPartBlockForView(CKikiDlg&, std::unique_ptr<host::Entity>&, const wchar_t*)
{
    return -1;
}

host::Entity* MakeRackSectionInsert(CKikiDlg&)
{
    return nullptr;
}
