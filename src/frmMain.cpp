#include "frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "language.h"
#include "pictures.h"
#include "accessibility/TAnnouncement.h"
#include "accessibility/accessible.h"
#include "accessibility/spoken.h"
#include "widgets/TAdvSpinEdit.h"
#include "widgets/TBitBtn.h"
#include "widgets/THTMLabel.h"
#include "widgets/TImage.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TPageControl.h"
#include "widgets/TPanel.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TShape.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TStatusBar.h"
#include "widgets/TTabSheet.h"
#include "widgets/pixels.h"
#include "widgets/placement.h"
#include "widgets/win1252.h"
#include "widgets/words.h"
#include "widgets/zoom.h"

using practice::TBlockField;

namespace {

// The window's client area: 600 x 484 outside, less the sizeable frame and the caption.
constexpr QSize ClientSize{592, 457};
constexpr int StatusBarHeight = 19;

// Windows colours of the layout.
const QColor clBlue{0x00, 0x00, 0xFF};
const QColor clNavy{0x00, 0x00, 0x80};
const QColor clGreen{0x00, 0x80, 0x00};
const QColor clRed{0xFF, 0x00, 0x00};
const QColor clBlack{0x00, 0x00, 0x00};
const QColor clSilver{0xC0, 0xC0, 0xC0};

// The window's palette: the system colours of a light desktop, which the layout's fixed font
// colours are drawn on (clBtnFace, clWindow, clWindowText, clBtnText and the bevel shades).
// The window keeps it under any desktop colour scheme, so the navy, blue, green and black
// texts keep their contrast. Every role the window's controls draw with is set, so nothing of
// the desktop's palette shows through. Tooltips and the error box are windows of their own,
// drawn with the desktop's palette whatever a control's palette says, and follow the desktop
// as every other program's do: the tooltip roles are left as the desktop has them.
struct TPaletteEntry {
    QPalette::ColorRole role;
    QRgb normal;   // active and inactive
    QRgb disabled;
};
constexpr TPaletteEntry LightDesktop[] = {
    {QPalette::Window, 0xF0F0F0, 0xF0F0F0},          // clBtnFace
    {QPalette::WindowText, 0x000000, 0x6D6D6D},      // clWindowText; clGrayText when disabled
    {QPalette::Base, 0xFFFFFF, 0xF0F0F0},            // clWindow
    {QPalette::AlternateBase, 0xF7F7F7, 0xF7F7F7},
    {QPalette::Text, 0x000000, 0x6D6D6D},
    {QPalette::PlaceholderText, 0x6D6D6D, 0x6D6D6D},
    {QPalette::Button, 0xF0F0F0, 0xF0F0F0},          // clBtnFace
    {QPalette::ButtonText, 0x000000, 0x6D6D6D},      // clBtnText
    {QPalette::BrightText, 0xFFFFFF, 0xFFFFFF},
    {QPalette::Light, 0xFFFFFF, 0xFFFFFF},           // clBtnHighlight
    {QPalette::Midlight, 0xE3E3E3, 0xE3E3E3},        // cl3DLight
    {QPalette::Mid, 0xA0A0A0, 0xA0A0A0},
    {QPalette::Dark, 0xA0A0A0, 0xA0A0A0},            // clBtnShadow
    {QPalette::Shadow, 0x696969, 0x696969},          // cl3DDkShadow
    {QPalette::Highlight, 0x0078D7, 0xF0F0F0},       // clHighlight
    {QPalette::HighlightedText, 0xFFFFFF, 0x6D6D6D}, // clHighlightText
    {QPalette::Link, 0x0000FF, 0x6D6D6D},
    {QPalette::LinkVisited, 0x800080, 0x6D6D6D},
};

QPalette LightDesktopPalette()
{
    QPalette palette;
    for (const TPaletteEntry &entry : LightDesktop) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, entry.role, QColor(entry.normal));
        palette.setColor(QPalette::Disabled, entry.role, QColor(entry.disabled));
    }
    return palette;
}

// A face of the layout, or its nearest free stand-in where the face is not installed. The face
// is looked up by its name alone: a font naming both families would make the font matcher
// search the fallbacks of the missing face for every size and weight it loads.
QString InstalledFamily(const QString &face, const QString &standIn)
{
    return QFontDatabase::styles(face).isEmpty() ? standIn : face;
}

