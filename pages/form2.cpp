// Page 2, "Продолжить ряд": choose the next term of each series.
#include "forms/page.h"
#include "pages.h"
#include "quiz/chain.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

namespace {

// Every list offers the same words in the same order: the keys are positions in it.
void load(Page &page)
{
    // These names must match the combo boxes declared in form2(). A list left out here gets no
    // words from this function.
    for (const char *list : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"}) {
        ComboBox &combo = page.comboBox(QString::fromLatin1(list));
        // The words are appended and nothing clears the list first, so a word's position equals
        // its index in seriesWords() only if the list starts empty.
        for (const QString &word : quiz::seriesWords())
            combo.addEntry(word);
    }
}

} // namespace

// Builds the page of series and attaches the function that fills its lists. Control numbers do not
// follow the rows: top to bottom the lists are Combo1, Combo5, Combo4, Combo3, Combo2, and tab
// numbers 11 to 15 follow that order. The prompts are numbered differently again, so labelFor is
// what pairs them, as with Label6 and Combo2 at top 4680.
PageDef form2()
{
    // The definition is kept in a variable because its load hook still has to be set before it is
    // returned.
    PageDef def = questionPage("Form2", 10425, 7830, {
        //            name        left   top    width  height tab  caption / style
        comboBox(     "Combo5",   7800,  2160,  2415,  480,   12,  styles::seriesList),
        comboBox(     "Combo4",   7800,  3000,  2415,  480,   13,  styles::seriesList),
        comboBox(     "Combo3",   7800,  3840,  2415,  480,   14,  styles::seriesList),
        comboBox(     "Combo2",   7800,  4680,  2415,  480,   15,  styles::seriesList),
        comboBox(     "Combo1",   7800,  1200,  2415,  480,   11,  styles::seriesList),
        commandButton("Command1", 4200,  6480,  1815,  615,   3,   "Далее", styles::button),
        pictureBox(   "Image3",   10680, 1320,  4170,  3960,       "joystick", Fit::Stretch),
        pictureBox(   "Image2",   7320,  5400,  2775,  2535,       "cutting-plotter", Fit::Stretch),
        pictureBox(   "Image1",   120,   5640,  2745,  2220,       "flatbed-scanner", Fit::Stretch),
        label(        "Label8",   240,   240,   3735,  615,   10,  "Продолжить ряд ", styles::heading),
        label(        "Label2",   360,   1320,  7215,  375,   9,   "Алгол, Фортран, Бейсик,", styles::prompt).labelFor("Combo1"),
        label(        "Label3",   360,   3840,  7215,  375,   8,   "Удалить, вставить, вырезать,", styles::prompt).labelFor("Combo3"),
        label(        "Label4",   360,   3000,  7215,  375,   7,   "Клавиатура, световое перо, мышь,", styles::prompt).labelFor("Combo4"),
        label(        "Label5",   0,     2160,  7575,  375,   6,   "Монитор, звуковые колонки, графопостроитель,", styles::prompt).labelFor("Combo5"),
        label(        "Label6",   360,   4680,  7215,  375,   5,   "Перфолента, перфокарта, магнитный диск,", styles::prompt).labelFor("Combo2"),
        label(        "Label7",   240,   10080, 9735,  855,   4,   "В каждую из приведенных последовательностей необходимо выбрать еще один элемент ", styles::instruction),
        label(        "Label1",   12600, 10320, 255,   495,   2,   "Label9", styles::footerScore),
        label(        "Label10",  11760, 10320, 735,   495,   1,   "У вас", styles::footerFirst),
        label(        "Label13",  12960, 10320, 1815,  495,   0,   "балла(ов) из 5", styles::footerMaximum),
    });
    // Only stores the function: the lists get their words when it is called with a built page, not
    // while the definition is being made.
    def.load = load;
    return def;
}

} // namespace pages
