// EATTEDIT and REFEDIT as stand-ins: they find the block reference to edit, from the pick-first
// set or a pick (a point or a handle), and report what they would open, without a dialog.
#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"

#include <optional>
#include <string>

namespace host::commands {

namespace {

// Finds one block reference and prints what an editor would open, reading the drawing without
// changing it. TakeReference gets the id from the pick-first set or from a pick, and tests it here
// in both cases; an object that can't be opened counts as no reference. The two Run functions then
// open that id again for reading and use BlockNameOf for the name in their message.
bool IsBlockReference(ObjectId id)
{
    auto entity = OpenForRead<Entity>(id);
    return entity && Cast<BlockReference>(entity.get()) != nullptr;
}

// The first block reference of the pick-first set, else one picked; nullopt ends the command.
std::optional<ObjectId> TakeReference()
{
    // The set is searched in its own order and the first reference wins without a prompt. A set of
    // a line, block A and block B yields A.
    if (Document* doc = DocumentManager::Get().Current())
        for (const ObjectId id : doc->PickFirst())
            if (IsBlockReference(id))
                return id;
    const Answer<Pick> pick = PickEntity({L"Select a block: "});
    if (pick.status == Status::Cancel) {
        // Only a cancelled pick marks the command as cancelled. A miss or another status simply
        // ends it.
        MarkCommandCancelled();
        return std::nullopt;
    }
    if (pick.status != Status::Normal)
        return std::nullopt;
    // A wrong object ends the command with a message; the pick is not repeated.
    if (!IsBlockReference(pick.value.entity)) {
        Print(L"That is not a block reference.");
        return std::nullopt;
    }
    return pick.value.entity;
}

std::wstring BlockNameOf(const BlockReference& reference)
{
    auto record = OpenForRead<BlockRecord>(reference.BlockRecordId());
    // A block record that can't be opened gives an empty name, so the caller's message is still
    // printed.
    return record ? record->Name() : std::wstring();
}

void RunAttributeEdit()
{
    const auto id = TakeReference();
    if (!id)
        return;
    auto reference = OpenForRead<BlockReference>(*id);
    if (!reference)
        return;
    std::wstring attributes;
    // Every entry brings its own leading space, as does " none", because the message has no space
    // after its colon. Tags W and H with values 90 and 210 read ": W=90 H=210". Attributes that
    // can't be opened are left out.
    for (const ObjectId attributeId : reference->AttributeIds())
        if (auto attribute = OpenForRead<Attribute>(attributeId))
            attributes += Format(L" %s=%s", attribute->Tag(), attribute->TextString());
    Print(Format(L"Attributes of \"%s\" (%s):%s", BlockNameOf(*reference),
                 id->GetHandle().ToText(), attributes.empty() ? L" none" : attributes));
}

void RunReferenceEdit()
{
    const auto id = TakeReference();
    if (!id)
        return;
    auto reference = OpenForRead<BlockReference>(*id);
    if (!reference)
        return;
    Print(Format(L"Reference %s of \"%s\" open for editing.", id->GetHandle().ToText(),
                 BlockNameOf(*reference)));
}

}  // namespace

void AddReferenceEditCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"EATTEDIT", CommandFlags::UsePickSet, RunAttributeEdit);
    AddHostCommand(stack, L"REFEDIT", CommandFlags::UsePickSet, RunReferenceEdit);
}

}  // namespace host::commands
