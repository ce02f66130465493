#include "AddIn/KxXrefCommands/extract/extraction.h"

#include "AddIn/KxXrefCommands/app/hand_over.h"
#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/layersets/field_split.h"
#include "AddIn/KxXrefCommands/layersets/layer_rows.h"
#include "AddIn/shared/model_space_copy.h"
#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/xref_content.h"

#include <algorithm>
#include <filesystem>

namespace kxxref {

namespace {

constexpr wchar_t kTemplate[] = L"\\Kxce.dwt";
constexpr wchar_t kExtractCommand[] = L"KX_XREF_EXTRACT";
constexpr wchar_t kOwnName[] = L"[自図面]";
constexpr wchar_t kEndLine[] = L"\nﾃﾞｰﾀの抽出が終了しました。\n";

// "[自図面]" or "[arch.dxf]": how a drawing is named in its lines.
std::wstring DrawingLabel(const ReferencedDrawing& entry)
{
    if (entry.path.empty())
        return kOwnName;
    return L"[" + host::PathToText(host::ToPath(entry.path).filename()) + L"]";
}

void PrintResult(const std::wstring& label, const std::wstring& result)
{
    host::Print(label + L"を処理しています..." + result);
}

// The ids of the model-space entities on the target layers, references to external drawings
// left out (those drawings are entries of their own); extension dictionaries are made hard
// owners so that the copy carries their contents. nullopt with the error number on failure.
std::optional<host::ObjectIdList> TargetEntities(const host::Database& db,
                                                 const host::StringList& layers, int& error)
{
    return kxaddin::ModelSpaceEntitiesToCopy(
        db, [&](host::ObjectId id) { return IsTargetLayerEntity(id, layers); }, error);
}

// One drawing's entities on the target layers into target, carried by transform.
void ExtractOne(host::Database& target, const host::Database& source,
                const host::Matrix3d& transform, const host::StringList& layers,
                const std::wstring& label)
{
    int error = 0;
    const auto ids = TargetEntities(source, layers, error);
    if (!ids) {
        PrintResult(label, host::Format(L"エラーが発生しました。(%d)", error));
        return;
    }
    if (ids->empty()) {
        PrintResult(label, L"抽出された要素はありません。");
        return;
    }
    auto copy = source.Wblock(*ids, host::Point3d{0, 0, 0});
    if (!copy) {
        PrintResult(label, L"エラーが発生しました。(4)");
        return;
    }
    if (auto space = copy->OpenForRead<host::BlockRecord>(copy->ModelSpaceId())) {
        const host::ObjectIdList copied = space->EntityIds();
        space.Close();
        for (host::ObjectId id : copied)
            if (auto entity = copy->OpenForWrite<host::Entity>(id))
                (void)entity->TransformBy(transform);
    }
    if (target.Insert(host::Matrix3d::Identity(), *copy) == host::Status::Ok)
        PrintResult(label,
                    host::Format(L"%d個の要素が抽出されました。", static_cast<int>(ids->size())));
}

bool IsOpenDocument(const host::Document* doc)
{
    const auto all = host::DocumentManager::Get().All();
    return doc != nullptr && std::find(all.begin(), all.end(), doc) != all.end();
}

}  // namespace

bool IsTargetLayerEntity(host::ObjectId entity, const host::StringList& layers)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    return opened && std::find(layers.begin(), layers.end(), opened->Layer()) != layers.end();
}

std::vector<ReferencedDrawing> ExtractionTable(const host::Database& plan)
{
    std::vector<ReferencedDrawing> table(1);
    std::vector<ReferencedDrawing> referenced;
    (void)ReferencedDrawings(plan, referenced);
    for (ReferencedDrawing& drawing : referenced) {
        // An entry that does not read now keeps its place, empty, and is passed over.
        if (!host::dxf::Read(host::ToPath(drawing.path)))
            drawing.path.clear();
        table.push_back(std::move(drawing));
    }
    return table;
}

void ExtractTargetLayers(host::Database& target, const host::Database* plan,
                         const std::vector<ReferencedDrawing>& table,
                         const host::StringList& layers)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ReferencedDrawing& entry = table[i];
        if (i > 0 && entry.path.empty())
            continue;
        const std::wstring label = DrawingLabel(entry);
        host::Print(L"\n" + label + L"を処理しています...\r");
        if (i == 0) {
            if (plan == nullptr)
                PrintResult(label, L"エラーが発生しました。(-1)");
            else
                ExtractOne(target, *plan, entry.transform, layers, label);
            continue;
        }
        auto read = host::dxf::Read(host::ToPath(entry.path));
        if (!read) {
            PrintResult(label, L"読込みエラーが発生しました。");
            continue;
        }
        ExtractOne(target, read->db, entry.transform, layers, label);
    }
    host::Print(kEndLine);
}

void XrefCreateNew_Command()
{
    XrefHandOver& handOver = HandOver();
    // Until the layer-set dialog names the plan, the current drawing is the one extracted from.
    if (!IsOpenDocument(handOver.sourceDocument))
        handOver.sourceDocument = host::DocumentManager::Get().Current();
    if (handOver.sourceDocument == nullptr)
        return;
    {
        host::DocumentLock lock(*handOver.sourceDocument);
        handOver.drawingTable = ExtractionTable(handOver.sourceDocument->GetDatabase());
    }
    const std::wstring system = XrefSystemFolder();
    auto made = host::DocumentManager::Get().New(host::NormalizePath(system + kTemplate));
    if (!made)
        return;
    (void)ApiComn_sendCommand(kExtractCommand, true, false, true);
}

void XrefExtract_Command()
{
    const XrefHandOver& handOver = HandOver();
    const host::StringList layers =
        SplitFields(ReadXrefSetting(kExtractSection, kExtractLayersKey), kRowSeparator);
    host::Database* target = host::WorkingDatabase();
    if (target == nullptr || handOver.drawingTable.empty()) {
        host::Print(kEndLine);
        return;
    }
    const host::Database* plan =
        IsOpenDocument(handOver.sourceDocument) ? &handOver.sourceDocument->GetDatabase() : nullptr;
    ExtractTargetLayers(*target, plan, handOver.drawingTable, layers);
}

}  // namespace kxxref
