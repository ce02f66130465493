// KX_KIKI_REPLACE: the selected equipment parts (or, with KIKIREPFROMENT, any selected entity)
// each get a copy of the pending template in their place, with their rotation, scale and route
// groups and new records; the old parts and their plane blocks go.
#include "tarvo/equipment/kiki_replace.h"

#include "hostutil/blocks_core.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/plane_link_ops.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_drag.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "host/geom/angles.h"
#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circular_curve.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::equipment {
namespace {

constexpr wchar_t kSectionRefusal[] = L"\n断面側ではこの操作は出来ません。";
// This module is only looked up among those already loaded, so without it SelectTargets falls back
// to the host's own selection.
constexpr wchar_t kToolModule[] = L"KXToolAddIn.arx";
constexpr wchar_t kFrameLayer[] = L"_KX_WAKU";
// The tool exports return plain int, so the status is kept as an int to compare with them
// directly.
constexpr int kNormal = static_cast<int>(host::Status::Normal);

// The editing-tools add-in's selection exports: ToolSetselect2 leaves its choice as the
// pick-first set; kxceSSGet selects as the host's selection does.
using ToolSelectExport = int (*)();
using ToolSSGetExport = int (*)(const wchar_t* mode, const double* p1, const double* p2,
                                const host::CodedList* filter, host::SelectionSetName& set,
                                int extra);

// KIKIREPFROMENT for one run, always put back.
class FromEntityScope {
public:
    // The member initializer runs before the body, so m_saved holds the setting as it was before
    // this run overwrites it.
    explicit FromEntityScope(int value) : m_saved(duct::DuctOptions().equipmentFromEntity)
    {
        duct::DuctOptions().equipmentFromEntity = value;
    }
    ~FromEntityScope() { duct::DuctOptions().equipmentFromEntity = m_saved; }
    // A copy would put the saved value back a second time, at a moment nobody chose, so copying is
    // barred.
    FromEntityScope(const FromEntityScope&) = delete;
    FromEntityScope& operator=(const FromEntityScope&) = delete;

private:
    int m_saved;
};

host::Document* CurrentDocument()
{
    return host::DocumentManager::Get().Current();
}

// The role is asked afresh on each call, because the current document can change between the start
// of a command and its end.
bool CurrentIsSectionDocument()
{
    return CSecCtrl::GetDocumentRole(CurrentDocument()) == CSecCtrl::kSectionDrawingRole;
}

// Without a current document the list is empty, which SelectTargets reads the same way as an empty
// pick-first set.
host::ObjectIdList PickFirst()
{
    host::Document* document = CurrentDocument();
    return document != nullptr ? document->PickFirst() : host::ObjectIdList{};
}

// The entities the user selects; empty when the selection is cancelled or gives nothing.
host::ObjectIdList SelectTargets(bool fromEntities)
{
    // Group -3 opens the extended-data part of the filter and 1001 names the application. The
    // comma separates alternatives, so an entity carrying either record passes. The ToolSetselect2
    // path does not use this filter.
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    // Both exports are resolved up front and either may be null: without ToolSetselect2 the entity
    // mode drops to the filtered selection, and without kxceSSGet that selection goes through
    // ApiComn_acedSSGet.
    const host::ModuleHandle tool = host::FindLoadedModule(kToolModule);
    auto* select2 = tool ? reinterpret_cast<ToolSelectExport>(host::FindExport(tool, "ToolSetselect2"))
                         : nullptr;
    auto* ssget =
        tool ? reinterpret_cast<ToolSSGetExport>(host::FindExport(tool, "kxceSSGet")) : nullptr;
    if (fromEntities && select2 != nullptr) {
        // A normal status with an empty pick-first set asks the user again; any other status ends
        // the selection with no targets.
        for (;;) {
            if (select2() != kNormal)
                return {};
            if (host::ObjectIdList chosen = PickFirst(); !chosen.empty())
                return chosen;
        }
    }
    host::SelectionSetName name{};
    const int status = ssget != nullptr
                           ? ssget(nullptr, nullptr, nullptr, &filter, name, 0)
                           : ApiComn_acedSSGet(nullptr, nullptr, nullptr, &filter, &name, 0);
    if (status != kNormal)
        return {};
    return host::SelectionSet(name).Ids();
}

// Where a new part goes for a target: its point, rotation (degrees) and scale.
struct TargetPlace {
    // PlaceOf leaves these defaults standing for whatever the target does not supply: a line gives
    // only a point, so its replacement gets rotation 0 and scale 1.
    host::Point3d point;
    double rotationDeg = 0;
    double scale = 1;
    // Set for a block on the frame layer; ReplaceOne then makes nothing and leaves that target in
    // the drawing.
    bool skipped = false;
};

// Averages the points axis by axis; flat forces the height to 0. For (0,0,3) and (4,2,5) the
// result is (2,1,4), or (2,1,0) when flat.
host::Point3d MeanOf(const std::vector<host::Point3d>& points, bool flat)
{
    // Returning early keeps the division below from running with a count of zero.
    if (points.empty())
        return {};
    double x = 0, y = 0, z = 0;
    for (const host::Point3d& p : points) {
        x += p.x;
        y += p.y;
        z += p.z;
    }
    const double n = static_cast<double>(points.size());
    return {x / n, y / n, flat ? 0.0 : z / n};
}

// The first matching entity type decides the place. Only a block reference gives rotation and
// scale; the other types give a point alone, and a target that cannot be opened or has no branch
// here keeps the defaults.
TargetPlace PlaceOf(host::ObjectId target)
{
    TargetPlace place;
    auto entity = host::OpenForRead<host::Entity>(target);
    if (!entity)
        return place;
    if (const auto* reference = host::Cast<host::BlockReference>(entity.get())) {
        // Tested before anything else is read from the block, with letter case ignored, so that a
        // frame picked along with the parts stays as it is.
        if (host::EqualCaseless(reference->Layer(), kFrameLayer)) {
            place.skipped = true;
            return place;
        }
        place.point = reference->Position();
        place.rotationDeg = host::RadToDeg(reference->RotationRad());
        // Only the x factor is kept, since ReplaceOne scales the new part by one number on its
        // three axes.
        place.scale = reference->ScaleFactors().sx;
    } else if (const auto* point = host::Cast<host::PointEntity>(entity.get())) {
        place.point = point->Position();
    } else if (const auto* line = host::Cast<host::Line>(entity.get())) {
        // The midpoint in plan with height 0: a line from (0,0) to (10,4) puts the part at
        // (5,2,0).
        place.point = {(line->Start().x + line->End().x) / 2, (line->Start().y + line->End().y) / 2,
                       0};
    } else if (const auto* curve = host::Cast<host::CircularCurve>(entity.get())) {
        place.point = curve->Center();
    } else if (const auto* ellipse = host::Cast<host::Ellipse>(entity.get())) {
        place.point = ellipse->Center();
    } else if (const auto* polyline = host::Cast<host::Polyline>(entity.get())) {
        std::vector<host::Point3d> points;
        // A vertex that yields no point is left out of both the sum and the count, so the mean is
        // that of the points really read.
        for (int i = 0; i < polyline->NumVerts(); ++i)
            if (auto at = polyline->PointAt(i))
                points.push_back(*at);
        place.point = MeanOf(points, false);
    } else if (const auto* polyline3d = host::Cast<host::Polyline3d>(entity.get())) {
        std::vector<host::Point3d> points;
        // Control vertices shape a curve without lying on it and would pull the mean away from the
        // drawn line, so they are left out.
        for (const host::Vertex3d& vertex : polyline3d->Vertices())
            if (vertex.kind != host::Vertex3dKind::Control)
                points.push_back(vertex.position);
        place.point = MeanOf(points, true);
    }
    return place;
}

// Reads the target's own record, so it has to be called before ReplaceOne erases the target.
std::wstring OldScaleItem(host::ObjectId target)
{
    return CAttributeData().GetValueAttID(target, L"$P01");
}

// A value text with trailing decimal zeros (and a bare point) removed.
std::wstring TrimmedDecimals(std::wstring text)
{
    // Without this test a whole number would lose its own zeros: "100" would shrink to "1".
    if (text.find(L'.') == std::wstring::npos)
        return text;
    // "1.50" becomes "1.5" here, while "2.00" becomes "2." and loses its point in the next step.
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

// A setting that cannot be read gives an empty text, which EraseEvery ignores, so the link source
// is then stored unshortened.
std::wstring StandardPartsFolder()
{
    std::wstring folder;
    if (KxComn_GetEnv(folder, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品") != 0)
        return {};
    return folder;
}

// Removes each occurrence of part from text in place.
void EraseEvery(std::wstring& text, const std::wstring& part)
{
    // An empty part would be found at every position and erase nothing, and the loop below would
    // not end.
    if (part.empty())
        return;
    // The search resumes at the same index because the rest of the text has moved down to it.
    // Removing "X" from "aXXb" erases at 1 twice and leaves "ab".
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// Picks one of several forms for the KX_LINK text. They share one field order, so the view code,
// part folder and double-line flag sit in fields 3, 4 and 5 counted from 0, whether fields 1 and 2
// hold a source and row, two categories or nothing. A copied link is the exception: it is passed
// on as it was read.
std::wstring LinkRecordOf(const KikiPendingReplacement& choice)
{
    const bool variable = choice.kind == 5;
    const int flag = choice.doubleLine;
    std::wstring source = choice.linkSource;
    // The standard parts folder is cut out of the path, so the record holds only what follows it.
    // The tests further down look at choice.linkSource itself, not at this shortened text.
    EraseEvery(source, StandardPartsFolder());
    // An empty index becomes -1 so that it cannot pass for row 0; only rows from 0 up count as
    // known.
    const int row = choice.linkIndex.empty() ? -1 : host::WtoI(choice.linkIndex);
    const std::wstring plain = host::Format(L"0|||%s|%s|%d|", choice.viewCode.c_str(),
                                            choice.partFolder.c_str(), flag);
    const std::wstring sourced = host::Format(L"0|%s|%d|%s|%s|%d|", source.c_str(), row,
                                              choice.viewCode.c_str(), choice.partFolder.c_str(),
                                              flag);
    // A variable part is settled here, so its categories and any copied link play no part in the
    // result.
    if (variable)
        return !choice.linkSource.empty() && row >= 0 ? sourced : plain;
    // Both categories must be present. They take precedence over a copied link and over a source
    // with its row.
    if (!choice.category1.empty() && !choice.category2.empty())
        return host::Format(L"0|%s|%s|%s|%s|%d|", choice.category1.c_str(),
                            choice.category2.c_str(), choice.viewCode.c_str(),
                            choice.partFolder.c_str(), flag);
    // The copied text is used whole, so the view code, folder and flag of the present choice do
    // not enter it.
    if (choice.kind == 4 && !choice.copiedLink.empty())
        return choice.copiedLink;
    if (choice.linkSource.empty() || row < 0)
        return plain;
    return sourced;
}

// The members of a variable part's block take their display from the part, its linetypes by
// the variable-part settings.
void StyleVariableMembers(host::ObjectId part)
{
    // If the part cannot be opened this id stays null, the block record then fails to open, and
    // the members are left alone.
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return;
    // The ids are copied out so that the block record can be closed before its members are opened
    // for writing.
    const host::ObjectIdList members = record->EntityIds();
    record.Close();
    std::wstring dashed, chain;
    (void)KxComn_GetEnv(dashed, KXCE_INIFILE.c_str(), L"線種", L"可変部品破線");
    (void)KxComn_GetEnv(chain, KXCE_INIFILE.c_str(), L"線種", L"可変部品一点鎖線");
    for (const host::ObjectId id : members) {
        auto member = host::OpenForWrite<host::Entity>(id);
        if (!member)
            continue;
        // Members on these three layers keep their own colour, line weight and linetype. The names
        // are compared exactly, letter case included.
        const std::wstring& layer = member->Layer();
        if (layer == KXHIDE_LAYER || layer == KXCONECT_LAYER || layer == KXBASIS_LAYER)
            continue;
        (void)member->SetColorIndex(0);
        (void)member->SetLineWeight(host::LineWeight::ByBlock);
        // Continuous lines, in any letter case, take their linetype from the part. The two named
        // dash types are replaced only when the matching setting is not empty; any other linetype
        // stays as drawn.
        const std::wstring linetype = member->Linetype();
        if (host::EqualCaseless(linetype, L"CONTINUOUS"))
            (void)member->SetLinetype(L"ByBlock");
        else if (linetype == L"DASH(01)" && !dashed.empty())
            (void)member->SetLinetype(dashed);
        else if (linetype == L"DASH-DOTX1(01)" && !chain.empty())
            (void)member->SetLinetype(chain);
    }
}

// A new part in place of the target; null when it cannot be made.
host::ObjectId ReplaceOne(host::ObjectId target, const KikiPendingReplacement& choice,
                          bool fromEntities)
{
    // Class 0 is an equipment block. Anything else is refused unless the entity option is on, and
    // a refused target stays untouched. The target is erased only near the end, because its place,
    // scale item, groups and plane are all read from it first and a failure on the way must leave
    // it in the drawing.
    const bool equipment = GetPartBlockClass(target) == 0;
    if (!equipment && !fromEntities)
        return {};
    // Read first, while the target still exists; a frame block stops the replacement here.
    const TargetPlace place = PlaceOf(target);
    if (place.skipped)
        return {};
    // CopyTemplateBlockReference makes a new block for each target, so exploding hatches and
    // restyling members below changes this part alone and not the template or the parts made
    // before it.
    std::unique_ptr<host::BlockReference> made;
    if (choice.templatePart == nullptr ||
        CopyTemplateBlockReference(made, *choice.templatePart, place.point, place.rotationDeg) != 0)
        return {};
    (void)made->SetScaleFactors(host::Scale3d(place.scale, place.scale, place.scale));
    host::ObjectId added;
    // From here the raw pointer stands for the entity: a successful add hands it to the drawing,
    // and the failure branch has to delete it by hand.
    host::Entity* entity = made.release();
    (void)ExplodeHatchesInDefinition(static_cast<host::BlockReference*>(entity)->BlockRecordId());
    if (KxComn_addEntity(entity, &added) != 0 || added.IsNull()) {
        delete entity;
        return {};
    }
    // Only a variable part has its members restyled; the other kinds go through the shared
    // property exchange.
    if (choice.kind == 5)
        StyleVariableMembers(added);
    else
        KxComn_ExChangeProperties(added, 0);
    // The old scale item is fetched from the target in this same call, which is one reason the
    // erasing comes later.
    WritePartLinkAndAttributes(added, choice, OldScaleItem(target));
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups5(target, count, groups, names, kinds, 0, 0);
    for (const host::ObjectId group : groups) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, added, groupName);
    }
    // Set after the styling above, so the layer, linetype and colour of the choice are the last
    // word. The line weight comes from the global palette value and not from the choice.
    SetPartProperties(added, choice.layer, choice.linetype, gblComn_kikiLineWeight,
                      host::WtoI(choice.colour));
    // The plane is found through the target, so its id is fetched before the target goes and
    // erased afterwards.
    host::ObjectId plane;
    const bool hasPlane = DuctCore_GetPlaneId2(target, plane) == 0 && !plane.IsNull();
    (void)RuleComn_eraseAll(target);
    if (hasPlane)
        (void)DuctCore_EraseAllInDoc(plane);
    return added;
}

}  // namespace

// Works in steps that each close what they opened: find a free name, clone the template's members,
// add an empty block record, fill it, then build the reference. The caller's out is assigned only
// at the very end, so a failure leaves it as it was.
int CopyTemplateBlockReference(std::unique_ptr<host::BlockReference>& out,
                               const host::Entity& templatePart, const host::Point3d& point,
                               double rotationDeg)
{
    const auto* reference = host::Cast<host::BlockReference>(&templatePart);
    host::Database* db = host::WorkingDatabase();
    if (reference == nullptr || db == nullptr)
        return -1;
    // The name is settled before any cloning, so running out of names costs nothing and changes
    // nothing in the drawing.
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"KK", 4);
    if (!name)
        return -1;
    std::vector<std::unique_ptr<host::Entity>> clones;
    {
        // The scope closes the source block before the block table is opened for writing.
        auto source = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!source)
            return -1;
        for (const host::ObjectId id : source->EntityIds())
            if (auto member = host::OpenForRead<host::Entity>(id)) {
                std::unique_ptr<host::DbObject> copy = member->Clone();
                // The type is checked before ownership moves to the list; a clone that is no
                // entity stays with copy and is freed there.
                if (host::Cast<host::Entity>(copy.get()) != nullptr)
                    clones.emplace_back(static_cast<host::Entity*>(copy.release()));
            }
    }
    host::ObjectId block;
    {
        // The scope closes the table again before the new record is opened, leaving only its id to
        // carry on with.
        auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto added = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return -1;
        block = *added;
    }
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return -1;
        for (auto& clone : clones)
            (void)record->AppendEntity(std::move(clone));
    }
    // The reference belongs to the caller and is not yet in the drawing. ReplaceOne adds it, while
    // the pending choice keeps it only as a pattern.
    auto made = std::make_unique<host::BlockReference>(point, block);
    (void)made->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
    (void)made->SetLayer(reference->Layer());
    (void)made->SetLinetype(reference->Linetype());
    (void)made->SetLineWeight(reference->GetLineWeight());
    (void)made->SetColorIndex(reference->ColorIndex());
    (void)made->SetLinetypeScale(reference->LinetypeScale());
    out = std::move(made);
    return 0;
}

