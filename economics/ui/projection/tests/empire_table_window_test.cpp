#include "shell/ui/tests/window_test_support.h"
class EmpireTableWindowTest : public QObject {
    Q_OBJECT
};
SKYVELLUM_UI_TEST_MAIN(EmpireTableWindowTest)
#include "empire_table_window_test.moc"
