// Clearing section drawings.
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/section/section_clearing.h"

#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/maintenance.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <optional>

namespace tarvo {
namespace {

// Empties a section drawing of what a redraw will replace. The main pass copies the ids in model
// space and sorts the entities by their link data: those without it go when they are ladder lines,
// ladder texts or solids, those with it report their level and go when their kind matches. It
// works on the current document, so the partner variant opens its scope first and then runs the
// pass once per kind. The remaining entry points are the same pass with fixed arguments, or the
// ladder part alone.
bool IsLadderEntity(const host::DbObject& object)
{
    const auto* entity = dynamic_cast<const host::Entity*>(&object);
    if (entity == nullptr || (dynamic_cast<const host::Text*>(entity) == nullptr &&
                              dynamic_cast<const host::Line*>(entity) == nullptr))
        return false;
    return host::CompareCaseless(entity->Layer(), kSectionLineLayer) == 0 ||
           host::CompareCaseless(entity->Layer(), kSectionTextLayer) == 0;
}

// The bits of KxceComn_GetConnectedRouteKinds that are routes of a kind.
int ConnectedBitsOfKind(int kind)
{
    // The results are masks: a duct request gives 2 | 4 = 6, so a connection bit of 4 satisfies
    // both the duct and the flexible duct request. An unlisted kind gives 0 and matches nothing.
    switch (kind) {
    case section_kind::kPipe: return 1;
    case section_kind::kDuct: return 2 | 4;
    case section_kind::kRack: return 8;
    case section_kind::kFlexDuct: return 4;
    default: return 0;
    }
}

bool ErasesElement(host::ObjectId id, int kind)
{
    const int elementKind = LinkKindOf(id);
    if (kind == -1 || kind == elementKind)
        return true;
    if (kind == section_kind::kFlexDuct)
        return SectionKindOf(id) == section_kind::kFlexDuct;
    // -1 has already returned as "every kind", so negated kinds start below it. With kind -2 and
    // equipment whose connection bits are 4, 4 & 6 is not 0 and the equipment goes.
    if (kind < -1 && elementKind == section_kind::kEquipment)
        return (KxceComn_GetConnectedRouteKinds(id) & ConnectedBitsOfKind(-kind)) != 0;
    return false;
}

void Erase(host::ObjectId id)
{
    if (auto object = host::OpenForWrite(id))
        (void)object->Erase();
}

}  // namespace

void EraseSectionLadder(host::Database& db)
{
    host::ObjectIdList entities;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        entities = space->EntityIds();
    for (host::ObjectId id : entities) {
        bool ladder = false;
        // The object is only read here; its handle ends with this statement, before Erase opens
        // the same id for writing.
        if (auto object = host::OpenForRead(id))
            ladder = IsLadderEntity(*object) && !hostutil::HasXData(*object, kxcomn::kLinkApp);
        if (ladder)
            Erase(id);
    }
}

}  // namespace tarvo

void KxceComn_ClearSectionDrawing(int kind, double* lowestLevel, double* highestLevel)
{
    using namespace tarvo;
    // The role is asked of the current document but the entities come from the working database,
    // so both must belong to the same drawing.
    if (!CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectIdList entities;
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        entities = space->EntityIds();
    // Left empty when no element has a level, which keeps the caller's outs unchanged.
    std::optional<double> lowest, highest;
    for (host::ObjectId id : entities) {
        bool linked = false;
        bool eraseLoose = false;
        {
            auto object = host::OpenForRead(id);
            if (!object)
                continue;
            linked = hostutil::HasXData(*object, kxcomn::kLinkApp);
            eraseLoose = !linked && (IsLadderEntity(*object) || IsSolidOrAecMember(*object));
        }
        if (!linked) {
            if (eraseLoose)
                Erase(id);
            continue;
        }
        // Read before the erase below, and for elements that the kind leaves standing too, so the
        // range covers the whole drawing.
        if (const std::optional<double> level = SectionLevelOf(id)) {
            lowest = std::min(lowest.value_or(*level), *level);
            highest = std::max(highest.value_or(*level), *level);
        }
        if (ErasesElement(id, kind))
            (void)RuleComn_eraseAll(id);
    }
    PurgeEmptyGroups();
    // The margin is added only past the caller's value: with 0 passed in, a lowest level of -300
    // gives -1300, while 200 leaves 0.
    if (lowestLevel != nullptr && lowest && *lowest < *lowestLevel)
        *lowestLevel = *lowest - kSectionLevelMargin;
    if (highestLevel != nullptr && highest && *highest > *highestLevel)
        *highestLevel = *highest + kSectionLevelMargin;
}

void KxceComn_ClearSectionKind(int kind)
{
    KxceComn_ClearSectionDrawing(kind, nullptr, nullptr);
}

void KxceComn_ClearSectionAll()
{
    KxceComn_ClearSectionDrawing(-1, nullptr, nullptr);
}

void KxceComn_ClearPartnerSection()
{
    tarvo::PartnerDocumentScope partner;
    if (!partner.IsOpen())
        return;
    for (int kind : {0, 1, 2, 4, 5})
        KxceComn_ClearSectionKind(kind);
}

void KxceComn_FreeSectionWork(SecPlanRecord& record)
{
    record.sectionNames.clear();
    record.sections.clear();
}
