#include "AddIn/KXUserParts/points/point_rows.h"

namespace kxup {

namespace {

PointColumns BlankRow()
{
    PointColumns row;
    row.fill(L" ");
    return row;
}

template <class List>
void EraseAt(List& list, std::size_t index)
{
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void SeedRegisteredRows(UserPartsWizardState& state)
{
    state.registeredPoints = state.points;
    state.pointFlags.assign(state.points.size(), 1);
}

void GrowPointRows(UserPartsWizardState& state, int pointsFound, int workingCount,
                   int registeredCount)
{
    for (int row = workingCount; row < pointsFound; ++row) {
        state.points.push_back(state.newPointDefaults);
        if (registeredCount <= row) {
            state.pointFlags.push_back(0);
            state.registeredPoints.push_back(BlankRow());
            ++registeredCount;
        }
    }
}

void LoadCurrentPoint(UserPartsWizardState& state, int pointsFound)
{
    if (pointsFound <= 0) {
        state.currentPoint = 0;
        return;
    }
    if (!state.pointFlags.empty() && state.pointFlags[0] != 0 && !state.points.empty() &&
        !state.registeredPoints.empty())
        state.points[0] = state.registeredPoints[0];
    if (state.currentPoint > pointsFound - 1)
        state.currentPoint = pointsFound - 1;
    if (state.currentPoint < 0)
        state.currentPoint = 0;
    const auto current = static_cast<std::size_t>(state.currentPoint);
    if (current < state.points.size())
        state.currentColumns = state.points[current];
}

void AddPointRow(UserPartsWizardState& state, bool withIds, host::ObjectId id,
                 const host::Point3d& position)
{
    if (!withIds) {
        state.connectionIds.push_back(id);
        state.connectionPositions.push_back(position);
    }
    const auto current = static_cast<std::size_t>(state.currentPoint);
    if (state.currentPoint < state.registeredAtEntry && current < state.pointFlags.size() &&
        current < state.registeredPoints.size() && state.pointFlags[current] != 0) {
        state.points.push_back(state.registeredPoints[current]);
    } else {
        state.points.push_back(state.newPointDefaults);
        state.pointFlags.push_back(0);
        state.registeredPoints.push_back(BlankRow());
    }
    ++state.currentPoint;
}

void RemovePointRow(UserPartsWizardState& state, std::size_t index)
{
    EraseAt(state.connectionIds, index);
    EraseAt(state.connectionPositions, index);
    EraseAt(state.points, index);
    EraseAt(state.pointFlags, index);
    EraseAt(state.registeredPoints, index);
}

void RegisterPointRow(UserPartsWizardState& state)
{
    if (state.currentPoint < 0)
        return;
    const auto current = static_cast<std::size_t>(state.currentPoint);
    if (current >= state.points.size())
        return;
    if (state.pointFlags.size() > current)
        state.pointFlags[current] = 1;
    else
        state.pointFlags.push_back(1);
    if (state.registeredPoints.size() > current)
        state.registeredPoints[current] = state.points[current];
    else
        state.registeredPoints.push_back(state.points[current]);
}

}  // namespace kxup
