<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Command line</name>
    <message numerus="yes">
        <source>Tallimo speaks %n language(s); CODE is one of:
</source>
        <extracomment>Usage, before the list of language codes; %n is how many there are (terminal line)</extracomment>
        <translation>
            <numerusform>Tallimo speaks %n language; CODE is one of:
</numerusform>
            <numerusform>Tallimo speaks %n languages; CODE is one of:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowHow</name>
    <message numerus="yes">
        <source>You did the same in %n other sum(s) on this sheet.</source>
        <extracomment>Show how window, after the learner&apos;s mistake: the same mistake explains %n other judged blocks of the sheet</extracomment>
        <translation>
            <numerusform>You did the same in %n other sum on this sheet.</numerusform>
            <numerusform>You did the same in %n other sums on this sheet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n percent</source>
        <extracomment>Screen reader: a per cent figure as it is said (&quot;50 percent&quot;); the word, never the sign</extracomment>
        <translation>
            <numerusform>%n percent</numerusform>
            <numerusform>%n percent</numerusform>
        </translation>
    </message>
</context>
</TS>
