// Drainage sizing by fixture units: the units of the fixtures are summed towards the outlet
// without reduction, and each drain gets the smallest table size whose permitted units reach
// the sum, never less than a size behind it, and 100 mm once three water closets drain through.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

constexpr double kWaterClosetUnits = 4.0;  // a fixture of exactly these units is a water closet
constexpr int kClosetsForLargeDrain = 3;
constexpr double kLargeDrainSize = 100.0;  // [mm]

}  // namespace

bool cKXCAL_ComFunc::GetDrainUnits(host::ObjectId block, double& units) const
{
    units = 1.0;
    std::wstring value;
    if (kxcal::CalMain_GetAttData(block, L"SP34", value) == 0)
        return false;
    value = host::Trim(value);
    if (kxcal::HoldsValue(value))
        units = host::WtoF(value.c_str());
    return true;
}

double cKXCAL_ComFunc::GetDrainSizeForUnits(double units) const
{
    const CalDrainUnitRow* best = nullptr;
    for (const CalDrainUnitRow& row : m_tables.drainUnits)
        if (row.units >= units && (best == nullptr || row.units < best->units))
            best = &row;
    return best != nullptr ? best->size : 0.0;
}

bool cKXCAL_ComFunc::SetDrainFixtureUnits(host::ObjectId id)
{
    const CalElement* known = ElementOf(id);
    if (known == nullptr)
        return false;
    double size = 0.0, units = 1.0;
    int fixtures = 0;
    if (known->routeKind != 0) {
        size = GetDrainSizeForUnits(units);  // an open drain end: one unit, no fixture
    } else {
        (void)GetConnectionSize(id, size);  // none given: the size comes from the units
        if (!GetDrainUnits(id, units))
            return false;
        fixtures = 1;
        if (size <= 0.0)
            size = GetDrainSizeForUnits(units);
    }
    // Units beyond the table's last row leave no size to take.
    if (size <= 0.0)
        return false;
    CalElement& element = *ElementOf(id);
    element.width = size;
    element.counts[0] = fixtures;
    element.drainageUnits = units;
    if (units == kWaterClosetUnits)
        element.counts[1] = 1;
    return true;
}

bool cKXCAL_ComFunc::SumChildDrainUnits(host::ObjectId id, double& units, int& fixtureCount,
                                        int& closetCount) const
{
    units = 0.0;
    fixtureCount = closetCount = 0;
    const CalElement* element = ElementOf(id);
    if (element == nullptr)
        return false;
    for (const host::ObjectId childId : element->children) {
        const CalElement* child = ElementOf(childId);
        if (child == nullptr)
            continue;
        // A piece without a pipe kind forwarded its branch's sums: they replace what was added.
        if (child->routeKind != 0 && !HasPipeKind(childId)) {
            units = child->drainageUnits;
            fixtureCount = child->counts[0];
            closetCount = child->counts[1];
            break;
        }
        units += child->drainageUnits;
        fixtureCount += child->counts[0];
        closetCount += child->counts[1];
    }
    return true;
}

bool cKXCAL_ComFunc::SizeDrainPipe(host::ObjectId id, double units, int fixtureCount,
                                   int closetCount)
{
    if (ElementOf(id) == nullptr)
        return false;
    double size = 0.0;
    const bool sized = HasPipeKind(id);
    if (sized) {
        size = GetDrainSizeForUnits(units);
        // A sum beyond the table's last row has no size: the drain would otherwise keep a
        // smaller one from behind it.
        if (size <= 0.0)
            return false;
        (void)GetMaxChildWidth(id, size);
        (void)SubstituteNominalSize(kxcal::PartAttribute(id, L"S040"), size);
        if (closetCount >= kClosetsForLargeDrain && size < kLargeDrainSize)
            size = kLargeDrainSize;
    }
    CalElement& element = *ElementOf(id);
    if (sized)
        element.width = size;
    element.drainageUnits = units;
    element.counts = {fixtureCount, closetCount};
    return true;
}
