// The hooks exported to the add-ins and the routines behind them.
#include "tarvo/app/shell/addin_hooks.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/equipment/engine/param_edit.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/route_free_group.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/shell.h"
#include "tarvo/app/variable_part_seams.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/selection_pick.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace tarvo {
namespace {

// Gives other modules C entry points into the plug-in, many of them thin wrappers that run a
// routine of namespace tarvo inside host::Guarded with a fallback value. The routines share state
// reached through accessors: AddInSettings, Settings, MirrorWatch, Shell and the palette registry.
// A changed mode is stored first and an open palette told afterwards. An annotation query runs
// from PickAt through PickInside to AnnotationKind. The elevation rewrite collects the model-space
// ids, computes each new SELV, unlocks layers as needed, writes, and locks those layers again at
// the end.
constexpr wchar_t kElevationId[] = L"SELV";
constexpr wchar_t kFloorHeightId[] = L"S401";
constexpr wchar_t kHeightFromFloorId[] = L"SELD";
constexpr wchar_t kRouteSymbolLayer[] = L"_KX_経路記号";

// [ｵﾌﾟｼｮﾝ] key of the settings file; nullopt when the key is missing.
std::optional<std::wstring> OptionValue(std::wstring_view key)
{
    return ReadKey(Settings().settingsFile, LoadText(res::kOptionSection), key);
}

// The item at index; empty when the caller gave fewer.
const std::wstring& Item(const std::vector<std::wstring>& items, std::size_t index)
{
    // Static, because the function returns a reference and the missing-item case needs a string
    // that outlives the call. For an item that exists, the reference lasts only as long as the
    // caller's vector.
    static const std::wstring empty;
    return index < items.size() ? items[index] : empty;
}

// The nested entity at point in the current space, picked as a user's pick box would.
std::optional<host::NestedPick> PickAt(const host::Point3d& point)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    return host::NestedAt(db->CurrentSpaceId(), point, host::GetVarInt(L"PICKBOX"));
}

// The pick when object is the outermost block reference holding the picked entity.
std::optional<host::NestedPick> PickInside(host::ObjectId object, const host::Point3d& point)
{
    auto pick = PickAt(point);
    // The outermost container is the last in the list. For a text in block B nested in reference
    // A, the containers end with A, so asking for A succeeds and asking for B does not. An entity
    // lying directly in the space has no containers and is refused.
    if (!pick || pick->containers.empty() || pick->containers.back() != object)
        return std::nullopt;
    return pick;
}

// Layers 1 to 3 count only for texts, so a line on KXANNOSIZE_LAYER falls through to -1.
// KXANNO_LAYER and the route symbol layer accept entities of other types too. Callers treat a kind
// below 1 as no annotation.
int AnnotationKind(const host::Entity& entity)
{
    const bool text = entity.IsKindOf(host::Text::Type());
    const std::wstring& layer = entity.Layer();
    if (text && layer == KXANNOSIZE_LAYER)
        return 1;
    if (text && layer == KXANNOFL_LAYER)
        return 2;
    if (text && layer == KXANNOVARIOUS_LAYER)
        return 3;
    if (layer == KXANNO_LAYER)
        return text ? 5 : 4;
    if (layer == kRouteSymbolLayer)
        return 6;
    return -1;
}

// The entity's layer unlocked for a write, noted in unlocked; false when the layer cannot be
// opened.
bool UnlockLayerOf(host::ObjectId entityId, std::vector<host::ObjectId>& unlocked)
{
    // Only the id leaves the inner block, so the entity's read handle is gone before its layer is
    // opened for writing.
    host::ObjectId layerId;
    {
        auto entity = host::OpenForRead<host::Entity>(entityId);
        if (!entity)
            return false;
        layerId = entity->LayerId();
    }
    auto layer = host::OpenForWrite<host::LayerRecord>(layerId);
    if (!layer)
        return false;
    // Noted only when the layer was locked and the unlock succeeded, so the caller locks again
    // just what was changed here. A second entity on the same layer finds it unlocked and adds no
    // duplicate.
    if (layer->IsLocked() && layer->SetLocked(false) == host::Status::Ok)
        unlocked.push_back(layerId);
    // Also true when the unlock was refused; the result of the caller's write then decides whether
    // the record counts.
    return true;
}