// A layout font: 8 point at 96 dots per inch, 11 pixels high. Its texts are set with each
// character's plain advance, without kerning or ligatures (complex scripts are still shaped):
// the window's Latin texts need no more, and not loading a face's shaping tables saves most of
// the memory the face would take.
QFont LayoutFont(const QString &family, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(11);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont VerdanaFont(bool bold = false)
{
    static const QString family = InstalledFamily(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    return LayoutFont(family, bold);
}

QFont GaramondFont() { return LayoutFont(InstalledFamily(QStringLiteral("Garamond"), QStringLiteral("EB Garamond"))); }

// The font colour of a control and, through the palette, of the children that inherit it.
void SetFontColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

template <typename T>
T *Make(QWidget *parent, const QString &name, QRect geometry)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    PlaceZoomed(*widget, geometry);
    return widget;
}

// A label sized to its text, as labels are.
QLabel *MakeLabel(QWidget *parent, const QString &name, QPoint at, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    PlaceSizedToText(*label, at);
    SetSpokenName(label, text);
    return label;
}

// A text of the window's tables, marked for the catalogue where the table stands.
QString Translated(const char *source) { return QCoreApplication::translate("TForm1", source); }

// The welcome page's pictures, with what a screen reader says they show; the operation tiles
// only repeat their buttons' names and are left unnamed, as decoration.
struct TPictureEntry {
    const char *name;
    QRect geometry;
    const char *resource;
    bool centred;
    const char *shows;
};
constexpr TPictureEntry WelcomePictures[] = {
    {"Image6", {8, 8, 569, 49}, ":/assets/banner.jpg", true,
     //: Screen reader: the name of the welcome page's banner picture (the product's name and what it is)
     QT_TRANSLATE_NOOP("TForm1", "Tallimo, mental arithmetic practice")},
    {"Image1", {48, 96, 100, 101}, ":/assets/addition.jpg", false, nullptr},
    {"Image3", {168, 96, 100, 101}, ":/assets/subtraction.jpg", false, nullptr},
    {"Image4", {48, 191, 100, 101}, ":/assets/multiplication.jpg", false, nullptr},
    {"Image2", {168, 191, 100, 101}, ":/assets/division.jpg", false, nullptr},
    {"Image5", {376, 80, 170, 225}, ":/assets/cover.jpg", false,
     //: Screen reader: the cover picture, which shows the slogan drawn in your language (the "Pictures" text) and the web address
     QT_TRANSLATE_NOOP("TForm1", "Tallimo cover: Sharpen your mental maths! www.tallimo.example")},
};

// The practice types as the type choice lists them and the picture buttons are named, and what
// a screen reader says each picture button does (%1 its key).
constexpr const char *PracticeTypeNames[] = {
    //: Practice type choice item (80 pixels beside its round button) and picture button name
    QT_TRANSLATE_NOOP("TForm1", "Addition"),
    //: Practice type choice item (80 pixels beside its round button) and picture button name
    QT_TRANSLATE_NOOP("TForm1", "Subtraction"),
    //: Practice type choice item (80 pixels beside its round button) and picture button name
    QT_TRANSLATE_NOOP("TForm1", "Multiplication"),
    //: Practice type choice item (80 pixels beside its round button) and picture button name
    QT_TRANSLATE_NOOP("TForm1", "Division"),
};
// The practice types as a screen reader says them: the nouns the start text says, where the
// choice's items may be shortened for room.
constexpr const char *SpokenTypeNames[] = {
    //: Screen reader: the practice type addition as it is said when chosen and on its picture button:
    //: the noun your start text uses, even where the type choice shows a shorter word for room
    QT_TRANSLATE_NOOP("Spoken", "Addition"),
    //: Screen reader: the practice type subtraction as it is said when chosen and on its picture button:
    //: the noun your start text uses, even where the type choice shows a shorter word for room
    QT_TRANSLATE_NOOP("Spoken", "Subtraction"),
    //: Screen reader: the practice type multiplication as it is said when chosen and on its picture button:
    //: the noun your start text uses, even where the type choice shows a shorter word for room
    QT_TRANSLATE_NOOP("Spoken", "Multiplication"),
    //: Screen reader: the practice type division as it is said when chosen and on its picture button:
    //: the noun your start text uses, even where the type choice shows a shorter word for room
    QT_TRANSLATE_NOOP("Spoken", "Division"),
};
QString SpokenTypeName(int type)
{
    return QCoreApplication::translate("Spoken", SpokenTypeNames[std::clamp(type, 0, 3)]);
}

// A block's letter as a screen reader says it in the block's names ("Problem A"): the language's
// own letter where its voice would name the Latin one in another language. The letters are
// never shown.
constexpr const char *SpokenLetters[] = {
    //: Screen reader: the letter of block A as it is said in "Problem A, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their first item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "A"),
    //: Screen reader: the letter of block B as it is said in "Problem B, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their second item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "B"),
    //: Screen reader: the letter of block C as it is said in "Problem C, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their third item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "C"),
    //: Screen reader: the letter of block D as it is said in "Problem D, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their fourth item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "D"),
    //: Screen reader: the letter of block E as it is said in "Problem E, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their fifth item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "E"),
    //: Screen reader: the letter of block F as it is said in "Problem F, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their sixth item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "F"),
    //: Screen reader: the letter of block G as it is said in "Problem G, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their seventh item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "G"),
    //: Screen reader: the letter of block H as it is said in "Problem H, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their eighth item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "H"),
    //: Screen reader: the letter of block I as it is said in "Problem I, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their ninth item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "I"),
    //: Screen reader: the letter of block J as it is said in "Problem J, answer" (never shown). Keep the
    //: Latin letter where your language's voice names it in your language; else the letter your
    //: classes letter their tenth item with, in your alphabet's order
    QT_TRANSLATE_NOOP("Spoken letters", "J"),
};
static_assert(std::size(SpokenLetters) == practice::BlockLetters.size());
QString SpokenLetter(char letter)
{
    const auto index = static_cast<std::size_t>(letter - 'A');
    if (index >= std::size(SpokenLetters))
        return QString(QLatin1Char(letter));
    return QCoreApplication::translate("Spoken letters", SpokenLetters[index]);
}

constexpr const char *PracticeTypeStarts[] = {
    //: Screen reader: what the addition picture button does; %1 is its key, such as Ctrl+1
    QT_TRANSLATE_NOOP("TForm1", "Starts addition practice (%1)"),
    //: Screen reader: what the subtraction picture button does; %1 is its key, such as Ctrl+2
    QT_TRANSLATE_NOOP("TForm1", "Starts subtraction practice (%1)"),
    //: Screen reader: what the multiplication picture button does; %1 is its key, such as Ctrl+3
    QT_TRANSLATE_NOOP("TForm1", "Starts multiplication practice (%1)"),
    //: Screen reader: what the division picture button does; %1 is its key, such as Ctrl+4
    QT_TRANSLATE_NOOP("TForm1", "Starts division practice (%1)"),
};

// The flat buttons over the operation pictures, SpeedButton1 ... SpeedButton4 in this order.
struct TSpeedButtonEntry {
    const char *name;
    QRect geometry;
    practice::TPracticeType type;
};
constexpr TSpeedButtonEntry SpeedButtons[] = {
    {"SpeedButton1", {168, 120, 97, 73}, practice::ptSubtraction},
    {"SpeedButton2", {56, 120, 89, 73}, practice::ptAddition},
    {"SpeedButton3", {54, 211, 89, 81}, practice::ptMultiplication},
    {"SpeedButton4", {175, 211, 89, 81}, practice::ptDivision},
};

// Ctrl+1 ... Ctrl+4 start the practice types in their order.
QKeySequence OperationKey(practice::TPracticeType type)
{
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + static_cast<int>(type)));
}
const QKeySequence AgainKey(Qt::CTRL | Qt::Key_N);
const QKeySequence ShowHowKey(Qt::Key_F1);
const QKeySequence FullScreenKey(Qt::Key_F11);

// The zoom keys: larger (Ctrl+Plus, and Ctrl+= where Plus needs Shift), smaller, back to 100 %.
struct TZoomKey {
    QKeyCombination key;
    int direction; // 0: back to 100 %
};
constexpr TZoomKey ZoomKeys[] = {
    {Qt::CTRL | Qt::Key_Plus, 1},
    {Qt::CTRL | Qt::Key_Equal, 1},
    {Qt::CTRL | Qt::Key_Minus, -1},
    {Qt::CTRL | Qt::Key_0, 0},
};
// How long a refused zoom step's note stands in the status bar before the hint comes back.
constexpr int ZoomNoteMs = 5000;

QString KeyText(const QKeySequence &key) { return key.toString(QKeySequence::NativeText); }

// The problem blocks: one column per letter, two rows; y positions of each element per row.
constexpr int BlockColumnX[] = {42, 146, 250, 354, 458};
constexpr int BlockWidth = 80;
struct TBlockRowY {
    int first, second, rule, answer, bar, remainder;
};
constexpr TBlockRowY BlockRows[] = {
    {16, 40, 64, 72, 96, 120},     // upper row, A-E
    {160, 184, 208, 216, 240, 266}, // lower row, F-J
};
constexpr const char *RuleShapeNames[] = {"Shape3",  "Shape4",  "Shape6",  "Shape7",  "Shape10",
                                          "Shape12", "Shape13", "Shape16", "Shape17", "Shape20"};

std::size_t BlockIndex(char letter) { return static_cast<std::size_t>(letter - 'A'); }

// Control names carry the block's letter; block A's first operand alone is spelled "addA1".
QString BlockControlName(const char *prefix, char letter, const char *suffix)
{
    if (letter == 'A' && QByteArrayView(prefix) == "Add" && QByteArrayView(suffix) == "1")
        return QStringLiteral("addA1");
    return QString::fromLatin1(prefix) + QLatin1Char(letter) + QString::fromLatin1(suffix);
}