void SetPendingReplacementWithTemplate(KikiPendingReplacement choice, const host::Entity* preview)
{
    if (preview == nullptr)
        return;
    // The copy is made before the former choice is cleared. A failed copy therefore keeps the
    // former choice, and the preview is still readable even if it is the former template itself.
    std::unique_ptr<host::BlockReference> copy;
    if (CopyTemplateBlockReference(copy, *preview, host::Point3d::kOrigin, 0) != 0)
        return;
    ClearPendingReplacement();
    // Shared ownership lets copies of the choice, such as the one held by the running command, use
    // one template.
    choice.templatePart = std::shared_ptr<host::BlockReference>(std::move(copy));
    SetPendingReplacement(choice);
}

void ClearPendingReplacement()
{
    KikiPendingReplacement& pending = PendingReplacement();
    if (pending.templatePart != nullptr) {
        // The block id is taken before the reference is let go, since it can only be asked of the
        // reference. The block is erased afterwards, and only if nothing in the drawing refers to
        // it.
        const host::ObjectId block = pending.templatePart->BlockRecordId();
        pending.templatePart.reset();
        hostutil::EraseBlockIfUnreferenced(block);
    }
    // Reset even when there was no template, so no flag or text of an earlier choice leaks into
    // the next one.
    pending = KikiPendingReplacement{};
}

