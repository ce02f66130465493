// A pipe part from its part table, placed at a point or joined to a neighbouring part.
#include "tarvo/pipe/common/pipe_part_block.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::progparts {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

std::wstring DrawingName(const host::StringList& attributes, const PipePartRequest& request)
{
    const auto value = [&](const wchar_t* id) {
        return tarvo::AttributeValue(attributes, id).value_or(L"");
    };
    return request.doubleLine ? value(L"SDNM") + request.sizeSuffix : value(L"SSNM");
}

void ApplyPairs(host::StringList& attributes, const host::StringList& pairs)
{
    const CAttributeData rows;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        (void)rows.SetAtAtt(&attributes, pairs[i], pairs[i + 1]);
}

// Moves the part so that whichever of its connection points 1 and 2 is nearer to a connection
// point of the neighbour lies on that point.
void JoinTo(host::BlockReference& part, host::ObjectId neighbour)
{
    std::vector<host::Point3d> own;
    (void)KxComn_GetConnectPoint(&part, own, KXCONECT_LAYER.c_str(), nullptr);
    bool found = false;
    host::Vector3d best;
    for (std::size_t i = 0; i < own.size() && i < 2; ++i) {
        host::Point3d from = own[i];
        host::Point3d nearest;
        if (KxComn_GetNearConnectPoint(neighbour, from, nearest, nullptr) != 0)
            continue;
        const host::Vector3d move = nearest - own[i];
        if (!found || move.Length() < best.Length())
            best = move;
        found = true;
    }
    if (found)
        (void)part.SetPosition(part.Position() + best);
}

// Turns the part by the given rotation, else by the neighbour's.
void Turn(host::BlockReference& part, const PipePartRequest& request)
{
    if (request.rotationDeg) {
        (void)part.SetRotationRad(*request.rotationDeg * kRadPerDeg);
        return;
    }
    if (request.neighbour)
        if (auto neighbour = host::OpenForRead<host::BlockReference>(*request.neighbour))
            (void)part.SetRotationRad(neighbour->RotationRad());
}

std::optional<host::ObjectId> Append(std::unique_ptr<host::BlockReference> part,
                                     host::ObjectId owner)
{
    if (!owner.IsNull()) {
        auto record = host::OpenForWrite<host::BlockRecord>(owner);
        if (!record)
            return std::nullopt;
        auto id = record->AppendEntity(std::move(part));
        return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
    }
    const host::ObjectId id = tarvo::AppendThroughRouteRules(std::move(part));
    return id.IsNull() ? std::nullopt : std::optional<host::ObjectId>(id);
}

// Says once why the part's drawing made no part: callers such as an add-in rebuilding a drawing
// would otherwise lose the part without a word.
void WarnDrawingNotInserted(const std::wstring& drawing)
{
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    const int found = KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str());
    kxcomn::WarnDataOnce(drawing + (found == 1 || found == 2
                                        ? L": cannot be inserted; the pipe part is not made"
                                        : L": not found; the pipe part is not made"));
}

void WriteRecords(host::ObjectId part, const PipePartRequest& request,
                  const host::StringList& attributes)
{
    auto object = host::OpenForWrite<host::BlockReference>(part);
    if (!object)
        return;
    if (request.link != nullptr)
        (void)KxceComn_SetXData(*object, kxcomn::kLinkApp, *request.link);
    if (request.attributePairs != nullptr)
        (void)KxceComn_SetXData(*object, kxcomn::kAttributeApp, attributes);
}

}  // namespace
}  // namespace tarvo::progparts

namespace {

bool IsPipePartSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Whether path lies below folder as written (caseless; a trailing separator of the folder ignored).
bool PipePartPathInFolder(std::wstring_view path, std::wstring_view folder)
{
    while (!folder.empty() && IsPipePartSeparator(folder.back()))
        folder.remove_suffix(1);
    return !folder.empty() && path.size() > folder.size() + 1 &&
           host::EqualCaseless(path.substr(0, folder.size()), folder) &&
           IsPipePartSeparator(path[folder.size()]);
}

}  // namespace

std::wstring PipePartTablePath(std::wstring_view indexFolder, std::wstring_view partsFolder,
                               std::wstring_view table)
{
    // The folders of the settings may be relative to the installation, as the sample settings'
    // are: a table already written with either of them in front is not given the folder again.
    const bool full = !host::SplitPath(table).drive.empty() || table.starts_with(L'/');
    if (full || PipePartPathInFolder(table, indexFolder) ||
        PipePartPathInFolder(table, partsFolder))
        return std::wstring(table);
    std::wstring joined(indexFolder);
    if (!joined.empty() && !IsPipePartSeparator(joined.back()))
        joined += L'\\';
    return joined + std::wstring(table);
}

host::ObjectId KxceComn_MakePipePartBlock(host::ObjectId& out, const PipePartRequest& request)
{
    using namespace tarvo::progparts;
    out = {};
    const std::wstring folder = tarvo::RoutePartIndexFolder();
    if (folder.empty())
        return {};
    host::StringList attributes;
    const std::wstring table =
        PipePartTablePath(folder, tarvo::project::StandardPartsFolder(), request.table);
    if (KxceComn_LoadPartAttributes(table, attributes) != 0)
        return {};
    // A drawing name leading out of the parts folder is refused, said with the table's line and
    // field.
    if (!kxcomn::PartDrawingNameOf(table, request.doubleLine ? L"SDNM" : L"SSNM"))
        return {};
    const std::wstring drawing =
        folder + L"\\" + DrawingName(attributes, request) + L"-" + request.viewCode + L".dxf";
    std::unique_ptr<host::BlockReference> part;
    if (PipeComn_InsertPartFile(part, drawing, request.blockName, request.position, true,
                                request.doubleLine ? 1 : 0, nullptr) != 0 ||
        part == nullptr) {
        WarnDrawingNotInserted(drawing);
        return {};
    }
    if (request.attributePairs != nullptr)
        ApplyPairs(attributes, *request.attributePairs);
    Turn(*part, request);
    if (request.neighbour)
        JoinTo(*part, *request.neighbour);
    const std::optional<host::ObjectId> id = Append(std::move(part), request.owner);
    if (!id)
        return {};
    WriteRecords(*id, request, attributes);
    out = *id;
    return *id;
}

int KxceComn_LoadPartAttributes(const std::wstring& tablePath, host::StringList& strings)
{
    CAttributeData table;
    table.m_dScale = 1.0;
    (void)table.ReadData2(tablePath, 0);
    kxcomn::StringListArray records;
    (void)table.WriteData(table.m_attTable, records);
    const bool found = !records.empty() && records.front() != nullptr && !records.front()->empty();
    if (found)
        strings = *records.front();
    (void)table.WriteDataFree(records);
    return found ? 0 : -1;
}
