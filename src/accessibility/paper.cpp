#include "accessibility/paper.h"

#include <QAccessibleWidget>

#include <algorithm>

#include "accessibility/spoken.h"
#include "widgets/TPaper.h"
#include "widgets/TStepLabel.h"

namespace {

// The paper read as a text, line by line, for screen readers: read only, the whole page.
class TPaperAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TPaperAccessible(TPaper *paper) : QAccessibleWidget(paper, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Named by the step's sentence, worked out when asked: a change of name sends nothing, as
    // the window announces each step the learner moves to.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Spoken(paper()->Sentence());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return LineStart(paper()->Line()); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        start = std::max(0, start);
        return end > start ? SpokenText().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(SpokenText().size()); }
    // Lines stand one square apart from the top of the working.
    QRect characterRect(int offset) const override
    {
        const QString text = SpokenText();
        if (offset < 0 || offset >= text.size())
            return {};
        const int line = static_cast<int>(text.left(offset).count(QLatin1Char('\n')));
        const int column = offset - (static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1);
        const int square = paper()->Square();
        const QRect local((TPaper::Margin + column) * square, (TPaper::Margin + line) * square, square, square);
        return local.translated(paper()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TPaper *paper() const { return static_cast<TPaper *>(widget()); }

    // The lines as a screen reader reads them, each worded for the ear.
    QString SpokenText() const
    {
        QStringList lines;
        for (const QString &line : paper()->Lines())
            lines << Spoken(line);
        return lines.join(QLatin1Char('\n'));
    }
    // Where the line `line` starts in SpokenText().
    int LineStart(int line) const
    {
        const QString text = SpokenText();
        int offset = 0;
        for (int i = 0; i < line; ++i) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), offset);
            if (end < 0)
                break;
            offset = static_cast<int>(end) + 1;
        }
        return offset;
    }
};

// The sentence label is silent: a screen reader hears the sentence as the paper's name and, at
// each step the learner moves to, as the window's announcement; as a label it would be read
// out again among the window's labels. The step's number is a label heard but on the whole
// working, whose sentence begins with the same words.
class TStepLabelAccessible final : public QAccessibleWidget {
public:
    explicit TStepLabelAccessible(TStepLabel *label) : QAccessibleWidget(label, QAccessible::Client) {}
    QAccessible::Role role() const override { return label()->Heard() ? QAccessible::StaticText : QAccessible::Client; }
    QString text(QAccessible::Text t) const override
    {
        if (!label()->Heard() || t != QAccessible::Name)
            return {};
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    }

private:
    TStepLabel *label() const { return static_cast<TStepLabel *>(widget()); }
};

} // namespace

QAccessibleInterface *PaperInterface(const QString &key, QObject *object)
{
    if (key == QLatin1String("TPaper"))
        return new TPaperAccessible(static_cast<TPaper *>(object));
    if (key == QLatin1String("TStepLabel"))
        return new TStepLabelAccessible(static_cast<TStepLabel *>(object));
    return nullptr;
}