// The new SELV of a record, or nullopt when it stays.
std::optional<std::wstring> NewElevation(const host::StringList& record)
{
    const auto elevation = AttributeValue(record, kElevationId);
    const auto fromFloor = AttributeValue(record, kHeightFromFloorId);
    // Both SELV and SELD must be present and filled for a record to take part; S401 is judged
    // separately below.
    if (!elevation || !fromFloor || elevation->empty() || fromFloor->empty())
        return std::nullopt;
    const std::wstring floor = AttributeValue(record, kFloorHeightId).value_or(std::wstring());
    // Without a floor height the result is an empty text, not nullopt, so the caller clears the
    // stored SELV and counts the write. The empty SELV then keeps the record out of later runs.
    if (floor.empty())
        return std::wstring();
    const double sum = host::WtoF(floor) + host::WtoF(*fromFloor);
    // Numbers are compared, not texts. With S401 "3000" and SELD "250" the sum is 3250, so a
    // stored "3250" or "3250.0" stays as it is, while "3200" is replaced by the formatted sum.
    if (host::WtoF(*elevation) == sum)
        return std::nullopt;
    return KxComn_RealFormat(sum, AddInSettings().realDecimals, 1);
}

void RefreshRoutePalettes()
{
    using K = PaletteKind;
    for (K kind : {K::Pipe, K::Wiring, K::Conduit, K::Duct, K::CableRack, K::FlexDuct}) {
        const PaletteCalls* calls = FindPaletteCalls(kind);
        // A kind may have no registered calls, no refresh routine or no window; each case is
        // passed over, so the refresh reaches only palettes that exist.
        if (calls != nullptr && calls->refreshSystemMode && !PaletteWindow(kind).IsNull())
            calls->refreshSystemMode();
    }
}

void CloseRecorded(host::WindowHandle window, bool hide, host::MessageId message,
                   host::WParam wParam, host::LParam lParam)
{
    // The window may have been destroyed since it was recorded. Hiding keeps it alive for later
    // use; otherwise the recorded message is sent synchronously and has been handled by the time
    // the caller goes on.
    if (!window.Exists())
        return;
    if (hide)
        KxComn_ShowWindow(window, 0);
    else
        (void)host::Send(window, message, wParam, lParam);
}

}  // namespace

void ApplyConfig(const std::vector<std::wstring>& items)
{
    AddInValues& values = AddInSettings();
    // Goes through SetPlusMinusMode instead of storing the value directly, so that an open pipe
    // palette hears of a change.
    if (!Item(items, 0).empty())
        SetPlusMinusMode(host::WtoI(Item(items, 0)));
    // Not guarded against an empty item like the other settings: a caller that sends fewer than
    // four items resets this symbol to 0.
    values.doubleToSingleRouteSymbol = host::WtoI(Item(items, 3));
    if (const std::wstring& single = Item(items, 4); !single.empty()) {
        const int symbol = host::WtoI(single);
        // Sending the same symbol again skips the whole block, so the keep key is not read and the
        // flags stay as they are.
        if (symbol != values.singleLineRouteSymbol) {
            values.singleLineRouteSymbol = symbol;
            std::wstring keep;
            (void)KxComn_readEnvConfig(keep, L"経路記号強制保持");
            // Symbol 2 sets the automatic, forced and keep flags. Symbol 0 with the key at "on" in
            // any case clears the automatic flag but sets the other two; symbol 0 with another
            // value clears all three.
            values.forcedRouteSymbol = symbol != 0 || host::CompareCaseless(keep, L"ON") == 0;
            annotation::RouteSigns().automaticSign = symbol != 0;
            annotation::RouteSigns().keepRouteSigns = values.forcedRouteSymbol;
        }
    }
    if (!Item(items, 8).empty()) {
        values.realDecimals = host::WtoI(Item(items, 8));
        // The duct engine writes its records with the same accuracy.
        duct::DuctOptions().realDecimals = values.realDecimals;
    }
    if (!Item(items, 9).empty())
        values.heightDecimals = host::WtoI(Item(items, 9));
}

