// Page 3, "Третий-лишний": pick the definition that does not fit each term.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

// Builds a page of five terms, each a frame holding three definitions, of which the user marks the
// one that does not fit. The choice is therefore the reverse of form6, where the fitting
// definition is wanted. In the frame for F2, for example, 15 * 16 + 2 = 242 makes Option13 a true
// statement, while Option15 with 142 is the odd one out. Frame1 to Frame3 run down the left
// column, but in the right column Frame5 stands above Frame4.
PageDef form3()
{
    // An option's position counts from its frame, so Option13 at 360, 360 in Frame4 appears at
    // 7560, 6120 on the page. The in() call must name the right frame, since it ties an answer to
    // its term. Each frame has the three consecutive option numbers of its term, such as 13 to 15
    // in Frame4. Tab numbers 0 to 25 are each used once, and inside a frame they fall from top to
    // bottom: Option1, Option2 and Option3 have 9, 8 and 7. A new control needs a number of its
    // own.
    return questionPage("Form3", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        frame(        "Frame5",   7200,  3360,  7815,  2295,  16,  "Зависание - это… ", styles::optionFrame),
        optionButton( "Option10", 240,   360,   6135,  615,   22,  "бесконечное выполнение цикла в программе", styles::definitionOption).in("Frame5"),
        optionButton( "Option11", 240,   960,   6015,  615,   21,  "особое состояние компьютера", styles::definitionOption).in("Frame5"),
        optionButton( "Option12", 240,   1560,  7455,  615,   20,  "остановка вертолета в воздухе над какой-то точкой", styles::definitionOption).in("Frame5"),
        frame(        "Frame4",   7200,  5760,  7815,  2295,  15,  "F2 - это… ", styles::optionFrame),
        optionButton( "Option13", 360,   360,   7335,  615,   25,  "запись числа 242 в 16-ричной системе счисления", styles::definitionOption).in("Frame4"),
        optionButton( "Option14", 360,   960,   7335,  615,   24,  "обозначение функциональной клавиши на клавиатуре компьютера", styles::definitionOption).in("Frame4"),
        optionButton( "Option15", 360,   1440,  6975,  615,   23,  "запись числа 142 в 16-ричной системе счисления", styles::definitionOption).in("Frame4"),
        frame(        "Frame3",   240,   5760,  6495,  2295,  14,  "Порт - это… ", styles::optionFrame),
        optionButton( "Option7",  240,   240,   6015,  615,   19,  "устройство для подключения внешних устройств к компьютеру", styles::definitionOption).in("Frame3"),
        optionButton( "Option8",  240,   840,   6015,  615,   18,  "точка в алгоритме для вызова другого алгоритма", styles::definitionOption).in("Frame3"),
        optionButton( "Option9",  240,   1440,  6135,  615,   17,  "место для стоянки и разгрузки судов", styles::definitionOption).in("Frame3"),
        frame(        "Frame2",   240,   3360,  6495,  2295,  10,  "Путь - это…  ", styles::optionFrame),
        optionButton( "Option4",  240,   360,   6015,  615,   13,  "направление, маршрут движения", styles::definitionOption).in("Frame2"),
        optionButton( "Option5",  240,   960,   6015,  615,   12,  "диск и  перечень всех папки, в которые вложен файл", styles::definitionOption).in("Frame2"),
        optionButton( "Option6",  240,   1560,  6135,  615,   11,  "перечень команд алгоритма", styles::definitionOption).in("Frame2"),
        frame(        "Frame1",   240,   960,   6495,  2295,  6,   "Дерево - это… ", styles::optionFrame),
        optionButton( "Option1",  240,   240,   2655,  615,   9,   "граф без циклов", styles::definitionOption).in("Frame1"),
        optionButton( "Option2",  240,   840,   6015,  615,   8,   "образное представление схемы организации на диске файлов и папок", styles::definitionOption).in("Frame1"),
        optionButton( "Option3",  240,   1440,  6135,  615,   7,   "многолетнее растение с твердым стволом", styles::definitionOption).in("Frame1"),
        commandButton("Command1", 5880,  9000,  1815,  615,   0,   "Далее", styles::button),
        pictureBox(   "Image3",   8640,  8640,  4110,  780,        "function-keys", Fit::Natural),
        pictureBox(   "Image2",   480,   8160,  4440,  1980,       "harbour", Fit::Stretch),
        label(        "Label13",  12960, 10440, 1815,  495,   5,   "балла(ов) из 10", styles::footerMaximum),
        label(        "Label10",  11760, 10440, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12600, 10440, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   240,   10200, 9735,  855,   2,   "Для каждого из терминов приведены три определения, одно из которых не соответствует термину. Необходимо указать это определение. ", styles::instruction),
        label(        "Label8",   120,   360,   3735,  615,   1,   "Третий-лишний ", styles::heading),
        pictureBox(   "Image1",   8760,  960,   3465,  2220,       "tree", Fit::Stretch),
    });
}

} // namespace pages
