/*
 * Reads single facts from entities, each call opening the entity for itself and closing it before
 * returning, so callers need not hold anything open.
 */
#include "AddIn/KxAinReport/common/entity_queries.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/window_handle.h"
#include "kxcomn/data/attribute_data.h"

namespace kxreport {

int DuctShapeFrom(const std::wstring& s016, const std::wstring& s041)
{
    // S041 counts only when S016 is empty: an S016 of "X" with an S041 of "KAKU" gives -1, not 1.
    const std::wstring& shape = s016.empty() ? s041 : s016;
    if (shape.empty())
        return -1;
    if (host::CompareCaseless(shape, L"KAKU") == 0)
        return 1;
    if (host::CompareCaseless(shape, L"MARU") == 0)
        return 0;
    return -1;
}

int DuctShapeOf(host::ObjectId part)
{
    CAttributeData attributes;
    const std::wstring s016 = attributes.GetValueAttID(part, L"S016");
    // The second attribute is looked up only when the first is empty, which spares a read and
    // cannot change the result.
    const std::wstring s041 = s016.empty() ? attributes.GetValueAttID(part, L"S041") : std::wstring();
    return DuctShapeFrom(s016, s041);
}

int EntityLayerName(host::ObjectId entity, std::wstring& layer)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    if (!opened)
        return -1;
    layer = opened->Layer();
    return 0;
}

int EntityDrawingProperties(host::ObjectId entity, DrawingProperties& properties)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    // On failure the caller's structure keeps what it held, so defaults set beforehand stay valid.
    if (!opened)
        return -1;
    properties.linetype = opened->Linetype();
    properties.lineWeight = opened->GetLineWeight();
    properties.layer = opened->Layer();
    properties.colourIndex = opened->ColorIndex();
    return 0;
}

host::Point3d Midpoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

void ClearPickFirst()
{
    host::MainWindow().TakeFocus();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        // An already empty selection is not set again.
        if (!doc->PickFirst().empty())
            doc->SetPickFirst({});
    }
}

}  // namespace kxreport
