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
            <numerusform>Tallimo parle %n langue&#xa0;; CODE est l&apos;un de ces codes&#xa0;:
</numerusform>
            <numerusform>Tallimo parle %n langues&#xa0;; CODE est l&apos;un de ces codes&#xa0;:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: %1 [options]
Mental arithmetic practice: sheets of ten written sums, each judged as you leave its answer.

Options:
</source>
        <extracomment>Usage, its head; %1 is the program&apos;s name (terminal lines; keep &quot;[options]&quot; as it stands)</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]
Entraînement au calcul&#xa0;: des fiches de dix opérations posées, chacune corrigée dès que tu quittes la case du résultat.

Options&#xa0;:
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
Sans option, le programme ouvre sa fenêtre&#xa0;; les touches sont dans %1(1).
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing a word outside any option; %1 is that word</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing --language with a code not shipped; %1 is that code (the list follows)</extracomment>
        <translation>langue inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Write the working in the &quot;Show how&quot; window as the schools of CODE do, a country or language code (default: the desktop&apos;s region).</source>
        <extracomment>--school CODE in the usage (terminal lines; keep &quot;Show how&quot; as the window&apos;s title reads in your language, and the word CODE)</extracomment>
        <translation>Écrire les calculs dans la fenêtre «&#xa0;Comment on fait&#xa0;» comme le font les écoles de CODE, un code de pays ou de langue (par défaut&#xa0;: la région du bureau).</translation>
    </message>
    <message>
        <source>The schools --school knows; CODE is one of these, or a language or a country alone (de, AT):
</source>
        <extracomment>Usage, before the list of the codes --school takes (terminal line)</extracomment>
        <translation>Les écoles que connaît --school&#xa0;; CODE est l&apos;un de ces codes, ou seulement une langue ou un pays (de, AT)&#xa0;:
</translation>
    </message>
    <message>
        <source>unknown school &apos;%1&apos;.</source>
        <extracomment>Terminal, refusing --school with a code it does not know; %1 is that code (the list follows)</extracomment>
        <translation>école inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Set out long division in the &quot;Show how&quot; window in LAYOUT, whatever the school (default: the school&apos;s own).</source>
        <extracomment>--division-layout LAYOUT in the usage (terminal lines; keep &quot;Show how&quot; as the window&apos;s title reads in your language, and the word LAYOUT; the layouts are listed after the options)</extracomment>
        <translation>Poser la division dans la fenêtre «&#xa0;Comment on fait&#xa0;» selon la disposition LAYOUT, quelle que soit l&apos;école (par défaut&#xa0;: celle de l&apos;école).</translation>
    </message>
    <message>
        <source>the divisor left of a bracket, the quotient above</source>
        <extracomment>Usage, the list of division layouts: the English one (terminal line, about 50 characters)</extracomment>
        <translation>le diviseur à gauche d&apos;un crochet, le quotient au-dessus</translation>
    </message>
    <message>
        <source>dividend : divisor = quotient, the working below</source>
        <extracomment>Usage, the list of division layouts: the German one (terminal line, about 50 characters)</extracomment>
        <translation>dividende : diviseur = quotient, le calcul en dessous</translation>
    </message>
    <message>
        <source>the divisor right of the dividend, the quotient under it</source>
        <extracomment>Usage, the list of division layouts: the potence of France, Spain, Italy, Brazil and Russia (terminal line, about 50 characters)</extracomment>
        <translation>le diviseur à droite du dividende, le quotient dessous (la potence)</translation>
    </message>
    <message>
        <source>the quotient above a rule over dividend : divisor</source>
        <extracomment>Usage, the list of division layouts: the Polish one (terminal line, about 50 characters)</extracomment>
        <translation>le quotient au-dessus d&apos;un trait, sur dividende : diviseur</translation>
    </message>
    <message>
        <source>divisor / dividend \ quotient on one line</source>
        <extracomment>Usage, the list of division layouts: the Dutch staartdeling (terminal line, about 50 characters)</extracomment>
        <translation>diviseur / dividende \ quotient sur une ligne</translation>
    </message>
    <message>
        <source>bites of the divisor taken off, their counts beside them</source>
        <extracomment>Usage, the list of division layouts: the Dutch bites (hapjes; terminal line, about 50 characters)</extracomment>
        <translation>des morceaux du diviseur enlevés, combien de fois à côté</translation>
    </message>
    <message>
        <source>The layouts of long division; LAYOUT is one of:
</source>
        <extracomment>Usage, before the list of the division layouts (terminal line; keep LAYOUT)</extracomment>
        <translation>Les dispositions de la division&#xa0;; LAYOUT est l&apos;une d&apos;elles&#xa0;:
</translation>
    </message>
    <message>
        <source>Open the window zoomed to PERCENT: 100, 125, 150, 175, 200, 250 or 300, or the nearest of these (Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom it later).</source>
        <extracomment>--zoom PERCENT in the usage (terminal lines; keep the word PERCENT and the numbers; Ctrl+Plus, Ctrl+Minus and Ctrl+0 as your keyboard&apos;s keys are named)</extracomment>
        <translation>Ouvrir la fenêtre agrandie à PERCENT&#xa0;: 100, 125, 150, 175, 200, 250 ou 300, ou à la plus proche de ces valeurs (Ctrl+Plus, Ctrl+Moins et Ctrl+0 la changent ensuite).</translation>
    </message>
    <message>
        <source>unknown zoom &apos;%1&apos;; use a percentage from 100 to 300, such as 150.</source>
        <extracomment>Terminal, refusing --zoom with a value that is not a zoom; %1 is that value (keep the numbers as they stand)</extracomment>
        <translation>agrandissement inconnu «&#xa0;%1&#xa0;»&#xa0;; utilise un pourcentage de 100 à 300, par exemple 150.</translation>
    </message>
    <message>
        <source>unknown division layout &apos;%1&apos;; use one of %2.</source>
        <extracomment>Terminal, refusing --division-layout with another value; %1 is that value, %2 the values it takes, as they stand (&quot;english, german, ...&quot;)</extracomment>
        <translation>disposition de division inconnue «&#xa0;%1&#xa0;»&#xa0;; utilise l&apos;une de celles-ci&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Error box, when a text is not a whole number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>Error box, when a text is not a decimal number; %1 is the text as typed (may be long, the box wraps)</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal</translation>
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
    <name>Pictures</name>
    <message>
        <source>Mental arithmetic practice</source>
        <extracomment>Drawn in the banner picture of the welcome page, after the name TALLIMO: what Tallimo practises, in one line of about 260 pixels (normal letters, 15 pixels high; it is drawn smaller when longer, down to 12 pixels). Tallimo practises written sums worked in columns on paper: use your school&apos;s word for that, not the one for mental arithmetic. Begin with a capital.</extracomment>
        <translation>Entraînement au calcul posé</translation>
    </message>
    <message>
        <source>Sharpen your mental maths!</source>
        <extracomment>Drawn on the cover picture of the welcome page, in white under the name TALLIMO: a short call to the child to practise written sums (not mental arithmetic), in one line of about 158 pixels (bold letters, 9 pixels high; drawn smaller when longer, down to 8 pixels).</extracomment>
        <translation>Deviens un as du calcul posé&#xa0;!</translation>
    </message>
    <message>
        <source>ADDITION</source>
        <extracomment>Drawn on the addition picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;ADDITION&quot;), about 90 pixels at most</extracomment>
        <translation>ADDITION</translation>
    </message>
    <message>
        <source>SUBTRACTION</source>
        <extracomment>Drawn on the subtraction picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;SUBTRACTION&quot;), about 90 pixels at most</extracomment>
        <translation>SOUSTRACTION</translation>
    </message>
    <message>
        <source>MULTIPLICATION</source>
        <extracomment>Drawn on the multiplication picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;MULTIPLICATION&quot;), about 90 pixels at most</extracomment>
        <translation>MULTIPLICATION</translation>
    </message>
    <message>
        <source>DIVISION</source>
        <extracomment>Drawn on the division picture of the welcome page (see the note of the four): the operation&apos;s name in capitals (&quot;DIVISION&quot;), about 90 pixels at most</extracomment>
        <translation>DIVISION</translation>
    </message>
</context>
<context>
    <name>Schools</name>
    <message>
        <source>United States</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Austria</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <extracomment>Show how window and the command line: the German-speaking schools of Switzerland (a short name)</extracomment>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>France</translation>
    </message>
    <message>
        <source>Belgium (French-speaking)</source>
        <extracomment>Show how window and the command line: the French-speaking schools of Belgium (a short name)</extracomment>
        <translation>Belgique (francophone)</translation>
    </message>
    <message>
        <source>Spain</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Mexico</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Italy</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Belgium (Flanders)</source>
        <extracomment>Show how window and the command line: the Dutch-speaking schools of Belgium (a short name)</extracomment>
        <translation>Belgique (Flandre)</translation>
    </message>
    <message>
        <source>Poland</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Brazil</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Portugal</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Russia</source>
        <extracomment>Show how window and the command line: the schools of this country (a short name)</extracomment>
        <translation>Russie</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Score: %1 from %2 [ %3% ]</source>
        <extracomment>Status bar, left panel of 248 pixels: %1 right answers from %2 judged, %3 per cent of them right</extracomment>
        <translation>Score&#xa0;: %1 sur %2 [ %3&#xa0;% ]</translation>
    </message>
