// Running a program below a process that ends whatever the program leaves running.
#pragma once

namespace tamso::platform {

/// Runs `argv` (a path or a name searched on PATH) and returns its exit status, or ends this
/// process by the signal that ended it. The program's process group is this one's, so that
/// ending the group ends it; a watcher outside the group collects every process the program
/// leaves behind (orphans come to it, not to pid 1), ends them when the program has ended or
/// this process was ended, and appends "ended\tN" to `reportFile` (none: nothing written).
int runBelowSubreaper(char **argv, const char *reportFile);

} // namespace tamso::platform
