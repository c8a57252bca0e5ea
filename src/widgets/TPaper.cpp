/*
 * Draws one page of a written working on a grid of squares, scaled by its window's zoom, and keeps
 * a current line of that page for screen readers. FitPages should run over every page of a working
 * before any is shown: it takes the deepest row and widest column across them all, picks the
 * square size and fixes the widget's size, so stepping from page to page with SetPage never
 * resizes it. SetPage only stores the page pointer and repaints, so paintEvent reads the page's
 * marks on each paint. MoveLine and SayLine move the line index within the page's text lines and
 * announce the move.
 */
#include "widgets/TPaper.h"

#include "widgets/zoom.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The grid's faint lines: a light blue that only guides the eye, drawn under the marks.
const QColor GridColour{0xC8, 0xDC, 0xF0};

} // namespace

// Ink is black (21 : 1 on white); the step's marks blue (7.3 : 1), the learner's wrong digit a
// dark red (7.4 : 1), boxed as well, so it does not rest on its colour alone.
const QColor TPaper::InkColour{0x00, 0x00, 0x00};
const QColor TPaper::StepColour{0x00, 0x4F, 0xC0};
const QColor TPaper::WrongColour{0xB0, 0x00, 0x00};
const QColor TPaper::PaperColour{0xFF, 0xFF, 0xFF};

