/*
 * Draws the legend in two stages, with the user's drag in between. BuildLegendRows turns the
 * layout rows of LegendState into route sample blocks, texts and block references inside one
 * legend block, and notes for each drawn row the values its sample needs later. PlaceLegendRows
 * takes the exploded entities and pairs the block references with those values by order alone, so
 * the two lists must keep the same sequence. Settings and layer names come from the shared
 * LegendState, which therefore has to be filled before either stage runs.
 */
#include "AddIn/KXPlotImage/legend/legend_placement.h"

#include "AddIn/KXPlotImage/legend/aligned_text.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/route_sample.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace kxplot {

namespace {

constexpr wchar_t kPlacementSection[] = L"配線特記凡例設定";
// Colour the samples carry inside the legend block; PlaceLegendRows replaces it with the legend
// colour.
constexpr int kSampleDragColour = 255;

std::wstring PlacementSetting(const std::wstring& file, const wchar_t* key, const std::wstring& fallback)
{
    return host::ReadProfileString(file, kPlacementSection, key, fallback, 1024);
}

// A new route sample block of the row, holding its sample; its id, or null when no block is made.
host::ObjectId MakeSampleBlock(const LegendLayoutRow& row, const LegendMeasures& measures,
                               double globalScale, const std::wstring& systemFolder)
{
    // The name is chosen first, the empty block is added under it, and its id is then looked up by
    // that name. The sample entities follow last, so a null id is returned only for steps before
    // the drawing of the sample.
    host::Database* db = host::WorkingDatabase();
    const auto name = hostutil::FreeBlockName(row.doubleLine != 0 ? L"RTM" : L"RT", 4);
    if (db == nullptr || !name)
        return {};
    if (hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(*name)) !=
        hostutil::BlockAdding::Added)
        return {};
    // The inner scope closes the block table before the new block is opened for writing.
    host::ObjectId id;
    {
        auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!table)
            return {};
        const auto found = table->GetId(*name);
        if (!found)
            return {};
        id = *found;
    }
    const WireLegendState& state = LegendState();
    RouteSampleSpec spec;
    spec.length = measures.length;
    spec.doubleLine = row.doubleLine != 0;
    spec.globalScale = globalScale;
    // Entry 1 of the route layers serves double lines and entry 0 single ones.
    spec.routeLayer = state.routeLayers[spec.doubleLine ? 1 : 0].layer;
    if (!row.symbolFile.empty())
        spec.symbolPath = systemFolder + L"\\配線条数\\" + row.symbolFile;
    std::vector<std::unique_ptr<host::Entity>> entities;
    (void)BuildRouteSample(spec, entities);  // a failed mark leaves the block empty
    if (auto block = host::OpenForWrite<host::BlockRecord>(id))
        for (std::unique_ptr<host::Entity>& entity : entities)
            (void)block->AppendEntity(std::move(entity));
    return id;
}

// The text starts one text height to the right of the sample's end. With length 2000, height
// factor 3 and scale 100 the height is 300 and the text stands at x + 2300; the sample length
// itself is not scaled here.
std::unique_ptr<host::Entity> LegendRowText(const LegendLayoutRow& row, const host::Point3d& at,
                                            const LegendMeasures& measures, double globalScale)
{
    const double height = globalScale * measures.textHeight;
    const host::Point3d where{at.x + measures.length + height, at.y, at.z};
    std::unique_ptr<host::Text> text = MakeAlignedText(where, row.rowText, 0.0, 4, height, 0.8);
    if (!text)
        return nullptr;
    if (!row.textLayer.empty())
        (void)text->SetLayer(row.textLayer);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)text->SetColorIndex(256);
    return text;
}

