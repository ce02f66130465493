/*
 * Draws the two air-outlet tables as blocks: each maker measures its row texts, turns the widths
 * into column edges and collects lines, a frame and texts in a TableBlock, whose Make then writes
 * them to the working drawing. y is 0 at the top edge and runs down, so bottom and the row
 * positions are negative. The SeikiList_ entry points first have the rows built into State(), then
 * add scale and measure and hand the finished reference to the caller. SeikiList_SetTableLayers
 * works on a finished table, reaching the block's members through the reference.
 */
#include "AddIn/KxAinSeikiList/tables/table_making.h"

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/rows/outlet_collection.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/queries.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>

namespace seikilist {

namespace {

// Appends the table's members, in order, to a new block "ROOM-n".
class TableBlock {
public:
    // Only the text height b is kept from the scale. The members stay in memory until Make, so a
    // table given up earlier leaves nothing in the drawing.
    explicit TableBlock(const TableScale& scale) : m_b(scale.B()) {}

    void Line(double x1, double y1, double x2, double y2)
    {
        m_entities.push_back(
            std::make_unique<host::Line>(host::Point3d{x1, y1, 0}, host::Point3d{x2, y2, 0}));
    }
    void Frame(double width, double bottom)
    {
        auto frame = std::make_unique<host::Polyline>();
        // Four corners suffice because the polyline is closed afterwards; bottom is expected to be
        // negative.
        const host::Point2d corners[] = {{0, 0}, {width, 0}, {width, bottom}, {0, bottom}};
        for (int i = 0; i < 4; ++i)
            (void)frame->AddVertexAt(i, corners[i]);
        (void)frame->SetClosed(true);
        m_entities.push_back(std::move(frame));
    }
    // A middle-justified text of height b; nothing for an empty text.
    void Text(const std::wstring& text, double x, double y, host::TextHorzMode horizontal,
              double widthFactor)
    {
        if (text.empty())
            return;
        // The point serves as position and as alignment point, since the text is justified about
        // it rather than started from it.
        const host::Point3d at{x, y, 0};
        auto made = std::make_unique<host::Text>(at, text, m_b);
        (void)made->SetWidthFactor(widthFactor);
        (void)made->SetHorizontalMode(horizontal);
        (void)made->SetVerticalMode(host::TextVertMode::Middle);
        (void)made->SetAlignmentPoint(at);
        m_entities.push_back(std::move(made));
    }
    // The block in the working drawing and a reference to it at the origin; null without a
    // block table or a free name.
    std::unique_ptr<host::BlockReference> Make()
    {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return nullptr;
        wchar_t name[256] = L"ROOM";
        // The name goes in as "ROOM" and the call completes it in place; the block record and the
        // insert below both use the completed name.
        if (ApiComn_SpaceBlockName(name, 4) != 0)
            return nullptr;
        host::ObjectId blockId;
        {
            // The scope ends the write access to the block table before the new record is opened
            // by its id.
            auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
            if (!table)
                return nullptr;
            auto record = std::make_unique<host::BlockRecord>(name);
            (void)record->SetOrigin(host::Point3d{});
            const host::Result<host::ObjectId> added = table->Add(std::move(record));
            if (!added)
                return nullptr;
            blockId = *added;
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(blockId);
            if (!record)
                return nullptr;
            // The members are moved into the record, which leaves null pointers behind, so Make
            // can be used once per TableBlock.
            for (auto& entity : m_entities)
                (void)record->AppendEntity(std::move(entity));
        }
        host::BlockReference* reference = nullptr;
        if (ApiComn_CreateInsert(&reference, name, host::Point3d{}, 0, 1, 1, 1) != 0)
            return nullptr;
        // The raw pointer from ApiComn_CreateInsert is wrapped at once, which makes the caller of
        // Make its owner.
        return std::unique_ptr<host::BlockReference>(reference);
    }

private:
    double m_b;
    std::vector<std::unique_ptr<host::Entity>> m_entities;
};

std::wstring Joined(const std::wstring& first, const std::wstring& second)
{
    // The two spaces appear only between two texts: "A" and "(300x150)" give "A  (300x150)", while
    // an empty grade leaves the size without a leading gap.
    if (first.empty())
        return second;
    return second.empty() ? first : first + L"  " + second;
}

std::wstring CountText(unsigned count)
{
    return host::Format(L"%d", static_cast<int>(count));
}

// The designation of a row in the 吹出口 or 吸込口 column: shown when its kind is that code.
std::wstring InKindColumn(const ListRow& row, int code)
{
    // A row whose code matches neither column is still drawn, with both designation cells empty.
    return host::WtoI(row.kindCode) == code ? row.designation : std::wstring();
}

}  // namespace

// Works in two passes over the rows: the first finds the widest text of each column, the second
// draws. The edges in x depend on all rows, so nothing can be drawn before the first pass ends.
std::unique_ptr<host::BlockReference> MakeListTable(const std::vector<ListRow>& rows,
                                                    int supplyCode, int returnCode,
                                                    const TableScale& scale,
                                                    const TextMeasure& measure)
{
    // An empty std::function throws when called, so a missing measure is turned away here.
    if (rows.empty() || !measure)
        return nullptr;
    const double b = scale.B(), c = scale.C(), r = scale.widthFactor;
    // The least content widths. The titles are not measured, so these minimums are what reserves
    // room for them. With H 1.5, R 0.8 and S 100, c is 120 and the first column starts from 1200.
    std::array<double, 7> content = {10 * c, 8 * c, 8 * c, 20 * c, 4 * c, 10 * c, 12 * c};
    for (const ListRow& row : rows) {
        // The order must be that of the columns, as measured[k] widens content[k].
        const double measured[7] = {
            measure(row.room, b, r),
            measure(InKindColumn(row, supplyCode), b, r),
            measure(InKindColumn(row, returnCode), b, r),
            measure(row.grade, b, r) + measure(row.size, b, r),
            measure(CountText(row.count), b, r),
            measure(row.airflow, b, r),
            measure(row.remarks, b, r),
        };
        for (int k = 0; k < 7; ++k)
            content[k] = std::max(content[k], measured[k]);
    }
    std::array<double, 7> w{}, x{};  // column widths W1..W7 and right edges X1..X7
    for (int k = 0; k < 7; ++k) {
        // The 4c is margin: a left-justified text starts c inside its column, which leaves 3c
        // behind the widest one. A content of 1200 with c 120 gives a column of 1680.
        w[k] = content[k] + 4 * c;
        x[k] = (k == 0 ? 0 : x[k - 1]) + w[k];
    }
    const double g = 2 * b;
    // One row more than rows.size() for the titles: with b 150 a row is 300 high, and two rows end
    // at -900.
    const double bottom = -static_cast<double>(rows.size() + 1) * g;
    TableBlock block(scale);
    block.Frame(x[6], bottom);
    using Mode = host::TextHorzMode;
    const double wide = 1.3 * r;  // the titles but the first are drawn wider
    // i counts from 1 because row 0 is the title row. The line drawn at -i * g is the top edge of
    // data row i, and the frame closes the last one.
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        block.Line(0, -static_cast<double>(i) * g, x[6], -static_cast<double>(i) * g);
        if (i == 1) {
            const double y = -g / 2;
            block.Text(L"室名", x[0] / 2, y, Mode::Middle, r);
            const wchar_t* titles[] = {L"吹出口", L"吸込口",    L"仕様(寸法)",
                                       L"個数",   L"風量m3／h", L"備考"};
            // titles leaves out the first column's title, drawn above, so column k takes titles[k
            // - 1].
            for (int k = 1; k < 7; ++k)
                block.Text(titles[k - 1], x[k - 1] + w[k] / 2, y, Mode::Middle, wide);
        }
        const ListRow& row = rows[i - 1];
        // The middle of data row i: with g 300 the first is at -450, between the lines at -300 and
        // -600.
        const double y = -(static_cast<double>(i) + 0.5) * g;
        block.Text(row.room, c, y, Mode::Left, r);
        block.Text(InKindColumn(row, supplyCode), x[0] + c, y, Mode::Left, r);
        block.Text(InKindColumn(row, returnCode), x[1] + c, y, Mode::Left, r);
        block.Text(Joined(row.grade, row.size), x[2] + c, y, Mode::Left, r);
        // The count alone is right-justified, c before its column's right edge x[4]; the airflow
        // after it starts c beyond the same edge.
        block.Text(CountText(row.count), x[4] - c, y, Mode::Right, r);
        block.Text(row.airflow, x[4] + c, y, Mode::Left, r);
        block.Text(row.remarks, x[5] + c, y, Mode::Left, r);
    }
    // Six lines for seven columns, since the frame already draws the edge x[6].
    for (int k = 0; k < 6; ++k)
        block.Line(x[k], 0, x[k], bottom);
    return block.Make();
}

