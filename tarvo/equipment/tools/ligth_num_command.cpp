// The lighting fixture numbering and count table command.
#include "tarvo/equipment/tools/ligth_num_command.h"

#include "tarvo/equipment/tools/equipment_face_pick.h"
#include "tarvo/equipment/tools/ligth_num_dialog.h"

#include "hostutil/blocks.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_texts.h"

#include "host/base/text.h"
#include "host/base/text_file.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <optional>

namespace tarvo::equipment::tools {
namespace {

constexpr int kRoomPickEmptyErrno = 52;
constexpr int kRoomNameCancelled = -5002;
constexpr int kRoomNameEmpty = -5001;
constexpr int kRoomNameNormal = 5100;

bool IsLightingFixture(host::ObjectId id)
{
    if (!IsEquipmentPart(id))
        return false;
    CAttributeData attributes;
    return host::EqualCaseless(attributes.GetValueAttID(id, L"SNAM"), L"照明器具");
}

double DrawingScale()
{
    double scale = 1;
    if (KxComn_GetScale(&scale) != 0 || scale <= 0)
        scale = 1;
    return scale;
}

// The width of a text as the drawing measures it: its box at rotation 0.
double MeasuredTextWidth(std::wstring_view text, double height, double factor)
{
    host::Text measure(host::Point3d{}, std::wstring(text), height);
    (void)measure.SetWidthFactor(factor);
    const host::Result<host::Extents3d> box = measure.GeomExtents();
    return box ? box->Max().x - box->Min().x : 0;
}

std::unique_ptr<host::Polyline> TableOutline(double width, double height)
{
    auto outline = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{0, 0}, {width, 0}, {width, -height}, {0, -height}};
    for (int i = 0; i < 4; ++i)
        (void)outline->AddVertexAt(i, corners[i]);
    (void)outline->SetClosed(true);
    (void)outline->SetElevation(0);
    (void)outline->SetColorIndex(256);
    (void)outline->SetLinetype(L"ByLayer");
    (void)outline->SetLineWeight(host::LineWeight::ByLayer);
    return outline;
}

std::unique_ptr<host::Text> TableText(const std::wstring& text, const host::Point3d& at,
                                      double height, double factor)
{
    auto made = std::make_unique<host::Text>(at, text, height);
    (void)made->SetWidthFactor(factor);
    (void)made->SetHorizontalMode(host::TextHorzMode::Left);
    (void)made->SetVerticalMode(host::TextVertMode::Middle);
    (void)made->SetAlignmentPoint(at);
    (void)made->SetLayer(KXTABLE_TEXTLAYER);
    (void)made->SetColorIndex(256);
    (void)made->SetLinetype(L"ByLayer");
    (void)made->SetLineWeight(host::LineWeight::ByLayer);
    return made;
}

// What the drag of the table needs in its callbacks.
struct FixtureTableDrag {
    const FixtureTableLayout* layout = nullptr;
    double scale = 1;
    bool placed = false;
};

void FixtureTableUpdate(dragdata* data)
{
    if (data->entities.empty())
        return;
    auto* outline = host::Cast<host::Polyline>(data->entities.front());
    if (outline == nullptr)
        return;
    const host::Result<host::Point2d> first = outline->Point2dAt(0);
    if (!first)
        return;
    (void)outline->TransformBy(host::Matrix3d::Translation(
        {data->point.x - first->x, data->point.y - first->y, 0}));
}

int FixtureTableAccept(dragdata* data)
{
    auto* table = static_cast<FixtureTableDrag*>(data->userData);
    std::unique_ptr<host::Entity> made;
    if (MakeFixtureTable(made, *table->layout, table->scale, false) != 0)
        return 0;
    auto* reference = host::Cast<host::BlockReference>(made.get());
    if (reference == nullptr)
        return 0;
    (void)reference->SetPosition(data->point);
    host::ObjectId id;
    if (RuleComn_addEntity(made.get(), &id) == 0)
        (void)made.release();  // the drawing holds it now
    table->placed = true;
    return 0;
}

int RunFixtureTableDrag(const FixtureTableLayout& layout, double scale)
{
    std::unique_ptr<host::Entity> preview;
    if (MakeFixtureTable(preview, layout, scale, true) != 0)
        return -1;
    FixtureTableDrag table{&layout, scale};
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release());
    drag.SetLocate(0, 0, nullptr, nullptr);
    drag.DistEnabled(0, 15.0, 1, 10.0, 10.0, 0, nullptr, 0);
    const int result = drag.Dynamic(L"器具表を配置", &FixtureTableAccept, nullptr,
                                    &FixtureTableUpdate, nullptr, &table, nullptr);
    return result == 0 && table.placed ? 0 : -1;
}

bool AppendNumberLine(const std::wstring& file, const std::wstring& number)
{
    host::TextFile out;
    if (out.Open(file, L"a") != host::Status::Ok)
        return false;
    const bool written = out.Write(number + L"\n") == host::Status::Ok;
    return out.Close() == host::Status::Ok && written;
}

void ClearPickFirst()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

}  // namespace

int SelectLightingFixtures(host::ObjectIdList& fixtures)
{
    ClearPickFirst();
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName name{};
    host::SelectionPrompts prompts;
    prompts.select = L"照明器具を選択：";
    if (host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts) != host::Status::Normal)
        return -1;
    for (const host::ObjectId id : host::SelectionSet(name).Ids())
        if (IsLightingFixture(id))
            fixtures.push_back(id);
    return 0;
}

