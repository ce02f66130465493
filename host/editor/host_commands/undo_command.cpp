// UNDO (a number of steps, BEgin/End groups, Mark and Back) and U (one step); REDO (what the
// last U or UNDO took back) and MREDO (a number of steps, All or Last).
#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"

namespace host::commands {

namespace {

// An undo command typed at the prompt begins its follow-up: the plug-ins' replies to it stay out
// of the user's steps. One run inside another command leaves that command's changes where they go.
void BeginFollowUpIfTyped(Database& db)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc != nullptr && doc->Frames().size() == 1)
        BeginUndoFollowUp(db);
}

// What an undo or redo of asked steps that did done of them says ("undo"/"undone" or
// "redo"/"redone").
void ReportSteps(const wchar_t* verb, const wchar_t* participle, std::size_t asked, std::size_t done)
{
    if (done == 0)
        Print(Format(L"Nothing to %s.", verb));
    else if (done < asked)
        Print(Format(done == 1 ? L"Only %d step could be %s." : L"Only %d steps could be %s.",
                     static_cast<int>(done), participle));
}

void ReportUndone(std::size_t asked, std::size_t undone)
{
    ReportSteps(L"undo", L"undone", asked, undone);
}

void ReportRedone(std::size_t asked, std::size_t redone)
{
    ReportSteps(L"redo", L"redone", asked, redone);
}

void RunUndo()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    PromptOptions options;
    options.prompt =
        L"Enter the number of operations to undo or [BEgin/End/Mark/Back] <1>: ";
    options.keywords = L"BEgin End Mark Back";
    options.flags = kNoZero | kNoNegative;
    const auto answer = PromptInt(options);
    if (Ended(answer.status))
        return;
    if (answer.status == Status::Keyword) {
        if (answer.keyword == L"BEgin") {
            BeginUndoGroup(*db);
        } else if (answer.keyword == L"End") {
            (void)EndUndoGroup(*db);  // no open group: nothing to end
        } else if (answer.keyword == L"Mark") {
            SetUndoMark(*db);
        } else if (answer.keyword == L"Back") {
            BeginFollowUpIfTyped(*db);
            const Status s = UndoBackToMark(*db);
            if (s == Status::KeyNotFound)
                Print(L"Everything has been undone.");
            else if (s == Status::Ok)
                Print(L"Mark encountered.");
            else
                Print(L"An object in use could not be put back.");
        }
        return;
    }
    const std::size_t asked =
        answer.status == Status::Normal ? static_cast<std::size_t>(answer.value) : 1;
    BeginFollowUpIfTyped(*db);
    ReportUndone(asked, UndoSteps(*db, asked));
}

void RunU()
{
    if (Database* db = WritableDrawing()) {
        BeginFollowUpIfTyped(*db);
        ReportUndone(1, UndoSteps(*db, 1));
    }
}

void RunRedo()
{
    if (Database* db = WritableDrawing()) {
        BeginFollowUpIfTyped(*db);
        ReportRedone(1, RedoLastUndo(*db));
    }
}

void RunMRedo()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    PromptOptions options;
    options.prompt = L"Enter number of actions or [All/Last]: ";
    options.keywords = L"All Last";
    options.flags = kNoZero | kNoNegative | kNoNull;
    const auto answer = PromptInt(options);
    if (Ended(answer.status))
        return;
    BeginFollowUpIfTyped(*db);
    if (answer.status == Status::Keyword) {
        const std::size_t all = RedoStepCount(*db);
        if (answer.keyword == L"All")
            ReportRedone(all, RedoSteps(*db, all));
        else
            ReportRedone(1, RedoSteps(*db, 1));
        return;
    }
    const auto asked = static_cast<std::size_t>(answer.value);
    ReportRedone(asked, RedoSteps(*db, asked));
}

}  // namespace

void AddUndoCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"UNDO", CommandFlags::Modal, RunUndo);
    AddHostCommand(stack, L"U", CommandFlags::Modal, RunU);
    AddHostCommand(stack, L"REDO", CommandFlags::Modal, RunRedo);
    AddHostCommand(stack, L"MREDO", CommandFlags::Modal, RunMRedo);
}

}  // namespace host::commands
