#include "host/editor/host_commands/command_support.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/host_commands/edit_refusal.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/selection.h"

namespace host::commands {

void AddHostCommand(CommandStack& stack, const wchar_t* name, CommandFlags flags,
                    std::function<void()> run)
{
    (void)stack.Add(kHostCommandGroup, name, name, flags, std::move(run));
}

Database* WritableDrawing()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr) {
        Print(L"No drawing is open.");
        MarkCommandFailed();
        return nullptr;
    }
    if (CheckWriteAccess(doc->GetDatabase()) != Status::Ok) {
        Print(L"The drawing is locked.");
        MarkCommandFailed();
        return nullptr;
    }
    return &doc->GetDatabase();
}

bool Ended(Status status)
{
    if (status == Status::Normal || status == Status::None || status == Status::Keyword)
        return false;
    if (status == Status::Cancel)
        MarkCommandCancelled();
    return true;
}

std::optional<ObjectIdList> SelectObjects(const std::wstring& prompt)
{
    if (Document* doc = DocumentManager::Get().Current()) {
        ObjectIdList kept;
        for (const ObjectId id : doc->PickFirst())
            if (auto entity = OpenForRead<Entity>(id))
                kept.push_back(id);
        if (!kept.empty())
            return kept;
    }
    SelectionPrompts prompts;
    prompts.select = prompt;
    SelectionSetName name{};
    const Status status = SelectionGet(L"", nullptr, nullptr, nullptr, name, &prompts);
    if (status == Status::Cancel) {
        MarkCommandCancelled();
        return std::nullopt;
    }
    if (status != Status::Normal)
        return std::nullopt;
    SelectionSet set(name);
    ObjectIdList ids = set.Ids();
    if (ids.empty())
        return std::nullopt;
    Print(Format(L"%d picked", static_cast<int>(ids.size())));
    return ids;
}

Answer<Point3d> AskPoint(const std::wstring& prompt, std::optional<Point3d> base,
                         const std::wstring& keywords, unsigned flags)
{
    PromptOptions options;
    options.prompt = prompt;
    options.basePoint = base;
    options.keywords = keywords;
    options.flags = flags;
    return PromptPoint(options);
}

ObjectId AppendTo(ObjectId owner, std::unique_ptr<Entity> entity)
{
    auto block = OpenForWrite<BlockRecord>(owner);
    if (!block)
        return {};
    auto id = block->AppendEntity(std::move(entity));
    return id ? *id : ObjectId{};
}

ObjectId AppendToCurrentSpace(Database& db, std::unique_ptr<Entity> entity)
{
    entity->SetDatabaseDefaults(db);
    return AppendTo(db.CurrentSpaceId(), std::move(entity));
}

void TransformEntities(const ObjectIdList& ids, const Matrix3d& m)
{
    int refused = 0;
    for (const ObjectId id : ids) {
        auto entity = OpenForWrite<Entity>(id);
        const Status status = entity ? entity->TransformBy(m) : entity.status();
        entity.Close();
        if (status == Status::Ok)
            continue;
        ++refused;
        Print(DescribeRefusal(id, status));
    }
    if (refused > 1)
        Print(Format(L"%d could not be changed.", refused));
}

ObjectIdList CopyEntities(Database& db, const ObjectIdList& ids, const Matrix3d& m)
{
    IdMapping mapping;
    ObjectIdList copies;
    if (db.DeepCloneObjects(ids, db.CurrentSpaceId(), mapping) != Status::Ok) {
        Print(L"The objects could not be copied.");
        return copies;
    }
    for (const IdPair& pair : mapping.Pairs())
        if (pair.isPrimary && pair.isCloned)
            copies.push_back(pair.value);
    TransformEntities(copies, m);
    return copies;
}

std::optional<Vector3d> AskDisplacement()
{
    auto base =
        AskPoint(L"Base point [Displacement] <Displacement>: ", {}, L"Displacement");
    if (Ended(base.status))
        return std::nullopt;
    if (base.status == Status::Normal) {
        auto second =
            AskPoint(L"Second point <the first point is the displacement>: ", base.value);
        if (Ended(second.status))
            return std::nullopt;
        if (second.status == Status::Normal)
            return second.value - base.value;
        return base.value - Point3d::kOrigin;
    }
    auto displacement = AskPoint(L"Displacement <0,0,0>: ");
    if (Ended(displacement.status))
        return std::nullopt;
    if (displacement.status == Status::None)
        return Vector3d(0, 0, 0);
    return displacement.value - Point3d::kOrigin;
}

std::optional<std::wstring> AskName(const std::wstring& prompt)
{
    PromptOptions options;
    options.prompt = prompt;
    options.allowSpaces = true;
    const auto typed = PromptString(options);
    if (Ended(typed.status))
        return std::nullopt;
    std::wstring name = Trim(typed.value);
    if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"')
        name = name.substr(1, name.size() - 2);
    return name;
}

std::filesystem::path PathBesideDrawing(const std::wstring& name)
{
    const std::filesystem::path typed = ToPath(name);
    Document* doc = DocumentManager::Get().Current();
    if (typed.is_absolute() || doc == nullptr || doc->FileName().empty())
        return std::filesystem::absolute(NormalizePath(name));
    const std::filesystem::path folder = NormalizePath(doc->FileName()).parent_path();
    return std::filesystem::absolute(NormalizePath(PathToText(folder / typed)));
}

std::optional<std::filesystem::path> AskExistingFile(const std::wstring& prompt,
                                                     const std::wstring& what)
{
    const std::optional<std::wstring> typed = AskName(prompt);
    if (!typed || typed->empty())
        return std::nullopt;
    const std::wstring& name = *typed;
    auto found = FindCaseless(name);
    if (!found) {
        Print(Format(L"%s not found: %s", what, name));
        MarkCommandFailed();
    }
    return found;
}

}  // namespace host::commands
