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
        <translation>Spreek de taal CODE in plaats van die van het bureaublad.</translation>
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
Rekenen oefenen: bladen met tien cijfersommen, elke som wordt nagekeken als je het antwoord verlaat.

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
        <translation>onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing --language with a code not shipped; %1 is that code (the list follows)</extracomment>
        <translation>onbekende taal &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Error box, when a text is not a whole number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>&apos;%1&apos; is geen heel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>Error box, when a text is not a decimal number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>&apos;%1&apos; is geen kommagetal</translation>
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
    <name>Score</name>
    <message>
        <source>Score: %1 from %2 [ %3% ]</source>
        <extracomment>Status bar, left panel of 248 pixels: %1 right answers from %2 judged, %3 per cent of them right</extracomment>
        <translation>Score: %1 van %2 [ %3% ]</translation>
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
        <source>÷</source>
        <extracomment>Screen reader: division inside a problem, as speech should read it: the sign or the word</extracomment>
        <translation>gedeeld door</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tallimo, mental arithmetic practice</source>
        <extracomment>Screen reader: the name of the welcome page&apos;s banner picture (the product&apos;s name and what it is)</extracomment>
        <translation>Tallimo, hoofdrekenen oefenen</translation>
    </message>
    <message>
        <source>Tallimo cover: Sharpen your mental maths! www.tallimo.example</source>
        <extracomment>Screen reader: the cover picture, which shows the English slogan and the web address (keep both as they stand)</extracomment>
        <translation>Omslag van Tallimo: &apos;Sharpen your mental maths!&apos; www.tallimo.example</translation>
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
        <translation>Druk op &apos;Tab&apos; voor de volgende som</translation>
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
        <translation>Cijfers van het eerste getal</translation>
    </message>
    <message>
        <source>Digits of the second number</source>
        <extracomment>Screen reader: the name of the second digit count</extracomment>
        <translation>Cijfers van het tweede getal</translation>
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
        <source>Problem %1 mark</source>
        <extracomment>Screen reader: the name of a block&apos;s green or red bar; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Som %1, beoordeling</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box, for a failure that has no message of its own</extracomment>
        <translation>Onbekende fout</translation>
    </message>
</context>
</TS>
