// The route-part palette: its record line and height from the owner route palette, its opening
// in the palette set "部品配置" and the drag, and the riser and other-part commands of the
// route palettes.
#include "tarvo/equipment/palette/kiki_route_part_opener.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_tooltips.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/common/routines/other_part.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/part_drawing_check.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/wiring/wiring_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/ui/messages.h"

#include <optional>
#include <utility>

namespace tarvo::equipment {
namespace {

namespace ids = kiki;
namespace ctl = duct::controls;

// Opens the placement palette for a part that belongs to a route and starts its drag. Each Run
// command settles the drawing, the name prefix and the part type, and ReadRoutePartOwner takes a
// snapshot of the route palette that is open for that type. OpenRoutePartPalette then opens the
// palette, fills in the owner's values and the link text, applies the route defaults and runs the
// drag. The shared placement record carries drawing, table path and view number between these
// steps, so they depend on their order. Afterwards FinishRestart either passes on a pending
// restart or drops it.
constexpr wchar_t kRiserPrefix[] = L"RBS";
constexpr wchar_t kOtherPrefix[] = L"RB";
constexpr wchar_t kRoutePartsSetTitle[] = L"部品配置";
constexpr wchar_t kRoutePartsCaption[] = L"経路部品配置";
constexpr wchar_t kDefaultLinetype[] = L"CONTINUOUS";
constexpr wchar_t kDefaultLineWeight[] = L"15";
constexpr int kWiringHeight = 288, kFlexPipeHeight = 356, kConduitHeight = 282;
constexpr int kDuctThirdSelection = 430;
// These three lists name controls of the owner palette; they go into the new palette's
// m_disabledIds when the owner has a window.
const std::vector<int> kPipeSelectors = {353, 354};
const std::vector<int> kWiringSelectors = {265, 276};
const std::vector<int> kDuctSelectors = {401, 402};

// Compares the whole text: the other-part prefix "RB" is the beginning of "RBS" but does not count
// as a riser.
bool IsRiser(const std::wstring& prefix)
{
    return prefix == kRiserPrefix;
}

// A riser of the pipe, flexible-pipe or box route keeps its owner's product table and takes the
// owner's riser text after its product key.
bool TakesOwnerProduct(const std::wstring& prefix, int type)
{
    return (type == kRoutePartPipe && IsRiser(prefix)) || type == kRoutePartFlexPipe ||
           (type == kRoutePartBoxRoute && IsRiser(prefix));
}

// The link text carries two linetype and weight pairs. The duct owner fills them with its single
// and double styles; owners that know just their current mode repeat one pair.
host::StringList TwiceEach(const std::wstring& linetype, const std::wstring& weight)
{
    return {linetype, weight, linetype, weight};
}

// A null window gives an empty text, so callers need no test of their own.
std::wstring ChildText(host::WindowHandle window, int id)
{
    return window.IsNull() ? std::wstring() : window.Child(id).Text();
}

RoutePartOwner PipeOwner()
{
    RoutePartOwner owner;
    CPipeView* pipe = pipe::LivePipePalette();
    // Even without a palette the four styles are filled, so the link text keeps its number of
    // fields.
    if (pipe == nullptr) {
        owner.lineStyles = TwiceEach(kDefaultLinetype, kDefaultLineWeight);
        return owner;
    }
    const pipe::PipeViewReads reads;
    owner.palette = FindPalette(PaletteKind::Pipe);
    owner.window = pipe->Handle();
    owner.productPath = pipe->m_strRouteTable;
    // A pipe riser's link holds the material where every pipe part holds it (field 4).
    owner.riserText = reads.MaterialBoxText(*pipe);
    owner.doubleLineDrawing = reads.DoubleLine(*pipe);
    owner.lineStyles =
        owner.doubleLineDrawing
            ? TwiceEach(pipe->m_strDoubleLineType, pipe->m_strDoubleLineWeight)
            : TwiceEach(pipe->m_strSingleLineType, pipe->m_strSingleLineWeight);
    owner.heightText = reads.HeightText(*pipe);
    owner.displayFactor = pipe->m_dDrawingScale;
    return owner;
}

RoutePartOwner DuctOwner()
{
    RoutePartOwner owner;
    CDuctView* duct = duct::DuctPalette();
    const host::WindowHandle window = PaletteWindow(PaletteKind::Duct);
    // Both the view and its window are needed. The four empty texts still produce their bars in
    // the link text, which keeps the line mode in its place.
    if (duct == nullptr || window.IsNull()) {
        owner.lineStyles = {L"", L"", L"", L""};
        return owner;
    }
    owner.palette = FindPalette(PaletteKind::Duct);
    owner.window = window;
    owner.productPath = duct->m_strPartsTable;
    owner.lineStyles = {duct->m_strSingleLinetype, duct->m_strSingleLineWeight,
                        duct->m_strDoubleLinetype, duct->m_strDoubleLineWeight};
    owner.heightText = duct->m_strFL;
    owner.category3 = ChildText(window, kDuctThirdSelection);
    const double factor = duct::DuctEngine().route.DisplayFactor;
    // A factor of 0.01 or less counts as not set: 0 becomes 1, while 0.5 stays 0.5.
    owner.displayFactor = factor > 0.01 ? factor : 1.0;
    return owner;
}

RoutePartOwner WiringOwner()
{
    RoutePartOwner owner;
    CWiringView* wiring = wiring::WiringPalette();
    // No line styles are filled for wiring, because RoutePartLinkText writes none for this type.
    if (wiring == nullptr)
        return owner;
    owner.palette = FindPalette(PaletteKind::Wiring);
    owner.window = wiring->Handle();
    owner.productPath = wiring->m_strSpecCsv;
    owner.heightText = ChildText(owner.window, kWiringHeight);
    return owner;
}

// The flexible-pipe and conduit palettes: their window's texts when one is open.
RoutePartOwner WindowOwner(PaletteKind kind, int heightId)
{
    RoutePartOwner owner;
    owner.palette = FindPalette(kind);
    owner.window = PaletteWindow(kind);
    // An id of 0 means there is no height control to read.
    if (heightId != 0)
        owner.heightText = ChildText(owner.window, heightId);
    return owner;
}

// The box-route palette: its kind table, its diameter after a riser's product key, and the line
// type and weight of its line mode twice; the defaults without a palette.
RoutePartOwner BoxRouteOwner()
{
    RoutePartOwner owner;
    // No height is read here, since OpenRoutePartPalette gives box-route parts the height "0".
    const CBoxView* box = rack::box::BoxPaletteWindow();
    if (box == nullptr) {
        owner.lineStyles = TwiceEach(kDefaultLinetype, kDefaultLineWeight);
        return owner;
    }
    owner.palette = FindPalette(PaletteKind::BoxRoute);
    owner.window = box->Handle();
    owner.productPath = box->kindTablePath;
    owner.riserText = box->diameter;
    owner.doubleLineDrawing = box->DoubleLine();
    owner.lineStyles = owner.doubleLineDrawing
                           ? TwiceEach(box->doubleLineType, box->doubleLineWeight)
                           : TwiceEach(box->singleLineType, box->singleLineWeight);
    return owner;
}

// Empty fields are kept, so n bars give n + 1 fields: "1||||" gives "1" and four empty ones. An
// empty text gives one empty field, so the result has at least one entry.
std::vector<std::wstring> SplitFields(const std::wstring& text)
{
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    for (std::size_t bar = text.find(L'|'); bar != std::wstring::npos;
         start = bar + 1, bar = text.find(L'|', start))
        fields.push_back(text.substr(start, bar - start));
    fields.push_back(text.substr(start));
    return fields;
}

// Kind and depth go together: 2 and 2 for ducts, 3 and 3 for wiring, 1 and 2 for the other types.
std::wstring ProductKeyOf(int type, const std::wstring& productPath)
{
    const int kind = type == kRoutePartDuct ? 2 : type == kRoutePartWiring ? 3 : 1;
    const int depth = type == kRoutePartDuct ? 2 : type == kRoutePartWiring ? 3 : 2;
    std::wstring key;
    KxComn_SplitProduct(key, kind, productPath.c_str(), nullptr, depth);
    return key;
}

// Flexible-pipe, conduit and box-route parts share palette kind 1; other types pass their own
// number.
int PaletteKindOf(int type)
{
    return type == kRoutePartFlexPipe || type == kRoutePartConduit || type == kRoutePartBoxRoute
               ? 1
               : type;
}

// Unlike the palette kind, just the box route is mapped here; flexible pipe and conduit keep their
// own number for ApplyRouteDefaults to choose the part folder by.
int RouteKindOf(int type)
{
    return type == kRoutePartBoxRoute ? 1 : type;
}

// In a section drawing the route part goes on layer "0" when the drawing has it.
void UseLayerZeroInSectionDrawing()
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) !=
        CSecCtrl::kSectionDrawingRole)
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // The id is carried out of the inner block so that the layer table is released before the
    // current layer is changed.
    std::optional<host::ObjectId> zero;
    if (auto table = host::OpenForRead<host::SymbolTable>(db->LayerTableId()))
        if (auto found = table->GetId(L"0"))
            zero = *found;
    if (zero)
        (void)db->SetCurrentLayer(*zero);
}

