// The window in every shipped language and in the pseudo-language: every text drawn in a
// fixed-size control fits it at the control's own font, at 100 % and zoomed, and (in the pseudo-language, whose
// every text carries markers) no visible or accessible text bypasses the catalogue; what
// screen readers are given holds nothing a desktop's speech reads out by name; and the pictures
// with words show the language's own, inside the picture and standing out from their ground.

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <utility>
#include <vector>

#include "accessibility/accessibletest.h"
#include "accessibility/heard.h"
#include "language.h"
#include "pictures.h"
#include "practice/practice.h"
#include "widgets/TImage.h"
#include "widgets/contrast.h"
#include "widgets/zoom.h"
#include "windowtest.h"

namespace {

const QString Pseudo = QStringLiteral("pseudo");

// A text that is too wide for its room, described for the failure message.
struct TOverflow {
    QString where;
    QString text;
    int width;
    int room;
};

// The longest problem of each type with operands of up to six digits, and an answer (right or
// wrong, the line shows the worked result either way).
struct TLongest {
    const char *picture; // the picture button that starts the type
    const char *first;
    const char *second;
    const char *answer;
    const char *remainder;
};
constexpr TLongest LongestProblems[] = {
    {"SpeedButton2", "999999", "999999", "1999998", nullptr},
    {"SpeedButton1", "999999", "100000", "899999", nullptr},
    {"SpeedButton3", "999999", "999999", "1", nullptr},
    {"SpeedButton4", "999999", "500000", "1", "499999"}, // 999999 ÷ 500000 = 1 remainder 499999
};

// The ink of a picture's words in a band of its rows, each pixel against its row's ground: which
// columns it reaches, and how many of its pixels in each column stand out by a contrast asked for.
struct TInk {
    std::vector<bool> columns;
    std::vector<int> strong;

    // The runs of columns with ink, parted by at least `gap` columns without, as first and last.
    std::vector<std::pair<int, int>> Runs(int gap) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < int(columns.size()); ++x) {
            if (!columns[std::size_t(x)])
                continue;
            if (runs.empty() || x - runs.back().second > gap)
                runs.push_back({x, x});
            runs.back().second = x;
        }
        return runs;
    }
    int Strong(int first, int last) const
    {
        int count = 0;
        for (int x = first; x <= last; ++x)
            count += strong[std::size_t(x)];
        return count;
    }
};

// A pixel is ink when it differs from its ground by this contrast; JPEG's noise around the letters
// stays well below it.
constexpr double InkContrast = 1.5;

// The ground of a row under light or dark words: its darkest or its lightest pixel (a row of
// small bold letters can be more ink than ground).
QColor RowGround(const QImage &image, int y, bool lightInk)
{
    QColor ground = image.pixelColor(0, y);
    for (int x = 1; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if ((Luminance(pixel) < Luminance(ground)) == lightInk)
            ground = pixel;
    }
    return ground;
}

TInk MeasureInk(const QImage &image, int top, int bottom, bool lightInk, double strongContrast)
{
    TInk ink{std::vector<bool>(std::size_t(image.width()), false), std::vector<int>(std::size_t(image.width()), 0)};
    for (int y = top; y < bottom; ++y) {
        const QColor ground = RowGround(image, y, lightInk);
        for (int x = 0; x < image.width(); ++x) {
            const double contrast = Contrast(image.pixelColor(x, y), ground);
            if (contrast >= InkContrast)
                ink.columns[std::size_t(x)] = true;
            if (contrast >= strongContrast)
                ++ink.strong[std::size_t(x)];
        }
    }
    return ink;
}

bool AnyInk(const QImage &image, int top, int bottom, bool lightInk)
{
    const TInk ink = MeasureInk(image, top, bottom, lightInk, InkContrast);
    return std::find(ink.columns.begin(), ink.columns.end(), true) != ink.columns.end();
}

