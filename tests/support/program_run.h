#pragma once
// Runs a shell command line (the program, as a player or a script runs it) and collects what it writes
// to standard output; the command line redirects standard error where the test wants it.
#include <string>

namespace lk::test {

struct ProgramOutcome {
    int exit_code = -1;  // -1 when the command did not exit normally
    std::string output;
};

ProgramOutcome run_command(const std::string& command);

}  // namespace lk::test
