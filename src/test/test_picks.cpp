/*
 * Turns a finished run's report and JUnit's printed text into selectors of tests to run again.
 * testLinesOf cuts the text into lines; one pass then matches tree lines with the watched results
 * by name, and another reads the MethodSource of printed failures. Both fill the same map from
 * line number to selector. What they find, like the failed and stuck tests, must pass isSelector
 * first.
 */
#include "test_picks.h"

#include <QMultiHash>
#include <QRegularExpression>
#include <algorithm>

namespace tamso {

namespace {

// A node of JUnit's ASCII tree: its depth (0 for an engine) and what its name may be: the text
// before a mark, for each mark (a name or a message may hold one too).
struct TreeNode {
    int depth = -1;
    QStringList names;
};

// Two characters of indentation make one level: "|   '-- adds() [OK]" has two levels, so its depth
// is 2 and its name "adds()". A line without a branch or a mark gives depth -1, which addTreeLines
// skips.
TreeNode treeNode(QStringView line) {
    int depth = 0;
    while (line.startsWith(u"| ") || line.startsWith(u"  ")) {
        line = line.sliced(2);
        ++depth;
    }
    if (!line.startsWith(u"+-- ") && !line.startsWith(u"'-- "))
        return {};
    line = line.sliced(4);
    TreeNode node{depth, {}};
    // The search goes on after a hit, as a name may itself hold a mark: "x [OK] [X]" gives both
    // "x" and "x [OK]".
    for (qsizetype at = line.indexOf(u" ["); at >= 0; at = line.indexOf(u" [", at + 1))
        for (const QStringView mark : {u" [OK]", u" [X]", u" [S]", u" [A]"})
            if (line.sliced(at).startsWith(mark) &&
                (at + mark.size() == line.size() || line[at + mark.size()] == u' '))
                node.names.append(line.first(at).toString());
    return node.names.isEmpty() ? TreeNode{} : node;
}

// The tree's test lines, matched by their names from the class down.
void addTreeLines(QHash<int, QString> &lines, const QList<QStringView> &printed,
                  const TestReport &report) {
    QMultiHash<QString, const WatchedTest *> byName;
    for (const WatchedTest &test : report.results)
        if (isSelector(test.selector) && !test.path.isEmpty())
            byName.insert(test.path.last(), &test);
    QList<QStringList> above; // above[d]: what the name of the node at depth d may be
    for (int i = 0; i < printed.size(); ++i) {
        const TreeNode node = treeNode(printed[i]);
        // A depth beyond above.size() means that a parent's line was not seen, so the names above
        // this node are unknown.
        if (node.depth < 0 || node.depth > above.size())
            continue;
        // Drops the previous sibling and what was below it, which leaves just this node's
        // ancestors before its own names join them.
        above.resize(node.depth);
        above.append(node.names);
        const auto matches = [&](const WatchedTest *test) {
            if (test->path.size() != node.depth)
                return false;
            // Depth 0 is the engine, which path leaves out, so path[d] belongs to above[d + 1].
            // For a test at depth 2 this checks the class; its own name was the key of the lookup.
            for (int d = 0; d + 1 < node.depth; ++d)
                if (!above[d + 1].contains(test->path[d]))
                    return false;
            return true;
        };
        for (const QString &name : node.names)
            for (auto at = byName.constFind(name); at != byName.cend() && at.key() == name; ++at)
                if (matches(*at))
                    lines.insert(i, (*at)->selector);
    }
}

// "Failures (N):" and below it each failure from its "  ENGINE:NAMES" line on, up to a blank line.
void addFailureLines(QHash<int, QString> &lines, const QList<QStringView> &printed) {
    static const QRegularExpression header(QStringLiteral("^Failures \\(\\d+\\):$"));
    static const QRegularExpression source(
        QStringLiteral("^    MethodSource \\[className = '([^']+)', methodName = '([^']+)', "
                       "methodParameterTypes = '([^']*)'\\]$"));
    bool inFailures = false;
    int first = -1;
    for (int i = 0; i < printed.size(); ++i) {
        const QStringView line = printed[i];
        if (!inFailures) {
            inFailures = header.match(line).hasMatch();
            continue;
        }
        if (line.isEmpty())
            break;
        if (line.startsWith(u"  ") && line.size() > 2 && line[2] != u' ')
            first = i;
        const QRegularExpressionMatch m = source.match(line);
        if (first < 0 || !m.hasMatch())
            continue;
        // The types are joined without spaces, since isSelector allows none: 'int, int' becomes
        // (int,int).
        const QString selector =
            m.captured(1) + u'#' + m.captured(2) + u'(' + m.captured(3).remove(u' ') + u')';
        if (!isSelector(selector))
            continue;
        // Goes back to the failure's first line, which has only two spaces before it, and on
        // through the lines indented by four, so those above the MethodSource get the selector
        // too.
        for (int at = first;
             at < printed.size() && (at == first || printed[at].startsWith(u"    ")); ++at)
            lines.insert(at, selector);
        first = -1;
    }
}

} // namespace

// Only names javac gives: the launcher reads the selector as one argument of its own.
bool isSelector(QStringView selector) {
    return selector.count(u'#') == 1 && selector.endsWith(u')') &&
           std::all_of(selector.begin(), selector.end(), [](QChar c) {
               return c.isLetterOrNumber() || QStringView(u"_$.#(),[]").contains(c);
           });
}

QStringList failedTestSelectors(const TestReport &report) {
    QStringList failed;
    for (const WatchedTest &test : report.results)
        if (test.status == u"FAILED" && isSelector(test.selector) &&
            !failed.contains(test.selector))
            failed.append(test.selector);
    // A stuck constructor or initialiser is no test that could be run again, so isTest must hold.
    if (report.stuck && report.stuck->isTest && isSelector(report.stuck->selector) &&
        !failed.contains(report.stuck->selector))
        failed.append(report.stuck->selector);
    return failed;
}

QHash<int, QString> testLinesOf(QStringView printed, const TestReport &report) {
    QList<QStringView> lines;
    // Empty lines are kept so that an index here is the line's number in printed. The CR goes
    // because marks and patterns are matched up to the line's end.
    for (QStringView line : printed.split(u'\n'))
        lines.append(line.endsWith(u'\r') ? line.chopped(1) : line);
    QHash<int, QString> named;
    addTreeLines(named, lines, report);
    addFailureLines(named, lines);
    return named;
}

QStringList selectorArguments(const QStringList &classNames, const QStringList &methods) {
    QStringList arguments;
    for (const QString &name : classNames)
        arguments.append(QStringLiteral("--select-class=") + name);
    for (const QString &method : methods)
        arguments.append(QStringLiteral("--select-method=") + method);
    return arguments;
}

// Without a '#' the whole string comes back.
QString selectorClass(const QString &selector) { return selector.section(u'#', 0, 0); }

QString selectorTitle(const QString &selector) { return QString(selector).replace(u'#', u'.'); }

} // namespace tamso
