/*
 * Erases marks, sleeves, tags and arrows that other commands drew, finding them by layer. Three of
 * the commands pass a layer list and a question to ClearInserts, which selects block references,
 * asks, and erases them one by one under a document lock. Clearing interference marks takes its
 * own path, because those can be any kind of entity: it filters by layer only and, with nothing
 * selected, walks model space itself. In both paths the ids are copied out of the selection set
 * before anything is erased.
 */
#include "AddIn/KXTA/commands/clear_commands.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/interference_marks.h"
#include "AddIn/KXTA/sleeves/beam_range_blocks.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <string>

namespace kxta {

namespace clear_layers {
// The clears recognise their objects by layer name alone, so these names have to match the layers
// the sleeves, tags and arrows are drawn on.
constexpr wchar_t kSleeve[] = L"_KX_Sleeve";
constexpr wchar_t kSleeveTag[] = L"_KX_SleeveTag";
constexpr wchar_t kSleeveCheck[] = L"_KX_SLEEVECHECK";
}  // namespace clear_layers

namespace {

// OK/Cancel with the information icon; true for OK.
bool AskClearQuestion(unsigned question)
{
    return host::ShowMessageBox(host::MainWindow(), LoadText(question), LoadText(res::kModuleName),
                                host::MessageBoxButtons::OkCancel,
                                host::MessageBoxIcon::Information) == host::kIdOk;
}

host::ObjectIdList ClearSetMembers(host::SelectionSetName set)
{
    host::ObjectIdList ids;
    // Starting from 0 makes a set whose length cannot be read come out as an empty list.
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(set, i, id) == host::Status::Normal && !id.IsNull())
            ids.push_back(id);
    }
    return ids;
}

// Block references on one of the layers (a comma-separated list, the filter's syntax).
host::CodedList InsertsOnLayers(const std::wstring& layers)
{
    // Group code 0 is the entity type and 8 the layer; an entity has to match both.
    return {{0, std::wstring(L"INSERT")}, {8, layers}};
}

// The three block-reference clears: the selection, else everything the filter takes; one
// question; entities that cannot be opened for writing are passed over.
bool ClearInserts(const std::wstring& layers, unsigned question)
{
    const host::CodedList filter = InsertsOnLayers(layers);
    host::SelectionSetName set{};
    host::Status status = host::SelectionGet(L"", nullptr, nullptr, &filter, set);
    // Only Error leads on to the whole drawing. A cancelled selection fails the test below
    // instead, so cancelling never widens the clear.
    if (status == host::Status::Error)
        status = host::SelectionGet(L"A", nullptr, nullptr, &filter, set);
    if (status != host::Status::Normal)
        return false;
    // Taken over only after the status test, because before it there may be no set to free.
    host::SelectionSet owned(set);  // freed on every way out
    const host::ObjectIdList ids = ClearSetMembers(set);
    if (ids.empty() || !AskClearQuestion(question))
        return false;
    // Locked only after the answer, so the document is not held while the question box is open.
    const kxcomn::CurrentDocumentWriteLock lock;
    bool erased = false;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;  // a locked layer keeps it
        // Erase stands on the left so that it runs for every entity; with erased first, the short
        // circuit would stop the erasing after the first success.
        erased = entity->Erase() == host::Status::Ok || erased;
    }
    return erased;
}

// Every model-space entity on the layer, by its exact name.
host::ObjectIdList ClearEntitiesOnLayer(const wchar_t* layer)
{
    host::ObjectIdList ids;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return ids;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return ids;
    // Only collects ids; the erasing is left to the caller, when the block record and the entities
    // are no longer open here.
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && entity->Layer() == layer)
            ids.push_back(id);
    }
    return ids;
}

}  // namespace

bool KxTa_ClearInterference()
{
    const host::CodedList filter = {{-4, std::wstring(L"<AND")},
                                    {8, std::wstring(kInterferenceLayer)},
                                    {-4, std::wstring(L"AND>")}};
    host::SelectionSetName set{};
    const host::Status status = host::SelectionGet(L"", nullptr, nullptr, &filter, set);
    // A cancel ends the command without the question. Any other failure leaves ids empty and falls
    // through to the model-space walk below.
    if (status == host::Status::Cancel)
        return true;
    host::ObjectIdList ids;
    if (status == host::Status::Normal) {
        ids = ClearSetMembers(set);
        (void)host::SelectionFree(set);
    }
    if (ids.empty())
        ids = ClearEntitiesOnLayer(kInterferenceLayer);
    // Asked also when there is nothing to erase.
    if (!AskClearQuestion(res::kAskClearInterference))
        return true;
    (void)EraseObjects(ids);
    return true;
}

bool KxTa_ClearSleevesAndTags()
{
    // Gives "_KX_Sleeve,_KX_SleeveTag", one filter value that matches either layer.
    return ClearInserts(std::wstring(clear_layers::kSleeve) + L"," + clear_layers::kSleeveTag,
                        res::kAskClearSleeves);
}

bool KxTa_ClearBeamThrough()
{
    return ClearInserts(LoadText(res::kBeamRangeLayer) + L"," + kBeamThroughLayer,
                        res::kAskClearBeamThrough);
}

bool KxTa_ClearArrows()
{
    return ClearInserts(clear_layers::kSleeveCheck, res::kAskClearArrows);
}

}  // namespace kxta
