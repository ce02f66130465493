/*
 * Works out a riser's length in two stages: the entity's texts and the S401 heights of its
 * connected parts are first gathered from the drawing, then a calculation that reads nothing but
 * that input picks its rule by how many heights there are: none, one, two or more. The floor
 * height in the work record must be set beforehand, since it is the fallback length and the upper
 * limit of several cases.
 */
#include "AddIn/KxAinReport/takeoff/riser_length.h"

#include "AddIn/KxAinReport/check/info_texts.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kxreport {

namespace riser_length_local {

// In a height text a dash means that there is no value. In S304 "-" is a direction instead, and is
// compared separately.
bool IsDash(const std::wstring& text)
{
    return text == L"-" || text == L"－" || text == L"―";
}

// The value of a number text; nullopt for an empty or dash text.
std::optional<double> NumberText(const std::wstring& text)
{
    const std::wstring trimmed = host::Trim(text);
    if (trimmed.empty() || IsDash(trimmed))
        return std::nullopt;
    return host::WtoF(trimmed);
}

}  // namespace riser_length_local

double FloorHeight()
{
    return host::WtoF(TakeOffWork().floorHeightText);
}

bool IsRiserStandName(const std::wstring& partName)
{
    // The size test guards the fourth character: "RBS" alone counts as a stand, "RBSL1" does not.
    return partName.starts_with(L"RBS") &&
           (partName.size() < 4 || (partName[3] != L'L' && partName[3] != L'T'));
}

double RiserLengthFrom(const RiserInput& input)
{
    using namespace riser_length_local;
    const double f = input.floor;
    const double own = host::WtoF(input.s304);
    if (own > 0)
        return own;
    if (!input.groupsFound || input.heights.empty())
        return std::fabs(f);
    const std::wstring sign = host::Trim(input.s304);
    const bool up = sign == L"+";
    const bool down = sign == L"-";
    const std::vector<double>& h = input.heights;
    if (h.size() == 1) {
        const std::wstring self = host::Trim(input.s401);
        if (self.empty())
            return std::fabs(f);
        // The stand's own height is only tested for being present here; its value does not enter
        // the result.
        if (IsDash(self) || (!up && !down))
            return 0;
        // With F 3000, going up to a part at 2500 gives 500; a part at 3200 lies 200 above F and
        // gives 2800. Going down, 800 gives 800, and -200 is raised by F to 2800. The result is
        // capped at F, and 0 counts as a whole floor.
        double m = up ? f - (h[0] > f ? h[0] - f : h[0]) : h[0] + (h[0] < 0 ? f : 0);
        m = std::min(std::fabs(m), f);
        return m == 0 ? f : m;
    }
    if (h.size() == 2) {
        double m = 0;
        // With F 3000 and parts at 2500 and 2700, up gives 300 from the higher part, down gives
        // 2500 from the lower, and no direction gives the 200 between them.
        if (up)
            m = std::min(f - std::max(h[0], h[1]), f);
        else if (down)
            m = std::min(std::min(h[0], h[1]), f);
        else if (h[0] < 0)
            m = 0;
        else if (h[1] >= 0)
            m = std::fabs(h[0] - h[1]);
        else
            m = own + h[1];
        return std::fabs(m);
    }
    const std::optional<double> g = NumberText(input.s401);
    if (!g || (!up && !down))
        return 0;
    // From three heights on, the nearest one strictly beyond the stand's own counts. For a stand
    // at 1000 with parts at 500, 1800 and 2400, up gives 800 and down 500; with none on that side
    // the length is 0.
    std::optional<double> next;
    for (const double height : h) {
        if (up && height > *g && (!next || height < *next))
            next = height;
        if (down && height < *g && (!next || height > *next))
            next = height;
    }
    return next ? std::fabs(*g - *next) : 0;
}

double RiserLength(host::ObjectId entity)
{
    const double floor = FloorHeight();
    // The mark is tested before the name, so a marked entity gets the full floor height whatever
    // it is called.
    if (EtatValueOf(entity) == 2)
        return std::fabs(floor);
    if (!IsRiserStandName(ElementIdOf(entity)))
        return 0;
    CAttributeData attributes;
    RiserInput input;
    input.floor = floor;
    input.s304 = attributes.GetValueAttID(entity, L"S304");
    input.s401 = attributes.GetValueAttID(entity, L"S401");
    // A length of its own settles the result, so the route groups need not be read.
    if (host::WtoF(input.s304) > 0)
        return host::WtoF(input.s304);
    int kind = 0;
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (RootComn_GetBlockRootKind(entity, kind) != 0 ||
        RootComn_GetRootGroups(entity, count, groups, names, kinds, kind, 0) != 0) {
        input.groupsFound = false;
        return RiserLengthFrom(input);
    }
    host::ObjectIdList seen;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList connected;
        if (RootComn_GetConnectBlock3(group, entity, connected, nullptr, 0, 0) != 0)
            continue;
        for (const host::ObjectId part : connected) {
            // A part found in two groups must count once, as a repeated height would change the
            // count and so the rule applied.
            if (std::find(seen.begin(), seen.end(), part) != seen.end())
                continue;
            seen.push_back(part);
            const std::wstring name = ElementIdOf(part);
            // This also drops the entity itself if it is among the connected parts, since it has a
            // riser stand name.
            if (name.starts_with(L"RT") || IsRiserStandName(name))
                continue;
            input.heights.push_back(host::WtoF(attributes.GetValueAttID(part, L"S401")));
        }
    }
    return RiserLengthFrom(input);
}

}  // namespace kxreport
