<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Command line</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the usage (terminal line, about 50 characters)</extracomment>
        <translation>Toon deze hulp en stop.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <extracomment>--version in the usage (terminal line, about 50 characters)</extracomment>
        <translation>Toon de versie van het programma en stop.</translation>
    </message>
    <message>
        <source>Speak the language CODE instead of the desktop&apos;s.</source>
        <extracomment>--language CODE in the usage (terminal line, about 50 characters; keep the word CODE)</extracomment>
        <translation>Gebruik de taal CODE in plaats van die van het bureaublad.</translation>
    </message>
    <message numerus="yes">
        <source>Tallimo speaks %n language(s); CODE is one of:
</source>
        <extracomment>Usage, before the list of language codes; %n is how many there are (terminal line)</extracomment>
        <translation>
            <numerusform>Tallimo spreekt %n taal; CODE is een van:
</numerusform>
            <numerusform>Tallimo spreekt %n talen; CODE is een van:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: %1 [options]
Mental arithmetic practice: sheets of ten written sums, each judged as you leave its answer.

Options:
</source>
        <extracomment>Usage, its head; %1 is the program&apos;s name (terminal lines; keep &quot;[options]&quot; as it stands)</extracomment>
        <translation>Gebruik: %1 [options]
Rekenen oefenen: bladen met tien sommen onder elkaar; elke som wordt nagekeken zodra je het antwoordvak verlaat.

Opties:
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options (-platform, -style, -reverse and the like) are accepted too.
With no options the program opens its window; the keys are listed in %1(1).
</source>
        <extracomment>Usage, its end; %1 is the program&apos;s name, %1(1) its manual page (terminal lines)</extracomment>
        <translation>
De eigen opties van Qt (-platform, -style, -reverse en dergelijke) werken ook.
Zonder opties opent het programma zijn venster; de toetsen staan in %1(1).
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing a word outside any option; %1 is that word</extracomment>
        <translation>onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing --language with a code not shipped; %1 is that code (the list follows)</extracomment>
        <translation>onbekende taal ‘%1’.</translation>
    </message>
    <message>
        <source>Write the working in the &quot;Show how&quot; window as the schools of CODE do, a country or language code (default: the desktop&apos;s region).</source>
        <extracomment>--school CODE in the usage (terminal lines; keep &quot;Show how&quot; as the window&apos;s title reads in your language, and the word CODE)</extracomment>
        <translation>Schrijf de sommen in het venster ‘Zo reken je het’ zoals de scholen van CODE dat doen; CODE is een lands- of taalcode (standaard: de regio van het bureaublad).</translation>
    </message>
    <message>
        <source>The schools --school knows; CODE is one of these, or a language or a country alone (de, AT):
</source>
        <extracomment>Usage, before the list of the codes --school takes (terminal line)</extracomment>
        <translation>De scholen die --school kent; CODE is een van deze codes, of alleen een taal of een land (de, AT):
</translation>
    </message>
    <message>
        <source>unknown school &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing --school with a code it does not know; %1 is that code (the list follows)</extracomment>
        <translation>onbekende school ‘%1’.</translation>
    </message>
    <message>
        <source>Set out long division in the &quot;Show how&quot; window in LAYOUT, whatever the school (default: the school&apos;s own).</source>
        <extracomment>--division-layout LAYOUT in the usage (terminal lines; keep &quot;Show how&quot; as the window&apos;s title reads in your language, and the word LAYOUT; the layouts are listed after the options)</extracomment>
        <translation>Schrijf de deling in het venster ‘Zo reken je het’ op in de vorm LAYOUT, welke school ook gekozen is (standaard: de vorm van de school).</translation>
    </message>
    <message>
        <source>the divisor left of a bracket, the quotient above</source>
        <extracomment>Usage, the list of division layouts: the English one (terminal line, about 50 characters)</extracomment>
        <translation>de deler links van een haak, de uitkomst erboven</translation>
    </message>
    <message>
        <source>dividend : divisor = quotient, the working below</source>
        <extracomment>Usage, the list of division layouts: the German one (terminal line, about 50 characters)</extracomment>
        <translation>deeltal : deler = uitkomst, de uitwerking eronder</translation>
    </message>
    <message>
        <source>the divisor right of the dividend, the quotient under it</source>
        <extracomment>Usage, the list of division layouts: the potence of France, Spain, Italy, Brazil and Russia (terminal line, about 50 characters)</extracomment>
        <translation>de deler rechts van het deeltal, de uitkomst eronder</translation>
    </message>
    <message>
        <source>the quotient above a rule over dividend : divisor</source>
        <extracomment>Usage, the list of division layouts: the Polish one (terminal line, about 50 characters)</extracomment>
        <translation>de uitkomst boven een streep, boven deeltal : deler</translation>
    </message>
    <message>
        <source>divisor / dividend \ quotient on one line</source>
        <extracomment>Usage, the list of division layouts: the Dutch staartdeling (terminal line, about 50 characters)</extracomment>
        <translation>deler / deeltal \ uitkomst op één regel</translation>
    </message>
    <message>
        <source>bites of the divisor taken off, their counts beside them</source>
        <extracomment>Usage, the list of division layouts: the Dutch bites (hapjes; terminal line, about 50 characters)</extracomment>
        <translation>hapjes van de deler eraf, hoe vaak ernaast</translation>
    </message>
    <message>
        <source>The layouts of long division; LAYOUT is one of:
</source>
        <extracomment>Usage, before the list of the division layouts (terminal line; keep LAYOUT)</extracomment>
        <translation>De vormen van de deling; LAYOUT is een van deze:
</translation>
    </message>
    <message>
        <source>unknown division layout &apos;%1&apos;; use one of %2.</source>
        <extracomment>Terminal, refusing --division-layout with another value; %1 is that value, %2 the values it takes, as they stand (&quot;english, german, ...&quot;)</extracomment>
        <translation>onbekende vorm van de deling ‘%1’; gebruik een van deze: %2.</translation>
    </message>
    <message>
        <source>Open the window zoomed to PERCENT: 100, 125, 150, 175, 200, 250 or 300, or the nearest of these (Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom it later).</source>
        <extracomment>--zoom PERCENT in the usage (terminal lines; keep the word PERCENT and the numbers; Ctrl+Plus, Ctrl+Minus and Ctrl+0 as your keyboard&apos;s keys are named)</extracomment>
        <translation>Open het venster vergroot tot PERCENT: 100, 125, 150, 175, 200, 250 of 300, of tot de dichtstbijzijnde daarvan (Ctrl+Plus, Ctrl+Min en Ctrl+0 veranderen het later).</translation>
    </message>
    <message>
        <source>unknown zoom &apos;%1&apos;; use a percentage from 100 to 300, such as 150.</source>
        <extracomment>Terminal, refusing --zoom with a value that is not a zoom; %1 is that value (keep the numbers as they stand)</extracomment>
        <translation>onbekende vergroting ‘%1’; gebruik een percentage van 100 tot 300, bijvoorbeeld 150.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Error box, when a text is not a whole number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>‘%1’ is geen heel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>Error box, when a text is not a decimal number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>‘%1’ is geen kommagetal</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>Error box, when a difference is too large to work out</extracomment>
        <translation>Het getal is te groot</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>Error box, when a division problem&apos;s second number is 0</extracomment>
        <translation>Delen door nul kan niet</translation>
    </message>
</context>
<context>
    <name>Last answer</name>
    <message>
        <source>%1 + %2 = %3</source>
        <extracomment>Last-answer line of addition; %1 + %2 = %3, numbers of up to 12 digits; 319 pixels</extracomment>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 - %2 = %3</source>
        <extracomment>Last-answer line of subtraction; %1 - %2 = %3; 319 pixels</extracomment>
        <translation>%1 - %2 = %3</translation>
    </message>
    <message>
        <source>%1 x %2 = %3</source>
        <extracomment>Last-answer line of multiplication, with the school&apos;s times sign; 319 pixels</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3</source>
        <extracomment>Last-answer line of division without remainder, with the school&apos;s division sign; 319 pixels</extracomment>
        <translation>%1 : %2 = %3</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4</source>
        <extracomment>Last-answer line of division with a remainder %4, with the school&apos;s division sign and word; 319 pixels</extracomment>
        <translation>%1 : %2 = %3 rest %4</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Mental arithmetic practice</source>
        <extracomment>Drawn in the banner picture of the welcome page, after the name TALLIMO: what Tallimo practises, in one line of about 260 pixels (normal letters, 15 pixels high; it is drawn smaller when longer, down to 12 pixels). Tallimo practises written sums worked in columns on paper: use your school&apos;s word for that, not the one for mental arithmetic. Begin with a capital.</extracomment>
        <translation>Rekenen oefenen</translation>
    </message>
    <message>
        <source>Sharpen your mental maths!</source>
        <extracomment>Drawn on the cover picture of the welcome page, in white under the name TALLIMO: a short call to the child to practise written sums (not mental arithmetic), in one line of about 158 pixels (bold letters, 9 pixels high; drawn smaller when longer, down to 8 pixels).</extracomment>
        <translation>Word een kei in cijferen!</translation>
    </message>
    <message>
        <source>ADDITION</source>
        <extracomment>Drawn on the addition picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;ADDITION&quot;), about 90 pixels at most</extracomment>
        <translation>PLUSSOMMEN</translation>
    </message>
    <message>
        <source>SUBTRACTION</source>
        <extracomment>Drawn on the subtraction picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;SUBTRACTION&quot;), about 90 pixels at most</extracomment>
        <translation>MINSOMMEN</translation>
    </message>
    <message>
        <source>MULTIPLICATION</source>
        <extracomment>Drawn on the multiplication picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;MULTIPLICATION&quot;), about 90 pixels at most</extracomment>
        <translation>KEERSOMMEN</translation>
    </message>
    <message>
        <source>DIVISION</source>
        <extracomment>Drawn on the division picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;DIVISION&quot;), about 90 pixels at most</extracomment>
        <translation>DEELSOMMEN</translation>
    </message>
</context>
<context>
    <name>Schools</name>
    <message>
        <source>United States</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Verenigde Staten</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Verenigd Koninkrijk</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Austria</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <extracomment>Show how window and the command line: the German-speaking schools of Switzerland (a short name)</extracomment>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Belgium (French-speaking)</source>
        <extracomment>Show how window and the command line: the French-speaking schools of Belgium (a short name)</extracomment>
        <translation>België (Franstalig)</translation>
    </message>
    <message>
        <source>Spain</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>Mexico</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Italy</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Italië</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>Belgium (Flanders)</source>
        <extracomment>Show how window and the command line: the Dutch-speaking schools of Belgium (a short name)</extracomment>
        <translation>België (Vlaanderen)</translation>
    </message>
    <message>
        <source>Poland</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Brazil</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>Portugal</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Russia</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Rusland</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Score: %1 from %2 [ %3% ]</source>
        <extracomment>Status bar, left panel of 248 pixels: %1 right answers from %2 judged, %3 per cent of them right</extracomment>
        <translation>Score: %1 van %2 [ %3% ]</translation>
    </message>
