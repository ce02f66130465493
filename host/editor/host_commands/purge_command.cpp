// PURGE: erases layers, linetypes, text styles and blocks nothing uses. Records the drawing
// cannot do without (layer "0" and "Defpoints", the ByLayer, ByBlock and Continuous linetypes,
// the "Standard" style, the current ones, spaces, layouts, anonymous and external blocks) stay.
#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/purge.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"

namespace host::commands {

namespace {

// Erases symbol table records that nothing refers to, limited to the kinds and names the user
// gives. RunPurge collects the answers, turns them into a list of Kind values and name patterns,
// and calls PurgeKind for each kind. PurgeKind reads the table's ids, narrows them with
// Unreferenced and the patterns, confirms if asked to, and erases. Its count drives RunPurge's
// repeat loop, while nullopt, from a cancelled confirmation, ends the command without a closing
// message.
enum class Kind { Blocks, Layers, Linetypes, Styles };

ObjectId TableOf(Kind kind, const Database& db)
{
    switch (kind) {
        case Kind::Blocks:
            return db.BlockTableId();
        case Kind::Layers:
            return db.LayerTableId();
        case Kind::Linetypes:
            return db.LinetypeTableId();
        case Kind::Styles:
            return db.TextStyleTableId();
    }
    return {};
}

const wchar_t* NounOf(Kind kind)
{
    switch (kind) {
        case Kind::Blocks:
            return L"block";
        case Kind::Layers:
            return L"layer";
        case Kind::Linetypes:
            return L"linetype";
        case Kind::Styles:
            return L"text style";
    }
    return L"";
}

bool MatchesAny(const std::wstring& name, const std::vector<std::wstring>& patterns)
{
    // One matching pattern is enough. An empty list would match nothing, which is why
    // SplitPatterns never returns one.
    for (const auto& pattern : patterns)
        if (MatchWildcard(name, pattern))
            return true;
    return false;
}

// Purges one kind once; the number erased, or nullopt when the user cancelled.
std::optional<int> PurgeKind(Database& db, Kind kind, const std::vector<std::wstring>& patterns,
                             bool verify)
{
    auto table = OpenForRead<SymbolTable>(TableOf(kind, db));
    // A table that can't be opened counts as nothing erased, not as a cancel, so the remaining
    // kinds still get their turn.
    if (!table)
        return 0;
    const ObjectIdList records = table->Records();
    // The ids are in hand, so the table is closed before its records are opened for writing and
    // erased.
    table.Close();
    int erased = 0;
    for (const ObjectId id : Unreferenced(db, records)) {
        auto record = OpenForRead<SymbolRecord>(id);
        if (!record || !MatchesAny(record->Name(), patterns))
            continue;
        const std::wstring name = record->Name();
        // The read access ends before the prompt waits for the user and before the record is
        // opened for writing. The name was taken first because the prompt and the message after
        // the erasure both need it.
        record.Close();
        if (verify) {
            PromptOptions ask;
            ask.prompt = Format(L"Remove %s \"%s\"? <N>: ", NounOf(kind), name);
            ask.keywords = L"Yes No";
            auto answer = PromptKeyword(ask);
            if (Ended(answer.status))
                return std::nullopt;
            // Enter counts as No here, in line with the prompt's default, so only an explicit Yes
            // removes the record.
            if (answer.value != L"Yes")
                continue;
        }
        auto writable = OpenForWrite<SymbolRecord>(id);
        if (writable && writable->Erase() == Status::Ok) {
            Print(Format(L"Removed %s \"%s\".", NounOf(kind), name));
            // Only erasures that succeeded are counted. If refused records were counted too, the
            // loop in RunPurge would never see a pass of 0 and would not end.
            ++erased;
        }
    }
    return erased;
}

std::vector<std::wstring> SplitPatterns(const std::wstring& text)
{
    std::vector<std::wstring> patterns;
    std::wstring current;
    // The comma added at the end flushes the last name through the same branch as the others. "A*,
    // ,B 1" gives "A*" and "B 1": the blank piece is trimmed to nothing and dropped, while spaces
    // inside a name stay.
    for (const wchar_t c : text + L",") {
        if (c != L',') {
            current += c;
            continue;
        }
        if (auto trimmed = Trim(current); !trimmed.empty())
            patterns.push_back(trimmed);
        current.clear();
    }
    if (patterns.empty())
        patterns.push_back(L"*");
    return patterns;
}

void RunPurge()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    PromptOptions type;
    type.prompt = L"Unused entries to remove [Blocks/LAyers/LTypes/STyles/All]: ";
    type.keywords = L"Blocks LAyers LTypes STyles All";
    type.flags = kNoNull;
    auto chosen = PromptKeyword(type);
    if (Ended(chosen.status))
        return;
    PromptOptions names;
    names.prompt = L"Names to remove <*>: ";
    // Names may contain spaces, so a space must not end the input.
    names.allowSpaces = true;
    auto typed = PromptString(names);
    if (Ended(typed.status))
        return;
    PromptOptions verifyPrompt;
    verifyPrompt.prompt = L"Ask before each removal? [Yes/No] <Y>: ";
    verifyPrompt.keywords = L"Yes No";
    auto verify = PromptKeyword(verifyPrompt);
    if (Ended(verify.status))
        return;

    const std::vector<std::wstring> patterns = SplitPatterns(typed.value);
    std::vector<Kind> kinds;
    const std::wstring& word = chosen.value;
    // Blocks come first in the list, so layers, linetypes and styles that only an erased block
    // used can go in the same pass.
    if (word == L"Blocks" || word == L"All")
        kinds.push_back(Kind::Blocks);
    if (word == L"LAyers" || word == L"All")
        kinds.push_back(Kind::Layers);
    if (word == L"LTypes" || word == L"All")
        kinds.push_back(Kind::Linetypes);
    if (word == L"STyles" || word == L"All")
        kinds.push_back(Kind::Styles);
    // Purging a block can leave its layers, linetypes, styles and nested blocks unused: go
    // round until a pass erases nothing.
    int total = 0;
    for (;;) {
        int erased = 0;
        for (const Kind kind : kinds) {
            // Everything but an explicit No asks before each removal, Enter included.
            auto count = PurgeKind(*db, kind, patterns, verify.value != L"No");
            if (!count)
                return;
            erased += *count;
        }
        total += erased;
        // Only All goes round again; a single kind gets one pass. If unused block A holds the only
        // reference to block B, the first pass erases A, the second B, and the third finds
        // nothing, which leaves a total of 2.
        if (erased == 0 || word != L"All")
            break;
    }
    Print(total == 0 ? std::wstring(L"Nothing unused to remove.")
                     : Format(L"%d object(s) deleted.", total));
}

}  // namespace

void AddPurgeCommand(CommandStack& stack)
{
    AddHostCommand(stack, L"PURGE", CommandFlags::Modal, RunPurge);
}

}  // namespace host::commands