void SetPlusMinusMode(int mode)
{
    AddInValues& values = AddInSettings();
    // An unchanged mode ends here, so repeated calls send the palette nothing.
    if (mode == values.plusMinusMode)
        return;
    // Stored before the send: host::Send returns only after the palette has handled the message,
    // and a handler that reads the setting must find the new mode.
    values.plusMinusMode = mode;
    if (const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe); !pipe.IsNull())
        (void)host::Send(pipe, host::msg::kCommand, host::MakeWParam(kPlusMinusControl, 1), 0);
}

std::optional<AnnotationPick> SelectAnnotation(host::ObjectId object, const host::Point3d& point)
{
    // A missing key reads as "1"; an empty value or any non-zero number switches the pick on.
    const std::wstring option = OptionValue(L"AUTOANNOTATIONMODIFY").value_or(L"1");
    if (!option.empty() && host::WtoI(option) == 0)
        return std::nullopt;
    // From here on an object is returned even when nothing is found, so callers can tell a
    // switched-off option (nullopt) from an empty spot (kind -1).
    AnnotationPick result;
    const auto pick = PickInside(object, point);
    if (!pick)
        return result;
    auto entity = host::OpenForRead<host::Entity>(pick->entity);
    if (!entity)
        return result;
    result.kind = AnnotationKind(*entity);
    // The id is filled in only for a recognised kind, so kind -1 always comes with a null id.
    if (result.kind >= 1)
        result.entity = pick->entity;
    return result;
}

namespace {

// The mirror watch off for the elevation rewrite, on again however the rewrite ends.
class ElevationWriteWatchOff {
public:
    // Keeps the value it found instead of assuming true, so a watch that was already off stays off
    // afterwards.
    ElevationWriteWatchOff() : m_saved(MirrorWatch()) { MirrorWatch() = false; }
    ~ElevationWriteWatchOff() { MirrorWatch() = m_saved; }
    ElevationWriteWatchOff(const ElevationWriteWatchOff&) = delete;
    ElevationWriteWatchOff& operator=(const ElevationWriteWatchOff&) = delete;

private:
    bool m_saved;
};

}  // namespace

int ReplaceElevations(host::Database& db)
{
    std::vector<host::ObjectId> ids;
    // The ids are copied out and the block record is released before any entity is opened for
    // writing. If the model space cannot be opened, the list stays empty and the result is 0.
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    std::vector<host::ObjectId> unlocked;
    int changed = 0;
    // Only the elevation items change: a turned piece written here is not the user's turn, and
    // must not be made upright at the end of whatever command runs next (it may be UNDO).
    const ElevationWriteWatchOff watchOff;
    for (host::ObjectId id : ids) {
        host::StringList record;
        if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record) !=
            hostutil::XDataRead::Found)
            continue;
        // Decided before the layer is touched, so entities that need no change never cause an
        // unlock.
        const auto elevation = NewElevation(record);
        if (!elevation)
            continue;
        // An entity whose layer cannot be opened for unlocking is skipped.
        if (!UnlockLayerOf(id, unlocked))
            continue;
        (void)SetAttributeValue(record, kElevationId, *elevation);
        // Only a successful write is counted. After a failed one the layer is still in the list
        // and is locked again below.
        if (hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record) ==
            hostutil::XDataWrite::Written)
            ++changed;
    }
    // Locking waits until every entity is done, because several entities may share a layer and an
    // early lock would force another unlock.
    for (host::ObjectId layerId : unlocked)
        if (auto layer = host::OpenForWrite<host::LayerRecord>(layerId))
            (void)layer->SetLocked(true);
    return changed;
}

bool RereadSystemMode()
{
    // Two keys of the same name take part: the one read by ReadOption must begin with ON before
    // the one in the config file is looked at. If it does not, the stored mode stays, whatever the
    // config file says.
    if (!BeginsWith(ReadOption(L"KEITOU_MODE"), L"ON"))
        return false;
    const std::wstring config = ReadKey(ConfigFile(), LoadText(res::kOptionSection), L"KEITOU_MODE")
                                    .value_or(std::wstring());
    const bool mode = BeginsWith(config, L"ON");
    PlugInSettings& settings = Settings();
    if (mode == settings.keitouMode)
        return false;
    // Stored before the refresh, so a palette routine that reads the setting sees the new mode.
    settings.keitouMode = mode;
    RefreshRoutePalettes();
    return true;
}

}  // namespace tarvo

