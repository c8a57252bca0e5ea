// Where the "Show how" window opens, on screens of the sizes learners have: clear of the ten
// blocks, the last-answer line and the score where the screen leaves room, never over the block it
// explains, the main window moved once at most; and its paper standing still from step to step
// when the window is resized.

#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "frmShowHow.h"
#include "screensize.h"
#include "windowtest.h"

namespace {

QRect OnScreen(const QWidget *widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

} // namespace

class ShowHowPlaceTest : public TWindowFixture {
    Q_OBJECT

    TShowHow *Window() const { return form->ShowHowWindow(); }

    // A block's control: its first operand (1), second (2), answer (3), mark or remainder.
    static QString Control(const char *prefix, char letter, const char *suffix = "")
    {
        if (letter == 'A' && QByteArrayView(prefix) == "Add" && QByteArrayView(suffix) == "1")
            return QStringLiteral("addA1");
        return QLatin1String(prefix) + QLatin1Char(letter) + QLatin1String(suffix);
    }
    // A block as the learner sees it: its operands, answer, mark and remainder.
    QRect BlockArea(char letter) const
    {
        QRect area;
        for (const QString &control : {Control("Add", letter, "1"), Control("Add", letter, "2"),
                                       Control("Add", letter, "3"), Control("shp", letter), Control("DivR", letter)})
            area |= OnScreen(Find(control));
        return area;
    }
    // What must stay in sight where the screen leaves room, by name.
    QList<std::pair<QString, QRect>> SheetParts() const
    {
        QList<std::pair<QString, QRect>> parts;
        for (const char letter : practice::BlockLetters)
            parts.append({QStringLiteral("block %1").arg(QLatin1Char{letter}), BlockArea(letter)});
        parts.append({QStringLiteral("last-answer line"),
                      OnScreen(Find(QStringLiteral("Label13"))) | OnScreen(Find(QStringLiteral("lblAddRes")))});
        parts.append({QStringLiteral("score"), OnScreen(Find(QStringLiteral("StatusBar1"))->findChildren<QLabel *>().first())});
        return parts;
    }
    QStringList Covered() const
    {
        QStringList covered;
        for (const auto &[name, area] : SheetParts())
            if (Window()->frameGeometry().intersects(area))
                covered << name;
        return covered;
    }

    // Moves the main window to where a desktop put it, and waits until it stands there.
    void PutMainWindow(const QString &where)
    {
        const QRect room = form->screen()->availableGeometry();
        const QSize frame = form->frameGeometry().size();
        QPoint at = room.topLeft();
        if (where == QLatin1String("centred"))
            at = room.center() - QPoint(frame.width() / 2, frame.height() / 2);
        else if (where == QLatin1String("top right"))
            at = QPoint(room.right() + 1 - frame.width(), room.top());
        form->move(at);
        QTRY_COMPARE(form->frameGeometry().topLeft(), at);
    }

