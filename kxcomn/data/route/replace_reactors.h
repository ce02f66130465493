// Replace reactors: plug-ins that keep their own references to route lines register one and hear
// which route line went and which lines now stand for it when the route rules rebuild lines.
#pragma once

#include "kxcomn/export.h"

#include "host/db/class_info.h"
#include "host/db/ids.h"

class KXCOMN_API CReplaceReactor : public host::TypedObject {
public:
    CReplaceReactor() = default;
    CReplaceReactor(const CReplaceReactor&) = default;
    CReplaceReactor(CReplaceReactor&&) = default;
    // The class holds no data: both assignments leave the object as it is.
    CReplaceReactor& operator=(const CReplaceReactor&) { return *this; }
    CReplaceReactor& operator=(CReplaceReactor&&) noexcept { return *this; }
    ~CReplaceReactor() override;

    // The descriptor registered under "CReplaceReactor" in the class dictionary, looked up once
    // and kept; null while no module has registered one.
    static const host::ClassInfo* desc();
    virtual const host::ClassInfo* isA() const;
    // The object when its class derives from desc(); else null.
    static CReplaceReactor* cast(host::TypedObject* object);
    const host::ClassInfo& Class() const override;

    // The route line about to be erased.
    virtual void erase(host::ObjectId line);
    // The route line that was handled and the ids that now stand for it (the line itself alone
    // when it stays). The array is the reactor's own copy.
    virtual void terminated(host::ObjectId line, host::ObjectIdList replacements);
};

extern "C" {

// Appends the reactor to the process-wide list; duplicates and null are kept as given.
KXCOMN_API void RuleComn_addReplaceReactor(CReplaceReactor* reactor) noexcept;
// Removes the first entry equal to the pointer; nothing when it is not listed.
KXCOMN_API void RuleComn_removeReplaceReactor(CReplaceReactor* reactor) noexcept;

}  // extern "C"

namespace kxcomn::route {

// The reactors registered when a route rule starts: the rule tells these, by index, so a reactor
// must not change the list from within a notification.
class ReactorSnapshot {
public:
    ReactorSnapshot();
    void Erase(host::ObjectId line) const;
    void Terminated(host::ObjectId line, const host::ObjectIdList& replacements) const;
    // terminated(line, {line}): the line was left alone.
    void Kept(host::ObjectId line) const { Terminated(line, {line}); }

private:
    std::size_t m_count;
};

}  // namespace kxcomn::route