QColor MarkFill(practice::TBlockMark mark)
{
    const std::uint32_t bgr = practice::MarkColour(mark);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// What a screen reader says of a block's mark.
QString VerdictText(practice::TBlockMark mark)
{
    switch (mark) {
    //: Screen reader: the verdict of a judged block whose answer is right
    case practice::bmCorrect: return QCoreApplication::translate("TForm1", "right");
    //: Screen reader: the verdict of a judged block whose answer is wrong
    case practice::bmWrong: return QCoreApplication::translate("TForm1", "wrong");
    case practice::bmNone: break;
    }
    //: Screen reader: a block's mark before its answer is judged
    return QCoreApplication::translate("TForm1", "not judged yet");
}

// An operand as a screen reader gets it: a pasted text of any length is cut short.
QString SpokenOperand(const QString &text)
{
    constexpr qsizetype longest = 100;
    return text.size() > longest ? text.left(longest) + QChar(0x2026) : text;
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tallimo"));
    // Screen readers list the program under its caption; the application's own name stays the
    // title that the error boxes and the desktop's window class read.
    SetAccessibleApplicationName(windowTitle());
    // The window may be maximised, which draws the sheet as large as the screen lets it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The program's icon: the application's, set at start-up, or made here for a window built
    // without one, from the pixels the build decoded for each of its sizes.
    const QIcon programIcon = QApplication::windowIcon();
    setWindowIcon(programIcon.isNull() ? PreparedIcon(QStringLiteral(":/assets/tallimo.ico")) : programIcon);
    setFont(VerdanaFont());
    setPalette(LightDesktopPalette()); // before any control, so each is made with it
    SetFontColour(this, clBlack);
    resize(ClientSize);

    // The page control and the status bar are laid out by the window (LayOutSheet).
    PageControl1 = new TPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, ClientSize.width(), ClientSize.height() - StatusBarHeight);
    PageControl1->setTabFont(VerdanaFont(true));
    PageControl1->setTabTextColor(clBlue);
    PageControl1->setTabSize(QSize(294, 20));

    TabSheet1 = new TTabSheet;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    SetFontColour(TabSheet1, clBlue);
    TabSheet2 = new TTabSheet;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet1, QStringLiteral("TALLIMO"));
    //: Tab caption of the sheet's page (capitals, bold, 294 pixels; the other tab is the product's name)
    PageControl1->addPage(TabSheet2, tr("WORKSPACE"));
    BuildWelcomePage();
    // The welcome page is what the window opens on; the workspace's controls wait for their need.
    TabSheet2->setContents([this] { BuildWorkspacePage(); });

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, ClientSize.height() - StatusBarHeight, ClientSize.width(), StatusBarHeight);
    StatusBar1->addPanel(250);
    StatusBar1->addPanel(0);
    StatusBar1->setPanelText(1, TabHint());
    SetSpokenName(StatusBar1->panel(1), StatusBar1->panel(1)->text());
    // A screen reader names the bar by the score as it is said.
    SetAccessibleTexts(StatusBar1, [this](QAccessible::Text t) {
        return t == QAccessible::Name && !spokenScore_.isEmpty() ? spokenScore_ : QString();
    });

    // In the status bar, where screen readers speak a notification without naming its role.
    for (std::size_t i = 0; i < announcements_.size(); ++i) {
        announcements_[i] = new TAnnouncement(StatusBar1);
        announcements_[i]->setObjectName(QStringLiteral("Announcement%1").arg(i + 1));
    }
    // Read after the window's name when it opens: how to start from the keyboard.
    //: Screen reader: read when the window opens, after its name; %1 ... %4 are the keys
    //: (Ctrl+1 ... Ctrl+4) that start addition, subtraction, multiplication and division
    SetSpokenDescription(this, QCoreApplication::translate("TForm1", "To start a practice, press %1 for addition, "
                                                                   "%2 for subtraction, %3 for multiplication or "
                                                                   "%4 for division.")
                                 .arg(KeyText(OperationKey(practice::ptAddition)),
                                      KeyText(OperationKey(practice::ptSubtraction)),
                                      KeyText(OperationKey(practice::ptMultiplication)),
                                      KeyText(OperationKey(practice::ptDivision))));
    // Only on the welcome page: coming back to the sheet (from "Show how", from another window)
    // a screen reader then says the window's name and the field, not the start hint again.
    SetAccessibleTexts(this, [this](QAccessible::Text t) {
        return t == QAccessible::Description && PageControl1->activePage() != TabSheet1 ? QStringLiteral("") : QString();
    });

    PageControl1->setActivePage(TabSheet1);
    ConnectHandlers();
    FormCreate();
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        EnsureWorkspacePage();
}

TForm1::~TForm1() { QAccessible::removeActivationObserver(this); }

void TForm1::EnsureWorkspacePage() { TabSheet2->buildContents(); }

// A screen reader reviews the whole window, the page not on display included.
void TForm1::accessibilityActiveChanged(bool active)
{
    if (active)
        EnsureWorkspacePage();
}

void TForm1::BuildWelcomePage()
{
    // The white ground fills the page whatever its size; every other control lies over it.
    auto *ground = new TShape(TabSheet1);
    ground->setObjectName(QStringLiteral("Shape1"));
    auto *layout = new QVBoxLayout(TabSheet1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ground);

    auto *frame = Make<TShape>(TabSheet1, QStringLiteral("Shape2"), {32, 80, 257, 243});
    frame->setBrushStyle(Qt::NoBrush);
    frame->setPen(clSilver, Qt::DashDotDotLine);

    for (const TPictureEntry &entry : WelcomePictures) {
        auto *picture = Make<TImage>(TabSheet1, QString::fromLatin1(entry.name), entry.geometry);
        picture->setCenter(entry.centred);
        picture->setPicture(pictures::InLanguage(QString::fromLatin1(entry.resource), PicturesLanguage()));
        if (entry.shows)
            SetSpokenName(picture, Translated(entry.shows));
    }
    for (std::size_t i = 0; i < speedButtons_.size(); ++i) {
        const TSpeedButtonEntry &entry = SpeedButtons[i];
        speedButtons_[i] = Make<TSpeedButton>(TabSheet1, QString::fromLatin1(entry.name), entry.geometry);
        const QString operation = Translated(PracticeTypeNames[entry.type]);
        const QString key = KeyText(OperationKey(entry.type));
        SetSpokenName(speedButtons_[i], SpokenTypeName(entry.type));
        SetSpokenDescription(speedButtons_[i], Translated(PracticeTypeStarts[entry.type]).arg(key));
        speedButtons_[i]->setToolTip(QStringLiteral("%1 (%2)").arg(operation, key));
    }

    HTMLabel1 = Make<THTMLabel>(TabSheet1, QStringLiteral("HTMLabel1"), {232, 364, 121, 13});
    HTMLabel1->setFont(GaramondFont());
    SetFontColour(HTMLabel1, clRed);
    HTMLabel1->setURLColor(clBlue);
    const QString address = QString::fromLatin1(ProductAddress);
    HTMLabel1->setHTMLText(QStringLiteral("<a href=\"https://%1/\">%1</a>").arg(address));
}