// A pipe or conduit part is drawn from its drawing on the current layer, and the parts pane opens
// the duct palette after the pipe palette, which leaves the duct's layer current: the layer the
// palette found for the route's use (its part folder in the route layer table) becomes current,
// so that the part and its members go on the pipe route's layer.
void MakePartLayerCurrent(int type, const CKikiDlg& palette)
{
    if (type != kRoutePartPipe && type != kRoutePartConduit)
        return;
    // ApplyRouteDefaults falls back to layer "0" when its lookup finds nothing, but returns early
    // without a standard-parts setting. If the name is empty then, the drawing's current layer
    // stays.
    if (!palette.m_layer.empty())
        KxComn_SetCurLayer(palette.m_layer.c_str(), 0);
}

// The line mode every new palette starts in, set for one opening and always put back.
class DoubleLineDefaultScope {
public:
    // The old value is saved even when nothing is forced, so the destructor can restore it without
    // a condition.
    explicit DoubleLineDefaultScope(bool force) : m_saved(ChosenPart().ChosenDoubleLine)
    {
        if (force)
            ChosenPart().ChosenDoubleLine = true;
    }
    // Runs on each way out of the enclosing scope, early returns included.
    ~DoubleLineDefaultScope() { ChosenPart().ChosenDoubleLine = m_saved; }
    // A copy would put the saved value back a second time, at the end of its own life.
    DoubleLineDefaultScope(const DoubleLineDefaultScope&) = delete;
    DoubleLineDefaultScope& operator=(const DoubleLineDefaultScope&) = delete;

private:
    bool m_saved;
};

