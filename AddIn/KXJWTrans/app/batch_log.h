// The log of one batch, "KXJWTRANS.LOG" in the module folder: made anew for each batch, two head
// lines (the direction, the start from the host clock) and one line per converted or failed
// entry. Written like the command file: UTF-8, CR LF.
#pragma once

#include "host/base/text_file.h"

#include <ctime>
#include <filesystem>
#include <string>

namespace kxjwtrans {

class BatchLog {
public:
    // Creates the log and writes its head; false when it cannot be created (nothing is logged).
    bool Open(const std::filesystem::path& file, bool exporting, std::time_t start);
    void Converted(const std::wstring& source, const std::wstring& target);
    void Failed(const std::wstring& source, const std::wstring& target);
    void PreparationFailed(const std::wstring& source);
    // Puts the log in place; also done when the log goes, so a batch ended early keeps its lines.
    void Close();

private:
    void Line(const std::wstring& text);
    host::TextFile m_file;
};

// The start as the head line gives it: "2009/03/05 14:07:00" in local time.
std::wstring LogTimeText(std::time_t at);

}  // namespace kxjwtrans
