/*
 * Runs a child program with both output streams sent to files in a temporary directory, and reads
 * them back as text before that directory goes.
 */
#include "tests/usb/program_run.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "tests/support/temporary_directory.h"
#include "tests/usb/program_fixture.h"

namespace mirelkan::testing {

Finished RunToEnd(const std::string& path, ChildStart start) {
    TemporaryDirectory output;
    start.standardOutput = output.Path() / "stdout";
    start.standardError = output.Path() / "stderr";
    ChildProgram program(path, start);
    if (!program.Started()) return {std::nullopt, "", "cannot start " + path};
    Finished finished;
    // Status() is dereferenced only once Running() is false; after a 30 s timeout exitStatus stays
    // empty and the output so far is still read.
    if (WaitFor([&] { return !program.Running(); }) && WIFEXITED(*program.Status()))
        finished.exitStatus = WEXITSTATUS(*program.Status());
    finished.output = FileText(start.standardOutput);
    finished.errors = FileText(start.standardError);
    return finished;
}

}  // namespace mirelkan::testing
