// tallimo_artwork: draws Tallimo's pictures, icon and button glyph and writes them to a folder.
//
//   tallimo_artwork <output-folder>          write every file (the committed copies live in assets/)
//   tallimo_artwork --check <asset-folder>   draw everything again and report files that differ, and
//                                            pictures in the folder that it does not draw
//
// Every picture is vector drawing with QPainter; text is drawn as DejaVu glyph outlines, so the
// output depends neither on the screen's resolution nor on hinting, and two runs write the same bytes.
// The 2x pictures are drawn at twice the resolution from the same geometry, not enlarged.
// The banner, the cover and the four operation tiles carry words: they are drawn in English and,
// for each of the program's catalogues (translations/tallimo_<code>.ts), once more with that
// catalogue's words. A region's catalogue beside its language's (tallimo_es_MX.ts) is drawn only
// when it words them itself, with its language's words for what it leaves out; otherwise the
// region shows its language's pictures.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Colours

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kMagenta = 0xFF00FF;   // the glyph button's transparent colour

constexpr QRgb kOrangeLight = 0xFFA228;
constexpr QRgb kOrange = 0xF07800;
constexpr QRgb kOrangeDeep = 0xD85E00;
constexpr QRgb kOrangeTint = 0xFDE6CC;

constexpr QRgb kAmberLight = 0xFFDD6E;
constexpr QRgb kAmber = 0xFFB219;
constexpr QRgb kAmberDeep = 0xEB8C00;
constexpr QRgb kAmberEdge = 0xB86A00;

constexpr QRgb kWordGrey = 0x6E6E6E;

constexpr QRgb kBlueGlow = 0xC9E8FF;
constexpr QRgb kBlueLight = 0x6FB4FF;
constexpr QRgb kBlue = 0x2C7BE5;
constexpr QRgb kBlueDeep = 0x1450B8;
constexpr QRgb kNavy = 0x0B2F73;

constexpr QRgb kBrassLight = 0xFBE7A0;
constexpr QRgb kBrass = 0xD6AE45;
constexpr QRgb kBrassDeep = 0x8E6B1C;
constexpr QRgb kContact = 0x3A3226;

QColor colour(QRgb rgb, int alpha = 255)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Text

constexpr const char *kFamily = "DejaVu Sans";
constexpr const char *kProductName = "TALLIMO";
constexpr const char *kWebAddress = "www.tallimo.example";

enum class Weight { Regular, Bold };

// Glyph outlines are taken at this pixel size and scaled down, so fractional sizes stay exact.
constexpr int kReferencePixels = 200;

QFont artFont(Weight weight)
{
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(kReferencePixels);
    font.setBold(weight == Weight::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setKerning(true);
    return font;
}

// Refuses to draw with a substitute: another family would silently change every picture.
void requireFonts()
{
    for (Weight weight : {Weight::Regular, Weight::Bold}) {
        const QFont font = artFont(weight);
        const QFontInfo info(font);
        if (info.family() != QString::fromLatin1(kFamily) || info.bold() != font.bold())
            throw std::runtime_error(std::string("font \"") + kFamily
                                     + (font.bold() ? " Bold" : "")
                                     + "\" is not installed (Debian package fonts-dejavu-core); found \""
                                     + info.family().toStdString() + "\"");
        const QFontMetricsF metrics(font);
        for (const char32_t ch : {U'\u00D7', U'\u00F7', U'\u2212'})
            if (!metrics.inFontUcs4(ch))
                throw std::runtime_error("the installed DejaVu Sans lacks the arithmetic signs");
    }
}

// The outline of `text` at `pixelSize`, baseline at y = 0, starting at x = 0.
// `tracking` adds that many pixels between letters.
QPainterPath textPath(const QString &text, Weight weight, qreal pixelSize, qreal tracking = 0)
{
    const qreal factor = pixelSize / kReferencePixels;
    QFont font = artFont(weight);
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking / factor);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return QTransform::fromScale(factor, factor).map(path);
}

QPainterPath textPath(const char *text, Weight weight, qreal pixelSize, qreal tracking = 0)
{
    return textPath(QString::fromUtf8(text), weight, pixelSize, tracking);
}

// The largest size not above `maxPixels` at which every one of `texts` is at most `width` wide.
qreal fittingSize(const std::vector<QString> &texts, Weight weight, qreal width, qreal maxPixels)
{
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, textPath(text, weight, 1).boundingRect().width());
    return std::min(maxPixels, width / widest);
}

// `path` moved so that its ink is centred on x = `centreX` and its baseline lies at `baseline`.
QPainterPath centredOn(const QPainterPath &path, qreal centreX, qreal baseline)
{
    return path.translated(centreX - path.boundingRect().center().x(), baseline);
}

// The height of the capitals of a text path whose baseline is y = 0.
qreal capHeight(const QPainterPath &path)
{
    return -path.boundingRect().top();
}

// ---------------------------------------------------------------------------------------------
// Canvases

// A canvas of `size` design pixels drawn at `scale` device pixels per design pixel. Dots per metre are
// set explicitly (96 dpi times the scale), since QImage would otherwise take them from the screen.
QImage canvas(QSize size, int scale, QImage::Format format, QColor ground)
{
    QImage image(size * scale, format);
    image.fill(ground);
    const int dotsPerMetre = 3780 * scale;
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

void prepare(QPainter &painter, int scale)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
}

