// A read-only source with line numbers: a click on a number or Ctrl+B toggles a breakpoint there,
// and the line where the program stands is marked.
#pragma once

#include <QPlainTextEdit>
#include <QSet>

namespace tamso {

class SourceView final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SourceView)
public:
    explicit SourceView(QWidget *parent = nullptr);

    /// Shows `text` with line numbers; the marks and breakpoints go.
    void showSource(const QString &text);
    /// Shows a note in place of a source: no line numbers, no breakpoints.
    void showNote(const QString &note);
    /// Whether a source (not a note) is shown.
    bool showsSource() const { return hasSource_; }

    /// Marks line `line` (from 1) as the program's and scrolls it into view; 0 marks none.
    void setCurrentLine(int line);
    int currentLine() const { return currentLine_; }
    /// The lines drawn with a breakpoint.
    void setBreakpoints(const QList<int> &lines);

    /// The gutter's width, and the rectangle of line `line`'s number in the view (empty when out
    /// of sight).
    int gutterWidth() const;
    QRect lineNumberRect(int line) const;

    /// The breakpoint of the line the cursor is on toggles, as Ctrl+B does.
    void toggleBreakpointAtCursor();

signals:
    /// The user wants the breakpoint of line `line` set or cleared.
    void breakpointToggled(int line);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Gutter;
    void paintGutter(QPaintEvent *event);
    void clickGutter(const QPoint &point);
    void layOutGutter();
    void markCurrentLine();

    Gutter *gutter_;
    QSet<int> breakpoints_;
    int currentLine_ = 0;
    bool hasSource_ = false;
};

} // namespace tamso
