#include "widgets/TAdvSpinEdit.h"

#include "practice/errors.h"
#include "practice/numbers.h"
#include "widgets/bevel.h"
#include "widgets/focusframe.h"
#include "widgets/TPasteLimit.h"
#include "widgets/focusrules.h"
#include "widgets/win1252.h"
#include "widgets/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

constexpr int kLineStep = 1;
constexpr int kPageStep = 10;
constexpr int kArrowRows = 3;

// The steps of the keys the field handles itself.
struct StepKey {
    Qt::Key key;
    int steps;
};
constexpr StepKey kStepKeys[] = {
    {Qt::Key_Up, kLineStep},
    {Qt::Key_Down, -kLineStep},
    {Qt::Key_PageUp, kPageStep},
    {Qt::Key_PageDown, -kPageStep},
};

bool IsControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// With Ctrl, Alt or Meta held a key is a command (Ctrl+V pastes), not a typed character.
bool IsCommandChord(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// A small filled triangle, tip up or down, centred in `rect`: rows of 1, 3 and 5 pixels.
void DrawArrow(QPainter &painter, const QRect &rect, bool up, const QColor &color)
{
    const QPoint c = rect.center();
    const int tipY = up ? c.y() - (kArrowRows - 1) / 2 : c.y() + kArrowRows / 2;
    for (int row = 0; row < kArrowRows; ++row) {
        const int y = up ? tipY + row : tipY - row;
        painter.fillRect(QRect(c.x() - row, y, 2 * row + 1, 1), color);
    }
}

} // namespace

// The text part of the spin field: the key filter, the selection on entry and the clamp on exit.
class TAdvSpinEdit::Field final : public QLineEdit
{
public:
    explicit Field(TAdvSpinEdit *owner)
        : QLineEdit(owner), m_owner(owner)
    {
    }

    // True once for a focus-in that came with a mouse press not yet handled.
    bool takeMouseEntry() { return std::exchange(m_mouseEntry, false); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        for (const StepKey &stepKey : kStepKeys) {
            if (event->key() == stepKey.key) {
                m_owner->stepBy(stepKey.steps);
                event->accept();
                return;
            }
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool typed = !IsCommandChord(event->modifiers()) && !event->text().isEmpty();
        if (enter || (typed && !m_owner->acceptsTyped(event->text()))) {
            m_owner->refuseKey();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        m_owner->update(); // the focus frame around the whole spin field
        if (EntersByKeyboardOrProgram(event->reason()))
            selectAll();
        else if (event->reason() == Qt::MouseFocusReason)
            m_mouseEntry = true; // the press that follows decides
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        m_mouseEntry = false;
        QLineEdit::focusOutEvent(event);
        m_owner->update();
        if (LeavesForAnotherControl(event->reason()))
            m_owner->clampOnExit();
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const bool entering = takeMouseEntry();
        QLineEdit::mousePressEvent(event);
        // Only a left press on the text itself places the caret instead of selecting.
        if (entering && event->button() != Qt::LeftButton)
            selectAll();
    }

private:
    TAdvSpinEdit *m_owner;
    bool m_mouseEntry = false;
};

TAdvSpinEdit::TAdvSpinEdit(QWidget *parent)
    : QWidget(parent), m_field(new Field(this)), m_repeat(new QTimer(this))
{
    m_field->setObjectName(QStringLiteral("text"));
    m_field->setFrame(false);
    TPasteLimit::Install(m_field);
    m_lastText = QString::number(m_minimum);
    m_field->setText(m_lastText);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_field);
    // A field: its text colour on its ground, which the focus frame is drawn from.
    setBackgroundRole(QPalette::Base);
    connect(m_field, &QLineEdit::textChanged, this, &TAdvSpinEdit::onTextChanged);
    connect(m_repeat, &QTimer::timeout, this, &TAdvSpinEdit::repeatStep);
}

int TAdvSpinEdit::value() const
{
    return practice::TextToIntegerOr(ToWin1252(m_field->text()), m_minimum);
}

void TAdvSpinEdit::setValue(int value)
{
    m_field->setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

void TAdvSpinEdit::setRange(int minimum, int maximum)
{
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
}

int TAdvSpinEdit::minimum() const
{
    return m_minimum;
}

int TAdvSpinEdit::maximum() const
{
    return m_maximum;
}

QString TAdvSpinEdit::text() const
{
    return m_field->text();
}

void TAdvSpinEdit::setText(const QString &text)
{
    m_field->setText(text);
}

QLineEdit *TAdvSpinEdit::lineEdit() const
{
    return m_field;
}

QSize TAdvSpinEdit::sizeHint() const
{
    const QSize text = m_field->sizeHint();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return {text.width() + Zoomed(kStripWidth, ZoomOf(*this)) + frame, text.height() + frame};
}

void TAdvSpinEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (m_field->hasFocus())
        frame.state |= QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);

