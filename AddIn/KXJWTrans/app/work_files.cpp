/*
 * Copies, finds and removes drawing files, allowing for a drawing name whose data lies in another
 * file. Failures come back as false or are ignored, not thrown as filesystem errors.
 */
#include "AddIn/KXJWTrans/app/work_files.h"

#include "host/dxf/dxf_file.h"

#include <system_error>

namespace kxjwtrans {

namespace fs = std::filesystem;

bool CopyToWorkFile(const fs::path& drawing, const fs::path& work)
{
    const auto file = host::dxf::DrawingFileToRead(drawing);
    if (!file)
        return false;
    fs::path workFile = work;
    // The copy takes the extension of the file really read: if "plan.dwg" is read from "plan.dxf",
    // the work name "w.dwg" becomes "w.dxf".
    workFile.replace_extension(file->extension());
    std::error_code error;
    return fs::copy_file(*file, workFile, fs::copy_options::overwrite_existing, error);
}

bool DrawingExists(const fs::path& drawing)
{
    std::error_code error;
    return fs::exists(drawing, error) || host::dxf::DrawingFileToRead(drawing).has_value();
}

void RemoveFile(const fs::path& file)
{
    std::error_code error;
    fs::remove(file, error);
}

void RemoveDrawingFiles(fs::path file)
{
    RemoveFile(file);
    // replace_extension changes file itself, so the name as given has to be removed first.
    RemoveFile(file.replace_extension(L".dxf"));
}

}  // namespace kxjwtrans
