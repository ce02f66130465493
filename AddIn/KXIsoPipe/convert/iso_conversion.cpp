/*
 * Turns the model space of the working database into its isometric form in one pass over the
 * entity ids followed by a fixed run of drawing steps. ConvertToIsometric takes the part kind from
 * the name: symbol kinds are replaced at once by ConvertSymbol, four kinds are filed for later,
 * and the rest is merely moved to its height. The lists in Conversion() carry the state between
 * the steps, so they are cleared first and filled before the route lines are drawn. The plan
 * sources are erased last, because the line drawing still reads their records, connection points
 * and positions.
 */
#include "AddIn/KXIsoPipe/convert/iso_conversion.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/convert/equipment.h"
#include "AddIn/KXIsoPipe/convert/route_lines.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/pipe_note_settings.h"
#include "AddIn/KXIsoPipe/shared/hidden_marks.h"
#include "AddIn/KXIsoPipe/shared/iso_view.h"
#include "AddIn/KXIsoPipe/shared/part_block_copy.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "AddIn/KXIsoPipe/symbols/part_symbols.h"
#include "AddIn/KXIsoPipe/symbols/part_view.h"
#include "AddIn/KXIsoPipe/symbols/rbr_symbols.h"
#include "AddIn/KXIsoPipe/symbols/vertical_turn.h"
#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/view.h"

