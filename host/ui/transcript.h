// Captured output of the host: what a user would have read (command-line text, message boxes,
// dialog answers), one line per item. hostcad prints it; tests read and clear it.
#pragma once

#include <string>
#include <vector>

#include "host/export.h"
#include "host/ui/messages.h"

namespace host {

// One message box as it was shown and answered.
struct MessageBoxRecord {
    std::wstring caption{};
    std::wstring text{};
    MessageBoxIcon icon = MessageBoxIcon::None;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    int answer = 0;  // kIdOk ... kIdNo
    bool answeredByQueue = false;  // false: the default button was taken
};

class HOST_API Transcript {
public:
    static Transcript& Get();

    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Adds one line (without its line break).
    void AddLine(std::wstring line);
    // Records the box and adds its line, e.g.
    //   message box "Caption" (warning): Text -> yes          answered by the queue
    //   message box "Caption": Text -> ok (default)            nothing queued for it
    // Line breaks in the text show as "\n", so each box stays one line.
    void AddMessageBox(MessageBoxRecord box);

    const std::vector<std::wstring>& Lines() const { return m_lines; }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_boxes; }
    // All lines, each ended by a line break.
    std::wstring Text() const;
    void Clear();

private:
    Transcript() = default;
    std::vector<std::wstring> m_lines;
    std::vector<MessageBoxRecord> m_boxes;
};

// Lower-case names for transcripts and messages: "ok", "cancel", ... "no"; "?" for others.
HOST_API const wchar_t* AnswerName(int answerId);
// "error", "question", "warning", "information"; "" for None.
HOST_API const wchar_t* IconName(MessageBoxIcon icon);

}  // namespace host
