// Parametric branch parts: shape, dimensions, their views and the parameter table.
#include "tarvo/pipe/engine/fittings/param_branch_parts.h"

#include "tarvo/pipe/engine/fittings/part_block_layers.h"
#include "tarvo/pipe/engine/fittings/prog_elbows.h"
#include "tarvo/pipe/engine/part_view_blocks.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/blocks.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <array>

namespace tarvo::pipe {
namespace {

// Turns a branch part's file name and its route part's material into dimensions and generates the
// part from them. PipeComn_InsertParamBranchPart runs the chain: BranchSizeText cuts the sizes out
// of the name, ChooseBranchShape looks up each size and picks the shape, and the result goes to
// InsertPreview or InsertCommitted. After a successful insertion of the boss shape,
// RecordBranchDimensions adds its dimensions to the parameter table unless the size is already
// listed.
constexpr int kSimpleShape = 1;
constexpr int kBossShape = 2;

std::wstring BossTablePath()
{
    return JoinPath(SystemFolder(), L"MV3D.csv");
}

std::optional<std::vector<host::StringList>> ReadRows(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|',
                                  kxcomn::TableRules{false, false});
    if (!rows)
        return std::nullopt;
    return std::move(*rows);
}

// "#" and each column of the boss table's first row followed by "|".
std::wstring ParameterTableHeader()
{
    std::wstring header = L"#";
    // Without a readable boss table the header is "#" alone, which still gives a new table its
    // first line.
    if (const auto rows = ReadRows(BossTablePath()); rows && !rows->empty()) {
        host::StringList columns = rows->front();
        // A row closed by "|" reads with an empty field after it, which is no column.
        if (!columns.empty() && columns.back().empty())
            columns.pop_back();
        for (const std::wstring& column : columns)
            header += column + L"|";
    }
    return header;
}

std::wstring RequestText(const BranchShape& shape, const std::wstring& path)
{
    // Shape 1 with the numbers 60.5 and 27.2 gives "1,<path>,60.500000,27.200000".
    std::wstring text = host::Format(L"%d,%s", shape.shape, path);
    for (double value : shape.dimensions)
        text += host::Format(L",%lf", value);
    return text;
}

// The shape's view built into a free block of prefix, re-layered and referenced at position.
int InsertPreview(std::unique_ptr<host::BlockReference>& reference, const BranchShape& shape,
                  const std::wstring& path, const std::wstring& prefix,
                  const host::Point3d& position, bool a, bool b)
{
    std::wstring base;
    KxComn_GetPartsInfo(path, nullptr, nullptr, nullptr, nullptr, &base);
    // The view number is the last two characters of the base name: one ending in "-03" gives view
    // 3, one shorter than two characters gives 0.
    const int view = base.size() >= 2 ? host::WtoI(base.substr(base.size() - 2)) : 0;
    std::array<wchar_t, 260> name{};
    // At most 259 characters go into the zero-filled array, so the name stays terminated; the same
    // buffer then serves the free-name call, the view blocks and the insert.
    prefix.copy(name.data(), name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return -1;
    // The block has to exist under this name before MakeInsert can refer to it.
    if (!MakePartViewBlocks(shape.shape, shape.dimensions, view, path, name.data()))
        return -1;
    std::unique_ptr<host::BlockReference> made;
    if (hostutil::MakeInsert(made, name.data(), position, 0.0, host::Scale3d(1.0, 1.0, 1.0)) !=
        hostutil::InsertMaking::Made)
        return -1;
    (void)PipeComn_RelayerPartBlock(made->BlockRecordId(), a ? 1 : 0, b);
    // The caller's reference is replaced only at this point, so a failure above leaves it as it
    // was.
    reference = std::move(made);
    return 0;
}

int InsertCommitted(std::unique_ptr<host::BlockReference>& reference, const BranchShape& shape,
                    const std::wstring& path, const std::wstring& prefix,
                    const host::Point3d& position, bool a, bool b, host::ObjectId routePart)
{
    // The views are written first because the insertion below takes the part from its drawing.
    if (!MakeAllPartViewBlocks(shape.shape, shape.dimensions, path))
        return -1;
    CAttributeData attributes;
    if (attributes.GetValueAttID(routePart, L"$PP1") == L"1")
        (void)PipeComn_ParamPartHook(path);
    return PipeComn_InsertPartProgElbow(reference, path, prefix, position, a, b, &routePart);
}

}  // namespace

// The boss threshold: KxConfig's ボス直付, else [ｵﾌﾟｼｮﾝ] 直付.
double BossThreshold()
{
    std::wstring value;
    (void)KxComn_readEnvConfig(value, L"ボス直付");
    // The option is read only when the first value is empty. A "0" there counts as set, and with a
    // threshold of 0 every positive branch size gets the simple shape.
    if (value.empty())
        value = ReadOption(L"直付");
    return host::WtoF(value);
}

std::optional<BossRow> FindBossRow(const std::wstring& branchSize)
{
    const auto rows = ReadRows(BossTablePath());
    if (!rows)
        return std::nullopt;
    // Row 0 is the header. Rows of fewer than eight fields are skipped because column 7 is read,
    // and only the cell is trimmed, so branchSize has to come without blanks.
    for (std::size_t i = 1; i < rows->size(); ++i) {
        const host::StringList& row = (*rows)[i];
        if (row.size() >= 8 && host::Trim(row[0]) == branchSize)
            return BossRow{host::WtoF(row[2]), host::WtoF(row[5]), host::Trim(row[7])};
    }
    return std::nullopt;
}

std::optional<std::wstring> BranchSizeText(const std::wstring& path)
{
    std::wstring base;
    KxComn_GetPartsInfo(path, nullptr, nullptr, nullptr, nullptr, &base);
    const std::size_t first = base.find(L'-');
    const std::size_t last = base.rfind(L'-');
    // In "TEE-50x20-01" the dashes stand at 3 and 9, so five characters from position 4 give
    // "50x20". With a single dash both searches meet at the same place and there is no size text.
    if (first == std::wstring::npos || last == first)
        return std::nullopt;
    return base.substr(first + 1, last - first - 1);
}

std::optional<BranchShape> ChooseBranchShape(const std::wstring& sizeText, host::ObjectId routePart)
{
    const host::StringList sizes = host::Split(sizeText, L"x", false);
    if (sizes.size() < 2)
        return std::nullopt;
    CAttributeData attributes;
    const std::wstring material = attributes.GetValueAttID(routePart, L"S040");
    BranchShape shape;
    shape.sizeText = sizeText;
    // Numbers are added in the order of the sizes, so dimensions[1] belongs to the branch size;
    // one size that cannot be looked up rejects the whole shape.
    for (const std::wstring& size : sizes) {
        std::wstring drawing;
        double number = 0.0;
        if (PipeComn_ReadMaterialTable(drawing, number, material, size, nullptr, nullptr) != 0)
            return std::nullopt;
        shape.dimensions.push_back(number);
    }
    // The threshold is compared with the size as written, 20 for "50x20", not with its number from
    // the material table. A size equal to the threshold gets the boss shape.
    const double branch = host::WtoF(sizes[1]);  // u
    if (branch > BossThreshold())
        return shape;
    shape.shape = kBossShape;
    if (const auto row = FindBossRow(sizes[1])) {
        shape.first = row->first;
        shape.second = row->second;
        shape.name = row->name;
    } else {
        // Without a table row both dimensions are the branch size itself, and the name stays
        // empty.
        shape.first = shape.second = branch;
    }
    // Slots 2 and 3 belong to the boss dimensions, so the list is filled up to four before they
    // are set.
    if (shape.dimensions.size() < 4)
        shape.dimensions.resize(4, 0.0);
    shape.dimensions[2] = shape.first;
    shape.dimensions[3] = shape.second;
    // This must follow the copy into dimensions[3], which keeps the unraised value: with a second
    // of 30 and a branch number of 27.2, dimensions[3] stays 30 while second becomes 43.6, the
    // value the parameter table records.
    shape.second += shape.dimensions[1] / 2.0;
    return shape;
}

std::wstring ParameterTablePath(const std::wstring& drawingName)
{
    const std::wstring name = host::TrimRight(drawingName, L"-");
    return JoinPath(JoinPath(ReadSetting(L"環境設定", L"標準部品"), L"paramcsv"), name + L".csv");
}

bool RecordBranchDimensions(const std::wstring& tablePath, const BranchShape& shape)
{
    const auto old = host::ReadTextFile(host::PathArg(tablePath));
    std::wstring text;
    // A new table is written in Cp932; an existing one goes back in the encoding it was read with.
    host::TextEncoding encoding = host::TextEncoding::Cp932;
    if (old) {
        text = old->text;
        encoding = old->encoding;
        // The first field is trimmed because recorded lines have a blank after the size text;
        // without that, a size would not be recognised and would be added again.
        for (const std::wstring& line : host::Split(text, L"\n"))
            if (host::Trim(host::Split(line, L"|").front()) == shape.sizeText)
                return false;
    } else {
        text = ParameterTableHeader();
    }
    // The line break leads, so the header or last row needs none of its own: "50x20" with 30 and
    // 43.6 adds "50x20 |<name> | 0| 30.0| 0| 43.6|".
    text += host::Format(L"\n%s |%s | 0| %.1lf| 0| %.1lf|", shape.sizeText, shape.name,
                         shape.first, shape.second);
    return host::WriteTextFile(host::PathArg(tablePath), text, encoding) == host::Status::Ok;
}

}  // namespace tarvo::pipe

