/*
 * Runs the command through a shell and reads its output to the end before asking for the exit
 * status.
 */
#include "support/program_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace lk::test {

ProgramOutcome run_command(const std::string& command) {
    ProgramOutcome r;
    FILE* pipe = popen(command.c_str(), "r");
    // Without a pipe the outcome stays at -1 with no output.
    if (!pipe)
        return r;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace lk::test
