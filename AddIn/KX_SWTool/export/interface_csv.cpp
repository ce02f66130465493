/*
 * Exports blocks of the drawing as CSV lines whose columns are set by a format file. The command
 * reads the formats first, then collects the blocks and gives each the place of its kind's format
 * line; that number both sorts the records and later picks the format line again. Each line is
 * then built from the block's geometry and its attributes. The text is gathered in full before the
 * file is written, so the early exits leave an existing output file untouched.
 */
#include "AddIn/KX_SWTool/export/interface_csv.h"

#include "AddIn/KX_SWTool/app/main_plugin.h"
#include "AddIn/KX_SWTool/app/swtool_services.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kxswtool {

namespace {

constexpr wchar_t kNoBlocks[] = L"Korvexの要素がありません。処理を終了します。";

struct Record {
    // The 1-based place of the format line for this kind; 0 marks a kind without one, which sorts
    // first and is skipped when the lines are written.
    int orderKey = 0;
    host::ObjectId entity;
    std::wstring kind;
};

// The first kept format line that begins with the kind letter: its 1-based place, 0 when none.
int OrderKey(const host::StringList& formats, const std::wstring& kind)
{
    // Only the beginning of the line is compared, and the first match wins. With the lines
    // "V,...", "L,...", "S,..." the kind "S" gets 3. The places count the kept lines, without the
    // empty and "#" lines of the file.
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (formats[i].compare(0, kind.size(), kind) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

std::wstring Fixed4(double value)
{
    return host::Format(L"%.4f", value);
}

// The first two length points of the block, taken to world coordinates the way the interface
// file has always placed them: offset by the insertion point, turned about it, scaled by X.
bool LengthPoints(const host::BlockReference& reference, host::Point3d& start, host::Point3d& end)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return false;
    std::vector<host::Point3d> points;
    for (host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        // The class must be the point class itself; an entity of a derived class is passed over.
        if (mark && &mark->Class() == &host::PointEntity::Type() &&
            mark->Layer() == L"_KX_LENGTH") {
            points.push_back(mark->Position());
            // The order of the entities in the block definition decides which point is the start
            // and which the end, so redefining a block with its points swapped swaps the two.
            if (points.size() == 2)
                break;
        }
    }
    if (points.size() < 2)
        return false;
    const host::Point3d at = reference.Position();
    const double angle = reference.RotationRad();
    const double scale = reference.ScaleFactors().sx;
    // The X scale serves all three axes, and only x and y are turned. With the insertion point
    // (100, 50), an angle of 90 degrees and scale 2, the local point (10, 0) turns to (0, 10) and
    // lands at (100, 70).
    const auto world = [&](const host::Point3d& local) {
        const double x = local.x * std::cos(angle) - local.y * std::sin(angle);
        const double y = local.x * std::sin(angle) + local.y * std::cos(angle);
        return host::Point3d{at.x + x * scale, at.y + y * scale, at.z + local.z * scale};
    };
    start = world(points[0]);
    end = world(points[1]);
    return true;
}

// The built-in names must match exactly; a column with any other name is read as an attribute ID.
// A new built-in column therefore has to be tested before the attribute call at the end.
std::wstring ColumnValue(host::ObjectId entity, const host::BlockReference& reference,
                         const std::wstring& column, const host::Point3d& start,
                         const host::Point3d& end)
{
    if (column == L"配置レイヤー")
        return reference.Layer();
    if (column == L"配置座標X")
        return Fixed4(reference.Position().x);
    if (column == L"配置座標Y")
        return Fixed4(reference.Position().y);
    if (column == L"始点座標X")
        return Fixed4(start.x);
    if (column == L"始点座標Y")
        return Fixed4(start.y);
    if (column == L"終点座標X")
        return Fixed4(end.x);
    if (column == L"終点座標Y")
        return Fixed4(end.y);
    // Turns radians into degrees, so pi/2 is written as 90; %g keeps six significant digits and
    // drops trailing zeros.
    if (column == L"配置回転角度")
        return host::Format(L"%g", reference.RotationRad() * 180.0 / std::numbers::pi);
    // Stays empty when the attribute cannot be read, so the line still gets its column and the
    // later ones keep their places.
    std::wstring value;
    (void)SWTool_GetAttData(entity, column.c_str(), value);
    return value;
}

// The records of the exported blocks in format order; false (box shown) when there is none.
bool CollectRecords(const host::StringList& formats, std::vector<Record>& records)
{
    // Block references (INSERT) that also carry extended data of the application KX_LINK; both
    // conditions must hold.
    const host::CodedList filter{{-4, std::wstring(L"<AND")},
                                 {-3, host::Value{}},
                                 {1001, std::wstring(L"KX_LINK")},
                                 {0, std::wstring(L"INSERT")},
                                 {-4, std::wstring(L"AND>")}};
    auto selected = host::SelectionSet::Select(L"X", &filter);
    if (!selected) {
        SWTool_ErrorBox(kNoBlocks);
        return false;
    }
    const host::SelectionSet set = std::move(*selected);
    for (host::ObjectId id : set.Ids()) {
        std::wstring kind = ExportKind(id);
        if (kind.empty())
            continue;
        // The key has to be taken before kind is moved into the record. A kind without a format
        // line is still recorded, so the "no blocks" box means that no block had an exported kind,
        // not that a format was missing.
        const int key = OrderKey(formats, kind);
        records.push_back({key, id, std::move(kind)});
    }
    if (records.empty()) {
        SWTool_ErrorBox(kNoBlocks);
        return false;
    }
    // The stable sort keeps blocks of one kind in the order of the selection.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.orderKey < b.orderKey; });
    return true;
}

}  // namespace

// The SMFG attribute is asked first and wins: a block with the value "1" is "V" whatever its link
// kind. When it cannot be read, made is empty and the link kind decides.
std::wstring ExportKind(host::ObjectId entity)
{
    std::wstring made;
    (void)SWTool_GetAttData(entity, L"SMFG", made);
    if (host::Trim(made) == L"1")
        return L"V";
    switch (SWTool_GetRootKind(entity)) {
        case 0:
            return L"S";
        case 1:
            return L"L";
        default:
            return {};
    }
}

std::wstring InterfaceLine(host::ObjectId entity, const std::wstring& formatLine)
{
    host::StringList fields;
    (void)SWTool_SplitFields(formatLine, L",", fields);
    auto reference = host::OpenForRead<host::BlockReference>(entity);
    if (!reference || fields.empty())
        return {};
    host::Point3d start{};
    host::Point3d end{};
    // The format line's first field, not the block, decides whether length points are required.
    // For the other kinds start and end stay at zero, so a start or end column there is written as
    // 0.0000.
    if (fields[0] == L"L" && !LengthPoints(*reference, start, end))
        return {};
    std::wstring line = CsvField(fields[0]);
    for (std::size_t i = 1; i < fields.size(); ++i)
        line += L"," + CsvField(ColumnValue(entity, *reference, fields[i], start, end));
    return line;
}

std::optional<std::wstring> InterfacePath(std::wstring_view drawingPath)
{
    // Cuts at the last dot: "D:\a.b\plan.dwg" gives "D:\a.b\plan_IF.CSV". For "D:\a.b\plan" the
    // text after the dot is "b\plan", which is no known extension, so the name is refused.
    const std::size_t dot = drawingPath.rfind(L'.');
    if (dot == std::wstring_view::npos)
        return std::nullopt;
    const std::wstring extension = host::ToUpperAscii(drawingPath.substr(dot + 1));
    // The host keeps drawings as DXF; a ".dwg" name stands for the DXF file beside it.
    if (extension != L"DWG" && extension != L"DXF")
        return std::nullopt;
    return std::wstring(drawingPath.substr(0, dot)) + L"_IF.CSV";
}

std::wstring CsvField(std::wstring_view field)
{
    if (field.find_first_of(L",\"\r\n") == std::wstring_view::npos)
        return std::wstring(field);
    std::wstring quoted = L"\"";
    // Each inner quote is written twice: the field a"b becomes "a""b" with its outer quotes, while
    // 12,5 becomes "12,5".
    for (wchar_t c : field) {
        if (c == L'"')
            quoted += L'"';
        quoted += c;
    }
    return quoted + L"\"";
}

void OutCsv_Command()
{
    const std::wstring formatPath = SWTool_FindSystemFile(
        L"SWFormat.CSV", L"出力フォーマットファイルが検索できませんでした。\n（", true);
    if (formatPath.empty())
        return;
    host::StringList formats;
    if (!SWTool_ReadListFile(formatPath, formats, L"出力フォーマットファイル（"))
        return;
    std::vector<Record> records;
    if (!CollectRecords(formats, records))
        return;
    const host::Database* drawing = host::WorkingDatabase();
    // With no working drawing the path is empty, has no dot, and so ends in the same "save first"
    // box as an unsaved name.
    const std::wstring drawingPath = drawing ? host::Trim(drawing->FileName()) : std::wstring();
    const std::optional<std::wstring> path = InterfacePath(drawingPath);
    if (!path) {
        SWTool_ErrorBox(L"図面をセーブしてから実行してください。");
        return;
    }
    std::wstring text;
    for (const Record& record : records) {
        // Also guards the index below: a key of 0 would make orderKey - 1 point outside formats.
        if (record.orderKey == 0)
            continue;
        const std::wstring line = InterfaceLine(record.entity, formats[record.orderKey - 1]);
        // A block that yields no line leaves no blank line in the file either.
        if (!line.empty())
            text += line + L"\r\n";
    }
    // Written beside the old file and put in its place, so a failure leaves the old one whole.
    if (host::WriteTextFile(*path, text, host::TextEncoding::Cp932) != host::Status::Ok) {
        SWTool_ErrorBox(L"出力ファイル（" + *path + L"）のOpenが失敗しました");
        return;
    }
    (void)host::ShowMessageBox(host::WindowHandle{}, L"処理が終了しました", L"");
}

}  // namespace kxswtool