    // Gives block `letter` the problem and the answer, judges it with Tab, and opens the window
    // on it with F1.
    void OpenOn(char letter, const QString &first, const QString &second, const QString &answer)
    {
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form);
        Edit(Control("Add", letter, "1"))->setText(first);
        Edit(Control("Add", letter, "2"))->setText(second);
        Edit(Control("Add", letter, "3"))->setFocus(Qt::TabFocusReason);
        Type(answer);
        Key(Qt::Key_Tab);
        Key(Qt::Key_F1);
        QVERIFY(Window());
        QTRY_COMPARE(QApplication::activeWindow(), Window());
        QTRY_VERIFY(Window()->isVisible());
    }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("TLM")); }
    void cleanup() { Close(); }

    // The screen sizes, where the desktop put the main window, and the problems: a short one, the
    // widest and the tallest of six-digit operands, in the blocks at the sheet's corners and middle.
    void besideTheSheet_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("answer");
        struct TProblem {
            const char *name, *picture;
            char letter;
            const char *first, *second, *answer;
        };
        static constexpr TProblem problems[] = {
            {"short addition in A", "SpeedButton2", 'A', "47", "85", "122"},
            {"wide division in E", "SpeedButton4", 'E', "999999", "123456", "7"},
            {"tall division in J", "SpeedButton4", 'J', "999999", "7", "142856"},
            {"wide multiplication in C", "SpeedButton3", 'C', "999999", "999999", "1"},
            {"tall division in H", "SpeedButton4", 'H', "987654", "3", "1"},
        };
        for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)})
            for (const char *where : {"top left", "centred", "top right"})
                for (const TProblem &problem : problems)
                    QTest::addRow("%dx%d, %s, %s", screen.width(), screen.height(), where, problem.name)
                        << screen << QString::fromLatin1(where) << QString::fromLatin1(problem.picture)
                        << problem.letter << QString::fromLatin1(problem.first) << QString::fromLatin1(problem.second)
                        << QString::fromLatin1(problem.answer);
    }
    void besideTheSheet()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, where);
        QFETCH(QString, picture);
        QFETCH(char, letter);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, answer);
        SetScreenSize(screen);
        Open();
        Click(picture);
        PutMainWindow(where);
        OpenOn(letter, first, second, answer);
        const QRect room = form->screen()->availableGeometry();
        const QRect window = Window()->frameGeometry();
        QVERIFY2(room.contains(window), qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(window.width()).arg(window.height())
                                                       .arg(window.x()).arg(window.y())));
        QVERIFY(room.contains(form->frameGeometry()));
        QVERIFY(!window.intersects(BlockArea(letter)));
        if (screen.width() >= 1280)
            QVERIFY2(Covered().isEmpty(), qPrintable(Covered().join(QStringLiteral(", "))));
    }

    // The main window moves for the window once at most: opened again on another block, the
    // window finds its place around the main window where it stands.
    void mainWindowMovesOnce()
    {
        SetScreenSize(QSize(1024, 768));
        Open();
        Click(QStringLiteral("SpeedButton4"));
        PutMainWindow(QStringLiteral("centred"));
        const QPoint desktops = form->frameGeometry().topLeft();
        OpenOn('E', QStringLiteral("999999"), QStringLiteral("123456"), QStringLiteral("7"));
        const QPoint moved = form->frameGeometry().topLeft();
        QVERIFY(moved != desktops); // it could not stand beside without
        QVERIFY(Covered().isEmpty());
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!Window()->isVisible());
        PutMainWindow(QStringLiteral("centred")); // the learner puts it back
        OpenOn('A', QStringLiteral("999999"), QStringLiteral("123456"), QStringLiteral("7"));
        QCOMPARE(form->frameGeometry().topLeft(), desktops);
        QVERIFY(!Window()->frameGeometry().intersects(BlockArea('A')));
    }

    // Opened on the welcome page with nothing judged, the window leaves the workspace in sight
    // as it will be on display.
    void fromTheWelcomePage()
    {
        SetScreenSize(QSize(1280, 1024));
        Open();
        PutMainWindow(QStringLiteral("centred"));
        Key(Qt::Key_F1);
        QTRY_VERIFY(Window() && Window()->isVisible());
        Window()->close();
        Click(QStringLiteral("SpeedButton2"));
        Window()->show();
        QVERIFY2(Covered().isEmpty(), qPrintable(Covered().join(QStringLiteral(", "))));
    }

    // Opened or resized, the window keeps its size and the paper where it stands from step to
    // step, going on and back, however many lines each step's sentence takes (a wrong step's
    // takes more).
    void paperStandsStill_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QSize>("grown");
        for (const auto &[name, grown] : {std::pair{"as opened", QSize(0, 0)}, std::pair{"larger", QSize(300, 250)},
                                          std::pair{"narrower", QSize(-150, 0)}}) {
            QTest::addRow("short addition, %s", name) << "SpeedButton2" << "47" << "85" << "122" << grown;
            QTest::addRow("long division, %s", name) << "SpeedButton4" << "987654" << "32" << "30860" << grown;
        }
    }
    void paperStandsStill()
    {
        QFETCH(QString, picture);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, answer);
        QFETCH(QSize, grown);
        SetScreenSize(QSize(1920, 1080));
        Open();
        Click(picture);
        OpenOn('A', first, second, answer);
        Window()->resize(Window()->size() + grown);
        QWidget *paper = Find(QStringLiteral("Working"));
        const auto paperAt = [this, paper] {
            QApplication::processEvents();
            return QRect(paper->mapTo(Window(), QPoint(0, 0)), paper->size());
        };
        Key(Qt::Key_Home);
        const QRect standing = paperAt();
        const QSize size = Window()->size();
        const int steps = Window()->StepCount();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left})
            for (int step = 1; step < steps; ++step) {
                Key(key);
                QCOMPARE(paperAt(), standing);
                QCOMPARE(Window()->size(), size);
            }
    }
};

QTEST_MAIN(ShowHowPlaceTest)
#include "frmShowHowPlace_test.moc"
