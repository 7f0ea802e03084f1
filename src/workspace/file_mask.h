// Name masks of the file lists: patterns with "*" and "?" separated by ";".
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tamso {

class FileMask {
public:
    /// Splits at ";", trims each piece and drops the empty ones.
    explicit FileMask(const QString &mask = {});

    /// True when the whole name matches at least one pattern; ASCII letters match without regard to
    /// case, everything else exactly.
    bool matches(const QString &name) const;
    /// The same for a name of ASCII characters only, without making a text of it.
    bool matches(QLatin1StringView asciiName) const;

    const QStringList &patterns() const { return patterns_; }

private:
    template <typename Name> bool matchesName(Name name) const;

    // How a pattern is matched: a pattern that is "*" and a tail without wildcards is a look at
    // the name's end, in lower case bytes for ASCII names (a tail beyond ASCII matches none).
    struct Form {
        bool tail = false;
        bool asciiTail = false;
        std::string foldedTail;
    };

    QStringList patterns_;
    std::vector<Form> forms_;
};

/// The masks of the Sources list and of the Compiled classes list.
QString sourcesMask();
QString classesMask();

} // namespace tamso
