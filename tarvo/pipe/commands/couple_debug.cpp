// The coupling marks and the debug log of the shape library's call-backs.
#include "tarvo/pipe/commands/couple_debug.h"

#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Draws labelled debug marks into the working drawing and appends matching lines to a log file,
// both only while the debug switch is on. The circle, line and point calls test the switch, hand
// their geometry to AddMark, which wraps it with its label in an anonymous block, and then log the
// same figures; a plain value goes to the log alone. The command name remembered between writes
// decides when the log starts anew. The pipe-system query at the end stands apart and uses neither
// switch nor log.
constexpr wchar_t kCoupleApp[] = L"KX_COUPLE";
constexpr char kLogName[] = "zabrin.log";
constexpr double kLabelHeight = 7.0;
constexpr double kLongestLine = 300.0;
constexpr int kMarkColour = 7;

// One name shared by the log writer and the reset. It starts empty, so the first write under a
// named command removes a log left by an earlier session.
std::wstring& LoggedCommand()
{
    static std::wstring name;
    return name;
}

// Opens the block table for writing only to learn whether that works. The handle is a temporary
// that ends with the return statement, so AddMark can open the table itself afterwards.
bool BlockTableWritable()
{
    host::Database* db = host::WorkingDatabase();
    return db != nullptr && static_cast<bool>(host::OpenForWrite<host::BlockTable>(db->BlockTableId()));
}

// Cuts at the first colon only: "A:B:C" shows as "B:C", "A:" shows nothing, and a label without a
// colon shows whole.
std::wstring ShownLabel(const std::wstring& label)
{
    const std::size_t colon = label.find(L':');
    return colon == std::wstring::npos ? label : label.substr(colon + 1);
}

// "zabrin.log" in the system folder; none without the folder setting or when the folder is a
// link or no folder.
std::optional<fs::path> LogPath()
{
    if (!tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey))
        return std::nullopt;
    const fs::path folder = host::NormalizePath(tarvo::SystemFolder());
    std::error_code error;
    // symlink_status looks at the entry itself while is_directory follows a link, so the link
    // needs its own test. The overloads with an error code report failure without throwing.
    if (folder.empty() || fs::is_symlink(fs::symlink_status(folder, error)) ||
        !fs::is_directory(folder, error))
        return std::nullopt;
    return folder / kLogName;
}

// Geometry and label into a new anonymous block, referenced at the origin in model space; both
// and the reference carry the label as KX_COUPLE.
void AddMark(std::unique_ptr<host::Entity> geometry, const host::Point3d& labelAt,
             const std::wstring& label)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    // Stays empty when the document already allows writing; otherwise the lock is held until the
    // function returns and covers every step below.
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr && !host::AllowsWrite(doc->CurrentLock()))
        lock.emplace(*doc);
    host::ObjectId block;
    {
        // The braces end the write access to the table before the new record is opened through its
        // id.
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return;
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return;
        block = *added;
    }
    auto label3d = std::make_unique<host::Text>(labelAt, ShownLabel(label), kLabelHeight);
    (void)label3d->SetTextStyleId(db->CurrentTextStyle());
    std::unique_ptr<host::Entity> text = std::move(label3d);
    std::vector<host::ObjectId> members;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return;
        // The text was moved to a base-class pointer so that both entities run through one loop.
        // One that cannot be appended is left out of members and the other still goes in.
        for (std::unique_ptr<host::Entity>* entity : {&geometry, &text}) {
            if (!*entity)
                continue;
            (void)(*entity)->SetColorIndex(kMarkColour);
            if (auto id = record->AppendEntity(std::move(*entity)))
                members.push_back(*id);
        }
    }
    // Tagging waits until the record's scope has ended. The tag holds the full label, including
    // what ShownLabel cuts off.
    for (const host::ObjectId id : members)
        (void)hostutil::WriteXDataStrings(id, kCoupleApp, {label});
    auto* reference = new host::BlockReference(host::Point3d{0, 0, 0}, block);
    host::ObjectId id;
    if (ApiComn_AddEntity(reference, &id) != 0)
        return;
    (void)hostutil::WriteXDataStrings(id, kCoupleApp, {label});
}

}  // namespace