void TForm1::BuildWorkspacePage()
{
    ptype = Make<TRadioGroup>(TabSheet2, QStringLiteral("ptype"), {0, 0, 433, 55});
    //: Title of the practice type choice, on its frame (bold is not used; about 150 pixels)
    ptype->setTitle(tr("Practice Type"));
    ptype->setColumns(4);
    QStringList types;
    for (const char *type : PracticeTypeNames)
        types << Translated(type);
    ptype->setItems(types);
    for (int type = 0; type < 4; ++type)
        SetSpokenName(ptype->button(type), SpokenTypeName(type));
    ptype->setItemIndex(practice::ptAddition);
    SetFontColour(ptype, clBlack);

    Panel2 = Make<TPanel>(TabSheet2, QStringLiteral("Panel2"), {440, 5, 143, 50});
    SetFontColour(Panel2, clBlack);
    QLabel *heading = MakeLabel(Panel2, QStringLiteral("Label1"), {18, 3},
                                //: Heading over the two digit counts (the number of digits of each number; 123 pixels)
                                tr("# Generated Digits"));
    DAdd = Make<TAdvSpinEdit>(Panel2, QStringLiteral("DAdd"), {22, 21, 41, 22});
    // The heading labels the digit counts, so that a screen reader does not read it out on its
    // own each time the focus enters the page.
    heading->setBuddy(DAdd);
    lblX = MakeLabel(Panel2, QStringLiteral("lblX"), {70, 24}, ShownSign(practice::ptAddition));
    DAdd2 = Make<TAdvSpinEdit>(Panel2, QStringLiteral("DAdd2"), {86, 21, 41, 22});
    for (TAdvSpinEdit *digits : {DAdd, DAdd2}) {
        digits->setRange(1, 6);
        digits->setValue(1);
        digits->lineEdit()->setObjectName(QString()); // the field answers to its spin field's name
    }
    //: Screen reader: the name of the first digit count
    SetSpokenName(DAdd, tr("Digits of the first number"));
    //: Screen reader: the name of the second digit count
    SetSpokenName(DAdd2, tr("Digits of the second number"));

    Panel1 = Make<TPanel>(TabSheet2, QStringLiteral("Panel1"), {0, 68, 584, 340});
    Panel1->alignToBottom();
    SetFontColour(Panel1, clBlue);
    for (std::size_t i = 0; i < practice::BlockLetters.size(); ++i)
        BuildBlock(i, practice::BlockLetters[i]);

    //: Heading above the remainder fields of division (bold, 70 pixels)
    const QString remainder = tr("Remainder");
    Label8 = MakeLabel(Panel1, QStringLiteral("Label8"), {42, 105}, remainder);
    Label10 = MakeLabel(Panel1, QStringLiteral("Label10"), {42, 249}, remainder);
    for (QLabel *heading : {Label8, Label10}) {
        heading->setFont(VerdanaFont(true));
        PlaceZoomed(*heading, QRect(BaseGeometry(*heading).topLeft(), QSize(70, 13)));
        SetFontColour(heading, clNavy);
        heading->hide();
    }
    //: Caption before the worked last problem (bold, 89 pixels)
    const QString lastAnswerCaption = tr("Last answer:");
    QLabel *lastAnswer = MakeLabel(Panel1, QStringLiteral("Label13"), {42, 307}, lastAnswerCaption);
    lastAnswer->setFont(VerdanaFont(true));
    lastAnswer->adjustSize();
    lblAddRes = MakeLabel(Panel1, QStringLiteral("lblAddRes"), {135, 307}, QString());
    lastAnswer->setBuddy(lblAddRes); // screen readers hear the line labelled "Last answer:"
    //: Workspace: tooltip of the last-answer line; %1 is the key (F1)
    lblAddRes->setToolTip(QCoreApplication::translate("TForm1", "Press %1 or double-click to see how it is worked")
                              .arg(KeyText(ShowHowKey)));
    lblAddRes->installEventFilter(this);

    AddReset = Make<TBitBtn>(Panel1, QStringLiteral("AddReset"), {458, 302, 81, 25});
    //: Caption of the button that deals a fresh sheet (capitals; 49 pixels beside its picture)
    AddReset->setText(tr("AGAIN"));
    //: Screen reader: what the AGAIN button does; %1 is its key, such as Ctrl+N
    SetSpokenDescription(AddReset, tr("Deals a fresh sheet (%1)").arg(KeyText(AgainKey)));
    AddReset->setGlyphFile(QStringLiteral(":/assets/again.png"));

    BuildTabOrder();
    ConnectWorkspaceHandlers();
    if (shownZoom_ != 100)
        ZoomWindow(*this, shownZoom_ / 100.0); // made while the window is zoomed
}

// One block: its column of controls at the letter's column and row.
void TForm1::BuildBlock(std::size_t index, char letter)
{
    const int x = BlockColumnX[index % 5];
    const TBlockRowY &row = BlockRows[index / 5];
    TBlockControls &block = blocks_[index];

    auto makeEdit = [&](const QString &name, int y, const QString &text) {
        auto *edit = Make<TMaskEditEx>(Panel1, name, {x, y, BlockWidth, 21});
        edit->setAlignement(Qt::AlignRight);
        edit->setText(text);
        return edit;
    };
    block.first = makeEdit(BlockControlName("Add", letter, "1"), row.first, QStringLiteral("0"));
    block.second = makeEdit(BlockControlName("Add", letter, "2"), row.second, QStringLiteral("0"));
    block.rule = Make<TShape>(Panel1, QString::fromLatin1(RuleShapeNames[index]), {x, row.rule, BlockWidth, 1});
    block.answer = makeEdit(BlockControlName("Add", letter, "3"), row.answer, QString());
    block.bar = Make<TShape>(Panel1, BlockControlName("shp", letter, ""), {x, row.bar, BlockWidth, 6});
    block.bar->installEventFilter(this); // a double-click on a judged block's mark shows how
    block.remainder = makeEdit(BlockControlName("DivR", letter, ""), row.remainder, QStringLiteral("0"));
    SetFontColour(block.remainder, clGreen);
    block.remainder->hide();

    const QString name = SpokenLetter(letter);
    //: Screen reader: the name of a block's first number field; %1 is the block's letter A to J
    SetSpokenName(block.first, tr("Problem %1, first number").arg(name));
    //: Screen reader: the name of a block's second number field; %1 is the block's letter A to J
    SetSpokenName(block.second, tr("Problem %1, second number").arg(name));
    //: Screen reader: the name of a block's answer field; %1 is the block's letter A to J
    SetSpokenName(block.answer, tr("Problem %1, answer").arg(name));
    //: Screen reader: the name of a block's remainder field (division); %1 is the block's letter A to J
    SetSpokenName(block.remainder, tr("Problem %1, remainder").arg(name));
    for (QWidget *field : {static_cast<QWidget *>(block.first), static_cast<QWidget *>(block.second),
                           static_cast<QWidget *>(block.answer), static_cast<QWidget *>(block.remainder)})
        SetAccessibleTexts(field, [this, letter](QAccessible::Text t) {
            return t == QAccessible::Description ? BlockProblem(letter) : QString();
        });
    SetAccessibleTexts(block.bar, [this, letter](QAccessible::Text t) {
        if (t == QAccessible::Description)
            return QStringLiteral(""); // the name says it all
        if (t != QAccessible::Name)
            return QString();
        //: Screen reader: the name of a block's coloured mark with its verdict, as in
        //: "Problem A mark, right"; %1 is the block's letter, %2 the verdict
        return QCoreApplication::translate("TForm1", "Problem %1 mark, %2")
            .arg(SpokenLetter(letter), VerdictText(Block(letter).mark));
    });
}

