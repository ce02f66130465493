// The editor reactor: the command in progress, the program objects collected while a host command
// runs and their repair when it ends (own block definitions for copies, pasted scales, wiring
// links, mirrored parts, the repair after ERASE, the 3D view told of the parts host edits
// changed), palettes closed or hidden at a command start, document switching blocked during
// plug-in commands, the save clean-up and the history file.
#include "hostutil/blocks.h"
#include "hostutil/commands.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/annotation_scaling.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/canno_scale_follow.h"
#include "tarvo/app/command_registration.h"
#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/app/erase_repair.h"
#include "tarvo/app/history_bar_hooks.h"
#include "tarvo/app/host_edit_model3d.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/regroup_copies.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/route_filter.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/app/shell/addin_hooks.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The 3D view's change kind for an object whose old model is replaced.
constexpr int kChangedIn3D = 2;

std::wstring WithoutDashes(std::wstring_view name)
{
    std::wstring result;
    for (const wchar_t c : name)
        if (c != L'-')
            result += c;
    return result;
}

bool IsIfcImport(std::wstring_view name)
{
    return host::CompareCaseless(WithoutDashes(name), L"AecifcImport") == 0;
}

bool Is(std::wstring_view name, std::wstring_view expected)
{
    return host::CompareCaseless(name, expected) == 0;
}

// A command of a plug-in module, not of the host: its owner is another module than the one that
// holds the host's command loop.
bool IsPlugInCommand(std::wstring_view globalName)
{
    const host::CommandSpec* spec = host::CommandStack::Get().Find(globalName);
    if (spec == nullptr)
        return false;
    static const host::ModuleHandle hostModule =
        host::ModuleOfAddress(reinterpret_cast<const void*>(&host::RunCommand));
    return spec->owner != hostModule;
}

bool IsKnownCommand(std::wstring_view globalName)
{
    return host::CommandStack::Get().Find(globalName) != nullptr;
}

