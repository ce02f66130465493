#include "AddIn/KXToolAddIn/selection/similar_collect.h"

#include "AddIn/KXToolAddIn/selection/similar_scan.h"

#include "host/base/status.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/ui/input_events.h"

#include <algorithm>

namespace kxtool {

namespace {

constexpr int kHandedOver = 0;

bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsProgramObject(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && !entity->XData(L"KX_LINK").empty();
}

// The samples' highlight for the length of the picking.
class SampleMarks {
public:
    explicit SampleMarks(const host::ObjectIdList& excluded) : m_excluded(excluded) {}
    ~SampleMarks()
    {
        for (const host::ObjectId id : m_marked)
            (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
    }
    SampleMarks(const SampleMarks&) = delete;
    SampleMarks& operator=(const SampleMarks&) = delete;
    void Mark(host::ObjectId id)
    {
        if (Holds(m_excluded, id) || Holds(m_marked, id))
            return;
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
        m_marked.push_back(id);
    }

private:
    const host::ObjectIdList& m_excluded;
    host::ObjectIdList m_marked;
};

}  // namespace

int CollectSimilar(host::ObjectIdList& collector, const host::ObjectIdList& excluded)
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return static_cast<int>(host::Status::Error);
    host::ObjectIdList samples;
    {
        SampleMarks marks(excluded);
        for (;;) {
            host::PromptOptions options;
            options.prompt = L"\nKorvex ｵﾌﾞｼﾞｪｸﾄ選択:";
            const host::Answer<host::Pick> pick = host::PickEntity(options);
            if (pick.status == host::Status::Cancel)
                return static_cast<int>(host::Status::Cancel);
            if (pick.status != host::Status::Normal)
                break;  // an empty answer ends the picking
            if (!IsProgramObject(pick.value.entity))
                continue;
            marks.Mark(pick.value.entity);
            if (!Holds(samples, pick.value.entity))
                samples.push_back(pick.value.entity);
        }
    }
    if (samples.empty())
        return static_cast<int>(host::Status::Normal);
    for (const host::ObjectId id : SimilarObjects(document->GetDatabase(), samples, excluded))
        if (!Holds(collector, id))
            collector.push_back(id);
    return kHandedOver;
}

void InjectPicks(const host::ObjectIdList& ids)
{
    std::vector<host::InputEvent> picks;
    for (const host::ObjectId id : ids)
        if (auto object = host::OpenForRead<host::DbObject>(id))
            picks.push_back(host::PickByHandle{{object->GetHandle().ToText()}});
    if (!picks.empty())
        host::PushInputFront(std::move(picks));
}

}  // namespace kxtool
