#pragma once

#include "forms/definition.h"

namespace forms {
class Runtime;
}

namespace pages {

forms::PageDef form1();
forms::PageDef form2();
forms::PageDef form3();
forms::PageDef form4();
forms::PageDef form5();
forms::PageDef form6();
forms::PageDef form7();
forms::PageDef form8();
forms::PageDef form9();
forms::PageDef form10();
forms::PageDef form11();

// The program's identity on the desktop and what every run of the pages needs; once, after
// the QApplication is made and before the first page.
void prepareProgram();

// Makes all eleven pages known to the runtime.
void defineAll(forms::Runtime &runtime);

// Opens a page as the chain reaches it, with that running score: the question pages get it in
// their score label right after the show; the results page finds it on page 10.
void openWithScore(forms::Runtime &runtime, const QString &page, const QString &score);

} // namespace pages
