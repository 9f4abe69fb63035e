// Breaking the over-long lines of a text before a viewer shows it: ordinary texts pass unchanged, a long
// line becomes pieces of the longest length, and no character is split or lost.
#include <QTest>

#include "shell/ui/long_lines.h"
#include "window_test_support.h"

using namespace sky;

// Runs BreakLongLines over a table of small texts with a length of 4, and over one line of 100,000
// characters with the default length. The table compares whole results, so it fixes where each
// break goes and which line endings survive. The huge line is checked by two properties instead:
// taking the breaks out gives the input back, and each piece keeps within kLongestShownLine.
class LongLinesTest : public QObject {
    Q_OBJECT
private slots:
    void breaksOnlyTheLinesThatRunTooLong_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("longest");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << qsizetype(4) << QString();
        QTest::newRow("lines within the length") << "abcd\nefg\r\nhi" << qsizetype(4) << "abcd\nefg\r\nhi";
        QTest::newRow("one line twice too long") << "abcdefgh" << qsizetype(4) << "abcd\nefgh";
        // Ten letters at length 4 give abcd, efgh and ij. The added breaks are plain \n, while the
        // line's own \r\n stays behind its last piece.
        QTest::newRow("a long line between short ones") << "ab\nabcdefghij\r\nc" << qsizetype(4)
                                                        << "ab\nabcd\nefgh\nij\r\nc";
        QTest::newRow("carriage returns end lines too") << "abcd\rabcd" << qsizetype(4) << "abcd\rabcd";
        // The emoji takes two UTF-16 units, so abc and the pair make five units. The first piece
        // may exceed the length of 4 by one unit rather than cut the pair.
        QTest::newRow("a surrogate pair at the break stays whole")
            << QString("abc") + QString::fromUcs4(U"\U0001F680") + "d" << qsizetype(4)
            << QString("abc") + QString::fromUcs4(U"\U0001F680") + "\nd";
    }

    void breaksOnlyTheLinesThatRunTooLong() {
        QFETCH(QString, text);
        QFETCH(qsizetype, longest);
        QFETCH(QString, shown);
        QCOMPARE(BreakLongLines(text, longest), shown);
    }

    void keepsEveryCharacterOfAHugeLine() {
        QString line(100000, u'x');
        for (qsizetype i = 0; i < line.size(); ++i) {
            // Cycling letters make swapped pieces visible, which a line of one repeated letter
            // would hide.
            line[i] = QChar(char16_t(u'a' + i % 26));
        }
        const QString shown = BreakLongLines(line);
        QCOMPARE(QString(shown).remove(u'\n'), line);
        for (const QString& piece : shown.split(u'\n')) {
            QVERIFY2(piece.size() <= kLongestShownLine, "no shown line runs beyond the longest length");
        }
    }
};

SKYVELLUM_UI_TEST_MAIN(LongLinesTest)
#include "long_lines_test.moc"
