#include "pages.h"

#include "forms/runtime.h"

namespace pages {

void defineAll(forms::Runtime &runtime)
{
    for (auto *definition : {form1, form2, form3, form4, form5, form6, form7, form8, form9,
                             form10, form11})
        runtime.define(definition());
}

} // namespace pages
