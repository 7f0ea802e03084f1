// Where the Java API pages of the chosen JDK's version are: installed on this machine, or online.
#pragma once

#include <QString>

namespace tamso {

struct JavaApi {
    QString page; // the index page: a local file, or an address online
    bool local = false;
    int feature = 0; // the version the pages are for; 0 unknown
};

/// The API index of the version of the JDK whose runtime runs classes (runtimeFor): the Debian
/// package's pages below `documentationPlace` (openjdk-N-jre-headless/api/index.html; none looked
/// for when it is empty), else the JDK's own docs/api/index.html, else that version's pages
/// online (for an unknown version, the list of versions).
JavaApi javaApi(const QString &jdkPath, const QString &documentationPlace);

/// The Debian package that installs the local pages of `feature`: "openjdk-17-doc".
QString javaApiPackage(int feature);

} // namespace tamso