// Fills `shape` with a top-to-bottom gradient, lights the upper rim of each of its parts and shades
// the lower rim, then draws a thin edge: the glossy, slightly raised look of the operation signs.
// `rim` is how deep the lit and shaded rims reach into the shape.
void fillGlossy(QPainter &painter, const QPainterPath &shape, QRgb top, QRgb bottom, QRgb edge,
                qreal edgeWidth, qreal rim)
{
    const QRectF box = shape.boundingRect();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, colour(top));
    body.setColorAt(1, colour(bottom));
    painter.fillPath(shape, body);
    painter.fillPath(shape.subtracted(shape.translated(0, rim)), colour(kWhite, 130));
    painter.fillPath(shape.subtracted(shape.translated(0, -rim)), colour(edge, 45));
    painter.strokePath(shape, QPen(colour(edge), edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// ---------------------------------------------------------------------------------------------
// The words of the banner and the cover in one language.

struct PictureWords {
    QString code;     // the catalogue's language, "en" for the English pictures
    QString banner;   // the banner's descriptor
    QString cover;    // the cover's tagline
    std::array<QString, std::size(pictures::TileWords)> tiles; // the operation tiles' words, in order
};

PictureWords englishWords()
{
    PictureWords words{QStringLiteral("en"), QString::fromUtf8(pictures::BannerWords),
                       QString::fromUtf8(pictures::CoverWords), {}};
    for (std::size_t i = 0; i < words.tiles.size(); ++i)
        words.tiles[i] = QString::fromUtf8(pictures::TileWords[i]);
    return words;
}

// The finished translations of the pictures' words in one catalogue, by English source.
std::map<QString, QString> pictureTranslations(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    std::map<QString, QString> translated;
    QString context, source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && context == QLatin1String(pictures::WordsContext) && !text.trimmed().isEmpty())
                translated[source] = text;
        }
    }
    if (xml.hasError())
        throw std::runtime_error(file.fileName().toStdString() + ": " + xml.errorString().toStdString());
    return translated;
}

// The pictures' words of each catalogue in `folder` (tallimo_<code>.ts) but the English one, which
// holds plural forms only, by code; a region's (tallimo_es_MX.ts beside tallimo_es.ts) only when it
// words a picture itself, its language's words filling in the rest. A catalogue without a finished
// translation of both is refused: its pictures would silently stay English.
std::vector<PictureWords> catalogueWords(const QString &folder)
{
    std::vector<PictureWords> languages;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("tallimo_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        const QString code = fileName.mid(8, fileName.size() - 8 - 3);
        if (code == QLatin1String("en"))
            continue;
        std::map<QString, QString> translated = pictureTranslations(dir.filePath(fileName));
        const QString languageFile = QStringLiteral("tallimo_%1.ts").arg(code.section(QLatin1Char('_'), 0, 0));
        if (code.contains(QLatin1Char('_')) && files.contains(languageFile)) {
            if (translated.empty())
                continue; // the region shows its language's pictures
            translated.merge(pictureTranslations(dir.filePath(languageFile))); // the region's own words stay
        }
        const auto words = [&](const char *english) {
            const auto found = translated.find(QString::fromUtf8(english));
            if (found == translated.end())
                throw std::runtime_error(dir.filePath(fileName).toStdString() + " has no finished translation of \""
                                         + english + "\" (context " + pictures::WordsContext + ")");
            return found->second;
        };
        PictureWords language{code, words(pictures::BannerWords), words(pictures::CoverWords), {}};
        for (std::size_t i = 0; i < language.tiles.size(); ++i)
            language.tiles[i] = words(pictures::TileWords[i]);
        languages.push_back(std::move(language));
    }
    if (languages.empty())
        throw std::runtime_error("no catalogue in " + folder.toStdString());
    return languages;
}

// Refuses words that would only fit smaller than `least` pixels.
void requireFit(qreal size, qreal least, const char *picture, const PictureWords &words, const QString &text)
{
    if (size < least)
        throw std::runtime_error(std::string("the ") + picture + "'s words \"" + text.toStdString() + "\" ("
                                 + words.code.toStdString() + ") fit only at " + std::to_string(size)
                                 + " px, less than " + std::to_string(least) + " px: shorten them");
}

// ---------------------------------------------------------------------------------------------
// Banner: the product's name and what it is for, in orange on white.

constexpr QSize kBannerSize(450, 40);
constexpr qreal kBannerMargin = 8;         // the least room left and right of the name and words
constexpr qreal kDescriptorPixels = 15.5;  // the descriptor's size, kept down to the least size
constexpr qreal kDescriptorLeast = 12;     // when a longer one is drawn smaller to fit

QImage drawBanner(const PictureWords &words, int scale)
{
    QImage image = canvas(kBannerSize, scale, QImage::Format_RGB32, colour(kWhite));
    QPainter painter(&image);
    prepare(painter, scale);

    const QPainterPath name = textPath(kProductName, Weight::Bold, 30, 1.5);
    constexpr qreal gap = 13;
    constexpr qreal ruleWidth = 2.5;

    const qreal nameWidth = name.boundingRect().width();
    const qreal room = kBannerSize.width() - 2 * kBannerMargin - nameWidth - 2 * gap - ruleWidth;
    const qreal descriptorSize = fittingSize({words.banner}, Weight::Regular, room, kDescriptorPixels);
    requireFit(descriptorSize, kDescriptorLeast, "banner", words, words.banner);
    const QPainterPath descriptor = textPath(words.banner, Weight::Regular, descriptorSize);
    const qreal total = nameWidth + gap + ruleWidth + gap + descriptor.boundingRect().width();
    const qreal left = (kBannerSize.width() - total) / 2;
    const qreal cap = capHeight(name);
    const qreal baseline = std::round(kBannerSize.height() / 2.0 + cap / 2);

    const QPainterPath placedName = name.translated(left - name.boundingRect().left(), baseline);
    painter.fillPath(placedName.translated(1.2, 1.2), colour(kOrangeTint));
    QLinearGradient nameFill(0, baseline - cap, 0, baseline);
    nameFill.setColorAt(0, colour(kOrangeLight));
    nameFill.setColorAt(1, colour(kOrangeDeep));
    painter.fillPath(placedName, nameFill);

    const qreal ruleLeft = left + nameWidth + gap;
    QPainterPath rule;
    rule.addRoundedRect(QRectF(ruleLeft, baseline - cap, ruleWidth, cap), ruleWidth / 2, ruleWidth / 2);
    painter.fillPath(rule, colour(kOrangeLight));

    const qreal descriptorLeft = ruleLeft + ruleWidth + gap;
    painter.fillPath(descriptor.translated(descriptorLeft - descriptor.boundingRect().left(), baseline),
                     colour(kOrange));
    return image;
}

