#include "source_package.h"

#include "platform/regular_file.h"
#include "source_tokens.h"

namespace tamso {

namespace {

// Passes an annotation whose "@" was read: a dotted name, then its arguments in parentheses
// (literals in them passed whole). The token after it; End for what is no annotation.
SourceToken afterAnnotation(SourceTokens &tokens) {
    SourceToken t = tokens.next();
    if (t.kind != SourceToken::Name || t.is("interface")) // "@interface" declares a type
        return {};
    for (t = tokens.next(); t.is('.'); t = tokens.next())
        if (tokens.next().kind != SourceToken::Name)
            return {};
    if (!t.is('('))
        return t;
    for (int depth = 1; depth > 0;) {
        t = tokens.next();
        if (t.kind == SourceToken::End)
            return t;
        depth += t.is('(') ? 1 : t.is(')') ? -1 : 0;
    }
    return tokens.next();
}

} // namespace

QString declaredPackage(SourceTokens &tokens) {
    SourceToken t = tokens.next();
    while (t.is('@'))
        t = afterAnnotation(tokens);
    if (!t.is("package"))
        return {};
    QString name;
    for (;;) {
        const SourceToken part = tokens.next();
        if (part.kind != SourceToken::Name)
            return {};
        name += QString::fromUtf8(part.text);
        const SourceToken after = tokens.next();
        if (after.is(';'))
            return name;
        if (!after.is('.'))
            return {};
        name += u'.';
    }
}

QString declaredPackage(QByteArrayView utf8) {
    SourceTokens tokens(utf8);
    return declaredPackage(tokens);
}

QString declaredPackageOfFile(const QString &path) {
    platform::RegularFileHead file(path, sourceReadLimit);
    SourceTokens tokens(file);
    return declaredPackage(tokens);
}

} // namespace tamso
