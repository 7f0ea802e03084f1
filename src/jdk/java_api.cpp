/*
 * Finds the API index page by taking the version from the home of the runtime in use, trying local
 * files in order of preference, and falling back to an online address built from that version. The
 * version is returned with the page in either case, so that a caller can name the matching
 * package.
 */
#include "java_api.h"

#include "jdk_tools.h"

#include <QFileInfo>

namespace tamso {

namespace {

// The pages online moved below /en/java/ with Java 11.
QString onlinePage(int feature) {
    if (feature <= 0)
        return QStringLiteral("https://docs.oracle.com/en/java/javase/index.html");
    if (feature < 11)
        return QStringLiteral("https://docs.oracle.com/javase/%1/docs/api/index.html").arg(feature);
    return QStringLiteral("https://docs.oracle.com/en/java/javase/%1/docs/api/index.html")
        .arg(feature);
}

} // namespace

JavaApi javaApi(const QString &jdkPath, const QString &documentationPlace) {
    // Goes through the runtime and not jdkPath itself, since runtimeFor may have fallen back to
    // the one on PATH, whose version can differ.
    const QString home = runtimeHome(runtimeFor(jdkPath));
    const int feature = home.isEmpty() ? 0 : jdkFeature(home);
    QStringList candidates;
    if (feature > 0 && !documentationPlace.isEmpty())
        candidates.append(documentationPlace +
                          QStringLiteral("/openjdk-%1-jre-headless/api/index.html").arg(feature));
    if (!home.isEmpty())
        candidates.append(home + QStringLiteral("/docs/api/index.html"));
    for (const QString &page : candidates)
        if (QFileInfo(page).isFile())
            return {page, true, feature};
    return {onlinePage(feature), false, feature};
}

QString javaApiPackage(int feature) { return QStringLiteral("openjdk-%1-doc").arg(feature); }

} // namespace tamso