</context>
<context>
    <name>ShowHow</name>
    <message>
        <source>%1 crossed out</source>
        <extracomment>Show how window, the working read as text: a digit struck through, %1 is the digit</extracomment>
        <translation>%1 doorgestreept</translation>
    </message>
    <message>
        <source>rule</source>
        <extracomment>Show how window, the working read as text: the line drawn under the numbers</extracomment>
        <translation>streep</translation>
    </message>
    <message>
        <source>small: %1</source>
        <extracomment>Show how window, the working read as text: a row of small carried or lowered digits, %1 the digits each after its column&apos;s name (&quot;Tens 1, Hundreds 1&quot;)</extracomment>
        <translation>kleine cijfers: %1</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>Show how window: the short mark before the learner&apos;s remainder on the paper where the school writes the remainder without one (its own mark, such as &quot;Rest&quot; or &quot;r&quot;, is used otherwise)</extracomment>
        <translation>r</translation>
    </message>
    <message>
        <source>your answer: %1</source>
        <extracomment>Show how window, the working read as text: the learner&apos;s answer under the working, %1 the answer</extracomment>
        <translation>jouw antwoord: %1</translation>
    </message>
    <message>
        <source>The whole working: the quotient is %1, the remainder %2.</source>
        <extracomment>Show how window: the sentence under the whole working of a division; %1 quotient, %2 remainder</extracomment>
        <translation>De hele uitwerking: de uitkomst is %1, de rest is %2.</translation>
    </message>
    <message>
        <source>The whole working: the result is %1.</source>
        <extracomment>Show how window: the sentence under the whole working; %1 is the result</extracomment>
        <translation>De hele uitwerking: de uitkomst is %1.</translation>
    </message>
    <message>
        <source>Your answer is right.</source>
        <extracomment>Show how window: after the whole working of a block judged right</extracomment>
        <translation>Je antwoord is goed.</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>Show how window: what a screen reader calls the squared paper the working is drawn on</extracomment>
        <translation>Uitwerking</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Show how window: button that shows the step before; a short word</extracomment>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Show how window: button that shows the next step; a short word</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Show how window: button that shows the whole working at once; a short word</extracomment>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Show how</source>
        <extracomment>Show how window: its title while nothing is judged yet</extracomment>
        <translation>Zo reken je het</translation>
    </message>
    <message>
        <source>Nothing judged yet. Type an answer in a block and leave it with Tab; then press F1 here or double-click the block&apos;s mark.</source>
        <extracomment>Show how window: the hint while nothing is judged yet; several lines of room</extracomment>
        <translation>Er is nog niets nagekeken. Typ een antwoord bij een som en ga verder met Tab. Druk dan hier op F1 of dubbelklik op de groene of rode balk van de som.</translation>
    </message>
    <message>
        <source>Show how: %1</source>
        <extracomment>Show how window: its title, %1 is the problem, e.g. &quot;47 + 85&quot;</extracomment>
        <translation>Zo reken je het: %1</translation>
    </message>
    <message>
        <source>The whole working</source>
        <extracomment>Show how window: beside the buttons while the whole working shows</extracomment>
        <translation>De hele uitwerking</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <extracomment>Show how window: beside the buttons, which step shows; %1 the step, %2 the steps</extracomment>
        <translation>Stap %1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>You did the same in %n other sum(s) on this sheet.</source>
        <extracomment>Show how window, after the learner&apos;s mistake: the same mistake explains %n other judged blocks of the sheet</extracomment>
        <translation>
            <numerusform>Je deed hetzelfde in %n andere som op dit blad.</numerusform>
            <numerusform>Je deed hetzelfde in %n andere sommen op dit blad.</numerusform>
        </translation>
    </message>
    <message>
        <source>remainder</source>
        <extracomment>Show how window, the working read as text: the remainder&apos;s mark on the paper (such as &quot;R&quot;), as spoken
----------
Show how window, the working read as text: the word between the learner&apos;s quotient and remainder (&quot;your answer: 3 remainder 2&quot;), as a teacher says it</extracomment>
        <translation>rest</translation>
    </message>
    <message>
        <source>&amp;Written as in:</source>
        <extracomment>Show how window: before the choice of the country whose schools&apos; way the working is written in; &amp; marks the letter that goes to the choice with Alt (one not used by the window&apos;s buttons)</extracomment>
        <translation>&amp;Schrijfwijze:</translation>
    </message>
    <message>
        <source>dot</source>
        <extracomment>Show how window, the working read as text: a dot over a digit that lends</extracomment>
        <translation>stip</translation>
    </message>
    <message>
        <source>small %1</source>
        <extracomment>Show how window, the working read as text: a small digit in the corner of a square, %1 the digit</extracomment>
        <translation>kleine %1</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <extracomment>Show how window: the label before the learner&apos;s answer on the paper, and in the working read as text</extracomment>
        <translation>Jouw antwoord:</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <extracomment>Show how window, the working read as text: the quotient written on the paper where it shares a line with another number or stands alone, %1 its digits (&quot;minus 7, quotient 143&quot;)</extracomment>
        <translation>uitkomst %1</translation>
    </message>
    <message>
        <source>Your answer is under it.</source>
        <extracomment>Show how window: after the whole working of a block judged wrong, which the learner&apos;s answer stands under on the paper; where it first goes wrong follows on a line of its own</extracomment>
        <translation>Je antwoord staat eronder.</translation>
    </message>