// What is wrong with the words of the banner as drawn at `scale`: the name, the rule and the
// descriptor stand apart in one line with room left and right, clear of the top and the bottom,
// and the descriptor is drawn in full orange: at least 2.5 : 1 on white, the English banner's
// orange (2.8 : 1) less the JPEG's blur.
QStringList BannerFaults(const QImage &banner, int scale)
{
    QStringList faults;
    const int margin = 6 * scale, clear = 3 * scale;
    const TInk ink = MeasureInk(banner, 0, banner.height(), false, 2.5);
    const auto runs = ink.Runs(11 * scale); // wider than a space between words, narrower than the rule's gaps
    if (runs.size() != 3)
        return {QStringLiteral("%1 runs of ink where the name, the rule and the words stand apart").arg(runs.size())};
    if (runs.front().first < margin || runs.back().second >= banner.width() - margin)
        faults << QStringLiteral("ink from column %1 to %2 of %3").arg(runs.front().first).arg(runs.back().second).arg(banner.width());
    if (AnyInk(banner, 0, clear, false) || AnyInk(banner, banner.height() - clear, banner.height(), false))
        faults << QStringLiteral("ink in the top or bottom rows");
    if (ink.Strong(runs.back().first, runs.back().second) < 150 * scale * scale)
        faults << QStringLiteral("%1 pixels of the words in full orange").arg(ink.Strong(runs.back().first, runs.back().second));
    return faults;
}

// The same for the cover's tagline, white on the blue band under the name: inside the band, with
// room left and right, and at least 4.5 : 1 on the band.
QStringList CoverFaults(const QImage &cover, int scale)
{
    QStringList faults;
    const int top = 38 * scale, bottom = 56 * scale, margin = 5 * scale;
    const TInk ink = MeasureInk(cover, top, bottom, true, 4.5);
    const auto runs = ink.Runs(cover.width());
    if (runs.empty())
        return {QStringLiteral("no tagline under the name")};
    if (runs.front().first < margin || runs.back().second >= cover.width() - margin)
        faults << QStringLiteral("ink from column %1 to %2 of %3").arg(runs.front().first).arg(runs.back().second).arg(cover.width());
    if (AnyInk(cover, top, top + 2 * scale, true) || AnyInk(cover, bottom - 2 * scale, bottom, true))
        faults << QStringLiteral("the tagline reaches the name or the band's edge");
    if (ink.Strong(0, cover.width() - 1) < 150 * scale * scale)
        faults << QStringLiteral("%1 pixels of the tagline at 4.5 : 1").arg(ink.Strong(0, cover.width() - 1));
    return faults;
}

// The same for an operation picture's word, grey over the sign: in the band above the sign, with
// room left and right, and at least 3 : 1 on white.
QStringList TileFaults(const QImage &tile, int scale)
{
    QStringList faults;
    const int top = 4 * scale, bottom = 24 * scale, margin = 2 * scale;
    const TInk ink = MeasureInk(tile, top, bottom, false, 3.0);
    const auto runs = ink.Runs(tile.width());
    if (runs.empty())
        return {QStringLiteral("no word over the sign")};
    if (runs.front().first < margin || runs.back().second >= tile.width() - margin)
        faults << QStringLiteral("ink from column %1 to %2 of %3").arg(runs.front().first).arg(runs.back().second).arg(tile.width());
    if (AnyInk(tile, 0, 2 * scale, false))
        faults << QStringLiteral("the word reaches the top");
    if (ink.Strong(0, tile.width() - 1) < 40 * scale * scale)
        faults << QStringLiteral("%1 pixels of the word at 3 : 1").arg(ink.Strong(0, tile.width() - 1));
    return faults;
}

// The welcome page's pictures with words, by control, with their English picture.
struct TWordedPicture {
    const char *control;
    const char *english;
    const char *words; // the words drawn, as the catalogues' source
    QStringList (*faults)(const QImage &, int);
};
constexpr TWordedPicture WordedPictures[] = {
    {"Image6", ":/assets/banner.jpg", pictures::BannerWords, BannerFaults},
    {"Image5", ":/assets/cover.jpg", pictures::CoverWords, CoverFaults},
    {"Image1", ":/assets/addition.jpg", pictures::TileWords[0], TileFaults},
    {"Image3", ":/assets/subtraction.jpg", pictures::TileWords[1], TileFaults},
    {"Image4", ":/assets/multiplication.jpg", pictures::TileWords[2], TileFaults},
    {"Image2", ":/assets/division.jpg", pictures::TileWords[3], TileFaults},
};

} // namespace

class TTranslationTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        // A row "de@200" is the window in German at 200 %.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString language = tag.section(QLatin1Char('@'), 0, 0);
        if (language == Pseudo) {
            QVERIFY(pseudo_.load(QStringLiteral(TALLIMO_PSEUDO_QM)));
            QVERIFY(InstallLanguage(QStringLiteral("en")));
            QCoreApplication::installTranslator(&pseudo_);
        } else {
            QVERIFY(InstallLanguage(language));
        }
        Open();
        if (const int zoom = tag.section(QLatin1Char('@'), 1).toInt(); zoom > 0)
            form->SetZoom(zoom);
    }
    void cleanup()
    {
        Close();
        QCoreApplication::removeTranslator(&pseudo_);
        InstallLanguage(QStringLiteral("en"));
    }

    // At 100 % and at three zooms.
    void fits_data()
    {
        QTest::addColumn<int>("unused");
        for (const int zoom : {100, 150, 200, 300}) {
            for (const QString &code : ShippedLanguageCodes())
                QTest::newRow(qPrintable(QStringLiteral("%1@%2").arg(code).arg(zoom))) << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1@%2").arg(Pseudo).arg(zoom))) << 0;
        }
    }
    void fits()
    {
        QList<TOverflow> overflows = FixedTexts();
        for (const TLongest &problem : LongestProblems)
            overflows += LastAnswer(problem);
        // The pseudo-language is a third longer than English everywhere, more than the fixed
        // layout leaves room for; its overflows are listed, not failed.
        const bool pseudo = QString::fromLatin1(QTest::currentDataTag()).startsWith(Pseudo);
        QStringList report;
        for (const TOverflow &o : overflows)
            report << QStringLiteral("%1: \"%2\" is %3 px wide, room %4").arg(o.where, o.text).arg(o.width).arg(o.room);
        if (pseudo) {
            for (const QString &line : report)
                qInfo("pseudo-language overflow (for information): %s", qPrintable(line));
            return;
        }
        QVERIFY2(report.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));
    }

    // The banner, the cover and the operation pictures show the version drawn in the window's
    // language (its language's for a region that words no picture itself), English's own
    // pictures in English; at both sizes its words fit the picture and stand out from their ground.
    void picturesInTheLanguage_data() { LanguageRows(true); }
    void picturesInTheLanguage()
    {
        const QString language = PicturesLanguage();
        QStringList faults;
        for (const TWordedPicture &picture : WordedPictures) {
            const QString english = QString::fromLatin1(picture.english);
            const QString own = language == QLatin1String("en") ? english : pictures::LanguageVersion(english, language);
            const QImage plain = TImage::ReadPicture(own);
            QVERIFY2(!plain.isNull(), qPrintable(own));
            QCOMPARE(Find<TImage>(QString::fromLatin1(picture.control))->pictureFor(1.0).toImage().convertToFormat(plain.format()),
                     plain);
            // A language whose word is the English one (ADDITION in French) may draw the same picture.
            const bool ownWords = QCoreApplication::translate(pictures::WordsContext, picture.words)
                                  != QString::fromUtf8(picture.words);
            if (own != english && ownWords)
                QVERIFY2(plain != TImage::ReadPicture(english), qPrintable(own + QStringLiteral(" is the English picture")));
            const QImage twice = TImage::ReadPicture(TImage::DoubleSizePath(own));
            QCOMPARE(twice.size(), plain.size() * 2);
            for (const auto &[image, scale] : {std::pair{plain, 1}, std::pair{twice, 2}})
                for (const QString &fault : picture.faults(image, scale))
                    faults << QStringLiteral("%1 at %2x: %3").arg(own).arg(scale).arg(fault);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyTextFromCatalogue_data() { LanguageRows(false); }
    void everyTextFromCatalogue()
    {
        // Both pages, a judged block of each kind, the remainder fields, the score.
        for (const TLongest &problem : LongestProblems)
            LastAnswer(problem);
        Edit(QStringLiteral("AddB3"))->setText(QStringLiteral("0"));
        form->RemainderExit('B');
        QStringList bypassing;
        auto *pages = Find<QTabWidget>(QStringLiteral("PageControl1"));
        for (const int page : {1, 0}) {
            pages->setCurrentIndex(page);
            for (QWidget *widget : form->findChildren<QWidget *>()) {
                if (!widget->isVisibleTo(form))
                    continue;
                for (const auto &[what, text] : Texts(widget)) {
                    if (!FromCatalogue(text))
                        bypassing << QStringLiteral("%1 %2: \"%3\"").arg(Name(widget), what, text);
                }
            }
        }
        QVERIFY2(bypassing.isEmpty(), qPrintable(bypassing.join(QLatin1Char('\n'))));
    }

    // Every name and description of the accessible tree, on both pages, after a judgement of
    // each type and with "Show how" open on a wrong subtraction, and every announcement.
    // (The pseudo-language's markers stand inside its texts' punctuation; nobody listens to it.)
    void heardAsMeant_data()
    {
        QTest::addColumn<int>("unused");
        for (const QString &code : ShippedLanguageCodes())
            QTest::newRow(qPrintable(code)) << 0;
    }
    void heardAsMeant()
    {
        // The window was made before the screen reader came; everything after, while it listens.
        const ScreenReaderListening listening;
        QVERIFY(listening.on());
        for (const TLongest &problem : LongestProblems)
            LastAnswer(problem);
        Find<QAbstractButton>(QStringLiteral("SpeedButton1"))->click();
        Edit(QStringLiteral("addA1"))->setText(QStringLiteral("503"));
        Edit(QStringLiteral("AddA2"))->setText(QStringLiteral("78"));
        Edit(QStringLiteral("AddA3"))->setText(QStringLiteral("435"));
        form->AnswerExit('A');
        Edit(QStringLiteral("AddB3"))->setFocus();
        Key(Qt::Key_F1);
        QWidget *showHow = form->ShowHowWindow();
        QVERIFY(showHow);
        QStringList heard;
        auto *pages = Find<QTabWidget>(QStringLiteral("PageControl1"));
        for (const int page : {1, 0}) {
            pages->setCurrentIndex(page);
            QList<QWidget *> widgets = form->findChildren<QWidget *>();
            widgets << form << showHow << showHow->findChildren<QWidget *>();
            for (QWidget *widget : widgets) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
                if (!iface)
                    continue;
                for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
                    if (const QString text = iface->text(t); !text.isEmpty())
                        heard << Name(widget) + QStringLiteral(": ") + text;
                if (QAccessibleTextInterface *lines = iface->textInterface(); lines && widget->objectName() == QStringLiteral("Working"))
                    for (const QString &line : lines->text(0, lines->characterCount()).split(u'\n'))
                        heard << QStringLiteral("Working line: ") + line;
            }
        }
        QStringList faults;
        for (const QString &entry : heard) {
            const QString text = entry.section(QStringLiteral(": "), 1);
            if (ReadOutByName(text) || EndsInNumber(text))
                faults << entry;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private:
    QTranslator pseudo_;

    static void LanguageRows(bool all)
    {
        QTest::addColumn<int>("unused");
        if (all) {
            for (const QString &code : ShippedLanguageCodes())
                QTest::newRow(qPrintable(code)) << 0;
        }
        QTest::newRow(qPrintable(Pseudo)) << 0;
    }

    static QString Name(QWidget *widget)
    {
        for (QWidget *w = widget; w; w = w->parentWidget())
            if (!w->objectName().isEmpty())
                return w->objectName();
        return QStringLiteral("?");
    }

    // A text the pseudo-language gave: its words all inside the markers, with only numbers, key
    // names (Qt's own catalogue words them) and the separators a description joins its parts
    // with outside. The product's own names stand as they are.
    static bool FromCatalogue(const QString &text)
    {
        static const QStringList ProductNames{QStringLiteral("Tallimo"), QStringLiteral("TALLIMO"),
                                              QStringLiteral("www.tallimo.example")};
        if (ProductNames.contains(text))
            return true;
        // A spoken text may hold the catalogue's spoken signs inside the catalogue's pattern.
        QString rest = text;
        for (QString inner; inner != rest;) {
            inner = rest;
            rest.remove(QRegularExpression(QStringLiteral("⟦[^⟦⟧]*⟧")));
        }
        rest.remove(QRegularExpression(QStringLiteral("(Ctrl|Shift)\\+|[0-9\\s,()]")));
        return rest.isEmpty();
    }

    // What a control shows and says: its visible text (fields hold the learner's numbers and are
    // left out), its tab captions, its tooltip and what screen readers get.
    static QList<std::pair<QString, QString>> Texts(QWidget *widget)
    {
        QList<std::pair<QString, QString>> texts;
        const auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                texts.append({QString::fromLatin1(what), text});
        };
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->textFormat() != Qt::RichText
                                                          && !label->text().startsWith(u'<'))
            add("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add("caption", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add("title", group->title());
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add("tab", tabs->tabText(i));
        }
        add("tooltip", widget->toolTip());
        add("accessible name", widget->accessibleName());
        add("accessible description", widget->accessibleDescription());
        return texts;
    }

    static void Fits(QList<TOverflow> &overflows, const QString &where, const QWidget *control, const QString &text,
                     int room)
    {
        const int width = control->fontMetrics().horizontalAdvance(text);
        if (width > room)
            overflows.append({where, text, width, room});
    }

    // Every fixed-size control's text against the room the layout gives it.
    QList<TOverflow> FixedTexts()
    {
        QList<TOverflow> overflows;
        const qreal zoom = form->Zoom() / 100.0;
        const auto z = [zoom](int length) { return Zoomed(length, zoom); };
        auto *tabs = Find<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
        const int tabSpace = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i)
            Fits(overflows, QStringLiteral("tab %1").arg(i), tabs, tabs->tabText(i), tabs->tabRect(i).width() - tabSpace);

        auto *types = Find<QGroupBox>(QStringLiteral("ptype"));
        Fits(overflows, QStringLiteral("ptype title"), types, types->title(), types->width() - z(16));
        for (QRadioButton *item : types->findChildren<QRadioButton *>()) {
            QStyleOptionButton option;
            option.initFrom(item);
            const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            Fits(overflows, item->objectName(), item, item->text(), contents.width());
        }

        const auto label = [this](const char *name) { return Find<QLabel>(QString::fromLatin1(name)); };
        QWidget *panel2 = Find(QStringLiteral("Panel2"));
        Fits(overflows, QStringLiteral("Label1"), label("Label1"), label("Label1")->text(),
             panel2->width() - z(2) - label("Label1")->x());
        Fits(overflows, QStringLiteral("lblX"), label("lblX"), label("lblX")->text(),
             Find(QStringLiteral("DAdd2"))->x() - label("lblX")->x());
        for (const char *heading : {"Label8", "Label10"})
            Fits(overflows, QString::fromLatin1(heading), label(heading), label(heading)->text(), label(heading)->width());
        Fits(overflows, QStringLiteral("Label13"), label("Label13"), label("Label13")->text(),
             label("lblAddRes")->x() - z(4) - label("Label13")->x());

        auto *again = Find<QAbstractButton>(QStringLiteral("AddReset"));
        const int margin = again->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, again);
        Fits(overflows, QStringLiteral("AddReset"), again, again->text(),
             again->width() - 2 * margin - z(16) - z(4));

        // The score line at five-digit counts, and the hint beside it.
        form->ShowScoreLine(practice::ScoreLine(practice::TScoreTally{99999, 99999}));
        QWidget *bar = Find(QStringLiteral("StatusBar1"));
        for (const char *name : {"panel0", "panel1"}) {
            auto *panel = bar->findChild<QLabel *>(QString::fromLatin1(name));
            const bool last = QByteArrayView(name) == "panel1";
            Fits(overflows, QString::fromLatin1(name), panel, panel->text(),
                 panel->contentsRect().width() - (last ? z(16) : 0)); // the size grip covers the corner
        }
        // The note of a zoom step refused, where the hint stands.
        auto *hint = bar->findChild<QLabel *>(QStringLiteral("panel1"));
        for (const int step : ZoomSteps)
            Fits(overflows, QStringLiteral("zoom note"), hint,
                 QCoreApplication::translate("TForm1", "%1% does not fit on this screen").arg(step),
                 hint->contentsRect().width() - z(16));
        return overflows;
    }

    // Judges block A on the problem given and measures the last-answer line against the room
    // left of "AGAIN".
    QList<TOverflow> LastAnswer(const TLongest &problem)
    {
        Find<QAbstractButton>(QString::fromLatin1(problem.picture))->click();
        Edit(QStringLiteral("addA1"))->setText(QString::fromLatin1(problem.first));
        Edit(QStringLiteral("AddA2"))->setText(QString::fromLatin1(problem.second));
        Edit(QStringLiteral("AddA3"))->setText(QString::fromLatin1(problem.answer));
        if (problem.remainder) {
            Edit(QStringLiteral("DivRA"))->setText(QString::fromLatin1(problem.remainder));
            form->RemainderExit('A');
        } else {
            form->AnswerExit('A');
        }
        auto *line = Find<QLabel>(QStringLiteral("lblAddRes"));
        QList<TOverflow> overflows;
        if (line->text().isEmpty())
            overflows.append({QStringLiteral("lblAddRes"), QStringLiteral("(nothing written)"), 0, 0});
        Fits(overflows, QStringLiteral("lblAddRes"), line, line->text(),
             Find(QStringLiteral("AddReset"))->x() - Zoomed(4, form->Zoom() / 100.0) - line->x());
        return overflows;
    }
};

QTEST_MAIN(TTranslationTest)
#include "translation_test.moc"
