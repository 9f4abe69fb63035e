// The program's style on a frame of its own: the outline sits below the title where Fusion puts it, one
// line of the outline colour with a lighter line inside, and the title is still drawn.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "shell/ui/program_style.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

QRgb Outline(const QWidget& w) {
    return w.palette().window().color().darker(140).rgb();
}
QRgb InnerLine(const QWidget& w) {
    return w.palette().window().color().lighter(108).rgb();
}

} // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT

private slots:
    void applicationUsesTheProgramStyle() {
        QVERIFY2(dynamic_cast<ProgramStyle*>(QApplication::style()) != nullptr,
                 "the window tests run with the style main sets");
    }

    void frameIsAnOutlineBelowItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("with a title") << QString("Surface Structures");
        QTest::newRow("without a title") << QString();
    }

    void frameIsAnOutlineBelowItsTitle() {
        QFETCH(QString, title);
        QGroupBox box(title);
        auto* layout = new QVBoxLayout(&box);
        layout->addWidget(new QLabel("Mines:"));
        box.resize(240, 120);
        const QImage shown = box.grab().toImage();

        // The outline's top: the first row of the outline colour down the middle column.
        const int middle = shown.width() / 2;
        int top = -1;
        for (int y = 0; y < shown.height() && top < 0; ++y) {
            if (shown.pixel(middle, y) == Outline(box)) {
                top = y;
            }
        }
        const int titleRoom =
            qMax(box.fontMetrics().height(), box.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight));
        QCOMPARE(top, title.isEmpty() ? 3 : 3 + titleRoom);
        QCOMPARE(shown.pixel(middle, top + 1), InnerLine(box));
        const int row = (top + shown.height()) / 2;
        QCOMPARE(shown.pixel(0, row), Outline(box));
        QCOMPARE(shown.pixel(1, row), InnerLine(box));
        QCOMPARE(shown.pixel(shown.width() - 1, row), Outline(box));
        QCOMPARE(shown.pixel(middle, shown.height() - 1), Outline(box));
        if (!title.isEmpty()) {
            bool inked = false;
            for (int y = 0; y < top && !inked; ++y) {
                for (int x = 0; x < shown.width() / 3 && !inked; ++x) {
                    inked = shown.pixelColor(x, y).lightness() < 100;
                }
            }
            QVERIFY2(inked, "the frame's title is drawn above its outline");
        }
    }
};

SKYVELLUM_UI_TEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