// Commands during which single-window mode closes the palette of the previous dialog.
bool IsSingleWindowCommand(std::wstring_view name)
{
    static const std::array<const wchar_t*, 128> kNames = {L"KX_MAIN_MWAKU",
                                                           L"KX_CURR_LAYFILE",
                                                           L"KX_DISP_ANGLE",
                                                           L"KX_HIDE_MNGR",
                                                           L"KX_AUTOPARAM",
                                                           L"KX_SETPROJECT_ATT",
                                                           L"KX_SCALE_CHGE",
                                                           L"KX_USERPARTS",
                                                           L"KX_JWTRANS",
                                                           L"KX_KIKI_PARTS",
                                                           L"KX_DWG_DDRAW",
                                                           L"KX_VIEW_PIPE",
                                                           L"KX_VIEW_KATOU",
                                                           L"KX_VIEW_BOX",
                                                           L"KX_VIEW_DUCT",
                                                           L"KX_VIEW_WIRING",
                                                           L"KX_VIEW_WPIPE",
                                                           L"KX_VIEW_CRACK",
                                                           L"KX_VIEW_DENRO",
                                                           L"KX_DUCT_RTFIX",
                                                           L"KX_ANNO_ANMODIFY",
                                                           L"KX_ANNO_MARK",
                                                           L"KX_AIN_NOTEMODIFY",
                                                           L"KX_WIRETOOL",
                                                           L"KX_WIREBUNDLE",
                                                           L"KX_ANNO_SIGN",
                                                           L"KX_ANNO_STAND",
                                                           L"KX_AIN_KIKINO",
                                                           L"KX_CREATELIST",
                                                           L"KX_AIN_ANNOTATION",
                                                           L"KX_DIM_DIALOG",
                                                           L"KX_ROOT_EDIT",
                                                           L"KX_HIDE_RTRB",
                                                           L"KX_KIKI_CONNECT",
                                                           L"KX_SECTION_WITH",
                                                           L"KX_ISO_PIPE",
                                                           L"KX_CHGE_SINGLE",
                                                           L"KX_CHGE_MULTI",
                                                           L"KX_TA_COURSET",
                                                           L"KX_TA_SLEEVEIN",
                                                           L"KX_AIN_REPORT_INFOCHECK",
                                                           L"KX_AIN_REPORT_AREA",
                                                           L"KX_AIN_REPORT_REPORT",
                                                           L"INSERT3DPARTS",
                                                           L"DELETE3DLAYER",
                                                           L"SHOWDISP",
                                                           L"KX_3DSTOREY",
                                                           L"FUSEDMODEL",
                                                           L"KX_CAL_ILLUMI",
                                                           L"KX_CAL_GENTANI_AREAPARTS",
                                                           L"KX_CAL_CADDAKUCHURETA",
                                                           L"KX_CAL_KYUUSUI",
                                                           L"KX_CAL_HAISUI",
                                                           L"KX_CAL_BUILMULTI",
                                                           L"KX_CAL_CADHAIKANCAL",
                                                           L"KX_CAL_KANKI",
                                                           L"TOOL_KK_ROTATE",
                                                           L"TOOL_ATTR_EDIT",
                                                           L"TOOL_PLACE_ATT",
                                                           L"TOOL_QUICK_SELECT",
                                                           L"KX_PLOT_GUIDELINE",
                                                           L"KX_LUMP_MOVE",
                                                           L"KX_LIGTH_NUM",
                                                           L"KX_EQPLIST",
                                                           L"KX_AIN_SEIKILIST",
                                                           L"KX_KIKI_COPY",
                                                           L"KX_KIKI_IDOU",
                                                           L"KX_ATTR_EDIT",
                                                           L"KX_REPORT",
                                                           L"KX_BOX_TOOL",
                                                           L"KX_OWIREBUNDLE",
                                                           L"KX_OKIKINO",
                                                           L"KX_EXTRACT",
                                                           L"KX_XREFMARK",
                                                           L"KX_XREFATTACH",
                                                           L"KX_XREFLAYER",
                                                           L"KX_EC_ECAL",
                                                           L"KX_DSR_LINK",
                                                           L"KX_PIPE_AUTOROUTE",
                                                           L"KX_MSL_MASU",
                                                           L"KX_SET_MLEVEL",
                                                           L"KX_STD_INF",
                                                           L"KX_XREFGROUPLAYER",
                                                           L"KX_PLOTIMAGE",
                                                           L"KXO_VERSION",
                                                           L"KX_CHANGE_ALLTEXTHEIGHT",
                                                           L"KX_PLOT_GUIDELINEO",
                                                           L"KX_CAL_ILLUMI_EDIT",
                                                           L"KX_ANNOSCALE",
                                                           L"KX_SIZE_TOOL",
                                                           L"KX_ACA_PLOTMEMBER",
                                                           L"KX_VIEW_PLANT",
                                                           L"KX_WIRETOOL2",
                                                           L"KX_VIEW_BUSDUCT",
                                                           L"KX_PIPETOOL",
                                                           L"KX_ARG_NOZZLE",
                                                           L"KX_LINK_FILE",
                                                           L"KX_DEF_FILE",
                                                           L"KX_RVM_NFFILE",
                                                           L"KX_FLOOR_LINK",
                                                           L"KX_3DDECK",
                                                           L"_KX_CONFIG",
                                                           L"KX_BUKUMI_CONFIG",
                                                           L"KX_BUKUMI_SEISEI",
                                                           L"KX_BUKUMI_COMMAND",
                                                           L"KX_BUKUMI_MKZUMEN",
                                                           L"KX_BUKUMI_CENTEROFGRAVITY",
                                                           L"KX_BUKUMI_PIPEINFO",
                                                           L"KXRVM_DUCT_SUPPORT",
                                                           L"_ATTREDIT",
                                                           L"KX_3DSTEP",
                                                           L"KX_3DSTOREY",
                                                           L"KX_3DRAIL",
                                                           L"KX_3DSTAIR",
                                                           L"KX_3DRUNGS",
                                                           L"KX_3DBLOCKMAKE",
                                                           L"KX_ARG_NOZZLELIST",
                                                           L"KX_KIKI_VARIABLE",
                                                           L"KX_KIKI_DESIGN",
                                                           L"KX_PARTS_SELECT",
                                                           L"KX_DUCT_VARIABLE",
                                                           L"KX_DUCT_OTHER",
                                                           L"KX_PIPE_OTHER",
                                                           L"KX_PLACE_DWG",
                                                           L"KX_KIKI_VARIABLE_EDIT",
                                                           L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG",
                                                           L"KX_CAL_KYUUSUI_SHOWDIALOG",
                                                           L"KX_CAL_HAISUI_SHOWDIALOG"};
    // Commands register in mixed case (Kx_PipeTool); the list holds them upper-cased.
    return std::any_of(kNames.begin(), kNames.end(), [&](const wchar_t* n) { return Is(name, n); });
}