// A row without a source route, or a route without the records, gives empty lists, and
// StampPlacedSample then writes no KX_LINK or KX_ATTR.
LegendRowValues RowValues(const LegendLayoutRow& row)
{
    LegendRowValues values;
    values.kindText = row.kindText;
    values.wireName = row.wireName;
    values.doubleLine = row.doubleLine != 0;
    values.routeLayer = row.routeLayer;
    if (!row.sourceRoute.IsNull()) {
        values.link = hostutil::XDataStrings(row.sourceRoute, L"KX_LINK").value_or(host::StringList{});
        values.attributes =
            hostutil::XDataStrings(row.sourceRoute, L"KX_ATTR").value_or(host::StringList{});
    }
    return values;
}

// The dictionary is closed before the new group is opened for writing. When the dictionary or the
// group is not to be had, the sample stays in place ungrouped.
void GroupAlone(host::Database& db, host::ObjectId sample)
{
    auto groups = host::OpenForWrite<host::Dictionary>(db.GroupDictionaryId());
    if (!groups)
        return;
    const auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"", false));
    groups.Close();
    if (added)
        if (auto group = host::OpenForWrite<host::Group>(*added))
            (void)group->Append(sample);
}

// The four KX_WIREHANREI elements have to suit the legend survey, which takes a record of more
// than three elements whose third reads as zero. The default wiring colour fills the place of the
// former colour, since a placed sample never had one.
void StampPlacedSample(host::ObjectId sample, const LegendRowValues& values)
{
    if (!values.link.empty())
        (void)hostutil::WriteXDataStrings(sample, L"KX_LINK", values.link);
    if (!values.attributes.empty())
        (void)hostutil::WriteXDataStrings(sample, L"KX_ATTR", values.attributes);
    (void)hostutil::WriteXDataStrings(sample, L"KX_WIREJOSU", {values.kindText, L"1.0"});
    (void)hostutil::WriteXDataStrings(
        sample, L"KX_WIREHANREI",
        {values.kindText, values.wireName, L"0",
         std::to_wstring(LegendState().settings.defaultWiringColour)});
}

// The placed samples' blocks become anonymous; KX_ELEMENT keeps each one's former name.
void MakeSampleBlocksAnonymous(const host::ObjectIdList& blocks)
{
    // A block that is already anonymous is passed over, so a repeated id cannot overwrite
    // KX_ELEMENT with an anonymous name. The former name has to be read before SetName replaces
    // it.
    for (host::ObjectId id : blocks) {
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        if (!block || block->IsAnonymous())
            continue;
        const std::wstring former = block->Name();
        (void)block->SetName(L"*U");
        (void)hostutil::WriteXDataStrings(*block, L"KX_ELEMENT", {former});
    }
}

}  // namespace

LegendPlacementSettings ReadLegendPlacementSettings(const std::wstring& systemFolder)
{
    std::wstring file = systemFolder;
    if (!file.empty() && file.back() != L'\\' && file.back() != L'/')
        file += L'\\';
    file += L"KxConfig.ini";
    // The struct's own initial values serve as fallbacks, so the defaults are kept in one place.
    const LegendPlacementSettings defaults;
    LegendPlacementSettings settings;
    settings.textHeight = PlacementSetting(file, L"文字高さ", defaults.textHeight);
    settings.textWidth = PlacementSetting(file, L"文字幅", defaults.textWidth);
    settings.routeLength = PlacementSetting(file, L"経路長", defaults.routeLength);
    settings.rowSpacing = PlacementSetting(file, L"行間隔", defaults.rowSpacing);
    settings.extraText = PlacementSetting(file, L"付加文字列", defaults.extraText);
    settings.columnSpacing = PlacementSetting(file, L"列間隔", defaults.columnSpacing);
    return settings;
}

// The line length of the last check wins only above 5 x scale, so its marker values 0 and -1 fall
// back to the setting. At scale 100 a measured 1800 is used, while 400 gives way to the configured
// length. A text height of 3.0 gives a row spacing of 5.0.
LegendMeasures DeriveLegendMeasures(const LegendPlacementSettings& settings, double globalScale)
{
    const WireLegendState& state = LegendState();
    LegendMeasures measures;
    measures.length = host::WtoF(settings.routeLength);
    if (state.legendLineLength > 5.0 * globalScale)
        measures.length = state.legendLineLength;
    measures.textHeight = state.settings.textHeight > 0.5 ? state.settings.textHeight
                                                          : host::WtoF(settings.textHeight);
    measures.rowSpacing = measures.textHeight > 0.5 ? measures.textHeight + 2.0
                                                    : host::WtoF(settings.rowSpacing);
    return measures;
}

