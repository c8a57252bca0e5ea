<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name>Last answer</name>
    <message>
        <source>%1 ÷ %2 = %3</source>
        <extracomment>Last-answer line of division without remainder, with the school&apos;s division sign; 319 pixels</extracomment>
        <translation>%1 ÷ %2 = %3</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4</source>
        <extracomment>Last-answer line of division with a remainder %4, with the school&apos;s division sign and word; 319 pixels</extracomment>
        <translation>%1 ÷ %2 = %3 residuo %4</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Sharpen your mental maths!</source>
        <extracomment>Drawn on the cover picture of the welcome page, in white under the name TALLIMO: a short call to the child to practise written sums (not mental arithmetic), in one line of about 158 pixels (bold letters, 9 pixels high; drawn smaller when longer, down to 8 pixels).</extracomment>
        <translation>¡A hacer cuentas!</translation>
    </message>
</context>
<context>
    <name>ShowHow</name>
    <message>
        <source>The whole working: the quotient is %1, the remainder %2.</source>
        <extracomment>Show how window: the sentence under the whole working of a division; %1 quotient, %2 remainder</extracomment>
        <translation>Toda la operación: el cociente es %1 y el residuo es %2.</translation>
    </message>
    <message>
        <source>Nothing judged yet. Type an answer in a block and leave it with Tab; then press F1 here or double-click the block&apos;s mark.</source>
        <extracomment>Show how window: the hint while nothing is judged yet; several lines of room</extracomment>
        <translation>Todavía no hay nada corregido. Escribe un resultado en una operación y sal de ella con Tab. Después presiona aquí F1 o haz doble clic en la barra verde o roja de la operación.</translation>
    </message>
    <message numerus="yes">
        <source>You did the same in %n other sum(s) on this sheet.</source>
        <extracomment>Show how window, after the learner&apos;s mistake: the same mistake explains %n other judged blocks of the sheet</extracomment>
        <translation>
            <numerusform>Hiciste lo mismo en %n operación más de esta hoja.</numerusform>
            <numerusform>Hiciste lo mismo en %n operaciones más de esta hoja.</numerusform>
        </translation>
    </message>
    <message>
        <source>remainder</source>
        <extracomment>Show how window, the working read as text: the remainder&apos;s mark on the paper (such as &quot;R&quot;), as spoken
----------
Show how window, the working read as text: the word between the learner&apos;s quotient and remainder (&quot;your answer: 3 remainder 2&quot;), as a teacher says it</extracomment>
        <translation>residuo</translation>
    </message>
