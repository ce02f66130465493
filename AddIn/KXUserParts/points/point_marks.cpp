#include "AddIn/KXUserParts/points/point_marks.h"

#include "AddIn/KXUserParts/prep/code_layers.h"
#include "AddIn/KXUserParts/prep/maker_view_files.h"
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <memory>

namespace kxup {

namespace {

constexpr double kNumberHeight = 200.0;

}  // namespace

int RescanConnectionPoints(UserPartsWizardState& state)
{
    (void)CollectModelSpaceEntities(state.entities);
    state.connectionIds.clear();
    state.connectionPositions.clear();
    for (const host::ObjectId id : state.entities) {
        if (IsPointOnLayer(id, kConnectionLayer) != 0)
            continue;
        host::Point3d position;
        if (GetMarkPosition(id, position) != 0)
            continue;
        state.connectionIds.push_back(id);
        state.connectionPositions.push_back(position);
    }
    return static_cast<int>(state.connectionIds.size());
}

host::ObjectId PlaceOriginPoint(UserPartsWizardState& state, const std::wstring& layer,
                                const host::Point3d& position)
{
    if (AddPointOnLayer(state.entities, layer, position) != 0)
        return {};
    return state.entities.back();
}

void EraseOriginMarks(UserPartsWizardState& state, const std::wstring& layer)
{
    if (layer != kOriginLayer)
        return;
    for (std::size_t i = state.entities.size(); i-- > 0;) {
        const host::ObjectId id = state.entities[i];
        if (IsPointOnLayer(id, kOriginLayer) == 0 || IsCircleOnLayer(id, kOriginLayer) == 0) {
            EraseEntity(id);
            state.entities.erase(state.entities.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

host::ObjectId RedrawConnectionPoints(const std::wstring& layer, const host::Point3d& position,
                                      host::ObjectIdList& ids,
                                      std::vector<host::Point3d>& positions)
{
    for (std::size_t i = ids.size(); i-- > 0;)
        (void)RuleComn_eraseAll(ids[i]);
    ids.clear();
    positions.push_back(position);
    for (const host::Point3d& at : positions)
        (void)AddPointOnLayer(ids, layer, at);
    return ids.empty() ? host::ObjectId() : ids.back();
}

void DrawConnectionNumbers(const UserPartsWizardState& state)
{
    if (state.pointsFound <= 0)
        return;
    (void)KxComn_createLayer(kNumberLayer, nullptr);
    for (int i = 1; i <= state.pointsFound; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        if (at >= state.connectionPositions.size())
            break;
        const host::Point3d& position = state.connectionPositions[at];
        auto text = std::make_unique<host::Text>(position, std::to_wstring(i), kNumberHeight);
        (void)text->SetHorizontalMode(host::TextHorzMode::Left);
        (void)text->SetVerticalMode(host::TextVertMode::Bottom);
        (void)text->SetAlignmentPoint(position);
        (void)text->SetLayer(kNumberLayer);
        (void)text->SetLineWeight(host::LineWeight::ByLayer);
        (void)text->SetColor(host::Color::ByLayer());
        host::ObjectId id;
        if (RuleComn_addEntity(text.get(), &id) == 0)
            (void)text.release();  // the drawing has it
    }
}

void EraseConnectionNumbers()
{
    host::ObjectIdList list;
    (void)CollectModelSpaceEntities(list);
    for (const host::ObjectId id : list) {
        bool number = false;
        if (auto text = host::OpenForRead<host::Text>(id))
            number = host::EqualCaseless(text->Layer(), kNumberLayer);
        if (number)
            EraseEntity(id);
    }
}

}  // namespace kxup