// Values are noted only for rows that get a sample, while the position moves down for blank rows
// too. With scale 100, spacing 5 and a blank second row, the samples lie at y 0 and -1000 and rows
// holds two entries. On false, rows holds just the rows drawn so far.
bool BuildLegendRows(host::BlockRecord& legendBlock, const LegendMeasures& measures,
                     double globalScale, const std::wstring& systemFolder,
                     std::vector<LegendRowValues>& rows)
{
    rows.clear();
    host::Point3d at{0.0, 0.0, 0.0};
    for (const LegendLayoutRow& row : LegendState().legendLayout) {
        if (!host::EqualCaseless(row.rowText, L"空白行")) {
            const host::ObjectId block = MakeSampleBlock(row, measures, globalScale, systemFolder);
            if (block.IsNull())
                return false;
            if (auto text = LegendRowText(row, at, measures, globalScale))
                (void)legendBlock.AppendEntity(std::move(text));
            auto sample = std::make_unique<host::BlockReference>(at, block);
            (void)sample->SetColorIndex(kSampleDragColour);
            (void)sample->SetLinetype(L"CONTINUOUS");
            (void)sample->SetLineWeight(host::LineWeight::ByLayer);
            rows.push_back(RowValues(row));
            (void)legendBlock.AppendEntity(std::move(sample));
        }
        at.y -= globalScale * measures.rowSpacing;
    }
    return true;
}

// The index k counts samples, not entities, so texts between them do not shift the pairing. A
// block reference beyond the end of rows is added unchanged.
int PlaceLegendRows(std::vector<std::unique_ptr<host::Entity>>& exploded,
                    const std::vector<LegendRowValues>& rows)
{
    host::Database* db = host::WorkingDatabase();
    // Opened only to learn whether model space can be reached; the temporary handle closes again
    // at once, before entities are added.
    if (db == nullptr || !host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        return -1;
    const WireLegendState& state = LegendState();
    host::ObjectIdList sampleBlocks;
    std::size_t k = 0;
    for (std::unique_ptr<host::Entity>& entity : exploded) {
        auto* sample = dynamic_cast<host::BlockReference*>(entity.get());
        const LegendRowValues* values = sample != nullptr && k < rows.size() ? &rows[k] : nullptr;
        if (values != nullptr) {
            (void)sample->SetColorIndex(state.settings.setColour);
            // Without a wire name the sample keeps the CONTINUOUS line type it got in
            // BuildLegendRows.
            if (!values->wireName.empty())
                (void)sample->SetLinetype(values->wireName);
            (void)sample->SetLineWeight(values->doubleLine ? host::LineWeight::W025
                                                           : host::LineWeight::W030);
            // The layer is ensured before the sample is put on it.
            if (!values->routeLayer.empty())
                (void)EnsurePlainLayer(*db, values->routeLayer, 0);
            if (!values->routeLayer.empty())
                (void)sample->SetLayer(values->routeLayer);
            // The block id is noted while the sample is still held here, before AddToModelSpace
            // receives the entity.
            sampleBlocks.push_back(sample->BlockRecordId());
        }
        host::ObjectId added{};
        if (hostutil::AddToModelSpace(entity, added) != hostutil::EntityAdding::Added)
            return -1;
        // Records and group are attached by object id, which is known only once the entity has
        // been added.
        if (values != nullptr) {
            StampPlacedSample(added, *values);
            GroupAlone(*db, added);
            ++k;
        }
    }
    // Renaming waits until the loop has placed the samples, and works from the ids gathered there.
    MakeSampleBlocksAnonymous(sampleBlocks);
    return 0;
}

}  // namespace kxplot