</context>
<context>
    <name>ShowHow</name>
    <message>
        <source>%1 crossed out</source>
        <extracomment>Show how window, the working read as text: a digit struck through, %1 is the digit</extracomment>
        <translation>%1 barré</translation>
    </message>
    <message>
        <source>rule</source>
        <extracomment>Show how window, the working read as text: the line drawn under the numbers</extracomment>
        <translation>trait</translation>
    </message>
    <message>
        <source>small: %1</source>
        <extracomment>Show how window, the working read as text: a row of small carried or lowered digits, %1 the digits each after its column&apos;s name (&quot;Tens 1, Hundreds 1&quot;)</extracomment>
        <translation>petits chiffres&#xa0;: %1</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>Show how window: the short mark before the learner&apos;s remainder on the paper where the school writes the remainder without one (its own mark, such as &quot;Rest&quot; or &quot;r&quot;, is used otherwise)</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>your answer: %1</source>
        <extracomment>Show how window, the working read as text: the learner&apos;s answer under the working, %1 the answer</extracomment>
        <translation>ton résultat&#xa0;: %1</translation>
    </message>
    <message>
        <source>The whole working: the quotient is %1, the remainder %2.</source>
        <extracomment>Show how window: the sentence under the whole working of a division; %1 quotient, %2 remainder</extracomment>
        <translation>Tout le calcul&#xa0;: le quotient est %1, le reste est %2.</translation>
    </message>
    <message>
        <source>The whole working: the result is %1.</source>
        <extracomment>Show how window: the sentence under the whole working; %1 is the result</extracomment>
        <translation>Tout le calcul&#xa0;: le résultat est %1.</translation>
    </message>
    <message>
        <source>Your answer is right.</source>
        <extracomment>Show how window: after the whole working of a block judged right</extracomment>
        <translation>Ton résultat est juste.</translation>
    </message>
    <message>
        <source>Working</source>
        <extracomment>Show how window: what a screen reader calls the squared paper the working is drawn on</extracomment>
        <translation>Calcul posé</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Show how window: button that shows the step before; a short word</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Show how window: button that shows the next step; a short word</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Show how window: button that shows the whole working at once; a short word</extracomment>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Show how</source>
        <extracomment>Show how window: its title while nothing is judged yet</extracomment>
        <translation>Comment on fait</translation>
    </message>
    <message>
        <source>Nothing judged yet. Type an answer in a block and leave it with Tab; then press F1 here or double-click the block&apos;s mark.</source>
        <extracomment>Show how window: the hint while nothing is judged yet; several lines of room</extracomment>
        <translation>Rien n&apos;est encore corrigé. Écris un résultat dans un calcul et quitte-le avec Tab. Ensuite, appuie ici sur F1 ou double-clique sur la barre verte ou rouge du calcul.</translation>
    </message>
    <message>
        <source>Show how: %1</source>
        <extracomment>Show how window: its title, %1 is the problem, e.g. &quot;47 + 85&quot;</extracomment>
        <translation>Comment on fait&#xa0;: %1</translation>
    </message>
    <message>
        <source>The whole working</source>
        <extracomment>Show how window: beside the buttons while the whole working shows</extracomment>
        <translation>Tout le calcul</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <extracomment>Show how window: beside the buttons, which step shows; %1 the step, %2 the steps</extracomment>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>You did the same in %n other sum(s) on this sheet.</source>
        <extracomment>Show how window, after the learner&apos;s mistake: the same mistake explains %n other judged blocks of the sheet</extracomment>
        <translation>
            <numerusform>Tu as fait la même chose dans %n autre calcul de cette fiche.</numerusform>
            <numerusform>Tu as fait la même chose dans %n autres calculs de cette fiche.</numerusform>
        </translation>
    </message>
    <message>
        <source>remainder</source>
        <extracomment>Show how window, the working read as text: the remainder&apos;s mark on the paper (such as &quot;R&quot;), as spoken
----------
Show how window, the working read as text: the word between the learner&apos;s quotient and remainder (&quot;your answer: 3 remainder 2&quot;), as a teacher says it</extracomment>
        <translation>reste</translation>
    </message>
    <message>
        <source>&amp;Written as in:</source>
        <extracomment>Show how window: before the choice of the country whose schools&apos; way the working is written in; &amp; marks the letter that goes to the choice with Alt (one not used by the window&apos;s buttons)</extracomment>
        <translation>&amp;Façon d&apos;écrire&#xa0;:</translation>
    </message>
    <message>
        <source>dot</source>
        <extracomment>Show how window, the working read as text: a dot over a digit that lends</extracomment>
        <translation>point</translation>
    </message>
    <message>
        <source>small %1</source>
        <extracomment>Show how window, the working read as text: a small digit in the corner of a square, %1 the digit</extracomment>
        <translation>petit %1</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <extracomment>Show how window: the label before the learner&apos;s answer on the paper, and in the working read as text</extracomment>
        <translation>Ton résultat&#xa0;:</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <extracomment>Show how window, the working read as text: the quotient written on the paper where it shares a line with another number or stands alone, %1 its digits (&quot;minus 7, quotient 143&quot;)</extracomment>
        <translation>quotient %1</translation>
    </message>
    <message>
        <source>Your answer is under it.</source>
        <extracomment>Show how window: after the whole working of a block judged wrong, which the learner&apos;s answer stands under on the paper; where it first goes wrong follows on a line of its own</extracomment>
        <translation>Ton résultat est écrit dessous.</translation>
    </message>
