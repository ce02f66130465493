/*
 * Stamps one group id into a set of DXF drawings as a custom property of their summary
 * information. StampDrawingGroup turns the target names into paths, checks all but the first
 * before it writes anything, then sets the property in memory and saves. The first target is the
 * database already in memory, so it is neither checked nor read from disk.
 */
#include "AddIn/KXPlotImage/legend/drawing_group.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace kxplot {

namespace {

namespace fs = std::filesystem;

// Documents without a file name are passed over. fs::equivalent compares the files themselves, so
// two spellings of one path still match; with the error argument it returns false instead of
// throwing when the file is missing.
bool GroupDrawingIsOpenHere(const fs::path& file)
{
    std::error_code error;
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        const std::wstring name = doc->GetDatabase().FileName();
        if (name.empty())
            continue;
        const fs::path open = host::PathArg(name).Resolve();
        if (fs::equivalent(open, file, error))
            return true;
    }
    return false;
}

bool GroupDrawingWritable(const fs::path& file)
{
    // Opening with in and out but without trunc neither creates nor empties the file. A missing
    // file fails the probe too and is reported like a locked one.
    std::fstream probe(file, std::ios::in | std::ios::out | std::ios::binary);
    return probe.is_open();
}

// Keeps the former file as "<name>.bak", then writes the drawing through a temporary file.
bool SaveGroupDrawing(const host::Database& db, const fs::path& file)
{
    std::error_code error;
    if (fs::exists(file, error)) {
        fs::path backup = file;
        backup.replace_extension(".bak");
        // Without a backup the save is given up and the file on disk stays as it was.
        if (!fs::copy_file(file, backup, fs::copy_options::overwrite_existing, error))
            return false;
    }
    host::dxf::WriteOptions options;
    options.version = L"AC1027";
    return static_cast<bool>(host::dxf::Write(db, file, options));
}

}  // namespace

int ReadPickupGroupId(const host::Database& db, std::wstring& groupId)
{
    groupId.clear();
    for (const auto& [key, value] : db.GetSummaryInfo().custom)
        if (host::EqualCaseless(key, kPickupGroupProperty)) {
            groupId = value;
            return 0;
        }
    return -1;
}

int WritePickupGroupId(std::wstring_view groupId, host::Database& db)
{
    host::SummaryInfo info = db.GetSummaryInfo();
    bool found = false;
    // The loop runs on after a match, so every key equal to the property, ignoring case, gets the
    // new id.
    for (auto& [key, value] : info.custom)
        if (host::EqualCaseless(key, kPickupGroupProperty)) {
            value = groupId;
            found = true;
        }
    if (!found)
        info.custom.emplace_back(kPickupGroupProperty, std::wstring(groupId));
    return db.SetSummaryInfo(info) == host::Status::Ok ? 0 : -1;
}

std::wstring MakePickupGroupId(const std::tm& local)
{
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 come out as "202403".
    return host::Format(L"PICKUP:%d%.2d%.2d-%.2d%.2d%.2d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

bool MoveDrawingEntries(host::StringList& source, host::StringList& destination,
                        const std::set<int>& selectedRows, bool keepFirst)
{
    host::StringList stayed, moved;
    for (std::size_t row = 0; row < source.size(); ++row) {
        const bool selected = selectedRows.count(static_cast<int>(row)) != 0;
        // With entries A, B, C, rows {0, 2} and keepFirst, only C moves. Rows beyond the list
        // match nothing.
        if (selected && !(keepFirst && row == 0))
            moved.push_back(source[row]);
        else
            stayed.push_back(source[row]);
    }
    if (moved.empty())
        return false;
    destination.insert(destination.end(), moved.begin(), moved.end());
    source = std::move(stayed);
    return true;
}

std::wstring GroupDrawingPath(std::wstring_view folder, std::wstring_view name)
{
    std::wstring path = std::wstring(folder) + L"\\" + std::wstring(name);
    if (path.size() > 4 && host::EqualCaseless(std::wstring_view(path).substr(path.size() - 4), L".dwg"))
        path.replace(path.size() - 4, 4, L".dxf");
    return path;
}

int StampDrawingGroup(host::Database& current, std::wstring_view folder,
                      const host::StringList& targets, std::wstring_view groupId)
{
    // All these targets are checked before the first write, so that one open drawing does not
    // leave the group half stamped. The count starts at 1 because the current drawing is itself
    // open here.
    for (std::size_t i = 1; i < targets.size(); ++i) {
        const fs::path file = host::PathArg(GroupDrawingPath(folder, targets[i])).Resolve();
        if (GroupDrawingIsOpenHere(file) || !GroupDrawingWritable(file)) {
            (void)host::ShowMessageBox(
                {},
                host::Format(L"図面（%s）がオープンされています。　\n図面を閉じた後に再実行して下さい。",
                             targets[i]),
                L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
            return -1;
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const fs::path file = host::PathArg(GroupDrawingPath(folder, targets[i])).Resolve();
        std::error_code error;
        // Read before the save, which changes it, and put back only if it could be read.
        const auto modified = fs::last_write_time(file, error);
        const bool hadTime = !error;
        if (i == 0) {
            if (WritePickupGroupId(groupId, current) == 0)
                (void)SaveGroupDrawing(current, file);
            continue;
        }
        auto read = host::dxf::Read(file);
        if (!read)
            continue;
        if (WritePickupGroupId(groupId, read->db) == 0 && SaveGroupDrawing(read->db, file) &&
            hadTime)
            fs::last_write_time(file, modified, error);
    }
    return 0;
}

}  // namespace kxplot