// The learner's path: the tab row, the type choice, each answer and its remainder, "AGAIN",
// the operands, and the two digit counts. Hidden fields are skipped by the focus chain.
void TForm1::BuildTabOrder()
{
    std::vector<QWidget *> order{PageControl1->tabBar(), ptype};
    for (const TBlockControls &block : blocks_) {
        order.push_back(block.answer);
        order.push_back(block.remainder);
    }
    order.push_back(AddReset);
    for (const TBlockControls &block : blocks_) {
        order.push_back(block.first);
        order.push_back(block.second);
    }
    order.push_back(DAdd);
    order.push_back(DAdd2);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers()
{
    const std::array<void (TForm1::*)(), 4> clicks{&TForm1::SpeedButton1Click, &TForm1::SpeedButton2Click,
                                                   &TForm1::SpeedButton3Click, &TForm1::SpeedButton4Click};
    for (std::size_t i = 0; i < speedButtons_.size(); ++i) {
        const auto click = [this, handler = clicks[i]] { Guarded([this, handler] { (this->*handler)(); }); };
        connect(speedButtons_[i], &TSpeedButton::clicked, this, click);
        const practice::TPracticeType type = SpeedButtons[i].type;
        connect(new QShortcut(OperationKey(type), this), &QShortcut::activated, this, [this, type, click] {
            if (PageControl1->activePage() == TabSheet2)
                OperationShortcut(type);
            else
                click(); // on the welcome page the key does what a click on the picture does
        });
    }
    connect(new QShortcut(AgainKey, this), &QShortcut::activated, this, &TForm1::AgainShortcut);
    connect(new QShortcut(ShowHowKey, this), &QShortcut::activated, this, &TForm1::ShowHowShortcut);
    ConnectZoomKeys(this);
    connect(new QShortcut(FullScreenKey, this), &QShortcut::activated, this, &TForm1::FullScreenShortcut);
    // The platform's Quit keys, and Ctrl+Q where the platform has none (as on Windows).
    auto *quit = new QShortcut(this);
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setKeys(quitKeys);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    connect(TabSheet2, &TTabSheet::shown, this, [this] { Guarded([this] { TabSheet2Show(); }); });
}

void TForm1::ConnectWorkspaceHandlers()
{
    connect(ptype, &TRadioGroup::clicked, this, [this] { Guarded([this] { ptypeClick(); }); });
    for (TAdvSpinEdit *digits : {DAdd, DAdd2})
        connect(digits, &TAdvSpinEdit::changed, this, [this] { Guarded([this] { DAddChange(); }); });
    connect(AddReset, &TBitBtn::clicked, this, [this] { Guarded([this] { AddResetClick(); }); });
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const char letter = practice::BlockLetters[i];
        connect(blocks_[i].answer, &TMaskEditEx::exited, this,
                [this, letter] { Guarded([this, letter] { AnswerExit(letter); }); });
        connect(blocks_[i].remainder, &TMaskEditEx::exited, this,
                [this, letter] { Guarded([this, letter] { RemainderExit(letter); }); });
    }
}

// --- handlers -------------------------------------------------------------------------------

void TForm1::FormCreate()
{
    practice::Randomize();
    ReadDecimalSeparator();
}

void TForm1::SpeedButton1Click() { ShowPractice(practice::ptSubtraction); }
void TForm1::SpeedButton2Click() { ShowPractice(practice::ptAddition); }
void TForm1::SpeedButton3Click() { ShowPractice(practice::ptMultiplication); }
void TForm1::SpeedButton4Click() { ShowPractice(practice::ptDivision); }

// Showing the workspace deals for the type still selected; selecting the picture's type then deals
// again only when the selection really changes.
void TForm1::ShowPractice(practice::TPracticeType type)
{
    Nested([this] { PageControl1->setActivePage(TabSheet2); });
    ShowSign(type);
    Nested([this, type] { ptype->setItemIndex(type); });
}

// The operator sign between the two digit counts.
void TForm1::ShowSign(int practiceType)
{
    lblX->setText(ShownSign(practiceType));
    lblX->adjustSize();
    SetSpokenName(lblX, SpokenSign(practiceType));
}

// What screen readers get as the description of each of the block's fields, worked out when
// they ask: the problem as its operands and the selected type stand, and the verdict once the
// block is judged.
QString TForm1::BlockProblem(char letter) const
{
    const TBlockControls &block = Block(letter);
    QString problem = SpokenOperand(block.first->text()) + QLatin1Char(' ') + SpokenSign(ptype->itemIndex())
                      + QLatin1Char(' ') + SpokenOperand(block.second->text());
    if (block.mark != practice::bmNone)
        problem += QStringLiteral(", ") + VerdictText(block.mark);
    return problem;
}

// Ctrl+N on the workspace does what a click on "AGAIN" does: the press takes the focus first,
// so the focused field is judged, then the button clicks and deals.
void TForm1::AgainShortcut()
{
    if (PageControl1->activePage() != TabSheet2)
        return;
    AddReset->setFocus(Qt::ShortcutFocusReason);
    AddReset->click();
}

// Ctrl+1 ... Ctrl+4 on the workspace: as a click on the type option, the focus goes to the
// option first, so the focused answer or remainder is judged; then a fresh sheet of that type is
// dealt, once, whether the type changes (its switch deals) or was already chosen, as a picture
// always leads to a fresh sheet.
//
// From block A's answer the focus passes through the type option and back within one key press,
// which a screen reader takes as no move at all: the window says the field itself then.
void TForm1::OperationShortcut(practice::TPracticeType type)
{
    focusBounced_ = Block('A').answer->hasFocus();
    ptype->button(type)->setFocus(Qt::ShortcutFocusReason);
    Guarded([this, type] {
        if (ptype->itemIndex() != type)
            Nested([this, type] { ptype->setItemIndex(type); });
        else
            Deal();
    });
    focusBounced_ = false;
}

// F1 on either page: the press moves the focus out of the control that has it, so a focused
// field is judged first and becomes the last answer; then the "Show how" window shows it.
void TForm1::ShowHowShortcut()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() != this)
        focus = nullptr;
    focusBeforeShowHow_ = focus;
    if (focus)
        focus->clearFocus(); // a field's exit handler runs here, error box and all
    OpenShowHow(0);
}

void TForm1::OpenShowHow(char letter)
{
    if (!showHow_) {
        showHow_ = new TShowHow(this, divisionLayout_);
        if (school_)
            showHow_->SetSchool(*school_);
        // The zoom keys work from it too, and it is drawn at the main window's zoom.
        ConnectZoomKeys(showHow_);
        if (shownZoom_ != 100)
            ZoomWindow(*showHow_, shownZoom_ / 100.0);
        // Closing gives the focus back to the control that had it, without a focus change that
        // would judge anything.
        connect(showHow_, &TShowHow::StepAnnounced, this, &TForm1::Announce);
        connect(showHow_, &QDialog::finished, this, [this] {
            if (FillsScreen())
                FitZoomToWindow(); // the sheet takes back the room "Show how" had
            activateWindow();
            if (focusBeforeShowHow_ && focusBeforeShowHow_->isVisible())
                focusBeforeShowHow_->setFocus(Qt::ActiveWindowFocusReason);
        });
    }
    const char shown = letter ? letter : lastAnswer_;
    explained_ = shown;
    showHow_->ShowProblem(JudgedProblem(shown), JudgedBlocks(shown));
    if (!showHow_->isVisible()) {
        showHow_->adjustSize();
        // Filling the screen, the sheet makes room for it where a smaller step does.
        if (FillsScreen()) {
            showHowOpening_ = true;
            FitZoomToWindow();
            showHowOpening_ = false;
            showHow_->adjustSize();
        }
        PlaceShowHow(shown, !movedForShowHow_);
    }
    showHow_->show();
    showHow_->raise();
    showHow_->activateWindow();
}

