/*
 * Keeps part reads, linked parts, neighbour facts and table results in one static store while at
 * least one PartReadPass is open, so that repeated questions need not be worked out again. Passes
 * nest, and closing the outermost empties the store. Entries taken from the drawing carry change
 * counts that are compared at every lookup, while table entries hold until the store is emptied. A
 * find returns null when the caller must do the work itself, and otherwise a pointer into the
 * store that must not outlive the entry.
 */
#include "AddIn/kx3dview/parts/pass_reads.h"

#include "AddIn/kx3dview/parts/part_record.h"

#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"

#include <cstdint>
#include <map>
#include <memory>

namespace kx3d {

namespace {

// The reference and its definition as they were when something was kept of them.
struct ReadStamps {
    std::uint64_t referenceStamp = 0;
    host::ObjectId definition;
    std::uint64_t definitionStamp = 0;

    static ReadStamps Of(const host::BlockReference& reference)
    {
        const host::ObjectId definition = reference.BlockRecordId();
        return {host::ChangeCountOf(reference.Id()), definition, host::ChangeCountOf(definition)};
    }
    // The definition id is fetched again, so a reference switched to another definition fails as
    // surely as one whose count moved. Counts kept as 7 and 3 no longer hold once the definition
    // stands at 4.
    bool StillHold(const host::BlockReference& reference) const
    {
        const host::ObjectId now = reference.BlockRecordId();
        return referenceStamp == host::ChangeCountOf(reference.Id()) && definition == now &&
               definitionStamp == host::ChangeCountOf(now);
    }
};

struct KeptPassRead {
    ReadStamps stamps;
    PassRead read;
};

struct KeptLinkedPart {
    ReadStamps stamps;
    std::unique_ptr<Ckx2dparts> part;
};

struct KeptNeighbourFacts {
    const host::Database* db = nullptr;
    // The count of the whole drawing, not of single objects: any counted change to the drawing
    // retires the facts.
    std::uint64_t drawingStamp = 0;
    NeighbourFacts facts;
};

struct PassReads {
    int depth = 0;  // passes open
    std::map<host::ObjectId, KeptPassRead> reads;
    std::map<host::ObjectId, KeptLinkedPart> linked;
    std::map<std::wstring, KeptNeighbourFacts> neighbours;
    std::map<std::wstring, std::optional<host::StringList>> tableLines;
    std::map<std::wstring, std::wstring> tableAnswers;
};

PassReads& OpenPassReads()
{
    static PassReads reads;
    return reads;
}

}  // namespace

PartReadPass::PartReadPass()
{
    ++OpenPassReads().depth;
}

PartReadPass::~PartReadPass()
{
    PassReads& pass = OpenPassReads();
    // An inner pass takes the depth from 2 to 1 and keeps everything; only 1 to 0 clears. The
    // first test stops the depth going negative when ResetPartReadPass zeroed it while a pass was
    // open.
    if (pass.depth > 0 && --pass.depth == 0) {
        pass.reads.clear();
        pass.linked.clear();
        pass.neighbours.clear();
        pass.tableLines.clear();
        pass.tableAnswers.clear();
    }
}

const PassRead* FindPassRead(const host::BlockReference& reference)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return nullptr;
    const auto found = pass.reads.find(reference.Id());
    if (found == pass.reads.end())
        return nullptr;
    // A stale entry is not erased here; it stays unused until the next keep overwrites it or the
    // store is cleared.
    return found->second.stamps.StillHold(reference) ? &found->second.read : nullptr;
}

void KeepPassRead(const host::BlockReference& reference, PassRead read)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0 || reference.Id().IsNull())
        return;
    // The stamps are taken now, not when the read was made, so the reference and its definition
    // must not change between reading and keeping.
    pass.reads[reference.Id()] = {ReadStamps::Of(reference), std::move(read)};
}

const Ckx2dparts* FindPassLinkedPart(const host::BlockReference& reference)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return nullptr;
    const auto found = pass.linked.find(reference.Id());
    if (found == pass.linked.end() || !found->second.stamps.StillHold(reference))
        return nullptr;
    return found->second.part.get();
}

// Takes over the contents of part when it returns a pointer, and the caller must then use that
// pointer. On null, part is untouched and still the caller's.
const Ckx2dparts* KeepPassLinkedPart(const host::BlockReference& reference, Ckx2dparts& part)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0 || reference.Id().IsNull())
        return nullptr;
    KeptLinkedPart& kept = pass.linked[reference.Id()];
    // Replacing an entry destroys the part kept before, and pointers handed out for it end with
    // it.
    kept = {ReadStamps::Of(reference), std::make_unique<Ckx2dparts>(std::move(part))};
    return kept.part.get();
}

const NeighbourFacts* FindNeighbourFacts(const host::Database& db, const std::wstring& key)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return nullptr;
    const auto found = pass.neighbours.find(key);
    // The key alone does not name the drawing, so the database is compared too. Equal keys from
    // two drawings share one slot, and the later keep wins.
    if (found == pass.neighbours.end() || found->second.db != &db ||
        found->second.drawingStamp != db.ChangeCount())
        return nullptr;
    return &found->second.facts;
}

void KeepNeighbourFacts(const host::Database& db, const std::wstring& key, NeighbourFacts facts)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return;
    pass.neighbours[key] = {&db, db.ChangeCount(), std::move(facts)};
}

// There are two levels of nothing: a null pointer means the path was not kept, while a pointer to
// an empty optional means that absence of lines was itself kept.
const std::optional<host::StringList>* FindPassTableLines(const std::wstring& path)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return nullptr;
    const auto found = pass.tableLines.find(path);
    return found == pass.tableLines.end() ? nullptr : &found->second;
}

void KeepPassTableLines(const std::wstring& path, std::optional<host::StringList> lines)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return;
    pass.tableLines[path] = std::move(lines);
}

const std::wstring* FindPassTableAnswer(const std::wstring& key)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return nullptr;
    const auto found = pass.tableAnswers.find(key);
    // An empty answer that was kept comes back as a pointer to an empty string, distinct from
    // null.
    return found == pass.tableAnswers.end() ? nullptr : &found->second;
}

void KeepPassTableAnswer(const std::wstring& key, std::wstring answer)
{
    PassReads& pass = OpenPassReads();
    if (pass.depth == 0)
        return;
    pass.tableAnswers[key] = std::move(answer);
}

void ResetPartReadPass()
{
    // The depth returns to 0 along with the maps, so passes still open stop keeping and finding,
    // and every pointer handed out earlier becomes invalid.
    OpenPassReads() = PassReads();
}

}  // namespace kx3d
