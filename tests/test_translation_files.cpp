// The German and Spanish texts: complete, and true to their English source's markers.
#include "support/marked_texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Reads Qt's .ts translation files into flat lists of messages and checks them in two ways.
// faultOf compares one translation with its source, while sets of context and source keys show
// which texts a file lacks or has too many of. The reading helpers share one XML reader and each
// leaves it at the end of the element it was given, which readTs relies on to go on with the next.
// The helpers are themselves tested on small samples whose faults are known, next to the tests
// that run them on the real files.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form of a count's text
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    // Set once a translation element is met, so that a message without one differs from a message
    // whose translation is empty.
    bool hasTranslation = false;
    bool numerus = false; // a count's text, with a form per count
};

// A <byte value="xd"/>: lupdate writes the character's code in hex after an x, else in decimal.
QChar byteOf(const QXmlStreamReader &xml) {
    // Both notations give the same character: "xd" loses its x and "d" in base 16 is 13, as is
    // "13" in base 10. A value that is no number gives 0.
    const QStringView value = xml.attributes().value(QLatin1String("value"));
    return value.startsWith(u'x') ? QChar(value.mid(1).toUInt(nullptr, 16))
                                  : QChar(value.toUInt(nullptr, 10));
}

// Text of the current element; lupdate writes control characters as <byte value="xd"/>.
QString elementText(QXmlStreamReader &xml) {
    QString text;
    // The reader already stands on the element's start, so the depth begins at 1 and reaches 0 at
    // the matching end. That end is consumed here, and the caller reads on behind it.
    int depth = 1;
    // Broken XML also makes atEnd() true, so the loop stops with what it has; readTs reports the
    // error afterwards.
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == u"byte")
                text += byteOf(xml);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// A translation's text, or the text of each of its plural forms (the blanks between them aside).
QStringList translationTexts(QXmlStreamReader &xml) {
    // Collects the text outside the plural forms. With forms present that is just the blanks and
    // line breaks between them, and it is dropped at the end.
    QString text;
    QStringList forms;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"numerusform") {
                // The depth must not be raised for a form: elementText has already taken its end
                // tag, so nothing would lower it again and the loop would run on past the end of
                // the translation.
                forms.append(elementText(xml)); // up to and with its end
                break;
            }
            ++depth;
            if (xml.name() == u"byte")
                text += byteOf(xml);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The list has at least one entry: an empty translation gives one empty text, not an empty
    // list.
    return forms.isEmpty() ? QStringList{text} : forms;
}

QList<Message> readTs(const QString &path) {
    QFile file(path);
    // qFatal ends the whole test program, so callers never get a partial list from a file that
    // cannot be read.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name holds for every message that follows, until the next name element replaces it.
        if (xml.name() == u"name") {
            context = elementText(xml);
        } else if (xml.name() == u"message") {
            // The message is added at its start tag, and its source and translation are filled in
            // as they come by. The values go by the order of the fields in Message, so a field
            // added or moved there must be followed here.
            messages.append({context,
                             {},
                             {},
                             {},
                             false,
                             xml.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = elementText(xml);
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            // The type has to be taken before translationTexts moves the reader on, since the
            // attributes belong to the start tag it stands on now.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().hasTranslation = true;
            messages.last().translations = translationTexts(xml);
        }
    }
    // The loop above ends on an error as it does at the end of the file. Without this check a file
    // cut short would pass with the messages read so far.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList tsFiles() {
    const QDir dir(QStringLiteral(TAMSO_TRANSLATIONS_DIR));
    QStringList files;
    // Sorted by name, so the file that serves as the yardstick in everyLanguageHasTheSameTexts
    // does not depend on the file system's order.
    for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

// Identifies a text across files. The same source in two contexts gives two keys; repeated within
// one context it gives one.
QString key(const Message &message) {
    return message.context + QStringLiteral(": ") + message.source;
}

// English holds the counts' forms alone; every other file holds every text.
const QString englishFile = QStringLiteral(TAMSO_TRANSLATIONS_DIR "/tamso_en.ts");

QStringList languageFiles() {
    QStringList files = tsFiles();
    // Paths are compared as plain text, so this needs englishFile to be spelled just as tsFiles()
    // spells it; thereAreTranslations checks that it is.
    files.removeAll(englishFile);
    return files;
}

// The texts of files that the code no longer has are history, never shown.
QSet<QString> presentKeys(const QString &file) {
    // An unfinished text counts as present here; faultOf is what reports its state.
    QSet<QString> present;
    for (const Message &m : readTs(file))
        if (m.type != u"vanished" && m.type != u"obsolete")
            present.insert(key(m));
    return present;
}

// Takes a copy, so the caller's list keeps its order. QSet gives its values in no fixed order,
// hence the sorting before a comparison or a message.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// %1 .. %99, with or without L, and %n.
QStringList placeholders(const QString &text) {
    // The L stays part of the match, so %L1 and %1 count as different. At most two digits are
    // taken: "%100" gives "%10".
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured());
    // Sorted, so a translation may put them in another order: "%2: %1" gives %1, %2. Repeats are
    // kept, so using %1 twice does not equal using it once.
    return sorted(found);
}

// A shortcut marker is a single & before a character; && stands for a plain ampersand.
int shortcutMarkers(const QString &text) {
    int markers = 0;
    // Stops before the last character: an ampersand there has nothing to mark, and text[i + 1]
    // stays in range.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Skips the second ampersand too, so "&&Datei" has no marker while "&&&File" has one. In
        // "A & B" a blank follows, which is no marker either.
        if (text[i + 1] == u'&')
            ++i;
        else if (!text[i + 1].isSpace())
            ++markers;
    }
    return markers;
}