</context>
<context>
    <name>ShowHowMethod</name>
    <message>
        <source>Subtract column by column, starting with the ones.</source>
        <extracomment>Show how, first step of subtraction, after &quot;Write ... under ...&quot;.</extracomment>
        <translation>Hago la resta columna por columna, empezando por las unidades.</translation>
    </message>
    <message>
        <source>%1 is less than %2, so borrow 1 from the next column to the left.</source>
        <extracomment>Show how, subtracting a column whose top digit %1 is smaller than the digit %2 under it, when the next column to the left has something to lend.</extracomment>
        <translation>%1 es menor que %2, así que le pido prestado 1 a la columna de la izquierda.</translation>
    </message>
    <message>
        <source>%1 is less than %2, and the next column to the left holds 0, so borrow from the first column further left that is not 0.</source>
        <extracomment>Show how, as above, when the next column to the left holds 0: the borrowing goes further left, one column at a time.</extracomment>
        <translation>%1 es menor que %2 y en la columna de la izquierda hay un 0, así que le pido prestado 1 a la primera columna más a la izquierda que no tenga 0.</translation>
    </message>
    <message>
        <source>Cross out %1 and write %2: 1 is lent to the next column to the right.</source>
        <extracomment>Show how, the column that lends: its digit %1 is crossed out and %2 (one less) written above it.</extracomment>
        <translation>Tacho el %1 y escribo %2 encima: le presta 1 a la columna de la derecha.</translation>
    </message>
    <message>
        <source>This column now holds 10. Cross out 0 and write 9: 1 is lent to the next column to the right.</source>
        <extracomment>Show how, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.</extracomment>
        <translation>Ahora esta columna tiene 10. Tacho el 0 y escribo 9 encima: le presta 1 a la columna de la derecha.</translation>
    </message>
    <message>
        <source>No digits are left to bring down, and %1 is left over: the remainder is %1.</source>
        <extracomment>Show how, last step of long division: %1 is left over and is less than the divisor.</extracomment>
        <translation>No quedan cifras por bajar y sobra %1: el residuo es %1.</translation>
    </message>
    <message>
        <source>No digits are left to bring down, and nothing is left over: the remainder is 0.</source>
        <extracomment>Show how, last step of long division when nothing is left over.</extracomment>
        <translation>No quedan cifras por bajar y no sobra nada: el residuo es 0.</translation>
    </message>
    <message>
        <source>So %1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Show how, the last sentence of a long division with a remainder: %1 divided by %2 gives the quotient %3 and the remainder %4.</extracomment>
        <translation>Así que %1 entre %2 es %3 y el residuo es %4.</translation>
    </message>
    <message>
        <source>Your answer has %1 here; the right digit is %2.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer has the digit %1 in this column where the result has %2.</extracomment>
        <translation>Aquí pusiste %1; la cifra correcta es %2.</translation>
    </message>
    <message>
        <source>Your answer has no digit here; the right digit is %1.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer is too short and has no digit in this column; the result has %1.</extracomment>
        <translation>Aquí no pusiste ninguna cifra; la cifra correcta es %1.</translation>
    </message>
    <message>
        <source>Your answer has %1 here, but the result has no digit in this place.</source>
        <extracomment>Show how, after a column heading: the learner&apos;s answer is too long and has %1 in a column where the result has no digit.</extracomment>
        <translation>Aquí pusiste %1, pero el resultado no tiene ninguna cifra en este lugar.</translation>
    </message>
    <message>
        <source>Did you add the carry?</source>
        <extracomment>Show how, a hint after a wrong digit in a column that received a carry.</extracomment>
        <translation>¿Te acordaste de sumar lo que llevabas?</translation>
    </message>
    <message>
        <source>Did you borrow? The top digit here is smaller than the one under it.</source>
        <extracomment>Show how, a hint after a wrong digit in a subtraction column whose top digit was smaller than the digit under it.</extracomment>
        <translation>¿Pediste prestado 1 a la columna de la izquierda? Aquí la cifra de arriba es menor que la de abajo.</translation>
    </message>
    <message>
        <source>Did you take away the 1 that this column lent?</source>
        <extracomment>Show how, a hint after a wrong digit in a subtraction column that lent 1 to the column on its right.</extracomment>
        <translation>¿Le quitaste el 1 que esta columna le prestó a la de la derecha?</translation>
    </message>
    <message>
        <source>Your answer has a minus sign, but the result is not negative.</source>
        <extracomment>Show how: the learner&apos;s answer has a minus sign, but the result is not negative.</extracomment>
        <translation>Pusiste un signo menos, pero el resultado no es menor que cero.</translation>
    </message>
    <message>
        <source>Your quotient has %1 here; the right digit is %2.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient has the digit %1 where the quotient has %2.</extracomment>
        <translation>Aquí pusiste %1 en el cociente; la cifra correcta es %2.</translation>
    </message>
    <message>
        <source>Your quotient has no digit here; the right digit is %1.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient is too short; the quotient goes on with the digit %1.</extracomment>
        <translation>Aquí no pusiste ninguna cifra en el cociente; la cifra correcta es %1.</translation>
    </message>
    <message>
        <source>Your quotient has %1 here, but the quotient has no more digits.</source>
        <extracomment>Show how, long division: the learner&apos;s quotient is too long and has %1 after the quotient&apos;s last digit.</extracomment>
        <translation>Aquí pusiste %1 en el cociente, pero el cociente no tiene más cifras.</translation>
    </message>
    <message>
        <source>Your remainder is %1; the remainder is %2.</source>
        <extracomment>Show how, long division: the learner&apos;s remainder %1 (as typed) is not the remainder %2.</extracomment>
        <translation>Tu residuo es %1; el residuo correcto es %2.</translation>
    </message>
    <message>
        <source>A remainder is always less than the divisor, %1.</source>
        <extracomment>Show how, a hint after a remainder that is not less than the divisor %1.</extracomment>
        <translation>El residuo siempre es menor que el divisor, %1.</translation>
    </message>
    <message>
        <source>Put a dot over %1: it lends 1 to the next column to the right and now counts as %2.</source>
        <extracomment>Show how, subtraction with dots, the column that lends: a dot is put over its digit %1, which now counts %2 (one less).</extracomment>
        <translation>Pongo un punto sobre el %1: le presta 1 a la columna de la derecha y ahora vale %2.</translation>
    </message>
    <message>
        <source>This column now holds 10. Put a dot over the 0: it lends 1 to the next column to the right and now counts as 9.</source>
        <extracomment>Show how, subtraction with dots, borrowing across a 0: the column got 10 from the left and lends 1 of it to the right, keeping 9.</extracomment>
        <translation>Ahora esta columna tiene 10. Pongo un punto sobre el 0: le presta 1 a la columna de la derecha y ahora vale 9.</translation>
    </message>
    <message>
        <source>%1 and the 10 lent make %2. %2 - %3 = %4. Write %4.</source>
        <extracomment>Show how, subtraction with dots, the column that borrowed: its digit %1 and the 10 lent make %2; then %2 - %3 = %4, and %4 is written.</extracomment>
        <translation>%1 y los 10 que le prestaron hacen %2. %2 - %3 = %4. Escribo %4.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 in bites: take away as many times %2 as fit, a round number of times, and write each count beside its bite.</source>
        <extracomment>Show how, first step of division by bites: %1 is the number divided, %2 the divisor. Each bite is the divisor times a round number (such as 100, 40 or 3).</extracomment>
        <translation>Divido %1 entre %2 por partes: quito cada vez %2 un número redondo de veces, tantas como quepan, y anoto al lado cuántas.</translation>
    </message>
    <message>
        <source>%1 is left, less than %2, so no more bites fit: the remainder is %1.</source>
        <extracomment>Show how, division by bites, the end: %1 is left, which is less than the divisor %2; it is the remainder.</extracomment>
        <translation>Sobra %1, menos que %2, así que ya no cabe más: el residuo es %1.</translation>
    </message>
    <message>
        <source>%1 does not go into %2, so no bite fits: the quotient is 0 and the remainder is %2.</source>
        <extracomment>Show how, division by bites, when the divisor %1 is more than the number divided, %2: nothing fits.</extracomment>
        <translation>%1 no cabe en %2: el cociente es 0 y el residuo es %2.</translation>
    </message>
    <message>
        <source>Only one bite was taken, so its count, %1, is the quotient.</source>
        <extracomment>Show how, division by bites, after a single bite: its count %1 is the quotient.</extracomment>
        <translation>Solo quité una parte, así que %1 es el cociente.</translation>
    </message>
    <message>
        <source>Did you add 10 to the top digit? Here it is smaller than the digit under it.</source>
        <extracomment>Show how, equal additions, a hint after a wrong digit in a column whose top digit was smaller than the digit under it and got 10.</extracomment>
        <translation>¿Le sumaste 10 a la cifra de arriba? Aquí es menor que la de abajo.</translation>
    </message>
    <message>
        <source>Did you add the 1 written by the bottom digit?</source>
        <extracomment>Show how, equal additions, a hint after a wrong digit in a column whose bottom digit had 1 written by it.</extracomment>
        <translation>¿Le sumaste a la cifra de abajo el 1 que llevabas?</translation>
    </message>
    <message>
        <source>No digits are left, and %1 is left over: the remainder is %1.</source>
        <extracomment>Show how, last step of short division: %1 is left over and is less than the divisor.</extracomment>
        <translation>No quedan cifras y sobra %1: el residuo es %1.</translation>
    </message>
    <message>
        <source>No digits are left, and nothing is left over: the remainder is 0.</source>
        <extracomment>Show how, last step of short division when nothing is left over.</extracomment>
        <translation>No quedan cifras y no sobra nada: el residuo es 0.</translation>
    </message>
