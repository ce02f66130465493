// Who replaces a stand-in: the engines of the suite, by name. Stand-in declarations, the command
// table's owners and the engines' own declarations (EngineDeclaration) name them with these, so
// one owner reads the same everywhere and the listing counts it once. An engine built into a
// module declares itself there; an engine no module holds yet is listed "absent".
#pragma once

#include <string_view>

namespace tarvo::owner {

// The main plug-in's shell and shared routines (tarvo/app, tarvo/common).
inline constexpr std::string_view kMainPlugInShell =
    "Main plug-in start-up, command registration, reactors and UI shell";
inline constexpr std::string_view kDialogBar = "Main dialog bar and drawing set-up";
inline constexpr std::string_view kSharedRoutines =
    "Main plug-in shared routines, project files and the KXF figure format";

// The duct engine (tarvo/duct).
inline constexpr std::string_view kDuctConstruction = "Duct route construction and redraw";
inline constexpr std::string_view kDuctCoreSymbols =
    "Duct route core, symbols and library readers";
inline constexpr std::string_view kDuctCoreDrag = "Duct route core, drag and fitting insertion";
inline constexpr std::string_view kDuctCoreGeometry = "Duct route core, fitting geometry";
inline constexpr std::string_view kDuctCorePlan = "Duct route core, plan drawing and rebuild";
inline constexpr std::string_view kDuctPalette = "Duct palette and duct commands";
inline constexpr std::string_view kDuctFittings = "Duct fittings";

// The flexible-duct engine (tarvo/flexduct).
inline constexpr std::string_view kFlexibleDuctEngine =
    "Flexible-duct route engine and shared duct-fitting blocks";
inline constexpr std::string_view kFlexibleDuctParts =
    "Flexible-duct parts and route core";
inline constexpr std::string_view kFlexiblePalettes = "Flexible duct and flexible pipe palettes";

// The pipe engine (tarvo/pipe).
inline constexpr std::string_view kPipeCommon =
    "Pipe route common functions and pipe edit engine";
inline constexpr std::string_view kPipeDrawing = "Pipe route drawing engine";
inline constexpr std::string_view kPipePalette =
    "Pipe palette, pipe commands and parts preview pane";

// Equipment placement (tarvo/equipment).
inline constexpr std::string_view kEquipmentPlacement =
    "Equipment placement palette and placement engine";
inline constexpr std::string_view kEquipmentTools = "Equipment tools";
inline constexpr std::string_view kParametricParts = "Parametric parts";

// The annotation, wiring and rack engines (tarvo/annotation, tarvo/wiring, tarvo/rack).
inline constexpr std::string_view kAnnotationPlacement = "Annotation placement";
inline constexpr std::string_view kAnnotationEditing = "Annotation editing";
inline constexpr std::string_view kWiringRoutes = "Wiring routes";
inline constexpr std::string_view kRackEngine = "Cable-rack route engine";
inline constexpr std::string_view kRackPalettes = "Cable-rack, conduit and box-route palettes";

// The route-edit engine and the sections (tarvo/routeedit, with the section cores below it).
inline constexpr std::string_view kRouteEditEngine =
    "Route attribute pane, clipping and route-edit engine";
inline constexpr std::string_view kRouteRework = "Route rework, route-edit dialogs and slopes";
inline constexpr std::string_view kSections =
    "Sections, break marks and hidden-line processing";

// The exports the add-ins call (tarvo/addin).
inline constexpr std::string_view kAddInInterface = "Add-in interface of the main plug-in";

// Engines no module of the suite holds yet.
inline constexpr std::string_view kDuctSectionBuilders =
    "Section builders of duct routes: duct parts drawn in a section drawing from the plan";
inline constexpr std::string_view kCompositeDrawings =
    "Composite-drawing palette: preview and placement of composite drawings";
inline constexpr std::string_view kAddInCommands =
    "Automatic routing, construction lines and the record upgrade of the add-in interface";
inline constexpr std::string_view kDesignManager =
    "Design manager, history bar and small controls";
inline constexpr std::string_view kVirtualGrid =
    "Virtual grid control and parametric dimension dialogs";
inline constexpr std::string_view kTakeOffReport = "Quantity take-off report";
inline constexpr std::string_view kPartGeomLibrary = "Parametric part drawing library";

}  // namespace tarvo::owner
