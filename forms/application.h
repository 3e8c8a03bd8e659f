#pragma once

namespace forms {

// What every run of the pages needs before the first page: one look on every desktop (the
// pages' geometry is fixed), the fonts, Qt's own texts in Russian, and no quitting on the last
// window closed (a scoring step may close its page before it opens the next one).
void prepareApplication();

} // namespace forms
