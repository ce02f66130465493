// The members of assembled route parts.
#include "tarvo/equipment/engine/route_part_members.h"

#include "hostutil/blocks.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/equipment/engine/flange_rules.h"
#include "tarvo/equipment/engine/param_part_loading.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>

namespace tarvo::equipment {
namespace {

// Builds the members of an assembled part and the block that holds them. A member comes from a
// parametric table or, failing that, from a drawing converted at the origin, and is handed back as
// an entity its caller owns. The size text in the shared KikiPlacement settings drives both the
// parametric build and the doubled size name. A block has to be made first, since connection
// points are appended to it by its id.
constexpr int kAssemblyCounterWidth = 4;

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

}  // namespace

int ConvertPartDrawing(const std::wstring& drawing, const std::wstring& prefix, int doubleLine,
                       std::unique_ptr<host::Entity>& out)
{
    out.reset();
    if (drawing.empty())
        return -1;
    host::Entity* made = nullptr;
    const int status = KxComn_makeDxfEntity(&made, drawing.c_str(), prefix.c_str(),
                                            host::Point3d::kOrigin, doubleLine != 0, 0);
    // The converter hands back a raw pointer, so an entity that comes with an error code is
    // deleted here. A zero status without an entity still counts as a failure and becomes -1.
    if (status != 0 || made == nullptr) {
        delete made;
        return status != 0 ? status : -1;
    }
    out.reset(made);
    return 0;
}

int SuffixView(const std::wstring& suffix)
{
    // Skips the dash and reads two characters: "-12.dxf" gives 12, while "-00" reads as 0 and
    // falls back to view 1.
    const int view = suffix.size() >= 3 ? host::WtoI(suffix.substr(1, 2)) : 0;
    return view > 0 ? view : 1;
}

std::unique_ptr<host::Entity> MakeTableParamPart(CKikiDlg& palette, const std::wstring& attrFile,
                                                 int view)
{
    std::unique_ptr<host::Entity> part;
    // Any status but kParamPartBuilt drops what the builder left in part, so callers need only
    // test for null.
    if (KikiDlg_MakeParamPart(palette, {attrFile, KikiPlacement().currentPart.sizeText, view},
                              part) != kParamPartBuilt)
        part.reset();
    return part;
}

std::unique_ptr<host::Entity> MakeChosenPart(CKikiDlg& palette, const std::wstring& attrFile)
{
    const std::wstring& drawing = palette.m_partRecord.drawing;
    std::unique_ptr<host::Entity> part =
        MakeTableParamPart(palette, attrFile, SuffixView(PartViewSuffix(drawing)));
    // The status can be dropped because a failed conversion leaves part null.
    if (!part)
        (void)ConvertPartDrawing(drawing, palette.m_partName, palette.m_doubleLine, part);
    return part;
}

bool UsesDoubleLineSymbol(const CKikiDlg& palette)
{
    if (palette.m_doubleLine != 0)
        return true;
    const CPipeView* pipe = tarvo::pipe::LivePipePalette();
    // The live pipe palette counts only when its handle is this palette's owner window; one that
    // is merely open elsewhere does not change the symbols.
    return pipe != nullptr && !palette.m_ownerWindow.IsNull() &&
           pipe->Handle() == palette.m_ownerWindow &&
           palette.m_ownerWindow.Text() == L"配管経路作図" &&
           tarvo::pipe::PipeViewReads().DoubleLine(*pipe);
}

std::wstring FirstSizeTwice()
{
    const std::wstring& model = KikiPlacement().currentPart.sizeText;
    // With no "x" in the text, find returns npos and substr takes all of it.
    const std::wstring first = model.substr(0, model.find(L'x'));
    return first + L"x" + first;
}

std::vector<host::Point3d> PartConnectPoints(host::Entity& part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(&part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

std::wstring RoutePartLibraryFolder()
{
    std::wstring folder = tarvo::RoutePartIndexFolder();
    // LibraryPath joins by plain concatenation, so the separator has to be there; an empty folder
    // stays empty and is refused there.
    if (!folder.empty() && !IsSeparator(folder.back()))
        folder += L'\\';
    return folder;
}

std::optional<std::wstring> LibraryPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty() || name.empty() || IsSeparator(name.front()) || !StaysBelowFolder(name))
        return std::nullopt;
    return folder + name;
}

host::ObjectId NewAssemblyBlock(const std::wstring& prefix)
{
    host::Database* db = host::WorkingDatabase();
    // A prefix of at most 199 characters leaves 61 of the 260 zeroed places for the counter and
    // the closing zero, as the name is completed in place in this buffer.
    if (db == nullptr || prefix.empty() || prefix.size() >= 200)
        return {};
    std::array<wchar_t, 260> name{};
    std::copy(prefix.begin(), prefix.end(), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), kAssemblyCounterWidth) != 0)
        return {};
    auto blocks = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return {};
    auto added = blocks->Add(std::make_unique<host::BlockRecord>(name.data()));
    return added ? *added : host::ObjectId();
}

void AppendConnectPoint(host::ObjectId block, const host::Point3d& point)
{
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    // A null or unopenable block gets no mark, and the caller is not told.
    if (!record)
        return;
    auto mark = std::make_unique<host::PointEntity>(point);
    (void)mark->SetLayer(KXCONECT_LAYER);
    (void)record->AppendEntity(std::move(mark));
}

}  // namespace tarvo::equipment
