// The add-in interface's equipment placement: the item's block from its drawing or drawn by the
// parametric dispatcher, its layer and display, its records.
#include "tarvo/addin/equipment_create_exports.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/addin/equipment_part_list.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/pipe/common/preview_tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>
#include <optional>

namespace tarvo::addin {
namespace {

// Builds the link and attribute records of an item from its part list, then either writes them on
// an existing entity or places a new block reference that carries them. The exported functions
// turn away null texts, pack their arguments into a request and call the two placements inside
// host::Guarded. Each placement works out both records before it creates anything, and both finish
// in PlaceWithRecords. Until the drawing takes the new reference, a Reference owns it, so a
// refused item can still be removed by Discard together with its block definition.
constexpr wchar_t kBlockPrefix[] = L"KK";
constexpr wchar_t kBoxCode[] = L"P001";
constexpr wchar_t kBoxLinkTable[] = L"\\機器\\IFCBOX.pat";
// Unset parameters of a parametric drawing.
constexpr double kUnsetParameter = 0.0;
// The code layers a placed item may have left unused.
const host::StringList kCodeLayers = {L"1",  L"2",  L"3",  L"6",  L"10", L"11",
                                      L"13", L"14", L"16", L"12", L"8",  L"9"};

using Reference = std::unique_ptr<host::BlockReference>;

// A reference that is no longer wanted, with its block definition when nothing else uses it.
void Discard(Reference& reference)
{
    // An empty holder has no definition to look up, so there is nothing to do.
    if (!reference)
        return;
    // The id has to be read before the reset, which destroys the object it comes from.
    const host::ObjectId definition = reference->BlockRecordId();
    reference.reset();
    hostutil::EraseBlockIfUnreferenced(definition);
}

// Erases the contents but keeps the block record itself, so that a reference already made to the
// definition stays usable while the dispatcher draws into it.
void EmptyDefinition(host::ObjectId definition)
{
    // The ids are collected first and the record's scope ends before the erasing starts, so the
    // definition is not walked while its members disappear. If the record cannot be opened the
    // list stays empty and nothing is erased.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(definition))
        members = record->EntityIds();
    for (const host::ObjectId id : members)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
}

// The parametric dispatcher draws the code into the definition; false when it refuses.
bool DrawByCode(const std::wstring& code, host::ObjectId definition,
                const std::vector<double>& numbers, const std::wstring& view)
{
    // The dispatcher reports success as 0, which becomes true here. The count travels beside the
    // pointer because the numbers go in as a bare array; an empty vector arrives as count 0. The
    // view text is turned into a whole number, "2" into 2.
    return tarvo::progparts::DrawParamPartCounted(code.c_str(), definition, numbers.data(),
                                                  static_cast<int>(numbers.size()), kUnsetParameter,
                                                  1.0, host::WtoI(view)) == 0;
}

// Layer and colour of the route-layer table, display, purge, model space. The new id; null,
// with the reference left to the caller, when the drawing does not take it.
host::ObjectId AddPlacedItem(Reference& reference, const EquipmentPartList& list, int display)
{
    // A folder without a row in the route-layer table is no error: the reference keeps the colour
    // and layer it already has.
    if (const auto choice = RouteLayerOfFolder(list.folder)) {
        (void)reference->SetColorIndex(choice->colourIndex);
        (void)ApiComn_SetLayer(reference.get(), choice->layer.c_str());
    }
    // This works on the object itself, before it joins the drawing; from the release below on,
    // only the id is used.
    host::Entity* entity = reference.get();
    (void)KxComn_UpDateSingleDoubleEntity(entity, display);
    (void)KxceComn_FindLayerIds(kCodeLayers);
    // A non-zero status and a null id both count as a refusal. The return comes before the
    // release, so the caller's Reference still owns the object and can discard it.
    host::ObjectId id;
    if (RuleComn_addEntity(reference.get(), &id) != 0 || id.IsNull())
        return {};
    (void)reference.release();  // the drawing owns it now
    // Needs the id, so it can only follow the adding.
    KxComn_ExChangeProperties(id, 0);
    return id;
}

// The attribute template's record at scale 1 with S401 and the pairs the template has.
host::StringList AttributeRecord(const std::wstring& templatePath, const std::wstring& height,
                                 const host::StringList& ids, const host::StringList& values)
{
    // A template that cannot be loaded gives an empty list even if some lines were read, and
    // WriteRecords takes the empty list as "write no attributes".
    host::StringList record;
    if (KxceComn_LoadPartAttributes(templatePath, record) != 0)
        return {};
    const CAttributeData attributes;
    // The height must end up in the record even if the template has no place for it, so a whole
    // line is appended when setting fails. A height of 2500 then adds "S401|2500|6|0|99|0|".
    if (attributes.SetAtAtt(&record, L"S401", height) != 0)
        record.push_back(host::Format(L"S401|%s|6|0|99|0|", height.c_str()));
    // Stops at the end of the shorter list. Unlike S401, a pair that cannot be set is passed over
    // and not appended.
    for (std::size_t i = 0; i < ids.size() && i < values.size(); ++i)
        (void)attributes.SetAtAtt(&record, ids[i], values[i]);
    return record;
}

// The link is written in every case, the attributes only when there are some. On an existing
// entity an unreadable template therefore leaves the attribute record alone instead of replacing
// it with an empty one.
void WriteRecords(host::ObjectId id, const std::wstring& link, const host::StringList& attributes)
{
    (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, host::StringList{link});
    if (!attributes.empty())
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes);
}

std::wstring HeightText(const host::Point3d& point)
{
    return host::Format(L"%g", point.z);
}

// Changes its own copy, so the request keeps the height that S401 is made from: (100, 200, 2500)
// is placed at (100, 200, 0).
host::Point3d OnFloor(host::Point3d point)
{
    point.z = 0.0;
    return point;
}

// The item's reference from its drawing, redrawn by the dispatcher for a parametric one. -1 or
// -2 with nothing left behind.
int MakeItemReference(const EquipmentRequest& request, const EquipmentPartList& list,
                      const std::wstring& drawingName, bool parametric,
                      const ParameterSet& parameters, Reference& reference)
{
    // No path is formed when the drawing name or the view is not a plain name, so the refusal
    // comes before a file is looked for.
    const std::optional<std::wstring> drawing =
        EquipmentDrawingPath(list, drawingName, request.view);
    if (!drawing)
        return -1;
    host::Entity* made = nullptr;
    const int status = KxComn_makeDxfEntity2(&made, drawing->c_str(), kBlockPrefix,
                                             OnFloor(request.point), request.display);
    // Taken into ownership before the status is looked at, so that the early return below also
    // frees whatever was made.
    std::unique_ptr<host::Entity> owned(made);
    if (status != 0 || host::Cast<host::BlockReference>(owned.get()) == nullptr)
        return -1;
    // The cast needs no check of its own because the test above has shown the entity to be a block
    // reference. Ownership passes from one holder to the other without a gap.
    reference.reset(static_cast<host::BlockReference*>(owned.release()));
    if (request.rotationRad != 0.0)
        (void)reference->SetRotationRad(request.rotationRad);
    if (!parametric)
        return 0;
    // A parametric item also starts from its DXF file, which supplies the reference and its
    // definition; only the contents are thrown away and drawn again from the parameter numbers. If
    // the file cannot be made into a block, the dispatcher is never reached.
    EmptyDefinition(reference->BlockRecordId());
    if (!DrawByCode(drawingName, reference->BlockRecordId(), parameters.numbers, request.view)) {
        // The definition is already emptied at this point, so it has to go along with the
        // reference.
        Discard(reference);
        return -1;
    }
    return 0;
}

// Adds the item to the drawing with its two records: 0 with its id in made, else -1 with the
// reference and its definition gone.
int PlaceWithRecords(Reference& reference, const EquipmentPartList& list, int display,
                     const std::wstring& link, const host::StringList& attributes,
                     host::ObjectId& made)
{
    const host::ObjectId id = AddPlacedItem(reference, list, display);
    // AddPlacedItem leaves the reference with this function on refusal, which is what lets Discard
    // work here.
    if (id.IsNull()) {
        Discard(reference);
        return -1;
    }
    // The records are written by id, so they have to wait until the item is in the drawing.
    WriteRecords(id, link, attributes);
    made = id;
    return 0;
}

}  // namespace

