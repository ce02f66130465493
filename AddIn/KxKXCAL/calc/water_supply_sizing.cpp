// Water supply sizing by fixture units (the pipe-equivalent method): each fixture's connection
// size becomes a pipe-equivalent number, the numbers are summed towards the source apart for
// ordinary and flush-valve fixtures, each sum reduced by its simultaneous-use rate, and the
// total turned back into the smallest size of the pipe kind that carries it.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

constexpr short kWaterSupplyKind = 1;
constexpr short kDrainageKind = 2;
constexpr int kFlushValveClass = 1;  // SKND of a flush-valve fixture
constexpr int kFlushValveTable = 1;  // the rate look-up's number of the flush-valve table
constexpr int kGeneralTable = 2;

}  // namespace

bool cKXCAL_ComFunc::GetConnectionSize(host::ObjectId block, double& size) const
{
    size = 0.0;
    const wchar_t* first = nullptr;
    const wchar_t* second = nullptr;
    if (Kind() == kWaterSupplyKind) {
        first = L"SP12";
        second = L"SP13";
    } else if (Kind() == kDrainageKind) {
        first = L"SP32";
        second = L"SP33";
    } else {
        return false;
    }
    std::wstring value;
    // An entity that cannot be read for the first code is not asked for the second.
    if (kxcal::CalMain_GetAttData(block, first, value) == 0)
        return false;
    value = host::Trim(value);
    if (!kxcal::HoldsValue(value)) {
        value = kxcal::PartAttribute(block, second);
        if (!kxcal::HoldsValue(value))
            return false;
    }
    size = host::WtoF(value.c_str());
    return true;
}

bool cKXCAL_ComFunc::GetSmallestSize(std::wstring_view pipeKind, double& size) const
{
    const std::wstring kind = host::Trim(pipeKind);
    const CalPipeSizeRow* smallest = nullptr;
    for (const CalPipeSizeRow& row : m_tables.pipeSizes)
        if (host::Trim(row.kind) == kind && (smallest == nullptr || row.size < smallest->size))
            smallest = &row;
    size = smallest != nullptr ? smallest->size : -1.0;
    return smallest != nullptr && smallest->size > 0.0;
}

double cKXCAL_ComFunc::GetEquivalentForSize(std::wstring_view pipeKind, double size) const
{
    const std::wstring kind = host::Trim(pipeKind);
    const CalPipeSizeRow* best = nullptr;
    for (const CalPipeSizeRow& row : m_tables.pipeSizes)
        if (host::Trim(row.kind) == kind && row.size >= size &&
            (best == nullptr || row.size < best->size))
            best = &row;
    return best != nullptr ? best->equivalent : 0.0;
}

double cKXCAL_ComFunc::GetSizeForEquivalent(std::wstring_view pipeKind, double load) const
{
    const std::wstring kind = host::Trim(pipeKind);
    const CalPipeSizeRow* best = nullptr;
    for (const CalPipeSizeRow& row : m_tables.pipeSizes)
        if (host::Trim(row.kind) == kind && row.equivalent >= load &&
            (best == nullptr || row.equivalent < best->equivalent))
            best = &row;
    return best != nullptr ? best->size : 0.0;
}

double cKXCAL_ComFunc::GetSimultaneousUseRate(int table, int count) const
{
    const int wanted = table == kFlushValveTable ? 2 : 1;  // the loader numbers them the other way
    const CalUsageRateRow* best = nullptr;
    for (const CalUsageRateRow& row : m_tables.usageRates)
        if (row.table == wanted && row.count >= count &&
            (best == nullptr || row.count < best->count))
            best = &row;
    return best != nullptr ? best->rate : 0.0;
}

bool cKXCAL_ComFunc::SetFixtureLoad(host::ObjectId id)
{
    const CalElement* known = ElementOf(id);
    if (known == nullptr)
        return false;
    double size = 0.0;
    std::wstring pipeKind;
    bool flushValve = false;
    if (known->routeKind == 0) {
        if (!GetConnectionSize(id, size))
            return false;
        pipeKind = GetInheritedPipeKind(id);
        int fixtureClass = 0;
        (void)GetKindNumber(id, fixtureClass);
        flushValve = fixtureClass == kFlushValveClass;
    } else {
        // An open pipe end: the smallest size of its own kind, and no fixture.
        pipeKind = kxcal::PartAttribute(id, L"S040");
        if (pipeKind.empty() || !GetSmallestSize(pipeKind, size))
            return false;
    }
    CalElement& element = *ElementOf(id);
    element.width = size;
    element.counts = {known->routeKind == 0 && !flushValve ? 1 : 0, flushValve ? 1 : 0};
    element.sums[flushValve ? 1 : 0] = GetEquivalentForSize(pipeKind, size);
    return true;
}

bool cKXCAL_ComFunc::SumChildLoads(host::ObjectId id, double& generalLoad, double& flushLoad,
                                   int& generalCount, int& flushCount) const
{
    generalLoad = flushLoad = 0.0;
    generalCount = flushCount = 0;
    const CalElement* element = ElementOf(id);
    if (element == nullptr)
        return false;
    for (const host::ObjectId childId : element->children) {
        const CalElement* child = ElementOf(childId);
        if (child == nullptr)
            continue;
        // A fitting or other piece without a pipe kind passed the sums through already: its
        // values stand for the whole branch, and the siblings are not looked at.
        if (child->routeKind != 0 && !HasPipeKind(childId)) {
            generalLoad = child->sums[0];
            flushLoad = child->sums[1];
            generalCount = child->counts[0];
            flushCount = child->counts[1];
            break;
        }
        generalLoad += child->sums[0];
        flushLoad += child->sums[1];
        generalCount += child->counts[0];
        flushCount += child->counts[1];
    }
    return true;
}

bool cKXCAL_ComFunc::SizeWaterPipe(host::ObjectId id, double generalLoad, double flushLoad,
                                   int generalCount, int flushCount)
{
    if (ElementOf(id) == nullptr)
        return false;
    const auto store = [&](CalElement& element) {
        element.sums = {generalLoad, flushLoad};
        element.counts = {generalCount, flushCount};
    };
    if (!HasPipeKind(id)) {
        store(*ElementOf(id));
        return true;
    }
    const double generalRate = GetSimultaneousUseRate(kGeneralTable, generalCount);
    if (generalRate <= 0.0)
        return false;
    const double flushRate = GetSimultaneousUseRate(kFlushValveTable, flushCount);
    if (flushRate <= 0.0)
        return false;
    const double load = generalRate / 100.0 * generalLoad + flushRate / 100.0 * flushLoad;
    const std::wstring pipeKind = kxcal::PartAttribute(id, L"S040");
    if (pipeKind.empty())
        return false;
    double size = GetSizeForEquivalent(pipeKind, load);
    // A load beyond the table's largest equivalent has no size: the pipe would otherwise keep
    // a smaller size from downstream.
    if (size <= 0.0)
        return false;
    (void)GetMaxChildWidth(id, size);
    (void)SubstituteNominalSize(pipeKind, size);
    CalElement& element = *ElementOf(id);
    element.width = size;
    store(element);
    return true;
}
