/*
 * Keeps a list of saved looks that Highlight fills and the destructor plays back, with the
 * LWDISPLAY state held apart in a single number.
 */
#include "AddIn/KXSetCableInfo/check/appearance_guard.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/sysvars.h"

namespace cableinfo {

AppearanceGuard::~AppearanceGuard()
{
    // Newest first, so an element highlighted twice passes through its interim look and ends with
    // the one saved first.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        if (auto entity = host::OpenForWrite<host::Entity>(it->id)) {
            (void)entity->SetColorIndex(it->colorIndex);
            (void)entity->SetLineWeight(it->lineWeight);
        }
    if (m_lineWeightDisplay >= 0)
        (void)host::SetVarInt(L"LWDISPLAY", m_lineWeightDisplay);
}

void AppearanceGuard::Highlight(host::ObjectId element, int colorIndex, int lineWeight)
{
    auto entity = host::OpenForWrite<host::Entity>(element);
    if (!entity)
        return;
    m_saved.push_back({element, entity->ColorIndex(), entity->GetLineWeight()});
    (void)entity->SetColorIndex(colorIndex);
    (void)entity->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
}

void AppearanceGuard::ShowLineWeights()
{
    // Only the first call saves the state; a second would otherwise save the 1 set below.
    if (m_lineWeightDisplay < 0)
        m_lineWeightDisplay = host::GetVarInt(L"LWDISPLAY");
    (void)host::SetVarInt(L"LWDISPLAY", 1);
}

}  // namespace cableinfo
