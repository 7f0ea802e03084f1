/*
 * Looks for a mention of JUnit by running a small state machine over source tokens, whether they
 * come from bytes in memory or from the head of a file. The folder search stops at the first
 * source that has one.
 */
#include "junit_mention.h"

#include "package_root.h"
#include "platform/regular_file.h"
#include "source_tokens.h"

namespace tamso {

namespace {

// "junit" then ".", or "org" "." "junit": the first mention ends the reading.
bool mentionsJUnit(SourceTokens &tokens) {
    // Holds what the previous token was. In "import org.junit.Test" the state goes Org, OrgDot,
    // and then the token junit returns true; in "junit.framework" the dot after junit does.
    enum { Other, Org, OrgDot, JUnit } before = Other;
    for (SourceToken t = tokens.next(); t.kind != SourceToken::End; t = tokens.next()) {
        if ((before == JUnit && t.is('.')) || (before == OrgDot && t.is("junit")))
            return true;
        before = t.is("junit")                ? JUnit
                 : t.is("org")                ? Org
                 : before == Org && t.is('.') ? OrgDot
                                              : Other;
    }
    return false;
}

bool fileMentionsJUnit(const QString &path) {
    platform::RegularFileHead file(path, sourceReadLimit);
    SourceTokens tokens(file);
    return mentionsJUnit(tokens);
}

} // namespace

bool mentionsJUnit(QByteArrayView utf8) {
    SourceTokens tokens(utf8);
    return mentionsJUnit(tokens);
}

bool sourcesMentionJUnit(const QStringList &folders) {
    QStringList seen;
    for (const QString &folder : folders) {
        // A folder listed twice is read once.
        if (seen.contains(folder))
            continue;
        seen.append(folder);
        for (const QString &name : javaSourceNames(folder))
            if (fileMentionsJUnit(folder + u'/' + name))
                return true;
    }
    return false;
}

} // namespace tamso