// ---------------------------------------------------------------------------------------------
// Operation tiles: the operation's name in grey over its sign in amber.

constexpr QSize kTileSize(100, 100);

enum class Sign { Plus, Minus, Times, Divide };

// One tile: its file name (without extension), and its sign with the sign's width and stroke;
// its word is the language's, in the order of pictures::TileWords. The X is a turned plus, so it
// is drawn a little wider and thinner to look as large.
struct Tile {
    const char *name;
    Sign sign;
    qreal span;
    qreal thickness;
};

constexpr std::array kTiles{
    Tile{"addition", Sign::Plus, 58, 16},
    Tile{"subtraction", Sign::Minus, 58, 16},
    Tile{"multiplication", Sign::Times, 64, 15},
    Tile{"division", Sign::Divide, 58, 16},
};
static_assert(kTiles.size() == std::size(pictures::TileWords));
constexpr qreal kTileWordRoom = 90;  // the widest word's width
constexpr qreal kTileWordPixels = 12; // the words' size, kept down to the least size
constexpr qreal kTileWordLeast = 8;   // when a longer one draws all four smaller

// The sign as one outline, centred on `centre`, `span` wide, with arms `thickness` thick.
QPainterPath signPath(Sign sign, QPointF centre, qreal span, qreal thickness)
{
    const qreal radius = thickness * 0.3;
    const QRectF across(centre.x() - span / 2, centre.y() - thickness / 2, span, thickness);
    const QRectF upright(centre.x() - thickness / 2, centre.y() - span / 2, thickness, span);
    QPainterPath bar;
    bar.addRoundedRect(across, radius, radius);
    QPainterPath post;
    post.addRoundedRect(upright, radius, radius);

    switch (sign) {
    case Sign::Plus:
        return bar.united(post);
    case Sign::Minus:
        return bar;
    case Sign::Times: {
        QTransform turn;
        turn.translate(centre.x(), centre.y()).rotate(45).translate(-centre.x(), -centre.y());
        return turn.map(bar.united(post));
    }
    case Sign::Divide: {
        const qreal dot = thickness * 0.62;
        const qreal offset = span * 0.36;
        QPainterPath sign = bar;
        sign.addEllipse(QPointF(centre.x(), centre.y() - offset), dot, dot);
        sign.addEllipse(QPointF(centre.x(), centre.y() + offset), dot, dot);
        return sign.simplified();
    }
    }
    return bar;
}

