// Showing the collected route in red while the user confirms the run: the contents of each
// element's block are coloured, their previous colours kept in the colour memory.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"

namespace {

constexpr int kRed = 1;

}  // namespace

bool cKXCAL_ComFunc::ConfirmRun()
{
    (void)HighlightRoute();
    const host::Answer<std::wstring> answer = host::PromptKeyword(
        {.prompt = kxcal::LoadText(kxcal::res::kConfirmRun), .keywords = L"Y N"});
    (void)RestoreHighlightColors();
    if (answer.status == host::Status::None)
        return true;  // Enter takes the default, Yes
    if (answer.status != host::Status::Normal && answer.status != host::Status::Keyword)
        return false;
    return answer.value.empty() || (answer.value.front() != L'N' && answer.value.front() != L'n');
}

int cKXCAL_ComFunc::HighlightRoute()
{
    const host::Color red = host::Color::FromIndex(kRed);
    host::ObjectIdList parts;
    for (const CalElement& element : m_elements)
        parts.push_back(element.id);
    for (const host::ObjectId part : parts)
        (void)ColourBlockContents(part, red);
    return 1;
}

bool cKXCAL_ComFunc::ColourBlockContents(host::ObjectId reference, const host::Color& colour)
{
    host::ObjectIdList ids;
    if (!CalComn_GetBlockEntityIds(reference, ids))
        return false;
    for (const host::ObjectId id : ids) {
        host::Color old;
        if (SetEntityColour(id, colour, old) == 1)
            (void)RememberColour(id, old);  // the first colour kept for an entity wins
    }
    (void)CalComn_RedrawEntity(reference);
    return true;
}

int cKXCAL_ComFunc::SetEntityColour(host::ObjectId id, const host::Color& colour,
                                    host::Color& old) const
{
    const kxcomn::CurrentDocumentWriteLock lock;
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return 0;
    old = entity->GetColor();
    return entity->SetColor(colour) == host::Status::Ok ? 1 : 0;
}
