// Page 4, anagrams: rearrange the letters of each word.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

// Builds the anagram page from five rows, each a given word and a box for its rearrangement. An
// answer uses exactly the letters of the prompt: "ниша" gives "шина", and "камыш" gives "мышка".
// Because numbers do not pair a word with its box, labelFor does, as with Label2 and Text1. The
// boxes take the even tab numbers 6 to 14 from top to bottom, with odd ones left to the prompts.
// Label5 is wider but starts further left, so that every prompt ends at 2655, just before the
// boxes at 2760.
PageDef form4()
{
    // The names do not follow the rows: top to bottom the boxes are Text1, Text5, Text4, Text3,
    // Text2, beside Label2, Label5, Label4, Label3, Label6.
    return questionPage("Form4", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        textBox(      "Text1",    2760,  1200,  3495,  615,   6,   styles::answerBox),
        textBox(      "Text2",    2760,  4560,  3495,  615,   14,  styles::answerBox),
        textBox(      "Text3",    2760,  3720,  3495,  615,   12,  styles::answerBox),
        textBox(      "Text4",    2760,  2880,  3495,  615,   10,  styles::answerBox),
        textBox(      "Text5",    2760,  2040,  3495,  615,   8,   styles::answerBox),
        commandButton("Command1", 7920,  6960,  1815,  615,   0,   "Далее", styles::button),
        pictureBox(   "Image3",   480,   5520,  5895,  4215,       "laughing-computer", Fit::Stretch),
        pictureBox(   "Image1",   6720,  1080,  3510,  4440,       "monitor-idea", Fit::Stretch),
        label(        "Label2",   1080,  1320,  1575,  375,   15,  "реверс", styles::prompt).labelFor("Text1"),
        label(        "Label3",   1080,  3840,  1575,  375,   13,  "ниша", styles::prompt).labelFor("Text3"),
        label(        "Label4",   1080,  3000,  1575,  375,   11,  "камыш", styles::prompt).labelFor("Text4"),
        label(        "Label5",   720,   2160,  1935,  375,   9,   "корсет", styles::prompt).labelFor("Text5"),
        label(        "Label6",   1080,  4680,  1575,  375,   7,   "среда", styles::prompt).labelFor("Text2"),
        label(        "Label8",   240,   240,   10095, 615,   5,   "Анаграмма: переставить буквы и получить новое слово", styles::heading),
        label(        "Label7",   240,   10080, 9735,  855,   4,   "Необходимо переставить буквы в слове так, чтобы получилось слово, связанное с информатикой и компьютерами", styles::instruction),
        label(        "Label1",   12600, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label10",  11760, 10320, 735,   495,   2,   "У вас", styles::footerFirst),
        label(        "Label13",  12960, 10320, 1815,  495,   1,   "балла(ов) из 15", styles::footerMaximum),
    });
}

} // namespace pages