std::unique_ptr<host::BlockReference> MakeRoomTable(const std::vector<RoomRow>& rows,
                                                    const std::wstring& roomName,
                                                    const TableScale& scale,
                                                    const TextMeasure& measure)
{
    if (!measure)
        return nullptr;
    const double b = scale.B(), c = scale.C(), r = scale.widthFactor;
    // Without rows every column keeps the scale as its content width.
    double u1 = rows.empty() ? scale.drawingScale : 0;
    double u2 = u1, u3 = u1;
    // The middle column stacks two texts per row, so u2 takes the wider of the size and the joined
    // designation and airflow.
    for (const RoomRow& row : rows) {
        u1 = std::max(u1, measure(row.use, b, r));
        u2 = std::max(
            {u2, measure(row.size, b, r), measure(Joined(row.designation, row.airflow), b, r)});
        u3 = std::max(u3, measure(CountText(row.count), b, r));
    }
    const double w1 = u1 + 4 * c, w2 = u2 + 4 * c, w3 = u3 + 4 * c;
    const double x1 = w1, x2 = x1 + w2, x3 = x2 + w3;
    // Rows are twice as high as in the list table to hold the two stacked texts. With b 150, d is
    // 600: the first row's middle is -900 and its texts sit at -750 and -1050.
    const double d = 4 * b;
    const double bottom = -static_cast<double>(rows.size() + 1) * d;
    TableBlock block(scale);
    block.Frame(x3, bottom);
    using Mode = host::TextHorzMode;
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        block.Line(0, -static_cast<double>(i) * d, x3, -static_cast<double>(i) * d);
        if (i == 1)
            block.Text(roomName, c, -d / 2, Mode::Left, r);
        const RoomRow& row = rows[i - 1];
        const double ym = -(static_cast<double>(i) + 0.5) * d;
        block.Text(row.use, x1 / 2, ym, Mode::Middle, r);
        block.Text(Joined(row.designation, row.airflow), x1 + w2 / 2, ym + d / 4, Mode::Middle, r);
        block.Text(row.size, x1 + w2 / 2, ym - d / 4, Mode::Middle, r);
        block.Text(CountText(row.count), x2 + w3 / 2, ym, Mode::Middle, r);
    }
    // The top row holds the room name only: the column lines start below it.
    block.Line(x1, -d, x1, bottom);
    block.Line(x2, -d, x2, bottom);
    return block.Make();
}

