// A compiler output window that keeps only the last text it was given.
#pragma once

#include "jdk/compiler_output.h"

namespace tamso::test {

class LastTextOutput final : public CompilerOutput {
public:
    QString text;
    void setOutputText(const QString &t) override { text = t; }
    QString outputText() const override { return text; }
    void showOutput() override {}
    void raiseOutput() override {}
};

} // namespace tamso::test