// The parts command sent again after a cancelled placement; a design-manager installation
// keeps the one it had.
void SetPartsCommand(const wchar_t* command)
{
    // The test applies to non-empty commands alone: an empty one clears the stored command in a
    // design-manager installation too.
    if (command[0] != L'\0' && host::PathExists(GetDrawManagerCsvPath()))
        return;
    KikiPlacement().partsCommand = command;
}

// After the drag: the command restarts in the drawing the palette left for, else the restart is
// forgotten.
void FinishRestart(CKikiDlg* palette)
{
    // Also accepts a null palette, which is treated as having no restart pending.
    host::Document* restart = palette != nullptr ? palette->m_update.restartDocument : nullptr;
    if (restart != nullptr) {
        // Posted, not sent, so the menu window handles it later from its message queue. The
        // restart command and the document are left in place in this case.
        if (const host::WindowHandle menu = PaletteWindow(PaletteKind::Menu); !menu.IsNull())
            (void)host::Post(menu, kKxMenuDocument, 1, host::LParamFromPointer(restart));
        return;
    }
    // With no document pending, the command is cleared so that a later drag does not find it.
    KikiPlacement().restartCommand.clear();
    if (palette != nullptr)
        palette->m_update.restartDocument = nullptr;
}

}  // namespace

// The texts are those at the moment of the call; an unknown type gives an owner with nothing
// filled in.
RoutePartOwner ReadRoutePartOwner(int type)
{
    switch (type) {
        case kRoutePartPipe:
            return PipeOwner();
        case kRoutePartDuct:
            return DuctOwner();
        case kRoutePartWiring:
            return WiringOwner();
        case kRoutePartFlexPipe:
            return WindowOwner(PaletteKind::FlexPipe, kFlexPipeHeight);
        case kRoutePartConduit:
            return WindowOwner(PaletteKind::Conduit, kConduitHeight);
        case kRoutePartBoxRoute:
            return BoxRouteOwner();
        default:
            return {};
    }
}

