// Writing NF files through the host's text file, whose "w" mode replaces the file only when it
// is closed after every write succeeded.
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"

#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/base/text_file.h"

#include <string>

namespace kxrvmnf {

int WriteNfFile(std::wstring_view path, const host::StringList& records)
{
    host::TextFile file;
    if (file.Open(path, L"w", host::TextFile::kAnsi) != host::Status::Ok)
        return -1;
    for (const std::wstring& record : records) {
        if (file.Write(record) != host::Status::Ok) {
            (void)file.Close();  // the failed write dropped the new version already
            return -1;
        }
    }
    return file.Close() == host::Status::Ok ? 0 : -1;
}

}  // namespace kxrvmnf
