// The rules for a project root: the four refused directories and the texts that show a root.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

/// The four refused roots, computed afresh for every test.
struct ForbiddenRoots {
    QString home; // ends with a separator
    QString systemRoot;
    QString desktop;
    QString documents;
    static ForbiddenRoots current();
};

enum class RootRefusal { None, LineBreak, Home, SystemRoot, Desktop, Documents };

/// The first test that `dir` fails: a name holding CR or LF, then home, system root, Desktop,
/// Documents. Each of the four matches the same text, or the same directory once links are
/// resolved and "."/".."/"//" and a trailing separator are folded (a path that does not exist is
/// only cleaned).
RootRefusal refusalOf(const QString &dir, const ForbiddenRoots &roots);

/// The caption of every refusal box, and the text of a refusal.
QString refusalCaption();
QString refusalText(RootRefusal refusal);

/// What start-up does with the stored root, given as the file's bytes.
enum class RestoreAction {
    OfferJavaWorkFolder, // none is stored
    WarnAndChooseAtHome,
    WarnNotUtf8AndChooseAtHome,
    RefuseHomeAndChoose,
    RefuseSystemRootAndChoose,
    Adopt
};
RestoreAction restoreActionFor(const QByteArray &stored, bool exists, const ForbiddenRoots &roots);

/// The warning shown when no stored root exists, and the longer refusals of start-up.
QString invalidProjectDirectoryCaption();
QString invalidProjectDirectoryText();
QString restoreRefusalText(RestoreAction action);
/// Why a stored root that is not UTF-8 cannot be opened, each stray byte shown as \xHH.
QString notUtf8RootText(const QByteArray &stored);

/// What the status bar says when a root given for the run was not opened and the kept one was.
QString startRootNotOpenedText(const QString &given, const QString &kept);

/// The project label's caption (the root's last element) and hint.
QString projectNameCaption(const QString &projectRoot);
QString projectNameHint(const QString &projectRoot);
/// The status bar's hint for an active directory.
QString activeDirectoryHint(const QString &activeDirectory);

/// The directory of a tree node from the texts of the nodes from the root down to it.
QString nodePath(const QStringList &texts);

/// The active directory as it is kept: relative to the root, and empty for the root itself or a
/// directory that is not below it.
QString keptActiveDirectory(const QString &projectRoot, const QString &activeDirectory);
/// The texts of the tree nodes below the root that a kept active directory leads through; none
/// when it names the root or could lead outside it (absolute, or an element that is empty, "."
/// or "..").
QStringList keptActiveDirectoryNodes(const QString &kept);

} // namespace tamso