// The "Show how" window opens clear of the ten blocks, the last-answer line and the score where
// the screen has room, and never over the block it explains. The main window moves for it once in
// the program's run at most, where that makes the room (and again when a zoom step resizes it); a
// learner who moves it back keeps it there. Open, it follows the main window (FollowMainWindow).
void TForm1::PlaceShowHow(char explained, bool mayMoveMain)
{
    // The blocks' places are needed before the workspace page was ever shown (F1 on the welcome
    // page opens the window too).
    EnsureWorkspacePage();
    // Where a control stands on the screen while its page is on display: the pages lie over each
    // other, so the one on display gives the workspace's place on the welcome page too.
    const QPoint page = PageControl1->activePage()->mapToGlobal(QPoint(0, 0));
    const auto onScreen = [this, page](const QWidget *control) {
        return QRect(control->mapTo(TabSheet2, QPoint(0, 0)) + page, control->size());
    };
    TPlacementRequest request;
    request.main = frameGeometry();
    request.room = screen() ? screen()->availableGeometry() : request.main;
    for (const char letter : practice::BlockLetters) {
        const TBlockControls &block = Block(letter);
        QRect area;
        for (const QWidget *control : std::initializer_list<const QWidget *>{block.first, block.second, block.answer,
                                                                              block.bar, block.remainder})
            area |= onScreen(control);
        request.inSight.push_back(area);
        if (letter == explained)
            request.explained = area;
    }
    // The last-answer line from its caption to the AGAIN button, however long its text is now.
    const QRect caption = onScreen(findChild<QLabel *>(QStringLiteral("Label13")));
    QRect line = caption | onScreen(lblAddRes);
    line.setRight(std::max(line.right(), onScreen(AddReset).left() - 1));
    request.inSight.push_back(line);
    request.inSight.emplace_back(StatusBar1->panel(0)->mapToGlobal(QPoint(0, 0)), StatusBar1->panel(0)->size());
    // Before its first showing the window has no frame yet: it gets one like the main window's.
    request.window = showHow_->size() + (showHow_->isWindow() && showHow_->testAttribute(Qt::WA_WState_Created)
                                             ? showHow_->frameGeometry().size() - showHow_->size()
                                             : frameGeometry().size() - size());
    request.mayMoveMain = mayMoveMain;
    const TPlacement placement = PlaceBeside(request);
    if (placement.main) {
        move(*placement.main);
        movedForShowHow_ = true;
    }
    showHow_->move(placement.window);
}

void TForm1::SetDivisionLayout(TDivisionLayout layout)
{
    divisionLayout_ = layout;
    if (showHow_)
        showHow_->SetDivisionLayout(layout);
}

void TForm1::SetSchool(const practice::TSchool &school)
{
    school_ = school;
    if (showHow_)
        showHow_->SetSchool(school);
}

std::optional<TJudgedProblem> TForm1::JudgedProblem(char letter) const
{
    if (letter == 0)
        return std::nullopt;
    return Block(letter).judged;
}

std::vector<TJudgedProblem> TForm1::JudgedBlocks(char except) const
{
    std::vector<TJudgedProblem> judged;
    for (const char letter : practice::BlockLetters)
        if (letter != except && Block(letter).judged)
            judged.push_back(*Block(letter).judged);
    return judged;
}

// A double-click on a judged block's mark shows that block, one on the last-answer line the last
// answer; a mark not yet judged shows nothing.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lblAddRes) {
            focusBeforeShowHow_ = QApplication::focusWidget();
            OpenShowHow(0);
            return true;
        }
        for (const char letter : practice::BlockLetters)
            if (watched == Block(letter).bar) {
                if (Block(letter).judged) {
                    focusBeforeShowHow_ = QApplication::focusWidget();
                    OpenShowHow(letter);
                }
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::ptypeClick()
{
    const bool division = ptype->itemIndex() >= practice::ptDivision;
    for (QLabel *heading : {Label8, Label10})
        heading->setVisible(division);
    for (TBlockControls &block : blocks_)
        block.remainder->setVisible(division);
    ShowSign(ptype->itemIndex());
    newType_ = SpokenTypeName(ptype->itemIndex());
    Deal();
}

void TForm1::TabSheet2Show() { Deal(); }
void TForm1::DAddChange() { Deal(); }
void TForm1::AddResetClick() { Deal(); }

// A deal writes its field texts when it has them all, before it moves the focus: a second
// operand drawn again for the order of subtraction and division reaches its field once, and a
// screen reader hears one change per field.
void TForm1::Deal()
{
    const TQuietFields quiet; // a screen reader hears the field the focus comes to, not forty rewrites
    ++dealDepth_;
    try {
        practice::GenerateSheet(*this);
    } catch (...) {
        --dealDepth_;
        WriteDealtFields();
        throw;
    }
    --dealDepth_;
    WriteDealtFields();
}

void TForm1::WriteDealtFields()
{
    for (auto &[control, text] : std::exchange(dealtFields_, {})) {
        if (control->text() == text)
            continue;
        control->setText(text);
    }
}

void TForm1::AnswerExit(char letter)
{
    Judge([this, letter] { practice::CheckAnswer(TPracticeSheet::Block(letter), tally_); });
}
void TForm1::RemainderExit(char letter)
{
    Judge([this, letter] { practice::CheckDivision(TPracticeSheet::Block(letter), tally_); });
}

// A check, and when it judged the block, one announcement of its verdict and the new score: a
// screen reader speaks it wherever the focus is, before the field the focus moves to.
void TForm1::Judge(const std::function<void()> &check)
{
    verdict_ = practice::bmNone;
    check();
    const practice::TBlockMark verdict = std::exchange(verdict_, practice::bmNone);
    if (verdict == practice::bmNone)
        return;
    //: Screen reader: spoken after each judged block; %1 is the verdict (right or wrong),
    //: %2 the score line of the status bar
    Announce(QCoreApplication::translate("TForm1", "%1. %2", "verdict and score").arg(VerdictText(verdict), spokenScore_));
}

// --- the error boundary ---------------------------------------------------------------------

void TForm1::Guarded(const std::function<void()> &handler)
{
    ++handlerDepth_;
    try {
        handler();
    } catch (...) {
        // Inside an outer handler the failure goes on to the setting that ran this one (Nested).
        if (!nestedFailure_)
            nestedFailure_ = std::current_exception();
    }
    --handlerDepth_;
    if (handlerDepth_ > 0 || !nestedFailure_)
        return;
    try {
        std::rethrow_exception(std::exchange(nestedFailure_, nullptr));
    } catch (const practice::Exception &error) {
        ShowError(Words(error.Text())); // the whole message: a quoted text may hold a NUL
    } catch (const std::exception &error) {
        ShowError(FromWin1252(error.what()));
    } catch (...) {
        //: Error box, for a failure that has no message of its own
        ShowError(tr("Unknown error"));
    }
}

void TForm1::Nested(const std::function<void()> &setting)
{
    setting();
    if (nestedFailure_)
        std::rethrow_exception(std::exchange(nestedFailure_, nullptr));
}

void TForm1::ShowError(QString message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += QLatin1Char('.');
    // A message quoting a pasted text of megabytes would take the box minutes to lay out: show
    // its beginning and its end.
    constexpr qsizetype shownEnds = 500;
    if (message.size() > 2 * shownEnds + 1)
        message = message.left(shownEnds) + QChar(0x2026) + message.right(shownEnds);
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), QString(), QMessageBox::Ok,
                    this);
    // The message quotes a field's text as it stood, which may look like markup: never rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Hand the activation back to the window, whose focused field gets the focus again (not an exit).
    activateWindow();
}

// --- the sheet over the controls -------------------------------------------------------------

TForm1::TBlockControls &TForm1::Block(char letter) { return blocks_.at(BlockIndex(letter)); }
const TForm1::TBlockControls &TForm1::Block(char letter) const { return blocks_.at(BlockIndex(letter)); }

