// Marks of block definitions kept per definition and layer, dropped on any change inside one.
#include "kxcomn/data/route/connect_mark_memo.h"

#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/reactors.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace kxcomn::route {
namespace {

// Returns a reference to the one pointer, so that the constructor and destructor can assign
// through it.
ConnectMarkMemo*& ActiveMemo()
{
    static ConnectMarkMemo* active = nullptr;
    return active;
}

}  // namespace

// Holds the kept marks and listens to the database for as long as the memo lives. The reactor is
// added and removed with this object, so no notice arrives for a memo that has ended.
struct ConnectMarkMemo::State final : host::DatabaseReactor {
    explicit State(ConnectMarkMemo& memo, host::Database* database) : owner(memo), db(database)
    {
        if (db != nullptr)
            db->AddReactor(this);
    }
    ~State() override
    {
        if (db != nullptr)
            db->RemoveReactor(this);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // A change to an entity changes the definition that owns it; a definition's own change or
    // erasure drops it too.
    void Changed(const host::DbObject& object)
    {
        // For a changed point the owner is the definition, and the second call finds nothing. For
        // a changed definition it is the second call that drops the marks.
        owner.Drop(object.OwnerId());
        owner.Drop(object.Id());
    }
    void OnObjectAppended(const host::Database&, const host::DbObject& object) override
    {
        Changed(object);
    }
    void OnObjectOpenedForModify(const host::Database&, const host::DbObject& object) override
    {
        Changed(object);
    }
    void OnObjectModified(const host::Database&, const host::DbObject& object) override
    {
        // Marks read and kept again after the opened-for-modify notice are dropped here once more.
        Changed(object);
    }
    // The flag is ignored: whichever value it has, the definition is read afresh.
    void OnObjectErased(const host::Database&, const host::DbObject& object, bool) override
    {
        Changed(object);
    }

    ConnectMarkMemo& owner;
    host::Database* db;
    // Definition first, then layer, so that one erase forgets every layer of a definition.
    std::unordered_map<host::ObjectId, std::unordered_map<std::wstring, BlockMarks>> kept;
};

ConnectMarkMemo::ConnectMarkMemo(host::Database* db)
    : m_state(std::make_unique<State>(*this, db)), m_previous(ActiveMemo())
{
    ActiveMemo() = this;
}

// Memos nest: with A made and then B, the end of B makes A the active one again.
ConnectMarkMemo::~ConnectMarkMemo()
{
    if (ActiveMemo() == this)
        ActiveMemo() = m_previous;
}

ConnectMarkMemo* ConnectMarkMemo::Active()
{
    return ActiveMemo();
}

// The pointer leads into the map and holds only until the entry is dropped, so copy the marks
// before anything can change the definition.
const BlockMarks* ConnectMarkMemo::Find(host::ObjectId block, std::wstring_view layer) const
{
    const auto definition = m_state->kept.find(block);
    if (definition == m_state->kept.end())
        return nullptr;
    const auto marks = definition->second.find(std::wstring(layer));
    return marks == definition->second.end() ? nullptr : &marks->second;
}

void ConnectMarkMemo::Keep(host::ObjectId block, std::wstring_view layer, const BlockMarks& marks)
{
    // Without a database to watch, a change could not be seen.
    if (m_state->db == nullptr || block.IsNull())
        return;
    // Empty marks are kept too, so a definition with nothing on the layer is not read again.
    m_state->kept[block][std::wstring(layer)] = marks;
}

void ConnectMarkMemo::Drop(host::ObjectId block)
{
    if (!block.IsNull())
        m_state->kept.erase(block);
}

std::size_t ConnectMarkMemo::Size() const
{
    std::size_t count = 0;
    for (const auto& [block, layers] : m_state->kept)
        count += layers.size();
    return count;
}

}  // namespace kxcomn::route
