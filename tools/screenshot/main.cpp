// Renders the main window's two pages to PNG files, for the README and for looking at the layout:
//   tallimo_screenshot <folder>   (QT_QPA_PLATFORM=offscreen needs no display)
// The workspace is shown as the learner meets it: division picked, one block answered.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

#include "frmMain.h"

namespace {

bool Save(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TLM"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    TForm1 form;
    form.show();
    bool ok = Save(form, folder.filePath(QStringLiteral("welcome.png")));

    practice::RandSeed(2026);
    QTest::mouseClick(form.findChild<QAbstractButton *>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
    auto *answer = form.findChild<QLineEdit *>(QStringLiteral("AddA3"));
    auto *first = form.findChild<QLineEdit *>(QStringLiteral("addA1"));
    auto *second = form.findChild<QLineEdit *>(QStringLiteral("AddA2"));
    const int dividend = first->text().toInt(), divisor = second->text().toInt();
    QTest::keyClicks(answer, QString::number(dividend / divisor));
    QTest::keyClick(answer, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QString::number(dividend % divisor));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ok = Save(form, folder.filePath(QStringLiteral("workspace.png"))) && ok;
    return ok ? 0 : 1;
}
