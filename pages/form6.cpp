// Page 6, "Какие странные слова…": pick the definition of each foreign word.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

// Builds a page of five foreign words, each a frame with three definitions, of which the user
// marks the fitting one. The frames stand as on form3: Frame1 to Frame3 down the left, then Frame5
// above Frame4 on the right. Tab numbers run the other way, from Frame5 at 0 to Frame1 at 16, and
// each frame is followed at once by its options; the button comes next with 20.
PageDef form6()
{
    // Frame5 breaks the pattern of the others. In Frame1 to Frame4 the option numbers rise from
    // top to bottom, but here Option12 is the top row and Option10 the bottom one. Code that
    // refers to an option by name must not take the number for a row: the definition of a plotter
    // as a graphics output device is Option12, in the first row. The tab numbers 1 to 3 follow the
    // names, so they too run from the bottom up. Tops and lefts count from the frame, which puts
    // Option12 at 7440, 3600 on the page.
    return questionPage("Form6", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 5880,  8880,  1815,  615,   20,  "Далее", styles::button),
        frame(        "Frame1",   240,   840,   6495,  2295,  16,  "Гипертекст - это: ", styles::optionFrame),
        optionButton( "Option3",  240,   1440,  6135,  615,   19,  "Текст, содержащий связи с текстом других документов", styles::definitionOption).in("Frame1"),
        optionButton( "Option2",  240,   840,   6015,  615,   18,  "Текст, полностью состоящий из прописных букв", styles::definitionOption).in("Frame1"),
        optionButton( "Option1",  240,   240,   5895,  615,   17,  "Текст очень большого размера", styles::definitionOption).in("Frame1"),
        frame(        "Frame2",   240,   3240,  6495,  2295,  12,  "Кегль - это:  ", styles::optionFrame),
        optionButton( "Option6",  240,   1560,  6135,  615,   15,  "Размер шрифта", styles::definitionOption).in("Frame2"),
        optionButton( "Option5",  240,   960,   6015,  615,   14,  "Название символа \"~\"", styles::definitionOption).in("Frame2"),
        optionButton( "Option4",  240,   360,   6015,  615,   13,  "Точечный столбик, который надо сбить катящимся шаром", styles::definitionOption).in("Frame2"),
        frame(        "Frame3",   240,   5640,  6495,  2295,  8,   "Пиксель - это: ", styles::optionFrame),
        optionButton( "Option9",  240,   1440,  6135,  615,   11,  "Единица измерения высоты символов", styles::definitionOption).in("Frame3"),
        optionButton( "Option8",  240,   840,   6015,  615,   10,  "Минимальный элемент изображения на экране монитора", styles::definitionOption).in("Frame3"),
        optionButton( "Option7",  240,   240,   6015,  615,   9,   "Звуковой сигнал на компьютере", styles::definitionOption).in("Frame3"),
        frame(        "Frame4",   7200,  5640,  7815,  2295,  4,   "Провайдер - это:", styles::optionFrame),
        optionButton( "Option15", 360,   1560,  6975,  615,   7,   "Фирма, осуществляющая ремонт компьютеров", styles::definitionOption).in("Frame4"),
        optionButton( "Option14", 360,   960,   7335,  615,   6,   "Фирма, предоставляющая услуги по пользованию Интернетом", styles::definitionOption).in("Frame4"),
        optionButton( "Option13", 360,   360,   7335,  615,   5,   "Второе название программы \"Проводник\" ОС Windows", styles::definitionOption).in("Frame4"),
        frame(        "Frame5",   7200,  3240,  7815,  2295,  0,   "Плоттер - это: ", styles::optionFrame),
        optionButton( "Option12", 240,   360,   7455,  615,   3,   "Устройство вывода графической информации", styles::definitionOption).in("Frame5"),
        optionButton( "Option11", 240,   960,   7455,  615,   2,   "Порция из нескольких секторов, выделяемых файлу при необходимости операционной системой", styles::definitionOption).in("Frame5"),
        optionButton( "Option10", 240,   1440,  6255,  735,   1,   "Человек, изготавливающий плоты", styles::definitionOption).in("Frame5"),
        pictureBox(   "Image2",   9480,  8160,  2895,  1695,       "young-man-typing", Fit::Stretch),
        pictureBox(   "Image3",   2040,  8160,  2415,  1755,       "puzzled-man", Fit::Stretch),
        pictureBox(   "Image1",   9840,  720,   2625,  2100,       "computer-family-smiling", Fit::Stretch),
        label(        "Label8",   120,   240,   6375,  615,   25,  "Какие странные слова… ", styles::heading),
        label(        "Label7",   240,   10080, 11055, 855,   24,  "Для слов иностранного происхождения вам предложены три определения. Необходимо выбрать определение, которое соответствует рассматриваемому слову. ", styles::instruction),
        label(        "Label1",   12600, 10320, 255,   495,   23,  "Label9", styles::footerScore),
        label(        "Label10",  11760, 10320, 735,   495,   22,  "У вас", styles::footerFirst),
        label(        "Label13",  12960, 10320, 1815,  495,   21,  "балла(ов) из 24", styles::footerMaximum),
    });
}

} // namespace pages
