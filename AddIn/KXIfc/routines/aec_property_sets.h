// The property sets of an imported building-model object as (set, property, value) triples.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <functional>

namespace kxifc {

// The filter's answer for one property.
enum class PropertyFilterAnswer { Skip = 0, Take = 1, TakeAndStop = 2 };
using PropertyFilter = std::function<PropertyFilterAnswer(
    const std::wstring& set, const std::wstring& property, const std::wstring& value)>;

// Empties triples, then appends set name, property name and value of every property the filter
// takes; without a filter the properties of sets whose name holds "PSET_BE-BRIDGE" in any case.
// True when triples is not empty at the end or the filter stopped the walk; false also for an
// object that is no building-model member.
bool ReadAecPropertySets(host::ObjectId object, host::StringList& triples,
                         const PropertyFilter& filter = {});

}  // namespace kxifc