</context>
<context>
    <name>ShowHowMethod</name>
    <message>
        <source>Write %2 under %1, ones under ones.</source>
        <extracomment>Show how, first step of addition, subtraction and multiplication: %1 is the top number, %2 the number written under it.</extracomment>
        <translation>Schrijf %2 onder %1, eenheden onder eenheden.</translation>
    </message>
    <message>
        <source>Add column by column, starting with the ones.</source>
        <extracomment>Show how, first step of addition, after &quot;Write ... under ...&quot;.</extracomment>
        <translation>Tel kolom voor kolom op. Begin bij de eenheden.</translation>
    </message>
    <message>
        <source>Subtract column by column, starting with the ones.</source>
        <extracomment>Show how, first step of subtraction, after &quot;Write ... under ...&quot;.</extracomment>
        <translation>Trek kolom voor kolom af. Begin bij de eenheden.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so work %2 - %1 instead: the result is negative.</source>
        <extracomment>Show how, first step of subtraction when the first number is the smaller: %1 is the first number, %2 the second; the working that follows is %2 - %1.</extracomment>
        <translation>%1 is kleiner dan %2, dus reken %2 - %1 uit: de uitkomst is kleiner dan 0.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2 digit by digit, starting with the ones.</source>
        <extracomment>Show how, first step of multiplication by a one-digit number %2; %1 is the top number.</extracomment>
        <translation>Reken %1 keer %2, cijfer voor cijfer. Begin bij de eenheden.</translation>
    </message>
    <message>
        <source>Multiply %1 by each digit of %2 in turn, starting with its ones digit, and then add the rows.</source>
        <extracomment>Show how, first step of long multiplication: %1 is the top number, %2 the number of several digits under it.</extracomment>
        <translation>Reken %1 keer elk cijfer van %2, één voor één. Begin bij het cijfer van de eenheden. Tel daarna de rijen op.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 from the left, one digit at a time.</source>
        <extracomment>Show how, first step of long division: %1 is the number divided, %2 the divisor.</extracomment>
        <translation>Deel %1 door %2. Begin links en neem steeds één cijfer.</translation>
    </message>
    <message>
        <source>Only %1 here, so write %1.</source>
        <extracomment>Show how, a column with a single digit %1 (nothing under or over it to add or take away).</extracomment>
        <translation>Hier staat alleen %1, dus schrijf %1 op.</translation>
    </message>
    <message>
        <source>%1 = %2. Write %2.</source>
        <extracomment>Show how, adding a column: %1 is the sum written out (such as &quot;4 + 8 + 1&quot;, the carry last), %2 its value, a single digit.</extracomment>
        <translation>%1 = %2. Schrijf %2 op.</translation>
    </message>
    <message>
        <source>%1 = %2. Write %3, carry %4.</source>
        <extracomment>Show how, adding a column: %1 is the sum written out (such as &quot;4 + 8 + 1&quot;, the carry last), %2 its value; %3 is written, %4 carried into the next column.</extracomment>
        <translation>%1 = %2. Schrijf %3 op, onthoud %4.</translation>
    </message>
    <message>
        <source>Write the carry %1.</source>
        <extracomment>Show how, the last column of an addition or of a row of a product: only the carry %1 is left, and it is written down.</extracomment>
        <translation>Schrijf de %1 op die je had onthouden.</translation>
    </message>
    <message>
        <source>No row has a digit here, so write 0.</source>
        <extracomment>Show how, adding the rows of a long multiplication: a column where no row has a digit (the rows start further left).</extracomment>
        <translation>Hier heeft geen rij een cijfer, dus schrijf 0 op.</translation>
    </message>
    <message>
        <source>%1 - %2 = %3. Write %3.</source>
        <extracomment>Show how, subtracting a column: %1 - %2 = %3, and %3 is written.</extracomment>
        <translation>%1 - %2 = %3. Schrijf %3 op.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so borrow 1 from the next column to the left.</source>
        <extracomment>Show how, subtracting a column whose top digit %1 is smaller than the digit %2 under it, when the next column to the left has something to lend.</extracomment>
        <translation>%1 is kleiner dan %2, dus leen 1 van de kolom links ernaast.</translation>
    </message>
    <message>
        <source>%1 is less than %2, and the next column to the left holds 0, so borrow from the first column further left that is not 0.</source>
        <extracomment>Show how, as above, when the next column to the left holds 0: the borrowing goes further left, one column at a time.</extracomment>
        <translation>%1 is kleiner dan %2, en in de kolom links ernaast staat 0. Leen dus van de eerste kolom verder naar links waar geen 0 staat.</translation>
    </message>
    <message>
        <source>Cross out %1 and write %2: 1 is lent to the next column to the right.</source>
        <extracomment>Show how, the column that lends: its digit %1 is crossed out and %2 (one less) written above it.</extracomment>
        <translation>Streep %1 door en schrijf %2 erboven: 1 gaat naar de kolom rechts ernaast.</translation>
    </message>
    <message>
        <source>This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.</source>
        <extracomment>Show how, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.</extracomment>
        <translation>In deze kolom staat nu 10. Streep de 0 door en schrijf 9 erboven: 1 gaat naar de kolom rechts ernaast.</translation>
    </message>
    <message>
        <source>Cross out %1 and write %2. %2 - %3 = %4. Write %4.</source>
        <extracomment>Show how, the column that borrowed: %1 is crossed out and %2 (10 more) written above it; then %2 - %3 = %4, and %4 is written.</extracomment>
        <translation>Streep %1 door en schrijf %2 erboven. %2 - %3 = %4. Schrijf %4 op.</translation>
    </message>
    <message>
        <source>%1 - %2 = 0. A 0 in front of a number is not written.</source>
        <extracomment>Show how, subtracting the leftmost columns: %1 - %2 = 0, which is not written because the result has no digits further left.</extracomment>
        <translation>%1 - %2 = 0. Een 0 aan het begin van een getal schrijf je niet op.</translation>
    </message>
    <message>
        <source>Only 0 is left. A 0 in front of a number is not written.</source>
        <extracomment>Show how, a leftmost column of a subtraction left with 0 and nothing under it: nothing is written.</extracomment>
        <translation>Er blijft alleen 0 over. Een 0 aan het begin van een getal schrijf je niet op.</translation>
    </message>
    <message>
        <source>Write a minus sign in front: the result is negative.</source>
        <extracomment>Show how, last step of a subtraction whose first number was the smaller: the minus sign is written in front of the result.</extracomment>
        <translation>Schrijf er een minteken voor: de uitkomst is kleiner dan 0.</translation>
    </message>
    <message>
        <source>%1 x %2 = 0, because a product with a factor 0 is 0.</source>
        <extracomment>Show how, a product with a factor 0: %1 x %2 = 0.</extracomment>
        <translation>%1 × %2 = 0, want iets keer 0 is altijd 0.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, the ones digit of the second number.</source>
        <extracomment>Show how, long multiplication, before the first row: %1 is the top number, %2 the ones digit of the second number.</extracomment>
        <translation>Reken %1 keer %2, het cijfer van de eenheden van het tweede getal.</translation>
    </message>
    <message>
        <source>Now multiply %1 by %2, the next digit of the second number. Its row starts under the %2.</source>
        <extracomment>Show how, long multiplication, before each further row: %1 is the top number, %2 the next digit of the second number.</extracomment>
        <translation>Reken nu %1 keer %2, het volgende cijfer van het tweede getal. Die rij begint onder de %2.</translation>
    </message>
    <message>
        <source>The ones digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one place to the left.</source>
        <extracomment>Show how, long multiplication, a digit 0 in the second number %1 when it is its ones digit; %2 is the top number. No row is written for it.</extracomment>
        <translation>Het cijfer van de eenheden van %1 is 0, en %2 × 0 = 0: die rij zou alleen nullen hebben, dus die laat je weg. De volgende rij begint één plaats verder naar links.</translation>
    </message>
    <message>
        <source>The next digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one more place to the left.</source>
        <extracomment>Show how, long multiplication, a digit 0 further left in the second number %1; %2 is the top number. No row is written for it.</extracomment>
        <translation>Het volgende cijfer van %1 is 0, en %2 × 0 = 0: die rij zou alleen nullen hebben, dus die laat je weg. De volgende rij begint nog één plaats verder naar links.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Write %3.</source>
        <extracomment>Show how, multiplying one digit: %1 x %2 = %3, written as it stands.</extracomment>
        <translation>%1 × %2 = %3. Schrijf %3 op.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Write %4, carry %5.</source>
        <extracomment>Show how, multiplying one digit: %1 x %2 = %3; %4 is written, %5 carried into the next digit&apos;s product.</extracomment>
        <translation>%1 × %2 = %3. Schrijf %4 op, onthoud %5.</translation>
    </message>
    <message>
        <source>%1 x %2 + %3 = %4. Write %4.</source>
        <extracomment>Show how, multiplying one digit and adding the carry %3: the result %4 is written.</extracomment>
        <translation>%1 × %2 + %3 = %4. Schrijf %4 op.</translation>
    </message>
    <message>
        <source>%1 x %2 + %3 = %4. Write %5, carry %6.</source>
        <extracomment>Show how, multiplying one digit and adding the carry %3: of the result %4, %5 is written and %6 carried.</extracomment>
        <translation>%1 × %2 + %3 = %4. Schrijf %5 op, onthoud %6.</translation>
    </message>
    <message>
        <source>Now add the rows column by column, starting with the ones.</source>
        <extracomment>Show how, long multiplication, after the last row: the rows are added column by column.</extracomment>
        <translation>Tel nu de rijen kolom voor kolom op. Begin bij de eenheden.</translation>
    </message>
    <message>
        <source>%1 does not go into %2, so take the next digit too: %3.</source>
        <extracomment>Show how, long division at the start: the divisor %1 does not go into %2, the first digits, so one more digit is taken, making %3.</extracomment>
        <translation>%1 past niet in %2, dus neem het volgende cijfer erbij: %3.</translation>
    </message>
    <message>
        <source>%1 does not go into %2, and there are no more digits: the quotient is 0.</source>
        <extracomment>Show how, long division of a number smaller than the divisor: %1 does not go into %2, the whole number.</extracomment>
        <translation>%1 past niet in %2, en er zijn geen cijfers meer: de uitkomst is 0.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3: write %3 in the quotient.</source>
        <extracomment>Show how, long division: the divisor %1 goes into %2 %3 times (%3 is a single digit, 1 to 9), and %3 is written in the quotient.</extracomment>
        <translation>Hoe vaak past %1 in %2? %3 keer. Schrijf %3 in de uitkomst.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, and %4 - %3 = %5.</source>
        <extracomment>Show how, long division: the quotient digit %1 times the divisor %2 is %3, taken away from %4 leaves %5.</extracomment>
        <translation>%1 × %2 = %3, en %4 - %3 = %5.</translation>
    </message>
    <message>
        <source>Bring down %1: that makes %2.</source>
        <extracomment>Show how, long division: the next digit %1 of the number divided is written beside what was left, making %2.</extracomment>
        <translation>Haal de %1 naar beneden: dat wordt %2.</translation>
    </message>
    <message>
        <source>%1 does not go into %2: write 0 in the quotient.</source>
        <extracomment>Show how, long division: the divisor %1 does not go into %2, so the quotient gets the digit 0.</extracomment>
        <translation>%1 past niet in %2: schrijf 0 in de uitkomst.</translation>
    </message>
    <message>
        <source>No digits are left to bring down, and %1 is left over: the remainder is %1.</source>
        <extracomment>Show how, last step of long division: %1 is left over and is less than the divisor.</extracomment>
        <translation>Er zijn geen cijfers meer om naar beneden te halen, en er blijft %1 over: de rest is %1.</translation>
    </message>
    <message>
        <source>No digits are left to bring down, and nothing is left over: the remainder is 0.</source>
        <extracomment>Show how, last step of long division when nothing is left over.</extracomment>
        <translation>Er zijn geen cijfers meer om naar beneden te halen, en er blijft niets over: de rest is 0.</translation>
    </message>
    <message>
        <source>So %1 + %2 = %3.</source>
        <extracomment>Show how, the last sentence of an addition: the problem and its result.</extracomment>
        <translation>Dus %1 + %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 - %2 = %3.</source>
        <extracomment>Show how, the last sentence of a subtraction: the problem as it was set and its result (which may start with a minus sign).</extracomment>
        <translation>Dus %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 x %2 = %3.</source>
        <extracomment>Show how, the last sentence of a multiplication: the problem and its result.</extracomment>
        <translation>Dus %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Show how, the last sentence of a long division with a remainder: %1 divided by %2 gives the quotient %3 and the remainder %4.</extracomment>
        <translation>Dus %1 gedeeld door %2 is %3, rest %4.</translation>
    </message>
    <message>
        <source>So %1 divided by %2 is %3 exactly.</source>
        <extracomment>Show how, the last sentence of a long division without a remainder: %1 divided by %2 gives %3.</extracomment>
        <translation>Dus %1 gedeeld door %2 is precies %3, zonder rest.</translation>
    </message>
    <message>
        <source>The first number is empty, so there is nothing to work on paper.</source>
        <extracomment>Show how, instead of the working: the first number of the block is empty.</extracomment>
        <translation>Er staat geen eerste getal, dus er valt niets te cijferen.</translation>
    </message>
    <message>
        <source>The second number is empty, so there is nothing to work on paper.</source>
        <extracomment>Show how, instead of the working: the second number of the block is empty.</extracomment>
        <translation>Er staat geen tweede getal, dus er valt niets te cijferen.</translation>
    </message>
    <message>
        <source>The first number, %1, is not a whole number written in digits only, so it cannot be worked on paper.</source>
        <extracomment>Show how, instead of the working: the first number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.</extracomment>
        <translation>Het eerste getal, ‘%1’, is geen heel getal van alleen cijfers, dus je kunt er niet mee cijferen.</translation>
    </message>
    <message>
        <source>The second number, %1, is not a whole number written in digits only, so it cannot be worked on paper.</source>
        <extracomment>Show how, instead of the working: the second number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.</extracomment>
        <translation>Het tweede getal, ‘%1’, is geen heel getal van alleen cijfers, dus je kunt er niet mee cijferen.</translation>
    </message>
    <message>
        <source>The first number has more than %1 digits, too many to work on paper here.</source>
        <extracomment>Show how, instead of the working: the first number has more than %1 digits.</extracomment>
        <translation>Het eerste getal heeft meer dan %1 cijfers: te veel om hier te cijferen.</translation>
    </message>
    <message>
        <source>The second number has more than %1 digits, too many to work on paper here.</source>
        <extracomment>Show how, instead of the working: the second number has more than %1 digits.</extracomment>
        <translation>Het tweede getal heeft meer dan %1 cijfers: te veel om hier te cijferen.</translation>
    </message>
    <message>
        <source>The divisor is 0, and no number can be divided by 0.</source>
        <extracomment>Show how, instead of the working of a division by 0.</extracomment>
        <translation>De deler is 0, en je kunt geen enkel getal door 0 delen.</translation>
    </message>
    <message>
        <source>Your answer has %1 here; the right digit is %2.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer has the digit %1 in this column where the result has %2.</extracomment>
        <translation>In je antwoord staat hier %1; het goede cijfer is %2.</translation>
    </message>
    <message>
        <source>Your answer has no digit here; the right digit is %1.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer is too short and has no digit in this column; the result has %1.</extracomment>
        <translation>In je antwoord staat hier geen cijfer; het goede cijfer is %1.</translation>
    </message>
    <message>
        <source>Your answer has %1 here, but the result has no digit in this place.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer is too long and has %1 in a column where the result has no digit.</extracomment>
        <translation>In je antwoord staat hier %1, maar de uitkomst heeft op deze plaats geen cijfer.</translation>
    </message>
    <message>
        <source>Did you add the carry?</source>
        <extracomment>Show how, a hint after a wrong digit in a column that received a carry.</extracomment>
        <translation>Heb je erbij geteld wat je had onthouden?</translation>
    </message>
    <message>
        <source>Did you borrow? The top digit here is smaller than the one under it.</source>
        <extracomment>Show how, a hint after a wrong digit in a subtraction column whose top digit was smaller than the digit under it.</extracomment>
        <translation>Heb je geleend? Het bovenste cijfer is hier kleiner dan het cijfer eronder.</translation>
    </message>
    <message>
        <source>Did you take away the 1 that this column lent?</source>
        <extracomment>Show how, a hint after a wrong digit in a subtraction column that lent 1 to the column on its right.</extracomment>
        <translation>Heb je de 1 eraf gehaald die deze kolom heeft uitgeleend?</translation>
    </message>
    <message>
        <source>Your answer has the right digits but no minus sign, and the result is negative.</source>
        <extracomment>Show how: the learner&apos;s answer lacks the minus sign of a negative result.</extracomment>
        <translation>Je antwoord heeft de goede cijfers, maar er hoort een minteken voor: de uitkomst is kleiner dan 0.</translation>
    </message>
    <message>
        <source>Your answer has a minus sign, but the result is not negative.</source>
        <extracomment>Show how: the learner&apos;s answer has a minus sign, but the result is not negative.</extracomment>
        <translation>Je antwoord heeft een minteken, maar de uitkomst is niet kleiner dan 0.</translation>
    </message>
    <message>
        <source>Your quotient has %1 here; the right digit is %2.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient has the digit %1 where the quotient has %2.</extracomment>
        <translation>In je uitkomst staat hier %1; het goede cijfer is %2.</translation>
    </message>
    <message>
        <source>Your quotient has no digit here; the right digit is %1.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient is too short; the quotient goes on with the digit %1.</extracomment>
        <translation>In je uitkomst staat hier geen cijfer; het goede cijfer is %1.</translation>
    </message>
    <message>
        <source>Your quotient has %1 here, but the quotient has no more digits.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient is too long and has %1 after the quotient&apos;s last digit.</extracomment>
        <translation>In je uitkomst staat hier %1, maar de goede uitkomst heeft geen cijfers meer.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, which is more than %4.</source>
        <extracomment>Show how, a hint after a quotient digit that is too large: %1 x %2 = %3 is more than %4.</extracomment>
        <translation>%1 × %2 = %3, en dat is meer dan %4.</translation>
    </message>
    <message>
        <source>When the divisor does not go in, write 0 in the quotient.</source>
        <extracomment>Show how, a hint after a missing 0 in the quotient.</extracomment>
        <translation>Als de deler er niet in past, schrijf je 0 in de uitkomst.</translation>
    </message>
    <message>
        <source>Your remainder is %1; the remainder is %2.</source>
        <extracomment>Show how, long division: the learner&apos;s remainder %1 (as typed) is not the remainder %2.</extracomment>
        <translation>Jouw rest is %1; de goede rest is %2.</translation>
    </message>
    <message>
        <source>A remainder is always less than the divisor, %1.</source>
        <extracomment>Show how, a hint after a remainder that is not less than the divisor %1.</extracomment>
        <translation>De rest is altijd kleiner dan de deler, %1.</translation>
    </message>
    <message>
        <source>Your answer, %1, is not a whole number, so it cannot be compared digit by digit.</source>
        <extracomment>Show how: the learner&apos;s answer %1 (as typed, cut short when long) is not a whole number.</extracomment>
        <translation>Je antwoord, ‘%1’, is geen heel getal, dus je kunt het niet cijfer voor cijfer vergelijken.</translation>
    </message>
    <message>
        <source>Ones:</source>
        <extracomment>Show how, heading of a step about the ones column; a complete sentence follows it.</extracomment>
        <translation>Eenheden:</translation>
    </message>
    <message>
        <source>Tens:</source>
        <extracomment>Show how, heading of a step about the tens column; a complete sentence follows it.</extracomment>
        <translation>Tientallen:</translation>
    </message>
    <message>
        <source>Hundreds:</source>
        <extracomment>Show how, heading of a step about the hundreds column; a complete sentence follows it.</extracomment>
        <translation>Honderdtallen:</translation>
    </message>
    <message>
        <source>Thousands:</source>
        <extracomment>Show how, heading of a step about the thousands column; a complete sentence follows it.</extracomment>
        <translation>Duizendtallen:</translation>
    </message>
    <message>
        <source>Ten thousands:</source>
        <extracomment>Show how, heading of a step about the ten thousands column; a complete sentence follows it.</extracomment>
        <translation>Tienduizendtallen:</translation>
    </message>
    <message>
        <source>Hundred thousands:</source>
        <extracomment>Show how, heading of a step about the hundred thousands column; a complete sentence follows it.</extracomment>
        <translation>Honderdduizendtallen:</translation>
    </message>
    <message>
        <source>Millions:</source>
        <extracomment>Show how, heading of a step about the millions column (10 to the power 6); a complete sentence follows it.</extracomment>
        <translation>Miljoenen:</translation>
    </message>
    <message>
        <source>Ten millions:</source>
        <extracomment>Show how, heading of a step about the ten millions column (10 to the power 7); a complete sentence follows it.</extracomment>
        <translation>Tienmiljoenen:</translation>
    </message>
    <message>
        <source>Hundred millions:</source>
        <extracomment>Show how, heading of a step about the hundred millions column (10 to the power 8); a complete sentence follows it.</extracomment>
        <translation>Honderdmiljoenen:</translation>
    </message>
    <message>
        <source>Billions:</source>
        <extracomment>Show how, heading of a step about the column of 10 to the power 9 (a thousand millions); a complete sentence follows it.</extracomment>
        <translation>Miljarden:</translation>
    </message>
    <message>
        <source>Ten billions:</source>
        <extracomment>Show how, heading of a step about the column of 10 to the power 10; a complete sentence follows it.</extracomment>
        <translation>Tienmiljarden:</translation>
    </message>
    <message>
        <source>Hundred billions:</source>
        <extracomment>Show how, heading of a step about the column of 10 to the power 11; a complete sentence follows it.</extracomment>
        <translation>Honderdmiljarden:</translation>
    </message>
    <message>
        <source>Column %1:</source>
        <extracomment>Show how, heading of a step about a column past the hundred billions: %1 counts the columns from 1 at the ones; a complete sentence follows it.</extracomment>
        <translation>Kolom %1:</translation>
    </message>
    <message>
        <source>%1 leaves %2, and %3 still goes into %2 once more: the digit is %4.</source>
        <extracomment>Show how, a hint after a quotient digit one too small: %1 is the subtraction with the learner&apos;s digit (such as &quot;21 - 14&quot;), %2 what it leaves, %3 the divisor, %4 the right digit.</extracomment>
        <translation>%1 = %2, en %3 past nog één keer in %2: het cijfer is %4.</translation>
    </message>
    <message>
        <source>%1 leaves %2, and %3 still goes into %2: the digit is %4.</source>
        <extracomment>Show how, a hint after a quotient digit two or more too small: %1 is the subtraction with the learner&apos;s digit (such as &quot;30 - 7&quot;), %2 what it leaves, %3 the divisor, %4 the right digit.</extracomment>
        <translation>%1 = %2, en %3 past nog in %2: het cijfer is %4.</translation>
    </message>
    <message>
        <source>Put a dot over %1: it lends 1 to the next column to the right and now counts as %2.</source>
        <extracomment>Show how, subtraction with dots, the column that lends: a dot is put over its digit %1, which now counts %2 (one less).</extracomment>
        <translation>Zet een stip boven de %1: die leent 1 uit aan de kolom rechts ernaast en telt nu als %2.</translation>
    </message>
    <message>
        <source>This column now holds 10. Put a dot over the 0: it lends 1 to the next column to the right and now counts as 9.</source>
        <extracomment>Show how, subtraction with dots, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.</extracomment>
        <translation>In deze kolom staat nu 10. Zet een stip boven de 0: die leent 1 uit aan de kolom rechts ernaast en telt nu als 9.</translation>
    </message>
    <message>
        <source>%1 and the 10 lent make %2. %2 - %3 = %4. Write %4.</source>
        <extracomment>Show how, subtraction with dots, the column that borrowed: its digit %1 and the 10 lent make %2; then %2 - %3 = %4, and %4 is written.</extracomment>
        <translation>%1 en de geleende 10 maken samen %2. %2 - %3 = %4. Schrijf %4 op.</translation>
    </message>
    <message>
        <source>%1 has a dot, so it counts as %2. %2 - %3 = %4. Write %4.</source>
        <extracomment>Show how, subtraction with dots, a dotted column: its digit %1 counts one less, %2; then %2 - %3 = %4, and %4 is written.</extracomment>
        <translation>Boven de %1 staat een stip, dus die telt als %2. %2 - %3 = %4. Schrijf %4 op.</translation>
    </message>
    <message>
        <source>Add the 1 written by %1: that makes %2.</source>
        <extracomment>Show how, equal additions: the 1 written by the bottom digit %1 of this column is added to it, making %2.</extracomment>
        <translation>Tel de 1 bij %1 op: dat is %2.</translation>
    </message>
    <message>
        <source>Only the 1 written at the bottom is to be taken away here.</source>
        <extracomment>Show how, equal additions: the bottom number has no digit in this column, only the 1 written small there, which is taken away.</extracomment>
        <translation>Hier haal je alleen de 1 eraf die onderaan staat.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so add 10 to it: %3 - %2 = %4. Write %4, and write 1 by the next digit of the bottom number.</source>
        <extracomment>Show how, equal additions said as taking away: the top digit %1 is less than %2, so it gets 10, making %3; %3 - %2 = %4 is written, and 1 is written small by the next digit of the bottom number.</extracomment>
        <translation>%1 is kleiner dan %2, dus tel er 10 bij: %3 - %2 = %4. Schrijf %4 op en schrijf een 1 bij het volgende cijfer onderaan.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so add 10 to it: %3 - %2 = 0, and write 1 by the next digit of the bottom number. A 0 in front of a number is not written.</source>
        <extracomment>Show how, equal additions said as taking away, a leftmost column: as above, but the difference %3 - %2 is 0, which is not written.</extracomment>
        <translation>%1 is kleiner dan %2, dus tel er 10 bij: %3 - %2 = 0. Schrijf een 1 bij het volgende cijfer onderaan. Een 0 aan het begin van een getal schrijf je niet op.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is %3. Write %3.</source>
        <extracomment>Show how, equal additions said by counting up: from the bottom digit %1 up to the top digit %2 is %3, which is written.</extracomment>
        <translation>Van %1 naar %2 is %3. Schrijf %3 op.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is %3. Write %3, carry 1.</source>
        <extracomment>Show how, equal additions said by counting up, when the top digit is smaller: from %1 up to %2 (the top digit and 10) is %3; %3 is written and 1 carried to the next digit of the bottom number.</extracomment>
        <translation>Van %1 naar %2 is %3. Schrijf %3 op, onthoud 1.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is 0. A 0 in front of a number is not written.</source>
        <extracomment>Show how, equal additions said by counting up, a leftmost column: from %1 up to %2 is 0, which is not written.</extracomment>
        <translation>Van %1 naar %2 is 0. Een 0 aan het begin van een getal schrijf je niet op.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is 0, carry 1. A 0 in front of a number is not written.</source>
        <extracomment>Show how, equal additions said by counting up, a leftmost column: from %1 up to %2 is 0; 1 is carried on, and the 0 is not written.</extracomment>
        <translation>Van %1 naar %2 is 0, onthoud 1. Een 0 aan het begin van een getal schrijf je niet op.</translation>
    </message>
    <message>
        <source>Write %1 x %2 on one line.</source>
        <extracomment>Show how, first step of multiplication written on one line (German schools): %1 x %2, the sign as the school writes it.</extracomment>
        <translation>Schrijf %1 × %2 op één regel.</translation>
    </message>
    <message>
        <source>Multiply %1 by each digit of %2 in turn, starting with its highest digit, and then add the rows.</source>
        <extracomment>Show how, first step of long multiplication on one line: %1 is the first factor, %2 the second, worked from its highest digit.</extracomment>
        <translation>Reken %1 keer elk cijfer van %2, één voor één. Begin bij het hoogste cijfer. Tel daarna de rijen op.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, the first digit of the second number. Its row ends under the %2.</source>
        <extracomment>Show how, long multiplication on one line, the first row: %1 is the first factor, %2 the highest digit of the second; the row&apos;s last digit stands under %2.</extracomment>
        <translation>Reken %1 keer %2, het eerste cijfer van het tweede getal. Die rij eindigt onder de %2.</translation>
    </message>
    <message>
        <source>Now multiply %1 by %2, the next digit of the second number. Its row ends under the %2.</source>
        <extracomment>Show how, long multiplication on one line, each further row: %1 is the first factor, %2 the next digit of the second; the row&apos;s last digit stands under %2.</extracomment>
        <translation>Reken nu %1 keer %2, het volgende cijfer van het tweede getal. Die rij eindigt onder de %2.</translation>
    </message>
    <message>
        <source>The next digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row ends one more place to the right.</source>
        <extracomment>Show how, long multiplication on one line, a digit 0 in the second number %1; %2 is the first factor. No row is written for it.</extracomment>
        <translation>Het volgende cijfer van %1 is 0, en %2 × 0 = 0: die rij zou alleen nullen hebben, dus die laat je weg. De volgende rij eindigt nog één plaats verder naar rechts.</translation>
    </message>
    <message>
        <source>Now multiply %1 by %2, the next digit of the second number. First write 0 in each place to the right of the %2.</source>
        <extracomment>Show how, long multiplication with placeholder zeros, before each further row: %1 is the top number, %2 the next digit of the second number; a 0 is written first in each place right of %2.</extracomment>
        <translation>Reken nu %1 keer %2, het volgende cijfer van het tweede getal. Schrijf in de nieuwe rij eerst een 0 onder elk cijfer rechts van de %2.</translation>
    </message>
    <message>
        <source>First write 0 in each place to its right.</source>
        <extracomment>Show how, long multiplication on one line whose only row ends under a digit with zeros to its right (such as the 6 of 60): a 0 is written under each of them.</extracomment>
        <translation>Schrijf in de nieuwe rij eerst een 0 onder elk cijfer rechts ervan.</translation>
    </message>
    <message>
        <source>Only one row is written, so it is the result.</source>
        <extracomment>Show how, long multiplication whose second number has one digit that is not 0: its one row is the result.</extracomment>
        <translation>Er staat maar één rij, dus die is de uitkomst.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 in bites: take away as many times %2 as fit, a round number of times, and write each count beside its bite.</source>
        <extracomment>Show how, first step of division by bites: %1 is the number divided, %2 the divisor. Each bite is the divisor times a round number (such as 100, 40 or 3).</extracomment>
        <translation>Deel %1 door %2 met hapjes: haal telkens een rond aantal keer %2 eraf, zoveel als past, en schrijf bij elk hapje hoeveel keer.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3 fits into %4. Take it away: %4 - %3 = %5. Write %1 beside it.</source>
        <extracomment>Show how, division by bites, one bite: %1 x %2 = %3 is taken from %4, leaving %5; the count %1 is written beside it.</extracomment>
        <translation>%1 × %2 = %3 past in %4. Haal het eraf: %4 - %3 = %5. Schrijf %1× ernaast.</translation>
    </message>
    <message>
        <source>%1 is left, less than %2, so no more bites fit: the remainder is %1.</source>
        <extracomment>Show how, division by bites, the end: %1 is left, which is less than the divisor %2; it is the remainder.</extracomment>
        <translation>Er blijft %1 over, minder dan %2, dus er past geen hapje meer: de rest is %1.</translation>
    </message>
    <message>
        <source>%1 does not go into %2, so no bite fits: the quotient is 0 and the remainder is %2.</source>
        <extracomment>Show how, division by bites, when the divisor %1 is more than the number divided, %2: nothing fits.</extracomment>
        <translation>%1 past niet in %2, dus er past geen hapje: de uitkomst is 0 en de rest is %2.</translation>
    </message>
    <message>
        <source>Add the counts: %1 = %2. That is the quotient.</source>
        <extracomment>Show how, division by bites, after the bites: the counts %1 (such as &quot;100 + 40 + 3&quot;) are added, making the quotient %2.</extracomment>
        <translation>Tel de aantallen bij elkaar op: %1 = %2. Dat is de uitkomst.</translation>
    </message>
    <message>
        <source>Only one bite was taken, so its count, %1, is the quotient.</source>
        <extracomment>Show how, division by bites, after a single bite: its count %1 is the quotient.</extracomment>
        <translation>Er is maar één hapje, dus %1 is de uitkomst.</translation>
    </message>
    <message>
        <source>Did you add 10 to the top digit? Here it is smaller than the digit under it.</source>
        <extracomment>Show how, equal additions, a hint after a wrong digit in a column whose top digit was smaller than the digit under it and got 10.</extracomment>
        <translation>Heb je er 10 bij geteld? Het bovenste cijfer is hier kleiner dan het cijfer eronder.</translation>
    </message>
    <message>
        <source>Did you add the 1 written by the bottom digit?</source>
        <extracomment>Show how, equal additions, a hint after a wrong digit in a column whose bottom digit had 1 written by it.</extracomment>
        <translation>Heb je de 1 bij het onderste cijfer opgeteld?</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2?</source>
        <extracomment>Show how, long division by a divisor of two or three digits: the question before the quotient digit is estimated (the answer follows in the next sentences).</extracomment>
        <translation>Hoe vaak past %1 in %2?</translation>
    </message>
    <message>
        <source>%1 is about %2.</source>
        <extracomment>Show how, long division, estimating a quotient digit: the divisor %1 rounded to its first digit&apos;s place, up or down, is %2 (such as &quot;32 is about 30&quot;, &quot;78 is about 80&quot;).</extracomment>
        <translation>%1 is ongeveer %2.</translation>
    </message>
    <message>
        <source>%1 goes into %2 about %3 times.</source>
        <extracomment>Show how, long division, estimating a quotient digit with the divisor rounded: its first digit(s) %1 go into %2 (the front of the number divided) about %3 times.</extracomment>
        <translation>%1 past ongeveer %3 keer in %2.</translation>
    </message>
    <message>
        <source>%1 goes into %2 about once.</source>
        <extracomment>Show how, long division, estimating a quotient digit 1 with the divisor rounded: %1 goes into %2 about once.</extracomment>
        <translation>%1 past ongeveer één keer in %2.</translation>
    </message>
    <message>
        <source>Try %1: %2, too much.</source>
        <extracomment>Show how, long division, checking an estimated quotient digit %1 that is too big: %2 is the product worked out (such as &quot;9 x 32 = 288&quot;), more than the number divided.</extracomment>
        <translation>Probeer %1: %2, dat is te veel.</translation>
    </message>
    <message>
        <source>Try %1: %2 leaves %3, and %4 still goes into it.</source>
        <extracomment>Show how, long division, checking an estimated quotient digit %1 that is too small: %2 is the product worked out (such as &quot;3 x 32 = 96&quot;); %3 is left, and the divisor %4 still goes into it.</extracomment>
        <translation>Probeer %1: %2, dan blijft er %3 over, en daar past %4 nog in.</translation>
    </message>
    <message>
        <source>Try %1: %2 fits, %3 is too much. Write %1.</source>
        <extracomment>Show how, long division, the quotient digit %1 found: %2 is its product worked out (such as &quot;8 x 32 = 256&quot;), which fits; %3 the next one (such as &quot;9 x 32 = 288&quot;), too much. Then %1 is written in the quotient.</extracomment>
        <translation>Probeer %1: %2 past, %3 is te veel. Schrijf %1 in de uitkomst.</translation>
    </message>
    <message>
        <source>Try %1: %2 fits. Write %1.</source>
        <extracomment>Show how, long division, the quotient digit 9 found: %2 is its product worked out (such as &quot;9 x 32 = 288&quot;), which fits. Then %1 is written in the quotient.</extracomment>
        <translation>Probeer %1: %2 past. Schrijf %1 in de uitkomst.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, and from %3 up to %4 is %5.</source>
        <extracomment>Show how, long division of a school that subtracts by counting up: the quotient digit %1 times the divisor %2 is %3; counting up from %3 to %4 gives %5 (such as &quot;from 8 up to 9 is 1&quot;).</extracomment>
        <translation>%1 × %2 = %3, en van %3 naar %4 is %5.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3, and %4 is left over. Write %3 in the quotient and %4 small before the next digit: that makes %5.</source>
        <extracomment>Show how, short division, a quotient digit %3 that leaves %4 over: the divisor %1 goes into %2 %3 times; %4 is written small before the next digit of the number divided, which makes %5.</extracomment>
        <translation>Hoe vaak past %1 in %2? %3 keer, en er blijft %4 over. Schrijf %3 in de uitkomst en een kleine %4 voor het volgende cijfer: dat wordt %5.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3, with nothing left over: write %3 in the quotient.</source>
        <extracomment>Show how, short division, a quotient digit %3 that leaves nothing over: the divisor %1 goes into %2 exactly %3 times.</extracomment>
        <translation>Hoe vaak past %1 in %2? Precies %3 keer, er blijft niets over: schrijf %3 in de uitkomst.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3, and %4 is left over: write %3 in the quotient.</source>
        <extracomment>Show how, short division, the last quotient digit %3, which leaves %4 over: the divisor %1 goes into %2 %3 times.</extracomment>
        <translation>Hoe vaak past %1 in %2? %3 keer, en er blijft %4 over: schrijf %3 in de uitkomst.</translation>
    </message>
    <message>
        <source>%1 does not go into %2: write 0 in the quotient and %2 small before the next digit: that makes %3.</source>
        <extracomment>Show how, short division: the divisor %1 does not go into %2, so 0 is written in the quotient and %2 small before the next digit, which makes %3.</extracomment>
        <translation>%1 past niet in %2: schrijf 0 in de uitkomst en een kleine %2 voor het volgende cijfer. Dat wordt %3.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, and from %3 up to %4 is %5: write %5.</source>
        <extracomment>Show how, short division written under the number divided, what is left found by counting up: the quotient digit %1 times the divisor %2 is %3; from %3 up to %4 is %5, which is written (German &quot;2 mal 4 ist 8, auf 9 fehlt 1&quot;).</extracomment>
        <translation>%1 × %2 = %3, en van %3 naar %4 is %5: schrijf %5 op.</translation>
    </message>
    <message>
        <source>No digits are left, and %1 is left over: the remainder is %1.</source>
        <extracomment>Show how, last step of short division: %1 is left over and is less than the divisor.</extracomment>
        <translation>Er zijn geen cijfers meer, en er blijft %1 over: de rest is %1.</translation>
    </message>
    <message>
        <source>No digits are left, and nothing is left over: the remainder is 0.</source>
        <extracomment>Show how, last step of short division when nothing is left over.</extracomment>
        <translation>Er zijn geen cijfers meer, en er blijft niets over: de rest is 0.</translation>
    </message>