QString leadingSpace(const QString &text) {
    // A text of blanks alone is returned whole. isSpace() also takes in line breaks, so these
    // count as part of the edge.
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return text.left(n);
}

QString trailingSpace(const QString &text) {
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n].isSpace())
        ++n;
    return text.right(n);
}

// The first way a translation fails its source, or the empty text when it is sound.
QString faultOf(const QString &source, const QString &translation, const QString &type,
                bool hasTranslation) {
    // The order decides which fault is named when several apply: an unfinished translation is
    // reported as such even if it lacks a placeholder as well.
    if (!hasTranslation)
        return QStringLiteral("no translation");
    // The type itself serves as the fault, so a finished translation is one without a type.
    if (!type.isEmpty())
        return type;
    // Trimmed first, so a single blank is called empty and does not get as far as the check of
    // blanks.
    if (translation.trimmed().isEmpty())
        return QStringLiteral("empty");
    if (placeholders(translation) != placeholders(source))
        return QStringLiteral("placeholders");
    // Only the number is compared, as the marked letter may differ between languages: &Quit and
    // &Beenden have one each.
    if (shortcutMarkers(translation) != shortcutMarkers(source))
        return QStringLiteral("shortcut markers");
    // Both counts are needed. "a\r\nb" and "a\nb" have one \n each and differ only in the \r\n, 1
    // against 0; a plain \n lost shows only in the second count.
    if (translation.count(QStringLiteral("\r\n")) != source.count(QStringLiteral("\r\n")) ||
        translation.count(u'\n') != source.count(u'\n'))
        return QStringLiteral("line breaks");
    // The blanks that join a text to what follows it are part of the layout.
    if (leadingSpace(translation) != leadingSpace(source) ||
        trailingSpace(translation) != trailingSpace(source))
        return QStringLiteral("blanks");
    return {};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the one it is named after.
class TestTranslationFiles : public QObject {
    Q_OBJECT
private slots:
    void thereAreTranslations();
    void everyTranslationIsFinishedAndKeepsItsMarkers_data();
    void everyTranslationIsFinishedAndKeepsItsMarkers();
    void faultsAreFound_data();
    void faultsAreFound();
    void translationsAreReadAsLupdateWritesThem();
    void everyLanguageHasTheSameTexts();
    void everyTextMarkedInTheCodeIsInEveryLanguage();
    void englishHoldsEveryCountAlone();

private:
    // Kept out of the slots, so Qt Test does not run it as a test of its own.
    QList<Message> markedInTheCode();
};

// Guards the tests that loop over the files found: with an empty folder some of them would have
// nothing to check.
void TestTranslationFiles::thereAreTranslations() {
    const QStringList files = tsFiles();
    QVERIFY(files.contains(QStringLiteral(TAMSO_TRANSLATIONS_DIR "/tamso_de.ts")));
    QVERIFY(files.contains(QStringLiteral(TAMSO_TRANSLATIONS_DIR "/tamso_es.ts")));
    QVERIFY(files.contains(englishFile));
}

void TestTranslationFiles::everyTranslationIsFinishedAndKeepsItsMarkers_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("hasTranslation");
    for (const QString &file : tsFiles()) {
        for (const Message &m : readTs(file)) {
            // Texts the code no longer has are history, never shown.
            if (m.type == u"vanished" || m.type == u"obsolete")
                continue;
            const QString row = QFileInfo(file).baseName() + QStringLiteral(": ") + m.context +
                                QStringLiteral(": ") + m.source;
            // Each plural form gets its own row, so a faulty second form is reported by itself,
            // with " (form 2)" in the row's name.
            for (qsizetype i = 0; i < m.translations.size(); ++i) {
                const QString form = m.translations.size() == 1
                                         ? QString()
                                         : QStringLiteral(" (form %1)").arg(i + 1);
                QTest::newRow(qPrintable(row + form))
                    << m.source << m.translations[i] << m.type << m.hasTranslation;
            }
        }
    }
}

