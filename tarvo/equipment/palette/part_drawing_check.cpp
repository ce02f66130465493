// Part drawings read whole before they are used, their faults said with the reader's own words.
#include "tarvo/equipment/palette/part_drawing_check.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <filesystem>
#include <system_error>

namespace tarvo::equipment {
namespace {

// The kinds KXComn_DxfOrKxfFileExistOrNot answers.
constexpr int kDxfThere = 1;
constexpr int kNoDrawingThere = 0;

}  // namespace

// The whole file is read only to learn whether it can be; what was read is discarded, except its
// warnings. An empty result therefore means either a clean read or a drawing that is not judged
// here.
std::optional<std::wstring> PartDrawingFault(const std::wstring& drawing)
{
    if (drawing.empty())
        return std::nullopt;
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    const int kind = KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str());
    // A drawing that is not there goes on to the read as well, so that the reader's own error
    // becomes the reason.
    if (kind != kDxfThere && kind != kNoDrawingThere)
        return std::nullopt;
    auto read = host::dxf::Read(host::PathArg(drawing).Resolve());
    if (!read)
        return read.error().message;
    kxcomn::WarnDataOnce(host::dxf::ReadWarningsLine(read->warnings));
    return std::nullopt;
}

bool NameIsTaken(const std::wstring& path)
{
    std::error_code ec;
    // symlink_status looks at the link itself rather than its target, so a dangling link counts as
    // taken; the error code keeps a failed lookup from throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(host::NormalizePath(path), ec));
}

// Meant for after an open has failed: it never tries to open the file, so a readable one would
// also give "cannot be read".
std::wstring UnopenedFileState(const std::wstring& path)
{
    if (!NameIsTaken(path))
        return L"not found";
    std::error_code ec;
    // is_directory follows links, so a link to a folder counts as a folder and a dangling one
    // falls to "cannot be read".
    return std::filesystem::is_directory(host::NormalizePath(path), ec) ? L"is a folder, not a file"
                                                                        : L"cannot be read";
}

void RefusePartPlacement(const std::wstring& reason)
{
    // Said before the checks below, so the reason is reported even when no command is running to
    // fail.
    kxcomn::WarnDataOnce(reason);
    const host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || doc->IsQuiescent())
        return;
    // A script stops at the input the command would have taken next.
    if (const host::SourceLine* next = host::InputQueue::Get().PeekWhere())
        host::FailCommandWithProblem(reason, *next);
    else
        host::FailCommandWithProblem(reason);
}

}  // namespace tarvo::equipment