// The order matters: records first, then the branch for an existing entity, then the checks and
// steps that only a new item needs.
int MakeEquipment(const EquipmentRequest& request, const std::vector<double>* overrides,
                  host::ObjectId& made)
{
    const std::optional<EquipmentPartList> list = ReadEquipmentPartList(request.partList);
    if (!list)
        return -1;
    // View "1", folder "\機器\箱\" and display 1 give "0|||1|\機器\箱\|1|".
    const std::wstring link = host::Format(L"0|||%s|%s|%d|", request.view.c_str(),
                                           list->linkFolder.c_str(), request.display);
    // Only 1 selects the double-line name; every other display value reads the single-line one.
    const std::wstring drawingName =
        PartListValue(*list, request.display == 1 ? L"SDNM" : L"SSDNM");
    // A name beginning with "P" is a parametric code only for a part that has what such a part
    // is drawn from, as the palette and the design manager tell: the pump P100 is a drawing.
    const bool parametric =
        tarvo::pipe::preview::IsParametricPart(list->path, list->fields, drawingName);
    // Stays empty for an item that is not parametric, so its attribute record gets S401 and no
    // further values.
    ParameterSet parameters;
    if (parametric) {
        parameters = ReadParameterSet(*list);
        // Must come before the attribute record is built: the overrides change the texts that go
        // into the record as well as the numbers that are drawn.
        ApplyParameterOverrides(parameters, overrides);
    }
    // For a parametric list "pump.csv" the template is "pump1.csw" in the same folder; otherwise
    // the list serves as its own template.
    const std::wstring templatePath =
        parametric ? list->folder + host::SplitPath(list->path).baseName + L"1.csw" : list->path;
    const host::StringList attributes =
        AttributeRecord(templatePath, HeightText(request.point), parameters.ids, parameters.texts);

    // Comes before the test for an empty drawing name, because an existing entity needs no
    // drawing. The id in made is not touched.
    if (request.existing != nullptr) {
        WriteRecords(*request.existing, link, attributes);
        return 0;
    }
    if (drawingName.empty())
        return -2;
    Reference reference;
    if (const int status =
            MakeItemReference(request, *list, drawingName, parametric, parameters, reference);
        status != 0)
        return status;
    return PlaceWithRecords(reference, *list, request.display, link, attributes, made);
}

