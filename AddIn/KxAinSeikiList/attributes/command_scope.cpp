/*
 * Brackets an attribute command: the constructor takes the document, locks it, sets the flag and
 * only then shows the palette and activates the drawing; the destructor clears the flag, and the
 * lock goes after it.
 */
#include "AddIn/KxAinSeikiList/attributes/command_scope.h"

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"

#include "host/editor/document.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace seikilist {

AttributeCommandScope::AttributeCommandScope(bool picking) : m_picking(picking)
{
    m_document = host::DocumentManager::Get().Current();
    // Without a drawing neither lock nor flag is taken, and the destructor then leaves the flag
    // alone.
    if (m_document == nullptr)
        return;
    m_lock = std::make_unique<host::DocumentLock>(*m_document);
    if (m_picking)
        State().busy = true;
    (void)SeikiList_ShowPalette();
    if (m_picking)
        ActivateDrawingWindow();
}

AttributeCommandScope::~AttributeCommandScope()
{
    if (m_picking && m_document != nullptr)
        State().busy = false;
}

void ActivateDrawingWindow()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

}  // namespace seikilist