TextMeasure MainPlugInMeasure()
{
    // The export is looked up once and the pointer is copied into the returned function, which
    // therefore stays usable after this call returns.
    const auto create = kxaddin::MainExportAs<kxaddin::exports::CreateTextFn>(L"KXAddinCreateText");
    if (create == nullptr)
        return {};
    return [create](const std::wstring& text, double b, double r) {
        if (text.empty())
            return 0.0;
        host::Entity* made = nullptr;
        create(&made, host::Point3d{}, text.c_str(), 0, 5, b, r, true);
        if (made == nullptr)
            return 0.0;
        // Owning the scratch text here frees it on each of the returns below.
        const std::unique_ptr<host::Entity> scratch(made);
        std::vector<host::Point3d> corners;
        if (ApiComn_GetEntityRang(scratch.get(), corners) != 0 || corners.size() < 2)
            return 0.0;
        // The width is the x distance between the first two corners. A text that cannot be made or
        // measured counts as 0 and so does not widen its column.
        return corners[1].x - corners[0].x;
    };
}

namespace {

TableScale CurrentScale()
{
    // The result of KxComn_GetScale is ignored, so 100 stands when it writes nothing.
    double drawingScale = 100;
    (void)KxComn_GetScale(&drawingScale);
    return {State().textHeight, State().widthFactor, drawingScale};
}

int Handed(std::unique_ptr<host::BlockReference> made, host::BlockReference** table)
{
    // On failure *table is left as it was; on success release passes ownership to the caller.
    if (!made)
        return -1;
    *table = made.release();
    return 0;
}

}  // namespace

int SeikiList_MakeListTable(host::BlockReference** table)
{
    // The null test comes first, so a call without a target does not rebuild the rows in State().
    if (table == nullptr || SeikiList_BuildListRows() != 0)
        return -1;
    // A code that is not filled in stays -1, so its column remains empty unless a row's kind code
    // itself reads as -1.
    int supplyCode = -1, returnCode = -1;
    (void)SeikiList_GetOutletKindCodes(supplyCode, returnCode);
    return Handed(MakeListTable(State().listRows, supplyCode, returnCode, CurrentScale(),
                                MainPlugInMeasure()),
                  table);
}

int SeikiList_MakeRoomTable(host::BlockReference** table, const std::wstring& roomName)
{
    if (table == nullptr || SeikiList_BuildRoomRows() != 0)
        return -1;
    return Handed(MakeRoomTable(State().roomRows, roomName, CurrentScale(), MainPlugInMeasure()),
                  table);
}

void SeikiList_SetTableLayers(host::Entity* table)
{
    auto* reference = host::Cast<host::BlockReference>(table);
    if (reference == nullptr)
        return;
    // Read access is enough, because only the members are changed and each is opened for write by
    // itself. They belong to the block, so the change shows in every reference to it.
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return;
    for (host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForWrite<host::Entity>(id);
        if (!member)
            continue;
        const bool text = host::Cast<host::Text>(member.get()) != nullptr;
        (void)member->SetLinetype(L"ByLayer");
        (void)member->SetLineWeight(host::LineWeight::ByLayer);
        (void)member->SetColorIndex(256);
        (void)member->SetLayer(text ? kTableTextLayer : kTableFrameLayer);
    }
}

}  // namespace seikilist