TMaskEditEx *TForm1::FieldControl(char letter, TBlockField field) const
{
    const TBlockControls &block = Block(letter);
    switch (field) {
    case TBlockField::First: return block.first;
    case TBlockField::Second: return block.second;
    case TBlockField::Answer: return block.answer;
    case TBlockField::Remainder: break;
    }
    return block.remainder;
}

int TForm1::PracticeType() const { return ptype->itemIndex(); }
int TForm1::FirstDigits() const { return DAdd->value(); }
int TForm1::SecondDigits() const { return DAdd2->value(); }

void TForm1::SetSecondDigits(int count)
{
    Nested([this, count] { DAdd2->setValue(count); });
}

std::string TForm1::Field(char letter, TBlockField field) const
{
    TMaskEditEx *control = FieldControl(letter, field);
    for (const auto &[dealt, text] : dealtFields_)
        if (dealt == control)
            return ToWin1252(text);
    return ToWin1252(control->text());
}

// A text written as it already stands is left alone: rewriting it would tell screen readers of
// a change that is none, and a deal writes forty fields.
void TForm1::SetField(char letter, TBlockField field, const std::string &text)
{
    TMaskEditEx *control = FieldControl(letter, field);
    const QString shown = FromWin1252(text);
    if (dealDepth_ > 0) {
        for (auto &[dealt, pending] : dealtFields_)
            if (dealt == control) {
                pending = shown;
                return;
            }
        dealtFields_.emplace_back(control, shown);
        return;
    }
    if (control->text() == shown)
        return;
    control->setText(shown);
}

void TForm1::SetMark(char letter, practice::TBlockMark mark)
{
    TBlockControls &block = Block(letter);
    block.bar->setBrushColor(MarkFill(mark));
    block.mark = mark;
    block.judged.reset();
    if (mark != practice::bmNone) {
        block.judged = TJudgedProblem{ptype->itemIndex(), ToWin1252(block.first->text()),
                                      ToWin1252(block.second->text()), ToWin1252(block.answer->text()),
                                      ToWin1252(block.remainder->text()), mark == practice::bmCorrect};
        lastAnswer_ = letter;
        // An open "Show how" window follows every new judgement.
        if (showHow_ && showHow_->isVisible()) {
            explained_ = letter;
            showHow_->ShowProblem(block.judged, JudgedBlocks(letter));
            FollowMainWindow();
        }
    }
    if (mark != practice::bmNone)
        verdict_ = mark;
}

void TForm1::SetLastAnswer(const std::string &line)
{
    lblAddRes->setText(FromWin1252(line));
    lblAddRes->adjustSize();
    if (line.empty()) {
        lastAnswer_ = 0; // a fresh sheet: nothing judged on it yet
        explained_ = 0;
        if (showHow_ && showHow_->isVisible())
            showHow_->ShowProblem(std::nullopt);
    }
    SetSpokenName(lblAddRes, lblAddRes->text());
}

void TForm1::SetScoreLine(const std::string &line)
{
    spokenScore_ = Spoken(FromWin1252(line));
    StatusBar1->setPanelText(0, FromWin1252(line));
    SetSpokenName(StatusBar1->panel(0), spokenScore_);
}

void TForm1::ShowLastAnswer(const practice::TText &line)
{
    lblAddRes->setText(Words(line));
    lblAddRes->adjustSize();
    SetSpokenName(lblAddRes, SpokenWords(line));
}

void TForm1::ShowScoreLine(const practice::TText &line)
{
    spokenScore_ = SpokenWords(line);
    StatusBar1->setPanelText(0, Words(line));
    SetSpokenName(StatusBar1->panel(0), spokenScore_); // the panel says what the bar says
}

// Moving the focus can run the exit handlers of the field that had it. A screen reader speaks
// the field and its new problem as the focus arrives, unless the field had the focus already
// (also when an operation key took it through the type choice and back): it then takes the
// focus as nothing new, and the window says it instead.
void TForm1::FocusFirstAnswer()
{
    WriteDealtFields();
    TMaskEditEx *answer = Block('A').answer;
    const bool silent = std::exchange(focusBounced_, false) || answer->hasFocus();
    const QString type = std::exchange(newType_, QString());
    if (!silent && !type.isEmpty())
        Announce(type); // before the field the focus brings
    Nested([answer] { answer->setFocus(Qt::OtherFocusReason); });
    if (!silent || !answer->hasFocus())
        return;
    //: Screen reader: spoken after a fresh sheet is dealt, when the focus was already in the
    //: first answer field; %1 is the field's name, %2 its problem ("Problem A, answer. 3 + 4")
    const QString field = QCoreApplication::translate("TForm1", "%1. %2", "field and problem")
                              .arg(answer->accessibleName(), BlockProblem('A'));
    //: Screen reader: a new practice type, then the first answer field of its sheet
    //: ("Division. Problem A, answer. 8 ÷ 2")
    Announce(type.isEmpty() ? field : QCoreApplication::translate("TForm1", "%1. %2", "type and field").arg(type, field));
}

// Each announcement goes to the next notification in turn, so that one handler may make two
// (a verdict, then a new sheet) and each keeps its own text until a screen reader read it.
void TForm1::Announce(const QString &text)
{
    announcements_[nextAnnouncement_]->announce(text);
    nextAnnouncement_ = (nextAnnouncement_ + 1) % announcements_.size();
}