TPaper::TPaper(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Working"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

int TPaper::SquareFor(int rows)
{
    // Room for the rows plus a margin square above and below, clamped to the square range; rows
    // below 1 count as 1. Examples: 10 rows give 380 / 12 = 31, kept at 26; 20 rows give 380 / 22
    // = 17; 30 rows give 380 / 32 = 11, raised to 16.
    return std::clamp(TallestPaper / (std::max(rows, 1) + 2 * Margin), SmallestSquare, LargestSquare);
}

void TPaper::FitPages(const std::vector<TPaperPage> &pages)
{
    // Starting at 1 gives an empty page list, or pages with no marks, a paper of one square plus
    // its margin.
    int rows = 1, columns = 1;
    for (const TPaperPage &page : pages)
        for (const TPaperMark &mark : page.marks) {
            rows = std::max(rows, mark.row + 1);
            // A wide mark reaches its column plus its width: a rule at column 3 that is 4 squares
            // wide needs 7 columns.
            columns = std::max(columns, mark.column + mark.width);
            // Tall marks such as strokes reach down `height` rows from their own row.
            rows = std::max(rows, mark.row + mark.height);
        }
    square_ = SquareFor(rows);
    // The 100 % size includes a margin square on every side: 5 columns and 4 rows at 26 pixels
    // give 182 x 156.
    unzoomed_ = QSize((columns + 2 * Margin) * square_, (rows + 2 * Margin) * square_);
    setFixedSize(Zoomed(unzoomed_, ZoomOf(*this)));
}

void TPaper::SetPage(const TPaperPage *page, int line)
{
    page_ = page;
    // With no page, or a page with no lines, LineCount() is 0, so the line becomes 0.
    line_ = std::clamp(line, 0, std::max(0, LineCount() - 1));
    update();
}

QStringList TPaper::Lines() const
{
    return page_ ? page_->lines : QStringList();
}

bool TPaper::MoveLine(int delta)
{
    const int line = line_ + delta;
    // An out-of-range move changes nothing and announces nothing.
    if (line < 0 || line >= LineCount())
        return false;
    line_ = line;
    SayLine();
    return true;
}

void TPaper::SayLine()
{
    // The cursor's place is the screen reader's offset of the line: the paper's interface words
    // the lines for the ear, so it is the one that knows where each starts.
    if (QAccessible::isActive()) {
        QAccessibleInterface *paper = QAccessible::queryAccessibleInterface(this);
        QAccessibleTextInterface *text = paper ? paper->textInterface() : nullptr;
        // The offset comes from the paper's own accessible text interface; it is 0 when there is
        // no such interface.
        QAccessibleTextCursorEvent moved(this, text ? text->cursorPosition() : 0);
        QAccessible::updateAccessibility(&moved);
    }
}

bool TPaper::event(QEvent *event)
{
    // Only the widget's size follows the zoom; the square size and the 100 % size stay as FitPages
    // set them.
    if (event->type() == ZoomChangeEvent())
        setFixedSize(Zoomed(unzoomed_, ZoomOf(*this)));
    return QWidget::event(event);
}

void TPaper::paintEvent(QPaintEvent *)
{
    // Everything below is drawn in 100 % coordinates, because the painter is scaled by the zoom.
    const int Square = square_;
    QPainter painter(this);
    painter.fillRect(rect(), PaperColour);
    // Zoomed with its window: drawn at 100 % on a painter scaled by the zoom.
    painter.scale(ZoomOf(*this), ZoomOf(*this));
    painter.setPen(GridColour);
    for (int x = 0; x < unzoomed_.width(); x += Square)
        painter.drawLine(x, 0, x, unzoomed_.height());
    for (int y = 0; y < unzoomed_.height(); y += Square)
        painter.drawLine(0, y, unzoomed_.width(), y);
    // Without a page, only the blank grid is drawn.
    if (!page_)
        return;

    QFont digitFont = font();
    // At 26-pixel squares, digits are 17 pixels high and small marks 10 pixels high.
    digitFont.setPixelSize(Square * 2 / 3);
    QFont smallFont = font();
    smallFont.setPixelSize(Square * 2 / 5);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TPaperMark &mark : page_->marks) {
        // A wrong mark takes the wrong colour even when it is also fresh.
        const QColor ink = mark.wrong ? WrongColour : mark.fresh ? StepColour : InkColour;
        // The mark's box is one square high whatever its height; only a stroke uses `height`, when
        // it draws its line.
        const QRect square((Margin + mark.column) * Square, (Margin + mark.row) * Square, mark.width * Square, Square);
        QPen pen(ink, mark.fresh || mark.wrong ? 2 : 1.5);
        painter.setPen(pen);
        switch (mark.kind) {
        case TPaperMark::Kind::Digit:
            painter.setFont(digitFont);
            painter.drawText(square, Qt::AlignCenter, mark.text);
            if (mark.wrong)
                painter.drawRect(square.adjusted(2, 2, -2, -2));
            break;
        case TPaperMark::Kind::Small:
            painter.setFont(smallFont);
            // A row of carries or lowered digits: small, close above the digits they belong to.
            painter.drawText(square, Qt::AlignHCenter | Qt::AlignBottom, mark.text);
            break;
        case TPaperMark::Kind::Crossed:
            painter.setFont(digitFont);
            painter.drawText(square, Qt::AlignCenter, mark.text);
            // The strike runs from near the bottom left to near the top right, inset 5 pixels from
            // the sides and 4 from the top and bottom.
            painter.drawLine(square.bottomLeft() + QPoint(5, -4), square.topRight() + QPoint(-5, 4));
            break;
        case TPaperMark::Kind::Rule:
            painter.drawLine(square.bottomLeft(), square.bottomRight());
            break;
        case TPaperMark::Kind::Stroke: {
            const int left = square.left();
            painter.drawLine(left, square.top(), left, square.top() + mark.height * Square);
            break;
        }
        case TPaperMark::Kind::Dot:
            // The brush is reset after the dot so that later rectangles and paths are not filled,
            // which would cover a boxed digit.
            painter.setBrush(ink);
            // The dot has a 2.5-pixel radius and sits a sixth of a square above the bottom of its
            // square.
            painter.drawEllipse(QPointF(square.center().x(), square.bottom() - Square / 6.0), 2.5, 2.5);
            painter.setBrush(Qt::NoBrush);
            break;
        case TPaperMark::Kind::Corner:
            painter.setFont(smallFont);
            painter.drawText(square.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, mark.text);
            break;
        case TPaperMark::Kind::Label:
            // Labels keep the widget's own font and are not sized to the square.
            painter.setFont(font());
            painter.drawText(square, Qt::AlignLeft | Qt::AlignVCenter, mark.text);
            break;
        case TPaperMark::Kind::Bracket: {
            painter.drawLine(square.topLeft(), square.topRight());
            QPainterPath curve(square.topLeft());
            // The curve starts at the rule's left end, bows a third of a square to the right at
            // mid-height and ends at the square's bottom left.
            curve.quadTo(square.left() + Square / 3, square.center().y(), square.left(), square.bottom());
            painter.drawPath(curve);
            break;
        }
        }
    }
}
