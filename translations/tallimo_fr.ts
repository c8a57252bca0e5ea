<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Command line</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the usage (terminal line, about 50 characters)</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <extracomment>--version in the usage (terminal line, about 50 characters)</extracomment>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Speak the language CODE instead of the desktop&apos;s.</source>
        <extracomment>--language CODE in the usage (terminal line, about 50 characters; keep the word CODE)</extracomment>
        <translation>Parler la langue CODE au lieu de celle du bureau.</translation>
    </message>
    <message numerus="yes">
        <source>Tallimo speaks %n language(s); CODE is one of:
</source>
        <extracomment>Usage, before the list of language codes; %n is how many there are (terminal line)</extracomment>
        <translation>
            <numerusform>Tallimo parle %n langue ; CODE est l&apos;un de ces codes :
</numerusform>
            <numerusform>Tallimo parle %n langues ; CODE est l&apos;un de ces codes :
</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: %1 [options]
Mental arithmetic practice: sheets of ten written sums, each judged as you leave its answer.

Options:
</source>
        <extracomment>Usage, its head; %1 is the program&apos;s name (terminal lines; keep &quot;[options]&quot; as it stands)</extracomment>
        <translation>Utilisation : %1 [options]
Entraînement au calcul : des fiches de dix opérations posées, chacune corrigée quand tu quittes son résultat.

Options :
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options (-platform, -style, -reverse and the like) are accepted too.
With no options the program opens its window; the keys are listed in %1(1).
</source>
        <extracomment>Usage, its end; %1 is the program&apos;s name, %1(1) its manual page (terminal lines)</extracomment>
        <translation>