void TestTranslationFiles::everyTranslationIsFinishedAndKeepsItsMarkers() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QFETCH(bool, hasTranslation);
    const QString fault = faultOf(source, translation, type, hasTranslation);
    // Shows the kind of fault and the translation, as in placeholders: "Kompiliere %1"; the row's
    // name tells the file and source.
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": \"") + translation + u'"'));
}

void TestTranslationFiles::faultsAreFound_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fault");
    // A null text: as a type it means finished, as a fault it means sound.
    const QString none;
    const QString unfinished = QStringLiteral("unfinished");
    QTest::newRow("sound") << "&Quit"
                           << "&Beenden" << none << none;
    QTest::newRow("placeholders may change places") << "Failed to execute %1 : %2"
                                                    << "%2: %1 fehlgeschlagen" << none << none;
    QTest::newRow("a plain ampersand is no marker") << "A && B"
                                                    << "A && B" << none << none;
    QTest::newRow("unfinished") << "&Quit"
                                << "&Beenden" << unfinished << "unfinished";
    QTest::newRow("empty") << "Files"
                           << " " << none << "empty";
    // The null QString stands for a message without a translation, unlike the single blank in the
    // row before.
    QTest::newRow("missing") << "Files" << QString() << none << "no translation";
    QTest::newRow("placeholder dropped") << "Really delete %1 ?"
                                         << "Wirklich löschen?" << none << "placeholders";
    QTest::newRow("placeholder added") << "Compiling"
                                       << "Kompiliere %1" << none << "placeholders";
    QTest::newRow("%L1 is not %1") << "%L1 files"
                                   << "%1 Dateien" << none << "placeholders";
    QTest::newRow("marker dropped") << "&File"
                                    << "Datei" << none << "shortcut markers";
    QTest::newRow("marker doubled") << "&File"
                                    << "&Da&tei" << none << "shortcut markers";
    // An ampersand is still there, but as && it is plain text: 0 markers against 1.
    QTest::newRow("escaped ampersand is not a marker") << "&File"
                                                       << "&&Datei" << none << "shortcut markers";
    QTest::newRow("CR LF made LF") << "a\r\nb"
                                   << "a\nb" << none << "line breaks";
    // Two breaks against one, so the count matters and not just whether there is a break.
    QTest::newRow("line break dropped") << "a\r\n\r\nb"
                                        << "a\r\nb" << none << "line breaks";
    QTest::newRow("joining blank dropped") << "Compiling "
                                           << "Kompiliere" << none << "blanks";
    QTest::newRow("leading blank added") << "done"
                                         << " fertig" << none << "blanks";
}

void TestTranslationFiles::faultsAreFound() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QFETCH(QString, fault);
    // isNull() and not isEmpty(): an empty but present translation must still reach the check that
    // calls it empty.
    QCOMPARE(faultOf(source, translation, type, !translation.isNull()), fault);
}

