// Attribute values of flexible-duct parts and their linked counterparts.
#include "tarvo/flexduct/flex_part_services.h"

#include "hostutil/blocks.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/core/flex_part_tests.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace {

// Reads and writes single attribute values of a part and keeps the part in step with its
// counterpart in the linked drawing. The attribute functions load the whole KX_ATTR record, work
// on one element and, for a change, write the whole record back. The functions for the linked
// drawing make it current through a frame object and do their work there while that object lives.
// The remaining ones take defaults from a preview's table or redraw a route mark in place, with
// sizes passing through the same attribute functions.
constexpr int kServicesRouteGroupKind = 2;
constexpr int kServicesRoutePieceKind = 1;

// A straight piece among the previews: a line, or a block whose part name begins "RT" ("RTM"
// included).
bool ServicesIsPiecePreview(const host::Entity* entity)
{
    // Null is tested first because callers pass preview entries straight from the drag.
    if (entity == nullptr)
        return false;
    if (dynamic_cast<const host::Line*>(entity) != nullptr)
        return true;
    // The name is looked at only after the lookup returned 0, its success value.
    wchar_t name[260] = {};
    return KxComn_GetEntityByBlockName(entity, name) == 0 && host::StartsWithCaseless(name, L"RT");
}

// The table path of preview index: its text after the tag, the part before a size behind a
// ".csv" name.
std::wstring ServicesPreviewTablePath(CDrag& previews, int index)
{
    std::wstring tag;
    std::wstring rest;
    // An empty path tells KDuctCore_GetPreviewTableAttr to give up.
    if (!RuleComn_getDragAtt(&previews, index, &tag, &rest))
        return {};
    std::wstring name;
    std::wstring size;
    return KDuctCore_SplitNameSize(rest, name, size) == 2 ? name : rest;
}

}  // namespace

void KDuctCore_GetAttrValue(host::ObjectId id, const std::wstring& attrId, std::wstring& value)
{
    host::StringList record;
    // Missing and unreadable records both leave value alone, so a caller must set its own default
    // beforehand.
    if (hostutil::ReadXDataStrings(id, L"KX_ATTR", record) != hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    std::wstring item;
    if (attributes.GetAtAtt(&record, attrId, item) != 0)
        return;
    const host::StringList fields = host::Split(item, L"|");
    // "S304|1200" gives "1200"; an element without a bar is returned whole.
    value = fields.size() >= 2 ? fields[1] : item;
}

void KDuctCore_SetAttrValue(host::ObjectId id, const std::wstring& attrId,
                            const std::wstring& value)
{
    host::StringList record;
    // Unlike the getter, which needs a record that was found, this stops only for an unreadable
    // one, so that a record that could not be read is not overwritten.
    if (hostutil::ReadXDataStrings(id, L"KX_ATTR", record) == hostutil::XDataRead::Unreadable)
        return;
    CAttributeData attributes;
    (void)attributes.SetAtAtt(&record, attrId, value);
    (void)ApiComn_appendAttributesArray(id, L"KX_ATTR", &record, true);
}

void KDuctCore_EraseLinkedCounterpart(host::ObjectId id)
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return;
    // The frame lives to the end of the function, so the lookups, the erasing and the display
    // update below all run with the linked drawing current.
    const tarvo::duct::PlaneDocumentFrame frame(
        linked, tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (!frame.IsOpen())
        return;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(id, *linked, nullptr, &counterpart) != 0 || counterpart.IsNull())
        return;
    // The joined parts are gathered before anything is erased, because the search starts from the
    // counterpart. It is skipped in the loop and goes last, so it is erased once.
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(counterpart, joined, 1, kServicesRouteGroupKind);
    for (const host::ObjectId part : joined)
        if (part != counterpart && KDuctCore_GetPartKind(part) == kServicesRoutePieceKind)
            (void)RuleComn_eraseAll(part);
    (void)RuleComn_eraseAll(counterpart);
    linked->FlushGraphics();
    linked->UpdateDisplay();
}