std::wstring RoutePartLinkText(const std::wstring& prefix, int type, const RoutePartOwner& owner,
                               int viewType, int doubleLine)
{
    std::wstring line = ProductKeyOf(type, owner.productPath);
    // These parts carry a fixed key in place of the one from the owner's product table. A conduit
    // part in view 2 gives "1|||||02|".
    if ((type == kRoutePartPipe && !IsRiser(prefix)) || type == kRoutePartConduit)
        line = L"1||||";
    // Goes directly after the key and before the bar of the view number, so it completes the key's
    // last field. For flexible pipe the text is empty, as WindowOwner does not fill it.
    if (TakesOwnerProduct(prefix, type))
        line += owner.riserText;
    line += host::Format(L"|%02d|", viewType);
    // Only these types go on with four styles and the line mode. A non-riser pipe part in view 2
    // with the default styles and single line gives "1|||||02|CONTINUOUS|15|CONTINUOUS|15|0|".
    if (type == kRoutePartPipe || type == kRoutePartDuct || type == kRoutePartBoxRoute) {
        for (const std::wstring& style : owner.lineStyles)
            line += style + L"|";
        line += doubleLine != 0 ? L"1|" : L"0|";
    }
    return line;
}

// "-300" becomes "300" and "300" becomes "-300"; "0", an empty text and text that is no number
// stay as they are. A leading minus is cut off without reading the rest as a number.
std::wstring SignTurnedHeightText(const std::wstring& text)
{
    if (!text.empty() && text.front() == L'-')
        return text.substr(1);
    const std::optional<double> value = host::ParseRealStrict(text);
    return value && *value > 0 ? L"-" + text : text;
}