Les options de Qt (-platform, -style, -reverse, etc.) sont acceptées aussi.
Sans option, le programme ouvre sa fenêtre ; les touches sont dans %1(1).
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing a word outside any option; %1 is that word</extracomment>
        <translation>argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing --language with a code not shipped; %1 is that code (the list follows)</extracomment>
        <translation>langue inconnue « %1 ».</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Error box, when a text is not a whole number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>« %1 » n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>Error box, when a text is not a decimal number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>« %1 » n&apos;est pas un nombre décimal</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>Error box, when a difference is too large to work out</extracomment>
        <translation>Le nombre est trop grand</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>Error box, when a division problem&apos;s second number is 0</extracomment>
        <translation>On ne peut pas diviser par zéro</translation>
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
        <translation>%1 : %2 = %3 reste %4</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Score: %1 from %2 [ %3% ]</source>
        <extracomment>Status bar, left panel of 248 pixels: %1 right answers from %2 judged, %3 per cent of them right</extracomment>
        <translation>Score : %1 sur %2 [ %3 % ]</translation>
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
        <translation>moins</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>Screen reader: multiplication inside a problem (a true times sign), as speech should read it: the sign or the word</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>Screen reader: division inside a problem, as speech should read it: the sign or the word</extracomment>
        <translation>divisé par</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tallimo, mental arithmetic practice</source>
        <extracomment>Screen reader: the name of the welcome page&apos;s banner picture (the product&apos;s name and what it is)</extracomment>
        <translation>Tallimo, entraînement au calcul mental</translation>
    </message>
    <message>
        <source>Tallimo cover: Sharpen your mental maths! www.tallimo.example</source>
        <extracomment>Screen reader: the cover picture, which shows the English slogan and the web address (keep both as they stand)</extracomment>
        <translation>Couverture de Tallimo : « Sharpen your mental maths! » www.tallimo.example</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Practice type choice item (80 pixels beside its round button) and picture button name</extracomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>Starts addition practice (%1)</source>
        <extracomment>Screen reader: what the addition picture button does; %1 is its key, such as Ctrl+1</extracomment>
        <translation>Faire des additions (%1)</translation>
    </message>
    <message>
        <source>Starts subtraction practice (%1)</source>
        <extracomment>Screen reader: what the subtraction picture button does; %1 is its key, such as Ctrl+2</extracomment>
        <translation>Faire des soustractions (%1)</translation>
    </message>
    <message>
        <source>Starts multiplication practice (%1)</source>
        <extracomment>Screen reader: what the multiplication picture button does; %1 is its key, such as Ctrl+3</extracomment>
        <translation>Faire des multiplications (%1)</translation>
    </message>
    <message>
        <source>Starts division practice (%1)</source>
        <extracomment>Screen reader: what the division picture button does; %1 is its key, such as Ctrl+4</extracomment>
        <translation>Faire des divisions (%1)</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Screen reader: the verdict of a judged block whose answer is right</extracomment>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <extracomment>Screen reader: the verdict of a judged block whose answer is wrong</extracomment>
        <translation>faux</translation>
    </message>
    <message>
        <source>not judged yet</source>
        <extracomment>Screen reader: a block&apos;s mark before its answer is judged</extracomment>
        <translation>pas encore corrigé</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <extracomment>Tab caption of the sheet&apos;s page (capitals, bold, 294 pixels; the other tab is the product&apos;s name)</extracomment>
        <translation>EXERCICES</translation>
    </message>
    <message>
        <source>Use &apos;Tab&apos; to move to next answer block</source>
        <extracomment>Status bar, right panel (324 pixels): the hint how to move on</extracomment>
        <translation>Appuie sur « Tab » pour passer au calcul suivant</translation>
    </message>
    <message>
        <source>Practice Type</source>
        <extracomment>Title of the practice type choice, on its frame (bold is not used; about 150 pixels)</extracomment>
        <translation>Type de calcul</translation>
    </message>
    <message>
        <source># Generated Digits</source>
        <extracomment>Heading over the two digit counts (the number of digits of each number; 123 pixels)</extracomment>
        <translation>Nombre de chiffres</translation>
    </message>
    <message>
        <source>Digits of the first number</source>
        <extracomment>Screen reader: the name of the first digit count</extracomment>
        <translation>Chiffres du premier nombre</translation>
    </message>
    <message>
        <source>Digits of the second number</source>
        <extracomment>Screen reader: the name of the second digit count</extracomment>
        <translation>Chiffres du deuxième nombre</translation>
    </message>
    <message>
        <source>Remainder</source>
        <extracomment>Heading above the remainder fields of division (bold, 70 pixels)</extracomment>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Last answer:</source>
        <extracomment>Caption before the worked last problem (bold, 89 pixels)</extracomment>
        <translation>Dernier :</translation>
    </message>
    <message>
        <source>AGAIN</source>
        <extracomment>Caption of the button that deals a fresh sheet (capitals; 49 pixels beside its picture)</extracomment>
        <translation>ENCORE</translation>
    </message>
    <message>
        <source>Deals a fresh sheet (%1)</source>
        <extracomment>Screen reader: what the AGAIN button does; %1 is its key, such as Ctrl+N</extracomment>
        <translation>Donne de nouveaux calculs (%1)</translation>
    </message>
    <message>
        <source>Problem %1, first number</source>
        <extracomment>Screen reader: the name of a block&apos;s first number field; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Calcul %1, premier nombre</translation>
    </message>
    <message>
        <source>Problem %1, second number</source>
        <extracomment>Screen reader: the name of a block&apos;s second number field; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Calcul %1, deuxième nombre</translation>
    </message>
    <message>
        <source>Problem %1, answer</source>
        <extracomment>Screen reader: the name of a block&apos;s answer field; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Calcul %1, résultat</translation>
    </message>
    <message>
        <source>Problem %1, remainder</source>
        <extracomment>Screen reader: the name of a block&apos;s remainder field (division); %1 is the block&apos;s letter A to J</extracomment>
        <translation>Calcul %1, reste</translation>
    </message>
    <message>
        <source>Problem %1 mark</source>
        <extracomment>Screen reader: the name of a block&apos;s green or red bar; %1 is the block&apos;s letter A to J</extracomment>
        <translation>Calcul %1, correction</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <extracomment>Error box, for a failure that has no message of its own</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
</context>
</TS>
