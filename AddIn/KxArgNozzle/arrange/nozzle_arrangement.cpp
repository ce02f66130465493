/*
 * Turns the pending rows held in Work() into nozzle parts in the drawing, one pass of a loop per
 * row. A row leads from its standard's folder to the part definition, from the definition's SDNM
 * to a part location, and from the port's part code to a part file. The part is drawn, scaled,
 * turned and styled while still outside the drawing, then added, and its records are attached
 * through the new object id. A row that fails is skipped and the loop goes on. The last values and
 * the 3D drawing come once, after the loop.
 */
#include "AddIn/KxArgNozzle/arrange/nozzle_arrangement.h"

#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/records/last_values_file.h"
#include "AddIn/KxArgNozzle/records/nozzle_records.h"
#include "AddIn/KxArgNozzle/records/part_files.h"
#include "AddIn/KxArgNozzle/ui/nozzle_choices.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <filesystem>
#include <memory>

namespace kxnozzle {

namespace {

constexpr wchar_t kNoDefinition[] = L"部品定義情報の取得に失敗しました。\n";
constexpr wchar_t kNoPartFolder[] = L"部品ファイルディレクトリの取得に失敗しました。\n";
constexpr wchar_t kNoPartFile[] = L"部品ファイルが見つかりません。\n";

// Empty text when the object cannot be opened; the text ends up in each nozzle's record as the
// link back to its target.
std::wstring HandleTextOf(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : std::wstring();
}

// The part file of the row's code: ".kxf" when there, else ".dxf"; empty when neither is.
std::wstring ExistingPartFile(const NozzleSettings& settings, const PartLocation& location,
                              const NozzleRow& row, const std::wstring& partCode)
{
    const std::wstring kxf = PartFilePath(settings.routePartsIndex, location, row.size, partCode);
    if (std::filesystem::exists(host::NormalizePath(kxf)))
        return kxf;
    // Swaps the extension by cutting the last four characters, so "a.kxf" becomes "a.dxf". This
    // holds only while PartFilePath ends its paths in a dot and three letters.
    const std::wstring dxf = kxf.substr(0, kxf.size() - 4) + L".dxf";
    return std::filesystem::exists(host::NormalizePath(dxf)) ? dxf : std::wstring();
}

// Every member of the part's block takes its line from the reference; with a route layer, that
// layer and colour too. The hidden-line and connection layers keep theirs.
void StyleDefinition(host::ObjectId blockId, const std::optional<RouteLayer>& layer)
{
    // The changes go to the block definition, so they show in every reference to that block and
    // not just in the nozzle being placed.
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForWrite<host::Entity>(id);
        // A member that cannot be opened for writing is passed over like the two excepted layers,
        // whose names match in either case.
        if (!member || host::EqualCaseless(member->Layer(), KXHIDE_LAYER) ||
            host::EqualCaseless(member->Layer(), KXCONECT_LAYER))
            continue;
        (void)member->SetLinetype(L"ByBlock");
        (void)member->SetLineWeight(host::LineWeight::ByBlock);
        // Without a route layer the members keep their own layer and colour and change just
        // linetype and lineweight.
        if (layer) {
            (void)member->SetLayer(layer->layer);
            (void)member->SetColorIndex(layer->colour);
        }
    }
}

// The attribute list the part definition gives, scaled by scale with the mounting as its base
// height; empty when it gives none.
host::StringList AttributeListOf(const std::wstring& definition, double scale,
                                 const std::wstring& mounting)
{
    // Scale and height are set between InitData and ReadData, so they are in place when the
    // definition is read. The exchange then has to come before WriteData, which turns the same
    // table into lists.
    CAttributeData reader;
    reader.InitData(0);
    reader.m_dScale = scale;
    reader.m_dHeight = host::WtoF(mounting);
    (void)reader.ReadData(definition, 0);
    reader.ExchangeArrangeData(reader.m_attTable, reader.m_subTable);
    kxcomn::StringListArray lists;
    (void)reader.WriteData(reader.m_attTable, lists);
    // Copied by value before WriteDataFree releases the lists. No list at all and a null first
    // list both come out as an empty one, which PlaceNozzles takes as "no attributes".
    host::StringList first =
        lists.empty() || lists.front() == nullptr ? host::StringList{} : *lists.front();
    (void)reader.WriteDataFree(lists);
    reader.FreeData(0);
    return first;
}

// The share of a nozzle's mounting height that comes from the section figure. The defaults stand
// for a target that is no section figure.
struct SectionBase {
    bool isSection = false;
    double baseHeight = 0.0;  // H0: the figure's S401
    double offset = 0.0;      // O: the seat's Y above the figure's insertion
};

SectionBase SectionBaseOf(host::ObjectId target, const Seat& seat)
{
    SectionBase base;
    host::StringList plane;
    // The plane record is what tells a section figure from any other target; without it both
    // heights stay 0 and PlaceNozzles keeps the row's own mounting text.
    if (!kxaddin::ReadXDataStrings(target, kNozzlePlaneApp, plane) || plane.empty())
        return base;
    base.isSection = true;
    base.baseHeight = host::WtoF(CAttributeData().GetValueAttID(target, L"S401"));
    // A target that is not a block reference has no insertion point to measure from, so its offset
    // stays 0 while isSection is already true.
    if (auto reference = host::OpenForRead<host::BlockReference>(target))
        base.offset = seat.centre.y - reference->Position().y;
    return base;
}

}  // namespace