// A count's text has a translation per plural form: each is checked on its own, so that one left
// empty or without %n is found even when another is sound; a CR is read as a CR.
void TestTranslationFiles::translationsAreReadAsLupdateWritesThem() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plural.ts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Holds an empty form, a form without %n and a source with a carriage return, one message for
    // each way of reading that could hide a fault.
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" language=\"de\">\n"
               "<context><name>C</name>\n"
               "<message numerus=\"yes\"><source>%n errors</source><translation>\n"
               "    <numerusform>%n Fehler</numerusform>\n"
               "    <numerusform></numerusform>\n"
               "</translation></message>\n"
               "<message numerus=\"yes\"><source>%n warnings</source><translation>\n"
               "    <numerusform>eine Warnung</numerusform>\n"
               "    <numerusform>%n Warnungen</numerusform>\n"
               "</translation></message>\n"
               "<message><source>a<byte value=\"xd\"/>\nb</source>"
               "<translation>x\ny</translation></message>\n"
               "</context></TS>\n");
    // Closing writes out the buffered text, which readTs needs as it opens the file anew by its
    // path.
    file.close();
    const QList<Message> messages = readTs(path);
    QCOMPARE(messages.size(), 3);
    // The empty form keeps its place in the list, and the line breaks and blanks around the forms
    // are gone.
    QCOMPARE(messages[0].translations, QStringList({"%n Fehler", ""}));
    QCOMPARE(faultOf(messages[0].source, messages[0].translations[0], {}, true), QString());
    QCOMPARE(faultOf(messages[0].source, messages[0].translations[1], {}, true), "empty");
    QCOMPARE(messages[1].translations, QStringList({"eine Warnung", "%n Warnungen"}));
    // "eine Warnung" spells out the number, which counts as a lost %n.
    QCOMPARE(faultOf(messages[1].source, messages[1].translations[0], {}, true), "placeholders");
    QCOMPARE(faultOf(messages[1].source, messages[1].translations[1], {}, true), QString());
    // A carriage return comes as a byte element: the translation that lost it is found.
    QCOMPARE(messages[2].source, "a\r\nb");
    QCOMPARE(messages[2].translations, QStringList({"x\ny"}));
    QCOMPARE(faultOf(messages[2].source, messages[2].translations[0], {}, true), "line breaks");
}

void TestTranslationFiles::everyLanguageHasTheSameTexts() {
    const QStringList files = languageFiles();
    // Also needed for files.front() below, which must not be called on an empty list.
    QVERIFY(!files.isEmpty());
    QSet<QString> first;
    // Takes entries of every type, unlike presentKeys: a vanished text kept in one file only is
    // reported as a difference.
    for (const Message &m : readTs(files.front()))
        first.insert(key(m));
    // Comparing each file with the first is enough: two files that both equal it equal each other.
    for (const QString &file : files.mid(1)) {
        QSet<QString> other;
        for (const Message &m : readTs(file))
            other.insert(key(m));
        // subtract() changes the set it is called on, so it works on copies; first is needed again
        // for the next file.
        QStringList onlyFirst = QSet<QString>(first).subtract(other).values();
        QStringList onlyOther = QSet<QString>(other).subtract(first).values();
        QVERIFY2(onlyFirst.isEmpty(),
                 qPrintable(QStringLiteral("missing in ") + file + QStringLiteral(": ") +
                            sorted(onlyFirst).join(u" | ")));
        QVERIFY2(onlyOther.isEmpty(),
                 qPrintable(QStringLiteral("missing in ") + files.front() + QStringLiteral(": ") +
                            sorted(onlyOther).join(u" | ")));
    }
}

// lupdate reads every text the code and the forms mark.
QList<Message> TestTranslationFiles::markedInTheCode() {
    // The folder lives until the messages have been read into the returned list, then it is
    // removed with its contents.
    const QTemporaryDir dir;
    return readTs(tamso::test::extractMarkedTexts(dir));
}

// Each marked text must be in every language's file.
void TestTranslationFiles::everyTextMarkedInTheCodeIsInEveryLanguage() {
    const QList<Message> marked = markedInTheCode();
    // Had the extraction found nothing, the loop below would pass without checking a text.
    QVERIFY(!marked.isEmpty());
    for (const QString &file : languageFiles()) {
        // A text that a file holds only as vanished or obsolete is not in this set and so counts
        // as missing.
        const QSet<QString> present = presentKeys(file);
        QStringList missing;
        for (const Message &m : marked)
            if (!present.contains(key(m)))
                missing.append(m.context + QStringLiteral(": ") + m.source);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(file + QStringLiteral(" lacks: ") + missing.join(u" | ")));
    }
}

// English gives every count its forms ("1 error", "2 errors") and holds no other text.
void TestTranslationFiles::englishHoldsEveryCountAlone() {
    QSet<QString> counts;
    for (const Message &m : markedInTheCode())
        if (m.numerus)
            counts.insert(key(m));
    QVERIFY(!counts.isEmpty());
    // Equality works both ways: a count without an English entry fails, and so does an English
    // entry that is no count.
    QCOMPARE(sorted(presentKeys(englishFile).values()), sorted(counts.values()));
    // English needs exactly two forms, singular and plural, so a single translation without forms
    // fails as well.
    for (const Message &m : readTs(englishFile))
        QVERIFY2(m.translations.size() == 2, qPrintable(key(m)));
}

// Starts a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
