/*
 * Holds the wording of three help pages in four languages and hands each page out as a view of
 * numbered lines. Every entry pairs a line number with the same passage in English, Spanish, Dutch
 * and Frisian, in that order, so a text put in the wrong place shows up in the wrong language
 * without any error. The numbers rise within a page but skip some values, and the skipped ones
 * have no entry here. The tables are constant and visible only inside this source, so the three
 * functions at the end are the way to reach them.
 */
#include "info/infopages.h"

namespace sumstack::info {

namespace {

    const InfoLine GameInstructions[] = {
        { 1,
            { "    You play Sumstack by manoeuvring the falling numbers and",
                "    Para jugar a Sumstack debes mover los números que caen con las ",
                "    In Sumstack stuur je de vallende getallen met de pijltjestoetsen",
                "    Yn Sumstack bestjoerest de fallende getallen  mei de pylkje-" } },
        { 2,
            { "    making sums by placing three numbers above each other.",
                "    flechas y formar cuentas colocando tres números uno encima del otro.",
                "    en maak je sommen door drie getallen boven elkaar te plaatsen.",
                "    toetsen en meitsjest sommen troch trije getallen boppe inoar te setten." } },
        { 4,
            { "    With the arrow-keys or the mouse buttons can move the numbers",
                "    Con las flechas o los botones del ratón puedes mover los números",
                "    Met de pijltjestoetsen of de muisknoppen kun je de getallen",
                "    Mei de pylkjetoetsen of de mûsknoppen kinst de getallen" } },
        { 5,
            { "    to the left, to the right and drop them quickly. With the pause-",
                "    a la izquierda, a la derecha y dejarlos caer rápido. Con el botón",
                "    naar links en naar rechts bewegen en snel laten vallen. Met de pauze-",
                "    nei lofts en nei rjochts bewege en hurd falle litte. Mei de skoft-" } },
        { 6,
            { "    button it is possible to stop the game for a while, but in ",
                "    de pausa puedes parar el juego un rato, pero en ",
                "    knop kun je het spel even stilzetten, maar daardoor wordt ",
                "    knop kinst it spul efkes stilsette, mar dêrtroch wurdt " } },
        { 7,
            { "    consequence your \"fall-space\" becomes smaller and you ",
                "    consecuencia tu \"espacio de caída\" se hace más pequeño y ",
                "    je \"valruimte\" kleiner en krijg je ",
                "    dyn \"falromte\" lytser en krijst " } },
        { 8,
            { "    receive less points.", "    recibes menos puntos.", "    minder punten.",
                "    minder punten." } },
        { 10,
            { "    For each good calculation you get 1 point; however, if you ",
                "    Por cada cuenta correcta obtienes 1 punto; pero si colocas ",
                "    Voor elke goede som krijg je 1 punt; als je een getal ",
                "    Foar eltse goede som krijst 1 punt; asto in getal " } },
        { 11,
            { "    place a number rapidly you will be given 2 points. Try to ",
                "    un número rápidamente obtienes 2 puntos. ¡Intenta jugar ",
                "    snel plaatst, krijg je zelfs 2 punten. Probeer dus zo snel ",
                "    hurd pleatst, krijst sels 2 punten. Besykje dus sa hurd " } },
        { 12,
            { "    play as quick as possible! After completing 15 sums you proceed",
                "    lo más rápido posible! Después de 15 cuentas correctas pasas",
                "    mogelijk te spelen! Na 15 goede sommen ga je door",
                "    mooglik te spyljen! Nei 15 goede sommen giest troch" } },
        { 13,
            { "    to the next level.", "    al nivel siguiente.", "    naar het volgende niveau.",
                "    nei it folgjende nivo." } },
        { 14,
            { "", "    Por cada línea libre en el espacio de juego (rectángulo oscuro) conseguirás",
                "", "" } },
        { 15,
            { "    For every empty line in the \"fall-space\" you will then receive 1 point.",
                "    entonces 1 punto.",
                "    Voor elke lege regel in de \"valruimte\" krijg je dan 1 punt.",
                "    Foar eltse lege rigel yn de \"falromte\" krijst dan 1 punt." } },
        { 16,
            { "    Depending of the level and how quick you have played, you will also receive",
                "    Según el nivel y la rapidez con que has jugado, recibes también",
                "    Afhankelijk van het niveau en hoe snel je gespeeld hebt, krijg je ook",
                "    Ofhinklik fan it nivo en hoe hurd ast spile hast, krijst ek" } },
        { 17,
            { "    a bonus: at most 1 point in level 1, till 100 points in level 20 and higher.",
                "    un bono: como máximo 1 punto en el nivel 1, hasta 100 puntos en el nivel 20 "
                "y más.",
                "    een bonus: hoogstens 1 punt op niveau 1, tot 100 punten op niveau 20 en "
                "hoger.",
                "    in bonus: op syn heechst 1 punt op nivo 1, oant 100 punten op nivo 20 en "
                "heger." } },
        { 19,
            { "    The sums are getting more difficult and the numbers fall down more rapidly "
              "according as",
                "    Las cuentas se hacen más difíciles y los números caen más rápido a medida "
                "que",
                "    De sommen worden moeilijker en de getallen vallen sneller naarmate",
                "    De sommen wurde dreger en de getallen falle hurder nei´t" } },
        { 20,
            { "    you proceed in the game.", "    avanzas en el juego.",
                "    je verder komt in het spel.", "    ast fierder komst yn it spul." } },
        { 22,
            { "    Sumstack has been designed in such a way, that for every player there is a "
              "suitable level to",
                "    Sumstack está hecho de tal manera que para cada jugador hay un nivel "
                "adecuado para",
                "    Sumstack is zo gemaakt dat er voor elke speler een geschikt niveau is om",
                "    Sumstack is sa makke dat der foar eltse spiler in gaadlik nivo is om" } },
        { 23,
            { "    begin with. However, the best score will be obtained starting in a high level.",
                "    empezar. Sin embargo, la mejor puntuación se obtiene empezando en un nivel "
                "alto.",
                "    mee te beginnen. De beste score haal je echter door op een hoog niveau te "
                "beginnen.",
                "    mei te begjinnen. De bêste skoare helje jo lykwols troch heech te "
                "begjinnen." } },
        { 25,
            { "    Furthermore the speed of the falling numbers is independent of the "
              "clock-speed of the ",
                "    Además, la velocidad de los números que caen no depende de la velocidad del "
                "reloj del ",
                "    Verder hangt de snelheid van de vallende getallen niet af van de "
                "kloksnelheid van de ",
                "    Fierder hinget de faasje fan de fallende getallen net ôf fan de "
                "kloksnelheid fan de " } },
        { 26,
            { "    computer. In this way it is possible to compare the results obtained on "
              "different computers.",
                "    ordenador. Así se pueden comparar los resultados obtenidos en ordenadores "
                "distintos.",
                "    computer. Zo kun je de resultaten op verschillende computers met elkaar "
                "vergelijken.",
                "    kompjûter. Sa kinst de resultaten op ferskate kompjûters mei inoar "
                "ferlykje." } },
        { 28,
            { "    If you have achieved a good result in the game, you can write your name in "
              "the High Score list.",
                "    Si has logrado un buen resultado, puedes escribir tu nombre en la lista de "
                "los mejores jugadores.",
                "    Als je een goed resultaat hebt gehaald, kun je je naam in de lijst van beste "
                "spelers zetten.",
                "    Asto in goed resultaat helle hast, kinst dyn namme yn de list fan betûftste "
                "spilers skriuwe." } },
    };

