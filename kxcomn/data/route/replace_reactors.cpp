/*
 * Keeps one list of registered replace reactors and passes two notices to them, one about a line's
 * erasure and one with its replacements. A ReactorSnapshot fixes how many entries it will call
 * when it is made, and both notices go through CallEach in order of registration. The list holds
 * plain pointers and owns none, so a reactor must be removed before it is destroyed.
 */
#include "kxcomn/data/route/replace_reactors.h"

#include "host/base/result.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CReplaceReactor*>& Reactors()
{
    static std::vector<CReplaceReactor*> list;
    return list;
}

// Each entry is called inside its own guard: one failing plug-in does not keep the others from
// hearing of the change.
template <class F>
void CallEach(std::size_t count, F&& call)
{
    auto& list = Reactors();
    // The second bound matters when a reactor removes itself or others during the call and the
    // list becomes shorter than the count.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        CReplaceReactor* reactor = list[i];
        if (reactor == nullptr)
            continue;
        host::Guarded(0, [&] {
            call(*reactor);
            return 0;
        });
    }
}

}  // namespace

CReplaceReactor::~CReplaceReactor() = default;

const host::ClassInfo* CReplaceReactor::desc()
{
    static const host::ClassInfo* found = nullptr;
    // Only a successful lookup is kept, so a call made before the class is registered does not fix
    // the result at null.
    if (found == nullptr)
        found = host::ClassInfo::Find(L"CReplaceReactor");
    return found;
}

const host::ClassInfo* CReplaceReactor::isA() const
{
    return desc();
}

CReplaceReactor* CReplaceReactor::cast(host::TypedObject* object)
{
    auto* reactor = dynamic_cast<CReplaceReactor*>(object);
    const host::ClassInfo* base = desc();
    if (reactor == nullptr || base == nullptr || reactor->isA() == nullptr)
        return nullptr;
    // Both the C++ type and the host's class tree must agree before the object is accepted.
    return reactor->isA()->IsDerivedFrom(*base) ? reactor : nullptr;
}

const host::ClassInfo& CReplaceReactor::Class() const
{
    const host::ClassInfo* registered = isA();
    return registered != nullptr ? *registered : host::TypedObject::Type();
}

void CReplaceReactor::erase(host::ObjectId) {}

void CReplaceReactor::terminated(host::ObjectId, host::ObjectIdList) {}

void RuleComn_addReplaceReactor(CReplaceReactor* reactor) noexcept
{
    host::Guarded(0, [&] {
        // Duplicates are not filtered: a reactor added twice is called twice and needs two
        // removals.
        Reactors().push_back(reactor);
        return 0;
    });
}

void RuleComn_removeReplaceReactor(CReplaceReactor* reactor) noexcept
{
    auto& list = Reactors();
    if (auto it = std::find(list.begin(), list.end(), reactor); it != list.end())
        list.erase(it);
}

namespace kxcomn::route {

// Stores a count, not a copy of the list, so reactors appended after this point lie beyond it.
ReactorSnapshot::ReactorSnapshot() : m_count(Reactors().size()) {}

void ReactorSnapshot::Erase(host::ObjectId line) const
{
    CallEach(m_count, [&](CReplaceReactor& reactor) { reactor.erase(line); });
}

void ReactorSnapshot::Terminated(host::ObjectId line, const host::ObjectIdList& replacements) const
{
    CallEach(m_count, [&](CReplaceReactor& reactor) { reactor.terminated(line, replacements); });
}

}  // namespace kxcomn::route
