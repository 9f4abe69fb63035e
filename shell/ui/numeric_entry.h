// The entry-field behaviour every tool window shares, set up once per window:
//   - Enter in a listed control acts as Tab: it is swallowed and the focus moves to the next control;
//   - holding Shift makes the listed scroll bars step by 10, releasing it brings back steps of 1;
//   - a numeric text box that loses the focus to another control of its window is corrected in place
//     (not a number, below 0, above the bound) and its value committed to the window's state.
// The rules of what counts as a number and how a text is corrected live in shell/core/numeric_text.h;
// this class only wires them to the widgets.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "shell/core/input_field.h"
#include "shell/core/number_format.h"
#include "shell/core/numeric_text.h"

class QLineEdit;
class QScrollBar;
class QWidget;

namespace sky {

class NumericEntry : public QObject {
    Q_OBJECT
public:
    // `window` is the top-level window whose keys are previewed for the Shift rule.
    NumericEntry(QWidget* window, NumberFormat format);
    ~NumericEntry() override;

    void EnterActsAsTab(std::initializer_list<QWidget*> controls);
    void StepWithShift(std::initializer_list<QScrollBar*> bars);

    // `restore` rewrites the window's fields from its state (for the two restore rules); `commit` takes the
    // corrected, converted value.
    void AddField(QLineEdit* box, NumericFieldRule rule, std::function<void()> restore,
                  std::function<void(int32_t)> commit);

    // The same with the text box rule of the input `field` of a core's table.
    template <typename Record>
    void AddField(QLineEdit* box, const InputField<Record>& field, std::function<void()> restore,
                  std::function<void(int32_t)> commit) {
        AddField(box, EntryRuleOf(field), std::move(restore), std::move(commit));
    }

    // Runs the commit of the field that has the focus, as its loss of focus would; for windows that store
    // the box being edited when they are closed.
    void CommitFocusedField();

    // The small step the Shift rule gives now (1 or 10).
    int CurrentStep() const { return step_; }

    const NumberFormat& Format() const { return format_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QPointer<QLineEdit> Box;
        NumericFieldRule Rule;
        std::function<void()> Restore;
        std::function<void(int32_t)> Commit;
    };

    void Commit(Field& field);
    void SetStep(int step);
    bool InWindow(QObject* object) const;

    QPointer<QWidget> window_;
    NumberFormat format_;
    std::vector<QPointer<QWidget>> enterControls_;
    std::vector<QPointer<QScrollBar>> shiftBars_;
    std::vector<Field> fields_;
    int step_ = 1;
};

} // namespace sky