// The opening test comes first and sorts out everything that is no block reference; only then does
// the part type tell equipment (type 0) from other blocks.
int GetPartBlockClass(host::ObjectId id)
{
    if (!host::OpenForRead<host::BlockReference>(id))
        return -1;
    return PipeComn_PgetPartsType(id) == 0 ? 0 : 1;
}

// Writes the link first and then the attributes. The attributes come from one of two sources: the
// list copied along with the choice, or a table file that is loaded and given the choice's scale
// and height. In both cases the old part's $P01 value then takes the place of the new one, so the
// part keeps the scale item it had.
void WritePartLinkAndAttributes(host::ObjectId part, const KikiPendingReplacement& choice,
                                const std::wstring& oldScaleItem)
{
    const host::StringList link{LinkRecordOf(choice)};
    (void)ApiComn_appendAttributesArray(part, L"KX_LINK", &link, false);
    host::StringList list;
    // Only the height and $P01 of a copied list are renewed; its other entries go over as they
    // are.
    if (choice.kind == 4 && !choice.copiedAttributes.empty()) {
        list = choice.copiedAttributes;
        (void)CAttributeData().SetAtAtt(&list, L"S401",
                                        KxComn_RealFormat(choice.height, -1, 1));
        if (!oldScaleItem.empty())
            (void)CAttributeData().SetAtAtt(&list, L"$P01", oldScaleItem);
    } else {
        // A table named by the choice wins; otherwise the attribute file belonging to the drawing
        // name is used.
        const std::wstring table = !choice.table.empty()
                                       ? choice.table
                                       : kxcomn::PartDrawingNamesOf(choice.drawing).attributeFile;
        // A failed load may leave rows behind, so the list is emptied to keep a partial record off
        // the part.
        if (table.empty() || KxceComn_LoadPartAttributes(table, list) != 0)
            list.clear();
        if (!list.empty())
            SetAttributeScaleAndHeight(list, choice.scale, choice.height);
        if (!list.empty() && !oldScaleItem.empty()) {
            // An old value of "1.500" is written as "1.5". If the table has no such entry,
            // "$P01|1.5|6|0|99|0|" is appended.
            const std::wstring value = TrimmedDecimals(oldScaleItem);
            if (CAttributeData().SetAtAtt(&list, L"$P01", value) != 0)
                list.push_back(host::Format(L"$P01|%s|6|0|99|0|", value.c_str()));
        }
    }
    // With no attributes to write, KX_ATTR is left alone and the part has only its link.
    if (!list.empty())
        (void)ApiComn_appendAttributesArray(part, L"KX_ATTR", &list, false);
}

