// One debug run: the debugger helper, the program in a terminal, and what they say.
#include "debug_session.h"

namespace tamso {

DebugSession::DebugSession(Breakpoints &breakpoints, QObject *parent)
    : QObject(parent), breakpoints_(breakpoints) {}

DebugSession::~DebugSession() = default;

bool DebugSession::start(const DebugRequest &, Prompter &) { return false; }

QString DebugSession::className() const { return className_; }

bool DebugSession::isActive() const { return active_; }

void DebugSession::toggleBreakpoint(const QString &sourceFile, int line) {
    breakpoints_.toggle(sourceFile, line);
}

void DebugSession::resume() {}
void DebugSession::stepOver() {}
void DebugSession::stepInto() {}
void DebugSession::stepOut() {}
void DebugSession::stop() {}
void DebugSession::requestFrames(qint64) {}
void DebugSession::requestVariables(qint64, int) {}
void DebugSession::requestChildren(qint64, int, int) {}
void DebugSession::requestThreads() {}

} // namespace tamso
