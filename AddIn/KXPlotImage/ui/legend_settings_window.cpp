/*
 * Draws a wiring legend from the values in a small modeless settings window. The legend is first
 * built as a temporary block, and a reference to it is then dragged with the cursor. During the
 * drag this window receives the drag messages: moves shift the reference, and acceptance explodes
 * it and places the rows. StartLegendPlacement builds the block and fills m_rows, which
 * UpdateLegendPosition needs at acceptance, so the two belong to one drag. A cancelled drag leads
 * to the removal of the legend block and its sample blocks.
 */
#include "AddIn/KXPlotImage/ui/legend_settings_window.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/files_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace {

namespace settings_ids {
constexpr int kTemplate = 204;
constexpr int kRouteLength = 281;
constexpr int kTextHeight = 293;
constexpr int kTextWidth = 294;
constexpr int kRowSpacing = 295;
constexpr int kExtraText = 296;
constexpr int kColumnSpacing = 297;
}  // namespace settings_ids

host::DialogTemplate LegendSettingsTemplate()
{
    using namespace host::style;
    const std::wstring edit(host::kEditClass);
    const std::wstring label(host::kStaticClass);
    constexpr unsigned kField = kVisible | kTabStop | kBorder | kEditAutoHScroll;
    host::DialogTemplate t{.id = settings_ids::kTemplate,
                           .caption = L"凡例設定",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kDialogFrame,
                           .rectDlu = {0, 0, 180, 110}};
    const std::pair<int, const wchar_t*> fields[] = {
        {settings_ids::kTextHeight, L"文字高さ"}, {settings_ids::kTextWidth, L"文字幅"},
        {settings_ids::kRouteLength, L"経路の長さ"}, {settings_ids::kRowSpacing, L"行間隔"},
        {settings_ids::kExtraText, L"付加文字列"}, {settings_ids::kColumnSpacing, L"列幅"},
    };
    // Each pass adds a label and its field and moves down 16 units: the six fields start at 7, 23,
    // 39, 55, 71 and 87, and the last ends at 99 within the height of 110. A seventh row would
    // need a taller window.
    int top = 7;
    for (const auto& [id, text] : fields) {
        t.items.push_back({-1, label, text, {7, top + 2, 60, top + 12}, kVisible});
        t.items.push_back({id, edit, L"", {64, top, 172, top + 12}, kField});
        top += 16;
    }
    return t;
}

// Gives an empty string when the main settings file has no such entry.
std::wstring SystemFolderOfSuite()
{
    return hostutil::ReadEnvText(kxplot::AddInState().mainSettingsFile, L"環境設定", L"ｼｽﾃﾑ")
        .value_or(std::wstring());
}

// The sample blocks the legend block refers to.
host::ObjectIdList SampleBlocksOf(host::ObjectId legendBlock)
{
    host::ObjectIdList blocks;
    auto block = host::OpenForRead<host::BlockRecord>(legendBlock);
    if (!block)
        return blocks;
    for (host::ObjectId id : block->EntityIds())
        if (auto sample = host::OpenForRead<host::BlockReference>(id))
            blocks.push_back(sample->BlockRecordId());
    return blocks;
}

// The legend's own block and its sample blocks, the rows' references in it first so that the
// samples are referenced no more. The block may be gone already (a cancelled drag erases it), its
// entities with it or not.
void EraseLegendBlocks(host::ObjectId legendBlock, const host::ObjectIdList& samples)
{
    host::ObjectIdList rows;
    // Opened with erased objects included, and its erased entities listed too, because the block
    // can be gone while some of its rows are not. The loop then passes over rows already erased.
    if (auto block = host::OpenForRead<host::BlockRecord>(legendBlock, true))
        rows = block->EntityIds(true);
    for (host::ObjectId row : rows)
        if (auto entity = host::OpenForWrite<host::Entity>(row); entity && !entity->IsErased())
            (void)entity->Erase();
    hostutil::EraseBlockIfUnreferenced(legendBlock);
    for (host::ObjectId sample : samples)
        hostutil::EraseBlockIfUnreferenced(sample);
}

std::unique_ptr<CDrawJosu>& SettingsWindow()  // main thread only
{
    static std::unique_ptr<CDrawJosu> window;
    return window;
}

}  // namespace

CDrawJosu::CDrawJosu() : host::Dialog(LegendSettingsTemplate()) {}

CDrawJosu::~CDrawJosu() = default;

bool CDrawJosu::OnInit()
{
    // Read before the base class initialises, so that ExchangeData finds the stored settings from
    // its first run.
    m_settings = kxplot::ReadLegendPlacementSettings(SystemFolderOfSuite());
    return host::Dialog::OnInit();
}

// One list of pairs serves both directions; TransferData(true) is the call that brings the typed
// values into m_settings.
void CDrawJosu::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(settings_ids::kTextHeight, m_settings.textHeight);
    exchange.Text(settings_ids::kTextWidth, m_settings.textWidth);
    exchange.Text(settings_ids::kRouteLength, m_settings.routeLength);
    exchange.Text(settings_ids::kRowSpacing, m_settings.rowSpacing);
    exchange.Text(settings_ids::kExtraText, m_settings.extraText);
    exchange.Text(settings_ids::kColumnSpacing, m_settings.columnSpacing);
}

