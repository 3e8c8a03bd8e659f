#include "scoring.h"

#include "forms/page.h"
#include "forms/runtime.h"
#include "pages.h"
#include "quiz/chain.h"
#include "quiz/checks.h"
#include "quiz/score.h"

namespace pages {

namespace {

// One overload for each kind of quiz::Item; std::visit picks the one that matches, so a new kind
// needs its own overload to compile.
struct ItemTest
{
    const forms::Page &page;

    bool operator()(const quiz::TypedItem &item) const
    {
        return quiz::typedAnswerCheck(page.textBox(item.box).text(), item.key);
    }
    bool operator()(const quiz::ListItem &item) const
    {
        return quiz::dropDownCheck(page.comboBox(item.list).listIndex(), item.keyIndex);
    }
    bool operator()(const quiz::OptionItem &item) const
    {
        return quiz::optionCheck(page.option(item.option).value());
    }
    bool operator()(const quiz::PictureItem &item) const
    {
        return quiz::pictureMatch(page.pictureBox(item.target).picture().handle(),
                                  page.pictureBox(item.source).picture().handle());
    }
};

} // namespace

void scoringStep(forms::Page &page)
{
    const quiz::ChainLink &link = *quiz::chainLink(page.name());
    forms::Runtime &runtime = page.runtime();
    const QString self = page.name();

    // 1. The running score: 0 on the first page, else this page's score label, read once.
    quiz::RunningScore score = link.position == 1
                                   ? quiz::RunningScore::zero()
                                   : quiz::RunningScore::fromCaption(
                                         page.label(quiz::scoreLabel).caption());

    // 2. Every test runs, in the page's order; each one that passes adds a point.
    for (const quiz::Item &item : link.items)
        if (std::visit(ItemTest{page}, item))
            score.addOne();

    // 3. The closing sequence.
    const QString text = score.text();
    switch (link.closing) {
    case quiz::Closing::UnloadFirst:
        runtime.unload(self);
        openWithScore(runtime, link.next, text);
        break;
    case quiz::Closing::UnloadLast:
        openWithScore(runtime, link.next, text);
        runtime.unload(self);
        break;
    case quiz::Closing::HandOff:
        // No unload: the results page reads the final score from this page while it loads.
        openWithScore(runtime, link.next, text);
        break;
    }
}

} // namespace pages

namespace pages {

// The controls are taken by value and moved into the definition. Pages may add handlers to the
// result, as form9 does.
forms::PageDef questionPage(const QString &name, int clientWidth, int clientHeight,
                            std::vector<forms::ControlDef> controls, bool nextIsDefault)
{
    forms::PageDef def;
    def.name = name;
    def.clientWidth = clientWidth;
    def.clientHeight = clientHeight;
    def.controls = std::move(controls);
    if (nextIsDefault)
        def.defaultButton = QStringLiteral("Command1");
    def.click[QStringLiteral("Command1")] = scoringStep;
    return def;
}

} // namespace pages
