// The current layer of a drawing kept for one command (current_layer_scope.h).
#include "hostutil/current_layer_scope.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace hostutil {

namespace {

bool IsOpen(const host::Document* document)
{
    for (const host::Document* open : host::DocumentManager::Get().All())
        if (open == document)
            return true;
    return false;
}

}  // namespace

CurrentLayerScope::CurrentLayerScope()
{
    if (const host::Database* db = host::WorkingDatabase())
        m_document = host::DocumentManager::Get().Of(*db);
    if (m_document != nullptr)
        m_layer = m_document->GetDatabase().CurrentLayer();
}

CurrentLayerScope::~CurrentLayerScope()
{
    if (m_document == nullptr || m_layer.IsNull() || m_layer.IsErased() || !IsOpen(m_document))
        return;
    host::Database& db = m_document->GetDatabase();
    if (db.CurrentLayer() == m_layer || !db.OpenForRead<host::LayerRecord>(m_layer))
        return;
    (void)db.SetCurrentLayer(m_layer);
}

}  // namespace hostutil