    const InfoLine RulesAddSub[] = {
        { 1,
            { "    In the main-menu you can choose four operations. The rules of the game are in",
                "    En el menú principal puedes elegir entre cuatro operaciones. Las reglas del "
                "juego son en la",
                "    In het hoofdmenu kun je kiezen uit vier onderdelen. De respectievelijke "
                "spelregels zijn in",
                "    Yn it haadmenu kinst in kar meitsje út fjouwer ûnderdielen. De spulregels "
                "binne yn " } },
        { 3, { "   Adding:", "    Suma:", "   Plusgetal:", "   Plusgetal:" } },
        { 5,
            { "    If you place three numbers above each other, then the number above must be "
              "the sum of the numbers",
                "    Si colocas tres números uno encima del otro, el número de arriba debe ser la "
                "suma de los números",
                "    Als je drie getallen boven elkaar plaatst, dan moet het bovenste getal de "
                "som zijn van de getallen",
                "    Asto trije getallen boppe inoar pleatst, dan moat it boppeste getal de som "
                "wêze fan de getallen" } },
        { 6, { "    underneath.", "    de abajo.", "    eronder.", "    derûnder." } },
        { 9, { "    For example:", "    Por ejemplo:", "    Bijvoorbeeld:", "    Bygelyks:" } },
        { 13, { "   Subtracting:", "   Resta:", "   Mingetal:", "   Mingetal:" } },
        { 15,
            { "    If you place three numbers above each other, then the number above must be "
              "the subtraction",
                "    Si colocas tres números uno encima del otro, el número de arriba debe ser la "
                "resta",
                "    Als je drie getallen boven elkaar plaatst, dan moet het bovenste getal het "
                "verschil zijn",
                "    Asto trije getallen boppe inoar pleatst, dan moat it boppeste getal it "
                "ferskil wêze" } },
        { 16,
            { "    of the numbers underneath.", "    de los números de abajo.",
                "    van de getallen eronder.", "    fan de getallen derûnder." } },
        { 19, { "    For example:", "    Por ejemplo:", "    Bijvoorbeeld:", "    Bygelyks:" } },
        { 22,
            { "    Extra rule: if you place a number above an other one, making a column of two "
              "numbers,",
                "    Regla extra: si colocas un número encima de otro, formando una columna de "
                "dos números,",
                "    Extra regel: als je een getal op een ander getal plaatst, zodat er een kolom "
                "van twee getallen ontstaat,",
                "    Ekstra regel: asto in getal op in oar getal pleatst, sadat der in kolom fan "
                "twa getallen ûntstiet," } },
        { 23,
            { "    then the number at top must be larger then the number underneath and may not "
              "be equal.",
                "    el número de arriba debe ser mayor que el de abajo y no puede ser igual.",
                "    dan moet het bovenste getal groter zijn dan het getal eronder en mag het niet "
                "gelijk zijn.",
                "    dan moat it boppeste getal grutter wêze as it getal derûnder en mei it net "
                "gelyk wêze." } },
        { 24,
            { "    (this is only a rule of the game, in reality you can subtract two equals "
              "numbers)",
                "    (es sólo una regla del juego; en realidad se pueden restar dos números "
                "iguales)",
                "    (dit is alleen een spelregel; in werkelijkheid kun je twee gelijke getallen "
                "van elkaar aftrekken)",
                "    (dit is allinne in spulregel; yn werklikheid kinst twa gelikense getallen fan "
                "inoar ôflûke)" } },
        { 27,
            { "    The following two examples are not allowed:",
                "    Los dos ejemplos siguientes no están permitidos:",
                "    De volgende twee voorbeelden zijn niet toegestaan:",
                "    De folgjende twa foarbylden meie net:" } },
    };