// Work() is only read here; ArrangeNozzleCommand stores the returned ids in placedNozzles. The
// target's handle, the section base and the vertical height are fetched before the loop because
// they do not change from row to row.
std::vector<host::ObjectId> PlaceNozzles(const Seat& seat, const ArrangementTarget& where)
{
    const NozzleSettings& settings = Settings();
    const NozzleWork& work = Work();
    const std::wstring targetHandle = HandleTextOf(where.target);
    const SectionBase section = SectionBaseOf(where.target, seat);
    const auto verticalHeight =
        UsableVerticalHeight(KxComn_readConfig(L"KxConfig.ini", L"ARG_NOZZLE", L"VERT_PIPE_H"));
    // The two lists differ: `made` takes every nozzle added to the drawing and goes to the 3D
    // drawing, while `placed` takes just those that also received an attribute list and is what
    // the caller gets.
    std::vector<host::ObjectId> placed;
    host::ObjectIdList made;
    for (const NozzleRow& row : work.pendingRows) {
        const std::filesystem::path standard = NozzleFolder(settings) /
                                               host::NormalizePath(row.kind) /
                                               host::NormalizePath(row.standard);
        const std::wstring definition = PartDefinitionIn(standard);
        if (definition.empty()) {
            host::Print(kNoDefinition);
            continue;
        }
        const auto sdnm = kxcomn::PartDrawingNameOf(definition, L"SDNM");
        if (!sdnm) {
            host::Print(kNoPartFolder);
            continue;
        }
        const PartLocation location = PartLocationOfSdnm(*sdnm);
        // Unlike the other lookups, a location without a prefix skips the row with no message.
        if (location.prefix.empty())
            continue;
        const auto layer = RouteLayerOfSpec(work.routeLayers, settings.standardParts, row.spec);
        // The part code chosen here decides more than the file: it also goes into the link record
        // and settles the section height and the hiding below.
        const NozzlePort port = PortOf(row, verticalHeight, section.isSection);
        const host::Point3d at = NozzlePosition(seat, row, PartCodeOf(row.viewCode));
        const std::wstring file = ExistingPartFile(settings, location, row, port.partCode);
        if (file.empty()) {
            host::Print(kNoPartFile);
            continue;
        }
        host::Entity* raw = nullptr;
        if (KxComn_makeDxfEntity(&raw, file.c_str(), L"RBRD", at, false, 0) != 0 || raw == nullptr)
            continue;
        // From here the pointer owns the part, so a `continue` before the add also frees it.
        std::unique_ptr<host::Entity> part(raw);
        // Scaling and rotation both take `at` as their fixed point, so neither moves the nozzle
        // from its computed position.
        const double angleRad = AngleRadOf(row);
        (void)part->TransformBy(host::Matrix3d::Scaling(seat.scale, at));
        (void)part->TransformBy(host::Matrix3d::Rotation(angleRad, {0, 0, 1}, at));
        if (layer)
            (void)KxComn_createLayer(layer->layer.c_str(), nullptr);
        // Only a block reference has a definition to style; another kind of entity just gets the
        // layer and colour set below.
        if (auto* reference = dynamic_cast<host::BlockReference*>(part.get()))
            StyleDefinition(reference->ReferencedBlockId(), layer);
        // These are the part's own linetype and weight, not those StyleDefinition gave the
        // members; they go into the link record.
        const std::wstring linetype = part->Linetype();
        const host::LineWeight weight = part->GetLineWeight();
        if (layer) {
            (void)part->SetLayer(layer->layer);
            (void)part->SetColorIndex(layer->colour);
        }
        host::ObjectId nozzle;
        // On failure the part was not taken over and is freed with the pointer. Ownership is
        // released only after a successful add, otherwise the drawing's entity would be deleted at
        // the end of the pass.
        if (KxComn_addEntity(part.get(), &nozzle) != 0)
            continue;
        (void)part.release();  // the drawing owns it now
        const host::StringList link = {NozzleLinkText(
            port.partCode, linetype,
            LineweightText(static_cast<int>(weight), weight == host::LineWeight::ByLayer))};
        (void)ApiComn_appendAttributesArray(nozzle, L"KX_LINK", &link, false);
        host::StringList attributes = AttributeListOf(definition, seat.scale, row.mounting);
        // A nozzle without attributes keeps its link record and still reaches `made`, but gets no
        // nozzle record and is not returned.
        if (!attributes.empty()) {
            std::wstring mounting = row.mounting;
            if (section.isSection) {
                // Height in a section is reach * sin + H0 + O + offset * cos. With projection 150,
                // radius 500, H0 1000, O 200 and offset 50, a quarter turn gives 650 + 1000 + 200
                // + 0 = 1850, and angle 0 gives 0 + 1000 + 200 + 50 = 1250. Part codes 03 and 04
                // leave the radius out, so the quarter turn gives 1350.
                const double reach =
                    host::WtoF(row.projection) +
                    (port.partCode == L"03" || port.partCode == L"04" ? 0.0 : seat.radius);
                mounting = KxComn_RealFormat(reach * std::sin(angleRad) + section.baseHeight +
                                                 section.offset +
                                                 host::WtoF(row.offset) * std::cos(angleRad),
                                             -1, 1);
            }
            // Straight-line distance in space from the seat's centre to the nozzle: differences of
            // 300, 400 and 0 give 500.
            const double distance =
                std::hypot(at.x - seat.centre.x, at.y - seat.centre.y, at.z - seat.centre.z);
            // The B size is looked up under the size paired with itself, so size "50" asks for
            // "50x50".
            SetNozzleItems(attributes, row,
                           {work.equipmentNumber, mounting, PortText(row, port),
                            BSizeOf(work.bSizes, row.size + L"x" + row.size), distance});
            (void)ApiComn_appendAttributesArray(nozzle, L"KX_ATTR", &attributes, false);
            const host::StringList record = NozzleRecord(targetHandle, row.viewCode);
            (void)ApiComn_appendAttributesArray(nozzle, kNozzleApp, &record, false);
            placed.push_back(nozzle);
        }
        // Which part code hides depends on the view: 05 in a section figure, 01 elsewhere. It
        // takes effect only for a pick inside equipment, since hiding needs the outer block.
        const bool hides = section.isSection ? port.partCode == L"05" : port.partCode == L"01";
        if (where.inEquipment && hides)
            if (const auto hide = kxaddin::MainExportAs<kxaddin::exports::HideFn>(L"KXAddinHide"))
                (void)hide(where.outerBlock, nozzle);
        made.push_back(nozzle);
    }
    (void)WriteLastValues(host::NormalizePath(settings.lastValuesFile), work.equipmentNumber,
                          work.pendingRows);
    // One call covers all the new parts, and none is made when every row was skipped.
    if (!made.empty())
        if (const auto draw = kxaddin::MainExportAs<kxaddin::exports::Draw3DsFn>(L"KxAddInDraw3Ds"))
            draw(&made, 0, 1);
    return placed;
}

}  // namespace kxnozzle
