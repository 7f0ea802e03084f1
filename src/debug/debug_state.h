// What a program stopped under the debugger shows: its frames, variables and threads.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace tamso {

/// One frame of a thread's stack, newest first.
struct DebugFrame {
    int index = 0;        ///< the frame's index in its thread's stack
    QString className;    ///< dotted binary name, e.g. `week.Calc$Inner`
    QString method;       ///< `divide(int, int)`
    QString sourcePath;   ///< `week/Calc.java`; empty when unknown
    int line = -1;        ///< -1 when unknown
    bool own = false;     ///< the student's code, not the JDK's
    QString sourceFile{}; ///< absolute path of the project's source, or empty
};

/// Where and why the program stopped.
struct DebugStop {
    qint64 threadId = 0;      ///< the thread that stopped
    QString reason;           ///< `entry`, `breakpoint`, `step` or `exception`
    QString exceptionClass;   ///< empty unless reason is `exception`
    QString exceptionMessage; ///< empty unless reason is `exception`
    QList<DebugFrame> frames; ///< the thread's frames, newest first
};

/// One variable, array element or field.
struct DebugVariable {
    QString name;        ///< `a`, `[3]`, `this`
    QString type;        ///< as the source spells it: `int`, `String`, `int[]`, `week.Calc`
    QString value;       ///< `6`, `"Jürgen"`, `null`, `int[10]`, `Calc`
    qint64 objectId = 0; ///< 0 for primitives, strings and null
    int children = 0;    ///< an array's length or an object's count of fields; 0 for leaves
};

/// One thread of the program.
struct DebugThread {
    qint64 id = 0; ///< the thread's id
    QString name;  ///< the thread's name
    /// `running`, `stopped` (held by the debugger), `sleeping`, `waiting`, `monitor`,
    /// `not started`, `zombie`, `unknown`
    QString state;
};

} // namespace tamso

Q_DECLARE_METATYPE(tamso::DebugFrame)
Q_DECLARE_METATYPE(tamso::DebugStop)
Q_DECLARE_METATYPE(tamso::DebugVariable)
Q_DECLARE_METATYPE(tamso::DebugThread)