    const QRect strip = stripRect();
    const int upperHeight = strip.height() / 2;
    const QRect up(strip.left(), strip.top(), strip.width(), upperHeight);
    const QRect down(strip.left(), strip.top() + upperHeight, strip.width(), strip.height() - upperHeight);
    const QColor arrowColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              QPalette::ButtonText);
    const qreal zoom = ZoomOf(*this);
    for (const auto &[arrow, area] : {std::pair{Arrow::Up, up}, std::pair{Arrow::Down, down}}) {
        painter.fillRect(area, palette().color(QPalette::Button));
        const bool sunken = m_pressed == arrow && m_underMouse == arrow;
        DrawBevels(painter, area, {sunken ? Bevel::Lowered : Bevel::Raised}, palette(), zoom);
        if (zoom == 1.0) {
            DrawArrow(painter, area, arrow == Arrow::Up, arrowColor);
            continue;
        }
        // Zoomed: as many rows of device pixels as the zoom makes of the three, each two wider.
        const TDeviceLines lines(painter, zoom);
        const QRect device = lines.Device(area);
        const int rows = lines.Thickness(kArrowRows);
        const QPoint c = device.center();
        const int tipY = arrow == Arrow::Up ? c.y() - (rows - 1) / 2 : c.y() + rows / 2;
        for (int row = 0; row < rows; ++row) {
            const int y = arrow == Arrow::Up ? tipY + row : tipY - row;
            painter.fillRect(QRect(c.x() - row, y, 2 * row + 1, 1), arrowColor);
        }
    }
    painter.end();
    PaintFocusFrame(*this); // the text is the focus proxy: its focus is the field's
}

void TAdvSpinEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    m_field->setGeometry(rect().adjusted(frame, frame, -frame - Zoomed(kStripWidth, ZoomOf(*this)), -frame));
}

void TAdvSpinEdit::mousePressEvent(QMouseEvent *event)
{
    const Arrow arrow = arrowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || arrow == Arrow::None) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The focus moves in first, so the field that had it runs its exit before the step.
    if (!m_field->hasFocus()) {
        const QPointer<TAdvSpinEdit> alive(this);
        m_field->setFocus(Qt::MouseFocusReason);
        if (!alive || !isVisible() || !isEnabled())
            return;
    }
    if (m_field->takeMouseEntry())
        m_field->selectAll();
    m_pressed = arrow;
    m_underMouse = arrow;
    update();
    m_repeat->start(kRepeatDelayMs);
    stepBy(arrow == Arrow::Up ? kLineStep : -kLineStep);
}

void TAdvSpinEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed == Arrow::None)
        return;
    const Arrow under = arrowAt(event->position().toPoint());
    if (under != m_underMouse) {
        m_underMouse = under;
        update();
    }
}

void TAdvSpinEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        stopRepeat();
}

void TAdvSpinEdit::hideEvent(QHideEvent *event)
{
    stopRepeat();
    QWidget::hideEvent(event);
}

void TAdvSpinEdit::changeEvent(QEvent *event)
{
    // A held arrow lets go when the field can no longer be pressed, or a message box took over.
    const bool disabled = event->type() == QEvent::EnabledChange && !isEnabled();
    const bool deactivated = event->type() == QEvent::ActivationChange && !isActiveWindow();
    if (disabled || deactivated)
        stopRepeat();
    QWidget::changeEvent(event);
}

QRect TAdvSpinEdit::stripRect() const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int strip = Zoomed(kStripWidth, ZoomOf(*this));
    return {width() - frame - strip, frame, strip, height() - 2 * frame};
}

TAdvSpinEdit::Arrow TAdvSpinEdit::arrowAt(const QPoint &pos) const
{
    const QRect strip = stripRect();
    if (!strip.contains(pos))
        return Arrow::None;
    return pos.y() < strip.top() + strip.height() / 2 ? Arrow::Up : Arrow::Down;
}

void TAdvSpinEdit::stepBy(int steps)
{
    // In 64 bits, so stepping from the ends of the int range cannot overflow.
    const std::int64_t next = std::int64_t{value()} + steps;
    setValue(static_cast<int>(std::clamp<std::int64_t>(next, m_minimum, m_maximum)));
    // As after entering: the next digit typed replaces the stepped number.
    if (m_field->hasFocus())
        m_field->selectAll();
}

void TAdvSpinEdit::repeatStep()
{
    m_repeat->setInterval(kRepeatIntervalMs);
    // While the pointer is held off the pressed arrow, the repeat pauses.
    if (m_pressed != Arrow::None && m_pressed == m_underMouse)
        stepBy(m_pressed == Arrow::Up ? kLineStep : -kLineStep);
}

void TAdvSpinEdit::stopRepeat()
{
    m_repeat->stop();
    if (m_pressed != Arrow::None) {
        m_pressed = Arrow::None;
        update();
    }
}

void TAdvSpinEdit::onTextChanged(const QString &text)
{
    // The line edit also reports a replacement by the same text; only real changes count.
    if (text == m_lastText)
        return;
    m_lastText = text;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent notice(m_field, value());
        QAccessible::updateAccessibility(&notice);
    }
    emit changed();
}

bool TAdvSpinEdit::acceptsTyped(const QString &typed) const
{
    const QChar decimal = FromWin1252(std::string(1, practice::DecimalSeparator())).at(0);
    const QString group = QLocale::system().groupSeparator();
    return std::all_of(typed.begin(), typed.end(), [&](QChar c) {
        const bool digit = c >= u'0' && c <= u'9';
        return digit || c == u'+' || c == u'-' || c == decimal || group.contains(c)
            || IsControlCharacter(c);
    });
}

void TAdvSpinEdit::refuseKey()
{
    QApplication::beep();
    emit keyRefused();
}

void TAdvSpinEdit::clampOnExit()
{
    std::int32_t number = 0;
    try {
        number = practice::TextToInteger(ToWin1252(m_field->text()));
    } catch (const practice::EConvertError &) {
        return; // a text that is not a number stays as typed
    }
    if (number < m_minimum || number > m_maximum)
        setValue(number);
}