// Returns false when the drag could not be started, and true once it has run, even if the user
// cancelled it. The window must exist beforehand, since its fields are read here and it is the
// target of the drag.
bool CDrawJosu::StartLegendPlacement()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    host::Database* db = host::WorkingDatabase();
    if (doc == nullptr || db == nullptr)
        return false;
    (void)TransferData(true);
    const kxplot::LegendMeasures measures = kxplot::DeriveLegendMeasures(m_settings, m_globalScale);
    host::DocumentLock lock(*doc);
    // A free name keeps the new block apart from legends already in the drawing.
    const auto name = hostutil::FreeBlockName(L"RT", 4);
    if (!name || hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(*name)) !=
                     hostutil::BlockAdding::Added)
        return false;
    host::ObjectId legendBlock;
    // Adding the record reports only a status, so the id is looked up by name.
    if (auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId()))
        if (const auto found = table->GetId(*name))
            legendBlock = *found;
    if (legendBlock.IsNull())
        return false;
    (void)kxplot::EnsurePlainLayer(*db, L"_KX_凡例記入", 0);
    {
        auto block = host::OpenForWrite<host::BlockRecord>(legendBlock);
        if (!block || !kxplot::BuildLegendRows(*block, measures, m_globalScale,
                                               SystemFolderOfSuite(), m_rows)) {
            // The block is open for writing and has to be closed before the clean-up opens it
            // again. Samples inserted before the failure are found from the rows already in it.
            block.Close();
            EraseLegendBlocks(legendBlock, SampleBlocksOf(legendBlock));
            return false;
        }
    }
    // Collected before the drag, because a cancelled drag may erase the legend block and the list
    // could not be read from it afterwards.
    const host::ObjectIdList samples = SampleBlocksOf(legendBlock);
    auto legend = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), legendBlock);
    (void)legend->SetColorIndex(0);
    (void)legend->SetLinetype(L"CONTINUOUS");
    (void)legend->SetLineWeight(host::LineWeight::ByLayer);
    const auto& layout = kxplot::LegendState().legendLayout;
    // The reference goes on the route layer of the first layout row, or on layer "0" if there is
    // no row or its layer name is empty. The layer is ensured before SetLayer uses it.
    const std::wstring layer =
        !layout.empty() && !layout.front().routeLayer.empty() ? layout.front().routeLayer : L"0";
    (void)kxplot::EnsurePlainLayer(*db, layer, 0);
    (void)legend->SetLayer(layer);

    CDrag drag(0);
    // Lets OnMessage reach this drag through the message data. The drag is a local object, so the
    // pointer holds only until this method returns.
    drag.Data().drag = &drag;
    (void)drag.Append(legend.release(), nullptr, 1);
    drag.SetLocate(0, 0, nullptr, nullptr);
    drag.SetUserPrompt(1);
    const int result = drag.Dynamic(this, L"凡例記入", false, nullptr, 0.0, 1.0, 1.0, 1.0);
    if (result != 0) {
        // Cancelled: the legend and its sample blocks were the drag's alone.
        drag.RemoveAll(0);
        EraseLegendBlocks(legendBlock, samples);
    }
    return true;
}

// Returns -1 if the entity is not a block reference, otherwise 1, also when exploding fails and no
// rows are placed.
int CDrawJosu::UpdateLegendPosition(host::Entity* legend, const host::Point3d& point, bool place)
{
    auto* reference = dynamic_cast<host::BlockReference*>(legend);
    if (reference == nullptr)
        return -1;
    (void)TransferData(true);
    (void)reference->SetPosition(point);
    // A move stops here. On acceptance the explosion has to follow SetPosition, because the pieces
    // take their place from the reference. Pieces still owned by the vector are deleted when it
    // goes out of scope.
    if (!place)
        return 1;
    std::vector<std::unique_ptr<host::Entity>> exploded;
    if (reference->Explode(exploded) == host::Status::Ok)
        (void)kxplot::PlaceLegendRows(exploded, m_rows);
    return 1;
}

host::LResult CDrawJosu::OnMessage(host::Message& m)
{
    if (m.id == DRAGMSG_MOVE || m.id == DRAGMSG_ACCEPT) {
        auto* data = host::PointerFromParam<dragdata>(m.lParam);
        // A message without entities gets the same answer as a handled one, 1 for a move and 0 for
        // an acceptance, and changes nothing.
        if (data == nullptr || data->entities.empty())
            return m.id == DRAGMSG_MOVE ? 1 : 0;
        const bool accepted = m.id == DRAGMSG_ACCEPT;
        (void)UpdateLegendPosition(data->entities.front(), data->point, accepted);
        if (!accepted)
            return 1;
        if (data->drag != nullptr) {
            // Comes after the rows are placed, since UpdateLegendPosition explodes the reference
            // that is removed here.
            data->drag->locateClear();
            data->drag->RemoveAll(1);  // the legend block goes with its reference
        }
        return 0;
    }
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}

namespace kxplot {

void DrawLegendCommand()
{
    std::unique_ptr<CDrawJosu>& window = SettingsWindow();
    // The window is made once and then reused, so the typed values carry over to the next legend.
    // A failed creation leaves the holder empty for another try.
    if (!window) {
        auto made = std::make_unique<CDrawJosu>();
        if (!made->CreateModeless(&host::MainFrame()))
            return;
        window = std::move(made);
    }
    // The scale is fetched for each command and set before the placement, which uses it for the
    // measures and the rows; 1.0 stands if the call supplies no value.
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    window->SetGlobalScale(scale);
    (void)window->StartLegendPlacement();
}

// Deletes the window object; the next DrawLegendCommand would make a new one and read the settings
// again.
void DestroyLegendSettingsWindow()
{
    SettingsWindow().reset();
}

}  // namespace kxplot