int PipeComn_InsertParamBranchPart(std::unique_ptr<host::BlockReference>& reference,
                                   const std::wstring& path, const std::wstring& prefix,
                                   const host::Point3d& position, bool a, bool b,
                                   host::ObjectId routePart, const std::wstring& drawingName,
                                   std::wstring* requestText)
{
    const int routeType = PipeComn_PgetPartsType(routePart);
    if (routeType != 1 && routeType != 7)
        return -1;
    const auto sizeText = tarvo::pipe::BranchSizeText(path);
    if (!sizeText)
        return -1;
    const auto shape = tarvo::pipe::ChooseBranchShape(*sizeText, routePart);
    if (!shape)
        return -1;
    int result = 0;
    // The presence of requestText alone chooses preview over commit, and it is filled only when
    // the preview succeeded.
    if (requestText != nullptr) {
        result = tarvo::pipe::InsertPreview(reference, *shape, path, prefix, position, a, b);
        if (result == 0)
            *requestText = tarvo::pipe::RequestText(*shape, path);
    } else {
        result = tarvo::pipe::InsertCommitted(reference, *shape, path, prefix, position, a, b,
                                              routePart);
    }
    // Previews are recorded as well as commits. A failed write does not change the result, since
    // the reference is already made by then.
    if (result == 0 && shape->shape == 2)
        (void)tarvo::pipe::RecordBranchDimensions(tarvo::pipe::ParameterTablePath(drawingName),
                                                  *shape);
    return result;
}

int PipeComn_ParamPartHook(const std::wstring&)
{
    return 0;
}
