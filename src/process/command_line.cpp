#include "command_line.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tamso {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

void splitArguments(QStringView rest, ProgramCall &call) {
    QString current;
    bool inArgument = false, inQuotes = false, wasQuoted = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest[i];
        if (isBlank(c) && !inQuotes) {
            if (inArgument) {
                call.arguments.append(current);
                call.quoted.append(wasQuoted);
                current.clear();
                inArgument = wasQuoted = false;
            }
            continue;
        }
        inArgument = true;
        if (c == u'\\') {
            qsizetype run = 0;
            while (i + run < rest.size() && rest[i + run] == u'\\')
                ++run;
            const bool beforeQuote = i + run < rest.size() && rest[i + run] == u'"';
            current += QString(beforeQuote ? run / 2 : run, u'\\');
            i += run - 1;
            if (beforeQuote && run % 2 == 1) {
                current += u'"';
                ++i;
            }
        } else if (c == u'"') {
            inQuotes = !inQuotes;
            wasQuoted = true;
        } else {
            current += c;
        }
    }
    if (inArgument) {
        call.arguments.append(current);
        call.quoted.append(wasQuoted);
    }
}

// Where the program ends when no prefix names an executable: after the shortest prefix that
// names something at all (a file without run bits, a directory), so that the reason for the
// failure is about that thing; else after the first word.
qsizetype unfoundProgramEnd(const QString &line) {
    for (qsizetype end = 0; end <= line.size(); ++end)
        if ((end == line.size() || isBlank(line[end])) && line.left(end).contains(u'/') &&
            QFileInfo::exists(line.left(end)))
            return end;
    qsizetype end = 0;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    return end;
}

} // namespace

QString resolveExecutable(const QString &name) {
    if (name.isEmpty())
        return {};
    if (!name.contains(u'/'))
        return QStandardPaths::findExecutable(name);
    const QFileInfo info(name);
    return info.isFile() && info.isExecutable() ? name : QString();
}

ProgramCall splitCommandLine(const QString &line) {
    ProgramCall call;
    qsizetype restStart = line.size();
    if (line.startsWith(u'"')) {
        const qsizetype close = line.indexOf(u'"', 1);
        call.program = line.mid(1, close < 0 ? -1 : close - 1);
        restStart = close < 0 ? line.size() : close + 1;
        call.found = !resolveExecutable(call.program).isEmpty();
    } else {
        for (qsizetype end = 0; end <= line.size(); ++end) {
            if (end < line.size() && !isBlank(line[end]))
                continue;
            const QString prefix = line.left(end);
            if (!resolveExecutable(prefix).isEmpty()) {
                call.program = prefix;
                call.found = true;
                restStart = end;
                break;
            }
        }
        if (!call.found) {
            restStart = unfoundProgramEnd(line);
            call.program = line.left(restStart);
        }
    }
    splitArguments(QStringView(line).mid(restStart), call);
    return call;
}

QString quoteArgument(const QString &text) {
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (QChar c : text) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        out += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        out += c;
    }
    out += QString(backslashes * 2, u'\\');
    return out + u'"';
}

// A matched name may begin with "-" or "@", which the JDK's tools read as an option or an
// argument file: "./" keeps it a file name.
QStringList expandedArguments(const ProgramCall &call, const QString &workingDirectory) {
    const QDir directory(workingDirectory);
    QStringList out;
    for (qsizetype i = 0; i < call.arguments.size(); ++i) {
        const QString &arg = call.arguments[i];
        const bool pattern = !call.quoted[i] && (arg.contains(u'*') || arg.contains(u'?'));
        const QStringList matches =
            pattern ? directory.entryList({arg}, QDir::Files | QDir::CaseSensitive, QDir::Name)
                    : QStringList();
        if (matches.isEmpty())
            out.append(arg);
        for (const QString &match : matches)
            out.append(QStringLiteral("./") + match);
    }
    return out;
}

} // namespace tamso
