// INSERT and -INSERT: a block of the drawing, or a drawing file brought in as a block, placed at
// an insertion point with scale factors and a rotation. Both ask on the command line (the
// platform's INSERT shows these fields in a dialog); "~" at the name prompt chooses the file in
// the file dialog.
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"
#include "host/geom/scale3d.h"
#include "host/ui/dialogs.h"

#include <filesystem>

namespace host::commands {

namespace {

void Fail(const std::wstring& message)
{
    Print(L"INSERT: " + message);
    MarkCommandFailed();
}

// The block record the drawing holds under name; null when none (or a layout's, which is
// refused with a message).
std::optional<ObjectId> ExistingBlock(const Database& db, const std::wstring& name, bool& refused)
{
    refused = false;
    auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
    if (!table || !table->Has(name))
        return std::nullopt;
    auto id = table->GetId(name);
    if (!id)
        return std::nullopt;
    if (auto record = db.OpenForRead<BlockRecord>(*id); record && record->IsLayout()) {
        Fail(Format(L"%s is a layout, not a block.", name));
        refused = true;
        return std::nullopt;
    }
    return *id;
}

// Where a drawing file a name stands for was looked for: found, or refused as leading outside
// the folders drawings are read from (found stays empty then).
struct DrawingFileLookup {
    std::optional<std::filesystem::path> found;
    bool outside = false;
};

std::optional<std::filesystem::path> ExistingFile(const std::wstring& path)
{
    if (auto found = FindCaseless(path); found && std::filesystem::is_regular_file(*found))
        return found;
    return std::nullopt;
}

// The drawing file a name stands for: as given, else with ".dxf" added; a relative name is looked
// up beside the open drawing first, then in the folders drawings are read from (the current and
// the start folder), whatever folder an earlier command left current. A name beside the drawing
// is taken when it climbs out of no folder (no "..") or leads to a place below the host root; a
// name that climbs outside the root is refused wherever it would be found.
DrawingFileLookup FindDrawingFile(const Database& db, const std::wstring& given)
{
    StringList tries{given};
    if (!FileNameDot(given))
        tries.push_back(given + L".dxf");
    DrawingFileLookup lookup;
    const std::filesystem::path drawingFolder = ToPath(db.FileName()).parent_path();
    if (!drawingFolder.empty() && !ToPath(given).is_absolute()) {
        for (const std::wstring& name : tries) {
            const std::wstring beside = PathToText(drawingFolder / NormalizePath(name));
            auto found = ExistingFile(beside);
            if (!found)
                continue;
            if (StaysBelowRoot(name) || ResolvesBelowRoot(PathToText(*found))) {
                lookup.found = std::move(found);
                return lookup;
            }
            lookup.outside = true;
        }
    }
    for (const std::wstring& name : tries) {
        if (!ResolvesBelowRoot(name)) {
            // A plain name from a current folder outside the root is not looked for there; only
            // a name that climbs out ("..", an absolute path) is refused as leading outside.
            lookup.outside = lookup.outside || !StaysBelowRoot(name);
            continue;
        }
        if (auto found = ExistingFile(name)) {
            lookup.found = std::move(found);
            return lookup;
        }
    }
    return lookup;
}

// Makes the drawing file the block blockName: its model space becomes the definition, its
// layers, linetypes, styles and blocks are merged (names the drawing has keep its records).
std::optional<ObjectId> BlockFromFile(Database& db, const std::wstring& blockName,
                                      const std::wstring& file)
{
    const DrawingFileLookup lookup = FindDrawingFile(db, file);
    if (!lookup.found && lookup.outside) {
        Fail(Format(L"%s leads outside the folders drawings are read from; name a drawing "
                    L"inside them.",
                    file));
        return std::nullopt;
    }
    if (!lookup.found) {
        Fail(Format(L"%s: no such block in the drawing and no such drawing file.", file));
        return std::nullopt;
    }
    const std::filesystem::path& path = *lookup.found;
    auto read = dxf::Read(path);
    if (!read) {
        Fail(Format(L"%s cannot be read: %s", PathToText(path), read.error().message));
        return std::nullopt;
    }
    dxf::LogReadWarnings(read->warnings);
    auto block = db.Insert(blockName, read->db);
    if (!block) {
        Fail(Format(L"%s cannot become the block %s: %s", PathToText(path), blockName,
                    block.error().message));
        return std::nullopt;
    }
    return *block;
}

// The block the answer at the name prompt names: a block of the drawing; else a drawing file,
// which becomes the block named after it (a block of that name already in the drawing keeps its
// definition and is used); "name=file" defines or redefines the block name from the file.
std::optional<ObjectId> BlockToInsert(Database& db, const std::wstring& answer)
{
    const auto equals = answer.find(L'=');
    if (equals != std::wstring::npos) {
        const std::wstring name = Trim(answer.substr(0, equals));
        const std::wstring file = Trim(answer.substr(equals + 1));
        if (name.empty() || file.empty()) {
            Fail(L"give the block name and the file as name=file.");
            return std::nullopt;
        }
        return BlockFromFile(db, name, file);
    }
    bool refused = false;
    if (auto existing = ExistingBlock(db, answer, refused))
        return existing;
    if (refused)
        return std::nullopt;
    const std::wstring blockName = SplitPath(answer).baseName;
    if (blockName.empty()) {
        Fail(Format(L"%s names no block and no drawing file.", answer));
        return std::nullopt;
    }
    if (blockName != answer) {
        if (auto existing = ExistingBlock(db, blockName, refused)) {
            Print(Format(L"Block %s is already defined: the drawing's definition is used.",
                         blockName));
            return existing;
        }
        if (refused)
            return std::nullopt;
    }
    return BlockFromFile(db, blockName, answer);
}

// The name prompt's answer with blanks and quotes dropped; "~" asks the file dialog. nullopt
// ends the command.
std::optional<std::wstring> AskBlockName()
{
    std::optional<std::wstring> typed = AskName(L"Enter block name or drawing file (~ to browse): ");
    if (!typed)
        return std::nullopt;
    std::wstring name = std::move(*typed);
    if (name == L"~") {
        FileDialogSpec spec;
        spec.title = L"Insert a drawing";
        spec.extension = L"dxf";
        spec.filter = L"Drawing (*.dwg;*.dxf)|*.dwg;*.dxf||";
        spec.mustExist = true;
        auto chosen = RunFileDialog(spec);
        if (!chosen || chosen->empty()) {
            MarkCommandCancelled();
            return std::nullopt;
        }
        name = chosen->front();
    }
    if (name.empty())
        return std::nullopt;
    return name;
}

// A factor or angle answer: Enter takes fallback; nullopt ends the command.
std::optional<double> AskReal(const std::wstring& prompt, double fallback)
{
    PromptOptions options;
    options.prompt = prompt;
    options.flags = kNoZero;
    const auto answer = PromptReal(options);
    if (answer.status == Status::None)
        return fallback;
    if (Ended(answer.status))
        return std::nullopt;
    return answer.value;
}

void RunInsert()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    const auto name = AskBlockName();
    if (!name)
        return;
    const auto block = BlockToInsert(*db, *name);
    if (!block)
        return;
    const auto at = AskPoint(L"Specify insertion point: ", {}, {}, kNoNull);
    if (Ended(at.status))
        return;
    const auto xScale = AskReal(L"Enter X scale factor <1>: ", 1.0);
    if (!xScale)
        return;
    const auto yScale = AskReal(L"Enter Y scale factor <use X scale factor>: ", *xScale);
    if (!yScale)
        return;
    PromptOptions angleOptions;
    angleOptions.prompt = L"Specify rotation angle <0>: ";
    angleOptions.basePoint = at.value;
    const auto angle = PromptAngle(angleOptions);
    if (angle.status != Status::None && Ended(angle.status))
        return;
    auto reference = std::make_unique<BlockReference>(at.value, *block);
    // The Z factor follows X, as a plan's symbols are scaled alike in every direction.
    (void)reference->SetScaleFactors(Scale3d(*xScale, *yScale, *xScale));
    (void)reference->SetRotationRad(angle.status == Status::None ? 0.0 : angle.value);
    if (AppendToCurrentSpace(*db, std::move(reference)).IsNull())
        Fail(L"the block reference could not be added to the drawing.");
}

}  // namespace

void AddInsertCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"INSERT", CommandFlags::Modal, RunInsert);
    AddHostCommand(stack, L"-INSERT", CommandFlags::Modal, RunInsert);
}

}  // namespace host::commands