int MakeEquipmentBox(const EquipmentRequest& request, const host::StringList& ids,
                     const host::StringList& values, host::ObjectId& made)
{
    const std::optional<EquipmentPartList> list = ReadEquipmentPartList(request.partList);
    // Uneven lists are refused here, since AttributeRecord would just stop at the shorter one.
    if (!list || ids.size() != values.size())
        return -1;
    const std::wstring link =
        host::Format(L"0|%s|0|%s||%d|", kBoxLinkTable, request.view.c_str(), request.display);
    const host::StringList attributes =
        AttributeRecord(list->path, HeightText(request.point), ids, values);
    if (request.existing != nullptr) {
        WriteRecords(*request.existing, link, attributes);
        return 0;
    }
    // The name and the database are both settled before the block table is opened, so a failure
    // here leaves nothing to undo.
    const std::optional<std::wstring> name = hostutil::FreeBlockName(kBlockPrefix, 4);
    host::Database* db = host::WorkingDatabase();
    if (!name || db == nullptr)
        return -1;
    host::ObjectId definition;
    {
        // The inner scope ends the write access to the block table before MakeInsert refers to the
        // new block by its name.
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto added = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return -1;
        definition = *added;
    }
    Reference reference;
    if (hostutil::MakeInsert(reference, *name, OnFloor(request.point), 0.0,
                             host::Scale3d(1.0, 1.0, 1.0)) != hostutil::InsertMaking::Made) {
        // No reference is placed yet, so the new definition is removed directly by its id.
        hostutil::EraseBlockIfUnreferenced(definition);
        return -1;
    }
    if (request.rotationRad != 0.0)
        (void)reference->SetRotationRad(request.rotationRad);
    // The box code gets the values by position, in the caller's order; the ids matter only for the
    // attributes.
    std::vector<double> numbers;
    for (const std::wstring& value : values)
        numbers.push_back(host::WtoF(value));
    // Without values the new block stays empty but is still placed with its records.
    if (!numbers.empty())
        (void)DrawByCode(kBoxCode, reference->BlockRecordId(), numbers, request.view);
    return PlaceWithRecords(reference, *list, request.display, link, attributes, made);
}

}  // namespace tarvo::addin

namespace {

// Copies both texts into strings, so neither pointer may be null; the callers test that first. The
// existing id is kept as a pointer and has to outlive the request.
tarvo::addin::EquipmentRequest RequestOf(const wchar_t* partList, int display, const wchar_t* view,
                                         const host::Point3d& point, double rotationRad,
                                         const host::ObjectId* existing)
{
    tarvo::addin::EquipmentRequest request;
    request.partList = partList;
    request.display = display;
    request.view = view;
    request.point = point;
    request.rotationRad = rotationRad;
    request.existing = existing;
    return request;
}

}  // namespace

int KXAddinMakeEquipment(const wchar_t* partList, int display, const wchar_t* view,
                         host::Point3d point, double rotationRad,
                         const std::vector<double>* overrides, const host::ObjectId* existing,
                         host::ObjectId* out) noexcept
{
    // Tested before RequestOf builds strings from the two pointers.
    if (partList == nullptr || view == nullptr)
        return -1;
    // The function is noexcept, so exceptions have to end inside Guarded, which is given -1 as the
    // result for that case.
    return host::Guarded(-1, [&] {
        host::ObjectId made;
        const int result = tarvo::addin::MakeEquipment(
            RequestOf(partList, display, view, point, rotationRad, existing), overrides, made);
        // When an existing entity was updated, made is still null and the caller's id keeps its
        // value, as it does after a failure.
        if (result == 0 && out != nullptr && !made.IsNull())
            *out = made;
        return result;
    });
}

int KXAddinMakeEquipmentBox(const wchar_t* partList, int display, const wchar_t* view,
                            host::Point3d point, double rotationRad, const host::StringList& ids,
                            const host::StringList& values, const host::ObjectId* existing,
                            host::ObjectId* out) noexcept
{
    if (partList == nullptr || view == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        host::ObjectId made;
        const int result = tarvo::addin::MakeEquipmentBox(
            RequestOf(partList, display, view, point, rotationRad, existing), ids, values, made);
        // As for the other placement, the caller's id changes only when a new box was placed.
        if (result == 0 && out != nullptr && !made.IsNull())
            *out = made;
        return result;
    });
}