int AssignFixtureNumber(const std::wstring& number)
{
    host::ObjectIdList fixtures;
    if (SelectLightingFixtures(fixtures) != 0)
        return -1;
    CAttributeData attributes;
    for (const host::ObjectId fixture : fixtures) {
        std::optional<host::StringList> record =
            hostutil::XDataStrings(fixture, kxcomn::kAttributeApp);
        if (!record || record->empty())
            continue;
        if (attributes.SetAtAtt(&*record, L"S001|", number) != 0)
            record->push_back(L"S001|" + number + L"|1|0|99|1|");
        (void)hostutil::WriteXDataStrings(fixture, kxcomn::kAttributeApp, *record, true);
    }
    const std::wstring file = FixtureNumberFile();
    if (fixtures.empty() || file.empty())
        return 0;
    const std::vector<std::wstring> kept = ReadFixtureNumbers(file);
    if (std::find(kept.begin(), kept.end(), number) != kept.end())
        return 0;
    return AppendNumberLine(file, number) ? 0 : -1;
}

int PickRoomName(std::wstring& name)
{
    host::PromptOptions options;
    options.prompt = L"\n部屋名の文字を選択 または [部屋名を入力(I)]: ";
    options.keywords = L"I";
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested(options);
        if (answer.status == host::Status::Keyword) {
            host::PromptOptions typed;
            typed.prompt = L"\n部屋名：";
            const host::Answer<std::wstring> room = host::PromptString(typed);
            if (room.status == host::Status::Normal) {
                name = room.value;
                return kRoomNameNormal;
            }
            continue;
        }
        if (answer.status == host::Status::Normal) {
            if (auto text = host::OpenForRead<host::Text>(answer.value.entity)) {
                name = text->TextString();
                return kRoomNameNormal;
            }
            if (auto text = host::OpenForRead<host::MText>(answer.value.entity)) {
                name = text->Contents();
                return kRoomNameNormal;
            }
            continue;
        }
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kRoomPickEmptyErrno)
                return kRoomNameEmpty;
            continue;
        }
        return kRoomNameCancelled;
    }
}

int CountFixturesInto(std::vector<std::wstring>& rows, const std::wstring& roomName)
{
    host::ObjectIdList fixtures;
    if (SelectLightingFixtures(fixtures) != 0)
        return -1;
    CAttributeData attributes;
    for (const host::ObjectId fixture : fixtures) {
        const std::wstring number = attributes.GetValueAttID(fixture, L"S001");
        if (IsCountedFixtureNumber(number))
            AddFixtureToRows(rows, roomName, number);
    }
    SortCountRows(rows);
    return 0;
}

int MakeFixtureTable(std::unique_ptr<host::Entity>& entity, const FixtureTableLayout& layout,
                     double scale, bool preview)
{
    const double s = scale;
    const double width = layout.nameWidth + 2 * s;
    const std::size_t n = layout.rows.size();
    auto outline = TableOutline(width, 5 * static_cast<double>(n) * s);
    if (preview) {
        entity = std::move(outline);
        return 0;
    }
    host::Database* db = host::WorkingDatabase();
    wchar_t blockName[256] = L"ROOM";
    if (db == nullptr || ApiComn_SpaceBlockName(blockName, 4) != 0)
        return -1;
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto record = std::make_unique<host::BlockRecord>(blockName);
        (void)record->SetOrigin(host::Point3d{});
        const host::Result<host::ObjectId> added = table->Add(std::move(record));
        if (!added)
            return -1;
        block = *added;
    }
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return -1;
        (void)outline->SetLayer(KXTABLE_LAYER);
        (void)record->AppendEntity(std::move(outline));
        const double height = 2.5 * s;
        for (std::size_t i = 0; i < n; ++i) {
            const double y = -static_cast<double>(i + 1) * 5 * s;
            auto line = std::make_unique<host::Line>(host::Point3d{0, y, 0},
                                                     host::Point3d{width, y, 0});
            (void)line->SetLayer(KXTABLE_LAYER);
            (void)line->SetColorIndex(256);
            (void)line->SetLinetype(L"ByLayer");
            (void)line->SetLineWeight(host::LineWeight::ByLayer);
            (void)record->AppendEntity(std::move(line));
            const NumBerData& row = layout.rows[i];
            const double middle = y + 2.5 * s;
            (void)record->AppendEntity(
                TableText(LeftPart(row.text), {s, middle, 0}, height, row.leftFactor));
            if (const std::wstring right = RightPart(row.text); !right.empty())
                (void)record->AppendEntity(TableText(
                    right, {layout.nameWidth + s - layout.countWidth, middle, 0}, height,
                    row.rightFactor));
        }
    }
    entity = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    return 0;
}

void RunLigthNumCommand()
{
    CLigthNum dialog(&host::MainFrame());
    const int result = dialog.RunModal();
    if (result == ligth_num::kAssignResult) {
        if (AssignFixtureNumber(dialog.m_number) != -1)
            (void)hostutil::SendCommandLine(L"KX_LIGTH_NUM", false, true, false);
        return;
    }
    if (result != ligth_num::kMakeTableResult)
        return;
    std::wstring room;
    if (PickRoomName(room) == kRoomNameCancelled)
        return;
    std::vector<std::wstring> rows;
    while (rows.empty())
        if (CountFixturesInto(rows, room) != 0)
            return;
    const double scale = DrawingScale();
    const FixtureTableLayout layout = BuildTableRows(rows, scale, &MeasuredTextWidth);
    if (RunFixtureTableDrag(layout, scale) == 0)
        (void)hostutil::SendCommandLine(L"KX_LIGTH_NUM", true, true, false);
}

}  // namespace tarvo::equipment::tools