bool IsCoupleDebugOn()
{
    const std::wstring value = tarvo::ReadSetting(L"環境設定", L"ﾃﾞﾊﾞｯｸ");
    // The token is tested first, so with the switch off the block table is not opened at all.
    return value.find(tarvo::pipe::kCoupleDebugToken) != std::wstring::npos && BlockTableWritable();
}

void WriteCoupleDebugLog(const host::StringList& lines)
{
    if (!IsCoupleDebugOn())
        return;
    const std::optional<fs::path> path = LogPath();
    if (!path)
        return;
    const std::wstring command = GetCurrentCmdName();
    // For writes under commands A, A, B the second appends to the first and the third starts a new
    // file. The name is stored before the file is opened, so a failed open does not cause another
    // removal at the next write.
    if (command != LoggedCommand()) {
        LoggedCommand() = command;
        // A link of that name goes itself; what it points to is never touched.
        (void)::unlink(path->c_str());
    }
    const int fd = ::open(path->c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    for (const std::wstring& line : lines) {
        const std::string bytes = host::ToUtf8(line) + "\n";
        // A failed or short write ends the loop, and the remaining lines are dropped.
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            break;
    }
    (void)::close(fd);
}

void CoupleDebugCircle(double x, double y, double radius, const std::wstring& label)
{
    if (!IsCoupleDebugOn())
        return;
    const host::Point3d centre{x, y, 0};
    AddMark(std::make_unique<host::Circle>(centre, host::Vector3d::kZAxis, radius), centre, label);
    WriteCoupleDebugLog({host::Format(L"[KXC2]%s %lf,%lf %lf", label, x, y, radius)});
}

void CoupleDebugLine(double x1, double y1, double x2, double y2, const std::wstring& label)
{
    if (!IsCoupleDebugOn())
        return;
    host::Point3d a{x1, y1, 0}, b{x2, y2, 0};
    const double length = std::hypot(x2 - x1, y2 - y1);
    // Shortens about the middle: (0,0) to (400,0) has its middle at (200,0) and becomes (50,0) to
    // (350,0). A length of exactly 300 is left alone, and a zero length never reaches the
    // division.
    if (length > kLongestLine) {
        const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
        const host::Point3d middle{(x1 + x2) / 2, (y1 + y2) / 2, 0};
        const double half = kLongestLine / 2;
        a = {middle.x - ux * half, middle.y - uy * half, 0};
        b = {middle.x + ux * half, middle.y + uy * half, 0};
    }
    AddMark(std::make_unique<host::Line>(a, b), a, label);
    // The logged ends are those drawn, so a shortened line does not show its original ends here.
    WriteCoupleDebugLog({host::Format(L"[KXCL]%s %lf,%lf %lf,%lf", label, a.x, a.y, b.x, b.y)});
}

void CoupleDebugPoint(double x, double y, const std::wstring& label)
{
    if (!IsCoupleDebugOn())
        return;
    const host::Point3d at{x, y, 0};
    AddMark(std::make_unique<host::PointEntity>(at), at, label);
    WriteCoupleDebugLog({host::Format(L"[KXCP]%s %lf,%lf", label, x, y)});
}

void CoupleDebugValue(double value, const std::wstring& label)
{
    // No switch test is needed here, since the log writer makes it and no mark is drawn.
    WriteCoupleDebugLog({host::Format(L"[KXCV]%s %lf", label, value)});
}

int PipeComn_GetPipeProject(host::StringList& systems)
{
    systems.clear();
    return KxPrj_ReadPipeSystems(tarvo::CurrentProjectName().c_str(), systems,
                                 tarvo::LoadText(tarvo::res::kPipeRoute).c_str());
}

namespace tarvo::pipe {

void ResetCoupleDebugLog()
{
    // The next write under a named command then removes the existing log, even when it is the same
    // command as before.
    LoggedCommand().clear();
}

}  // namespace tarvo::pipe