    const InfoLine RulesMulDiv[] = {
        { 1, { "   Multiplying:", "   Multiplicación:", "   Keergetal:", "   Keargetal:" } },
        { 3,
            { "    If you place three numbers above each other, then the number above must be "
              "the multiplication",
                "    Si colocas tres números uno encima del otro, el número de arriba debe ser el "
                "producto",
                "    Als je drie getallen boven elkaar plaatst, dan moet het bovenste getal het "
                "product zijn",
                "    Asto trije getallen boppe inoar pleatst, dan moat it boppeste getal it "
                "produkt wêze" } },
        { 4,
            { "    of the two numbers underneath.", "    de los dos números de abajo.",
                "    van de twee getallen eronder.", "    fan de twa getallen derûnder." } },
        { 7, { "    For example:", "    Por ejemplo:", "    Bijvoorbeeld:", "    Bygelyks:" } },
        { 11,
            { "    Extra rule: it is not allowed to make multiplications larger than 999 (also "
              "not allowed for the ",
                "    Regla extra: no se permiten productos mayores que 999 (tampoco en las ",
                "    Extra regel: producten groter dan 999 zijn niet toegestaan (ook niet bij de ",
                "    Ekstra regel: produkten grutter as 999 meie net (ek net by de " } },
        { 12,
            { "    other operations).", "    otras operaciones).", "    andere onderdelen).",
                "    oare ûnderdielen)." } },
        { 15, { "   Dividing:", "   División:", "   Deelgetal:", "   Dielgetal:" } },
        { 17,
            { "    If you place three numbers above each other, then the number above must be "
              "the division",
                "    Si colocas tres números uno encima del otro, el número de arriba debe ser el "
                "cociente",
                "    Als je drie getallen boven elkaar plaatst, dan moet het bovenste getal de "
                "uitkomst zijn van de deling",
                "    Asto trije getallen boppe inoar pleatst, dan moat it boppeste getal de "
                "útkomst wêze fan de dieling" } },
        { 18,
            { "    of the two numbers underneath.", "    de los dos números de abajo.",
                "    van de twee getallen eronder.", "    fan de twa getallen derûnder." } },
        { 21, { "    For example:", "    Por ejemplo:", "    Bijvoorbeeld:", "    Bygelyks:" } },
        { 24,
            { "    Extra rule: if you place a number above an other one, making a column of two "
              "numbers,",
                "    Regla extra: si colocas un número encima de otro, formando una columna de "
                "dos números,",
                "    Extra regel: als je een getal op een ander getal plaatst, zodat er een kolom "
                "van twee getallen ontstaat,",
                "    Ekstra regel: asto in getal op in oar getal pleatst, sadat der in kolom fan "
                "twa getallen ûntstiet," } },
        { 25,
            { "    then the number at top must be divisible by the number underneath and may not "
              "be equal.",
                "    el número de arriba debe ser divisible por el de abajo y no puede ser igual.",
                "    dan moet het bovenste getal deelbaar zijn door het getal eronder en mag het "
                "niet gelijk zijn.",
                "    dan moat it boppeste getal dielber wêze troch it getal derûnder en mei it net "
                "gelyk wêze." } },
        { 26,
            { "    (this is only a rule of the game, in reality you can divide two equal numbers)",
                "    (es sólo una regla del juego; en realidad se pueden dividir dos números "
                "iguales)",
                "    (dit is alleen een spelregel; in werkelijkheid kun je twee gelijke getallen "
                "door elkaar delen)",
                "    (dit is allinne in spulregel; yn werklikheid kinst twa gelikense getallen "
                "troch inoar diele)" } },
        { 29,
            { "    The following two examples are not allowed:",
                "    Los dos ejemplos siguientes no están permitidos:",
                "    De volgende twee voorbeelden zijn niet toegestaan:",
                "    De folgjende twa foarbylden meie net:" } },
    };

} // namespace

std::span<const InfoLine> GameInstructionsLines() { return GameInstructions; }
std::span<const InfoLine> RulesAddSubLines() { return RulesAddSub; }
std::span<const InfoLine> RulesMulDivLines() { return RulesMulDiv; }

} // namespace sumstack::info