void CloseSlot(host::WindowHandle window, bool hide, host::MessageId message, host::WParam wParam,
               host::LParam lParam)
{
    if (!window.Exists())
        return;
    if (hide)
        KxComn_ShowWindow(window, 0);
    else
        (void)host::Send(window, message, wParam, lParam);
}

// Single-window mode: a palette command closes the palette the previous dialog recorded.
void CloseSingleWindows(std::wstring_view name)
{
    if (!tarvo::Settings().singleWindow) {
        close_pLastWnd = {};
        close_pLastWnd2 = {};
        return;
    }
    if (!IsSingleWindowCommand(name))
        return;
    if (!close_pLastWnd.IsNull()) {
        CloseSlot(close_pLastWnd, close_bDoHide, close_Msg, close_wParam, close_lParam);
        if (!close_SendCommand.empty()) {
            (void)ApiComn_sendCommand(close_SendCommand.c_str(), true, false, true);
            KxComn_ClearSendCueCommand();
        }
        close_pLastWnd = {};
    }
    if (!close_pLastWnd2.IsNull()) {
        CloseSlot(close_pLastWnd2, close_bDoHide2, close_Msg2, close_wParam2, close_lParam2);
        close_pLastWnd2 = {};
    }
}

// A route command hides every route palette but its own.
void HideOtherRoutePalettes(std::wstring_view commandName)
{
    using tarvo::PaletteKind;
    struct Row {
        std::array<const wchar_t*, 3> names;
        PaletteKind kept;
    };
    static const Row kRows[] = {
        {{L"KX_VIEW_PIPE", L"KX_ROOT_PIPE", nullptr}, PaletteKind::Pipe},
        {{L"KX_VIEW_DUCT", L"KX_ROOT_DUCT", nullptr}, PaletteKind::Duct},
        {{L"KX_VIEW_WIRING", L"KX_ROOT_WIRING", nullptr}, PaletteKind::Wiring},
        {{L"KX_VIEW_CRACK", L"KX_ROOT_CRACK", nullptr}, PaletteKind::CableRack},
        {{L"KX_VIEW_DENRO", L"KX_ROOT_DENRO", nullptr}, PaletteKind::Conduit},
        {{L"KX_VIEW_BOX", L"KX_ROOT_BOX", nullptr}, PaletteKind::BoxRoute},
        {{L"KX_VIEW_KATOU", L"KX_ROOT_KATOU", nullptr}, PaletteKind::FlexDuct},
        {{L"KX_VIEW_KPIPE", L"KX_ROOT_KPIPE", L"KX_KIKI_DESIGN"}, PaletteKind::FlexPipe},
    };
    static const PaletteKind kRoutePalettes[] = {
        PaletteKind::Pipe,    PaletteKind::Duct,     PaletteKind::Wiring,   PaletteKind::CableRack,
        PaletteKind::Conduit, PaletteKind::BoxRoute, PaletteKind::FlexDuct, PaletteKind::FlexPipe};
    for (const Row& row : kRows) {
        const bool matches = std::any_of(row.names.begin(), row.names.end(), [&](const wchar_t* n) {
            return n != nullptr && Is(commandName, n);
        });
        if (!matches)
            continue;
        for (const PaletteKind kind : kRoutePalettes) {
            const host::WindowHandle window = tarvo::PaletteWindow(kind);
            if (kind != row.kept && !window.IsNull())
                KxComn_ShowWindow(window, 0);
        }
        return;
    }
}