std::wstring& KDuctCore_GetPreviewTableAttr(std::wstring& value, const dragdata* drag,
                                            int startIndex, const std::wstring& attrId)
{
    value.clear();
    if (drag == nullptr || drag->drag == nullptr)
        return value;
    CDrag& previews = *drag->drag;
    // The search begins one past startIndex, so -1 takes in the first preview.
    for (int i = startIndex + 1; i < previews.Length(); ++i) {
        if (!ServicesIsPiecePreview(previews.At(i)))
            continue;
        const std::wstring path = ServicesPreviewTablePath(previews, i);
        // The first straight piece decides: without a table path the search ends here, with value
        // empty, and later pieces are not tried.
        if (path.empty())
            return value;
        value = tarvo::duct::AttrItemValue(tarvo::duct::FirstAttrTableRecord(path, 1.0), attrId);
        return value;
    }
    return value;
}

void KDuctCore_RelinkPlane(host::ObjectId id)
{
    // The code is worked out before the linked drawing becomes current; without a palette it is
    // the code of an empty text.
    const CKDuctView* palette = tarvo::duct::flex::KDuctPalette();
    const std::wstring code =
        palette == nullptr ? tarvo::DirectionCodeOf(L"")
                           : tarvo::DirectionCodeOf(palette->m_direction.SelectedText());
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return;
    // Declared outside the block because the second link is written after the frame has gone.
    host::ObjectId counterpart;
    {
        const tarvo::duct::PlaneDocumentFrame frame(
            linked, tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
        if (!frame.IsOpen())
            return;
        if (KDuctCore_GetPlaneLinkPoint(id, *linked, nullptr, &counterpart, 0) != 0 ||
            counterpart.IsNull())
            return;
        const host::StringList withCode{code};
        (void)KxceComn_SetPlane(id, counterpart, &withCode, L"KX_PLANE");
    }
    // The object's own side is written once its drawing is current again, as every link is.
    (void)KxceComn_SetPlane(counterpart, id, nullptr, L"KX_PLANE");
}

int KDuctCore_RemakeRouteMarkPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d a,
                                   host::Point3d b, host::ObjectId* replaced, double* length)
{
    // The redraw keeps the old id, which is why the same id can be asked for its names afterwards.
    KDuctCore_ReplaceRouteMarkBlock(oldPiece, line, a, b, 0, length);
    wchar_t partName[260] = {};
    wchar_t blockName[260] = {};
    if (KxComn_GetIDByBlockName(oldPiece, partName) == 0 &&
        host::StartsWithCaseless(partName, L"RT") &&
        ApiComn_GetIDByBlockName(oldPiece, blockName) == 0) {
        // The buffer goes in as the prefix and comes back as the free name. If no free name is
        // found, the block keeps the one it has.
        wchar_t freshName[260] = L"RTM";
        if (ApiComn_SpaceBlockName(freshName, 4) == 0)
            (void)KxComn_RenBlockName(blockName, freshName);
    }
    if (replaced != nullptr && !replaced->IsNull()) {
        (void)RuleComn_eraseAll(*replaced);
        *replaced = host::ObjectId();
    }
    // KDuctCore_ReshapeRoutePiece takes a nonzero result as "no new piece" and returns before it
    // erases the old one, which is what this maker needs after redrawing in place.
    return 1;
}

void KDuctCore_SetPartSizeLevel(host::ObjectId part, const wchar_t* size, const wchar_t* level,
                                const std::vector<host::Point3d>& points)
{
    CAttributeData attributes;
    // S041 is asked only when S016 is empty. The shape has to be known first, since it picks the
    // item that the size is read from and written to.
    std::wstring shape = attributes.GetValueAttID(part, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(part, L"S041");
    const std::wstring sizeId = host::EqualCaseless(shape, L"KAKU") ? L"S121" : L"S120";
    std::wstring sizeText;
    std::wstring levelText;
    // The current texts are read first so that a null argument writes back what was there. An item
    // that is missing leaves its text empty.
    KDuctCore_GetAttrValue(part, sizeId, sizeText);
    KDuctCore_GetAttrValue(part, L"S401", levelText);
    if (size != nullptr)
        sizeText = size;
    if (level != nullptr)
        levelText = level;
    KDuctCore_SetAttrValue(part, sizeId, sizeText);
    KDuctCore_SetAttrValue(part, L"S401", levelText);
    // With fewer than four points the texts are already stored and the drawing stays as it is.
    if (points.size() < 4)
        return;
    host::Line line(points[0], points[1]);
    double length = 0.0;
    KDuctCore_ReplaceRouteMarkBlock(part, &line, points[2], points[3], 0, &length);
}
