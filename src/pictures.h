#pragma once
// The words drawn into the welcome page's banner, cover and operation pictures, and the versions
// of those pictures in the learner's language.
//
// The pictures are drawn beforehand by tools/artwork: once with the English words below
// (banner.jpg, cover.jpg, addition.jpg ...) and once for each catalogue with its translations of
// them (de/banner.jpg, pt_BR/addition.jpg, each with its "@2x" double size beside it). The words stand in
// the catalogues with the program's other texts, so that a language's pictures say what its
// window says; the window shows the version of the learner's language alone.

#include <QString>
#include <QtGlobal>

namespace pictures {

// The catalogues' context of the pictures' words.
inline constexpr const char *WordsContext = "Pictures";

//: Drawn in the banner picture of the welcome page, after the name TALLIMO: what Tallimo
//: practises, in one line of about 260 pixels (normal letters, 15 pixels high; it is drawn smaller
//: when longer, down to 12 pixels). Tallimo practises written sums worked in columns on paper:
//: use your school's word for that, not the one for mental arithmetic. Begin with a capital.
inline constexpr const char *BannerWords = QT_TRANSLATE_NOOP("Pictures", "Mental arithmetic practice");

//: Drawn on the cover picture of the welcome page, in white under the name TALLIMO: a short call
//: to the child to practise written sums (not mental arithmetic), in one line of about 158 pixels
//: (bold letters, 9 pixels high; drawn smaller when longer, down to 8 pixels).
inline constexpr const char *CoverWords = QT_TRANSLATE_NOOP("Pictures", "Sharpen your mental maths!");

// Drawn on the welcome page's four operation pictures, in grey capitals over the operation's sign:
// the operation's name as your school calls it, in capitals. The four are drawn at one size, 12
// pixels high in bold and smaller when one is longer than about 90 pixels, down to 8 pixels.
inline constexpr const char *TileWords[] = {
    //: Drawn on the addition picture of the welcome page (see the note of the four): the operation's
    //: name in capitals ("ADDITION"), about 90 pixels at most
    QT_TRANSLATE_NOOP("Pictures", "ADDITION"),
    //: Drawn on the subtraction picture of the welcome page (see the note of the four): the operation's
    //: name in capitals ("SUBTRACTION"), about 90 pixels at most
    QT_TRANSLATE_NOOP("Pictures", "SUBTRACTION"),
    //: Drawn on the multiplication picture of the welcome page (see the note of the four): the
    //: operation's name in capitals ("MULTIPLICATION"), about 90 pixels at most
    QT_TRANSLATE_NOOP("Pictures", "MULTIPLICATION"),
    //: Drawn on the division picture of the welcome page (see the note of the four): the operation's
    //: name in capitals ("DIVISION"), about 90 pixels at most
    QT_TRANSLATE_NOOP("Pictures", "DIVISION"),
};

// The path of the version of the picture at `path` drawn in the language `code`: the same name in
// a folder named for the code beside it, ":/assets/de/banner.jpg" for ":/assets/banner.jpg" and "de",
// so that the version's double size is named as every picture's is (":/assets/de/banner@2x.jpg").
// The versions are a resource of their own (assets/CMakeLists.txt); a start-up reads only its own
// language's.
inline QString LanguageVersion(const QString &path, const QString &code)
{
    const qsizetype folder = path.lastIndexOf(QLatin1Char('/')) + 1;
    return path.left(folder) + code + QLatin1Char('/') + path.mid(folder);
}

// The pictures with words, by their English path. tools/artwork draws a version of each for every
// catalogue, so every language the program speaks has them.
inline constexpr const char *WordedPictures[] = {":/assets/banner.jpg",         ":/assets/cover.jpg",
                                                 ":/assets/addition.jpg",       ":/assets/subtraction.jpg",
                                                 ":/assets/multiplication.jpg", ":/assets/division.jpg"};

// The picture the window shows for `path` in the language `code`: the version drawn in that
// language for a picture with words, else the picture itself, which is also English's. Nothing is
// looked up or read: the choice costs no more in one language than in another.
QString InLanguage(const QString &path, const QString &code);

} // namespace pictures
