// The results page: total, maximum, grade and its face; a new test or the exit.
#include "forms/page.h"
#include "forms/runtime.h"
#include "pages.h"
#include "quiz/chain.h"
#include "quiz/score.h"
#include "styles.h"
#include "values/conversions.h"

namespace pages {

using namespace forms;

namespace {

using quiz::lastQuestionPage;
using styles::bookman;
const BgrColor darkBlue = 0x00400000;

void load(Page &page)
{
    Runtime &runtime = page.runtime();
    // 1. The final score, as page 10 wrote it into its own score label before this show.
    const qint16 score =
        values::toInt16(runtime.page(lastQuestionPage).label(quiz::scoreLabel).caption());
    // 2. The fixed maximum.
    page.label("Label4").setCaption(values::decimalText(quiz::maximumScore));
    // 3. The grade.
    page.label("Label6").setCaption(QString::number(quiz::grade(score)));
    // 4. The face. Page 10 goes now for every grade: left beneath this page, it could be
    // scored a second time on top of the final score.
    if (score < quiz::passMark) {
        runtime.unload(lastQuestionPage);
        page.pictureBox("Image2").setVisible(false);
        page.pictureBox("Image3").setVisible(true);
    } else {
        runtime.unload(lastQuestionPage);
        page.pictureBox("Image3").setVisible(false);
        page.pictureBox("Image2").setVisible(true);
    }
}

void newTest(Page &page)
{
    Runtime &runtime = page.runtime();
    runtime.unload(page.name());
    runtime.unload(lastQuestionPage);
    runtime.show(quiz::firstPage);
}

void exitProgram(Page &page)
{
    Runtime &runtime = page.runtime();
    runtime.unload(page.name());
    runtime.unload(lastQuestionPage);
    runtime.end();
}

} // namespace

PageDef form10()
{
    const Style text{{bookman, 15.75, 600, false}, darkBlue, Align::Left};
    const Style gradeCaption{{bookman, 20.25, 600, false}, darkBlue, Align::Left};
    const Style grade{{bookman, 27.75, 600, false}, 0x000000C0, Align::Centre};

    PageDef def;
    def.name = "Form10";
    def.clientWidth = 11010;
    def.clientHeight = 8535;
    def.defaultButton = "Command1";
    def.cancelButton = "Command2";
    def.controls = {
        //            name        left  top   width height tab caption / style
        commandButton("Command1", 1200, 3960, 2055, 855,   1,  "Новый тест", styles::button),
        commandButton("Command2", 6120, 3960, 2055, 855,   0,  "Выход", styles::button),
        pictureBox(   "Image3",   3960, 3720, 1815, 1575,      "face-sad", Fit::Stretch),
        pictureBox(   "Image2",   3960, 3720, 1815, 1575,      "face-smiling", Fit::Stretch),
        label(        "Label1",   360,  720,  2055, 495,   7,  "Вы набрали", text),
        label(        "Label2",   2640, 720,  615,  495,   6,  "", text),
        label(        "Label3",   3360, 720,  2055, 495,   5,  "балла(ов) из", text),
        label(        "Label4",   5520, 720,  975,  495,   4,  "", text),
        label(        "Label5",   360,  2160, 3135, 615,   3,  "Ваша оценка:", gradeCaption),
        label(        "Label6",   4320, 1800, 855,  735,   2,  "", grade).withBackColor(0x00FFFFC0),
        pictureBox(   "Image1",   3600, 1440, 3015, 2100,      "computer-family", Fit::Stretch),
    };
    def.load = load;
    def.click["Command1"] = newTest;
    def.click["Command2"] = exitProgram;
    return def;
}

} // namespace pages
