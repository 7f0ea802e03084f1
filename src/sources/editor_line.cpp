// Each editor's way of opening a file at a line and column, and starting it there.
#include "editor_line.h"

#include "platform/conventions.h"
#include "platform/terminal.h"
#include "process/command_line.h"
#include "process/failure.h"
#include "process/process_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cerrno>

namespace tamso {

namespace {

// gnome-text-editor reads a position after the file only from this version on.
constexpr int textEditorPositionSince = 44;

QString number(int n) { return QString::number(n); }

// The editor's arguments for `file` at `line` and 0-based `offset` in that line; empty for an
// editor that Tamso does not know.
QStringList positionArguments(const QString &name, const QString &file, int line, int offset,
                              int majorVersion, bool &inTerminal) {
    const QString l = number(line);
    const QString lc = l + u':' + number(offset + 1);
    inTerminal = false;
    if (name == u"geany")
        return {u'+' + l, QStringLiteral("--column=") + number(offset), file};
    if (name == u"gedit")
        return {u'+' + lc, file};
    if (name == u"gnome-text-editor")
        return majorVersion >= textEditorPositionSince ? QStringList{file, u'+' + lc}
                                                       : QStringList{};
    if (name == u"kate" || name == u"kwrite")
        return {QStringLiteral("-l"), l, QStringLiteral("-c"), number(offset + 1), file};
    if (name == u"mousepad")
        return {QStringLiteral("--line"), l, QStringLiteral("--column"), number(offset), file};
    if (name == u"pluma" || name == u"xed")
        return {u'+' + l, file};
    if (name == u"featherpad")
        return {u'+' + l + u',' + number(offset), file};
    if (name == u"code" || name == u"codium")
        return {QStringLiteral("-g"), file + u':' + lc};
    inTerminal = true;
    if (name == u"micro")
        return {u'+' + lc, file};
    if (name == u"vim" || name == u"nvim" || name == u"nano")
        return {u'+' + l, file};
    if (name == u"emacs")
        return {QStringLiteral("-nw"), u'+' + l, file};
    inTerminal = false;
    return {};
}

// The first release named in an AppStream file, which lists the newest first; 0 without one.
int firstReleaseMajor(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release") {
            const QStringView version = xml.attributes().value(QLatin1String("version"));
            return version.left(version.indexOf(u'.')).toInt();
        }
    }
    return 0;
}

} // namespace

EditorCall editorAtLine(const QString &editorPath, const QString &file, int line, int column,
                        int majorVersion) {
    // An absolute path never starts with "-" or "@", so no editor reads it as an option.
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    const QString name = platform::lastPathElement(editorPath);
    EditorCall call{editorPath, {path}, false};
    if (line < 1)
        return call;
    bool inTerminal = false;
    // No caret seen: the start of the line.
    const int offset = column > 0 ? column - 1 : 0;
    const QStringList arguments =
        positionArguments(name, path, line, offset, majorVersion, inTerminal);
    if (!arguments.isEmpty())
        call = {editorPath, arguments, inTerminal};
    return call;
}

int editorMajorVersion(const QString &editorPath) {
    if (platform::lastPathElement(editorPath) != u"gnome-text-editor")
        return 0;
    const QString program = QFileInfo(resolveExecutable(editorPath)).canonicalFilePath();
    if (program.isEmpty())
        return 0;
    const QDir metainfo(QFileInfo(program).dir().filePath(QStringLiteral("../share/metainfo")));
    for (const char *name :
         {"org.gnome.TextEditor.metainfo.xml", "org.gnome.TextEditor.appdata.xml"}) {
        if (const int major = firstReleaseMajor(metainfo.filePath(QString::fromLatin1(name))))
            return major;
    }
    return 0;
}

void openAtLine(const QString &editorPath, const QString &file, int line, int column) {
    const EditorCall call =
        editorAtLine(editorPath, file, line, column, editorMajorVersion(editorPath));
    if (!call.inTerminal) {
        launch(call.program, call.arguments);
        return;
    }
    const platform::TerminalCall terminal =
        platform::terminalFor(QFileInfo(file).fileName(), call.program, call.arguments);
    if (terminal.program.isEmpty())
        throw failedToExecute(shownCommandLine(call.program, call.arguments), ENOENT);
    launch(terminal.program, terminal.arguments);
}

} // namespace tamso
