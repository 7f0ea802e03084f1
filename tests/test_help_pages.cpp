// The help pages against the program: a text a page quotes in double quotes is one the program
// shows, byte for byte, so that a box whose text changes fails here until its page follows.
#include "support/marked_texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The texts in double quotes as a browser shows the page: samples and code, tags and the quotes of
// attributes left out, entities read, runs of white space one blank.
QStringList quotedTexts(QString html) {
    static const QRegularExpression sample(QStringLiteral("<(pre|code)[ >].*?</\\1>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    html.remove(sample).remove(tag);
    for (const auto &[entity, character] :
         {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        html.replace(QLatin1String(entity), QLatin1String(character));
    QStringList texts;
    for (const QRegularExpressionMatch &match : quoted.globalMatch(html.simplified()))
        texts.append(match.captured(1));
    return texts;
}

// Every line of every text the code marks for translation, as lupdate reads the sources.
QStringList programLines() {
    const QTemporaryDir dir;
    QFile file(tamso::test::extractMarkedTexts(dir));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QStringList lines;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
            // A CR comes as an empty <byte> element: the text keeps its LF alone.
            lines += xml.readElementText(QXmlStreamReader::IncludeChildElements).split(u'\n');
    return lines;
}

// A line matches where its %1, %2 ... stand for any text; blanks as a browser shows them. A line
// of placeholders and signs alone matches nothing.
bool isLineOf(const QString &quote, const QStringList &lines) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (const QString &line : lines) {
        if (!QString(line).remove(placeholder).contains(letter))
            continue; // "%1." holds none of the program's own words
        const QStringList parts = line.simplified().split(placeholder);
        QString pattern = QRegularExpression::escape(parts.front());
        for (qsizetype i = 1; i < parts.size(); ++i)
            pattern += QStringLiteral(".+") + QRegularExpression::escape(parts[i]);
        if (QRegularExpression(QRegularExpression::anchoredPattern(pattern))
                .match(quote)
                .hasMatch())
            return true;
    }
    return false;
}

} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    void quotesAreReadAsABrowserShowsThem_data();
    void quotesAreReadAsABrowserShowsThem();
    void quotesMatchTheProgramsLines_data();
    void quotesMatchTheProgramsLines();
    void everyQuotedTextIsTheProgramsOwn_data();
    void everyQuotedTextIsTheProgramsOwn();
};

void TestHelpPages::quotesAreReadAsABrowserShowsThem_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("quotes");
    QTest::newRow("a box's caption")
        << "<p>Tamso shows a \"File Error\" box.</p>" << QStringList{"File Error"};
    QTest::newRow("across a line break") << "the box \"Package does\nnot   match folder\""
                                         << QStringList{"Package does not match folder"};
    QTest::newRow("tags and entities inside") << "\"<em>Error</em>: not &lt;found&gt; &amp; gone\""
                                              << QStringList{"Error: not <found> & gone"};
    QTest::newRow("quote entities")
        << "&quot;Help not available&quot;" << QStringList{"Help not available"};
    QTest::newRow("attributes are no quotes")
        << "<a href=\"commands.html\">Commands</a> <link rel=\"stylesheet\">" << QStringList{};
    QTest::newRow("program samples are no quotes")
        << "<pre>System.out.println(\"Hello\");</pre> then \"OK\"" << QStringList{"OK"};
    QTest::newRow("code is no quote") << "type <code>tamso \"my lab\"</code>" << QStringList{};
}

void TestHelpPages::quotesAreReadAsABrowserShowsThem() {
    QFETCH(QString, html);
    QFETCH(QStringList, quotes);
    QCOMPARE(quotedTexts(html), quotes);
}

void TestHelpPages::quotesMatchTheProgramsLines_data() {
    QTest::addColumn<QString>("quote");
    QTest::addColumn<bool>("matches");
    QTest::newRow("a whole line") << "No errors or warnings." << true;
    QTest::newRow("a placeholder filled in") << "Done compiling *.java" << true;
    QTest::newRow("a line's part alone") << "No errors" << false;
    QTest::newRow("a changed word before a placeholder") << "Finished compiling A.java" << false;
    QTest::newRow("a changed word") << "No errors nor warnings." << false;
    QTest::newRow("an empty placeholder") << "Done compiling " << false;
    QTest::newRow("a line without words of its own") << "Anything at all." << false;
}

void TestHelpPages::quotesMatchTheProgramsLines() {
    QFETCH(QString, quote);
    QFETCH(bool, matches);
    const QStringList lines{"Done compiling %1", "No errors or warnings.", "%1.", "File Error"};
    QCOMPARE(isLineOf(quote, lines), matches);
}

void TestHelpPages::everyQuotedTextIsTheProgramsOwn_data() {
    QTest::addColumn<QString>("quote");
    const QDir pages(QStringLiteral(TAMSO_SOURCE_DIR "/docs/help/2.0"));
    const QStringList names = pages.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        qFatal("no help pages in %s", qPrintable(pages.path()));
    for (const QString &name : names) {
        QFile page(pages.filePath(name));
        if (!page.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(page.fileName()));
        for (const QString &quote : quotedTexts(QString::fromUtf8(page.readAll())))
            QTest::newRow(qPrintable(name + QStringLiteral(": ") + quote)) << quote;
    }
}

void TestHelpPages::everyQuotedTextIsTheProgramsOwn() {
    QFETCH(QString, quote);
    static const QStringList lines = programLines();
    QVERIFY2(isLineOf(quote, lines),
             qPrintable(QStringLiteral("no text of the program reads \"") + quote + u'"'));
}

QTEST_GUILESS_MAIN(TestHelpPages)
#include "test_help_pages.moc"