// One run uses up one pending choice: it checks the document and the choice, lets the user select,
// replaces the targets one by one, then brings sections and the 3D queue up to date for the parts
// that were made.
void RunKikiReplaceCommand()
{
    // The option is narrowed before it is set for the run: replace mode 2 works on equipment parts
    // only, whatever the user's setting says.
    int fromEntity = duct::DuctOptions().equipmentFromEntity;
    if (PendingReplacement().replaceMode == 2)
        fromEntity = 0;
    const FromEntityScope option(fromEntity);
    // The replace request of the palette ends with this command however it ends.
    struct RequestReset {
        // A destructor does the reset, so the early returns below need no code of their own for
        // it.
        ~RequestReset() { KikiPlacement().replaceRequest = 0; }
    } const requestReset;
    // This refusal returns before the pending choice is touched, so the choice stays in place.
    if (CurrentIsSectionDocument()) {
        host::Print(kSectionRefusal);
        return;
    }
    if (!PendingReplacement().pending || PendingReplacement().templatePart == nullptr) {
        ClearPendingReplacement();
        return;
    }
    // A copy that shares the template, so the loop keeps working with the same choice and a live
    // template whatever happens to the pending one meanwhile.
    const KikiPendingReplacement choice = PendingReplacement();
    const bool fromEntities = fromEntity != 0;
    const host::ObjectIdList targets = SelectTargets(fromEntities);
    host::ObjectIdList made;
    for (const host::ObjectId target : targets) {
        if (target.IsNull())
            continue;
        // A null id means the target was refused or could not be replaced; the loop simply goes on
        // to the next.
        const host::ObjectId added = ReplaceOne(target, choice, fromEntities);
        if (!added.IsNull() && std::find(made.begin(), made.end(), added) == made.end())
            made.push_back(added);
    }
    // The document role is asked again, because the selection and the replacing have run since the
    // first check.
    if (!made.empty() && !CurrentIsSectionDocument()) {
        // The two calls get separate lists, so whatever one does to its own does not reach the
        // other.
        host::ObjectIdList sections = made;
        tarvo::MakeLinkedObjectSections(sections);
        host::ObjectIdList queued = made;
        KxceComn_Draw3DList(queued, 0, 1);
    }
    // Also reached when the selection was cancelled, so a new run needs a new choice from the
    // palette.
    ClearPendingReplacement();
}

}  // namespace tarvo::equipment
