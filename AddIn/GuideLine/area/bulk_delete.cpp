// Erasing construction lines in bulk.
#include "AddIn/GuideLine/area/bulk_delete.h"

#include "AddIn/GuideLine/area/guide_layers.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/xline.h"
#include "host/db/entity.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"

namespace guideline {

namespace {

// Erases construction lines, either those the user picks or, after a question, the whole set. The
// same filter, entity type under code 0 and layer under code 8, serves both the interactive
// selection and the collection of everything, so both see the same entities. Erasing passes over
// entities on locked layers, which is why the interaction unlocks the construction-line layer
// first and locks it again at the end.
host::CodedList GuideLineFilter()
{
    return {{0, std::wstring(L"LINE,XLINE")}, {8, KXGUIDELINE_LAYER}};
}

// A status other than Normal, such as when nothing matches, gives an empty list, and the erase
// that follows then does nothing.
host::ObjectIdList AllGuideLines()
{
    const host::CodedList filter = GuideLineFilter();
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(L"A", nullptr, nullptr, &filter, name) !=
        static_cast<int>(host::Status::Normal))
        return {};
    return host::SelectionSet(name).Ids();
}

}  // namespace

int EraseUnlockedGuideLines(const host::ObjectIdList& ids)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 0;
    int erased = 0;
    for (host::ObjectId id : ids) {
        // Any non-zero answer skips the entity, before it is opened for writing.
        if (IsEntityOnLockedLayer(id) != 0)
            continue;
        auto entity = db->OpenForWrite<host::Entity>(id);
        // The type is tested again because the ids are the caller's and need not have come through
        // the filter.
        if (!entity ||
            (!entity->IsKindOf(host::Line::Type()) && !entity->IsKindOf(host::Xline::Type())))
            continue;
        if (entity->Erase() == host::Status::Ok)
            ++erased;
    }
    return erased;
}

void BulkDelete()
{
    const host::CodedList filter = GuideLineFilter();
    host::SelectionSetName name{};
    const int status = hostutil::SelectObjects(nullptr, nullptr, nullptr, &filter, name);
    // Enter on an empty selection comes back as an error; Esc ends the delete.
    if (status != static_cast<int>(host::Status::Normal) &&
        status != static_cast<int>(host::Status::Error))
        return;
    host::ObjectIdList picked;
    if (status == static_cast<int>(host::Status::Normal))
        picked = host::SelectionSet(name).Ids();
    // From here on the code runs through to the locking at the end; the early return above comes
    // before the unlock, so Esc leaves the layer as it was.
    SetLayerLock(KXGUIDELINE_LAYER, false);
    if (!picked.empty()) {
        (void)EraseUnlockedGuideLines(picked);
    } else {
        host::PromptOptions options{L"\n作図線を一括削除します。よろしいですか？ [(Y)/N]:"};
        options.flags = host::kNoNull | host::kAnyText;
        options.keywords = L"Yes No";
        const auto answer = host::PromptKeyword(options);
        const std::wstring word =
            answer.status == host::Status::Normal ? answer.value : answer.keyword;
        // Cancel has to be tested first: a cancelled answer may carry an empty word, and an empty
        // word counts as yes below. Otherwise the first letter decides, so "y" or "Yes" erases,
        // while "No" or other text erases nothing.
        if (answer.status == host::Status::Cancel)
            host::Print(L"\n作図線一括削除をｷｬﾝｾﾙしました。");
        else if (answer.status == host::Status::None || word.empty() || word[0] == L'Y' ||
                 word[0] == L'y')
            (void)EraseUnlockedGuideLines(AllGuideLines());
    }
    SetLayerLock(KXGUIDELINE_LAYER, true);
}

}  // namespace guideline
