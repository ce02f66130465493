// Groups: ordered, named sets of entities kept in the group dictionary ("ACAD_GROUP"). A group is
// a persistent reactor of each member, which is how GroupsOf finds them.
#pragma once

#include <memory>
#include <string>

#include "host/db/object.h"
#include "host/export.h"

namespace host {

class HOST_API Group final : public DbObject {
public:
    Group();
    explicit Group(std::wstring_view description, bool selectable = true);
    ~Group() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    // A copy without members.
    std::unique_ptr<DbObject> Clone() const override;

    // The group's key in its dictionary; empty outside one.
    std::wstring Name() const;
    // Groups added under "*" get "*A<n>" and are anonymous.
    bool IsAnonymous() const;
    const std::wstring& Description() const { return m_description; }
    Status SetDescription(std::wstring_view text);
    bool IsSelectable() const { return m_selectable; }
    Status SetSelectable(bool on);

    // Members are entities of the group's database (InvalidInput otherwise; the group must be
    // in one). Needs write. DuplicateKey when the entity is a member already.
    Status Append(ObjectId entity);
    Status Prepend(ObjectId entity);
    // index 0 .. member count; InvalidInput past the end.
    Status InsertAt(std::size_t index, ObjectId entity);
    // KeyNotFound when the entity is not a member.
    Status Remove(ObjectId entity);
    bool Has(ObjectId entity) const;
    // Members in order, erased ones left out.
    ObjectIdList AllEntityIds() const;
    // Every member id as stored, erased members included (for clean-ups that drop them).
    const ObjectIdList& StoredEntityIds() const;

    void AppendDxfFields(CodedList& out) const override;
    // Reads description, flags and the members (340) whose ids are already set.
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    // An erased group lets go of its members; unerased, it takes them back.
    Status OnErasing(bool erasing) override;

private:
    friend struct detail::ObjectAccess;
    Group(const Group& other);
    // Puts the members back as undo recorded them, each member's reactor with them.
    void RestoreMembers(const ObjectIdList& members);

    std::wstring m_description;
    bool m_selectable = true;
    // The members put in front since the list was last read, the latest last: a route grouping
    // prepends its hundreds of thousands of pieces one at a time, and shifting the whole list
    // for each made it quadratic. They join m_members before anything reads the order.
    void SettleFront() const;
    std::size_t MemberCount() const { return m_members.size() + m_front.size(); }

    mutable ObjectIdList m_members;
    mutable ObjectIdList m_front;
    // The members as a set, made by the first Has on a large group and kept in step with
    // m_members after, so that asking a large group stays cheap; null until then.
    struct MemberSet;
    mutable std::unique_ptr<MemberSet> m_memberSet;
};

// The groups (not erased) that hold the entity, in the order they took it.
HOST_API ObjectIdList GroupsOf(ObjectId entity);

}  // namespace host
