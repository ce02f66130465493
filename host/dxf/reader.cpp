// The DXF reader: sections into a database, handles kept, references resolved at the end. This
// file runs the sections in turn and keeps the handle bookkeeping; each section has its own file.
#include "host/base/text.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/detail/general_read.h"
#include "host/dxf/detail/reader_state.h"
#include "host/dxf/mapped_read.h"

#include <algorithm>

namespace host::dxf {

namespace detail {

namespace {

// Entities with a few fields and some extended data take about this much text; most drawings
// average more, so the estimate stays at or below the count and reserving costs no more than the
// objects need. Set much higher, a drawing of such records outgrows the handle map while it is
// read, and the old map and the new one are both held at that moment.
constexpr std::size_t kBytesPerRecordAtMost = 192;

// From this size on, the objects of a drawing fill enough fresh heap for huge pages to pay.
constexpr std::size_t kHugePageReadBytes = 8u << 20;
// What a read builds, at most, for each byte of the file (a 40 MB drawing peaks near 250 MB).
constexpr std::uint64_t kBuiltPerFileByte = 8;
// The objects of a large drawing are placed in one reservation of this much address space per
// byte of the file, made resident ahead of them; a drawing whose objects outgrow it places the
// rest in heap blocks. Only what is used becomes memory, and what is made resident ahead (a
// small part of the file's size) adds to the read's peak for a moment.
constexpr std::size_t kReservedPerFileByte = 4;
constexpr std::size_t kFileBytesPerLeadByte = 32;
// The object tables' leads stay resident after the read, each a small part of the file's size.
constexpr std::size_t kFileBytesPerTableLeadByte = 256;

}  // namespace

Reader::Reader(std::string_view data, std::wstring name, bool mapped)
    : m_heap(data.size() >= kHugePageReadBytes, data.size() * kBuiltPerFileByte),
      m_groups(data, std::move(name)),
      m_input(m_groups),
      m_db(Database::CreateEmpty()),
      m_arenaScope(m_db.Internals().ReadArena()),
      m_blank(data.find_first_not_of(" \t\r\n") == std::string_view::npos),
      m_recordsAtMost(data.size() / kBytesPerRecordAtMost)
{
    m_groups.SetReleasingReadPages(mapped);
    // Refused (no thread, no address space), the objects' pages fault in as they are written.
    // Huge pages only while the system has enough free in whole ones, as for the heap: won by
    // compacting memory, each would cost the thread more than the small pages it saves.
    if (data.size() >= kHugePageReadBytes)
        (void)m_db.Internals().ReadArena().ReserveResidentAhead(
            data.size() * kReservedPerFileByte, data.size() / kFileBytesPerLeadByte,
            m_heap.Taken() == HeapGrowthAdvice::Way::HugePages);
    // A record takes a few hundred bytes of text: room for that many objects up front, so a
    // large drawing does not regrow the object table while it is read.
    m_db.Reserve(m_recordsAtMost);
    if (data.size() >= kHugePageReadBytes)
        m_tablesAhead = std::make_unique<host::detail::TablesAhead>(
            m_db.Internals(), data.size() / kFileBytesPerTableLeadByte);
    m_db.Internals().PauseChangeJournal();
    // Kinds that own the records after them; registered here in case no code has named them
    // yet, so their record types are known.
    (void)BlockReference::Type();
    (void)Attribute::Type();
}

Result<ReadOutcome> Reader::Run()
{
    if (m_blank)
        return m_groups.FailAt(0, "empty file");
    Group g;
    bool sawEof = false;
    while (m_input.NextType(g)) {
        const std::string_view type = g.text;
        if (type.starts_with("EOF")) {
            sawEof = true;
            break;
        }
        if (!type.starts_with("SECTION")) {
            Warn(g, L"a " + PrintableExcerpt(m_input.Decode(type)) +
                        L" record outside any section: skipped");
            continue;
        }
        Group nameGroup;
        if (!m_groups.Next(nameGroup) || nameGroup.code != 2) {
            if (!m_groups.Failed())
                m_groups.Fail(nameGroup, "a section without its name (group 2)");
            break;
        }
        const std::string_view section = Trimmed(nameGroup.text);
        bool ok = true;
        if (section == "HEADER")
            ok = ReadHeader();
        else if (section == "TABLES")
            ok = ReadTables();
        else if (section == "BLOCKS")
            ok = ReadBlocks();
        else if (section == "ENTITIES")
            ok = ReadEntities(ObjectId{}, "ENDSEC");
        else if (section == "OBJECTS")
            ok = ReadObjects();
        else if (section == "CLASSES")
            ok = ReadClasses();
        else if (section == "ACDSDATA")
            ok = ReadModelerData();
        else
            ok = SkipTo("ENDSEC");
        if (!ok)
            break;
    }
    m_db.Internals().ReadArena().StopResidentAhead();
    m_tablesAhead.reset();
    if (m_groups.Failed())
        return m_groups.LastError();
    if (!sawEof)
        return m_groups.FailAt(m_lastLine, "the file ends without EOF (truncated?)");
    ResolvePending();
    ApplyLateXData();
    ApplyModelerBodies();
    RaiseSeedOverRecordHandles();
    if (Status s = m_db.AddMissingDefaults(); s != Status::Ok)
        return Error{s, m_groups.Name() + L": the drawing cannot be completed"};
    m_db.ClearModified();
    m_db.Internals().ResumeChangeJournal();
    return ReadOutcome{std::move(m_db), std::move(m_warnings)};
}

// The class registered for a record type, remembered per type.
const ClassInfo* Reader::ClassFor(const std::wstring& type)
{
    auto it = m_classes.find(type);
    if (it == m_classes.end())
        it = m_classes.emplace(type, ClassInfo::FindByDxfName(type)).first;
    return it->second;
}

void Reader::Warn(const Group& g, std::wstring message)
{
    m_warnings.push_back({m_groups.Name(), g.line, g.code, std::move(message)});
}
void Reader::Warn(const RawRecord& r, std::wstring message)
{
    m_warnings.push_back(
        {m_groups.Name(), r.line, 0, PrintableExcerpt(r.type) + L": " + std::move(message)});
}

bool Reader::SkipTo(std::string_view end)
{
    Group g;
    while (m_input.NextType(g)) {
        m_lastLine = g.line;
        if (Trimmed(g.text) == end)
            return true;
    }
    return false;
}

// The handle to add the record's object with; null (the database gives the next) when the
// file has none or repeats one.
Handle Reader::HandleFor(const RawRecord& record)
{
    if (record.handle != 0) {
        if (!MayBeInUse(record.handle) || (!m_db.Internals().IsHandleInUse(Handle(record.handle)) &&
                                           !m_recordHandles.Contains(record.handle))) {
            NoteFileHandle(record.handle);
            return Handle(record.handle);
        }
        Warn(record, L"handle " + Handle(record.handle).ToText() + L" used twice: renumbered");
    }
    NoteHandlesGiven(1);
    return {};
}

// Notes the handle of a record the database keeps no object for (BLOCK, ENDBLK, SEQEND,
// VERTEX, DWGPROPS), so that no later object takes it; false when it is null or taken.
bool Reader::TakeRecordHandle(std::uint64_t handle)
{
    // Asked without IdFromHandle, whose miss (the usual answer here) writes a message.
    if (handle == 0 || m_db.Internals().IsHandleInUse(Handle(handle)) ||
        !m_recordHandles.Insert(handle))
        return false;
    NoteFileHandle(handle);
    return true;
}

void Reader::NoteFileHandle(std::uint64_t handle)
{
    m_highestHandle = std::max(m_highestHandle, handle);
    if (handle < m_fileHandles.size())
        m_fileHandles[handle] = true;
}

bool Reader::MayBeInUse(std::uint64_t handle) const
{
    // Objects have the file's handles (noted) or ones the database gave itself (in its run).
    if (handle >= m_lowestGiven && handle <= m_highestGiven)
        return true;
    if (handle < m_fileHandles.size())
        return m_fileHandles[handle];
    return handle <= m_highestHandle;
}

// Objects added later must not take a handle a kept record writes again.
void Reader::RaiseSeedOverRecordHandles()
{
    const std::uint64_t highest = m_recordHandles.Highest();
    if (highest != 0 && highest + 1 > m_db.HandleSeed().Value())
        (void)m_db.SetHeaderVar(L"HANDSEED", {5, Handle(highest + 1).ToText()});
}

// The database is about to give out up to count handles of its own from the seed.
void Reader::NoteHandlesGiven(std::uint64_t count)
{
    const std::uint64_t seed = m_db.HandleSeed().Value();
    m_lowestGiven = std::min(m_lowestGiven, seed);
    m_highestGiven = std::max(m_highestGiven, seed + count - 1);
}

void Reader::NoteHandlesGivenSince(std::uint64_t seedBefore)
{
    m_lowestGiven = std::min(m_lowestGiven, seedBefore);
    m_highestGiven = std::max(m_highestGiven, m_db.HandleSeed().Value());
}

std::wstring NameOf(const RawRecord& record)
{
    const CodedValue* name = FindCode(record.fields, 2);
    return name != nullptr ? TextOf(name->value).value_or(L"") : std::wstring();
}

}  // namespace detail

namespace {

// A whole read, with any failure the reader did not foresee turned into a refusal of the file.
Result<ReadOutcome> GuardedRead(std::string_view data, std::wstring_view name, bool mapped,
                                bool generalWayOnly)
{
    return Guarded(Result<ReadOutcome>(Status::ReadFailed,
                                       std::wstring(name) + L": cannot be read"),
                   [&]() -> Result<ReadOutcome> {
                       detail::Reader reader(data, std::wstring(name), mapped);
                       if (generalWayOnly)
                           reader.TakeEveryRecordTheGeneralWay();
                       return reader.Run();
                   });
}

}  // namespace

Result<ReadOutcome> ReadText(std::string_view dxf, std::wstring_view name)
{
    return GuardedRead(dxf, name, false, false);
}

Result<ReadOutcome> detail::ReadTextTheGeneralWay(std::string_view dxf, std::wstring_view name)
{
    return GuardedRead(dxf, name, false, true);
}

Result<ReadOutcome> ReadMappedText(std::string_view mapped, std::wstring_view name)
{
    return GuardedRead(mapped, name, true, false);
}

}  // namespace host::dxf
