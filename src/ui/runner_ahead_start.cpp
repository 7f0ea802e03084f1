#include "runner_ahead_start.h"

#include "compile/compile_server.h"

namespace tamso {

// Queued: the server writes a waiting compile right after it says it is ready.
void startRunnerAhead(CompileServer &compiler, std::function<TestServer &()> runner,
                      std::function<std::optional<TestServerKey>()> next) {
    QObject::connect(
        &compiler, &CompileServer::ready, &compiler,
        [runner = std::move(runner), next = std::move(next)] {
            if (const std::optional<TestServerKey> key = next())
                runner().prepareAhead(*key);
        },
        Qt::QueuedConnection);
}

} // namespace tamso
