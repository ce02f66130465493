#include "AddIn/KXTA/ui/block_jig.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"

cKXTA_BlockJig::cKXTA_BlockJig() = default;
cKXTA_BlockJig::~cKXTA_BlockJig() = default;

void cKXTA_BlockJig::DragBlock(const host::Point3d& position, host::ObjectId block,
                               double rotation, host::ObjectId& placed)
{
    m_reference = std::make_unique<host::BlockReference>(position, block);
    (void)m_reference->SetRotationRad(rotation);
    (void)m_reference->SetColorIndex(0);
    (void)m_reference->SetLayer(L"_KX_SleeveTag");
    SetPrompt(kxta::LoadText(kxta::res::kPlacePointPrompt));
    const host::DragStatus status = Run();
    if (status == host::DragStatus::Normal) {
        host::ObjectId added;
        if (kxta::AppendToModelSpace(std::move(m_reference), added) == 0)
            placed = added;
        else
            host::Print(kxta::LoadText(kxta::res::kBlockOpenFailed));
    } else if (status != host::DragStatus::Cancel) {
        host::Print(kxta::LoadText(kxta::res::kErrorEnd));
    }
    m_reference.reset();
}