</context>
<context>
    <name>ShowHowMistake</name>
    <message>
        <source>You did not write the carry %1 from the last column. Write it in front: the result has one more digit.</source>
        <extracomment>Show how, the learner&apos;s mistake, after the heading of the column past the last: %1 is the carry out of the last column, which the learner did not write.</extracomment>
        <translation>No escribiste el %1 que llevabas de la última columna. Escríbelo adelante: el resultado tiene una cifra más.</translation>
    </message>
    <message>
        <source>You forgot the carry %1 here. Add it too: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner left out the carry %1 in this column; %2 is the column&apos;s sum worked out with the carry (such as &quot;4 + 8 + 1 = 13&quot;).</extracomment>
        <translation>Aquí se te olvidó el %1 que llevabas. Súmalo también: %2.</translation>
    </message>
    <message>
        <source>You added the carry %1 twice. Add it only once: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner added the carry %1 twice; %2 is the column&apos;s sum worked out with the carry once (such as &quot;3 + 2 + 1 = 6&quot;).</extracomment>
        <translation>Sumaste dos veces el %1 que llevabas. Súmalo solo una vez: %2.</translation>
    </message>
    <message>
        <source>%1 = %2, and you wrote %3 but did not carry %4. Write %3 and carry %4 into the next column to the left, every time.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner never carries. %1 is the column&apos;s sum written out (such as &quot;7 + 5&quot;), %2 its value; %3 is written and %4 carried.</extracomment>
        <translation>%1 = %2: escribiste %3, pero no llevaste %4. Escribe %3 y lleva %4 a la columna de la izquierda, siempre.</translation>
    </message>
    <message>
        <source>%1 = %2, and you wrote all of %2 here. Write only %3 and carry %4 into the next column to the left.</source>
        <extracomment>Show how, the learner&apos;s mistake, after a column heading: the learner wrote each column&apos;s whole sum. %1 is the column&apos;s sum written out (such as &quot;7 + 5&quot;), %2 its value; %3 is written and %4 carried.</extracomment>
        <translation>%1 = %2, y escribiste el %2 completo aquí. Escribe solo %3 y lleva %4 a la columna de la izquierda.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. 0 is less than %1, so borrow 1 from the next column to the left first: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out after borrowing (such as &quot;10 - 3 = 7&quot;).</extracomment>
        <translation>Aquí la cifra de arriba es 0, y escribiste %1. 0 es menor que %1, así que primero pídele prestado 1 a la columna de la izquierda: %2.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. 0 is less than %1, so add 10 to the top digit and 1 to the digit below in the next column to the left: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions), after a column heading: the top digit is 0 and the learner wrote the digit %1 under it. %2 is the column worked out with the 10 added (such as &quot;10 - 3 = 7&quot;).</extracomment>
        <translation>Aquí la cifra de arriba es 0, y escribiste %1. 0 es menor que %1, así que suma 10 a la cifra de arriba y 1 a la de abajo en la columna de la izquierda: %2.</translation>
    </message>
    <message>
        <source>You wrote 9 over the 0, but a 0 has nothing to lend: it first borrows from here. Cross out %1 and write %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner wrote 9 over the 0 on the right, but did not lower %1 here; %2 is one less.</extracomment>
        <translation>Escribiste 9 encima del 0, pero un 0 no tiene nada que prestar: primero él le pide prestado a esta columna. Tacha el %1 y escribe %2 encima.</translation>
    </message>
    <message>
        <source>You borrowed past this 0 and left it as it was. It gets 10 from the left and lends 1 to the right, so cross out 0 and write 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of a column holding 0: the learner skipped this 0 when borrowing across it.</extracomment>
        <translation>Pediste prestado saltándote este 0 y lo dejaste igual. Recibe 10 de la izquierda y le presta 1 a la derecha, así que tacha el 0 y escribe 9 encima.</translation>
    </message>
    <message>
        <source>This column lent 1, but you did not lower %1. Cross out %1 and write %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner did not lower its digit %1; %2 is one less.</extracomment>
        <translation>Esta columna prestó 1, pero no le quitaste 1 al %1. Tacha el %1 y escribe %2 encima.</translation>
    </message>
    <message>
        <source>You took %1 from %2. %1 is less than %2, so borrow 1 from the next column to the left first: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out after borrowing (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Le restaste %1 a %2. %1 es menor que %2, así que primero pídele prestado 1 a la columna de la izquierda: %3.</translation>
    </message>
    <message>
        <source>You took %1 from %2. %1 is less than %2, so add 10 to it, and 1 to the digit below in the next column to the left: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions), after a column heading: the learner took the top digit %1 from the bottom digit %2. %3 is the column worked out with the 10 added (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Le restaste %1 a %2. %1 es menor que %2, así que súmale 10, y 1 a la cifra de abajo de la columna de la izquierda: %3.</translation>
    </message>
    <message>
        <source>You multiplied %1 only by %2, the ones digit of %3. Multiply it by every digit of %3 and add the rows.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner multiplied %1 by %2, the ones digit of %3, only.</extracomment>
        <translation>Multiplicaste %1 solo por %2, la cifra de las unidades de %3. Multiplícalo por cada cifra de %3 y suma las filas.</translation>
    </message>
    <message>
        <source>You left out the row of the 0 but did not move the next row one more place to the left. %1 starts under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner left out the row of a digit 0 but did not move the next row, %1, one more place; it belongs under its digit %2.</extracomment>
        <translation>Dejaste fuera la fila del 0, pero no recorriste la fila siguiente otro lugar más a la izquierda. %1 empieza debajo del %2.</translation>
    </message>
    <message>
        <source>You added the rows without moving them to the left. %1 comes from the %2 of %3, so it starts under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the rows without shifting them. %1 is this row, which comes from the digit %2 of %3.</extracomment>
        <translation>Sumaste las filas sin recorrerlas a la izquierda: cada fila se recorre un lugar. %1 sale del %2 de %3, así que empieza debajo del %2.</translation>
    </message>
    <message>
        <source>You did not add the carry %1 here: %2. Add the carry to every product.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner never adds the carries in a row. %1 is the carry, %2 the product worked out with it (such as &quot;4 x 6 + 4 = 28&quot;).</extracomment>
        <translation>Aquí no sumaste el %1 que llevabas: %2. Suma siempre lo que llevas a cada producto.</translation>
    </message>
    <message>
        <source>You added the carry %1 to %2 before multiplying. Multiply first, then add the carry: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the carry %1 to the digit %2 before multiplying. %3 is the product worked out the right way (such as &quot;4 x 6 + 4 = 28&quot;).</extracomment>
        <translation>Sumaste el %1 que llevabas a %2 antes de multiplicar. Primero multiplica y luego suma lo que llevas: %3.</translation>
    </message>
    <message>
        <source>Your quotient is right, but %1 is left over: write %1 as the remainder.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner&apos;s quotient is right but the remainder, %1, was left out.</extracomment>
        <translation>Tu cociente está bien, pero te falta el residuo: escribe %1 como residuo.</translation>
    </message>
    <message>
        <source>%1 leaves %2, and %3 still goes into %2 once more: the digit is %4. A remainder is always less than the divisor.</source>
        <extracomment>Show how, the learner&apos;s mistake: the last quotient digit is one too small. %1 is the subtraction with the learner&apos;s digit (such as &quot;47 - 40&quot;), %2 what it leaves, %3 the divisor, %4 the right digit.</extracomment>
        <translation>%1 = %2, y %3 todavía cabe una vez más en %2: la cifra es %4. El residuo siempre es menor que el divisor.</translation>
    </message>
    <message>
        <source>You divided each digit on its own and left %1 behind. Bring the next digit down beside it: that makes %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner divided each digit on its own. %1 is what this digit left over, %2 the number made by bringing the next digit down beside it.</extracomment>
        <translation>Dividiste cada cifra por separado y se te olvidó el %1 que sobraba. Baja la cifra siguiente a su lado: ahora tienes %2.</translation>
    </message>
    <message>
        <source>You divided each digit on its own. %1 does not go into %2, so take the next digit too: %3.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner divided each digit on its own. The divisor %1 does not go into %2, the first digit, so the next digit is taken too, making %3.</extracomment>
        <translation>Dividiste cada cifra por separado. %1 no cabe en %2, así que toma también la cifra siguiente: %3.</translation>
    </message>
    <message>
        <source>You put a dot over the 0, but a 0 has nothing to lend: it first borrows from here. Put a dot over %1: it now counts as %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: the learner put a dot over the 0 on the right but not over %1 here; %1 then counts as %2.</extracomment>
        <translation>Pusiste un punto sobre el 0, pero un 0 no tiene nada que prestar: primero le pide prestado 1 a esta columna. Pon un punto sobre el %1: ahora vale %2.</translation>
    </message>
    <message>
        <source>You borrowed past this 0 without a dot over it. It gets 10 from the left and lends 1 to the right, so put a dot over it: it now counts as 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of a column holding 0: the learner borrowed past this 0 and put no dot over it.</extracomment>
        <translation>Pediste prestado saltándote este 0 y no le pusiste un punto. Recibe 10 de la izquierda y le presta 1 a la derecha, así que ponle un punto: ahora vale 9.</translation>
    </message>
    <message>
        <source>You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: cross out %1 and write %2, and each 0 on the way becomes 9.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by crossing out), after the heading of the column that lends: the learner added 10 in a column further right, but lowered nothing, as the 0 next to it has nothing to lend; %1 is this column&apos;s digit, %2 one less.</extracomment>
        <translation>Sumaste 10 a la derecha, pero ninguna columna te los prestó: el 0 de al lado no tiene nada que prestar. Aquí se empieza a pedir prestado: tacha el %1 y escribe %2 encima, y cada 0 que hay en medio se convierte en 9.</translation>
    </message>
    <message>
        <source>You added 10 on the right, but nothing lent it: the 0 next to it has nothing to lend. The borrowing starts here: put a dot over %1 and over each 0 on the way.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: as above, with dots; %1 is this column&apos;s digit.</extracomment>
        <translation>Sumaste 10 a la derecha, pero ninguna columna te los prestó: el 0 de al lado no tiene nada que prestar. Aquí se empieza a pedir prestado: pon un punto sobre el %1 y sobre cada 0 que hay en medio.</translation>
    </message>
    <message>
        <source>This column lent 1, but you put no dot over %1. Put a dot over it: it now counts as %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction with dots), after the heading of the column that lends: the learner put no dot over its digit %1, which then counts as %2.</extracomment>
        <translation>Esta columna prestó 1, pero no le pusiste un punto al %1. Ponle un punto: ahora vale %2.</translation>
    </message>
    <message>
        <source>The top digit here is 0, and you wrote %1. Count up from %1 to %2 instead: that is %3. Write %3 and carry 1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column whose top digit is 0: the learner wrote the digit %1 under it (with any 1 carried on); counting up from %1 to %2 (the top digit and 10) gives %3, which is written, and 1 is carried.</extracomment>
        <translation>Aquí la cifra de arriba es 0, y escribiste %1. Mejor cuenta cuántos van de %1 a %2: %3. Escribe %3 y llévate 1.</translation>
    </message>
    <message>
        <source>You counted up from %1 to %2. Count up from the bottom digit: from %2 up to %3 is %4. Write %4 and carry 1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after a column heading: the learner counted up from the top digit %1 to the bottom digit %2; counting up from %2 to %3 (the top digit and 10) gives %4.</extracomment>
        <translation>Contaste de %1 a %2. Cuenta desde la cifra de abajo cuántos van de %2 a %3: %4. Escribe %4 y llévate 1.</translation>
    </message>
    <message>
        <source>You added 10 to the top digit here, but did not write 1 by the next digit of the bottom number. Write it there, and take it away in that column too.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner did not write the 1 by the next digit of the bottom number, one column to the left.</extracomment>
        <translation>Aquí le sumaste 10 a la cifra de arriba, pero no anotaste 1 junto a la siguiente cifra de abajo. Anótalo ahí y réstalo también en esa columna.</translation>
    </message>
    <message>
        <source>You counted up to %1, but did not carry 1 to the next digit of the bottom number. Carry it, and count up from that digit and 1 in the next column.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column that counted up to %1 (the top digit and 10): the learner did not carry 1 to the next digit of the bottom number.</extracomment>
        <translation>Contaste hasta %1, pero no te llevaste 1 a la siguiente cifra de abajo. Llévalo, y en la columna siguiente cuenta desde esa cifra más 1.</translation>
    </message>
    <message>
        <source>You took the 1 away here, in the column that got 10. It belongs by the next digit of the bottom number, one column to the left. Here: %1.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by equal additions said as taking away), after the heading of a column that got 10: the learner took the 1 away in this column instead of by the next bottom digit; %1 is this column worked out right (such as &quot;12 - 7 = 5&quot;).</extracomment>
        <translation>Quitaste el 1 aquí, en la columna que recibió 10. Va junto a la siguiente cifra de abajo, una columna a la izquierda. Aquí: %1.</translation>
    </message>
    <message>
        <source>You counted up from %1 and 1 here. The 1 is carried to the next digit of the bottom number; here, from %1 up to %2 is %3.</source>
        <extracomment>Show how, the learner&apos;s mistake (subtraction by counting up), after the heading of a column that counted up to the top digit and 10: the learner counted up from the bottom digit %1 and 1 here; the 1 is carried to the next column. From %1 up to %2 is %3.</extracomment>
        <translation>Aquí contaste desde %1 más 1. El 1 que llevas va a la siguiente cifra de abajo; aquí cuentas cuántos van de %1 a %2: %3.</translation>
    </message>
    <message>
        <source>You left out the row of the 0 but did not move the next row one more place to the right. %1 ends under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (multiplication on one line): the learner left out the row of a digit 0 but did not move the next row, %1, one more place to the right; it belongs with its last digit under its digit %2.</extracomment>
        <translation>Dejaste fuera la fila del 0, pero no recorriste la fila siguiente otro lugar más a la derecha. La fila %1 termina debajo del %2.</translation>
    </message>
    <message>
        <source>You wrote the rows without moving them to the right. %1 comes from the %2 of %3, so it ends under the %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (multiplication on one line): the learner wrote the rows without moving them. %1 is this row, which comes from the digit %2 of %3.</extracomment>
        <translation>Escribiste las filas sin recorrerlas a la derecha. La fila %1 sale del %2 de %3, así que termina debajo del %2.</translation>
    </message>
    <message>
        <source>You added the carry %1 of the row before here too. Each row has its own carries: %2.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner added the carry %1, left over the top number from the row before, to this product too; %2 is the product worked out with this row&apos;s own carry (such as &quot;5 x 5 + 4 = 29&quot;).</extracomment>
        <translation>Aquí también sumaste el %1 que llevabas en la fila anterior. En cada fila solo se suma lo que se lleva en esa fila: %2.</translation>
    </message>
    <message>
        <source>You left out this 0. Every digit brought down gives a digit of the quotient, even when %1 does not go in.</source>
        <extracomment>Show how, the learner&apos;s mistake: the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).</extracomment>
        <translation>Te saltaste este 0. Cada cifra que bajas da una cifra del cociente, aunque %1 no quepa.</translation>
    </message>
    <message>
        <source>%3 is left, and %2 still goes into %3: take one more bite. A remainder is always less than the divisor.</source>
        <extracomment>Show how, the learner&apos;s mistake (division by bites): the learner&apos;s last bite was one %2 too small, so %3 is left, and %2 still goes into it.</extracomment>
        <translation>Lo que sobra es %3, y %2 todavía cabe en %3: quita otra parte. El residuo siempre es menor que el divisor.</translation>
    </message>
    <message>
        <source>You added only the first digits of the counts. Add the counts as they stand: %1 = %2.</source>
        <extracomment>Show how, the learner&apos;s mistake (division by bites): the learner added only the first digits of the counts; %1 is the counts&apos; sum written out (such as &quot;100 + 40 + 3&quot;), %2 its value.</extracomment>
        <translation>Sumaste solo la primera cifra de cada número que anotaste al lado. Súmalos completos: %1 = %2.</translation>
    </message>
    <message>
        <source>You left out this 0. Every digit of the number divided gives a digit of the quotient, even when %1 does not go in.</source>
        <extracomment>Show how, the learner&apos;s mistake (short division, where nothing is brought down): the learner left a 0 out of the quotient, where the divisor %1 does not go in (the step above has just said so).</extracomment>
        <translation>Te saltaste este 0. Cada cifra del dividendo da una cifra del cociente, aunque %1 no quepa.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>÷</source>
        <extracomment>Sign of division between the two digit counts, as schools write it (16 pixels)</extracomment>
        <translation>÷</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 ÷ %2 = %3, remainder %4</source>
        <extracomment>Screen reader: the last answer of a division with a remainder (&quot;7 ÷ 2 = 3, remainder 1&quot;); write the remainder as a word, never as an abbreviation or in brackets</extracomment>
        <translation>%1 ÷ %2 = %3, residuo %4</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tallimo cover: Sharpen your mental maths! www.tallimo.example</source>
        <extracomment>Screen reader: the cover picture, which shows the slogan drawn in your language (the &quot;Pictures&quot; text) and the web address</extracomment>
        <translation>Portada de Tallimo: «¡A hacer cuentas!» www.tallimo.example</translation>
    </message>
    <message>
        <source>Use &apos;Tab&apos; to move to next answer block</source>
        <extracomment>Status bar, right panel (324 pixels): the hint how to move on</extracomment>
        <translation>Presiona «Tab» para pasar a la siguiente operación</translation>
    </message>
    <message>
        <source>Remainder</source>
        <extracomment>Heading above the remainder fields of division (bold, 70 pixels)</extracomment>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>Problem %1, remainder</source>
        <extracomment>Screen reader: the name of a block&apos;s remainder field (division); %1 is the block&apos;s letter A to J</extracomment>
        <translation>Operación %1, residuo</translation>
    </message>
    <message>
        <source>To start a practice, press %1 for addition, %2 for subtraction, %3 for multiplication or %4 for division.</source>
        <extracomment>Screen reader: read when the window opens, after its name; %1 ... %4 are the keys (Ctrl+1 ... Ctrl+4) that start addition, subtraction, multiplication and division</extracomment>
        <translation>Para empezar, presiona %1 para sumas, %2 para restas, %3 para multiplicaciones o %4 para divisiones.</translation>
    </message>
    <message>
        <source>Press %1 or double-click to see how it is worked</source>
        <extracomment>Workspace: tooltip of the last-answer line; %1 is the key (F1)</extracomment>
        <translation>Presiona %1 o haz doble clic para ver cómo se hace</translation>
    </message>
