// The duct palette's side of the exchange with the outside size-advice program "KRV.exe" of the
// advice folder (customer variant RVM): the parameter values and the argument vector built from
// them, the program found inside the advice folder only, the old answer removed before a run, the
// time limit of a run, and the strict reading of the answer the program leaves.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {

inline constexpr std::size_t kSizeAdviceParameterCount = 18;
using SizeAdviceParameters = std::array<double, kSizeAdviceParameterCount>;

// The file names of the exchange, inside the advice folder.
inline constexpr wchar_t kSizeAdviceProgramName[] = L"KRV.exe";
inline constexpr wchar_t kSizeAdviceParameterFileName[] = L"DuctSizePara.txt";
inline constexpr wchar_t kSizeAdviceResultFileName[] = L"OutDuctSizeAdvice.txt";

// An answer's texts go into attribute records: longer ones are refused.
inline constexpr std::size_t kLongestAdvisedText = 64;
// An answered size (mm) above this is refused as no size.
inline constexpr double kLargestAdvisedSize = 100'000.0;
// A result file larger than this is not read: the answer is one short line.
inline constexpr std::uintmax_t kLargestAdviceResultBytes = 4096;

// The values used where the parameter file gives none: both sets 9.8, 0.00015, 1.2, 0.0000156,
// 0.1, 0.00001, 0.00001, 0, 9.
SizeAdviceParameters DefaultSizeAdviceParameters();

// The value of one parameter field: the text before its first blank when it has one, else before
// its first "#", read as a decimal number; 0 when that does not read as one (" 9.8" gives 0).
double SizeAdviceParameterValue(const std::wstring& field);

// The arguments handed to the advice program: "-k" and values 10 to 18 for a rectangular duct,
// "-m" and values 1 to 9 for a round one, each printed with "%.10f" and its trailing zeros
// removed down to one decimal (9 gives "9.0"), then "-f" and resultPath.
std::vector<std::wstring> SizeAdviceArguments(bool rectangular, const SizeAdviceParameters& values,
                                              const std::wstring& resultPath);

// The advice folder (a Windows-style path from the settings) as an existing folder with every
// symbolic link resolved; nullopt, logged, for an empty text, a text with a ".." component, or
// no such folder.
std::optional<std::filesystem::path> ResolveAdviceFolder(const std::wstring& adviceFolder);

// The advice program of the resolved folder: "KRV.exe" found there ignoring case, a regular
// executable file that, with its links resolved, still lies directly in the folder. nullopt,
// logged, otherwise, so a link cannot lead the start to a program elsewhere.
std::optional<std::filesystem::path> ResolveAdviceProgram(const std::filesystem::path& folder);

// Removes the answer file of the resolved folder before a run, so an earlier answer is never read
// as this one: a regular file of that exact name, or a symbolic link of that name (the link
// itself, never what it points to). A folder or anything else of that name stays; failures are
// ignored.
void RemoveAdviceResult(const std::filesystem::path& folder);

// The five fields of an answer: W, H and D (a plain decimal number of at most 12 characters, at
// most kLargestAdvisedSize, blanks around it dropped; anything else gives an empty field), and
// the texts for S100 and S117 (refused, empty, when longer than kLongestAdvisedText or holding
// "|" or a control character, as they would break the record they are written into). Each
// refusal is logged with the file and field.
struct SizeAdviceAnswer {
    bool read = false;  // the file was there, a regular file of bounded size, with a field
    std::wstring width;
    std::wstring height;
    std::wstring diameter;
    std::wstring s100;
    std::wstring s117;
};
// The answer in resultFile, read with the table rules and the separator ","; fields after the
// fifth are ignored, missing ones stay empty. A symbolic link, a missing or unreadable file, one
// larger than kLargestAdviceResultBytes or one with no field is no answer (read false).
SizeAdviceAnswer ReadSizeAdviceResult(const std::filesystem::path& resultFile);

// The time an advice run may take: key ｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数 of section 環境設定 of KxConfig.ini
// (else of the main settings file), in whole seconds, at most 600; 30 when missing, zero,
// negative or not a number.
std::chrono::seconds SizeAdviceTimeLimit();

// The whole environment the advice program gets.
std::vector<std::wstring> SizeAdviceEnvironment();

}  // namespace tarvo::duct
