// Who replaces a stand-in: the engines of the suite by name, and the work still to come by the
// title it is filed under. Stand-in declarations name their owner with these, so one owner reads
// the same everywhere and the listing counts it once.
#pragma once

#include <string_view>

namespace tarvo::owner {

// Engines of the main plug-in; each is declared loaded by the plug-in's load (DeclareOwnerLoaded).
inline constexpr std::string_view kMainPlugInShell =
    "Main plug-in start-up, command registration, reactors and UI shell";
inline constexpr std::string_view kDialogBar =
    "Main dialog bar, composite-drawing palette and drawing set-up";
inline constexpr std::string_view kSharedRoutines =
    "Main plug-in shared routines, project files and the KXF figure format";
inline constexpr std::string_view kDuctConstruction = "Duct route construction and redraw";
inline constexpr std::string_view kDuctCoreSymbols =
    "Duct route core, symbols and library readers";
inline constexpr std::string_view kDuctCoreDrag = "Duct route core, drag and fitting insertion";
inline constexpr std::string_view kDuctCorePlan = "Duct route core, plan drawing and rebuild";
inline constexpr std::string_view kDuctPalette = "Duct palette and duct commands";
inline constexpr std::string_view kDuctFittings = "Duct fittings";
inline constexpr std::string_view kFlexibleDuctEngine =
    "Flexible-duct route engine and shared duct-fitting blocks";

// Engines of the suite not in it yet, by subsystem.
inline constexpr std::string_view kPipeCommon =
    "Pipe route common functions and pipe edit engine";
inline constexpr std::string_view kEquipmentPlacement =
    "Equipment placement palette and placement engine";
inline constexpr std::string_view kEquipmentTools = "Equipment tools";
inline constexpr std::string_view kParametricParts = "Parametric parts";
inline constexpr std::string_view kAnnotationPlacement = "Annotation placement";
inline constexpr std::string_view kAnnotationEditing = "Annotation editing";
inline constexpr std::string_view kWiringRoutes = "Wiring routes";
inline constexpr std::string_view kRackEngine = "Cable-rack route engine";
inline constexpr std::string_view kRackPalettes = "Cable-rack, conduit and box-route palettes";
inline constexpr std::string_view kFlexiblePalettes = "Flexible duct and flexible pipe palettes";
inline constexpr std::string_view kRouteEditEngine =
    "Route attribute pane, clipping and route-edit engine";
inline constexpr std::string_view kRiserNotes =
    "Riser notes: placing one note for up to ten risers, its route pieces and flow arrows, the "
    "riser-note menu, size change, leader stretch and arrow reversal";
inline constexpr std::string_view kRouteRework = "Route rework, route-edit dialogs and slopes";
inline constexpr std::string_view kSections =
    "Sections, break marks and hidden-line processing";
inline constexpr std::string_view kAddInInterface =
    "Add-in interface of the main plug-in and automatic routing";
inline constexpr std::string_view kDesignManager =
    "Design manager, history bar and small controls";
inline constexpr std::string_view kVirtualGrid =
    "Virtual grid control and parametric dimension dialogs";
inline constexpr std::string_view kTakeOffReport = "Quantity take-off report";
inline constexpr std::string_view kPipePalette =
    "Pipe palette, pipe commands and parts preview pane";
inline constexpr std::string_view k3DModelView = "3D model view of routes and equipment";

// Work still to come, by the opening words of the title it is filed under.
inline constexpr std::string_view kPipeFoundations = "Pipe route foundations";
inline constexpr std::string_view kPipePaletteWindow = "The pipe palette";
inline constexpr std::string_view kPartsPreviewPane = "The parts preview pane";
inline constexpr std::string_view kPartPlacing =
    "Placing a part: the placement engine at an accepted point";
inline constexpr std::string_view kRoutePartPicker = "Route parts chosen in the route part picker";
inline constexpr std::string_view kPartsPalettes =
    "Parts palettes, the design manager, view starts and composite drawings";
inline constexpr std::string_view kPipeHeightChange =
    "Pipe height change: level-change fittings regenerated, rise and drop fittings rebuilt, "
    "reducers at fitting ports, 45-degree level changes and reference heights";
inline constexpr std::string_view kPipeRouteDrawing =
    "Drawing a pipe route: start, live preview of the next segment, accepted points and the "
    "commit of straight runs with their records";
inline constexpr std::string_view kPipeLinkedSections =
    "Pipe routes across linked plan and section drawings";
inline constexpr std::string_view kPipeSizeChange =
    "Pipe size change, the pipe edit commands, slopes along a pipe route, crossing fittings and "
    "the change of pipe kind, material and size";
inline constexpr std::string_view kWiringPalette = "The wiring palette";
inline constexpr std::string_view kWiringDrawing = "Drawing a wiring route from the palette";
inline constexpr std::string_view kWiringRework = "Reworking drawn wiring";
inline constexpr std::string_view kRackDrawing = "Drawing a cable-rack route";
inline constexpr std::string_view kBoxRoutes = "Box routes of pits joined by sloped pipes";
inline constexpr std::string_view kRouteIdentity =
    "Route pieces keep their notes, hidden-line gaps and identity when they are redrawn, rebuilt "
    "or replaced";
inline constexpr std::string_view kHiddenLines =
    "Hidden lines and break marks for the user: settings, hiding by selection, pick and rectangle, "
    "swapping, revival, the hidden-line tool and dialogs, route clipping, and the hidden_lines "
    "example";
inline constexpr std::string_view kPipeSections = "Pipe sections";
inline constexpr std::string_view kFlexibleDuctRoutePreview =
    "Flexible-duct route preview: the fittings a flexible-duct route will get are shown at every "
    "route point while it is drawn";
inline constexpr std::string_view kRoutePicking =
    "Picking route parts, the height pick with its hooks, connected-part searches and the route "
    "edit's end checks";
inline constexpr std::string_view kPartGeomLibrary = "The parametric-part library PartGeom";
inline constexpr std::string_view kRackPieceEngine = "Cable-rack engine";
inline constexpr std::string_view kPipePaletteButtons =
    "Pipe palette buttons and messages, the drag's right-click menu";

}  // namespace tarvo::owner