// The first element of a KX_ELEMENT record renamed after the block: its part up to and
// including the last "-", then the block name without its first two characters ("*U").
bool RenameElement(host::StringList& element, const std::wstring& blockName)
{
    if (element.empty())
        return false;
    const std::size_t dash = element.front().rfind(L'-');
    if (dash == std::wstring::npos)
        return false;
    element.front() =
        element.front().substr(0, dash + 1) + (blockName.size() > 2 ? blockName.substr(2) : L"");
    return true;
}

std::wstring BlockNameOf(host::ObjectId definition)
{
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    return record ? record->Name() : std::wstring();
}

// A pasted block whose scale factors differ only by noise ("%lf" keeps six decimals) gets the
// cut factors; an anonymous pasted block's element name follows its own block name.
void TidyPastedBlock(host::ObjectId id)
{
    host::ObjectId definition;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        if (!reference)
            return;
        const host::Scale3d scale = reference->ScaleFactors();
        if (!(std::fabs(scale.sx) == std::fabs(scale.sy) &&
              std::fabs(scale.sy) == std::fabs(scale.sz))) {
            auto cut = [](double v) {
                std::array<char, 64> text{};
                std::snprintf(text.data(), text.size(), "%lf", v);
                return std::strtod(text.data(), nullptr);
            };
            (void)reference->SetScaleFactors(
                host::Scale3d(cut(scale.sx), cut(scale.sy), cut(scale.sz)));
        }
        definition = reference->BlockRecordId();
    }
    const std::wstring name = BlockNameOf(definition);
    if (!name.starts_with(L"*"))
        return;
    host::StringList element;
    if (ApiComn_extractAttributesArrayID(definition, L"KX_ELEMENT", &element, false) != 0)
        return;
    if (RenameElement(element, name))
        (void)ApiComn_appendAttributesArray(definition, L"KX_ELEMENT", &element, false);
}

// Gives a copied program block a block definition of its own, so that editing one copy never
// changes another: the definition is copied under a new anonymous name, its KX_ELEMENT name
// follows the new block, and KX_PROG_PARTS goes along.
void GiveOwnDefinition(host::ObjectId id)
{
    host::ObjectId oldDefinition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return;
        oldDefinition = reference->BlockRecordId();
    }
    host::StringList element;
    (void)ApiComn_extractAttributesArrayID(oldDefinition, L"KX_ELEMENT", &element, false);
    host::ObjectId newDefinition;
    const bool copied =
        KxComn_Copy_Block(oldDefinition, L"*U", &newDefinition, 0) == 0 && !newDefinition.IsNull();
    host::StringList progParts;
    const bool hasProgParts =
        ApiComn_extractAttributesArrayID(oldDefinition, L"KX_PROG_PARTS", &progParts, false) == 0;
    if (copied) {
        if (!element.empty())
            (void)RenameElement(element, BlockNameOf(newDefinition));
        (void)ApiComn_appendAttributesArray(newDefinition, L"KX_ELEMENT", &element, false);
        if (hasProgParts)
            (void)ApiComn_appendAttributesArray(newDefinition, L"KX_PROG_PARTS", &progParts, false);
        if (auto reference = host::OpenForWrite<host::BlockReference>(id))
            (void)reference->SetBlockRecordId(newDefinition);
    }
    PipeComn_RemoveXData(id, L"KX_KKWIRING");
}

}  // namespace

CKXEditorReactor::CKXEditorReactor() = default;
CKXEditorReactor::~CKXEditorReactor() = default;