</context>
<context>
    <name>ShowHowMethod</name>
    <message>
        <source>Write %2 under %1, ones under ones.</source>
        <extracomment>Show how, first step of addition, subtraction and multiplication: %1 is the top number, %2 the number written under it.</extracomment>
        <translation>J&apos;écris %2 sous %1, les unités sous les unités.</translation>
    </message>
    <message>
        <source>Add column by column, starting with the ones.</source>
        <extracomment>Show how, first step of addition, after &quot;Write ... under ...&quot;.</extracomment>
        <translation>J&apos;additionne colonne par colonne, en commençant par les unités.</translation>
    </message>
    <message>
        <source>Subtract column by column, starting with the ones.</source>
        <extracomment>Show how, first step of subtraction, after &quot;Write ... under ...&quot;.</extracomment>
        <translation>Je soustrais colonne par colonne, en commençant par les unités.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so work %2 - %1 instead: the result is negative.</source>
        <extracomment>Show how, first step of subtraction when the first number is the smaller: %1 is the first number, %2 the second; the working that follows is %2 - %1.</extracomment>
        <translation>%1 est plus petit que %2, alors je calcule %2 - %1&#xa0;: le résultat sera plus petit que zéro.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2 digit by digit, starting with the ones.</source>
        <extracomment>Show how, first step of multiplication by a one-digit number %2; %1 is the top number.</extracomment>
        <translation>Je multiplie %1 par %2 chiffre par chiffre, en commençant par les unités.</translation>
    </message>
    <message>
        <source>Multiply %1 by each digit of %2 in turn, starting with its ones digit, and then add the rows.</source>
        <extracomment>Show how, first step of long multiplication: %1 is the top number, %2 the number of several digits under it.</extracomment>
        <translation>Je multiplie %1 par chaque chiffre de %2, l&apos;un après l&apos;autre, en commençant par le chiffre des unités. Ensuite, j&apos;additionne les lignes.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 from the left, one digit at a time.</source>
        <extracomment>Show how, first step of long division: %1 is the number divided, %2 the divisor.</extracomment>
        <translation>Je divise %1 par %2 en partant de la gauche, un chiffre à la fois.</translation>
    </message>
    <message>
        <source>Only %1 here, so write %1.</source>
        <extracomment>Show how, a column with a single digit %1 (nothing under or over it to add or take away).</extracomment>
        <translation>Il n&apos;y a que %1 ici, alors j&apos;écris %1.</translation>
    </message>
    <message>
        <source>%1 = %2. Write %2.</source>
        <extracomment>Show how, adding a column: %1 is the sum written out (such as &quot;4 + 8 + 1&quot;, the carry last), %2 its value, a single digit.</extracomment>
        <translation>%1 = %2. J&apos;écris %2.</translation>
    </message>
    <message>
        <source>%1 = %2. Write %3, carry %4.</source>
        <extracomment>Show how, adding a column: %1 is the sum written out (such as &quot;4 + 8 + 1&quot;, the carry last), %2 its value; %3 is written, %4 carried into the next column.</extracomment>
        <translation>%1 = %2. J&apos;écris %3, je retiens %4.</translation>
    </message>
    <message>
        <source>Write the carry %1.</source>
        <extracomment>Show how, the last column of an addition or of a row of a product: only the carry %1 is left, and it is written down.</extracomment>
        <translation>J&apos;écris la retenue %1.</translation>
    </message>
    <message>
        <source>No row has a digit here, so write 0.</source>
        <extracomment>Show how, adding the rows of a long multiplication: a column where no row has a digit (the rows start further left).</extracomment>
        <translation>Ici, aucune ligne n&apos;a de chiffre, alors j&apos;écris 0.</translation>
    </message>
    <message>
        <source>%1 - %2 = %3. Write %3.</source>
        <extracomment>Show how, subtracting a column: %1 - %2 = %3, and %3 is written.</extracomment>
        <translation>%1 - %2 = %3. J&apos;écris %3.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so borrow 1 from the next column to the left.</source>
        <extracomment>Show how, subtracting a column whose top digit %1 is smaller than the digit %2 under it, when the next column to the left has something to lend.</extracomment>
        <translation>%1 est plus petit que %2, alors j&apos;emprunte 1 à la colonne de gauche.</translation>
    </message>
    <message>
        <source>%1 is less than %2, and the next column to the left holds 0, so borrow from the first column further left that is not 0.</source>
        <extracomment>Show how, as above, when the next column to the left holds 0: the borrowing goes further left, one column at a time.</extracomment>
        <translation>%1 est plus petit que %2, et la colonne de gauche contient 0. Alors j&apos;emprunte à la première colonne plus à gauche qui n&apos;a pas 0.</translation>
    </message>
    <message>
        <source>Cross out %1 and write %2: 1 is lent to the next column to the right.</source>
        <extracomment>Show how, the column that lends: its digit %1 is crossed out and %2 (one less) written above it.</extracomment>
        <translation>Je barre %1 et j&apos;écris %2 au-dessus&#xa0;: je prête 1 à la colonne de droite.</translation>
    </message>
    <message>
        <source>This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.</source>
        <extracomment>Show how, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.</extracomment>
        <translation>Cette colonne a maintenant 10. Je barre le 0 et j&apos;écris 9 au-dessus&#xa0;: je prête 1 à la colonne de droite.</translation>
    </message>
    <message>
        <source>Cross out %1 and write %2. %2 - %3 = %4. Write %4.</source>
        <extracomment>Show how, the column that borrowed: %1 is crossed out and %2 (10 more) written above it; then %2 - %3 = %4, and %4 is written.</extracomment>
        <translation>Je barre %1 et j&apos;écris %2 au-dessus. %2 - %3 = %4. J&apos;écris %4.</translation>
    </message>
    <message>
        <source>%1 - %2 = 0. A 0 in front of a number is not written.</source>
        <extracomment>Show how, subtracting the leftmost columns: %1 - %2 = 0, which is not written because the result has no digits further left.</extracomment>
        <translation>%1 - %2 = 0. On n&apos;écrit pas de 0 au début d&apos;un nombre.</translation>
    </message>
    <message>
        <source>Only 0 is left. A 0 in front of a number is not written.</source>
        <extracomment>Show how, a leftmost column of a subtraction left with 0 and nothing under it: nothing is written.</extracomment>
        <translation>Il ne reste que 0. On n&apos;écrit pas de 0 au début d&apos;un nombre.</translation>
    </message>
    <message>
        <source>Write a minus sign in front: the result is negative.</source>
        <extracomment>Show how, last step of a subtraction whose first number was the smaller: the minus sign is written in front of the result.</extracomment>
        <translation>J&apos;écris un signe moins devant&#xa0;: le résultat est plus petit que zéro.</translation>
    </message>
    <message>
        <source>%1 x %2 = 0, because a product with a factor 0 is 0.</source>
        <extracomment>Show how, a product with a factor 0: %1 x %2 = 0.</extracomment>
        <translation>%1 × %2 = 0, car un produit qui a un facteur 0 est égal à 0.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, the ones digit of the second number.</source>
        <extracomment>Show how, long multiplication, before the first row: %1 is the top number, %2 the ones digit of the second number.</extracomment>
        <translation>Je multiplie %1 par %2, le chiffre des unités du deuxième nombre.</translation>
    </message>
    <message>
        <source>Now multiply %1 by %2, the next digit of the second number. Its row starts under the %2.</source>
        <extracomment>Show how, long multiplication, before each further row: %1 is the top number, %2 the next digit of the second number.</extracomment>
        <translation>Maintenant, je multiplie %1 par %2, le chiffre suivant du deuxième nombre. Sa ligne commence sous le %2.</translation>
    </message>
    <message>
        <source>The ones digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one place to the left.</source>
        <extracomment>Show how, long multiplication, a digit 0 in the second number %1 when it is its ones digit; %2 is the top number. No row is written for it.</extracomment>
        <translation>Le chiffre des unités de %1 est 0, et %2 × 0 = 0&#xa0;: sa ligne n&apos;aurait que des zéros, alors je ne l&apos;écris pas. La ligne suivante commence une colonne plus à gauche.</translation>
    </message>
    <message>
        <source>The next digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row starts one more place to the left.</source>
        <extracomment>Show how, long multiplication, a digit 0 further left in the second number %1; %2 is the top number. No row is written for it.</extracomment>
        <translation>Le chiffre suivant de %1 est 0, et %2 × 0 = 0&#xa0;: sa ligne n&apos;aurait que des zéros, alors je ne l&apos;écris pas. La ligne suivante commence encore une colonne plus à gauche.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Write %3.</source>
        <extracomment>Show how, multiplying one digit: %1 x %2 = %3, written as it stands.</extracomment>
        <translation>%1 × %2 = %3. J&apos;écris %3.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Write %4, carry %5.</source>
        <extracomment>Show how, multiplying one digit: %1 x %2 = %3; %4 is written, %5 carried into the next digit&apos;s product.</extracomment>
        <translation>%1 × %2 = %3. J&apos;écris %4, je retiens %5.</translation>
    </message>
    <message>
        <source>%1 x %2 + %3 = %4. Write %4.</source>
        <extracomment>Show how, multiplying one digit and adding the carry %3: the result %4 is written.</extracomment>
        <translation>%1 × %2 + %3 = %4. J&apos;écris %4.</translation>
    </message>
    <message>
        <source>%1 x %2 + %3 = %4. Write %5, carry %6.</source>
        <extracomment>Show how, multiplying one digit and adding the carry %3: of the result %4, %5 is written and %6 carried.</extracomment>
        <translation>%1 × %2 + %3 = %4. J&apos;écris %5, je retiens %6.</translation>
    </message>
    <message>
        <source>Now add the rows column by column, starting with the ones.</source>
        <extracomment>Show how, long multiplication, after the last row: the rows are added column by column.</extracomment>
        <translation>Maintenant, j&apos;additionne les lignes colonne par colonne, en commençant par les unités.</translation>
    </message>
    <message>
        <source>%1 does not go into %2, so take the next digit too: %3.</source>
        <extracomment>Show how, long division at the start: the divisor %1 does not go into %2, the first digits, so one more digit is taken, making %3.</extracomment>
        <translation>Dans %2, il n&apos;y a pas %1, alors je prends aussi le chiffre suivant&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 does not go into %2, and there are no more digits: the quotient is 0.</source>
        <extracomment>Show how, long division of a number smaller than the divisor: %1 does not go into %2, the whole number.</extracomment>
        <translation>Dans %2, il n&apos;y a pas %1, et il n&apos;y a plus de chiffres&#xa0;: le quotient est 0.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3: write %3 in the quotient.</source>
        <extracomment>Show how, long division: the divisor %1 goes into %2 %3 times (%3 is a single digit, 1 to 9), and %3 is written in the quotient.</extracomment>
        <translation>Dans %2, combien de fois %1&#xa0;? %3 fois&#xa0;: j&apos;écris %3 au quotient.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, and %4 - %3 = %5.</source>
        <extracomment>Show how, long division: the quotient digit %1 times the divisor %2 is %3, taken away from %4 leaves %5.</extracomment>
        <translation>%1 × %2 = %3, et %4 - %3 = %5.</translation>
    </message>
    <message>
        <source>Bring down %1: that makes %2.</source>
        <extracomment>Show how, long division: the next digit %1 of the number divided is written beside what was left, making %2.</extracomment>
        <translation>J&apos;abaisse le %1&#xa0;: cela fait %2.</translation>
    </message>
    <message>
        <source>%1 does not go into %2: write 0 in the quotient.</source>
        <extracomment>Show how, long division: the divisor %1 does not go into %2, so the quotient gets the digit 0.</extracomment>
        <translation>Dans %2, il n&apos;y a pas %1&#xa0;: j&apos;écris 0 au quotient.</translation>
    </message>
    <message>
        <source>No digits are left to bring down, and %1 is left over: the remainder is %1.</source>
        <extracomment>Show how, last step of long division: %1 is left over and is less than the divisor.</extracomment>
        <translation>Il n&apos;y a plus de chiffre à abaisser, et il reste %1&#xa0;: le reste est %1.</translation>
    </message>
    <message>
        <source>No digits are left to bring down, and nothing is left over: the remainder is 0.</source>
        <extracomment>Show how, last step of long division when nothing is left over.</extracomment>
        <translation>Il n&apos;y a plus de chiffre à abaisser, et il ne reste rien&#xa0;: le reste est 0.</translation>
    </message>
    <message>
        <source>So %1 + %2 = %3.</source>
        <extracomment>Show how, the last sentence of an addition: the problem and its result.</extracomment>
        <translation>Donc %1 + %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 - %2 = %3.</source>
        <extracomment>Show how, the last sentence of a subtraction: the problem as it was set and its result (which may start with a minus sign).</extracomment>
        <translation>Donc %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 x %2 = %3.</source>
        <extracomment>Show how, the last sentence of a multiplication: the problem and its result.</extracomment>
        <translation>Donc %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Show how, the last sentence of a long division with a remainder: %1 divided by %2 gives the quotient %3 and the remainder %4.</extracomment>
        <translation>Donc dans %1, il y a %3 fois %2, et il reste %4.</translation>
    </message>
    <message>
        <source>So %1 divided by %2 is %3 exactly.</source>
        <extracomment>Show how, the last sentence of a long division without a remainder: %1 divided by %2 gives %3.</extracomment>
        <translation>Donc %1 divisé par %2 égale %3&#xa0;: la division tombe juste.</translation>
    </message>
    <message>
        <source>The first number is empty, so there is nothing to work on paper.</source>
        <extracomment>Show how, instead of the working: the first number of the block is empty.</extracomment>
        <translation>La case du premier nombre est vide&#xa0;: il n&apos;y a rien à poser.</translation>
    </message>
    <message>
        <source>The second number is empty, so there is nothing to work on paper.</source>
        <extracomment>Show how, instead of the working: the second number of the block is empty.</extracomment>
        <translation>La case du deuxième nombre est vide&#xa0;: il n&apos;y a rien à poser.</translation>
    </message>
    <message>
        <source>The first number, %1, is not a whole number written in digits only, so it cannot be worked on paper.</source>
        <extracomment>Show how, instead of the working: the first number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.</extracomment>
        <translation>Le premier nombre, «&#xa0;%1&#xa0;», n&apos;est pas un nombre entier écrit seulement avec des chiffres, alors on ne peut pas poser le calcul.</translation>
    </message>
    <message>
        <source>The second number, %1, is not a whole number written in digits only, so it cannot be worked on paper.</source>
        <extracomment>Show how, instead of the working: the second number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.</extracomment>
        <translation>Le deuxième nombre, «&#xa0;%1&#xa0;», n&apos;est pas un nombre entier écrit seulement avec des chiffres, alors on ne peut pas poser le calcul.</translation>
    </message>
    <message>
        <source>The first number has more than %1 digits, too many to work on paper here.</source>
        <extracomment>Show how, instead of the working: the first number has more than %1 digits.</extracomment>
        <translation>Le premier nombre a plus de %1 chiffres&#xa0;: c&apos;est trop pour poser le calcul ici.</translation>
    </message>
    <message>
        <source>The second number has more than %1 digits, too many to work on paper here.</source>
        <extracomment>Show how, instead of the working: the second number has more than %1 digits.</extracomment>
        <translation>Le deuxième nombre a plus de %1 chiffres&#xa0;: c&apos;est trop pour poser le calcul ici.</translation>
    </message>
    <message>
        <source>The divisor is 0, and no number can be divided by 0.</source>
        <extracomment>Show how, instead of the working of a division by 0.</extracomment>
        <translation>Le diviseur est 0, et on ne peut diviser aucun nombre par 0.</translation>
    </message>
    <message>
        <source>Your answer has %1 here; the right digit is %2.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer has the digit %1 in this column where the result has %2.</extracomment>
        <translation>Ici, tu as écrit %1&#xa0;; le bon chiffre est %2.</translation>
    </message>
    <message>
        <source>Your answer has no digit here; the right digit is %1.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer is too short and has no digit in this column; the result has %1.</extracomment>
        <translation>Ici, tu n&apos;as pas écrit de chiffre&#xa0;; le bon chiffre est %1.</translation>
    </message>
    <message>
        <source>Your answer has %1 here, but the result has no digit in this place.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer is too long and has %1 in a column where the result has no digit.</extracomment>
        <translation>Ici, tu as écrit %1, mais le résultat n&apos;a pas de chiffre à cette place.</translation>
    </message>
    <message>
        <source>Did you add the carry?</source>
        <extracomment>Show how, a hint after a wrong digit in a column that received a carry.</extracomment>
        <translation>As-tu ajouté la retenue&#xa0;?</translation>
    </message>
    <message>
        <source>Did you borrow? The top digit here is smaller than the one under it.</source>
        <extracomment>Show how, a hint after a wrong digit in a subtraction column whose top digit was smaller than the digit under it.</extracomment>
        <translation>As-tu emprunté&#xa0;? Ici, le chiffre du haut est plus petit que celui du dessous.</translation>
    </message>
    <message>
        <source>Did you take away the 1 that this column lent?</source>
        <extracomment>Show how, a hint after a wrong digit in a subtraction column that lent 1 to the column on its right.</extracomment>
        <translation>As-tu enlevé le 1 que cette colonne a prêté&#xa0;?</translation>
    </message>
    <message>
        <source>Your answer has the right digits but no minus sign, and the result is negative.</source>
        <extracomment>Show how: the learner&apos;s answer lacks the minus sign of a negative result.</extracomment>
        <translation>Tes chiffres sont justes, mais il manque le signe moins&#xa0;: le résultat est plus petit que zéro.</translation>
    </message>
    <message>
        <source>Your answer has a minus sign, but the result is not negative.</source>
        <extracomment>Show how: the learner&apos;s answer has a minus sign, but the result is not negative.</extracomment>
        <translation>Tu as écrit un signe moins, mais le résultat n&apos;est pas plus petit que zéro.</translation>
    </message>
    <message>
        <source>Your quotient has %1 here; the right digit is %2.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient has the digit %1 where the quotient has %2.</extracomment>
        <translation>Ici, tu as écrit %1 au quotient&#xa0;; le bon chiffre est %2.</translation>
    </message>
    <message>
        <source>Your quotient has no digit here; the right digit is %1.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient is too short; the quotient goes on with the digit %1.</extracomment>
        <translation>Ici, tu n&apos;as pas écrit de chiffre au quotient&#xa0;; le bon chiffre est %1.</translation>
    </message>
    <message>
        <source>Your quotient has %1 here, but the quotient has no more digits.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient is too long and has %1 after the quotient&apos;s last digit.</extracomment>
        <translation>Ici, tu as écrit %1 au quotient, mais le quotient n&apos;a plus de chiffres.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, which is more than %4.</source>
        <extracomment>Show how, a hint after a quotient digit that is too large: %1 x %2 = %3 is more than %4.</extracomment>
        <translation>%1 × %2 = %3, ce qui dépasse %4.</translation>
    </message>
    <message>
        <source>When the divisor does not go in, write 0 in the quotient.</source>
        <extracomment>Show how, a hint after a missing 0 in the quotient.</extracomment>
        <translation>Quand le nombre est plus petit que le diviseur, on écrit 0 au quotient.</translation>
    </message>
    <message>
        <source>Your remainder is %1; the remainder is %2.</source>
        <extracomment>Show how, long division: the learner&apos;s remainder %1 (as typed) is not the remainder %2.</extracomment>
        <translation>Ton reste est %1&#xa0;; le bon reste est %2.</translation>
    </message>
    <message>
        <source>A remainder is always less than the divisor, %1.</source>
        <extracomment>Show how, a hint after a remainder that is not less than the divisor %1.</extracomment>
        <translation>Le reste est toujours plus petit que le diviseur, %1.</translation>
    </message>
    <message>
        <source>Your answer, %1, is not a whole number, so it cannot be compared digit by digit.</source>
        <extracomment>Show how: the learner&apos;s answer %1 (as typed, cut short when long) is not a whole number.</extracomment>
        <translation>Ton résultat, «&#xa0;%1&#xa0;», n&apos;est pas un nombre entier, alors on ne peut pas le comparer chiffre par chiffre.</translation>
    </message>
    <message>
        <source>Ones:</source>
        <extracomment>Show how, heading of a step about the ones column; a complete sentence follows it.</extracomment>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <source>Tens:</source>
        <extracomment>Show how, heading of a step about the tens column; a complete sentence follows it.</extracomment>
        <translation>Dizaines&#xa0;:</translation>
    </message>
    <message>
        <source>Hundreds:</source>
        <extracomment>Show how, heading of a step about the hundreds column; a complete sentence follows it.</extracomment>
        <translation>Centaines&#xa0;:</translation>
    </message>
    <message>
        <source>Thousands:</source>
        <extracomment>Show how, heading of a step about the thousands column; a complete sentence follows it.</extracomment>
        <translation>Unités de mille&#xa0;:</translation>
    </message>
    <message>
        <source>Ten thousands:</source>
        <extracomment>Show how, heading of a step about the ten thousands column; a complete sentence follows it.</extracomment>
        <translation>Dizaines de mille&#xa0;:</translation>
    </message>
    <message>
        <source>Hundred thousands:</source>
        <extracomment>Show how, heading of a step about the hundred thousands column; a complete sentence follows it.</extracomment>
        <translation>Centaines de mille&#xa0;:</translation>
    </message>
    <message>
        <source>Millions:</source>
        <extracomment>Show how, heading of a step about the millions column (10 to the power 6); a complete sentence follows it.</extracomment>
        <translation>Unités de millions&#xa0;:</translation>
    </message>
    <message>
        <source>Ten millions:</source>
        <extracomment>Show how, heading of a step about the ten millions column (10 to the power 7); a complete sentence follows it.</extracomment>
        <translation>Dizaines de millions&#xa0;:</translation>
    </message>
    <message>
        <source>Hundred millions:</source>
        <extracomment>Show how, heading of a step about the hundred millions column (10 to the power 8); a complete sentence follows it.</extracomment>
        <translation>Centaines de millions&#xa0;:</translation>
    </message>
    <message>
        <source>Billions:</source>
        <extracomment>Show how, heading of a step about the column of 10 to the power 9 (a thousand millions); a complete sentence follows it.</extracomment>
        <translation>Unités de milliards&#xa0;:</translation>
    </message>
    <message>
        <source>Ten billions:</source>
        <extracomment>Show how, heading of a step about the column of 10 to the power 10; a complete sentence follows it.</extracomment>
        <translation>Dizaines de milliards&#xa0;:</translation>
    </message>
    <message>
        <source>Hundred billions:</source>
        <extracomment>Show how, heading of a step about the column of 10 to the power 11; a complete sentence follows it.</extracomment>
        <translation>Centaines de milliards&#xa0;:</translation>
    </message>
    <message>
        <source>Column %1:</source>
        <extracomment>Show how, heading of a step about a column past the hundred billions: %1 counts the columns from 1 at the ones; a complete sentence follows it.</extracomment>
        <translation>Colonne %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 leaves %2, and %3 still goes into %2 once more: the digit is %4.</source>
        <extracomment>Show how, a hint after a quotient digit one too small: %1 is the subtraction with the learner&apos;s digit (such as &quot;21 - 14&quot;), %2 what it leaves, %3 the divisor, %4 the right digit.</extracomment>
        <translation>%1 = %2, et dans %2, il y a encore une fois %3&#xa0;: le chiffre est %4.</translation>
    </message>
    <message>
        <source>%1 leaves %2, and %3 still goes into %2: the digit is %4.</source>
        <extracomment>Show how, a hint after a quotient digit two or more too small: %1 is the subtraction with the learner&apos;s digit (such as &quot;30 - 7&quot;), %2 what it leaves, %3 the divisor, %4 the right digit.</extracomment>
        <translation>%1 = %2, et dans %2, il y a encore %3&#xa0;: le chiffre est %4.</translation>
    </message>
    <message>
        <source>Put a dot over %1: it lends 1 to the next column to the right and now counts as %2.</source>
        <extracomment>Show how, subtraction with dots, the column that lends: a dot is put over its digit %1, which now counts %2 (one less).</extracomment>
        <translation>Je mets un point sur le %1&#xa0;: il prête 1 à la colonne de droite et compte maintenant pour %2.</translation>
    </message>
    <message>
        <source>This column now holds 10. Put a dot over the 0: it lends 1 to the next column to the right and now counts as 9.</source>
        <extracomment>Show how, subtraction with dots, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.</extracomment>
        <translation>Cette colonne a maintenant 10. Je mets un point sur le 0&#xa0;: il prête 1 à la colonne de droite et compte maintenant pour 9.</translation>
    </message>
    <message>
        <source>%1 and the 10 lent make %2. %2 - %3 = %4. Write %4.</source>
        <extracomment>Show how, subtraction with dots, the column that borrowed: its digit %1 and the 10 lent make %2; then %2 - %3 = %4, and %4 is written.</extracomment>
        <translation>%1 et les 10 prêtés font %2. %2 - %3 = %4. J&apos;écris %4.</translation>
    </message>
    <message>
        <source>%1 has a dot, so it counts as %2. %2 - %3 = %4. Write %4.</source>
        <extracomment>Show how, subtraction with dots, a dotted column: its digit %1 counts one less, %2; then %2 - %3 = %4, and %4 is written.</extracomment>
        <translation>Le %1 a un point, il compte donc pour %2. %2 - %3 = %4. J&apos;écris %4.</translation>
    </message>
    <message>
        <source>Add the 1 written by %1: that makes %2.</source>
        <extracomment>Show how, equal additions: the 1 written by the bottom digit %1 of this column is added to it, making %2.</extracomment>
        <translation>J&apos;ajoute la retenue 1 au %1&#xa0;: cela fait %2.</translation>
    </message>
    <message>
        <source>Only the 1 written at the bottom is to be taken away here.</source>
        <extracomment>Show how, equal additions: the bottom number has no digit in this column, only the 1 written small there, which is taken away.</extracomment>
        <translation>Ici, il n&apos;y a que la retenue 1 à enlever.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so add 10 to it: %3 - %2 = %4. Write %4, and write 1 by the next digit of the bottom number.</source>
        <extracomment>Show how, equal additions said as taking away: the top digit %1 is less than %2, so it gets 10, making %3; %3 - %2 = %4 is written, and 1 is written small by the next digit of the bottom number.</extracomment>
        <translation>%1 est plus petit que %2, alors j&apos;ajoute 10 au %1&#xa0;: %3 - %2 = %4. J&apos;écris %4 et je pose la retenue 1 à côté du chiffre suivant du bas.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so add 10 to it: %3 - %2 = 0, and write 1 by the next digit of the bottom number. A 0 in front of a number is not written.</source>
        <extracomment>Show how, equal additions said as taking away, a leftmost column: as above, but the difference %3 - %2 is 0, which is not written.</extracomment>
        <translation>%1 est plus petit que %2, alors j&apos;ajoute 10 au %1&#xa0;: %3 - %2 = 0, et je pose la retenue 1 à côté du chiffre suivant du bas. On n&apos;écrit pas de 0 au début d&apos;un nombre.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is %3. Write %3.</source>
        <extracomment>Show how, equal additions said by counting up: from the bottom digit %1 up to the top digit %2 is %3, which is written.</extracomment>
        <translation>De %1 pour aller à %2, il y a %3. J&apos;écris %3.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is %3. Write %3, carry 1.</source>
        <extracomment>Show how, equal additions said by counting up, when the top digit is smaller: from %1 up to %2 (the top digit and 10) is %3; %3 is written and 1 carried to the next digit of the bottom number.</extracomment>
        <translation>De %1 pour aller à %2, il y a %3. J&apos;écris %3 et je retiens 1.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is 0. A 0 in front of a number is not written.</source>
        <extracomment>Show how, equal additions said by counting up, a leftmost column: from %1 up to %2 is 0, which is not written.</extracomment>
        <translation>De %1 pour aller à %2, il y a 0. On n&apos;écrit pas de 0 au début d&apos;un nombre.</translation>
    </message>
    <message>
        <source>From %1 up to %2 is 0, carry 1. A 0 in front of a number is not written.</source>
        <extracomment>Show how, equal additions said by counting up, a leftmost column: from %1 up to %2 is 0; 1 is carried on, and the 0 is not written.</extracomment>
        <translation>De %1 pour aller à %2, il y a 0, et je retiens 1. On n&apos;écrit pas de 0 au début d&apos;un nombre.</translation>
    </message>
    <message>
        <source>Write %1 x %2 on one line.</source>
        <extracomment>Show how, first step of multiplication written on one line (German schools): %1 x %2, the sign as the school writes it.</extracomment>
        <translation>J&apos;écris %1 × %2 sur une ligne.</translation>
    </message>
    <message>
        <source>Multiply %1 by each digit of %2 in turn, starting with its highest digit, and then add the rows.</source>
        <extracomment>Show how, first step of long multiplication on one line: %1 is the first factor, %2 the second, worked from its highest digit.</extracomment>
        <translation>Je multiplie %1 par chaque chiffre de %2, l&apos;un après l&apos;autre, en commençant par son premier chiffre à gauche, puis j&apos;additionne les lignes.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, the first digit of the second number. Its row ends under the %2.</source>
        <extracomment>Show how, long multiplication on one line, the first row: %1 is the first factor, %2 the highest digit of the second; the row&apos;s last digit stands under %2.</extracomment>
        <translation>Je multiplie %1 par %2, le premier chiffre du deuxième nombre. Sa ligne se termine sous le %2.</translation>
    </message>
    <message>
        <source>Now multiply %1 by %2, the next digit of the second number. Its row ends under the %2.</source>
        <extracomment>Show how, long multiplication on one line, each further row: %1 is the first factor, %2 the next digit of the second; the row&apos;s last digit stands under %2.</extracomment>
        <translation>Maintenant, je multiplie %1 par %2, le chiffre suivant du deuxième nombre. Sa ligne se termine sous le %2.</translation>
    </message>
    <message>
        <source>The next digit of %1 is 0, and %2 x 0 = 0: its row would hold only zeros, so it is left out, and the next row ends one more place to the right.</source>
        <extracomment>Show how, long multiplication on one line, a digit 0 in the second number %1; %2 is the first factor. No row is written for it.</extracomment>
        <translation>Le chiffre suivant de %1 est 0, et %2 × 0 = 0&#xa0;: sa ligne n&apos;aurait que des zéros, alors je ne l&apos;écris pas. La ligne suivante se termine encore une colonne plus à droite.</translation>
    </message>
    <message>
        <source>Now multiply %1 by %2, the next digit of the second number. First write 0 in each place to the right of the %2.</source>
        <extracomment>Show how, long multiplication with placeholder zeros, before each further row: %1 is the top number, %2 the next digit of the second number; a 0 is written first in each place right of %2.</extracomment>
        <translation>Maintenant, je multiplie %1 par %2, le chiffre suivant du deuxième nombre. D&apos;abord, j&apos;écris un 0 dans chaque colonne à droite du %2.</translation>
    </message>
    <message>
        <source>First write 0 in each place to its right.</source>
        <extracomment>Show how, long multiplication on one line whose only row ends under a digit with zeros to its right (such as the 6 of 60): a 0 is written under each of them.</extracomment>
        <translation>D&apos;abord, j&apos;écris un 0 dans chaque colonne à sa droite.</translation>
    </message>
    <message>
        <source>Only one row is written, so it is the result.</source>
        <extracomment>Show how, long multiplication whose second number has one digit that is not 0: its one row is the result.</extracomment>
        <translation>Il n&apos;y a qu&apos;une ligne, c&apos;est donc le résultat.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 in bites: take away as many times %2 as fit, a round number of times, and write each count beside its bite.</source>
        <extracomment>Show how, first step of division by bites: %1 is the number divided, %2 the divisor. Each bite is the divisor times a round number (such as 100, 40 or 3).</extracomment>
        <translation>Je divise %1 par %2 par morceaux&#xa0;: j&apos;enlève chaque fois %2 un nombre rond de fois, autant que possible, et j&apos;écris à côté combien de fois.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3 fits into %4. Take it away: %4 - %3 = %5. Write %1 beside it.</source>
        <extracomment>Show how, division by bites, one bite: %1 x %2 = %3 is taken from %4, leaving %5; the count %1 is written beside it.</extracomment>
        <translation>%1 × %2 = %3, et %3 ne dépasse pas %4. Je l&apos;enlève&#xa0;: %4 - %3 = %5. J&apos;écris %1 à côté.</translation>
    </message>
    <message>
        <source>%1 is left, less than %2, so no more bites fit: the remainder is %1.</source>
        <extracomment>Show how, division by bites, the end: %1 is left, which is less than the divisor %2; it is the remainder.</extracomment>
        <translation>Il reste %1, moins que %2, alors plus rien ne tient&#xa0;: le reste est %1.</translation>
    </message>
    <message>
        <source>%1 does not go into %2, so no bite fits: the quotient is 0 and the remainder is %2.</source>
        <extracomment>Show how, division by bites, when the divisor %1 is more than the number divided, %2: nothing fits.</extracomment>
        <translation>%1 ne tient pas dans %2&#xa0;: le quotient est 0 et le reste est %2.</translation>
    </message>
    <message>
        <source>Add the counts: %1 = %2. That is the quotient.</source>
        <extracomment>Show how, division by bites, after the bites: the counts %1 (such as &quot;100 + 40 + 3&quot;) are added, making the quotient %2.</extracomment>
        <translation>J&apos;additionne les nombres de fois&#xa0;: %1 = %2. C&apos;est le quotient.</translation>
    </message>
    <message>
        <source>Only one bite was taken, so its count, %1, is the quotient.</source>
        <extracomment>Show how, division by bites, after a single bite: its count %1 is the quotient.</extracomment>
        <translation>Il n&apos;y a eu qu&apos;un morceau, donc %1 est le quotient.</translation>
    </message>
    <message>
        <source>Did you add 10 to the top digit? Here it is smaller than the digit under it.</source>
        <extracomment>Show how, equal additions, a hint after a wrong digit in a column whose top digit was smaller than the digit under it and got 10.</extracomment>
        <translation>As-tu ajouté 10 au chiffre du haut&#xa0;? Ici, il est plus petit que celui du dessous.</translation>
    </message>
    <message>
        <source>Did you add the 1 written by the bottom digit?</source>
        <extracomment>Show how, equal additions, a hint after a wrong digit in a column whose bottom digit had 1 written by it.</extracomment>
        <translation>As-tu ajouté la retenue au chiffre du bas&#xa0;?</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2?</source>
        <extracomment>Show how, long division by a divisor of two or three digits: the question before the quotient digit is estimated (the answer follows in the next sentences).</extracomment>
        <translation>Dans %2, combien de fois %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is about %2.</source>
        <extracomment>Show how, long division, estimating a quotient digit: the divisor %1 rounded to its first digit&apos;s place, up or down, is %2 (such as &quot;32 is about 30&quot;, &quot;78 is about 80&quot;).</extracomment>
        <translation>%1, c&apos;est environ %2.</translation>
    </message>
    <message>
        <source>%1 goes into %2 about %3 times.</source>
        <extracomment>Show how, long division, estimating a quotient digit with the divisor rounded: its first digit(s) %1 go into %2 (the front of the number divided) about %3 times.</extracomment>
        <translation>Dans %2, combien de fois %1&#xa0;? Environ %3 fois.</translation>
    </message>
    <message>
        <source>%1 goes into %2 about once.</source>
        <extracomment>Show how, long division, estimating a quotient digit 1 with the divisor rounded: %1 goes into %2 about once.</extracomment>
        <translation>Dans %2, combien de fois %1&#xa0;? Environ une fois.</translation>
    </message>
    <message>
        <source>Try %1: %2, too much.</source>
        <extracomment>Show how, long division, checking an estimated quotient digit %1 that is too big: %2 is the product worked out (such as &quot;9 x 32 = 288&quot;), more than the number divided.</extracomment>
        <translation>J&apos;essaie %1&#xa0;: %2, c&apos;est trop.</translation>
    </message>
    <message>
        <source>Try %1: %2 leaves %3, and %4 still goes into it.</source>
        <extracomment>Show how, long division, checking an estimated quotient digit %1 that is too small: %2 is the product worked out (such as &quot;3 x 32 = 96&quot;); %3 is left, and the divisor %4 still goes into it.</extracomment>
        <translation>J&apos;essaie %1&#xa0;: %2, il reste %3, et dans %3, il y a encore %4.</translation>
    </message>
    <message>
        <source>Try %1: %2 fits, %3 is too much. Write %1.</source>
        <extracomment>Show how, long division, the quotient digit %1 found: %2 is its product worked out (such as &quot;8 x 32 = 256&quot;), which fits; %3 the next one (such as &quot;9 x 32 = 288&quot;), too much. Then %1 is written in the quotient.</extracomment>
        <translation>J&apos;essaie %1&#xa0;: %2, ça va&#xa0;; %3, c&apos;est trop. J&apos;écris %1 au quotient.</translation>
    </message>
    <message>
        <source>Try %1: %2 fits. Write %1.</source>
        <extracomment>Show how, long division, the quotient digit 9 found: %2 is its product worked out (such as &quot;9 x 32 = 288&quot;), which fits. Then %1 is written in the quotient.</extracomment>
        <translation>J&apos;essaie %1&#xa0;: %2, ça va. J&apos;écris %1 au quotient.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, and from %3 up to %4 is %5.</source>
        <extracomment>Show how, long division of a school that subtracts by counting up: the quotient digit %1 times the divisor %2 is %3; counting up from %3 to %4 gives %5 (such as &quot;from 8 up to 9 is 1&quot;).</extracomment>
        <translation>%1 × %2 = %3, et de %3 pour aller à %4, il y a %5.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3, and %4 is left over. Write %3 in the quotient and %4 small before the next digit: that makes %5.</source>
        <extracomment>Show how, short division, a quotient digit %3 that leaves %4 over: the divisor %1 goes into %2 %3 times; %4 is written small before the next digit of the number divided, which makes %5.</extracomment>
        <translation>Dans %2, combien de fois %1&#xa0;? %3 fois, et il reste %4. J&apos;écris %3 au quotient et %4 en petit devant le chiffre suivant&#xa0;: cela fait %5.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3, with nothing left over: write %3 in the quotient.</source>
        <extracomment>Show how, short division, a quotient digit %3 that leaves nothing over: the divisor %1 goes into %2 exactly %3 times.</extracomment>
        <translation>Dans %2, combien de fois %1&#xa0;? %3 fois exactement, il ne reste rien&#xa0;: j&apos;écris %3 au quotient.</translation>
    </message>
    <message>
        <source>How many times does %1 go into %2? %3, and %4 is left over: write %3 in the quotient.</source>
        <extracomment>Show how, short division, the last quotient digit %3, which leaves %4 over: the divisor %1 goes into %2 %3 times.</extracomment>
        <translation>Dans %2, combien de fois %1&#xa0;? %3 fois, et il reste %4&#xa0;: j&apos;écris %3 au quotient.</translation>
    </message>
    <message>
        <source>%1 does not go into %2: write 0 in the quotient and %2 small before the next digit: that makes %3.</source>
        <extracomment>Show how, short division: the divisor %1 does not go into %2, so 0 is written in the quotient and %2 small before the next digit, which makes %3.</extracomment>
        <translation>Dans %2, il n&apos;y a pas %1&#xa0;: j&apos;écris 0 au quotient et %2 en petit devant le chiffre suivant. Cela fait %3.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3, and from %3 up to %4 is %5: write %5.</source>
        <extracomment>Show how, short division written under the number divided, what is left found by counting up: the quotient digit %1 times the divisor %2 is %3; from %3 up to %4 is %5, which is written (German &quot;2 mal 4 ist 8, auf 9 fehlt 1&quot;).</extracomment>
        <translation>%1 × %2 = %3, et de %3 pour aller à %4, il y a %5&#xa0;: j&apos;écris %5.</translation>
    </message>
    <message>
        <source>No digits are left, and %1 is left over: the remainder is %1.</source>
        <extracomment>Show how, last step of short division: %1 is left over and is less than the divisor.</extracomment>
        <translation>Il n&apos;y a plus de chiffre, et il reste %1&#xa0;: le reste est %1.</translation>
    </message>
    <message>
        <source>No digits are left, and nothing is left over: the remainder is 0.</source>
        <extracomment>Show how, last step of short division when nothing is left over.</extracomment>
        <translation>Il n&apos;y a plus de chiffre, et il ne reste rien&#xa0;: le reste est 0.</translation>
    </message>
