// The last two steps of a finished route: the flow direction of the route's pending range turned
// (its first piece's direction marks and the direction change on the range), and, for a single
// piece drawn in a plan, the riser it stands for in the linked section drawing shown.
#include "hostutil/blocks_core.h"
#include "hostutil/commands.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/document_guards.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kFinishStraightPiece = 1;
constexpr int kFinishRiserSymbol = 7;
constexpr wchar_t kDirectionChangeCommand[] = L"KX_PIPE_DIRCHG";

// The entities of a block definition (none when it cannot be read).
host::ObjectIdList DefinitionEntities(host::ObjectId definition)
{
    host::ObjectIdList ids;
    if (auto record = host::OpenForRead<host::BlockRecord>(definition))
        for (const host::ObjectId id : record->EntityIds())
            ids.push_back(id);
    return ids;
}

host::ObjectId DefinitionOf(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::Entity>(reference);
    return opened ? opened->ReferencedBlockId() : host::ObjectId();
}

// The route's direction marks (arcs on the route-sign layer) of a piece's block turned round.
void ReverseDirectionArcs(host::ObjectId piece)
{
    for (const host::ObjectId id : DefinitionEntities(DefinitionOf(piece))) {
        auto arc = host::OpenForWrite<host::Arc>(id);
        if (!arc || !host::EqualCaseless(arc->Layer(), KXRTSIGN_LAYER))
            continue;
        const double start = arc->StartAngleRad();
        const double end = arc->EndAngleRad();
        (void)arc->SetStartAngleRad(end);
        (void)arc->SetEndAngleRad(start);
    }
}

// The riser block's vertical line (its entities on the riser layer) copied onto the reference's
// own layer, so that the section shows it.
void ShowRiserLine(host::ObjectId riser)
{
    std::wstring layer;
    if (auto reference = host::OpenForRead<host::Entity>(riser))
        layer = reference->Layer();
    else
        return;
    const host::ObjectId definition = DefinitionOf(riser);
    std::vector<std::unique_ptr<host::Entity>> copies;
    for (const host::ObjectId id : DefinitionEntities(definition)) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), STANDPIPE_LAYER))
            continue;
        auto copy = entity->TransformedCopy(host::Matrix3d::Identity());
        if (copy && (*copy)->SetLayer(layer) == host::Status::Ok)
            copies.push_back(std::move(*copy));
    }
    if (copies.empty())
        return;
    if (auto record = host::OpenForWrite<host::BlockRecord>(definition))
        for (auto& copy : copies)
            (void)record->AppendEntity(std::move(copy));
    // Written once more so that the reference is drawn again with its new entities.
    (void)host::OpenForWrite<host::BlockReference>(riser);
}

}  // namespace

void CPipeView::FixFlowDirection()
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (tarvo::ReadOption(L"QMTOOL").find(L"ON") == std::wstring::npos ||
        CSecCtrl::IsSectionDocument(current) || IsIniOptionOn(this, L"PIPE_DIR_SUCCEED", nullptr) ||
        m_routeParts.empty() || m_flowRange[0] < 0 || m_flowRange[1] < m_flowRange[0] ||
        current == nullptr)
        return;
    const std::size_t start = static_cast<std::size_t>(m_flowRange[0]);
    if (start == 0 && CPipeRoot().IsRootSD(m_routeParts.front()) == 0)
        ReverseDirectionArcs(m_routeParts.front());
    const std::size_t end = std::min(m_routeParts.size(), static_cast<std::size_t>(m_flowRange[1]));
    host::ObjectIdList range;
    for (std::size_t i = start; i < end; ++i)
        range.push_back(m_routeParts[i]);
    current->SetPickFirst(range);
    // The direction change takes the range from the pickfirst selection.
    if (!current->PickFirst().empty())
        (void)ApiComn_sendCommand(kDirectionChangeCommand, false, false, false);
}

void CPipeView::ShowSectionRiser()
{
    host::DocumentManager& manager = host::DocumentManager::Get();
    host::Document* current = manager.Current();
    SecPlanRecord record;
    if (current == nullptr || CSecCtrl::FindPlanOfDocument(&record, current) != 1 ||
        m_routeParts.size() != 1 ||
        PipeComn_GetPartKind(m_routeParts.front()) != kFinishStraightPiece)
        return;
    const auto section = std::find_if(record.sections.begin(), record.sections.end(),
                                      [](host::Document* d) { return d != nullptr; });
    if (section == record.sections.end())
        return;
    host::ObjectId riser;
    if (KxceComn_GetPlaneLink(m_routeParts.front(), **section, nullptr, &riser) != 0)
        return;
    const host::DocumentLock lock(**section);
    if (lock.status() != host::Status::Ok)
        return;
    tarvo::CurrentDocumentGuard former;
    if (!former.SwitchTo(**section) || PipeComn_GetPartKind(riser) != kFinishRiserSymbol)
        return;
    ShowRiserLine(riser);
    (*section)->Regen();
    (*section)->UpdateDisplay();
}
