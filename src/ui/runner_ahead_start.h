// The warm test runner started before the first test run, once the compile server is ready: a
// runner starting beside the server slows the server's own start down.
#pragma once

#include "test/test_server.h"

#include <functional>
#include <optional>

namespace tamso {

class CompileServer;

/// From now on, each time `compiler` is ready, starts the runner that `runner` gives (made at its
/// first use) for the key that `next` gives, when it gives one (TestServer::prepareAhead). After a
/// compile that was waiting for the server has gone out.
void startRunnerAhead(CompileServer &compiler, std::function<TestServer &()> runner,
                      std::function<std::optional<TestServerKey>()> next);

} // namespace tamso
