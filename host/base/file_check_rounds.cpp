// Rounds of file checks (see file_check_rounds.h).
#include "host/base/file_check_rounds.h"

#include "host/base/process_state.h"

#include <atomic>

namespace host {

namespace {

struct FileCheckRounds {
    int depth = 0;           // commands running, one inside another
    std::uint64_t last = 0;  // the last round given out; rounds are never given out twice
    // Read by the file cache on any thread (a worker reads while the command waits for it).
    std::atomic<std::uint64_t> current = 0;
};

FileCheckRounds& Rounds()
{
    static FileCheckRounds rounds;
    return rounds;
}

}  // namespace

std::uint64_t FileCheckRound()
{
    return Rounds().current.load();
}

void BeginFileCheckRound()
{
    FileCheckRounds& rounds = Rounds();
    if (rounds.depth++ == 0)
        rounds.current = ++rounds.last;
}

void EndFileCheckRound()
{
    FileCheckRounds& rounds = Rounds();
    if (rounds.depth > 0 && --rounds.depth == 0)
        rounds.current = 0;
}

void NoteFilesChanged()
{
    FileCheckRounds& rounds = Rounds();
    if (rounds.current.load() != 0)
        rounds.current = ++rounds.last;
}

namespace state {

void ResetFileCheckRounds()
{
    FileCheckRounds& rounds = Rounds();
    rounds.depth = 0;
    rounds.current = 0;
}

}  // namespace state

}  // namespace host
