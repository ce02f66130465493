/*
 * Flattens the properties of a building-model member into one string list, three entries to a
 * property, chosen by the caller's filter or by a default test on the set name.
 */
#include "AddIn/KXIfc/routines/aec_property_sets.h"

#include "host/db/entities/aec_member.h"
#include "host/db/open.h"

#include <cwctype>

namespace kxifc {

namespace {

bool IsBridgeSet(std::wstring name)
{
    // The name came in by value, so the caller's text keeps its case.
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(std::towupper(c));
    return name.find(L"PSET_BE-BRIDGE") != std::wstring::npos;
}

}  // namespace

bool ReadAecPropertySets(host::ObjectId object, host::StringList& triples,
                         const PropertyFilter& filter)
{
    // Cleared before the open, so a failure leaves no old triples behind.
    triples.clear();
    auto member = host::OpenAs<host::AecMember>(object, host::OpenMode::Read, false);
    if (!member)
        return false;
    for (const host::AecPropertySet& set : member->PropertySets()) {
        for (const host::AecProperty& property : set.properties) {
            const PropertyFilterAnswer answer =
                filter ? filter(set.name, property.name, property.value)
                       : (IsBridgeSet(set.name) ? PropertyFilterAnswer::Take
                                                : PropertyFilterAnswer::Skip);
            if (answer == PropertyFilterAnswer::Skip)
                continue;
            triples.push_back(set.name);
            triples.push_back(property.name);
            triples.push_back(property.value);
            // Tested after the three pushes, so the property that stops the walk is itself
            // included.
            if (answer == PropertyFilterAnswer::TakeAndStop)
                return true;
        }
    }
    return !triples.empty();
}

}  // namespace kxifc
