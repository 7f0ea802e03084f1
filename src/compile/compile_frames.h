// The compile server's protocol: requests as length-prefixed argument lists, answers as frames.
#pragma once

#include "process/answer_frames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace tamso {

/// One frame of an answer: Output is compiler output, End's status javac's exit status.
using CompileFrame = AnswerFrame;
/// Cuts a server's output into frames as it arrives.
using CompileFrameReader = AnswerFrameReader;

/// What a ready server says first.
inline constexpr QByteArrayView compileServerGreeting = "tamso-compile-server 1";

/// javac's statuses from this on are a system error or a compiler crash: from the server, they
/// may come from its own bounds, so javac gets the compile and the server is replaced.
inline constexpr int firstTroubleStatus = 3;

/// The server's exit status when it ended after a time without requests.
inline constexpr int compileServerIdleExit = 10;
/// The server's exit status right after an answer when it cannot be trusted with another compile.
inline constexpr int compileServerRetireExit = 11;

/// The request for a compile with `arguments`: their count, then each one's length and UTF-8
/// bytes, numbers as 4 bytes big-endian.
QByteArray compileRequest(const QStringList &arguments);

} // namespace tamso
