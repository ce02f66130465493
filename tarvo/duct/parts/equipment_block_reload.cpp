// The reload of an equipment part's block from its standard-parts drawing, which the
// flexible-duct line switch uses for parts of kind 0.
#include "tarvo/duct/parts/equipment_block_reload.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/part_line_switch_style.h"
#include "tarvo/duct/parts/part_style.h"
#include "tarvo/duct/parts/route_piece_makers_detail.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

// No separator is put between partFolder and name, so partFolder has to bring its own: folder
// "D:\std", part folder "fan\", name "A1" and view "3" give "D:\std\fan\A1-3.dxf". An empty result
// means that there is no drawing to load.
std::wstring KDuctParts_EquipmentDrawingPath(const std::wstring& folder,
                                             const std::wstring& partFolder,
                                             const std::wstring& name, const std::wstring& view)
{
    // Fields 3 and 4 and the name come from the drawing: the file they name must stay inside
    // the standard-parts folder.
    const std::wstring relative = partFolder + name + L"-" + view + L".dxf";
    // The check sees the relative part alone, because the configured folder may be absolute and
    // would be refused.
    if (folder.empty() || name.empty() || !tarvo::duct::IsPartNameInsideLibrary(relative))
        return {};
    return folder + L"\\" + relative;
}

void KDuctParts_ReloadPartBlock(host::ObjectId part, const std::wstring& nameAttribute)
{
    using namespace tarvo;
    if (!HasSetting(res::kEnvironmentSection, res::kStandardPartsKey))
        return;
    const std::wstring folder = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    // A record without its view (field 3) and part folder (field 4) names no drawing.
    const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(part);
    if (!fields || fields->size() < 5)
        return;
    const std::wstring name = CAttributeData().GetValueAttID(part, nameAttribute);
    if (name.empty())
        return;
    host::ObjectId block;
    {
        // The braces end the read access to the reference before the block it points to is changed
        // below.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        block = reference->ReferencedBlockId();
    }
    const std::wstring blockName = duct::BlockNameOf(part);
    // KDuctParts_EquipmentDrawingPath adds its own backslash, so trailing ones are removed:
    // "D:\std\" becomes "D:\std". A setting of backslashes alone ends up empty and stops the
    // reload at the check below.
    std::wstring trimmed = folder;
    while (trimmed.ends_with(L'\\'))
        trimmed.pop_back();
    const std::wstring drawing =
        KDuctParts_EquipmentDrawingPath(trimmed, (*fields)[4], name, (*fields)[3]);
    if (drawing.empty() || blockName.empty())
        return;
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    // The last check that can stop the reload. It must stay above the erasing, so that a part
    // without a drawing file keeps its present figure.
    if (KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str()) == 0)
        return;

    // One flag drives both the drawing import and the update of the reference, so the two agree on
    // 1 for SDNM and 0 for any other attribute.
    const bool doubleLine = duct::SameTextNoCase(nameAttribute, L"SDNM");
    // The new figure is built under the same block name, so the old members go first; otherwise
    // both figures would stand in the block.
    duct::EraseBlockMembers(block);
    {
        // The inner scope ends the drawing object before the reference is opened again.
        CAcadDxf dxf(drawing, 1, 0, 0);
        (void)dxf.MakeBlockDxf(blockName, doubleLine ? 1 : 0);
    }
    if (auto reference = host::OpenForRead<host::Entity>(part)) {
        host::Entity* entity = reference.get();
        (void)KxComn_UpDateSingleDoubleEntity(entity, doubleLine ? 1 : 0);
    }
    KDuctParts_SetBlockEntitiesByBlock(part, 0);
    (void)RuleComn_blockRefresh(part);
    // Comes last, once the block's entities and the reference are in their new state.
    PipeComn_UpdateDisplay();
}
