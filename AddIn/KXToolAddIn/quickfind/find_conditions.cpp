/*
 * Tests a drawing object against search conditions. MatchesConditions fetches the object's value
 * for each condition through ValueOf and passes it to ValueMatches, stopping at the first failure.
 * One optional attribute record is shared across that loop, so KX_ATTR is read only when a
 * condition needs it.
 */
#include "AddIn/KXToolAddIn/quickfind/find_conditions.h"

#include "AddIn/KXToolAddIn/click/click_target.h"
#include "AddIn/KXToolAddIn/quickfind/date_text.h"
#include "AddIn/KXToolAddIn/quickfind/wire_count.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/curve.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <optional>

namespace kxtool {

namespace {

// An area closer than this to the condition's value counts as that value.
constexpr double kAreaTolerance = 2.0;
constexpr int kWiringKind = 3;

std::wstring AreaValue(host::ObjectId id, const std::wstring& conditionValue)
{
    const double area = ObjectArea(id);
    // Giving back the condition's own text makes an exact comparison succeed: an area of 99.1
    // matches a condition of 100. Otherwise the fraction is cut off, 57.9 becoming 57.
    if (std::fabs(host::WtoF(conditionValue) - area) < kAreaTolerance)
        return conditionValue;
    return host::Format(L"%d", static_cast<int>(area));
}

// ObjectValue over the object's KX_ATTR record read at most once for all its conditions.
std::wstring ValueOf(host::ObjectId id, const FindCondition& condition, bool* marked,
                     std::optional<host::StringList>& record)
{
    if (condition.id == kAreaId)
        return AreaValue(id, condition.value);
    if (condition.id == kWireSymbolId || condition.id == kWireTextId) {
        // Set before the mark is read, so it holds even if the object then fails the condition. It
        // is never reset here; the caller must start it at false.
        if (marked != nullptr && RouteKind(id) == kWiringKind)
            *marked = true;
        if (condition.id == kWireSymbolId) {
            host::StringList elements;
            if (hostutil::ReadXDataStrings(id, L"KX_WIREJOSU", elements) !=
                    hostutil::XDataRead::Found ||
                elements.empty())
                return {};
            return elements.front();
        }
        WireCountMark mark;
        // Only the object's text is put in upper case, so the condition's value has to be in upper
        // case to match.
        return ReadWireCountMark(id, mark) == 0 ? host::ToUpperWide(mark.count.text)
                                                : std::wstring{};
    }
    if (condition.id == kColourId || condition.id == kLineTypeId) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return {};
        return condition.id == kColourId ? std::to_wstring(entity->ColorIndex())
                                         : entity->Linetype();
    }
    if (!record) {
        // The record is created before the read, so a failed read leaves an empty record and is
        // not tried again for the next condition.
        record.emplace();
        if (hostutil::ReadXDataStrings(id, L"KX_ATTR", *record) != hostutil::XDataRead::Found)
            record->clear();
    }
    return kxcomn::AttributeValueInRecord(*record, condition.id);
}

}  // namespace

double ObjectArea(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return 0.0;
    const auto* curve = host::Cast<host::Curve>(&*entity);
    // A line, or a curve that reports no area, goes on to the box of its extents. The absolute
    // value removes any sign from the curve's area.
    if (curve != nullptr && host::Cast<host::Line>(&*entity) == nullptr)
        if (const auto area = curve->Area())
            return std::fabs(*area);
    const auto box = entity->GeomExtents();
    if (!box)
        return 0.0;
    // Measured in x and y only, so a horizontal or vertical line gives 0.
    return (box->Max().x - box->Min().x) * (box->Max().y - box->Min().y);
}

std::wstring ObjectValue(host::ObjectId id, const FindCondition& condition, bool* marked)
{
    std::optional<host::StringList> record;
    return ValueOf(id, condition, marked, record);
}

bool ValueMatches(std::wstring objectValue, std::wstring conditionValue, std::wstring_view op)
{
    // Comes before the operators, so an object without a value does not pass "different" either.
    if (objectValue.empty())
        return false;
    // Both strings are the function's own copies and may be rewritten. H30.4.1 and 2018/4/1 both
    // become 20180401 and compare equal.
    const bool objectDate = NormalizeDateText(objectValue);
    const bool conditionDate = NormalizeDateText(conditionValue);
    if (op == kOpAtLeast || op == kOpAtMost) {
        // A date would otherwise be compared as a number near twenty million with an ordinary one.
        if (objectDate != conditionDate)
            return false;
        const double object = host::WtoF(objectValue);
        const double wanted = host::WtoF(conditionValue);
        return op == kOpAtLeast ? object >= wanted : object <= wanted;
    }
    if (op == kOpEqual || op == kOpSame)
        return objectValue == conditionValue;
    if (op == kOpDifferent)
        return objectValue != conditionValue;
    if (op == kOpContains)
        return objectValue.find(conditionValue) != std::wstring::npos;
    return false;
}

bool MatchesConditions(host::ObjectId id, const std::vector<FindCondition>& conditions,
                       bool* marked)
{
    std::optional<host::StringList> record;
    // No conditions means a match. Conditions after a failing one are not evaluated, so they do
    // not set marked.
    for (const FindCondition& condition : conditions)
        if (!ValueMatches(ValueOf(id, condition, marked, record), condition.value, condition.op))
            return false;
    return true;
}

}  // namespace kxtool
