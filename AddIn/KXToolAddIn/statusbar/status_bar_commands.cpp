#include "AddIn/KXToolAddIn/statusbar/status_bar_commands.h"

#include "AddIn/KXToolAddIn/selection/object_selection.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"

#include <numbers>

namespace kxtool {

namespace {

constexpr int kAutoSnapTooltips = 0x4;
constexpr int kEquipment = 0;
constexpr double kDefaultTurnRad = std::numbers::pi / 2;

// The picked block references that are equipment; empty after a cancel (cancelled set).
host::ObjectIdList PickEquipment(bool& cancelled)
{
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, {}},
                                 {1001, std::wstring(L"KX_LINK")},
                                 {1001, std::wstring(L"KX_ATTR")}};
    host::SelectionSetName set{};
    const int status = SelectObjects(L"", nullptr, nullptr, &filter, set, 0);
    cancelled = status == static_cast<int>(host::Status::Cancel);
    host::ObjectIdList kept;
    if (status != static_cast<int>(host::Status::Normal))
        return kept;
    for (const host::ObjectId id : host::SelectionSet(set).Ids())
        if (KxComn_GetRootType(id, nullptr) == kEquipment)
            kept.push_back(id);
    return kept;
}

struct Turn {
    bool cancelled = false;
    bool absolute = false;
    double angleRad = kDefaultTurnRad;
};

// Asks the angle; the keywords switch between relative and absolute until an angle or Enter.
Turn AskTurn()
{
    Turn turn;
    for (;;) {
        host::PromptOptions options;
        options.prompt = turn.absolute ? L"\n絶対角度を指定 または [回転角度(R)]: "
                                       : L"\n回転角度を指定 または [絶対角度(A)]: ";
        options.keywords = L"R A";
        const host::Answer<double> answer = host::PromptAngle(options);
        if (answer.status == host::Status::Keyword) {
            turn.absolute = host::EqualCaseless(answer.keyword, L"A");
            continue;
        }
        if (answer.status == host::Status::None)
            return turn;  // Enter alone: 90 degrees
        if (answer.status != host::Status::Normal) {
            turn.cancelled = true;
            return turn;
        }
        turn.angleRad = answer.value;
        return turn;
    }
}

}  // namespace

void TipsOn_Command()
{
    if (CMeStatusBar* bar = StatusBar())
        bar->SetDynamicTips(true);
    (void)host::SetVarInt(L"AUTOSNAP", host::GetVarInt(L"AUTOSNAP") | kAutoSnapTooltips);
    (void)host::SetVarInt(L"ROLLOVERTIPS", 0);
}

void TipsOff_Command()
{
    if (CMeStatusBar* bar = StatusBar())
        bar->SetDynamicTips(false);
}

int RotateEquipment()
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return static_cast<int>(host::Status::Error);
    bool cancelled = false;
    const host::ObjectIdList equipment = PickEquipment(cancelled);
    if (cancelled)
        return static_cast<int>(host::Status::Cancel);
    if (equipment.empty())
        return static_cast<int>(host::Status::Normal);
    const Turn turn = AskTurn();
    if (turn.cancelled)
        return static_cast<int>(host::Status::Cancel);
    host::DocumentLock lock(*document);
    for (const host::ObjectId id : equipment)
        if (auto reference = host::OpenForWrite<host::BlockReference>(id))
            (void)reference->SetRotationRad(
                turn.absolute ? turn.angleRad : turn.angleRad + reference->RotationRad());
    return static_cast<int>(host::Status::Normal);
}

void RotateEquipment_Command()
{
    (void)RotateEquipment();
}

}  // namespace kxtool