</context>
<context>
    <name>WriteIt</name>
    <message>
        <source>This square is for the remainder.</source>
        <extracomment>Write it on the paper, what the framed square is for: division, a digit of the remainder.</extracomment>
        <translation>Aquí va el residuo.</translation>
    </message>
    <message>
        <source>The remainder is what is left at the end.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong remainder.</extracomment>
        <translation>El residuo es lo que queda al final.</translation>
    </message>
    <message>
        <source>This square is for a dot over the digit that lends: type a full stop.</source>
        <extracomment>Write it on the paper, what the framed square is for: subtraction, a dot over a digit that lends 1. The learner types a full stop.</extracomment>
        <translation>Aquí va un punto sobre la cifra que presta: escribe un punto.</translation>
    </message>
    <message>
        <source>Check the new value: a digit that lends is 1 less.</source>
        <extracomment>Write it on the paper, a short nudge after a wrong new value over a digit that lends or borrows (subtraction).</extracomment>
        <translation>Revisa el nuevo valor: la cifra que presta tiene 1 menos.</translation>
    </message>
    <message>
        <source>A digit that lends gets a dot: type a full stop.</source>
        <extracomment>Write it on the paper, a short nudge after something else than a dot (a full stop) over a digit that lends.</extracomment>
        <translation>La cifra que presta lleva un punto: escribe un punto.</translation>
    </message>
</context>
</TS>