const wchar_t* KxAddIn_cmdName() noexcept
{
    const CKXEditorReactor* reactor = tarvo::Shell().editorReactor.get();
    // The pointer leads into the reactor's own string, so it must not be kept past the next
    // command. Without a reactor the caller gets an empty literal, not null.
    return reactor != nullptr ? reactor->CommandName().c_str() : L"";
}

void KxAddIn_wirAllErase(int on) noexcept
{
    // Kept in the add-in values as well as in the reactor, so the choice is recorded even while no
    // reactor exists.
    tarvo::AddInSettings().wiringEraseAll = on != 0;
    if (CKXDatabaseReactor* reactor = tarvo::Shell().databaseReactor.get())
        reactor->wiringEraseAll = on != 0;
}

void KxPipeDialogUpdate() noexcept
{
    const host::WindowHandle pipe = tarvo::PaletteWindow(tarvo::PaletteKind::Pipe);
    if (pipe.IsNull())
        return;
    (void)host::Post(pipe, kPipeReloadProject, 0,
                     reinterpret_cast<host::LParam>(tarvo::CurrentProjectName().c_str()));
}

void KxSetConfig(const wchar_t* const* items, int count) noexcept
{
    (void)host::Guarded(0, [&] {
        std::vector<std::wstring> texts;
        // A null array or a count of 0 or less gives an empty list. ApplyConfig then changes only
        // the double-to-single symbol, to 0.
        for (int i = 0; items != nullptr && i < count; ++i)
            texts.emplace_back(items[i] != nullptr ? items[i] : L"");
        tarvo::ApplyConfig(texts);
        return 0;
    });
}

void KxSetPlusMinus(int mode) noexcept
{
    tarvo::SetPlusMinusMode(mode);
}

void CompelWindowClose() noexcept
{
    (void)host::Guarded(0, [] {
        if (!close_pLastWnd.IsNull()) {
            tarvo::CloseRecorded(close_pLastWnd, close_bDoHide, close_Msg, close_wParam,
                                 close_lParam);
            // Sent after the window has been closed or hidden, and only as part of handling the
            // first slot: with no window recorded there, a waiting command is left alone.
            if (!close_SendCommand.empty()) {
                (void)ApiComn_sendCommand(close_SendCommand.c_str(), true, true, false);
                KxComn_ClearSendCueCommand();
            }
            // Emptied even when the window had already gone, so the next call does not act on an
            // old handle.
            close_pLastWnd = {};
        }
        // The second slot is independent of the first, with its own hide flag and message, and has
        // no follow-up command.
        if (!close_pLastWnd2.IsNull()) {
            tarvo::CloseRecorded(close_pLastWnd2, close_bDoHide2, close_Msg2, close_wParam2,
                                 close_lParam2);
            close_pLastWnd2 = {};
        }
        return 0;
    });
}

int IsAnnoInfoPipeSiDraw() noexcept
{
    return host::Guarded(0, [] {
        // Both switches read as ON when their key is missing, and both must be exactly "ON": "on",
        // "ON1" or an empty value gives 0. Other options in these hooks accept any value beginning
        // with ON.
        const std::wstring bSize =
            tarvo::ReadKey(tarvo::ConfigFile(), L"配管注記", L"Bｻｲｽﾞ記入").value_or(L"ON");
        const bool option = tarvo::OptionValue(L"PBSIZE").value_or(L"ON") == L"ON";
        return bSize == L"ON" && option ? 1 : 0;
    });
}

int IsNoteModify(host::ObjectId object, const double* point, host::ObjectId* text) noexcept
{
    if (point == nullptr || text == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        if (!tarvo::BeginsWith(tarvo::ReadOption(L"ALT_NOTE_MODIFTY"), L"ON"))
            return 0;
        const auto pick = tarvo::PickInside(object, {point[0], point[1], point[2]});
        if (!pick)
            return 0;
        // Opened as a text, so a line or other entity under the point ends in 0. The caller's id
        // is written only on the way to returning 1.
        auto entity = host::OpenForRead<host::Text>(pick->entity);
        if (!entity)
            return 0;
        *text = pick->entity;
        return 1;
    });
}

