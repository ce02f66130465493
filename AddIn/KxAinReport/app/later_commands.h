// Stand-ins for the steps whose bodies come with the later work on the take-off add-in. Each
// prints one note naming what it stands for and its owner and changes nothing.
#pragma once

#include <string>
#include <vector>

namespace kxreport {

// The report writer after the file-output dialog ("ファイル出力" of the take-off palette); owner:
// the take-off report files and CI-NET code output.
void ReportWriterStandIn();

// The note a stand-in prints for its name; empty for a name that has its body.
std::wstring StandInNote(const std::wstring& name);

// One line per stand-in for the suite's listing: kind, name, where, owner, "absent", "-",
// tab-separated.
std::vector<std::string> StandInLines();

}  // namespace kxreport
