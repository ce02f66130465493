/*
 * Copies the chosen entities of each source into the destination, one source at a time.
 * ExtractInto walks the list, gates and reads the references and hands each database to
 * ExtractSourceInto, which picks the ids, clones them into a temporary database, moves the clones
 * by the reference's transform and inserts that database into the target. One RunTally goes
 * through the whole run, so the origin mark and the total are shared between sources. A source
 * that fails does not stop the loop.
 */
#include "AddIn/KXExtract/run/extraction_run.h"

#include "AddIn/KXExtract/filter/entity_records.h"
#include "AddIn/KXExtract/filter/extract_filter.h"
#include "AddIn/KXExtract/filter/list_lookups.h"
#include "AddIn/shared/model_space_copy.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/xref_content.h"

#include <optional>

namespace kxextract {

namespace {

constexpr wchar_t kEndLine[] = L"\nﾃﾞｰﾀの抽出が終了しました。\n";

// "[自図面]" or "[extract_xref_a.dxf]": how a source is named in its lines.
std::wstring Label(const std::wstring& path)
{
    if (path.empty())
        return L"[自図面]";
    const host::PathParts parts = host::SplitPath(path);
    return L"[" + parts.baseName + parts.extension + L"]";
}

// Repeats the text of the progress line, which ended in "\r", so that the line with the result is
// written over it.
void PrintResult(const std::wstring& label, const std::wstring& result)
{
    host::Print(label + L"を処理しています..." + result);
}

// Across all sources of one run: only the first origin mark is taken.
struct RunTally {
    bool originMarkTaken = false;
    int inserted = 0;
};

// The model-space entities the filter takes; references to other drawings are never copied (the
// drawings they name are sources of their own). Extension dictionaries are made hard owners so
// that the copy carries their entries. nullopt with the error number when the drawing fails.
std::optional<host::ObjectIdList> ChosenEntities(const host::Database& db,
                                                 const ExtractionInput& input,
                                                 const std::wstring& key, RunTally& run, int& error)
{
    return kxaddin::ModelSpaceEntitiesToCopy(
        db,
        [&](host::ObjectId id) {
            // An entity whose records cannot be read is left out; it does not fail the source.
            const auto records = ReadEntityRecords(id);
            if (!records)
                return false;
            const int decision = IsTarget(input.settings, *records, key);
            if (decision == kSkip)
                return false;
            if (decision == kTakeOnce) {
                // The flag belongs to the run, so a mark taken from the own drawing keeps out the
                // marks of the references that follow.
                if (run.originMarkTaken)
                    return false;
                run.originMarkTaken = true;
            }
            return true;
        },
        error);
}

void ExtractSourceInto(host::Database& target, const host::Database& source,
                       const ExtractSource& entry, const ExtractionInput& input, RunTally& run)
{
    const std::wstring label = Label(entry.path);
    // Has to be the same key that BuildLayerRows put into the rows, the fixed word for the own
    // drawing and the full path for a reference, or no layer row would match.
    const std::wstring key = entry.path.empty() ? std::wstring(kOwnDrawingKey) : entry.path;
    // The own drawing belongs to another document than the destination: locked while its
    // dictionaries are marked and its entities copied.
    std::optional<host::DocumentLock> ownLock;
    if (entry.path.empty() && input.ownDocument != nullptr)
        ownLock.emplace(*input.ownDocument);
    int error = 0;
    const auto ids = ChosenEntities(source, input, key, run, error);
    if (!ids) {
        PrintResult(label, host::Format(L"エラーが発生しました。(%d)", error));
        return;
    }
    if (ids->empty()) {
        PrintResult(label, L"抽出された要素はありません。");
        return;
    }
    // The clones go into a database of their own, so the transform below changes them and not the
    // source. The base point at the origin keeps the source's coordinates.
    auto copy = source.Wblock(*ids, host::Point3d{0, 0, 0});
    // From here on only the copy and the target are used, so the own drawing need not stay locked.
    ownLock.reset();
    if (!copy) {
        PrintResult(label, L"エラーが発生しました。(4)");
        return;
    }
    // The own drawing's transform is the identity, so only clones from a reference are moved.
    if (!entry.path.empty())
        if (auto space = copy->OpenForRead<host::BlockRecord>(copy->ModelSpaceId())) {
            const host::ObjectIdList copied = space->EntityIds();
            // The ids are taken and the space closed first, so that no entity is opened for write
            // while its owner is still open.
            space.Close();
            for (host::ObjectId id : copied)
                if (auto entity = copy->OpenForWrite<host::Entity>(id))
                    (void)entity->TransformBy(entry.transform);
        }
    if (target.Insert(host::Matrix3d::Identity(), *copy) != host::Status::Ok)
        return;
    // Counts the chosen model-space entities, not the definitions and dictionaries that the copy
    // brings along.
    run.inserted += static_cast<int>(ids->size());
    PrintResult(label,
                host::Format(L"%d個の要素が抽出されました。", static_cast<int>(ids->size())));
}

}  // namespace

bool IsReferenceProcessed(const ExtractSettings& settings, const ExtractSource& source,
                          const std::wstring& framePath)
{
    // Both spellings are compared, because the path at which the file was found can differ from
    // the path recorded in the reference.
    const bool frame = !framePath.empty() && (host::EqualCaseless(source.path, framePath) ||
                                              host::EqualCaseless(source.recorded, framePath));
    if (frame)
        return settings.layers && HasCheckedLayer(settings.layerRows, source.path);
    // Example: with その他 and 機器 both on and no row checked, an ordinary reference passes here,
    // while the frame's reference has already been refused above.
    if (!settings.layers || settings.equipment || settings.routes)
        return true;
    return HasCheckedLayer(settings.layerRows, source.path);
}

std::wstring Extract_FindFramePath(const host::Database& own)
{
    auto space = own.OpenForRead<host::BlockRecord>(own.ModelSpaceId());
    if (!space)
        return {};
    const host::ObjectIdList ids = space->EntityIds();
    space.Close();
    for (host::ObjectId id : ids) {
        const auto records = ReadEntityRecords(id);
        if (!records || !host::EqualCaseless(records->blockName, kFrameBlock))
            continue;
        host::StringList paths;
        (void)kxaddin::ReadXDataStrings(id, L"KX_XREF", paths);
        // The first frame ends the search even when its record is empty; later frames are not
        // looked at.
        return paths.empty() ? std::wstring() : paths.front();
    }
    return {};
}

int ExtractInto(host::Database& target, const ExtractionInput& input)
{
    RunTally run;
    for (std::size_t i = 0; i < input.sources.size(); ++i) {
        const ExtractSource& entry = input.sources[i];
        // The own drawing is already open, so it is neither gated nor read from a file.
        if (i == 0 || entry.path.empty()) {
            host::Print(L"\n[自図面]を処理しています...\r");
            // Null when the recorded document has been closed since; the references are still
            // processed after the error line.
            if (input.own == nullptr)
                PrintResult(L"[自図面]", L"エラーが発生しました。(-1)");
            else
                ExtractSourceInto(target, *input.own, entry, input, run);
            continue;
        }
        // Tested before the progress line and the read, so a refused reference costs no file
        // access and prints nothing.
        if (!IsReferenceProcessed(input.settings, entry, input.framePath))
            continue;
        const std::wstring label = Label(entry.path);
        host::Print(L"\n" + label + L"を処理しています...\r");
        // The database lives only for this pass. A file that is referenced twice has two entries
        // and is read and copied twice, each time with that entry's transform.
        auto read = host::dxf::Read(host::ToPath(entry.path));
        if (!read) {
            PrintResult(label, L"読込みエラーが発生しました。");
            continue;
        }
        ExtractSourceInto(target, read->db, entry, input, run);
    }
    host::Print(kEndLine);
    return run.inserted;
}

}  // namespace kxextract
