// The wiring patterns and the branch-style menu.
#include "tarvo/wiring/wiring_patterns.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_commit_geometry.h"

#include "tarvo/common/routines/pipe_block_edits.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/tables.h"

#include "host/base/atomic_file.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"
#include "host/ui/dib.h"
#include "host/ui/icon.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

#include <cmath>
#include <optional>
#include <span>

namespace {

constexpr int kPatternPicturePx = 32;
constexpr int kFirstPatternCommand = 300;
constexpr int kLastPatternCommand = 400;
constexpr int kOneSidedCommand = 100;
constexpr int kBlackDotCommand = 200;
constexpr wchar_t kPatternTag[] = L"pattern";

std::wstring Column(const host::StringList& row, std::size_t index)
{
    return index < row.size() ? row[index] : std::wstring();
}

}  // namespace

namespace tarvo::wiring {

host::Bitmap PatternPicture(const std::wstring& drawing)
{
    std::wstring icon = drawing;
    icon.replace(icon.size() - 4, 4, L".ico");
    if (auto bytes = host::ReadFileBytes(host::PathArg(icon).Resolve())) {
        const auto* data = reinterpret_cast<const std::byte*>(bytes->data());
        if (auto image = host::DecodeIco(std::span(data, bytes->size())))
            return *image;
    }
    host::DeviceBitmap rendered;
    KxComn_CreateImageBitMap(rendered, drawing.c_str(), host::WindowHandle{},
                             {0, 0, kPatternPicturePx, kPatternPicturePx}, 0);
    return rendered.image;
}

}  // namespace tarvo::wiring

namespace {

int PatternEntityIndex(const dragdata& drag)
{
    for (std::size_t i = 0; i < drag.entityTexts.size(); ++i)
        if (drag.entityTexts[i] == kPatternTag)
            return static_cast<int>(i);
    return -1;
}

// The block's point entities hidden: the pattern shows its drawing only.
void HidePoints(host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds())
        if (auto point = host::OpenForWrite<host::Entity>(id);
            point && point->Layer() == KXCONECT_LAYER)
            (void)point->SetVisible(false);
}

}  // namespace

namespace tarvo::wiring {

std::vector<host::StringList> ReadWiringPatternRows()
{
    auto rows = kxcomn::ReadTable(JoinPath(SystemFolder(), L"WPattern.csv"), 0,
                                  kxcomn::ColumnSelection(), L'|');
    return rows ? *rows : std::vector<host::StringList>{};
}

std::optional<std::wstring> PatternDrawingPath(const host::StringList& row)
{
    if (row.size() < 3)
        return std::nullopt;
    const std::wstring& name = row[2];
    // The name is a drawing below the system folder: nothing that climbs out of it or roots
    // itself elsewhere.
    if (name.empty() || name.find(L"..") != std::wstring::npos ||
        name.find(L':') != std::wstring::npos || name.front() == L'\\' || name.front() == L'/')
        return std::nullopt;
    return SystemFolder() + L"\\" + name + L".dxf";
}

std::vector<PatternMenuItem> PatternMenuItems(const std::vector<host::StringList>& rows, int group)
{
    if (group < 0 && BeginsWith(ReadOption(L"WIRING_PATTERN"), L"ON"))
        group = 0;
    std::vector<PatternMenuItem> items;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].size() >= 2 && host::WtoI(rows[i][1]) == group)
            items.push_back({static_cast<int>(i) + 1, Column(rows[i], 0), i});
    return items;
}

}  // namespace tarvo::wiring

bool ShowWiringPatternMenu(CWiringView& palette, dragdata& drag)
{
    const std::vector<tarvo::wiring::PatternMenuItem> items =
        tarvo::wiring::PatternMenuItems(palette.m_patternRows, palette.m_nPatternGroup);
    if (items.empty())
        return false;
    host::Menu menu;
    for (const auto& item : items) {
        (void)menu.AddItem(item.command, item.caption);
        if (const auto drawing = tarvo::wiring::PatternDrawingPath(palette.m_patternRows[item.row]))
            (void)menu.SetItemImage(menu.Count() - 1, tarvo::wiring::PatternPicture(*drawing));
    }
    const int chosen = host::TrackPopup(menu, host::LastMessagePos(), palette.Handle(),
                                        host::kTrackReturnCommand | host::kTrackRightButton);
    if (chosen > 0) {
        palette.m_nPattern = chosen - 1;
        if (palette.m_nPatternGroup >= 0)
            (void)LoadWiringPattern(drag, palette.m_nPattern, palette);
    }
    return true;
}

bool LoadWiringPattern(dragdata& drag, int row, CWiringView& palette)
{
    if (row < 0 || drag.drag == nullptr)
        return false;
    if (const int old = PatternEntityIndex(drag); old >= 0)
        drag.drag->Remove(old, 1);
    if (static_cast<std::size_t>(row) >= palette.m_patternRows.size())
        return false;
    const auto drawing =
        tarvo::wiring::PatternDrawingPath(palette.m_patternRows[static_cast<std::size_t>(row)]);
    if (!drawing)
        return false;
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity(&made, drawing->c_str(), L"RBT", {}, false, 0) != 0 ||
        made == nullptr)
        return false;
    auto* reference = dynamic_cast<host::BlockReference*>(made);
    if (reference == nullptr) {
        delete made;
        return false;
    }
    palette.m_nPattern = row;
    HidePoints(*reference);
    (void)reference->SetLinetype(KxComn_GetCurCeltype());
    if (drag.drag->Insert(0, reference) == 0) {
        delete reference;
        return false;
    }
    drag.drag->SetEntAttributes(0, kPatternTag);
    return true;
}

