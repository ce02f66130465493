/*
 * Compares the wiring kinds found in a group of drawings with the legends found there and prepares
 * the legends that are missing. RunLegendCheck empties the shared lists of LegendState(), refills
 * them by surveying the targets, colours the current drawing's legends and turns wiring kinds
 * without a legend into legend elements. Those elements then feed the mark files and the layout
 * table. The helpers read and write the same state, so the order of the steps matters.
 */
#include "AddIn/KXPlotImage/legend/legend_check.h"

#include "AddIn/KXPlotImage/legend/drawing_group.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_survey.h"
#include "AddIn/KXPlotImage/legend/legend_texts.h"
#include "AddIn/KXPlotImage/legend/wire_pattern.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "hostutil/xdata_core.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>

namespace kxplot {

namespace {

// Raceway and floor-duct kinds ("R-", "F-") are drawn as double lines.
bool RacewayKind(const std::wstring& kindText)
{
    return host::StartsWithCaseless(kindText, L"R-") || host::StartsWithCaseless(kindText, L"F-");
}

bool BeginsU(const std::wstring& text) { return host::StartsWithCaseless(text, L"U-"); }

std::wstring WithoutU(const std::wstring& text) { return BeginsU(text) ? text.substr(2) : text; }

// Falls back to the working database when no document is current; the result can still be null,
// which CurrentLegendPiece tests.
host::Database* LegendCheckDrawing()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        return &doc->GetDatabase();
    return host::WorkingDatabase();
}

// The legend's piece in the current drawing by its handle, as a block reference.
std::optional<host::ObjectId> CurrentLegendPiece(const LegendEntry& entry)
{
    host::Database* db = LegendCheckDrawing();
    const auto handle = host::Handle::FromText(entry.handle);
    if (db == nullptr || !handle)
        return std::nullopt;
    const auto id = db->IdFromHandle(*handle);
    if (!id || !host::OpenForRead<host::BlockReference>(*id))
        return std::nullopt;
    return *id;
}

// Does nothing when the handle text is malformed, unknown here or names no block reference.
// Callers pass only entries with drawingIndex 0: handles are unique within one drawing, so a
// handle from another target could hit an unrelated piece.
void PaintLegend(const LegendEntry& entry, int colour)
{
    if (const auto id = CurrentLegendPiece(entry))
        if (auto reference = host::OpenForWrite<host::Entity>(*id))
            (void)reference->SetColorIndex(colour);
}

// The record has the layout that MakeWireLegends writes: string 0 is the kind text, with "U-" for
// a wire at a riser part, and string 2 is "1" when such a wire is also CONTINUOUS. Either sign
// takes the legend out of the judgement; without a record of at least four strings it is judged.
bool IsJudged(const LegendEntry& entry)
{
    const auto record = hostutil::XDataStrings(entry.object, L"KX_WIREHANREI");
    if (!record || record->size() < 4)
        return true;
    return !BeginsU((*record)[0]) && std::wcstol((*record)[2].c_str(), nullptr, 10) != 1;
}

void ShowLegendCheckMessage(const LegendCheckOutcome& found, bool allGood)
{
    std::wstring text;
    host::MessageBoxIcon icon = host::MessageBoxIcon::Warning;
    // The case of both findings must be tested first, or the single tests would report only one of
    // them. With neither finding and allGood false, no message appears.
    if (found.legendWithoutWiring && found.duplicateLegend) {
        text = L"図面に作図されていない凡例情報と重複する凡例情報があります。　";
        icon = host::MessageBoxIcon::Information;
    } else if (found.legendWithoutWiring) {
        text = L"図面に作図されていない凡例情報があります。　";
    } else if (found.duplicateLegend) {
        text = L"重複する凡例情報があります。　";
    } else if (allGood) {
        text = L"図面はすべて整合性がとれています。　";
        icon = host::MessageBoxIcon::Information;
    } else {
        return;
    }
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok, icon);
}

// Makes the wire-count mark file of each element that has none in the wire-count folder.
void EnsureWireCountMarks()
{
    const std::wstring folder = LegendState().wireCountFolder + L"\\";
    for (const LegendElement& element : LegendState().legendElements) {
        std::wstring name = element.kindText;
        // "R-AB" and "AB" share the mark file of "AB"; a file that exists is left as it is.
        if (host::StartsWithCaseless(name, L"R-"))
            name = name.substr(2);
        if (name.empty())
            continue;
        const std::wstring file = WirePatternDxfName(folder, name);
        if (file.empty())
            continue;
        std::error_code error;
        if (!std::filesystem::exists(host::PathArg(file).Resolve(), error))
            (void)MakeWirePatternDxf(folder, name);
    }
}

}  // namespace