</context>
<context>
    <name>ShowHowMistake</name>
    <message>
        <source>You did not write the carry %1 from the last column. Write it in front: the result has one more digit.</source>
        <extracomment>Show how, the learner&apos;s mistake, after the heading of the column past the last: %1 is the carry out of the last column, which the learner did not write.</extracomment>
        <translation>Je hebt de %1 die je uit de laatste kolom had onthouden niet opgeschreven. Schrijf hem ervoor: de uitkomst heeft een cijfer meer.</translation>
    </message>
    <message>
        <source>You forgot the carry %1 here. Add it too: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner left out the carry %1 in this column; %2 is the column&apos;s sum worked out with the carry (such as &quot;4 + 8 + 1 = 13&quot;).</extracomment>
        <translation>Hier ben je de %1 vergeten die je had onthouden. Tel die er ook bij: %2.</translation>
    </message>
    <message>
        <source>You added the carry %1 twice. Add it only once: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner added the carry %1 twice; %2 is the column&apos;s sum worked out with the carry once (such as &quot;3 + 2 + 1 = 6&quot;).</extracomment>
        <translation>Je hebt de %1 die je had onthouden twee keer erbij geteld. Tel hem maar één keer: %2.</translation>
    </message>
    <message>
        <source>%1 = %2, and you wrote %3 but did not carry %4. Write %3 and carry %4 into the next column to the left, every time.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner never carries. %1 is the column&apos;s sum written out (such as &quot;7 + 5&quot;), %2 its value; %3 is written and %4 carried.</extracomment>
        <translation>%1 = %2: je schreef %3 op, maar je hebt %4 niet onthouden. Schrijf %3 op en onthoud %4 voor de kolom links ernaast, elke keer.</translation>
    </message>
    <message>
        <source>%1 = %2, and you wrote all of %2 here. Write only %3 and carry %4 into the next column to the left.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner wrote each column&apos;s whole sum. %1 is the column&apos;s sum written out (such as &quot;7 + 5&quot;), %2 its value; %3 is written and %4 carried.</extracomment>
        <translation>%1 = %2, en je hebt hier de hele %2 opgeschreven. Schrijf alleen %3 op en onthoud %4 voor de kolom links ernaast.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. 0 is less than %1, so borrow 1 from the next column to the left first: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out after borrowing (such as &quot;10 - 3 = 7&quot;).</extracomment>
        <translation>Boven staat hier 0, en je schreef %1 op. 0 is kleiner dan %1, dus leen eerst 1 van de kolom links ernaast: %2.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. 0 is less than %1, so add 10 to the top digit and 1 to the digit below in the next column to the left: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out with the 10 added (such as &quot;10 - 3 = 7&quot;).</extracomment>
        <translation>Boven staat hier 0, en je schreef %1 op. 0 is kleiner dan %1, dus doe er boven 10 bij, en 1 bij het onderste cijfer in de kolom links ernaast: %2.</translation>
    </message>
    <message>
        <source>You wrote 9 over the 0, but a 0 has nothing to lend: it first borrows from here. Cross out %1 and write %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner wrote 9 over the 0 on the right, but did not lower %1 here; %2 is one less.</extracomment>
        <translation>Je schreef 9 boven de 0, maar een 0 heeft niets uit te lenen: hij moet eerst zelf lenen, van deze kolom. Streep %1 door en schrijf %2 erboven.</translation>
    </message>
    <message>
        <source>You borrowed past this 0 and left it as it was. It gets 10 from the left and lends 1 to the right, so cross out 0 and write 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of a column holding 0: the learner skipped this 0 when borrowing across it.</extracomment>
        <translation>Je leende over deze 0 heen en liet hem staan. Hij krijgt 10 van de kolom links en leent 1 uit aan de kolom rechts, dus streep de 0 door en schrijf 9 erboven.</translation>
    </message>
    <message>
        <source>This column lent 1, but you did not lower %1. Cross out %1 and write %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner did not lower its digit %1; %2 is one less.</extracomment>
        <translation>Deze kolom heeft 1 uitgeleend, maar je hebt de %1 niet kleiner gemaakt. Streep %1 door en schrijf %2 erboven.</translation>
    </message>
    <message>
        <source>You took %1 from %2. %1 is less than %2, so borrow 1 from the next column to the left first: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out after borrowing (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Je haalde %1 van %2 af. %1 is kleiner dan %2, dus leen eerst 1 van de kolom links ernaast: %3.</translation>
    </message>
    <message>
        <source>You took %1 from %2. %1 is less than %2, so add 10 to it, and 1 to the digit below in the next column to the left: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out with the 10 added (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Je haalde %1 van %2 af. %1 is kleiner dan %2, dus doe er 10 bij, en 1 bij het onderste cijfer in de kolom links ernaast: %3.</translation>
    </message>
    <message>
        <source>You multiplied %1 only by %2, the ones digit of %3. Multiply it by every digit of %3 and add the rows.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner multiplied %1 by %2, the ones digit of %3, only.</extracomment>
        <translation>Je hebt %1 alleen keer %2 gerekend, het cijfer van de eenheden van %3. Reken %1 keer elk cijfer van %3 en tel dan de rijen op.</translation>
    </message>
    <message>
        <source>You left out the row of the 0 but did not move the next row one more place to the left. %1 starts under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner left out the row of a digit 0 but did not move the next row, %1, one more place; it belongs under its digit %2.</extracomment>
        <translation>Je liet de rij van de 0 weg, maar schoof de volgende rij niet nog één plaats naar links. %1 begint onder de %2.</translation>
    </message>
    <message>
        <source>You added the rows without moving them to the left. %1 comes from the %2 of %3, so it starts under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the rows without shifting them. %1 is this row, which comes from the digit %2 of %3.</extracomment>
        <translation>Je telde de rijen op zonder ze naar links te schuiven. %1 hoort bij de %2 van %3, dus die rij begint onder de %2.</translation>
    </message>
    <message>
        <source>You did not add the carry %1 here: %2. Add the carry to every product.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner never adds the carries in a row. %1 is the carry, %2 the product worked out with it (such as &quot;4 x 6 + 4 = 28&quot;).</extracomment>
        <translation>Hier heb je de %1 die je had onthouden er niet bij geteld: %2. Tel wat je onthoudt er elke keer bij.</translation>
    </message>
    <message>
        <source>You added the carry %1 to %2 before multiplying. Multiply first, then add the carry: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the carry %1 to the digit %2 before multiplying. %3 is the product worked out the right way (such as &quot;4 x 6 + 4 = 28&quot;).</extracomment>
        <translation>Je telde de %1 die je had onthouden al bij de %2 op, en rekende daarna pas keer. Reken eerst keer, en tel dan de %1 erbij: %3.</translation>
    </message>
    <message>
        <source>Your quotient is right, but %1 is left over: write %1 as the remainder.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner&apos;s quotient is right but the remainder, %1, was left out.</extracomment>
        <translation>Je uitkomst klopt, maar er blijft %1 over: schrijf %1 op als rest.</translation>
    </message>
    <message>
        <source>%1 leaves %2, and %3 still goes into %2 once more: the digit is %4. A remainder is always less than the divisor.</source>
        <extracomment>Show how, the learner&apos;s mistake: the last quotient digit is one too small. %1 is the subtraction with the learner&apos;s digit (such as &quot;47 - 40&quot;), %2 what it leaves, %3 the divisor, %4 the right digit.</extracomment>
        <translation>%1 = %2, en %3 past nog één keer in %2: het cijfer is %4. De rest is altijd kleiner dan de deler.</translation>
    </message>
    <message>
        <source>You divided each digit on its own and left %1 behind. Bring the next digit down beside it: that makes %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner divided each digit on its own. %1 is what this digit left over, %2 the number made by bringing the next digit down beside it.</extracomment>
        <translation>Je deelde elk cijfer apart en liet de rest %1 liggen. Haal het volgende cijfer ernaast naar beneden: dat wordt %2.</translation>
    </message>
    <message>
        <source>You divided each digit on its own. %1 does not go into %2, so take the next digit too: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner divided each digit on its own. The divisor %1 does not go into %2, the first digit, so the next digit is taken too, making %3.</extracomment>
        <translation>Je deelde elk cijfer apart. %1 past niet in %2, dus neem het volgende cijfer erbij: %3.</translation>
    </message>
    <message>
        <source>Look again at %1: it is %2, so write %3 and carry %4.</source>
        <extracomment>Show how, the learner&apos;s answer is explained by one basic fact one off: %1 is the sum or product worked in this column, written out with its carry (such as &quot;5 x 5 + 4&quot;), %2 its value; %3 is written and %4 carried. Say it as a check (&quot;look again&quot;), never as what the learner thought.</extracomment>
        <translation>Kijk nog eens naar %1: dat is %2, dus schrijf %3 op en onthoud %4.</translation>
    </message>
    <message>
        <source>Look again at %1: it is %2, so write %2.</source>
        <extracomment>Show how, as above when nothing is carried: %1 is the sum, difference or product worked in this column, written out (such as &quot;12 - 7&quot;), %2 its value, which is written.</extracomment>
        <translation>Kijk nog eens naar %1: dat is %2, dus schrijf %2 op.</translation>
    </message>
    <message>
        <source>Count again from %1 up to %2: it is %3, so write %3.</source>
        <extracomment>Show how, subtraction by counting up, the learner&apos;s answer is explained by one difference one off: from the bottom digit %1 up to the top digit %2 is %3, which is written. Say it as a check.</extracomment>
        <translation>Tel nog eens van %1 naar %2: dat is %3, dus schrijf %3 op.</translation>
    </message>
    <message>
        <source>You put a dot over the 0, but a 0 has nothing to lend: it first borrows from here. Put a dot over %1: it now counts as %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: the learner put a dot over the 0 on the right but not over %1 here; %1 then counts as %2.</extracomment>
        <translation>Je zette een stip boven de 0, maar een 0 heeft niets uit te lenen: hij moet eerst zelf lenen, van deze kolom. Zet een stip boven de %1: die telt nu als %2.</translation>
    </message>
    <message>
        <source>You borrowed past this 0 without a dot over it. It gets 10 from the left and lends 1 to the right, so put a dot over it: it now counts as 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of a column holding 0: the learner borrowed past this 0 and put no dot over it.</extracomment>
        <translation>Je leende over deze 0 heen zonder er een stip boven te zetten. Hij krijgt 10 van de kolom links en leent 1 uit aan de kolom rechts, dus zet er een stip boven: hij telt nu als 9.</translation>
    </message>
    <message>
        <source>You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: cross out %1 and write %2, and each 0 on the way becomes 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner added 10 in a column further right, but lowered nothing, as the 0 next to it has nothing to lend; %1 is this column&apos;s digit, %2 one less.</extracomment>
        <translation>Je deed er rechts 10 bij, maar geen kolom heeft die uitgeleend: de 0 ernaast heeft niets uit te lenen. Het lenen begint hier: streep %1 door en schrijf %2 erboven, en elke 0 daartussen wordt 9.</translation>
    </message>
    <message>
        <source>You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: put a dot over %1 and over each 0 on the way.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: as above, with dots; %1 is this column&apos;s digit.</extracomment>
        <translation>Je deed er rechts 10 bij, maar geen kolom heeft die uitgeleend: de 0 ernaast heeft niets uit te lenen. Het lenen begint hier: zet een stip boven de %1 en boven elke 0 daartussen.</translation>
    </message>
    <message>
        <source>This column lent 1, but you put no dot over %1. Put a dot over it: it now counts as %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: the learner put no dot over its digit %1, which then counts as %2.</extracomment>
        <translation>Deze kolom heeft 1 uitgeleend, maar je zette geen stip boven de %1. Zet er een stip boven: die telt nu als %2.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. Count up from %1 to %2 instead: that is %3. Write %3 and carry 1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column whose top digit is 0: the learner wrote the digit %1 under it (with any 1 carried on); counting up from %1 to %2 (the top digit and 10) gives %3, which is written, and 1 is carried.</extracomment>
        <translation>Boven staat hier 0, en je schreef %1 op. Tel in plaats daarvan van %1 naar %2: dat is %3. Schrijf %3 op, onthoud 1.</translation>
    </message>
    <message>
        <source>You counted up from %1 to %2. Count up from the bottom digit: from %2 up to %3 is %4. Write %4 and carry 1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after a column heading: the learner counted up from the top digit %1 to the bottom digit %2; counting up from %2 to %3 (the top digit and 10) gives %4.</extracomment>
        <translation>Je telde van %1 naar %2. Tel vanaf het onderste cijfer: van %2 naar %3 is %4. Schrijf %4 op, onthoud 1.</translation>
    </message>
    <message>
        <source>You added 10 to the top digit here, but did not write 1 by the next digit of the bottom number. Write it there, and take it away in that column too.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner did not write the 1 by the next digit of the bottom number, one column to the left.</extracomment>
        <translation>Je deed er hier boven 10 bij, maar schreef geen 1 bij het volgende cijfer onderaan. Schrijf die 1 daar op, en haal hem in die kolom ook eraf.</translation>
    </message>
    <message>
        <source>You counted up to %1, but did not carry 1 to the next digit of the bottom number. Carry it, and count up from that digit and 1 in the next column.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column that counted up to %1 (the top digit and 10): the learner did not carry 1 to the next digit of the bottom number.</extracomment>
        <translation>Je telde tot %1, maar onthield geen 1 voor het volgende cijfer onderaan. Onthoud die 1, en tel in de volgende kolom vanaf dat cijfer plus 1.</translation>
    </message>
    <message>
        <source>You took the 1 away here, in the column that got 10. It belongs by the next digit of the bottom number, one column to the left. Here: %1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner took the 1 away in this column instead of by the next bottom digit; %1 is this column worked out right (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Je haalde de 1 hier al af, in de kolom die 10 kreeg. Die 1 hoort bij het volgende cijfer onderaan, één kolom naar links. Hier: %1.</translation>
    </message>
    <message>
        <source>You counted up from %1 and 1 here. The 1 is carried to the next digit of the bottom number; here, from %1 up to %2 is %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column that counted up to the top digit and 10: the learner counted up from the bottom digit %1 and 1 here; the 1 is carried to the next column. From %1 up to %2 is %3.</extracomment>
        <translation>Je telde hier vanaf %1 plus 1. Die 1 gaat naar het volgende cijfer onderaan; hier: van %1 naar %2 is %3.</translation>
    </message>
    <message>
        <source>You left out the row of the 0 but did not move the next row one more place to the right. %1 ends under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (multiplication on one line): the learner left out the row of a digit 0 but did not move the next row, %1, one more place to the right; it belongs with its last digit under its digit %2.</extracomment>
        <translation>Je liet de rij van de 0 weg, maar schoof de volgende rij niet nog één plaats naar rechts. De rij %1 eindigt onder de %2.</translation>
    </message>
    <message>
        <source>You wrote the rows without moving them to the right. %1 comes from the %2 of %3, so it ends under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (multiplication on one line): the learner wrote the rows without moving them. %1 is this row, which comes from the digit %2 of %3.</extracomment>
        <translation>Je schreef de rijen op zonder ze naar rechts te schuiven. De rij %1 hoort bij de %2 van %3, dus die rij eindigt onder de %2.</translation>
    </message>
    <message>
        <source>You added the carry %1 of the row before here too. Each row has its own carries: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the carry %1, left over the top number from the row before, to this product too; %2 is the product worked out with this row&apos;s own carry (such as &quot;5 x 5 + 4 = 29&quot;).</extracomment>
        <translation>Je telde hier ook de %1 erbij die je bij de vorige rij had onthouden. Bij elke rij onthoud je opnieuw: %2.</translation>
    </message>
    <message>
        <source>You left out this 0. Every digit brought down gives a digit of the quotient, even when %1 does not go in.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).</extracomment>
        <translation>Je liet deze 0 weg: vergeet de nul niet! Elk cijfer dat je naar beneden haalt, geeft een cijfer van de uitkomst, ook als %1 er niet in past.</translation>
    </message>
    <message>
        <source>%3 is left, and %2 still goes into %3: take one more bite. A remainder is always less than the divisor.</source>
        <extracomment>Show how, the learner&apos;s mistake (division by bites): the learner&apos;s last bite was one %2 too small, so %3 is left, and %2 still goes into it.</extracomment>
        <translation>Er blijft %3 over, en %2 past nog in %3: neem nog een hapje. De rest is altijd kleiner dan de deler.</translation>
    </message>
    <message>
        <source>You added only the first digits of the counts. Add the counts as they stand: %1 = %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (division by bites): the learner added only the first digits of the counts; %1 is the counts&apos; sum written out (such as &quot;100 + 40 + 3&quot;), %2 its value.</extracomment>
        <translation>Je telde alleen de eerste cijfers van de aantallen op. Tel de aantallen bij elkaar op zoals ze er staan: %1 = %2.</translation>
    </message>
    <message>
        <source>Count again from %1 up to %2: it is %3, so write %3 and carry 1.</source>
        <extracomment>Show how, as above in a column that counted up to the top digit and 10: from %1 up to %2 is %3, which is written, and 1 is carried to the next digit of the bottom number. Say it as a check.</extracomment>
        <translation>Tel nog eens van %1 naar %2: dat is %3, dus schrijf %3 op en onthoud 1.</translation>
    </message>
    <message>
        <source>Look again at %1: it is 0, and a 0 in front of a number is not written.</source>
        <extracomment>Show how, a difference one off in the leftmost column, where the right difference is 0 and is not written: %1 is the difference written out (such as &quot;1 - 1&quot;). Say it as a check.</extracomment>
        <translation>Kijk nog eens naar %1: dat is 0, en een 0 aan het begin van een getal schrijf je niet op.</translation>
    </message>
    <message>
        <source>Count again from %1 up to %2: it is 0, and a 0 in front of a number is not written.</source>
        <extracomment>Show how, subtraction by counting up, a difference one off in the leftmost column, where the right difference is 0 and is not written: from %1 up to %2 is 0. Say it as a check.</extracomment>
        <translation>Tel nog eens van %1 naar %2: dat is 0, en een 0 aan het begin van een getal schrijf je niet op.</translation>
    </message>
    <message>
        <source>You left out this 0. Every digit of the number divided gives a digit of the quotient, even when %1 does not go in.</source>
        <extracomment>Show how, the learner&apos;s mistake (short division, where nothing is brought down): the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).</extracomment>
        <translation>Je liet deze 0 weg: vergeet de nul niet! Elk cijfer van het deeltal geeft een cijfer van de uitkomst, ook als %1 er niet in past.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>+</source>
        <extracomment>Sign of addition between the two digit counts (16 pixels)</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>Sign of subtraction between the two digit counts (16 pixels)</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>Sign of multiplication between the two digit counts, as schools write it (16 pixels)</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>Sign of division between the two digit counts, as schools write it (16 pixels)</extracomment>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 ÷ %2 = %3, remainder %4</source>
        <extracomment>Screen reader: the last answer of a division with a remainder (&quot;7 ÷ 2 = 3, remainder 1&quot;); write the remainder as a word, never as an abbreviation or in brackets</extracomment>
        <translation>%1 : %2 = %3, rest %4</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <extracomment>Screen reader: a per cent figure as it is said (&quot;50 percent&quot;); the word, never the sign</extracomment>
        <translation>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 out of %2, %3</source>
        <extracomment>Screen reader: the score after each judged block, said in the words a teacher says it to the child (&quot;1 out of 2, 50 percent&quot;), right after the verdict: %1 right answers out of %2 judged, %3 the per cent figure with its word (&quot;50 percent&quot;)</extracomment>
        <translation>%1 van de %2 goed, %3</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>Screen reader: the practice type addition as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <extracomment>Screen reader: the practice type subtraction as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Screen reader: the practice type multiplication as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Screen reader: the practice type division as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Deelsommen</translation>
    </message>
</context>
<context>
    <name>Spoken letters</name>
    <message>
        <source>A</source>
        <extracomment>Screen reader: the letter of block A as it is said in &quot;Problem A, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their first item with, in your alphabet&apos;s order</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Screen reader: the letter of block B as it is said in &quot;Problem B, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their second item with, in your alphabet&apos;s order</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Screen reader: the letter of block C as it is said in &quot;Problem C, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their third item with, in your alphabet&apos;s order</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Screen reader: the letter of block D as it is said in &quot;Problem D, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their fourth item with, in your alphabet&apos;s order</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Screen reader: the letter of block E as it is said in &quot;Problem E, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their fifth item with, in your alphabet&apos;s order</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>Screen reader: the letter of block F as it is said in &quot;Problem F, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their sixth item with, in your alphabet&apos;s order</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>Screen reader: the letter of block G as it is said in &quot;Problem G, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their seventh item with, in your alphabet&apos;s order</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>Screen reader: the letter of block H as it is said in &quot;Problem H, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their eighth item with, in your alphabet&apos;s order</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>Screen reader: the letter of block I as it is said in &quot;Problem I, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their ninth item with, in your alphabet&apos;s order</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>Screen reader: the letter of block J as it is said in &quot;Problem J, answer&quot; (never shown). Keep the Latin letter where your language&apos;s voice names it in your language; else the letter your classes letter their tenth item with, in your alphabet&apos;s order</extracomment>
        <translation>J</translation>
    </message>
</context>
<context>
    <name>Spoken signs</name>
    <message>
        <source>+</source>
        <extracomment>Screen reader: addition inside a problem (&quot;3 + 4&quot;), as speech should read it: the sign or the word</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>−</source>
        <extracomment>Screen reader: subtraction inside a problem (a true minus sign), as speech should read it: the sign or the word</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>Screen reader: multiplication inside a problem (a true times sign), as speech should read it: the sign or the word</extracomment>
        <translation>keer</translation>
    </message>
    <message>
        <source>=</source>
        <extracomment>Screen reader: the equals sign between two numbers (&quot;3 + 4 = 7&quot;), as speech should read it: the sign or the word</extracomment>
        <translation>is</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>Screen reader: division inside a problem (&quot;826 divided by 60&quot;), as speech should read it: the word the teacher says (speech reads the sign itself badly)</extracomment>
        <translation>gedeeld door</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tallimo, mental arithmetic practice</source>
        <extracomment>Screen reader: the name of the welcome page&apos;s banner picture (the product&apos;s name and what it is)</extracomment>
        <translation>Tallimo, rekenen oefenen</translation>
    </message>
    <message>
        <source>Tallimo cover: Sharpen your mental maths! www.tallimo.example</source>
        <extracomment>Screen reader: the cover picture, which shows the slogan drawn in your language (the &quot;Pictures&quot; text) and the web address</extracomment>
        <translation>Omslag van Tallimo: ‘Word een kei in cijferen!’ www.tallimo.example</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>Starts addition practice (%1)</source>
        <extracomment>Screen reader: what the addition picture button does; %1 is its key, such as Ctrl+1</extracomment>
        <translation>Oefen plussommen (%1)</translation>
    </message>
    <message>
        <source>Starts subtraction practice (%1)</source>
        <extracomment>Screen reader: what the subtraction picture button does; %1 is its key, such as Ctrl+2</extracomment>
        <translation>Oefen minsommen (%1)</translation>
    </message>
    <message>
        <source>Starts multiplication practice (%1)</source>
        <extracomment>Screen reader: what the multiplication picture button does; %1 is its key, such as Ctrl+3</extracomment>
        <translation>Oefen keersommen (%1)</translation>
    </message>
    <message>
        <source>Starts division practice (%1)</source>
        <extracomment>Screen reader: what the division picture button does; %1 is its key, such as Ctrl+4</extracomment>
        <translation>Oefen deelsommen (%1)</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Screen reader: the verdict of a judged block whose answer is right</extracomment>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <extracomment>Screen reader: the verdict of a judged block whose answer is wrong</extracomment>
        <translation>fout</translation>
    </message>
    <message>
        <source>not judged yet</source>
        <extracomment>Screen reader: a block&apos;s mark before its answer is judged</extracomment>
        <translation>nog niet nagekeken</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <extracomment>Tab caption of the sheet&apos;s page (capitals, bold, 294 pixels; the other tab is the product&apos;s name)</extracomment>
        <translation>OEFENBLAD</translation>
    </message>
    <message>
        <source>Use &apos;Tab&apos; to move to next answer block</source>
        <extracomment>Status bar, right panel (324 pixels): the hint how to move on</extracomment>
        <translation>Druk op ‘Tab’ voor de volgende som</translation>
    </message>
    <message>
        <source>Practice Type</source>
        <extracomment>Title of the practice type choice, on its frame (bold is not used; about 150 pixels)</extracomment>
        <translation>Soort sommen</translation>
    </message>
    <message>
        <source># Generated Digits</source>
        <extracomment>Heading over the two digit counts (the number of digits of each number; 123 pixels)</extracomment>
        <translation>Aantal cijfers</translation>
    </message>
    <message>
        <source>Digits of the first number</source>
        <extracomment>Screen reader: the name of the first digit count</extracomment>
        <translation>Aantal cijfers van het eerste getal</translation>
    </message>
    <message>
        <source>Digits of the second number</source>
        <extracomment>Screen reader: the name of the second digit count</extracomment>
        <translation>Aantal cijfers van het tweede getal</translation>
    </message>
    <message>
        <source>Remainder</source>
        <extracomment>Heading above the remainder fields of division (bold, 70 pixels)</extracomment>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Last answer:</source>
        <extracomment>Caption before the worked last problem (bold, 89 pixels)</extracomment>
        <translation>Laatste:</translation>
    </message>
    <message>
        <source>AGAIN</source>
        <extracomment>Caption of the button that deals a fresh sheet (capitals; 49 pixels beside its picture)</extracomment>
        <translation>NIEUW</translation>
    </message>
    <message>
        <source>Deals a fresh sheet (%1)</source>
        <extracomment>Screen reader: what the AGAIN button does; %1 is its key, such as Ctrl+N</extracomment>
        <translation>Geeft nieuwe sommen (%1)</translation>
    </message>
    <message>
        <source>Problem %1, first number</source>
        <extracomment>Screen reader: the name of a block&apos;s first number field; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Som %1, eerste getal</translation>
    </message>
    <message>
        <source>Problem %1, second number</source>
        <extracomment>Screen reader: the name of a block&apos;s second number field; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Som %1, tweede getal</translation>
    </message>
    <message>
        <source>Problem %1, answer</source>
        <extracomment>Screen reader: the name of a block&apos;s answer field; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Som %1, antwoord</translation>
    </message>
    <message>
        <source>Problem %1, remainder</source>
        <extracomment>Screen reader: the name of a block&apos;s remainder field (division); %1 is the block&apos;s letter A to J</extracomment>
        <translation>Som %1, rest</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box, for a failure that has no message of its own</extracomment>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>To start a practice, press %1 for addition, %2 for subtraction, %3 for multiplication or %4 for division.</source>
        <extracomment>Screen reader: read when the window opens, after its name; %1 ... %4 are the keys (Ctrl+1 ... Ctrl+4) that start addition, subtraction, multiplication and division</extracomment>
        <translation>Om te beginnen druk je op %1 voor plussommen, %2 voor minsommen, %3 voor keersommen of %4 voor deelsommen.</translation>
    </message>
    <message>
        <source>Press %1 or double-click to see how it is worked</source>
        <extracomment>Workspace: tooltip of the last-answer line; %1 is the key (F1)</extracomment>
        <translation>Druk op %1 of dubbelklik om te zien hoe je het uitrekent</translation>
    </message>
    <message>
        <source>Problem %1 mark, %2</source>
        <extracomment>Screen reader: the name of a block&apos;s coloured mark with its verdict, as in &quot;Problem A mark, right&quot;; %1 is the block&apos;s letter, %2 the verdict</extracomment>
        <translation>Som %1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>verdict and score</comment>
        <extracomment>Screen reader: spoken after each judged block; %1 is the verdict (right or wrong), %2 the score line of the status bar</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>field and problem</comment>
        <extracomment>Screen reader: spoken after a fresh sheet is dealt, when the focus was already in the first answer field; %1 is the field&apos;s name, %2 its problem (&quot;Problem A, answer. 3 + 4&quot;)</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>type and field</comment>
        <extracomment>Screen reader: a new practice type, then the first answer field of its sheet (&quot;Division. Problem A, answer. 8 ÷ 2&quot;)</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1% does not fit on this screen</source>
        <extracomment>Status bar, right panel (324 pixels at 100 %): a zoom step refused because the window would not fit on the screen; %1 is the step in percent, such as 250</extracomment>
        <translation>%1% past niet op dit scherm</translation>
    </message>
</context>
<context>
    <name>WriteIt</name>
    <message>
        <source>This square is for the digit of the result.</source>
        <extracomment>Write it on the paper, what the framed square is for (hint 1, and what a screen reader says of the square): a digit of the result in the column named by the heading above.</extracomment>
        <translation>Hier komt het cijfer van de uitkomst.</translation>
    </message>
    <message>
        <source>This square is for the carry into the next column.</source>
        <extracomment>Write it on the paper, what the framed square is for: the small carry into the next column (the heading above names the column being worked).</extracomment>
        <translation>Hier komt het cijfer dat je onthoudt voor de volgende kolom.</translation>
    </message>
    <message>
        <source>This square is for the new value of the digit under it.</source>
        <extracomment>Write it on the paper, what the framed square is for: subtraction, the new value of the digit under it, written small once it has lent or borrowed.</extracomment>
        <translation>Hier komt de nieuwe waarde van het cijfer eronder.</translation>
    </message>
    <message>
        <source>This square is for a dot over the digit that lends: type a full stop.</source>
        <extracomment>Write it on the paper, what the framed square is for: subtraction, a dot over a digit that lends 1. The learner types a full stop.</extracomment>
        <translation>Hier komt een punt boven het cijfer dat leent: typ een punt.</translation>
    </message>
    <message>
        <source>This square is for the small 1 of the ten added.</source>
        <extracomment>Write it on the paper, what the framed square is for: equal additions, the small 1 of the ten added to a top digit or carried on to the next bottom digit.</extracomment>
        <translation>Hier komt de kleine 1 van het tiental dat erbij komt.</translation>
    </message>
    <message>
        <source>This square is for what is left over, written small before the next digit.</source>
        <extracomment>Write it on the paper, what the framed square is for: short division, what is left over, written small before the next digit of the number divided.</extracomment>
        <translation>Hier komt wat overblijft, klein voor het volgende cijfer.</translation>
    </message>
    <message>
        <source>This square is for a digit of this row of the product.</source>
        <extracomment>Write it on the paper, what the framed square is for: a digit of one row of a long multiplication (a 0 in an empty place too).</extracomment>
        <translation>Hier komt een cijfer van deze rij.</translation>
    </message>
    <message>
        <source>This square is for digit %1 of the quotient.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, %1 is which digit of the quotient (1 for the first).</extracomment>
        <translation>Hier komt cijfer %1 van de uitkomst.</translation>
    </message>
    <message>
        <source>This square is for a digit of the quotient digit times the divisor.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, a digit of the quotient digit times the divisor, written under the part it is taken from.</extracomment>
        <translation>Hier komt een cijfer van het uitkomstcijfer keer de deler.</translation>
    </message>
    <message>
        <source>This square is for a digit of what is left.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, a digit of what is left after taking the product away.</extracomment>
        <translation>Hier komt een cijfer van wat overblijft.</translation>
    </message>
    <message>
        <source>This square is for the digit brought down.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, the next digit of the number divided, brought down beside what is left.</extracomment>
        <translation>Hier komt het cijfer dat je bijhaalt.</translation>
    </message>
    <message>
        <source>This square is for the remainder.</source>
        <extracomment>Write it on the paper, what the framed square is for: division, a digit of the remainder.</extracomment>
        <translation>Hier komt de rest.</translation>
    </message>
    <message>
        <source>This square is for how many times the divisor is taken away.</source>
        <extracomment>Write it on the paper, what the framed square is for: the Dutch bites, a digit of how many times the divisor is taken away in this bite.</extracomment>
        <translation>Hier komt hoe vaak je de deler eraf haalt.</translation>
    </message>
    <message>
        <source>Add this column again, with its carry: write the ones digit of the sum.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of an addition&apos;s result (no known mistake explains it).</extracomment>
        <translation>Tel deze kolom nog eens op, met wat je onthouden hebt: schrijf de eenheden.</translation>
    </message>
    <message>
        <source>Take away in this column again.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of a subtraction&apos;s result.</extracomment>
        <translation>Haal in deze kolom nog eens af.</translation>
    </message>
    <message>
        <source>Multiply this digit again and add the carry.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of a multiplication&apos;s product with one row, or of a row of a long multiplication.</extracomment>
        <translation>Reken dit cijfer nog eens keer en tel erbij wat je onthouden hebt.</translation>
    </message>
    <message>
        <source>Add the rows in this column again, with the carry.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of the sum of a long multiplication&apos;s rows.</extracomment>
        <translation>Tel de rijen in deze kolom nog eens op, met wat je onthouden hebt.</translation>
    </message>
    <message>
        <source>Check the carry: it is the tens of the column before.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong carry.</extracomment>
        <translation>Kijk nog eens wat je onthoudt: dat zijn de tientallen van de kolom ervoor.</translation>
    </message>
    <message>
        <source>Check the new value: a digit that lends is 1 less.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong new value over a digit that lends or borrows (subtraction).</extracomment>
        <translation>Kijk nog eens naar de nieuwe waarde: een cijfer dat leent wordt 1 minder.</translation>
    </message>
    <message>
        <source>A digit that lends gets a dot: type a full stop.</source>
        <extracomment>Write it on the paper, a short nudge after something else than a dot (a full stop) over a digit that lends.</extracomment>
        <translation>Een cijfer dat leent krijgt een punt: typ een punt.</translation>
    </message>
    <message>
        <source>The ten added is written as a small 1.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong small 1 of equal additions.</extracomment>
        <translation>Het tiental dat erbij komt schrijf je als een kleine 1.</translation>
    </message>
    <message>
        <source>Take the quotient digit times the divisor away to find what is left over.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of what is left over in short division.</extracomment>
        <translation>Haal het uitkomstcijfer keer de deler eraf, dan zie je wat overblijft.</translation>
    </message>
    <message>
        <source>How many times does the divisor go in? Check with the times table.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong quotient digit.</extracomment>
        <translation>Hoe vaak past de deler erin? Kijk het na met de tafels.</translation>
    </message>
    <message>
        <source>Multiply the quotient digit by the divisor again.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of the quotient digit times the divisor.</extracomment>
        <translation>Reken het uitkomstcijfer nog eens keer de deler.</translation>
    </message>
    <message>
        <source>Take the product away again.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of what is left in long division.</extracomment>
        <translation>Haal het product nog eens af.</translation>
    </message>
    <message>
        <source>Bring down the next digit of the number divided.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit brought down.</extracomment>
        <translation>Haal het volgende cijfer van het deeltal erbij.</translation>
    </message>
    <message>
        <source>The remainder is what is left at the end.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong remainder.</extracomment>
        <translation>De rest is wat er aan het eind overblijft.</translation>
    </message>
    <message>
        <source>Check how many times the divisor is taken away in this bite.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of a bite&apos;s count (Dutch bites).</extracomment>
        <translation>Kijk nog eens hoe vaak je de deler in dit hapje eraf haalt.</translation>
    </message>
</context>
</TS>
