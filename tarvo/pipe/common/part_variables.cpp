// Parametric-part blocks: the parameter table row of the part's size, drawn by the parametric-part
// dispatcher into a new definition whose polylines are then broken into their pieces.
#include "tarvo/pipe/common/part_variables.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>
#include <vector>

namespace {

// Finds a part's parameter table and the row for its size, then has the parametric dispatcher draw
// the part into a new block definition with those values. The size text and table name come from
// the part's attributes, and an array of 20 values carries the row from the reader to the drawing
// step. Once the drawing has succeeded, the new definition's polylines are exploded in place. Each
// stage ends the run with its own return code, so the order of the checks decides which code a
// caller sees.
bool IsPolyline(const host::Entity& entity)
{
    return dynamic_cast<const host::Polyline*>(&entity) != nullptr ||
           dynamic_cast<const host::Polyline2d*>(&entity) != nullptr ||
           dynamic_cast<const host::Polyline3d*>(&entity) != nullptr;
}

}  // namespace

// Works in three steps: explode under read access, append the pieces, then erase the originals. A
// polyline that does not explode with Ok is not listed for erasing and stays whole.
void tarvo::ExplodeBlockPolylines(host::ObjectId definition)
{
    std::vector<host::ObjectId> polylines;
    std::vector<std::unique_ptr<host::Entity>> pieces;
    {
        auto record = host::OpenForRead<host::BlockRecord>(definition);
        if (!record)
            return;
        for (host::ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity || !IsPolyline(*entity))
                continue;
            if (entity->Explode(pieces) == host::Status::Ok)
                polylines.push_back(id);
        }
    }
    // Failing here leaves the definition as it was, since nothing has been appended or erased yet.
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return;
    for (auto& piece : pieces)
        (void)record->AppendEntity(std::move(piece));
    record.Close();
    for (host::ObjectId id : polylines)
        if (auto polyline = host::OpenForWrite<host::Entity>(id))
            (void)polyline->Erase();
}

// A null name becomes an empty one, which ends in -1 at the drawing step unless code 1, 2 or 3
// comes first.
int _stMakePartsVariable(host::ObjectId part, const wchar_t* blockName, int view) noexcept
{
    return host::Guarded(-1, [&] {
        return KxceComn_MakePartsVariable(part, blockName != nullptr ? blockName : L"", view);
    });
}

int KxceComn_MakePartsVariable(host::ObjectId part, const std::wstring& blockName, int view)
{
    const host::StringList attributes = tarvo::AttributesOf(part);
    const auto value = [&](const wchar_t* id) {
        return tarvo::AttributeValue(attributes, id).value_or(L"");
    };
    const std::wstring drawing = value(CPipeRoot{}.IsRootSD(part) == 1 ? L"SDNM" : L"SSNM");
    const std::wstring table = value(L"SPRM");
    if (table.empty() || drawing.empty() || drawing[0] != L'P')
        return 1;
    std::wstring folder = tarvo::project::StandardPartsFolder();
    if (folder.empty())
        return 2;
    // back() needs the empty test above. The separator is added just when the folder lacks it, so
    // table "T1" gives "<folder>\Paramcsv\T1.csv".
    if (folder.back() != L'\\')
        folder += L'\\';
    const std::wstring path = folder + L"Paramcsv\\" + table + L".csv";
    if (!host::PathExists(path))
        return 2;
    tarvo::ParamValues values{};
    // An unreadable table and a missing size both arrive here as nonzero and become 3.
    if (KxceComn_ReadParamRow(path, value(L"SSP1"), values) != 0)
        return 3;
    return KxceComn_DrawParamPartBlock(blockName, drawing, 1.0, values, view);
}

int KxceComn_ReadParamRow(const std::wstring& tablePath, const std::wstring& sizeText,
                          tarvo::ParamValues& values)
{
    values.fill(tarvo::kUnsetParamValue);
    auto file = host::ReadTextFile(tablePath);
    if (!file)
        return 1;
    for (const std::wstring& rawLine : host::Split(file->text, L"\n")) {
        const std::wstring line = host::Trim(rawLine);
        if (line.empty())
            continue;
        const host::StringList fields = host::Split(line, L"|");
        if (host::Trim(fields[0]) != sizeText)
            continue;
        // Field 1 is skipped. A row "50|x|10|20" gives values[0] = 10 and values[1] = 20, and the
        // other 18 keep 1000. Fields past index 21 are ignored.
        for (std::size_t i = 2; i < fields.size() && i - 2 < values.size(); ++i)
            values[i - 2] = host::WtoF(host::Trim(fields[i]));
        return 0;
    }
    return 1;
}

int KxceComn_DrawParamPartBlock(const std::wstring& blockName, const std::wstring& partCode,
                                double scale, const tarvo::ParamValues& values, int view)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || blockName.empty())
        return -1;
    host::ObjectId definition;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        // A taken name is refused, so an existing definition is never drawn over.
        if (!table || table->GetId(blockName))
            return -1;
        auto added = table->Add(std::make_unique<host::BlockRecord>(blockName));
        if (!added)
            return -1;
        definition = *added;
    }
    // The table and the new record are closed by now, as the dispatcher is given the definition by
    // id. The unset value goes along with the array, so a table entry of exactly 1000 looks the
    // same as one not given.
    if (tarvo::progparts::DrawParamPartCounted(partCode.c_str(), definition, values.data(),
                                               static_cast<int>(values.size()),
                                               tarvo::kUnsetParamValue, scale, view) != 0)
        return -1;
    tarvo::ExplodeBlockPolylines(definition);
    return 0;
}