double ComputeLegendLineLength()
{
    WireLegendState& state = LegendState();
    double length = -1.0;
    for (const LegendEntry& entry : state.legendEntries)
        length = std::max(length, entry.rightEnd.x - entry.leftEnd.x);
    // Scale 50 with a wiring length of 30 gives 1500, scale 50 with a wiring length of 0 gives 50
    // * 20 = 1000, and a scale of 0.5 or less gives 2000.
    if (state.legendEntries.empty() || length < 0.5) {
        const double scale = state.drawingScale;
        const double wiring = state.settings.wiringLength;
        if (scale > 0.5 && wiring > 0.5)
            length = scale * wiring;
        else if (scale > 0.5)
            length = scale * 20.0;
        else
            length = 2000.0;
    }
    return length;
}

void BuildLegendLayoutTable()
{
    std::vector<LegendLayoutRow> rows;
    for (const LegendElement& element : LegendState().legendElements)
        rows.push_back({L"未定義", element.kindText, element.legendDrawingName, element.wireName,
                        element.layer, element.textLayer, RacewayKind(element.kindText) ? 1 : 0,
                        element.sourceRoute});
    LegendState().legendLayout = std::move(rows);
}

LegendCheckOutcome RunLegendCheck(std::wstring_view folder, const host::StringList& targets)
{
    WireLegendState& state = LegendState();
    ReleaseSurveyedDrawings();  // the former run's ids are read no more
    state.wireKinds.clear();
    state.legendEntries.clear();
    state.legendTexts.clear();
    for (std::size_t i = 0; i < targets.size(); ++i)
        (void)CollectLegendData(static_cast<int>(i), GroupDrawingPath(folder, targets[i]));

    state.legendLineLength = -1.0;
    state.legendLineLength = ComputeLegendLineLength();

    // Colours go on in turn and the last one stays: the set colour on all legends of the current
    // drawing, then the warning colour, then the duplicate colour. A judged legend that is both
    // unused and duplicated ends in the duplicate colour but raises both flags.
    for (const LegendEntry& entry : state.legendEntries)
        if (entry.drawingIndex == 0)
            PaintLegend(entry, state.settings.setColour);

    LegendCheckOutcome found;
    for (LegendEntry& entry : state.legendEntries) {
        if (!IsJudged(entry))
            continue;
        // The kinds come from all targets, so wiring in another drawing of the group counts as
        // use. The match is exact, unlike the search for a legend further down, which drops "U-".
        // notInUse is set for every judged entry, but only the current drawing is painted and
        // reported.
        const bool used = std::any_of(state.wireKinds.begin(), state.wireKinds.end(),
                                      [&](const WireKindEntry& kind) {
                                          return kind.kindText == entry.kindText &&
                                                 kind.wireName == entry.wireName;
                                      });
        entry.notInUse = used ? 0 : 1;
        if (!used && entry.drawingIndex == 0) {
            PaintLegend(entry, state.settings.warningColour);
            found.legendWithoutWiring = true;
        }
    }
    for (const LegendEntry& entry : state.legendEntries)
        if (entry.drawingIndex == 0 && entry.duplicate == 1 && IsJudged(entry)) {
            PaintLegend(entry, state.settings.duplicateColour);
            found.duplicateLegend = true;
        }

    state.legendElements.clear();
    for (const WireKindEntry& kind : state.wireKinds) {
        if (BeginsU(kind.kindText))
            continue;
        const bool hasLegend = std::any_of(
            state.legendEntries.begin(), state.legendEntries.end(), [&](const LegendEntry& legend) {
                // A legend "U-AB" serves the kind "AB" when the wire names agree, so that kind is
                // not listed as missing.
                return WithoutU(legend.kindText) == WithoutU(kind.kindText) &&
                       legend.wireName == kind.wireName;
            });
        // Kinds that share kind text and wire name give one element, with the layer and object of
        // the first.
        const bool listed = std::any_of(
            state.legendElements.begin(), state.legendElements.end(),
            [&](const LegendElement& e) { return e.kindText == kind.kindText && e.wireName == kind.wireName; });
        if (hasLegend || listed)
            continue;
        LegendElement element;
        element.kindText = kind.kindText;
        element.wireName = kind.wireName;
        element.legendDrawingName = kind.legendDrawingName;
        element.layer = kind.layer;
        element.textLayer = kind.layer;
        element.sourceRoute = kind.object;
        state.legendElements.push_back(std::move(element));
    }
    found.kindsWithoutLegend = state.legendElements.size();

    if (state.legendElements.empty()) {
        ShowLegendCheckMessage(found, true);
        return found;
    }
    ShowLegendCheckMessage(found, false);
    EnsureWireCountMarks();
    if (!state.legendEntries.empty())
        (void)ReadLegendTexts();
    BuildLegendLayoutTable();
    // Sent last, when the mark files and the layout table for the placement are done.
    TypeCommand(L"KX_DRAWHANREI\n");
    return found;
}

}  // namespace kxplot