void CKXEditorReactor::AppendOnce(host::ObjectIdList& list, host::ObjectId id)
{
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

void CKXEditorReactor::NoteAnnotated(host::ObjectId id)
{
    // The list is emptied when the scales are applied; the set follows it then.
    if (annotatedObjects.empty())
        m_annotated.clear();
    if (m_annotated.insert(id).second)
        annotatedObjects.push_back(id);
}

void CKXEditorReactor::ClearCommandName()
{
    m_commandName.clear();
    SetCurrentCmdName(m_commandName);
}

void CKXEditorReactor::SetCommandName(std::wstring name)
{
    m_commandName = std::move(name);
    SetCurrentCmdName(m_commandName);
}

void CKXEditorReactor::OnCommandWillStart(std::wstring_view globalName)
{
    if (IsIfcImport(globalName)) {
        m_ifcImportRunning = true;
        return;
    }
    // A transparent command ('ZOOM during a route drawing) leaves the running command's state.
    if ((host::GetVarInt(L"CMDACTIVE") & 2) != 0)
        return;
    if (IsPlugInCommand(globalName)) {
        CloseSingleWindows(globalName);
        const auto& routeMake = tarvo::RouteMakeCommands();
        host::DocumentManager& manager = host::DocumentManager::Get();
        if (std::find(routeMake.begin(), routeMake.end(), globalName) == routeMake.end() &&
            manager.IsActivationEnabled())
            (void)manager.DisableActivation();
        if (!Is(globalName, L"KX_DRAG_DOC"))
            m_lastPluginCommand = globalName;
    }
    m_saveInProgress =
        Is(globalName, L"SAVEAS") || Is(globalName, L"SAVE") || Is(globalName, L"QSAVE") ? 1 : 0;
    copiedBlocks.clear();
    wiringLinkCopies.clear();
    // Prefixes such as the transparent "'" or the dialog-less "-" are not part of the name.
    const auto start = std::find_if(globalName.begin(), globalName.end(),
                                    [](wchar_t c) { return c >= L'0' && c <= L'z'; });
    m_commandName.assign(start, globalName.end());
    SetCurrentCmdName(m_commandName);
    HideOtherRoutePalettes(m_commandName);
    if (Is(globalName, L"ERASE")) {
        ModifiedPieceGroups().clear();
        phnErasedParts.clear();
    }
    if (std::find(shapeEditCommands.begin(), shapeEditCommands.end(), globalName) !=
        shapeEditCommands.end())
        StartRouteCommandWatch(std::wstring(globalName));
}

void CKXEditorReactor::ApplyAnnotationScales()
{
    if (annotatedObjects.empty())
        return;
    (void)KxComn_SetAnnotationScale(annotatedObjects);
    annotatedObjects.clear();
}

void CKXEditorReactor::OnCommandEnded(std::wstring_view globalName)
{
    EndCommand(globalName);
}

void CKXEditorReactor::EndCommand(std::wstring_view globalName)
{
    if (IsIfcImport(globalName))
        m_ifcImportRunning = false;
    ApplyAnnotationScales();
    if (IsKnownCommand(globalName))
        (void)host::DocumentManager::Get().EnableActivation();
    m_saveInProgress = 0;

    const bool dashArray = Is(globalName, L"-ARRAY");
    host::ObjectIdList linkCopies;
    for (const host::ObjectId id : wiringLinkCopies) {
        PipeComn_RemoveXData(id, L"KX_KKWIRING");
        linkCopies.push_back(id);
    }
    // The copies of the command-line ARRAY stay listed until the next command starts.
    if (!dashArray)
        wiringLinkCopies.clear();

    const bool pasted = Is(globalName, L"PASTECLIP");
    if ((Is(globalName, L"COPY") || Is(globalName, L"DROPGEOM") || pasted ||
         Is(globalName, L"ARRAY") || Is(globalName, L"MIRROR")) &&
        !linkCopies.empty()) {
        if (pasted)
            for (const host::ObjectId id : linkCopies)
                TidyPastedBlock(id);
        (void)tarvo::RegroupCopies(linkCopies);
    }

    if (!dashArray && !copiedBlocks.empty()) {
        host::ProgressMeter& meter = host::StatusProgress();
        (void)meter.Start(tarvo::LoadText(tarvo::res::kRebuildingBlocks), 0,
                          static_cast<int>(copiedBlocks.size()) - 1);
        for (std::size_t i = 0; i < copiedBlocks.size(); ++i) {
            GiveOwnDefinition(copiedBlocks[i]);
            (void)meter.SetPosition(static_cast<int>(i + 1));
        }
        (void)meter.Restore();
        // The copies now show blocks of their own: the 3D view replaces their models. The list
        // comes back empty.
        KxceComn_Draw3DList(copiedBlocks, kChangedIn3D, 1);
    }

    if (Is(globalName, L"ERASE"))
        tarvo::RepairAfterErase(*this);

    for (const host::ObjectId id : mirroredParts) {
        (void)NormaliseMirroredPartBlock(id);
        (void)SyncMirroredFittingBlock(id);
        NormaliseIfEquipment(id);
    }
    mirroredParts.clear();
    RunPendingReactorWork();
    if (std::find(shapeEditCommands.begin(), shapeEditCommands.end(), globalName) !=
        shapeEditCommands.end())
        EndRouteCommandWatch(static_cast<int>(host::Status::Normal));
    // Last: the repairs above may change the edited parts again.
    tarvo::ReportEditedPartsToModel3d(*this);
    ForgetNameUnlessNested();
}

void CKXEditorReactor::ForgetNameUnlessNested()
{
    // A transparent command ending inside another leaves the outer command's name.
    if (host::GetVarInt(L"CMDACTIVE") != 0)
        return;
    m_commandName.clear();
    SetCurrentCmdName(m_commandName);
}

void CKXEditorReactor::OnCommandCancelled(std::wstring_view globalName)
{
    if (IsIfcImport(globalName))
        m_ifcImportRunning = false;
    if (IsKnownCommand(globalName))
        (void)host::DocumentManager::Get().EnableActivation();
    ApplyAnnotationScales();
    // A cancelled copy still gives its appended blocks their own definitions.
    if (!copiedBlocks.empty())
        EndCommand(globalName);
    ApplyAnnotationScales();
    wiringLinkCopies.clear();
    mirroredParts.clear();
    m_saveInProgress = 0;
    if (std::find(shapeEditCommands.begin(), shapeEditCommands.end(), globalName) !=
        shapeEditCommands.end())
        EndRouteCommandWatch(static_cast<int>(host::Status::Cancel));
    // What a cancelled edit moved before the cancel is followed as well.
    tarvo::ReportEditedPartsToModel3d(*this);
    ForgetNameUnlessNested();
}

void CKXEditorReactor::OnCommandFailed(std::wstring_view globalName)
{
    // A failed command ends like a cancelled one: the lists must not carry over.
    OnCommandCancelled(globalName);
}

void CKXEditorReactor::OnSysVarChanged(std::wstring_view name, bool success)
{
    if (!success || !Is(name, L"CANNOSCALE") || Is(m_commandName, L"OPEN") ||
        Is(m_commandName, L"KX_MAIN_AWAKU"))
        return;
    tarvo::FollowAnnotationScale();
}

void CKXEditorReactor::OnBeginSave(host::Database& db, std::wstring_view)
{
    (void)tarvo::ReplaceElevations(db);
    if (m_saveInProgress != 1)
        return;
    // The pipe engine's temporary element blocks are of no use in a saved drawing.
    host::StringList names;
    if (auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId()))
        for (const host::ObjectId id : table->Records())
            if (auto record = host::OpenForRead<host::BlockRecord>(id))
                if (record->Name().find(L"$_$_$KXCE") != std::wstring::npos)
                    names.push_back(record->Name());
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(&db);
    for (const std::wstring& name : names)
        (void)ApiComn_BlockErase(name.c_str());
    host::SetWorkingDatabase(working);
}

void CKXEditorReactor::OnSaveComplete(host::Database&, std::wstring_view path)
{
    if (m_saveInProgress != 1)
        return;
    tarvo::SaveHistoryAfterSave(path);
}

void CKXEditorReactor::OnEndDwgOpen(std::wstring_view)
{
    // The history bar reads the opened drawing's list when the drawing becomes current.
}
