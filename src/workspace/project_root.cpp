#include "project_root.h"

#include "platform/conventions.h"
#include "platform/directory_listing.h"
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QDir>

namespace tamso {

ForbiddenRoots ForbiddenRoots::current() {
    return {platform::homeFolder() + platform::pathSeparator, platform::systemRoot(),
            platform::desktopFolder(), platform::documentsFolder()};
}

namespace {

// The directory a path names: links resolved and "."/".."/"//" folded; a path that does not exist
// is cleaned (which also drops a trailing separator) and resolved if it then names one.
QString directoryOf(const QString &path) {
    if (QString canonical = platform::canonicalPath(path); !canonical.isEmpty())
        return canonical;
    const QString cleaned = QDir::cleanPath(path);
    const QString canonical = platform::canonicalPath(cleaned);
    return canonical.isEmpty() ? cleaned : canonical;
}

// Equal texts, or two absolute paths of the same directory. A relative forbidden root (a home
// folder that could not be had) is compared as text only, never against the working directory.
bool sameRoot(const QString &candidate, const QString &forbidden) {
    if (candidate == forbidden)
        return true;
    if (candidate.isEmpty() || !QDir::isAbsolutePath(forbidden))
        return false;
    return directoryOf(candidate) == directoryOf(forbidden);
}

// The home test compares the candidate plus a separator with the home folder plus a separator.
bool isHome(const QString &candidate, const QString &homeWithSeparator) {
    if (candidate + platform::pathSeparator == homeWithSeparator)
        return true;
    return homeWithSeparator.size() > 1 && sameRoot(candidate, homeWithSeparator.chopped(1));
}

} // namespace

RootRefusal refusalOf(const QString &dir, const ForbiddenRoots &roots) {
    // Such a name could not be kept in the settings file, which holds one value a line.
    if (dir.contains(u'\r') || dir.contains(u'\n'))
        return RootRefusal::LineBreak;
    if (isHome(dir, roots.home))
        return RootRefusal::Home;
    if (sameRoot(dir, roots.systemRoot))
        return RootRefusal::SystemRoot;
    if (sameRoot(dir, roots.desktop))
        return RootRefusal::Desktop;
    if (sameRoot(dir, roots.documents))
        return RootRefusal::Documents;
    return RootRefusal::None;
}

QString refusalCaption() {
    return QCoreApplication::translate("ProjectRoot", "Directory not allowed");
}

QString refusalText(RootRefusal refusal) {
    switch (refusal) {
    case RootRefusal::LineBreak:
        return QCoreApplication::translate(
            "ProjectRoot",
            "A folder whose name holds a line break cannot be a Tamso project root.");
    case RootRefusal::Home:
        return QCoreApplication::translate(
            "ProjectRoot", "You cannot use your home directory as a Tamso project root.");
    case RootRefusal::SystemRoot:
        return QCoreApplication::translate(
            "ProjectRoot", "You cannot use the system root as a Tamso project root.");
    case RootRefusal::Desktop:
        return QCoreApplication::translate("ProjectRoot",
                                           "You cannot use your Desktop as a Tamso project root.");
    case RootRefusal::Documents:
        return QCoreApplication::translate(
            "ProjectRoot", "You cannot use your Documents directory as a Tamso project root.");
    case RootRefusal::None:
        break;
    }
    return {};
}

// A name that is not UTF-8 has no text that names its folder, whether that folder exists or not.
RestoreAction restoreActionFor(const QByteArray &stored, bool exists, const ForbiddenRoots &roots) {
    if (stored.isEmpty())
        return RestoreAction::OfferJavaWorkFolder;
    if (!stored.isValidUtf8())
        return RestoreAction::WarnNotUtf8AndChooseAtHome;
    if (!exists)
        return RestoreAction::WarnAndChooseAtHome;
    const QString text = QString::fromUtf8(stored);
    if (isHome(text, roots.home))
        return RestoreAction::RefuseHomeAndChoose;
    if (sameRoot(text, roots.systemRoot))
        return RestoreAction::RefuseSystemRootAndChoose;
    return RestoreAction::Adopt;
}

QString invalidProjectDirectoryCaption() {
    return QCoreApplication::translate("ProjectRoot", "Tamso: Invalid Project Directory");
}

QString invalidProjectDirectoryText() {
    return QCoreApplication::translate(
        "ProjectRoot", "The Project Directory is either not set or doesn't exist.\r\n\r\nThis is "
                       "normal if this is the first time you are running Tamso.\r\n\r\nIn the "
                       "following dialog, select or make a directory to contain\r\nyour "
                       "project.");
}

QString restoreRefusalText(RestoreAction action) {
    const RootRefusal refusal =
        action == RestoreAction::RefuseHomeAndChoose ? RootRefusal::Home : RootRefusal::SystemRoot;
    return QCoreApplication::translate(
               "ProjectRoot", "%1\r\nIn the following dialog, select a valid Project Directory.")
        .arg(refusalText(refusal));
}

QString notUtf8RootText(const QByteArray &stored) {
    return QCoreApplication::translate("ProjectRoot",
                                       "The project directory's name is not valid UTF-8: %1")
        .arg(platform::entryName(stored.constData(), std::size_t(stored.size())).text);
}

QString startRootNotOpenedText(const QString &given, const QString &kept) {
    return QCoreApplication::translate("ProjectRoot",
                                       "%1 was not opened: Tamso opened the kept project root %2")
        .arg(given, kept);
}

QString projectNameCaption(const QString &projectRoot) {
    return platform::lastPathElement(projectRoot);
}

QString projectNameHint(const QString &projectRoot) {
    return QCoreApplication::translate("ProjectRoot", "Project root: \r\n%1").arg(projectRoot);
}

QString activeDirectoryHint(const QString &activeDirectory) {
    return QCoreApplication::translate("ProjectRoot", "Active directory: \r\n%1")
        .arg(activeDirectory);
}

QString nodePath(const QStringList &texts) { return texts.join(platform::pathSeparator); }

// The tree joins the root's text and the node names with one separator, whatever the root ends
// with; so the part below the root is what follows that separator.
QString keptActiveDirectory(const QString &projectRoot, const QString &activeDirectory) {
    const QString below = projectRoot + platform::pathSeparator;
    return !projectRoot.isEmpty() && activeDirectory.startsWith(below)
               ? activeDirectory.mid(below.size())
               : QString();
}

QStringList keptActiveDirectoryNodes(const QString &kept) {
    if (kept.isEmpty())
        return {};
    const QStringList texts = kept.split(platform::pathSeparator);
    for (const QString &text : texts)
        if (text.isEmpty() || text == u"." || text == u"..")
            return {};
    return texts;
}

} // namespace tamso