void OpenRoutePartPalette(const std::wstring& drawing, const std::wstring& prefix, int type,
                          const RoutePartOwner& owner, std::vector<int> controlIds,
                          const std::wstring& table)
{
    // Done first, so that the layer chosen later by MakePartLayerCurrent still wins for pipe and
    // conduit parts.
    UseLayerZeroInSectionDrawing();
    // Taken before the new palette is opened, and only when the palette now open has a restart
    // pending; otherwise the part starts from the defaults.
    std::optional<KikiSavedSettings> saved;
    if (CKikiDlg* open = KikiPalette(); open != nullptr && open->m_update.restartDocument != nullptr)
        saved = open->SaveSettings();
    KikiPartRecord part;
    part.drawing = drawing;
    KikiPlacement().currentPart.drawing = drawing;
    // A table passed by the caller goes first; otherwise the attribute file belonging to the
    // drawing's name is used. The tooltip call below reads this path.
    KikiPlacement().currentPart.tablePaths[0] =
        !table.empty() ? table : kxcomn::PartDrawingNamesOf(drawing).attributeFile;
    KikiPlacement().currentPart.doubleLine = 0;
    // The part's description gives the magnification for this drawing scale ("倍率：").
    KxComn_GetToolTip(drawing.c_str(), part.second, 0, false,
                      &KikiPlacement().currentPart.tablePaths[0]);
    CKikiDlg* palette = OpenKikiPalette(part, PaletteKindOf(type), 1, kRoutePartsSetTitle);
    if (palette == nullptr)
        return;
    // Covers the case where the owner draws double lines but the new palette starts in single-line
    // mode.
    if (type == kRoutePartPipe && palette->m_doubleLine == 0 && owner.doubleLineDrawing) {
        // The block scale then equals the magnification.
        palette->m_scale = 1.0;
        (void)palette->TransferData(false);
    }
    // Cleared here and filled again further down just for parts that take the owner's product
    // table.
    palette->m_partTable.clear();
    palette->m_ownerPalette = owner.palette;
    palette->m_ownerWindow = owner.window;
    // Without an owner window there are no controls to name, so the list stays empty.
    palette->m_disabledIds = owner.window.IsNull() ? std::vector<int>{} : std::move(controlIds);
    std::wstring height;
    switch (type) {
        case kRoutePartPipe:
            // In this mode the owner's height text is used with its sign turned.
            height = AddInSettings().plusMinusMode == 1 ? SignTurnedHeightText(owner.heightText)
                                                        : owner.heightText;
            break;
        case kRoutePartBoxRoute:
            height = L"0";
            break;
        default:
            height = owner.heightText;
            break;
    }
    // Replaces the table path set before the palette was opened. The view number has to become 1
    // before the link text is built, since the text records it as "01".
    if (TakesOwnerProduct(prefix, type)) {
        palette->m_partTable = owner.productPath;
        KikiPlacement().currentPart.tablePaths[0] = owner.productPath;
        KikiPlacement().currentViewNumber = 1;
    }
    // Built only now because it needs the final view number and the line mode the new palette came
    // up with.
    const std::wstring line = RoutePartLinkText(prefix, type, owner,
                                                KikiPlacement().currentViewNumber,
                                                palette->m_doubleLine);
    (void)palette->Handle().SetText(kRoutePartsCaption);
    palette->m_partName = prefix;
    // Read from the product table even when the link text starts with the fixed key, so the
    // categories still follow the owner's route. Field 0 is skipped: "1|A|B" gives categories A
    // and B. With two fields or fewer the palette keeps its own values.
    const std::vector<std::wstring> key = SplitFields(ProductKeyOf(type, owner.productPath));
    if (key.size() > 2) {
        palette->m_category1 = key[1];
        palette->m_category2 = key[2];
    }
    if (type == kRoutePartDuct)
        palette->m_category3 = owner.category3;
    else if (type == kRoutePartWiring)
        palette->m_category3 = SplitFields(line).size() > 1 ? SplitFields(line)[1] : L"";
    // Link text, part name, categories, owner window and initial height must all be set by the
    // time ApplyRouteDefaults runs; it reads them to choose the part folder, the layer and the
    // height.
    palette->m_linkText = line;
    palette->m_scaleBase = 0.01;
    palette->m_initHeight = height;
    (void)palette->ApplyRouteDefaults(RouteKindOf(type));
    // Needs the layer that ApplyRouteDefaults has just chosen.
    MakePartLayerCurrent(type, *palette);
    // The line mode is already written into the link text, and the disabled check holds the user
    // to it.
    ctl::Enable(palette->Item(ids::kDoubleLineCheck), false);
    // Other types use 1.0, whatever their owner holds.
    palette->m_routeFactor = type == kRoutePartPipe || type == kRoutePartDuct
                                 ? owner.displayFactor
                                 : 1.0;
    // Comes after the defaults, so that the settings saved from the interrupted placement replace
    // them.
    if (saved)
        palette->RestoreSettings(*saved);
    // Set after the restore, so it follows the part being opened now.
    palette->m_work.riserOfSource = type == kRoutePartPipe && IsRiser(prefix);
    // Risers run the drag with 2 as the last argument, other parts with 1.
    RunPaletteDrag(*palette, 0, IsRiser(prefix) ? 2 : 1);
    // Asks for the palette again instead of using the pointer from before the drag, since the
    // palette may be gone by now.
    FinishRestart(KikiPalette());
}

