/*
 * Turns a test run's output into links to the project's own sources. stackFrameLinks walks the
 * output line by line, has stackFrameOf take each line apart and passes the relative file name to
 * sourceLinkTarget, whose empty answer drops frames from outside the package root.
 */
#include "stack_frames.h"

#include "source_link.h"

#include <QHash>
#include <algorithm>

namespace tamso {

StackFrame stackFrameOf(QStringView text) {
    StackFrame frame;
    if (text.isEmpty() || !text.front().isSpace() || !text.endsWith(u')'))
        return frame;
    const qsizetype open = text.indexOf(u'(');
    const qsizetype colon = text.lastIndexOf(u':');
    if (open < 0 || colon < open)
        return frame;
    qsizetype start = 0;
    // Needs no bounds check: the text is known to end in ")", which is no space.
    while (text[start].isSpace())
        ++start;
    if (const qsizetype slash = text.first(open).lastIndexOf(u'/'); slash >= start)
        start = slash + 1; // the class loader and module, as in "java.base@17/"
    const QStringView method = text.sliced(start, open - start);
    const qsizetype dot = method.lastIndexOf(u'.');
    const QStringView fileName = text.sliced(open + 1, colon - open - 1);
    bool number = false;
    const int line = text.sliced(colon + 1).chopped(1).toInt(&number);
    if (dot <= 0 || !number || line <= 0 || fileName.isEmpty() || fileName.contains(u'/') ||
        std::any_of(method.begin(), method.end(), [](QChar c) { return c.isSpace(); }))
        return frame;
    const QStringView className = method.first(dot);
    const QStringView outer =
        className.first(className.contains(u'$') ? className.indexOf(u'$') : className.size());
    const qsizetype packageEnd = outer.lastIndexOf(u'.');
    const QString folder =
        packageEnd < 0 ? QString() : outer.first(packageEnd).toString().replace(u'.', u'/') + u'/';
    return {folder + fileName.toString(), line, start, text.size() - start};
}

QList<Diagnostic> stackFrameLinks(QStringView output, const QString &packageRoot) {
    QList<Diagnostic> links;
    QHash<QString, QString> targets; // many frames name the same few files
    bool failureOpen = false;
    int index = 0;
    // The index advances in the loop header, so lines skipped by `continue` are counted too and
    // links keep their true line numbers.
    for (qsizetype from = 0; from < output.size(); ++index) {
        qsizetype end = output.indexOf(u'\n', from);
        if (end < 0)
            end = output.size();
        QStringView text = output.sliced(from, end - from);
        from = end + 1;
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (text.trimmed().startsWith(QStringLiteral("=> "))) {
            failureOpen = true;
            continue;
        }
        const StackFrame frame = stackFrameOf(text);
        if (frame.line == 0)
            continue;
        auto known = targets.constFind(frame.file);
        // Names that resolve to nothing are kept as well, so repeated library frames cost one file
        // lookup per name.
        if (known == targets.cend())
            known = targets.insert(frame.file, sourceLinkTarget(packageRoot, frame.file));
        const QString &file = *known;
        if (file.isEmpty())
            continue;
        links.append({DiagnosticKind::Other, file, frame.line, 0, index, int(frame.length),
                      int(frame.start), failureOpen});
        // Cleared only once a link is listed: frames skipped above leave the step to the first one
        // in the project.
        failureOpen = false;
    }
    return links;
}

} // namespace tamso
