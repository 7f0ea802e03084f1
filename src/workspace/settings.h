// The three value stores of the settings file, loaded and saved in their fixed order.
#pragma once

#include "value_store.h"
#include "workspace_state.h"

namespace tamso {

struct Settings {
    /// One store per section, named after it.
    ValueStore general{"general", {"project_root", "active_directory"}};
    ValueStore linuxOnly{"linux_only", {"editor", "filemanager"}};
    ValueStore windowsOnly{"windows_only", {"jdk_path", "editor"}};

    /// Binds all three stores to one settings file.
    void bind(const QString &settingsFile);
    /// Loads the stores: windows_only, linux_only, general.
    void load();
    /// Hands the three kept texts to the stores; a text that reads the same as its stored bytes
    /// keeps those bytes, so a value that is not UTF-8 survives unchanged. The file is not
    /// touched; true when a stored value changed.
    bool keep(const WorkspaceState &state);
    /// Hands the active directory, relative to the root, to its store: written with the next
    /// save, it is no change of its own.
    void keepActiveDirectory(const QString &relative);
    /// Saves the stores in the load order, the file written once; the empty text, or why a value
    /// or the file could not be written (the values stay in memory for the next save).
    QString save();

    /// The stored values as text (bytes that are not UTF-8 read as U+FFFD).
    QString storedProjectRoot() const;
    QByteArray storedProjectRootBytes() const;
    QString storedActiveDirectory() const;
    QString storedEditor() const;
    QString storedJdk() const;

    /// "[general] annotation_processing=true": compiles may run annotation processors. Read at
    /// load, never written: saving leaves the line as the file has it.
    bool annotationProcessing() const { return annotationProcessing_; }
    /// "[general] class_path=": the class path entries a course adds, ":"-separated. Read at
    /// load, never written.
    const QString &classPathSetting() const { return classPathSetting_; }
    /// "[general] junit_jar=": the JUnit console launcher a course chooses. Read at load, never
    /// written.
    const QString &junitJarSetting() const { return junitJarSetting_; }
    /// "[general] checkstyle_jar=": the Checkstyle jar a course chooses. Read at load, never
    /// written.
    const QString &checkstyleJarSetting() const { return checkstyleJarSetting_; }
    /// "[general] checkstyle_config=": the style rules (a path, or sun, google, tamso) when the
    /// root has none. Read at load, never written.
    const QString &checkstyleConfigSetting() const { return checkstyleConfigSetting_; }
    /// "[general] test_timeout=": the seconds a test may take, 0 for no limit; 10 unless the
    /// line holds a number. Read at load, never written.
    int testTimeout() const { return testTimeout_; }
    /// False for "[linux_only] compile_server=false": compiles run with javac alone. Read at
    /// load, never written.
    bool compileServer() const { return compileServer_; }

private:
    bool annotationProcessing_ = false;
    QString classPathSetting_;
    QString junitJarSetting_;
    QString checkstyleJarSetting_;
    QString checkstyleConfigSetting_;
    int testTimeout_ = defaultTestTimeout;
    static constexpr int defaultTestTimeout = 10;
    bool compileServer_ = true;
};

/// What the status bar says when the settings could not be saved.
QString settingsNotSavedText(const QString &reason);

} // namespace tamso