void TForm1::ProcessPendingMessages()
{
    Nested([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

// --- window events ----------------------------------------------------------------------------

// The page control and the status bar follow the window's size (and the sheet's panel follows
// its page); every other control keeps its place. Maximised or full screen, the window shows the
// sheet at the largest zoom step that fits, centred.
void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (FillsScreen())
        FitZoomToWindow();
    LayOutSheet();
    FollowMainWindow();
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    FollowMainWindow();
}

void TForm1::LayOutSheet()
{
    const qreal zoom = shownZoom_ / 100.0;
    QRect area = rect();
    if (FillsScreen()) {
        const QSize sheet = Zoomed(ClientSize, zoom).boundedTo(size());
        area = QRect(QPoint((width() - sheet.width()) / 2, (height() - sheet.height()) / 2), sheet);
    }
    const int bar = Zoomed(StatusBarHeight, zoom);
    PageControl1->setGeometry(area.x(), area.y(), area.width(), area.height() - bar);
    StatusBar1->setGeometry(area.x(), area.y() + area.height() - bar, area.width(), bar);
}

// The first time the window shows: at the zoom asked for where the screen has room for it (else
// at the largest step it has room for, with a note), centred on the desktop, the focus on the
// tab row.
void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    if (!FitsOnScreen(zoomPercent_)) {
        const int asked = zoomPercent_;
        while (zoomPercent_ > ZoomSteps.front() && !FitsOnScreen(zoomPercent_))
            zoomPercent_ = NextZoomStep(zoomPercent_, -1).value_or(ZoomSteps.front());
        ShowZoom(zoomPercent_);
        resize(Zoomed(ClientSize, zoomPercent_ / 100.0));
        ShowZoomNote(asked);
    }
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.setSize(size() + FrameMargins());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Filling the screen the sheet takes the largest step that fits; back in a window, the zoom
    // it had before.
    filledChoice_.reset();
    if (FillsScreen())
        FitZoomToWindow();
    else if (shownZoom_ != zoomPercent_)
        ShowZoom(zoomPercent_);
    LayOutSheet();
    FollowMainWindow();
}

// --- zoom ---------------------------------------------------------------------------------------

void TForm1::SetZoom(int percent)
{
    const int step = NearestZoomStep(percent);
    if (FillsScreen()) {
        filledChoice_ = step;
        FitZoomToWindow();
        return;
    }
    zoomPercent_ = step;
    ShowZoom(step);
    ResizeToZoom();
}

void TForm1::ConnectZoomKeys(QWidget *window)
{
    for (const TZoomKey &key : ZoomKeys)
        connect(new QShortcut(QKeySequence(key.key), window), &QShortcut::activated, this,
                [this, direction = key.direction] { ZoomShortcut(direction); });
}

// A step larger, smaller or back to 100 %; a step the screen has no room for is refused with a
// note in the status bar, and the window stays as it is.
void TForm1::ZoomShortcut(int direction)
{
    const int target = direction == 0 ? ZoomSteps.front() : NextZoomStep(shownZoom_, direction).value_or(shownZoom_);
    if (target == shownZoom_)
        return;
    const bool fits = FillsScreen() ? Zoomed(ClientSize, target / 100.0).width() <= width()
                                          && Zoomed(ClientSize, target / 100.0).height() <= height()
                                    : FitsOnScreen(target);
    if (!fits) {
        ShowZoomNote(target);
        return;
    }
    SetZoom(target);
}

void TForm1::ShowZoom(int percent)
{
    shownZoom_ = percent;
    const qreal zoom = percent / 100.0;
    ZoomWindow(*this, zoom);
    LayOutSheet();
    if (showHow_) {
        ZoomWindow(*showHow_, zoom);
        if (showHow_->isVisible()) {
            showHow_->adjustSize();
            // The window grew or shrank for the zoom: it may move again to leave "Show how" room.
            FollowMainWindow(!FillsScreen());
        }
    }
}

bool TForm1::FillsScreen() const { return isMaximized() || isFullScreen(); }

QSize TForm1::FrameMargins() const
{
    return testAttribute(Qt::WA_WState_Created) && isVisible() ? frameGeometry().size() - size() : QSize();
}

bool TForm1::FitsOnScreen(int percent) const
{
    const QScreen *screen = this->screen();
    if (!screen)
        return true;
    const QSize needed = Zoomed(ClientSize, percent / 100.0) + FrameMargins();
    const QSize room = screen->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The window takes the size of the zoom shown, and moves as little as keeps it on the screen.
void TForm1::ResizeToZoom()
{
    resize(Zoomed(ClientSize, shownZoom_ / 100.0));
    const QScreen *screen = this->screen();
    if (!screen || !isVisible())
        return;
    const QRect room = screen->availableGeometry();
    QRect frame(frameGeometry().topLeft(), size() + FrameMargins());
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    if (frame.topLeft() != frameGeometry().topLeft())
        move(frame.topLeft());
}

// Maximised or full screen: the learner's step while it fits, else the largest that fits.
//
// With "Show how" open the sheet also leaves it room beside or above or below the ten blocks, so
// that it covers none of them, as long as a step does.
void TForm1::FitZoomToWindow()
{
    int fit = ZoomSteps.front();
    for (const int step : ZoomSteps) {
        const QSize sheet = Zoomed(ClientSize, step / 100.0);
        if (sheet.width() <= width() && sheet.height() <= height() && LeavesRoomForShowHow(step))
            fit = step;
    }
    const int target = filledChoice_ ? std::min(*filledChoice_, fit) : fit;
    if (target != shownZoom_)
        ShowZoom(target);
}

// Whether, with the sheet centred in the window at `percent`, an open "Show how" window at that
// zoom has room left or right of the ten blocks, or above or below them, on the screen.
bool TForm1::LeavesRoomForShowHow(int percent) const
{
    const bool open = showHow_ && showHow_->isVisible();
    if (!open && !showHowOpening_)
        return true;
    const qreal zoom = percent / 100.0;
    const qreal scale = zoom / (shownZoom_ / 100.0);
    // About as much larger as the zoom; before it first shows, with a frame like the main window's.
    const QSize frame = open ? showHow_->frameGeometry().size() : showHow_->size() + (frameGeometry().size() - size());
    const QSize dialog = frame * scale;
    // The blocks at 100 %, in the sheet: the page's inset and the sheet's panel, the first
    // column's left edge to the last one's right, the first operands to the last remainders.
    constexpr QRect Blocks(QPoint(4 + 42, 20 + 6 + 68 + 16), QPoint(4 + 458 + 80 - 1, 20 + 6 + 68 + 266 + 21 - 1));
    const QSize sheet = Zoomed(ClientSize, zoom);
    const QPoint origin = mapToGlobal(QPoint((width() - sheet.width()) / 2, (height() - sheet.height()) / 2));
    const QRect blocks = Zoomed(Blocks, zoom).translated(origin);
    const QRect room = screen() ? screen()->availableGeometry() : frameGeometry();
    return blocks.left() - room.left() >= dialog.width() || room.right() - blocks.right() >= dialog.width()
           || blocks.top() - room.top() >= dialog.height() || room.bottom() - blocks.bottom() >= dialog.height();
}

// The refusal stands where the hint stands, for a few seconds, and a screen reader hears it.
void TForm1::ShowZoomNote(int percent)
{
    //: Status bar, right panel (324 pixels at 100 %): a zoom step refused because the window
    //: would not fit on the screen; %1 is the step in percent, such as 250
    const QString note = tr("%1% does not fit on this screen").arg(percent);
    StatusBar1->setPanelText(1, note);
    SetSpokenName(StatusBar1->panel(1), note);
    Announce(Spoken(note));
    if (!zoomNoteTimer_) {
        zoomNoteTimer_ = new QTimer(this);
        zoomNoteTimer_->setSingleShot(true);
        connect(zoomNoteTimer_, &QTimer::timeout, this, [this] {
            StatusBar1->setPanelText(1, TabHint());
            SetSpokenName(StatusBar1->panel(1), TabHint());
        });
    }
    zoomNoteTimer_->start(ZoomNoteMs);
}

QString TForm1::TabHint()
{
    //: Status bar, right panel (324 pixels): the hint how to move on
    return tr("Use 'Tab' to move to next answer block");
}

// F11 fills the screen, and F11 again gives the window back as it was (maximised or not).
void TForm1::FullScreenShortcut()
{
    if (isFullScreen()) {
        if (maximisedBeforeFullScreen_)
            showMaximized();
        else
            showNormal();
        return;
    }
    maximisedBeforeFullScreen_ = isMaximized();
    showFullScreen();
}

// An open "Show how" window follows the main window wherever it goes, once the move or the
// resize is done: beside the sheet, never over the block it explains.
void TForm1::FollowMainWindow(bool mayMoveMain)
{
    followMayMoveMain_ = followMayMoveMain_ || mayMoveMain;
    if (!showHow_ || !showHow_->isVisible() || followPending_)
        return;
    followPending_ = true;
    QTimer::singleShot(0, this, [this] {
        followPending_ = false;
        if (showHow_ && showHow_->isVisible())
            PlaceShowHow(explained_, std::exchange(followMayMoveMain_, false));
    });
}

// The user's decimal symbol, or a full stop when it is not one Windows-1252 character.
void TForm1::ReadDecimalSeparator()
{
    const std::string symbol = ToWin1252(QLocale::system().decimalPoint());
    practice::SetDecimalSeparator(symbol.size() == 1 && symbol != "?" ? symbol[0] : '.');
}
