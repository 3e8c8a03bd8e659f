/*
 * Registers the eleven page definitions with the runtime and opens pages as the quiz moves along.
 * The running score travels between pages as label text, so openWithScore settles which page
 * receives it and whether before or after the show.
 */
#include "pages.h"

#include "forms/application.h"
#include "forms/page.h"
#include "forms/runtime.h"
#include "quiz/chain.h"

#include <QApplication>

namespace pages {

void prepareProgram()
{
    QApplication::setApplicationName(QStringLiteral("tarvelon"));
    QApplication::setApplicationDisplayName(QStringLiteral("Тарвелон"));
    QApplication::setDesktopFileName(QStringLiteral("tarvelon"));
    forms::prepareApplication();
}

void defineAll(forms::Runtime &runtime)
{
    for (auto *definition : {form1, form2, form3, form4, form5, form6, form7, form8, form9,
                             form10, form11})
        runtime.define(definition());
}

void openWithScore(forms::Runtime &runtime, const QString &page, const QString &score)
{
    if (page == quiz::resultsPage) {
        // The results page grades what it reads on page 10 while it loads, so this write
        // comes first.
        runtime.page(quiz::lastQuestionPage).label(quiz::scoreLabel).setCaption(score);
        runtime.show(page);
        runtime.page(page).label(quiz::totalLabel).setCaption(score);
        return;
    }
    runtime.show(page);
    // The first page gets no score: at position 1 scoringStep starts from zero and reads no
    // caption.
    if (page != quiz::firstPage)
        runtime.page(page).label(quiz::scoreLabel).setCaption(score);
}

} // namespace pages
