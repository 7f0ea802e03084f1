#include "test_tree.h"

#include <QStringList>

namespace tamso {

namespace {

// An engine's line at the tree's first level, as the ASCII theme draws it.
bool isEngineLine(QStringView line) { return line.startsWith(u"+-- ") || line.startsWith(u"'-- "); }

} // namespace

QString withoutIdleEngines(const QString &printed) {
    const QStringList lines = printed.split(QStringLiteral("\r\n"));
    QStringList kept;
    qsizetype lastEngine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (i == 0 && line == u".")
            continue;
        const bool engine = isEngineLine(line);
        if (engine &&
            (i + 1 == lines.size() || isEngineLine(lines[i + 1]) || lines[i + 1].isEmpty()))
            continue;
        if (engine)
            lastEngine = kept.size();
        kept.append(line);
    }
    // The tree's last branch is drawn as one, its lines without the bar to a next engine.
    if (lastEngine >= 0 && kept[lastEngine].startsWith(u"+-- ")) {
        kept[lastEngine].replace(0, 1, u'\'');
        for (qsizetype i = lastEngine + 1; i < kept.size() && kept[i].startsWith(u"| "); ++i)
            kept[i].replace(0, 1, u' ');
    }
    return kept.join(QStringLiteral("\r\n"));
}

} // namespace tamso
