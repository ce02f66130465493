/*
 * Deletes, renames and copies projects on disk and keeps the current project's entry in the
 * variant's settings file. Each step first checks the names, then for a rename or copy that the
 * target is free, and only then touches the disk, returning the code of the first failure it
 * reports. For Mv a project is a file in the store plus an optional folder below Custom, so the
 * steps handle both, and a rename also carries the current project entry along.
 */
#include "AddIn/KXProject/project/project_store.h"

#include "AddIn/KXProject/ui/shared.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <filesystem>
#include <system_error>

namespace kxproject {

namespace {

namespace fs = std::filesystem;

std::wstring CustomFolderOf(const std::wstring& name)
{
    const std::wstring system = SystemFolder();
    return system.empty() ? std::wstring() : JoinPath(JoinPath(system, L"Custom"), name);
}

// The project's own path in the store: its file, or for RVM its folder.
std::wstring ProjectPath(const std::wstring& store, const std::wstring& name, Variant variant)
{
    return variant == Variant::Rvm ? JoinPath(store, name) : JoinPath(store, name + L".prj");
}

bool Exists(const std::wstring& path)
{
    // With an error code given, fs::exists does not throw; a path that cannot be queried counts as
    // not existing.
    std::error_code error;
    return fs::exists(host::NormalizePath(path), error);
}

int RemoveFolder(const std::wstring& folder)
{
    // The contents must go first, because fs::remove deletes a directory only when it is empty. It
    // also answers false when nothing is there, so that case too is reported as kAccessDenied.
    if (const int code = PrjDlg_DeleteTree(folder); code != 0)
        return code;
    std::error_code error;
    if (!fs::remove(host::NormalizePath(folder), error) || error)
        return host::syserr::kAccessDenied;
    return 0;
}

int CopyTree(const std::wstring& from, const std::wstring& to)
{
    // Without this test the recursive copy would add its files to a folder that already exists.
    if (Exists(to))
        return host::syserr::kFileExists;
    std::error_code error;
    fs::copy(host::NormalizePath(from), host::NormalizePath(to), fs::copy_options::recursive,
             error);
    return error ? host::syserr::kPathNotFound : 0;
}

}  // namespace

int DeleteProject(const std::wstring& store, const std::wstring& name, Variant variant)
{
    // This must come before any path is built: for RVM an empty name would join to the store
    // folder itself, and its whole contents would be deleted.
    if (!IsPlainName(name))
        return host::syserr::kFileNotFound;
    if (variant == Variant::Rvm)
        return RemoveFolder(JoinPath(store, name));
    if (host::RemoveFile(JoinPath(store, name + L".prj")) != host::Status::Ok)
        return host::LastSystemError();
    // The customer folder goes only once the project file is gone, and its result does not change
    // the answer.
    if (variant == Variant::Mv && Exists(CustomFolderOf(name)))
        (void)RemoveFolder(CustomFolderOf(name));
    return 0;
}

int RenameProject(const std::wstring& store, const std::wstring& oldName,
                  const std::wstring& newName, Variant variant)
{
    if (!IsPlainName(oldName) || !IsPlainName(newName))
        return host::syserr::kFileNotFound;
    const std::wstring target = ProjectPath(store, newName, variant);
    if (Exists(target))
        return host::syserr::kFileExists;
    if (host::MovePath(ProjectPath(store, oldName, variant), target) != host::Status::Ok)
        return host::LastSystemError();
    if (variant == Variant::Mv) {
        if (Exists(CustomFolderOf(oldName)))
            (void)host::MovePath(CustomFolderOf(oldName), CustomFolderOf(newName));
        // File names on Windows ignore case, so the entry may spell the old name differently and
        // still mean this project.
        if (host::EqualCaseless(ReadCurrentProject(variant), oldName))
            (void)WriteCurrentProject(variant, newName);
    }
    return 0;
}

int CopyProject(const std::wstring& store, const std::wstring& source, const std::wstring& newName,
                Variant variant)
{
    if (!IsPlainName(source) || !IsPlainName(newName))
        return host::syserr::kFileNotFound;
    const std::wstring target = ProjectPath(store, newName, variant);
    if (Exists(target))
        return host::syserr::kFileExists;
    if (variant == Variant::Rvm)
        return CopyTree(JoinPath(store, source), target);
    // The customer folder is copied before the project file, so a failure here returns while no
    // project file of the new name exists yet.
    if (variant == Variant::Mv && Exists(CustomFolderOf(source)))
        if (const int code = CopyTree(CustomFolderOf(source), CustomFolderOf(newName)); code != 0)
            return code;
    if (host::CopyFileTo(ProjectPath(store, source, variant), target, false) != host::Status::Ok)
        return host::LastSystemError();
    return 0;
}

std::wstring CurrentProjectFile(Variant variant)
{
    if (variant == Variant::Standard)
        return {};
    // CustomFolderOf merely joins names, so it serves for a file too: with the system folder
    // "C:\Kx", Mv gives "C:\Kx\Custom\mv.ini". Without a system folder the result is empty, which
    // the reader and the writer below both test.
    return CustomFolderOf(variant == Variant::Rvm ? L"RVM.ini" : L"mv.ini");
}

std::wstring ReadCurrentProject(Variant variant)
{
    const std::wstring file = CurrentProjectFile(variant);
    return file.empty() ? std::wstring()
                        : host::ReadProfileString(file, L"プロジェクト", L"カレント", L"");
}

bool WriteCurrentProject(Variant variant, const std::wstring& name)
{
    const std::wstring file = CurrentProjectFile(variant);
    return !file.empty() && host::WriteProfileString(file, L"プロジェクト", L"カレント", name);
}

}  // namespace kxproject