// Differs from the other two stand commands in its drawing, which comes from RiserPartPath and not
// from the chosen part.
void RunPipeStandCommand()
{
    SetPartsCommand(L"");
    OpenRoutePartPalette(RiserPartPath(), kRiserPrefix, kRoutePartPipe,
                         ReadRoutePartOwner(kRoutePartPipe), kPipeSelectors);
}

void RunFlexPipeStandCommand()
{
    // The flexible-pipe palette's riser button chose the drawing; the palette is the owner.
    SetPartsCommand(L"");
    OpenRoutePartPalette(ChosenPart().ChosenPartDrawing, kRiserPrefix, kRoutePartFlexPipe,
                         ReadRoutePartOwner(kRoutePartFlexPipe), kPipeSelectors);
}

void RunBoxRouteStandCommand()
{
    SetPartsCommand(L"");
    OpenRoutePartPalette(ChosenPart().ChosenPartDrawing, kRiserPrefix, kRoutePartBoxRoute,
                         ReadRoutePartOwner(kRoutePartBoxRoute), kPipeSelectors);
}

// Opens under the riser prefix, so the drag runs as for a riser; the link text still gets no riser
// text, because TakesOwnerProduct does not include wiring.
void RunWiringOtherCommand()
{
    SetPartsCommand(L"");
    // A drawing set through OtherPart goes before the one chosen in the part selection.
    const std::wstring drawing =
        OtherPart().path.empty() ? ChosenPart().ChosenPartDrawing : OtherPart().path;
    OpenRoutePartPalette(drawing, kRiserPrefix, kRoutePartWiring,
                         ReadRoutePartOwner(kRoutePartWiring), kWiringSelectors);
}

void RunDuctOtherCommand()
{
    // Cancelling the placement can send this command again; the stand commands store an empty one.
    SetPartsCommand(L"KX_DUCT_PARTS");
    OpenRoutePartPalette(ChosenPart().ChosenPartDrawing, kOtherPrefix, kRoutePartDuct,
                         ReadRoutePartOwner(kRoutePartDuct), kDuctSelectors,
                         ChosenPart().ChosenPartTable);
}

void RunPipeOtherCommand()
{
    const std::wstring drawing = gblRoutePart_drawingPath.empty() ? ChosenPart().ChosenPartDrawing
                                                                  : gblRoutePart_drawingPath;
    // A drawing that is missing or cannot be read whole would leave the drag without a part.
    if (const auto fault = PartDrawingFault(drawing)) {
        RefusePartPlacement(*fault + L"; the part is not placed");
        return;
    }
    // Stored before the palette opens, because FinishRestart decides after the drag whether it is
    // kept.
    KikiPlacement().restartCommand = L"KX_PIPE_OTHER";
    // Parts of a conduit route open with the conduit palette as their owner.
    const bool conduit = gblRoute_conduitParts;
    SetPartsCommand(conduit ? L"KX_DENRO_PARTS" : L"KX_PIPE_PARTS");
    // A named local, so the forced double line lasts until this function returns and covers the
    // palette's opening and drag. For pipe parts nothing is forced.
    const DoubleLineDefaultScope lineMode(conduit);
    const int type = conduit ? kRoutePartConduit : kRoutePartPipe;
    // Same order of choice as for the drawing: the route part's own table path first, then the
    // chosen part's.
    const std::wstring table =
        gblRoutePart_tablePath.empty() ? ChosenPart().ChosenPartTable : gblRoutePart_tablePath;
    OpenRoutePartPalette(drawing, kOtherPrefix, type, ReadRoutePartOwner(type),
                         conduit ? kWiringSelectors : kPipeSelectors, table);
}

}  // namespace tarvo::equipment