namespace kxisopipe {

namespace {

bool IsTurnedCode(int code)
{
    return (code >= 3 && code <= 6) || (code >= 13 && code <= 16);
}

// The source's line look on its symbol, the members by block.
void StyleSymbol(host::ObjectId source, host::ObjectId symbol)
{
    std::wstring layer;
    std::wstring linetype;
    int weight = 0;
    int colour = 256;
    if (RootComn_GetRootLineInfo(source, nullptr, layer, linetype, weight, colour) != 0)
        return;
    // With eight or more link fields, linetype and weight come from fields 6 and 7 instead of the
    // root line; layer and colour stay those of the root line.
    const host::StringList link = LinkFields(source);
    if (link.size() >= 8) {
        linetype = link[6];
        weight = host::WtoI(link[7]);
    }
    KxComn_ExChangeProperties(symbol, layer.c_str(), linetype.c_str(), weight, colour, 0, 0);
}

void ConvertSymbol(host::ObjectId source, double height)
{
    ConversionIds& ids = Conversion();
    // Source and symbol are pushed once per call, even when the symbol stays null, so the same
    // index in symbolSrcIds and symbolIsoIds names a pair. MapToIsoIds and EraseConvertedSources
    // depend on that.
    ids.symbolSrcIds.push_back(source);
    int code = 0;
    (void)GetPartViewCode(source, code);
    int angle = 0;
    (void)GetPartAngle(source, angle);
    host::ObjectId symbol;
    bool viewed = false;
    if (MakeProgPartSymbol(source, code, angle, symbol)) {
        viewed = true;
    } else if (IsTurnedCode(code)) {
        MakeVerticalPartSymbol(source, code, VerticalVariant(code), angle, symbol);
        viewed = true;
    }
    if (viewed) {
        // A part handled by one of the two makers above may still have no symbol; a plain copy of
        // its block then stands in.
        if (symbol.IsNull())
            (void)DuplicatePartBlock(source, symbol);
        MoveEntityZ(symbol, height);
    } else {
        // A last field of 0 skips the view symbol and goes straight to the block copy below, which
        // also catches a view symbol that could not be made. The -1 of GetLinkLastField counts as
        // nonzero here.
        if (GetLinkLastField(source) != 0 && MakeViewPartSymbol(source, code, angle, symbol)) {
            MoveEntityZ(symbol, height);
            CopyIsoRecords(source, symbol);
        }
        if (symbol.IsNull() && DuplicatePartBlock(source, symbol)) {
            MoveEntityZ(symbol, height);
            CopyIsoRecords(source, symbol);
            DropHiddenMarks(symbol);
        }
    }
    ids.symbolIsoIds.push_back(symbol);
    ids.isoObjIds.push_back(symbol);
    if (!symbol.IsNull())
        StyleSymbol(source, symbol);
}

int CurrentViewIndex()
{
    CViewInfDlg* palette = Palette();
    return palette != nullptr ? palette->GetViewDir() : 0;
}

}  // namespace

int GetLinkLastField(host::ObjectId id)
{
    if (!host::OpenForRead<host::Entity>(id))
        return -1;
    const host::StringList fields = LinkFields(id);
    if (!fields.empty())
        return host::WtoI(fields.back());
    const std::wstring name = PartNameOf(id);
    // Tested before "RT", since a name such as "RTM1" begins with both.
    if (name.starts_with(L"RTM"))
        return 1;
    return name.starts_with(L"RT") ? 0 : -1;
}

void EraseConvertedSources()
{
    const ConversionIds& ids = Conversion();
    for (host::ObjectId id : ids.routeIds)
        (void)RuleComn_eraseAll(id);
    // A source whose symbol is null stays in the drawing, as nothing has replaced it.
    for (std::size_t i = 0; i < ids.symbolSrcIds.size(); ++i)
        if (i < ids.symbolIsoIds.size() && !ids.symbolIsoIds[i].IsNull())
            (void)RuleComn_eraseAll(ids.symbolSrcIds[i]);
    for (host::ObjectId id : ids.rbsIds)
        (void)RuleComn_eraseAll(id);
}

std::wstring ClosingCommand(std::wstring_view isoOption, bool withModels)
{
    if (withModels) {
        // The five characters of ",VSC=" are skipped and the whole remainder is taken: "A,VSC=X"
        // gives "_vscurrent X _zoom _e".
        const std::size_t at = isoOption.find(L",VSC=");
        if (at != std::wstring_view::npos && at > 0)
            return L"_vscurrent " + std::wstring(isoOption.substr(at + 5)) + L" _zoom _e";
    }
    return L"_ZOOM _E";
}

bool ConvertToIsometric()
{
    host::Database* db = host::WorkingDatabase();
    ConversionIds& ids = Conversion();
    // Cleared ahead of the failure exits, so a failed run leaves no ids of an earlier one behind.
    ids.Clear();
    if (db == nullptr) {
        host::Print(host::Format(IsoText(text::kSymbolTableUnread), -1) + L"\n");
        return false;
    }
    if (!db->OpenForRead<host::BlockTable>(db->BlockTableId())) {
        host::Print(host::Format(IsoText(text::kSymbolTableUnread), -1) + L"\n");
        return false;
    }
    host::ObjectIdList members;
    {
        auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (!space) {
            host::Print(host::Format(IsoText(text::kNoModelSpace), -1) + L"\n");
            return false;
        }
        // The ids are listed once before the loop, so symbols added while it runs are not
        // converted in their turn.
        members = space->EntityIds();
    }
    (void)ReadPipeNoteSettings();
    CAttributeData attributes;
    for (host::ObjectId id : members) {
        const double height = host::WtoF(attributes.GetValueAttID(id, L"S401"));
        switch (const int kind = PartKindOfName(PartNameOf(id))) {
            // These kinds produce nothing yet; the steps after the loop work from the conversion's
            // lists.
            case 0:
            case 1:
            case 7:
            case 8:
                (void)ids.Classify(id, kind);
                break;
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 10:
            case 11:
                ConvertSymbol(id, height);
                break;
            // Other entities are kept as they are, shifted to their height, and count as part of
            // the isometric result.
            default:
                MoveEntityZ(id, height);
                ids.isoObjIds.push_back(id);
                break;
        }
    }
    host::ViewParams view = host::CurrentView();
    view.direction = IsoViewDirection(CurrentViewIndex());
    view.twistRad = 0.0;
    (void)host::SetCurrentView(view);

    host::ObjectIdList replaced;
    MakeEquipment3D(replaced);
    PlaceRbrSymbols();
    DrawRouteLines();
    DrawVerticalRuns();
    // Must follow both line steps: they search among the symbol sources and read the route pieces
    // and risers erased here.
    EraseConvertedSources();
    // The list is still needed after this loop: its not being empty is what selects the visual
    // style in the closing command.
    for (host::ObjectId id : replaced)
        (void)RuleComn_eraseAll(id);
    (void)ApiComn_sendCommand(ClosingCommand(IsoOptionText(), !replaced.empty()).c_str(), true,
                              false, true);
    return true;
}

}  // namespace kxisopipe