bool IsSelectAnnotaion(host::ObjectId object, const double* point, host::ObjectId* picked,
                       int* kind) noexcept
{
    if (point == nullptr || picked == nullptr || kind == nullptr)
        return false;
    return host::Guarded(false, [&] {
        const auto pick = tarvo::SelectAnnotation(object, {point[0], point[1], point[2]});
        // With the option off, neither output is written. Otherwise the kind is written even if it
        // is -1, and the id only when the answer is true.
        if (!pick)
            return false;
        *kind = pick->kind;
        if (pick->kind < 1)
            return false;
        *picked = pick->entity;
        return true;
    });
}

void RePlaceElWithFl(host::Database* db) noexcept
{
    (void)host::Guarded(0, [&] {
        host::Database* target = db != nullptr ? db : host::WorkingDatabase();
        return target != nullptr ? tarvo::ReplaceElevations(*target) : 0;
    });
}

void SetAutoModifyParam(host::ObjectId object, host::ObjectId annotation, const double* point,
                        int mode) noexcept
{
    tarvo::AddInValues& values = tarvo::AddInSettings();
    values.autoModifyObject = object;
    values.autoModifyAnnotation = annotation;
    // A null point is stored as a default Point3d, so the values of an earlier call do not linger.
    values.autoModifyPoint =
        point != nullptr ? host::Point3d{point[0], point[1], point[2]} : host::Point3d{};
    values.autoModifyMode = mode;
    // The automatic modify commands read one record, whether an add-in or the double click wrote
    // it.
    ::SetAutoModifyParam(object, annotation, values.autoModifyPoint, mode);
}

void KxConfigKeitou() noexcept
{
    (void)host::Guarded(false, [] { return tarvo::RereadSystemMode(); });
}

int tessal_isConnectRoot(host::ObjectId object) noexcept
{
    // A failed test counts as connected: the caller then offers the plain route editing.
    return host::Guarded(0, [&] { return IsRouteFreeGroup(object); });
}

void tessal_viewWireStart() noexcept
{
    (void)host::Guarded(false, [] {
        // The palette's command routine is called directly rather than sent to the command line,
        // and only when no window exists, so repeated calls do not run it again.
        if (tarvo::PaletteWindow(tarvo::PaletteKind::Wiring).IsNull())
            tarvo::HandlerOf(L"KX_VIEW_WIRING")();
        return true;
    });
}

void tessal_viewCRackStart() noexcept
{
    (void)host::Guarded(false, [] {
        if (tarvo::PaletteWindow(tarvo::PaletteKind::CableRack).IsNull())
            tarvo::HandlerOf(L"KX_VIEW_CRACK")();
        return true;
    });
}

void tessal_viewDenroStart() noexcept
{
    (void)host::Guarded(false, [] {
        if (tarvo::PaletteWindow(tarvo::PaletteKind::Conduit).IsNull())
            tarvo::HandlerOf(L"KX_VIEW_DENRO")();
        return true;
    });
}

void tessal_viewBoxStart() noexcept
{
    (void)host::Guarded(false, [] {
        // Box routes have their own palette kind, which RefreshRoutePalettes does not cover.
        if (tarvo::PaletteWindow(tarvo::PaletteKind::BoxRoute).IsNull())
            tarvo::HandlerOf(L"KX_VIEW_BOX")();
        return true;
    });
}

int tessal_SetParamKikiEditData(host::ObjectId object) noexcept
{
    // A failed preparation leaves the caller on the plain route editing.
    return host::Guarded(-1, [&] { return PrepareParamKikiEdit(object); });
}

void tessal_GetInitNozzleSetParam(char* flag, std::wstring* text) noexcept
{
    (void)host::Guarded(0, [&] {
        // Taken once, so flag and number come from the same request. Reading does not clear it;
        // the add-in does that through tessal_SetInitNozzleSetParam.
        const tarvo::NozzleRequest request = tarvo::PendingNozzleRequest();
        if (flag != nullptr)
            *flag = request.requested ? 1 : 0;
        if (text != nullptr)
            *text = request.number;
        return 0;
    });
}

void tessal_SetInitNozzleSetParam() noexcept
{
    (void)host::Guarded(0, [] {
        tarvo::ClearNozzleRequest();
        return 0;
    });
}
