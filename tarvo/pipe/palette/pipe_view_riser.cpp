// The riser placement of the pipe palette.
#include "tarvo/pipe/palette/pipe_view_riser.h"

#include "hostutil/commands.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <string>

#include <stdlib.h>
#include <unistd.h>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// The drawing of the riser to place; empty when there is none for the palette's line.
std::wstring RiserDrawing(const CPipeView& palette, bool doubleLine)
{
    // The lookup's return code can be dropped because it clears path before searching. A size
    // without a row therefore gives an empty path, which PipeView_PlaceRiser takes as nothing to
    // place.
    if (doubleLine) {
        std::wstring path;
        (void)PipeView_GetRealSizeRiserFile(palette.m_sizeRows,
                                            tarvo::ReadSetting(L"環境設定", L"ｼｽﾃﾑ"), path,
                                            palette.m_strSize);
        return path;
    }
    // The single-line path ends in a fixed file name, so it is never empty, even when the setting
    // is.
    const bool realSize = ctl::IsChecked(palette.Item(ids::kRealSizeCheck));
    return tarvo::ReadSetting(L"環境設定", L"経路部品索引") +
           (realSize ? L"\\その他部品\\単線実寸立管-01.dxf" : L"\\その他部品\\単線立管-01.dxf");
}

}  // namespace

namespace {

// The bytes into a new file at target, never over a file there: a temporary file made beside it
// is linked to target (which fails when anything stands at target) and then removed. False
// when the folder cannot be written or target is taken.
bool WriteNewFile(const std::filesystem::path& target, const std::string& bytes)
{
    // The temporary file stands in the target's own folder because a hard link cannot cross file
    // systems. mkstemp writes the final name into the string, hence the writable data().
    std::string temporary = (target.parent_path() / ".riser-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. An error
    // or a zero count ends it, and the length test below then finds the file short.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // close comes first in the condition so that the descriptor is closed even after a short
    // write. It can also report a write error that only shows up at this point.
    const bool whole = ::close(fd) == 0 && written == bytes.size();
    // link rather than rename, because rename would replace a file already at target. The
    // temporary name is removed in either case; after a successful link the data stays under
    // target.
    const bool linked = whole && ::link(temporary.c_str(), target.c_str()) == 0;
    (void)::unlink(temporary.c_str());
    return linked;
}

// A private copy in the host's temporary folder, for a parts folder that cannot take the riser;
// empty when none can be made either.
std::wstring WritePrivateCopy(const std::string& bytes)
{
    // The 4 is the length of ".dxf", which mkstemps leaves alone behind the six X. Another
    // extension needs another count.
    std::string path = (host::TempFolder() / "riser-XXXXXX.dxf").string();
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0)
        return {};
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 || written != bytes.size()) {
        (void)::unlink(path.c_str());
        return {};
    }
    return host::FromUtf8(path);
}

}  // namespace

std::wstring PipeView_MakeScaledRiser(const std::wstring& base, const std::wstring& twin,
                                      double factor)
{
    auto read = host::dxf::Read(host::NormalizePath(base));
    if (!read || factor <= 0.0)
        return {};
    host::Database& db = read->db;
    // The ids are gathered first, and model space is closed again before its entities are opened
    // for writing.
    host::ObjectIdList members;
    if (auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        members = model->EntityIds();
    const host::Matrix3d scaling = host::Matrix3d::Scaling(factor);
    for (const host::ObjectId id : members)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->TransformBy(scaling);
    const auto bytes = host::dxf::WriteText(db);
    if (!bytes)
        return {};
    // The host keeps a ".dwg" drawing as the ".dxf" of the same name beside it.
    std::filesystem::path target = host::NormalizePath(twin);
    target.replace_extension(L".dxf");
    if (WriteNewFile(target, *bytes))
        return twin;
    return WritePrivateCopy(*bytes);
}

int PipeView_GetRealSizeRiserFile(const std::vector<host::StringList>& sizeRows,
                                  const std::wstring& systemFolder, std::wstring& path,
                                  const std::wstring& size)
{
    path.clear();
    // The first matching row wins. The field count is tested first, since row[0] and row[6] would
    // otherwise be read past the end of a short row.
    for (const host::StringList& row : sizeRows)
        if (row.size() >= 7 && host::EqualCaseless(row[0], size)) {
            path = systemFolder + L"\\立管\\" + row[6] + L".dxf";
            return 0;
        }
    return 1;
}

void PipeView_RiserDrawingTwins(const std::wstring& drawing, std::wstring& twin,
                                std::wstring& base)
{
    const std::size_t dot = drawing.find_last_of(L'.');
    const std::wstring stem = dot == std::wstring::npos ? drawing : drawing.substr(0, dot);
    twin = stem + L".dwg";
    const std::size_t dash = stem.find_last_of(L'-');
    const std::size_t slash = stem.find_last_of(L'\\');
    // A dash counts as a view suffix only in the file name, not in a folder: "A-1\B.dxf" has its
    // dash at 1 and its backslash at 3, so twin and base are both "A-1\B.dwg".
    const bool suffix = dash != std::wstring::npos && (slash == std::wstring::npos || dash > slash);
    base = (suffix ? stem.substr(0, dash) : stem) + L".dwg";
}

namespace {

// Stores the path before sending the command, so it is in place whenever the command starts.
void SendRiser(const std::wstring& drawing)
{
    tarvo::equipment::RiserPartPath() = drawing;
    (void)ApiComn_sendCommand(L"KX_PIPE_STAND", true, true, false);
}

}  // namespace

void PipeView_PlaceRiser(CPipeView& palette)
{
    const bool doubleLine = ctl::IsChecked(palette.Item(ids::kSingleDoubleCheck));
    // The line kind is stored and the placement file cleared before the first early return, so
    // both happen even when no riser is placed.
    tarvo::ChosenPart().ChosenDoubleLine = doubleLine;
    palette.m_strPlacementPartsFile.clear();
    const std::wstring drawing = RiserDrawing(palette, doubleLine);
    if (drawing.empty())
        return;
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    if (KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str()) != 0) {
        SendRiser(drawing);
        return;
    }
    std::wstring twin, base;
    PipeView_RiserDrawingTwins(drawing, twin, base);
    // The base may stand under its ".dwg" name or as the ".dxf" beside it; only when both are
    // absent is there nothing to scale.
    std::filesystem::path baseDxf = host::NormalizePath(base);
    baseDxf.replace_extension(L".dxf");
    if (!host::PathExists(host::NormalizePath(base)) && !host::PathExists(baseDxf))
        return;
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return;
    host::DocumentLock lock(*document);
    // The size's second value is the factor. Zero or less gives an empty name, and then no command
    // is sent.
    const std::wstring made = PipeView_MakeScaledRiser(base, twin, palette.m_dSizeValue2);
    if (!made.empty())
        SendRiser(made);
}
