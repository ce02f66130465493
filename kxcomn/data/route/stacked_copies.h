// Parts (and other entities) lying exactly on an identical one many times over, as a drawing
// pasted over itself again and again leaves them. A walk through touching parts meets every copy
// of a stack from every copy of its neighbours, so deep stacks make it quadratic; their copies
// past the first few are told apart here so that a walk or a section can pass over them.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kxcomn::route {

class PartFacts;

class StackedCopies {
public:
    // Copies of one part at one place beyond this many are deep copies; a drawing where a part
    // was pasted once or twice again by mistake keeps every copy.
    static constexpr std::size_t kKeptPerStack = 4;

    StackedCopies(PartFacts& facts, double tolerance) : m_facts(facts), m_tolerance(tolerance) {}

    // Counts the part in its stack (same name, route kind and connection points; for an entity
    // without connection points, same class, layer and extents); true when the stack already
    // holds kKeptPerStack parts before it.
    bool IsDeepCopy(host::ObjectId part);
    // The same count for a part of the key (KeyOf); false for none.
    bool IsDeepCopy(const std::optional<std::wstring>& key);
    // The part's stack key; nullopt for an entity that cannot be read or has no extents, which
    // counts in no stack.
    static std::optional<std::wstring> KeyOf(PartFacts& facts, double tolerance,
                                             host::ObjectId part);
    std::size_t DeepCopies() const { return m_deepCopies; }
    std::size_t DeepestStack() const { return m_deepest; }

private:
    PartFacts& m_facts;
    double m_tolerance;
    std::unordered_map<std::wstring, std::size_t> m_stacks;
    std::size_t m_deepCopies = 0;
    std::size_t m_deepest = 0;
};

// Takes the deep copies out of parts, keeping the order of the rest; the deepest stack met, 0 when
// no part was taken out.
KXCOMN_API std::size_t LeaveOutDeepCopies(host::ObjectIdList& parts);

// Says once, naming the working drawing, that the copies of stacks up to deepest were left out
// of what (a phrase: "the automatic route groups", "the section").
KXCOMN_API void SayDeepCopiesLeftOut(std::size_t deepest, std::wstring_view what);

}  // namespace kxcomn::route
