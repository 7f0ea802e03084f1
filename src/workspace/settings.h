// The three value stores of the settings file, loaded and saved in their fixed order.
#pragma once

#include "value_store.h"
#include "workspace_state.h"

namespace tamso {

struct Settings {
    ValueStore propstorage_general{QStringLiteral("general"), {QStringLiteral("project_root")}};
    ValueStore propstorage_linux{QStringLiteral("linux_only"),
                                 {QStringLiteral("editor"), QStringLiteral("filemanager")}};
    ValueStore propstorage_win{QStringLiteral("windows_only"),
                               {QStringLiteral("jdk_path"), QStringLiteral("editor")}};

    /// Binds all three stores to one settings file.
    void bind(const QString &settingsFile);
    /// Loads the stores: windows_only, linux_only, general.
    void load();
    /// Hands the three kept texts to the stores; the file is not touched.
    void keep(const WorkspaceState &state);
    /// Saves the stores in the load order; false when a write failed.
    bool save();

    QString storedProjectRoot() const;
    QString storedEditor() const;
    QString storedJdk() const;
};

} // namespace tamso
