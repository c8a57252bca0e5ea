#pragma once
// The squared paper a written working is drawn on: the marks of one page on a grid of squares,
// black on white with the marks of the step shown in colour and the learner's wrong digit boxed
// in red. It holds its window's focus and keeps a line of the working, which a screen reader
// reads (its interface is in accessibility/). It only draws what it is given.

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <vector>

// One mark on the paper: a digit, a sign, a small carry or lowered digit, a crossed-out digit or
// a rule, at a square of the grid (rows from the top, columns from the left).
struct TPaperMark {
    enum class Kind {
        Digit,   // a digit or sign in its square
        Small,   // a carry or a lowered digit, small in the upper part of its square
        Crossed, // a digit struck through
        Rule,    // a line under the row, `width` squares long from the column
        Bracket, // the division bracket: a rule over the row and a curve at its left, `width` long
        Stroke,  // a vertical line along the square's left edge, `height` squares long
        Dot,     // a dot over the digit of the square below
        Corner,  // a small digit in the upper left corner of its square
        Label,   // a word over `width` squares, from the left
    };
    // What a full-size mark belongs to, so that the working read as text keeps apart what the
    // paper keeps apart (a dividend and its divisor, a product and the quotient beside it).
    enum class Part {
        Number,   // a number of the working, or a sign before one
        Divisor,  // the divisor, where the layout writes it without a sign before it
        Quotient, // the quotient, where it shares a row with another number
        Count,    // a bite's count and its "x", beside the bite
        Remainder, // the remainder's mark and digits after the quotient
    };
    Kind kind = Kind::Digit;
    Part part = Part::Number;
    int place = -1; // the place of the column it stands in (0 = ones), or -1
    int row = 0;
    int column = 0;
    QString text;
    QString spoken; // as the working read as text says it: a sign as spoken; empty: not read
    int width = 1;
    int height = 1;
    bool fresh = false; // new in the step shown: drawn in the step colour
    bool wrong = false; // the learner's wrong digit: drawn in the wrong colour, boxed
};

// The paper at one step: its marks, its lines read as text, top to bottom, and the lines that
// hold what the step wrote, top to bottom (none when it wrote nothing).
struct TPaperPage {
    std::vector<TPaperMark> marks;
    QStringList lines;
    QList<int> freshLines;
};

class TPaper final : public QWidget {
    Q_OBJECT

public:
    static constexpr int LargestSquare = 26;  // pixels a side
    static constexpr int SmallestSquare = 16; // for the tallest workings
    static constexpr int TallestPaper = 380;  // pixels: the paper shrinks its squares to this
    static constexpr int Margin = 1;          // squares around the working

    // The colours of the working, on the paper's white ground.
    static const QColor InkColour;   // what was on paper before the step
    static const QColor StepColour;  // what the step shown wrote
    static const QColor WrongColour; // the learner's wrong digit
    static const QColor PaperColour;

    explicit TPaper(QWidget *parent);

    // The side of the squares, in pixels, of a paper with `rows` rows of working.
    static int SquareFor(int rows);

    // Sizes the paper for every page of a working, so that it keeps its size from step to step.
    void FitPages(const std::vector<TPaperPage> &pages);
    // The page drawn (nullptr: a blank paper), which outlives its showing, and the line the
    // paper is on in it.
    void SetPage(const TPaperPage *page, int line = 0);
    const TPaperPage *Page() const { return page_; }
    // The page's lines, top to bottom, and all of them as one text.
    QStringList Lines() const;
    QString Text() const { return Lines().join(QLatin1Char('\n')); }
    int Square() const { return square_; }

    // The step's sentence, which a screen reader takes as the paper's name.
    void SetSentence(const QString &sentence) { sentence_ = sentence; }
    QString Sentence() const { return sentence_; }

    // The line of the working the paper is on, from 0 at the top.
    int LineCount() const { return static_cast<int>(Lines().size()); }
    int Line() const { return line_; }
    // Moves to the line `delta` lines on, within the page; tells a screen reader of the move,
    // which then reads the line. False when there is no such line.
    bool MoveLine(int delta);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    // Tells a screen reader that the paper is on its line, which it then reads.
    void SayLine();

    QSize unzoomed_; // the paper's size at 100 %
    const TPaperPage *page_ = nullptr;
    int line_ = 0;
    QString sentence_;
    int square_ = LargestSquare;
};
