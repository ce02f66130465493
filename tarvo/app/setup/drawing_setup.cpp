// KX_MAIN_AWAKU and KXAddinMakeWaku: the drawing set-up, step by step in the order the program's
// other parts rely on (the frame before the scale, the scale before the layers, KX_INIT posted
// so that it runs after the command).
#include "tarvo/app/setup/drawing_setup.h"


#include "tarvo/common/section/plan_links.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/history_bar_hooks.h"
#include "tarvo/app/block_audits.h"
#include "tarvo/app/drawing_load.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/duct/core/wiring_reactor_setup.h"
#include "tarvo/app/shell/addin_views.h"
#include "tarvo/app/shell/rotate_revise.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/setup/addin_loading.h"
#include "tarvo/common/addin_paths.h"
#include "tarvo/app/setup/drawing_frame.h"
#include "tarvo/app/setup/first_drawing.h"
#include "tarvo/common/maintenance.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/app/setup/setup_template.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/app/shell/version_stamp.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/ui/diagnosis/system_diagnosis.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/text_style_record.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/editor/sysvars.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"

namespace tarvo {

namespace {

constexpr wchar_t kDashDotLinetype[] = L"DASH-DOTX2(01)";

std::wstring EnvironmentValue(const wchar_t* key, const wchar_t* fallback)
{
    const std::wstring value = ReadSetting(LoadText(res::kEnvironmentSection), key);
    return value.empty() ? std::wstring(fallback) : value;
}

// A number of [環境設定]: its text when it reads as one finite number, else the fallback, said
// once with the file, line and key (a word or an overflow never becomes a scale of 0).
std::wstring EnvironmentNumber(const wchar_t* key, const wchar_t* fallback)
{
    const std::wstring value = EnvironmentValue(key, fallback);
    const auto number = host::ReadProfileReal(host::PathArg(Settings().settingsFile),
                                              LoadText(res::kEnvironmentSection), key);
    if (number && !*number) {
        kxcomn::WarnDataOnce(number->error().message + L"; " + fallback + L" is taken");
        return fallback;
    }
    return value;
}

bool IsOrmundCustomer()
{
    return ReadSetting(L"CUSTOM", L"CUSTOMNAME") == LoadText(res::kOrmundCustomer);
}

bool IsSectionDrawing(const host::Document* doc)
{
    return CSecCtrl::IsSectionDocument(doc);
}

void RegisterPlane(host::Database& db, const wchar_t* app)
{
    (void)host::RegisterApp(db, app);
}

void PostRunKxInit()
{
    if (CKxMenu* palette = MenuPalette(); palette != nullptr && !palette->Handle().IsNull())
        (void)host::Post(palette->Handle(), kKxMenuDocument, 0, 0);
}

// Without a big font, Japanese text of the current style would not show.
void GiveCurrentStyleBigFont(host::Database& db)
{
    auto style = db.OpenForWrite<host::TextStyleRecord>(db.CurrentTextStyle());
    if (style && style->BigFontFileName().empty())
        (void)style->SetBigFontFileName(L"bigfont.shx");
}

// Registers a document that is no linked section drawing as a plan (no sections yet).
void RegisterPlanDocument(host::Document* doc)
{
    if (doc != nullptr && CSecCtrl::GetDocumentRole(doc) == CSecCtrl::kNoSectionRole)
        CSecCtrl::RegisterPlan(SecPlanRecord{doc, {}, {}});
}

// The add-in lists of the program folder and of its subfolder Addin.
void ReadAddinLists()
{
    const auto folderList = FolderAddinList();
    if (!folderList)
        return;
    ReadAddinList(folderList->c_str());
    ReadAddinList(SubfolderAddinList()->c_str());
}

// The installation's check, with the plug-in's resources current while its dialog runs.
void RunDiagnosisWithOwnTexts()
{
    const host::ModuleHandle previous = host::SetCurrentResourceModule(ResourceModule());
    (void)RunSystemDiagnosis();
    (void)host::SetCurrentResourceModule(previous);
}

// The first drawing after the load: double-click editing, the add-in lists, the menu palette and
// the add-ins that wait for it with their views, and the first-drawing marker for KX_INIT.
void FirstRunSetup(bool& startupOn)
{
    SetupState& state = DrawingSetupState();
    if (ReadOption(L"起動初期化") != L"OFF") {
        if (const host::WindowHandle main = host::MainWindow(); !main.IsNull())
            main.Invalidate(nullptr, true);
    }
    startupOn = ReadOption(L"STARTUP") == L"ON";
    state.firstRun = false;
    RegisterDoubleClickEdit();
    ReadAddinLists();
    if (MenuPalette() == nullptr) {
        (void)CreateMenuPalette();
        if (CKXEditorReactor* reactor = Shell().editorReactor.get(); reactor != nullptr)
            reactor->SetCommandName(L"KX_DRAW_MANAGER");
        LoadAddinModules();
        (void)InitAddinViews();
        state.addinModules.emplace_back();
    }
}

// Step 11: old hosts need their object enabler before the stamp can be read.
void CheckStampForHost()
{
    if (ReleaseYearOf(Settings().settingsFile) <= 2002 &&
        !host::LoadModule(host::PathArg(L"acsiobj.arx").Resolve()))
        return;
    CheckVersionStamp();
}

// The host's drawing aids are switched off unless the settings ask to leave them alone.
void SwitchDrawingAidsOff()
{
    std::wstring assist = ReadOption(L"ACAD_DRAW_ASSIST");
    if (Contains(assist, L"ON"))
        assist = ReadKey(ConfigFile(), LoadText(res::kOptionSection), L"ACAD_DRAW_ASSIST")
                     .value_or(L"");
    if (Contains(assist, L"ON"))
        return;
    (void)host::SetVarInt(L"ORTHOMODE", 0);
    (void)host::SetVarInt(L"OSMODE", host::GetVarInt(L"OSMODE") | 0x4000);
    (void)host::SetVarInt(L"AUTOSNAP", host::GetVarInt(L"AUTOSNAP") & 0xC3);
    if (const int dynmode = host::GetVarInt(L"DYNMODE"); dynmode > 0)
        (void)host::SetVarInt(L"DYNMODE", -dynmode);
    if (host::GetVarInt(L"UCSDETECT") != 0)
        (void)host::SetVarInt(L"UCSDETECT", 0);
}

FrameValues AsFrameValues(const SetupFrameValues& read)
{
    FrameValues values;
    values.paper = read.paper.c_str();
    values.scale = read.scale.c_str();
    values.floorName = read.floorName.c_str();
    values.floorHeight = read.floorHeight.c_str();
    values.groundDifference = read.groundDifference.c_str();
    values.groundHeight = read.groundHeight.c_str();
    values.seaLevelDifference = read.seaLevelDifference.c_str();
    return values;
}

// Step 4: a drawing without a frame gets one, the template's definitions and KX_INIT.
// The drawing scale is the scale value read, whether the frame could be made or not.
double MakeMissingFrame(host::Document& doc, bool firstRun, bool startupOn,
                        host::ObjectId& frame)
{
    host::Database& db = doc.GetDatabase();
    SetupFrameValues read = ReadSetupFrameValues();
    const bool ormund = IsOrmundCustomer();
    if (ormund) {
        if (const int useri1 = host::GetVarInt(L"USERI1"); useri1 > 0)
            read.scale = std::to_wstring(useri1);
    }
    MakeDrawingFrame(AsFrameValues(read), frame, FrameKind::Setup);
    GiveCurrentStyleBigFont(db);
    PostRunKxInit();
    if (IsSectionDrawing(&doc)) {
        (void)KxComn_createLayer(L"_KX_SECTION_MTEXT", nullptr);
        (void)KxComn_createLayer(L"_KX_SECTION_MLINE", nullptr);
    } else if (!firstRun || startupOn) {
        (void)MergeSetupTemplate({.announce = true, .copyLayerStates = ormund});
        EnsureLinetype(kDashDotLinetype);
        if (!firstRun && static_cast<bool>(host::FindLoadedModule(L"KXWater.arx")) &&
            Contains(ReadOption(L"FLUX_WARDEN"), L"ON"))
            (void)host::QueueExpression(L"(command \"Kx_Water\")");
    }
    RegisterPlane(db, kPlaneLinkApp);
    return host::WtoF(read.scale);
}

}  // namespace

SetupFrameValues ReadSetupFrameValues()
{
    return SetupFrameValues{EnvironmentValue(L"用紙サイズ", L"A1"),
                            EnvironmentNumber(L"縮尺", L"100"),
                            EnvironmentValue(L"階称名", L"1F"),
                            EnvironmentNumber(L"階高", L"4000"),
                            EnvironmentNumber(L"地盤差分", L"0"),
                            EnvironmentNumber(L"地盤海抜", L"100000"),
                            EnvironmentNumber(L"海抜差分", L"1000")};
}

void RunDrawingSetup()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    SetupState& state = DrawingSetupState();
    if (doc != nullptr && Contains(ReadOption(L"DRAWING_ERASE"), L"ON")) {
        state.heldDocument = doc;
        doc->GetDatabase().PushModified();
    }
    const bool firstRun = state.firstRun;
    bool startupOn = false;
    if (firstRun)
        FirstRunSetup(startupOn);
    MakeHistoryBarWhenWanted();
    if (doc == nullptr)
        return;
    host::Database& db = doc->GetDatabase();