QImage drawTile(std::size_t index, const PictureWords &words, int scale)
{
    const Tile &tile = kTiles[index];
    QImage image = canvas(kTileSize, scale, QImage::Format_RGB32, colour(kWhite));
    QPainter painter(&image);
    prepare(painter, scale);

    // One size for all four words, so the tiles match when they stand side by side.
    const std::vector<QString> all(words.tiles.begin(), words.tiles.end());
    const qreal wordSize = fittingSize(all, Weight::Bold, kTileWordRoom, kTileWordPixels);
    requireFit(wordSize, kTileWordLeast, "operation tiles", words, words.tiles[index]);
    const QPainterPath word = textPath(words.tiles[index], Weight::Bold, wordSize, 0.2);
    painter.fillPath(centredOn(word, 50, 17), colour(kWordGrey));

    const QPainterPath sign = signPath(tile.sign, QPointF(50, 59), tile.span, tile.thickness);
    painter.fillPath(sign.translated(1.5, 2), colour(kAmberEdge, 55));
    fillGlossy(painter, sign, kAmberLight, kAmberDeep, kAmberEdge, 1.1, 3);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Cover: the product's box front, with its name, tagline, a burst of digits and signs and the
// web address.

constexpr QSize kCoverSize(170, 225);
constexpr qreal kCoverMargin = 6;        // the least room left and right of the tagline
constexpr qreal kTaglinePixels = 9.5;    // the tagline's size, kept down to the least size when a
constexpr qreal kTaglineLeast = 8;       // longer one is drawn smaller to fit

// One character of the burst, flying out from the burst's centre: the direction it flies in
// (degrees, clockwise from the right), how far it has got, how large and how turned it is, and its colour.
struct Spark {
    char32_t ch;
    qreal angle;
    qreal distance;
    qreal size;
    qreal turn;
    QRgb fill;
};

constexpr QRgb kSparkRed = 0xE8363C;
constexpr QRgb kSparkGreen = 0x23A047;
constexpr QRgb kSparkPurple = 0x8A3FC4;

constexpr std::array kSparks{
    // the inner ring: large digits close around the emblem
    Spark{U'3', 22.5, 46, 21, 12, kSparkRed},
    Spark{U'8', 67.5, 44, 20, -8, kBlue},
    Spark{U'5', 112.5, 44, 20, 10, kSparkGreen},
    Spark{U'2', 157.5, 46, 21, -12, kSparkPurple},
    Spark{U'9', 202.5, 46, 21, 14, kOrange},
    Spark{U'4', 247.5, 44, 20, -6, kSparkRed},
    Spark{U'7', 292.5, 44, 20, 8, kBlue},
    Spark{U'6', 337.5, 46, 21, -14, kSparkGreen},
    // the outer ring: smaller digits and signs further out
    Spark{U'+', 0, 73, 16, 0, kSparkPurple},
    Spark{U'1', 30, 72, 14, 18, kOrange},
    Spark{U'=', 60, 70, 14, 0, kSparkRed},
    Spark{U'0', 90, 68, 14, -10, kSparkGreen},
    Spark{U'\u00D7', 120, 70, 16, 0, kBlue},
    Spark{U'6', 150, 72, 14, -18, kSparkPurple},
    Spark{U'\u2212', 180, 73, 16, 0, kOrange},
    Spark{U'3', 210, 72, 14, 18, kSparkGreen},
    Spark{U'\u00F7', 240, 70, 16, 0, kSparkRed},
    Spark{U'8', 270, 68, 14, 10, kSparkPurple},
    Spark{U'=', 300, 70, 14, 0, kBlue},
    Spark{U'2', 330, 72, 14, -18, kSparkRed},
};

// The burst is squeezed vertically to fit the space between the header and the footer.
constexpr qreal kBurstSquash = 0.82;

// The emblem at the heart of the burst: the four operation signs on a white disc.
struct EmblemSign {
    char32_t ch;
    qreal x, y;
    QRgb fill;
};

constexpr std::array kEmblemSigns{
    EmblemSign{U'+', -9, -9, kSparkRed},
    EmblemSign{U'\u2212', 9, -9, kBlue},
    EmblemSign{U'\u00D7', -9, 9, kSparkGreen},
    EmblemSign{U'\u00F7', 9, 9, kSparkPurple},
};

void drawSunburst(QPainter &painter, QPointF centre, qreal reach, int rays)
{
    const qreal step = 2 * std::numbers::pi / rays;
    for (int ray = 0; ray < rays; ++ray) {
        const qreal from = ray * step;
        QPainterPath wedge(centre);
        wedge.lineTo(centre + reach * QPointF(std::cos(from), std::sin(from)));
        wedge.lineTo(centre + reach * QPointF(std::cos(from + step), std::sin(from + step)));
        wedge.closeSubpath();
        painter.fillPath(wedge, colour(ray % 2 == 0 ? 0xFFD23F : 0xFFE27A));
    }
    QRadialGradient glow(centre, reach * 0.55);
    glow.setColorAt(0, colour(kWhite, 255));
    glow.setColorAt(0.45, colour(kWhite, 170));
    glow.setColorAt(1, colour(kWhite, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, reach, reach);
}

// `ch` in bold, its ink centred on `at` and turned by `turn` degrees.
QPainterPath glyphAt(char32_t ch, qreal size, QPointF at, qreal turn)
{
    const QPainterPath glyph = textPath(QString::fromUcs4(&ch, 1), Weight::Bold, size);
    const QPointF middle = glyph.boundingRect().center();
    QTransform place;
    place.translate(at.x(), at.y()).rotate(turn).translate(-middle.x(), -middle.y());
    return place.map(glyph);
}

// A sticker-like character: coloured, with a white rim and a faint shadow.
void drawSticker(QPainter &painter, const QPainterPath &shape, qreal size, QRgb fill)
{
    const auto rim = [](QColor c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
    painter.strokePath(shape.translated(0.8, 1.2), rim(colour(kNavy, 70), size * 0.16));
    painter.strokePath(shape, rim(colour(kWhite), size * 0.14));
    painter.fillPath(shape, colour(fill));
}

void drawBurst(QPainter &painter, QPointF centre)
{
    for (const Spark &spark : kSparks) {
        const qreal angle = spark.angle * std::numbers::pi / 180;
        const QPointF at = centre + spark.distance * QPointF(std::cos(angle), kBurstSquash * std::sin(angle));
        drawSticker(painter, glyphAt(spark.ch, spark.size, at, spark.turn), spark.size, spark.fill);
    }

    constexpr qreal emblemRadius = 24;
    painter.setPen(QPen(colour(kOrange), 2.5));
    painter.setBrush(colour(kWhite));
    painter.drawEllipse(centre, emblemRadius, emblemRadius);
    painter.setPen(QPen(colour(kOrangeTint), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, emblemRadius - 3, emblemRadius - 3);
    for (const EmblemSign &sign : kEmblemSigns)
        painter.fillPath(glyphAt(sign.ch, 17, centre + QPointF(sign.x, sign.y), 0), colour(sign.fill));
}

QImage drawCover(const PictureWords &words, int scale)
{
    QImage image = canvas(kCoverSize, scale, QImage::Format_RGB32, colour(0xFFC933));
    QPainter painter(&image);
    prepare(painter, scale);
    const qreal width = kCoverSize.width();
    const qreal height = kCoverSize.height();

    constexpr qreal headerHeight = 58;
    constexpr qreal footerHeight = 26;
    const QRectF burstArea(0, headerHeight, width, height - headerHeight - footerHeight);
    const QPointF centre = burstArea.center();

    painter.save();
    painter.setClipRect(burstArea);
    drawSunburst(painter, centre, 150, 28);
    drawBurst(painter, centre);
    painter.restore();

    // The header: a blue band with the name and the tagline.
    QLinearGradient band(0, 0, 0, headerHeight);
    band.setColorAt(0, colour(kBlue));
    band.setColorAt(1, colour(kBlueDeep));
    painter.fillRect(QRectF(0, 0, width, headerHeight), band);
    painter.fillRect(QRectF(0, headerHeight - 1, width, 2.5), colour(kOrange));

    const QPainterPath name = textPath(kProductName, Weight::Bold, fittingSize({QString::fromLatin1(kProductName)},
                                                                              Weight::Bold, 148, 32), 0.8);
    const QPainterPath placedName = centredOn(name, width / 2, 34);
    painter.fillPath(placedName.translated(1.3, 1.6), colour(kNavy, 160));
    QLinearGradient nameFill(0, 34 - capHeight(name), 0, 34);
    nameFill.setColorAt(0, colour(kAmberLight));
    nameFill.setColorAt(1, colour(kOrangeLight));
    painter.fillPath(placedName, nameFill);

    const qreal taglineSize = fittingSize({words.cover}, Weight::Bold, width - 2 * kCoverMargin, kTaglinePixels);
    requireFit(taglineSize, kTaglineLeast, "cover", words, words.cover);
    const QPainterPath tagline = textPath(words.cover, Weight::Bold, taglineSize);
    painter.fillPath(centredOn(tagline, width / 2, 49), colour(kWhite));

    // The footer: the web address on blue.
    const qreal footerTop = height - footerHeight;
    painter.fillRect(QRectF(0, footerTop - 1.5, width, 2.5), colour(kOrange));
    QLinearGradient foot(0, footerTop, 0, height);
    foot.setColorAt(0, colour(kBlueDeep));
    foot.setColorAt(1, colour(kNavy));
    painter.fillRect(QRectF(0, footerTop + 1, width, footerHeight - 1), foot);
    const QPainterPath address = textPath(kWebAddress, Weight::Bold, 10.5);
    painter.fillPath(centredOn(address, width / 2, footerTop + 17), colour(kWhite));
    return image;
}

// ---------------------------------------------------------------------------------------------
// Icon: a blue glass light bulb with a brass screw base standing on a diamond. Drawn in a
// 48-unit design square and scaled to each size.

constexpr qreal kIconDesign = 48;

struct DiamondShades {
    QRgb light, mid, dark, edge;
};

constexpr DiamondShades kGreyDiamond{0xF1F2F4, 0xC3C7CD, 0x8D939C, 0x565C66};
constexpr DiamondShades kAmberDiamond{0xFFE9A6, kAmber, kAmberDeep, kAmberEdge};

// One image of the icon; the smaller ones leave out detail that would only blur.
struct IconImage {
    int size;
    DiamondShades diamond;
    int threads;     // screw threads drawn on the base
    bool filament;   // the glowing filament inside the glass
};

// The images of the window icon (tallimo.ico).
constexpr std::array kIconImages{
    IconImage{48, kGreyDiamond, 3, true},
    IconImage{32, kAmberDiamond, 3, false},
    IconImage{16, kGreyDiamond, 2, false},
};

// The sizes at which the desktop's icon theme (hicolor) gets the icon, installed with the menu entry.
constexpr std::array kThemeIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The theme's image at `size`: where the window icon has an image of that size it is the same one
// (the desktop shows the theme icon for the window, so the two must agree: amber at 32 px); the
// other sizes are the bulb on the grey diamond.
IconImage themeIcon(int size)
{
    for (const IconImage &icon : kIconImages)
        if (icon.size == size)
            return icon;
    return IconImage{size, kGreyDiamond, size < 32 ? 2 : 3, size >= 48};
}

void drawDiamond(QPainter &painter, const DiamondShades &shades, qreal edgeWidth)
{
    const QPointF top(24, 31.5), right(47, 39.5), bottom(24, 47.5), left(1, 39.5), middle(24, 39.5);
    const auto facet = [&](QPointF a, QPointF b, QRgb shade) {
        QPainterPath path(middle);
        path.lineTo(a);
        path.lineTo(b);
        path.closeSubpath();
        painter.fillPath(path, colour(shade));
    };
    facet(left, top, shades.light);
    facet(top, right, shades.mid);
    facet(right, bottom, shades.dark);
    facet(bottom, left, shades.mid);

    QPainterPath outline(top);
    outline.lineTo(right);
    outline.lineTo(bottom);
    outline.lineTo(left);
    outline.closeSubpath();
    painter.strokePath(outline, QPen(colour(shades.edge), edgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void drawBulb(QPainter &painter, const IconImage &icon, qreal edgeWidth)
{
    // The glass: a globe narrowing to a neck that sits in the base.
    const QPointF globeCentre(24, 15);
    constexpr qreal globeRadius = 13.5;
    QPainterPath globe;
    globe.addEllipse(globeCentre, globeRadius, globeRadius);
    QPainterPath neck;
    neck.moveTo(14.5, 22);
    neck.cubicTo(17, 25, 18, 26, 18, 29);
    neck.lineTo(30, 29);
    neck.cubicTo(30, 26, 31, 25, 33.5, 22);
    neck.closeSubpath();
    const QPainterPath glass = globe.united(neck);

    QRadialGradient tint(QPointF(20, 10), 20, QPointF(18.5, 8.5));
    tint.setColorAt(0, colour(kBlueGlow));
    tint.setColorAt(0.35, colour(kBlueLight));
    tint.setColorAt(0.75, colour(kBlue));
    tint.setColorAt(1, colour(kBlueDeep));
    painter.fillPath(glass, tint);

    if (icon.filament) {
        // Two support wires rising from the neck, and the coil strung between them.
        painter.setPen(QPen(colour(kWhite, 140), 0.9, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(21, 28.5), QPointF(20.5, 18));
        painter.drawLine(QPointF(27, 28.5), QPointF(27.5, 18));
        QPainterPath coil(QPointF(20.5, 18));
        for (int loop = 0; loop < 3; ++loop)
            coil.cubicTo(20.5 + loop * 2.33, 15, 22.8 + loop * 2.33, 15, 22.8 + loop * 2.33, 18);
        painter.strokePath(coil, QPen(colour(0xFFE066), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // The reflection that makes it read as glass.
    QPainterPath shine;
    shine.addEllipse(QRectF(15, 5.5, 7, 10));
    QTransform lean;
    lean.translate(18.5, 10.5).rotate(35).translate(-18.5, -10.5);
    painter.fillPath(lean.map(shine), colour(kWhite, 190));
    painter.strokePath(glass, QPen(colour(kNavy), edgeWidth));

    // The brass screw base with its threads, and the dark contact at its foot.
    QPainterPath contact;
    contact.moveTo(20.5, 36);
    contact.lineTo(27.5, 36);
    contact.lineTo(26, 39.5);
    contact.lineTo(22, 39.5);
    contact.closeSubpath();
    painter.fillPath(contact, colour(kContact));

    const QRectF base(17.5, 28, 13, 9);
    QLinearGradient metal(base.topLeft(), base.topRight());
    metal.setColorAt(0, colour(kBrassDeep));
    metal.setColorAt(0.35, colour(kBrassLight));
    metal.setColorAt(0.6, colour(kBrass));
    metal.setColorAt(1, colour(kBrassDeep));
    QPainterPath shell;
    shell.addRoundedRect(base, 1.8, 1.8);
    painter.fillPath(shell, metal);
    for (int thread = 1; thread <= icon.threads; ++thread) {
        const qreal y = base.top() + thread * base.height() / (icon.threads + 1);
        painter.setPen(QPen(colour(kBrassDeep), edgeWidth * 0.9, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(base.left(), y + 0.6), QPointF(base.right(), y - 0.6));
    }
    painter.strokePath(shell, QPen(colour(kBrassDeep), edgeWidth));
}

QImage drawIcon(const IconImage &icon)
{
    QImage image = canvas(QSize(icon.size, icon.size), 1, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal factor = icon.size / kIconDesign;
    painter.scale(factor, factor);
    // Edges are one device pixel wide up to 64 pixels and grow with the larger sizes, so that the
    // outline still reads at 128 and 256 pixels.
    const qreal edgeWidth = std::max(1.0, icon.size / 64.0) / factor;
    drawDiamond(painter, icon.diamond, edgeWidth);
    drawBulb(painter, icon, edgeWidth);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------------------------
// The "AGAIN" glyph: a glossy blue round button with a white arrow curving up and to the right, on
// magenta. The button treats magenta as transparent, so no pixel may blend into it: the glyph is
// drawn antialiased on a transparent ground, and each pixel then becomes either the glyph's own
// colour, fully opaque, or exact magenta.

constexpr QSize kGlyphSize(16, 16);

QImage drawAgainGlyph(int scale)
{
    QImage art = canvas(kGlyphSize, scale, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    {
        QPainter painter(&art);
        prepare(painter, scale);
        const QPointF centre(8, 8);
        constexpr qreal radius = 7.5;
        QRadialGradient body(QPointF(6.5, 5), 9, QPointF(6, 4.5));
        body.setColorAt(0, colour(kBlueLight));
        body.setColorAt(0.55, colour(kBlue));
        body.setColorAt(1, colour(kBlueDeep));
        painter.setPen(QPen(colour(kNavy), 1));
        painter.setBrush(body);
        painter.drawEllipse(centre, radius - 0.5, radius - 0.5);

        QPainterPath gloss;
        gloss.addEllipse(QRectF(3.5, 1.8, 9, 5.2));
        QLinearGradient fade(0, 1.8, 0, 7);
        fade.setColorAt(0, colour(kWhite, 170));
        fade.setColorAt(1, colour(kWhite, 10));
        painter.fillPath(gloss, fade);

        // The arrow: a shaft rising from the lower left and bending to the right, then its head.
        QPainterPath shaft(QPointF(4.6, 12));
        shaft.cubicTo(4.6, 8.2, 6.6, 6.8, 9.4, 6.8);
        painter.strokePath(shaft, QPen(colour(kWhite), 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath head(QPointF(9, 3.6));
        head.lineTo(12.9, 6.8);
        head.lineTo(9, 10);
        head.closeSubpath();
        painter.fillPath(head, colour(kWhite));
    }

    QImage glyph = canvas(kGlyphSize, scale, QImage::Format_RGB32, colour(kMagenta));
    const QImage straight = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb pixel = straight.pixel(x, y);
            if (qAlpha(pixel) >= 128)
                glyph.setPixel(x, y, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    return glyph;
}

// ---------------------------------------------------------------------------------------------
// Encoders

constexpr int kJpegQuality = 92;
constexpr int kPngQuality = 0;   // Qt maps PNG quality to zlib's level; 0 is the smallest file

QByteArray encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (QByteArrayView(format) == "jpeg") {
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(false);
    }
    if (!writer.write(image))
        throw std::runtime_error(std::string("cannot encode ") + format + ": " + writer.errorString().toStdString());
    return bytes;
}

// Confirms that `jpeg` is a baseline JFIF file: SOI, an APP0 segment tagged "JFIF", and a
// baseline frame header (SOF0) as its only frame header.
void requireBaselineJfif(const QByteArray &jpeg, const QString &name)
{
    const auto byte = [&](qsizetype at) { return at < jpeg.size() ? static_cast<unsigned char>(jpeg[at]) : 0u; };
    const auto fail = [&](const char *why) {
        throw std::runtime_error(name.toStdString() + " is not a baseline JFIF file: " + why);
    };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        fail("no start-of-image marker");
    if (byte(2) != 0xFF || byte(3) != 0xE0 || jpeg.mid(6, 5) != QByteArray("JFIF", 5))
        fail("no JFIF segment first");
    bool baseline = false;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (byte(at) != 0xFF)
            fail("damaged marker sequence");
        const unsigned marker = byte(at + 1);
        if (marker == 0xDA)   // start of scan: the headers are over
            break;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && marker != 0xC0)
            fail("a frame header other than SOF0");
        baseline = baseline || marker == 0xC0;
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    if (!baseline)
        fail("no SOF0 frame header");
}

// ---------------------------------------------------------------------------------------------
// The icon file: each image as an 8-bit palette bitmap with an AND mask.

// An image reduced to at most 256 colours: index 0 marks transparent pixels, whose AND-mask bit is set.
struct PaletteImage {
    int size = 0;
    std::vector<QRgb> palette;            // exactly 256 entries
    std::vector<unsigned char> indices;   // size * size, top row first
};

constexpr int kPaletteSize = 256;

// A pixel is opaque in the icon if at least half covered; its colour is then its own, unblended.
bool opaqueInIcon(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

// Median cut: starting from one box holding every colour, the box with the widest channel range is
// split at its pixel-weighted median until there are `boxes` boxes; each box's colour is its
// weighted mean. Deterministic, since colours are visited in a fixed order.
std::map<QRgb, unsigned char> reducePalette(const std::map<QRgb, int> &histogram, int boxes,
                                            std::vector<QRgb> &palette)
{
    using Entry = std::pair<QRgb, int>;
    using Box = std::vector<Entry>;
    const auto channel = [](QRgb rgb, int c) { return c == 0 ? qRed(rgb) : c == 1 ? qGreen(rgb) : qBlue(rgb); };
    const auto widest = [&](const Box &box, int &which) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] = std::minmax_element(box.begin(), box.end(), [&](const Entry &a, const Entry &b) {
                return channel(a.first, c) < channel(b.first, c);
            });
            const int range = channel(high->first, c) - channel(low->first, c);
            if (range > best) {
                best = range;
                which = c;
            }
        }
        return best;
    };

    std::vector<Box> cut{Box(histogram.begin(), histogram.end())};
    while (static_cast<int>(cut.size()) < boxes) {
        int chosen = -1, chosenChannel = 0, chosenRange = 0;
        for (int i = 0; i < static_cast<int>(cut.size()); ++i) {
            int which = 0;
            const int range = cut[i].size() > 1 ? widest(cut[i], which) : 0;
            if (range > chosenRange) {
                chosen = i;
                chosenRange = range;
                chosenChannel = which;
            }
        }
        if (chosen < 0)
            break;
        Box &box = cut[chosen];
        std::stable_sort(box.begin(), box.end(), [&](const Entry &a, const Entry &b) {
            return channel(a.first, chosenChannel) < channel(b.first, chosenChannel);
        });
        long total = 0;
        for (const Entry &entry : box)
            total += entry.second;
        long running = 0;
        std::size_t split = 1;
        for (; split < box.size() - 1; ++split) {
            running += box[split - 1].second;
            if (2 * running >= total)
                break;
        }
        Box upper(box.begin() + static_cast<std::ptrdiff_t>(split), box.end());
        box.resize(split);
        cut.push_back(std::move(upper));
    }

    std::map<QRgb, unsigned char> index;
    for (const Box &box : cut) {
        long weight = 0, red = 0, green = 0, blue = 0;
        for (const auto &[rgb, count] : box) {
            weight += count;
            red += long(qRed(rgb)) * count;
            green += long(qGreen(rgb)) * count;
            blue += long(qBlue(rgb)) * count;
        }
        const auto mean = [&](long sum) { return static_cast<int>((sum + weight / 2) / weight); };
        const auto slot = static_cast<unsigned char>(palette.size());
        palette.push_back(qRgb(mean(red), mean(green), mean(blue)));
        for (const Entry &entry : box)
            index[entry.first] = slot;
    }
    return index;
}

PaletteImage toPalette(const QImage &image)
{
    PaletteImage result;
    result.size = image.width();
    std::map<QRgb, int> histogram;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb pixel = image.pixel(x, y); opaqueInIcon(pixel))
                ++histogram[pixel | 0xFF000000u];

    result.palette.push_back(qRgb(0, 0, 0));   // index 0: the colour behind transparent pixels
    const std::map<QRgb, unsigned char> index = reducePalette(histogram, kPaletteSize - 1, result.palette);
    result.palette.resize(kPaletteSize, qRgb(0, 0, 0));

    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            result.indices.push_back(opaqueInIcon(pixel) ? index.at(pixel | 0xFF000000u) : 0);
        }
    return result;
}

// The picture an icon reader should give back for `image`: palette colours, transparent where masked.
QImage expectedFromIcon(const PaletteImage &image)
{
    QImage expected(image.size, image.size, QImage::Format_ARGB32);
    for (int y = 0; y < image.size; ++y)
        for (int x = 0; x < image.size; ++x) {
            const unsigned char slot = image.indices[std::size_t(y * image.size + x)];
            expected.setPixel(x, y, slot == 0 ? qRgba(0, 0, 0, 0) : image.palette[slot]);
        }
    return expected;
}

// Writes the ICO container: a directory of entries, then each image as a BITMAPINFOHEADER (with
// the height doubled to cover the mask), a 256-entry palette, the pixel rows bottom-up, and the
// 1-bit AND mask bottom-up, every row padded to four bytes.
QByteArray encodeIco(const std::vector<PaletteImage> &images)
{
    constexpr quint32 directorySize = 6, entrySize = 16, headerSize = 40;
    const auto rowBytes = [](int bits) { return quint32((bits + 31) / 32 * 4); };

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());

    quint32 offset = directorySize + entrySize * quint32(images.size());
    for (const PaletteImage &image : images) {
        const quint32 length = headerSize + 4 * kPaletteSize
                             + (rowBytes(image.size * 8) + rowBytes(image.size)) * quint32(image.size);
        out << quint8(image.size) << quint8(image.size) << quint8(0) << quint8(0)   // 0: 256 colours
            << quint16(1) << quint16(8) << length << offset;
        offset += length;
    }

    for (const PaletteImage &image : images) {
        const quint32 pixelRow = rowBytes(image.size * 8), maskRow = rowBytes(image.size);
        out << headerSize << qint32(image.size) << qint32(2 * image.size) << quint16(1) << quint16(8)
            << quint32(0) << (pixelRow + maskRow) * quint32(image.size) << qint32(0) << qint32(0)
            << quint32(0) << quint32(0);
        for (const QRgb rgb : image.palette)
            out << quint8(qBlue(rgb)) << quint8(qGreen(rgb)) << quint8(qRed(rgb)) << quint8(0);
        for (int y = image.size - 1; y >= 0; --y) {
            for (quint32 x = 0; x < pixelRow; ++x)
                out << quint8(int(x) < image.size ? image.indices[std::size_t(y * image.size) + x] : 0);
        }
        for (int y = image.size - 1; y >= 0; --y) {
            std::vector<quint8> row(maskRow, 0);
            for (int x = 0; x < image.size; ++x)
                if (image.indices[std::size_t(y * image.size + x)] == 0)
                    row[std::size_t(x / 8)] |= quint8(0x80u >> (x % 8));
            for (const quint8 bits : row)
                out << bits;
        }
    }
    return bytes;
}

// Reads `ico` back with Qt's own icon reader, when that plugin is present, and compares each image
// with what was meant to be written.
void requireIconReadsBack(const QByteArray &ico, const std::vector<PaletteImage> &images)
{
    if (!QImageReader::supportedImageFormats().contains("ico")) {
        std::fprintf(stderr, "note: Qt's ico plugin is missing; the icon was not read back\n");
        return;
    }
    QByteArray copy = ico;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    if (reader.imageCount() != static_cast<int>(images.size()))
        throw std::runtime_error("the icon reads back with the wrong number of images");
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (!reader.jumpToImage(static_cast<int>(i)))
            throw std::runtime_error("the icon's images cannot be reached");
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage expected = expectedFromIcon(images[i]);
        bool same = read.size() == expected.size();
        for (int y = 0; same && y < read.height(); ++y)
            for (int x = 0; same && x < read.width(); ++x) {
                const QRgb got = read.pixel(x, y), want = expected.pixel(x, y);
                same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
            }
        if (!same)
            throw std::runtime_error("the icon's " + std::to_string(images[i].size) + " px image reads back wrong");
    }
}

// ---------------------------------------------------------------------------------------------
// The asset set

struct Asset {
    QString name;
    QByteArray bytes;
};

QString scaled(const char *stem, int scale, const char *extension)
{
    return QString::fromLatin1(stem) + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale))
         + QLatin1Char('.') + QString::fromLatin1(extension);
}

// The file of a picture with words: "banner.jpg" in English, "de/banner@2x.jpg" for German at 2x.
QString worded(const char *stem, const PictureWords &words, int scale)
{
    const QString file = scaled(stem, scale, "jpg");
    return words.code == QLatin1String("en") ? file : pictures::LanguageVersion(file, words.code);
}

QByteArray jpeg(const QImage &image, const QString &name)
{
    QByteArray bytes = encode(image, "jpeg", kJpegQuality);
    requireBaselineJfif(bytes, name);
    return bytes;
}

std::vector<Asset> drawAll()
{
    std::vector<Asset> assets;
    const auto add = [&](QString name, QByteArray bytes) { assets.push_back({std::move(name), std::move(bytes)}); };

    std::vector<PictureWords> languages{englishWords()};
    for (PictureWords &words : catalogueWords(QStringLiteral(TALLIMO_CATALOGUES)))
        languages.push_back(std::move(words));

    for (const int scale : {1, 2}) {
        for (const PictureWords &words : languages) {
            const QString banner = worded("banner", words, scale);
            add(banner, jpeg(drawBanner(words, scale), banner));
            const QString cover = worded("cover", words, scale);
            add(cover, jpeg(drawCover(words, scale), cover));
        }
        for (const PictureWords &words : languages)
            for (std::size_t i = 0; i < kTiles.size(); ++i) {
                const QString name = worded(kTiles[i].name, words, scale);
                add(name, jpeg(drawTile(i, words, scale), name));
            }
        add(scaled("again", scale, "png"), encode(drawAgainGlyph(scale), "png", kPngQuality));
    }

    std::vector<PaletteImage> iconImages;
    for (const IconImage &icon : kIconImages)
        iconImages.push_back(toPalette(drawIcon(icon)));
    for (const int size : kThemeIconSizes)
        add(QStringLiteral("icon-%1.png").arg(size), encode(drawIcon(themeIcon(size)), "png", kPngQuality));
    const QByteArray ico = encodeIco(iconImages);
    requireIconReadsBack(ico, iconImages);
    add(QStringLiteral("tallimo.ico"), ico);
    return assets;
}

int writeAll(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    for (const Asset &asset : drawAll()) {
        QFile file(QDir(folder).filePath(asset.name));
        if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly)
            || file.write(asset.bytes) != asset.bytes.size())
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
    return 0;
}

// Every picture in `folder` must be one the generator draws, byte for byte; a picture it does not
// draw is reported too, so the folder holds nothing that would go stale unnoticed.
int checkAll(const QString &folder)
{
    int differing = 0;
    QStringList drawn;
    for (const Asset &asset : drawAll()) {
        drawn.append(asset.name);
        QFile file(QDir(folder).filePath(asset.name));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != asset.bytes) {
            std::fprintf(stderr, "%s differs from what the generator draws\n", qPrintable(file.fileName()));
            ++differing;
        }
    }
    // The folder's pictures and those of the languages' folders in it.
    const QStringList kinds{QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.ico")};
    QStringList pictures = QDir(folder).entryList(kinds, QDir::Files);
    for (const QString &language : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString &name : QDir(QDir(folder).filePath(language)).entryList(kinds, QDir::Files))
            pictures.append(language + QLatin1Char('/') + name);
    for (const QString &name : pictures)
        if (!drawn.contains(name)) {
            std::fprintf(stderr, "%s is not drawn by the generator\n", qPrintable(QDir(folder).filePath(name)));
            ++differing;
        }
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A drawing tool needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    const bool check = args.size() == 2 && args[0] == QLatin1String("--check");
    if (!(args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) && !check) {
        std::fprintf(stderr, "usage: tallimo_artwork <output-folder>\n"
                             "       tallimo_artwork --check <asset-folder>\n");
        return 2;
    }
    try {
        requireFonts();
        return check ? checkAll(args[1]) : writeAll(args[0]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tallimo_artwork: %s\n", error.what());
        return 1;
    }
}
