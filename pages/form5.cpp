// Page 5, "Определение слов": build a word from two clued words.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

namespace {

using styles::bookman;
// Builds a page of four word puzzles, each in its own frame: a rule, clues for the words А and В,
// and a box for the resulting word С. The styles and rule texts below serve only the list in
// form5(), where FrameN shows ruleN and holds TextN. Colours are written with blue in the high
// byte and red in the low one, so this one has equal parts of both.
const BgrColor darkPurple = 0x00400040;

// Given to the four frames themselves; the labels inside them carry their own styles.
const Style puzzle{{bookman, 12, 600, false}, darkPurple, Align::Left};
// Smaller than the other styles here, as a rule is a whole sentence that has to fit a label 615
// high.
const Style rule{{styles::tahoma, 9.75, 700, false}, darkPurple, Align::Left};
// Marks the letters А, В and С. With only the low byte set, the colour is a dark red.
const Style letter{{bookman, 14.25, 600, false}, 0x00000080, Align::Left};
// Here only the blue byte is set, which gives the clues a dark blue.
const Style clue{{styles::msSansSerif, 12, 700, false}, 0x00400000, Align::Left};

// The letters А, В and С here and in the rules are Cyrillic.
const QString rule1 = QStringLiteral(
    "Если из слова А отбросить последнюю букву, а к оставшейся части приписать слово В, то "
    "получится слово С. ");
// For example, "винчестер" gives "ви", and with "р" and "ус" the word is "вирус". The blank that
// ends the first piece of the literal is needed, because adjacent pieces are joined with nothing
// between them.
const QString rule2 = QStringLiteral(
    "Если из слова А взять первые две буквы и к ним приписать букву \"р\" и слово В, то "
    "получится слово С. ");
// For example, "Морзе" leaves "Мо" and "демо" leaves "дем", which together make "модем". This is
// the one rule that shortens both words.
const QString rule3 = QStringLiteral(
    "Слово А без трех последних букв и слово В без последней буквы вместе образуют слово С. ");
// For example, "интерфейс" without its last four letters is "интер", and with "нет" it becomes
// "интернет".
const QString rule4 = QStringLiteral(
    "Если из слова А отбросить четыре последние буквы, а к оставшейся части приписать слово В, "
    "то получится слово С. ");

} // namespace

// Text4 at 1920, 2160 in Frame4 appears at 9240, 7200 on the page; without in() the same numbers
// would put it over Frame1. Label numbers say nothing about a label's role: the letter С is
// Label5, Label14, Label20 and Label27 in the four frames, and labelFor links each to its box.
PageDef form5()
{
    // Each frame's children follow it, placed relative to it. The tests run down the left
    // column, then down the right one.
    return questionPage("Form5", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        frame(        "Frame4",   7320,  5040,  7575,  3255,  30,  "", puzzle),
        textBox(      "Text4",    1920,  2160,  3495,  615,   31,  styles::answerBox).in("Frame4"),
        label(        "Label29",  600,   1560,  6735,  495,   37,  "- русский аналог слова NOT.", clue).in("Frame4"),
        label(        "Label28",  600,   840,   6735,  615,   36,  "- совокупность средств взаимодействия программы и пользователя.", clue).in("Frame4"),
        label(        "Label27",  1560,  2280,  375,   375,   35,  "С", letter).in("Frame4").labelFor("Text4"),
        label(        "Label26",  240,   1560,  375,   375,   34,  "В", letter).in("Frame4"),
        label(        "Label25",  240,   840,   375,   375,   33,  "А", letter).in("Frame4"),
        label(        "Label24",  240,   240,   6375,  615,   32,  rule4, rule).in("Frame4"),
        frame(        "Frame3",   7320,  1320,  7575,  3255,  22,  "", puzzle),
        textBox(      "Text3",    1920,  2520,  3495,  615,   23,  styles::answerBox).in("Frame3"),
        label(        "Label23",  240,   240,   6375,  615,   29,  rule3, rule).in("Frame3"),
        label(        "Label22",  240,   840,   375,   375,   28,  "А", letter).in("Frame3"),
        label(        "Label21",  240,   1560,  375,   375,   27,  "В", letter).in("Frame3"),
        label(        "Label20",  1440,  2640,  375,   375,   26,  "С", letter).in("Frame3").labelFor("Text3"),
        label(        "Label19",  600,   840,   6735,  615,   25,  "- изобретатель системы кодирования информации, использующей два символа - точку и тире.", clue).in("Frame3"),
        label(        "Label18",  600,   1560,  6735,  855,   24,  "- первая часть названия версии программы, цель которой - демонстрация особенностей основной программы.", clue).in("Frame3"),
        frame(        "Frame2",   240,   5040,  6735,  3255,  14,  "", puzzle),
        textBox(      "Text2",    1800,  2400,  3495,  615,   15,  styles::answerBox).in("Frame2"),
        label(        "Label17",  240,   240,   6255,  615,   21,  rule2, rule).in("Frame2"),
        label(        "Label16",  240,   840,   375,   375,   20,  "А", letter).in("Frame2"),
        label(        "Label15",  240,   1680,  375,   375,   19,  "В", letter).in("Frame2"),
        label(        "Label14",  1440,  2520,  375,   375,   18,  "С", letter).in("Frame2").labelFor("Text2"),
        label(        "Label12",  600,   840,   5655,  735,   17,  "- жёсткий магнитный диск для хранения информации в персональном компьютере.", clue).in("Frame2"),
        label(        "Label11",  720,   1680,  5175,  495,   16,  "- половина волос над верхней губой.", clue).in("Frame2"),
        frame(        "Frame1",   240,   1320,  6735,  3255,  6,   "", puzzle),
        textBox(      "Text1",    1800,  2280,  3495,  615,   13,  styles::answerBox).in("Frame1"),
        label(        "Label9",   600,   1440,  5535,  735,   12,  "- равномерное чередование каких-нибудь элементов (в звучании, в движении).", clue).in("Frame1"),
        label(        "Label6",   600,   840,   5895,  495,   11,  "- один из первых языков программирования.", clue).in("Frame1"),
        label(        "Label5",   1440,  2400,  375,   375,   10,  "С", letter).in("Frame1").labelFor("Text1"),
        label(        "Label4",   240,   1440,  375,   375,   9,   "В", letter).in("Frame1"),
        label(        "Label3",   240,   840,   375,   375,   8,   "А", letter).in("Frame1"),
        label(        "Label2",   240,   240,   6375,  615,   7,   rule1, rule).in("Frame1"),
        commandButton("Command1", 6480,  8760,  1815,  615,   0,   "Далее", styles::button),
        pictureBox(   "Image2",   9600,  8400,  2295,  1575,       "computer-pen", Fit::Stretch),
        pictureBox(   "Image1",   1800,  8400,  3240,  1845,       "virus-monster", Fit::Stretch),
        label(        "Label13",  12960, 10320, 1815,  495,   5,   "балла(ов) из 20", styles::footerMaximum),
        label(        "Label10",  11760, 10320, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12600, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   240,   10440, 9735,  495,   2,   "По представленной информации необходимо определить слово", styles::instruction),
        label(        "Label8",   360,   600,   3855,  495,   1,   "Определение слов", styles::heading),
    });
}

} // namespace pages
