// Erasing section elements.
#include "tarvo/app/section/section_element_erase.h"

#include "tarvo/app/section/linked_back.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <optional>
#include <string>

namespace tarvo {
namespace {

// Removes a drawn section element and then the block definition it was inserted from. The entry
// for separate documents reads the current plan's record, takes the element handle stored on the
// plan object for each section code, resolves it in that section's database and hands the result
// to the single-element entry. That entry erases the reference first and picks the way to erase
// the definition by the block name. The plan's document must be current on entry, because the
// record is looked up from it.
void EraseAnonymousBlock(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return;
    const auto block = table->GetId(name);
    table = {};
    if (!block)
        return;
    if (auto record = host::OpenForWrite<host::BlockRecord>(*block))
        (void)record->Erase();
}

}  // namespace
}  // namespace tarvo

void KxceComn_EraseSectionElement(host::ObjectId id, host::Database& db)
{
    auto object = host::OpenForWrite<host::DbObject>(id);
    if (!object)
        return;
    // The name has to be read while the reference is still open; after the erase and close it is
    // the only lead to the definition.
    std::optional<std::wstring> blockName;
    if (const auto* reference = dynamic_cast<const host::BlockReference*>(&*object))
        blockName = hostutil::BlockNameOf(*reference);
    (void)object->Erase();
    // Closes the reference before its definition is touched, so the erase is complete when the
    // named eraser checks for remaining uses.
    object = {};
    if (!blockName || blockName->empty())
        return;
    // A name such as "*U12" is looked up in db, while a named block goes to an eraser that takes
    // no database, so db's document should be the current one here.
    if (blockName->starts_with(L"*"))
        tarvo::EraseAnonymousBlock(db, *blockName);
    else
        (void)hostutil::EraseBlockIfUnused(*blockName);
}

void KxceComn_EraseDocSectionElements(host::ObjectId planObject)
{
    using namespace tarvo;
    SecPlanRecord record;
    if (CSecCtrl::FindPlanOfDocument(&record, host::DocumentManager::Get().Current()) == 0)
        return;
    for (std::size_t i = 0; i < record.sections.size(); ++i) {
        host::Document* document = record.sections[i];
        // sectionNames may be shorter than sections; a section without a name gets an empty code
        // and is passed over below.
        const std::wstring code = i < record.sectionNames.size() ? record.sectionNames[i] : L"";
        const auto link = hostutil::XDataStrings(planObject, std::wstring(kPlaneLinkApp) + code);
        if (document == nullptr || code.empty() || !link || link->empty())
            continue;
        PartnerDocumentScope scope(*document);
        if (!scope.IsOpen())
            continue;
        host::Database& db = document->GetDatabase();
        const host::ObjectId element = IdOfHandleText(db, link->front());
        if (!element.IsNull())
            KxceComn_EraseSectionElement(element, db);
        host::UpdateDisplay();
    }
}