    double scale = 1.0;
    host::ObjectId frame;
    const bool hadFrame = GetDrawingFrame(&scale, nullptr, &frame, nullptr) != -1;
    state.frameWasMissing = hadFrame ? 0 : 1;
    if (!hadFrame)
        scale = MakeMissingFrame(*doc, firstRun, startupOn, frame);
    else
        RegisterPlanDocument(doc);
    if (ReadOption(L"断面連動") == L"MDI")
        for (const wchar_t* app : {L"KX_PLANEA", L"KX_PLANEB", L"KX_PLANEC", L"KX_PLANED"})
            RegisterPlane(db, app);

    KxComn_SetScale(scale);
    CDrag::scale(scale);
    state.previousScale = scale;
    state.currentScale = scale;
    state.frameHandle = KxceComn_GetHandleStringById(frame);
    RenameOldLayers();
    MakeStandardLayers();
    EnsureLinetype(kDashDotLinetype);
    CheckStampForHost();
    // A drawing made while a palette's section request is pending is that plan's section: the
    // section path of KX_INIT takes the request. A drawing without a frame and the first set-up
    // have KX_INIT posted; any other runs it at the end of this set-up.
    const bool sectionRequested = hadFrame && !firstRun && CSecCtrl::PendingFlag() != 0;
    if (firstRun && hadFrame)
        PostRunKxInit();
    if (!hadFrame && !IsSectionDrawing(doc)) {
        std::wstring project;
        if (KxceComn_GetProject(&project, &db) == 0)
            KxceComn_SetCurrentProject(project.c_str(), true);
    }
    if (Contains(ReadOption(L"ｻｰﾋﾞｽ"), L"AUTO")) {
        host::Print(L"\n");
        BlockTest();
        PurgeEmptyGroups();
        RotateReviseAtSetUp();
    }
    ResetProgramLayers();
    SwitchDrawingAidsOff();
    ConvertOlderDrawing(ReadOption(L"KK_KXTOQZ_ALL") == L"ON");
    if (Contains(ReadOption(L"ｻｰﾋﾞｽ"), L"HIGHSPEED"))
        KxceComn_AttachWiringReactorsQuick();
    else
        KxceComn_AttachWiringReactors();
    // The set-up belongs to opening the drawing: the user's first undo does not take it back.
    host::ForgetUndoHistory(db);
    // Last, on the drawing as it is set up, and only at the first set-up: a faulty installation
    // is told once, not for every drawing the user opens.
    if (!state.installationChecked) {
        state.installationChecked = true;
        RunDiagnosisWithOwnTexts();
    }
    if (sectionRequested)
        RunKxInit();
}

void MakeFrameForAddin()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const SetupFrameValues read = ReadSetupFrameValues();
    host::ObjectId frame;
    MakeDrawingFrame(AsFrameValues(read), frame, FrameKind::Setup);
    GiveCurrentStyleBigFont(*db);
    (void)MergeSetupTemplate({});
    EnsureLinetype(kDashDotLinetype);
    RegisterPlane(*db, kPlaneLinkApp);
    MakeStandardLayers();
    EnsureLinetype(kDashDotLinetype);
    CheckStampForHost();
    RegisterPlanDocument(doc);
}

}  // namespace tarvo

void KXAddinMakeWaku() noexcept
{
    try {
        tarvo::MakeFrameForAddin();
    } catch (...) {
        host::LogLine(L"KXAddinMakeWaku: the frame could not be made");
    }
}
