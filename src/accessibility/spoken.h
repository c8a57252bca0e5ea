#pragma once
// What a screen reader is given to speak: the one door every name, description, announcement and
// line of the working passes through on its way to a screen reader, so that it is worded for the
// ear in every language.
//
// The screen keeps its texts as they stand ("Score: 1 from 2 [ 50% ]"); a screen reader gets
// them worded as a teacher would say them ("Score 1 from 2, 50 percent"). A desktop's speech
// reads punctuation out by name (colon, bracket, semicolon, quotation mark, middle dot, dash),
// and German and Dutch speech read a number before a closing full stop as an ordinal ("5." is
// "fifth"); the texts given here hold none of it.

#include <QString>

class QWidget;

#include "practice/text.h"

// A shown text worded for the ear, in the learner's language:
//  - an operator sign between two numbers (+, -, −, x, ×, ·, : and ÷ spaced, and =) becomes the
//    language's spoken sign, and a minus before a number its spoken minus;
//  - a per cent sign after a number becomes the word;
//  - a colon, a semicolon, a spaced dash and a bracket become a pause (a comma); quotation marks
//    and a leading "#" go, an apostrophe inside a word stays;
//  - a text ending in a number ends in a comma, which speech reads as a pause, so that neither
//    the text's full stop nor the one a screen reader adds makes it an ordinal.
// An empty text stays empty; a null text stays null.
QString Spoken(const QString &shown);

// A practice text worded for the ear: its spoken pattern where the screen's pattern is set out
// for the eye (the score line, a division with its remainder), filled with the same arguments,
// then through Spoken().
QString SpokenWords(const practice::TText &text);

// The operator sign of a practice type (0 addition ... 3 division) as speech reads it best: a
// true minus and times sign in English, the spoken word where the language's speech reads the
// school's sign badly.
QString SpokenSign(int practiceType);

// The equals sign as the language says it between two numbers.
QString SpokenEquals();

// A sign the screen writes ("+", "-", "−", "x", "×", "·", ":", "÷", "/", "=") as the
// language says it; the empty text for any other character.
QString SpokenSignOf(QChar sign);

// Gives a widget of Qt's own (a label, a button, a dialog) the spoken form of `shown` as the name
// or the description a screen reader reads; the screen keeps `shown`.
void SetSpokenName(QWidget *widget, const QString &shown);
void SetSpokenDescription(QWidget *widget, const QString &shown);