bool SelectWiringPatternByCommand(int id, CWiringView& palette, dragdata* drag)
{
    if (id < kFirstPatternCommand || id > kLastPatternCommand)
        return false;
    palette.m_nPattern = id - kFirstPatternCommand;
    if (palette.m_nPatternGroup >= 0 && drag != nullptr)
        (void)LoadWiringPattern(*drag, palette.m_nPattern, palette);
    return true;
}

void OnBranchStyleCommand(int id, CWiringView& palette)
{
    auto* drag = static_cast<CDrag*>(palette.m_pDrag);
    if (SelectWiringPatternByCommand(id, palette, drag != nullptr ? &drag->Data() : nullptr) ||
        drag == nullptr)
        return;
    dragdata& data = drag->Data();
    data.optionKeyword = id == kOneSidedCommand ? L"T" : L"H";
    (void)host::Send(palette.Handle(), DRAGMSG_OPTION, 0, host::LParamFromPointer(&data));
}

host::Menu* BuildBranchStyleMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                                 host::Menu* menu, CCmdsContextMenu* owner, void* palette)
{
    (void)hostClass;
    (void)ids;
    (void)owner;
    auto* view = static_cast<CWiringView*>(palette);
    auto* drag = view != nullptr ? static_cast<CDrag*>(view->m_pDrag) : nullptr;
    int index = -1;
    if (menu == nullptr || drag == nullptr || WiringDrag_FindArc(drag->Data(), &index) == nullptr ||
        drag->Data().entityTexts[static_cast<std::size_t>(index)] != L"RBT") {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    const bool blackDot = view->m_strBranchSymbol == L"RBM";
    (void)menu->AddItem(kOneSidedCommand, L"片側", blackDot ? 0 : host::kMenuChecked);
    (void)menu->AddItem(kBlackDotCommand, L"黒丸", blackDot ? host::kMenuChecked : 0);
    return menu;
}

void OnBranchStyleMenuCommand(unsigned id, CCmdsContextMenu* owner, void* palette)
{
    (void)owner;
    if (auto* view = static_cast<CWiringView*>(palette))
        OnBranchStyleCommand(static_cast<int>(id), *view);
}

void PlaceWiringPattern(dragdata& drag, const host::Point3d& pieceStart,
                        const host::Point3d& pieceEnd, const host::Point3d& segmentStart,
                        const host::Point3d& segmentEnd, CWiringView& palette)
{
    if (drag.drag == nullptr)
        return;
    int index = PatternEntityIndex(drag);
    if (index < 0 && LoadWiringPattern(drag, palette.m_nPattern, palette))
        index = PatternEntityIndex(drag);
    if (index < 0)
        return;
    auto* reference = dynamic_cast<host::BlockReference*>(drag.drag->At(index));
    if (reference == nullptr)
        return;
    const double angle =
        std::atan2(segmentEnd.y - segmentStart.y, segmentEnd.x - segmentStart.x);
    const double r = palette.m_dRadius;
    const bool mirrored = RuleComn_isSide(segmentStart, segmentEnd, pieceStart) != 2;
    (void)reference->SetPosition(host::Point3d());
    (void)reference->SetRotationRad(angle);
    (void)reference->SetScaleFactors(host::Scale3d(r, mirrored ? -r : r, r));
    if (const auto crossing = tarvo::wiring::CrossingOfLines(pieceStart, pieceEnd, segmentStart, segmentEnd))
        (void)reference->SetPosition(*crossing);
    if (PipeComn_RedrawBlockRotated(*reference, false) == 0) {
        (void)reference->SetRotationRad(0);
        (void)reference->SetScaleFactors(host::Scale3d(1, 1, 1));
    }
    drag.drag->SetEntEnable(index, 1);
}

bool ShowWiringPatternAt(dragdata& drag, bool show, const host::Point3d& base, double angle,
                         bool mirrored, const CWiringView& palette)
{
    const int index = PatternEntityIndex(drag);
    if (drag.drag == nullptr || index < 0)
        return false;
    auto* reference = dynamic_cast<host::BlockReference*>(drag.drag->At(index));
    if (reference == nullptr)
        return false;
    drag.drag->SetEntEnable(index, show ? 1 : 0);
    if (!show)
        return true;
    const double r = palette.m_dRadius;
    (void)reference->SetPosition(host::Point3d());
    (void)reference->SetRotationRad(angle);
    (void)reference->SetScaleFactors(host::Scale3d(r, mirrored ? -r : r, r));
    (void)reference->SetPosition(base);
    if (PipeComn_RedrawBlockRotated(*reference, false) == 0) {
        (void)reference->SetRotationRad(0);
        (void)reference->SetScaleFactors(host::Scale3d(1, 1, 1));
    }
    return true;
}
