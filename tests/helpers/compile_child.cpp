// Compiles a project in a process of its own, for tests that run it as another user:
//   compile_child project ROOT JDK   as F9 does: the root checked, then the compile started
//   compile_child start ROOT JDK     the compile started on ROOT without a check
// Prints each box it shows as "caption: text", then the output window's last text as
// "output: TEXT" when it was given one.
#include "compile/compile_commands.h"
#include "jdk/package_root.h"
#include "support/last_text_output.h"
#include "support/scripted_prompter.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void print(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3 || (args[0] != u"project" && args[0] != u"start"))
        return 2;
    tamso::test::ScriptedPrompter prompter;
    tamso::test::LastTextOutput output;
    tamso::Compilation compilation(output, [] {});
    const QString all = tamso::wholeProjectTarget();
    if (args[0] == u"project")
        tamso::compileProject(compilation, {args[1], {}}, args[1], args[2], prompter);
    else
        compilation.start(args[1], {all, all, tamso::javaSourceNames(args[1]), args[1], {args[1]}},
                          args[2]);
    compilation.waitForEnd();
    for (const tamso::test::Asked &asked : prompter.asked)
        print(asked.caption + QStringLiteral(": ") + asked.text + u'\n');
    if (!output.text.isEmpty())
        print(QStringLiteral("output: ") + output.text + u'\n');
    return 0;
}