</context>
<context>
    <name>ShowHowMistake</name>
    <message>
        <source>You did not write the carry %1 from the last column. Write it in front: the result has one more digit.</source>
        <extracomment>Show how, the learner&apos;s mistake, after the heading of the column past the last: %1 is the carry out of the last column, which the learner did not write.</extracomment>
        <translation>Tu n&apos;as pas écrit la retenue %1 de la dernière colonne. Écris-la devant&#xa0;: le résultat a un chiffre de plus.</translation>
    </message>
    <message>
        <source>You forgot the carry %1 here. Add it too: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner left out the carry %1 in this column; %2 is the column&apos;s sum worked out with the carry (such as &quot;4 + 8 + 1 = 13&quot;).</extracomment>
        <translation>Ici, tu as oublié la retenue %1. Ajoute-la aussi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You added the carry %1 twice. Add it only once: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner added the carry %1 twice; %2 is the column&apos;s sum worked out with the carry once (such as &quot;3 + 2 + 1 = 6&quot;).</extracomment>
        <translation>Tu as ajouté la retenue %1 deux fois. Ajoute-la une seule fois&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 = %2, and you wrote %3 but did not carry %4. Write %3 and carry %4 into the next column to the left, every time.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner never carries. %1 is the column&apos;s sum written out (such as &quot;7 + 5&quot;), %2 its value; %3 is written and %4 carried.</extracomment>
        <translation>%1 = %2&#xa0;: tu as écrit %3, mais tu n&apos;as pas retenu %4. Écris %3 et retiens %4 pour la colonne de gauche, à chaque fois.</translation>
    </message>
    <message>
        <source>%1 = %2, and you wrote all of %2 here. Write only %3 and carry %4 into the next column to the left.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner wrote each column&apos;s whole sum. %1 is the column&apos;s sum written out (such as &quot;7 + 5&quot;), %2 its value; %3 is written and %4 carried.</extracomment>
        <translation>%1 = %2, et tu as écrit tout le %2 ici. Écris seulement %3 et retiens %4 pour la colonne de gauche.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. 0 is less than %1, so borrow 1 from the next column to the left first: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out after borrowing (such as &quot;10 - 3 = 7&quot;).</extracomment>
        <translation>En haut, il y a 0 ici, et tu as écrit %1. 0 est plus petit que %1, alors emprunte d&apos;abord 1 à la colonne de gauche&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. 0 is less than %1, so add 10 to the top digit and 1 to the digit below in the next column to the left: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out with the 10 added (such as &quot;10 - 3 = 7&quot;).</extracomment>
        <translation>En haut, il y a 0 ici, et tu as écrit %1. 0 est plus petit que %1, alors ajoute 10 en haut, et 1 au chiffre du bas de la colonne de gauche&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You wrote 9 over the 0, but a 0 has nothing to lend: it first borrows from here. Cross out %1 and write %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner wrote 9 over the 0 on the right, but did not lower %1 here; %2 is one less.</extracomment>
        <translation>Tu as écrit 9 au-dessus du 0, mais un 0 n&apos;a rien à prêter&#xa0;: il emprunte d&apos;abord ici. Barre %1 et écris %2 au-dessus.</translation>
    </message>
    <message>
        <source>You borrowed past this 0 and left it as it was. It gets 10 from the left and lends 1 to the right, so cross out 0 and write 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of a column holding 0: the learner skipped this 0 when borrowing across it.</extracomment>
        <translation>Tu as emprunté par-dessus ce 0 et tu l&apos;as laissé tel quel. Il reçoit 10 de la gauche et prête 1 à droite&#xa0;: barre le 0 et écris 9 au-dessus.</translation>
    </message>
    <message>
        <source>This column lent 1, but you did not lower %1. Cross out %1 and write %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner did not lower its digit %1; %2 is one less.</extracomment>
        <translation>Cette colonne a prêté 1, mais tu n&apos;as pas diminué le %1. Barre %1 et écris %2 au-dessus.</translation>
    </message>
    <message>
        <source>You took %1 from %2. %1 is less than %2, so borrow 1 from the next column to the left first: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out after borrowing (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Tu as enlevé %1 de %2. %1 est plus petit que %2, alors emprunte d&apos;abord 1 à la colonne de gauche&#xa0;: %3.</translation>
    </message>
    <message>
        <source>You took %1 from %2. %1 is less than %2, so add 10 to it, and 1 to the digit below in the next column to the left: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out with the 10 added (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Tu as enlevé %1 de %2. %1 est plus petit que %2, alors ajoute-lui 10, et 1 au chiffre du bas de la colonne de gauche&#xa0;: %3.</translation>
    </message>
    <message>
        <source>You multiplied %1 only by %2, the ones digit of %3. Multiply it by every digit of %3 and add the rows.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner multiplied %1 by %2, the ones digit of %3, only.</extracomment>
        <translation>Tu as multiplié %1 seulement par %2, le chiffre des unités de %3. Multiplie-le par chaque chiffre de %3, puis additionne les lignes.</translation>
    </message>
    <message>
        <source>You left out the row of the 0 but did not move the next row one more place to the left. %1 starts under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner left out the row of a digit 0 but did not move the next row, %1, one more place; it belongs under its digit %2.</extracomment>
        <translation>Tu n&apos;as pas écrit la ligne du 0, mais tu n&apos;as pas décalé la ligne suivante d&apos;une colonne de plus vers la gauche. %1 commence sous le %2.</translation>
    </message>
    <message>
        <source>You added the rows without moving them to the left. %1 comes from the %2 of %3, so it starts under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the rows without shifting them. %1 is this row, which comes from the digit %2 of %3.</extracomment>
        <translation>Tu as additionné les lignes sans les décaler vers la gauche&#xa0;: n&apos;oublie pas le 0&#xa0;! %1 vient du %2 de %3, alors il commence sous le %2.</translation>
    </message>
    <message>
        <source>You did not add the carry %1 here: %2. Add the carry to every product.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner never adds the carries in a row. %1 is the carry, %2 the product worked out with it (such as &quot;4 x 6 + 4 = 28&quot;).</extracomment>
        <translation>Ici, tu n&apos;as pas ajouté la retenue %1&#xa0;: %2. Ajoute la retenue à chaque produit.</translation>
    </message>
    <message>
        <source>You added the carry %1 to %2 before multiplying. Multiply first, then add the carry: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the carry %1 to the digit %2 before multiplying. %3 is the product worked out the right way (such as &quot;4 x 6 + 4 = 28&quot;).</extracomment>
        <translation>Tu as ajouté la retenue %1 à %2 avant de multiplier. Multiplie d&apos;abord, puis ajoute la retenue&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Your quotient is right, but %1 is left over: write %1 as the remainder.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner&apos;s quotient is right but the remainder, %1, was left out.</extracomment>
        <translation>Ton quotient est juste, mais il reste %1&#xa0;: écris %1 comme reste.</translation>
    </message>
    <message>
        <source>%1 leaves %2, and %3 still goes into %2 once more: the digit is %4. A remainder is always less than the divisor.</source>
        <extracomment>Show how, the learner&apos;s mistake: the last quotient digit is one too small. %1 is the subtraction with the learner&apos;s digit (such as &quot;47 - 40&quot;), %2 what it leaves, %3 the divisor, %4 the right digit.</extracomment>
        <translation>%1 = %2, et dans %2, il y a encore une fois %3&#xa0;: le chiffre est %4. Le reste est toujours plus petit que le diviseur.</translation>
    </message>
    <message>
        <source>You divided each digit on its own and left %1 behind. Bring the next digit down beside it: that makes %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner divided each digit on its own. %1 is what this digit left over, %2 the number made by bringing the next digit down beside it.</extracomment>
        <translation>Tu as divisé chaque chiffre tout seul et tu as oublié le reste %1. Abaisse le chiffre suivant à côté&#xa0;: cela fait %2.</translation>
    </message>
    <message>
        <source>You divided each digit on its own. %1 does not go into %2, so take the next digit too: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner divided each digit on its own. The divisor %1 does not go into %2, the first digit, so the next digit is taken too, making %3.</extracomment>
        <translation>Tu as divisé chaque chiffre tout seul. Dans %2, il n&apos;y a pas %1, alors prends aussi le chiffre suivant&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Look again at %1: it is %2, so write %3 and carry %4.</source>
        <extracomment>Show how, the learner&apos;s answer is explained by one basic fact one off: %1 is the sum or product worked in this column, written out with its carry (such as &quot;5 x 5 + 4&quot;), %2 its value; %3 is written and %4 carried. Say it as a check (&quot;look again&quot;), never as what the learner thought.</extracomment>
        <translation>Vérifie %1&#xa0;: cela fait %2, donc écris %3 et retiens %4.</translation>
    </message>
    <message>
        <source>Look again at %1: it is %2, so write %2.</source>
        <extracomment>Show how, as above when nothing is carried: %1 is the sum, difference or product worked in this column, written out (such as &quot;12 - 7&quot;), %2 its value, which is written.</extracomment>
        <translation>Vérifie %1&#xa0;: cela fait %2, donc écris %2.</translation>
    </message>
    <message>
        <source>Count again from %1 up to %2: it is %3, so write %3.</source>
        <extracomment>Show how, subtraction by counting up, the learner&apos;s answer is explained by one difference one off: from the bottom digit %1 up to the top digit %2 is %3, which is written. Say it as a check.</extracomment>
        <translation>Recompte de %1 pour aller à %2&#xa0;: il y a %3, donc écris %3.</translation>
    </message>
    <message>
        <source>You put a dot over the 0, but a 0 has nothing to lend: it first borrows from here. Put a dot over %1: it now counts as %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: the learner put a dot over the 0 on the right but not over %1 here; %1 then counts as %2.</extracomment>
        <translation>Tu as mis un point sur le 0, mais un 0 n&apos;a rien à prêter&#xa0;: il emprunte d&apos;abord ici. Mets un point sur le %1&#xa0;: il compte maintenant pour %2.</translation>
    </message>
    <message>
        <source>You borrowed past this 0 without a dot over it. It gets 10 from the left and lends 1 to the right, so put a dot over it: it now counts as 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of a column holding 0: the learner borrowed past this 0 and put no dot over it.</extracomment>
        <translation>Tu as emprunté par-dessus ce 0 sans mettre de point dessus. Il reçoit 10 de la gauche et prête 1 à droite, alors mets un point sur le 0&#xa0;: il compte maintenant pour 9.</translation>
    </message>
    <message>
        <source>You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: cross out %1 and write %2, and each 0 on the way becomes 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner added 10 in a column further right, but lowered nothing, as the 0 next to it has nothing to lend; %1 is this column&apos;s digit, %2 one less.</extracomment>
        <translation>Tu as ajouté 10 à droite, mais aucune colonne ne les a prêtés&#xa0;: le 0 à côté n&apos;a rien à prêter. L&apos;emprunt commence ici&#xa0;: barre %1 et écris %2 au-dessus, et chaque 0 entre les deux devient 9.</translation>
    </message>
    <message>
        <source>You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: put a dot over %1 and over each 0 on the way.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: as above, with dots; %1 is this column&apos;s digit.</extracomment>
        <translation>Tu as ajouté 10 à droite, mais aucune colonne ne les a prêtés&#xa0;: le 0 à côté n&apos;a rien à prêter. L&apos;emprunt commence ici&#xa0;: mets un point sur le %1 et sur chaque 0 entre les deux.</translation>
    </message>
    <message>
        <source>This column lent 1, but you put no dot over %1. Put a dot over it: it now counts as %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: the learner put no dot over its digit %1, which then counts as %2.</extracomment>
        <translation>Cette colonne a prêté 1, mais tu n&apos;as pas mis de point sur le %1. Mets un point dessus&#xa0;: il compte maintenant pour %2.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. Count up from %1 to %2 instead: that is %3. Write %3 and carry 1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column whose top digit is 0: the learner wrote the digit %1 under it (with any 1 carried on); counting up from %1 to %2 (the top digit and 10) gives %3, which is written, and 1 is carried.</extracomment>
        <translation>En haut, il y a 0 ici, et tu as écrit %1. Compte plutôt de %1 pour aller à %2&#xa0;: il y a %3. Écris %3 et retiens 1.</translation>
    </message>
    <message>
        <source>You counted up from %1 to %2. Count up from the bottom digit: from %2 up to %3 is %4. Write %4 and carry 1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after a column heading: the learner counted up from the top digit %1 to the bottom digit %2; counting up from %2 to %3 (the top digit and 10) gives %4.</extracomment>
        <translation>Tu as compté de %1 pour aller à %2. Compte à partir du chiffre du bas&#xa0;: de %2 pour aller à %3, il y a %4. Écris %4 et retiens 1.</translation>
    </message>
    <message>
        <source>You added 10 to the top digit here, but did not write 1 by the next digit of the bottom number. Write it there, and take it away in that column too.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner did not write the 1 by the next digit of the bottom number, one column to the left.</extracomment>
        <translation>Ici, tu as ajouté 10 au chiffre du haut, mais tu n&apos;as pas écrit la retenue 1 à côté du chiffre suivant du bas. Écris-la, et ajoute-la à ce chiffre dans la colonne suivante.</translation>
    </message>
    <message>
        <source>You counted up to %1, but did not carry 1 to the next digit of the bottom number. Carry it, and count up from that digit and 1 in the next column.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column that counted up to %1 (the top digit and 10): the learner did not carry 1 to the next digit of the bottom number.</extracomment>
        <translation>Tu as compté jusqu&apos;à %1, mais tu n&apos;as pas retenu 1 pour le chiffre suivant du bas. Retiens-le, et dans la colonne suivante, compte à partir de ce chiffre plus 1.</translation>
    </message>
    <message>
        <source>You took the 1 away here, in the column that got 10. It belongs by the next digit of the bottom number, one column to the left. Here: %1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner took the 1 away in this column instead of by the next bottom digit; %1 is this column worked out right (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Tu as enlevé la retenue 1 ici, dans la colonne qui a reçu 10. Elle va à côté du chiffre suivant du bas, une colonne plus à gauche. Ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You counted up from %1 and 1 here. The 1 is carried to the next digit of the bottom number; here, from %1 up to %2 is %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column that counted up to the top digit and 10: the learner counted up from the bottom digit %1 and 1 here; the 1 is carried to the next column. From %1 up to %2 is %3.</extracomment>
        <translation>Ici, tu as compté à partir de %1 plus 1. La retenue 1 va au chiffre suivant du bas&#xa0;; ici, de %1 pour aller à %2, il y a %3.</translation>
    </message>
    <message>
        <source>You left out the row of the 0 but did not move the next row one more place to the right. %1 ends under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (multiplication on one line): the learner left out the row of a digit 0 but did not move the next row, %1, one more place to the right; it belongs with its last digit under its digit %2.</extracomment>
        <translation>Tu n&apos;as pas écrit la ligne du 0, mais tu n&apos;as pas décalé la ligne suivante d&apos;une colonne de plus vers la droite. La ligne %1 se termine sous le %2.</translation>
    </message>
    <message>
        <source>You wrote the rows without moving them to the right. %1 comes from the %2 of %3, so it ends under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (multiplication on one line): the learner wrote the rows without moving them. %1 is this row, which comes from the digit %2 of %3.</extracomment>
        <translation>Tu as écrit les lignes sans les décaler vers la droite. La ligne %1 vient du %2 de %3, alors elle se termine sous le %2.</translation>
    </message>
    <message>
        <source>You added the carry %1 of the row before here too. Each row has its own carries: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the carry %1, left over the top number from the row before, to this product too; %2 is the product worked out with this row&apos;s own carry (such as &quot;5 x 5 + 4 = 29&quot;).</extracomment>
        <translation>Ici, tu as aussi ajouté la retenue %1 de la ligne d&apos;avant. Chaque ligne a ses propres retenues&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You left out this 0. Every digit brought down gives a digit of the quotient, even when %1 does not go in.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).</extracomment>
        <translation>Tu as oublié ce 0. Chaque chiffre abaissé donne un chiffre au quotient, même quand il n&apos;y a pas %1 dans le nombre.</translation>
    </message>
    <message>
        <source>%3 is left, and %2 still goes into %3: take one more bite. A remainder is always less than the divisor.</source>
        <extracomment>Show how, the learner&apos;s mistake (division by bites): the learner&apos;s last bite was one %2 too small, so %3 is left, and %2 still goes into it.</extracomment>
        <translation>Il reste %3, et %2 tient encore dans %3&#xa0;: enlève encore un morceau. Le reste est toujours plus petit que le diviseur.</translation>
    </message>
    <message>
        <source>You added only the first digits of the counts. Add the counts as they stand: %1 = %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (division by bites): the learner added only the first digits of the counts; %1 is the counts&apos; sum written out (such as &quot;100 + 40 + 3&quot;), %2 its value.</extracomment>
        <translation>Tu as additionné seulement les premiers chiffres des nombres de fois. Additionne les nombres de fois tels qu&apos;ils sont écrits&#xa0;: %1 = %2.</translation>
    </message>
    <message>
        <source>Count again from %1 up to %2: it is %3, so write %3 and carry 1.</source>
        <extracomment>Show how, as above in a column that counted up to the top digit and 10: from %1 up to %2 is %3, which is written, and 1 is carried to the next digit of the bottom number. Say it as a check.</extracomment>
        <translation>Recompte de %1 pour aller à %2&#xa0;: il y a %3, donc écris %3 et retiens 1.</translation>
    </message>
    <message>
        <source>Look again at %1: it is 0, and a 0 in front of a number is not written.</source>
        <extracomment>Show how, a difference one off in the leftmost column, where the right difference is 0 and is not written: %1 is the difference written out (such as &quot;1 - 1&quot;). Say it as a check.</extracomment>
        <translation>Vérifie %1&#xa0;: cela fait 0, et on n&apos;écrit pas de 0 au début d&apos;un nombre.</translation>
    </message>
    <message>
        <source>Count again from %1 up to %2: it is 0, and a 0 in front of a number is not written.</source>
        <extracomment>Show how, subtraction by counting up, a difference one off in the leftmost column, where the right difference is 0 and is not written: from %1 up to %2 is 0. Say it as a check.</extracomment>
        <translation>Recompte de %1 pour aller à %2&#xa0;: il y a 0, et on n&apos;écrit pas de 0 au début d&apos;un nombre.</translation>
    </message>
    <message>
        <source>You left out this 0. Every digit of the number divided gives a digit of the quotient, even when %1 does not go in.</source>
        <extracomment>Show how, the learner&apos;s mistake (short division, where nothing is brought down): the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).</extracomment>
        <translation>Tu as oublié ce 0. Chaque chiffre du dividende donne un chiffre au quotient, même quand il n&apos;y a pas %1 dans le nombre.</translation>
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
        <translation>%1 : %2 = %3, reste %4</translation>
    </message>
    <message numerus="yes">
        <source>%n percent</source>
        <extracomment>Screen reader: a per cent figure as it is said (&quot;50 percent&quot;); the word, never the sign</extracomment>
        <translation>
            <numerusform>%n pour cent</numerusform>
            <numerusform>%n pour cent</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 out of %2, %3</source>
        <extracomment>Screen reader: the score after each judged block, said in the words a teacher says it to the child (&quot;1 out of 2, 50 percent&quot;), right after the verdict: %1 right answers out of %2 judged, %3 the per cent figure with its word (&quot;50 percent&quot;)</extracomment>
        <translation>Score %1 sur %2, %3</translation>
    </message>
    <message>
        <source>Addition</source>
        <extracomment>Screen reader: the practice type addition as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <extracomment>Screen reader: the practice type subtraction as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>Screen reader: the practice type multiplication as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>Screen reader: the practice type division as it is said when chosen and on its picture button: the noun your start text uses, even where the type choice shows a shorter word for room</extracomment>
        <translation>Division</translation>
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
        <translation>+</translation>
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
        <source>=</source>
        <extracomment>Screen reader: the equals sign between two numbers (&quot;3 + 4 = 7&quot;), as speech should read it: the sign or the word</extracomment>
        <translation>égale</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>Screen reader: division inside a problem (&quot;826 divided by 60&quot;), as speech should read it: the word the teacher says (speech reads the sign itself badly)</extracomment>
        <translation>divisé par</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tallimo, mental arithmetic practice</source>
        <extracomment>Screen reader: the name of the welcome page&apos;s banner picture (the product&apos;s name and what it is)</extracomment>
        <translation>Tallimo, entraînement au calcul posé</translation>
    </message>
    <message>
        <source>Tallimo cover: Sharpen your mental maths! www.tallimo.example</source>
        <extracomment>Screen reader: the cover picture, which shows the slogan drawn in your language (the &quot;Pictures&quot; text) and the web address</extracomment>
        <translation>Couverture de Tallimo&#xa0;: «&#xa0;Deviens un as du calcul posé&#xa0;!&#xa0;» www.tallimo.example</translation>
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
        <translation>Appuie sur «&#xa0;Tab&#xa0;» pour passer au calcul suivant</translation>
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
        <translation>Dernier&#xa0;:</translation>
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
        <source>Unknown error</source>
        <extracomment>Error box, for a failure that has no message of its own</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>To start a practice, press %1 for addition, %2 for subtraction, %3 for multiplication or %4 for division.</source>
        <extracomment>Screen reader: read when the window opens, after its name; %1 ... %4 are the keys (Ctrl+1 ... Ctrl+4) that start addition, subtraction, multiplication and division</extracomment>
        <translation>Pour commencer, appuie sur %1 pour l&apos;addition, %2 pour la soustraction, %3 pour la multiplication ou %4 pour la division.</translation>
    </message>
    <message>
        <source>Press %1 or double-click to see how it is worked</source>
        <extracomment>Workspace: tooltip of the last-answer line; %1 is the key (F1)</extracomment>
        <translation>Appuie sur %1 ou double-clique pour voir comment on fait le calcul</translation>
    </message>
    <message>
        <source>Problem %1 mark, %2</source>
        <extracomment>Screen reader: the name of a block&apos;s coloured mark with its verdict, as in &quot;Problem A mark, right&quot;; %1 is the block&apos;s letter, %2 the verdict</extracomment>
        <translation>Calcul %1, correction&#xa0;: %2</translation>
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
        <translation>%1&#xa0;% ne tient pas sur cet écran</translation>
    </message>
</context>
<context>
    <name>WriteIt</name>
    <message>
        <source>This square is for the digit of the result.</source>
        <extracomment>Write it on the paper, what the framed square is for (hint 1, and what a screen reader says of the square): a digit of the result in the column named by the heading above.</extracomment>
        <translation>Ici, tu écris le chiffre du résultat.</translation>
    </message>
    <message>
        <source>This square is for the carry into the next column.</source>
        <extracomment>Write it on the paper, what the framed square is for: the small carry into the next column (the heading above names the column being worked).</extracomment>
        <translation>Ici, tu écris la retenue pour la colonne suivante.</translation>
    </message>
    <message>
        <source>This square is for the new value of the digit under it.</source>
        <extracomment>Write it on the paper, what the framed square is for: subtraction, the new value of the digit under it, written small once it has lent or borrowed.</extracomment>
        <translation>Ici, tu écris la nouvelle valeur du chiffre en dessous.</translation>
    </message>
    <message>
        <source>This square is for a dot over the digit that lends: type a full stop.</source>
        <extracomment>Write it on the paper, what the framed square is for: subtraction, a dot over a digit that lends 1. The learner types a full stop.</extracomment>
        <translation>Ici, tu mets un point sur le chiffre qui prête : tape un point.</translation>
    </message>
    <message>
        <source>This square is for the small 1 of the ten added.</source>
        <extracomment>Write it on the paper, what the framed square is for: equal additions, the small 1 of the ten added to a top digit or carried on to the next bottom digit.</extracomment>
        <translation>Ici, tu écris le petit 1 de la dizaine ajoutée.</translation>
    </message>
    <message>
        <source>This square is for what is left over, written small before the next digit.</source>
        <extracomment>Write it on the paper, what the framed square is for: short division, what is left over, written small before the next digit of the number divided.</extracomment>
        <translation>Ici, tu écris ce qui reste, en petit devant le chiffre suivant.</translation>
    </message>
    <message>
        <source>This square is for a digit of this row of the product.</source>
        <extracomment>Write it on the paper, what the framed square is for: a digit of one row of a long multiplication (a 0 in an empty place too).</extracomment>
        <translation>Ici, tu écris un chiffre de cette ligne du produit.</translation>
    </message>
    <message>
        <source>This square is for digit %1 of the quotient.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, %1 is which digit of the quotient (1 for the first).</extracomment>
        <translation>Ici, tu écris le chiffre n° %1 du quotient.</translation>
    </message>
    <message>
        <source>This square is for a digit of the quotient digit times the divisor.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, a digit of the quotient digit times the divisor, written under the part it is taken from.</extracomment>
        <translation>Ici, tu écris un chiffre du chiffre du quotient fois le diviseur.</translation>
    </message>
    <message>
        <source>This square is for a digit of what is left.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, a digit of what is left after taking the product away.</extracomment>
        <translation>Ici, tu écris un chiffre de ce qui reste.</translation>
    </message>
    <message>
        <source>This square is for the digit brought down.</source>
        <extracomment>Write it on the paper, what the framed square is for: long division, the next digit of the number divided, brought down beside what is left.</extracomment>
        <translation>Ici, tu écris le chiffre que tu abaisses.</translation>
    </message>
    <message>
        <source>This square is for the remainder.</source>
        <extracomment>Write it on the paper, what the framed square is for: division, a digit of the remainder.</extracomment>
        <translation>Ici, tu écris le reste.</translation>
    </message>
    <message>
        <source>This square is for how many times the divisor is taken away.</source>
        <extracomment>Write it on the paper, what the framed square is for: the Dutch bites, a digit of how many times the divisor is taken away in this bite.</extracomment>
        <translation>Ici, tu écris combien de fois tu enlèves le diviseur.</translation>
    </message>
    <message>
        <source>Add this column again, with its carry: write the ones digit of the sum.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of an addition&apos;s result (no known mistake explains it).</extracomment>
        <translation>Refais l&apos;addition de cette colonne avec la retenue : écris le chiffre des unités.</translation>
    </message>
    <message>
        <source>Take away in this column again.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of a subtraction&apos;s result.</extracomment>
        <translation>Refais la soustraction de cette colonne.</translation>
    </message>
    <message>
        <source>Multiply this digit again and add the carry.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of a multiplication&apos;s product with one row, or of a row of a long multiplication.</extracomment>
        <translation>Refais la multiplication de ce chiffre et ajoute la retenue.</translation>
    </message>
    <message>
        <source>Add the rows in this column again, with the carry.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of the sum of a long multiplication&apos;s rows.</extracomment>
        <translation>Refais l&apos;addition des lignes dans cette colonne, avec la retenue.</translation>
    </message>
    <message>
        <source>Check the carry: it is the tens of the column before.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong carry.</extracomment>
        <translation>Vérifie la retenue : ce sont les dizaines de la colonne d&apos;avant.</translation>
    </message>
    <message>
        <source>Check the new value: a digit that lends is 1 less.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong new value over a digit that lends or borrows (subtraction).</extracomment>
        <translation>Vérifie la nouvelle valeur : un chiffre qui prête a 1 de moins.</translation>
    </message>
    <message>
        <source>A digit that lends gets a dot: type a full stop.</source>
        <extracomment>Write it on the paper, a short nudge after something else than a dot (a full stop) over a digit that lends.</extracomment>
        <translation>Un chiffre qui prête reçoit un point : tape un point.</translation>
    </message>
    <message>
        <source>The ten added is written as a small 1.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong small 1 of equal additions.</extracomment>
        <translation>La dizaine ajoutée s&apos;écrit comme un petit 1.</translation>
    </message>
    <message>
        <source>Take the quotient digit times the divisor away to find what is left over.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of what is left over in short division.</extracomment>
        <translation>Enlève le chiffre du quotient fois le diviseur pour trouver ce qui reste.</translation>
    </message>
    <message>
        <source>How many times does the divisor go in? Check with the times table.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong quotient digit.</extracomment>
        <translation>Combien de fois le diviseur entre-t-il ? Vérifie avec les tables.</translation>
    </message>
    <message>
        <source>Multiply the quotient digit by the divisor again.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of the quotient digit times the divisor.</extracomment>
        <translation>Refais la multiplication du chiffre du quotient par le diviseur.</translation>
    </message>
    <message>
        <source>Take the product away again.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of what is left in long division.</extracomment>
        <translation>Refais la soustraction du produit.</translation>
    </message>
    <message>
        <source>Bring down the next digit of the number divided.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit brought down.</extracomment>
        <translation>Abaisse le chiffre suivant du dividende.</translation>
    </message>
    <message>
        <source>The remainder is what is left at the end.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong remainder.</extracomment>
        <translation>Le reste, c&apos;est ce qui reste à la fin.</translation>
    </message>
    <message>
        <source>Check how many times the divisor is taken away in this bite.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong digit of a bite&apos;s count (Dutch bites).</extracomment>
        <translation>Vérifie combien de fois tu enlèves le diviseur dans cette étape.</translation>
    </message>
</context>
</TS>
