// The registration routine and the settings it reads on the way.
#include "tarvo/app/command_registration.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/log_options.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/commands/duct_sections.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/flexduct/palette/kduct_sections.h"
#include "tarvo/rack/palette/rack_sections.h"
#include "tarvo/routeedit/section/pipe_section_engine.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace tarvo {
namespace {

// What the registration keeps from load to unload; main thread only.
struct RegistrationState {
    // CommandSpec gets this menu as a raw pointer, so the menu has to outlive the registered
    // group. UnregisterPlugInCommands therefore removes the group first.
    std::unique_ptr<CCmdsContextMenu> contextMenu;  // created by the first registration
    // Filled between the first registrations and Stage::Main. AddPlugInCommand searches it, so its
    // contents at that moment decide who gets the redraw flag.
    std::vector<std::wstring> routeMakeCommands;
    std::vector<RegisteredCommand> registered;
};

// The state is a function-local static, built on first use, so no caller depends on the
// initialisation order of other globals.
RegistrationState& Registration()
{
    static RegistrationState state;
    return state;
}

// Translates cmdflag bits one by one. A bit without an entry in the mapping is dropped silently,
// so a new cmdflag needs a row here as well. Example: kNoHistory | kTransparent becomes Modal |
// Transparent | NoHistory.
host::CommandFlags HostFlags(unsigned flags)
{
    struct Mapping {
        unsigned flag;
        host::CommandFlags hostFlag;
    };
    static constexpr Mapping kMappings[] = {
        {cmdflag::kTransparent, host::CommandFlags::Transparent},
        {cmdflag::kUsePickSet, host::CommandFlags::UsePickSet},
        {cmdflag::kRedraw, host::CommandFlags::Redraw},
        {cmdflag::kInterruptible, host::CommandFlags::Interruptible},
        {cmdflag::kNoHistory, host::CommandFlags::NoHistory},
    };
    host::CommandFlags result = host::CommandFlags::Modal;
    for (const Mapping& m : kMappings)
        if ((flags & m.flag) != 0)
            result = result | m.hostFlag;
    return result;
}

void Register(const CommandRow& row)
{
    // Held in a variable because AddPlugInCommand takes a plain pointer, which must stay valid
    // until that call has finished.
    const std::wstring local = LocalNameOf(row.name);
    AddPlugInCommand(row.name, local.c_str(), row.flags, HandlerOf(row.name));
}

void RegisterIfHolds(const CommandRow& row, const PlugInSettings& settings)
{
    if (ConditionHolds(row.condition, settings))
        Register(row);
}

void RegisterStage(Stage stage, const PlugInSettings& settings)
{
    for (const CommandRow& row : CommandTable()) {
        if (row.stage != stage)
            continue;
        // The view makes this a comparison of text instead of pointers. The line is logged before
        // the row is registered, so it marks a point partway through Stage::Main: the rows above
        // KX_DRAG_DOC are done by then.
        if (stage == Stage::Main && std::wstring_view(row.name) == L"KX_DRAG_DOC")
            WriteKxceLog(L"InitApplication 0...", 2, 0);
        RegisterIfHolds(row, settings);
    }
}

// The proxy list names modules and exports the plug-in calls, so its file must lie inside the
// system folder: no "..", no absolute path, no drive. An empty name would name the folder itself.
bool StaysInSystemFolder(const std::wstring& name)
{
    // Two dots are refused anywhere, so "a..b.txt" fails along with "..\x.txt". The colon catches
    // "C:\x.txt" and also the drive-relative "C:x.txt".
    if (name.empty() || name.find(L"..") != std::wstring::npos ||
        name.find(L':') != std::wstring::npos)
        return false;
    // front() needs the non-empty name that the test above ensures. A leading separator also
    // covers network paths; a subfolder such as "sub\x.txt" passes.
    return name.front() != L'\\' && name.front() != L'/';
}

void ReadCustomerSettings(PlugInSettings& settings)
{
    // Either source can switch the mode on. The configuration file is read only if the option does
    // not begin with "ON", and a missing key counts as empty text, which leaves the mode off.
    settings.keitouMode = BeginsWith(ReadOption(L"KEITOU_MODE"), L"ON") ||
                          BeginsWith(ReadKey(ConfigFile(), LoadText(res::kOptionSection),
                                             L"KEITOU_MODE")
                                         .value_or(std::wstring()),
                                     L"ON");
    settings.ormundCustomer =
        ReadSetting(L"CUSTOM", L"CUSTOMNAME") == LoadText(res::kOrmundCustomer);
    settings.rvmCustomer = ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"RVM";
    // Cleared before the early returns, so a path from an earlier registration does not survive
    // when the customer, the name or the file no longer fits.
    settings.customObjectFile.clear();
    if (!settings.ormundCustomer)
        return;
    const std::wstring name = ReadSetting(LoadText(res::kEnvironmentSection), L"ﾌﾟﾛｷｼ");
    if (!StaysInSystemFolder(name))
        return;
    const std::wstring file = JoinPath(SystemFolder(), name);
    if (host::PathExists(file)) {
        settings.customObjectFile = file;
        CDrag::customObjFile(file.c_str());
    }
}

void ReadWindowAndHideSettings(PlugInSettings& settings)
{
    settings.singleWindow = host::CompareCaseless(ReadOption(L"WINDOW"), L"SINGLE") == 0;
    // Relies on ormundCustomer, so this function must run after ReadCustomerSettings. HIDE_ACTION
    // has to equal "ON" exactly, while QMTOOL only has to contain it.
    settings.hideAction = settings.ormundCustomer || ReadOption(L"HIDE_ACTION") == L"ON" ||
                          Contains(ReadOption(L"QMTOOL"), L"ON");
}

// KxConfig.ini keeps every value it has: only missing (or, for the project folder, empty) keys
// are written.
void MigrateConfigKeys()
{
    const std::wstring config = ConfigFile();
    if (config.empty())
        return;
    const auto store = ReadKey(config, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所");
    // An empty project folder counts as missing here. The layer keys below differ: a key that is
    // present but empty is left as it is.
    if (!store || store->empty()) {
        const std::wstring folder = JoinPath(SystemFolder(), LoadText(res::kProjectFolder));
        (void)host::WriteProfileString(config, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", folder);
    }
    const std::wstring section = LoadText(res::kEnvironmentSection);
    for (unsigned keyId : {res::kEquipmentLayerKey, res::kRouteLayerKey}) {
        const std::wstring key = LoadText(keyId);
        if (ReadKey(config, section, key))
            continue;
        // The value is carried over from the settings file. If that file lacks the key too,
        // nothing is written and the key stays missing.
        if (auto value = ReadKey(Settings().settingsFile, section, key))
            (void)host::WriteProfileString(config, section, key, *value);
    }
}

// Whether the design manager's table is in the system folder: its commands are registered only
// then. Without it they are left out, as for an installation without the design manager, and
// that is said once, naming the table, so that a table lost or unreadable is seen.
bool DrawManagerTableThere()
{
    const std::wstring table = GetDrawManagerCsvPath();
    if (host::PathExists(table))
        return true;
    std::error_code error;
    // symlink_status does not follow a link, so a link whose target is gone still counts as there
    // and reads "cannot be read". The error_code overload reports failures without throwing; a
    // failure other than "not found" also ends in that wording.
    const auto status = std::filesystem::symlink_status(host::PathArg(table).Resolve(), error);
    const bool there = status.type() != std::filesystem::file_type::not_found;
    kxcomn::WarnDataOnce(table + (there ? L": cannot be read" : L": not found") +
                         L"; the design manager's commands are not registered");
    return false;
}

}  // namespace

const std::vector<RegisteredCommand>& RegisteredCommands()
{
    // The reference stays usable across registrations, but references to its elements do not: a
    // later AddPlugInCommand may reallocate the vector.
    return Registration().registered;
}

const std::vector<std::wstring>& RouteMakeCommands()
{
    return Registration().routeMakeCommands;
}

void AddPlugInCommand(const wchar_t* globalName, const wchar_t* localName, unsigned flags,
                      std::function<void()> handler)
{
    RegistrationState& state = Registration();
    if (!state.contextMenu)
        state.contextMenu = std::make_unique<CCmdsContextMenu>();
    const auto& routeMake = state.routeMakeCommands;
    // The search is by local name. While the list is still empty nothing matches, so the flag is
    // added.
    if (std::find(routeMake.begin(), routeMake.end(), localName) == routeMake.end())
        flags |= cmdflag::kRedraw;
    host::CommandSpec spec{kCommandGroup, globalName, localName, HostFlags(flags),
                           std::move(handler), state.contextMenu.get()};
    // flags was changed above, so the record shows what the host was given, not the bare table
    // value. Example: KX_DUCT_CHANGE is recorded with kUsePickSet and kRedraw.
    if (host::CommandStack::Get().Add(std::move(spec)) == host::Status::Ok)
        state.registered.push_back({globalName, localName, flags});
}

bool ConditionHolds(Condition condition, const PlugInSettings& settings)
{
    // The options differ in strictness: some need the exact value, some a beginning, some just the
    // text anywhere. "ON,2" satisfies RCONNECT and PIPE_PARTITION, but not BLOCK_IN_ERASE.
    switch (condition) {
    case Condition::Always:
        return true;
    case Condition::BlockInErase:
        return ReadOption(L"BLOCK_IN_ERASE") == L"ON";
    case Condition::Debug:
        return HasSetting(res::kEnvironmentSection, res::kDebugKey);
    case Condition::SectionMdi:
        return ReadOption(L"断面連動") == L"MDI";
    case Condition::PlantLibrary:
        return host::PathExists(host::Format(
            LoadText(res::kPlantOrderFile),
            ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey)));
    case Condition::RConnect:
        return BeginsWith(ReadOption(L"RCONNECT"), L"ON");
    case Condition::Plant3d:
        return BeginsWith(ReadOption(L"3D"), L"PLANT");
    case Condition::PipePartition:
        return Contains(ReadOption(L"PIPE_PARTITION"), L"ON");
    case Condition::SectionMark:
        return Contains(ReadOption(L"SECTION_KIGO"), L"ON");
    case Condition::WireDirChange:
        return Contains(ReadOption(L"WIRE_DIR_CHANGE"), L"ON");
    case Condition::WireEndMark:
        return Contains(ReadOption(L"WIRE_ENDMARK_DRAW"), L"ON");
    case Condition::WireArcDraw:
        return Contains(ReadOption(L"WIRE_ARC_DRAW"), L"ON");
    case Condition::SpPipeConnect:
        return BeginsWith(ReadOption(L"SPPIPE_CONNECT"), L"ON");
    case Condition::DrawingErase:
        return BeginsWith(ReadOption(L"DRAWING_ERASE"), L"ON");
    case Condition::DrawManager:
        // Evaluated anew for each of the twelve DrawManager rows, so the warning inside has to be
        // one that is given once.
        return DrawManagerTableThere();
    case Condition::Ormund:
        return settings.ormundCustomer;
    case Condition::OrmundDriven:
        // The presence of the key is enough; its value, even an empty one, is not looked at.
        return settings.ormundCustomer &&
               ReadKey(settings.settingsFile, LoadText(res::kEnvironmentSection), L"打込配管");
    case Condition::NotOrmund:
        return !settings.ormundCustomer;
    }
    // Reached by a value outside the cases above; such a row stays unregistered.
    return false;
}

void RegisterPlugInCommands()
{
    PlugInSettings& settings = Settings();
    RegistrationState& state = Registration();
    // The first registrations come before the route-drawing list exists, so all get the redraw
    // flag; none of them is a route-drawing command.
    for (const wchar_t* name : FirstRegistrations())
        if (const CommandRow* row = FindCommandRow(name))
            RegisterIfHolds(*row, settings);
    // Must stand before Stage::Main, where the eight route-drawing commands are registered; later,
    // they would get the redraw flag.
    state.routeMakeCommands.assign(RouteMakeCommandNames().begin(), RouteMakeCommandNames().end());
    RegisterStage(Stage::Main, settings);
    // Must stand before Stage::Customer, whose five rows test ormundCustomer. The conditions used
    // in Stage::Main do not depend on it.
    ReadCustomerSettings(settings);
    RegisterStage(Stage::Customer, settings);
    DuctView_LoadOptions();
    DuctView_RegisterSectionMaker();
    flexduct::RegisterKDuctSectionMaker();
    rack::RegisterRackSectionMaker();
    RegisterPipeSectionEngine();
    // The palette takes its own copy of the customer decision, so this too has to follow
    // ReadCustomerSettings.
    duct::DuctPaletteGlobals().ormundVariant = settings.ormundCustomer;
    DuctView_SetSymbolSizes();
    RegisterStage(Stage::Insulation, settings);
    ReadWindowAndHideSettings(settings);
    MigrateConfigKeys();
    settings.leaveAccessoriesScale = BeginsWith(ReadOption(L"LEAVE_ACCESSORIES_SCALE"), L"ON");
    WriteKxceLog(L"InitApplication 1...", 2, 0);
}

void UnregisterPlugInCommands()
{
    RegistrationState& state = Registration();
    (void)host::CommandStack::Get().RemoveGroup(kCommandGroup);
    state.registered.clear();
    // Emptied so that a following registration starts as the first one did, with no route-drawing
    // names known during its first registrations.
    state.routeMakeCommands.clear();
    state.contextMenu.reset();
}

CCmdsContextMenu* CommandContextMenu()
{
    // The registration keeps ownership. After UnregisterPlugInCommands this is null again, and a
    // pointer fetched earlier is dangling.
    return Registration().contextMenu.get();
}

}  // namespace tarvo
